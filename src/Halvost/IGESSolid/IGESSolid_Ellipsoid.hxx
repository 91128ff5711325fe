// Ellipsoid (type 168, form 0): semi-axis lengths along a local frame
// given by its centre and its X and Z axes (stored as given; Y is Z x X).
#ifndef IGESSolid_Ellipsoid_HeaderFile
#define IGESSolid_Ellipsoid_HeaderFile

#include <IGESData_IGESEntity.hxx>
#include <IGESSolid_LocalFrame.hxx>
#include <gp_Dir.hxx>
#include <gp_Pnt.hxx>
#include <gp_XYZ.hxx>

DEFINE_STANDARD_HANDLE(IGESSolid_Ellipsoid, IGESData_IGESEntity)

class IGESSolid_Ellipsoid : public IGESData_IGESEntity, public IGESSolid_LocalFrame<IGESSolid_Ellipsoid>
{
public:
  Standard_EXPORT IGESSolid_Ellipsoid();

  // Stores the values unchanged (directions are not normalised); type 168,
  // form 0.
  Standard_EXPORT void
  Init(const gp_XYZ& theSize, const gp_XYZ& theCenter, const gp_XYZ& theXAxis, const gp_XYZ& theZAxis);

  gp_XYZ        Size() const { return mySize; }
  Standard_Real XLength() const { return mySize.X(); }
  Standard_Real YLength() const { return mySize.Y(); }
  Standard_Real ZLength() const { return mySize.Z(); }
  gp_Pnt        Center() const { return gp_Pnt(myCenter); }

  // The axes (XAxis, YAxis, ZAxis, their stored and transformed forms)
  // are those of IGESSolid_LocalFrame.

  // The point moved by the entity's own transformation; as stored without
  // one.
  Standard_EXPORT gp_Pnt TransformedCenter() const;

  DEFINE_STANDARD_RTTI(IGESSolid_Ellipsoid)

private:
  gp_XYZ mySize;
  gp_XYZ myCenter;
};

#endif

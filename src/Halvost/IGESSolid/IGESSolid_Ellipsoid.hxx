// Ellipsoid (type 168, form 0): semi-axis lengths along a local frame
// given by its centre and its X and Z axes (stored as given; Y is Z x X).
#ifndef IGESSolid_Ellipsoid_HeaderFile
#define IGESSolid_Ellipsoid_HeaderFile

#include <IGESData_IGESEntity.hxx>
#include <gp_Dir.hxx>
#include <gp_Pnt.hxx>
#include <gp_XYZ.hxx>

DEFINE_STANDARD_HANDLE(IGESSolid_Ellipsoid, IGESData_IGESEntity)

class IGESSolid_Ellipsoid : public IGESData_IGESEntity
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

  // The axes as stored, not normalised (possibly null).
  const gp_XYZ& StoredXAxis() const { return myXAxis; }
  const gp_XYZ& StoredZAxis() const { return myZAxis; }

  // The axes normalised (a null vector raises Standard_ConstructionError);
  // Y is Z x X, so that the frame is right-handed.
  Standard_EXPORT gp_Dir XAxis() const;
  Standard_EXPORT gp_Dir YAxis() const;
  Standard_EXPORT gp_Dir ZAxis() const;

  // The values moved by the entity's own transformation (a direction by its
  // linear part, then normalised); the plain values without one.
  Standard_EXPORT gp_Pnt TransformedCenter() const;
  Standard_EXPORT gp_Dir TransformedXAxis() const;
  Standard_EXPORT gp_Dir TransformedYAxis() const;
  Standard_EXPORT gp_Dir TransformedZAxis() const;

  DEFINE_STANDARD_RTTI(IGESSolid_Ellipsoid)

private:
  gp_XYZ mySize;
  gp_XYZ myCenter;
  gp_XYZ myXAxis;
  gp_XYZ myZAxis;
};

#endif

// Right angular wedge (type 152, form 0): a block whose X length shrinks
// linearly from its larger value at Y = 0 to its smaller value at the
// Y length, in a local frame given by its corner and its X and Z axes
// (stored as given; Y is Z x X).
#ifndef IGESSolid_RightAngularWedge_HeaderFile
#define IGESSolid_RightAngularWedge_HeaderFile

#include <IGESData_IGESEntity.hxx>
#include <IGESSolid_LocalFrame.hxx>
#include <gp_Dir.hxx>
#include <gp_Pnt.hxx>
#include <gp_XYZ.hxx>

DEFINE_STANDARD_HANDLE(IGESSolid_RightAngularWedge, IGESData_IGESEntity)

class IGESSolid_RightAngularWedge : public IGESData_IGESEntity, public IGESSolid_LocalFrame<IGESSolid_RightAngularWedge>
{
public:
  Standard_EXPORT IGESSolid_RightAngularWedge();

  // Stores the values unchanged (directions are not normalised); type 152,
  // form 0.
  Standard_EXPORT void Init(const gp_XYZ&       theSize,
                            const Standard_Real theXSmallLength,
                            const gp_XYZ&       theCorner,
                            const gp_XYZ&       theXAxis,
                            const gp_XYZ&       theZAxis);

  gp_XYZ        Size() const { return mySize; }
  Standard_Real XBigLength() const { return mySize.X(); }
  Standard_Real YLength() const { return mySize.Y(); }
  Standard_Real ZLength() const { return mySize.Z(); }
  Standard_Real XSmallLength() const { return myXSmallLength; }
  gp_Pnt        Corner() const { return gp_Pnt(myCorner); }

  // The axes (XAxis, YAxis, ZAxis, their stored and transformed forms)
  // are those of IGESSolid_LocalFrame.

  // The point moved by the entity's own transformation; as stored without
  // one.
  Standard_EXPORT gp_Pnt TransformedCorner() const;

  DEFINE_STANDARD_RTTI(IGESSolid_RightAngularWedge)

private:
  gp_XYZ        mySize;
  Standard_Real myXSmallLength;
  gp_XYZ        myCorner;
};

#endif

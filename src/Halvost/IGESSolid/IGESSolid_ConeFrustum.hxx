// Right circular cone frustum (type 156, form 0): height, the radii of
// the larger and the smaller face, the centre of the larger face and the
// axis (stored as given) pointing towards the smaller face.
#ifndef IGESSolid_ConeFrustum_HeaderFile
#define IGESSolid_ConeFrustum_HeaderFile

#include <IGESData_IGESEntity.hxx>
#include <IGESSolid_Axis.hxx>
#include <gp_Dir.hxx>
#include <gp_Pnt.hxx>
#include <gp_XYZ.hxx>

DEFINE_STANDARD_HANDLE(IGESSolid_ConeFrustum, IGESData_IGESEntity)

class IGESSolid_ConeFrustum : public IGESData_IGESEntity, public IGESSolid_Axis<IGESSolid_ConeFrustum>
{
public:
  Standard_EXPORT IGESSolid_ConeFrustum();

  // Stores the values unchanged (directions are not normalised); type 156,
  // form 0.
  Standard_EXPORT void Init(const Standard_Real theHeight,
                            const Standard_Real theLargerRadius,
                            const Standard_Real theSmallerRadius,
                            const gp_XYZ&       theFaceCenter,
                            const gp_XYZ&       theAxis);

  Standard_Real Height() const { return myHeight; }
  Standard_Real LargerRadius() const { return myLargerRadius; }
  Standard_Real SmallerRadius() const { return mySmallerRadius; }
  gp_Pnt        FaceCenter() const { return gp_Pnt(myFaceCenter); }

  // The axis (Axis, its stored and transformed forms) is that of
  // IGESSolid_Axis.

  // The point moved by the entity's own transformation; as stored without
  // one.
  Standard_EXPORT gp_Pnt TransformedFaceCenter() const;

  DEFINE_STANDARD_RTTI(IGESSolid_ConeFrustum)

private:
  Standard_Real myHeight;
  Standard_Real myLargerRadius;
  Standard_Real mySmallerRadius;
  gp_XYZ        myFaceCenter;
};

#endif

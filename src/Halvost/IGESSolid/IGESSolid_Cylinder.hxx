// Right circular cylinder (type 154, form 0): height, radius, the centre
// of one face and the axis (stored as given).
#ifndef IGESSolid_Cylinder_HeaderFile
#define IGESSolid_Cylinder_HeaderFile

#include <IGESData_IGESEntity.hxx>
#include <IGESSolid_Axis.hxx>
#include <gp_Dir.hxx>
#include <gp_Pnt.hxx>
#include <gp_XYZ.hxx>

DEFINE_STANDARD_HANDLE(IGESSolid_Cylinder, IGESData_IGESEntity)

class IGESSolid_Cylinder : public IGESData_IGESEntity, public IGESSolid_Axis<IGESSolid_Cylinder>
{
public:
  Standard_EXPORT IGESSolid_Cylinder();

  // Stores the values unchanged (directions are not normalised); type 154,
  // form 0.
  Standard_EXPORT void Init(const Standard_Real theHeight,
                            const Standard_Real theRadius,
                            const gp_XYZ&       theFaceCenter,
                            const gp_XYZ&       theAxis);

  Standard_Real Height() const { return myHeight; }
  Standard_Real Radius() const { return myRadius; }
  gp_Pnt        FaceCenter() const { return gp_Pnt(myFaceCenter); }

  // The axis (Axis, its stored and transformed forms) is that of
  // IGESSolid_Axis.

  // The point moved by the entity's own transformation; as stored without
  // one.
  Standard_EXPORT gp_Pnt TransformedFaceCenter() const;

  DEFINE_STANDARD_RTTI(IGESSolid_Cylinder)

private:
  Standard_Real myHeight;
  Standard_Real myRadius;
  gp_XYZ        myFaceCenter;
};

#endif

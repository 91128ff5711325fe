// Torus (type 160, form 0): the radius of revolution, the radius of the
// revolved disc, the centre point and the axis (stored as given).
#ifndef IGESSolid_Torus_HeaderFile
#define IGESSolid_Torus_HeaderFile

#include <IGESData_IGESEntity.hxx>
#include <IGESSolid_Axis.hxx>
#include <gp_Dir.hxx>
#include <gp_Pnt.hxx>
#include <gp_XYZ.hxx>

DEFINE_STANDARD_HANDLE(IGESSolid_Torus, IGESData_IGESEntity)

class IGESSolid_Torus : public IGESData_IGESEntity, public IGESSolid_Axis<IGESSolid_Torus>
{
public:
  Standard_EXPORT IGESSolid_Torus();

  // Stores the values unchanged (directions are not normalised); type 160,
  // form 0.
  Standard_EXPORT void
  Init(const Standard_Real theR1, const Standard_Real theR2, const gp_XYZ& thePoint, const gp_XYZ& theAxis);

  Standard_Real MajorRadius() const { return myR1; }
  Standard_Real DiscRadius() const { return myR2; }
  gp_Pnt        AxisPoint() const { return gp_Pnt(myPoint); }

  // The axis (Axis, its stored and transformed forms) is that of
  // IGESSolid_Axis.

  // The point moved by the entity's own transformation; as stored without
  // one.
  Standard_EXPORT gp_Pnt TransformedAxisPoint() const;

  DEFINE_STANDARD_RTTI(IGESSolid_Torus)

private:
  Standard_Real myR1;
  Standard_Real myR2;
  gp_XYZ        myPoint;
};

#endif

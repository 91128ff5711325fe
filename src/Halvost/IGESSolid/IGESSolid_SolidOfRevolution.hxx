// Solid of revolution (type 162): a curve revolved about an axis (a point
// and a direction stored as given) by a fraction of a full turn.  Form 0:
// the curve is closed to the axis; form 1: the curve is closed itself.
#ifndef IGESSolid_SolidOfRevolution_HeaderFile
#define IGESSolid_SolidOfRevolution_HeaderFile

#include <IGESData_IGESEntity.hxx>
#include <IGESSolid_Axis.hxx>
#include <gp_Dir.hxx>
#include <gp_Pnt.hxx>
#include <gp_XYZ.hxx>

DEFINE_STANDARD_HANDLE(IGESSolid_SolidOfRevolution, IGESData_IGESEntity)

class IGESSolid_SolidOfRevolution : public IGESData_IGESEntity, public IGESSolid_Axis<IGESSolid_SolidOfRevolution>
{
public:
  Standard_EXPORT IGESSolid_SolidOfRevolution();

  // Stores the values unchanged; type 162, keeping the form number the
  // entity has (from its directory entry or SetClosedToAxis).
  Standard_EXPORT void Init(const Handle(IGESData_IGESEntity)& theCurve,
                            const Standard_Real                theFraction,
                            const gp_XYZ&                      theAxisPoint,
                            const gp_XYZ&                      theAxis);

  // Form 0 when theFlag is true, 1 when it is false.
  Standard_EXPORT void SetClosedToAxis(const Standard_Boolean theFlag);
  Standard_Boolean     IsClosedToAxis() const { return FormNumber() == 0; }

  const Handle(IGESData_IGESEntity)& Curve() const { return myCurve; }
  Standard_Real                      Fraction() const { return myFraction; }
  gp_Pnt                             AxisPoint() const { return gp_Pnt(myAxisPoint); }

  // The axis (Axis, its stored and transformed forms) is that of
  // IGESSolid_Axis.

  // The point moved by the entity's own transformation; as stored without
  // one.
  Standard_EXPORT gp_Pnt TransformedAxisPoint() const;

  DEFINE_STANDARD_RTTI(IGESSolid_SolidOfRevolution)

private:
  Handle(IGESData_IGESEntity) myCurve;
  Standard_Real               myFraction;
  gp_XYZ                      myAxisPoint;
};

#endif

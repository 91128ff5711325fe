// Solid of revolution (type 162): a curve revolved about an axis (a point
// and a direction stored as given) by a fraction of a full turn.  Form 0:
// the curve is closed to the axis; form 1: the curve is closed itself.
#ifndef IGESSolid_SolidOfRevolution_HeaderFile
#define IGESSolid_SolidOfRevolution_HeaderFile

#include <IGESData_IGESEntity.hxx>
#include <gp_Dir.hxx>
#include <gp_Pnt.hxx>
#include <gp_XYZ.hxx>

DEFINE_STANDARD_HANDLE(IGESSolid_SolidOfRevolution, IGESData_IGESEntity)

class IGESSolid_SolidOfRevolution : public IGESData_IGESEntity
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

  // The axis as stored, not normalised (possibly null).
  const gp_XYZ& StoredAxis() const { return myAxis; }
  // The axis normalised (a null vector raises Standard_ConstructionError).
  Standard_EXPORT gp_Dir Axis() const;

  // The values moved by the entity's own transformation (a direction by its
  // linear part, then normalised); the plain values without one.
  Standard_EXPORT gp_Pnt TransformedAxisPoint() const;
  Standard_EXPORT gp_Dir TransformedAxis() const;

  DEFINE_STANDARD_RTTI(IGESSolid_SolidOfRevolution)

private:
  Handle(IGESData_IGESEntity) myCurve;
  Standard_Real               myFraction;
  gp_XYZ                      myAxisPoint;
  gp_XYZ                      myAxis;
};

#endif

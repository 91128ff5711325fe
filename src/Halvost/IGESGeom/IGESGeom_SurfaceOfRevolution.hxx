// Surface of revolution (type 120, form 0): a generatrix curve turned about
// an axis line from a start angle to an end angle (radians).
#ifndef IGESGeom_SurfaceOfRevolution_HeaderFile
#define IGESGeom_SurfaceOfRevolution_HeaderFile

#include <IGESData_IGESEntity.hxx>
#include <IGESGeom_Line.hxx>

DEFINE_STANDARD_HANDLE(IGESGeom_SurfaceOfRevolution, IGESData_IGESEntity)

class IGESGeom_SurfaceOfRevolution : public IGESData_IGESEntity
{
public:
  Standard_EXPORT IGESGeom_SurfaceOfRevolution();

  // Stores the values as given; sets type 120, form 0.
  Standard_EXPORT void Init(const Handle(IGESGeom_Line)&       theAxis,
                            const Handle(IGESData_IGESEntity)& theGeneratrix,
                            const Standard_Real                theStartAngle,
                            const Standard_Real                theEndAngle);

  const Handle(IGESGeom_Line)&       AxisOfRevolution() const noexcept { return myAxis; }
  const Handle(IGESData_IGESEntity)& Generatrix() const noexcept { return myGeneratrix; }
  Standard_Real                      StartAngle() const noexcept { return myStartAngle; }
  Standard_Real                      EndAngle() const noexcept { return myEndAngle; }

  DEFINE_STANDARD_RTTI(IGESGeom_SurfaceOfRevolution)

private:
  Handle(IGESGeom_Line)       myAxis;
  Handle(IGESData_IGESEntity) myGeneratrix;
  Standard_Real               myStartAngle;
  Standard_Real               myEndAngle;
};

#endif

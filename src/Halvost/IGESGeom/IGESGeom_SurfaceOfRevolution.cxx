/*
 * Keeps the axis, generatrix and two angles of a surface of revolution; the constructor leaves
 * both handles null and both angles zero until Init fills them.
 */
#include <IGESGeom_SurfaceOfRevolution.hxx>

IMPLEMENT_STANDARD_RTTI(IGESGeom_SurfaceOfRevolution, IGESData_IGESEntity)

IGESGeom_SurfaceOfRevolution::IGESGeom_SurfaceOfRevolution() : myStartAngle(0.0), myEndAngle(0.0) {}

void IGESGeom_SurfaceOfRevolution::Init(const Handle(IGESGeom_Line)&       theAxis,
                                        const Handle(IGESData_IGESEntity)& theGeneratrix,
                                        const Standard_Real                theStartAngle,
                                        const Standard_Real                theEndAngle)
{
  // Nothing is tested here, so null handles or reversed angles are kept.
  myAxis       = theAxis;
  myGeneratrix = theGeneratrix;
  myStartAngle = theStartAngle;
  myEndAngle   = theEndAngle;
  InitTypeAndForm(120, 0);
}

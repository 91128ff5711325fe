/*
 * Fills a conical surface from handles to its point and directions, which stay shared with the
 * caller, and from two plain numbers.
 */
#include <IGESSolid_ConicalSurface.hxx>

#include <IGESSolid_Directions.hxx>

IMPLEMENT_STANDARD_RTTI(IGESSolid_ConicalSurface, IGESData_IGESEntity)

IGESSolid_ConicalSurface::IGESSolid_ConicalSurface()
    : myRadius(0.0)
    , mySemiAngle(0.0)
{}

void IGESSolid_ConicalSurface::Init(const Handle(IGESGeom_Point)&     thePoint,
                                    const Handle(IGESGeom_Direction)& theAxis,
                                    const Standard_Real               theRadius,
                                    const Standard_Real               theSemiAngle,
                                    const Handle(IGESGeom_Direction)& theRefDir)
{
  myPoint     = thePoint;
  myAxis      = theAxis;
  myRadius    = theRadius;
  mySemiAngle = theSemiAngle;
  myRefDir    = theRefDir;
  // The form follows the reference direction: 1 when one is given, 0 when it is null.
  InitTypeAndForm(194, myRefDir.IsNull() ? 0 : 1);
}

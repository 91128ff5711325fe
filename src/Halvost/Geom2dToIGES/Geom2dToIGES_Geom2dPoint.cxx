/*
 * Both overloads end in one body that copies X and Y.
 */
#include <Geom2dToIGES_Geom2dPoint.hxx>

Handle(IGESGeom_Point) Geom2dToIGES_Geom2dPoint::Transfer2dPoint(const Handle(Geom2d_Point)& theStart)
{
  Handle(IGESGeom_Point) aPoint = new IGESGeom_Point;
  if (theStart.IsNull())
    return aPoint;
  Standard_Real aX, aY;
  theStart->Coord(aX, aY);
  aPoint->Init(gp_XYZ(aX, aY, 0.0), nullptr);
  return aPoint;
}

Handle(IGESGeom_Point) Geom2dToIGES_Geom2dPoint::Transfer2dPoint(const Handle(Geom2d_CartesianPoint)& theStart)
{
  // The conversion to the base handle picks the other overload; without it the call would recurse
  // endlessly.
  return Transfer2dPoint(Handle(Geom2d_Point)(theStart));
}

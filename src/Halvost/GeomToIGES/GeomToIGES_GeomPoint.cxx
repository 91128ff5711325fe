/*
 * Writes a point's coordinates, scaled to the file unit, into an IGES point; the Cartesian
 * overload just widens its handle to reach the general one.
 */
#include <GeomToIGES_GeomPoint.hxx>

Handle(IGESGeom_Point) GeomToIGES_GeomPoint::TransferPoint(const Handle(Geom_Point)& theStart)
{
  Handle(IGESGeom_Point) aPoint = new IGESGeom_Point;
  if (theStart.IsNull())
    return aPoint;
  Standard_Real aX, aY, aZ;
  theStart->Coord(aX, aY, aZ);
  aPoint->Init(gp_XYZ(aX, aY, aZ) / GetUnit(), nullptr);
  return aPoint;
}

Handle(IGESGeom_Point) GeomToIGES_GeomPoint::TransferPoint(const Handle(Geom_CartesianPoint)& theStart)
{
  return TransferPoint(Handle(Geom_Point)(theStart));
}

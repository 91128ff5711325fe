/*
 * Downcasts a general vector to its concrete kind and hands it to the matching overload, which
 * fills a new direction entity from the coordinates.
 */
#include <GeomToIGES_GeomVector.hxx>

Handle(IGESGeom_Direction) GeomToIGES_GeomVector::TransferVector(const Handle(Geom_Vector)& theStart)
{
  if (theStart.IsNull())
    return nullptr;
  // The typed handle selects the other overload; passing theStart itself would call this method
  // again without end.
  if (Handle(Geom_VectorWithMagnitude) aVector = Handle(Geom_VectorWithMagnitude)::DownCast(theStart))
    return TransferVector(aVector);
  if (Handle(Geom_Direction) aDirection = Handle(Geom_Direction)::DownCast(theStart))
    return TransferVector(aDirection);
  return nullptr;
}

Handle(IGESGeom_Direction) GeomToIGES_GeomVector::TransferVector(const Handle(Geom_VectorWithMagnitude)& theStart)
{
  Handle(IGESGeom_Direction) aDirection = new IGESGeom_Direction;
  if (theStart.IsNull())
    return aDirection;
  Standard_Real aX, aY, aZ;
  theStart->Coord(aX, aY, aZ);
  // Dividing by the magnitude keeps only the direction: (3, 0, 4) has magnitude 5 and gives (0.6,
  // 0, 0.8).
  aDirection->Init(gp_XYZ(aX, aY, aZ) / theStart->Magnitude());
  return aDirection;
}

Handle(IGESGeom_Direction) GeomToIGES_GeomVector::TransferVector(const Handle(Geom_Direction)& theStart)
{
  Handle(IGESGeom_Direction) aDirection = new IGESGeom_Direction;
  if (theStart.IsNull())
    return aDirection;
  Standard_Real aX, aY, aZ;
  theStart->Coord(aX, aY, aZ);
  aDirection->Init(gp_XYZ(aX, aY, aZ));
  return aDirection;
}

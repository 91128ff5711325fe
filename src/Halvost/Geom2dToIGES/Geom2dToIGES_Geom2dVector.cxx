/*
 * Writes the input's unit vector: the general overload picks the kind by downcast, the magnitude
 * overload divides by the length, and the direction overload copies coordinates that already have
 * unit length.
 */
#include <Geom2dToIGES_Geom2dVector.hxx>

Handle(IGESGeom_Direction) Geom2dToIGES_Geom2dVector::Transfer2dVector(const Handle(Geom2d_Vector)& theStart)
{
  if (theStart.IsNull())
    return nullptr;
  // The type of the new handle selects the specific overload, so this is no recursion.
  if (Handle(Geom2d_VectorWithMagnitude) aVector = Handle(Geom2d_VectorWithMagnitude)::DownCast(theStart))
    return Transfer2dVector(aVector);
  if (Handle(Geom2d_Direction) aDirection = Handle(Geom2d_Direction)::DownCast(theStart))
    return Transfer2dVector(aDirection);
  return nullptr;
}

Handle(IGESGeom_Direction) Geom2dToIGES_Geom2dVector::Transfer2dVector(
  const Handle(Geom2d_VectorWithMagnitude)& theStart)
{
  Handle(IGESGeom_Direction) aDirection = new IGESGeom_Direction;
  if (theStart.IsNull())
    return aDirection;
  Standard_Real aX, aY;
  theStart->Coord(aX, aY);
  const Standard_Real aM = theStart->Magnitude();
  // A vector (3, 4) has magnitude 5 and gives (0.6, 0.8, 0).
  aDirection->Init(gp_XYZ(aX / aM, aY / aM, 0.0));
  return aDirection;
}

Handle(IGESGeom_Direction) Geom2dToIGES_Geom2dVector::Transfer2dVector(const Handle(Geom2d_Direction)& theStart)
{
  Handle(IGESGeom_Direction) aDirection = new IGESGeom_Direction;
  if (theStart.IsNull())
    return aDirection;
  Standard_Real aX, aY;
  theStart->Coord(aX, aY);
  aDirection->Init(gp_XYZ(aX, aY, 0.0));
  return aDirection;
}

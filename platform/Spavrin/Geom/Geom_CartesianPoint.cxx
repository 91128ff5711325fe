/*
 * Answers coordinate queries from one stored gp_Pnt, which Transform changes in place.
 */
#include <Geom_CartesianPoint.hxx>

IMPLEMENT_STANDARD_RTTI(Geom_CartesianPoint, Geom_Point)

void Geom_CartesianPoint::Coord(Standard_Real& theX, Standard_Real& theY, Standard_Real& theZ) const
{
  myPnt.Coord(theX, theY, theZ);
}

gp_Pnt Geom_CartesianPoint::Pnt() const
{
  return myPnt;
}

Standard_Real Geom_CartesianPoint::X() const
{
  return myPnt.X();
}

Standard_Real Geom_CartesianPoint::Y() const
{
  return myPnt.Y();
}

Standard_Real Geom_CartesianPoint::Z() const
{
  return myPnt.Z();
}

void Geom_CartesianPoint::Transform(const gp_Trsf& theT)
{
  myPnt.Transform(theT);
}

Handle(Geom_Geometry) Geom_CartesianPoint::Copy() const
{
  // The new object is built from the value of myPnt, so moving the copy leaves this point where it
  // is.
  return new Geom_CartesianPoint(myPnt);
}

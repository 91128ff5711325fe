/*
 * Transforms the held point in place and copies it into a new object.
 */
#include <Geom2d_CartesianPoint.hxx>

IMPLEMENT_STANDARD_RTTI(Geom2d_CartesianPoint, Geom2d_Point)

void Geom2d_CartesianPoint::Transform(const gp_Trsf2d& theT)
{
  myPnt.Transform(theT);
}

Handle(Geom2d_Geometry) Geom2d_CartesianPoint::Copy() const
{
  return new Geom2d_CartesianPoint(myPnt);
}

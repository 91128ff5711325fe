/*
 * Returns the reverse as a new object, leaving the original vector untouched.
 */
#include <Geom2d_Vector.hxx>

IMPLEMENT_STANDARD_RTTI(Geom2d_Vector, Geom2d_Geometry)

Handle(Geom2d_Vector) Geom2d_Vector::Reversed() const
{
  Handle(Geom2d_Vector) aV = Handle(Geom2d_Vector)::DownCast(Copy());
  aV->Reverse();
  return aV;
}

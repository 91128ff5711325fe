/*
 * Sets a rotation about a point, by an angle in radians, counter-clockwise when positive.
 */
#include <GCE2d_MakeRotation.hxx>

GCE2d_MakeRotation::GCE2d_MakeRotation(const gp_Pnt2d& Point, const Standard_Real Angle)
{
  Target().SetRotation(Point, Angle);
}

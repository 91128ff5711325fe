/*
 * Sets the base's gp_Trsf2d, initially the identity, to a rotation.
 */
#include <gce_MakeRotation2d.hxx>

gce_MakeRotation2d::gce_MakeRotation2d(const gp_Pnt2d& Point, const Standard_Real Angle)
{
  Target().SetRotation(Point, Angle);
}

/*
 * Brings a line, an axis or a point with a direction to one gp_Ax1 and sets the base's gp_Trsf to
 * the rotation about it.
 */
#include <gce_MakeRotation.hxx>

gce_MakeRotation::gce_MakeRotation(const gp_Lin& Line, const Standard_Real Angle)
{
  Target().SetRotation(gp_Ax1(Line.Location(), Line.Direction()), Angle);
}

gce_MakeRotation::gce_MakeRotation(const gp_Ax1& Axis, const Standard_Real Angle)
{
  Target().SetRotation(Axis, Angle);
}

gce_MakeRotation::gce_MakeRotation(const gp_Pnt& Point, const gp_Dir& Direc, const Standard_Real Angle)
{
  Target().SetRotation(gp_Ax1(Point, Direc), Angle);
}

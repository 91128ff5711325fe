/*
 * Passes a point or a 2D axis, built from a line or a point and direction where needed, to
 * SetMirror on the base's gp_Trsf2d.
 */
#include <gce_MakeMirror2d.hxx>

gce_MakeMirror2d::gce_MakeMirror2d(const gp_Pnt2d& Point)
{
  Target().SetMirror(Point);
}

gce_MakeMirror2d::gce_MakeMirror2d(const gp_Ax2d& Axis)
{
  Target().SetMirror(Axis);
}

gce_MakeMirror2d::gce_MakeMirror2d(const gp_Lin2d& Line)
{
  Target().SetMirror(gp_Ax2d(Line.Location(), Line.Direction()));
}

gce_MakeMirror2d::gce_MakeMirror2d(const gp_Pnt2d& Point, const gp_Dir2d& Direc)
{
  Target().SetMirror(gp_Ax2d(Point, Direc));
}

/*
 * Sets a point or line symmetry on the transformation reached through Target(); lines are first
 * expressed as a gp_Ax2d.
 */
#include <GCE2d_MakeMirror.hxx>

GCE2d_MakeMirror::GCE2d_MakeMirror(const gp_Pnt2d& Point)
{
  Target().SetMirror(Point);
}

GCE2d_MakeMirror::GCE2d_MakeMirror(const gp_Ax2d& Axis)
{
  Target().SetMirror(Axis);
}

GCE2d_MakeMirror::GCE2d_MakeMirror(const gp_Lin2d& Line)
{
  // Reversing the line's direction would give the same symmetry.
  Target().SetMirror(gp_Ax2d(Line.Location(), Line.Direction()));
}

GCE2d_MakeMirror::GCE2d_MakeMirror(const gp_Pnt2d& Point, const gp_Dir2d& Direc)
{
  Target().SetMirror(gp_Ax2d(Point, Direc));
}

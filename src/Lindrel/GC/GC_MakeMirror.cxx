/*
 * Writes a symmetry into the transformation reached through Target(); the argument type picks the
 * kind, gp_Ax1 for a line and gp_Ax2 for a plane.
 */
#include <GC_MakeMirror.hxx>

GC_MakeMirror::GC_MakeMirror(const gp_Pnt& Point)
{
  Target().SetMirror(Point);
}

GC_MakeMirror::GC_MakeMirror(const gp_Ax1& Axis)
{
  Target().SetMirror(Axis);
}

GC_MakeMirror::GC_MakeMirror(const gp_Lin& Line)
{
  Target().SetMirror(gp_Ax1(Line.Location(), Line.Direction()));
}

GC_MakeMirror::GC_MakeMirror(const gp_Pnt& Point, const gp_Dir& Direc)
{
  Target().SetMirror(gp_Ax1(Point, Direc));
}

GC_MakeMirror::GC_MakeMirror(const gp_Pln& Plane)
{
  // The position of a gp_Pln may be left-handed; Ax2() gives a right-handed system that spans the
  // same plane.
  Target().SetMirror(Plane.Position().Ax2());
}

GC_MakeMirror::GC_MakeMirror(const gp_Ax2& Plane)
{
  Target().SetMirror(Plane);
}

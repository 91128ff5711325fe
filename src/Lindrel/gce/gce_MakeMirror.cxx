/*
 * Reduces the arguments to a point, an axis or an axis system and hands that to SetMirror on the
 * base's gp_Trsf, replacing its initial identity.
 */
#include <gce_MakeMirror.hxx>

gce_MakeMirror::gce_MakeMirror(const gp_Pnt& Point)
{
  Target().SetMirror(Point);
}

gce_MakeMirror::gce_MakeMirror(const gp_Ax1& Axis)
{
  Target().SetMirror(Axis);
}

gce_MakeMirror::gce_MakeMirror(const gp_Lin& Line)
{
  Target().SetMirror(gp_Ax1(Line.Location(), Line.Direction()));
}

gce_MakeMirror::gce_MakeMirror(const gp_Pnt& Point, const gp_Dir& Direc)
{
  Target().SetMirror(gp_Ax1(Point, Direc));
}

gce_MakeMirror::gce_MakeMirror(const gp_Pln& Plane)
{
  // Ax2 gives a right-handed system and may reverse the normal, which leaves the mirror plane
  // unchanged.
  Target().SetMirror(Plane.Position().Ax2());
}

gce_MakeMirror::gce_MakeMirror(const gp_Ax2& Plane)
{
  Target().SetMirror(Plane);
}

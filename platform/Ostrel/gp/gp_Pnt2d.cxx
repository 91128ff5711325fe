/*
 * Mirrors a point about a line through a temporary gp_Trsf2d.
 */
#include <gp_Pnt2d.hxx>

#include <gp_Ax2d.hxx>

void gp_Pnt2d::Mirror(const gp_Ax2d& theA)
{
  gp_Trsf2d aT;
  aT.SetMirror(theA);
  aT.Transforms(coord);
}

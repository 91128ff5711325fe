/*
 * Mirrors a plane frame by building a gp_Trsf2d and applying Transform.
 */
#include <gp_Ax22d.hxx>

void gp_Ax22d::Mirror(const gp_Pnt2d& theP)
{
  gp_Trsf2d aT;
  aT.SetMirror(theP);
  Transform(aT);
}

void gp_Ax22d::Mirror(const gp_Ax2d& theA)
{
  gp_Trsf2d aT;
  aT.SetMirror(theA);
  Transform(aT);
}

/*
 * Derives a frame from an axis direction alone, without stored state; both component swaps have a
 * zero dot product with D, which makes X perpendicular to it.
 */
#include <gce_AxisRule.hxx>

#include <gp.hxx>

#include <cmath>

gp_Dir gce_AxisRule::XDirection(const gp_Dir& D)
{
  const Standard_Real aRes = gp::Resolution();
  const Standard_Real aDx  = D.X();
  const Standard_Real aDy  = D.Y();
  const Standard_Real aDz  = D.Z();
  if (std::fabs(aDx) > aRes || std::fabs(aDy) > aRes)
    return gp_Dir(-aDy, aDx, 0.0);
  if (std::fabs(aDz) > aRes)
    return gp_Dir(0.0, -aDz, aDy);
  return gp_Dir(1.0, 0.0, 0.0);
}

gp_Ax3 gce_AxisRule::Position(const gp_Pnt& O, const gp_Dir& D)
{
  return gp_Ax3(O, D, XDirection(D));
}

/*
 * Builds a plane line straight into TheLin2d and guards its reading by the status. No SetResult
 * ties the two together here, so each successful path must itself set gce_Built, or Value would
 * raise.
 */
#include <gce_MakeLin2d.hxx>

#include <StdFail_NotDone.hxx>
#include <gp.hxx>
#include <gp_Ax2d.hxx>
#include <gp_Dir2d.hxx>
#include <gp_Pnt2d.hxx>

gce_MakeLin2d::gce_MakeLin2d(const gp_Ax2d& A)
    : TheLin2d(A)
{
  TheError = gce_Built;
}

gce_MakeLin2d::gce_MakeLin2d(const gp_Pnt2d& P, const gp_Dir2d& V)
    : TheLin2d(P, V)
{
  TheError = gce_Built;
}

gce_MakeLin2d::gce_MakeLin2d(const Standard_Real A, const Standard_Real B, const Standard_Real C)
{
  // gp_Lin2d divides by this sum to find a point of the line, so it must not vanish.
  if (A * A + B * B <= gp::Resolution())
  {
    TheError = gce_AxisUndefined;
    return;
  }
  TheLin2d = gp_Lin2d(A, B, C);
  TheError = gce_Built;
}

gce_MakeLin2d::gce_MakeLin2d(const gp_Lin2d& Lin, const Standard_Real Dist)
{
  // The direction turned a quarter turn counter-clockwise points to the left.
  const gp_XY& aD = Lin.Direction().XY();
  // aLeft has unit length, so Dist is a true distance: for direction (1, 0) it is (0, 1), and Dist
  // 2 moves y = 0 to y = 2.
  const gp_XY  aLeft(-aD.Y(), aD.X());
  TheLin2d = gp_Lin2d(gp_Pnt2d(Lin.Location().XY() + aLeft * Dist), Lin.Direction());
  TheError = gce_Built;
}

gce_MakeLin2d::gce_MakeLin2d(const gp_Lin2d& Lin, const gp_Pnt2d& P)
    : TheLin2d(P, Lin.Direction())
{
  TheError = gce_Built;
}

gce_MakeLin2d::gce_MakeLin2d(const gp_Pnt2d& P1, const gp_Pnt2d& P2)
{
  if (P1.Distance(P2) < gp::Resolution())
  {
    TheError = gce_CoincidentPoints;
    return;
  }
  TheLin2d = gp_Lin2d(P1, gp_Dir2d(P2.XY() - P1.XY()));
  TheError = gce_Built;
}

gp_Lin2d gce_MakeLin2d::Value()
{
  // After a failure TheLin2d holds only its default line, which must not be handed out as a
  // result.
  if (!IsDone())
    StdFail_NotDone::Raise("");
  return TheLin2d;
}

gp_Lin2d gce_MakeLin2d::Operator() { return Value(); }

gce_MakeLin2d::operator gp_Lin2d() { return Value(); }

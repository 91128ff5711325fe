/*
 * Turns the reference direction by the angle, then appends a line at each tangency point with
 * add() and cuts it with the reference line. The order matters, because cut() works on the
 * solution appended last. WellDone is set after the solutions are stored.
 */
#include <GccAna_Lin2dTanObl.hxx>

#include <ElCLib.hxx>
#include <GccAna_Guard.hxx>

#include <cmath>

namespace
{
gp_Dir2d turned(const gp_Dir2d& D, const Standard_Real a)
{
  return gp_Dir2d(D.X() * std::cos(a) - D.Y() * std::sin(a), D.Y() * std::cos(a) + D.X() * std::sin(a));
}
} // namespace

GccAna_Lin2dTanObl::GccAna_Lin2dTanObl(const gp_Pnt2d& ThePoint, const gp_Lin2d& TheLine,
                                       const Standard_Real TheAngle)
    : GccAna_LinCutSolutions(1)
{
  if (!GccAna_Guard::Finite(ThePoint, TheLine, TheAngle))
    return;
  add(ThePoint, turned(TheLine.Direction(), TheAngle), GccEnt_noqualifier, 0.0);
  // cut() reports whether the intersection was done, not whether it found a point.
  if (cut(TheLine))
    WellDone = Standard_True;
  else
    NbrSol = 0;
}

GccAna_Lin2dTanObl::GccAna_Lin2dTanObl(const GccEnt_QualifiedCirc& Qualified1, const gp_Lin2d& TheLine,
                                       const Standard_Real TheAngle)
    : GccAna_LinCutSolutions(2)
{
  GccAna_Guard::CircleOfLine(Qualified1.Qualifier());
  if (!GccAna_Guard::Finite(Qualified1, TheLine, TheAngle))
    return;
  const gp_Circ2d       C = Qualified1.Qualified();
  const GccEnt_Position Q = Qualified1.Qualifier();
  const gp_Dir2d        V = turned(TheLine.Direction(), TheAngle);
  const gp_XY           n(-V.Y(), V.X());
  for (const Standard_Real s : {1.0, -1.0})
  {
    if ((s > 0.0 && Q == GccEnt_outside) || (s < 0.0 && Q == GccEnt_enclosing))
      continue;
    // n points to the left of V, so stepping against it leaves the circle on the left. With centre
    // (0, 0), radius 2 and V = (1, 0), s = 1 gives T = (0, -2).
    const gp_Pnt2d T(C.Location().XY() - n * (s * C.Radius()));
    add(T, V, s > 0.0 ? GccEnt_enclosing : GccEnt_outside, ElCLib::Parameter(C, T));
    cut(TheLine);
  }
  WellDone = Standard_True;
}

gp_Lin2d GccAna_Lin2dTanObl::ThisSolution(const Standard_Integer Index) const
{
  GccAna_Guard::DoneIndex(WellDone, Index, NbrSol);
  return solution(Index);
}

/*
 * Gives each solution the reference direction unchanged, so only its origin has to be found: the
 * given point, or an end of the circle's diameter normal to that direction. cut() is not called,
 * so no crossing point is computed.
 */
#include <GccAna_Lin2dTanPar.hxx>

#include <ElCLib.hxx>
#include <GccAna_Guard.hxx>

GccAna_Lin2dTanPar::GccAna_Lin2dTanPar(const gp_Pnt2d& ThePoint, const gp_Lin2d& Lin1)
    : GccAna_LinCutSolutions(1)
{
  if (!GccAna_Guard::Finite(ThePoint, Lin1))
    return;
  add(ThePoint, Lin1.Direction(), GccEnt_noqualifier, 0.0);
  WellDone = Standard_True;
}

GccAna_Lin2dTanPar::GccAna_Lin2dTanPar(const GccEnt_QualifiedCirc& Qualified1, const gp_Lin2d& Lin1)
    : GccAna_LinCutSolutions(2)
{
  GccAna_Guard::CircleOfLine(Qualified1.Qualifier());
  if (!GccAna_Guard::Finite(Qualified1, Lin1))
    return;
  const gp_Circ2d C = Qualified1.Qualified();
  const gp_XY     n(-Lin1.Direction().Y(), Lin1.Direction().X());
  for (const Standard_Real s : {1.0, -1.0}) // outside first, then enclosing
  {
    if ((s > 0.0 && Qualified1.IsEnclosing()) || (s < 0.0 && Qualified1.IsOutside()))
      continue;
    // With centre (0, 0), radius 2 and direction (1, 0), s = 1 gives T = (0, 2); the centre is
    // then on the right, hence outside.
    const gp_Pnt2d T(C.Location().XY() + n * (s * C.Radius()));
    add(T, Lin1.Direction(), s > 0.0 ? GccEnt_outside : GccEnt_enclosing, ElCLib::Parameter(C, T));
  }
  WellDone = Standard_True;
}

gp_Lin2d GccAna_Lin2dTanPar::ThisSolution(const Standard_Integer Index) const
{
  GccAna_Guard::DoneIndex(WellDone, Index, NbrSol);
  return solution(Index);
}

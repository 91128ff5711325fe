/*
 * Derives a direction from the reference, appends one line through the point or up to two tangents
 * to the circle, and cuts each with the reference before appending the next, because cut() works
 * on the last solution. The constructors taking a qualified circle share tangents(), which accepts
 * either kind of reference that cut() does.
 */
#include <GccAna_Lin2dTanPer.hxx>

#include <ElCLib.hxx>
#include <GccAna_Guard.hxx>
#include <GccEnt_BadQualifier.hxx>
#include <Standard_RangeError.hxx>

GccAna_Lin2dTanPer::GccAna_Lin2dTanPer(const gp_Pnt2d& ThePnt, const gp_Lin2d& TheLin)
    : GccAna_LinCutSolutions(1)
{
  if (!GccAna_Guard::Finite(ThePnt, TheLin))
    return;
  const gp_Dir2d& e = TheLin.Direction();
  add(ThePnt, gp_Dir2d(-e.Y(), e.X()), GccEnt_noqualifier, 0.0);
  cut(TheLin);
  WellDone = Standard_True;
}

GccAna_Lin2dTanPer::GccAna_Lin2dTanPer(const gp_Pnt2d& ThePnt, const gp_Circ2d& TheCircle)
    : GccAna_LinCutSolutions(1)
{
  if (!GccAna_Guard::Finite(ThePnt, TheCircle))
    return;
  // The direction runs from the point to the centre, so the two must be distinct.
  add(ThePnt, gp_Dir2d(TheCircle.Location().XY() - ThePnt.XY()), GccEnt_noqualifier, 0.0);
  cut(TheCircle);
  WellDone = Standard_True;
}

template <class Reference>
void GccAna_Lin2dTanPer::tangents(const GccEnt_QualifiedCirc& Qualified1, const gp_Dir2d& e,
                                  const Reference& Ref)
{
  const gp_Circ2d C = Qualified1.Qualified();
  const gp_Dir2d  n(-e.Y(), e.X());
  for (const Standard_Real s : {1.0, -1.0})
  {
    if ((s > 0.0 && Qualified1.IsOutside()) || (s < 0.0 && Qualified1.IsEnclosing()))
      continue;
    // n is e turned a quarter turn anticlockwise. With centre (0, 0), radius 3 and e = (1, 0), s =
    // 1 gives T = (3, 0) and direction (0, 1), with the centre on the left, hence enclosing.
    const gp_Pnt2d T(C.Location().XY() + e.XY() * (s * C.Radius()));
    add(T, n, s > 0.0 ? GccEnt_enclosing : GccEnt_outside, ElCLib::Parameter(C, T));
    cut(Ref);
  }
  WellDone = Standard_True;
}

GccAna_Lin2dTanPer::GccAna_Lin2dTanPer(const GccEnt_QualifiedCirc& Qualified1, const gp_Lin2d& TheLin)
    : GccAna_LinCutSolutions(2)
{
  if (Qualified1.IsEnclosed())
    GccEnt_BadQualifier::Raise("");
  if (!GccAna_Guard::Finite(Qualified1, TheLin))
    return;
  tangents(Qualified1, TheLin.Direction(), TheLin);
}

GccAna_Lin2dTanPer::GccAna_Lin2dTanPer(const GccEnt_QualifiedCirc& Qualified1, const gp_Circ2d& TheCircle)
    : GccAna_LinCutSolutions(2)
{
  if (Qualified1.IsEnclosed())
    GccEnt_BadQualifier::Raise("");
  if (!GccAna_Guard::Finite(Qualified1, TheCircle))
    return;
  tangents(Qualified1, gp_Dir2d(TheCircle.Location().XY() - Qualified1.Qualified().Location().XY()), TheCircle);
}

gp_Lin2d GccAna_Lin2dTanPer::ThisSolution(const Standard_Integer Index) const
{
  GccAna_Guard::Done(WellDone);
  // solution() makes no check of its own. A handler for Standard_OutOfRange does not catch this
  // exception, which is its base class.
  if (Index <= 0 || Index > NbrSol)
    Standard_RangeError::Raise("");
  return solution(Index);
}

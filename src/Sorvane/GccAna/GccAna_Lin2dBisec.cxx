/*
 * Computes the bisectors once, in the constructor, and stores each with its parameters on itself
 * and on the two given lines. The accessors only read those arrays, and check() tests WellDone
 * before the index because NbrSol counts for nothing until then. An early return in the
 * constructor leaves WellDone false.
 */
#include <GccAna_Lin2dBisec.hxx>

#include <ElCLib.hxx>
#include <GccAna_Guard.hxx>
#include <IntAna2d_AnaIntersection.hxx>
#include <StdFail_NotDone.hxx>
#include <Standard_OutOfRange.hxx>

GccAna_Lin2dBisec::GccAna_Lin2dBisec(const gp_Lin2d& Lin1, const gp_Lin2d& Lin2)
    : WellDone(Standard_False), NbrSol(0), linsol(1, 2), pntint1sol(1, 2), pntint2sol(1, 2), par1sol(1, 2),
      par2sol(1, 2), pararg1(1, 2), pararg2(1, 2)
{
  if (!GccAna_Guard::Finite(Lin1, Lin2))
    return;
  IntAna2d_AnaIntersection Intp(Lin1, Lin2);
  if (!Intp.IsDone())
    return;
  if (Intp.IsParallel())
  {
    if (Intp.IsIdentical())
      linsol(1) = Lin1;
    else
    {
      // h is the signed half distance from Lin2 towards Lin1 along Lin2's left normal. For Lin2
      // along +x through the origin and Lin1 at y = -4, h becomes -2 and the result is y = -2.
      const gp_XY&  O2 = Lin2.Location().XY();
      const gp_XY&  D2 = Lin2.Direction().XY();
      const gp_XY   N(-D2.Y(), D2.X());
      Standard_Real h = Lin1.Distance(Lin2.Location()) / 2.0;
      if (N.Dot(Lin1.Location().XY() - O2) < 0.0)
        h = -h;
      linsol(1) = gp_Lin2d(gp_Pnt2d(O2 + N * h), Lin2.Direction());
    }
    NbrSol = 1;
  }
  else
  {
    if (Intp.IsEmpty())
      return;
    const gp_Pnt2d  I  = Intp.Point(1).Value();
    const gp_XY&    d1 = Lin1.Direction().XY();
    const gp_XY&    d2 = Lin2.Direction().XY();
    // The sum and the difference of two unit vectors are perpendicular. The sign test makes the
    // second bisector the first turned a quarter turn anticlockwise: (1, 0) and (0, 1) give (1,
    // 1), then (1, -1) reversed to (-1, 1).
    gp_Dir2d        aSecond(d1 - d2);
    if (Lin1.Direction().Angle(Lin2.Direction()) >= 0.0)
      aSecond.Reverse();
    linsol(1) = gp_Lin2d(I, gp_Dir2d(d1 + d2));
    linsol(2) = gp_Lin2d(I, aSecond);
    NbrSol    = 2;
  }
  WellDone = Standard_True;
  for (Standard_Integer i = 1; i <= NbrSol; ++i)
  {
    // A mid-parallel has P on neither given line, so pararg1 and pararg2 are then the parameters
    // of its projections.
    const gp_Pnt2d& P = linsol(i).Location();
    pntint1sol(i)     = P;
    pntint2sol(i)     = P;
    par1sol(i)        = ElCLib::Parameter(linsol(i), P);
    par2sol(i)        = par1sol(i);
    pararg1(i)        = ElCLib::Parameter(Lin1, P);
    pararg2(i)        = ElCLib::Parameter(Lin2, P);
  }
}

Standard_Integer GccAna_Lin2dBisec::NbSolutions() const
{
  if (!WellDone)
    StdFail_NotDone::Raise("");
  return NbrSol;
}

void GccAna_Lin2dBisec::check(const Standard_Integer Index) const
{
  if (!WellDone)
    StdFail_NotDone::Raise("");
  if (Index <= 0 || Index > NbrSol)
    Standard_OutOfRange::Raise("");
}

gp_Lin2d GccAna_Lin2dBisec::ThisSolution(const Standard_Integer Index) const
{
  check(Index);
  return linsol(Index);
}

void GccAna_Lin2dBisec::Intersection1(const Standard_Integer Index, Standard_Real& ParSol, Standard_Real& ParArg,
                                      gp_Pnt2d& PntSol) const
{
  check(Index);
  ParSol = par1sol(Index);
  ParArg = pararg1(Index);
  PntSol = pntint1sol(Index);
}

void GccAna_Lin2dBisec::Intersection2(const Standard_Integer Index, Standard_Real& ParSol, Standard_Real& ParArg,
                                      gp_Pnt2d& PntSol) const
{
  check(Index);
  ParSol = par2sol(Index);
  ParArg = pararg2(Index);
  PntSol = pntint2sol(Index);
}

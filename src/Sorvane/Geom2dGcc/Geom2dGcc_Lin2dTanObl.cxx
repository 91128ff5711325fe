/*
 * Fills two-slot arrays that share one index during construction, then only answers queries from
 * them. Both constructors stop on non-finite input, let analytic settle a circle, and otherwise
 * use the iterative solver: the sweep sends its successful searches through Add, the single start
 * goes straight to store. The flag paral2 links the steps: store copies it from the solver, Add
 * uses it to decide what makes a duplicate, and Intersection2 raises where it is set.
 */
#include <Geom2dGcc_Lin2dTanObl.hxx>

#include <GccAna_Lin2dTanObl.hxx>
#include <GccEnt_QualifiedCirc.hxx>
#include <Geom2dGcc.hxx>
#include <Geom2dGcc_CurveTool.hxx>
#include <Geom2dGcc_IsParallel.hxx>
#include <Geom2dGcc_Lin2dTanOblIter.hxx>
#include <Geom2dGcc_SweepStarts.hxx>
#include <Standard_OutOfRange.hxx>
#include <StdFail_NotDone.hxx>

#include <cmath>

Geom2dGcc_Lin2dTanObl::Geom2dGcc_Lin2dTanObl(const Geom2dGcc_QualifiedCurve& Qualified1, const gp_Lin2d& TheLine,
                                             const Standard_Real TolAng, const Standard_Real Angle)
    : WellDone(Standard_False), NbrSol(0), linsol(1, 2), qualifier1(1, 2), paral2(1, 2), pnttg1sol(1, 2),
      pntint2sol(1, 2), par1sol(1, 2), par2sol(1, 2), pararg1(1, 2), pararg2(1, 2)
{
  if (!Geom2dGcc::IsFinite(Qualified1, TheLine, TolAng, Angle))
    return;
  if (analytic(Qualified1, TheLine, Angle))
    return;
  const Geom2dAdaptor_Curve   C1 = Qualified1.Qualified();
  const Geom2dGcc_QCurve      Qc1(C1, Qualified1.Qualifier());
  const Geom2dGcc_SweepStarts aA(C1);
  // Different starts can lead to the same line, which Add refuses, so the sweep goes on until two
  // distinct lines are kept or the starts run out. NbrSol < 2 keeps NbrSol + 1 within the arrays.
  for (Standard_Integer j = 0; j <= aA.NbSteps() && NbrSol < 2; ++j)
  {
    const Geom2dGcc_Lin2dTanOblIter aLin(Qc1, TheLine, aA.Start(j), TolAng, Angle);
    if (aLin.IsDone() && Add(NbrSol + 1, aLin, TolAng, C1))
      ++NbrSol;
  }
  WellDone = NbrSol > 0;
}

// Param1 stands before TolAng, and only the number of arguments separates the two overloads. The
// last three are all reals, so a wrong order would compile unnoticed.
Geom2dGcc_Lin2dTanObl::Geom2dGcc_Lin2dTanObl(const Geom2dGcc_QualifiedCurve& Qualified1, const gp_Lin2d& TheLine,
                                             const Standard_Real Param1, const Standard_Real TolAng,
                                             const Standard_Real Angle)
    : WellDone(Standard_False), NbrSol(0), linsol(1, 2), qualifier1(1, 2), paral2(1, 2), pnttg1sol(1, 2),
      pntint2sol(1, 2), par1sol(1, 2), par2sol(1, 2), pararg1(1, 2), pararg2(1, 2)
{
  if (!Geom2dGcc::IsFinite(Qualified1, TheLine, Param1, TolAng, Angle))
    return;
  if (analytic(Qualified1, TheLine, Angle))
    return;
  const Geom2dGcc_Lin2dTanOblIter aLin(Geom2dGcc_QCurve(Qualified1.Qualified(), Qualified1.Qualifier()), TheLine,
                                       Param1, TolAng, Angle);
  WellDone = aLin.IsDone();
  if (WellDone)
  {
    store(1, aLin);
    NbrSol = 1;
  }
}

// True means that the curve is a circle and the case is closed, even if the solver failed; the
// constructors then return without a search. The tolerance is not passed on, so for a circle
// TolAng matters only in the finiteness test.
Standard_Boolean Geom2dGcc_Lin2dTanObl::analytic(const Geom2dGcc_QualifiedCurve& Qualified1, const gp_Lin2d& TheLine,
                                                 const Standard_Real Angle)
{
  const Geom2dAdaptor_Curve C1 = Qualified1.Qualified();
  if (C1.GetType() != GeomAbs_Circle)
    return Standard_False;
  const GccAna_Lin2dTanObl aSol(GccEnt_QualifiedCirc(C1.Circle(), Qualified1.Qualifier()), TheLine, Angle);
  WellDone = aSol.IsDone();
  if (!WellDone)
    return Standard_True;
  NbrSol = aSol.NbSolutions();
  for (Standard_Integer i = 1; i <= NbrSol; ++i)
  {
    linsol(i) = aSol.ThisSolution(i);
    aSol.Tangency1(i, par1sol(i), pararg1(i), pnttg1sol(i));
    aSol.Intersection2(i, par2sol(i), pararg2(i), pntint2sol(i));
    aSol.WhichQualifier(i, qualifier1(i));
    paral2(i) = Standard_False;
  }
  return Standard_True;
}

// Overwrites slot Index without any test of its own; both callers make sure that Lin is done.
void Geom2dGcc_Lin2dTanObl::store(const Standard_Integer Index, const Geom2dGcc_Lin2dTanOblIter& Lin)
{
  linsol(Index) = Lin.ThisSolution();
  Lin.Tangency1(par1sol(Index), pararg1(Index), pnttg1sol(Index));
  Lin.WhichQualifier(qualifier1(Index));
  paral2(Index) = Lin.IsParallel2();
  // The solver is asked for an intersection only when there is one. The zeros and the origin
  // stored for a parallel line just fill the slot, since the public Intersection2 raises before it
  // would return them.
  if (paral2(Index))
  {
    par2sol(Index) = pararg2(Index) = 0.0;
    pntint2sol(Index) = gp_Pnt2d();
  }
  else
    Lin.Intersection2(par2sol(Index), pararg2(Index), pntint2sol(Index));
}

Standard_Boolean Geom2dGcc_Lin2dTanObl::Add(const Standard_Integer Index, const Geom2dGcc_Lin2dTanOblIter& Lin,
                                            const Standard_Real Tol, const Geom2dAdaptor_Curve& C1)
{
  Standard_Real aPs1, aPa1, aPs2 = 0.0, aPa2 = 0.0;
  gp_Pnt2d      aP1, aP2;
  Lin.Tangency1(aPs1, aPa1, aP1);
  const Standard_Boolean isParallel = Lin.IsParallel2();
  if (!isParallel)
    Lin.Intersection2(aPs2, aPa2, aP2);
  // With Tol 0.001, a kept line with tangency parameter 1.5 and intersection parameter 7.0 rejects
  // (1.5004, 7.0003) but not (1.5004, 7.2). If either line is parallel, 1.5004 alone is enough for
  // a refusal.
  for (Standard_Integer i = 1; i < Index; ++i)
  {
    // A parallel solution has no intersection to compare.
    if (std::abs(aPa1 - pararg1(i)) <= Tol
        && (isParallel || paral2(i) || std::abs(aPa2 - pararg2(i)) <= Tol))
      return Standard_False;
  }
  gp_Pnt2d aP;
  gp_Vec2d aT;
  Geom2dGcc_CurveTool::D1(C1, aPa1, aP, aT);
  // The tolerance is compared with the sine of the angle between line and tangent, as both are
  // unit vectors. An error of 0.01 radians gives about 0.01 and is refused for a Tol of 0.001.
  if (std::abs(Lin.ThisSolution().Direction().Crossed(gp_Dir2d(aT))) > Tol)
    return Standard_False;
  store(Index, Lin);
  return Standard_True;
}

void Geom2dGcc_Lin2dTanObl::check(const Standard_Integer Index) const
{
  if (!WellDone)
    StdFail_NotDone::Raise("");
  if (Index <= 0 || Index > NbrSol)
    Standard_OutOfRange::Raise("");
}

gp_Lin2d Geom2dGcc_Lin2dTanObl::ThisSolution(const Standard_Integer Index) const
{
  // A failed solve has NbrSol 0, so it raises Standard_OutOfRange here and not StdFail_NotDone.
  if (Index <= 0 || Index > NbrSol)
    Standard_OutOfRange::Raise("");
  return linsol(Index);
}

void Geom2dGcc_Lin2dTanObl::WhichQualifier(const Standard_Integer Index, GccEnt_Position& Qualif1) const
{
  check(Index);
  Qualif1 = qualifier1(Index);
}

void Geom2dGcc_Lin2dTanObl::Tangency1(const Standard_Integer Index, Standard_Real& ParSol, Standard_Real& ParArg,
                                      gp_Pnt2d& PntSol) const
{
  check(Index);
  ParSol = par1sol(Index);
  ParArg = pararg1(Index);
  PntSol = pnttg1sol(Index);
}

Standard_Boolean Geom2dGcc_Lin2dTanObl::IsParallel2(const Standard_Integer Index) const
{
  check(Index);
  return paral2(Index);
}

void Geom2dGcc_Lin2dTanObl::Intersection2(const Standard_Integer Index, Standard_Real& ParSol,
                                          Standard_Real& ParArg, gp_Pnt2d& PntSol) const
{
  check(Index);
  // check has to run first, so that paral2 is read only at a valid index. IsParallel2 lets a
  // caller find out beforehand and avoid this exception.
  if (paral2(Index))
    Geom2dGcc_IsParallel::Raise("");
  ParSol = par2sol(Index);
  ParArg = pararg2(Index);
  PntSol = pntint2sol(Index);
}

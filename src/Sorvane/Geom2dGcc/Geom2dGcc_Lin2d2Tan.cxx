/*
 * Fills a table of tangent lines during construction, from one closed-form solve or from one or
 * many single-line root searches, and only answers queries afterwards. Each public constructor
 * delegates to the capacity constructor, leaves early on a non-finite argument, tries analytic,
 * and otherwise runs the iterative solver. The sweeps pass their candidates through Add, which
 * filters them, while the one-start forms store theirs through copyOne without that filter. The
 * arrays share one index, from 1 to NbrSol, by which the accessors read them.
 */
#include <Geom2dGcc_Lin2d2Tan.hxx>

#include <GccAna_Lin2d2Tan.hxx>
#include <GccEnt_QualifiedCirc.hxx>
#include <Geom2dGcc.hxx>
#include <Geom2dGcc_CurveTool.hxx>
#include <Geom2dGcc_Lin2d2TanIter.hxx>
#include <Geom2dGcc_QCurve.hxx>
#include <Geom2dGcc_SweepStarts.hxx>
#include <Standard_OutOfRange.hxx>
#include <StdFail_NotDone.hxx>

#include <cmath>


// Starts as not done with no lines, so a public constructor that returns early leaves a valid
// empty object. The capacity must match the limits in the sweep loops: 4 for two curves, 2 for a
// curve and a point.
Geom2dGcc_Lin2d2Tan::Geom2dGcc_Lin2d2Tan(const Standard_Integer theCapacity)
    : WellDone(Standard_False), NbrSol(0), linsol(1, theCapacity), qualifier1(1, theCapacity),
      qualifier2(1, theCapacity), pnttg1sol(1, theCapacity), pnttg2sol(1, theCapacity), par1sol(1, theCapacity),
      par2sol(1, theCapacity), pararg1(1, theCapacity), pararg2(1, theCapacity)
{
}

// The return value tells whether the closed form applies, not whether it found a line: two circles
// without a solution still give true. The caller must then stop, or a sweep would run on top of
// that result. A circle beside another kind of curve gives false and changes nothing.
Standard_Boolean Geom2dGcc_Lin2d2Tan::analytic(const Geom2dGcc_QualifiedCurve& Qualified1,
                                               const Geom2dGcc_QualifiedCurve& Qualified2, const Standard_Real Tolang)
{
  const Geom2dAdaptor_Curve C1 = Qualified1.Qualified();
  const Geom2dAdaptor_Curve C2 = Qualified2.Qualified();
  if (C1.GetType() != GeomAbs_Circle || C2.GetType() != GeomAbs_Circle)
    return Standard_False;
  const GccAna_Lin2d2Tan aSol(GccEnt_QualifiedCirc(C1.Circle(), Qualified1.Qualifier()),
                              GccEnt_QualifiedCirc(C2.Circle(), Qualified2.Qualifier()), Tolang);
  copy(aSol);
  return Standard_True;
}

Standard_Boolean Geom2dGcc_Lin2d2Tan::analytic(const Geom2dGcc_QualifiedCurve& Qualified1, const gp_Pnt2d& ThePoint,
                                               const Standard_Real Tolang)
{
  const Geom2dAdaptor_Curve C1 = Qualified1.Qualified();
  if (C1.GetType() != GeomAbs_Circle)
    return Standard_False;
  copy(GccAna_Lin2d2Tan(GccEnt_QualifiedCirc(C1.Circle(), Qualified1.Qualifier()), ThePoint, Tolang));
  return Standard_True;
}

Geom2dGcc_Lin2d2Tan::Geom2dGcc_Lin2d2Tan(const Geom2dGcc_QualifiedCurve& Qualified1,
                                         const Geom2dGcc_QualifiedCurve& Qualified2, const Standard_Real Tolang)
    : Geom2dGcc_Lin2d2Tan(4)
{
  if (!Geom2dGcc::IsFinite(Qualified1, Qualified2, Tolang))
    return;
  if (analytic(Qualified1, Qualified2, Tolang))
    return;
  const Geom2dAdaptor_Curve C1 = Qualified1.Qualified();
  const Geom2dAdaptor_Curve C2 = Qualified2.Qualified();
  const Geom2dGcc_QCurve    Qc1(C1, Qualified1.Qualifier());
  const Geom2dGcc_QCurve    Qc2(C2, Qualified2.Qualifier());
  const Geom2dGcc_SweepStarts aA(C1), aB(C2);
  // Pairs the starts of both curves until four lines are kept. The bounds are inclusive: 10 and 20
  // steps give at most 11 * 21 = 231 searches. The NbrSol < 4 tests keep the index NbrSol + 1
  // inside the arrays.
  for (Standard_Integer j = 0; j <= aA.NbSteps() && NbrSol < 4; ++j)
  {
    const Standard_Real U1 = aA.Start(j);
    for (Standard_Integer k = 0; k <= aB.NbSteps() && NbrSol < 4; ++k)
    {
      const Geom2dGcc_Lin2d2TanIter aLin(Qc1, Qc2, U1, aB.Start(k), Tolang);
      // IsDone must come first, because Add reads the line through queries that raise after a
      // failed search. NbrSol grows only when Add accepts, so a refused candidate leaves its slot
      // free for the next one.
      if (aLin.IsDone() && Add(NbrSol + 1, aLin, Tolang, C1, C2))
        ++NbrSol;
    }
  }
  // A sweep that keeps nothing counts as not done, whereas copy takes the flag from its solver
  // whatever the number of lines.
  WellDone = NbrSol > 0;
}

Geom2dGcc_Lin2d2Tan::Geom2dGcc_Lin2d2Tan(const Geom2dGcc_QualifiedCurve& Qualified1, const gp_Pnt2d& ThePoint,
                                         const Standard_Real Tolang)
    : Geom2dGcc_Lin2d2Tan(2)
{
  if (!Geom2dGcc::IsFinite(Qualified1, ThePoint, Tolang))
    return;
  if (analytic(Qualified1, ThePoint, Tolang))
    return;
  const Geom2dAdaptor_Curve C1 = Qualified1.Qualified();
  const Geom2dGcc_QCurve    Qc1(C1, Qualified1.Qualifier());
  const Geom2dGcc_SweepStarts aA(C1);
  for (Standard_Integer j = 0; j <= aA.NbSteps() && NbrSol < 2; ++j)
  {
    const Geom2dGcc_Lin2d2TanIter aLin(Qc1, ThePoint, aA.Start(j), Tolang);
    // The default adaptor holds no curve, which makes Add skip the tangency test on the second
    // argument.
    if (aLin.IsDone() && Add(NbrSol + 1, aLin, Tolang, C1, Geom2dAdaptor_Curve()))
      ++NbrSol;
  }
  WellDone = NbrSol > 0;
}

Geom2dGcc_Lin2d2Tan::Geom2dGcc_Lin2d2Tan(const Geom2dGcc_QualifiedCurve& Qualified1,
                                         const Geom2dGcc_QualifiedCurve& Qualified2, const Standard_Real Tolang,
                                         const Standard_Real Param1, const Standard_Real Param2)
    : Geom2dGcc_Lin2d2Tan(4)
{
  if (!Geom2dGcc::IsFinite(Qualified1, Qualified2, Tolang, Param1, Param2))
    return;
  if (analytic(Qualified1, Qualified2, Tolang))
    return;
  // The iterative solver takes the starts before the tolerance, the reverse of this constructor's
  // order. All are reals, so a swap would compile unnoticed.
  copyOne(Geom2dGcc_Lin2d2TanIter(Geom2dGcc_QCurve(Qualified1.Qualified(), Qualified1.Qualifier()),
                                  Geom2dGcc_QCurve(Qualified2.Qualified(), Qualified2.Qualifier()), Param1, Param2,
                                  Tolang));
}

Geom2dGcc_Lin2d2Tan::Geom2dGcc_Lin2d2Tan(const Geom2dGcc_QualifiedCurve& Qualified1, const gp_Pnt2d& ThePoint,
                                         const Standard_Real Tolang, const Standard_Real Param1)
    : Geom2dGcc_Lin2d2Tan(2)
{
  if (!Geom2dGcc::IsFinite(Qualified1, ThePoint, Tolang, Param1))
    return;
  if (analytic(Qualified1, ThePoint, Tolang))
    return;
  copyOne(Geom2dGcc_Lin2d2TanIter(Geom2dGcc_QCurve(Qualified1.Qualified(), Qualified1.Qualifier()), ThePoint,
                                  Param1, Tolang));
}

// Serves both closed-form cases. The definition may follow its uses because they are all in this
// source file; a call from another one would need it in the header.
template <class Solver>
void Geom2dGcc_Lin2d2Tan::copy(const Solver& theSol)
{
  WellDone = theSol.IsDone();
  if (!WellDone)
    return;
  // The closed-form solver gives at most as many lines as the arrays hold.
  const Standard_Integer theNb = theSol.NbSolutions();
  for (Standard_Integer i = 1; i <= theNb; ++i)
  {
    linsol(i) = theSol.ThisSolution(i);
    theSol.Tangency1(i, par1sol(i), pararg1(i), pnttg1sol(i));
    theSol.Tangency2(i, par2sol(i), pararg2(i), pnttg2sol(i));
    theSol.WhichQualifier(i, qualifier1(i), qualifier2(i));
  }
  NbrSol = theNb;
}

// Relies on the solver's own residual and qualifier tests, since the direction is not compared
// with the curve tangents again.
void Geom2dGcc_Lin2d2Tan::copyOne(const Geom2dGcc_Lin2d2TanIter& theLin)
{
  WellDone = theLin.IsDone();
  if (!WellDone)
    return;
  NbrSol    = 1;
  linsol(1) = theLin.ThisSolution();
  theLin.Tangency1(par1sol(1), pararg1(1), pnttg1sol(1));
  theLin.Tangency2(par2sol(1), pararg2(1), pnttg2sol(1));
  theLin.WhichQualifier(qualifier1(1), qualifier2(1));
}

// Tests a candidate against the Index - 1 kept lines, then against the curves, and writes slot
// Index only when all tests pass. Index must be NbrSol + 1, and raising NbrSol is left to the
// caller. Tol serves as a parameter difference, a distance and the sine of an angle.
Standard_Boolean Geom2dGcc_Lin2d2Tan::Add(const Standard_Integer Index, const Geom2dGcc_Lin2d2TanIter& Lin,
                                          const Standard_Real Tol, const Geom2dAdaptor_Curve& C1,
                                          const Geom2dAdaptor_Curve& C2)
{
  const gp_Lin2d aLin = Lin.ThisSolution();
  Standard_Real  aPs1, aPa1, aPs2, aPa2;
  gp_Pnt2d       aP1, aP2;
  Lin.Tangency1(aPs1, aPa1, aP1);
  Lin.Tangency2(aPs2, aPa2, aP2);

  const gp_Dir2d& aD = aLin.Direction();
  for (Standard_Integer i = 1; i < Index; ++i)
  {
    // Both parameters must match. With Tol 0.001, a kept pair (1.2, 3.0) rejects (1.2004, 3.0005),
    // but (1.2004, 4.5) goes on to the comparison of the lines. With a point, the second parameter
    // is 0 on both sides, so the first alone decides.
    if (std::abs(aPa1 - pararg1(i)) <= Tol && std::abs(aPa2 - pararg2(i)) <= Tol)
      return Standard_False;
    // The same line from another pair: on a straight argument the tangency
    // parameter is arbitrary.
    if (std::abs(aD.Crossed(linsol(i).Direction())) <= Tol && aLin.Distance(linsol(i).Location()) <= Tol)
      return Standard_False;
  }

  gp_Pnt2d aP;
  gp_Vec2d aT;
  Geom2dGcc_CurveTool::D1(C1, aPa1, aP, aT);
  // Both directions have unit length, so this is the sine of the angle between line and tangent,
  // whichever way either one points. With Tol 0.001 a line off by 0.0005 radians passes and one
  // off by 0.01 is refused.
  if (std::abs(aD.Crossed(gp_Dir2d(aT))) > Tol)
    return Standard_False;
  if (!C2.Curve().IsNull())
  {
    Geom2dGcc_CurveTool::D1(C2, aPa2, aP, aT);
    if (std::abs(aD.Crossed(gp_Dir2d(aT))) > Tol)
      return Standard_False;
  }

  linsol(Index) = aLin;
  par1sol(Index) = aPs1;
  pararg1(Index) = aPa1;
  pnttg1sol(Index) = aP1;
  par2sol(Index) = aPs2;
  pararg2(Index) = aPa2;
  pnttg2sol(Index) = aP2;
  Lin.WhichQualifier(qualifier1(Index), qualifier2(Index));
  return Standard_True;
}

void Geom2dGcc_Lin2d2Tan::check(const Standard_Integer theIndex) const
{
  if (!WellDone)
    StdFail_NotDone::Raise("");
  if (theIndex <= 0 || theIndex > NbrSol)
    Standard_OutOfRange::Raise("");
}

gp_Lin2d Geom2dGcc_Lin2d2Tan::ThisSolution(const Standard_Integer Index) const
{
  // NbrSol is 0 while the object is not done, so a failed solve shows up here as
  // Standard_OutOfRange for any index.
  if (Index <= 0 || Index > NbrSol)
    Standard_OutOfRange::Raise("");
  return linsol(Index);
}

void Geom2dGcc_Lin2d2Tan::WhichQualifier(const Standard_Integer Index, GccEnt_Position& Qualif1,
                                         GccEnt_Position& Qualif2) const
{
  check(Index);
  Qualif1 = qualifier1(Index);
  Qualif2 = qualifier2(Index);
}

void Geom2dGcc_Lin2d2Tan::Tangency1(const Standard_Integer Index, Standard_Real& ParSol, Standard_Real& ParArg,
                                    gp_Pnt2d& PntSol) const
{
  check(Index);
  ParSol = par1sol(Index);
  ParArg = pararg1(Index);
  PntSol = pnttg1sol(Index);
}

// ParSol is measured along the solution line, ParArg on the second argument. For a line through a
// point found by the iterative solver, ParArg is 0 and PntSol is the point itself.
void Geom2dGcc_Lin2d2Tan::Tangency2(const Standard_Integer Index, Standard_Real& ParSol, Standard_Real& ParArg,
                                    gp_Pnt2d& PntSol) const
{
  check(Index);
  ParSol = par2sol(Index);
  ParArg = pararg2(Index);
  PntSol = pnttg2sol(Index);
}

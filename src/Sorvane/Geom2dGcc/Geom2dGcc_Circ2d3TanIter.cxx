/*
 * Finds one circle tangent to three arguments by a root search on three variables, one for each
 * argument, and keeps it only if it passes the tests that follow. A constructor wraps its
 * arguments as Argument values, builds the function with its geometry in the order that function
 * takes, and calls perform, at once or through direct. There the circle is drawn through the three
 * points found, tested, and stored in the caller's order. WellDone is set last, so an early return
 * leaves it unset, and the queries at the end guard on it.
 */
#include <Geom2dGcc_Circ2d3TanIter.hxx>

#include <ElCLib.hxx>
#include <GccAna_Circ2d3Tan.hxx>
#include <GccAna_Guard.hxx>
#include <Geom2dGcc_CurveTool.hxx>
#include <Geom2dGcc_FunctionTanCuCuCu.hxx>
#include <StdFail_NotDone.hxx>
#include <gp.hxx>
#include <math_FunctionSetRoot.hxx>
#include <math_Vector.hxx>

#include <cfloat>
#include <cmath>

namespace
{
// The bounds of an argument's variable and its tolerance.
void boundsOf(const Geom2dGcc_IterArgument& theA, const Standard_Real theTol, const Standard_Real thePointTol,
              Standard_Real& theInf, Standard_Real& theSup, Standard_Real& theEps)
{
  // A line is unbounded, so only its start value places the search. A circle and a point both get
  // an angle over one turn, as a point is handed to the function as a circle. theTol matters only
  // for a curve, thePointTol only for a point.
  switch (theA.kind)
  {
    case Geom2dGcc_IterArgument::Curve:
      theInf = Geom2dGcc_CurveTool::FirstParameter(theA.curve);
      theSup = Geom2dGcc_CurveTool::LastParameter(theA.curve);
      theEps = Geom2dGcc_CurveTool::EpsX(theA.curve, theTol);
      break;
    case Geom2dGcc_IterArgument::Line:
      theInf = -DBL_MAX;
      theSup = DBL_MAX;
      theEps = 1e-15;
      break;
    default:
      theInf = 0.0;
      theSup = 2.0 * M_PI;
      theEps = theA.kind == Geom2dGcc_IterArgument::Point ? thePointTol : 2.0 * M_PI * 1e-15;
  }
}

// The identity, for a function whose variables follow the arguments; it can serve as Var and as
// Order.
const Standard_Integer theDirect[3] = {0, 1, 2};
const Standard_Real    thePointTol  = 2.0 * M_PI * 1e-15;
} // namespace

// Serves the constructors without a point argument, whose arguments already stand in the order the
// function takes, so variable k belongs to argument k. The point tolerance passed on has no effect
// for them. A negative Tolerance counts by its size: -1e-7 acts as 1e-7.
template <class Arg1, class Arg2, class Arg3>
void Geom2dGcc_Circ2d3TanIter::direct(const Arg1& Qualified1, const Arg2& Qualified2, const Arg3& Qualified3,
                                      const Standard_Real Param1, const Standard_Real Param2,
                                      const Standard_Real Param3, const Standard_Real Tolerance)
{
  const Argument A[3] = {Argument::of(Qualified1, Param1), Argument::of(Qualified2, Param2),
                         Argument::of(Qualified3, Param3)};
  Geom2dGcc_FunctionTanCuCuCu aF(Argument::Geometry(Qualified1), Argument::Geometry(Qualified2),
                                 Argument::Geometry(Qualified3));
  perform(aF, A, theDirect, theDirect, std::abs(Tolerance), thePointTol);
}

// Var[k] is the variable, counted from 0, that argument k has in theF; Order lists the arguments
// in the order their points go to the circle construction. Both must be permutations of 0, 1, 2,
// and Var must match the way theF was built. A, P and T stay in the caller's order.
void Geom2dGcc_Circ2d3TanIter::perform(Geom2dGcc_FunctionTanCuCuCu& theF, const Argument A[3],
                                       const Standard_Integer Var[3], const Standard_Integer Order[3],
                                       const Standard_Real Tol, const Standard_Real PointTol)
{
  math_Vector aInf(1, 3), aSup(1, 3), aStart(1, 3), aEps(1, 3);
  for (int k = 0; k < 3; ++k)
  {
    // The vectors count from 1. With Var = {2, 0, 1}, argument 0 fills entry 3, argument 1 entry 1
    // and argument 2 entry 2.
    const Standard_Integer v = Var[k] + 1;
    boundsOf(A[k], Tol, PointTol, aInf(v), aSup(v), aEps(v));
    aStart(v) = A[k].start;
  }
  math_FunctionSetRoot aRoot(theF, aEps, 100);
  aRoot.Perform(theF, aStart, aInf, aSup, Standard_False);
  if (!aRoot.IsDone())
    return;
  // From here on aStart holds the root, no longer the start values; the points and the stored
  // parameters come from it.
  aRoot.Root(aStart);

  gp_Pnt2d P[3];
  gp_Vec2d T[3];
  for (int k = 0; k < 3; ++k)
    A[k].d1(aStart(Var[k] + 1), P[k], T[k]);
  // The circle is built from the points alone, so nothing yet makes it tangent to the arguments;
  // the tests below decide that.
  const GccAna_Circ2d3Tan aCirc(P[Order[0]], P[Order[1]], P[Order[2]], Tol);
  // Collinear tangency points: no circle through them.
  if (!aCirc.IsDone() || aCirc.NbSolutions() < 1)
    return;
  const gp_Circ2d aSol = aCirc.ThisSolution(1);
  const gp_Pnt2d  C    = aSol.Location();
  const Standard_Real R = aSol.Radius();
  // Rebuilt with the X axis along (1, 0), so that the parameters stored below are angles from that
  // direction. For centre (2, 3) and radius 5, the point (2, 8) gets pi/2.
  cirsol                = gp_Circ2d(gp_Ax2d(C, gp_Dir2d(1.0, 0.0)), R);

  for (int k = 0; k < 3; ++k)
  {
    // The solution passes through a point whatever its tangent.
    if (A[k].kind == Geom2dGcc_IterArgument::Point)
      continue;
    const gp_Vec2d      V(P[k], C);
    const Standard_Real v = V.Magnitude(), t = T[k].Magnitude();
    // q is the cosine between the radius and the argument's tangent, 0 when they are perpendicular
    // as tangency asks. With V = (0, 5) and T = (2, 0.001) it is about 0.0005, and the circle is
    // refused. A vector of no usable length has no direction and would spoil the division, so q is
    // then 0 and the argument passes.
    const Standard_Real q = v <= gp::Resolution() || t <= gp::Resolution() ? 0.0 : V.Dot(T[k]) / (v * t);
    if (std::abs(q) > 1e-12)
      return;
  }
  // Points, skipped above, are asked here as well. A refusal comes after cirsol has been
  // overwritten, so only WellDone tells whether that circle counts.
  for (int k = 0; k < 3; ++k)
    if (!A[k].accepts(C, R, P[k], T[k]))
      return;

  // The tables let one loop fill the numbered members; entry k must be the member for argument k +
  // 1.
  GccEnt_Position* const aQual[3] = {&qualifier1, &qualifier2, &qualifier3};
  gp_Pnt2d* const        aPnt[3]  = {&pnttg1sol, &pnttg2sol, &pnttg3sol};
  Standard_Real* const   aPar[3]  = {&par1sol, &par2sol, &par3sol};
  Standard_Real* const   aArg[3]  = {&pararg1, &pararg2, &pararg3};
  // For a point the variable is only an angle on the circle made from it, so 0 is stored as its
  // argument parameter instead.
  for (int k = 0; k < 3; ++k)
  {
    *aQual[k] = A[k].q;
    *aPnt[k]  = P[k];
    *aPar[k]  = ElCLib::CircleParameter(cirsol.Position(), P[k]);
    *aArg[k]  = A[k].kind == Geom2dGcc_IterArgument::Point ? 0.0 : aStart(Var[k] + 1);
  }
  WellDone = Standard_True;
}

Geom2dGcc_Circ2d3TanIter::Geom2dGcc_Circ2d3TanIter(const GccEnt_QualifiedCirc& Qualified1,
                                                   const GccEnt_QualifiedCirc& Qualified2,
                                                   const Geom2dGcc_QCurve& Qualified3, const Standard_Real Param1,
                                                   const Standard_Real Param2, const Standard_Real Param3,
                                                   const Standard_Real Tolerance)
{
  direct(Qualified1, Qualified2, Qualified3, Param1, Param2, Param3, Tolerance);
}

Geom2dGcc_Circ2d3TanIter::Geom2dGcc_Circ2d3TanIter(const GccEnt_QualifiedCirc& Qualified1,
                                                   const Geom2dGcc_QCurve& Qualified2,
                                                   const Geom2dGcc_QCurve& Qualified3, const Standard_Real Param1,
                                                   const Standard_Real Param2, const Standard_Real Param3,
                                                   const Standard_Real Tolerance)
{
  direct(Qualified1, Qualified2, Qualified3, Param1, Param2, Param3, Tolerance);
}

Geom2dGcc_Circ2d3TanIter::Geom2dGcc_Circ2d3TanIter(const GccEnt_QualifiedCirc& Qualified1,
                                                   const GccEnt_QualifiedLin& Qualified2,
                                                   const Geom2dGcc_QCurve& Qualified3, const Standard_Real Param1,
                                                   const Standard_Real Param2, const Standard_Real Param3,
                                                   const Standard_Real Tolerance)
{
  direct(Qualified1, Qualified2, Qualified3, Param1, Param2, Param3, Tolerance);
}

Geom2dGcc_Circ2d3TanIter::Geom2dGcc_Circ2d3TanIter(const GccEnt_QualifiedCirc& Qualified1,
                                                   const Geom2dGcc_QCurve& Qualified2, const gp_Pnt2d& Point3,
                                                   const Standard_Real Param1, const Standard_Real Param2,
                                                   const Standard_Real Tolerance)
{
  const Argument A[3] = {Argument::of(Qualified1, Param1), Argument::of(Qualified2, Param2),
                                      Argument::of(Point3)};
  // The function takes both circles before the curve, so the point gets variable 1 and the curve
  // variable 2. The points still go to the circle construction in the caller's order.
  const Standard_Integer      aVar[3] = {0, 2, 1};
  Geom2dGcc_FunctionTanCuCuCu aF(A[0].circ, A[2].asCircle(), A[1].curve);
  perform(aF, A, aVar, theDirect, std::abs(Tolerance), thePointTol);
}

Geom2dGcc_Circ2d3TanIter::Geom2dGcc_Circ2d3TanIter(const GccEnt_QualifiedLin& Qualified1,
                                                   const GccEnt_QualifiedLin& Qualified2,
                                                   const Geom2dGcc_QCurve& Qualified3, const Standard_Real Param1,
                                                   const Standard_Real Param2, const Standard_Real Param3,
                                                   const Standard_Real Tolerance)
{
  direct(Qualified1, Qualified2, Qualified3, Param1, Param2, Param3, Tolerance);
}

Geom2dGcc_Circ2d3TanIter::Geom2dGcc_Circ2d3TanIter(const GccEnt_QualifiedLin& Qualified1,
                                                   const Geom2dGcc_QCurve& Qualified2,
                                                   const Geom2dGcc_QCurve& Qualified3, const Standard_Real Param1,
                                                   const Standard_Real Param2, const Standard_Real Param3,
                                                   const Standard_Real Tolerance)
{
  direct(Qualified1, Qualified2, Qualified3, Param1, Param2, Param3, Tolerance);
}

Geom2dGcc_Circ2d3TanIter::Geom2dGcc_Circ2d3TanIter(const GccEnt_QualifiedLin& Qualified1,
                                                   const Geom2dGcc_QCurve& Qualified2, const gp_Pnt2d& Point3,
                                                   const Standard_Real Param1, const Standard_Real Param2,
                                                   const Standard_Real Tolerance)
{
  const Argument A[3] = {Argument::of(Qualified1, Param1), Argument::of(Qualified2, Param2),
                                      Argument::of(Point3)};
  // The point's circle comes first, then the line, then the curve, which gives them variables 0, 1
  // and 2. The point tolerance is 2e-15 here, not thePointTol.
  const Standard_Integer      aVar[3] = {1, 2, 0};
  Geom2dGcc_FunctionTanCuCuCu aF(A[2].asCircle(), A[0].lin, A[1].curve);
  perform(aF, A, aVar, theDirect, std::abs(Tolerance), 2e-15);
}

Geom2dGcc_Circ2d3TanIter::Geom2dGcc_Circ2d3TanIter(const Geom2dGcc_QCurve& Qualified1, const gp_Pnt2d& Point2,
                                                   const gp_Pnt2d& Point3, const Standard_Real Param1,
                                                   const Standard_Real Tolerance)
{
  const Argument A[3]    = {Argument::of(Qualified1, Param1), Argument::of(Point2), Argument::of(Point3)};
  // The two points have variables 0 and 1 and the curve has 2. aOrd follows the same sequence:
  // Point2, Point3, then the contact on the curve.
  const Standard_Integer      aVar[3] = {2, 0, 1};
  const Standard_Integer      aOrd[3] = {1, 2, 0};
  Geom2dGcc_FunctionTanCuCuCu aF(A[1].asCircle(), A[2].asCircle(), A[0].curve);
  perform(aF, A, aVar, aOrd, std::abs(Tolerance), thePointTol);
}

Geom2dGcc_Circ2d3TanIter::Geom2dGcc_Circ2d3TanIter(const Geom2dGcc_QCurve& Qualified1,
                                                   const Geom2dGcc_QCurve& Qualified2, const gp_Pnt2d& Point3,
                                                   const Standard_Real Param1, const Standard_Real Param2,
                                                   const Standard_Real Tolerance)
{
  const Argument A[3]    = {Argument::of(Qualified1, Param1), Argument::of(Qualified2, Param2),
                                         Argument::of(Point3)};
  const Standard_Integer      aVar[3] = {1, 2, 0};
  // The inverse of aVar: variable 0 belongs to argument 2, variable 1 to argument 0 and variable 2
  // to argument 1.
  const Standard_Integer      aOrd[3] = {2, 0, 1};
  Geom2dGcc_FunctionTanCuCuCu aF(A[2].asCircle(), A[0].curve, A[1].curve);
  perform(aF, A, aVar, aOrd, std::abs(Tolerance), thePointTol);
}

Geom2dGcc_Circ2d3TanIter::Geom2dGcc_Circ2d3TanIter(const Geom2dGcc_QCurve& Qualified1,
                                                   const Geom2dGcc_QCurve& Qualified2,
                                                   const Geom2dGcc_QCurve& Qualified3, const Standard_Real Param1,
                                                   const Standard_Real Param2, const Standard_Real Param3,
                                                   const Standard_Real Tolerance)
{
  direct(Qualified1, Qualified2, Qualified3, Param1, Param2, Param3, Tolerance);
}

void Geom2dGcc_Circ2d3TanIter::WhichQualifier(GccEnt_Position& Qualif1, GccEnt_Position& Qualif2,
                                              GccEnt_Position& Qualif3) const
{
  GccAna_Guard::Done(WellDone);
  Qualif1 = qualifier1;
  Qualif2 = qualifier2;
  Qualif3 = qualifier3;
}

// ParSol is the angle on the solution circle and ParArg the variable found on the argument. The
// guard comes before any output is written.
void Geom2dGcc_Circ2d3TanIter::Tangency1(Standard_Real& ParSol, Standard_Real& ParArg, gp_Pnt2d& PntSol) const
{
  GccAna_Guard::Done(WellDone);
  ParSol = par1sol;
  ParArg = pararg1;
  PntSol = pnttg1sol;
}

void Geom2dGcc_Circ2d3TanIter::Tangency2(Standard_Real& ParSol, Standard_Real& ParArg, gp_Pnt2d& PntSol) const
{
  GccAna_Guard::Done(WellDone);
  ParSol = par2sol;
  ParArg = pararg2;
  PntSol = pnttg2sol;
}

void Geom2dGcc_Circ2d3TanIter::Tangency3(Standard_Real& ParSol, Standard_Real& ParArg, gp_Pnt2d& PntSol) const
{
  GccAna_Guard::Done(WellDone);
  ParSol = par3sol;
  ParArg = pararg3;
  PntSol = pnttg3sol;
}

// perform does not write this flag, nor those of the next two methods.
Standard_Boolean Geom2dGcc_Circ2d3TanIter::IsTheSame1() const
{
  GccAna_Guard::Done(WellDone);
  return TheSame1;
}

Standard_Boolean Geom2dGcc_Circ2d3TanIter::IsTheSame2() const
{
  GccAna_Guard::Done(WellDone);
  return TheSame2;
}

Standard_Boolean Geom2dGcc_Circ2d3TanIter::IsTheSame3() const
{
  GccAna_Guard::Done(WellDone);
  return TheSame3;
}

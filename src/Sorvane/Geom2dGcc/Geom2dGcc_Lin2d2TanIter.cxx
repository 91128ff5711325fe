/*
 * Each constructor runs one bounded root search and proves the root before it stores anything: the
 * residual is evaluated again, the geometry at the root is computed and the qualifiers are tested
 * by sign. WellDone is set last, so an early return leaves the object not done, and check guards
 * the queries with it. The curve-point and circle-curve forms share the sign rules of
 * acceptsCurve, while the two-curve form applies its own, based on angles. In all three the line
 * starts at the tangency point on the first argument, which is why par1sol keeps its initial 0.
 */
#include <Geom2dGcc_Lin2d2TanIter.hxx>

#include <ElCLib.hxx>
#include <GccEnt_BadQualifier.hxx>
#include <Geom2dGcc_CurveTool.hxx>
#include <Geom2dGcc_FunctionTanCirCu.hxx>
#include <Geom2dGcc_FunctionTanCuCu.hxx>
#include <Geom2dGcc_FunctionTanCuPnt.hxx>
#include <StdFail_NotDone.hxx>
#include <gp.hxx>
#include <math_FunctionRoot.hxx>
#include <math_FunctionSetRoot.hxx>
#include <math_Matrix.hxx>
#include <math_Vector.hxx>

#include <cmath>

namespace
{
// Any value outside these four makes the two-curve and curve-point constructors raise before they
// search.
Standard_Boolean isCurveQualifier(const GccEnt_Position theQ)
{
  return theQ == GccEnt_unqualified || theQ == GccEnt_enclosing || theQ == GccEnt_enclosed
         || theQ == GccEnt_outside;
}

// The signed angle from theA to theB, 0 when either is null.
Standard_Real angleOrZero(const gp_Vec2d& theA, const gp_Vec2d& theB)
{
  // gp_Vec2d::Angle raises on a null vector, and a straight line has a null second derivative. The
  // 0 returned instead satisfies both the >= 0 and the <= 0 tests.
  if (theA.Magnitude() <= gp::Resolution() || theB.Magnitude() <= gp::Resolution())
    return 0.0;
  return theA.Angle(theB);
}

// How a line through a curve point stands to the curve there, from the
// cross product K of the curvature vector with the line (or the direction
// to the other point) and the dot product D of the tangent with it.
Standard_Boolean acceptsCurve(const GccEnt_Position theQ, const Standard_Real theK, const Standard_Real theD)
{
  // Take the point (1, 0) of a counter-clockwise unit circle, with tangent (0, 1) and second
  // derivative (-1, 0). For the direction (0, -2), K = (-1)(-2) - 0 * 0 = 2 and D = -2: outside
  // passes, enclosed fails on D and enclosing fails on K.
  switch (theQ)
  {
    case GccEnt_unqualified:
      return Standard_True;
    case GccEnt_enclosing:
      return theK <= 0.0;
    case GccEnt_outside:
      return theD <= 0.0 && theK >= 0.0;
    case GccEnt_enclosed:
      return theD >= 0.0 && theK >= 0.0;
    default:
      return Standard_False;
  }
}
} // namespace

Geom2dGcc_Lin2d2TanIter::Geom2dGcc_Lin2d2TanIter(const Geom2dGcc_QCurve& Qualified1,
                                                 const Geom2dGcc_QCurve& Qualified2, const Standard_Real Param1,
                                                 const Standard_Real Param2, const Standard_Real Tolang)
    : WellDone(Standard_False), par1sol(0.0), pararg1(0.0)
{
  if (!isCurveQualifier(Qualified1.Qualifier()) || !isCurveQualifier(Qualified2.Qualifier()))
    GccEnt_BadQualifier::Raise("");
  const Geom2dAdaptor_Curve C1  = Qualified1.Qualified();
  const Geom2dAdaptor_Curve C2  = Qualified2.Qualified();
  const Standard_Real       Tol = std::abs(Tolang);

  // The two unknowns are the curve parameters, index 1 for C1 and 2 for C2 in each vector. The
  // bounds confine the search to both parameter ranges.
  Geom2dGcc_FunctionTanCuCu aFunc(C1, C2);
  math_Vector               aInf(1, 2), aSup(1, 2), aStart(1, 2), aTol(1, 2);
  aInf(1)   = Geom2dGcc_CurveTool::FirstParameter(C1);
  aInf(2)   = Geom2dGcc_CurveTool::FirstParameter(C2);
  aSup(1)   = Geom2dGcc_CurveTool::LastParameter(C1);
  aSup(2)   = Geom2dGcc_CurveTool::LastParameter(C2);
  aStart(1) = Param1;
  aStart(2) = Param2;
  aTol(1)   = Geom2dGcc_CurveTool::EpsX(C1, Tol);
  aTol(2)   = Geom2dGcc_CurveTool::EpsX(C2, Tol);
  math_FunctionSetRoot aRoot(aFunc, aTol, 100);
  aRoot.Perform(aFunc, aStart, aInf, aSup, Standard_False);
  if (!aRoot.IsDone())
    return;
  // From here aStart holds the root and no longer the caller's starts; the residual test, the
  // derivatives, pararg1 and pararg2 all read it.
  aRoot.Root(aStart);
  math_Vector aF(1, 2);
  aFunc.Value(aStart, aF);
  // Written as a negated less-than, the test also refuses a NaN residual, for which a direct
  // comparison would be false.
  if (!(std::abs(aF(1)) < Tolang && std::abs(aF(2)) < Tolang))
    return;

  gp_Pnt2d P1, P2;
  gp_Vec2d T1, T2, N1, N2;
  aFunc.InitDerivative(aStart, P1, P2, T1, T2, N1, N2);
  // V later gives the direction of the line. |V x T1| / |T1| is the distance of P2 from the
  // tangent at P1: V = (3, 0.002) and T1 = (2, 0) give 0.004 / 2 = 0.002, which a Tolang of 0.001
  // refuses.
  const gp_Vec2d V(P1, P2);
  // F1 is divided by the squared distance, so far from the origin it
  // vanishes for any pair: the point P2 must itself lie on the tangent.
  if (!(std::abs(V.Crossed(T1)) / T1.Magnitude() < Tolang))
    return;
  // These angles run from V to N, so for vectors that are not parallel their sign is opposite to
  // that of N.Crossed(V) in acceptsCurve. The comparisons on theA below are therefore the reverse
  // of those on theK.
  const Standard_Real A1 = angleOrZero(V, N1), A2 = angleOrZero(V, N2);
  const Standard_Real D1 = T1.Dot(V), D2 = T2.Dot(V);
  auto                accepts = [](const GccEnt_Position theQ, const Standard_Real theA, const Standard_Real theD) {
    switch (theQ)
    {
      case GccEnt_unqualified:
        return true;
      case GccEnt_enclosing:
        return theA >= 0.0;
      case GccEnt_outside:
        return theA <= 0.0 && theD <= 0.0;
      case GccEnt_enclosed:
        return theA <= 0.0 && theD >= 0.0;
      default:
        return false;
    }
  };
  if (!accepts(Qualified1.Qualifier(), A1, D1) || !accepts(Qualified2.Qualifier(), A2, D2))
    return;

  qualifier1 = Qualified1.Qualifier();
  qualifier2 = Qualified2.Qualifier();
  pnttg1sol  = P1;
  pararg1    = aStart(1);
  pnttg2sol  = P2;
  // The line starts at P1 and runs along V towards P2, so this distance is also the parameter of
  // P2 on it.
  par2sol    = P1.Distance(P2);
  pararg2    = aStart(2);
  linsol     = gp_Lin2d(P1, gp_Dir2d(V));
  WellDone   = Standard_True;
}

Geom2dGcc_Lin2d2TanIter::Geom2dGcc_Lin2d2TanIter(const Geom2dGcc_QCurve& Qualified1, const gp_Pnt2d& ThePoint,
                                                 const Standard_Real Param1, const Standard_Real Tolang)
    : WellDone(Standard_False), par1sol(0.0), pararg1(0.0)
{
  if (!isCurveQualifier(Qualified1.Qualifier()))
    GccEnt_BadQualifier::Raise("");
  const Geom2dAdaptor_Curve  C   = Qualified1.Qualified();
  const Standard_Real        Tol = std::abs(Tolang);
  Geom2dGcc_FunctionTanCuPnt aFunc(C, ThePoint);
  math_FunctionRoot          aRoot(aFunc, Param1, Geom2dGcc_CurveTool::EpsX(C, Tol),
                                   Geom2dGcc_CurveTool::FirstParameter(C), Geom2dGcc_CurveTool::LastParameter(C), 100);
  if (!aRoot.IsDone())
    return;
  const Standard_Real u = aRoot.Root();
  Standard_Real       aF;
  aFunc.Value(u, aF);
  if (!(std::abs(aF) < Tolang))
    return;

  gp_Pnt2d P;
  gp_Vec2d T, N;
  Geom2dGcc_CurveTool::D2(C, u, P, T, N);
  const gp_Vec2d V(P, ThePoint);
  if (!acceptsCurve(Qualified1.Qualifier(), N.Crossed(V), T.Dot(V)))
    return;

  qualifier1 = Qualified1.Qualifier();
  // A point has no qualifier and no parameter of its own. The constant 0 in pararg2 lets
  // Geom2dGcc_Lin2d2Tan::Add compare two lines through the same point by their curve parameter
  // alone.
  qualifier2 = GccEnt_noqualifier;
  pnttg1sol  = P;
  pararg1    = u;
  pnttg2sol  = ThePoint;
  pararg2    = 0.0;
  // A point on the curve: the tangent line there.
  if (V.Magnitude() <= Tol)
  {
    linsol  = gp_Lin2d(P, gp_Dir2d(T));
    par2sol = 0.0;
  }
  else
  {
    linsol  = gp_Lin2d(P, gp_Dir2d(V));
    par2sol = P.Distance(ThePoint);
  }
  WellDone = Standard_True;
}

// Only the curve parameter is searched for. The tangency point on the circle follows from the
// line's direction and the side on which the centre lies.
Geom2dGcc_Lin2d2TanIter::Geom2dGcc_Lin2d2TanIter(const GccEnt_QualifiedCirc& Qualified1,
                                                 const Geom2dGcc_QCurve& Qualified2, const Standard_Real Param2,
                                                 const Standard_Real Tolang)
    : WellDone(Standard_False), par1sol(0.0), pararg1(0.0)
{
  if (Qualified1.IsEnclosed())
    GccEnt_BadQualifier::Raise("");
  const gp_Circ2d            aCirc = Qualified1.Qualified();
  const Geom2dAdaptor_Curve  C     = Qualified2.Qualified();
  const Standard_Real        Tol   = std::abs(Tolang);
  Geom2dGcc_FunctionTanCirCu aFunc(aCirc, C);
  math_FunctionRoot          aRoot(aFunc, Param2, Geom2dGcc_CurveTool::EpsX(C, Tol),
                                   Geom2dGcc_CurveTool::FirstParameter(C), Geom2dGcc_CurveTool::LastParameter(C), 100);
  if (!aRoot.IsDone())
    return;
  const Standard_Real u = aRoot.Root();
  Standard_Real       aF;
  aFunc.Value(u, aF);
  if (!(std::abs(aF) < Tolang))
    return;

  gp_Pnt2d P;
  gp_Vec2d T, N;
  Geom2dGcc_CurveTool::D2(C, u, P, T, N);
  const gp_Vec2d      V(P, aCirc.Location());
  // D is taken before the reversal and keeps its sign, because the qualifier test needs the
  // curve's own sense while the line uses T turned towards the centre. If D is -3, T is flipped
  // and T.Dot(V) becomes 3, but acceptsCurve still receives -3.
  const Standard_Real D = T.Dot(V);
  if (D <= 0.0)
    T.Reverse();
  if (!acceptsCurve(Qualified2.Qualifier(), N.Crossed(T), D))
    return;
  // A positive G puts the centre on the left of the line, a negative one on the right. An
  // enclosing circle needs the left, an outside one the right, and an unqualified one takes
  // either.
  const Standard_Real G = angleOrZero(T, V);
  if (!(Qualified1.IsUnqualified() || (Qualified1.IsOutside() && G <= 0.0) || (Qualified1.IsEnclosing() && G >= 0.0)))
    return;

  const gp_Dir2d aDir(T);
  // M is the line's left normal scaled to the radius, so the touching point is centre - M for a
  // centre on the left and centre + M for one on the right. Direction (1, 0), radius 2, centre (0,
  // 2) and P = (-5, 0) give V = (5, 2), a positive cross product, M = (0, 2) and the touching
  // point (0, 0).
  const gp_XY    M = aCirc.Radius() * gp_XY(-aDir.Y(), aDir.X());
  const Standard_Boolean aMinus =
    Qualified1.IsEnclosing() || (Qualified1.IsUnqualified() && T.Crossed(V) >= 0.0);
  const gp_Pnt2d aTang(aMinus ? aCirc.Location().XY() - M : aCirc.Location().XY() + M);

  // The origin is the touching point on the circle, not P, so par2sol can be negative: in the
  // example above P lies at -5.
  linsol     = gp_Lin2d(aTang, aDir);
  qualifier1 = Qualified1.Qualifier();
  qualifier2 = Qualified2.Qualifier();
  pnttg1sol  = aTang;
  pararg1    = ElCLib::CircleParameter(aCirc.Position(), aTang);
  pnttg2sol  = P;
  // After the reversal the curve point may lie behind the circle point.
  par2sol  = ElCLib::LineParameter(linsol.Position(), P);
  pararg2  = u;
  WellDone = Standard_True;
}

// The constructors' initialiser lists give no value to qualifier1, qualifier2, par2sol and
// pararg2, so a query must pass this test before it reads them.
void Geom2dGcc_Lin2d2TanIter::check() const
{
  if (!WellDone)
    StdFail_NotDone::Raise("");
}

gp_Lin2d Geom2dGcc_Lin2d2TanIter::ThisSolution() const
{
  check();
  return linsol;
}

void Geom2dGcc_Lin2d2TanIter::WhichQualifier(GccEnt_Position& Qualif1, GccEnt_Position& Qualif2) const
{
  check();
  Qualif1 = qualifier1;
  Qualif2 = qualifier2;
}

void Geom2dGcc_Lin2d2TanIter::Tangency1(Standard_Real& ParSol, Standard_Real& ParArg, gp_Pnt2d& PntSol) const
{
  check();
  ParSol = par1sol;
  ParArg = pararg1;
  PntSol = pnttg1sol;
}

void Geom2dGcc_Lin2d2TanIter::Tangency2(Standard_Real& ParSol, Standard_Real& ParArg, gp_Pnt2d& PntSol) const
{
  check();
  ParSol = par2sol;
  ParArg = pararg2;
  PntSol = pnttg2sol;
}

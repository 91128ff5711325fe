/*
 * Sorts each problem by the kinds of its arguments, hands it to one of three solvers and copies
 * the answer into arrays of its own, so the solver can be a temporary. A general curve among the
 * tangent arguments leads to the iterative solver and to copy. Otherwise copyAll takes the results
 * of the closed-form or the geometric solver, the choice resting on the centre curve. Each
 * constructor tests its numbers for finiteness before it reads a curve or a point.
 */
#include <Geom2dGcc_Circ2d2TanOn.hxx>

#include <GccAna_Circ2d2TanOn.hxx>
#include <GccAna_Guard.hxx>
#include <GccEnt_QualifiedCirc.hxx>
#include <GccEnt_QualifiedLin.hxx>
#include <Geom2dGcc.hxx>
#include <Geom2dGcc_Circ2d2TanOnGeo.hxx>
#include <Geom2dGcc_Circ2d2TanOnIter.hxx>
#include <Geom2dGcc_QCurve.hxx>
#include <StdFail_NotDone.hxx>

#include <algorithm>

namespace
{
Standard_Boolean isLine(const Geom2dAdaptor_Curve& C)
{
  return C.GetType() == GeomAbs_Line;
}

Standard_Boolean isCircle(const Geom2dAdaptor_Curve& C)
{
  return C.GetType() == GeomAbs_Circle;
}

// Whatever is neither a line nor a circle, so an ellipse or a parabola counts as general too.
Standard_Boolean isGeneral(const Geom2dAdaptor_Curve& C)
{
  return !isLine(C) && !isCircle(C);
}

// Call it only once isCircle has accepted the curve, as the adaptor is asked for its circle
// without a test; qualifiedLin relies on isLine in the same way.
GccEnt_QualifiedCirc qualifiedCirc(const Geom2dGcc_QualifiedCurve& Q)
{
  return GccEnt_QualifiedCirc(Q.Qualified().Circle(), Q.Qualifier());
}

GccEnt_QualifiedLin qualifiedLin(const Geom2dGcc_QualifiedCurve& Q)
{
  return GccEnt_QualifiedLin(Q.Qualified().Line(), Q.Qualifier());
}

Geom2dGcc_QCurve qCurve(const Geom2dGcc_QualifiedCurve& Q)
{
  return Geom2dGcc_QCurve(Q.Qualified(), Q.Qualifier());
}

// Calls theSolve with the centre curve as a line or a circle, read from
// the adaptor itself.
template <class Solve>
void onLineOrCircle(const Geom2dAdaptor_Curve& theOn, const Solve& theSolve)
{
  // The centre curve must not be general here: anything but a line is read as a circle.
  if (isLine(theOn))
    theSolve(theOn.Line());
  else
    theSolve(theOn.Circle());
}

// The same, or with the centre curve itself when it is a general curve.
template <class Solve>
void onCentre(const Geom2dAdaptor_Curve& theOn, const Solve& theSolve)
{
  // The argument of theSolve may be a curve, a line or a circle, so callers pass a generic lambda
  // and overload resolution picks the solver's constructor.
  if (isGeneral(theOn))
    theSolve(theOn);
  else
    onLineOrCircle(theOn, theSolve);
}
} // namespace

template <class Solver>
void Geom2dGcc_Circ2d2TanOn::copyAll(const Solver& theSol)
{
  // The base copy has to come first, because the array size and the test below read NbrSol and
  // WellDone.
  Geom2dGcc_Circ2dSolutions::copy(theSol);
  // With no solution the bounds are 1..1 rather than the empty range 1..0; three solutions give
  // 1..3.
  const Standard_Integer n = std::max(NbrSol, 1);
  pntcen                   = NCollection_Array1<gp_Pnt2d>(1, n);
  parcen                   = NCollection_Array1<Standard_Real>(1, n);
  parcen.Init(0.0);
  if (WellDone)
    centres(theSol);
}

template <class Solver>
void Geom2dGcc_Circ2d2TanOn::centres(const Solver& theSol)
{
  // The array elements are passed by reference, so CenterOn3 of the solver writes straight into
  // them.
  for (Standard_Integer i = 1; i <= NbrSol; ++i)
    theSol.CenterOn3(i, parcen(i), pntcen(i));
}

void Geom2dGcc_Circ2d2TanOn::Results(const GccAna_Circ2d2TanOn& Circ)
{
  results(Circ);
  centres(Circ);
}

void Geom2dGcc_Circ2d2TanOn::Results(const Geom2dGcc_Circ2d2TanOnGeo& Circ)
{
  // The loop in centres runs to this object's own NbrSol, so a solver holding fewer solutions
  // raises at the first index beyond its count.
  results(Circ);
  centres(Circ);
}

void Geom2dGcc_Circ2d2TanOn::copy(const Geom2dGcc_Circ2d2TanOnIter& theSol)
{
  allocate(1);
  pntcen   = NCollection_Array1<gp_Pnt2d>(1, 1);
  parcen   = NCollection_Array1<Standard_Real>(1, 1);
  parcen.Init(0.0);
  WellDone = theSol.IsDone();
  NbrSol   = 1;
  if (!WellDone)
    return;
  cirsol(1)     = theSol.ThisSolution();
  TheSame[0](1) = theSol.IsTheSame1() ? 1 : 0;
  TheSame[1](1) = theSol.IsTheSame2() ? 1 : 0;
  theSol.WhichQualifier(qualifier[0](1), qualifier[1](1));
  // A solution that is the argument itself has no tangency point to ask for, so these slots are
  // filled only when TheSame is 0. The second argument is handled in the same way.
  if (TheSame[0](1) == 0)
    theSol.Tangency1(parsol[0](1), pararg[0](1), pnttgsol[0](1));
  if (TheSame[1](1) == 0)
    theSol.Tangency2(parsol[1](1), pararg[1](1), pnttgsol[1](1));
  theSol.CenterOn3(parcen(1), pntcen(1));
}

Geom2dGcc_Circ2d2TanOn::Geom2dGcc_Circ2d2TanOn(const Geom2dGcc_QualifiedCurve& Qualified1,
                                               const Geom2dGcc_QualifiedCurve& Qualified2,
                                               const Geom2dAdaptor_Curve& OnCurve, const Standard_Real Tolerance,
                                               const Standard_Real Param1, const Standard_Real Param2,
                                               const Standard_Real ParamOn)
{
  if (!Geom2dGcc::IsFinite(Qualified1, Qualified2, OnCurve, Tolerance, Param1, Param2, ParamOn))
    return;
  const Geom2dAdaptor_Curve C1 = Qualified1.Qualified(), C2 = Qualified2.Qualified();
  // One general curve is enough to send both arguments to the iterative solver: a circle paired
  // with an ellipse is passed as a Geom2dGcc_QCurve as well.
  if (isGeneral(C1) || isGeneral(C2))
  {
    onCentre(OnCurve, [&](const auto& On) {
      copy(Geom2dGcc_Circ2d2TanOnIter(qCurve(Qualified1), qCurve(Qualified2), On, Param1, Param2, ParamOn,
                                      Tolerance));
    });
    return;
  }
  // The closed-form solver for a line or circle centre, the geometric one
  // otherwise; both take a circle before a line.
  const auto solve = [&](const auto& Q1, const auto& Q2) {
    // Being generic, this one body serves the circle-circle, circle-line and line-line pairs
    // below.
    if (isGeneral(OnCurve))
      copyAll(Geom2dGcc_Circ2d2TanOnGeo(Q1, Q2, OnCurve, Tolerance));
    else
      onLineOrCircle(OnCurve, [&](const auto& On) { copyAll(GccAna_Circ2d2TanOn(Q1, Q2, On, Tolerance)); });
  };
  if (isCircle(C1) && isCircle(C2))
    solve(qualifiedCirc(Qualified1), qualifiedCirc(Qualified2));
  else if (isCircle(C1))
    solve(qualifiedCirc(Qualified1), qualifiedLin(Qualified2));
  else if (isCircle(C2))
  {
    // The solvers take a circle before a line, so a line given first is passed second. TheSwap
    // records the exchange, without which the answers for the two arguments would be read the
    // wrong way round.
    solve(qualifiedCirc(Qualified2), qualifiedLin(Qualified1));
    TheSwap = Standard_True;
  }
  else
    solve(qualifiedLin(Qualified1), qualifiedLin(Qualified2));
}

Geom2dGcc_Circ2d2TanOn::Geom2dGcc_Circ2d2TanOn(const Geom2dGcc_QualifiedCurve& Qualified1,
                                               const Handle(Geom2d_Point) & Point, const Geom2dAdaptor_Curve& OnCurve,
                                               const Standard_Real Tolerance, const Standard_Real Param1,
                                               const Standard_Real ParamOn)
{
  if (!Geom2dGcc::IsFinite(Qualified1, Point, OnCurve, Tolerance, Param1, ParamOn))
    return;
  const Geom2dAdaptor_Curve C1 = Qualified1.Qualified();
  // The handle can be dereferenced because IsFinite has already returned false for a null point.
  const gp_Pnt2d            P  = Point->Pnt2d();
  if (isGeneral(C1))
  {
    onCentre(OnCurve, [&](const auto& On) {
      copy(Geom2dGcc_Circ2d2TanOnIter(qCurve(Qualified1), P, On, Param1, ParamOn, Tolerance));
    });
    return;
  }
  const auto solve = [&](const auto& Q1) {
    if (isGeneral(OnCurve))
      copyAll(Geom2dGcc_Circ2d2TanOnGeo(Q1, P, OnCurve, Tolerance));
    else
      onLineOrCircle(OnCurve, [&](const auto& On) { copyAll(GccAna_Circ2d2TanOn(Q1, P, On, Tolerance)); });
  };
  // General curves have returned above, so what is not a circle here is a line.
  if (isCircle(C1))
    solve(qualifiedCirc(Qualified1));
  else
    solve(qualifiedLin(Qualified1));
}

Geom2dGcc_Circ2d2TanOn::Geom2dGcc_Circ2d2TanOn(const Handle(Geom2d_Point) & Point1,
                                               const Handle(Geom2d_Point) & Point2,
                                               const Geom2dAdaptor_Curve& OnCurve, const Standard_Real Tolerance)
{
  if (!Geom2dGcc::IsFinite(Point1, Point2, OnCurve, Tolerance))
    return;
  const gp_Pnt2d P1 = Point1->Pnt2d(), P2 = Point2->Pnt2d();
  if (isGeneral(OnCurve))
    copyAll(Geom2dGcc_Circ2d2TanOnGeo(P1, P2, OnCurve, Tolerance));
  else
    onLineOrCircle(OnCurve, [&](const auto& On) { copyAll(GccAna_Circ2d2TanOn(P1, P2, On, Tolerance)); });
}

void Geom2dGcc_Circ2d2TanOn::CenterOn3(const Standard_Integer Index, Standard_Real& ParArg, gp_Pnt2d& PntSol) const
{
  // Raises before either output is written, so the caller's variables keep their values on a bad
  // index.
  GccAna_Guard::DoneIndex(WellDone, Index, NbrSol);
  ParArg = parcen(Index);
  PntSol = pntcen(Index);
}

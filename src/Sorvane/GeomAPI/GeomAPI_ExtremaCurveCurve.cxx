/*
 * Answers two kinds of question about a pair of curves. Init loads both adaptors, runs the solver
 * at once and marks its nearest extremum, which the indexed and nearest queries then read. The
 * total queries are lazy: the first one after an Init runs a wider search, which starts from that
 * extremum and goes on to the range ends, and its outcome is cached for the others. Both kinds
 * share the solver and the loaded curves, so Init must come before either can give a useful
 * answer.
 */
#include <GeomAPI_ExtremaCurveCurve.hxx>

#include <BndLib_FiniteData.hxx>
#include <GeomAPI_ProjectPointOnCurve.hxx>
#include <Precision.hxx>

#include <cfloat>
#include <cmath>

// An object built this way holds no curves: the checked queries raise, and the total search finds
// no candidate and leaves the distance at DBL_MAX.
GeomAPI_ExtremaCurveCurve::GeomAPI_ExtremaCurveCurve()
    : myTotalComputed(Standard_False),
      myIsFinite(Standard_False),
      myIsInfinite(Standard_False),
      myTotalFound(Standard_False),
      myTotalDist(DBL_MAX),
      myTotalPars{0.0, 0.0}
{
}

// Delegating gives the flags and the cached result their starting values before Init runs; the
// class declares no defaults for them.
GeomAPI_ExtremaCurveCurve::GeomAPI_ExtremaCurveCurve(const Handle(Geom_Curve)& C1, const Handle(Geom_Curve)& C2)
    : GeomAPI_ExtremaCurveCurve()
{
  Init(C1, C2);
}

GeomAPI_ExtremaCurveCurve::GeomAPI_ExtremaCurveCurve(const Handle(Geom_Curve)& C1, const Handle(Geom_Curve)& C2,
                                                     const Standard_Real U1min, const Standard_Real U1max,
                                                     const Standard_Real U2min, const Standard_Real U2max)
    : GeomAPI_ExtremaCurveCurve()
{
  Init(C1, C2, U1min, U1max, U2min, U2max);
}

void GeomAPI_ExtremaCurveCurve::Init(const Handle(Geom_Curve)& C1, const Handle(Geom_Curve)& C2)
{
  // compute does not touch this flag, so it is cleared here. Left set, the total queries would go
  // on answering for the previous pair of curves.
  myTotalComputed = Standard_False;
  myC1.Load(C1);
  myC2.Load(C2);
  compute();
}

void GeomAPI_ExtremaCurveCurve::Init(const Handle(Geom_Curve)& C1, const Handle(Geom_Curve)& C2,
                                     const Standard_Real U1min, const Standard_Real U1max,
                                     const Standard_Real U2min, const Standard_Real U2max)
{
  myTotalComputed = Standard_False;
  myC1.Load(C1, U1min, U1max);
  myC2.Load(C2, U2min, U2max);
  compute();
}

// Both curves must be loaded first, since the ranges are read back from the adaptors. That lets
// the bounded and unbounded Init share this step.
void GeomAPI_ExtremaCurveCurve::compute()
{
  const Standard_Real aTol = Precision::PConfusion();
  // The solver refuses non-finite curves by itself; the total search must
  // not read their end points either.
  myIsFinite = BndLib_FiniteData::IsFinite(myC1) && BndLib_FiniteData::IsFinite(myC2);
  mySolver = Extrema_ExtCC(myC1, myC2, myC1.FirstParameter(), myC1.LastParameter(), myC2.FirstParameter(),
                           myC2.LastParameter(), aTol, aTol);
  // Sets myIsDone and myIndex from the new solver; until it runs they still describe the previous
  // one.
  readResults();
}

Standard_Integer GeomAPI_ExtremaCurveCurve::NbExtrema() const
{
  return nbExtrema();
}

void GeomAPI_ExtremaCurveCurve::Points(const Standard_Integer N, gp_Pnt& P1, gp_Pnt& P2) const
{
  // The check comes before any output is written, so a bad N leaves P1 and P2 as they were. Valid
  // indices start at 1.
  checkIndex(N, "GeomAPI_ExtremaCurveCurve::Points");
  Extrema_POnCurv aP1, aP2;
  mySolver.Points(N, aP1, aP2);
  P1 = aP1.Value();
  P2 = aP2.Value();
}

void GeomAPI_ExtremaCurveCurve::Parameters(const Standard_Integer N, Standard_Real& U1, Standard_Real& U2) const
{
  checkIndex(N, "GeomAPI_ExtremaCurveCurve::Parameters");
  Extrema_POnCurv aP1, aP2;
  mySolver.Points(N, aP1, aP2);
  U1 = aP1.Parameter();
  U2 = aP2.Parameter();
}

Standard_Real GeomAPI_ExtremaCurveCurve::Distance(const Standard_Integer N) const
{
  return distance(N, "GeomAPI_ExtremaCurveCurve::Distance");
}

void GeomAPI_ExtremaCurveCurve::NearestPoints(gp_Pnt& P1, gp_Pnt& P2) const
{
  // myIndex refers to an extremum only when the computation is done, so this must precede its use.
  // It also puts this query's name in the message.
  checkDone("GeomAPI_ExtremaCurveCurve::NearestPoints");
  Points(myIndex, P1, P2);
}

void GeomAPI_ExtremaCurveCurve::LowerDistanceParameters(Standard_Real& U1, Standard_Real& U2) const
{
  checkDone("GeomAPI_ExtremaCurveCurve::LowerDistanceParameters");
  Parameters(myIndex, U1, U2);
}

Standard_Real GeomAPI_ExtremaCurveCurve::LowerDistance() const
{
  return lowerDistance("GeomAPI_ExtremaCurveCurve::LowerDistance");
}

// Stores the candidate without comparing it, so callers test it against myTotalDist first; the
// solver's extremum needs no test because it comes first. The result is true once the curves touch
// within Precision::Confusion(), as no later candidate could improve on that in a way that
// matters.
Standard_Boolean GeomAPI_ExtremaCurveCurve::accept(const Standard_Real theDist, const gp_Pnt& P1, const gp_Pnt& P2,
                                                   const Standard_Real U1, const Standard_Real U2)
{
  myTotalFound     = Standard_True;
  myTotalDist      = theDist;
  myTotalPoints[0] = P1;
  myTotalPoints[1] = P2;
  myTotalPars[0]   = U1;
  myTotalPars[1]   = U2;
  return theDist <= Precision::Confusion();
}

// Tries candidates in turn, the solver's extremum, the end pairs, then the projected ends, and
// returns as soon as accept reports contact. The reset at the top keeps a former search's result
// from surviving an early return.
void GeomAPI_ExtremaCurveCurve::totalPerform()
{
  myIsInfinite = Standard_False;
  myTotalFound = Standard_False;
  myTotalDist  = DBL_MAX;
  // Nothing loaded, or non-finite curves: no candidate.
  if (myC1.Curve().IsNull() || myC2.Curve().IsNull() || !myIsFinite)
    return;

  const Standard_Real u11 = myC1.FirstParameter(), u12 = myC1.LastParameter();
  const Standard_Real u21 = myC2.FirstParameter(), u22 = myC2.LastParameter();
  const Standard_Boolean aInf11 = Precision::IsInfinite(u11), aInf12 = Precision::IsInfinite(u12);
  const Standard_Boolean aInf21 = Precision::IsInfinite(u21), aInf22 = Precision::IsInfinite(u22);
  const Standard_Boolean aParallel = mySolver.IsDone() && mySolver.IsParallel();

  if (aInf11 && aInf12 && aInf21 && aInf22 && aParallel)
  {
    // The distance is the same all along such curves, so projecting the point at parameter 0 is
    // enough. myTotalFound stays false, which makes the point and parameter queries answer false
    // while the distance remains readable.
    myIsInfinite = Standard_True;
    GeomAPI_ProjectPointOnCurve aProj(myC1.Value(0.0), myC2.Curve());
    myTotalDist = aProj.LowerDistance();
    return;
  }

  // For parallel curves the solver's extremum is passed over, and the ends and their projections
  // supply the pair.
  if (myIsDone && !aParallel)
  {
    Extrema_POnCurv aP1, aP2;
    mySolver.Points(myIndex, aP1, aP2);
    if (accept(std::sqrt(mySolver.SquareDistance(myIndex)), aP1.Value(), aP2.Value(), aP1.Parameter(),
               aP2.Parameter()))
      return;
  }

  // The end pairs.  A pair with an end at an infinite parameter has the
  // largest double as squared distance and unevaluated points: it is no
  // candidate.
  Standard_Real aD[4];
  gp_Pnt        P11, P12, P21, P22;
  mySolver.TrimmedSquareDistances(aD[0], aD[1], aD[2], aD[3], P11, P12, P21, P22);
  // These four tables follow the order of aD. Entry 2, for example, pairs P12 with P21 at
  // parameters u12 and u21; reordering one table alone would attach wrong points or parameters to
  // a distance.
  const gp_Pnt*       aFirst[4]  = {&P11, &P11, &P12, &P12};
  const gp_Pnt*       aSecond[4] = {&P21, &P22, &P21, &P22};
  const Standard_Real aU1[4]     = {u11, u11, u12, u12};
  const Standard_Real aU2[4]     = {u21, u22, u21, u22};
  for (int i = 0; i < 4; ++i)
  {
    // Without this skip, such a pair could be accepted while myTotalFound is still false, and its
    // unevaluated points would be handed out.
    if (aD[i] >= DBL_MAX)
      continue;
    // Compares squares, so a root is taken only for an accepted pair. With a current distance of
    // 5, a squared value of 16 passes (25 > 16) and is stored as 4, while 25 does not and the
    // earlier pair stays.
    if ((!myTotalFound || myTotalDist * myTotalDist > aD[i])
        && accept(std::sqrt(aD[i]), *aFirst[i], *aSecond[i], aU1[i], aU2[i]))
      return;
  }

  // The finite ends projected on the other curve.
  const Handle(Geom_Curve)& aC1 = myC1.Curve();
  const Handle(Geom_Curve)& aC2 = myC2.Curve();
  // NbPoints is tested first because an empty projection has no nearest distance to ask for. The
  // result is true only when the search may stop, not whenever a candidate is stored.
  auto onSecond = [&](const gp_Pnt& theEnd, const Standard_Real theU) {
    GeomAPI_ProjectPointOnCurve aProj(theEnd, aC2, u21, u22);
    return aProj.NbPoints() > 0 && aProj.LowerDistance() < myTotalDist
           && accept(aProj.LowerDistance(), theEnd, aProj.NearestPoint(), theU, aProj.LowerDistanceParameter());
  };
  // The mirror of onSecond: the projected point now lies on the first curve, so it is passed first
  // to keep index 0 of the cached arrays for that curve.
  auto onFirst = [&](const gp_Pnt& theEnd, const Standard_Real theU) {
    GeomAPI_ProjectPointOnCurve aProj(theEnd, aC1, u11, u12);
    return aProj.NbPoints() > 0 && aProj.LowerDistance() < myTotalDist
           && accept(aProj.LowerDistance(), aProj.NearestPoint(), theEnd, aProj.LowerDistanceParameter(), theU);
  };
  // An end at an infinite parameter has no evaluated point, so it must not be projected.
  if (!aInf11 && onSecond(P11, u11))
    return;
  if (!aInf12 && onSecond(P12, u12))
    return;
  if (!aInf21 && onFirst(P21, u21))
    return;
  if (!aInf22)
    onFirst(P22, u22);
}

void GeomAPI_ExtremaCurveCurve::ensureTotal()
{
  if (myTotalComputed)
    return;
  totalPerform();
  // Set only after the search returns, so if totalPerform raises, the next total query tries
  // again.
  myTotalComputed = Standard_True;
}

Standard_Boolean GeomAPI_ExtremaCurveCurve::TotalNearestPoints(gp_Pnt& P1, gp_Pnt& P2)
{
  ensureTotal();
  // Both flags matter to callers: a false answer can still come with a valid TotalLowerDistance in
  // the infinite parallel case.
  if (myIsInfinite || !myTotalFound)
    return Standard_False;
  P1 = myTotalPoints[0];
  P2 = myTotalPoints[1];
  return Standard_True;
}

Standard_Boolean GeomAPI_ExtremaCurveCurve::TotalLowerDistanceParameters(Standard_Real& U1, Standard_Real& U2)
{
  ensureTotal();
  if (myIsInfinite || !myTotalFound)
    return Standard_False;
  U1 = myTotalPars[0];
  U2 = myTotalPars[1];
  return Standard_True;
}

Standard_Real GeomAPI_ExtremaCurveCurve::TotalLowerDistance()
{
  ensureTotal();
  return myTotalDist;
}

#include <Geom2dInt_TheIntPCurvePCurveOfGInter.hxx>

#include <Bnd_Box2d.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom2dInt_ExactIntersectionPointOfTheIntPCurvePCurveOfGInter.hxx>
#include <Geom2dInt_Geom2dCurveTool.hxx>
#include <Geom2dInt_TheProjPCurOfGInter.hxx>
#include <Geom2dInt_ThePolygon2dOfTheIntPCurvePCurveOfGInter.hxx>
#include <IntImpParGen.hxx>
#include <Intf_InterferencePolygon2d.hxx>
#include <Intf_SectionPoint.hxx>
#include <Intf_TangentZone.hxx>
#include <NCollection_Handle.hxx>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <vector>

namespace
{
typedef Geom2dInt_Geom2dCurveTool                                    CurveTool;
typedef Geom2dInt_ThePolygon2dOfTheIntPCurvePCurveOfGInter           Polygon;
typedef Geom2dInt_ExactIntersectionPointOfTheIntPCurvePCurveOfGInter Refiner;

const Standard_Real    THE_MIN_TOLERANCE = 1e-10;
const Standard_Integer THE_MAX_LEVEL     = 10;
const Standard_Integer THE_BISECT_BUDGET = 16;

// Head when P is within the first end's tolerance, else End within the
// last end's, else Middle.
IntRes2d_Position positionOn(const IntRes2d_Domain& D, const gp_Pnt2d& P)
{
  if (D.HasFirstPoint() && D.FirstTolerance() >= P.Distance(D.FirstPoint()))
    return IntRes2d_Head;
  if (D.HasLastPoint() && D.LastTolerance() >= P.Distance(D.LastPoint()))
    return IntRes2d_End;
  return IntRes2d_Middle;
}

// Transitions from the tangents T1, T2; when they cannot decide, from the
// second derivatives at (u, v), which also replaces P by C1(u).
void determineTransitions(const Adaptor2d_Curve2d& C1, const Standard_Real u, gp_Pnt2d& P, gp_Vec2d T1,
                          const IntRes2d_Position Pos1, const Adaptor2d_Curve2d& C2, const Standard_Real v,
                          gp_Vec2d T2, const IntRes2d_Position Pos2, const Standard_Real TolConf,
                          IntRes2d_Transition& Trans1, IntRes2d_Transition& Trans2)
{
  if (IntImpParGen::DetermineTransition(Pos1, T1, Trans1, Pos2, T2, Trans2, TolConf))
    return;
  gp_Pnt2d Q;
  gp_Vec2d N1, N2;
  CurveTool::D2(C1, u, P, T1, N1);
  CurveTool::D2(C2, v, Q, T2, N2);
  IntImpParGen::DetermineTransition(Pos1, T1, N1, Trans1, Pos2, T2, N2, Trans2, TolConf);
}

// Whether the result already holds a point within theEpsU of u and theEpsV
// of v.  The points are kept in increasing order of their first parameter:
// the walk stops above u + theEpsU, so that points found in decreasing order
// along the first curve are checked against their few neighbours.
Standard_Boolean isKnown(const IntRes2d_SequenceOfIntersectionPoint& thePoints, const Standard_Real u,
                         const Standard_Real v, const Standard_Real theEpsU, const Standard_Real theEpsV)
{
  for (Standard_Integer i = 1; i <= thePoints.Length(); i++)
  {
    const IntRes2d_IntersectionPoint& P = thePoints.Value(i);
    if (P.ParamOnFirst() > u + theEpsU)
      break;
    if (std::abs(u - P.ParamOnFirst()) <= theEpsU && std::abs(v - P.ParamOnSecond()) <= theEpsV)
      return Standard_True;
  }
  return Standard_False;
}

struct BisectBest
{
  Standard_Real U;
  Standard_Real V;
  Standard_Real Dist;
};

inline Standard_Real ulp(const Standard_Real x)
{
  return std::nextafter(x, DBL_MAX) - x;
}

// Subdivision of two arcs towards their nearest pair of points.  The
// counter is shared by all the calls of one search; a call that splits
// leaves it raised, so that at most theBudget calls split.
void bisectArcsForIntersection(const Adaptor2d_Curve2d& C1, const Standard_Real a1, const Standard_Real b1,
                               const Adaptor2d_Curve2d& C2, const Standard_Real a2, const Standard_Real b2,
                               const Standard_Real t, const Standard_Integer theBudget, BisectBest& theBest,
                               Standard_Integer& theCounter)
{
  theCounter++;
  const Standard_Real eps1 = std::max(100.0 * ulp(std::max(std::abs(a1), std::abs(b1))), 1e-9);
  const Standard_Real eps2 = std::max(100.0 * ulp(std::max(std::abs(a2), std::abs(b2))), 1e-9);

  const gp_Pnt2d A1 = CurveTool::Value(C1, a1), B1 = CurveTool::Value(C1, b1);
  const gp_Pnt2d A2 = CurveTool::Value(C2, a2), B2 = CurveTool::Value(C2, b2);
  Bnd_Box2d      aBox1, aBox2;
  aBox1.Add(A1);
  aBox1.Add(B1);
  aBox1.Enlarge(t);
  aBox2.Add(A2);
  aBox2.Add(B2);
  aBox2.Enlarge(t);
  if (aBox1.IsOut(aBox2))
  {
    theCounter--;
    return;
  }

  const Standard_Boolean isSmall1 = (b1 - a1 <= eps1) || (A1.SquareDistance(B1) / 4.0 <= t * t);
  const Standard_Boolean isSmall2 = (b2 - a2 <= eps2) || (A2.SquareDistance(B2) / 4.0 <= t * t);

  if ((isSmall1 && isSmall2) || theCounter > theBudget)
  {
    const gp_Pnt2d      aP1[3] = {A1, gp_Pnt2d(0.5 * (A1.XY() + B1.XY())), B1};
    const gp_Pnt2d      aP2[3] = {A2, gp_Pnt2d(0.5 * (A2.XY() + B2.XY())), B2};
    const Standard_Real aU[3]  = {a1, 0.5 * (a1 + b1), b1};
    const Standard_Real aV[3]  = {a2, 0.5 * (a2 + b2), b2};
    Standard_Real       aMin   = RealLast();
    Standard_Integer    iMin = 0, jMin = 0;
    for (Standard_Integer i = 0; i < 3; i++)
      for (Standard_Integer j = 0; j < 3; j++)
      {
        const Standard_Real d = aP1[i].Distance(aP2[j]);
        if (d < aMin)
        {
          aMin = d;
          iMin = i;
          jMin = j;
        }
      }
    if (aMin < theBest.Dist)
    {
      theBest.Dist = aMin;
      theBest.U    = aU[iMin];
      theBest.V    = aV[jMin];
    }
    theCounter--;
    return;
  }

  const Standard_Real m1 = 0.5 * (a1 + b1);
  const Standard_Real m2 = 0.5 * (a2 + b2);
  if (isSmall1)
  {
    bisectArcsForIntersection(C1, a1, b1, C2, a2, m2, t, theBudget, theBest, theCounter);
    bisectArcsForIntersection(C1, a1, b1, C2, m2, b2, t, theBudget, theBest, theCounter);
  }
  else if (isSmall2)
  {
    bisectArcsForIntersection(C1, a1, m1, C2, a2, b2, t, theBudget, theBest, theCounter);
    bisectArcsForIntersection(C1, m1, b1, C2, a2, b2, t, theBudget, theBest, theCounter);
  }
  else
  {
    bisectArcsForIntersection(C1, a1, m1, C2, a2, m2, t, theBudget, theBest, theCounter);
    bisectArcsForIntersection(C1, a1, m1, C2, m2, b2, t, theBudget, theBest, theCounter);
    bisectArcsForIntersection(C1, m1, b1, C2, a2, m2, t, theBudget, theBest, theCounter);
    bisectArcsForIntersection(C1, m1, b1, C2, m2, b2, t, theBudget, theBest, theCounter);
  }
}

// The pair of domain ends (U, V), when the curves meet there within the end
// tolerances; PosSegment holds one bit per pair of ends the search already
// reported (1 head/head, 2 head/end, 4 end/head, 8 end/end).
Standard_Boolean domainEndPointIntersection(const IntRes2d_Domain& D1, const Adaptor2d_Curve2d& C1,
                                            const Standard_Real U, const IntRes2d_Domain& D2,
                                            const Adaptor2d_Curve2d& C2, const Standard_Real V,
                                            const Standard_Real TolConf, IntRes2d_IntersectionPoint& IntPt,
                                            const Standard_Integer PosSegment)
{
  gp_Pnt2d P1, P2;
  gp_Vec2d T1, T2;
  CurveTool::D1(C1, U, P1, T1);
  CurveTool::D1(C2, V, P2, T2);
  IntRes2d_Position Pos1 = IntRes2d_Middle, Pos2 = IntRes2d_Middle;
  Standard_Real     u = U, v = V;
  gp_Pnt2d          anEnd1;

  if (D1.FirstTolerance() >= P2.Distance(D1.FirstPoint()))
  {
    Pos1   = IntRes2d_Head;
    u      = D1.FirstParameter();
    anEnd1 = D1.FirstPoint();
  }
  else if (D1.LastTolerance() >= P2.Distance(D1.LastPoint()))
  {
    Pos1   = IntRes2d_End;
    u      = D1.LastParameter();
    anEnd1 = D1.LastPoint();
  }
  else if (D2.FirstTolerance() >= P1.Distance(D2.FirstPoint()))
  {
    Pos2 = IntRes2d_Head;
    v    = D2.FirstParameter();
  }
  else if (D2.LastTolerance() >= P1.Distance(D2.LastPoint()))
  {
    Pos2 = IntRes2d_End;
    v    = D2.LastParameter();
  }
  if (Pos1 == IntRes2d_Middle && Pos2 == IntRes2d_Middle)
    return Standard_False;

  const Standard_Real anEps1 = CurveTool::EpsX(C1);
  const Standard_Real anEps2 = CurveTool::EpsX(C2);
  if (Pos1 == IntRes2d_Middle)
  {
    if (std::abs(u - D1.FirstParameter()) <= anEps1)
    {
      Pos1 = IntRes2d_Head;
      P1   = D1.FirstPoint();
    }
    else if (std::abs(u - D1.LastParameter()) <= anEps1)
    {
      Pos1 = IntRes2d_End;
      P1   = D1.LastPoint();
    }
  }
  else if (u != U)
  {
    P1 = anEnd1;
  }

  if (Pos2 == IntRes2d_Middle)
  {
    const gp_Pnt2d* anEnd2 = nullptr;
    if (std::abs(v - D2.FirstParameter()) <= anEps2)
    {
      Pos2   = IntRes2d_Head;
      anEnd2 = &D2.FirstPoint();
    }
    else if (std::abs(v - D2.LastParameter()) <= anEps2)
    {
      Pos2   = IntRes2d_End;
      anEnd2 = &D2.LastPoint();
    }
    if (anEnd2 != nullptr && Pos1 != IntRes2d_Middle)
      P1 = gp_Pnt2d(0.5 * (P1.XY() + anEnd2->XY()));
  }

  const Standard_Boolean isHead1 = Pos1 == IntRes2d_Head, isEnd1 = Pos1 == IntRes2d_End;
  const Standard_Boolean isHead2 = Pos2 == IntRes2d_Head, isEnd2 = Pos2 == IntRes2d_End;
  if ((isHead1 && isHead2 && (PosSegment & 1) != 0) || (isHead1 && isEnd2 && (PosSegment & 2) != 0)
      || (isEnd1 && isHead2 && (PosSegment & 4) != 0) || (isEnd1 && isEnd2 && (PosSegment & 8) != 0))
    return Standard_False;

  IntRes2d_Transition Trans1, Trans2;
  determineTransitions(C1, U, P1, T1, Pos1, C2, V, T2, Pos2, TolConf, Trans1, Trans2);
  IntPt = IntRes2d_IntersectionPoint(P1, u, v, Trans1, Trans2, Standard_False);
  return Standard_True;
}

// Bit of the end mask for a pair of positions.
inline Standard_Integer endBit(const IntRes2d_Position Pos1, const IntRes2d_Position Pos2)
{
  if (Pos1 == IntRes2d_Head)
    return Pos2 == IntRes2d_Head ? 1 : (Pos2 == IntRes2d_End ? 2 : 0);
  if (Pos1 == IntRes2d_End)
    return Pos2 == IntRes2d_Head ? 4 : (Pos2 == IntRes2d_End ? 8 : 0);
  return 0;
}

inline Standard_Integer endBit(const IntRes2d_IntersectionPoint& P)
{
  return endBit(P.TransitionOfFirst().PositionOnCurve(), P.TransitionOfSecond().PositionOnCurve());
}

// Segment number and position of a tangent-zone point on one polygon,
// brought onto the polygon.
inline Standard_Real zoneParameter(const Polygon& thePoly, Standard_Integer theSeg, Standard_Real theParam)
{
  if (theSeg > thePoly.NbSegments())
  {
    theSeg--;
    theParam = 1.0;
  }
  else if (theSeg <= 0)
  {
    theSeg   = 1;
    theParam = 0.0;
  }
  return thePoly.ApproxParamOnCurve(theSeg, theParam);
}

// Where Newton's steps may look for the crossing of a section point on one
// polygon: the segment and one on each side, as the refiner's first box,
// reaching one box further past an end of the polygon that is not an end of
// the domain theD (the polygon of a piece of the curve, or one thinned to a
// box), so that a crossing just past the polygon's end is reached.
void sectionReach(const Polygon& thePoly, Standard_Integer theSeg, Standard_Real theParam, const IntRes2d_Domain& theD,
                  Standard_Real& theStart, Standard_Real& theInf, Standard_Real& theSup)
{
  const Standard_Integer aNbSeg = thePoly.NbSegments();
  if (theSeg >= aNbSeg && theParam == 0.0)
  {
    theSeg--;
    theParam = 1.0;
  }
  if (theSeg <= 0)
  {
    theSeg   = 1;
    theParam = 0.0;
  }
  theStart                     = thePoly.ApproxParamOnCurve(theSeg, theParam);
  const Standard_Boolean isLow = theSeg <= 2, isHigh = theSeg >= aNbSeg - 2;
  theInf = isLow ? thePoly.FirstKeptParameter() : thePoly.ApproxParamOnCurve(theSeg - 1, 0.0);
  theSup = isHigh ? thePoly.LastKeptParameter() : thePoly.ApproxParamOnCurve(theSeg + 2, 0.0);
  const Standard_Real aWidth = theSup - theInf;
  if (isLow && theD.HasFirstPoint())
    theInf = std::max(theD.FirstParameter(), std::min(theInf, theInf - aWidth));
  if (isHigh && theD.HasLastPoint())
    theSup = std::min(theD.LastParameter(), std::max(theSup, theSup + aWidth));
}

inline void raiseToTolerance(Polygon& thePoly, const Standard_Real TolConf)
{
  if (thePoly.DeflectionOverEstimation() < TolConf)
    thePoly.DeflectionOverEstimation(TolConf);
}

// The samples one piece of a B-spline takes: its polygon takes about its
// knots times its degree.
const Standard_Integer THE_CHUNK_SAMPLES = 15;

// The most samples one polygon takes on a curve, and the cost of the search
// of one pair of pieces beyond its samples, counted in samples.
const Standard_Integer THE_SAMPLE_CAP    = 300;
const Standard_Integer THE_PAIR_OVERHEAD = 10;

// The square of the samples of a whole search that costs as much as one
// sample of the search by pairs of pieces (measured on long waves).
const Standard_Real THE_WHOLE_TO_PAIRS = 140.0;

// The parameter ranges of a pair of pieces to search.
struct PiecePair
{
  Standard_Real U0, U1, V0, V1;
};

// The fewest samples of a polygon at the first level of the search, of the
// whole curves and of pieces of long B-splines.
const Standard_Integer THE_LEVEL_SAMPLES = 20;
const Standard_Integer THE_PIECE_SAMPLES = 10;

// The samples the first level of the search takes on [theFirst, theLast].
inline Standard_Integer levelSamples(const Adaptor2d_Curve2d& C, const Standard_Real theFirst,
                                     const Standard_Real theLast, const Standard_Integer theMin)
{
  return std::max(CurveTool::NbSamples(C, theFirst, theLast), theMin);
}

// One knot span of a B-spline within the domain (the end spans cut at the
// domain ends), boxed by the poles acting on it: a span lies in the hull of
// its poles.
struct SpanBox
{
  Standard_Real First;
  Standard_Real Last;
  Bnd_Box2d     Box;
};

// Consecutive knot spans of a curve taken as one piece of the search, boxed
// by the poles of all of them: the spans from knot index Span, whose poles
// end at flat index Flat (from 1), within [First, Last].  A piece of
// NbSpans 0 is a whole curve not cut, boxed by its polygon.
struct SpanChunk
{
  Standard_Real    First;
  Standard_Real    Last;
  Standard_Integer Span;
  Standard_Integer Flat;
  Standard_Integer NbSpans;
  Bnd_Box2d        Box;
};

// The spans of a piece with their boxes, widened by theGap, into theSpans
// (room for THE_CHUNK_SAMPLES); their number.
Standard_Integer spanBoxes(const Geom2d_BSplineCurve* theBS, const SpanChunk& theChunk, const Standard_Real theGap,
                           SpanBox* theSpans)
{
  if (theChunk.NbSpans == 0)
  {
    theSpans[0] = {theChunk.First, theChunk.Last, theChunk.Box};
    theSpans[0].Box.Enlarge(theGap);
    return 1;
  }
  const Standard_Integer         p      = theBS->Degree();
  const TColStd_Array1OfReal&    aKnots = theBS->Knots();
  const TColStd_Array1OfInteger& aMults = theBS->Multiplicities();
  const TColgp_Array1OfPnt2d&    aPoles = theBS->Poles();
  Standard_Integer               aFlat  = theChunk.Flat;
  for (Standard_Integer k = 0; k < theChunk.NbSpans; ++k)
  {
    const Standard_Integer r = theChunk.Span + k;
    if (k > 0)
      aFlat += aMults(r);
    SpanBox& aSpan = theSpans[k];
    aSpan.First    = k == 0 ? theChunk.First : aKnots(r);
    aSpan.Last     = k + 1 == theChunk.NbSpans ? theChunk.Last : aKnots(r + 1);
    aSpan.Box.SetVoid();
    for (Standard_Integer q = aFlat - p; q <= aFlat; ++q)
      aSpan.Box.Add(aPoles(aPoles.Lower() + q - 1));
    aSpan.Box.Enlarge(theGap);
  }
  return theChunk.NbSpans;
}

// The domain [theFirst, theLast] of a non-periodic B-spline cut into pieces
// of whole knot spans, when it holds more than one piece.  Empty when the
// curve is not such a B-spline or needs no cutting.
std::vector<SpanChunk> cutInPieces(const Adaptor2d_Curve2d& C, const Standard_Real theFirst,
                                   const Standard_Real theLast)
{
  std::vector<SpanChunk> aChunks;
  if (C.GetType() != GeomAbs_BSplineCurve)
    return aChunks;
  const Handle(Geom2d_BSplineCurve) aBS = C.BSpline();
  if (aBS.IsNull() || aBS->IsPeriodic() || !(theFirst < theLast))
    return aChunks;
  const Standard_Integer         p      = aBS->Degree();
  const TColStd_Array1OfReal&    aKnots = aBS->Knots();
  const TColStd_Array1OfInteger& aMults = aBS->Multiplicities();
  const TColgp_Array1OfPnt2d&    aPoles = aBS->Poles();
  const Standard_Integer         r0 = aKnots.Lower(), r1 = aKnots.Upper();
  if (theFirst < aKnots(r0) || theLast > aKnots(r1))
    return aChunks;
  // The spans the domain meets, and the flat index (from 1) of the last copy
  // of each one's first knot: the span's poles end there.
  Standard_Integer aFirstSpan = r0, aFlat = aMults(r0);
  while (aFirstSpan + 1 < r1 && aKnots(aFirstSpan + 1) <= theFirst)
    aFlat += aMults(++aFirstSpan);
  Standard_Integer aLastSpan = aFirstSpan;
  while (aLastSpan + 1 < r1 && aKnots(aLastSpan + 1) < theLast)
    ++aLastSpan;
  const Standard_Integer aPerChunk = std::max(1, THE_CHUNK_SAMPLES / std::max(p, 1));
  const Standard_Integer aNbSpans  = aLastSpan - aFirstSpan + 1;
  if (aNbSpans <= aPerChunk)
    return aChunks;
  aChunks.reserve(static_cast<size_t>((aNbSpans + aPerChunk - 1) / aPerChunk));
  for (Standard_Integer r = aFirstSpan; r <= aLastSpan;)
  {
    SpanChunk aChunk;
    aChunk.Span                 = r;
    aChunk.Flat                 = aFlat;
    aChunk.First                = r == aFirstSpan ? theFirst : aKnots(r);
    const Standard_Integer rEnd = std::min(r + aPerChunk, aLastSpan + 1); // first span after the chunk
    aChunk.Last                 = rEnd > aLastSpan ? theLast : aKnots(rEnd);
    aChunk.NbSpans              = rEnd - r;
    // Poles from flat index (first span) - p to (last span), from 1.
    const Standard_Integer aPoleFirst = aFlat - p;
    for (Standard_Integer q = r + 1; q < rEnd; ++q)
      aFlat += aMults(q);
    for (Standard_Integer k = aPoleFirst; k <= aFlat; ++k)
      aChunk.Box.Add(aPoles(aPoles.Lower() + k - 1));
    if (rEnd <= aLastSpan)
      aFlat += aMults(rEnd);
    aChunks.push_back(aChunk);
    r = rEnd;
  }
  return aChunks;
}
} // namespace

Geom2dInt_TheIntPCurvePCurveOfGInter::Geom2dInt_TheIntPCurvePCurveOfGInter()
    : myMinSamples(THE_LEVEL_SAMPLES)
{
}

void Geom2dInt_TheIntPCurvePCurveOfGInter::Perform(const Adaptor2d_Curve2d& Curve1, const IntRes2d_Domain& Domain1,
                                                   const Adaptor2d_Curve2d& Curve2, const IntRes2d_Domain& Domain2,
                                                   const Standard_Real TolConf, const Standard_Real Tol)
{
  ResetFields();
  DomainOnCurve1 = Domain1;
  DomainOnCurve2 = Domain2;
  myMinSamples   = THE_LEVEL_SAMPLES;
  const Standard_Real DeltaU = Domain1.LastParameter() - Domain1.FirstParameter();
  const Standard_Real DeltaV = Domain2.LastParameter() - Domain2.FirstParameter();
  const Standard_Real aTolConf = std::max(TolConf, THE_MIN_TOLERANCE);
  const Standard_Real aTol     = std::max(Tol, THE_MIN_TOLERANCE);
  // B-splines of many spans are searched piece by piece, each pair of
  // pieces whose boxes meet cut down to the spans whose boxes meet a span
  // of the other piece, with a polygon of its own, so that the sample cap
  // does not thin the polygons and the parts of the curves far from each
  // other cost nothing.
  std::vector<SpanChunk> aChunks1 = cutInPieces(Curve1, Domain1.FirstParameter(), Domain1.LastParameter());
  std::vector<SpanChunk> aChunks2 = cutInPieces(Curve2, Domain2.FirstParameter(), Domain2.LastParameter());
  if (aChunks1.empty() && aChunks2.empty())
    Perform(Curve1, Domain1, Curve2, Domain2, aTolConf, aTol, 0, DeltaU, DeltaV);
  else
  {
    // A curve not cut is one piece, boxed by its polygon.
    const auto wholeChunk = [](const Adaptor2d_Curve2d& C, const IntRes2d_Domain& D, const Standard_Real theTol) {
      const Polygon aPoly(C, CurveTool::NbSamples(C, D.FirstParameter(), D.LastParameter()), D, theTol);
      SpanChunk     aChunk{D.FirstParameter(), D.LastParameter(), 0, 0, 0, aPoly.Bounding()};
      aChunk.Box.Enlarge(aPoly.DeflectionOverEstimation());
      return aChunk;
    };
    if (aChunks1.empty())
      aChunks1.push_back(wholeChunk(Curve1, Domain1, aTol));
    if (aChunks2.empty())
      aChunks2.push_back(wholeChunk(Curve2, Domain2, aTol));
    const auto subDomain = [aTolConf](const Adaptor2d_Curve2d& C, const IntRes2d_Domain& D, const Standard_Real theFirst,
                                      const Standard_Real theLast) {
      const Standard_Real aTolF = theFirst == D.FirstParameter() ? D.FirstTolerance() : aTolConf;
      const Standard_Real aTolL = theLast == D.LastParameter() ? D.LastTolerance() : aTolConf;
      return IntRes2d_Domain(CurveTool::Value(C, theFirst), theFirst, aTolF, CurveTool::Value(C, theLast), theLast,
                             aTolL);
    };
    // The bounds of the second curve's pieces, widened by the tolerance, for
    // a quick look at each pair, and the pieces in increasing order of their
    // least abscissa, so that a piece of the first curve looks only at those
    // that may reach its abscissae.
    const size_t               aNbChunks2 = aChunks2.size();
    std::vector<Standard_Real> aBounds2(4 * aNbChunks2);
    std::vector<size_t>        anOrder2(aNbChunks2);
    Standard_Real              aWidth2 = 0.0;
    for (size_t k = 0; k < aNbChunks2; ++k)
    {
      aChunks2[k].Box.Enlarge(aTolConf);
      aChunks2[k].Box.Get(aBounds2[4 * k], aBounds2[4 * k + 1], aBounds2[4 * k + 2], aBounds2[4 * k + 3]);
      aWidth2     = std::max(aWidth2, aBounds2[4 * k + 2] - aBounds2[4 * k]);
      anOrder2[k] = k;
    }
    std::sort(anOrder2.begin(), anOrder2.end(),
              [&](const size_t a, const size_t b) { return aBounds2[4 * a] < aBounds2[4 * b]; });
    std::vector<Standard_Real> aXMin2(aNbChunks2);
    for (size_t k = 0; k < aNbChunks2; ++k)
      aXMin2[k] = aBounds2[4 * anOrder2[k]];
    // The B-splines cut, for the boxes of their spans.
    const Handle(Geom2d_BSplineCurve) aBS1 = aChunks1.front().NbSpans > 0 ? Curve1.BSpline() : nullptr;
    const Handle(Geom2d_BSplineCurve) aBS2 = aChunks2.front().NbSpans > 0 ? Curve2.BSpline() : nullptr;
    SpanBox                           aSpans1[THE_CHUNK_SAMPLES], aSpans2[THE_CHUNK_SAMPLES];
    // The pieces of the first curve from its end, so that the result, kept
    // in increasing order of the first parameter, mostly grows at its head.
    std::vector<PiecePair> aPairs;
    Standard_Integer       aPairSamples = 0;
    for (size_t k1 = aChunks1.size(); k1-- > 0;)
    {
      const SpanChunk& aChunk1 = aChunks1[k1];
      Bnd_Box2d        aBox1   = aChunk1.Box;
      aBox1.Enlarge(aTolConf);
      Standard_Real x0, y0, x1, y1;
      aBox1.Get(x0, y0, x1, y1);
      Standard_Integer aNb1 = -1;
      for (size_t k = std::lower_bound(aXMin2.begin(), aXMin2.end(), x0 - aWidth2) - aXMin2.begin();
           k < aNbChunks2 && aXMin2[k] <= x1; ++k)
      {
        const size_t         k2  = anOrder2[k];
        const Standard_Real* aB2 = &aBounds2[4 * k2];
        if (aB2[0] > x1 || aB2[2] < x0 || aB2[1] > y1 || aB2[3] < y0)
          continue;
        const SpanChunk& aChunk2 = aChunks2[k2];
        if (aBox1.IsOut(aChunk2.Box))
          continue;
        if (aNb1 < 0)
          aNb1 = spanBoxes(aBS1.get(), aChunk1, aTolConf, aSpans1);
        const Standard_Integer aNb2 = spanBoxes(aBS2.get(), aChunk2, aTolConf, aSpans2);
        // The first and last span of each piece whose box meets a span of
        // the other: a crossing lies in a pair of spans whose boxes meet.
        Standard_Integer a0 = aNb1, a1 = -1, b0 = aNb2, b1 = -1;
        for (Standard_Integer a = 0; a < aNb1; ++a)
        {
          if (aSpans1[a].Box.IsOut(aChunk2.Box))
            continue;
          for (Standard_Integer b = 0; b < aNb2; ++b)
            if (!aSpans1[a].Box.IsOut(aSpans2[b].Box))
            {
              a0 = std::min(a0, a);
              a1 = std::max(a1, a);
              b0 = std::min(b0, b);
              b1 = std::max(b1, b);
            }
        }
        if (a1 < 0)
          continue;
        const PiecePair aPair{aSpans1[a0].First, aSpans1[a1].Last, aSpans2[b0].First, aSpans2[b1].Last};
        aPairSamples += levelSamples(Curve1, aPair.U0, aPair.U1, THE_PIECE_SAMPLES)
                      + levelSamples(Curve2, aPair.V0, aPair.V1, THE_PIECE_SAMPLES)
                      + THE_PAIR_OVERHEAD;
        aPairs.push_back(aPair);
      }
    }
    // Curves that one polygon each samples whole (below the sample cap) are
    // searched whole when that costs less than the pairs of pieces: the
    // whole search grows about with the square of its samples, that of the
    // pairs with their samples.
    const Standard_Integer aWhole1 = CurveTool::NbSamples(Curve1, Domain1.FirstParameter(), Domain1.LastParameter());
    const Standard_Integer aWhole2 = CurveTool::NbSamples(Curve2, Domain2.FirstParameter(), Domain2.LastParameter());
    const Standard_Real    aWhole  = std::max(aWhole1, THE_LEVEL_SAMPLES) + std::max(aWhole2, THE_LEVEL_SAMPLES);
    const Standard_Boolean isWholeFit = aWhole1 < THE_SAMPLE_CAP && aWhole2 < THE_SAMPLE_CAP;
    if (isWholeFit && aWhole * aWhole <= THE_WHOLE_TO_PAIRS * static_cast<Standard_Real>(aPairSamples))
      Perform(Curve1, Domain1, Curve2, Domain2, aTolConf, aTol, 0, DeltaU, DeltaV);
    else
    {
      Standard_Boolean isDone = Standard_True;
      myMinSamples            = THE_PIECE_SAMPLES;
      for (const PiecePair& aPair : aPairs)
      {
        Perform(Curve1, subDomain(Curve1, Domain1, aPair.U0, aPair.U1), Curve2,
                subDomain(Curve2, Domain2, aPair.V0, aPair.V1), aTolConf, aTol, 0, DeltaU, DeltaV);
        isDone = isDone && done;
      }
      myMinSamples = THE_LEVEL_SAMPLES;
      done         = isDone;
      // The pieces cut a stretch where the curves run together into bits:
      // curves that one polygon each holds whole are then searched again
      // whole, so that the stretch comes out as one.
      if (isWholeFit && lseg.Length() > 0)
      {
        lpnt.Clear();
        lseg.Clear();
        Perform(Curve1, Domain1, Curve2, Domain2, aTolConf, aTol, 0, DeltaU, DeltaV);
      }
    }
  }

  // Pairs of domain ends the search has already reported.
  Standard_Integer PosSegment = 0;
  for (Standard_Integer i = 1; i <= lpnt.Length(); i++)
    PosSegment |= endBit(lpnt.Value(i));
  for (Standard_Integer i = 1; i <= lseg.Length(); i++)
  {
    PosSegment |= endBit(lseg.Value(i).FirstPoint());
    PosSegment |= endBit(lseg.Value(i).LastPoint());
  }

  const Standard_Real U0 = Domain1.FirstParameter(), U1 = Domain1.LastParameter();
  const Standard_Real V0 = Domain2.FirstParameter(), V1 = Domain2.LastParameter();
  const Standard_Real aTolU[2] = {Domain1.FirstTolerance(), Domain1.LastTolerance()};
  const Standard_Real aTolV[2] = {Domain2.FirstTolerance(), Domain2.LastTolerance()};
  const Standard_Real aU[2]    = {U0, U1};
  const Standard_Real aV[2]    = {V0, V1};
  for (Standard_Integer i = 0; i < 2; i++)
    for (Standard_Integer j = 0; j < 2; j++)
    {
      if (aTolU[i] == 0.0 && aTolV[j] == 0.0)
        continue;
      IntRes2d_IntersectionPoint aPnt;
      if (domainEndPointIntersection(Domain1, Curve1, aU[i], Domain2, Curve2, aV[j], TolConf, aPnt, PosSegment))
        Insert(aPnt);
    }
}

void Geom2dInt_TheIntPCurvePCurveOfGInter::Perform(const Adaptor2d_Curve2d& Curve1, const IntRes2d_Domain& Domain1,
                                                   const Adaptor2d_Curve2d& Curve2, const IntRes2d_Domain& Domain2,
                                                   const Standard_Real TolConf, const Standard_Real Tol,
                                                   const Standard_Integer NbIter, const Standard_Real DeltaU,
                                                   const Standard_Real DeltaV)
{
  done = Standard_False;
  if (NbIter > THE_MAX_LEVEL)
    return;

  const Standard_Real u0 = Domain1.FirstParameter(), u1 = Domain1.LastParameter();
  const Standard_Real v0 = Domain2.FirstParameter(), v1 = Domain2.LastParameter();
  Standard_Integer    N1 = CurveTool::NbSamples(Curve1, u0, u1);
  Standard_Integer    N2 = CurveTool::NbSamples(Curve2, v0, v1);
  if (NbIter == 0)
  {
    N1 = std::max(N1, myMinSamples);
    N2 = std::max(N2, myMinSamples);
  }
  else
  {
    N1 = (NbIter * N1 * 5) / 4;
    N2 = (NbIter * N2 * 5) / 4;
  }

  NCollection_Handle<Polygon> aPoly1(new Polygon(Curve1, N1, Domain1, Tol));
  NCollection_Handle<Polygon> aPoly2(new Polygon(Curve2, N2, Domain2, Tol));

  const Standard_Real aDef1 = aPoly1->DeflectionOverEstimation();
  const Standard_Real aDef2 = aPoly2->DeflectionOverEstimation();
  if (aDef1 > TolConf && aDef2 > TolConf)
  {
    const Standard_Real aSum = std::max(aDef2, TolConf) + std::max(aDef1, TolConf);
    if (N2 > N1)
    {
      aPoly2->ComputeWithBox(Curve2, aPoly1->Bounding());
      aPoly1->DeflectionOverEstimation(aSum);
      aPoly1->ComputeWithBox(Curve1, aPoly2->Bounding());
    }
    else
    {
      aPoly1->ComputeWithBox(Curve1, aPoly2->Bounding());
      aPoly2->DeflectionOverEstimation(aSum);
      aPoly2->ComputeWithBox(Curve2, aPoly1->Bounding());
    }
  }
  raiseToTolerance(*aPoly1, TolConf);
  raiseToTolerance(*aPoly2, TolConf);

  // A polygon holds all its samples when it has N - 1 segments.
  const Standard_Boolean isFull = aPoly1->NbSegments() == N1 - 1 && aPoly2->NbSegments() == N2 - 1;
  if (!findIntersect(Curve1, Domain1, Curve2, Domain2, TolConf, Tol, NbIter, DeltaU, DeltaV, *aPoly1, *aPoly2,
                     isFull)
      && !isFull)
  {
    if (aPoly1->NbSegments() != N1 - 1)
    {
      aPoly1 = NCollection_Handle<Polygon>(new Polygon(Curve1, N1, Domain1, Tol));
      raiseToTolerance(*aPoly1, TolConf);
    }
    if (aPoly2->NbSegments() != N2 - 1)
    {
      aPoly2 = NCollection_Handle<Polygon>(new Polygon(Curve2, N2, Domain2, Tol));
      raiseToTolerance(*aPoly2, TolConf);
    }
    findIntersect(Curve1, Domain1, Curve2, Domain2, TolConf, Tol, NbIter, DeltaU, DeltaV, *aPoly1, *aPoly2,
                  Standard_True);
  }
  done = Standard_True;
}

Standard_Boolean Geom2dInt_TheIntPCurvePCurveOfGInter::findIntersect(
    const Adaptor2d_Curve2d& Curve1, const IntRes2d_Domain& Domain1, const Adaptor2d_Curve2d& Curve2,
    const IntRes2d_Domain& Domain2, const Standard_Real TolConf, const Standard_Real Tol,
    const Standard_Integer NbIter, const Standard_Real DeltaU, const Standard_Real DeltaV,
    const Polygon& thePoly1, const Polygon& thePoly2, const Standard_Boolean isFullPolygon)
{
  const Intf_InterferencePolygon2d anInter(thePoly1, thePoly2);
  Refiner                          aRefiner(Curve1, Curve2, TolConf);
  done = Standard_True;

  const Standard_Real anEps1 = CurveTool::EpsX(Curve1);
  const Standard_Real anEps2 = CurveTool::EpsX(Curve2);

  const Standard_Integer aNbSP = anInter.NbSectionPoints();
  for (Standard_Integer i = 1; i <= aNbSP; i++)
  {
    const Intf_SectionPoint& SP = anInter.PntValue(i);
    Intf_PIType              aType;
    Standard_Integer         s1, s2;
    Standard_Real            t1, t2;
    SP.InfoFirst(aType, s1, t1);
    SP.InfoSecond(aType, s2, t2);
    // Curves crossing at an angle: Newton's steps from the section point
    // settle on the crossing, without the bounded search and its widenings.
    Standard_Real uS, uInf, uSup, vS, vInf, vSup;
    sectionReach(thePoly1, s1, t1, DomainOnCurve1, uS, uInf, uSup);
    sectionReach(thePoly2, s2, t2, DomainOnCurve2, vS, vInf, vSup);
    aRefiner.PerformNewton(uS, vS, uInf, vInf, uSup, vSup);
    if (aRefiner.NbRoots() == 0)
    {
      // Steps that leave the section point's reach for a crossing a little
      // further: the polygons run within their deflection of each other on
      // both sides of a crossing, and a section point may come a segment
      // or two away from it.
      aRefiner.PerformNewton(uS, vS, Domain1.FirstParameter(), Domain2.FirstParameter(), Domain1.LastParameter(),
                             Domain2.LastParameter());
      if (aRefiner.NbRoots() == 0)
        aRefiner.Perform(thePoly1, thePoly2, s1, s2, t1, t2);
    }
    const Standard_Boolean hasRoot = aRefiner.NbRoots() != 0;
    if (!hasRoot && !isFullPolygon)
      return Standard_False;
    if (aRefiner.AnErrorOccurred())
      continue;

    // Without a root, the search starts from the section point itself.
    Standard_Real u, v;
    if (hasRoot)
      aRefiner.Roots(u, v);
    else
    {
      u = thePoly1.ApproxParamOnCurve(s1, t1);
      v = thePoly2.ApproxParamOnCurve(s2, t2);
    }
    gp_Pnt2d P, Q;
    gp_Vec2d T1, T2;
    CurveTool::D1(Curve1, u, P, T1);
    CurveTool::D1(Curve2, v, Q, T2);
    Standard_Real d = P.Distance(Q);
    if (!hasRoot && d > TolConf)
    {
      BisectBest       aBest = {u, v, d};
      Standard_Integer aCounter = 0;
      bisectArcsForIntersection(Curve1, thePoly1.ApproxParamOnCurve(s1, 0.0), thePoly1.ApproxParamOnCurve(s1, 1.0),
                                Curve2, thePoly2.ApproxParamOnCurve(s2, 0.0), thePoly2.ApproxParamOnCurve(s2, 1.0),
                                TolConf, THE_BISECT_BUDGET, aBest, aCounter);
      u = aBest.U;
      v = aBest.V;
      CurveTool::D1(Curve1, u, P, T1);
      CurveTool::D1(Curve2, v, Q, T2);
      d = P.Distance(Q);
    }
    if (isKnown(lpnt, u, v, 10.0 * anEps1, 10.0 * anEps2))
      continue;
    if (d <= TolConf)
    {
      const IntRes2d_Position Pos1 = positionOn(DomainOnCurve1, P);
      const IntRes2d_Position Pos2 = positionOn(DomainOnCurve2, Q);
      IntRes2d_Transition     Trans1, Trans2;
      determineTransitions(Curve1, u, P, T1, Pos1, Curve2, v, T2, Pos2, TolConf, Trans1, Trans2);
      Insert(IntRes2d_IntersectionPoint(P, u, v, Trans1, Trans2, Standard_False));
    }
  }

  const Standard_Integer aNbTZ = anInter.NbTangentZones();
  for (Standard_Integer j = 1; j <= aNbTZ; j++)
  {
    const Intf_TangentZone& TZ   = anInter.ZoneValue(j);
    Standard_Real           uMin = RealLast(), uMax = RealFirst();
    Standard_Real           vMin = RealLast(), vMax = RealFirst();
    for (Standard_Integer k = 1; k <= TZ.NumberOfPoints(); k++)
    {
      const Intf_SectionPoint& SP = TZ.GetPoint(k);
      Intf_PIType              aType;
      Standard_Integer         s;
      Standard_Real            t;
      SP.InfoFirst(aType, s, t);
      const Standard_Real u = zoneParameter(thePoly1, s, t);
      SP.InfoSecond(aType, s, t);
      const Standard_Real v = zoneParameter(thePoly2, s, t);
      uMin = std::min(uMin, u);
      uMax = std::max(uMax, u);
      vMin = std::min(vMin, v);
      vMax = std::max(vMax, v);
    }

    Standard_Real ua = uMin, ub = uMax, va = vMin, vb = vMax;
    {
      const gp_Pnt2d A = CurveTool::Value(Curve1, uMin);
      if (A.SquareDistance(CurveTool::Value(Curve2, vMin)) > A.SquareDistance(CurveTool::Value(Curve2, vMax)))
        std::swap(va, vb);
    }

    if ((thePoly1.DeflectionOverEstimation() > TolConf || thePoly2.DeflectionOverEstimation() > TolConf)
        && NbIter < THE_MAX_LEVEL)
    {
      const IntRes2d_Domain aRecD1(CurveTool::Value(Curve1, uMin), uMin, TolConf, CurveTool::Value(Curve1, uMax),
                                   uMax, TolConf);
      const IntRes2d_Domain aRecD2(CurveTool::Value(Curve2, vMin), vMin, TolConf, CurveTool::Value(Curve2, vMax),
                                   vMax, TolConf);
      Perform(Curve1, aRecD1, Curve2, aRecD2, Tol, TolConf, NbIter + 1, DeltaU, DeltaV);
      continue;
    }

    // One end of the zone, with one parameter projected onto its curve.
    const auto zoneEnd = [&](Standard_Real& theU, Standard_Real& theV, gp_Vec2d& theT1, gp_Vec2d& theT2) {
      gp_Pnt2d P, Q;
      CurveTool::D1(Curve1, theU, P, theT1);
      CurveTool::D1(Curve2, theV, Q, theT2);
      const IntRes2d_Position Pos1 = positionOn(DomainOnCurve1, P);
      const IntRes2d_Position Pos2 = positionOn(DomainOnCurve2, Q);
      const Standard_Boolean  projectU =
          (Pos1 == IntRes2d_Middle && Pos2 != IntRes2d_Middle)
            ? Standard_True
            : ((Pos1 != IntRes2d_Middle && Pos2 == IntRes2d_Middle) ? Standard_False
                                                                      : !(std::abs(uMin - uMax) > std::abs(vMin - vMax)));
      if (projectU)
        theU = Geom2dInt_TheProjPCurOfGInter::FindParameter(Curve1, Q, Domain1.FirstParameter(),
                                                            Domain1.LastParameter(), anEps1);
      else
        theV = Geom2dInt_TheProjPCurOfGInter::FindParameter(Curve2, P, Domain2.FirstParameter(),
                                                            Domain2.LastParameter(), anEps2);
      IntRes2d_Transition Trans1, Trans2;
      determineTransitions(Curve1, theU, P, theT1, Pos1, Curve2, theV, theT2, Pos2, TolConf, Trans1, Trans2);
      return IntRes2d_IntersectionPoint(P, theU, theV, Trans1, Trans2, Standard_False);
    };

    gp_Vec2d                         T1, T2;
    const IntRes2d_IntersectionPoint E1 = zoneEnd(ua, va, T1, T2);
    if (std::abs(ua - ub) <= anEps1 || std::abs(va - vb) <= anEps2)
    {
      Insert(E1);
      continue;
    }
    const IntRes2d_IntersectionPoint E2       = zoneEnd(ub, vb, T1, T2);
    const Standard_Boolean           Opposite = T1.Dot(T2) <= 0.0;
    Append(IntRes2d_IntersectionSegment(E1, E2, Opposite, Standard_False));
  }
  return Standard_True;
}

void Geom2dInt_TheIntPCurvePCurveOfGInter::Perform(const Adaptor2d_Curve2d& Curve1, const IntRes2d_Domain& Domain1,
                                                   const Standard_Real TolConf, const Standard_Real Tol)
{
  ResetFields();
  DomainOnCurve1             = Domain1;
  DomainOnCurve2             = Domain1;
  const Standard_Real DeltaU = Domain1.LastParameter() - Domain1.FirstParameter();
  Perform(Curve1, Domain1, std::max(TolConf, THE_MIN_TOLERANCE), std::max(Tol, THE_MIN_TOLERANCE), 0, DeltaU,
          DeltaU);
}

void Geom2dInt_TheIntPCurvePCurveOfGInter::Perform(const Adaptor2d_Curve2d& Curve1, const IntRes2d_Domain& Domain1,
                                                   const Standard_Real TolConf, const Standard_Real Tol,
                                                   const Standard_Integer NbIter, const Standard_Real,
                                                   const Standard_Real)
{
  done                   = Standard_False;
  const Standard_Real u0 = Domain1.FirstParameter();
  const Standard_Real u1 = Domain1.LastParameter();
  Standard_Integer    n  = CurveTool::NbSamples(Curve1, u0, u1);
  if (NbIter > 3 || (NbIter == 3 && n > 100))
    return;
  n *= 2;
  if (NbIter > 0)
    n = (3 * NbIter * n) / 2;

  Polygon aPoly(Curve1, n, Domain1, Tol);
  if (!aPoly.AutoIntersectionIsPossible())
  {
    done = Standard_True;
    return;
  }
  raiseToTolerance(aPoly, TolConf);

  const Intf_InterferencePolygon2d anInter(aPoly);
  Refiner                          aRefiner(Curve1, Curve1, TolConf);
  const Standard_Real              anEps = CurveTool::EpsX(Curve1);

  // The closure of a closed curve is no self-intersection.
  const Standard_Boolean isClosedCurve =
      CurveTool::Value(Curve1, u0).Distance(CurveTool::Value(Curve1, u1)) <= TolConf;

  // Section points sorted by their segment numbers; of equal pairs only the
  // last is kept.
  const Standard_Integer        aNbSP = anInter.NbSectionPoints();
  std::vector<Standard_Integer> anOrder(aNbSP), aSeg1(aNbSP + 1), aSeg2(aNbSP + 1);
  std::vector<char>             isDiscarded(aNbSP + 1, 0);
  for (Standard_Integer i = 1; i <= aNbSP; i++)
  {
    Intf_PIType      aType;
    Standard_Integer s;
    Standard_Real    t;
    anInter.PntValue(i).InfoFirst(aType, s, t);
    aSeg1[i] = s;
    anInter.PntValue(i).InfoSecond(aType, s, t);
    aSeg2[i]       = s;
    anOrder[i - 1] = i;
  }
  std::stable_sort(anOrder.begin(), anOrder.end(), [&](const Standard_Integer a, const Standard_Integer b) {
    return aSeg1[a] < aSeg1[b] || (aSeg1[a] == aSeg1[b] && aSeg2[a] < aSeg2[b]);
  });
  for (Standard_Integer k = 0; k + 1 < aNbSP; k++)
  {
    const Standard_Integer a = anOrder[k], b = anOrder[k + 1];
    if (aSeg1[a] == aSeg1[b] && aSeg2[a] == aSeg2[b])
      isDiscarded[a] = 1;
  }
  const Standard_Integer aDelta = std::max(aPoly.NbSegments() / 20, 2);

  for (Standard_Integer k = 0; k < aNbSP; k++)
  {
    const Standard_Integer i = anOrder[k];
    if (isDiscarded[i])
      continue;
    Intf_PIType      aType;
    Standard_Integer s1, s2;
    Standard_Real    t1, t2;
    anInter.PntValue(i).InfoFirst(aType, s1, t1);
    anInter.PntValue(i).InfoSecond(aType, s2, t2);
    if (std::abs(s1 - s2) <= 1)
      continue;
    aRefiner.Perform(aPoly, aPoly, s1, s2, t1, t2);
    if (aRefiner.NbRoots() == 0)
    {
      for (Standard_Integer l = k + 1; l < aNbSP; l++)
      {
        const Standard_Integer o = anOrder[l];
        if (std::abs(s1 - aSeg1[o]) < aDelta && std::abs(s2 - aSeg2[o]) < aDelta)
          isDiscarded[o] = 1;
      }
      continue;
    }
    Standard_Real u, v;
    aRefiner.Roots(u, v);
    gp_Pnt2d P1, P2;
    gp_Vec2d T1, T2;
    CurveTool::D1(Curve1, u, P1, T1);
    CurveTool::D1(Curve1, v, P2, T2);
    if (std::abs(u - v) <= 10.0 * anEps)
      continue;
    if (isClosedCurve && std::abs(std::min(u, v) - u0) <= 10.0 * anEps && std::abs(std::max(u, v) - u1) <= 10.0 * anEps)
      continue;
    done = Standard_True;
    if (isKnown(lpnt, u, v, 10.0 * anEps, 10.0 * anEps))
      continue;
    if (P1.Distance(P2) <= TolConf)
    {
      const IntRes2d_Position Pos1 = positionOn(DomainOnCurve1, P1);
      const IntRes2d_Position Pos2 = positionOn(DomainOnCurve2, P2);
      IntRes2d_Transition     Trans1, Trans2;
      determineTransitions(Curve1, u, P1, T1, Pos1, Curve1, v, T2, Pos2, TolConf, Trans1, Trans2);
      Insert(IntRes2d_IntersectionPoint(P1, u, v, Trans1, Trans2, Standard_False));
    }
  }
  done = Standard_True;
}

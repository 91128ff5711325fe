#include <IntPatch_TheSOnBounds.hxx>

#include <IntPatch_ArcFunction.hxx>
#include <IntPatch_HInterTool.hxx>

#include <BRepAdaptor_Curve.hxx>
#include <BRep_Tool.hxx>
#include <Extrema_ExtCC.hxx>
#include <Extrema_POnCurv.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <Geom_Line.hxx>
#include <Precision.hxx>
#include <Standard_Failure.hxx>
#include <TopoDS_Edge.hxx>
#include <math_FunctionAllRoots.hxx>
#include <math_FunctionSample.hxx>

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <vector>

namespace
{
const Standard_Real THE_PCONF = Precision::Parametric(Precision::Confusion());

// Most grid evaluations spent to merge two close roots.
constexpr Standard_Integer THE_MAX_MERGE_GRID = 100000;

typedef IntPatch_ThePathPointOfTheSOnBounds        PathPoint;
typedef IntPatch_SequenceOfPathPointOfTheSOnBounds PathPoints;
typedef IntPatch_SequenceOfSegmentOfTheSOnBounds   Segments;

// A vertex path point for every vertex of A where |F| <= theTol.  No
// merging: a vertex shared by two arcs gives one point per arc.
void solveAtVertices(const Handle(Adaptor2d_HCurve2d)& A, const Handle(Adaptor3d_TopolTool)& D,
                     IntPatch_ArcFunction& F, PathPoints& thePoints, const Standard_Real theTol)
{
  D->Initialize(A);
  for (D->InitVertexIterator(); D->MoreVertex(); D->NextVertex())
  {
    const Handle(Adaptor3d_HVertex) aV = D->Vertex();
    const Standard_Real             t  = IntPatch_HInterTool::Parameter(aV, A);
    Standard_Real                   f  = 0.0;
    if (F.Value(t, f) && std::fabs(f) <= theTol)
      thePoints.Append(PathPoint(F.StoredPoint(F.GetStateNumber()), theTol, aV, A, t));
  }
}

// One secant step from theX with the increment 0.001; false, theX left,
// when the two values are equal.
Standard_Boolean secantStep(IntPatch_ArcFunction& F, Standard_Real& theX)
{
  Standard_Real f0 = 0.0, f1 = 0.0;
  F.Value(theX, f0);
  F.Value(theX + 0.001, f1);
  if (f1 == f0)
    return Standard_False;
  theX -= 0.001 * f0 / (f1 - f0);
  return Standard_True;
}

// Finite bounds for an arc with an infinite bound, around the place where
// the function would vanish if it were linear.  A function equal at its two
// first samples gives the widest range [-1e10, 1e10].
void boundsOfInfiniteArc(IntPatch_ArcFunction& F, Standard_Real& theFirst, Standard_Real& theLast)
{
  Standard_Real x0 = 0.0;
  if (!secantStep(F, x0))
  {
    theFirst = -1.e10;
    theLast  = 1.e10;
    return;
  }
  Standard_Real lo = x0 - 100000.0;
  if (!secantStep(F, lo))
    lo -= 10.0;
  Standard_Real hi = x0 + 100000000.0;
  if (!secantStep(F, hi))
    hi += 10.0;
  if (lo > x0)
    lo = x0 - 10.0;
  if (hi < x0)
    hi = x0 + 10.0;
  theFirst = lo - 10.0 * (hi - lo);
  theLast  = hi + 10.0 * (hi - lo);
}

// The index of the path point that stands for (P, t) on A: a vertex point
// already held for the domain vertex within whose tolerance t lies, or a
// new point of A within the parametric confusion of t; otherwise a point
// appended for it.
Standard_Integer insertPathPoint(const gp_Pnt& P, const Standard_Real t, const Handle(Adaptor2d_HCurve2d)& A,
                                 const Handle(Adaptor3d_TopolTool)& D, PathPoints& thePoints,
                                 const Standard_Real theTol)
{
  const Standard_Integer n = thePoints.Length();
  D->Initialize(A);
  for (D->InitVertexIterator(); D->MoreVertex(); D->NextVertex())
  {
    const Handle(Adaptor3d_HVertex) aV = D->Vertex();
    const Standard_Real             vt = IntPatch_HInterTool::Tolerance(aV, A);
    if (std::fabs(t - IntPatch_HInterTool::Parameter(aV, A)) > vt)
      continue;
    for (Standard_Integer k = 1; k <= n; ++k)
    {
      const PathPoint& aP = thePoints.Value(k);
      if (!aP.IsNewPoint() && aP.GetArc() == A && std::fabs(aP.ArcParameter() - t) <= vt
          && D->Identical(aP.GetVertex(), aV))
        return k;
    }
    thePoints.Append(PathPoint(P, theTol, aV, A, t));
    return n + 1;
  }
  for (Standard_Integer k = n; k >= 1; --k)
  {
    const PathPoint& aP = thePoints.Value(k);
    if (aP.IsNewPoint() && aP.GetArc() == A && std::fabs(aP.ArcParameter() - t) <= THE_PCONF)
      return k;
  }
  thePoints.Append(PathPoint(P, std::min(1000.0 * theTol, 0.005), A, t));
  return n + 1;
}

// The edge behind the current arc of D, null without topology.
const TopoDS_Edge* currentEdge(const Handle(Adaptor3d_TopolTool)& D)
{
  return static_cast<const TopoDS_Edge*>(D->Edge());
}

// A straight edge tangent to a cylindrical quadric, where the function has
// a double root: appends the tangency point and answers 0; answers 1 when
// nothing was added.
Standard_Integer tangentLineOnCylinder(const Handle(Adaptor2d_HCurve2d)& A, const Handle(Adaptor3d_TopolTool)& D,
                                       const IntSurf_Quadric& Q, const Standard_Real theTol, PathPoints& thePoints)
{
  const TopoDS_Edge* anEdge = currentEdge(D);
  if (anEdge == nullptr || BRep_Tool::Degenerated(*anEdge) || Q.QuadricType() != GeomAbs_Cylinder)
    return 1;
  if (BRepAdaptor_Curve(*anEdge).GetType() != GeomAbs_Line)
    return 1;
  Standard_Real            f = 0.0, l = 0.0;
  const Handle(Geom_Curve) aCurve = BRep_Tool::Curve(*anEdge, f, l);
  if (aCurve.IsNull())
    return 1;
  const gp_Cylinder       aCyl = Q.Cylinder();
  const Standard_Real     R    = aCyl.Radius();
  const GeomAdaptor_Curve anAxis(new Geom_Line(aCyl.Axis()));
  const GeomAdaptor_Curve anEdgeCurve(aCurve);
  const Extrema_ExtCC     anExt(anAxis, anEdgeCurve, THE_PCONF, THE_PCONF);
  // A computation that failed, or a line parallel to the axis, tells
  // nothing of a tangency.
  if (!anExt.IsDone() || anExt.IsParallel() || anExt.NbExt() != 1)
    return 1;
  Extrema_POnCurv P1, P2;
  anExt.Points(1, P1, P2);
  const Standard_Real w = P2.Parameter();
  if (std::fabs(P1.Value().Distance(P2.Value()) - R) / R > theTol || w < f + theTol || w > l - theTol)
    return 1;
  thePoints.Append(PathPoint(P2.Value(), std::min(1000.0 * theTol, 0.001), A, w));
  return 0;
}

Standard_Boolean hasRegularEdge(const Handle(Adaptor3d_TopolTool)& D)
{
  const TopoDS_Edge* anEdge = currentEdge(D);
  return anEdge != nullptr && BRep_Tool::HasContinuity(*anEdge);
}

// A segment of A for each null interval of theRoots (all of them, or
// none); the interval ends within the parametric confusion of the arc
// bounds are moved onto them when theSnap.
void addSegments(const math_FunctionAllRoots& theRoots, const Standard_Integer theNb,
                 const Handle(Adaptor2d_HCurve2d)& A, const Handle(Adaptor3d_TopolTool)& D, IntPatch_ArcFunction& F,
                 PathPoints& thePoints, Segments& theSegments, const Standard_Real theTol, const Standard_Boolean theSnap,
                 const Standard_Real t0, const Standard_Real t1)
{
  for (Standard_Integer i = 1; i <= theNb; ++i)
  {
    Standard_Real    a = 0.0, b = 0.0;
    Standard_Integer sa = 0, sb = 0;
    theRoots.GetInterval(i, a, b);
    theRoots.GetIntervalState(i, sa, sb);
    if (theSnap && std::fabs(a - t0) <= THE_PCONF)
      a = t0;
    if (theSnap && std::fabs(b - t1) <= THE_PCONF)
      b = t1;
    IntPatch_TheSegmentOfTheSOnBounds aSeg;
    aSeg.SetArc(A);
    const Standard_Integer iFirst = insertPathPoint(F.StoredPoint(sa), a, A, D, thePoints, theTol);
    aSeg.SetLimitPoint(thePoints.Value(iFirst), Standard_True);
    const Standard_Integer iLast = insertPathPoint(F.StoredPoint(sb), b, A, D, thePoints, theTol);
    aSeg.SetLimitPoint(thePoints.Value(iLast), Standard_False);
    theSegments.Append(aSeg);
  }
}

// An isolated root: the parameter kept for it, with the root and the state
// that the root finder gave.
struct Root
{
  Standard_Real    param;
  Standard_Real    found;
  Standard_Integer state;
};

// The solutions of F on A over [t0, t1]; answers whether A lies on the
// quadric from end to end.
Standard_Boolean solveOnArc(const Handle(Adaptor2d_HCurve2d)& A, const Handle(Adaptor3d_TopolTool)& D,
                            const Standard_Real t0, const Standard_Real t1, IntPatch_ArcFunction& F,
                            PathPoints& thePoints, Segments& theSegments, const Standard_Real theBoundTol,
                            const Standard_Real theTangTol, const Standard_Boolean theRecheck)
{
  // 1. Tolerances.
  Standard_Real eps = 1.e-10;
  Standard_Real T   = theTangTol;
  if (t1 - t0 < 10.0 * theTangTol)
    T = (t1 - t0) * 0.1;
  if (eps > 2.0 * T)
    eps = T * 0.1;
  const Standard_Integer N = std::max(F.NbSamples(), 100);

  // 2. Quick exclusion: bounds of F over the arc from six values and slopes.
  {
    const Standard_Real h        = 0.2 * (t1 - t0);
    Standard_Real       dmax     = -DBL_MAX, fmin = DBL_MAX, fmax = -DBL_MAX;
    Standard_Boolean    searched = Standard_False;
    for (Standard_Integer k = 0; k <= 5 && !searched; ++k)
    {
      Standard_Real f = 0.0, g = 0.0;
      if (!F.Values(t0 + k * h, f, g))
        continue;
      const Standard_Real d = std::fabs(g) * 2.0 * h;
      dmax                  = std::max(dmax, d);
      fmin                  = std::min(fmin, f - d);
      fmax                  = std::max(fmax, f + d);
      searched              = fmin < 0.0 && fmax > 0.0;
    }
    if (!searched)
    {
      const Standard_Real m = dmax + 0.001 + (fmax - fmin) * 0.1;
      searched              = fmin - m < 0.0 && fmax + m > 0.0;
    }
    if (!searched)
      return Standard_False;
  }

  // 3. Null tolerance: BoundTol + TangTol only where F stays within it.
  const math_FunctionSample aSample(t0, t1, N);
  Standard_Real             zeroTol = theBoundTol + theTangTol;
  {
    Standard_Boolean anExceeds = Standard_False;
    for (Standard_Integer i = 1; i <= N && !anExceeds; ++i)
    {
      Standard_Real f = 0.0;
      anExceeds       = F.Value(aSample.GetParameter(i), f) && std::fabs(f) > zeroTol;
    }
    if (anExceeds || zeroTol >= 0.01)
      zeroTol = theBoundTol;
  }

  // 4. Roots.
  const math_FunctionAllRoots aRoots(F, aSample, eps, zeroTol, zeroTol);
  if (!aRoots.IsDone())
    Standard_Failure::Raise("");
  const Standard_Integer np = aRoots.NbPoints();

  // 5. Regularity recheck: the arc may lie on the quadric within a looser
  // tolerance.
  if (theRecheck && np >= 1 && hasRegularEdge(D))
  {
    const math_FunctionAllRoots aLoose(F, aSample, eps, 0.0005, 0.0005);
    if (!aLoose.IsDone())
      Standard_Failure::Raise("");
    if (aLoose.NbIntervals() >= 1)
    {
      Standard_Boolean aNear = Standard_True;
      for (Standard_Integer j = 0; j <= 10 && aNear; ++j)
      {
        Standard_Real f = 0.0;
        F.Value(t0 + j * (t1 - t0) / 10.0, f);
        aNear = std::fabs(f) <= 0.005;
      }
      if (aNear)
      {
        addSegments(aLoose, aLoose.NbIntervals(), A, D, F, thePoints, theSegments, 0.0005, Standard_True, t0, t1);
        return Standard_True;
      }
    }
  }

  // 6. Isolated roots, in increasing order with their own states.
  if (np > 0)
  {
    std::vector<Root> aList(np);
    for (Standard_Integer i = 1; i <= np; ++i)
    {
      aList[i - 1].found = aList[i - 1].param = aRoots.GetPoint(i);
      aList[i - 1].state                      = aRoots.GetPointState(i);
    }
    std::stable_sort(aList.begin(), aList.end(),
                     [](const Root& theA, const Root& theB) { return theA.param < theB.param; });

    if (tangentLineOnCylinder(A, D, F.GetQuadric(), theBoundTol, thePoints) != 0)
    {
      // 7. Close roots whose middle is null are one root, at the least |F|
      // of a fine grid between them; chains fold into their last entry.
      for (Standard_Integer i = 0; i + 1 < np; ++i)
      {
        Standard_Real       a = aList[i].param, b = aList[i + 1].param;
        const Standard_Real mid = 0.5 * (a + b);
        Standard_Real       f   = 0.0;
        if (!F.Value(mid, f) || !(std::fabs(f) < zeroTol))
          continue;
        const Standard_Real aStep = std::min(1000.0 * theBoundTol, 0.001);
        a                         = std::max(-1.e9, std::min(1.e9, a));
        b                         = std::max(-1.e9, std::min(1.e9, b));
        const Standard_Real aCells = aStep > 0.0 ? std::ceil((b - a) / aStep) : DBL_MAX;
        const Standard_Integer n =
            aCells < Standard_Real(THE_MAX_MERGE_GRID) ? Standard_Integer(aCells) : THE_MAX_MERGE_GRID;
        Standard_Real aBest = mid, aBestF = DBL_MAX;
        for (Standard_Integer j = 0; j <= n + 1; ++j)
        {
          const Standard_Real x = j <= n ? a + j * (b - a) / (n + 1) : b;
          Standard_Real       fx = 0.0;
          if (F.Value(x, fx) && std::fabs(fx) < aBestF)
          {
            aBestF = std::fabs(fx);
            aBest  = x;
          }
        }
        aList[i].param     = t0 - 1.0;
        aList[i + 1].param = aBest;
      }

      // 8. Recording, away from the arc ends.
      for (const Root& aR : aList)
      {
        const Standard_Real X = aR.param;
        Standard_Real       f = 0.0;
        if (!(X - t0 >= eps) || !(t1 - X >= eps) || !F.Value(X, f))
          continue;
        Standard_Real    aParam = aR.found;
        Standard_Integer aState = aR.state;
        if (std::fabs(f) < zeroTol && std::fabs(aR.found - t0) > THE_PCONF && std::fabs(aR.found - t1) > THE_PCONF)
        {
          // The parameter kept, with its own point (F was just evaluated at X).
          aParam = X;
          aState = F.GetStateNumber();
        }
        insertPathPoint(F.StoredPoint(aState), aParam, A, D, thePoints, theBoundTol);
      }
    }
  }

  // 9. Null intervals; with the recheck off, only on an arc without
  // isolated roots.
  const Standard_Integer ni = (!theRecheck && np != 0) ? 0 : aRoots.NbIntervals();
  addSegments(aRoots, ni, A, D, F, thePoints, theSegments, theBoundTol, Standard_False, t0, t1);

  // 10. The arc lies on the quadric when one null interval covers it.
  if (ni == 1)
  {
    Standard_Real a = 0.0, b = 0.0;
    aRoots.GetInterval(1, a, b);
    return std::fabs(a - t0) < THE_PCONF && std::fabs(b - t1) < THE_PCONF;
  }
  return Standard_False;
}
} // namespace

IntPatch_TheSOnBounds::IntPatch_TheSOnBounds() : done(Standard_False), all(Standard_False) {}

void IntPatch_TheSOnBounds::Perform(IntPatch_ArcFunction& F, const Handle(Adaptor3d_TopolTool)& Domain,
                                    const Standard_Real TolBoundary, const Standard_Real TolTangency,
                                    const Standard_Boolean RecheckOnRegularity)
{
  done = Standard_False;
  spnt.Clear();
  sseg.Clear();

  Domain->Init();
  all = Domain->More();
  for (; Domain->More(); Domain->Next())
  {
    const Handle(Adaptor2d_HCurve2d) A = Domain->Value();
    if (IntPatch_HInterTool::HasBeenSeen(A))
    {
      // Solutions known in advance on this arc.
      const Standard_Integer aBefore = spnt.Length();
      const Standard_Integer aNbPnt  = IntPatch_HInterTool::NbPoints(A);
      for (Standard_Integer i = 1; i <= aNbPnt; ++i)
      {
        gp_Pnt        aP;
        Standard_Real aTol = 0.0, aPar = 0.0;
        IntPatch_HInterTool::Value(A, i, aP, aTol, aPar);
        if (IntPatch_HInterTool::IsVertex(A, i))
        {
          Handle(Adaptor3d_HVertex) aV;
          IntPatch_HInterTool::Vertex(A, i, aV);
          spnt.Append(PathPoint(aP, aTol, aV, A, aPar));
        }
        else
          spnt.Append(PathPoint(aP, aTol, A, aPar));
      }
      const Standard_Integer aNbSeg = IntPatch_HInterTool::NbSegments(A);
      for (Standard_Integer i = 1; i <= aNbSeg; ++i)
      {
        IntPatch_TheSegmentOfTheSOnBounds aSeg;
        aSeg.SetArc(A);
        Standard_Integer anIndex = 0;
        if (IntPatch_HInterTool::HasFirstPoint(A, i, anIndex))
          aSeg.SetLimitPoint(spnt.Value(anIndex + aBefore), Standard_True);
        if (IntPatch_HInterTool::HasLastPoint(A, i, anIndex))
          aSeg.SetLimitPoint(spnt.Value(anIndex + aBefore), Standard_False);
        sseg.Append(aSeg);
      }
      all = all && IntPatch_HInterTool::IsAllSolution(A);
      continue;
    }

    F.SetArc(A);
    solveAtVertices(A, Domain, F, spnt, TolBoundary);
    Standard_Real t0 = 0.0, t1 = 0.0;
    IntPatch_HInterTool::Bounds(A, t0, t1);
    if (Precision::IsNegativeInfinite(t0) || Precision::IsPositiveInfinite(t1))
      boundsOfInfiniteArc(F, t0, t1);
    const Standard_Boolean anOnArc =
        solveOnArc(A, Domain, t0, t1, F, spnt, sseg, TolBoundary, TolTangency, RecheckOnRegularity);
    all = all && anOnArc;
  }
  done = Standard_True;
}

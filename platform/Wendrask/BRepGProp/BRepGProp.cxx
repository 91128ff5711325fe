#include <BRepGProp.hxx>

#include <BRepTools.hxx>
#include <BRep_Tool.hxx>
#include <Geom2d_Line.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_OffsetSurface.hxx>
#include <Geom_Plane.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_SurfaceOfLinearExtrusion.hxx>
#include <Geom_SurfaceOfRevolution.hxx>
#include <Precision.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>
#include <math.hxx>
#include <math_Vector.hxx>

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
// Gauss rule used on each span, the lighter one on each knot span of a
// range cut at the knots (the element is smooth within them), and spans
// per curved edge.
const Standard_Integer THE_GAUSS       = 10;
const Standard_Integer THE_KNOT_GAUSS  = 8;
const Standard_Integer THE_CURVE_SPANS = 8;

struct GaussRule
{
  math_Vector Points{1, THE_GAUSS};
  math_Vector Weights{1, THE_GAUSS};
  math_Vector KnotPoints{1, THE_KNOT_GAUSS};
  math_Vector KnotWeights{1, THE_KNOT_GAUSS};
  GaussRule()
  {
    math::GaussPoints(THE_GAUSS, Points);
    math::GaussWeights(THE_GAUSS, Weights);
    math::GaussPoints(THE_KNOT_GAUSS, KnotPoints);
    math::GaussWeights(THE_KNOT_GAUSS, KnotWeights);
  }

  // Integral of theF over the knot span [theA, theB], by the lighter rule.
  template <class F>
  Standard_Real integrateKnotSpan(const Standard_Real theA, const Standard_Real theB, const F& theF) const
  {
    return byRule(KnotPoints, KnotWeights, theA, theB, theF);
  }

  // Integral of theF over [theA, theB].
  template <class F>
  Standard_Real integrate(const Standard_Real theA, const Standard_Real theB, const F& theF) const
  {
    return byRule(Points, Weights, theA, theB, theF);
  }

  // The same over [theA, theB] cut into theNbSpans equal spans.
  template <class F>
  Standard_Real integrate(const Standard_Real theA, const Standard_Real theB, const Standard_Integer theNbSpans,
                          const F& theF) const
  {
    Standard_Real aSum = 0.0;
    for (Standard_Integer k = 0; k < theNbSpans; ++k)
      aSum += integrate(theA + (theB - theA) * k / theNbSpans, theA + (theB - theA) * (k + 1) / theNbSpans, theF);
    return aSum;
  }

private:
  template <class F>
  static Standard_Real byRule(const math_Vector& thePoints, const math_Vector& theWeights, const Standard_Real theA,
                              const Standard_Real theB, const F& theF)
  {
    const Standard_Real aMid = 0.5 * (theA + theB), aHalf = 0.5 * (theB - theA);
    Standard_Real       aSum = 0.0;
    for (Standard_Integer i = thePoints.Lower(); i <= thePoints.Upper(); ++i)
      aSum += theWeights(i) * theF(aMid + aHalf * thePoints(i));
    return aSum * aHalf;
  }
};

// The area element |dS/du ^ dS/dv| at (u, v).
Standard_Real areaElement(const Geom_Surface& theS, const Standard_Real theU, const Standard_Real theV)
{
  gp_Pnt aP;
  gp_Vec aDU, aDV;
  theS.D1(theU, theV, aP, aDU, aDV);
  return aDU.Crossed(aDV).Magnitude();
}

// The values of u (theIsU) or v within [theU0, theU1] where theS's area
// element may lose its smoothness along that parameter: the knots of a
// B-spline surface (or of the B-spline curve an extrusion sweeps along u, a
// revolution turns along v), repeated over the periods of a periodic one.
// A Gauss rule is exact only within such a span.
std::vector<Standard_Real> knotBreaks(const Handle(Geom_Surface)& theS, const Standard_Boolean theIsU,
                                      const Standard_Real theU0, const Standard_Real theU1)
{
  std::vector<Standard_Real> aBreaks;
  Handle(Geom_Surface)       aS = theS;
  for (;;)
  {
    if (const Handle(Geom_RectangularTrimmedSurface) aT = Handle(Geom_RectangularTrimmedSurface)::DownCast(aS))
      aS = aT->BasisSurface();
    else if (const Handle(Geom_OffsetSurface) anO = Handle(Geom_OffsetSurface)::DownCast(aS))
      aS = anO->BasisSurface();
    else
      break;
  }
  std::vector<Standard_Real> aKnots;
  Standard_Boolean           isPeriodic = Standard_False;
  Standard_Real              aPeriod    = 0.0;
  Handle(Geom_BSplineCurve) aSwept;
  if (const Handle(Geom_BSplineSurface) aB = Handle(Geom_BSplineSurface)::DownCast(aS))
  {
    const Standard_Integer aNb = theIsU ? aB->NbUKnots() : aB->NbVKnots();
    for (Standard_Integer i = 1; i <= aNb; ++i)
      aKnots.push_back(theIsU ? aB->UKnot(i) : aB->VKnot(i));
    isPeriodic = theIsU ? aB->IsUPeriodic() : aB->IsVPeriodic();
  }
  else if (const Handle(Geom_SurfaceOfLinearExtrusion) anE = Handle(Geom_SurfaceOfLinearExtrusion)::DownCast(aS))
  {
    if (theIsU)
      aSwept = Handle(Geom_BSplineCurve)::DownCast(anE->BasisCurve());
  }
  else if (const Handle(Geom_SurfaceOfRevolution) aR = Handle(Geom_SurfaceOfRevolution)::DownCast(aS))
  {
    if (!theIsU)
      aSwept = Handle(Geom_BSplineCurve)::DownCast(aR->BasisCurve());
  }
  if (!aSwept.IsNull())
  {
    for (Standard_Integer i = 1; i <= aSwept->NbKnots(); ++i)
      aKnots.push_back(aSwept->Knot(i));
    isPeriodic = aSwept->IsPeriodic();
  }
  if (aKnots.size() < 2 || !(theU0 < theU1) || Precision::IsInfinite(theU0) || Precision::IsInfinite(theU1))
    return aBreaks;
  if (isPeriodic)
    aPeriod = aKnots.back() - aKnots.front();
  Standard_Integer aFrom = 0, aTo = 0;
  if (aPeriod > 0.0)
  {
    aFrom = static_cast<Standard_Integer>(std::floor((theU0 - aKnots.back()) / aPeriod));
    aTo   = static_cast<Standard_Integer>(std::ceil((theU1 - aKnots.front()) / aPeriod));
    // A face over a few periods at most; beyond, the spans are left uncut.
    if (aTo - aFrom > 64)
      return aBreaks;
  }
  for (Standard_Integer k = aFrom; k <= aTo; ++k)
    for (const Standard_Real aKnot : aKnots)
    {
      const Standard_Real aU = aKnot + k * aPeriod;
      if (aU > theU0 && aU < theU1)
        aBreaks.push_back(aU);
    }
  std::sort(aBreaks.begin(), aBreaks.end());
  aBreaks.erase(std::unique(aBreaks.begin(), aBreaks.end()), aBreaks.end());
  return aBreaks;
}

struct FaceProps : public GProp_GProps
{
  explicit FaceProps(const Standard_Real theMass) { myMass = theMass; }
};

// The parameters of thePC within (theFirst, theLast) where it crosses a
// line u = a value of theUBreaks or v = one of theVBreaks, in order: where
// the area element may lose its smoothness along the curve.  Exact on a
// line; on another curve found between samples and refined by bisection.
std::vector<Standard_Real> crossings(const Geom2d_Curve& thePC, const Standard_Real theFirst,
                                     const Standard_Real theLast, const std::vector<Standard_Real>& theUBreaks,
                                     const std::vector<Standard_Real>& theVBreaks)
{
  std::vector<Standard_Real> aTs;
  if (theUBreaks.empty() && theVBreaks.empty())
    return aTs;
  if (const Geom2d_Line* aLine = dynamic_cast<const Geom2d_Line*>(&thePC))
  {
    const gp_Pnt2d aP = aLine->Lin2d().Location();
    const gp_Dir2d aD = aLine->Lin2d().Direction();
    for (int k = 0; k < 2; ++k)
    {
      const double aOrigin = k == 0 ? aP.X() : aP.Y(), aSpeed = k == 0 ? aD.X() : aD.Y();
      if (std::abs(aSpeed) < 1.0e-12)
        continue;
      for (const Standard_Real aBreak : k == 0 ? theUBreaks : theVBreaks)
      {
        const Standard_Real t = (aBreak - aOrigin) / aSpeed;
        if (t > theFirst && t < theLast)
          aTs.push_back(t);
      }
    }
  }
  else
  {
    constexpr int THE_SAMPLES = 64;
    gp_Pnt2d      aPrev = thePC.Value(theFirst);
    for (int i = 1; i <= THE_SAMPLES; ++i)
    {
      const Standard_Real t0 = theFirst + (theLast - theFirst) * (i - 1) / THE_SAMPLES;
      const Standard_Real t1 = theFirst + (theLast - theFirst) * i / THE_SAMPLES;
      const gp_Pnt2d      aNext = thePC.Value(t1);
      for (int k = 0; k < 2; ++k)
      {
        const double a0 = k == 0 ? aPrev.X() : aPrev.Y(), a1 = k == 0 ? aNext.X() : aNext.Y();
        for (const Standard_Real aBreak : k == 0 ? theUBreaks : theVBreaks)
        {
          if ((a0 - aBreak) * (a1 - aBreak) >= 0.0)
            continue;
          Standard_Real aLo = t0, aHi = t1;
          for (int n = 0; n < 40; ++n)
          {
            const Standard_Real aMid = 0.5 * (aLo + aHi);
            const gp_Pnt2d      aM   = thePC.Value(aMid);
            const double        am   = k == 0 ? aM.X() : aM.Y();
            if ((a0 - aBreak) * (am - aBreak) <= 0.0)
              aHi = aMid;
            else
              aLo = aMid;
          }
          aTs.push_back(0.5 * (aLo + aHi));
        }
      }
      aPrev = aNext;
    }
  }
  std::sort(aTs.begin(), aTs.end());
  aTs.erase(std::unique(aTs.begin(), aTs.end()), aTs.end());
  return aTs;
}

// Whether theS has no boundary of its own: along u and along v it is
// closed, or each side of its bounds there collapses to one point.
Standard_Boolean hasNoBoundary(const Geom_Surface& theS)
{
  Standard_Real aU1, aU2, aV1, aV2;
  theS.Bounds(aU1, aU2, aV1, aV2);
  if (Precision::IsInfinite(aU1) || Precision::IsInfinite(aU2) || Precision::IsInfinite(aV1)
      || Precision::IsInfinite(aV2))
    return Standard_False;
  const auto isCollapsed = [&](const Standard_Boolean theIsU, const Standard_Real theAt) {
    const gp_Pnt  aP0         = theIsU ? theS.Value(theAt, aV1) : theS.Value(aU1, theAt);
    constexpr int THE_SAMPLES = 8;
    for (int k = 1; k <= THE_SAMPLES; ++k)
    {
      const Standard_Real s = double(k) / THE_SAMPLES;
      const gp_Pnt aP = theIsU ? theS.Value(theAt, aV1 + s * (aV2 - aV1)) : theS.Value(aU1 + s * (aU2 - aU1), theAt);
      if (aP.Distance(aP0) > Precision::Confusion())
        return false;
    }
    return true;
  };
  const bool isUFree = theS.IsUClosed() || theS.IsUPeriodic() || (isCollapsed(true, aU1) && isCollapsed(true, aU2));
  const bool isVFree = theS.IsVClosed() || theS.IsVPeriodic() || (isCollapsed(false, aV1) && isCollapsed(false, aV2));
  return isUFree && isVFree;
}

// The period of theS along u (theIsU) or v: its period where it is
// periodic, the span of its bounds where it is only closed; 0 otherwise.
Standard_Real closedPeriod(const Geom_Surface& theS, const Standard_Boolean theIsU)
{
  if (theIsU ? theS.IsUPeriodic() : theS.IsVPeriodic())
    return theIsU ? theS.UPeriod() : theS.VPeriod();
  if (!(theIsU ? theS.IsUClosed() : theS.IsVClosed()))
    return 0.0;
  Standard_Real aU1, aU2, aV1, aV2;
  theS.Bounds(aU1, aU2, aV1, aV2);
  const Standard_Real aSpan = theIsU ? aU2 - aU1 : aV2 - aV1;
  return Precision::IsInfinite(aSpan) ? 0.0 : aSpan;
}

// The area of the face used forward; the caller signs it by the face's
// orientation.
//
// Green's formula over the loops, with one of two primitives of the area
// element: G(u, v) along u, integrated against dv, or F(u, v) along v,
// against -du.  Loops that go round a surface closed in u (bands, caps)
// run along u where the region's boundary, cut open, has its seams: the
// second primitive, which the seams (du = 0) add nothing to, measures
// them; likewise the first for loops round a closed v.  Loops whose turns
// add up to one go round a cap whose other side is the surface's bound on
// their left (a pole): that side, which the face does not store as an
// edge, is added.
Standard_Real forwardArea(const TopoDS_Face& theF, const GaussRule& theRule)
{
  const Handle(Geom_Surface) aS = BRep_Tool::Surface(theF);
  if (aS.IsNull())
    return 0.0;
  const Handle(Geom_Plane) aPlane = Handle(Geom_Plane)::DownCast(aS);
  Standard_Real            aU0, aU1, aV0, aV1;
  BRepTools::UVBounds(theF, aU0, aU1, aV0, aV1);
  Standard_Real aSU1 = 0.0, aSU2 = 0.0, aSV1 = 0.0, aSV2 = 0.0;
  aS->Bounds(aSU1, aSU2, aSV1, aSV2);

  // The integral of theF from theFrom to theTo, knot span by knot span
  // between theBreaks.
  const auto piecewise = [&](const std::vector<Standard_Real>& theBreaks, const Standard_Real theFrom,
                             const Standard_Real theTo, const auto& theF) {
    const Standard_Real aLow = std::min(theFrom, theTo), aHigh = std::max(theFrom, theTo);
    Standard_Real       aSum = 0.0, aFrom = aLow;
    const auto          aFirst = std::upper_bound(theBreaks.begin(), theBreaks.end(), aLow);
    if (aFirst == theBreaks.end() || !(*aFirst < aHigh))
      aSum = theRule.integrate(aLow, aHigh, theF);
    else
    {
      for (auto anIt = aFirst; anIt != theBreaks.end() && *anIt < aHigh; ++anIt)
      {
        aSum += theRule.integrateKnotSpan(aFrom, *anIt, theF);
        aFrom = *anIt;
      }
      aSum += theRule.integrateKnotSpan(aFrom, aHigh, theF);
    }
    return theTo < theFrom ? -aSum : aSum;
  };
  // The integral of the area element along u (theIsU) or v, from theFrom
  // to theTo at the other parameter theAt, knot span by knot span.
  const auto along = [&](const Standard_Boolean theIsU, const std::vector<Standard_Real>& theBreaks,
                         const Standard_Real theFrom, const Standard_Real theTo, const Standard_Real theAt) {
    return piecewise(theBreaks, theFrom, theTo, [&](const Standard_Real s) {
      return theIsU ? areaElement(*aS, s, theAt) : areaElement(*aS, theAt, s);
    });
  };
  // The area over [theU0, theU1] x [theV0, theV1], knot span by knot span.
  const auto rectangle = [&](const Standard_Real theU0, const Standard_Real theU1, const Standard_Real theV0,
                             const Standard_Real theV1) {
    const std::vector<Standard_Real> aAcross = knotBreaks(aS, Standard_True, theU0, theU1);
    return piecewise(knotBreaks(aS, Standard_False, theV0, theV1), theV0, theV1,
                     [&](const Standard_Real v) { return along(Standard_True, aAcross, theU0, theU1, v); });
  };
  const auto widened = [](const Standard_Real theA, const Standard_Real theB, const Standard_Real theLow,
                          const Standard_Real theHigh) {
    return std::make_pair(Precision::IsInfinite(theLow) ? theA : std::min(theA, theLow),
                          Precision::IsInfinite(theHigh) ? theB : std::max(theB, theHigh));
  };

  TopExp_Explorer anEx(theF, TopAbs_EDGE);
  if (!anEx.More())
  {
    if (Precision::IsInfinite(aU0) || Precision::IsInfinite(aU1) || Precision::IsInfinite(aV0)
        || Precision::IsInfinite(aV1))
      return Precision::Infinite();
    return aPlane.IsNull() ? rectangle(aU0, aU1, aV0, aV1) : (aU1 - aU0) * (aV1 - aV0);
  }

  // The turns of the loops round the closed directions: the periods their
  // curves run, added up over each loop.
  const Standard_Real aUPer = aPlane.IsNull() ? closedPeriod(*aS, Standard_True) : 0.0;
  const Standard_Real aVPer = aPlane.IsNull() ? closedPeriod(*aS, Standard_False) : 0.0;
  int  aTurnU = 0, aTurnV = 0;
  bool isRoundU = false, isRoundV = false;
  if (aUPer > 0.0 || aVPer > 0.0)
    for (TopoDS_Iterator aW(theF); aW.More(); aW.Next())
    {
      if (aW.Value().ShapeType() != TopAbs_WIRE)
        continue;
      gp_Vec2d aRun(0.0, 0.0);
      for (TopExp_Explorer anE(aW.Value(), TopAbs_EDGE); anE.More(); anE.Next())
      {
        const TopoDS_Edge&         anEdge = TopoDS::Edge(anE.Current());
        Standard_Real              aF = 0.0, aL = 0.0;
        const Handle(Geom2d_Curve) aPC = BRep_Tool::CurveOnSurface(anEdge, theF, aF, aL);
        if (aPC.IsNull())
          continue;
        const gp_Vec2d aD(aPC->Value(aF), aPC->Value(aL));
        aRun += anEdge.Orientation() == TopAbs_REVERSED ? -aD : aD;
      }
      const int aU = aUPer > 0.0 ? static_cast<int>(std::lround(aRun.X() / aUPer)) : 0;
      const int aV = aVPer > 0.0 ? static_cast<int>(std::lround(aRun.Y() / aVPer)) : 0;
      aTurnU += aU;
      aTurnV += aV;
      isRoundU = isRoundU || aU != 0;
      isRoundV = isRoundV || aV != 0;
    }
  const Standard_Boolean isAlongV = isRoundU; // the second primitive

  // The primitive the formula takes: G(u, v) = integral from aU0 to u, or
  // F(u, v) = integral from aV0 to v; on a plane the element is 1.
  const std::pair<Standard_Real, Standard_Real> aURange = widened(aU0, aU1, aSU1, aSU2);
  const std::pair<Standard_Real, Standard_Real> aVRange = widened(aV0, aV1, aSV1, aSV2);
  const std::vector<Standard_Real> aUBreaks =
    aPlane.IsNull() ? knotBreaks(aS, Standard_True, aURange.first, aURange.second) : std::vector<Standard_Real>();
  const std::vector<Standard_Real> aVBreaks =
    aPlane.IsNull() ? knotBreaks(aS, Standard_False, aVRange.first, aVRange.second) : std::vector<Standard_Real>();
  const std::vector<Standard_Real>& aBreaks = isAlongV ? aVBreaks : aUBreaks;
  const auto primitive = [&](const Standard_Real theU, const Standard_Real theV) {
    if (!aPlane.IsNull())
      return theU;
    return isAlongV ? along(Standard_False, aBreaks, aV0, theV, theU) : along(Standard_True, aBreaks, aU0, theU, theV);
  };

  // The signed integral along one edge as the face uses it.
  const auto edgeIntegral = [&](const TopoDS_Edge& anE) {
    Standard_Real              aFirst = 0.0, aLast = 0.0;
    const Handle(Geom2d_Curve) aPC    = BRep_Tool::CurveOnSurface(anE, theF, aFirst, aLast);
    Standard_Real              anEdgeIntegral = 0.0;
    if (!aPC.IsNull())
    {
      // Piece by piece between the knot lines the curve crosses, a curve
      // that is no line in as many spans again as its share of the range.
      const Handle(Geom2d_Line) aLine  = Handle(Geom2d_Line)::DownCast(aPC);
      const Standard_Boolean    isLine = !aLine.IsNull();
      const auto anIntegrand = [&](const Standard_Real t) {
        gp_Pnt2d aUV;
        gp_Vec2d aD;
        aPC->D1(t, aUV, aD);
        return isAlongV ? -primitive(aUV.X(), aUV.Y()) * aD.X() : primitive(aUV.X(), aUV.Y()) * aD.Y();
      };
      // A line along the primitive's direction adds nothing (its other
      // coordinate does not move).
      if (isLine)
      {
        const gp_Dir2d aDir = aLine->Lin2d().Direction();
        if (std::abs(isAlongV ? aDir.X() : aDir.Y()) <= 1.0e-15)
          return 0.0;
      }
      std::vector<Standard_Real> aCuts = crossings(*aPC, aFirst, aLast, aUBreaks, aVBreaks);
      const Standard_Boolean     isCut = !aCuts.empty();
      aCuts.push_back(aLast);
      Standard_Real aFrom = aFirst;
      for (const Standard_Real aCut : aCuts)
      {
        if (isCut && isLine)
          anEdgeIntegral += theRule.integrateKnotSpan(aFrom, aCut, anIntegrand);
        else
          anEdgeIntegral += theRule.integrate(
            aFrom, aCut,
            isLine ? 1 : std::max(1, static_cast<int>(std::ceil(THE_CURVE_SPANS * (aCut - aFrom) / (aLast - aFirst)))),
            anIntegrand);
        aFrom = aCut;
      }
    }
    else if (!aPlane.IsNull())
    {
      // No parameter curve on the plane: its 3D curve seen in the plane.
      const Handle(Geom_Curve) aC = BRep_Tool::Curve(anE, aFirst, aLast);
      if (aC.IsNull())
        return 0.0;
      const gp_Ax3& aPos = aPlane->Position();
      const gp_Vec  aX(aPos.XDirection()), aY(aPos.YDirection());
      anEdgeIntegral = theRule.integrate(aFirst, aLast, THE_CURVE_SPANS, [&](const Standard_Real t) {
        gp_Pnt aP;
        gp_Vec aD;
        aC->D1(t, aP, aD);
        return gp_Vec(aPos.Location(), aP).Dot(aX) * aD.Dot(aY);
      });
    }
    return anE.Orientation() == TopAbs_REVERSED ? -anEdgeIntegral : anEdgeIntegral;
  };
  Standard_Real anArea = 0.0;
  bool          isHolesOnly = !isRoundU && !isRoundV && aPlane.IsNull();
  for (TopoDS_Iterator aW(theF); aW.More(); aW.Next())
  {
    Standard_Real aWireArea = 0.0;
    for (TopExp_Explorer anE(aW.Value(), TopAbs_EDGE); anE.More(); anE.Next())
      aWireArea += edgeIntegral(TopoDS::Edge(anE.Current()));
    isHolesOnly = isHolesOnly && aWireArea < 0.0;
    anArea += aWireArea;
  }
  // Holes only, on a surface without a boundary of its own (closed or
  // collapsed to a point on every side: a sphere, a torus): the surface
  // less the holes.
  if (isHolesOnly && hasNoBoundary(*aS))
    anArea += rectangle(aSU1, aSU2, aSV1, aSV2);

  // A cap: the bound on the loops' left, run the other way for a period.
  // Round u (F against -du): running +u leaves the high v bound on the
  // left, run towards -u; running -u the low one, run towards +u.  Round v
  // (G against dv): running +v leaves the low u bound on the left, run
  // towards -v; running -v the high one, run towards +v.
  const int aTurn = isAlongV ? aTurnU : (isRoundV ? aTurnV : 0);
  if (aTurn == 1 || aTurn == -1)
  {
    const Standard_Real aSide = isAlongV ? (aTurn > 0 ? aSV2 : aSV1) : (aTurn > 0 ? aSU1 : aSU2);
    const Standard_Real aPeriod = isAlongV ? aUPer : aVPer;
    const Standard_Real aStart  = isAlongV ? aU0 : aV0;
    if (!Precision::IsInfinite(aSide))
    {
      const std::vector<Standard_Real> aCross =
        isAlongV ? knotBreaks(aS, Standard_True, aStart, aStart + aPeriod)
                 : knotBreaks(aS, Standard_False, aStart, aStart + aPeriod);
      const Standard_Real aSideIntegral = piecewise(aCross, aStart, aStart + aPeriod, [&](const Standard_Real s) {
        return isAlongV ? primitive(s, aSide) : primitive(aSide, s);
      });
      // F against -du run towards -u is +integral; G against dv run
      // towards -v is -integral (and the other way round).
      anArea += isAlongV ? (aTurn > 0 ? aSideIntegral : -aSideIntegral) : (aTurn > 0 ? -aSideIntegral : aSideIntegral);
    }
  }
  return anArea;
}

Standard_Real faceArea(const TopoDS_Face& theF, const GaussRule& theRule)
{
  TopoDS_Face aForward = theF;
  aForward.Orientation(TopAbs_FORWARD);
  const Standard_Real anArea = forwardArea(aForward, theRule);
  return theF.Orientation() == TopAbs_REVERSED ? -anArea : anArea;
}
} // namespace

void BRepGProp::SurfaceProperties(const TopoDS_Shape& theS, GProp_GProps& theProps)
{
  const GaussRule aRule;
  for (TopExp_Explorer anEx(theS, TopAbs_FACE); anEx.More(); anEx.Next())
    theProps.Add(FaceProps(faceArea(TopoDS::Face(anEx.Current()), aRule)));
}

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
#include <Precision.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <math.hxx>
#include <math_Vector.hxx>

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
// Gauss rule used on each span, and spans per curved edge.
const Standard_Integer THE_GAUSS       = 10;
const Standard_Integer THE_CURVE_SPANS = 8;

struct GaussRule
{
  math_Vector Points{1, THE_GAUSS};
  math_Vector Weights{1, THE_GAUSS};
  GaussRule()
  {
    math::GaussPoints(THE_GAUSS, Points);
    math::GaussWeights(THE_GAUSS, Weights);
  }

  // Integral of theF over [theA, theB].
  template <class F>
  Standard_Real integrate(const Standard_Real theA, const Standard_Real theB, const F& theF) const
  {
    const Standard_Real aMid = 0.5 * (theA + theB), aHalf = 0.5 * (theB - theA);
    Standard_Real       aSum = 0.0;
    for (Standard_Integer i = 1; i <= THE_GAUSS; ++i)
      aSum += Weights(i) * theF(aMid + aHalf * Points(i));
    return aSum * aHalf;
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
};

// The area element |dS/du ^ dS/dv| at (u, v).
Standard_Real areaElement(const Geom_Surface& theS, const Standard_Real theU, const Standard_Real theV)
{
  gp_Pnt aP;
  gp_Vec aDU, aDV;
  theS.D1(theU, theV, aP, aDU, aDV);
  return aDU.Crossed(aDV).Magnitude();
}

// The u values within [theU0, theU1] where theS's area element may lose
// its smoothness along u: the knots of a B-spline surface (or of the
// B-spline curve an extrusion sweeps), repeated over the periods of a
// periodic one.  A Gauss rule is exact only within such a span.
std::vector<Standard_Real> uBreaks(const Handle(Geom_Surface)& theS, const Standard_Real theU0,
                                   const Standard_Real theU1)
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
  if (const Handle(Geom_BSplineSurface) aB = Handle(Geom_BSplineSurface)::DownCast(aS))
  {
    for (Standard_Integer i = 1; i <= aB->NbUKnots(); ++i)
      aKnots.push_back(aB->UKnot(i));
    isPeriodic = aB->IsUPeriodic();
  }
  else if (const Handle(Geom_SurfaceOfLinearExtrusion) anE = Handle(Geom_SurfaceOfLinearExtrusion)::DownCast(aS))
  {
    if (const Handle(Geom_BSplineCurve) aC = Handle(Geom_BSplineCurve)::DownCast(anE->BasisCurve()))
    {
      for (Standard_Integer i = 1; i <= aC->NbKnots(); ++i)
        aKnots.push_back(aC->Knot(i));
      isPeriodic = aC->IsPeriodic();
    }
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

// The area of the face used forward; the caller signs it by the face's
// orientation.
Standard_Real forwardArea(const TopoDS_Face& theF, const GaussRule& theRule)
{
  const Handle(Geom_Surface) aS = BRep_Tool::Surface(theF);
  if (aS.IsNull())
    return 0.0;
  const Handle(Geom_Plane) aPlane = Handle(Geom_Plane)::DownCast(aS);
  Standard_Real            aU0, aU1, aV0, aV1;
  BRepTools::UVBounds(theF, aU0, aU1, aV0, aV1);

  // G(u, v) = integral of the area element from aU0 to u at fixed v, span
  // by span between the knots; on a plane the element is 1 and G = u.
  const std::vector<Standard_Real> aBreaks = aPlane.IsNull() ? uBreaks(aS, aU0, aU1) : std::vector<Standard_Real>();
  const auto                       primitive = [&](const Standard_Real theU, const Standard_Real theV) {
    if (!aPlane.IsNull())
      return theU;
    const auto    anElement = [&](const Standard_Real s) { return areaElement(*aS, s, theV); };
    Standard_Real aSum = 0.0, aFrom = aU0;
    for (const Standard_Real aBreak : aBreaks)
    {
      if (!(aBreak < theU))
        break;
      aSum += theRule.integrate(aFrom, aBreak, anElement);
      aFrom = aBreak;
    }
    return aSum + theRule.integrate(aFrom, theU, anElement);
  };

  TopExp_Explorer anEx(theF, TopAbs_EDGE);
  if (!anEx.More())
  {
    if (Precision::IsInfinite(aU0) || Precision::IsInfinite(aU1) || Precision::IsInfinite(aV0)
        || Precision::IsInfinite(aV1))
      return Precision::Infinite();
    return theRule.integrate(aV0, aV1, [&](const Standard_Real v) { return primitive(aU1, v); });
  }

  Standard_Real anArea = 0.0;
  for (; anEx.More(); anEx.Next())
  {
    const TopoDS_Edge& anE = TopoDS::Edge(anEx.Current());
    Standard_Real              aFirst = 0.0, aLast = 0.0;
    const Handle(Geom2d_Curve) aPC    = BRep_Tool::CurveOnSurface(anE, theF, aFirst, aLast);
    Standard_Real              anEdgeIntegral = 0.0;
    if (!aPC.IsNull())
    {
      const Standard_Integer aNbSpans = Handle(Geom2d_Line)::DownCast(aPC).IsNull() ? THE_CURVE_SPANS : 1;
      anEdgeIntegral = theRule.integrate(aFirst, aLast, aNbSpans, [&](const Standard_Real t) {
        gp_Pnt2d aUV;
        gp_Vec2d aD;
        aPC->D1(t, aUV, aD);
        return primitive(aUV.X(), aUV.Y()) * aD.Y();
      });
    }
    else if (!aPlane.IsNull())
    {
      // No parameter curve on the plane: its 3D curve seen in the plane.
      const Handle(Geom_Curve) aC = BRep_Tool::Curve(anE, aFirst, aLast);
      if (aC.IsNull())
        continue;
      const gp_Ax3& aPos = aPlane->Position();
      const gp_Vec  aX(aPos.XDirection()), aY(aPos.YDirection());
      anEdgeIntegral = theRule.integrate(aFirst, aLast, THE_CURVE_SPANS, [&](const Standard_Real t) {
        gp_Pnt aP;
        gp_Vec aD;
        aC->D1(t, aP, aD);
        return gp_Vec(aPos.Location(), aP).Dot(aX) * aD.Dot(aY);
      });
    }
    anArea += anE.Orientation() == TopAbs_REVERSED ? -anEdgeIntegral : anEdgeIntegral;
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

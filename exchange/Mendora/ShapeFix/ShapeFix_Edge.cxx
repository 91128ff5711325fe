#include <ShapeFix_Edge.hxx>

#include <Approx_SameParameter.hxx>
#include <ShapeAnalysis.hxx>
#include <ShapeFix_CurveBend.hxx>
#include <TopoDS_Vertex.hxx>
#include <BRep_Builder.hxx>
#include <BRep_TEdge.hxx>
#include <BRep_Tool.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_BezierCurve.hxx>
#include <Geom2d_Circle.hxx>
#include <Geom2d_Ellipse.hxx>
#include <Geom2d_Hyperbola.hxx>
#include <Geom2d_Line.hxx>
#include <Geom2d_Parabola.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <Geom2dAdaptor_HCurve.hxx>
#include <Geom2dConvert.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BezierCurve.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Ellipse.hxx>
#include <Geom_Hyperbola.hxx>
#include <Geom_Line.hxx>
#include <Geom_Parabola.hxx>
#include <Geom_Plane.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <GeomAdaptor_HCurve.hxx>
#include <Geom2dAdaptor_Curve.hxx>
#include <GeomAdaptor_Surface.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <GeomAdaptor_HSurface.hxx>
#include <Precision.hxx>
#include <ShapeConstruct_Curve.hxx>
#include <ShapeConstruct_ProjectCurveOnSurface.hxx>
#include <Standard_OutOfMemory.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>

#include <algorithm>
#include <cmath>
#include <exception>
#include <new>

IMPLEMENT_STANDARD_RTTI(ShapeFix_Edge, MMgt_TShared)

namespace
{
const char* const THE_WHO = "ShapeFix_Edge";

// Margin over the largest sampled distance, for the points between samples.
constexpr Standard_Real THE_MARGIN = 1.05;

// The finest distance a fitted parameter curve aims at: finer fits cost
// rounds of refinement and many more segments for a gain no shape
// algorithm sees.
constexpr Standard_Real THE_FIT_AIM = 3.0e-6;

// A tolerance no shape algorithm needs to see lowered: curves that need no
// more are kept as they are, and only those that need more are projected.
constexpr Standard_Real THE_NEAR_ENOUGH = 1.0e-5;

BRep_TEdge* tedge(const TopoDS_Edge& theEdge)
{
  return BRep_Tool::TShapeOf<BRep_TEdge>(theEdge, TopAbs_EDGE, THE_WHO);
}

Standard_Integer bit(const ShapeExtend_Status theStatus)
{
  return ShapeExtend::EncodeStatus(theStatus);
}

// The stored parameter curves of theEdge on theFace's surface, or null.
BRep_TEdge::CurveOnSurface* storedOn(const TopoDS_Edge& theEdge, const TopoDS_Face& theFace)
{
  TopLoc_Location             aL;
  const Handle(Geom_Surface)& aS = BRep_Tool::Surface(theFace, aL);
  return tedge(theEdge)->ChangeCurveOnSurface(aS, aL.Predivided(theEdge.Location()));
}

// ---- projection onto a plane

gp_Pnt2d inPlane(const gp_Ax3& thePos, const gp_Pnt& theP)
{
  const gp_Vec aV(thePos.Location(), theP);
  return gp_Pnt2d(aV.Dot(gp_Vec(thePos.XDirection())), aV.Dot(gp_Vec(thePos.YDirection())));
}

gp_Vec2d inPlane(const gp_Ax3& thePos, const gp_Dir& theD)
{
  return gp_Vec2d(theD.Dot(thePos.XDirection()), theD.Dot(thePos.YDirection()));
}

template <class Curve3d>
void projectPoles(const Curve3d& theC, const gp_Ax3& thePos, TColgp_Array1OfPnt2d& thePoles,
                  TColStd_Array1OfReal& theWeights)
{
  for (Standard_Integer i = 1; i <= theC.NbPoles(); ++i)
  {
    thePoles(i)   = inPlane(thePos, theC.Pole(i));
    theWeights(i) = theC.Weight(i);
  }
}

// The orthogonal projection of theC onto the plane thePos, parameterised
// as theC is; null for a curve that cannot be projected so.  theFirst and
// theLast bound the part of a line that is used.
Handle(Geom2d_Curve) projectOnPlane(const Handle(Geom_Curve)& theC, const gp_Ax3& thePos, const Standard_Real theFirst,
                                    const Standard_Real theLast)
{
  if (Handle(Geom_TrimmedCurve) aT = Handle(Geom_TrimmedCurve)::DownCast(theC))
  {
    const Handle(Geom2d_Curve) aBasis = projectOnPlane(aT->BasisCurve(), thePos, theFirst, theLast);
    if (aBasis.IsNull() || Handle(Geom2d_BSplineCurve)::DownCast(aBasis))
      return aBasis;
    return new Geom2d_TrimmedCurve(aBasis, aT->FirstParameter(), aT->LastParameter());
  }
  if (Handle(Geom_Line)::DownCast(theC))
  {
    // The image of the used part, linear in the parameter as the line is.
    if (Precision::IsInfinite(theFirst) || Precision::IsInfinite(theLast) || !(theFirst < theLast))
      return Handle(Geom2d_Curve)();
    const gp_Pnt2d aStart = inPlane(thePos, theC->Value(theFirst)), anEnd = inPlane(thePos, theC->Value(theLast));
    if (aStart.Distance(anEnd) <= gp::Resolution())
      return Handle(Geom2d_Curve)();
    return ShapeConstruct_Curve::Segment2d(aStart, anEnd, theFirst, theLast);
  }
  if (Handle(Geom_Conic) aConic = Handle(Geom_Conic)::DownCast(theC))
  {
    const gp_Ax2& anAx = aConic->Position();
    if (Abs(Abs(anAx.Direction().Dot(thePos.Direction())) - 1.0) > Precision::Angular())
      return Handle(Geom2d_Curve)();
    const gp_Ax22d anAx2d(inPlane(thePos, anAx.Location()), gp_Dir2d(inPlane(thePos, anAx.XDirection())),
                          gp_Dir2d(inPlane(thePos, anAx.YDirection())));
    if (Handle(Geom_Circle) aC = Handle(Geom_Circle)::DownCast(theC))
      return new Geom2d_Circle(anAx2d, aC->Radius());
    if (Handle(Geom_Ellipse) anE = Handle(Geom_Ellipse)::DownCast(theC))
      return new Geom2d_Ellipse(anAx2d, anE->MajorRadius(), anE->MinorRadius());
    if (Handle(Geom_Hyperbola) aH = Handle(Geom_Hyperbola)::DownCast(theC))
      return new Geom2d_Hyperbola(anAx2d, aH->MajorRadius(), aH->MinorRadius());
    if (Handle(Geom_Parabola) aP = Handle(Geom_Parabola)::DownCast(theC))
      return new Geom2d_Parabola(anAx2d, aP->Focal());
    return Handle(Geom2d_Curve)();
  }
  if (Handle(Geom_BSplineCurve) aB = Handle(Geom_BSplineCurve)::DownCast(theC))
  {
    TColgp_Array1OfPnt2d aPoles(1, aB->NbPoles());
    TColStd_Array1OfReal aWeights(1, aB->NbPoles());
    projectPoles(*aB, thePos, aPoles, aWeights);
    if (aB->IsRational())
      return new Geom2d_BSplineCurve(aPoles, aWeights, aB->Knots(), aB->Multiplicities(), aB->Degree(),
                                     aB->IsPeriodic());
    return new Geom2d_BSplineCurve(aPoles, aB->Knots(), aB->Multiplicities(), aB->Degree(), aB->IsPeriodic());
  }
  if (Handle(Geom_BezierCurve) aB = Handle(Geom_BezierCurve)::DownCast(theC))
  {
    TColgp_Array1OfPnt2d aPoles(1, aB->NbPoles());
    TColStd_Array1OfReal aWeights(1, aB->NbPoles());
    projectPoles(*aB, thePos, aPoles, aWeights);
    if (aB->IsRational())
      return new Geom2d_BezierCurve(aPoles, aWeights);
    return new Geom2d_BezierCurve(aPoles);
  }
  return Handle(Geom2d_Curve)();
}

// ---- distances

// The largest distance, on dense samples of [theFirst, theLast], between the
// 3D curve and the surface at the parameter curve's point of the same
// parameter; each placed by its transformation.  theAt, when given, gets
// the parameter of the sample where it is reached.  The samples stop at the
// first distance d with THE_MARGIN * d >= theEnough: the value returned is
// then only a lower bound, but one that already reaches theEnough.
Standard_Real deviation(const Handle(Geom_Curve)& theC, const gp_Trsf& theCT, const Handle(Geom2d_Curve)& thePC,
                        const Handle(Geom_Surface)& theS, const gp_Trsf& theST, const Standard_Real theFirst,
                        const Standard_Real theLast, Standard_Real* theAt = nullptr,
                        const Standard_Real theEnough = Precision::Infinite())
{
  // The samples run along the curves, so the adaptors' span caches serve
  // most of them.
  const GeomAdaptor_Curve   aC(theC);
  const Geom2dAdaptor_Curve aPC(thePC);
  const GeomAdaptor_Surface aS(theS);
  Standard_Real             aMax = 0.0;
  // A few samples for each pole of a parameter curve with many: a fitted
  // curve of many pieces can stray between fewer.
  const Handle(Geom2d_BSplineCurve) aB = Handle(Geom2d_BSplineCurve)::DownCast(thePC);
  const Standard_Integer aNb = aB.IsNull() ? ShapeFix_Edge::NbSamples()
                                           : std::clamp(4 * aB->NbPoles(), ShapeFix_Edge::NbSamples(), 4000);
  for (Standard_Integer i = 0; i <= aNb; ++i)
  {
    const Standard_Real t   = i == aNb ? theLast : theFirst + (theLast - theFirst) * i / aNb;
    const gp_Pnt2d      aUV = aPC.Value(t);
    const Standard_Real aD  = aC.Value(t).Transformed(theCT).Distance(aS.Value(aUV.X(), aUV.Y()).Transformed(theST));
    if (aD > aMax || (i == 0 && theAt != nullptr))
    {
      aMax = std::max(aMax, aD);
      if (theAt != nullptr)
        *theAt = t;
      if (THE_MARGIN * aMax >= theEnough)
        break;
    }
  }
  return aMax;
}

// A curve with the points of theC, whose parameter runs over [theF2, theL2]
// where that of theC ran over [theF1, theL1]: a B-spline with its knots
// changed linearly, or a line shifted along itself when the two spans are
// equal; null for other curves.
Handle(Geom2d_Curve) reparameterised(const Handle(Geom2d_Curve)& theC, const Standard_Real theF1,
                                     const Standard_Real theL1, const Standard_Real theF2, const Standard_Real theL2)
{
  if (!(theL1 > theF1) || !(theL2 > theF2))
    return Handle(Geom2d_Curve)();
  if (Handle(Geom2d_Line) aLine = Handle(Geom2d_Line)::DownCast(theC))
  {
    if (Abs((theL2 - theF2) - (theL1 - theF1)) <= Precision::PConfusion())
    {
      const gp_Vec2d aD(aLine->Direction());
      return new Geom2d_Line(aLine->Value(theF1).Translated(-theF2 * aD), aLine->Direction());
    }
    // Another span: the used segment as a degree-1 B-spline.
    return ShapeConstruct_Curve::Segment2d(aLine->Value(theF1), aLine->Value(theL1), theF2, theL2);
  }
  Handle(Geom2d_BSplineCurve) aB = Handle(Geom2d_BSplineCurve)::DownCast(theC);
  if (aB.IsNull())
    return Handle(Geom2d_Curve)();
  aB                          = Handle(Geom2d_BSplineCurve)::DownCast(aB->Copy());
  TColStd_Array1OfReal aKnots = aB->Knots();
  for (Standard_Integer i = aKnots.Lower(); i <= aKnots.Upper(); ++i)
    aKnots(i) = theF2 + (aKnots(i) - theF1) * (theL2 - theF2) / (theL1 - theF1);
  aB->SetKnots(aKnots);
  return aB;
}

// Another kind of curve, used over [theF1, theL1], converted to a B-spline
// whose whole range is given [theF2, theL2] linearly; null when the
// conversion fails.
Handle(Geom2d_Curve) mappedAsBSpline(const Handle(Geom2d_Curve)& theC, const Standard_Real theF1,
                                     const Standard_Real theL1, const Standard_Real theF2, const Standard_Real theL2)
{
  if (!(theL1 > theF1) || Precision::IsInfinite(theF1) || Precision::IsInfinite(theL1))
    return Handle(Geom2d_Curve)();
  try
  {
    const Handle(Geom2d_BSplineCurve) aB =
      Geom2dConvert::CurveToBSplineCurve(new Geom2d_TrimmedCurve(theC, theF1, theL1));
    if (aB.IsNull())
      return Handle(Geom2d_Curve)();
    return reparameterised(aB, aB->FirstParameter(), aB->LastParameter(), theF2, theL2);
  }
  catch (const std::bad_alloc&)
  {
    throw; // out of memory: the caller's failure, never a fallback
  }
  catch (const Standard_OutOfMemory&)
  {
    throw; // out of memory: the caller's failure, never a fallback
  }
  catch (const std::exception&)
  {
    return Handle(Geom2d_Curve)();
  }
}

// The distance of aP to theS, reached from the point at aUV by Gauss-Newton
// steps within the bounds [theU1, theU2] x [theV1, theV2].  theIsFoot, when
// given, tells whether the steps ended at a foot of aP: where the line to
// aP stands square to the surface.
Standard_Real probe(const gp_Pnt& aP, gp_Pnt2d aUV, const Handle(Geom_Surface)& theS, const Standard_Real theU1,
                    const Standard_Real theU2, const Standard_Real theV1, const Standard_Real theV2,
                    Standard_Boolean* theIsFoot = nullptr)
{
  gp_Pnt       aQ;
  gp_Vec       aDU, aDV;
  for (Standard_Integer k = 0; k < 8; ++k)
  {
    theS->D1(aUV.X(), aUV.Y(), aQ, aDU, aDV);
    const gp_Vec        r(aQ, aP);
    const Standard_Real a = aDU.Dot(aDU), b = aDU.Dot(aDV), c = aDV.Dot(aDV), aDet = a * c - b * b;
    if (!(aDet > 1.0e-300))
      break;
    const Standard_Real u = std::clamp(aUV.X() + (c * r.Dot(aDU) - b * r.Dot(aDV)) / aDet, theU1, theU2);
    const Standard_Real v = std::clamp(aUV.Y() + (a * r.Dot(aDV) - b * r.Dot(aDU)) / aDet, theV1, theV2);
    if (!(theS->Value(u, v).SquareDistance(aP) < aQ.SquareDistance(aP)))
      break;
    aUV.SetCoord(u, v);
  }
  if (theIsFoot != nullptr)
  {
    theS->D1(aUV.X(), aUV.Y(), aQ, aDU, aDV);
    const gp_Vec        r(aQ, aP);
    const Standard_Real aR = r.Magnitude();
    constexpr Standard_Real aSquare = 1.0e-3; // cosine below which the line stands square
    *theIsFoot = aR <= Precision::Confusion()
              || (Abs(r.Dot(aDU)) <= aSquare * aR * aDU.Magnitude() && Abs(r.Dot(aDV)) <= aSquare * aR * aDV.Magnitude());
    return aR;
  }
  return theS->Value(aUV.X(), aUV.Y()).Distance(aP);
}

// The distance of theC (over [theF, theL], in theS's frame) to theS that
// thePC, running with it over the same range, shows: the probed distance of
// ProbedDistance, and that of the point where thePC strays furthest from
// theC (theWorst, the parameter the deviation's samples found), where a
// curve lying off its surface is the furthest from it (the even probes miss
// it when it is off only along part of its length).
Standard_Real nearestAllowed(const Handle(Geom_Curve)& theC, const Handle(Geom2d_Curve)& thePC, const Standard_Real theF,
                             const Standard_Real theL, const Handle(Geom_Surface)& theS, const Standard_Real theWorst)
{
  const Standard_Real aProbed = ShapeFix_Edge::ProbedDistance(theC, theF, theL, thePC, theF, theL, theS);
  if (!(aProbed < Precision::Infinite()))
    return 0.0;
  try
  {
    Standard_Real aU1 = 0.0, aU2 = 0.0, aV1 = 0.0, aV2 = 0.0;
    theS->Bounds(aU1, aU2, aV1, aV2);
    return std::max(aProbed, probe(theC->Value(theWorst), thePC->Value(theWorst), theS, aU1, aU2, aV1, aV2));
  }
  catch (const std::bad_alloc&)
  {
    throw; // out of memory: the caller's failure, never a fallback
  }
  catch (const Standard_OutOfMemory&)
  {
    throw; // out of memory: the caller's failure, never a fallback
  }
  catch (const std::exception&)
  {
    return aProbed;
  }
}

// Whether thePC, theC's projection on theS over [theF, theL] at theDev from
// it, strays from the surface further than twice the curve's distance to
// it, probed from thePC's points (a probe that cannot run tells nothing).
Standard_Boolean isStraying(const Handle(Geom_Curve)& theC, const Handle(Geom2d_Curve)& thePC, const Standard_Real theF,
                            const Standard_Real theL, const Handle(Geom_Surface)& theS, const Standard_Real theDev)
{
  const Standard_Real aProbed = ShapeFix_Edge::ProbedDistance(theC, theF, theL, thePC, theF, theL, theS);
  return aProbed < Precision::Infinite() && THE_MARGIN * theDev > 2.0 * aProbed + THE_NEAR_ENOUGH;
}

// theC, placed by theCT, taken into the frame of a surface placed by theST.
Handle(Geom_Curve) inSurfaceFrame(const Handle(Geom_Curve)& theC, const gp_Trsf& theCT, const gp_Trsf& theST)
{
  gp_Trsf aT = theST.Inverted();
  aT.Multiply(theCT);
  if (aT.Form() == gp_Identity)
    return theC;
  return Handle(Geom_Curve)::DownCast(theC->Transformed(aT));
}

// The most polynomial pieces a projection may take: four for each span of
// the 3D curve (its knot spans for a B-spline), at least 32 and at most
// 128.  The projection takes no more pieces than its aim needs; the bound
// ends a curve it cannot follow within its aim with the error reached
// instead of 200 pieces of the highest degree.
Standard_Integer projectionPieces(const Handle(Geom_Curve)& theC, const Standard_Real theF, const Standard_Real theL)
{
  Standard_Integer aSpans = 1;
  try
  {
    const GeomAdaptor_Curve anAd(theC, theF, theL);
    aSpans = anAd.GetType() == GeomAbs_BSplineCurve ? anAd.NbKnots() - 1 : anAd.NbIntervals(GeomAbs_C2);
  }
  catch (const std::bad_alloc&)
  {
    throw; // out of memory: the caller's failure, never a fallback
  }
  catch (const Standard_OutOfMemory&)
  {
    throw; // out of memory: the caller's failure, never a fallback
  }
  catch (const std::exception&)
  {
  }
  return std::clamp(4 * aSpans, 32, 128);
}

// The projection of theC (in the surface's frame) on theS over [theF,
// theL], aiming at theTol: null when it fails, else the curve and in
// theReached the tolerance it needs (its dense deviation with the margin).
Handle(Geom2d_Curve) projected(const Handle(Geom_Curve)& theC, const Standard_Real theF, const Standard_Real theL,
                               const Handle(Geom_Surface)& theS, const Standard_Real theTol, Standard_Real& theReached)
{
  Standard_Real              aDev = Precision::Infinite();
  const Handle(Geom2d_Curve) aPC  = ShapeConstruct_ProjectCurveOnSurface::Perform(
    theC, theF, theL, theS, theTol, aDev, projectionPieces(theC, theF, theL));
  if (aPC.IsNull() || !(aDev < Precision::Infinite()))
    return Handle(Geom2d_Curve)();
  theReached = THE_MARGIN * aDev;
  return aPC;
}

// A copy of theProj (over [theF, theL]) moved by whole periods of theS so
// that its middle lies nearest theNear, the middle of the curve it replaces:
// the projection on a periodic surface lies in a period of its own, the
// replaced curve where the face's loop runs.
Handle(Geom2d_Curve) shiftedNear(const Handle(Geom2d_Curve)& theProj, const gp_Pnt2d& theNear,
                                 const Standard_Real theF, const Standard_Real theL, const Handle(Geom_Surface)& theS)
{
  const Handle(Geom2d_Curve) aCopy = Handle(Geom2d_Curve)::DownCast(theProj->Copy());
  const Standard_Real        aUP = theS->IsUPeriodic() ? theS->UPeriod() : 0.0;
  const Standard_Real        aVP = theS->IsVPeriodic() ? theS->VPeriod() : 0.0;
  if (!(aUP > 0.0) && !(aVP > 0.0))
    return aCopy;
  const Standard_Real aMid  = 0.5 * (theF + theL);
  const gp_Vec2d      aD(aCopy->Value(aMid), theNear);
  const gp_Vec2d      aShift = ShapeAnalysis::WholePeriods(aD, aUP, aVP);
  if (aShift.SquareMagnitude() > 0.0)
    aCopy->Translate(aShift);
  return aCopy;
}

// The least tolerance a fitting of thePC (over [thePF, thePL]) to theC
// (over [theF, theL], in theS's frame) can report: the fitting bounds its
// curve by 1.5 times its largest distance to theC at the 23 even
// parameters of theC's range (never below 1e-7), and at each of them the
// fitted curve's point on theS lies no nearer theC than the surface does.
// That distance is reached from thePC's point of the same share of its
// range by Gauss-Newton steps, which only ever come nearer; across a
// period of a periodic surface the steps are not held.  A sample whose
// steps do not end at a foot of the point (square to the surface) counts
// for nothing.  0 when the surface cannot be evaluated; the samples stop
// once the floor reaches theEnough.
Standard_Real fittingFloor(const Handle(Geom_Curve)& theC, const Standard_Real theF, const Standard_Real theL,
                           const Handle(Geom2d_Curve)& thePC, const Standard_Real thePF, const Standard_Real thePL,
                           const Handle(Geom_Surface)& theS, const Standard_Real theEnough)
{
  constexpr Standard_Integer aNbSamples = 22; // as the fitting measures its result
  try
  {
    Standard_Real aU1 = 0.0, aU2 = 0.0, aV1 = 0.0, aV2 = 0.0;
    theS->Bounds(aU1, aU2, aV1, aV2);
    if (theS->IsUPeriodic())
    {
      aU1 = -Precision::Infinite();
      aU2 = Precision::Infinite();
    }
    if (theS->IsVPeriodic())
    {
      aV1 = -Precision::Infinite();
      aV2 = Precision::Infinite();
    }
    Standard_Real aMax = 0.0;
    for (Standard_Integer i = 0; i <= aNbSamples && !(1.5 * aMax >= theEnough); ++i)
    {
      const Standard_Real s      = Standard_Real(i) / aNbSamples;
      Standard_Boolean    isFoot = Standard_False;
      const Standard_Real aD     = probe(theC->Value(theF * (1.0 - s) + theL * s),
                                         thePC->Value(thePF * (1.0 - s) + thePL * s), theS, aU1, aU2, aV1, aV2, &isFoot);
      if (isFoot)
        aMax = std::max(aMax, aD);
    }
    return std::max(1.5 * aMax, 1.0e-7);
  }
  catch (const std::bad_alloc&)
  {
    throw; // out of memory: the caller's failure, never a fallback
  }
  catch (const Standard_OutOfMemory&)
  {
    throw; // out of memory: the caller's failure, never a fallback
  }
  catch (const std::exception&)
  {
    return 0.0;
  }
}

// The parameter curve thePC, used over [thePF, thePL], fitted to run with
// the 3D curve over [theF, theL] (Approx_SameParameter, aiming at theTol):
// null when the fitting fails or throws, or when it cannot come below
// theBeat (its floor, fittingFloor, is not below it), else the new curve
// over [theF, theL] and in theReached the tolerance it needs, the larger of
// the fitting's own bound and theMeasured, the sampled distance with the
// margin (taken in theS's frame), and in theWorst the parameter of the
// farthest sample.
Handle(Geom2d_Curve) fitted(const Handle(Geom_Curve)& theC, const gp_Trsf& theCT, const Standard_Real theF,
                            const Standard_Real theL, const Handle(Geom2d_Curve)& thePC, const Standard_Real thePF,
                            const Standard_Real thePL, const Handle(Geom_Surface)& theS, const gp_Trsf& theST,
                            const Standard_Real theTol, const Standard_Real theBeat, Standard_Real& theReached,
                            Standard_Real& theMeasured, Standard_Real& theWorst)
{
  if (!(theL > theF) || !(thePL > thePF) || Precision::IsInfinite(theF) || Precision::IsInfinite(theL)
      || Precision::IsInfinite(thePF) || Precision::IsInfinite(thePL))
    return Handle(Geom2d_Curve)();
  try
  {
    const Handle(Geom_Curve) aC = inSurfaceFrame(theC, theCT, theST);
    if (theBeat < Precision::Infinite() && !(fittingFloor(aC, theF, theL, thePC, thePF, thePL, theS, theBeat) < theBeat))
      return Handle(Geom2d_Curve)();
    const Approx_SameParameter aFit(Handle(Adaptor3d_HCurve)(new GeomAdaptor_HCurve(aC, theF, theL)),
                                    Handle(Adaptor2d_HCurve2d)(new Geom2dAdaptor_HCurve(thePC, thePF, thePL)),
                                    Handle(Adaptor3d_HSurface)(new GeomAdaptor_HSurface(theS)), theTol);
    if (!aFit.IsDone() || aFit.Curve2d().IsNull() || Precision::IsInfinite(aFit.ToleranceReached()))
      return Handle(Geom2d_Curve)();
    // A fit whose own bound, or whose measure so far, is not below theBeat
    // cannot win: it is dropped before the whole of it is measured.
    if (!(aFit.ToleranceReached() < theBeat))
      return Handle(Geom2d_Curve)();
    const Handle(Geom2d_Curve) aNew = aFit.Curve2d();
    theMeasured = THE_MARGIN * deviation(aC, gp_Trsf(), aNew, theS, gp_Trsf(), theF, theL, &theWorst, theBeat);
    if (!(theMeasured < theBeat))
      return Handle(Geom2d_Curve)();
    theReached  = std::max(aFit.ToleranceReached(), theMeasured);
    return aNew;
  }
  catch (const std::bad_alloc&)
  {
    throw; // out of memory: the caller's failure, never a fallback
  }
  catch (const Standard_OutOfMemory&)
  {
    throw; // out of memory: the caller's failure, never a fallback
  }
  catch (const std::exception&)
  {
    return Handle(Geom2d_Curve)();
  }
}

// A projection on a periodic surface lies in a period of its own: thePC
// (over [theFirst, theLast] on theFace) is moved by whole periods to meet,
// at a vertex they share, a parameter curve the face has already, so that
// the loop runs on in parameter space across the seam.  On a surface closed
// only within theTol (not by the exact test), a curve along one closing
// side lies as well along the other: it moves by the span there when that
// meets the neighbour and keeps it within the bounds.
void shiftToNeighbour(const Handle(Geom2d_Curve)& thePC, const Standard_Real theFirst, const Standard_Real theLast,
                      const TopoDS_Edge& theEdge, const TopoDS_Face& theFace, const Handle(Geom_Surface)& theS,
                      const Standard_Real theTol)
{
  Standard_Real aUP = theS->IsUPeriodic() ? theS->UPeriod() : 0.0;
  Standard_Real aVP = theS->IsVPeriodic() ? theS->VPeriod() : 0.0;
  Standard_Real aUSpan = 0.0, aVSpan = 0.0;
  ShapeAnalysis::NearlyClosedSpans(*theS, theTol, aUSpan, aVSpan);
  aUP = aUP > 0.0 ? aUP : aUSpan;
  aVP = aVP > 0.0 ? aVP : aVSpan;
  if (!(aUP > 0.0) && !(aVP > 0.0))
    return;
  // Whether the curve moved by theShift stays within the bounds across a
  // direction only nearly closed.
  const auto isWithin = [&](const gp_Vec2d& theShift) {
    Standard_Real aU1 = 0.0, aU2 = 0.0, aV1 = 0.0, aV2 = 0.0;
    theS->Bounds(aU1, aU2, aV1, aV2);
    const Standard_Real aTolU = 1.0e-9 * (aU2 - aU1), aTolV = 1.0e-9 * (aV2 - aV1);
    for (const Standard_Real t : {theFirst, 0.5 * (theFirst + theLast), theLast})
    {
      const gp_Pnt2d aP = thePC->Value(t).Translated(theShift);
      if ((aUSpan > 0.0 && theShift.X() != 0.0 && (aP.X() < aU1 - aTolU || aP.X() > aU2 + aTolU))
          || (aVSpan > 0.0 && theShift.Y() != 0.0 && (aP.Y() < aV1 - aTolV || aP.Y() > aV2 + aTolV)))
        return false;
    }
    return true;
  };
  TopoDS_Vertex aV[2];
  TopExp::Vertices(theEdge, aV[0], aV[1]);
  const gp_Pnt2d anEnds[2] = {thePC->Value(theFirst), thePC->Value(theLast)};
  for (TopExp_Explorer anExp(theFace, TopAbs_EDGE); anExp.More(); anExp.Next())
  {
    const TopoDS_Edge& anOther = TopoDS::Edge(anExp.Current());
    Standard_Real      aF = 0.0, aL = 0.0;
    if (anOther.IsSame(theEdge))
      continue;
    const Handle(Geom2d_Curve) anOtherPC = BRep_Tool::CurveOnSurface(anOther, theFace, aF, aL);
    if (anOtherPC.IsNull())
      continue;
    TopoDS_Vertex aW[2];
    TopExp::Vertices(anOther, aW[0], aW[1]);
    for (int i = 0; i < 2; ++i)
      for (int j = 0; j < 2; ++j)
      {
        if (aV[i].IsNull() || !aV[i].IsSame(aW[j]))
          continue;
        const gp_Vec2d aD(anEnds[i], anOtherPC->Value(j == 0 ? aF : aL));
        const gp_Vec2d aShift = ShapeAnalysis::WholePeriods(aD, aUP, aVP);
        if (aShift.SquareMagnitude() > 0.0 && isWithin(aShift))
          thePC->Translate(aShift);
        return;
      }
  }
}
} // namespace

Standard_Real ShapeFix_Edge::ProbedDistance(const Handle(Geom_Curve)& theC, const Standard_Real theF,
                                            const Standard_Real theL, const Handle(Geom2d_Curve)& thePC,
                                            const Standard_Real thePF, const Standard_Real thePL,
                                            const Handle(Geom_Surface)& theS)
{
  constexpr Standard_Integer aNbProbes = 9;
  Standard_Real              aU1 = 0.0, aU2 = 0.0, aV1 = 0.0, aV2 = 0.0;
  Standard_Real              aMax = 0.0;
  try
  {
    theS->Bounds(aU1, aU2, aV1, aV2);
    for (Standard_Integer i = 0; i < aNbProbes; ++i)
    {
      const Standard_Real s = Standard_Real(i) / (aNbProbes - 1);
      aMax = std::max(aMax, probe(theC->Value(theF + (theL - theF) * s), thePC->Value(thePF + (thePL - thePF) * s),
                                  theS, aU1, aU2, aV1, aV2));
    }
  }
  catch (const std::bad_alloc&)
  {
    throw; // out of memory: the caller's failure, never a fallback
  }
  catch (const Standard_OutOfMemory&)
  {
    throw; // out of memory: the caller's failure, never a fallback
  }
  catch (const std::exception&)
  {
    // A surface that cannot be evaluated there bounds nothing.
    return Precision::Infinite();
  }
  return aMax;
}

Standard_Boolean ShapeFix_Edge::FixAddPCurve(const TopoDS_Edge& theEdge, const TopoDS_Face& theFace,
                                             const Standard_Real theMaxDeviation, const Standard_Boolean theToKeepBeyond)
{
  myStatus    = 0;
  myDeviation = 0.0;
  const Handle(Geom_Plane) aPlane = Handle(Geom_Plane)::DownCast(BRep_Tool::Surface(theFace));
  if (aPlane.IsNull())
  {
    if (theMaxDeviation > 0.0 && storedOn(theEdge, theFace) == nullptr)
      return addProjection(theEdge, theFace, theMaxDeviation, theToKeepBeyond);
    if (storedOn(theEdge, theFace) == nullptr || !(theMaxDeviation > 0.0))
      myStatus = bit(ShapeExtend_FAIL1);
    return Standard_False;
  }
  if (storedOn(theEdge, theFace) != nullptr)
    return Standard_False;
  Standard_Real        aFirst = 0.0, aLast = 0.0;
  Handle(Geom2d_Curve) aPC = BRep_Tool::CurveOnSurface(theEdge, theFace, aFirst, aLast);
  const Handle(Geom_Curve) aC = BRep_Tool::Curve(theEdge, aFirst, aLast);
  if (aC.IsNull())
  {
    myStatus = bit(ShapeExtend_FAIL1);
    return Standard_False;
  }
  if (aPC.IsNull())
    aPC = projectOnPlane(aC, aPlane->Position(), aFirst, aLast);
  if (aPC.IsNull())
  {
    myStatus = bit(ShapeExtend_FAIL1);
    return Standard_False;
  }
  BRep_Builder aB;
  aB.UpdateEdge(theEdge, aPC, theFace, 0.0);
  aB.Range(theEdge, theFace, aFirst, aLast);
  const Standard_Real aDev = deviation(aC, gp_Trsf(), aPC, aPlane, gp_Trsf(), aFirst, aLast);
  if (aDev * THE_MARGIN > BRep_Tool::Tolerance(theEdge))
    aB.UpdateEdge(theEdge, aDev * THE_MARGIN);
  myDeviation = aDev;
  myStatus    = bit(ShapeExtend_DONE1);
  if (theMaxDeviation > 0.0 && aDev > theMaxDeviation)
    myStatus |= bit(ShapeExtend_DONE2);
  const Standard_Integer aKept = myStatus;
  FixVertexTolerance(theEdge);
  myStatus |= aKept;
  return Standard_True;
}

Standard_Boolean ShapeFix_Edge::addProjection(const TopoDS_Edge& theEdge, const TopoDS_Face& theFace,
                                              const Standard_Real theMaxDeviation, const Standard_Boolean theToKeepBeyond)
{
  Standard_Real              aFirst = 0.0, aLast = 0.0, aDev = 0.0;
  const Handle(Geom_Curve)   aC = BRep_Tool::Curve(theEdge, aFirst, aLast);
  const Handle(Geom_Surface) aS = BRep_Tool::Surface(theFace);
  const Standard_Real        anEdgeTol = BRep_Tool::Tolerance(theEdge);
  // First within the fitting's aim in the pieces the 3D curve calls for; a
  // projection that strays from the surface further than twice the curve's
  // distance to it (it needs a tolerance the geometry does not) is made
  // again within the edge's tolerance in up to 200 pieces, the better of
  // the two kept, and none when that second one fails or lies beyond
  // theMaxDeviation (unless theToKeepBeyond: the better of the two made is
  // kept then).  The second is the first again, and is not made, when the
  // curve's distance to the surface set the first one's aim (a finer
  // tolerance changes nothing) and it took fewer pieces than it could.
  Standard_Real              anAim  = 0.0;
  const Standard_Real        aTol   = std::max(anEdgeTol, THE_FIT_AIM);
  const Standard_Integer     aPieces = aC.IsNull() ? 0 : projectionPieces(aC, aFirst, aLast);
  Handle(Geom2d_Curve) aPC =
    aC.IsNull() ? Handle(Geom2d_Curve)()
                : ShapeConstruct_ProjectCurveOnSurface::Perform(aC, aFirst, aLast, aS, aTol, aDev, aPieces, &anAim);
  const Handle(Geom2d_BSplineCurve) aFit    = Handle(Geom2d_BSplineCurve)::DownCast(aPC);
  const Standard_Boolean            isFinal = anAim > aTol && !aFit.IsNull() && aFit->NbKnots() - 1 < aPieces;
  if (!aPC.IsNull() && !isFinal && isStraying(aC, aPC, aFirst, aLast, aS, aDev))
  {
    Standard_Real              aFinerDev = Precision::Infinite();
    const Handle(Geom2d_Curve) aFiner =
      ShapeConstruct_ProjectCurveOnSurface::Perform(aC, aFirst, aLast, aS, anEdgeTol, aFinerDev);
    if (!theToKeepBeyond && (aFiner.IsNull() || aFinerDev > theMaxDeviation))
      aPC.Nullify();
    else if (!aFiner.IsNull() && aFinerDev < aDev)
    {
      aPC  = aFiner;
      aDev = aFinerDev;
    }
  }
  if (aPC.IsNull() || (aDev > theMaxDeviation && !theToKeepBeyond))
  {
    myStatus = bit(ShapeExtend_FAIL1);
    return Standard_False;
  }
  shiftToNeighbour(aPC, aFirst, aLast, theEdge, theFace, aS, aTol);
  BRep_Builder aB;
  aB.UpdateEdge(theEdge, aPC, theFace, 0.0);
  aB.Range(theEdge, theFace, aFirst, aLast);
  if (aDev * THE_MARGIN > BRep_Tool::Tolerance(theEdge))
    aB.UpdateEdge(theEdge, aDev * THE_MARGIN);
  FixVertexTolerance(theEdge);
  myDeviation = aDev;
  myStatus    = bit(ShapeExtend_DONE1);
  if (aDev > theMaxDeviation)
    myStatus |= bit(ShapeExtend_DONE2);
  return Standard_True;
}

Standard_Boolean ShapeFix_Edge::FixSameParameter(const TopoDS_Edge& theEdge, const Standard_Real theTolerance)
{
  myStatus          = 0;
  BRep_TEdge* anE   = tedge(theEdge);
  BRep_Builder aB;
  if (anE->Curve().IsNull() || anE->CurvesOnSurface().empty())
  {
    aB.SameParameter(theEdge, Standard_True);
    return Standard_False;
  }
  const Handle(Geom_Curve) aC  = anE->Curve();
  const Standard_Real      aF3 = anE->First(), aL3 = anE->Last();
  const gp_Trsf            aCT = anE->CurveLocation().Transformation();
  // The tolerance that a parameter curve must meet to be kept as it is
  // (never below the confusion distance, under which nothing is worth a
  // fitting), the one that fitting aims at, and the one above which the
  // projection is tried.  The edge's own tolerance counts only up to
  // THE_NEAR_ENOUGH: one raised before (by a curve replaced since, or by a
  // step that measured less well) is no reason to keep a curve that a
  // fitting or a projection brings nearer.
  const Standard_Real aTarget =
    std::max({theTolerance, std::min(anE->Tolerance(), THE_NEAR_ENOUGH), Precision::Confusion()});
  const Standard_Real aFitAim  = std::max(aTarget, THE_FIT_AIM);
  const Standard_Real aProjectAbove = std::max(aTarget, THE_NEAR_ENOUGH);
  Standard_Boolean    aFailed  = Standard_False;
  Standard_Real       aNeeded  = 0.0;
  // An edge measured before and unchanged since: measured again, its curves
  // would need the tolerance recorded, and be kept when that is within this
  // target (nothing is tried) or when the target is the one they were kept
  // against (the same fittings and projections would be tried on the same
  // curves, and lose again).
  Standard_Real          aRecorded = 0.0, aKeptAgainst = -1.0;
  const Standard_Boolean isKnown =
    anE->RecordedDeviation(aRecorded, aKeptAgainst) && (aRecorded <= aTarget || aKeptAgainst == aTarget);
  if (isKnown)
    aNeeded = aRecorded;
  // What a later call would measure on the curves left (their sampled
  // distance with the margin, as the first test below takes it): known
  // while each curve is kept, or fitted with the edge and the surface both
  // unplaced (the fitting measured it in the same frame); and whether every
  // curve was kept as it was.
  const Standard_Boolean isUnplaced = aCT.Form() == gp_Identity;
  Standard_Real          aMeasured  = aRecorded;
  Standard_Boolean       isExact    = Standard_True, isKept = Standard_True;
  std::vector<BRep_TEdge::CurveOnSurface>  aNone;
  std::vector<BRep_TEdge::CurveOnSurface>& aToMeasure = isKnown ? aNone : anE->ChangeCurvesOnSurface();
  for (BRep_TEdge::CurveOnSurface& aCS : aToMeasure)
  {
    const gp_Trsf          aST        = aCS.Location.Transformation();
    const Standard_Boolean isRanged   = Abs(aCS.First - aF3) <= Precision::PConfusion()
                                      && Abs(aCS.Last - aL3) <= Precision::PConfusion();
    Handle(Geom2d_Curve)   aCurves[2] = {aCS.PCurve, aCS.PCurve2};
    Standard_Real          aTols[2]   = {0.0, 0.0};
    Standard_Real          aWorst[2]  = {aF3, aF3}; // where each curve strays furthest
    Standard_Real          aExact[2]  = {0.0, 0.0}; // as a later call would measure them, or -1
    Standard_Boolean       isOk       = Standard_True;
    Standard_Boolean       isFitted   = Standard_False;
    Standard_Boolean       isProjected = Standard_False;
    for (Standard_Integer k = 0; k < 2; ++k)
    {
      const Handle(Geom2d_Curve) aPC = k == 0 ? aCS.PCurve : aCS.PCurve2;
      if (aPC.IsNull())
        continue;
      // First the curve as it is, or given the 3D range by a linear change
      // of its parameter; fitting only where that misses the tolerance.
      Handle(Geom2d_Curve) aMapped = isRanged ? aPC : reparameterised(aPC, aCS.First, aCS.Last, aF3, aL3);
      if (aMapped.IsNull())
        aMapped = mappedAsBSpline(aPC, aCS.First, aCS.Last, aF3, aL3);
      Standard_Real aTol = Precision::Infinite();
      if (!aMapped.IsNull())
        aTol = THE_MARGIN * deviation(aC, aCT, aMapped, aCS.Surface, aST, aF3, aL3, &aWorst[k]);
      aExact[k] = aTol;
      if (!(aTol <= aTarget))
      {
        // The mapped curve, when there is one, is fitted: the fitting's own
        // first test compares the ranges mapped linearly, so it would take
        // a curve that only needs that map (a circle over a shifted range)
        // as already fine.
        Standard_Real              aReached = Precision::Infinite(), aFitMeasured = 0.0, aFitWorst = aF3;
        const Handle(Geom2d_Curve) aFit =
          aMapped.IsNull()
            ? fitted(aC, aCT, aF3, aL3, aPC, aCS.First, aCS.Last, aCS.Surface, aST, aFitAim, aTol, aReached,
                     aFitMeasured, aFitWorst)
            : fitted(aC, aCT, aF3, aL3, aMapped, aF3, aL3, aCS.Surface, aST, aFitAim, aTol, aReached, aFitMeasured,
                     aFitWorst);
        if (!aFit.IsNull() && aReached < aTol)
        {
          aMapped  = aFit;
          aTol     = aReached;
          aWorst[k] = aFitWorst;
          isFitted = Standard_True;
          aExact[k] = isUnplaced && aST.Form() == gp_Identity ? aFitMeasured : -1.0;
        }
      }
      aCurves[k] = aMapped;
      aTols[k]   = aTol;
    }
    // Where the fitting left more than THE_NEAR_ENOUGH (or could not run), the projection
    // of the 3D curve on the surface, which runs with it by construction
    // and lies at its true distance; each curve of a seam takes it in its
    // own period.  Only then does the tolerance grow to what the better
    // curve needs.
    Handle(Geom2d_Curve) aProj;
    Standard_Real        aProjTol = Precision::Infinite();
    for (Standard_Integer k = 0; k < 2; ++k)
    {
      const Handle(Geom2d_Curve) aPC = k == 0 ? aCS.PCurve : aCS.PCurve2;
      if (aPC.IsNull() || aTols[k] <= aProjectAbove)
        continue;
      // A curve within twice the probed distance of the 3D curve to the
      // surface (plus THE_NEAR_ENOUGH) is as near as the geometry allows.
      if (!aCurves[k].IsNull()
          && aTols[k] <= 2.0 * nearestAllowed(inSurfaceFrame(aC, aCT, aST), aCurves[k], aF3, aL3, aCS.Surface, aWorst[k])
                           + THE_NEAR_ENOUGH)
        continue;
      if (aProj.IsNull() && !(aProjTol == 0.0))
      {
        aProj = projected(inSurfaceFrame(aC, aCT, aST), aF3, aL3, aCS.Surface, aFitAim, aProjTol);
        if (aProj.IsNull())
          aProjTol = 0.0; // tried, and failed
      }
      if (aProj.IsNull() || !(aProjTol < aTols[k]))
        continue;
      const gp_Pnt2d aNear = aCurves[k].IsNull() ? aPC->Value(0.5 * (aCS.First + aCS.Last))
                                                 : aCurves[k]->Value(0.5 * (aF3 + aL3));
      aCurves[k] = shiftedNear(aProj, aNear, aF3, aL3, aCS.Surface);
      aTols[k]   = aProjTol;
      aExact[k]  = -1.0;
      isProjected = Standard_True;
    }
    isOk = (aCS.PCurve.IsNull() || !aCurves[0].IsNull()) && (aCS.PCurve2.IsNull() || !aCurves[1].IsNull());
    if (!isOk)
    {
      // Neither re-parameterised nor fitted: the edge stays marked not
      // same-parameter, this parameter curve as it was.
      aFailed = Standard_True;
      continue;
    }
    if (!isRanged)
      myStatus |= bit(ShapeExtend_DONE2);
    if (isFitted)
      myStatus |= bit(ShapeExtend_DONE3);
    if (isProjected)
      myStatus |= bit(ShapeExtend_DONE4);
    isKept = isKept && !isFitted && !isProjected;
    for (const Standard_Real anExact : aExact)
    {
      isExact   = isExact && anExact >= 0.0;
      aMeasured = std::max(aMeasured, anExact);
    }
    aCS.PCurve  = aCurves[0];
    aCS.PCurve2 = aCurves[1];
    aCS.First   = aF3;
    aCS.Last    = aL3;
    aNeeded     = std::max({aNeeded, aTols[0], aTols[1]});
  }
  const Standard_Real aTol = std::max({theTolerance, aNeeded, Precision::Confusion()});
  if (aTol > anE->Tolerance())
  {
    aB.UpdateEdge(theEdge, aTol);
    myStatus |= bit(ShapeExtend_DONE1);
  }
  else if (!aFailed && aTol < anE->Tolerance())
  {
    // Every parameter curve measured and within aTol: the edge's tolerance
    // is what its curves need (its vertices keep theirs).
    anE->Tolerance(aTol);
    myStatus |= bit(ShapeExtend_DONE5);
  }
  if (aFailed)
    myStatus |= bit(ShapeExtend_FAIL2);
  else
    aB.SameRange(theEdge, Standard_True);
  aB.SameParameter(theEdge, !aFailed);
  // Kept for the next call: what the curves left need, and the target they
  // were kept against (none when a curve changed: a later call would try
  // again on the new curve).
  if (!aFailed && isExact)
    anE->RecordDeviation(aMeasured, isKnown ? aKeptAgainst : (isKept ? aTarget : -1.0));
  const Standard_Integer aKept = myStatus;
  FixVertexTolerance(theEdge);
  myStatus |= aKept;
  return ShapeExtend::DecodeStatus(myStatus, ShapeExtend_DONE);
}

Standard_Boolean ShapeFix_Edge::FixVertexTolerance(const TopoDS_Edge& theEdge)
{
  myStatus               = 0;
  const BRep_TEdge* anE  = tedge(theEdge);
  const gp_Trsf     anET = theEdge.Location().Transformation();
  BRep_Builder      aB;
  const TopoDS_Edge aForward = TopoDS::Edge(theEdge.Oriented(TopAbs_FORWARD));
  for (TopoDS_Iterator anIt(aForward); anIt.More(); anIt.Next())
  {
    const TopoDS_Vertex aV = TopoDS::Vertex(anIt.Value());
    const TopAbs_Orientation anOr = aV.Orientation();
    if (anOr != TopAbs_FORWARD && anOr != TopAbs_REVERSED)
      continue;
    const Standard_Boolean isFirst = anOr == TopAbs_FORWARD;
    const gp_Pnt           aP      = BRep_Tool::Pnt(aV);
    Standard_Real          aTol    = anE->Tolerance();
    if (!anE->Curve().IsNull())
    {
      gp_Trsf aT = anET;
      aT.Multiply(anE->CurveLocation().Transformation());
      const gp_Pnt anEnd = anE->Curve()->Value(isFirst ? anE->First() : anE->Last()).Transformed(aT);
      aTol               = std::max(aTol, aP.Distance(anEnd));
    }
    for (const BRep_TEdge::CurveOnSurface& aCS : anE->CurvesOnSurface())
    {
      gp_Trsf aT = anET;
      aT.Multiply(aCS.Location.Transformation());
      for (const Handle(Geom2d_Curve)& aPC : {aCS.PCurve, aCS.PCurve2})
      {
        if (aPC.IsNull())
          continue;
        const gp_Pnt2d aUV = aPC->Value(isFirst ? aCS.First : aCS.Last);
        aTol               = std::max(aTol, aP.Distance(aCS.Surface->Value(aUV.X(), aUV.Y()).Transformed(aT)));
      }
    }
    if (aTol > BRep_Tool::Tolerance(aV))
    {
      aB.UpdateVertex(aV, aTol);
      myStatus |= bit(ShapeExtend_DONE1);
    }
  }
  return myStatus != 0;
}

Standard_Boolean ShapeFix_Edge::FixReversed2d(const TopoDS_Edge& theEdge, const TopoDS_Face& theFace)
{
  myStatus                         = 0;
  BRep_TEdge::CurveOnSurface* aCS = storedOn(theEdge, theFace);
  if (aCS == nullptr || !aCS->PCurve2.IsNull())
    return Standard_False;
  TopoDS_Vertex aV1, aV2;
  TopExp::Vertices(theEdge, aV1, aV2, Standard_False);
  gp_Pnt aP1, aP2;
  if (!aV1.IsNull() && !aV2.IsNull())
  {
    aP1 = BRep_Tool::Pnt(aV1);
    aP2 = BRep_Tool::Pnt(aV2);
  }
  else
  {
    Standard_Real            aF = 0.0, aL = 0.0;
    const Handle(Geom_Curve) aC = BRep_Tool::Curve(theEdge, aF, aL);
    if (aC.IsNull())
      return Standard_False;
    aP1 = aC->Value(aF);
    aP2 = aC->Value(aL);
  }
  const Handle(Geom_Surface) aS = BRep_Tool::Surface(theFace);
  // The parameters of the parameter curve compared with the points aP1, aP2.
  Standard_Real aT1 = aCS->First, aT2 = aCS->Last;
  // A closed edge (its ends on one point) tells no way by its ends: it is
  // judged at the quarters of its 3D curve, or left as it is without one.
  Standard_Real aTol = Precision::Confusion();
  if (!aV1.IsNull() && !aV2.IsNull())
    aTol = std::max({aTol, BRep_Tool::Tolerance(aV1), BRep_Tool::Tolerance(aV2)});
  if (aP1.Distance(aP2) <= aTol)
  {
    Standard_Real            aF = 0.0, aL = 0.0;
    const Handle(Geom_Curve) aC = BRep_Tool::Curve(theEdge, aF, aL);
    if (aC.IsNull())
      return Standard_False;
    aP1 = aC->Value(0.75 * aF + 0.25 * aL);
    aP2 = aC->Value(0.25 * aF + 0.75 * aL);
    // A 3D curve shrunk to a point (an edge on a pole) tells no way either.
    if (aP1.Distance(aP2) <= aTol)
      return Standard_False;
    aT1 = 0.75 * aCS->First + 0.25 * aCS->Last;
    aT2 = 0.25 * aCS->First + 0.75 * aCS->Last;
  }
  const gp_Pnt2d aUV1 = aCS->PCurve->Value(aT1), aUV2 = aCS->PCurve->Value(aT2);
  const gp_Pnt   aQ1 = aS->Value(aUV1.X(), aUV1.Y()), aQ2 = aS->Value(aUV2.X(), aUV2.Y());
  if (!(aQ1.Distance(aP2) + aQ2.Distance(aP1) < aQ1.Distance(aP1) + aQ2.Distance(aP2)))
    return Standard_False;
  Handle(Geom2d_Curve) aReversed = aCS->PCurve->Reversed();
  Standard_Real        aFirst    = aCS->PCurve->ReversedParameter(aCS->Last);
  Standard_Real        aLast     = aCS->PCurve->ReversedParameter(aCS->First);
  // Kept over the range it had, where its kind allows it.
  if (const Handle(Geom2d_Curve) aSame = reparameterised(aReversed, aFirst, aLast, aCS->First, aCS->Last))
  {
    aReversed = aSame;
    aFirst    = aCS->First;
    aLast     = aCS->Last;
  }
  BRep_Builder aB;
  aB.UpdateEdge(theEdge, aReversed, theFace, 0.0);
  aB.Range(theEdge, theFace, aFirst, aLast);
  myStatus = bit(ShapeExtend_DONE1);
  return Standard_True;
}

Standard_Boolean ShapeFix_Edge::FixCurve3dEnds(const TopoDS_Edge& theEdge, const Standard_Real thePrec,
                                               const Standard_Real theMaxMove, const TopoDS_Vertex& theVertex)
{
  myStatus = ShapeExtend::EncodeStatus(ShapeExtend_OK);
  const TopoDS_Edge        anEdge = TopoDS::Edge(theEdge.Oriented(TopAbs_FORWARD));
  Standard_Real            aF = 0.0, aL = 0.0;
  const Handle(Geom_Curve) aC = BRep_Tool::Curve(anEdge, aF, aL);
  TopoDS_Vertex            aV1, aV2;
  TopExp::Vertices(anEdge, aV1, aV2);
  if (aC.IsNull() || aV1.IsNull() || aV2.IsNull() || BRep_Tool::Degenerated(anEdge) || !(aL > aF))
    return Standard_False;
  const gp_Pnt aP1 = BRep_Tool::Pnt(aV1), aP2 = BRep_Tool::Pnt(aV2);
  gp_Vec       aMove1(aC->Value(aF), aP1), aMove2(aC->Value(aL), aP2);
  const auto   isToMove = [&](const gp_Vec& theMove) {
    return theMove.Magnitude() > thePrec && theMove.Magnitude() <= theMaxMove;
  };
  const bool toMove1 = isToMove(aMove1) && (theVertex.IsNull() || theVertex.IsSame(aV1));
  const bool toMove2 = isToMove(aMove2) && (theVertex.IsNull() || theVertex.IsSame(aV2));
  if (!toMove1 && !toMove2)
    return Standard_False;
  if (!toMove1)
    aMove1 = gp_Vec(0.0, 0.0, 0.0);
  if (!toMove2)
    aMove2 = gp_Vec(0.0, 0.0, 0.0);
  const BRep_Builder       aB;
  const Handle(Geom_Curve) aBent = ShapeFix_CurveBend::Bent(aC, aF, aL, aMove1, aMove2);
  if (!aBent.IsNull())
  {
    aB.UpdateEdge(anEdge, aBent, BRep_Tool::Tolerance(anEdge));
    aB.Range(anEdge, aF, aL, Standard_True);
    myStatus |= ShapeExtend::EncodeStatus(ShapeExtend_DONE1);
    return Standard_True;
  }
  // Along the curve: the point nearest the vertex by Newton's steps on
  // |C(t) - P|^2 from the end, each kept only when it comes nearer.
  const auto along = [&](const gp_Pnt& theP, const Standard_Real theFrom, Standard_Real& theT) {
    Standard_Real t     = theFrom;
    double        aDist = theP.Distance(aC->Value(t));
    for (int anIter = 0; anIter < 30; ++anIter)
    {
      gp_Pnt aP;
      gp_Vec aD1, aD2;
      aC->D2(t, aP, aD1, aD2);
      const gp_Vec aR(theP, aP);
      const double aDen = aD1.SquareMagnitude() + aR.Dot(aD2);
      if (!(aDen > 0.0))
        break;
      const double aNewT    = t - aR.Dot(aD1) / aDen;
      const double aNewDist = theP.Distance(aC->Value(aNewT));
      if (!(aNewDist < aDist))
        break;
      t = aNewT, aDist = aNewDist;
    }
    theT = t;
    return aDist;
  };
  Standard_Real aNewF = aF, aNewL = aL;
  if (toMove1 && !(along(aP1, aF, aNewF) <= 0.1 * aMove1.Magnitude() && std::abs(aNewF - aF) <= 0.25 * (aL - aF)))
    aNewF = aF;
  if (toMove2 && !(along(aP2, aL, aNewL) <= 0.1 * aMove2.Magnitude() && std::abs(aNewL - aL) <= 0.25 * (aL - aF)))
    aNewL = aL;
  if ((aNewF == aF && aNewL == aL) || !(aNewL > aNewF))
    return Standard_False;
  BRep_TEdge*         anE    = static_cast<BRep_TEdge*>(anEdge.TShape().get());
  const Standard_Real aScale = 1.0e-12 * (1.0 + std::abs(aF) + std::abs(aL));
  for (BRep_TEdge::CurveOnSurface& aCS : anE->ChangeCurvesOnSurface())
    if (std::abs(aCS.First - aF) <= aScale && std::abs(aCS.Last - aL) <= aScale)
    {
      aCS.First = aNewF;
      aCS.Last  = aNewL;
    }
  aB.Range(anEdge, aNewF, aNewL, Standard_True);
  myStatus |= ShapeExtend::EncodeStatus(ShapeExtend_DONE2);
  return Standard_True;
}

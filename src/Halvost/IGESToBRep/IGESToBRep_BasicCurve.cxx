/*
 * Converts IGES curve entities into Geom curves of space or Geom2d curves of the plane. Two entry
 * points choose a method by entity kind and turn a kernel failure into a null result; the 3D one
 * also applies the unit factor, so the methods below it return unscaled geometry. The 2D methods
 * keep X and Y only, and the two spline ones first run their 3D counterpart and project its
 * result. Tolerances and the transfer mode live in the base tool and are shared between calls, so
 * a method that sets them affects what is read after it.
 */
#include <IGESToBRep_BasicCurve.hxx>

#include <ElCLib.hxx>
#include <Geom2d_Circle.hxx>
#include <Geom2d_Ellipse.hxx>
#include <Geom2d_Hyperbola.hxx>
#include <Geom2d_Line.hxx>
#include <Geom2d_Parabola.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Ellipse.hxx>
#include <Geom_Hyperbola.hxx>
#include <Geom_Line.hxx>
#include <Geom_Parabola.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <IGESConvGeom.hxx>
#include <IGESData_ToolLocation.hxx>
#include <IGESToBRep_SplineKnots.hxx>
#include <Precision.hxx>
#include <ShapeConstruct_Curve.hxx>
#include <Standard_Failure.hxx>
#include <Standard_OutOfMemory.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TColgp_Array1OfPnt2d.hxx>
#include <gp_Lin.hxx>
#include <gp_Lin2d.hxx>

#include <algorithm>
#include <vector>

namespace
{
constexpr Standard_Real THE_2PI = 6.283185307179586;

// The linear part of the entity's transformation applied to a direction.
gp_Dir transformedDirection(const Handle(IGESData_IGESEntity)& theStart, const gp_XYZ& theDir)
{
  // The translation is cleared because a direction must only be turned: with it left in, (1,0,0)
  // under a shift by (5,0,0) would become (6,0,0) before being normalised. The gp_Dir constructor
  // throws on a null vector, so a matrix that flattens the direction ends in Standard_Failure.
  gp_GTrsf aLoc = theStart->Location();
  aLoc.SetTranslationPart(gp_XYZ(0.0, 0.0, 0.0));
  gp_XYZ aDir = theDir;
  aLoc.Transforms(aDir);
  return gp_Dir(aDir);
}

// The range of an open circle or ellipse: the end goes one turn further
// when it comes before the start; false when both coincide within theTol.
Standard_Boolean closedConicRange(const Standard_Real theTol, Standard_Real& theT1, Standard_Real& theT2)
{
  // Example: a start of 5.5 and an end of 0.5 give an end of about 6.783, an arc of 1.283 across
  // the zero angle. A start that exceeds the end by no more than theTol gets no extra turn, so
  // nearly equal angles are reported as coincident and not as a full turn.
  if (theT1 > theT2 && theT1 - theT2 > theTol)
    theT2 += THE_2PI;
  return std::abs(theT1 - theT2) > theTol;
}

// The line of a segment between two points: its range, with infinite ends
// brought to the infinite value.
void lineRange(const Standard_Real theLength, Standard_Real& theT1, Standard_Real& theT2)
{
  theT1 = 0.0;
  theT2 = theLength;
  if (Precision::IsNegativeInfinite(theT1))
    theT1 = -Precision::Infinite();
  // Replaces a length that counts as infinite with the one value the kernel uses for it, so that
  // the trimming range stays finite as a number.
  if (Precision::IsPositiveInfinite(theT2))
    theT2 = Precision::Infinite();
}

// The X and Y of a B-spline of space as a B-spline of the plane.
Handle(Geom2d_BSplineCurve) projected(const Handle(Geom_BSplineCurve)& theCurve)
{
  // Dropping Z is a linear map, so poles can be projected one by one while knots, multiplicities,
  // weights and degree stay as they are. A parameter therefore names the same point on both
  // curves, which Transfer2dBSplineCurve relies on when it reuses the trimming range.
  TColgp_Array1OfPnt2d aPoles(1, theCurve->NbPoles());
  for (Standard_Integer i = 1; i <= theCurve->NbPoles(); ++i)
    aPoles.SetValue(i, gp_Pnt2d(theCurve->Pole(i).X(), theCurve->Pole(i).Y()));
  TColStd_Array1OfReal    aKnots(1, theCurve->NbKnots());
  TColStd_Array1OfInteger aMults(1, theCurve->NbKnots());
  theCurve->Knots(aKnots);
  theCurve->Multiplicities(aMults);
  // The weights are read only for a rational curve; the other case uses the constructor without
  // weights, so the plane curve is non-rational too.
  if (!theCurve->IsRational())
    return new Geom2d_BSplineCurve(aPoles, aKnots, aMults, theCurve->Degree(), Standard_False);
  TColStd_Array1OfReal aWeights(1, theCurve->NbPoles());
  theCurve->Weights(aWeights);
  return new Geom2d_BSplineCurve(aPoles, aWeights, aKnots, aMults, theCurve->Degree(), Standard_False);
}

// Copious data as a polyline of degree 1 with chord-length knots.  The
// points come from theGet(i), i = 1 .. NbPoints; repeated points are left
// out.
template <class TheBSpline, class ThePoles, class TheGet>
Standard_Handle<TheBSpline> copiousPolyline(IGESToBRep_CurveAndSurface& theTool, const Handle(IGESGeom_CopiousData)& theStart,
                                   const TheGet& theGet)
{
  // Another form number only causes a warning; the points are still read and joined in order.
  const Standard_Integer aForm = theStart->FormNumber();
  if (aForm != 11 && aForm != 12 && aForm != 63)
    theTool.SendWarning(theStart, Message_Msg("IGES_1240"));
  const Standard_Integer aNb = theStart->NbPoints();
  if (aNb <= 1)
  {
    theTool.SendFail(theStart, Message_Msg("IGES_1195"));
    return nullptr;
  }
  using Pnt = decltype(theGet(1));
  // Each point is compared with the last one kept, so only consecutive repeats go. A last point
  // equal to the first stays, and a closed polyline remains closed. The limit is the smallest
  // normal double, so in effect only coincident points are dropped; they would give two equal
  // knots, which the B-spline constructor refuses.
  std::vector<Pnt> aPoints;
  aPoints.reserve(static_cast<std::size_t>(aNb));
  aPoints.push_back(theGet(1));
  for (Standard_Integer i = 2; i <= aNb; ++i)
  {
    const Pnt aP = theGet(i);
    if (aP.Distance(aPoints.back()) > 2.2250738585072014e-308)
      aPoints.push_back(aP);
  }
  const Standard_Integer aNbKept = static_cast<Standard_Integer>(aPoints.size());
  // Reached when the points all coincide: one pole cannot carry a curve of degree 1.
  if (aNbKept == 1)
  {
    theTool.SendFail(theStart, Message_Msg("IGES_1235"));
    return nullptr;
  }
  // Example: the points (0,0), (3,4), (3,4), (3,10) keep three poles with knots 0, 5, 11 and
  // multiplicities 2, 1, 2. Their sum, 5, is the number of poles plus the degree plus one, as a
  // non-periodic B-spline needs.
  ThePoles                aPoles(1, aNbKept);
  TColStd_Array1OfReal    aKnots(1, aNbKept);
  TColStd_Array1OfInteger aMults(1, aNbKept);
  Standard_Real           aLength = 0.0;
  for (Standard_Integer i = 1; i <= aNbKept; ++i)
  {
    aPoles.SetValue(i, aPoints[i - 1]);
    if (i > 1)
      aLength += aPoints[i - 1].Distance(aPoints[i - 2]);
    aKnots.SetValue(i, aLength);
    aMults.SetValue(i, 1);
  }
  // Degree plus one at both ends makes the curve start at the first pole and stop at the last.
  // With two points these are the only knots.
  aMults.SetValue(1, 2);
  aMults.SetValue(aNbKept, 2);
  return new TheBSpline(aPoles, aKnots, aMults, 1);
}

// The knot and weight check of a B-spline curve: a warning when the
// weights spread over more than 1000, a fail for each decreasing pair of
// knots; knots that pass are made strictly increasing.
Standard_Boolean checkCurveKnotsAndWeights(IGESToBRep_CurveAndSurface&          theTool,
                                           const Handle(IGESGeom_BSplineCurve)& theStart,
                                           TColStd_Array1OfReal& theKnots, const TColStd_Array1OfReal& theWeights)
{
  // The test is on the difference between the greatest and the least weight, not on their ratio: 1
  // and 1001.5 give the warning, 1 and 1001 do not. It never stops the transfer.
  if (!theStart->IsPolynomial(Standard_False))
  {
    Standard_Real aMin = theWeights.Value(theWeights.Lower()), aMax = aMin;
    for (Standard_Integer i = theWeights.Lower(); i <= theWeights.Upper(); ++i)
    {
      aMin = std::min(aMin, theWeights.Value(i));
      aMax = std::max(aMax, theWeights.Value(i));
    }
    if (aMax - aMin > 1000.0)
      theTool.SendWarning(theStart, Message_Msg("IGES_1374"));
  }
  Standard_Boolean isOk = Standard_True;
  // The loop does not stop at the first bad pair, so the messages show how many there are. Equal
  // neighbours pass here and are left to FixKnots.
  for (Standard_Integer i = theKnots.Lower(); i < theKnots.Upper(); ++i)
    if (theKnots.Value(i) > theKnots.Value(i + 1))
    {
      theTool.SendFail(theStart, Message_Msg("IGES_1373"));
      isOk = Standard_False;
    }
  // The array is changed in place, so the caller has to build its curve from theKnots after this
  // call. Knots that decrease are left untouched, as the curve is given up anyway.
  if (isOk)
    ShapeConstruct_Curve::FixKnots(theKnots);
  return isOk;
}

// Puts the geometric precision back when the scope ends.
class EpsGeomScope
{
public:
  // Lets a method lower the geometric precision for one nested call. The old value is read before
  // the new one is set, and the destructor puts it back also when the nested call throws. The tool
  // is held by reference and must outlive the scope.
  EpsGeomScope(IGESToBRep_CurveAndSurface& theTool, const Standard_Real theEps)
      : myTool(theTool)
      , myKept(theTool.GetEpsGeom())
  {
    myTool.SetEpsGeom(theEps);
  }
  ~EpsGeomScope() { myTool.SetEpsGeom(myKept); }
  // A copy would put the old precision back a second time, at a moment of its own, so copying is
  // ruled out.
  EpsGeomScope(const EpsGeomScope&)            = delete;
  EpsGeomScope& operator=(const EpsGeomScope&) = delete;

private:
  IGESToBRep_CurveAndSurface& myTool;
  Standard_Real               myKept;
};
} // namespace

// Takes the base's defaults except for the transfer mode, which is set explicitly so that
// useTransformed starts from a known state.
IGESToBRep_BasicCurve::IGESToBRep_BasicCurve()
{
  SetModeTransfer(Standard_False);
}

// Takes the settings of theCS, its transfer mode included; unlike the default constructor it does
// not turn the mode off.
IGESToBRep_BasicCurve::IGESToBRep_BasicCurve(const IGESToBRep_CurveAndSurface& theCS)
    : IGESToBRep_CurveAndSurface(theCS)
{}

IGESToBRep_BasicCurve::IGESToBRep_BasicCurve(const Standard_Real    theEps,
                                             const Standard_Real    theEpsCoeff,
                                             const Standard_Real    theEpsGeom,
                                             const Standard_Boolean theModeTransfer,
                                             const Standard_Boolean theModeApprox,
                                             const Standard_Boolean theOptimized)
    : IGESToBRep_CurveAndSurface(theEps, theEpsCoeff, theEpsGeom, theModeTransfer, theModeApprox, theOptimized)
{}

// Tells whether the transformation keeps the entity's axis parallel to itself, which a result in
// the plane requires; an axis turned right round also passes, as IsParallel accepts both senses.
// It changes the tool as well: the epsilon becomes 1.e-3, and on refusal the transfer mode is
// turned on. Callers must therefore run it before they ask useTransformed, and they use the
// epsilon set here for their own IsOpposite test.
Standard_Boolean IGESToBRep_BasicCurve::checkPlanar2d(const Handle(IGESData_IGESEntity)& theStart,
                                                      const gp_Dir& theAxis, const gp_Dir& theTransformedAxis,
                                                      const Message_Msg& theWarning)
{
  SetEpsilon(1.e-3);
  if (theTransformedAxis.IsParallel(theAxis, GetEpsilon()))
    return Standard_True;
  SetModeTransfer(Standard_True);
  SendWarning(theStart, theWarning);
  return Standard_False;
}

// An entity of none of the listed kinds leaves the result null without a message from here. The
// methods can also be called directly, but then a kernel exception reaches the caller and the unit
// factor is not applied.
Handle(Geom_Curve) IGESToBRep_BasicCurve::TransferBasicCurve(const Handle(IGESData_IGESEntity)& theStart)
{
  if (failOnNull(theStart))
    return nullptr;
  Handle(Geom_Curve) aRes;
  try
  {
    if (theStart->IsKind(STANDARD_TYPE(IGESGeom_BSplineCurve)))
      aRes = TransferBSplineCurve(Handle(IGESGeom_BSplineCurve)::DownCast(theStart));
    else if (theStart->IsKind(STANDARD_TYPE(IGESGeom_Line)))
      aRes = TransferLine(Handle(IGESGeom_Line)::DownCast(theStart));
    else if (theStart->IsKind(STANDARD_TYPE(IGESGeom_CircularArc)))
      aRes = TransferCircularArc(Handle(IGESGeom_CircularArc)::DownCast(theStart));
    else if (theStart->IsKind(STANDARD_TYPE(IGESGeom_ConicArc)))
      aRes = TransferConicArc(Handle(IGESGeom_ConicArc)::DownCast(theStart));
    else if (theStart->IsKind(STANDARD_TYPE(IGESGeom_CopiousData)))
      aRes = TransferCopiousData(Handle(IGESGeom_CopiousData)::DownCast(theStart));
    else if (theStart->IsKind(STANDARD_TYPE(IGESGeom_SplineCurve)))
      aRes = TransferSplineCurve(Handle(IGESGeom_SplineCurve)::DownCast(theStart));
  }
  catch (const Standard_OutOfMemory&)
  {
    throw; // out of memory: the caller's failure, never a fallback
  }
  catch (const Standard_Failure&)
  {
    // A kernel failure, such as an ellipse whose major radius is below its minor one, becomes a
    // null result, so one bad curve does not end the transfer.
    aRes.Nullify();
  }
  // Scaling about the origin changes both position and size: with a factor of 25.4 a line from
  // (1,0,0) to (2,0,0) ends up between X = 25.4 and X = 50.8. It is done once, here, so the
  // methods called above must not scale on their own.
  if (!aRes.IsNull())
    aRes->Scale(gp_Pnt(0.0, 0.0, 0.0), GetUnitFactor());
  return aRes;
}

Handle(Geom2d_Curve) IGESToBRep_BasicCurve::Transfer2dBasicCurve(const Handle(IGESData_IGESEntity)& theStart)
{
  if (failOnNull(theStart))
    return nullptr;
  Handle(Geom2d_Curve) aRes;
  try
  {
    if (theStart->IsKind(STANDARD_TYPE(IGESGeom_BSplineCurve)))
      aRes = Transfer2dBSplineCurve(Handle(IGESGeom_BSplineCurve)::DownCast(theStart));
    else if (theStart->IsKind(STANDARD_TYPE(IGESGeom_Line)))
      aRes = Transfer2dLine(Handle(IGESGeom_Line)::DownCast(theStart));
    else if (theStart->IsKind(STANDARD_TYPE(IGESGeom_CircularArc)))
      aRes = Transfer2dCircularArc(Handle(IGESGeom_CircularArc)::DownCast(theStart));
    else if (theStart->IsKind(STANDARD_TYPE(IGESGeom_ConicArc)))
      aRes = Transfer2dConicArc(Handle(IGESGeom_ConicArc)::DownCast(theStart));
    else if (theStart->IsKind(STANDARD_TYPE(IGESGeom_CopiousData)))
      aRes = Transfer2dCopiousData(Handle(IGESGeom_CopiousData)::DownCast(theStart));
    else if (theStart->IsKind(STANDARD_TYPE(IGESGeom_SplineCurve)))
      aRes = Transfer2dSplineCurve(Handle(IGESGeom_SplineCurve)::DownCast(theStart));
  }
  catch (const Standard_OutOfMemory&)
  {
    throw; // out of memory: the caller's failure, never a fallback
  }
  catch (const Standard_Failure&)
  {
    aRes.Nullify();
  }
  // In contrast to the 3D entry, no unit factor is applied: the curve keeps the coordinates of the
  // entity.
  return aRes;
}

Handle(Geom_Curve) IGESToBRep_BasicCurve::TransferCircularArc(const Handle(IGESGeom_CircularArc)& theStart)
{
  if (failOnNull(theStart))
    return nullptr;
  gp_Ax2                 aFrame;
  Standard_Real          aT1 = 0.0, aT2 = 0.0;
  // Fills the frame and both angles in one call. A false result means there is no range to trim
  // by, and the whole circle is given.
  const Standard_Boolean isArc =
    IGESConvGeom::CircularArcFromIGES(theStart, useTransformed(theStart), GetEpsGeom(), aFrame, aT1, aT2);
  Handle(Geom_Circle) aCircle = new Geom_Circle(aFrame, theStart->Radius());
  if (!isArc)
    return aCircle;
  return new Geom_TrimmedCurve(aCircle, aT1, aT2, Standard_True, Standard_True);
}

Handle(Geom2d_Curve) IGESToBRep_BasicCurve::Transfer2dCircularArc(const Handle(IGESGeom_CircularArc)& theStart)
{
  if (failOnNull(theStart))
    return nullptr;
  const gp_Dir anAxis = theStart->Axis(), aTransformedAxis = theStart->TransformedAxis();
  // The returned flag is not needed: a refusal acts through the transfer mode, which the next step
  // reads by way of useTransformed. The two steps must keep this order.
  checkPlanar2d(theStart, anAxis, aTransformedAxis, Message_Msg("IGES_1165"));

  const Standard_Boolean isTransformed = useTransformed(theStart);
  // The height of the arc's plane is replaced by 0, as only X and Y of the centre are read
  // afterwards.
  gp_XYZ                 aCenter(theStart->Center().X(), theStart->Center().Y(), 0.0);
  gp_Dir                 aXDir(1.0, 0.0, 0.0);
  if (isTransformed)
  {
    theStart->Location().Transforms(aCenter);
    aXDir = transformedDirection(theStart, gp_XYZ(1.0, 0.0, 0.0));
  }
  Handle(Geom2d_Circle) aCircle =
    new Geom2d_Circle(gp_Ax2d(gp_Pnt2d(aCenter.X(), aCenter.Y()), gp_Dir2d(aXDir.X(), aXDir.Y())),
                      theStart->Radius(), Standard_True);
  gp_Pnt2d aStart = theStart->StartPoint(), anEnd = theStart->EndPoint();
  if (isTransformed)
  {
    const gp_Pnt aS = theStart->TransformedStartPoint(), anE = theStart->TransformedEndPoint();
    aStart          = gp_Pnt2d(aS.X(), aS.Y());
    anEnd           = gp_Pnt2d(anE.X(), anE.Y());
    // An axis turned round means the arc runs clockwise in the plane. The circle is reversed
    // before the angles are taken, so that they grow from start to end: on a unit circle with
    // start (1,0) and end (0,-1) they are 0 and pi/2, where the unreversed circle would give 0 and
    // 3pi/2.
    if (aTransformedAxis.IsOpposite(anAxis, GetEpsilon()))
      aCircle->Reverse();
  }
  Standard_Real aT1 = ElCLib::CircleParameter(aCircle->Position(), aStart);
  Standard_Real aT2 = ElCLib::CircleParameter(aCircle->Position(), anEnd);
  // May adjust both angles. When it returns false the circle is given whole, as in the 3D method.
  if (!IGESConvGeom::CircularArcRange(theStart->IsClosed(), GetEpsGeom(), aStart.Distance(anEnd), theStart->Radius(),
                                      aT1, aT2))
    return aCircle;
  return new Geom2d_TrimmedCurve(aCircle, aT1, aT2, Standard_True, Standard_True);
}

Handle(Geom_Curve) IGESToBRep_BasicCurve::TransferConicArc(const Handle(IGESGeom_ConicArc)& theStart)
{
  if (failOnNull(theStart))
    return nullptr;
  // Has to be stopped here: the last branch takes whatever is neither ellipse nor parabola for a
  // hyperbola, so a conic of unknown kind would end up there.
  if (theStart->ComputedFormNumber() == 0)
  {
    SendFail(theStart, Message_Msg("IGES_1155"));
    return nullptr;
  }
  Standard_Real a, b, c, d, e, f;
  theStart->Equation(a, b, c, d, e, f);
  gp_Pnt        aCenter, aStart, anEnd;
  gp_Dir        aMainAxis, aNormal;
  Standard_Real aR1, aR2;
  // Centre, axes and end points must come from the same side, all transformed or all as stored;
  // otherwise the parameters computed below would not belong to the curve. The stored end points
  // are plane points and get their height from ZPlane.
  if (useTransformed(theStart))
  {
    theStart->TransformedDefinition(aCenter, aMainAxis, aR1, aR2);
    aNormal = theStart->TransformedAxis();
    aStart  = theStart->TransformedStartPoint();
    anEnd   = theStart->TransformedEndPoint();
  }
  else
  {
    theStart->Definition(aCenter, aMainAxis, aR1, aR2);
    const Standard_Real aZ = theStart->ZPlane();
    aNormal                = theStart->Axis();
    aStart                 = gp_Pnt(theStart->StartPoint().X(), theStart->StartPoint().Y(), aZ);
    anEnd                  = gp_Pnt(theStart->EndPoint().X(), theStart->EndPoint().Y(), aZ);
  }
  // The normal is the main direction and the conic's main axis the X direction, so parameters are
  // counted from the main axis.
  const gp_Ax2           aFrame(aCenter, aNormal, aMainAxis);
  const Standard_Boolean isClosed = theStart->IsClosed();
  Standard_Real          aT1 = 0.0, aT2 = 0.0;

  // A circle is an ellipse with equal square terms and no cross term: x2 + y2 = 4 has a = c = 1
  // and b = 0. It must be tested before the general ellipse, which would otherwise take it. The
  // limit of 1.e-18 makes this practically an exact comparison.
  if (theStart->IsFromEllipse() && std::abs(a - c) <= 1.e-18 && std::abs(b) < 1.e-18)
  {
    Handle(Geom_Circle) aCircle = new Geom_Circle(aFrame, aR1);
    if (isClosed)
      return aCircle;
    aT1 = ElCLib::CircleParameter(aFrame, aStart);
    aT2 = ElCLib::CircleParameter(aFrame, anEnd);
    // Equal end angles on an arc not marked as closed leave nothing to trim. A warning is sent and
    // the whole circle is returned rather than no curve.
    if (!closedConicRange(Precision::Confusion(), aT1, aT2))
    {
      SendWarning(theStart, Message_Msg("IGES_1160"));
      return aCircle;
    }
    return new Geom_TrimmedCurve(aCircle, aT1, aT2, Standard_True, Standard_True);
  }
  if (theStart->IsFromParabola())
  {
    // The definition gives twice the focal length for a parabola: an aR1 of 3 makes a focal length
    // of 1.5.
    const Standard_Real   aFocal    = aR1 / 2.0;
    Handle(Geom_Parabola) aParabola = new Geom_Parabola(aFrame, aFocal);
    aT1                             = ElCLib::ParabolaParameter(aFrame, aStart);
    aT2                             = ElCLib::ParabolaParameter(aFrame, anEnd);
    if (std::abs(aT1 - aT2) <= Precision::Confusion())
    {
      SendWarning(theStart, Message_Msg("IGES_1160"));
      return aParabola;
    }
    return new Geom_TrimmedCurve(aParabola, aT1, aT2, Standard_True, Standard_True);
  }
  if (theStart->IsFromEllipse())
  {
    // The constructor takes the major radius first, so here aR2 is the major and aR1 the minor
    // radius. ElCLib must get them in the same order, or the angles would belong to another
    // ellipse.
    Handle(Geom_Ellipse) anEllipse = new Geom_Ellipse(aFrame, aR2, aR1);
    if (isClosed)
      return anEllipse;
    aT1 = ElCLib::EllipseParameter(aFrame, aR2, aR1, aStart);
    aT2 = ElCLib::EllipseParameter(aFrame, aR2, aR1, anEnd);
    if (!closedConicRange(Precision::Confusion(), aT1, aT2))
    {
      SendWarning(theStart, Message_Msg("IGES_1160"));
      return anEllipse;
    }
    return new Geom_TrimmedCurve(anEllipse, aT1, aT2, Standard_True, Standard_True);
  }
  // Reached by elimination, with the radii again in the order major, minor. An open branch has no
  // period, so there is no turn to add and no closed case.
  Handle(Geom_Hyperbola) aHyperbola = new Geom_Hyperbola(aFrame, aR2, aR1);
  aT1                               = ElCLib::HyperbolaParameter(aFrame, aR2, aR1, aStart);
  aT2                               = ElCLib::HyperbolaParameter(aFrame, aR2, aR1, anEnd);
  if (std::abs(aT1 - aT2) <= Precision::PConfusion())
  {
    SendWarning(theStart, Message_Msg("IGES_1160"));
    return aHyperbola;
  }
  // The ends are put in ascending order, so the curve follows the growing parameter whichever end
  // point comes first: 1.2 and -0.4 give the range -0.4 to 1.2.
  return new Geom_TrimmedCurve(aHyperbola, std::min(aT1, aT2), std::max(aT1, aT2), Standard_True, Standard_True);
}

Handle(Geom2d_Curve) IGESToBRep_BasicCurve::Transfer2dConicArc(const Handle(IGESGeom_ConicArc)& theStart)
{
  if (failOnNull(theStart))
    return nullptr;
  if (theStart->ComputedFormNumber() == 0)
  {
    SendFail(theStart, Message_Msg("IGES_1155"));
    return nullptr;
  }
  const gp_Dir anAxis = theStart->Axis(), aTransformedAxis = theStart->TransformedAxis();
  // Must come before useTransformed is asked, since a refusal changes the transfer mode, and
  // before isReversed is computed, since it sets the epsilon used there.
  checkPlanar2d(theStart, anAxis, aTransformedAxis,
                Message_Msg("The Trsf is not compatible with a transfer2d, it will not applied."));

  Standard_Real a, b, c, d, e, f;
  theStart->Equation(a, b, c, d, e, f);
  gp_Pnt        aCenter;
  gp_Dir        aMainAxis;
  Standard_Real aR1, aR2;
  gp_Pnt2d      aStart = theStart->StartPoint(), anEnd = theStart->EndPoint();
  if (useTransformed(theStart))
  {
    theStart->TransformedDefinition(aCenter, aMainAxis, aR1, aR2);
    const gp_Pnt aS = theStart->TransformedStartPoint(), anE = theStart->TransformedEndPoint();
    aStart          = gp_Pnt2d(aS.X(), aS.Y());
    anEnd           = gp_Pnt2d(anE.X(), anE.Y());
  }
  else
    theStart->Definition(aCenter, aMainAxis, aR1, aR2);
  const gp_Ax2d          anAx(gp_Pnt2d(aCenter.X(), aCenter.Y()), gp_Dir2d(aMainAxis.X(), aMainAxis.Y()));
  // When true, each branch below reverses its curve first and only then takes the parameters from
  // the curve's own position. Taking them earlier would measure them in the opposite sense.
  const Standard_Boolean isReversed = aTransformedAxis.IsOpposite(anAxis, GetEpsilon());
  const Standard_Boolean isClosed   = theStart->IsClosed();
  // The 2D cases compare parameters with this one tolerance, finer than the Precision::Confusion
  // used for the circle, ellipse and parabola in space.
  const Standard_Real    aTol       = Precision::PConfusion();
  Standard_Real          aT1 = 0.0, aT2 = 0.0;

  if (theStart->IsFromEllipse() && std::abs(a - c) <= 1.e-18 && std::abs(b) < 1.e-18)
  {
    Handle(Geom2d_Circle) aCircle = new Geom2d_Circle(anAx, aR1, Standard_True);
    if (isReversed)
      aCircle->Reverse();
    if (isClosed)
      return aCircle;
    aT1 = ElCLib::CircleParameter(aCircle->Position(), aStart);
    aT2 = ElCLib::CircleParameter(aCircle->Position(), anEnd);
    if (!closedConicRange(aTol, aT1, aT2))
    {
      SendWarning(theStart, Message_Msg("IGES_1160"));
      return aCircle;
    }
    return new Geom2d_TrimmedCurve(aCircle, aT1, aT2, Standard_True, Standard_True);
  }
  if (theStart->IsFromParabola())
  {
    Handle(Geom2d_Parabola) aParabola = new Geom2d_Parabola(anAx, aR1 / 2.0, Standard_True);
    if (isReversed)
      aParabola->Reverse();
    aT1 = ElCLib::ParabolaParameter(aParabola->Position(), aStart);
    aT2 = ElCLib::ParabolaParameter(aParabola->Position(), anEnd);
    if (std::abs(aT1 - aT2) <= aTol)
    {
      SendWarning(theStart, Message_Msg("IGES_1160"));
      return aParabola;
    }
    return new Geom2d_TrimmedCurve(aParabola, std::min(aT1, aT2), std::max(aT1, aT2), Standard_True, Standard_True);
  }
  if (theStart->IsFromEllipse())
  {
    Handle(Geom2d_Ellipse) anEllipse = new Geom2d_Ellipse(anAx, aR2, aR1, Standard_True);
    if (isReversed)
      anEllipse->Reverse();
    if (isClosed)
      return anEllipse;
    aT1 = ElCLib::EllipseParameter(anEllipse->Position(), aR2, aR1, aStart);
    aT2 = ElCLib::EllipseParameter(anEllipse->Position(), aR2, aR1, anEnd);
    if (!closedConicRange(aTol, aT1, aT2))
    {
      SendWarning(theStart, Message_Msg("IGES_1160"));
      return anEllipse;
    }
    return new Geom2d_TrimmedCurve(anEllipse, aT1, aT2, Standard_True, Standard_True);
  }
  Handle(Geom2d_Hyperbola) aHyperbola = new Geom2d_Hyperbola(anAx, aR2, aR1, Standard_True);
  if (isReversed)
    aHyperbola->Reverse();
  aT1 = ElCLib::HyperbolaParameter(aHyperbola->Position(), aR2, aR1, aStart);
  aT2 = ElCLib::HyperbolaParameter(aHyperbola->Position(), aR2, aR1, anEnd);
  if (std::abs(aT1 - aT2) <= aTol)
  {
    SendWarning(theStart, Message_Msg("IGES_1160"));
    return aHyperbola;
  }
  return new Geom2d_TrimmedCurve(aHyperbola, std::min(aT1, aT2), std::max(aT1, aT2), Standard_True, Standard_True);
}

Handle(Geom_BSplineCurve) IGESToBRep_BasicCurve::TransferCopiousData(const Handle(IGESGeom_CopiousData)& theStart)
{
  if (failOnNull(theStart))
    return nullptr;
  const Standard_Boolean    isTransformed = useTransformed(theStart);
  Handle(Geom_BSplineCurve) aRes          = copiousPolyline<Geom_BSplineCurve, TColgp_Array1OfPnt>(
    *this, theStart,
    [&](const Standard_Integer i) { return isTransformed ? theStart->TransformedPoint(i) : theStart->Point(i); });
  // The tolerance is a tenth of the geometric precision but never below Precision::Confusion
  // (1.e-7): a precision of 1.e-4 gives 1.e-5, one of 1.e-8 gives 1.e-7. A refused polyline is
  // null and skips this step.
  if (!aRes.IsNull())
    IGESConvGeom::IncreaseCurveContinuity(aRes, std::max(GetEpsGeom() / 10.0, Precision::Confusion()),
                                          GetContinuity());
  return aRes;
}

Handle(Geom2d_BSplineCurve) IGESToBRep_BasicCurve::Transfer2dCopiousData(const Handle(IGESGeom_CopiousData)& theStart)
{
  if (failOnNull(theStart))
    return nullptr;
  const Standard_Boolean      isTransformed = useTransformed(theStart);
  // The points lose their Z before copiousPolyline compares them, so points that lie above each
  // other count as repeated. Data running only along Z thus shrinks to one point and fails, though
  // its 3D curve exists.
  Handle(Geom2d_BSplineCurve) aRes          = copiousPolyline<Geom2d_BSplineCurve, TColgp_Array1OfPnt2d>(
    *this, theStart, [&](const Standard_Integer i) {
      const gp_Pnt aP = isTransformed ? theStart->TransformedPoint(i) : theStart->Point(i);
      return gp_Pnt2d(aP.X(), aP.Y());
    });
  // The UV resolution turns the precision of space into one of the parameter plane: 1.e-4 with a
  // resolution of 0.01 gives 1.e-6, still above the floor of 1.e-7.
  if (!aRes.IsNull())
    IGESConvGeom::IncreaseCurveContinuity(aRes, std::max(Precision::Confusion(), GetEpsGeom() * GetUVResolution()),
                                          GetContinuity());
  return aRes;
}

Handle(Geom_Curve) IGESToBRep_BasicCurve::TransferLine(const Handle(IGESGeom_Line)& theStart)
{
  if (failOnNull(theStart))
    return nullptr;
  const Standard_Boolean isTransformed = useTransformed(theStart);
  const gp_Pnt aStart = isTransformed ? theStart->TransformedStartPoint() : theStart->StartPoint();
  const gp_Pnt anEnd  = isTransformed ? theStart->TransformedEndPoint() : theStart->EndPoint();
  // Also protects the gp_Dir below, which throws when built from a null vector.
  if (aStart.Distance(anEnd) <= Precision::Confusion())
  {
    SendFail(theStart, Message_Msg("IGES_1225"));
    return nullptr;
  }
  Standard_Real aT1, aT2;
  // The direction is a unit vector, so the parameter is the distance from the start: from (0,0,0)
  // to (3,4,0) the range is 0 to 5.
  lineRange(aStart.Distance(anEnd), aT1, aT2);
  return new Geom_TrimmedCurve(new Geom_Line(gp_Lin(aStart, gp_Dir(gp_Vec(aStart, anEnd)))), aT1, aT2,
                               Standard_True, Standard_True);
}

Handle(Geom2d_Curve) IGESToBRep_BasicCurve::Transfer2dLine(const Handle(IGESGeom_Line)& theStart)
{
  if (failOnNull(theStart))
    return nullptr;
  const Standard_Boolean isTransformed = useTransformed(theStart);
  const gp_Pnt   aS    = isTransformed ? theStart->TransformedStartPoint() : theStart->StartPoint();
  const gp_Pnt   anE   = isTransformed ? theStart->TransformedEndPoint() : theStart->EndPoint();
  const gp_Pnt2d aStart(aS.X(), aS.Y()), anEnd(anE.X(), anE.Y());
  // The length is measured after Z is dropped, so a line parallel to Z fails here although
  // TransferLine accepts it.
  if (aStart.Distance(anEnd) <= Precision::PConfusion())
  {
    SendFail(theStart, Message_Msg("IGES_1225"));
    return nullptr;
  }
  Standard_Real aT1, aT2;
  lineRange(aStart.Distance(anEnd), aT1, aT2);
  return new Geom2d_TrimmedCurve(new Geom2d_Line(gp_Lin2d(aStart, gp_Dir2d(gp_Vec2d(aStart, anEnd)))), aT1, aT2,
                                 Standard_True, Standard_True);
}

Handle(Geom_BSplineCurve) IGESToBRep_BasicCurve::TransferSplineCurve(const Handle(IGESGeom_SplineCurve)& theStart)
{
  if (failOnNull(theStart))
    return nullptr;
  Handle(Geom_BSplineCurve) aRes;
  // Only status 5 is treated as a failure; with other values the transfer goes on with the curve
  // in aRes.
  if (IGESConvGeom::SplineCurveFromIGES(theStart, GetEpsCoeff(), GetEpsGeom(), aRes) == 5)
  {
    SendFail(theStart, Message_Msg("XSTEP_246"));
    return nullptr;
  }
  // The smaller value is taken, so the tolerance never exceeds 1.e-7. With the lowered precision
  // set by Transfer2dSplineCurve it drops to 1.e-9.
  IGESConvGeom::IncreaseCurveContinuity(aRes, std::min(Precision::Confusion(), GetEpsGeom()), GetContinuity());
  return aRes;
}

Handle(Geom2d_BSplineCurve) IGESToBRep_BasicCurve::Transfer2dSplineCurve(const Handle(IGESGeom_SplineCurve)& theStart)
{
  if (failOnNull(theStart))
    return nullptr;
  Handle(Geom_BSplineCurve) aCurve;
  {
    // The inner block ends the scope right after the nested call, so the usual precision is back
    // before the result is tested and projected. Messages come from the 3D method.
    const EpsGeomScope aScope(*this, Precision::PConfusion());
    aCurve = TransferSplineCurve(theStart);
  }
  if (aCurve.IsNull())
    return nullptr;
  return projected(aCurve);
}

Handle(Geom_Transformation)
  IGESToBRep_BasicCurve::TransferTransformation(const Handle(IGESGeom_TransformationMatrix)& theStart)
{
  if (failOnNull(theStart))
    return nullptr;
  // This value stays set in the tool afterwards. checkPlanar2d does not depend on it, as it sets
  // its own before testing.
  SetEpsilon(1.e-5);
  gp_Trsf aTrsf;
  // Fails when the matrix cannot be expressed as a gp_Trsf within the epsilon. The last argument,
  // 1.0, leaves the translation in the units of the entity.
  if (!IGESData_ToolLocation::ConvertLocation(GetEpsilon(), theStart->Value(), aTrsf, 1.0))
  {
    SendFail(theStart, Message_Msg("IGES_1036"));
    return nullptr;
  }
  return new Geom_Transformation(aTrsf);
}

Handle(Geom_Curve) IGESToBRep_BasicCurve::TransferBSplineCurve(const Handle(IGESGeom_BSplineCurve)& theStart)
{
  if (failOnNull(theStart))
    return nullptr;
  const Standard_Integer aDegree = theStart->Degree();
  if (aDegree < 1 || aDegree > Geom_BSplineCurve::MaxDegree())
  {
    SendFail(theStart, Message_Msg("IGES_1190"));
    return nullptr;
  }
  // IGES counts poles from 0, so the upper index is one less than their number.
  const Standard_Integer aNbPoles = theStart->UpperIndex() + 1;
  if (aNbPoles <= 1)
  {
    SendFail(theStart, Message_Msg("IGES_1195"));
    return nullptr;
  }

  std::vector<Standard_Real>    aKnotList;
  std::vector<Standard_Integer> aMultList, aDeletions;
  // The knots of the entity are indexed from minus the degree: degree 3 with 4 poles has 8 of
  // them, from -3 to 4. The values 0,0,0,0,1,1,1,1 become the knots 0 and 1, each with
  // multiplicity 4.
  IGESToBRep_SplineKnots::Distinct(
    -aDegree, theStart->NbKnots(), [&](const Standard_Integer i) { return theStart->Knot(i); }, Standard_False,
    aKnotList, aMultList);
  Standard_Integer aNbKept = aNbPoles;
  // Clamp runs once, in the loop's initialiser, and may change the multiplicities, the pole count
  // and the list of deletions. The loop itself only sends one warning for each unit of its result.
  for (Standard_Integer n = IGESToBRep_SplineKnots::Clamp(aDegree, aMultList, aNbKept, aDeletions); n > 0; --n)
    SendWarning(theStart, Message_Msg("IGES_1200").Arg("").Arg("").Arg(""));
  const std::vector<Standard_Integer> aKept = IGESToBRep_SplineKnots::Remaining(aNbPoles, aDeletions);

  const Standard_Boolean isTransformed = useTransformed(theStart);
  TColgp_Array1OfPnt     aPoles(1, static_cast<Standard_Integer>(aKept.size()));
  for (Standard_Integer i = 1; i <= aPoles.Upper(); ++i)
  {
    // The kept positions count from 1 and the entity's poles from 0. If the first of 5 poles is
    // deleted, the kept positions 2 to 5 read the IGES poles 1 to 4.
    const Standard_Integer anIgesIndex = aKept[i - 1] - 1;
    aPoles.SetValue(i, isTransformed ? theStart->TransformedPole(anIgesIndex) : theStart->Pole(anIgesIndex));
  }
  Standard_Integer aSumMults = 0;
  for (const Standard_Integer aMult : aMultList)
    aSumMults += aMult;
  // Example: 4 poles of degree 3 need multiplicities that add up to 8. A mismatch is only a
  // warning here, but the curve constructor below refuses it and the result is then null.
  if (aSumMults != aNbKept + aDegree + 1)
    SendWarning(theStart, Message_Msg("IGES_1210").Arg("").Arg(""));

  const Standard_Boolean isPolynomial = theStart->IsPolynomial(Standard_False);
  TColStd_Array1OfReal   aWeights(1, aPoles.Upper());
  aWeights.Init(1.0);
  if (!isPolynomial)
  {
    const Standard_Real aW0      = theStart->Weight(0);
    Standard_Boolean    isUnique = Standard_True;
    // Looks at the weights of the entity's poles, deleted ones included, so a zero or negative
    // weight fails the curve even where its pole is not used. Equal weights only cause a warning.
    for (Standard_Integer i = 0; i < aNbPoles; ++i)
    {
      const Standard_Real aW = theStart->Weight(i);
      if (aW < Precision::PConfusion())
      {
        SendFail(theStart, Message_Msg("IGES_1215"));
        return nullptr;
      }
      isUnique = isUnique && std::abs(aW - aW0) <= IGESToBRep_SplineKnots::Spacing(aW0);
    }
    if (isUnique)
      SendWarning(theStart, Message_Msg("IGES_1220").Arg("curve"));
    // Uses the same index mapping as the poles, so that each kept pole keeps its own weight.
    for (Standard_Integer i = 1; i <= aWeights.Upper(); ++i)
      aWeights.SetValue(i, theStart->Weight(aKept[i - 1] - 1));
  }

  const Standard_Integer  aNbKnots = static_cast<Standard_Integer>(aKnotList.size());
  TColStd_Array1OfReal    aKnots(1, aNbKnots);
  TColStd_Array1OfInteger aMults(1, aNbKnots);
  for (Standard_Integer i = 1; i <= aNbKnots; ++i)
  {
    aKnots.SetValue(i, aKnotList[i - 1]);
    aMults.SetValue(i, aMultList[i - 1]);
  }
  // Has to run before the curve is built, because it may move the knots in aKnots.
  if (!checkCurveKnotsAndWeights(*this, theStart, aKnots, aWeights))
    return nullptr;

  Handle(Geom_BSplineCurve) aCurve;
  try
  {
    if (isPolynomial)
      aCurve = new Geom_BSplineCurve(aPoles, aKnots, aMults, aDegree, Standard_False);
    else
      aCurve = new Geom_BSplineCurve(aPoles, aWeights, aKnots, aMults, aDegree, Standard_False, Standard_True);
  }
  catch (const Standard_OutOfMemory&)
  {
    throw; // out of memory: the caller's failure, never a fallback
  }
  catch (const Standard_Failure&)
  {
    return nullptr;
  }

  const Standard_Real aFirst = aCurve->FirstParameter(), aLast = aCurve->LastParameter();
  const Standard_Real aU0 = theStart->UMin(), aU1 = theStart->UMax();
  const Standard_Real aTol = Precision::PConfusion();
  // The range of the entity is used only if it lies within the curve's own, give or take the
  // tolerance, and does not decrease. On a curve over 0 to 1, the range 0.25 to 0.75 cuts it,
  // while 0 to 2 leaves it whole.
  if (aU0 - aFirst > -aTol && aLast - aU1 > -aTol && aU1 >= aU0)
  {
    try
    {
      // A range of practically no length is ignored and the whole curve returned, as there would
      // be nothing left to cut out.
      if (std::abs(aU1 - aU0) > aTol)
        aCurve->Segment(aU0, aU1);
    }
    catch (const Standard_OutOfMemory&)
    {
      throw; // out of memory: the caller's failure, never a fallback
    }
    catch (const Standard_Failure&)
    {
      // If cutting fails, the same range is kept by trimming instead. The method can therefore
      // return either a B-spline or a trimmed curve, and callers have to handle both.
      return new Geom_TrimmedCurve(aCurve, aU0, aU1, Standard_True, Standard_True);
    }
  }
  return aCurve;
}

Handle(Geom2d_Curve) IGESToBRep_BasicCurve::Transfer2dBSplineCurve(const Handle(IGESGeom_BSplineCurve)& theStart)
{
  if (failOnNull(theStart))
    return nullptr;
  const Handle(Geom_Curve) aCurve = TransferBSplineCurve(theStart);
  if (aCurve.IsNull())
    return nullptr;
  // Unwraps the trimmed curve that TransferBSplineCurve may return, since projected needs the
  // B-spline itself.
  const Handle(Geom_TrimmedCurve) aTrimmed = Handle(Geom_TrimmedCurve)::DownCast(aCurve);
  const Handle(Geom_BSplineCurve) aBSpline =
    Handle(Geom_BSplineCurve)::DownCast(aTrimmed.IsNull() ? aCurve : aTrimmed->BasisCurve());
  if (aBSpline.IsNull())
    return nullptr;
  const Handle(Geom2d_BSplineCurve) aRes = projected(aBSpline);
  if (aTrimmed.IsNull())
    return aRes;
  // The projection keeps the knots, so the range of the space curve can be applied to the plane
  // curve unchanged.
  return new Geom2d_TrimmedCurve(aRes, aTrimmed->FirstParameter(), aTrimmed->LastParameter(), Standard_True,
                                 Standard_True);
}

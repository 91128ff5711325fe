/*
 * Stateless helpers that mostly serve parameter curves on closed surfaces: they measure how wide a
 * closed or nearly closed direction is, and turn a value or a step into a shift by whole periods.
 * A width of 0 stands for a direction without a usable period, and WholePeriods reads the widths
 * of ClosedPeriods on those terms, so no separate flag is needed. Where a method can return early,
 * its reference arguments are reset first, so a caller's old values do not survive.
 */
#include <ShapeAnalysis.hxx>

#include <Precision.hxx>

#include <TopExp.hxx>
#include <TopoDS.hxx>

#include <algorithm>
#include <cmath>

Standard_Real ShapeAnalysis::AdjustToPeriod(const Standard_Real theValue, const Standard_Real theVMin,
                                            const Standard_Real theVMax)
{
  const Standard_Real aPeriod = theVMax - theVMin;
  // Written as a negation so that a NaN width is refused too; a zero width would divide by zero
  // below.
  if (!(aPeriod > 0.0))
    return 0.0;
  // Floor, not truncation, keeps values below the interval right: in [0, 2), 7 gives floor(3.5) =
  // 3 and a shift of -6, to 1, while -1 gives floor(-0.5) = -1 and a shift of +2, also to 1.
  return -std::floor((theValue - theVMin) / aPeriod) * aPeriod;
}

void ShapeAnalysis::FindBounds(const TopoDS_Shape& theShape, TopoDS_Vertex& theV1, TopoDS_Vertex& theV2)
{
  theV1.Nullify();
  theV2.Nullify();
  if (theShape.IsNull())
    return;
  if (theShape.ShapeType() == TopAbs_EDGE)
    TopExp::Vertices(TopoDS::Edge(theShape), theV1, theV2, Standard_True);
  else if (theShape.ShapeType() == TopAbs_WIRE)
    TopExp::Vertices(TopoDS::Wire(theShape), theV1, theV2);
}

void ShapeAnalysis::ClosedPeriods(const Geom_Surface& theSurface, Standard_Real& theUPeriod, Standard_Real& theVPeriod)
{
  Standard_Real aU1 = 0.0, aU2 = 0.0, aV1 = 0.0, aV2 = 0.0;
  theSurface.Bounds(aU1, aU2, aV1, aV2);
  const auto period = [](const Standard_Boolean isPeriodic, const Standard_Real thePeriod,
                         const Standard_Boolean isClosed, const Standard_Real theLow, const Standard_Real theHigh) {
    if (isPeriodic)
      return thePeriod;
    if (isClosed && !Precision::IsInfinite(theLow) && !Precision::IsInfinite(theHigh))
      return theHigh - theLow;
    return 0.0;
  };
  // UPeriod raises an exception on a surface that is not periodic, and arguments are evaluated
  // before the call, so the test is needed here as well as in the lambda.
  theUPeriod = period(theSurface.IsUPeriodic(), theSurface.IsUPeriodic() ? theSurface.UPeriod() : 0.0,
                      theSurface.IsUClosed(), aU1, aU2);
  theVPeriod = period(theSurface.IsVPeriodic(), theSurface.IsVPeriodic() ? theSurface.VPeriod() : 0.0,
                      theSurface.IsVClosed(), aV1, aV2);
}

void ShapeAnalysis::NearlyClosedSpans(const Geom_Surface& theSurface, const Standard_Real theTol,
                                      Standard_Real& theUSpan, Standard_Real& theVSpan,
                                      Standard_Integer* theCollapsed, Standard_Real* theWithin)
{
  theUSpan = theVSpan = 0.0;
  if (theCollapsed != nullptr)
    *theCollapsed = 0;
  if (theWithin != nullptr)
    *theWithin = theTol;
  Standard_Real aU1 = 0.0, aU2 = 0.0, aV1 = 0.0, aV2 = 0.0;
  theSurface.Bounds(aU1, aU2, aV1, aV2);
  const bool isU = !theSurface.IsUPeriodic() && !theSurface.IsUClosed(), isV = !theSurface.IsVPeriodic() && !theSurface.IsVClosed();
  // A caller asking for collapsed sides needs the sampling even when both directions already close
  // exactly.
  if ((!isU && !isV && theCollapsed == nullptr) || Precision::IsInfinite(aU1) || Precision::IsInfinite(aU2)
      || Precision::IsInfinite(aV1) || Precision::IsInfinite(aV2) || !(aU2 > aU1) || !(aV2 > aV1))
    return;
  // The four sides at 9 points each (u = u1, u = u2, v = v1, v = v2): the
  // gap between the two sides of each direction, the spread of each side
  // (the furthest of its points from its first), and the box of them all.
  constexpr int THE_SAMPLES = 8;
  Standard_Real aGap[2] = {0.0, 0.0}, aSpread[4] = {0.0, 0.0, 0.0, 0.0};
  gp_Pnt        aFirst[4];
  gp_XYZ        aMin(1.0e100, 1.0e100, 1.0e100), aMax(-1.0e100, -1.0e100, -1.0e100);
  for (int i = 0; i <= THE_SAMPLES; ++i)
  {
    const Standard_Real s = Standard_Real(i) / THE_SAMPLES, u = aU1 + s * (aU2 - aU1), v = aV1 + s * (aV2 - aV1);
    const gp_Pnt        aP[4] = {theSurface.Value(aU1, v), theSurface.Value(aU2, v), theSurface.Value(u, aV1),
                                 theSurface.Value(u, aV2)};
    aGap[0] = std::max(aGap[0], aP[0].Distance(aP[1]));
    aGap[1] = std::max(aGap[1], aP[2].Distance(aP[3]));
    for (int k = 0; k < 4; ++k)
    {
      if (i == 0)
        aFirst[k] = aP[k];
      aSpread[k] = std::max(aSpread[k], aP[k].Distance(aFirst[k]));
      const gp_Pnt& aQ = aP[k];
      aMin.SetCoord(std::min(aMin.X(), aQ.X()), std::min(aMin.Y(), aQ.Y()), std::min(aMin.Z(), aQ.Z()));
      aMax.SetCoord(std::max(aMax.X(), aQ.X()), std::max(aMax.Y(), aQ.Y()), std::max(aMax.Z(), aQ.Z()));
    }
  }
  // The relative part matters for large surfaces: a diagonal of 5000 gives 0.005, which replaces a
  // tolerance of 0.001.
  const Standard_Real aTol = std::max(theTol, 1.0e-6 * (aMax - aMin).Modulus());
  if (isU && aGap[0] <= aTol)
    theUSpan = aU2 - aU1;
  if (isV && aGap[1] <= aTol)
    theVSpan = aV2 - aV1;
  if (theWithin != nullptr)
    *theWithin = aTol;
  // The bits add up: sides 0 and 2 collapsed give 1 + 4 = 5.
  if (theCollapsed != nullptr)
    for (int k = 0; k < 4; ++k)
      if (aSpread[k] > Precision::Confusion() && aSpread[k] <= aTol)
        *theCollapsed |= 1 << k;
}

gp_Vec2d ShapeAnalysis::WholePeriods(const gp_Vec2d& theStep, const Standard_Real theUPeriod,
                                     const Standard_Real theVPeriod)
{
  // With a period of 10, a step of 19 gives 20 and leaves -1; an exact half such as 5 rounds away
  // from zero, to 10.
  return gp_Vec2d(theUPeriod > 0.0 ? theUPeriod * std::round(theStep.X() / theUPeriod) : 0.0,
                  theVPeriod > 0.0 ? theVPeriod * std::round(theStep.Y() / theVPeriod) : 0.0);
}

/*
 * Builds B-spline curves from intersection results in two ways: as degree-1 polygons through a
 * range of walking-line points, or from the poles, knots and multiplicities of one curve in a
 * fitted multi-curve. Fitted curves have their end tangents checked before they are returned,
 * while polygons are returned as built. Nothing is kept between calls. The last function instead
 * moves an existing parameter curve in place, by whole U periods.
 */
#include <GeomInt_IntSS_Curves.hxx>

#include <ElSLib.hxx>
#include <GeomLib_Check2dBSplineCurve.hxx>
#include <GeomLib_CheckBSplineCurve.hxx>
#include <Precision.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TColgp_Array1OfPnt2d.hxx>
#include <gp_Vec2d.hxx>

#include <cmath>

namespace
{
// Knots 0, 1, ..., n - 1 with end multiplicities 2: a degree-1 polygon.
void polygonKnots(TColStd_Array1OfReal& theKnots, TColStd_Array1OfInteger& theMults)
{
  for (Standard_Integer i = theKnots.Lower(); i <= theKnots.Upper(); ++i)
  {
    // Parameter k falls on point theI1 + k: for points 5 to 8 the knots are 0, 1, 2, 3 and
    // parameter 2 gives point 7. Polygons made over the same index range, in 3D or on a surface,
    // therefore correspond parameter by parameter.
    theKnots(i) = i - theKnots.Lower();
    theMults(i) = 1;
  }
  // End multiplicities of degree + 1 make the curve start and end on its outer poles. With 4
  // points the multiplicities 2, 1, 1, 2 add up to 6, the pole count plus degree plus 1 that a
  // B-spline requires.
  theMults(theMults.Lower()) = theMults(theMults.Upper()) = 2;
}

// Degree-1 curve through thePoleOf(theI1), ..., thePoleOf(theI2); null for
// fewer than two points.
template <class CurveT, class PolesT, class PoleOf>
Standard_Handle<CurveT> polygon(const Standard_Integer theI1, const Standard_Integer theI2, PoleOf thePoleOf)
{
  const Standard_Integer n = theI2 - theI1 + 1;
  // Also catches a reversed range, where n is zero or negative, before the arrays are sized.
  if (n < 2)
    return Standard_Handle<CurveT>();
  PolesT                  aPoles(1, n);
  TColStd_Array1OfReal    aKnots(1, n);
  TColStd_Array1OfInteger aMults(1, n);
  for (Standard_Integer i = 1; i <= n; ++i)
    aPoles(i) = thePoleOf(theI1 + i - 1);
  polygonKnots(aKnots, aMults);
  return new CurveT(aPoles, aKnots, aMults, 1);
}

Handle(Geom_BSplineCurve) checked(const Handle(Geom_BSplineCurve)& theC, const Standard_Real theTol,
                                  const Standard_Real theAngTol)
{
  GeomLib_CheckBSplineCurve aCheck(theC, theTol, theAngTol);
  // Corrects both ends on the curve object itself, so the handle passed in is also the result.
  aCheck.FixTangent(Standard_True, Standard_True);
  return theC;
}
} // namespace

Handle(Geom_BSplineCurve) GeomInt_IntSS_Curves::WLinePolygon3d(const Handle(IntPatch_WLine)& theWL,
                                                               const Standard_Integer theI1,
                                                               const Standard_Integer theI2)
{
  return polygon<Geom_BSplineCurve, TColgp_Array1OfPnt>(theI1, theI2, [&theWL](const Standard_Integer theI) {
    return theWL->PointAt(theI).Value();
  });
}

Handle(Geom2d_BSplineCurve) GeomInt_IntSS_Curves::WLinePolygon2d(const Handle(IntPatch_WLine)& theWL,
                                                                 const Standard_Integer theI1,
                                                                 const Standard_Integer theI2,
                                                                 const Standard_Boolean theOnFirst)
{
  return polygon<Geom2d_BSplineCurve, TColgp_Array1OfPnt2d>(theI1, theI2, [&](const Standard_Integer theI) {
    Standard_Real aU = 0.0, aV = 0.0;
    if (theOnFirst)
      theWL->PointAt(theI).ParametersOnS1(aU, aV);
    else
      theWL->PointAt(theI).ParametersOnS2(aU, aV);
    return gp_Pnt2d(aU, aV);
  });
}

Handle(Geom_BSplineCurve) GeomInt_IntSS_Curves::Curve3d(const AppParCurves_MultiBSpCurve& theMC,
                                                        const Standard_Integer theIndex, const Standard_Real theTol,
                                                        const Standard_Real theAngTol)
{
  TColgp_Array1OfPnt aPoles(1, theMC.NbPoles());
  theMC.Curve(theIndex, aPoles);
  return checked(new Geom_BSplineCurve(aPoles, theMC.Knots(), theMC.Multiplicities(), theMC.Degree()), theTol,
                 theAngTol);
}

Handle(Geom2d_BSplineCurve) GeomInt_IntSS_Curves::Curve2d(const AppParCurves_MultiBSpCurve& theMC,
                                                          const Standard_Integer theIndex,
                                                          const Standard_Real theTol, const Standard_Real theAngTol)
{
  TColgp_Array1OfPnt2d aPoles(1, theMC.NbPoles());
  theMC.Curve(theIndex, aPoles);
  Handle(Geom2d_BSplineCurve) aC =
      new Geom2d_BSplineCurve(aPoles, theMC.Knots(), theMC.Multiplicities(), theMC.Degree());
  GeomLib_Check2dBSplineCurve aCheck(aC, theTol, theAngTol);
  aCheck.FixTangent(Standard_True, Standard_True);
  return aC;
}

// The plane's parameterization is affine, so lifting the poles lifts the whole curve exactly: a
// pole (2, 3) becomes the origin plus 2 X directions plus 3 Y directions. Knots and degree carry
// over unchanged. theIndex must select a 2D curve of theMC.
Handle(Geom_BSplineCurve) GeomInt_IntSS_Curves::CurveOnPlane(const AppParCurves_MultiBSpCurve& theMC,
                                                             const Standard_Integer theIndex, const gp_Pln& thePln,
                                                             const Standard_Real theTol,
                                                             const Standard_Real theAngTol)
{
  const Standard_Integer n = theMC.NbPoles();
  TColgp_Array1OfPnt2d   aPoles2d(1, n);
  TColgp_Array1OfPnt     aPoles(1, n);
  theMC.Curve(theIndex, aPoles2d);
  for (Standard_Integer i = 1; i <= n; ++i)
    aPoles(i) = ElSLib::Value(aPoles2d(i).X(), aPoles2d(i).Y(), thePln);
  return checked(new Geom_BSplineCurve(aPoles, theMC.Knots(), theMC.Multiplicities(), theMC.Degree()), theTol,
                 theAngTol);
}

void GeomInt_IntSS_Curves::ShiftPCurveIntoUPeriod(const Handle(Geom_Surface)& theS,
                                                  const Handle(Geom2d_Curve)&  theC2d)
{
  // The curve is tested first, so theS must be non-null only when there is a curve to move.
  if (theC2d.IsNull() || !theS->IsUPeriodic())
    return;
  Standard_Real aUmin = 0.0, aUmax = 0.0, aVmin = 0.0, aVmax = 0.0;
  theS->Bounds(aUmin, aUmax, aVmin, aVmax);
  const Standard_Real aPeriod = theS->UPeriod();
  const Standard_Real aF = theC2d->FirstParameter(), aL = theC2d->LastParameter();
  // One interior point decides the shift for the whole curve, so the ends may still lie outside
  // the U range afterwards.
  Standard_Real       aU = theC2d->Value(aF + 0.467 * (aL - aF)).X();
  // The gap between 10 and the next double.
  const Standard_Real aNear = 1.7763568394002505e-15;
  if (std::abs(aU) < aNear)
    aU = 0.0;
  else if (std::abs(aU - aPeriod) < aNear)
    aU = aPeriod;
  // aDU collects whole periods only. For U in [0, 6.28], aU = -1 takes one step up to 5.28 with
  // aDU = 6.28, and aU = 7 one step down to 0.72 with aDU = -6.28. A value beyond a bound by no
  // more than the tolerance stays put.
  Standard_Real aDU = 0.0;
  while (aU < aUmin - Precision::PConfusion())
  {
    aU += aPeriod;
    aDU += aPeriod;
  }
  while (aU > aUmax + Precision::PConfusion())
  {
    aU -= aPeriod;
    aDU -= aPeriod;
  }
  // Changes the caller's curve; V and the curve's parameter range stay as they were.
  if (aDU != 0.0)
    theC2d->Translate(gp_Vec2d(aDU, 0.0));
}

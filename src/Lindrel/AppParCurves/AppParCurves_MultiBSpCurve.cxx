/*
 * Adds knots and multiplicities to a set of poles shared by several curves, and evaluates one of
 * those curves at a parameter. The degree is not given by the caller but derived from the
 * multiplicities and the number of poles whenever multiplicities are set. Evaluation gets the
 * poles of the chosen curve through withPoles, in 2D or 3D according to the point type, and leaves
 * the computation to BSplCLib. Knots and multiplicities must both be present by then, otherwise
 * their accessors raise Standard_NoSuchObject.
 */
#include <AppParCurves_MultiBSpCurve.hxx>
#include <AppParCurves_MultiCurvePoles.hxx>

#include <BSplCLib.hxx>
#include <Standard_NoSuchObject.hxx>

#include <ostream>

// Knots and multiplicities stay null and the degree 0, as there is nothing yet to derive it from.
// SetKnots and SetMultiplicities complete the curve, in either order.
AppParCurves_MultiBSpCurve::AppParCurves_MultiBSpCurve(const Standard_Integer theNbPoles)
    : AppParCurves_MultiCurve(theNbPoles), myDegree(0)
{
}

AppParCurves_MultiBSpCurve::AppParCurves_MultiBSpCurve(const AppParCurves_Array1OfMultiPoint& theTabMU,
                                                       const TColStd_Array1OfReal&            theKnots,
                                                       const TColStd_Array1OfInteger&         theMults)
    : AppParCurves_MultiCurve(theTabMU),
      myKnots(new TColStd_HArray1OfReal(theKnots)),
      myMults(new TColStd_HArray1OfInteger(theMults)),
      myDegree(0)
{
  // Needs the poles of the base class and myMults, both in place once the initialisers have run.
  computeDegree();
}

AppParCurves_MultiBSpCurve::AppParCurves_MultiBSpCurve(const AppParCurves_MultiCurve& theSC,
                                                       const TColStd_Array1OfReal&    theKnots,
                                                       const TColStd_Array1OfInteger& theMults)
    : AppParCurves_MultiCurve(theSC),
      myKnots(new TColStd_HArray1OfReal(theKnots)),
      myMults(new TColStd_HArray1OfInteger(theMults)),
      myDegree(0)
{
  computeDegree();
}

void AppParCurves_MultiBSpCurve::computeDegree()
{
  // In a non-periodic B-spline the multiplicities add up to poles + degree + 1. Seven poles with
  // multiplicities 4, 1, 1, 1, 4 give 11 - 7 - 1 = 3. The result is not checked, so the
  // multiplicities must suit the number of poles.
  Standard_Integer aSum = 0;
  for (Standard_Integer i = myMults->Lower(); i <= myMults->Upper(); ++i)
    aSum += myMults->Value(i);
  myDegree = aSum - NbPoles() - 1;
}

void AppParCurves_MultiBSpCurve::SetKnots(const TColStd_Array1OfReal& theKnots)
{
  // The degree does not depend on the knot values and is left alone. The number of knots is not
  // compared with that of the multiplicities; the two must agree before the curve is evaluated.
  myKnots = new TColStd_HArray1OfReal(theKnots);
}

void AppParCurves_MultiBSpCurve::SetMultiplicities(const TColStd_Array1OfInteger& theMults)
{
  myMults = new TColStd_HArray1OfInteger(theMults);
  computeDegree();
}

const TColStd_Array1OfReal& AppParCurves_MultiBSpCurve::Knots() const
{
  // The reference returned below points into the current array, which SetKnots replaces, so it
  // should not be kept across that call.
  if (myKnots.IsNull())
    Standard_NoSuchObject::Raise("");
  return myKnots->Array1();
}

const TColStd_Array1OfInteger& AppParCurves_MultiBSpCurve::Multiplicities() const
{
  if (myMults.IsNull())
    Standard_NoSuchObject::Raise("");
  return myMults->Array1();
}

Standard_Integer AppParCurves_MultiBSpCurve::Degree() const
{
  // Still 0 while no multiplicities have been given.
  return myDegree;
}

void AppParCurves_MultiBSpCurve::Value(const Standard_Integer theCuIndex, const Standard_Real theU,
                                       gp_Pnt2d& theP) const
{
  withPoles<gp_Pnt2d>(theCuIndex, [&](const TColgp_Array1OfPnt2d& P) {
    // Span index 0 makes BSplCLib search for the span itself, and the null weights mean a
    // non-rational curve. The same arguments serve all the evaluations below.
    BSplCLib::D0(theU, 0, myDegree, Standard_False, P, nullptr, Knots(), &Multiplicities(), theP);
  });
}

void AppParCurves_MultiBSpCurve::Value(const Standard_Integer theCuIndex, const Standard_Real theU,
                                       gp_Pnt& theP) const
{
  withPoles<gp_Pnt>(theCuIndex, [&](const TColgp_Array1OfPnt& P) {
    BSplCLib::D0(theU, 0, myDegree, Standard_False, P, nullptr, Knots(), &Multiplicities(), theP);
  });
}

void AppParCurves_MultiBSpCurve::D1(const Standard_Integer theCuIndex, const Standard_Real theU, gp_Pnt2d& theP,
                                    gp_Vec2d& theV1) const
{
  withPoles<gp_Pnt2d>(theCuIndex, [&](const TColgp_Array1OfPnt2d& P) {
    BSplCLib::D1(theU, 0, myDegree, Standard_False, P, nullptr, Knots(), &Multiplicities(), theP, theV1);
  });
}

void AppParCurves_MultiBSpCurve::D1(const Standard_Integer theCuIndex, const Standard_Real theU, gp_Pnt& theP,
                                    gp_Vec& theV1) const
{
  withPoles<gp_Pnt>(theCuIndex, [&](const TColgp_Array1OfPnt& P) {
    BSplCLib::D1(theU, 0, myDegree, Standard_False, P, nullptr, Knots(), &Multiplicities(), theP, theV1);
  });
}

void AppParCurves_MultiBSpCurve::D2(const Standard_Integer theCuIndex, const Standard_Real theU, gp_Pnt2d& theP,
                                    gp_Vec2d& theV1, gp_Vec2d& theV2) const
{
  withPoles<gp_Pnt2d>(theCuIndex, [&](const TColgp_Array1OfPnt2d& P) {
    BSplCLib::D2(theU, 0, myDegree, Standard_False, P, nullptr, Knots(), &Multiplicities(), theP, theV1, theV2);
  });
}

void AppParCurves_MultiBSpCurve::D2(const Standard_Integer theCuIndex, const Standard_Real theU, gp_Pnt& theP,
                                    gp_Vec& theV1, gp_Vec& theV2) const
{
  withPoles<gp_Pnt>(theCuIndex, [&](const TColgp_Array1OfPnt& P) {
    BSplCLib::D2(theU, 0, myDegree, Standard_False, P, nullptr, Knots(), &Multiplicities(), theP, theV1, theV2);
  });
}

void AppParCurves_MultiBSpCurve::Dump(Standard_OStream& theO) const
{
  // Reads neither knots nor multiplicities, so it also works on a curve that has none yet.
  theO << "AppParCurves_MultiBSpCurve dump:" << std::endl;
  theO << " It contains " << NbCurves() << " BSpline curves " << std::endl;
  theO << " The poles are: " << std::endl;
}

/*
 * Turns a row of 3D points into one non-periodic B-spline curve. Each constructor that takes
 * points clears the done flag and hands over to the matching Init. The Inits with a degree range
 * prepare a least-squares driver and pass it to fit, which runs it and builds the curve; the one
 * with weights smooths the points and skips fit. The outcome lives in the done flag and the curve
 * handle, and Curve relies on the flag, so the flag is set last, once the curve exists.
 */
#include <GeomAPI_PointsToBSpline.hxx>

#include <AppDef_BSplineCompute.hxx>
#include <AppDef_MultiLine.hxx>
#include <AppDef_MultiPointConstraint.hxx>
#include <BSplCLib.hxx>
#include <GeomAPI_FitTools.hxx>
#include <Standard_ConstructionError.hxx>
#include <Standard_Failure.hxx>
#include <Standard_OutOfRange.hxx>
#include <StdFail_NotDone.hxx>
#include <math_Vector.hxx>

#include <cmath>

namespace
{
// The curve of curve 1 of a multi-curve, on theKnots, raised to theDegMin
// when it is below: the driver's fall-back, when the points are too few for
// the unknowns of the asked degrees, is a cubic interpolation, which a
// degree elevation keeps exactly (same points, same continuity).
Handle(Geom_BSplineCurve) makeCurve(const AppParCurves_MultiBSpCurve& theMC, const TColStd_Array1OfReal& theKnots,
                                    const Standard_Integer theDegMin)
{
  TColgp_Array1OfPnt aPoles(1, theMC.NbPoles());
  theMC.Curve(1, aPoles);
  // The knots come as a separate argument because fit may have moved them to another range; poles,
  // multiplicities and degree do not depend on that range.
  Handle(Geom_BSplineCurve) aC =
      new Geom_BSplineCurve(aPoles, theKnots, theMC.Multiplicities(), theMC.Degree(), Standard_False);
  // A cubic with a smallest asked degree of 5 is raised to 5, whereas 0 as theDegMin turns the
  // step off. A degree above MaxDegree is left alone, since the curve would refuse the elevation.
  if (aC->Degree() < theDegMin && theDegMin <= Geom_BSplineCurve::MaxDegree())
    aC->IncreaseDegree(theDegMin);
  return aC;
}

// Points, tolerance and parameters that a fit can take: finite numbers.
Standard_Boolean isFinite(const TColgp_Array1OfPnt& thePoints, const Standard_Real theTol,
                          const TColStd_Array1OfReal* theParameters = nullptr)
{
  if (!std::isfinite(theTol) || !GeomAPI_FitTools::AreFinite(thePoints))
    return Standard_False;
  if (theParameters != nullptr)
    for (Standard_Integer i = theParameters->Lower(); i <= theParameters->Upper(); ++i)
      if (!std::isfinite(theParameters->Value(i)))
        return Standard_False;
  return Standard_True;
}
} // namespace

GeomAPI_PointsToBSpline::GeomAPI_PointsToBSpline()
    : myIsDone(Standard_False)
{
}

GeomAPI_PointsToBSpline::GeomAPI_PointsToBSpline(const TColgp_Array1OfPnt& Points, const Standard_Integer DegMin,
                                                 const Standard_Integer DegMax, const GeomAbs_Shape Continuity,
                                                 const Standard_Real Tol3D)
    : myIsDone(Standard_False)
{
  Init(Points, DegMin, DegMax, Continuity, Tol3D);
}

GeomAPI_PointsToBSpline::GeomAPI_PointsToBSpline(const TColgp_Array1OfPnt&        Points,
                                                 const Approx_ParametrizationType ParType,
                                                 const Standard_Integer DegMin, const Standard_Integer DegMax,
                                                 const GeomAbs_Shape Continuity, const Standard_Real Tol3D)
    : myIsDone(Standard_False)
{
  Init(Points, ParType, DegMin, DegMax, Continuity, Tol3D);
}

GeomAPI_PointsToBSpline::GeomAPI_PointsToBSpline(const TColgp_Array1OfPnt&   Points,
                                                 const TColStd_Array1OfReal& Parameters,
                                                 const Standard_Integer DegMin, const Standard_Integer DegMax,
                                                 const GeomAbs_Shape Continuity, const Standard_Real Tol3D)
    : myIsDone(Standard_False)
{
  Init(Points, Parameters, DegMin, DegMax, Continuity, Tol3D);
}

GeomAPI_PointsToBSpline::GeomAPI_PointsToBSpline(const TColgp_Array1OfPnt& Points, const Standard_Real Weight1,
                                                 const Standard_Real Weight2, const Standard_Real Weight3,
                                                 const Standard_Integer DegMax, const GeomAbs_Shape Continuity,
                                                 const Standard_Real Tol3D)
    : myIsDone(Standard_False)
{
  Init(Points, Weight1, Weight2, Weight3, DegMax, Continuity, Tol3D);
}

void GeomAPI_PointsToBSpline::Init(const TColgp_Array1OfPnt& Points, const Standard_Integer DegMin,
                                   const Standard_Integer DegMax, const GeomAbs_Shape Continuity,
                                   const Standard_Real Tol3D)
{
  myIsDone = Standard_False;
  Init(Points, Approx_ChordLength, DegMin, DegMax, Continuity, Tol3D);
}

void GeomAPI_PointsToBSpline::Init(const TColgp_Array1OfPnt& Points, const Approx_ParametrizationType ParType,
                                   const Standard_Integer DegMin, const Standard_Integer DegMax,
                                   const GeomAbs_Shape Continuity, const Standard_Real Tol3D)
{
  if (!isFinite(Points, Tol3D))
  {
    myIsDone = Standard_False;
    myCurve.Nullify();
    return;
  }
  // The points are 3D only, so the second tolerance, the one for 2D points, is 0.
  AppDef_BSplineCompute aDriver(DegMin, DegMax, Tol3D, 0.0, 2, Standard_True, ParType,
                                GeomAPI_FitTools::IsFine(Tol3D));
  aDriver.SetContinuity(GeomAPI_FitTools::ContinuityOrder(Continuity));
  fit(aDriver, Points, DegMin, nullptr);
}

void GeomAPI_PointsToBSpline::Init(const TColgp_Array1OfPnt& Points, const TColStd_Array1OfReal& Parameters,
                                   const Standard_Integer DegMin, const Standard_Integer DegMax,
                                   const GeomAbs_Shape Continuity, const Standard_Real Tol3D)
{
  const Standard_Integer n = Points.Length();
  // Both checks raise before any member changes, so an earlier curve survives them. The counts
  // must agree because the loop below takes one parameter per point.
  if (Parameters.Length() != n)
    Standard_OutOfRange::Raise("");
  const Standard_Real aFirst = Parameters(Parameters.Lower()), aLast = Parameters(Parameters.Upper());
  // Equal end parameters leave nothing to normalise the others by.
  if (n >= 3 && !(aLast != aFirst))
    Standard_ConstructionError::Raise("");
  // A NaN at either end differs from any value, so it passes the equality test above and is
  // refused here without an exception.
  if (!isFinite(Points, Tol3D, &Parameters))
  {
    myIsDone = Standard_False;
    myCurve.Nullify();
    return;
  }

  math_Vector aV(1, n);
  aV(1) = 0.0;
  // Parameters 2, 3, 6 become 0, 0.25, 1. The ends are set directly, which also spares two points
  // with equal parameters a division by zero.
  for (Standard_Integer i = 2; i < n; ++i)
    aV(i) = (Parameters(Parameters.Lower() + i - 1) - aFirst) / (aLast - aFirst);
  aV(n) = 1.0;

  // Zero iterations, where the other Init gives 2, keep the driver from moving the caller's
  // parameters.
  AppDef_BSplineCompute aDriver(DegMin, DegMax, Tol3D, 0.0, 0, Standard_True, Approx_IsoParametric, Standard_True);
  aDriver.SetParameters(aV);
  aDriver.SetContinuity(GeomAPI_FitTools::ContinuityOrder(Continuity));
  const Standard_Real aRange[2] = {aFirst, aLast};
  fit(aDriver, Points, DegMin, aRange);
}

void GeomAPI_PointsToBSpline::fit(AppDef_BSplineCompute& theDriver, const TColgp_Array1OfPnt& thePoints,
                                  const Standard_Integer theDegMin, const Standard_Real* theRange)
{
  // Dropping the old result first means that each early exit below leaves the object not done with
  // a null curve.
  myIsDone = Standard_False;
  myCurve.Nullify();
  try
  {
    const AppDef_MultiLine aLine(thePoints);
    theDriver.Perform(aLine);
    if (!theDriver.IsAllApproximated())
      return;
    const AppParCurves_MultiBSpCurve aMC = theDriver.Value();
    // A copy, because Reparametrize rewrites the knots in place. With a range of 2 to 6, knots 0,
    // 0.25, 1 become 2, 3, 6.
    TColStd_Array1OfReal             aKnots(aMC.Knots());
    if (theRange != nullptr)
      BSplCLib::Reparametrize(theRange[0], theRange[1], aKnots);
    // Stays inside the try, as the curve's constructor raises on knots or poles it cannot accept.
    myCurve = makeCurve(aMC, aKnots, theDegMin);
  }
  catch (const Standard_Failure&)
  {
    myCurve.Nullify();
    return;
  }
  myIsDone = Standard_True;
}

void GeomAPI_PointsToBSpline::Init(const TColgp_Array1OfPnt& Points, const Standard_Real Weight1,
                                   const Standard_Real Weight2, const Standard_Real Weight3,
                                   const Standard_Integer DegMax, const GeomAbs_Shape Continuity,
                                   const Standard_Real Tol3D)
{
  if (!isFinite(Points, Tol3D) || !std::isfinite(Weight1) || !std::isfinite(Weight2) || !std::isfinite(Weight3))
  {
    myIsDone = Standard_False;
    myCurve.Nullify();
    return;
  }
  const Standard_Integer n = Points.Length();
  AppDef_MultiLine       aLine(n);
  for (Standard_Integer i = 1; i <= n; ++i)
  {
    // One 3D point and no 2D point per multi-point. The index shift lets the array start anywhere:
    // with bounds 5 to 7, i = 2 reads Points(6).
    AppDef_MultiPointConstraint aMP(1, 0);
    aMP.SetPoint(1, Points(Points.Lower() + i - 1));
    aLine.SetValue(i, aMP);
  }
  AppParCurves_MultiBSpCurve aMC;
  if (!GeomAPI_FitTools::Smooth(aLine, n, Weight1, Weight2, Weight3, DegMax, Continuity, Tol3D, aMC))
    return;
  // A smallest degree of 0 keeps the degree that the smoothing chose.
  myCurve  = makeCurve(aMC, aMC.Knots(), 0);
  myIsDone = Standard_True;
}

const Handle(Geom_BSplineCurve)& GeomAPI_PointsToBSpline::Curve() const
{
  if (!myIsDone)
    StdFail_NotDone::Raise("GeomAPI_PointsToBSpline::Curve ");
  // The reference is to the member itself, so a later Init on this object changes what the caller
  // sees through it.
  return myCurve;
}

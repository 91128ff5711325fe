/*
 * Fits a plane B-spline to a row of points with one of two engines, AppDef_BSplineCompute or
 * AppDef_Variational, and keeps the curve beside a done flag. The constructors here clear the flag
 * and hand over to the matching Init, which can be called again to reuse the object. An Init drops
 * the earlier result, checks its data, presents the points to the engine as a multi-line, and
 * passes a successful fit to setResult. Ordinates take another path: their heights are fitted
 * alone and the abscissa is written in afterwards. The flag is raised only once a curve exists,
 * and Curve() relies on that.
 */
#include <Geom2dAPI_PointsToBSpline.hxx>

#include <AppDef_BSplineCompute.hxx>
#include <AppDef_MultiLine.hxx>
#include <AppDef_MultiPointConstraint.hxx>
#include <AppDef_Variational.hxx>
#include <AppParCurves_HArray1OfConstraintCouple.hxx>
#include <AppParCurves_MultiBSpCurve.hxx>
#include <BSplCLib.hxx>
#include <Standard_ConstructionError.hxx>
#include <Standard_Failure.hxx>
#include <Standard_OutOfRange.hxx>
#include <StdFail_NotDone.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <math_Vector.hxx>

#include <cmath>

namespace
{
// The continuity order the approximation driver reads: C0 0, G1 and C1 1,
// G2 and C2 2, anything else 3.
Standard_Integer continuityOrder(const GeomAbs_Shape theC)
{
  switch (theC)
  {
    case GeomAbs_C0:
      return 0;
    case GeomAbs_G1:
    case GeomAbs_C1:
      return 1;
    case GeomAbs_G2:
    case GeomAbs_C2:
      return 2;
    default:
      return 3;
  }
}

// Whether the points and the tolerance of a fit are finite numbers.
Standard_Boolean areFinite(const TColgp_Array1OfPnt2d& thePoints, const Standard_Real theTol)
{
  // A NaN tolerance would compare false with every threshold further on and silently select the
  // loose settings, so it is refused before any comparison.
  if (!std::isfinite(theTol))
    return Standard_False;
  for (Standard_Integer i = thePoints.Lower(); i <= thePoints.Upper(); ++i)
    if (!std::isfinite(thePoints(i).X()) || !std::isfinite(thePoints(i).Y()))
      return Standard_False;
  return Standard_True;
}

// The same test for bare numbers, used on given parameters and on ordinates; one NaN or infinity
// refuses the whole array.
Standard_Boolean areFinite(const TColStd_Array1OfReal& theValues)
{
  for (Standard_Integer i = theValues.Lower(); i <= theValues.Upper(); ++i)
    if (!std::isfinite(theValues(i)))
      return Standard_False;
  return Standard_True;
}

// Runs the driver on theLine: false when the fit fails on its way (no
// curve, or an exception inside the driver).
Standard_Boolean run(AppDef_BSplineCompute& theDriver, const AppDef_MultiLine& theLine)
{
  // Only Perform and the verdict are guarded. The driver and the multi-line are built by the
  // caller, so an exception from their construction is not turned into false here.
  try
  {
    theDriver.Perform(theLine);
    return theDriver.IsAllApproximated();
  }
  catch (const Standard_Failure&)
  {
    return Standard_False;
  }
}

// The gap between 1.0 and the next larger double.
constexpr Standard_Real THE_KNOT_EPS = 2.220446049250313e-16;
} // namespace

Geom2dAPI_PointsToBSpline::Geom2dAPI_PointsToBSpline(const TColgp_Array1OfPnt2d& Points,
                                                     const Standard_Integer DegMin, const Standard_Integer DegMax,
                                                     const GeomAbs_Shape Continuity, const Standard_Real Tol2D)
    : myIsDone(Standard_False)
{
  Init(Points, DegMin, DegMax, Continuity, Tol2D);
}

Geom2dAPI_PointsToBSpline::Geom2dAPI_PointsToBSpline(const TColgp_Array1OfPnt2d&      Points,
                                                     const Approx_ParametrizationType ParType,
                                                     const Standard_Integer DegMin, const Standard_Integer DegMax,
                                                     const GeomAbs_Shape Continuity, const Standard_Real Tol2D)
    : myIsDone(Standard_False)
{
  Init(Points, ParType, DegMin, DegMax, Continuity, Tol2D);
}

Geom2dAPI_PointsToBSpline::Geom2dAPI_PointsToBSpline(const TColgp_Array1OfPnt2d& Points,
                                                     const TColStd_Array1OfReal& Parameters,
                                                     const Standard_Integer DegMin, const Standard_Integer DegMax,
                                                     const GeomAbs_Shape Continuity, const Standard_Real Tol2D)
    : myIsDone(Standard_False)
{
  Init(Points, Parameters, DegMin, DegMax, Continuity, Tol2D);
}

Geom2dAPI_PointsToBSpline::Geom2dAPI_PointsToBSpline(const TColStd_Array1OfReal& YValues, const Standard_Real X0,
                                                     const Standard_Real DX, const Standard_Integer DegMin,
                                                     const Standard_Integer DegMax, const GeomAbs_Shape Continuity,
                                                     const Standard_Real Tol2D)
    : myIsDone(Standard_False)
{
  Init(YValues, X0, DX, DegMin, DegMax, Continuity, Tol2D);
}

Geom2dAPI_PointsToBSpline::Geom2dAPI_PointsToBSpline(const TColgp_Array1OfPnt2d& Points, const Standard_Real W1,
                                                     const Standard_Real W2, const Standard_Real W3,
                                                     const Standard_Integer DegMax, const GeomAbs_Shape Continuity,
                                                     const Standard_Real Tol2D)
    : myIsDone(Standard_False)
{
  Init(Points, W1, W2, W3, DegMax, Continuity, Tol2D);
}

// Each Init that does its own work calls this before its first check, so a reused object does not
// show an earlier curve after a refusal, a failed fit or an exception.
void Geom2dAPI_PointsToBSpline::reset() noexcept
{
  myIsDone = Standard_False;
  myCurve.Nullify();
}

// Expects reset() to have run: on failure it just returns, leaving the flag false and the handle
// null as reset() set them.
void Geom2dAPI_PointsToBSpline::setResult(const AppParCurves_MultiBSpCurve& theM)
{
  TColgp_Array1OfPnt2d aPoles(1, theM.NbPoles());
  theM.Curve(1, aPoles);
  try
  {
    // The handle is assigned only after the constructor has succeeded, so a refused set of knots
    // leaves it null.
    myCurve = new Geom2d_BSplineCurve(aPoles, theM.Knots(), theM.Multiplicities(), theM.Degree());
  }
  catch (const Standard_Failure&)
  {
    // Knots the fit could not keep apart (points repeated in a row).
    return;
  }
  myIsDone = Standard_True;
}

void Geom2dAPI_PointsToBSpline::Init(const TColgp_Array1OfPnt2d& Points, const Standard_Integer DegMin,
                                     const Standard_Integer DegMax, const GeomAbs_Shape Continuity,
                                     const Standard_Real Tol2D)
{
  Init(Points, Approx_ChordLength, DegMin, DegMax, Continuity, Tol2D);
}

void Geom2dAPI_PointsToBSpline::Init(const TColgp_Array1OfPnt2d& Points, const Approx_ParametrizationType ParType,
                                     const Standard_Integer DegMin, const Standard_Integer DegMax,
                                     const GeomAbs_Shape Continuity, const Standard_Real Tol2D)
{
  reset();
  if (!areFinite(Points, Tol2D))
    return;
  // The 3D tolerance is 0.0 because the line holds 2D points only. The last argument asks for a
  // plain least-squares fit; the test includes 0.001 itself, so the default tolerance takes that
  // mode, while 0.01 lets the driver iterate on the parameters.
  AppDef_BSplineCompute aDriver(DegMin, DegMax, 0.0, Tol2D, 2, Standard_True, ParType, Tol2D <= 0.001);
  aDriver.SetContinuity(continuityOrder(Continuity));
  if (run(aDriver, AppDef_MultiLine(Points)))
    setResult(aDriver.Value());
}

void Geom2dAPI_PointsToBSpline::Init(const TColgp_Array1OfPnt2d& Points, const TColStd_Array1OfReal& Parameters,
                                     const Standard_Integer DegMin, const Standard_Integer DegMax,
                                     const GeomAbs_Shape Continuity, const Standard_Real Tol2D)
{
  reset();
  const Standard_Integer n = Points.Length();
  if (Parameters.Length() != n)
    Standard_OutOfRange::Raise("");
  // The range may be negative: the division below still maps the first value to 0 and the last to
  // 1.
  const Standard_Real aFirst = Parameters(Parameters.Lower()), aRange = Parameters(Parameters.Upper()) - aFirst;
  // This comes before the finiteness test, yet infinite ends do not raise here: infinity minus
  // infinity is NaN, which differs from 0.0, so such data go on to the quiet return below.
  if (aRange == 0.0)
    Standard_ConstructionError::Raise("");
  if (!areFinite(Points, Tol2D) || !areFinite(Parameters))
    return;
  math_Vector aPar(1, n);
  // Only inner values are computed; the two ends are set exactly below. Parameters 2, 3, 6 give a
  // range of 4 and become 0, 0.25, 1. With two points the loop does not run.
  for (Standard_Integer i = 2; i < n; ++i)
    aPar(i) = (Parameters(Parameters.Lower() + i - 1) - aFirst) / aRange;
  aPar(1) = 0.0;
  aPar(n) = 1.0;

  // The iteration count is 0 and the least-squares flag is true so that the fit keeps the caller's
  // parameters instead of moving them. The uniform parametrization named here gives way to the
  // vector set by SetParameters, which must therefore come before the run.
  AppDef_BSplineCompute aDriver(DegMin, DegMax, 0.0, Tol2D, 0, Standard_True, Approx_IsoParametric, Standard_True);
  aDriver.SetParameters(aPar);
  aDriver.SetContinuity(continuityOrder(Continuity));
  if (run(aDriver, AppDef_MultiLine(Points)))
    setResult(aDriver.Value());
}

void Geom2dAPI_PointsToBSpline::Init(const TColStd_Array1OfReal& YValues, const Standard_Real X0,
                                     const Standard_Real DX, const Standard_Integer DegMin,
                                     const Standard_Integer DegMax, const GeomAbs_Shape Continuity,
                                     const Standard_Real Tol2D)
{
  reset();
  const Standard_Integer n = YValues.Length();
  const Standard_Real    L = DX * (n - 1);
  // Zero for a single value as well as for DX = 0. It has to be excluded because L divides the
  // parameters below.
  if (L == 0.0)
    Standard_ConstructionError::Raise("");
  // DX needs no test of its own: a NaN or infinite DX makes L non-finite, and so does a product
  // that overflows.
  if (!std::isfinite(X0) || !std::isfinite(L) || !std::isfinite(Tol2D) || !areFinite(YValues))
    return;
  TColgp_Array1OfPnt2d aPoints(1, n);
  math_Vector          aPar(1, n);
  for (Standard_Integer i = 1; i <= n; ++i)
  {
    // The abscissa is held at 0 during the fit, so the tolerance measures the error in height
    // alone. The true abscissa replaces it at the end.
    aPoints(i) = gp_Pnt2d(0.0, YValues(YValues.Lower() + i - 1));
    // With five values and DX = 0.5, L is 2 and the parameters are 0, 0.25, 0.5, 0.75, 1.
    aPar(i)    = (i - 1) * DX / L;
  }

  AppDef_BSplineCompute aDriver(aPar, DegMin, DegMax, 0.0, Tol2D, 0, Standard_True, Standard_True);
  aDriver.SetContinuity(continuityOrder(Continuity));
  // setResult is not used on this path, since the fitted poles still lack their abscissae.
  if (!run(aDriver, AppDef_MultiLine(aPoints)))
    return;
  const AppParCurves_MultiBSpCurve& aM      = aDriver.Value();
  const Standard_Integer            aDegree = aM.Degree();
  TColgp_Array1OfPnt2d              aPoles(1, aM.NbPoles());
  aM.Curve(1, aPoles);

  // The abscissa as a function of the parameter, X0 + L t, written on the
  // knots of the fitted ordinates.
  TColStd_Array1OfReal    aLinPoles(1, 2), aLinKnots(1, 2);
  TColStd_Array1OfInteger aLinMults(1, 2);
  aLinPoles(1) = X0;
  aLinPoles(2) = X0 + L;
  aLinKnots(1) = 0.0;
  aLinKnots(2) = 1.0;
  // Multiplicity 2 is the degree 1 plus one, which makes the two poles the ends of a single
  // straight span.
  aLinMults.Init(2);
  TColStd_Array1OfReal    aRaisedPoles(1, aDegree + 1), aRaisedKnots(1, 2);
  TColStd_Array1OfInteger aRaisedMults(1, 2);
  // Both coordinates of one curve must share a degree, so the line is raised to that of the fit
  // without changing its values. For X0 = 0, L = 3 and degree 3, the poles 0, 3 become 0, 1, 2, 3.
  BSplCLib::IncreaseDegree(1, aDegree, Standard_False, 1, aLinPoles, aLinKnots, aLinMults, aRaisedPoles,
                           aRaisedKnots, aRaisedMults);
  const TColStd_Array1OfReal&    aKnotsM = aM.Knots();
  const TColStd_Array1OfInteger& aMultsM = aM.Multiplicities();
  TColStd_Array1OfReal           aX(1, aM.NbPoles()), aKnots(1, aKnotsM.Length());
  TColStd_Array1OfInteger        aMults(1, aKnotsM.Length());
  // Inserting the knots of the fit brings the line to the same knots and multiplicities, so aX
  // holds one abscissa for each fitted pole. Knots are matched within THE_KNOT_EPS.
  BSplCLib::InsertKnots(aDegree, Standard_False, 1, aRaisedPoles, aRaisedKnots, aRaisedMults, aKnotsM, &aMultsM, aX,
                        aKnots, aMults, THE_KNOT_EPS, Standard_True);
  // The knots move from [0, 1] to the abscissa scale, so that the curve's parameter equals its x.
  // This must follow the insertion, which needs both knot sets on [0, 1]. With X0 = 10 and L = 2,
  // knot 0.25 becomes 10.5.
  for (Standard_Integer k = aKnots.Lower(); k <= aKnots.Upper(); ++k)
    aKnots(k) = X0 + L * aKnots(k);
  // Pole i of the line and pole i of the fit now weigh the same basis function, so they can be
  // joined as one 2D pole.
  for (Standard_Integer i = 1; i <= aPoles.Length(); ++i)
    aPoles(i).SetX(aX(i));
  myCurve  = new Geom2d_BSplineCurve(aPoles, aKnots, aMults, aDegree);
  myIsDone = Standard_True;
}

void Geom2dAPI_PointsToBSpline::Init(const TColgp_Array1OfPnt2d& Points, const Standard_Real W1,
                                     const Standard_Real W2, const Standard_Real W3, const Standard_Integer DegMax,
                                     const GeomAbs_Shape Continuity, const Standard_Real Tol2D)
{
  reset();
  if (!areFinite(Points, Tol2D) || !std::isfinite(W1) || !std::isfinite(W2) || !std::isfinite(W3))
    return;
  const Standard_Integer n          = Points.Length();
  // The same threshold as in the driver fit: a tolerance of 0.001 or less gets no iterations, a
  // looser one gets two.
  const Standard_Integer aNbIter    = Tol2D <= 0.001 ? 0 : 2;
  AppDef_MultiLine       aLine(n);
  for (Standard_Integer i = 1; i <= n; ++i)
  {
    // No 3D point and one 2D point per constraint, which is why setResult reads curve 1.
    AppDef_MultiPointConstraint aMP(0, 1);
    aMP.SetPoint2d(1, Points(Points.Lower() + i - 1));
    aLine.SetValue(i, aMP);
  }
  Handle(AppParCurves_HArray1OfConstraintCouple) aCouples = new AppParCurves_HArray1OfConstraintCouple(1, n);
  // No point is imposed, the two ends included, so the smoothed curve need not pass through them.
  for (Standard_Integer i = 1; i <= n; ++i)
    aCouples->SetValue(i, AppParCurves_ConstraintCouple(i, AppParCurves_ConstraintNone));

  // These values are the fallbacks for the setters below: a refused DegMax leaves 14, a refused
  // tolerance leaves 1.0.
  AppDef_Variational aSmooth(aLine, 1, n, aCouples, 14, 100, GeomAbs_C2, Standard_False, Standard_True, 1.0, 2);
  // A setting the engine refuses leaves its earlier value.
  aSmooth.SetMaxDegree(DegMax);
  // The setters stand outside the try, so what they raise for a bad continuity or weight reaches
  // the caller, with the object already reset.
  aSmooth.SetContinuity(Continuity);
  aSmooth.SetMaxSegment(1000);
  aSmooth.SetTolerance(Tol2D);
  aSmooth.SetWithMinMax(Standard_False);
  aSmooth.SetNbIterations(aNbIter);
  aSmooth.SetCriteriumWeight(W1, W2, W3);
  if (!aSmooth.IsCreated() || aSmooth.IsOverConstrained())
    return;
  try
  {
    aSmooth.Approximate();
  }
  catch (const Standard_Failure&)
  {
    return;
  }
  // A normal return from Approximate does not prove success, so the engine's own state is asked
  // before its value is read.
  if (!aSmooth.IsDone())
    return;
  setResult(aSmooth.Value());
}

// The reference is to the member itself, so a later Init on this object changes what it shows;
// copy the handle to keep the curve.
const Handle(Geom2d_BSplineCurve)& Geom2dAPI_PointsToBSpline::Curve() const
{
  if (!myIsDone)
    StdFail_NotDone::Raise(" ");
  return myCurve;
}

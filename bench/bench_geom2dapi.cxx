// Cost of the 2D front: projections of points on a cubic B-spline curve of
// 50 poles (items are projections, each of a new point), and interpolation
// (with, for comparison, the point/curve extrema alone on an adaptor loaded
// once), and interpolation of 100 points of the plane by a cubic (items are curves built).
#include <Geom2dAPI_Interpolate.hxx>
#include <Geom2dAPI_ProjectPointOnCurve.hxx>

#include <Extrema_ExtPC2d.hxx>
#include <Geom2dAdaptor_Curve.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt2d.hxx>

#include <benchmark/benchmark.h>

#include <cmath>

namespace
{
// A clamped cubic B-spline with uniform knots on [0, 1].
Handle(Geom2d_BSplineCurve) cubicCurve(const int theNbPoles)
{
  const int               p = 3, aNbKnots = theNbPoles - p + 1;
  TColgp_Array1OfPnt2d    aPoles(1, theNbPoles);
  TColStd_Array1OfReal    aKnots(1, aNbKnots);
  TColStd_Array1OfInteger aMults(1, aNbKnots);
  for (int i = 1; i <= theNbPoles; ++i)
    aPoles(i) = gp_Pnt2d(i, std::sin(0.3 * i));
  for (int k = 1; k <= aNbKnots; ++k)
  {
    aKnots(k) = double(k - 1) / (aNbKnots - 1);
    aMults(k) = (k == 1 || k == aNbKnots) ? p + 1 : 1;
  }
  return new Geom2d_BSplineCurve(aPoles, aKnots, aMults, p);
}

void ProjectPointOnCurve_CubicBSpline50(benchmark::State& theState)
{
  const Handle(Geom2d_Curve)    aC = cubicCurve(50);
  Geom2dAPI_ProjectPointOnCurve aProj;
  int                           k = 0;
  for (auto _ : theState)
  {
    const double x = 1.0 + 49.0 * ((k++ * 37) % 1000) / 1000.0;
    aProj.Init(gp_Pnt2d(x, 0.7), aC);
    benchmark::DoNotOptimize(aProj.NbPoints());
  }
  theState.SetItemsProcessed(theState.iterations());
}
BENCHMARK(ProjectPointOnCurve_CubicBSpline50);

void ExtPC2d_CubicBSpline50(benchmark::State& theState)
{
  const Geom2dAdaptor_Curve aC(cubicCurve(50));
  int                       k = 0;
  for (auto _ : theState)
  {
    const double          x = 1.0 + 49.0 * ((k++ * 37) % 1000) / 1000.0;
    const Extrema_ExtPC2d anExt(gp_Pnt2d(x, 0.7), aC, 1.0e-10);
    benchmark::DoNotOptimize(anExt.NbExt());
  }
  theState.SetItemsProcessed(theState.iterations());
}
BENCHMARK(ExtPC2d_CubicBSpline50);

void Interpolate_100Points(benchmark::State& theState)
{
  Handle(TColgp_HArray1OfPnt2d) aP = new TColgp_HArray1OfPnt2d(1, 100);
  for (int i = 1; i <= 100; ++i)
    aP->SetValue(i, gp_Pnt2d(0.1 * i, std::sin(0.1 * i)));
  for (auto _ : theState)
  {
    Geom2dAPI_Interpolate anI(aP, Standard_False, 1.0e-7);
    anI.Perform();
    benchmark::DoNotOptimize(anI.IsDone());
  }
  theState.SetItemsProcessed(theState.iterations());
}
BENCHMARK(Interpolate_100Points);
} // namespace

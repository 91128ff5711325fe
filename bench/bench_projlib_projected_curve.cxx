// The entry point of curve projection (items: projections): a cubic
// B-spline curve of 50 poles projected as a 2D curve onto a bicubic
// B-spline surface of 20 x 20 poles (the polar branch) and onto a cylinder
// (the fallback fit).
#include <GeomAdaptor_HCurve.hxx>
#include <GeomAdaptor_HSurface.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <ProjLib_ProjectedCurve.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TColgp_Array2OfPnt.hxx>

#include <benchmark/benchmark.h>

#include <cmath>

namespace
{
// Uniform clamped knots for N poles of degree 3 (arrays of N - 2).
void clampedKnots(const int N, TColStd_Array1OfReal& theKnots, TColStd_Array1OfInteger& theMults)
{
  for (int i = 1; i <= N - 2; ++i)
  {
    theKnots(i) = (i - 1.0) / (N - 3);
    theMults(i) = (i == 1 || i == N - 2) ? 4 : 1;
  }
}

// A cubic B-spline curve of N poles thePole(s), s uniform in [0, 1].
template <class F>
Handle(Geom_BSplineCurve) curve(const int N, const F& thePole)
{
  TColgp_Array1OfPnt aP(1, N);
  for (int i = 1; i <= N; ++i)
    aP(i) = thePole((i - 1.0) / (N - 1));
  TColStd_Array1OfReal    aK(1, N - 2);
  TColStd_Array1OfInteger aM(1, N - 2);
  clampedKnots(N, aK, aM);
  return new Geom_BSplineCurve(aP, aK, aM, 3);
}

void project(benchmark::State& theState, const Handle(Adaptor3d_HSurface)& theS, const Handle(Adaptor3d_HCurve)& theC,
             const double theTol)
{
  for (auto _ : theState)
  {
    const ProjLib_ProjectedCurve aP(theS, theC, theTol);
    benchmark::DoNotOptimize(aP.BSpline());
    if (aP.BSpline().IsNull())
      theState.SkipWithError("no image");
  }
  theState.SetItemsProcessed(theState.iterations());
}

// A wavy sheet over [0, 19] x [0, 19], and a curve whose poles lie on it
// (so the curve runs within about 1e-3 of the sheet), projected within 1e-4.
void BM_ProjectedCurveOnBSplineSurface(benchmark::State& theState)
{
  const int          N = 20;
  TColgp_Array2OfPnt aPoles(1, N, 1, N);
  for (int i = 1; i <= N; ++i)
    for (int j = 1; j <= N; ++j)
      aPoles(i, j) = gp_Pnt(i - 1.0, j - 1.0, std::sin(0.4 * i) * std::cos(0.3 * j));
  TColStd_Array1OfReal    aK(1, N - 2);
  TColStd_Array1OfInteger aM(1, N - 2);
  clampedKnots(N, aK, aM);
  const Handle(Geom_BSplineSurface) aSheet = new Geom_BSplineSurface(aPoles, aK, aK, aM, aM, 3, 3);
  const Handle(Adaptor3d_HSurface)  aS     = new GeomAdaptor_HSurface(aSheet);
  const Handle(Adaptor3d_HCurve)    aC     = new GeomAdaptor_HCurve(
    curve(50, [&](const double s) { return aSheet->Value(0.05 + 0.9 * s, 0.05 + 0.9 * s * s); }));
  project(theState, aS, aC, 1e-4);
}
BENCHMARK(BM_ProjectedCurveOnBSplineSurface)->Unit(benchmark::kMillisecond);

// One and a half turns near a cylinder of radius 2.
void BM_ProjectedCurveOnCylinder(benchmark::State& theState)
{
  const Handle(Adaptor3d_HSurface) aS = new GeomAdaptor_HSurface(new Geom_CylindricalSurface(gp_Ax3(), 2.0));
  const Handle(Adaptor3d_HCurve)   aC = new GeomAdaptor_HCurve(curve(50, [](const double s) {
    const double t = 3 * M_PI * s, r = 2.0 + 0.2 * std::sin(5 * t);
    return gp_Pnt(r * std::cos(t), r * std::sin(t), 0.3 * t);
  }));
  project(theState, aS, aC, 1e-6);
}
BENCHMARK(BM_ProjectedCurveOnCylinder)->Unit(benchmark::kMillisecond);
} // namespace

BENCHMARK_MAIN();

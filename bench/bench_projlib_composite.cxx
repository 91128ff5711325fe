// Projections of a 50-pole cubic B-spline curve (items: projections): onto a
// bicubic 20 x 20 B-spline surface by the composite projection, and onto a
// u-periodic B-spline cylinder by the projection on periodic surfaces.
#include <GeomAdaptor_HCurve.hxx>
#include <GeomAdaptor_HSurface.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <ProjLib_CompProjectedCurve.hxx>
#include <ProjLib_ComputeApproxOnPolarSurface.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TColgp_Array2OfPnt.hxx>

#include "bench_bspline_knots.hxx"

#include <benchmark/benchmark.h>

#include <cmath>

namespace
{
using BenchBSpline::ClampedCubicKnots;

// Times two projection algorithms on curves that come from one shared helper. Each benchmark
// builds its surface, wraps it and the curve in adaptors, and then constructs a new projection
// object on every pass, so the set-up stays outside the timed loop. The helper samples its poles
// from the given surface in the cylinder case, so it must receive the same surface that the curve
// is then projected onto.
Handle(Geom_BSplineSurface) patch()
{
  const int               N = 20;
  // A clamped cubic with N poles has N - 2 distinct knots: for N = 20, end multiplicities of 4 and
  // 16 simple inner knots sum to 24, which is N + 3 + 1.
  TColStd_Array1OfReal    aK(1, N - 2);
  TColStd_Array1OfInteger aM(1, N - 2);
  ClampedCubicKnots(N, aK, aM);
  TColgp_Array2OfPnt aP(1, N, 1, N);
  for (int i = 1; i <= N; ++i)
    for (int j = 1; j <= N; ++j)
      aP(i, j) = gp_Pnt(i, j, 0.5 * std::sin(0.5 * i) * std::cos(0.3 * j));
  return new Geom_BSplineSurface(aP, aK, aK, aM, aM, 3, 3);
}

// Cylinder of radius 1 and height 3 as a cubic u-periodic ring of 12 poles.
Handle(Geom_BSplineSurface) cylinder()
{
  TColgp_Array2OfPnt aP(1, 12, 1, 2);
  for (int i = 1; i <= 12; ++i)
  {
    const double a = (i - 1) * M_PI / 6;
    aP(i, 1)       = gp_Pnt(std::cos(a), std::sin(a), 0.0);
    aP(i, 2)       = gp_Pnt(std::cos(a), std::sin(a), 3.0);
  }
  // In a periodic direction the pole count is the sum of the multiplicities without the last knot,
  // so 13 simple knots match the 12 poles and give a period of 12. The first pole must not be
  // repeated at the end.
  TColStd_Array1OfReal    UK(1, 13), VK(1, 2);
  TColStd_Array1OfInteger UM(1, 13), VM(1, 2);
  for (int i = 1; i <= 13; ++i)
  {
    UK(i) = i - 1;
    UM(i) = 1;
  }
  VK(1) = 0;
  VK(2) = 1;
  // Double end knots clamp the linear v direction, so the height is 3v.
  VM(1) = VM(2) = 2;
  return new Geom_BSplineSurface(aP, UK, VK, UM, VM, 3, 1, Standard_True, Standard_False);
}

// 50 poles: above the patch, or on the cylinder over one and a half turns.
Handle(Geom_BSplineCurve) curve(const Handle(Geom_BSplineSurface)& theS, const bool theOnCylinder)
{
  const int               N = 50;
  TColStd_Array1OfReal    aK(1, N - 2);
  TColStd_Array1OfInteger aM(1, N - 2);
  ClampedCubicKnots(N, aK, aM);
  TColgp_Array1OfPnt aP(1, N);
  for (int i = 1; i <= N; ++i)
  {
    const double s = double(i - 1) / (N - 1);
    // On the cylinder u runs to 18, one and a half periods of 12, which relies on the surface
    // being periodic in u, while v stays within 0.1 to 0.9. Over the patch the pole heights are at
    // least 0.8 and the sheet's poles reach at most 0.5, so the two never touch.
    aP(i) = theOnCylinder ? theS->Value(18.0 * s, 0.1 + 0.8 * s)
                          : gp_Pnt(2 + 16 * s, 2 + 16 * s * s, 1.0 + 0.2 * std::sin(9 * s));
  }
  return new Geom_BSplineCurve(aP, aK, aM, 3);
}

void BM_CompositeOnBicubicPatch(benchmark::State& theState)
{
  const Handle(Geom_BSplineSurface) aS = patch();
  const Handle(Adaptor3d_HSurface)  S  = new GeomAdaptor_HSurface(aS);
  const Handle(Adaptor3d_HCurve)    C  = new GeomAdaptor_HCurve(curve(aS, false));
  for (auto _ : theState)
  {
    ProjLib_CompProjectedCurve P(S, C, 1e-7, 1e-7);
    benchmark::DoNotOptimize(P.NbCurves());
  }
  theState.SetItemsProcessed(theState.iterations());
}
BENCHMARK(BM_CompositeOnBicubicPatch)->Unit(benchmark::kMillisecond);

void BM_PolarOnBSplineCylinder(benchmark::State& theState)
{
  const Handle(Geom_BSplineSurface) aS = cylinder();
  const Handle(Adaptor3d_HSurface)  S  = new GeomAdaptor_HSurface(aS);
  const Handle(Adaptor3d_HCurve)    C  = new GeomAdaptor_HCurve(curve(aS, true));
  for (auto _ : theState)
  {
    ProjLib_ComputeApproxOnPolarSurface P(C, S, 1e-4);
    benchmark::DoNotOptimize(P.BSpline().get());
  }
  theState.SetItemsProcessed(theState.iterations());
}
BENCHMARK(BM_PolarOnBSplineCylinder)->Unit(benchmark::kMillisecond);
} // namespace

// Costs of the approximated projection onto an elementary surface (items:
// projections): a cubic B-spline curve of 50 poles lying near a cylinder of
// radius 2, winding one and a half turns, projected within 1e-6; and the
// closed-form projection of a parallel circle onto a torus.
#include <GeomAdaptor_HCurve.hxx>
#include <GeomAdaptor_HSurface.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <ProjLib.hxx>
#include <ProjLib_ComputeApprox.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColgp_Array1OfPnt.hxx>

#include <benchmark/benchmark.h>

#include <cmath>

namespace
{
void BM_ApproxBSplineOnCylinder(benchmark::State& theState)
{
  const int          n = 50;
  TColgp_Array1OfPnt aP(1, n);
  for (int i = 1; i <= n; ++i)
  {
    const double t = 3 * M_PI * (i - 1) / (n - 1);
    aP(i)          = gp_Pnt(2 * std::cos(t), 2 * std::sin(t), 0.3 * t);
  }
  TColStd_Array1OfReal    aK(1, n - 2);
  TColStd_Array1OfInteger aM(1, n - 2);
  for (int i = 1; i <= n - 2; ++i)
    aK(i) = i - 1, aM(i) = 1;
  aM(1) = aM(n - 2) = 4;
  const Handle(Adaptor3d_HCurve)   aC = new GeomAdaptor_HCurve(new Geom_BSplineCurve(aP, aK, aM, 3));
  const Handle(Adaptor3d_HSurface) aS = new GeomAdaptor_HSurface(new Geom_CylindricalSurface(gp::XOY(), 2.0));
  for (auto _ : theState)
  {
    ProjLib_ComputeApprox anA(aC, aS, 1e-6);
    benchmark::DoNotOptimize(anA.BSpline());
  }
  theState.SetItemsProcessed(theState.iterations());
}
BENCHMARK(BM_ApproxBSplineOnCylinder);

void BM_TorusParallel(benchmark::State& theState)
{
  const gp_Torus aT(gp_Ax3(gp_Pnt(1, 2, 3), gp_Dir(0, 0.6, 0.8), gp_Dir(1, 0, 0)), 5.0, 2.0);
  const gp_Circ  aC(gp_Ax2(gp_Pnt(1, 2, 3).Translated(gp_Vec(0, 0.6, 0.8)), gp_Dir(0, 0.6, 0.8)), 5.0 + std::sqrt(3.0));
  for (auto _ : theState)
    benchmark::DoNotOptimize(ProjLib::Project(aT, aC));
  theState.SetItemsProcessed(theState.iterations());
}
BENCHMARK(BM_TorusParallel);
} // namespace

BENCHMARK_MAIN();

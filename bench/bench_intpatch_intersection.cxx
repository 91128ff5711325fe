// Costs of the surface/surface driver alone (items: intersections): two
// bounded cylinders crossing at right angles, a cylinder through a bicubic
// B-spline patch of 20 x 20 poles, and two such patches crossing along one
// curve.  Release build, shared 8-core machine: about 0.25 ms, 9 ms and
// 8 ms per intersection (the patches' samples are kept between runs on the
// same domains).
#include <Adaptor3d_TopolTool.hxx>
#include <GeomAdaptor_HSurface.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <IntPatch_Intersection.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array2OfPnt.hxx>

#include <benchmark/benchmark.h>

#include <cmath>
#include <functional>

namespace
{
// Bicubic patch of 20 x 20 poles over [-5, 5]^2 whose poles lie on z = f(x, y).
Handle(Adaptor3d_HSurface) patch(const std::function<double(double, double)>& f)
{
  constexpr int      aNb = 20;
  TColgp_Array2OfPnt aPoles(1, aNb, 1, aNb);
  for (int i = 1; i <= aNb; ++i)
    for (int j = 1; j <= aNb; ++j)
    {
      const double x = -5.0 + 10.0 * (i - 1) / (aNb - 1), y = -5.0 + 10.0 * (j - 1) / (aNb - 1);
      aPoles.SetValue(i, j, gp_Pnt(x, y, f(x, y)));
    }
  constexpr int           aNbKnots = aNb - 3 + 1;
  TColStd_Array1OfReal    aKnots(1, aNbKnots);
  TColStd_Array1OfInteger aMults(1, aNbKnots);
  for (int k = 1; k <= aNbKnots; ++k)
  {
    aKnots.SetValue(k, k - 1.0);
    aMults.SetValue(k, (k == 1 || k == aNbKnots) ? 4 : 1);
  }
  return new GeomAdaptor_HSurface(new Geom_BSplineSurface(aPoles, aKnots, aKnots, aMults, aMults, 3, 3));
}

Handle(Adaptor3d_HSurface) cylinder(const gp_Ax3& thePos, const double theR, const double theH)
{
  return new GeomAdaptor_HSurface(new Geom_CylindricalSurface(thePos, theR), 0, 2 * M_PI, -theH, theH);
}

void run(benchmark::State& theState, const Handle(Adaptor3d_HSurface)& theS1, const Handle(Adaptor3d_HSurface)& theS2)
{
  const Handle(Adaptor3d_TopolTool) aD1 = new Adaptor3d_TopolTool(theS1);
  const Handle(Adaptor3d_TopolTool) aD2 = new Adaptor3d_TopolTool(theS2);
  IntPatch_Intersection             anI;
  anI.SetTolerances(1e-7, 1e-7, 0.001, 0.1);
  for (auto _ : theState)
  {
    anI.Perform(theS1, aD1, theS2, aD2, 1e-7, 1e-7);
    benchmark::DoNotOptimize(anI.IsDone());
  }
  theState.counters["lines"] = anI.IsDone() ? anI.NbLines() : -1;
  theState.SetItemsProcessed(theState.iterations());
}

void BM_IntersectionTwoCylinders(benchmark::State& theState)
{
  run(theState, cylinder(gp_Ax3(), 1.0, 3.0),
      cylinder(gp_Ax3(gp_Pnt(0, 0, 0.5), gp_Dir(1, 0, 0)), 0.8, 3.0));
}
BENCHMARK(BM_IntersectionTwoCylinders);

void BM_IntersectionCylinderPatch(benchmark::State& theState)
{
  run(theState, cylinder(gp_Ax3(), 2.0, 3.0),
      patch([](const double x, const double y) { return 0.3 * std::sin(0.6 * x) * std::cos(0.5 * y); }));
}
BENCHMARK(BM_IntersectionCylinderPatch)->Unit(benchmark::kMillisecond);

// The difference of the two heights falls strictly along x, so they cross
// along one curve from y = -5 to y = 5.
void BM_IntersectionTwoPatches(benchmark::State& theState)
{
  run(theState, patch([](const double x, const double y) { return 0.2 * std::sin(0.4 * x) + 0.1 * std::cos(0.3 * y); }),
      patch([](const double x, const double) { return 0.15 * x; }));
}
BENCHMARK(BM_IntersectionTwoPatches)->Unit(benchmark::kMillisecond);
} // namespace

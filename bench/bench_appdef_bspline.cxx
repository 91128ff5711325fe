// B-spline approximation driver (items: fits): points of three turns of a
// helix, 1 000, 3 000 and 10 000 of them, fitted within 1e-4 with the default
// settings (degrees 4 to 8, cutting, gradient refinement); the whole of
// construction, Perform and reading the result.
#include <AppDef_BSplineCompute.hxx>

#include <benchmark/benchmark.h>

#include <cmath>

namespace
{
AppDef_MultiLine helix(const int theN)
{
  TColgp_Array1OfPnt aP(1, theN);
  for (int i = 1; i <= theN; ++i)
  {
    const double t = 6.0 * 3.14159265358979323846 * (i - 1) / (theN - 1);
    aP(i)          = gp_Pnt(std::cos(t), std::sin(t), 0.3 * t);
  }
  return AppDef_MultiLine(aP);
}

void fitHelix(benchmark::State& theState)
{
  const AppDef_MultiLine aML = helix(static_cast<int>(theState.range(0)));
  for (auto _ : theState)
  {
    AppDef_BSplineCompute      aD(aML, 4, 8, 1e-4, 1e-6);
    AppParCurves_MultiBSpCurve aRes = aD.Value();
    benchmark::DoNotOptimize(aRes);
  }
  theState.SetItemsProcessed(theState.iterations());
}
} // namespace

BENCHMARK(fitHelix)->Arg(1000)->Arg(3000)->Arg(10000)->Unit(benchmark::kMillisecond);

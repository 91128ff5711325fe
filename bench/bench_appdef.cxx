// Variational smoothing (items: smoothings): 1000 points of a planar curve
// (x, sin 3x, 0.2 cos 5x) in space, degree 8, C2, tolerance 1e-3, cutting
// up to 20 segments, no constraint and with both ends passing; the whole
// of construction, Approximate and reading the result.
#include <AppDef_Variational.hxx>

#include <benchmark/benchmark.h>

#include <cmath>

namespace
{
AppDef_MultiLine samples()
{
  TColgp_Array1OfPnt aP(1, 1000);
  for (int i = 1; i <= 1000; ++i)
  {
    const double x = 2.0 * (i - 1) / 999.0;
    aP(i)          = gp_Pnt(x, std::sin(3 * x), 0.2 * std::cos(5 * x));
  }
  return AppDef_MultiLine(aP);
}

void smoothing(benchmark::State& theState, const bool theEnds)
{
  const AppDef_MultiLine                         aML = samples();
  Handle(AppParCurves_HArray1OfConstraintCouple) aC  = new AppParCurves_HArray1OfConstraintCouple(1, 1000);
  for (int i = 1; i <= 1000; ++i)
    aC->SetValue(i, AppParCurves_ConstraintCouple(i, AppParCurves_ConstraintNone));
  if (theEnds)
  {
    aC->SetValue(1, AppParCurves_ConstraintCouple(1, AppParCurves_ConstraintPass));
    aC->SetValue(1000, AppParCurves_ConstraintCouple(1000, AppParCurves_ConstraintPass));
  }
  for (auto _ : theState)
  {
    AppDef_Variational aV(aML, 1, 1000, aC, 8, 20, GeomAbs_C2, false, true, 1e-3, 2);
    aV.Approximate();
    AppParCurves_MultiBSpCurve aRes = aV.Value();
    benchmark::DoNotOptimize(aRes);
  }
  theState.SetItemsProcessed(theState.iterations());
}

void BM_AppDef_Variational1000(benchmark::State& theState)
{
  smoothing(theState, false);
}
BENCHMARK(BM_AppDef_Variational1000)->Unit(benchmark::kMillisecond);

void BM_AppDef_Variational1000Ends(benchmark::State& theState)
{
  smoothing(theState, true);
}
BENCHMARK(BM_AppDef_Variational1000Ends)->Unit(benchmark::kMillisecond);
} // namespace

// Fair curves (items: computations): a batten and a minimal-variation
// curve between two points with imposed end angles (and, for the second,
// imposed end curvatures), each computed from the straight start.
#include <FairCurve_Batten.hxx>
#include <FairCurve_MinimalVariation.hxx>

#include <benchmark/benchmark.h>

namespace
{
void BM_Batten(benchmark::State& theState)
{
  for (auto _ : theState)
  {
    FairCurve_Batten aB(gp_Pnt2d(0, 0), gp_Pnt2d(10, 0), 0.5);
    aB.SetAngle1(0.6);
    aB.SetAngle2(0.3);
    FairCurve_AnalysisCode aCode;
    benchmark::DoNotOptimize(aB.Compute(aCode, 50, 1e-4));
  }
  theState.SetItemsProcessed(theState.iterations());
}
BENCHMARK(BM_Batten);

void BM_MinimalVariation(benchmark::State& theState)
{
  for (auto _ : theState)
  {
    FairCurve_MinimalVariation aM(gp_Pnt2d(0, 0), gp_Pnt2d(10, 0), 0.5, 0.0, 0.3);
    aM.SetConstraintOrder1(2);
    aM.SetConstraintOrder2(2);
    aM.SetAngle1(0.6);
    aM.SetAngle2(0.3);
    aM.SetCurvature1(0.1);
    aM.SetCurvature2(0.05);
    FairCurve_AnalysisCode aCode;
    benchmark::DoNotOptimize(aM.Compute(aCode, 200, 1e-4));
  }
  theState.SetItemsProcessed(theState.iterations());
}
BENCHMARK(BM_MinimalVariation);
} // namespace

// Cost of the plane conic intersection: two ellipses crossing in four
// points (a trigonometric equation solved on the first ellipse).
#include <IntAna2d_AnaIntersection.hxx>
#include <IntAna2d_Conic.hxx>
#include <gp_Ax2d.hxx>
#include <gp_Elips2d.hxx>

#include <benchmark/benchmark.h>

namespace
{
void EllipseEllipse(benchmark::State& theState)
{
  const gp_Elips2d     aFirst(gp_Ax2d(gp_Pnt2d(0.1, -0.2), gp_Dir2d(1.0, 0.3)), 3.0, 1.0);
  const IntAna2d_Conic aSecond(gp_Elips2d(gp_Ax2d(gp_Pnt2d(-0.2, 0.1), gp_Dir2d(-0.4, 1.0)), 2.5, 1.2));
  IntAna2d_AnaIntersection anInt;
  for (auto _ : theState)
  {
    anInt.Perform(aFirst, aSecond);
    benchmark::DoNotOptimize(anInt);
  }
  if (!anInt.IsDone() || anInt.NbPoints() != 4)
    theState.SkipWithError("the ellipses must cross in four points");
  theState.counters["calls"] = benchmark::Counter(static_cast<double>(theState.iterations()),
                                                  benchmark::Counter::kIsRate);
}
BENCHMARK(EllipseEllipse);
} // namespace

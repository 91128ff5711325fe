// Solves per second of two constrained-circle solvers: the circles tangent
// to three unqualified circles apart (eight solutions), and the circles
// tangent to two crossing lines through a point inside their angle (two).
#include <GccAna_Circ2d3Tan.hxx>
#include <GccEnt.hxx>

#include <benchmark/benchmark.h>

namespace
{
// Each timed iteration constructs a GccAna_Circ2d3Tan, whose constructor does the whole solve,
// from qualified inputs built once before the loop. The solution count of the last solve is kept
// in n and checked after timing, so a wrong count marks the run as an error without adding to the
// measured cost.
gp_Circ2d circ(double x, double y, double r) { return gp_Circ2d(gp_Ax2d(gp_Pnt2d(x, y), gp_Dir2d(1, 0)), r); }

void ThreeCircles(benchmark::State& theState)
{
  // The centres lie about 5.1, 6.3 and 5.8 apart, against radius sums of 2.5, 1.5 and 2, so no two
  // circles touch or nest; the expected count of eight depends on this.
  const GccEnt_QualifiedCirc C1 = GccEnt::Unqualified(circ(0, 0, 1)), C2 = GccEnt::Unqualified(circ(5, 1, 1.5)),
                             C3 = GccEnt::Unqualified(circ(2, 6, 0.5));
  int n = 0;
  for (auto _ : theState)
  {
    GccAna_Circ2d3Tan S(C1, C2, C3, 1e-9);
    benchmark::DoNotOptimize(S);
    n = S.NbSolutions();
  }
  if (n != 8)
    theState.SkipWithError("three circles apart have eight tangent circles");
  theState.counters["solves"] = benchmark::Counter(static_cast<double>(theState.iterations()),
                                                   benchmark::Counter::kIsRate);
}
BENCHMARK(ThreeCircles);

void TwoLinesAndAPoint(benchmark::State& theState)
{
  const GccEnt_QualifiedLin L1 = GccEnt::Unqualified(gp_Lin2d(gp_Pnt2d(0, 0), gp_Dir2d(1, 0)));
  const GccEnt_QualifiedLin L2 = GccEnt::Unqualified(gp_Lin2d(gp_Pnt2d(0, 0), gp_Dir2d(0.3, 1)));
  // At y = 2 the slanted line passes x = 0.6, so the point lies off both lines.
  const gp_Pnt2d            P(1, 2);
  int                       n = 0;
  for (auto _ : theState)
  {
    GccAna_Circ2d3Tan S(L1, L2, P, 1e-9);
    benchmark::DoNotOptimize(S);
    n = S.NbSolutions();
  }
  if (n != 2)
    theState.SkipWithError("two lines and a point inside their angle have two tangent circles");
  theState.counters["solves"] = benchmark::Counter(static_cast<double>(theState.iterations()),
                                                   benchmark::Counter::kIsRate);
}
BENCHMARK(TwoLinesAndAPoint);
} // namespace

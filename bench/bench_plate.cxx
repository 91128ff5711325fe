// Cost of a plate solve through n point constraints (n = 100, 200, 400):
// the dense system of n + m(m+1)/2 rows, filled through the kernel and
// factorised once for the three coordinates; and of one evaluation of the
// solved plate.  The complexity fit shows how the solve grows with n.
#include <Plate_Plate.hxx>

#include <benchmark/benchmark.h>

#include <cmath>

namespace {
// n points on a jittered square grid over [0, 1]^2, values of a smooth field.
Plate_Plate loaded(const int theNb) {
  Plate_Plate aPlate;
  const int aSide =
      static_cast<int>(std::ceil(std::sqrt(static_cast<double>(theNb))));
  for (int k = 0; k < theNb; ++k) {
    const int i = k % aSide, j = k / aSide;
    const double u = (i + 0.3 * std::sin(7.0 * k)) / aSide,
                 v = (j + 0.3 * std::cos(5.0 * k)) / aSide;
    aPlate.Load(Plate_PinpointConstraint(
        gp_XY(u, v), gp_XYZ(0.0, 0.0, std::sin(3.0 * u) * std::cos(2.0 * v)), 0,
        0));
  }
  return aPlate;
}

void PlateSolve(benchmark::State &theState) {
  const int aNb = static_cast<int>(theState.range(0));
  Plate_Plate aPlate = loaded(aNb);
  for (auto _ : theState) {
    aPlate.SolveTI(3, 1.0);
    benchmark::DoNotOptimize(aPlate.IsDone());
  }
  theState.SetComplexityN(aNb);
  theState.counters["solves/s"] = benchmark::Counter(
      static_cast<double>(theState.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(PlateSolve)
    ->Arg(100)
    ->Arg(200)
    ->Arg(400)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

void PlateEvaluate(benchmark::State &theState) {
  Plate_Plate aPlate = loaded(static_cast<int>(theState.range(0)));
  aPlate.SolveTI(3, 1.0);
  double u = 0.0;
  for (auto _ : theState) {
    u = u > 1.0 ? 0.0 : u + 0.013;
    benchmark::DoNotOptimize(aPlate.Evaluate(gp_XY(u, 0.37)));
  }
}
BENCHMARK(PlateEvaluate)->Arg(100)->Arg(400);
} // namespace

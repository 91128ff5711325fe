// Interpolation through N points at growing N (100, 1 000, 10 000,
// 100 000): GeomAPI_Interpolate with chord-length parameters, no tangents,
// through points of a wavy space curve taken at unevenly spaced parameters
// (steps from 0.2 to 1.8 times their mean).  Each iteration is a whole
// call: the constructor, Perform and the curve, released at the end of the
// iteration.  Items are interpolated points; the counter "faults" is the
// number of minor page faults per call after a first call has warmed the
// allocator, which should stay near zero.  The faults are read before and
// after the timed loop only: a reading is a system call, which would cost
// as much as a whole call through a hundred points.
//
// Interpolate_Wavy is the call of an application that fits many short
// curves: points along a wavy space path whose steps in x are drawn in
// [0.3, 0.9], y = 2 sin(0.3 x) and z = cos(0.2 x) each shaken by a draw in
// [-0.05, 0.05] (a fixed seed), tolerance 1e-9; the points are made once,
// and each iteration constructs, performs and keeps the curve.
#include <GeomAPI_Interpolate.hxx>

#include <Geom_BSplineCurve.hxx>
#include <TColgp_HArray1OfPnt.hxx>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <cmath>
#include <random>

namespace
{
Handle(TColgp_HArray1OfPnt) unevenPoints(const int theNb)
{
  Handle(TColgp_HArray1OfPnt) aPoints = new TColgp_HArray1OfPnt(1, theNb);
  double                      t       = 0.0;
  for (int i = 1; i <= theNb; ++i)
  {
    aPoints->SetValue(i, gp_Pnt(t, 2.0 * std::sin(0.7 * t), 0.5 * std::cos(0.3 * t)));
    t += 0.2 * (1.0 + 0.8 * std::sin(1.3 * i));
  }
  return aPoints;
}

Handle(TColgp_HArray1OfPnt) wavyPoints(const int theNb)
{
  std::mt19937                           aGen(20261229u);
  std::uniform_real_distribution<double> aStep(0.3, 0.9), aNoise(-0.05, 0.05);
  Handle(TColgp_HArray1OfPnt)            aPoints = new TColgp_HArray1OfPnt(1, theNb);
  double                                 x       = 0.0;
  for (int i = 1; i <= theNb; ++i)
  {
    const double u = aNoise(aGen), v = aNoise(aGen);
    aPoints->SetValue(i, gp_Pnt(x, 2.0 * std::sin(0.3 * x) + u, std::cos(0.2 * x) + v));
    x += aStep(aGen);
  }
  return aPoints;
}

long minorFaults()
{
  rusage aUsage{};
  getrusage(RUSAGE_SELF, &aUsage);
  return aUsage.ru_minflt;
}

void Interpolate_ChordLength_Uneven(benchmark::State& theState)
{
  const int                         aNb     = static_cast<int>(theState.range(0));
  const Handle(TColgp_HArray1OfPnt) aPoints = unevenPoints(aNb);
  const auto                        aCall   = [&aPoints]() {
    GeomAPI_Interpolate anInt(aPoints, Standard_False, 1.0e-7);
    anInt.Perform();
    benchmark::DoNotOptimize(anInt.Curve()->NbPoles());
  };
  aCall();
  const long aBefore = minorFaults();
  for (auto _ : theState)
    aCall();
  const long aFaults = minorFaults() - aBefore;
  theState.SetItemsProcessed(theState.iterations() * aNb);
  theState.counters["faults"] =
    benchmark::Counter(static_cast<double>(aFaults), benchmark::Counter::kAvgIterations);
}
BENCHMARK(Interpolate_ChordLength_Uneven)
  ->Arg(100)
  ->Arg(1000)
  ->Arg(10000)
  ->Arg(100000)
  ->Unit(benchmark::kMicrosecond);

void Interpolate_Wavy(benchmark::State& theState)
{
  const int                         aNb     = static_cast<int>(theState.range(0));
  const Handle(TColgp_HArray1OfPnt) aPoints = wavyPoints(aNb);
  Handle(Geom_BSplineCurve)         aCurve;
  for (auto _ : theState)
  {
    GeomAPI_Interpolate anInt(aPoints, Standard_False, 1.0e-9);
    anInt.Perform();
    aCurve = anInt.Curve();
    benchmark::DoNotOptimize(aCurve.get());
  }
  theState.SetItemsProcessed(theState.iterations() * aNb);
}
BENCHMARK(Interpolate_Wavy)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
} // namespace

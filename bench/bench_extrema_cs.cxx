// Cost of the curve/surface extrema of a cubic B-spline curve of 8 poles and
// a bicubic B-spline surface of 10 x 10 poles (Extrema_ExtCS, sampling
// route): items are extrema computations.  The curve is one of a few that
// differ a little, so that every call solves a new problem; the front is
// initialised once, as a caller projecting many curves on one face does.
// The counters give the evaluations per item of the surface (S0: D0 and
// Value, S1: D1, S2: D2) and of the curves (C0, C1, C2).
#include <Extrema_ExtCS.hxx>

#include "bench_counting_adaptors.hxx"

#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TColgp_Array2OfPnt.hxx>

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace
{
// Evaluations per item over one run of a benchmark.
class EvaluationCounts
{
public:
  EvaluationCounts(const CountingSurface& theS, const std::vector<CountingCurve>& theC)
      : myS(theS), myC(theC), myStart(current())
  {
  }
  void Report(benchmark::State& theState) const
  {
    const std::vector<long> aNow  = current();
    const char* const       aName[] = {"S0", "S1", "S2", "C0", "C1", "C2"};
    for (std::size_t i = 0; i < aNow.size(); ++i)
      theState.counters[aName[i]] = benchmark::Counter(double(aNow[i] - myStart[i]), benchmark::Counter::kAvgIterations);
  }

private:
  std::vector<long> current() const
  {
    std::vector<long> aCounts = {myS.NbD0, myS.NbD1, myS.NbD2, 0, 0, 0};
    for (const CountingCurve& aC : myC)
    {
      aCounts[3] += aC.NbD0;
      aCounts[4] += aC.NbD1;
      aCounts[5] += aC.NbD2;
    }
    return aCounts;
  }

  const CountingSurface&            myS;
  const std::vector<CountingCurve>& myC;
  std::vector<long>                 myStart;
};

// Clamped uniform cubic knots on [0, 1] for theNbPoles poles.
void cubicKnots(const int theNbPoles, TColStd_Array1OfReal& theKnots, TColStd_Array1OfInteger& theMults)
{
  const int aNbKnots = theNbPoles - 2;
  for (int k = 1; k <= aNbKnots; ++k)
  {
    theKnots(k) = double(k - 1) / (aNbKnots - 1);
    theMults(k) = (k == 1 || k == aNbKnots) ? 4 : 1;
  }
}

Handle(Geom_BSplineSurface) wavySurface()
{
  const int               n = 10;
  TColgp_Array2OfPnt      aPoles(1, n, 1, n);
  TColStd_Array1OfReal    aKnots(1, n - 2);
  TColStd_Array1OfInteger aMults(1, n - 2);
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j)
      aPoles(i, j) = gp_Pnt(i, j, 0.7 * std::sin(0.8 * i) * std::cos(0.6 * j));
  cubicKnots(n, aKnots, aMults);
  return new Geom_BSplineSurface(aPoles, aKnots, aKnots, aMults, aMults, 3, 3);
}

Handle(Geom_BSplineCurve) arcOver(const double thePhase)
{
  const int               n = 8;
  TColgp_Array1OfPnt      aPoles(1, n);
  TColStd_Array1OfReal    aKnots(1, n - 2);
  TColStd_Array1OfInteger aMults(1, n - 2);
  for (int i = 1; i <= n; ++i)
  {
    const double s = double(i - 1) / (n - 1);
    aPoles(i)      = gp_Pnt(1.5 + 7.0 * s, 2.0 + 6.0 * s + 0.5 * std::sin(3.0 * s + thePhase),
                            1.5 + 2.0 * (s - 0.5) * (s - 0.5) + 0.2 * std::cos(thePhase));
  }
  cubicKnots(n, aKnots, aMults);
  return new Geom_BSplineCurve(aPoles, aKnots, aMults, 3);
}

void ExtCS_CubicCurveOverBicubicSurface10x10(benchmark::State& theState)
{
  const CountingSurface      aSurface(wavySurface());
  std::vector<CountingCurve> aCurves;
  for (int k = 0; k < 8; ++k)
    aCurves.emplace_back(arcOver(0.3 * k));
  Extrema_ExtCS anExt;
  anExt.Initialize(aSurface, aSurface.FirstUParameter(), aSurface.LastUParameter(), aSurface.FirstVParameter(),
                   aSurface.LastVParameter(), 1e-9, 1e-9);
  std::size_t            k = 0;
  const EvaluationCounts aCounts(aSurface, aCurves);
  for (auto _ : theState)
  {
    const GeomAdaptor_Curve& aC = aCurves[k++ % aCurves.size()];
    anExt.Perform(aC, aC.FirstParameter(), aC.LastParameter());
    benchmark::DoNotOptimize(anExt.IsDone() ? anExt.NbExt() : -1);
  }
  aCounts.Report(theState);
  theState.SetItemsProcessed(theState.iterations());
}
BENCHMARK(ExtCS_CubicCurveOverBicubicSurface10x10)->Unit(benchmark::kMicrosecond);

// The same with a new front for every call, as the constructors do: the
// surface grid is built each time.
void ExtCS_CubicCurveOverBicubicSurface10x10_Construct(benchmark::State& theState)
{
  const CountingSurface      aSurface(wavySurface());
  std::vector<CountingCurve> aCurves;
  for (int k = 0; k < 8; ++k)
    aCurves.emplace_back(arcOver(0.3 * k));
  std::size_t            k = 0;
  const EvaluationCounts aCounts(aSurface, aCurves);
  for (auto _ : theState)
  {
    const Extrema_ExtCS anExt(aCurves[k++ % aCurves.size()], aSurface, 1e-9, 1e-9);
    benchmark::DoNotOptimize(anExt.IsDone() ? anExt.NbExt() : -1);
  }
  aCounts.Report(theState);
  theState.SetItemsProcessed(theState.iterations());
}
BENCHMARK(ExtCS_CubicCurveOverBicubicSurface10x10_Construct)->Unit(benchmark::kMicrosecond);
} // namespace

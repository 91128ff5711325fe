// Evaluation of cubic B-spline curves and bicubic B-spline surfaces, by the
// geometry itself and through its adaptor (called as the algorithms call it,
// through the adaptor base), at 10^5 parameters per iteration: "Random"
// parameters uniform over the range, "Sorted" the same parameters in
// increasing order (for a surface: rows of increasing u, each row of
// increasing v).  The argument is the number of poles (of a side, for a
// surface); the counter "ns" is the time of one evaluation.
#include <GeomAdaptor_Curve.hxx>
#include <GeomAdaptor_Surface.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>

#include "bench_bspline_knots.hxx"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace
{
const int THE_COUNT = 100000;

Handle(Geom_BSplineCurve) curve(const int theN)
{
  return BenchBSpline::WavyCubicCurve(theN);
}

Handle(Geom_BSplineSurface) surface(const int theN)
{
  return BenchBSpline::WavyBicubicSurface(theN);
}

std::vector<double> curveParams(const bool theSorted)
{
  std::mt19937_64                        aGen(12345);
  std::uniform_real_distribution<double> aDist(0.0, 1.0);
  std::vector<double>                    aRes(THE_COUNT);
  for (double& u : aRes)
    u = aDist(aGen);
  if (theSorted)
    std::sort(aRes.begin(), aRes.end());
  return aRes;
}

// (u, v) pairs, u at even and v at odd places.
std::vector<double> surfaceParams(const bool theSorted)
{
  std::mt19937_64                        aGen(54321);
  std::uniform_real_distribution<double> aDist(0.0, 1.0);
  std::vector<double>                    aRes(2 * THE_COUNT);
  if (!theSorted)
  {
    for (double& u : aRes)
      u = aDist(aGen);
    return aRes;
  }
  // Rows of increasing u, each of increasing v.
  const int aRows = static_cast<int>(std::sqrt(double(THE_COUNT)));
  const int aCols = THE_COUNT / aRows;
  int       k     = 0;
  for (int i = 0; i < aRows; ++i)
  {
    std::vector<double> aV(aCols);
    for (double& v : aV)
      v = aDist(aGen);
    std::sort(aV.begin(), aV.end());
    for (int j = 0; j < aCols; ++j, ++k)
    {
      aRes[2 * k]     = (i + 0.5) / aRows;
      aRes[2 * k + 1] = aV[j];
    }
  }
  for (; k < THE_COUNT; ++k)
  {
    aRes[2 * k]     = 1.0;
    aRes[2 * k + 1] = 1.0;
  }
  return aRes;
}

void perEval(benchmark::State& theState)
{
  theState.SetItemsProcessed(theState.iterations() * THE_COUNT);
  theState.counters["ns"] = benchmark::Counter(1e-9 * THE_COUNT, benchmark::Counter::kIsIterationInvariantRate
                                                                   | benchmark::Counter::kInvert);
}

template <class C>
void curveD2(benchmark::State& theState, const C& theC, const bool theSorted)
{
  const std::vector<double> aU = curveParams(theSorted);
  gp_Pnt                    P;
  gp_Vec                    V1, V2;
  for (auto _ : theState)
    for (const double u : aU)
    {
      theC.D2(u, P, V1, V2);
      benchmark::DoNotOptimize(P);
      benchmark::DoNotOptimize(V1);
      benchmark::DoNotOptimize(V2);
    }
  perEval(theState);
}

template <class S>
void surfaceD1(benchmark::State& theState, const S& theS, const bool theSorted)
{
  const std::vector<double> aUV = surfaceParams(theSorted);
  gp_Pnt                    P;
  gp_Vec                    DU, DV;
  for (auto _ : theState)
    for (int i = 0; i < THE_COUNT; ++i)
    {
      theS.D1(aUV[2 * i], aUV[2 * i + 1], P, DU, DV);
      benchmark::DoNotOptimize(P);
      benchmark::DoNotOptimize(DU);
      benchmark::DoNotOptimize(DV);
    }
  perEval(theState);
}

void CurveD2(benchmark::State& theState, const bool theSorted)
{
  const Handle(Geom_Curve) aC = curve(static_cast<int>(theState.range(0)));
  curveD2(theState, *aC, theSorted);
}

void CurveAdaptorD2(benchmark::State& theState, const bool theSorted)
{
  const GeomAdaptor_Curve aC(curve(static_cast<int>(theState.range(0))));
  curveD2<Adaptor3d_Curve>(theState, aC, theSorted);
}

void SurfaceD1(benchmark::State& theState, const bool theSorted)
{
  const Handle(Geom_Surface) aS = surface(static_cast<int>(theState.range(0)));
  surfaceD1(theState, *aS, theSorted);
}

void SurfaceAdaptorD1(benchmark::State& theState, const bool theSorted)
{
  const GeomAdaptor_Surface aS(surface(static_cast<int>(theState.range(0))));
  surfaceD1<Adaptor3d_Surface>(theState, aS, theSorted);
}
} // namespace

BENCHMARK_CAPTURE(CurveD2, Random, false)->Arg(50)->Arg(200)->Arg(1000);
BENCHMARK_CAPTURE(CurveD2, Sorted, true)->Arg(50)->Arg(200)->Arg(1000);
BENCHMARK_CAPTURE(CurveAdaptorD2, Random, false)->Arg(50)->Arg(200)->Arg(1000);
BENCHMARK_CAPTURE(CurveAdaptorD2, Sorted, true)->Arg(50)->Arg(200)->Arg(1000);
BENCHMARK_CAPTURE(SurfaceD1, Random, false)->Arg(20)->Arg(40)->Arg(80);
BENCHMARK_CAPTURE(SurfaceD1, Sorted, true)->Arg(20)->Arg(40)->Arg(80);
BENCHMARK_CAPTURE(SurfaceAdaptorD1, Random, false)->Arg(20)->Arg(40)->Arg(80);
BENCHMARK_CAPTURE(SurfaceAdaptorD1, Sorted, true)->Arg(20)->Arg(40)->Arg(80);

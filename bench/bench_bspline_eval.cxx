// Evaluation of cubic B-spline curves and bicubic B-spline surfaces, by the
// geometry itself and through its adaptor (called as the algorithms call it,
// through the adaptor base), at 10^5 parameters per iteration: "Random"
// parameters uniform over the range, "Sorted" the same parameters in
// increasing order (for a surface: rows of increasing u, each row of
// increasing v).  The argument is the number of poles (of a side, for a
// surface); the counter "ns" is the time of one evaluation.
//
// The curves again on uneven knots (directly at random parameters, and
// through the adaptor at random and sorted ones), and the surfaces on
// uneven knots at random parameters (directly and through the adaptor).
//
// Then, directly and at random parameters, forms that the translation of
// exchanged files evaluates most: a rational surface cubic in u and
// quadratic in v (D2), a quintic surface (D0), and the one-span quintic
// pieces that approximation makes (D0).
#include <GeomAdaptor_Curve.hxx>
#include <GeomAdaptor_Surface.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <TColStd_Array2OfReal.hxx>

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

// Knots over [0, 1] with uneven steps (from 0.2 to 1.8 of their mean, as a
// fit or an exchanged file gives them): the equal-span guess names the
// parameter's span for few parameters.
void unevenKnots(TColStd_Array1OfReal& theK)
{
  double aSum = 0.0;
  theK(1)     = 0.0;
  for (int i = 2; i <= theK.Length(); ++i)
    theK(i) = aSum += 1.0 + 0.8 * std::sin(2.3 * i);
  for (int i = 2; i <= theK.Length(); ++i)
    theK(i) /= aSum;
}

// The same poles on uneven knots.
Handle(Geom_BSplineCurve) unevenCurve(const int theN)
{
  const Handle(Geom_BSplineCurve) aC = curve(theN);
  TColStd_Array1OfReal            aK(1, aC->NbKnots());
  unevenKnots(aK);
  TColStd_Array1OfInteger aM(1, aC->NbKnots());
  aC->Multiplicities(aM);
  return new Geom_BSplineCurve(aC->Poles(), aK, aM, 3);
}

Handle(Geom_BSplineSurface) surface(const int theN)
{
  return BenchBSpline::WavyBicubicSurface(theN);
}

// The same poles on uneven knots in both directions (steps from 0.2 to
// 1.8, as for the curve).
Handle(Geom_BSplineSurface) unevenSurface(const int theN)
{
  const Handle(Geom_BSplineSurface) aS = surface(theN);
  TColStd_Array1OfReal              aK(1, aS->NbUKnots());
  unevenKnots(aK);
  TColStd_Array1OfInteger aM(1, aS->NbUKnots());
  aS->UMultiplicities(aM);
  return new Geom_BSplineSurface(aS->Poles(), aK, aK, aM, aM, 3, 3);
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

// Uniform clamped knots of degree theDeg for theNbPoles poles.
void clampedKnots(const int theNbPoles, const int theDeg, TColStd_Array1OfReal& theK, TColStd_Array1OfInteger& theM)
{
  const int n = theNbPoles - theDeg + 1;
  for (int i = 1; i <= n; ++i)
  {
    theK(i) = double(i - 1) / (n - 1);
    theM(i) = (i == 1 || i == n) ? theDeg + 1 : 1;
  }
}

// theNbPoles x theNbPoles poles of degrees theU, theV, rational when asked
// (weights between 0.5 and 1.5).
Handle(Geom_BSplineSurface) wavySurface(const int theNbPoles, const int theU, const int theV, const bool theRational)
{
  const int               nu = theNbPoles - theU + 1, nv = theNbPoles - theV + 1;
  TColStd_Array1OfReal    aKu(1, nu), aKv(1, nv);
  TColStd_Array1OfInteger aMu(1, nu), aMv(1, nv);
  clampedKnots(theNbPoles, theU, aKu, aMu);
  clampedKnots(theNbPoles, theV, aKv, aMv);
  TColgp_Array2OfPnt   aP(1, theNbPoles, 1, theNbPoles);
  TColStd_Array2OfReal aW(1, theNbPoles, 1, theNbPoles);
  for (int i = 1; i <= theNbPoles; ++i)
    for (int j = 1; j <= theNbPoles; ++j)
    {
      aP(i, j) = gp_Pnt(i, j, std::sin(0.7 * i) * std::cos(0.4 * j));
      aW(i, j) = 1.0 + 0.5 * std::sin(1.3 * i + 0.7 * j);
    }
  if (theRational)
    return new Geom_BSplineSurface(aP, aW, aKu, aKv, aMu, aMv, theU, theV);
  return new Geom_BSplineSurface(aP, aKu, aKv, aMu, aMv, theU, theV);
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

void UnevenCurveD2(benchmark::State& theState, const bool theSorted)
{
  const Handle(Geom_Curve) aC = unevenCurve(static_cast<int>(theState.range(0)));
  curveD2(theState, *aC, theSorted);
}

void UnevenCurveAdaptorD2(benchmark::State& theState, const bool theSorted)
{
  const GeomAdaptor_Curve aC(unevenCurve(static_cast<int>(theState.range(0))));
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
void UnevenSurfaceD1(benchmark::State& theState)
{
  const Handle(Geom_Surface) aS = unevenSurface(static_cast<int>(theState.range(0)));
  surfaceD1(theState, *aS, false);
}

void UnevenSurfaceAdaptorD1(benchmark::State& theState)
{
  const GeomAdaptor_Surface aS(unevenSurface(static_cast<int>(theState.range(0))));
  surfaceD1<Adaptor3d_Surface>(theState, aS, false);
}

void RationalSurfaceD2(benchmark::State& theState)
{
  const Handle(Geom_Surface) aS = wavySurface(static_cast<int>(theState.range(0)), 3, 2, true);
  const std::vector<double>  aUV = surfaceParams(false);
  gp_Pnt                     P;
  gp_Vec                     DU, DV, DUU, DVV, DUV;
  for (auto _ : theState)
    for (int i = 0; i < THE_COUNT; ++i)
    {
      aS->D2(aUV[2 * i], aUV[2 * i + 1], P, DU, DV, DUU, DVV, DUV);
      benchmark::DoNotOptimize(P);
      benchmark::DoNotOptimize(DUV);
    }
  perEval(theState);
}

void QuinticSurfaceD0(benchmark::State& theState)
{
  const Handle(Geom_Surface) aS = wavySurface(static_cast<int>(theState.range(0)), 5, 5, false);
  const std::vector<double>  aUV = surfaceParams(false);
  gp_Pnt                     P;
  for (auto _ : theState)
    for (int i = 0; i < THE_COUNT; ++i)
    {
      aS->D0(aUV[2 * i], aUV[2 * i + 1], P);
      benchmark::DoNotOptimize(P);
    }
  perEval(theState);
}

void QuinticPieceD0(benchmark::State& theState)
{
  TColgp_Array1OfPnt aP(1, 6);
  for (int i = 1; i <= 6; ++i)
    aP(i) = gp_Pnt(i, std::sin(0.7 * i), std::cos(0.4 * i));
  TColStd_Array1OfReal    aK(1, 2);
  TColStd_Array1OfInteger aM(1, 2);
  aK(1) = 0.0;
  aK(2) = 1.0;
  aM(1) = aM(2)               = 6;
  const Handle(Geom_Curve) aC = new Geom_BSplineCurve(aP, aK, aM, 5);
  const std::vector<double> aU = curveParams(false);
  gp_Pnt                    P;
  for (auto _ : theState)
    for (const double u : aU)
    {
      aC->D0(u, P);
      benchmark::DoNotOptimize(P);
    }
  perEval(theState);
}
} // namespace

BENCHMARK_CAPTURE(CurveD2, Random, false)->Arg(50)->Arg(200)->Arg(1000);
BENCHMARK_CAPTURE(CurveD2, Sorted, true)->Arg(50)->Arg(200)->Arg(1000);
BENCHMARK_CAPTURE(CurveAdaptorD2, Random, false)->Arg(50)->Arg(200)->Arg(1000);
BENCHMARK_CAPTURE(CurveAdaptorD2, Sorted, true)->Arg(50)->Arg(200)->Arg(1000);
BENCHMARK_CAPTURE(UnevenCurveD2, Random, false)->Arg(50)->Arg(200)->Arg(1000);
BENCHMARK_CAPTURE(UnevenCurveAdaptorD2, Random, false)->Arg(50)->Arg(200)->Arg(1000);
BENCHMARK_CAPTURE(UnevenCurveAdaptorD2, Sorted, true)->Arg(50)->Arg(200)->Arg(1000);
BENCHMARK_CAPTURE(SurfaceD1, Random, false)->Arg(20)->Arg(40)->Arg(80);
BENCHMARK_CAPTURE(SurfaceD1, Sorted, true)->Arg(20)->Arg(40)->Arg(80);
BENCHMARK_CAPTURE(SurfaceAdaptorD1, Random, false)->Arg(20)->Arg(40)->Arg(80);
BENCHMARK_CAPTURE(SurfaceAdaptorD1, Sorted, true)->Arg(20)->Arg(40)->Arg(80);
BENCHMARK(UnevenSurfaceD1)->Arg(20)->Arg(40)->Arg(80);
BENCHMARK(UnevenSurfaceAdaptorD1)->Arg(20)->Arg(40)->Arg(80);
BENCHMARK(RationalSurfaceD2)->Arg(20)->Arg(80);
BENCHMARK(QuinticSurfaceD0)->Arg(20)->Arg(80);
BENCHMARK(QuinticPieceD0);

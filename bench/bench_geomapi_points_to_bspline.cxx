// Fitting the points of a wavy curve (x = 0.01 i, y = 0.01 sin 0.7 i,
// z = 0.003 cos 0.4 i, i = 0 .. n - 1):
// - PointsToBSplineWavy: GeomAPI_PointsToBSpline, degrees 3 to 8, C2,
//   tolerance 1e-3, at 1 000, 2 000, 10 000 and 100 000 points: the knots
//   this curve needs grow with the points, and the driver searches their
//   count with a number of fits that does not grow with them (the errors
//   guide the search), each linear in the points and made without
//   allocating, so the whole fit is linear in the points;
// - PointsToBSplineNoisy: GeomAPI_PointsToBSpline with its defaults
//   (degrees 3 to 8, C2, tolerance 1e-3) on n points of three turns of a
//   helix of radius 1 and pitch 0.5, each coordinate moved by a noise
//   uniform in [-1e-4, 1e-4], at 1 000, 10 000 and 100 000 points: the
//   curve stays the same as the points grow denser, so the knots it needs
//   do not grow with them;
// - PointsToBSplineWavyCoarse: the same at tolerance 1e-2, where every
//   attempt refines the point parameters, at 1 000 and 10 000 points;
// - LeastSquaresFit: one least-squares fit of the same points by a cubic C2
//   B-spline of one span per 8 points (chord-length parameters), ends free
//   or passed through, at 1 000, 10 000 and 100 000 points: linear in the
//   points.
// Items are fitted points.
#include <GeomAPI_PointsToBSpline.hxx>

#include <AppDef_BSpParLeastSquareOfMyBSplGradientOfBSplineCompute.hxx>
#include <AppDef_MultiLine.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>

#include <benchmark/benchmark.h>

#include <cmath>

namespace
{
TColgp_Array1OfPnt wavy(const int theNb)
{
  TColgp_Array1OfPnt aPoints(1, theNb);
  for (int i = 0; i < theNb; ++i)
    aPoints(i + 1) = gp_Pnt(0.01 * i, 0.01 * std::sin(0.7 * i), 0.003 * std::cos(0.4 * i));
  return aPoints;
}

// Three turns of a helix, noise of at most 1e-4 on each coordinate (a
// linear congruential sequence, the same at every run).
TColgp_Array1OfPnt noisyHelix(const int theNb)
{
  TColgp_Array1OfPnt aPoints(1, theNb);
  unsigned           aSeed  = 12345u;
  auto               aNoise = [&aSeed] {
    aSeed = aSeed * 1664525u + 1013904223u;
    return 1.0e-4 * (2.0 * (aSeed >> 8) / 16777216.0 - 1.0);
  };
  for (int i = 0; i < theNb; ++i)
  {
    const double t = 6.0 * M_PI * i / (theNb - 1);
    const double x = std::cos(t) + aNoise(), y = std::sin(t) + aNoise(), z = 0.5 * t / (2.0 * M_PI) + aNoise();
    aPoints(i + 1) = gp_Pnt(x, y, z);
  }
  return aPoints;
}

void fit(benchmark::State& theState, const TColgp_Array1OfPnt& thePoints, const double theTol)
{
  int aNbPoles = 0;
  for (auto _ : theState)
  {
    GeomAPI_PointsToBSpline aFit(thePoints, 3, 8, GeomAbs_C2, theTol);
    aNbPoles = aFit.IsDone() ? aFit.Curve()->NbPoles() : 0;
    benchmark::DoNotOptimize(aNbPoles);
  }
  theState.counters["poles"] = aNbPoles;
  theState.SetItemsProcessed(theState.iterations() * thePoints.Length());
}

void PointsToBSplineWavy(benchmark::State& theState)
{
  fit(theState, wavy(static_cast<int>(theState.range(0))), 1.0e-3);
}

void PointsToBSplineNoisy(benchmark::State& theState)
{
  fit(theState, noisyHelix(static_cast<int>(theState.range(0))), 1.0e-3);
}

void PointsToBSplineWavyCoarse(benchmark::State& theState)
{
  fit(theState, wavy(static_cast<int>(theState.range(0))), 1.0e-2);
}

void LeastSquaresFit(benchmark::State& theState)
{
  const int                aNb = static_cast<int>(theState.range(0));
  const TColgp_Array1OfPnt aPoints = wavy(aNb);
  const AppDef_MultiLine   aLine(aPoints);
  math_Vector              aU(1, aNb);
  aU(1) = 0.0;
  for (int i = 2; i <= aNb; ++i)
    aU(i) = aU(i - 1) + aPoints(i).Distance(aPoints(i - 1));
  for (int i = 2; i <= aNb; ++i)
    aU(i) /= aU(aNb);
  const int               aNbKnots = aNb / 8 + 1;
  TColStd_Array1OfReal    aKnots(1, aNbKnots);
  TColStd_Array1OfInteger aMults(1, aNbKnots);
  for (int k = 1; k <= aNbKnots; ++k)
  {
    aKnots(k) = static_cast<double>(k - 1) / (aNbKnots - 1);
    aMults(k) = k == 1 || k == aNbKnots ? 4 : 1;
  }
  const AppParCurves_Constraint aCons =
      theState.range(1) == 0 ? AppParCurves_ConstraintNone : AppParCurves_ConstraintPass;
  for (auto _ : theState)
  {
    AppDef_BSpParLeastSquareOfMyBSplGradientOfBSplineCompute aFit(aLine, aKnots, aMults, 1, aNb, aCons, aCons, aU,
                                                                  aNbKnots + 2);
    benchmark::DoNotOptimize(aFit.IsDone());
  }
  theState.SetItemsProcessed(theState.iterations() * aNb);
}
} // namespace

BENCHMARK(PointsToBSplineWavy)->Arg(1000)->Arg(2000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(PointsToBSplineNoisy)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(PointsToBSplineWavyCoarse)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(LeastSquaresFit)
    ->ArgsProduct({{1000, 10000, 100000}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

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
// - PointsToBSplineNoiseNearTolerance: the same defaults on points whose
//   noise is comparable to the tolerance, at 1 000, 10 000 and 100 000
//   points, by input (second argument): 0 the helix above with noise
//   uniform in [-5e-4, 5e-4], 1 the same with noise in [-8e-4, 8e-4],
//   2 the wavy curve (over 1 000 steps whatever the count) with noise in
//   [-5e-4, 5e-4], 3 the helix at random parameters (sorted) with noise in
//   [-5e-4, 5e-4], 4 a planar spiral (z = 0) with noise in [-7e-4, 7e-4]
//   in its plane;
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

#include <algorithm>
#include <cmath>
#include <vector>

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

// Points of the inputs whose noise is comparable to the tolerance (see
// the head of the file), the same at every run.
TColgp_Array1OfPnt nearTolerance(const int theNb, const int theInput)
{
  TColgp_Array1OfPnt aPoints(1, theNb);
  unsigned           aSeed   = 2024u;
  auto               aRandom = [&aSeed] {
    aSeed = aSeed * 1664525u + 1013904223u;
    return 2.0 * (aSeed >> 8) / 16777216.0 - 1.0;
  };
  const double aNoise = theInput == 1 ? 8.0e-4 : theInput == 4 ? 7.0e-4 : 5.0e-4;
  std::vector<double> aT(theNb);
  for (int i = 0; i < theNb; ++i)
    aT[i] = static_cast<double>(i) / (theNb - 1);
  if (theInput == 3)
  {
    for (int i = 1; i + 1 < theNb; ++i)
      aT[i] = 0.5 * (aRandom() + 1.0);
    std::sort(aT.begin(), aT.end());
  }
  for (int i = 0; i < theNb; ++i)
  {
    const double s = aT[i];
    gp_XYZ       aP;
    if (theInput == 2)
    {
      const double j = 1000.0 * s;
      aP             = gp_XYZ(0.01 * j, 0.01 * std::sin(0.7 * j), 0.003 * std::cos(0.4 * j));
    }
    else if (theInput == 4)
    {
      const double t = 4.0 * M_PI * s, r = 1.0 + 0.3 * t;
      aP             = gp_XYZ(r * std::cos(t), r * std::sin(t), 0.0);
    }
    else
    {
      const double t = 6.0 * M_PI * s;
      aP             = gp_XYZ(std::cos(t), std::sin(t), 0.5 * t / (2.0 * M_PI));
    }
    const double aDx = aNoise * aRandom(), aDy = aNoise * aRandom();
    const double aDz = theInput == 4 ? 0.0 : aNoise * aRandom();
    aPoints(i + 1)   = gp_Pnt(aP + gp_XYZ(aDx, aDy, aDz));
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

void PointsToBSplineNoiseNearTolerance(benchmark::State& theState)
{
  fit(theState, nearTolerance(static_cast<int>(theState.range(0)), static_cast<int>(theState.range(1))), 1.0e-3);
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
BENCHMARK(PointsToBSplineNoiseNearTolerance)
    ->ArgsProduct({{1000, 10000, 100000}, {0, 1, 2, 3, 4}})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(PointsToBSplineWavyCoarse)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(LeastSquaresFit)
    ->ArgsProduct({{1000, 10000, 100000}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

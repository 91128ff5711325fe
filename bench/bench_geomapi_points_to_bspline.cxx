// Fitting the points of a wavy curve (x = 0.01 i, y = 0.01 sin 0.7 i,
// z = 0.003 cos 0.4 i, i = 0 .. n - 1):
// - PointsToBSplineWavy: GeomAPI_PointsToBSpline, degrees 3 to 8, C2,
//   tolerance 1e-3, at 1 000, 2 000, 10 000 and 100 000 points: the knots
//   this curve needs grow with the points, and the driver searches their
//   count with a number of fits that does not grow with them (the errors
//   guide the search), each linear in the points and, for the counts that
//   miss, made without allocating, so the whole fit is linear in the
//   points;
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

void fitWavy(benchmark::State& theState, const double theTol)
{
  const TColgp_Array1OfPnt aPoints  = wavy(static_cast<int>(theState.range(0)));
  int                      aNbPoles = 0;
  for (auto _ : theState)
  {
    GeomAPI_PointsToBSpline aFit(aPoints, 3, 8, GeomAbs_C2, theTol);
    aNbPoles = aFit.IsDone() ? aFit.Curve()->NbPoles() : 0;
    benchmark::DoNotOptimize(aNbPoles);
  }
  theState.counters["poles"] = aNbPoles;
  theState.SetItemsProcessed(theState.iterations() * aPoints.Length());
}

void PointsToBSplineWavy(benchmark::State& theState)
{
  fitWavy(theState, 1.0e-3);
}

void PointsToBSplineWavyCoarse(benchmark::State& theState)
{
  fitWavy(theState, 1.0e-2);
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
BENCHMARK(PointsToBSplineWavyCoarse)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(LeastSquaresFit)
    ->ArgsProduct({{1000, 10000, 100000}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

// Least-squares B-spline fit (items: fits): 10 000 points of a space curve
// (x, sin 3x, 0.2 cos 5x), cubic B-spline of 50 poles on uniform knots, one
// Perform at chord-like parameters on an engine kept across iterations (as
// the objective functions do), then the error measure.  Passage ends (the
// banded normal equations) and free ends (Householder on the whole basis).
#include <AppDef_BSpParLeastSquareOfMyBSplGradientOfBSplineCompute.hxx>

#include <benchmark/benchmark.h>

#include <cmath>

namespace
{
const int THE_NB_POINTS = 10000;
const int THE_NB_POLES  = 50;
const int THE_DEGREE    = 3;

void fit(benchmark::State& theState, const AppParCurves_Constraint theEnds)
{
  TColgp_Array1OfPnt aP(1, THE_NB_POINTS);
  math_Vector        aU(1, THE_NB_POINTS);
  for (int i = 1; i <= THE_NB_POINTS; ++i)
  {
    const double t = (i - 1.0) / (THE_NB_POINTS - 1.0);
    const double x = 2.0 * t;
    aP(i)          = gp_Pnt(x, std::sin(3 * x), 0.2 * std::cos(5 * x));
    aU(i)          = t;
  }
  const AppDef_MultiLine aML(aP);
  const int              aNbKnots = THE_NB_POLES - THE_DEGREE + 1;
  TColStd_Array1OfReal    aKnots(1, aNbKnots);
  TColStd_Array1OfInteger aMults(1, aNbKnots);
  for (int k = 1; k <= aNbKnots; ++k)
  {
    aKnots(k) = (k - 1.0) / (aNbKnots - 1.0);
    aMults(k) = (k == 1 || k == aNbKnots) ? THE_DEGREE + 1 : 1;
  }
  AppDef_BSpParLeastSquareOfMyBSplGradientOfBSplineCompute aLS(aML, aKnots, aMults, 1, THE_NB_POINTS, theEnds,
                                                                theEnds, THE_NB_POLES);
  for (auto _ : theState)
  {
    aLS.Perform(aU);
    double aF, aE3, aE2;
    aLS.Error(aF, aE3, aE2);
    benchmark::DoNotOptimize(aF);
  }
  theState.SetItemsProcessed(theState.iterations());
}

void passEnds(benchmark::State& theState)
{
  fit(theState, AppParCurves_ConstraintPass);
}
void freeEnds(benchmark::State& theState)
{
  fit(theState, AppParCurves_ConstraintNone);
}
} // namespace

BENCHMARK(passEnds)->Unit(benchmark::kMillisecond);
BENCHMARK(freeEnds)->Unit(benchmark::kMillisecond);

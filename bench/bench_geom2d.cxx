// Costs of evaluating 2D B-spline curves through the curve adaptor (points
// and first derivatives, evaluations per second).
#include <Geom2dAdaptor_Curve.hxx>
#include <Geom2d_BSplineCurve.hxx>

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace
{
const int THE_COUNT = 1024;

// A curve of degree theDegree with theNbKnots uniform simple knots on
// [0, 1], clamped, polynomial or rational.
Handle(Geom2d_BSplineCurve) curve(const int theDegree, const int theNbKnots, const bool theRational)
{
  TColStd_Array1OfReal    aK(1, theNbKnots);
  TColStd_Array1OfInteger aM(1, theNbKnots);
  for (int i = 1; i <= theNbKnots; ++i)
  {
    aK(i) = double(i - 1) / (theNbKnots - 1);
    aM(i) = (i == 1 || i == theNbKnots) ? theDegree + 1 : 1;
  }
  const int            aNb = theNbKnots + theDegree - 1;
  TColgp_Array1OfPnt2d aP(1, aNb);
  TColStd_Array1OfReal aW(1, aNb);
  for (int i = 1; i <= aNb; ++i)
  {
    aP(i) = gp_Pnt2d(i, std::sin(0.7 * i));
    aW(i) = 1.0 + 0.5 * std::cos(1.3 * i);
  }
  if (theRational)
    return new Geom2d_BSplineCurve(aP, aW, aK, aM, theDegree);
  return new Geom2d_BSplineCurve(aP, aK, aM, theDegree);
}

// Parameters in a scattered order over [0, 1], so that successive calls
// fall in different spans.
std::vector<double> params()
{
  std::vector<double> aRes(THE_COUNT);
  for (int i = 0; i < THE_COUNT; ++i)
    aRes[i] = double((i * 397) % THE_COUNT) / (THE_COUNT - 1);
  return aRes;
}

void AdaptorD1(benchmark::State& theState, const bool theRational)
{
  const Geom2dAdaptor_Curve aC(curve(static_cast<int>(theState.range(0)), 20, theRational));
  const std::vector<double> aU = params();
  for (auto _ : theState)
    for (int i = 0; i < THE_COUNT; ++i)
    {
      gp_Pnt2d aP;
      gp_Vec2d aV;
      aC.D1(aU[i], aP, aV);
      benchmark::DoNotOptimize(aP);
      benchmark::DoNotOptimize(aV);
    }
  theState.SetItemsProcessed(theState.iterations() * THE_COUNT);
}

void Geom2dAdaptorBSplineD1(benchmark::State& theState)
{
  AdaptorD1(theState, false);
}
BENCHMARK(Geom2dAdaptorBSplineD1)->Arg(3)->Arg(7);

void Geom2dAdaptorRationalBSplineD1(benchmark::State& theState)
{
  AdaptorD1(theState, true);
}
BENCHMARK(Geom2dAdaptorRationalBSplineD1)->Arg(3)->Arg(7);
} // namespace

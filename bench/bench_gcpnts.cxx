// Costs of curve sampling on a non-rational cubic B-spline of 50 poles
// (47 spans): the arc length of the whole curve, points at uniform
// abscissa, points within a chordal deflection and within tangential
// deflections.  The sampling runs report their points per second as well.
#include <GCPnts_AbscissaPoint.hxx>
#include <GCPnts_TangentialDeflection.hxx>
#include <GCPnts_UniformAbscissa.hxx>
#include <GCPnts_UniformDeflection.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <Geom_BSplineCurve.hxx>

#include <benchmark/benchmark.h>

#include <cmath>

namespace
{
// Every benchmark builds the same clamped curve and its adaptor before the loop, so only the
// length or sampling computation is timed. The samplers do their work in their constructors, and
// their point counts are summed over all iterations and divided by the elapsed time through
// kIsRate. Benchmark arguments are either a number of points or a negative power of ten for the
// deflection.
const int THE_NB_POLES = 50;

Handle(Geom_BSplineCurve) curve()
{
  // Two end knots of multiplicity 4 and 46 simple ones sum to 54, which is poles + degree + 1 = 50
  // + 3 + 1; the constructor requires this balance.
  const int               aNbKnots = THE_NB_POLES - 2;
  TColStd_Array1OfReal    aKnots(1, aNbKnots);
  TColStd_Array1OfInteger aMults(1, aNbKnots);
  for (int i = 1; i <= aNbKnots; ++i)
  {
    // The cast comes before the division, since integer division would give 0 for every knot but
    // the last.
    aKnots(i) = double(i - 1) / (aNbKnots - 1);
    aMults(i) = i == 1 || i == aNbKnots ? 4 : 1;
  }
  TColgp_Array1OfPnt aPoles(1, THE_NB_POLES);
  for (int i = 1; i <= THE_NB_POLES; ++i)
    aPoles(i) = gp_Pnt(i, 3.0 * std::sin(0.7 * i), std::cos(0.3 * i));
  return new Geom_BSplineCurve(aPoles, aKnots, aMults, 3);
}

void BM_Length(benchmark::State& theState)
{
  GeomAdaptor_Curve aC(curve());
  for (auto _ : theState)
    benchmark::DoNotOptimize(GCPnts_AbscissaPoint::Length(aC));
}
BENCHMARK(BM_Length);

void BM_LengthWithTolerance(benchmark::State& theState)
{
  GeomAdaptor_Curve aC(curve());
  for (auto _ : theState)
    benchmark::DoNotOptimize(GCPnts_AbscissaPoint::Length(aC, 1e-7));
}
BENCHMARK(BM_LengthWithTolerance);

void BM_UniformAbscissa(benchmark::State& theState)
{
  GeomAdaptor_Curve aC(curve());
  // The int type selects the overload taking a number of points; a double here would be read as an
  // arc length between points.
  const int         aNb    = static_cast<int>(theState.range(0));
  long              aTotal = 0;
  for (auto _ : theState)
  {
    GCPnts_UniformAbscissa aU(aC, aNb, 1e-7);
    aTotal += aU.NbPoints();
  }
  theState.counters["points"] = benchmark::Counter(static_cast<double>(aTotal), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_UniformAbscissa)->Arg(20)->Arg(200);

void BM_UniformDeflection(benchmark::State& theState)
{
  GeomAdaptor_Curve  aC(curve());
  // Argument 2 gives a deflection of 0.01, argument 4 gives 0.0001.
  const double       aD     = std::pow(10.0, -static_cast<double>(theState.range(0)));
  long               aTotal = 0;
  for (auto _ : theState)
  {
    GCPnts_UniformDeflection aU(aC, aD, Standard_True);
    aTotal += aU.NbPoints();
  }
  theState.counters["points"] = benchmark::Counter(static_cast<double>(aTotal), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_UniformDeflection)->Arg(2)->Arg(4);

void BM_TangentialDeflection(benchmark::State& theState)
{
  GeomAdaptor_Curve aC(curve());
  const double      aD     = std::pow(10.0, -static_cast<double>(theState.range(0)));
  long              aTotal = 0;
  for (auto _ : theState)
  {
    // The angular limit stays at 0.1 radian while the chordal one varies.
    GCPnts_TangentialDeflection aT(aC, 0.1, aD, 2, 1e-9, 1e-7);
    aTotal += aT.NbPoints();
  }
  theState.counters["points"] = benchmark::Counter(static_cast<double>(aTotal), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_TangentialDeflection)->Arg(2)->Arg(4);
} // namespace

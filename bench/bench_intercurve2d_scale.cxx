// Every crossing of two wavy plane cubic B-splines (Geom2dAPI_InterCurveCurve,
// tolerance 1e-6) at growing numbers of poles: 50, 100, 200, 400, 1 000 and
// 4 000 poles each.  Both curves run along x over [0, 1] on uniform knots,
// y = sin(0.45 i) and y = 0.6 cos(0.31 i + 0.5) at pole i, so that their
// crossings grow in number with the poles (about 0.14 per pole).  Items are
// intersections of the pair; the counter "crossings" is the number found.
#include <Geom2dAPI_InterCurveCurve.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt2d.hxx>

#include <benchmark/benchmark.h>

#include <cmath>

namespace
{
Handle(Geom2d_BSplineCurve) wave(const int theNbPoles, const double theAmplitude, const double theFrequency,
                                 const double thePhase)
{
  const int               p = 3, aNbKnots = theNbPoles - p + 1;
  TColgp_Array1OfPnt2d    aPoles(1, theNbPoles);
  TColStd_Array1OfReal    aKnots(1, aNbKnots);
  TColStd_Array1OfInteger aMults(1, aNbKnots);
  for (int i = 1; i <= theNbPoles; ++i)
    aPoles(i) = gp_Pnt2d(double(i - 1) / (theNbPoles - 1), theAmplitude * std::sin(theFrequency * i + thePhase));
  for (int k = 1; k <= aNbKnots; ++k)
  {
    aKnots(k) = double(k - 1) / (aNbKnots - 1);
    aMults(k) = (k == 1 || k == aNbKnots) ? p + 1 : 1;
  }
  return new Geom2d_BSplineCurve(aPoles, aKnots, aMults, p);
}

void InterCurveCurve_WavyCubicBSplines(benchmark::State& theState)
{
  const int                         aNb = static_cast<int>(theState.range(0));
  const Handle(Geom2d_BSplineCurve) aC1 = wave(aNb, 1.0, 0.45, 0.0);
  const Handle(Geom2d_BSplineCurve) aC2 = wave(aNb, 0.6, 0.31, 0.5 + 0.5 * M_PI);
  Standard_Integer                  aNbPoints = 0;
  for (auto _ : theState)
  {
    Geom2dAPI_InterCurveCurve anInter(aC1, aC2, 1.0e-6);
    aNbPoints = anInter.NbPoints();
    benchmark::DoNotOptimize(aNbPoints);
  }
  theState.SetItemsProcessed(theState.iterations());
  theState.counters["crossings"] = aNbPoints;
}
BENCHMARK(InterCurveCurve_WavyCubicBSplines)
  ->Arg(50)
  ->Arg(100)
  ->Arg(200)
  ->Arg(400)
  ->Arg(1000)
  ->Arg(4000)
  ->Unit(benchmark::kMillisecond);
} // namespace

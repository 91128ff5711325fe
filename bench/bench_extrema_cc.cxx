// Cost of the curve/curve extrema of two cubic B-spline curves of 50 poles
// (Extrema_ExtCC, global search): items are extrema computations.  The
// second curve is moved a little between calls so that every call solves a
// new problem.
#include <Extrema_ExtCC.hxx>

#include <GeomAdaptor_Curve.hxx>
#include <Geom_BSplineCurve.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace
{
// A clamped cubic B-spline with uniform knots on [0, 1].
Handle(Geom_BSplineCurve) cubicCurve(const int theNbPoles, const double thePhase, const double theHeight)
{
  const int               p = 3, aNbKnots = theNbPoles - p + 1;
  TColgp_Array1OfPnt      aPoles(1, theNbPoles);
  TColStd_Array1OfReal    aKnots(1, aNbKnots);
  TColStd_Array1OfInteger aMults(1, aNbKnots);
  for (int i = 1; i <= theNbPoles; ++i)
    aPoles(i) = gp_Pnt(i, std::sin(0.3 * i + thePhase), theHeight + 0.5 * std::cos(0.2 * i + thePhase));
  for (int k = 1; k <= aNbKnots; ++k)
  {
    aKnots(k) = double(k - 1) / (aNbKnots - 1);
    aMults(k) = (k == 1 || k == aNbKnots) ? p + 1 : 1;
  }
  return new Geom_BSplineCurve(aPoles, aKnots, aMults, p);
}

void ExtCC_TwoCubicBSplines50(benchmark::State& theState)
{
  const GeomAdaptor_Curve        aC1(cubicCurve(50, 0.0, 0.0));
  std::vector<GeomAdaptor_Curve> aC2;
  for (int k = 0; k < 8; ++k)
    aC2.emplace_back(cubicCurve(50, 1.3 + 0.05 * k, 1.5));
  Extrema_ExtCC anExt;
  std::size_t   k = 0;
  for (auto _ : theState)
  {
    anExt.SetCurve(1, aC1, aC1.FirstParameter(), aC1.LastParameter());
    const GeomAdaptor_Curve& aC = aC2[k++ % aC2.size()];
    anExt.SetCurve(2, aC, aC.FirstParameter(), aC.LastParameter());
    anExt.Perform();
    benchmark::DoNotOptimize(anExt.IsDone() ? anExt.NbExt() : -1);
  }
  theState.SetItemsProcessed(theState.iterations());
}
BENCHMARK(ExtCC_TwoCubicBSplines50)->Unit(benchmark::kMicrosecond);
} // namespace

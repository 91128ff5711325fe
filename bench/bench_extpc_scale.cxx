// Every extremum of the distance from a point to a wavy cubic B-spline curve
// (Extrema_ExtPC) at growing numbers of poles: 50, 100, 200, 400, 1 000 and
// 4 000.  The curve's poles follow x = i, y = 3 sin(0.4 i), z = cos(0.25 i)
// on uniform knots, so that its waves, and the extrema of a point's
// distance, grow in number with the poles.  The points lie 0.3 off the curve
// at spread parameters, in an order that jumps along it.  Items are
// searches; the counter "extrema" is the mean number found per search.
#include <Extrema_ExtPC.hxx>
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
struct Fixture
{
  GeomAdaptor_Curve   curve;
  std::vector<gp_Pnt> points;

  explicit Fixture(const int theNbPoles)
  {
    const int               p = 3, aNbKnots = theNbPoles - p + 1;
    TColgp_Array1OfPnt      aPoles(1, theNbPoles);
    TColStd_Array1OfReal    aKnots(1, aNbKnots);
    TColStd_Array1OfInteger aMults(1, aNbKnots);
    for (int i = 1; i <= theNbPoles; ++i)
      aPoles(i) = gp_Pnt(i, 3.0 * std::sin(0.4 * i), std::cos(0.25 * i));
    for (int i = 1; i <= aNbKnots; ++i)
    {
      aKnots(i) = double(i - 1) / (aNbKnots - 1);
      aMults(i) = (i == 1 || i == aNbKnots) ? p + 1 : 1;
    }
    curve.Load(new Geom_BSplineCurve(aPoles, aKnots, aMults, p));
    for (int k = 0; k < 64; ++k)
    {
      const double u = std::fmod(0.05 + k * 0.6180339887, 0.9);
      gp_Pnt       P;
      gp_Vec       V;
      curve.D1(u, P, V);
      points.push_back(P.Translated(gp_Vec(0.0, 0.0, 1.0).Crossed(V).Normalized() * 0.3));
    }
  }
};

void ExtPC_WavyCubicBSpline(benchmark::State& theState)
{
  const Fixture aF(static_cast<int>(theState.range(0)));
  Extrema_ExtPC anExt;
  anExt.Initialize(aF.curve, aF.curve.FirstParameter(), aF.curve.LastParameter(), 1.0e-10);
  std::size_t k = 0, aNbExt = 0;
  for (auto _ : theState)
  {
    anExt.Perform(aF.points[k++ & 63]);
    aNbExt += static_cast<std::size_t>(anExt.NbExt());
  }
  theState.SetItemsProcessed(theState.iterations());
  theState.counters["extrema"] =
    benchmark::Counter(static_cast<double>(aNbExt), benchmark::Counter::kAvgIterations);
}
BENCHMARK(ExtPC_WavyCubicBSpline)->Arg(50)->Arg(100)->Arg(200)->Arg(400)->Arg(1000)->Arg(4000)->Unit(
  benchmark::kMicrosecond);
} // namespace

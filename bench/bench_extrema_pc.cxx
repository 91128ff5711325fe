// Point/curve extrema on a cubic B-spline curve of 50 poles (47 spans):
// every extremum of a point (Extrema_ExtPC), and one extremum from a start
// parameter (Extrema_LocateExtPC) on one locator reused from point to point.
// The points lie along the whole curve, taken in an order that jumps from
// span to span, so that consecutive searches seldom share a span: 256 of
// them in turn, or a batch of 1 000.  Items are projected points.
#include <Extrema_ExtPC.hxx>
#include <Extrema_LocateExtPC.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <Geom_BSplineCurve.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColgp_Array1OfPnt.hxx>

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace
{
struct Fixture
{
  static constexpr int N = 50, p = 3, NK = N - p + 1;
  GeomAdaptor_Curve    curve;
  std::vector<gp_Pnt>  points;
  std::vector<double>  starts;    // near the parameter of the nearest point
  std::vector<double>  farStarts; // a span and a half away from it

  Fixture()
  {
    TColgp_Array1OfPnt      aPoles(1, N);
    TColStd_Array1OfReal    aKnots(1, NK);
    TColStd_Array1OfInteger aMults(1, NK);
    for (int i = 1; i <= N; ++i)
      aPoles(i) = gp_Pnt(i, 3.0 * std::sin(0.4 * i), std::cos(0.25 * i));
    for (int i = 1; i <= NK; ++i)
    {
      aKnots(i) = double(i - 1) / (NK - 1);
      aMults(i) = (i == 1 || i == NK) ? p + 1 : 1;
    }
    curve.Load(new Geom_BSplineCurve(aPoles, aKnots, aMults, p));
    // Points off the curve, each near a known curve point.
    for (int k = 0; k < 1000; ++k)
    {
      const double u = std::fmod(0.05 + k * 0.6180339887, 0.9);
      gp_Pnt       P;
      gp_Vec       V;
      curve.D1(u, P, V);
      const gp_Vec aSide = gp_Vec(0.0, 0.0, 1.0).Crossed(V).Normalized() * 0.3;
      points.push_back(P.Translated(aSide));
      starts.push_back(u + 0.002);
      farStarts.push_back(k % 2 == 0 ? u + 1.5 / (NK - 1) : u - 1.5 / (NK - 1));
    }
  }
};

const Fixture& fixture()
{
  static const Fixture theFixture;
  return theFixture;
}

void ExtPC_BSpline50(benchmark::State& theState)
{
  const Fixture& aF = fixture();
  Extrema_ExtPC  anExt;
  anExt.Initialize(aF.curve, aF.curve.FirstParameter(), aF.curve.LastParameter(), 1.0e-10);
  std::size_t k = 0;
  for (auto _ : theState)
  {
    anExt.Perform(aF.points[k++ & 255]);
    benchmark::DoNotOptimize(anExt.NbExt());
  }
  theState.SetItemsProcessed(theState.iterations());
}
BENCHMARK(ExtPC_BSpline50);

void locate(benchmark::State& theState, const std::vector<double>& theStarts)
{
  const Fixture&      aF = fixture();
  Extrema_LocateExtPC aLoc;
  aLoc.Initialize(aF.curve, aF.curve.FirstParameter(), aF.curve.LastParameter(), 1.0e-10);
  std::size_t k = 0;
  for (auto _ : theState)
  {
    const std::size_t i = k++ & 255;
    aLoc.Perform(aF.points[i], theStarts[i]);
    benchmark::DoNotOptimize(aLoc.IsDone());
  }
  theState.SetItemsProcessed(theState.iterations());
}

// Starts near the answer, spread over the whole curve.
void LocateExtPC_BSpline50_SpreadStarts(benchmark::State& theState)
{
  locate(theState, fixture().starts);
}
BENCHMARK(LocateExtPC_BSpline50_SpreadStarts);

// The same from starts in another span than the answer's (spread too).
void LocateExtPC_BSpline50_FarStart(benchmark::State& theState)
{
  locate(theState, fixture().farStarts);
}
BENCHMARK(LocateExtPC_BSpline50_FarStart);

// A batch of 1 000 different queries per iteration, each from a start near
// its answer; items are queries.
void LocateExtPC_BSpline50_1000Queries(benchmark::State& theState)
{
  const Fixture&      aF = fixture();
  Extrema_LocateExtPC aLoc;
  aLoc.Initialize(aF.curve, aF.curve.FirstParameter(), aF.curve.LastParameter(), 1.0e-10);
  for (auto _ : theState)
  {
    for (std::size_t i = 0; i < 1000; ++i)
    {
      aLoc.Perform(aF.points[i], aF.starts[i]);
      benchmark::DoNotOptimize(aLoc.IsDone());
    }
  }
  theState.SetItemsProcessed(theState.iterations() * 1000);
}
BENCHMARK(LocateExtPC_BSpline50_1000Queries)->Unit(benchmark::kMicrosecond);
} // namespace

// Lines tangent to two B-spline curves (items: solves): the full sweep of
// start pairs, and one solve from a start near a tangency; circles of a
// given radius tangent to the same two curves.  The curves are two clamped
// cubic arcs of 8 poles, y ~ x^2 + 2 and y ~ -x^2 - 2 over [-2, 2], with
// two common tangents.
#include <Geom2dGcc.hxx>
#include <Geom2dGcc_Circ2d2TanRad.hxx>
#include <Geom2dGcc_Lin2d2Tan.hxx>
#include <Geom2dGcc_Lin2d2TanIter.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <TColgp_Array1OfPnt2d.hxx>

#include "bench_bspline_knots.hxx"

#include <benchmark/benchmark.h>

namespace
{
Handle(Geom2d_BSplineCurve) arc(const double theSign)
{
  const int               N = 8;
  TColStd_Array1OfReal    aK(1, N - 2);
  TColStd_Array1OfInteger aM(1, N - 2);
  BenchBSpline::ClampedCubicKnots(N, aK, aM);
  TColgp_Array1OfPnt2d aP(1, N);
  for (int i = 1; i <= N; ++i)
  {
    const double x = -2.0 + 4.0 * (i - 1) / (N - 1);
    aP(i)          = gp_Pnt2d(x, theSign * (x * x + 2.0));
  }
  return new Geom2d_BSplineCurve(aP, aK, aM, 3);
}

void BM_Lin2d2TanSweep(benchmark::State& theState)
{
  const Geom2dAdaptor_Curve c1(arc(1.0)), c2(arc(-1.0));
  for (auto _ : theState)
  {
    const Geom2dGcc_Lin2d2Tan s(Geom2dGcc::Unqualified(c1), Geom2dGcc::Unqualified(c2), 1e-8);
    benchmark::DoNotOptimize(s.NbSolutions());
  }
  theState.SetItemsProcessed(theState.iterations());
}
BENCHMARK(BM_Lin2d2TanSweep);

void BM_Lin2d2TanOneStart(benchmark::State& theState)
{
  const Geom2dGcc_QCurve q1(Geom2dAdaptor_Curve(arc(1.0)), GccEnt_unqualified);
  const Geom2dGcc_QCurve q2(Geom2dAdaptor_Curve(arc(-1.0)), GccEnt_unqualified);
  for (auto _ : theState)
  {
    const Geom2dGcc_Lin2d2TanIter s(q1, q2, 0.8, 0.2, 1e-8);
    benchmark::DoNotOptimize(s.IsDone());
  }
  theState.SetItemsProcessed(theState.iterations());
}
BENCHMARK(BM_Lin2d2TanOneStart);

// Radius 3: the offsets towards each other cross twice about x = 0.
void BM_Circ2d2TanRad(benchmark::State& theState)
{
  const Geom2dAdaptor_Curve c1(arc(1.0)), c2(arc(-1.0));
  int                       aNb = 0;
  for (auto _ : theState)
  {
    const Geom2dGcc_Circ2d2TanRad s(Geom2dGcc::Unqualified(c1), Geom2dGcc::Unqualified(c2), 3.0, 1e-8);
    aNb = s.NbSolutions();
    benchmark::DoNotOptimize(aNb);
  }
  theState.SetItemsProcessed(theState.iterations());
  theState.counters["solutions"] = aNb;
}
BENCHMARK(BM_Circ2d2TanRad);
} // namespace

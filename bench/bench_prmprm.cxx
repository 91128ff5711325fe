// The standard intersection of two parametric surfaces on bicubic B-spline
// patches of 20 x 20 poles (17 x 17 spans), their poles at the Greville
// abscissae of x and y so that x and y are linear in the parameters:
// - one line: the ramp z = x + 0.05 sin(2 pi y) over [0, 1]^2 against the
//   wave z = 0.5 + 0.05 sin(2 pi x) over [-0.5, 1.5]^2, crossing near x = 0.5
//   from y = 0 to y = 1;
// - two loops: two bumps of height 1 at (0.3, 0.5) and (0.7, 0.5) against
//   the level z = 0.5.
// One iteration is one whole intersection (sampling, triangulation, start
// points, marching, vertices); items per second are intersections per
// second.
#include <Adaptor3d_TopolTool.hxx>
#include <GeomAdaptor_HSurface.hxx>
#include <Geom_BSplineSurface.hxx>
#include <IntPatch_PointLine.hxx>
#include <IntPatch_PrmPrmIntersection.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array2OfPnt.hxx>

#include <benchmark/benchmark.h>

#include <cmath>
#include <functional>

namespace
{
const int thePoles = 20, theDegree = 3;

// The bicubic patch x = x0 + (x1 - x0) u, y = y0 + (y1 - y0) v,
// z ~ f(x, y) (f at the Greville abscissae as poles).
Handle(Adaptor3d_HSurface) patch(const std::function<double(double, double)>& f, const double x0, const double x1,
                                 const double y0, const double y1)
{
  const int               aNbKnots = thePoles - theDegree + 1;
  TColStd_Array1OfReal    K(1, aNbKnots);
  TColStd_Array1OfInteger M(1, aNbKnots);
  for (int i = 1; i <= aNbKnots; ++i)
  {
    K(i) = double(i - 1) / (aNbKnots - 1);
    M(i) = (i == 1 || i == aNbKnots) ? theDegree + 1 : 1;
  }
  // The flat knot sequence and the Greville abscissae.
  std::vector<double> t;
  for (int i = 1; i <= aNbKnots; ++i)
    for (int m = 0; m < M(i); ++m)
      t.push_back(K(i));
  std::vector<double> g(thePoles);
  for (int i = 0; i < thePoles; ++i)
    g[i] = (t[i + 1] + t[i + 2] + t[i + 3]) / 3.;
  TColgp_Array2OfPnt P(1, thePoles, 1, thePoles);
  for (int i = 0; i < thePoles; ++i)
    for (int j = 0; j < thePoles; ++j)
    {
      const double x = x0 + (x1 - x0) * g[i], y = y0 + (y1 - y0) * g[j];
      P(i + 1, j + 1) = gp_Pnt(x, y, f(x, y));
    }
  return new GeomAdaptor_HSurface(new Geom_BSplineSurface(P, K, K, M, M, theDegree, theDegree));
}

void pair(const int theCase, Handle(Adaptor3d_HSurface)& S1, Handle(Adaptor3d_HSurface)& S2)
{
  if (theCase == 0)
  {
    S1 = patch([](double x, double y) { return x + 0.05 * std::sin(2 * M_PI * y); }, 0., 1., 0., 1.);
    S2 = patch([](double x, double) { return 0.5 + 0.05 * std::sin(2 * M_PI * x); }, -0.5, 1.5, -0.5, 1.5);
  }
  else
  {
    S1 = patch(
        [](double x, double y) {
          return std::exp(-((x - 0.3) * (x - 0.3) + (y - 0.5) * (y - 0.5)) / 0.02)
                 + std::exp(-((x - 0.7) * (x - 0.7) + (y - 0.5) * (y - 0.5)) / 0.02);
        },
        0., 1., 0., 1.);
    S2 = patch([](double, double) { return 0.5; }, -0.5, 1.5, -0.5, 1.5);
  }
}

void BM_PrmPrmIntersection(benchmark::State& theState)
{
  Handle(Adaptor3d_HSurface) S1, S2;
  pair(static_cast<int>(theState.range(0)), S1, S2);
  Handle(Adaptor3d_TopolTool) D1 = new Adaptor3d_TopolTool(S1), D2 = new Adaptor3d_TopolTool(S2);
  int                         aNbLines = 0, aNbPoints = 0;
  for (auto _ : theState)
  {
    IntPatch_PrmPrmIntersection I;
    I.Perform(S1, D1, S2, D2, 1e-6, 1e-6, 0.01, 0.05);
    aNbLines  = I.IsDone() ? I.NbLines() : -1;
    aNbPoints = 0;
    for (int l = 1; l <= aNbLines; ++l)
      aNbPoints += Handle(IntPatch_PointLine)::DownCast(I.Line(l))->PointCount();
    benchmark::DoNotOptimize(aNbPoints);
  }
  theState.SetItemsProcessed(theState.iterations());
  theState.counters["lines"]  = aNbLines;
  theState.counters["points"] = aNbPoints;
}
// 0: one line, 1: two loops.
BENCHMARK(BM_PrmPrmIntersection)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
} // namespace

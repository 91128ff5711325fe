// Curve/surface intersection rates (items: intersections): a cubic
// B-spline curve of 50 poles weaving through a bicubic B-spline surface of
// 20 x 20 poles (the polygon/polyhedron path with refinement), a line
// across a torus (the closed form), and through GeomAPI_IntCS a wavy cubic
// of 4n poles across a wavy bicubic graph of n x n poles, about n
// crossings, at n = 10, 20, 40 and 60 (how the polygon/polyhedron path
// grows; at n = 60 the graph has more knot spans than the sampling's 50
// samples a direction), by one intersector or a new one each time, and the
// same graph cut into patches (degree 2 across, or bilinear).
#include "../tests/Sorvane/IntCurveSurface/IntCurveSurfaceWavyGraph.hxx"

#include <GeomAPI_IntCS.hxx>
#include <GeomAdaptor_HCurve.hxx>
#include <GeomAdaptor_HSurface.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_Line.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <IntCurveSurface_HInter.hxx>

#include "bench_bspline_knots.hxx"

#include <benchmark/benchmark.h>

#include <cmath>
#include <optional>

namespace
{
using BenchBSpline::ClampedCubicKnots;

// A gently waved sheet z = 0.2 sin(x) cos(y) over [0, 10] x [0, 10].
Handle(Adaptor3d_HSurface) sheet()
{
  const int               N = 20;
  TColStd_Array1OfReal    aK(1, N - 2);
  TColStd_Array1OfInteger aM(1, N - 2);
  ClampedCubicKnots(N, aK, aM);
  TColgp_Array2OfPnt aP(1, N, 1, N);
  for (int i = 1; i <= N; ++i)
    for (int j = 1; j <= N; ++j)
    {
      const double x = 10.0 * (i - 1) / (N - 1), y = 10.0 * (j - 1) / (N - 1);
      aP(i, j)       = gp_Pnt(x, y, 0.2 * std::sin(x) * std::cos(y));
    }
  return new GeomAdaptor_HSurface(new Geom_BSplineSurface(aP, aK, aK, aM, aM, 3, 3));
}

// A diagonal curve over the sheet oscillating through it about eight times.
Handle(Adaptor3d_HCurve) weavingCurve()
{
  const int               N = 50;
  TColStd_Array1OfReal    aK(1, N - 2);
  TColStd_Array1OfInteger aM(1, N - 2);
  ClampedCubicKnots(N, aK, aM);
  TColgp_Array1OfPnt aP(1, N);
  for (int i = 1; i <= N; ++i)
  {
    const double t = double(i - 1) / (N - 1);
    aP(i)          = gp_Pnt(0.5 + 9.0 * t, 0.5 + 8.0 * t, 0.8 * std::sin(8.0 * M_PI * t));
  }
  return new GeomAdaptor_HCurve(new Geom_BSplineCurve(aP, aK, aM, 3));
}

// Intersections of C with S by an Intersector (the adaptor form, or the
// geometric API on the curve and surface), one per iteration, with the
// count of points: by one intersector, or by a new one each time
// (theIsNewEach: nothing of an earlier intersection kept).
template <class Intersector = IntCurveSurface_HInter, class Curve, class Surface>
void intersect(benchmark::State& theState, const Curve& theC, const Surface& theS,
               const bool theIsNewEach = false)
{
  std::optional<Intersector> anInter;
  int                        aNb = 0;
  for (auto _ : theState)
  {
    if (!anInter || theIsNewEach)
      anInter.emplace();
    anInter->Perform(theC, theS);
    aNb = anInter->NbPoints();
    benchmark::DoNotOptimize(aNb);
  }
  theState.counters["points"] = aNb;
  theState.SetItemsProcessed(theState.iterations());
}

void BM_BSplineCurveAcrossBSplineSurface(benchmark::State& theState)
{
  intersect(theState, weavingCurve(), sheet());
}
BENCHMARK(BM_BSplineCurveAcrossBSplineSurface)->Unit(benchmark::kMillisecond);

void BM_LineAcrossTorus(benchmark::State& theState)
{
  const Handle(Adaptor3d_HCurve) aC =
      new GeomAdaptor_HCurve(new Geom_Line(gp_Lin(gp_Pnt(-10, 0.3, 0.2), gp_Dir(1, 0.05, 0.01))));
  const Handle(Adaptor3d_HSurface) aS = new GeomAdaptor_HSurface(
      new Geom_ToroidalSurface(gp_Ax3(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1), gp_Dir(1, 0, 0)), 3.0, 1.0));
  intersect(theState, aC, aS);
}
BENCHMARK(BM_LineAcrossTorus);

void BM_WavyCurveAcrossWavyGraph(benchmark::State& theState)
{
  const int n = int(theState.range(0));
  intersect<GeomAPI_IntCS>(theState, Handle(Geom_Curve)(IntCurveSurfaceWavyGraph::curve(n)),
                           Handle(Geom_Surface)(IntCurveSurfaceWavyGraph::surface(n)));
}
BENCHMARK(BM_WavyCurveAcrossWavyGraph)->Arg(10)->Arg(20)->Arg(40)->Arg(60)->Unit(benchmark::kMillisecond);

// The same with a new GeomAPI_IntCS for each intersection (nothing of an
// earlier one kept).  At 35 and 55 the working arrays of an intersection
// are of the sizes that the C library would give back to the system at
// their release, and fault in again at the next.
void BM_WavyCurveAcrossWavyGraphNewIntersector(benchmark::State& theState)
{
  const int n = int(theState.range(0));
  intersect<GeomAPI_IntCS>(theState, Handle(Geom_Curve)(IntCurveSurfaceWavyGraph::curve(n)),
                           Handle(Geom_Surface)(IntCurveSurfaceWavyGraph::surface(n)), true);
}
BENCHMARK(BM_WavyCurveAcrossWavyGraphNewIntersector)->Arg(10)->Arg(20)->Arg(35)->Arg(40)->Arg(55)->Unit(benchmark::kMillisecond);

// The same graph of degree 2 across: a patch at each of its knots.
void BM_WavyCurveAcrossWavyGraphOfPatches(benchmark::State& theState)
{
  const int n = int(theState.range(0));
  intersect<GeomAPI_IntCS>(theState, Handle(Geom_Curve)(IntCurveSurfaceWavyGraph::curve(n)),
                           Handle(Geom_Surface)(IntCurveSurfaceWavyGraph::surface(n, 1.0, 1.7, 1.3, 2, 3)));
}
BENCHMARK(BM_WavyCurveAcrossWavyGraphOfPatches)->Arg(10)->Arg(20)->Arg(40)->Unit(benchmark::kMillisecond);

// The same graph bilinear: a patch at each knot each way, (n - 1)^2 of them,
// most of them away from the curve.
void BM_WavyCurveAcrossBilinearGraph(benchmark::State& theState)
{
  const int n = int(theState.range(0));
  intersect<GeomAPI_IntCS>(theState, Handle(Geom_Curve)(IntCurveSurfaceWavyGraph::curve(n)),
                           Handle(Geom_Surface)(IntCurveSurfaceWavyGraph::surface(n, 1.0, 1.7, 1.3, 1, 1)));
}
BENCHMARK(BM_WavyCurveAcrossBilinearGraph)->Arg(10)->Arg(20)->Arg(40)->Unit(benchmark::kMillisecond);
} // namespace


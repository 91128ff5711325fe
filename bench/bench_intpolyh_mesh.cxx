// Cost of meshing two crossing bicubic B-spline patches for their
// intersection by triangles (items: triangles of the two regular meshes):
// sampling, common box, edges, triangles, links and the refinement by
// deflection, at the default density (10 x 10 samples) and at 2x, 4x and
// 8x the triangles.
#include <IntPolyh_MaillageAffinage.hxx>

#include <GeomAdaptor_HSurface.hxx>
#include <Geom_BSplineSurface.hxx>

#include "bench_bspline_knots.hxx"

#include <benchmark/benchmark.h>

#include <cmath>

namespace
{
// A wavy bicubic patch over [0, 9] x [0, 9], lifted by theLift and turned
// about the x axis by theTilt.
Handle(Adaptor3d_HSurface) patch(const double theLift, const double theTilt)
{
  const int               N = 10;
  TColStd_Array1OfReal    aK(1, N - 2);
  TColStd_Array1OfInteger aM(1, N - 2);
  BenchBSpline::ClampedCubicKnots(N, aK, aM);
  TColgp_Array2OfPnt aP(1, N, 1, N);
  for (int i = 1; i <= N; ++i)
    for (int j = 1; j <= N; ++j)
    {
      const double y = j - 1.0, z = theLift + 0.8 * std::sin(0.7 * i) * std::cos(0.4 * j);
      aP(i, j)       = gp_Pnt(i - 1.0, y * std::cos(theTilt) - z * std::sin(theTilt),
                        y * std::sin(theTilt) + z * std::cos(theTilt));
    }
  return new GeomAdaptor_HSurface(new Geom_BSplineSurface(aP, aK, aK, aM, aM, 3, 3));
}

void BM_MeshTwoPatches(benchmark::State& theState)
{
  const int                        n  = static_cast<int>(theState.range(0));
  const Handle(Adaptor3d_HSurface) S1 = patch(0.0, 0.0);
  const Handle(Adaptor3d_HSurface) S2 = patch(-4.0, 0.5);
  for (auto _ : theState)
  {
    IntPolyh_MaillageAffinage aM(S1, n, n, S2, n, n, 0);
    aM.FillArrayOfPnt(1);
    aM.FillArrayOfPnt(2);
    Standard_Real x0, y0, z0, x1, y1, z1;
    aM.CommonBox(aM.GetBox(1), aM.GetBox(2), x0, y0, z0, x1, y1, z1);
    aM.FillArrayOfEdges(1);
    aM.FillArrayOfEdges(2);
    aM.FillArrayOfTriangles(1);
    aM.FillArrayOfTriangles(2);
    aM.LinkEdges2Triangles();
    aM.TrianglesDeflectionsRefinementBSB();
    benchmark::DoNotOptimize(aM.GetArrayOfTriangles(1).NbItems() + aM.GetArrayOfTriangles(2).NbItems());
  }
  theState.SetItemsProcessed(theState.iterations() * 4 * (n - 1) * (n - 1));
}
} // namespace

// 10 samples: 162 triangles a mesh; 14, 19 and 27 samples: about 2, 4 and 8
// times as many.
BENCHMARK(BM_MeshTwoPatches)->Arg(10)->Arg(14)->Arg(19)->Arg(27)->Unit(benchmark::kMicrosecond);

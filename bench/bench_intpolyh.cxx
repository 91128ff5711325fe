// Couples of meeting triangles of two crossing unit spheres (centres 1
// apart) meshed with N x N samples each: the cost of one comparison of the
// meshes as N doubles (4x the triangles).  With the box sort it grows with
// the triangles, not with their pairs.
#include <GeomAdaptor_HSurface.hxx>
#include <Geom_SphericalSurface.hxx>
#include <IntPolyh_MaillageAffinage.hxx>

#include <benchmark/benchmark.h>

namespace
{
Handle(Adaptor3d_HSurface) sphere(const double x)
{
  return new GeomAdaptor_HSurface(
      new Geom_SphericalSurface(gp_Ax3(gp_Pnt(x, 0, 0), gp_Dir(0, 0, 1), gp_Dir(1, 0, 0)), 1.0));
}

void BM_TriangleCompare(benchmark::State& theState)
{
  const int                 n = static_cast<int>(theState.range(0));
  IntPolyh_MaillageAffinage aM(sphere(0), n, n, sphere(1), n, n, 0);
  aM.FillArrayOfPnt(1);
  aM.FillArrayOfPnt(2);
  Standard_Real x0, y0, z0, x1, y1, z1;
  aM.CommonBox(aM.GetBox(1), aM.GetBox(2), x0, y0, z0, x1, y1, z1);
  aM.FillArrayOfEdges(1);
  aM.FillArrayOfEdges(2);
  aM.FillArrayOfTriangles(1);
  aM.FillArrayOfTriangles(2);
  aM.LinkEdges2Triangles();
  int aNb = 0;
  for (auto _ : theState)
    benchmark::DoNotOptimize(aNb = aM.TriangleCompare());
  theState.counters["couples"]   = aNb;
  theState.counters["triangles"] = aM.GetArrayOfTriangles(1).NbItems();
  theState.SetItemsProcessed(theState.iterations() * aM.GetArrayOfTriangles(1).NbItems());
}
BENCHMARK(BM_TriangleCompare)->Arg(10)->Arg(20)->Arg(40)->Arg(80);
} // namespace

// A whole intersection by triangles of two crossing bicubic patches: the
// graph z = 0.4 x^3 - 0.3 x + 0.25 y^2 - 0.2 y^3 over [0, 1]^2 and the
// wavy wall x = 0.2 + 0.5 u - 0.3 u^2 + 0.2 u^3, y = -0.2 + 1.4 u,
// z = -0.5 + v.  Meshed at N x N samples each, 2 (N - 1)^2 triangles: 10
// is the default density (162), 19 gives 4x the triangles, 37 16x.  One
// intersection meshes, refines, compares and chains; its cost should grow
// with the triangles.
#include <GeomAdaptor_HSurface.hxx>
#include <Geom_BezierSurface.hxx>
#include <IntPolyh_Intersection.hxx>
#include <TColgp_Array2OfPnt.hxx>

#include <benchmark/benchmark.h>

namespace
{
double bernstein(const double c0, const double c1, const double c2, const double c3, const int k)
{
  const double b[4] = {c0, c0 + c1 / 3, c0 + 2 * c1 / 3 + c2 / 3, c0 + c1 + c2 + c3};
  return b[k];
}

void patches(Handle(Adaptor3d_HSurface)& S1, Handle(Adaptor3d_HSurface)& S2)
{
  TColgp_Array2OfPnt aPoles1(1, 4, 1, 4), aPoles2(1, 4, 1, 4);
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j)
    {
      aPoles1(i + 1, j + 1) = gp_Pnt(bernstein(0, 1, 0, 0, i), bernstein(0, 1, 0, 0, j),
                                     bernstein(0, -0.3, 0, 0.4, i) + bernstein(0, 0, 0.25, -0.2, j));
      aPoles2(i + 1, j + 1) = gp_Pnt(bernstein(0.2, 0.5, -0.3, 0.2, i), bernstein(-0.2, 1.4, 0, 0, i),
                                     bernstein(-0.5, 1, 0, 0, j));
    }
  S1 = new GeomAdaptor_HSurface(new Geom_BezierSurface(aPoles1));
  S2 = new GeomAdaptor_HSurface(new Geom_BezierSurface(aPoles2));
}

void BM_IntersectBicubicPatches(benchmark::State& theState)
{
  const int                  n = static_cast<int>(theState.range(0));
  Handle(Adaptor3d_HSurface) S1, S2;
  patches(S1, S2);
  int aNbPoints = 0, aNbLines = 0;
  for (auto _ : theState)
  {
    IntPolyh_Intersection anI(S1, n, n, S2, n, n);
    aNbLines  = anI.NbSectionLines();
    aNbPoints = 0;
    for (int i = 1; i <= aNbLines; ++i)
      aNbPoints += anI.NbPointsInLine(i);
    benchmark::DoNotOptimize(aNbPoints);
  }
  theState.counters["triangles"] = 2.0 * (n - 1) * (n - 1);
  theState.counters["lines"]     = aNbLines;
  theState.counters["points"]    = aNbPoints;
}
BENCHMARK(BM_IntersectBicubicPatches)->Arg(10)->Arg(19)->Arg(37)->Unit(benchmark::kMicrosecond);
} // namespace

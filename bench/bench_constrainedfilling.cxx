// Constrained filling of the four sides of a bicubic patch: free sides,
// and sides on the patch with tangency.
#include <GeomFill_BoundWithSurf.hxx>
#include <GeomFill_ConstrainedFilling.hxx>
#include <GeomFill_SimpleBound.hxx>

#include <Adaptor3d_CurveOnSurface.hxx>
#include <Geom2dAdaptor_HCurve.hxx>
#include <Geom2d_Line.hxx>
#include <GeomAdaptor_HCurve.hxx>
#include <GeomAdaptor_HSurface.hxx>
#include <Geom_BezierSurface.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <TColgp_Array2OfPnt.hxx>

#include <benchmark/benchmark.h>

namespace
{
Handle(Geom_BezierSurface) bicubic()
{
  TColgp_Array2OfPnt aP(1, 4, 1, 4);
  const double       z[4][4] = {{0, 0.2, 0.1, 0}, {0.1, 0.6, 0.4, 0.2}, {0, 0.5, 0.7, 0.1}, {0.2, 0.1, 0.3, 0}};
  for (int i = 1; i <= 4; ++i)
    for (int j = 1; j <= 4; ++j)
      aP(i, j) = gp_Pnt(2.0 * (i - 1) / 3.0, 2.0 * (j - 1) / 3.0, z[i - 1][j - 1]);
  return new Geom_BezierSurface(aP);
}

// The sides in the directions of the patch: v = 0 and v = 1 in u, u = 1
// and u = 0 in v, so that the fillings of every iteration are the same.
void sides(const bool theTangency, Handle(GeomFill_Boundary) b[4])
{
  Handle(Geom_BezierSurface) S        = bicubic();
  const double               uv[4][4] = {{0, 0, 1, 0}, {1, 0, 1, 1}, {0, 1, 1, 1}, {0, 0, 0, 1}};
  for (int i = 0; i < 4; ++i)
  {
    const double* e = uv[i];
    if (theTangency)
    {
      Handle(Geom2d_Line) aL = new Geom2d_Line(gp_Pnt2d(e[0], e[1]), gp_Dir2d(e[2] - e[0], e[3] - e[1]));
      b[i]                   = new GeomFill_BoundWithSurf(
          Adaptor3d_CurveOnSurface(new Geom2dAdaptor_HCurve(aL, 0.0, 1.0), new GeomAdaptor_HSurface(S)), 1e-5,
          1e-3);
    }
    else
    {
      Handle(Geom_Curve) C = e[1] == e[3] ? S->VIso(e[1]) : S->UIso(e[0]);
      b[i] = new GeomFill_SimpleBound(new GeomAdaptor_HCurve(new Geom_TrimmedCurve(C, 0.0, 1.0)), 1e-5, 1e-3);
    }
  }
}

void fillings(benchmark::State& state, const bool theTangency)
{
  Handle(GeomFill_Boundary) b[4];
  sides(theTangency, b);
  GeomFill_ConstrainedFilling aF(8, 20);
  for (auto _ : state)
  {
    aF.Init(b[0], b[1], b[2], b[3]);
    benchmark::DoNotOptimize(aF.Surface().get());
  }
  state.SetItemsProcessed(state.iterations());
}
} // namespace

static void BM_ConstrainedFillingFreeSides(benchmark::State& state)
{
  fillings(state, false);
}
BENCHMARK(BM_ConstrainedFillingFreeSides);

static void BM_ConstrainedFillingTangentSides(benchmark::State& state)
{
  fillings(state, true);
}
BENCHMARK(BM_ConstrainedFillingTangentSides);

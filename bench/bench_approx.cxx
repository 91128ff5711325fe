// Cost of approximating a curve on a bicubic B-spline surface (calls per
// second): the 3D curve and the 2D curve together, the 3D curve only, the
// 2D curve only, within 1e-6, continuity C2.
#include <Approx_CurveOnSurface.hxx>
#include <Geom2dAdaptor_HCurve.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <GeomAdaptor_HSurface.hxx>
#include <Geom_BSplineSurface.hxx>
#include <TColgp_Array2OfPnt.hxx>

#include <benchmark/benchmark.h>

#include <cmath>

namespace
{
// A bicubic patch of 6 x 6 poles on [0, 1]^2 (two interior knots each way).
Handle(Geom_BSplineSurface) bicubic()
{
  TColgp_Array2OfPnt aP(1, 6, 1, 6);
  for (int i = 1; i <= 6; ++i)
    for (int j = 1; j <= 6; ++j)
      aP(i, j) = gp_Pnt(0.2 * (i - 1), 0.2 * (j - 1), 0.25 * std::sin(1.3 * i) * std::cos(0.9 * j));
  TColStd_Array1OfReal    aK(1, 4);
  TColStd_Array1OfInteger aM(1, 4);
  aK(1) = 0, aK(2) = 1.0 / 3, aK(3) = 2.0 / 3, aK(4) = 1;
  aM(1) = 4, aM(2) = 1, aM(3) = 1, aM(4) = 4;
  return new Geom_BSplineSurface(aP, aK, aK, aM, aM, 3, 3);
}

// A cubic B-spline of the parameter plane crossing the patch, 7 poles.
Handle(Geom2d_BSplineCurve) crossing()
{
  TColgp_Array1OfPnt2d aP(1, 7);
  for (int i = 1; i <= 7; ++i)
    aP(i) = gp_Pnt2d(0.05 + 0.15 * (i - 1), 0.5 + 0.35 * std::sin(1.1 * i));
  TColStd_Array1OfReal    aK(1, 5);
  TColStd_Array1OfInteger aM(1, 5);
  for (int i = 1; i <= 5; ++i)
    aK(i) = i - 1, aM(i) = (i == 1 || i == 5) ? 4 : 1;
  return new Geom2d_BSplineCurve(aP, aK, aM, 3);
}

void CurveOnSurface(benchmark::State& theState)
{
  const Handle(Adaptor3d_HSurface) aS = new GeomAdaptor_HSurface(bicubic());
  const Handle(Adaptor2d_HCurve2d) aC = new Geom2dAdaptor_HCurve(crossing());
  const bool                       only3d = theState.range(0) == 1, only2d = theState.range(0) == 2;
  int                              aNbPoles = 0;
  for (auto _ : theState)
  {
    Approx_CurveOnSurface A(aC, aS, 0.0, 4.0, 1e-6, GeomAbs_C2, 14, 50, only3d, only2d);
    aNbPoles = only2d ? A.Curve2d()->NbPoles() : A.Curve3d()->NbPoles();
    benchmark::DoNotOptimize(A.MaxError3d());
  }
  theState.SetItemsProcessed(theState.iterations());
  theState.counters["poles"] = aNbPoles;
}
// 0: both curves, 1: 3D only, 2: 2D only.
BENCHMARK(CurveOnSurface)->Arg(0)->Arg(1)->Arg(2);
} // namespace

// Coons filling of four cubic B-spline boundaries with a few spans each.
#include <GeomFill_BSplineCurves.hxx>

#include <TColStd_Array1OfInteger.hxx>

#include <benchmark/benchmark.h>

#include <cmath>

namespace
{
// A cubic boundary from A to B with NbSpans uniform spans and a bulge in z.
Handle(Geom_BSplineCurve) side(const gp_Pnt& A, const gp_Pnt& B, int NbSpans)
{
  const int               aNbPoles = NbSpans + 3;
  TColgp_Array1OfPnt      aP(1, aNbPoles);
  TColStd_Array1OfReal    aK(1, NbSpans + 1);
  TColStd_Array1OfInteger aM(1, NbSpans + 1);
  for (int i = 1; i <= aNbPoles; ++i)
  {
    const double t = double(i - 1) / (aNbPoles - 1);
    aP(i).SetXYZ((1 - t) * A.XYZ() + t * B.XYZ() + gp_XYZ(0, 0, 0.3 * std::sin(M_PI * t)));
  }
  for (int i = 1; i <= NbSpans + 1; ++i)
  {
    aK(i) = double(i - 1) / NbSpans;
    aM(i) = 1;
  }
  aM(1) = aM(NbSpans + 1) = 4;
  return new Geom_BSplineCurve(aP, aK, aM, 3);
}
} // namespace

static void BM_CoonsFillingOfFourBSplines(benchmark::State& state)
{
  const gp_Pnt              A(0, 0, 0), B(3, 0, 0), C(3, 2, 0), D(0, 2, 0);
  Handle(Geom_BSplineCurve) c1 = side(A, B, 4), c2 = side(B, C, 3), c3 = side(C, D, 5), c4 = side(D, A, 2);
  GeomFill_BSplineCurves    aF;
  for (auto _ : state)
  {
    aF.Init(c1, c2, c3, c4, GeomFill_StyleCoons);
    benchmark::DoNotOptimize(aF.Surface().get());
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CoonsFillingOfFourBSplines);

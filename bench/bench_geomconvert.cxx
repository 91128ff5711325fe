// Costs of the B-spline conversion (items: operations): approximation of a
// trimmed offset curve, ConcatG1 of a chain of 100 tangent pieces, and the
// Bezier decomposition of a bicubic B-spline surface of 20 x 20 poles, and
// the approximation of the offset of a bicubic B-spline surface of 5 x 5
// poles within 1e-4, C2 in both directions.
#include <GeomConvert.hxx>
#include <GeomConvert_ApproxCurve.hxx>
#include <GeomConvert_ApproxSurface.hxx>
#include <GeomConvert_BSplineSurfaceToBezierSurface.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_Circle.hxx>
#include <Geom_OffsetCurve.hxx>
#include <Geom_OffsetSurface.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <gp_Ax2.hxx>

#include <benchmark/benchmark.h>

#include <cmath>

namespace
{
// Times four conversions to B-spline or Bezier form, each on geometry built once before the timed
// loop. The conversion objects are constructed inside the loop, because their constructors take
// the input and start the work. Results are read back in each iteration so that the work cannot be
// discarded. One item is one whole conversion, whatever the number of pieces or patches it
// handles.
void BM_ApproxTrimmedOffset(benchmark::State& theState)
{
  const gp_Ax2                   aFrame(gp_Pnt(1, 2, 3), gp_Dir(0, 0.6, 0.8), gp_Dir(1, 0, 0));
  // Offsetting the circle of radius 2 by 0.5 in its own plane gives a concentric circle of radius
  // 2.5, of which the trim keeps 2.7 radians.
  const Handle(Geom_OffsetCurve) anOff = new Geom_OffsetCurve(new Geom_Circle(aFrame, 2.0), 0.5, aFrame.Direction());
  const Handle(Geom_Curve)       aTrim = new Geom_TrimmedCurve(anOff, 0.2, 2.9);
  for (auto _ : theState)
  {
    // At most 16 segments and degree 14 may be used to reach 1e-4 with C2 continuity.
    GeomConvert_ApproxCurve anApprox(aTrim, 1e-4, GeomAbs_C2, 16, 14);
    benchmark::DoNotOptimize(anApprox.Curve());
  }
  theState.SetItemsProcessed(theState.iterations());
}
BENCHMARK(BM_ApproxTrimmedOffset);

// 100 cubic arcs of a helix-like spiral, tangent at every junction.
void BM_ConcatG1Of100(benchmark::State& theState)
{
  const int                     n = 100;
  TColGeom_Array1OfBSplineCurve aChain(0, n - 1);
  // One tolerance per junction, so one fewer than the curves: 99 for 100 pieces.
  TColStd_Array1OfReal          aTol(0, n - 2);
  aTol.Init(1e-7);
  TColStd_Array1OfReal    aK(1, 2);
  TColStd_Array1OfInteger aM(1, 2);
  // Two knots of multiplicity 4 make each piece a single cubic span with 4 poles.
  aM.Init(4);
  aK(1) = 0.0;
  aK(2) = 1.0;
  const auto point = [](double t) { return gp_Pnt(std::cos(t), std::sin(t), 0.1 * t); };
  const auto tangent = [](double t) { return gp_Vec(-std::sin(t), std::cos(t), 0.1); };
  const double h = 0.2;
  for (int i = 0; i < n; ++i)
  {
    const double       a = i * h, b = a + h;
    TColgp_Array1OfPnt aP(1, 4);
    aP(1) = point(a);
    // Hermite data turned into Bezier poles: an inner pole lies a third of the end derivative,
    // scaled by h, away from its end. For i = 0 the second pole is about (1, 0.0667, 0.0067).
    // Adjacent pieces evaluate the same point and tangent at their junction, which makes the chain
    // tangent there.
    aP(2) = point(a).Translated(tangent(a) * (h / 3.0));
    aP(3) = point(b).Translated(tangent(b) * (-h / 3.0));
    aP(4) = point(b);
    aChain(i) = new Geom_BSplineCurve(aP, aK, aM, 3);
  }
  for (auto _ : theState)
  {
    // ConcatG1 takes its curve array by non-const reference, so each run gets a fresh array. Only
    // the handles are copied; the curves stay shared with aChain.
    TColGeom_Array1OfBSplineCurve          aCopy(aChain);
    Handle(TColGeom_HArray1OfBSplineCurve) aRes;
    GeomConvert::ConcatG1(aCopy, aTol, aRes, Standard_False, 1e-7);
    benchmark::DoNotOptimize(aRes);
  }
  theState.SetItemsProcessed(theState.iterations());
}
BENCHMARK(BM_ConcatG1Of100);

void BM_SurfaceToBezier20x20(benchmark::State& theState)
{
  const int               N = 20;
  // 18 distinct knots bound 17 spans each way, so the surface splits into 17 x 17 = 289 Bezier
  // patches.
  TColStd_Array1OfReal    aK(1, N - 2);
  TColStd_Array1OfInteger aM(1, N - 2);
  for (int i = 1; i <= N - 2; ++i)
  {
    aK(i) = double(i - 1);
    aM(i) = (i == 1 || i == N - 2) ? 4 : 1;
  }
  TColgp_Array2OfPnt aP(1, N, 1, N);
  for (int i = 1; i <= N; ++i)
    for (int j = 1; j <= N; ++j)
      aP(i, j) = gp_Pnt(i, j, std::sin(0.7 * i) * std::cos(0.4 * j));
  const Handle(Geom_BSplineSurface) aS = new Geom_BSplineSurface(aP, aK, aK, aM, aM, 3, 3);
  for (auto _ : theState)
  {
    GeomConvert_BSplineSurfaceToBezierSurface aConv(aS);
    // The array must match the patch counts, which are known only once the converter has been
    // built.
    TColGeom_Array2OfBezierSurface            aPatches(1, aConv.NbUPatches(), 1, aConv.NbVPatches());
    aConv.Patches(aPatches);
    benchmark::DoNotOptimize(aPatches(1, 1));
  }
  theState.SetItemsProcessed(theState.iterations());
}
BENCHMARK(BM_SurfaceToBezier20x20);

void BM_ApproxOffsetSurface(benchmark::State& theState)
{
  TColgp_Array2OfPnt aP(1, 5, 1, 5);
  for (int i = 1; i <= 5; ++i)
    for (int j = 1; j <= 5; ++j)
      aP(i, j) = gp_Pnt(0.5 * i, 0.5 * j, 0.15 * std::sin(i + 0.7 * j));
  TColStd_Array1OfReal    aK(1, 3);
  TColStd_Array1OfInteger aM(1, 3);
  for (int i = 1; i <= 3; ++i)
  {
    aK(i) = double(i - 1);
    // Multiplicities 4, 1, 4 add up to 9 = 5 + 3 + 1. The simple middle knot keeps the basis
    // surface C2, so its normal, and thus the offset, is continuous.
    aM(i) = i == 2 ? 1 : 4;
  }
  const Handle(Geom_Surface) anOff = new Geom_OffsetSurface(new Geom_BSplineSurface(aP, aK, aK, aM, aM, 3, 3), 0.1);
  int                        aNbPatches = 0;
  for (auto _ : theState)
  {
    GeomConvert_ApproxSurface anApprox(anOff, 1e-4, GeomAbs_C2, GeomAbs_C2, 14, 14, 50, 1);
    const Handle(Geom_BSplineSurface) S = anApprox.Surface();
    // Distinct knots bound the spans, so 4 by 3 knots would count as 3 x 2 = 6 patches. The
    // counter reports the value from the last iteration.
    aNbPatches                          = (S->NbUKnots() - 1) * (S->NbVKnots() - 1);
    benchmark::DoNotOptimize(S);
  }
  theState.SetItemsProcessed(theState.iterations());
  theState.counters["patches"] = aNbPatches;
}
BENCHMARK(BM_ApproxOffsetSurface);
} // namespace

// Expands to main(), which runs the benchmarks registered by every source linked into the program,
// so a program can hold only one such line.
BENCHMARK_MAIN();

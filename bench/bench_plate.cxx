// Cost of a plate solve through n point constraints (n = 100, 200, 400):
// the dense system of n + m(m+1)/2 rows, filled through the kernel and
// factorised once for the three coordinates; and of one evaluation of the
// solved plate.  The complexity fit shows how the solve grows with n.
// Last, filling a four-sided hole bounded by four B-spline curves on a
// bicubic B-spline surface, with tangency to it: surfaces per second.
#include <GeomPlate_BuildPlateSurface.hxx>
#include <Plate_Plate.hxx>

#include <Adaptor3d_HCurveOnSurface.hxx>
#include <GeomAdaptor_HSurface.hxx>
#include <Geom2dAdaptor_HCurve.hxx>
#include <Geom2d_Line.hxx>
#include <Geom_BSplineSurface.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array2OfPnt.hxx>

#include <benchmark/benchmark.h>

#include <cmath>

namespace {
// n points on a jittered square grid over [0, 1]^2, values of a smooth field.
Plate_Plate loaded(const int theNb) {
  Plate_Plate aPlate;
  const int aSide =
      static_cast<int>(std::ceil(std::sqrt(static_cast<double>(theNb))));
  for (int k = 0; k < theNb; ++k) {
    const int i = k % aSide, j = k / aSide;
    const double u = (i + 0.3 * std::sin(7.0 * k)) / aSide,
                 v = (j + 0.3 * std::cos(5.0 * k)) / aSide;
    aPlate.Load(Plate_PinpointConstraint(
        gp_XY(u, v), gp_XYZ(0.0, 0.0, std::sin(3.0 * u) * std::cos(2.0 * v)), 0,
        0));
  }
  return aPlate;
}

void PlateSolve(benchmark::State &theState) {
  const int aNb = static_cast<int>(theState.range(0));
  Plate_Plate aPlate = loaded(aNb);
  for (auto _ : theState) {
    aPlate.SolveTI(3, 1.0);
    benchmark::DoNotOptimize(aPlate.IsDone());
  }
  theState.SetComplexityN(aNb);
  theState.counters["solves/s"] = benchmark::Counter(
      static_cast<double>(theState.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(PlateSolve)
    ->Arg(100)
    ->Arg(200)
    ->Arg(400)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

void PlateEvaluate(benchmark::State &theState) {
  Plate_Plate aPlate = loaded(static_cast<int>(theState.range(0)));
  aPlate.SolveTI(3, 1.0);
  double u = 0.0;
  for (auto _ : theState) {
    u = u > 1.0 ? 0.0 : u + 0.013;
    benchmark::DoNotOptimize(aPlate.Evaluate(gp_XY(u, 0.37)));
  }
}
BENCHMARK(PlateEvaluate)->Arg(100)->Arg(400);

// A bicubic B-spline surface of 4 x 4 spans over [0, 1]^2, a gentle bump.
Handle(Geom_BSplineSurface) bumpSurface() {
  const int aNbSpans = 4, aNbPoles = aNbSpans + 3;
  TColgp_Array2OfPnt aPoles(1, aNbPoles, 1, aNbPoles);
  TColStd_Array1OfReal aKnots(1, aNbSpans + 1);
  TColStd_Array1OfInteger aMults(1, aNbSpans + 1);
  for (int i = 1; i <= aNbPoles; ++i)
    for (int j = 1; j <= aNbPoles; ++j) {
      const double x = double(i - 1) / (aNbPoles - 1),
                   y = double(j - 1) / (aNbPoles - 1);
      aPoles(i, j) = gp_Pnt(
          x, y, 0.3 * std::sin(M_PI * x) * std::sin(M_PI * y) + 0.1 * x * y);
    }
  for (int k = 1; k <= aNbSpans + 1; ++k) {
    aKnots(k) = double(k - 1) / aNbSpans;
    aMults(k) = 1;
  }
  aMults(1) = aMults(aNbSpans + 1) = 4;
  return new Geom_BSplineSurface(aPoles, aKnots, aKnots, aMults, aMults, 3, 3);
}

// The iso segment A -> B of S as a tangency constraint.
Handle(GeomPlate_CurveConstraint) side(const Handle(Geom_Surface) &S,
                                       const gp_Pnt2d &A, const gp_Pnt2d &B) {
  Handle(Geom2dAdaptor_HCurve) aC2d = new Geom2dAdaptor_HCurve(
      new Geom2d_Line(A, gp_Dir2d(gp_Vec2d(A, B))), 0.0, A.Distance(B));
  Handle(Adaptor3d_HCurveOnSurface) aCOS = new Adaptor3d_HCurveOnSurface(
      Adaptor3d_CurveOnSurface(aC2d, new GeomAdaptor_HSurface(S)));
  return new GeomPlate_CurveConstraint(aCOS, 1);
}

void FillFourSidedHoleWithTangency(benchmark::State &theState) {
  const Handle(Geom_Surface) aSurf = bumpSurface();
  const gp_Pnt2d aC[] = {gp_Pnt2d(0.2, 0.2), gp_Pnt2d(0.8, 0.2),
                         gp_Pnt2d(0.8, 0.8), gp_Pnt2d(0.2, 0.8)};
  for (auto _ : theState) {
    GeomPlate_BuildPlateSurface aB(3, 10, 3);
    for (int i = 0; i < 4; ++i)
      aB.Add(side(aSurf, aC[i], aC[(i + 1) % 4]));
    aB.Perform();
    benchmark::DoNotOptimize(aB.Surface().get());
  }
  theState.counters["surfaces/s"] = benchmark::Counter(
      static_cast<double>(theState.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(FillFourSidedHoleWithTangency)->Unit(benchmark::kMillisecond);
} // namespace

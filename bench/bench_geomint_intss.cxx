// Surface/surface intersections through the geometry-level front, with
// the curves approximated and both parameter curves made (items:
// intersections): two bicubic 20 x 20 B-spline patches crossing along one
// curve, the same with 40 x 40 poles, two wavy bicubic sheets of 10 x 10,
// 20 x 20 and 40 x 40 poles at tolerance 1e-6 (3, 7 and 14 curves), a
// cylinder and a B-spline patch, two cylinders crossing at right angles.  Apart, the measure of the reached
// tolerances alone on the curves of the 20 x 20 and 40 x 40 pairs (items:
// curves measured).
#include <GeomAdaptor_Surface.hxx>
#include <GeomInt_IntSS.hxx>
#include <GeomInt_IntSS_CurveDeviation.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array2OfPnt.hxx>
#include <gp_Ax3.hxx>

#include <benchmark/benchmark.h>

#include <cmath>
#include <functional>

namespace
{
// Bicubic n x n patch with uniform knots over [0, 1]^2, its poles at
// thePole(s, t) for s, t in [0, 1].
Handle(Geom_BSplineSurface) patch(const std::function<gp_Pnt(double, double)>& thePole, const int n = 20)
{
  TColgp_Array2OfPnt aPoles(1, n, 1, n);
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j)
      aPoles(i, j) = thePole((i - 1) / double(n - 1), (j - 1) / double(n - 1));
  TColStd_Array1OfReal    aKnots(1, n - 2);
  TColStd_Array1OfInteger aMults(1, n - 2);
  for (int k = 1; k <= n - 2; ++k)
  {
    aKnots(k) = (k - 1) / double(n - 3);
    aMults(k) = 1;
  }
  aMults(1) = aMults(n - 2) = 4;
  return new Geom_BSplineSurface(aPoles, aKnots, aKnots, aMults, aMults, 3, 3);
}

// A gently waving sheet over [0, 4]^2 near z = 0.
Handle(Geom_Surface) sheet(const int n = 20)
{
  return patch(
      [](double s, double t) {
        const double x = 4 * s, y = 4 * t;
        return gp_Pnt(x, y, 0.2 * std::sin(2 * x) * std::cos(1.5 * y));
      },
      n);
}

// A waving wall near x = 2 across the sheet, z in [-1, 1].
Handle(Geom_Surface) wall(const int n = 20)
{
  return patch(
      [](double s, double t) {
        const double y = 4 * s, z = -1 + 2 * t;
        return gp_Pnt(2 + 0.3 * std::sin(1.3 * y) + 0.1 * z, y, z);
      },
      n);
}

Handle(Geom_Surface) cylinder(const gp_Ax3& theAx, const double theR)
{
  return new Geom_RectangularTrimmedSurface(new Geom_CylindricalSurface(theAx, theR), 0.0, 2 * M_PI, -3.0, 3.0);
}

void run(benchmark::State& theState, const Handle(Geom_Surface)& theS1, const Handle(Geom_Surface)& theS2,
         const double theTol = 1e-7)
{
  GeomInt_IntSS anInter;
  for (auto _ : theState)
  {
    anInter.Perform(theS1, theS2, theTol, Standard_True, Standard_True, Standard_True);
    benchmark::DoNotOptimize(anInter.IsDone());
  }
  theState.counters["curves"] = anInter.IsDone() ? anInter.NbLines() : -1;
  theState.SetItemsProcessed(theState.iterations());
}

// Two wavy sheets over [0, 4]^2 whose waves grow in number with the poles
// (about one wave for every twelve poles a side), so that the branches of
// their intersection grow in number too.
Handle(Geom_Surface) wavyA(const int n)
{
  const double w = 2 * M_PI * n / 48.0;
  return patch(
      [w](double s, double t) {
        const double x = 4 * s, y = 4 * t;
        return gp_Pnt(x, y, 0.3 * std::sin(w * x) * std::cos(w * y));
      },
      n);
}

Handle(Geom_Surface) wavyB(const int n)
{
  const double w = 2 * M_PI * n / 48.0;
  return patch(
      [w](double s, double t) {
        const double x = 4 * s, y = 4 * t;
        return gp_Pnt(x, y, 0.05 + 0.3 * std::cos(0.8 * w * x + 0.4) * std::sin(1.1 * w * y + 0.2));
      },
      n);
}

void BM_TwoBicubicPatches(benchmark::State& theState) { run(theState, sheet(), wall()); }

// The two wavy sheets with theState.range(0) poles a side, at tolerance
// 1e-6.
void BM_TwoWavyPatches(benchmark::State& theState)
{
  const int                  n  = int(theState.range(0));
  const Handle(Geom_Surface) aA = wavyA(n), aB = wavyB(n);
  run(theState, aA, aB, 1e-6);
}

void BM_TwoBicubicPatches40(benchmark::State& theState) { run(theState, sheet(40), wall(40)); }

// The measure of the reached tolerances on the curves of one intersection
// of the sheet and the wall with theState.range(0) poles a side.
void BM_MeasureReachedTolerances(benchmark::State& theState)
{
  const int                  n   = int(theState.range(0));
  const Handle(Geom_Surface) aS1 = sheet(n), aS2 = wall(n);
  GeomInt_IntSS              anInter(aS1, aS2, 1e-7, Standard_True, Standard_True, Standard_True);
  if (!anInter.IsDone() || anInter.NbLines() == 0)
  {
    theState.SkipWithError("no intersection curve");
    return;
  }
  const GeomAdaptor_Surface anA1(aS1), anA2(aS2);
  for (auto _ : theState)
  {
    for (int i = 1; i <= anInter.NbLines(); ++i)
    {
      Standard_Real aDev3d = 0.0, aDev2d = 0.0;
      GeomInt_IntSS_CurveDeviation::Perform(anA1, anA2, anInter.Line(i), anInter.LineOnS1(i), anInter.LineOnS2(i),
                                            Handle(IntPatch_WLine)(), 1, 1, aDev3d, aDev2d);
      benchmark::DoNotOptimize(aDev3d);
      benchmark::DoNotOptimize(aDev2d);
    }
  }
  theState.SetItemsProcessed(theState.iterations() * anInter.NbLines());
}

void BM_CylinderAndPatch(benchmark::State& theState)
{
  run(theState, cylinder(gp_Ax3(gp_Pnt(2, 2, 0), gp::DZ(), gp::DX()), 1.0), sheet());
}

void BM_TwoCylinders(benchmark::State& theState)
{
  run(theState, cylinder(gp_Ax3(gp::Origin(), gp::DZ(), gp::DX()), 2.0),
      cylinder(gp_Ax3(gp::Origin(), gp::DX(), gp::DY()), 1.0));
}
} // namespace

BENCHMARK(BM_TwoBicubicPatches)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TwoBicubicPatches40)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TwoWavyPatches)->Arg(10)->Arg(20)->Arg(40)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MeasureReachedTolerances)->Arg(20)->Arg(40)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CylinderAndPatch)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TwoCylinders)->Unit(benchmark::kMillisecond);

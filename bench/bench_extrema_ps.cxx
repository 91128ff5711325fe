// Point/surface extrema on a bicubic B-spline surface of 10 x 10 poles (and
// of 20 x 20 and 40 x 40 for a fresh object):
// every extremum of a point (Extrema_ExtPS) on a fresh object, whose grid
// is built at the call, and on one object that reuses its grid (or tree)
// from point to point; one extremum from a good start
// (Extrema_GenLocateExtPS); points beside a side of the patch, whose
// nearest points are no feet; the closed form on a cylinder; and a surface
// of revolution closed on its axis.  Items are
// projected points.  The counters give the surface evaluations per item
// (D0 and Value together, D1, D2), which do not depend on the speed of the
// evaluation itself.
#include <Extrema_ExtPS.hxx>
#include <Extrema_GenLocateExtPS.hxx>
#include "bench_counting_adaptors.hxx"
#include <Geom_BSplineSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_SurfaceOfRevolution.hxx>
#include <Geom_BSplineCurve.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array2OfPnt.hxx>

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace
{
// Evaluations per item over one run of a benchmark.
class EvaluationCounts
{
public:
  explicit EvaluationCounts(const CountingSurface& theS)
      : myS(theS), myD0(theS.NbD0), myD1(theS.NbD1), myD2(theS.NbD2)
  {
  }
  void Report(benchmark::State& theState) const
  {
    const auto anAvg            = benchmark::Counter::kAvgIterations;
    theState.counters["D0"]     = benchmark::Counter(double(myS.NbD0 - myD0), anAvg);
    theState.counters["D1"]     = benchmark::Counter(double(myS.NbD1 - myD1), anAvg);
    theState.counters["D2"]     = benchmark::Counter(double(myS.NbD2 - myD2), anAvg);
  }

private:
  const CountingSurface& myS;
  long                   myD0, myD1, myD2;
};

// A bicubic surface of N x N poles with uniform clamped knots, and 256
// points 0.3 above it along its normal.
struct Fixture
{
  static constexpr int p = 3;
  CountingSurface surface;
  std::vector<gp_Pnt> points;
  std::vector<double> startsU, startsV; // near the parameters of the nearest point

  explicit Fixture(const int N)
  {
    const int               NK = N - p + 1;
    TColgp_Array2OfPnt      aPoles(1, N, 1, N);
    TColStd_Array1OfReal    aKnots(1, NK);
    TColStd_Array1OfInteger aMults(1, NK);
    for (int i = 1; i <= N; ++i)
      for (int j = 1; j <= N; ++j)
        aPoles(i, j) = gp_Pnt(i, j, 0.8 * std::sin(0.7 * i) * std::cos(0.5 * j));
    for (int i = 1; i <= NK; ++i)
    {
      aKnots(i) = double(i - 1) / (NK - 1);
      aMults(i) = (i == 1 || i == NK) ? p + 1 : 1;
    }
    surface.Load(new Geom_BSplineSurface(aPoles, aKnots, aKnots, aMults, aMults, p, p));
    // Points above the surface along its normal, each over a known point.
    for (int k = 0; k < 256; ++k)
    {
      const double u = 0.05 + std::fmod(k * 0.6180339887, 0.9);
      const double v = 0.05 + std::fmod(k * 0.7548776662, 0.9);
      gp_Pnt       P;
      gp_Vec       Du, Dv;
      surface.D1(u, v, P, Du, Dv);
      points.push_back(P.Translated(Du.Crossed(Dv).Normalized() * 0.3));
      startsU.push_back(u + 0.002);
      startsV.push_back(v - 0.002);
    }
  }
};

const Fixture& fixture(const int N = 10)
{
  static const Fixture the10(10), the20(20), the40(40);
  if (N == 20)
    return the20;
  if (N == 40)
    return the40;
  if (N == 10)
    return the10;
  static const Fixture theOther(N);
  return theOther;
}

// A new object each time: the grid is built for every point.
void ExtPS_BSpline10x10_FirstCall(benchmark::State& theState)
{
  const Fixture&          aF = fixture();
  std::size_t             k  = 0;
  const EvaluationCounts aCounts(aF.surface);
  for (auto _ : theState)
  {
    Extrema_ExtPS anExt(aF.points[k++ & 255], aF.surface, 1.0e-9, 1.0e-9);
    benchmark::DoNotOptimize(anExt.NbExt());
  }
  aCounts.Report(theState);
  theState.SetItemsProcessed(theState.iterations());
}
BENCHMARK(ExtPS_BSpline10x10_FirstCall);

// The same on N x N poles: the grid follows the knots, so its nodes (and
// the cost of a fresh object) grow with the number of poles.
void ExtPS_BSplineNxN_FirstCall(benchmark::State& theState)
{
  const Fixture&         aF = fixture(static_cast<int>(theState.range(0)));
  std::size_t            k  = 0;
  const EvaluationCounts aCounts(aF.surface);
  for (auto _ : theState)
  {
    Extrema_ExtPS anExt(aF.points[k++ & 255], aF.surface, 1.0e-9, 1.0e-9);
    benchmark::DoNotOptimize(anExt.NbExt());
  }
  aCounts.Report(theState);
  theState.SetItemsProcessed(theState.iterations());
}
BENCHMARK(ExtPS_BSplineNxN_FirstCall)->Arg(10)->Arg(20)->Arg(40);

// The same on a plain adaptor (no counting), as an application calls it:
// a fresh solver per point on 20 x 20 and 40 x 40 poles, whose cost should
// follow the number of grid nodes (52 x 52 and 112 x 112 lines).
void ExtPS_BSplineNxN_FreshSolver(benchmark::State& theState)
{
  const Fixture&            aF = fixture(static_cast<int>(theState.range(0)));
  const GeomAdaptor_Surface aPlain(aF.surface.Surface());
  std::size_t               k = 0;
  for (auto _ : theState)
  {
    Extrema_ExtPS anExt(aF.points[k++ & 255], aPlain, 1.0e-9, 1.0e-9);
    benchmark::DoNotOptimize(anExt.NbExt());
  }
  theState.SetItemsProcessed(theState.iterations());
}
BENCHMARK(ExtPS_BSplineNxN_FreshSolver)->Arg(20)->Arg(40);

void reuse(benchmark::State& theState, const Extrema_ExtAlgo theAlgo, const Extrema_ExtFlag theFlag)
{
  const Fixture& aF = fixture();
  Extrema_ExtPS  anExt;
  anExt.SetAlgo(theAlgo);
  anExt.SetFlag(theFlag);
  anExt.Initialize(aF.surface, 0.0, 1.0, 0.0, 1.0, 1.0e-9, 1.0e-9);
  anExt.Perform(aF.points[0]);
  std::size_t            k = 0;
  const EvaluationCounts aCounts(aF.surface);
  for (auto _ : theState)
  {
    anExt.Perform(aF.points[k++ & 255]);
    benchmark::DoNotOptimize(anExt.NbExt());
  }
  aCounts.Report(theState);
  theState.SetItemsProcessed(theState.iterations());
}

void ExtPS_BSpline10x10_ReuseGrid(benchmark::State& theState)
{
  reuse(theState, Extrema_SampleGrid, Extrema_SeekBoth);
}
BENCHMARK(ExtPS_BSpline10x10_ReuseGrid);

void ExtPS_BSpline10x10_ReuseGridMinimum(benchmark::State& theState)
{
  reuse(theState, Extrema_SampleGrid, Extrema_SeekMinimum);
}
BENCHMARK(ExtPS_BSpline10x10_ReuseGridMinimum);

void ExtPS_BSpline10x10_ReuseTreeMinimum(benchmark::State& theState)
{
  reuse(theState, Extrema_SampleTree, Extrema_SeekMinimum);
}
BENCHMARK(ExtPS_BSpline10x10_ReuseTreeMinimum);

// Points beside the patch, 2 to 6 beyond its side x = 1 (u = 0) and 0.5
// above its plane, on one object: the nearest points lie on that side, the
// starts of the minimum search find no foot and the search goes on from the
// cells where the gradient changes sign.
void ExtPS_BSpline10x10_ReuseGridBesideTheSide(benchmark::State& theState)
{
  const Fixture&      aF = fixture();
  std::vector<gp_Pnt> aPoints;
  for (int k = 0; k < 256; ++k)
    aPoints.emplace_back(-1.0 - (k % 5), 1.0 + std::fmod(k * 0.6180339887, 1.0) * 9.0, 0.5);
  Extrema_ExtPS anExt;
  anExt.Initialize(aF.surface, 0.0, 1.0, 0.0, 1.0, 1.0e-9, 1.0e-9);
  anExt.Perform(aPoints[0]);
  std::size_t            k = 0;
  const EvaluationCounts aCounts(aF.surface);
  for (auto _ : theState)
  {
    anExt.Perform(aPoints[k++ & 255]);
    benchmark::DoNotOptimize(anExt.IsDone());
  }
  aCounts.Report(theState);
  theState.SetItemsProcessed(theState.iterations());
}
BENCHMARK(ExtPS_BSpline10x10_ReuseGridBesideTheSide);

void GenLocateExtPS_BSpline10x10_GoodStart(benchmark::State& theState)
{
  const Fixture&          aF = fixture();
  std::size_t             k  = 0;
  const EvaluationCounts aCounts(aF.surface);
  for (auto _ : theState)
  {
    const std::size_t            i = k++ & 255;
    const Extrema_GenLocateExtPS aLoc(aF.points[i], aF.surface, aF.startsU[i], aF.startsV[i], 1.0e-9, 1.0e-9);
    benchmark::DoNotOptimize(aLoc.IsDone());
  }
  aCounts.Report(theState);
  theState.SetItemsProcessed(theState.iterations());
}
BENCHMARK(GenLocateExtPS_BSpline10x10_GoodStart);

// The closed form, through the front, on one object.
void ExtPS_Cylinder(benchmark::State& theState)
{
  const GeomAdaptor_Surface aCyl(
    new Geom_CylindricalSurface(gp_Ax3(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1), gp_Dir(1, 0, 0)), 2.0), 0.0, 2.0 * M_PI,
    -10.0, 10.0);
  const Fixture& aF = fixture();
  Extrema_ExtPS  anExt;
  anExt.Initialize(aCyl, 0.0, 2.0 * M_PI, -10.0, 10.0, 1.0e-9, 1.0e-9);
  std::size_t k = 0;
  for (auto _ : theState)
  {
    anExt.Perform(aF.points[k++ & 255]);
    benchmark::DoNotOptimize(anExt.NbExt());
  }
  theState.SetItemsProcessed(theState.iterations());
}
BENCHMARK(ExtPS_Cylinder);

// A fresh object per point on a single-span bicubic of 4 x 4 poles: a
// regular patch (argument 0) and one whose 16 poles coincide (argument 1),
// which should cost about the same.
void ExtPS_Bicubic4x4_FirstCall(benchmark::State& theState)
{
  TColgp_Array2OfPnt      aPoles(1, 4, 1, 4);
  TColStd_Array1OfReal    aKnots(1, 2);
  TColStd_Array1OfInteger aMults(1, 2);
  for (int i = 1; i <= 4; ++i)
    for (int j = 1; j <= 4; ++j)
      aPoles(i, j) = theState.range(0) == 0 ? gp_Pnt(i, j, 0.5 * std::sin(1.3 * i + 0.4 * j)) : gp_Pnt(1, 1, 1);
  aKnots(1) = 0.0;
  aKnots(2) = 1.0;
  aMults.Init(4);
  const GeomAdaptor_Surface aS(new Geom_BSplineSurface(aPoles, aKnots, aKnots, aMults, aMults, 3, 3));
  const Fixture&            aF = fixture();
  std::size_t               k  = 0;
  for (auto _ : theState)
  {
    Extrema_ExtPS anExt(aF.points[k++ & 255], aS, 1.0e-9, 1.0e-9);
    benchmark::DoNotOptimize(anExt.IsDone() ? anExt.NbExt() : 0);
  }
  theState.SetItemsProcessed(theState.iterations());
}
BENCHMARK(ExtPS_Bicubic4x4_FirstCall)->Arg(0)->Arg(1);

// A dome: a cubic meridian from the axis (which closes the surface there and
// makes the sampling grid 32 x 100) turned about it, with 256 points 0.2
// outside it.  The grid is built by the first point on a fresh object
// (argument 0) and reused by one object for every point (argument 1).
void ExtPS_RevolutionDome(benchmark::State& theState)
{
  TColgp_Array1OfPnt      aPoles(1, 4);
  TColStd_Array1OfReal    aKnots(1, 2);
  TColStd_Array1OfInteger aMults(1, 2);
  aPoles(1) = gp_Pnt(0, 0, 1);
  aPoles(2) = gp_Pnt(0.6, 0, 1.1);
  aPoles(3) = gp_Pnt(1, 0, 0.5);
  aPoles(4) = gp_Pnt(1.1, 0, 0);
  aKnots(1) = 0.0;
  aKnots(2) = 1.0;
  aMults.Init(4);
  const Handle(Geom_SurfaceOfRevolution) aDome =
    new Geom_SurfaceOfRevolution(new Geom_BSplineCurve(aPoles, aKnots, aMults, 3), gp_Ax1());
  const GeomAdaptor_Surface aS(aDome);
  std::vector<gp_Pnt>       aPoints;
  for (int k = 0; k < 256; ++k)
  {
    const double u = 2.0 * M_PI * k / 256.0, v = 0.05 + 0.9 * ((k * 37) % 256) / 256.0;
    gp_Pnt       aP;
    gp_Vec       aDU, aDV;
    aDome->D1(u, v, aP, aDU, aDV);
    const gp_Vec aN = aDU.Crossed(aDV);
    aPoints.push_back(aP.Translated(aN.Normalized() * (aN.Dot(gp_Vec(aP.XYZ())) > 0.0 ? 0.2 : -0.2)));
  }
  Extrema_ExtPS anOne;
  anOne.Initialize(aS, 0.0, 2.0 * M_PI, 0.0, 1.0, 1.0e-9, 1.0e-9);
  std::size_t k = 0;
  for (auto _ : theState)
  {
    if (theState.range(0) == 0)
    {
      Extrema_ExtPS anExt(aPoints[k++ & 255], aS, 1.0e-9, 1.0e-9);
      benchmark::DoNotOptimize(anExt.IsDone() ? anExt.NbExt() : 0);
    }
    else
    {
      anOne.Perform(aPoints[k++ & 255]);
      benchmark::DoNotOptimize(anOne.IsDone() ? anOne.NbExt() : 0);
    }
  }
  theState.SetItemsProcessed(theState.iterations());
}
BENCHMARK(ExtPS_RevolutionDome)->Arg(0)->Arg(1);
} // namespace

// Marching intersection lines with IntWalk_PWalking the way the
// surface/surface intersection does (a walker per pair of surfaces, the
// start point refined, then the march): the loop where two cylinders of
// radii 1 and 0.5 cross at right angles, and the curve where two bicubic
// B-spline patches of 7 x 7 poles (graphs over the unit square) meet.
// Items are lines; the "points" counter gives the marched points per second.
#include <IntWalk_PWalking.hxx>

#include <ElSLib.hxx>
#include <GeomAdaptor_HSurface.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColgp_Array2OfPnt.hxx>

#include <benchmark/benchmark.h>

#include <cmath>
#include <functional>

namespace
{
// A bicubic graph z = f(x, y) over [0, 1]^2: poles at the Greville
// abscissae of the knots 0, 1/4, 1/2, 3/4, 1, so that (x, y) = (u, v).
Handle(Adaptor3d_HSurface) graphPatch(const std::function<double(double, double)>& theF)
{
  const int               aNbPoles = 7;
  const double            aKnotsV[5] = {0.0, 0.25, 0.5, 0.75, 1.0};
  TColStd_Array1OfReal    aKnots(1, 5);
  TColStd_Array1OfInteger aMults(1, 5);
  double                  aFlat[11];
  int                     n = 0;
  for (int i = 1; i <= 5; ++i)
  {
    aKnots(i) = aKnotsV[i - 1];
    aMults(i) = (i == 1 || i == 5) ? 4 : 1;
    for (int m = 0; m < aMults(i); ++m)
      aFlat[n++] = aKnotsV[i - 1];
  }
  double aGreville[aNbPoles];
  for (int i = 0; i < aNbPoles; ++i)
    aGreville[i] = (aFlat[i + 1] + aFlat[i + 2] + aFlat[i + 3]) / 3.0;
  TColgp_Array2OfPnt aPoles(1, aNbPoles, 1, aNbPoles);
  for (int i = 1; i <= aNbPoles; ++i)
    for (int j = 1; j <= aNbPoles; ++j)
      aPoles(i, j) = gp_Pnt(aGreville[i - 1], aGreville[j - 1], theF(aGreville[i - 1], aGreville[j - 1]));
  return new GeomAdaptor_HSurface(new Geom_BSplineSurface(aPoles, aKnots, aKnots, aMults, aMults, 3, 3));
}

void marchLines(benchmark::State& theState, const Handle(Adaptor3d_HSurface)& theS1,
                const Handle(Adaptor3d_HSurface)& theS2, const double theStart[4])
{
  TColStd_Array1OfReal aStart(1, 4), aRefined(1, 4);
  for (int i = 1; i <= 4; ++i)
    aStart(i) = theStart[i - 1];
  long aNbPoints = 0;
  for (auto _ : theState)
  {
    IntWalk_PWalking aW(theS1, theS2, 1e-6, 1e-7, 1e-3, 0.05);
    IntSurf_PntOn2S  aFirst;
    if (!aW.PerformFirstPoint(aStart, aFirst))
    {
      theState.SkipWithError("no start point");
      break;
    }
    aFirst.Parameters(aRefined(1), aRefined(2), aRefined(3), aRefined(4));
    aW.Perform(aRefined);
    if (!aW.IsDone())
    {
      theState.SkipWithError("march not done");
      break;
    }
    aNbPoints += aW.NbPoints();
    benchmark::DoNotOptimize(aW.Line());
  }
  theState.SetItemsProcessed(theState.iterations());
  theState.counters["points"] = benchmark::Counter(double(aNbPoints), benchmark::Counter::kIsRate);
  theState.counters["points/line"] =
      benchmark::Counter(double(aNbPoints), benchmark::Counter::kAvgIterations);
}

void BM_CrossingCylinders(benchmark::State& theState)
{
  const Handle(Adaptor3d_HSurface) aBig = new GeomAdaptor_HSurface(
      new Geom_CylindricalSurface(gp_Ax3(), 1.0), 0.0, 2.0 * M_PI, -3.0, 3.0);
  const gp_Ax3                     aSmallAx(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0), gp_Dir(0, 1, 0));
  const Handle(Adaptor3d_HSurface) aSmall = new GeomAdaptor_HSurface(
      new Geom_CylindricalSurface(aSmallAx, 0.5), 0.0, 2.0 * M_PI, -3.0, 3.0);
  const double y = 0.25, z = std::sqrt(0.25 - y * y), x = -std::sqrt(1.0 - y * y);
  double       aStart[4];
  ElSLib::CylinderParameters(gp_Ax3(), 1.0, gp_Pnt(x, y, z), aStart[0], aStart[1]);
  ElSLib::CylinderParameters(aSmallAx, 0.5, gp_Pnt(x, y, z), aStart[2], aStart[3]);
  marchLines(theState, aBig, aSmall, aStart);
}
BENCHMARK(BM_CrossingCylinders);

void BM_BicubicPatches(benchmark::State& theState)
{
  // x^2 + y^2 against 0.6 - 0.3 x + 0.2 y^2 (with a ripple): a curve
  // across the square, started near (0.55, 0.55).
  const Handle(Adaptor3d_HSurface) aA = graphPatch([](double x, double y) { return x * x + y * y; });
  const Handle(Adaptor3d_HSurface) aB =
      graphPatch([](double x, double y) { return 0.6 - 0.3 * x + 0.2 * y * y + 0.02 * std::sin(6.0 * x); });
  const double aStart[4] = {0.55, 0.55, 0.55, 0.55};
  marchLines(theState, aA, aB, aStart);
}
BENCHMARK(BM_BicubicPatches);
} // namespace

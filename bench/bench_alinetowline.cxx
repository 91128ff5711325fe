// Sampling analytic lines into walking lines the way the surface/surface
// intersection does (deflection 0.01, 200 points): the closed curve where the
// cylinder of radius 1 about Z meets the cylinder of radius 2 about X, whole
// and cut at two vertices.  Items are lines; the "points" counter gives the
// sampled points per second.
#include <IntPatch_ALineToWLine.hxx>

#include <benchmark/benchmark.h>

#include <cmath>

namespace
{
const gp_Cylinder theCyl1(gp_Ax3(), 1.0);
const gp_Cylinder theCyl2(gp_Ax3(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0)), 2.0);

Handle(IntPatch_ALine) cylinderLine()
{
  IntAna_Curve aC;
  aC.SetCylinderQuadValues(theCyl1, 0, 1, 1, 0, 0, 0, 0, 0, 0, -4, 1e-8, 0, 2 * M_PI, false, true);
  return new IntPatch_ALine(aC, Standard_False, IntSurf_In, IntSurf_Out);
}

void run(benchmark::State& theState, const Handle(IntPatch_ALine)& theL, const double theFirst,
         const double theLast)
{
  const IntPatch_ALineToWLine aConv(IntSurf_Quadric(theCyl1), IntSurf_Quadric(theCyl2), 0.01, 0.05, 200);
  long                        aNbPoints = 0;
  for (auto _ : theState)
  {
    const Handle(IntPatch_WLine) aW = aConv.MakeWLine(theL, theFirst, theLast);
    aNbPoints += aW->PointCount();
    benchmark::DoNotOptimize(aW.get());
  }
  theState.SetItemsProcessed(theState.iterations());
  theState.counters["points"] = benchmark::Counter(double(aNbPoints), benchmark::Counter::kIsRate);
}
} // namespace

static void BM_WholeClosedLine(benchmark::State& theState)
{
  run(theState, cylinderLine(), 0.0, 2 * M_PI);
}
BENCHMARK(BM_WholeClosedLine);

static void BM_PieceBetweenVertices(benchmark::State& theState)
{
  const Handle(IntPatch_ALine) aL = cylinderLine();
  for (const double t : {1.0, 3.0})
  {
    IntPatch_Point aV;
    const gp_Pnt   aP(std::cos(t), std::sin(t), std::sqrt(4.0 - std::sin(t) * std::sin(t)));
    aV.SetValue(aP, 1e-7, Standard_False);
    aV.SetSurfaceParameters(t, aP.Z(), 0, 0);
    aV.SetLineParameter(t);
    aL->AddVertex(aV);
  }
  run(theState, aL, 1.0, 3.0);
}
BENCHMARK(BM_PieceBetweenVertices);

// Costs of placing vertices at restriction crossings (items: calls): the
// refinement of one arc/surface crossing by the Newton solver, the polygon
// of a restriction arc sampled near a box, and the whole vertex placement
// of a walking line of 200 points across a square domain.
#include <Adaptor3d_TopolTool.hxx>
#include <Geom2dAdaptor_HCurve.hxx>
#include <Geom2d_Line.hxx>
#include <GeomAdaptor_HSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Plane.hxx>
#include <IntPatch_CurvIntSurf.hxx>
#include <IntPatch_PolyArc.hxx>
#include <IntPatch_RstInt.hxx>
#include <IntPatch_WLine.hxx>

#include <benchmark/benchmark.h>

#include <cmath>

namespace
{
Handle(Adaptor3d_HSurface) plane(const gp_Ax3& thePos)
{
  return new GeomAdaptor_HSurface(new Geom_Plane(thePos), -10, 10, -10, 10);
}

// The helix (w, w)/sqrt2 on a cylinder of radius 2 against the plane z = 0.5.
void BM_CurvIntSurf(benchmark::State& theState)
{
  const Handle(Adaptor3d_HSurface) aPlane = plane(gp_Ax3(gp_Pnt(0, 0, 0.5), gp_Dir(0, 0, 1), gp_Dir(1, 0, 0)));
  const Handle(Adaptor3d_HSurface) aCyl =
      new GeomAdaptor_HSurface(new Geom_CylindricalSurface(gp_Ax3(), 2.0), 0, 2 * M_PI, -10, 10);
  const Handle(Adaptor2d_HCurve2d) anArc =
      new Geom2dAdaptor_HCurve(new Geom2d_Line(gp_Pnt2d(0, 0), gp_Dir2d(1, 1)), -5, 5);
  const IntPatch_CSFunction aF(aPlane, anArc, aCyl);
  for (auto _ : theState)
  {
    IntPatch_CurvIntSurf aSol(1.6, 1.2, 0.5, aF, 1e-7, 0.004);
    benchmark::DoNotOptimize(aSol.IsDone());
  }
  theState.SetItemsProcessed(theState.iterations());
}
BENCHMARK(BM_CurvIntSurf);

// A long straight arc narrowed twice to the unit box around its middle.
void BM_PolyArc(benchmark::State& theState)
{
  const Handle(Adaptor2d_HCurve2d) anArc =
      new Geom2dAdaptor_HCurve(new Geom2d_Line(gp_Pnt2d(0, 0), gp_Dir2d(1, 0)), 0, 100);
  Bnd_Box2d aBox;
  aBox.Update(49.5, -0.5, 50.5, 0.5);
  for (auto _ : theState)
  {
    IntPatch_PolyArc aPoly(anArc, 10, 0, 100, aBox);
    benchmark::DoNotOptimize(aPoly.Parameter(1));
  }
  theState.SetItemsProcessed(theState.iterations());
}
BENCHMARK(BM_PolyArc);

// The line y = 0.5 where the plane z = 0 meets the plane y = 0.5, walked
// from x = -0.5 to 1.5: it crosses the sides u = 0 and u = 1 of the unit
// square domain of the plane z = 0.
void BM_PutVertexOnLine(benchmark::State& theState)
{
  const Handle(Adaptor3d_HSurface) aS =
      new GeomAdaptor_HSurface(new Geom_Plane(gp_Ax3(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1), gp_Dir(1, 0, 0))), 0, 1, 0, 1);
  const Handle(Adaptor3d_HSurface)  aO = plane(gp_Ax3(gp_Pnt(0, 0.5, 0), gp_Dir(0, -1, 0), gp_Dir(1, 0, 0)));
  const Handle(Adaptor3d_TopolTool) aD = new Adaptor3d_TopolTool(aS);
  for (auto _ : theState)
  {
    theState.PauseTiming();
    Handle(IntSurf_LineOn2S) aC = new IntSurf_LineOn2S();
    for (int k = 0; k < 200; ++k)
    {
      const double    x = -0.5 + 2.0 * k / 199;
      IntSurf_PntOn2S aP;
      aP.SetValue(gp_Pnt(x, 0.5, 0), x, 0.5, x, 0.0);
      aC->Add(aP);
    }
    Handle(IntPatch_Line) aL = new IntPatch_WLine(aC, Standard_False);
    theState.ResumeTiming();
    IntPatch_RstInt::PutVertexOnLine(aL, aS, aD, aO, Standard_True, 1e-6, Standard_False);
    benchmark::DoNotOptimize(aL.get());
  }
  theState.SetItemsProcessed(theState.iterations());
}
BENCHMARK(BM_PutVertexOnLine);
} // namespace

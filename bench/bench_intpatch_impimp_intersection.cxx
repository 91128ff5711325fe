// Quadric faces intersected through IntPatch_ImpImpIntersection::Perform,
// the boundary stage included: intersections per second (items/s).
#include <Adaptor3d_TopolTool.hxx>
#include <GeomAdaptor_HSurface.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_SphericalSurface.hxx>
#include <IntPatch_ImpImpIntersection.hxx>

#include <benchmark/benchmark.h>

#include <cmath>

namespace
{
struct Face
{
  Handle(Adaptor3d_HSurface)  surface;
  Handle(Adaptor3d_TopolTool) domain;
};

Face face(const Handle(Geom_Surface)& theS, const double v1, const double v2)
{
  Face aF;
  aF.surface = new GeomAdaptor_HSurface(theS, 0.0, 2 * M_PI, v1, v2);
  aF.domain  = new Adaptor3d_TopolTool(aF.surface);
  return aF;
}

void run(benchmark::State& theState, const Face& theA, const Face& theB, const bool theTrimmed)
{
  IntPatch_ImpImpIntersection anI;
  for (auto _ : theState)
  {
    anI.Perform(theA.surface, theA.domain, theB.surface, theB.domain, 1e-7, 1e-7, theTrimmed);
    benchmark::DoNotOptimize(anI.IsDone());
  }
  theState.SetItemsProcessed(theState.iterations());
}

// Equal cylinders at right angles, cut by their heights: two ellipses with
// their arc vertices.
void ImpImp_CylinderCylinderFaces(benchmark::State& theState)
{
  run(theState, face(new Geom_CylindricalSurface(gp_Ax3(), 1.0), -2.0, 2.0),
      face(new Geom_CylindricalSurface(gp_Ax3(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0)), 1.0), -2.0, 2.0), false);
}
BENCHMARK(ImpImp_CylinderCylinderFaces);

// Cylinders of different radii in trimmed mode: walking lines.
void ImpImp_CylinderCylinderTrimmed(benchmark::State& theState)
{
  run(theState, face(new Geom_CylindricalSurface(gp_Ax3(), 1.0), -3.0, 3.0),
      face(new Geom_CylindricalSurface(gp_Ax3(gp_Pnt(0, 0, 0.5), gp_Dir(1, 0, 0)), 0.8), -3.0, 3.0), true);
}
BENCHMARK(ImpImp_CylinderCylinderTrimmed);

// A sphere off the axis of a cone face: analytic lines with arc vertices.
void ImpImp_SphereConeFaces(benchmark::State& theState)
{
  run(theState, face(new Geom_SphericalSurface(gp_Ax3(gp_Pnt(1, 0, 2), gp_Dir(0, 0, 1)), 1.0), -M_PI / 2, M_PI / 2),
      face(new Geom_ConicalSurface(gp_Ax3(), M_PI / 6, 0.0), 0.0, 5.0), false);
}
BENCHMARK(ImpImp_SphereConeFaces);
} // namespace

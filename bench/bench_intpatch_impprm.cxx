// A plane, a cylinder and a sphere, each intersected with a bicubic
// B-spline patch through IntPatch_ImpPrmIntersection::Perform (boundary
// search, interior search, marching, vertices and seam splitting):
// intersections per second (items/s).
#include <Adaptor3d_TopolTool.hxx>
#include <GeomAdaptor_HSurface.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Plane.hxx>
#include <Geom_SphericalSurface.hxx>
#include <IntPatch_ImpPrmIntersection.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array2OfPnt.hxx>
#include <gp_Ax3.hxx>

#include <benchmark/benchmark.h>

#include <cmath>

namespace
{
struct Face
{
  Handle(Adaptor3d_HSurface)  surface;
  Handle(Adaptor3d_TopolTool) domain;
};

Face face(const Handle(Adaptor3d_HSurface)& theS)
{
  return {theS, new Adaptor3d_TopolTool(theS)};
}

// The bicubic paraboloid z = u^2 + v^2 over [-1, 1] x [-1, 1] (x = u,
// y = v): its poles from the blossoms of u and u^2.
Face paraboloidPatch()
{
  const double       x[4] = {-1.0, -1.0 / 3.0, 1.0 / 3.0, 1.0}, z[4] = {1.0, -1.0 / 3.0, -1.0 / 3.0, 1.0};
  TColgp_Array2OfPnt aPoles(1, 4, 1, 4);
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j)
      aPoles(i + 1, j + 1) = gp_Pnt(x[i], x[j], z[i] + z[j]);
  TColStd_Array1OfReal    aKnots(1, 2);
  TColStd_Array1OfInteger aMults(1, 2);
  aKnots(1) = -1.0;
  aKnots(2) = 1.0;
  aMults(1) = aMults(2) = 4;
  return face(new GeomAdaptor_HSurface(new Geom_BSplineSurface(aPoles, aKnots, aKnots, aMults, aMults, 3, 3)));
}

void run(benchmark::State& theState, const Face& theQuadric)
{
  const Face                  aPatch = paraboloidPatch();
  IntPatch_ImpPrmIntersection anI;
  for (auto _ : theState)
  {
    anI.Perform(theQuadric.surface, theQuadric.domain, aPatch.surface, aPatch.domain, 1e-7, 1e-7, 1e-3, 0.05);
    benchmark::DoNotOptimize(anI.IsDone());
  }
  theState.SetItemsProcessed(theState.iterations());
}

// The plane z = 0.5: one closed circle inside the patch.
void ImpPrm_PlaneBicubic(benchmark::State& theState)
{
  run(theState, face(new GeomAdaptor_HSurface(new Geom_Plane(gp_Ax3(gp_Pnt(0, 0, 0.5), gp_Dir(0, 0, 1))))));
}
BENCHMARK(ImpPrm_PlaneBicubic);

// The cylinder of radius 0.5 about Z: the circle z = 0.25.
void ImpPrm_CylinderBicubic(benchmark::State& theState)
{
  run(theState, face(new GeomAdaptor_HSurface(new Geom_CylindricalSurface(gp_Ax3(), 0.5), 0.0, 2 * M_PI, -2.0, 2.0)));
}
BENCHMARK(ImpPrm_CylinderBicubic);

// The sphere of radius sqrt(0.75) about the origin: the circle z = 0.5,
// cut at the sphere's seam.
void ImpPrm_SphereBicubic(benchmark::State& theState)
{
  run(theState, face(new GeomAdaptor_HSurface(new Geom_SphericalSurface(gp_Ax3(), std::sqrt(0.75)))));
}
BENCHMARK(ImpPrm_SphereBicubic);
} // namespace

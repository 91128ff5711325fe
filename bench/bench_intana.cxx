// Costs of the closed-form intersections: calls per second (items/s).
#include <IntAna_IntLinTorus.hxx>
#include <IntAna_QuadQuadGeo.hxx>

#include <gp_Ax22d.hxx>
#include <gp_Ax3.hxx>
#include <gp_Cylinder.hxx>
#include <gp_Elips2d.hxx>
#include <gp_Lin.hxx>
#include <gp_Pln.hxx>
#include <gp_Sphere.hxx>
#include <gp_Torus.hxx>

#include <benchmark/benchmark.h>

namespace
{
//=================================================================================================
// Elementary surfaces

// An oblique plane through a cylinder: one ellipse.
void QuadQuadGeo_PlaneCylinder(benchmark::State& theState)
{
  // gp_Dir normalises (0.2, 0.3, 1.0), of length 1.063, so the plane meets the axis at z = 3.025
  // and the ellipse has semi-axes 2 and 2 x 1.063 = 2.126.
  const gp_Pln      aPlane(gp_Pnt(0.5, -0.25, 3.0), gp_Dir(0.2, 0.3, 1.0));
  const gp_Cylinder aCyl(gp_Ax3(gp_Pnt(0.0, 0.0, 0.0), gp_Dir(0.0, 0.0, 1.0)), 2.0);
  for (auto _ : theState)
  {
    // The constructor itself computes the intersection, so it must stay inside the loop; 1.0e-12
    // is the angular tolerance, 1.0e-7 the linear one.
    IntAna_QuadQuadGeo anInter(aPlane, aCyl, 1.0e-12, 1.0e-7, 0.0);
    benchmark::DoNotOptimize(anInter.IsDone());
  }
  theState.SetItemsProcessed(theState.iterations());
}
BENCHMARK(QuadQuadGeo_PlaneCylinder);

// A sphere centred on a cylinder axis: two circles.
void QuadQuadGeo_CylinderSphere(benchmark::State& theState)
{
  const gp_Cylinder aCyl(gp_Ax3(gp_Pnt(1.0, 2.0, 3.0), gp_Dir(1.0, 1.0, 1.0)), 2.0);
  // Sharing the cylinder's location keeps the centre on the axis whatever its direction. With
  // radii 3 and 2 the circles lie sqrt(9 - 4) = 2.236 either side of the centre; equal radii would
  // merge them into one.
  const gp_Sphere   aSph(gp_Ax3(gp_Pnt(1.0, 2.0, 3.0), gp_Dir(0.0, 0.0, 1.0)), 3.0);
  for (auto _ : theState)
  {
    IntAna_QuadQuadGeo anInter(aCyl, aSph, 1.0e-7);
    benchmark::DoNotOptimize(anInter.IsDone());
  }
  theState.SetItemsProcessed(theState.iterations());
}
BENCHMARK(QuadQuadGeo_CylinderSphere);

//=================================================================================================
// Line and torus

// An oblique line through the tube twice.
void IntLinTorus_Line(benchmark::State& theState)
{
  const gp_Torus aTorus(gp_Ax3(gp_Pnt(0.0, 0.0, 0.0), gp_Dir(0.0, 0.0, 1.0)), 5.0, 1.0);
  // Near x = -5 and x = 5 the line has z = 0.3 and 0.5, within the tube's radius of 1, hence four
  // points.
  const gp_Lin   aLine(gp_Pnt(-10.0, 0.3, 0.2), gp_Dir(1.0, 0.05, 0.02));
  for (auto _ : theState)
  {
    IntAna_IntLinTorus anInter(aLine, aTorus);
    benchmark::DoNotOptimize(anInter.IsDone());
  }
  theState.SetItemsProcessed(theState.iterations());
}
BENCHMARK(IntLinTorus_Line);

//=================================================================================================

} // namespace

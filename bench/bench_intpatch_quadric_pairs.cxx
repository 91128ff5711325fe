// Costs of the closed-form quadric pair solvers and of the trimmed
// cylinder/cylinder walk: intersections per second (items/s).
#include <Bnd_Box2d.hxx>
#include <IntPatch_ImpImpIntersection_CylCylTrim.hxx>
#include <IntPatch_ImpImpIntersection_QuadricPairs.hxx>

#include <benchmark/benchmark.h>

#include <cmath>

namespace
{
IntSurf_Quadric cylinder(const gp_Pnt& theP, const gp_Dir& theZ, const double theR)
{
  return IntSurf_Quadric(gp_Cylinder(gp_Ax3(theP, theZ), theR));
}

// The cylinder/cylinder solver on one pair, again and again.
void runCylinderPair(benchmark::State& theState, const IntSurf_Quadric& theQ1, const IntSurf_Quadric& theQ2)
{
  for (auto _ : theState)
  {
    IntPatch_SequenceOfLine  aLines;
    IntPatch_SequenceOfPoint aPoints;
    Standard_Boolean         anEmpty = Standard_True, aSame = Standard_False, aMult = Standard_False;
    benchmark::DoNotOptimize(IntPatch_ImpImpIntersection_QuadricPairs::IntersectCylinderCylinder(
        theQ1, theQ2, 1e-7, anEmpty, aSame, aMult, aLines, aPoints));
  }
  theState.SetItemsProcessed(theState.iterations());
}

// Equal cylinders at right angles: two ellipses with their vertices.
void QuadricPairs_CylinderCylinderEllipses(benchmark::State& theState)
{
  runCylinderPair(theState, cylinder(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1), 1.0),
                  cylinder(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0), 1.0));
}
BENCHMARK(QuadricPairs_CylinderCylinderEllipses);

// Different radii on crossing axes: analytic lines of the general curve.
void QuadricPairs_CylinderCylinderGeneral(benchmark::State& theState)
{
  runCylinderPair(theState, cylinder(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1), 1.0),
                  cylinder(gp_Pnt(0, 0.2, 0), gp_Dir(1, 0, 0.3), 1.5));
}
BENCHMARK(QuadricPairs_CylinderCylinderGeneral);

// A sphere off the axis of a cone: analytic lines with open ends.
void QuadricPairs_SphereCone(benchmark::State& theState)
{
  const IntSurf_Quadric aCone(gp_Cone(gp_Ax3(), M_PI / 6, 0.0));
  const IntSurf_Quadric aSph(gp_Sphere(gp_Ax3(gp_Pnt(1, 0, 2), gp_Dir(0, 0, 1)), 1.0));
  for (auto _ : theState)
  {
    IntPatch_SequenceOfLine  aLines;
    IntPatch_SequenceOfPoint aPoints;
    Standard_Boolean         anEmpty = Standard_True, aMult = Standard_False;
    benchmark::DoNotOptimize(IntPatch_ImpImpIntersection_QuadricPairs::IntersectSphereCone(
        aCone, aSph, 1e-7, Standard_False, anEmpty, aMult, aLines, aPoints));
  }
  theState.SetItemsProcessed(theState.iterations());
}
BENCHMARK(QuadricPairs_SphereCone);

// Two trimmed cylinders walked into densified walking lines.
void CylCylTrim_TwoLoops(benchmark::State& theState)
{
  const IntSurf_Quadric aQ1 = cylinder(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1), 1.0);
  const IntSurf_Quadric aQ2 = cylinder(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0), 1.5);
  Bnd_Box2d             aB1, aB2;
  aB1.Update(0, -5, 2 * M_PI, 5);
  aB2.Update(0, -5, 2 * M_PI, 5);
  for (auto _ : theState)
  {
    IntPatch_SequenceOfLine  aLines;
    IntPatch_SequenceOfPoint aPoints;
    Standard_Boolean         anEmpty = Standard_True;
    benchmark::DoNotOptimize(IntPatch_ImpImpIntersection_CylCylTrim::IntCyCyTrim(
        aQ1, aQ2, 1e-7, 1e-9, aB1, aB2, Standard_False, anEmpty, aLines, aPoints));
  }
  theState.SetItemsProcessed(theState.iterations());
}
BENCHMARK(CylCylTrim_TwoLoops);
} // namespace

// Costs of evaluating the elementary curves and surfaces (points and first
// derivatives) and of applying a transformation to points.
#include <ElCLib.hxx>
#include <ElSLib.hxx>
#include <gp_Trsf.hxx>

#include <benchmark/benchmark.h>

#include <vector>

namespace
{
// Times closed-form evaluation of circles, ellipses, cylinders, spheres and tori, and the
// transformation of points. Each curve or surface benchmark builds its shape once in a shared
// tilted frame, then hands a lambda to a common loop that feeds it precomputed parameters. This
// constant sizes the parameter table and the point array and scales the item count, so the
// reported rate is per evaluation or per point.
const int THE_COUNT = 1024;

// Parameters spread over a period, so that the trigonometric functions see
// varied arguments.
std::vector<double> params()
{
  std::vector<double> aRes(THE_COUNT);
  // The period's end is left out because it would repeat angle 0: i = 512 gives pi and i = 1023
  // about 6.277.
  for (int i = 0; i < THE_COUNT; ++i)
    aRes[i] = 6.283185307179586 * i / THE_COUNT;
  return aRes;
}

// The two directions are perpendicular (1 - 1 + 0 = 0), so the second is kept as the X direction,
// merely normalised.
gp_Ax2 frame()
{
  return gp_Ax2(gp_Pnt(1.0, -2.0, 0.5), gp_Dir(1.0, 1.0, 1.0), gp_Dir(1.0, -1.0, 0.0));
}

// Pairs u from the front of the table with v from its back, starting at (0, 6.277), so surfaces
// see both parameters change. The table is filled before the timed loop.
template <class Eval>
void run(benchmark::State& theState, const Eval& theEval)
{
  const std::vector<double> aU = params();
  for (auto _ : theState)
    for (int i = 0; i < THE_COUNT; ++i)
      theEval(aU[i], aU[THE_COUNT - 1 - i]);
  theState.SetItemsProcessed(theState.iterations() * THE_COUNT);
}

void CircleD0(benchmark::State& theState)
{
  const gp_Circ aC(frame(), 2.0);
  run(theState, [&](double u, double) { benchmark::DoNotOptimize(ElCLib::Value(u, aC)); });
}
BENCHMARK(CircleD0);

void CircleD1(benchmark::State& theState)
{
  const gp_Circ aC(frame(), 2.0);
  run(theState, [&](double u, double) {
    // D1 returns through references, so both outputs need DoNotOptimize to keep their computation
    // alive.
    gp_Pnt aP;
    gp_Vec aV;
    ElCLib::D1(u, aC, aP, aV);
    benchmark::DoNotOptimize(aP);
    benchmark::DoNotOptimize(aV);
  });
}
BENCHMARK(CircleD1);

void EllipseD0(benchmark::State& theState)
{
  const gp_Elips anE(frame(), 3.0, 1.5);
  run(theState, [&](double u, double) { benchmark::DoNotOptimize(ElCLib::Value(u, anE)); });
}
BENCHMARK(EllipseD0);

void EllipseD1(benchmark::State& theState)
{
  const gp_Elips anE(frame(), 3.0, 1.5);
  run(theState, [&](double u, double) {
    gp_Pnt aP;
    gp_Vec aV;
    ElCLib::D1(u, anE, aP, aV);
    benchmark::DoNotOptimize(aP);
    benchmark::DoNotOptimize(aV);
  });
}
BENCHMARK(EllipseD1);

void CylinderD0(benchmark::State& theState)
{
  const gp_Cylinder aS(gp_Ax3(frame()), 2.0);
  run(theState, [&](double u, double v) { benchmark::DoNotOptimize(ElSLib::Value(u, v, aS)); });
}
BENCHMARK(CylinderD0);

void CylinderD1(benchmark::State& theState)
{
  const gp_Cylinder aS(gp_Ax3(frame()), 2.0);
  run(theState, [&](double u, double v) {
    gp_Pnt aP;
    gp_Vec aVu, aVv;
    ElSLib::D1(u, v, aS, aP, aVu, aVv);
    benchmark::DoNotOptimize(aP);
    benchmark::DoNotOptimize(aVu);
    benchmark::DoNotOptimize(aVv);
  });
}
BENCHMARK(CylinderD1);

void SphereD0(benchmark::State& theState)
{
  // Here v covers a whole turn, past the latitude range of -pi/2 to pi/2; the sine and cosine
  // formulas still give points on the sphere.
  const gp_Sphere aS(gp_Ax3(frame()), 2.0);
  run(theState, [&](double u, double v) { benchmark::DoNotOptimize(ElSLib::Value(u, v, aS)); });
}
BENCHMARK(SphereD0);

void SphereD1(benchmark::State& theState)
{
  const gp_Sphere aS(gp_Ax3(frame()), 2.0);
  run(theState, [&](double u, double v) {
    gp_Pnt aP;
    gp_Vec aVu, aVv;
    ElSLib::D1(u, v, aS, aP, aVu, aVv);
    benchmark::DoNotOptimize(aP);
    benchmark::DoNotOptimize(aVu);
    benchmark::DoNotOptimize(aVv);
  });
}
BENCHMARK(SphereD1);

void TorusD0(benchmark::State& theState)
{
  const gp_Torus aS(gp_Ax3(frame()), 3.0, 1.0);
  run(theState, [&](double u, double v) { benchmark::DoNotOptimize(ElSLib::Value(u, v, aS)); });
}
BENCHMARK(TorusD0);

void TorusD1(benchmark::State& theState)
{
  const gp_Torus aS(gp_Ax3(frame()), 3.0, 1.0);
  run(theState, [&](double u, double v) {
    gp_Pnt aP;
    gp_Vec aVu, aVv;
    ElSLib::D1(u, v, aS, aP, aVu, aVv);
    benchmark::DoNotOptimize(aP);
    benchmark::DoNotOptimize(aVu);
    benchmark::DoNotOptimize(aVv);
  });
}
BENCHMARK(TorusD1);

void TrsfPoints(benchmark::State& theState)
{
  gp_Trsf aT;
  aT.SetRotation(gp_Ax1(gp_Pnt(1.0, 2.0, 3.0), gp_Dir(1.0, 1.0, 0.0)), 0.7);
  gp_Trsf aScale;
  aScale.SetScale(gp_Pnt(0.0, 1.0, 0.0), 1.5);
  // Multiplies on the right, so a point is scaled first and then rotated.
  aT.Multiply(aScale);
  std::vector<gp_Pnt> aPoints(THE_COUNT);
  for (int i = 0; i < THE_COUNT; ++i)
    aPoints[i] = gp_Pnt(i, 0.5 * i, -0.25 * i);
  // Transformed returns a new point, so every iteration starts from the same inputs.
  for (auto _ : theState)
    for (int i = 0; i < THE_COUNT; ++i)
      benchmark::DoNotOptimize(aPoints[i].Transformed(aT));
  theState.SetItemsProcessed(theState.iterations() * THE_COUNT);
}
BENCHMARK(TrsfPoints);
} // namespace

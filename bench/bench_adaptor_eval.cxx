// Costs of evaluation through the adaptors (items: evaluations): points,
// first and second derivatives of a bicubic B-spline surface of 10 x 10
// poles and of a cubic B-spline curve of 50 poles, against the geometry's
// own evaluation.  "Walk" parameters move by small steps, as a local solver
// does (most calls stay in the span of the call before); "Scattered" ones
// jump to another span on nearly every call.
#include <GeomAdaptor_Curve.hxx>
#include <GeomAdaptor_Surface.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>

#include "bench_bspline_knots.hxx"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace
{
// Each pass of a timing loop makes this many evaluations. It is also the modulus of the scattered
// order in params, which visits every value once only while 397 shares no factor with it; a
// multiple of 397 would make parameters repeat.
const int THE_COUNT = 1024;

Handle(Geom_BSplineSurface) surface()
{
  return BenchBSpline::WavyBicubicSurface(10);
}

Handle(Geom_BSplineCurve) curve()
{
  return BenchBSpline::WavyCubicCurve(50);
}

// Parameters in [0, 1]: a walk of small steps, or a scattered order.
std::vector<double> params(const bool theWalk, const int theShift)
{
  // The walk swings around 0.5 and stays within [0.05, 0.95]; neighbours differ by at most 0.45 *
  // 0.01 = 0.0045. In the scattered order 397 is odd and 1024 a power of two, so i * 397 modulo
  // 1024 is a permutation: with shift 0 it starts 0, 397, 794, 167, giving 0, 0.388, 0.776, 0.163.
  // Dividing by 1023 makes both ends, 0 and 1, occur exactly. The cast to double comes before the
  // division, which would otherwise truncate to 0 or 1.
  std::vector<double> aRes(THE_COUNT);
  for (int i = 0; i < THE_COUNT; ++i)
    aRes[i] = theWalk ? 0.5 + 0.45 * std::sin(0.01 * i + theShift)
                      : double((i * 397 + theShift * 131) % THE_COUNT) / (THE_COUNT - 1);
  return aRes;
}

// Order is a compile-time constant, so the choice of call can be folded away and not timed. The
// branches are plain ifs, so all three must compile for each Order, and any value other than 0 or
// 1 takes the D2 branch.
template <int Order>
void evalSurface(const Adaptor3d_Surface& theS, const double u, const double v)
{
  gp_Pnt P;
  gp_Vec D1U, D1V, D2U, D2V, D2UV;
  if (Order == 0)
    theS.D0(u, v, P);
  else if (Order == 1)
    theS.D1(u, v, P, D1U, D1V);
  else
    theS.D2(u, v, P, D1U, D1V, D2U, D2V, D2UV);
  benchmark::DoNotOptimize(P);
  // These vectors are kept at every order, even where the call did not fill them, so the fixed
  // overhead is alike for the adaptor and the geometry.
  benchmark::DoNotOptimize(D1V);
  benchmark::DoNotOptimize(D2UV);
}

// Same body for the geometry's own base class; the static type of the first argument selects the
// overload.
template <int Order>
void evalSurface(const Geom_Surface& theS, const double u, const double v)
{
  gp_Pnt P;
  gp_Vec D1U, D1V, D2U, D2V, D2UV;
  if (Order == 0)
    theS.D0(u, v, P);
  else if (Order == 1)
    theS.D1(u, v, P, D1U, D1V);
  else
    theS.D2(u, v, P, D1U, D1V, D2U, D2V, D2UV);
  benchmark::DoNotOptimize(P);
  benchmark::DoNotOptimize(D1V);
  benchmark::DoNotOptimize(D2UV);
}

template <int Order>
void SurfaceAdaptorOf(benchmark::State& theState, const bool theWalk)
{
  const GeomAdaptor_Surface aS(surface());
  const Adaptor3d_Surface&  aBase = aS; // called as the algorithms call it
  // The shift of 1 sets v apart from u, so the points do not run along the diagonal u = v: the
  // walk starts at (0.5, 0.879), the scattered order at (0, 0.128).
  const std::vector<double> aU = params(theWalk, 0), aV = params(theWalk, 1);
  // Surface, adaptor and parameters are built before this loop and stay out of the timing. The
  // same adaptor serves all passes, so a walk makes one larger jump per pass, from u = 0.176 at i
  // = 1023 back to 0.5.
  for (auto _ : theState)
    for (int i = 0; i < THE_COUNT; ++i)
      evalSurface<Order>(aBase, aU[i], aV[i]);
  theState.SetItemsProcessed(theState.iterations() * THE_COUNT);
}

template <int Order>
void SurfaceGeomOf(benchmark::State& theState, const bool theWalk)
{
  // Held by the base class handle, so that *aS picks the Geom_Surface overload and the call goes
  // through the base interface, as it does in SurfaceAdaptorOf.
  const Handle(Geom_Surface) aS = surface();
  const std::vector<double>  aU = params(theWalk, 0), aV = params(theWalk, 1);
  for (auto _ : theState)
    for (int i = 0; i < THE_COUNT; ++i)
      evalSurface<Order>(*aS, aU[i], aV[i]);
  theState.SetItemsProcessed(theState.iterations() * THE_COUNT);
}

// Order comes first so that callers give it alone and C is deduced: Adaptor3d_Curve from
// CurveAdaptorOf, Geom_Curve from CurveGeomOf.
template <int Order, class C>
void evalCurve(const C& theC, const double u)
{
  gp_Pnt P;
  gp_Vec V1, V2;
  if (Order == 0)
    theC.D0(u, P);
  else if (Order == 1)
    theC.D1(u, P, V1);
  else
    theC.D2(u, P, V1, V2);
  benchmark::DoNotOptimize(P);
  benchmark::DoNotOptimize(V1);
  benchmark::DoNotOptimize(V2);
}

template <int Order>
void CurveAdaptorOf(benchmark::State& theState, const bool theWalk)
{
  const GeomAdaptor_Curve   aC(curve());
  // The reference to the base makes C the adaptor interface; passing aC itself would deduce
  // GeomAdaptor_Curve.
  const Adaptor3d_Curve&    aBase = aC;
  const std::vector<double> aU    = params(theWalk, 0);
  for (auto _ : theState)
    for (int i = 0; i < THE_COUNT; ++i)
      evalCurve<Order>(aBase, aU[i]);
  theState.SetItemsProcessed(theState.iterations() * THE_COUNT);
}

template <int Order>
void CurveGeomOf(benchmark::State& theState, const bool theWalk)
{
  const Handle(Geom_Curve)  aC = curve();
  const std::vector<double> aU = params(theWalk, 0);
  for (auto _ : theState)
    for (int i = 0; i < THE_COUNT; ++i)
      evalCurve<Order>(*aC, aU[i]);
  theState.SetItemsProcessed(theState.iterations() * THE_COUNT);
}
// These wrappers fix Order under a plain function name, which the registration macro turns into
// the first part of the reported name.
void SurfaceAdaptor0(benchmark::State& theState, const bool theWalk)
{
  SurfaceAdaptorOf<0>(theState, theWalk);
}
void SurfaceAdaptor1(benchmark::State& theState, const bool theWalk)
{
  SurfaceAdaptorOf<1>(theState, theWalk);
}
void SurfaceAdaptor2(benchmark::State& theState, const bool theWalk)
{
  SurfaceAdaptorOf<2>(theState, theWalk);
}
void SurfaceGeom0(benchmark::State& theState, const bool theWalk)
{
  SurfaceGeomOf<0>(theState, theWalk);
}
void SurfaceGeom1(benchmark::State& theState, const bool theWalk)
{
  SurfaceGeomOf<1>(theState, theWalk);
}
void SurfaceGeom2(benchmark::State& theState, const bool theWalk)
{
  SurfaceGeomOf<2>(theState, theWalk);
}
void CurveAdaptor0(benchmark::State& theState, const bool theWalk)
{
  CurveAdaptorOf<0>(theState, theWalk);
}
void CurveAdaptor1(benchmark::State& theState, const bool theWalk)
{
  CurveAdaptorOf<1>(theState, theWalk);
}
void CurveAdaptor2(benchmark::State& theState, const bool theWalk)
{
  CurveAdaptorOf<2>(theState, theWalk);
}
void CurveGeom0(benchmark::State& theState, const bool theWalk)
{
  CurveGeomOf<0>(theState, theWalk);
}
void CurveGeom1(benchmark::State& theState, const bool theWalk)
{
  CurveGeomOf<1>(theState, theWalk);
}
void CurveGeom2(benchmark::State& theState, const bool theWalk)
{
  CurveGeomOf<2>(theState, theWalk);
}
} // namespace

// Reported as SurfaceAdaptor0/D0Walk. The label is only text: the order comes from the function
// and the kind of parameters from the last argument, so the three must be changed together.
BENCHMARK_CAPTURE(SurfaceAdaptor0, D0Walk, true);
BENCHMARK_CAPTURE(SurfaceAdaptor1, D1Walk, true);
BENCHMARK_CAPTURE(SurfaceAdaptor2, D2Walk, true);
BENCHMARK_CAPTURE(SurfaceAdaptor0, D0Scattered, false);
BENCHMARK_CAPTURE(SurfaceAdaptor1, D1Scattered, false);
BENCHMARK_CAPTURE(SurfaceAdaptor2, D2Scattered, false);
BENCHMARK_CAPTURE(SurfaceGeom0, D0Walk, true);
BENCHMARK_CAPTURE(SurfaceGeom1, D1Walk, true);
BENCHMARK_CAPTURE(SurfaceGeom2, D2Walk, true);
BENCHMARK_CAPTURE(SurfaceGeom0, D0Scattered, false);
BENCHMARK_CAPTURE(SurfaceGeom1, D1Scattered, false);
BENCHMARK_CAPTURE(SurfaceGeom2, D2Scattered, false);
BENCHMARK_CAPTURE(CurveAdaptor0, D0Walk, true);
BENCHMARK_CAPTURE(CurveAdaptor1, D1Walk, true);
BENCHMARK_CAPTURE(CurveAdaptor2, D2Walk, true);
BENCHMARK_CAPTURE(CurveAdaptor0, D0Scattered, false);
BENCHMARK_CAPTURE(CurveAdaptor1, D1Scattered, false);
BENCHMARK_CAPTURE(CurveAdaptor2, D2Scattered, false);
BENCHMARK_CAPTURE(CurveGeom0, D0Walk, true);
BENCHMARK_CAPTURE(CurveGeom1, D1Walk, true);
BENCHMARK_CAPTURE(CurveGeom2, D2Walk, true);

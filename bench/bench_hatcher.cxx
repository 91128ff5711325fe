// Domain hatching (items: hatchings): 1000 parallel hatch lines cut by a
// closed domain bounded by 50 cubic B-spline curves (a wavy ring around the
// origin), trimmed and turned into domains.
#include <Geom2dHatch_Hatcher.hxx>

#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_Line.hxx>

#include <benchmark/benchmark.h>

#include <cmath>

namespace
{
const int    THE_NB_CURVES = 50;
const int    THE_NB_LINES  = 1000;
const double THE_PI        = 3.14159265358979323846;

gp_Pnt2d boundaryPoint(const double theT)
{
  // The radius stays between 2.7 and 3.3, with five waves per turn, so the ring closes at 2 pi.
  const double r = 3.0 + 0.3 * std::sin(5.0 * theT);
  return gp_Pnt2d(r * std::cos(theT), r * std::sin(theT));
}

// One Bezier-like cubic piece of the boundary between two angles.
Geom2dAdaptor_Curve boundaryPiece(const double theT0, const double theT1)
{
  TColgp_Array1OfPnt2d aPoles(1, 4);
  // Poles sit at thirds of the angle range; the curve meets the wave at its end poles, where
  // neighbouring pieces join.
  for (int i = 0; i < 4; ++i)
    aPoles(i + 1) = boundaryPoint(theT0 + (theT1 - theT0) * i / 3.0);
  TColStd_Array1OfReal    aKnots(1, 2);
  TColStd_Array1OfInteger aMults(1, 2);
  aKnots(1) = 0.0;
  aKnots(2) = 1.0;
  // Multiplicity 4, degree plus one, clamps the curve to its end poles; 8 knots less 4 match the 4
  // poles.
  aMults(1) = aMults(2) = 4;
  return Geom2dAdaptor_Curve(new Geom2d_BSplineCurve(aPoles, aKnots, aMults, 3));
}

void BM_HatchBSplineDomain(benchmark::State& theState)
{
  Geom2dHatch_Hatcher aHatcher(Geom2dHatch_Intersector(1e-10, 1e-10), 1e-8, 1e-8, false, false);
  for (int i = 0; i < THE_NB_CURVES; ++i)
    aHatcher.AddElement(boundaryPiece(2.0 * THE_PI * i / THE_NB_CURVES, 2.0 * THE_PI * (i + 1) / THE_NB_CURVES));
  for (int j = 0; j < THE_NB_LINES; ++j)
  {
    // Half-step offsets give y from -3.1968 to 3.1968 in steps of 0.0064; the lowest lines pass
    // below the ring.
    const double y = -3.2 + 6.4 * (j + 0.5) / THE_NB_LINES;
    // The segment runs from x = -5 to 5, so both ends lie outside the ring.
    aHatcher.AddHatching(Geom2dAdaptor_Curve(new Geom2d_Line(gp_Pnt2d(-5.0, y), gp_Dir2d(1.0, 0.0)), 0.0, 10.0));
  }
  int aNbDomains = 0;
  for (auto _ : theState)
  {
    aHatcher.Trim();
    aHatcher.ComputeDomains();
    // Reset each pass, so the counter holds one pass's domains, not their sum.
    aNbDomains = 0;
    for (int j = 1; j <= THE_NB_LINES; ++j)
      if (aHatcher.IsDone(j))
        aNbDomains += aHatcher.NbDomains(j);
    benchmark::DoNotOptimize(aNbDomains);
  }
  // Failures are counted after the timed loop, from the last pass.
  int aNbFailed = 0;
  for (int j = 1; j <= THE_NB_LINES; ++j)
    if (aHatcher.Status(j) != HatchGen_NoProblem)
      ++aNbFailed;
  theState.counters["domains"] = aNbDomains;
  theState.counters["failed"]  = aNbFailed;
  theState.SetItemsProcessed(theState.iterations() * THE_NB_LINES);
}
} // namespace

BENCHMARK(BM_HatchBSplineDomain)->Unit(benchmark::kMillisecond);

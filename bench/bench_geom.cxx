// Costs of evaluating B-spline curves and surfaces of space through their
// Geom classes: the point and first derivatives (D1), for non-rational and
// rational cubics with many spans, and for a periodic curve across its seam;
// and a surface of revolution of a B-spline meridian against a B-spline
// surface, to the second derivatives (what point inversion asks for).
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_SurfaceOfRevolution.hxx>
#include <gp_Ax1.hxx>

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace
{
const int THE_COUNT = 1024;

// A cubic curve of theNbSpans uniform spans on [0, 1].
Handle(Geom_BSplineCurve) curve(const int theNbSpans, const bool theRational, const bool thePeriodic)
{
  const int               aNbKnots = theNbSpans + 1;
  const int               aNbPoles = thePeriodic ? theNbSpans : theNbSpans + 3;
  TColStd_Array1OfReal    aKnots(1, aNbKnots);
  TColStd_Array1OfInteger aMults(1, aNbKnots);
  for (int i = 1; i <= aNbKnots; ++i)
  {
    aKnots(i) = double(i - 1) / theNbSpans;
    aMults(i) = thePeriodic ? 1 : (i == 1 || i == aNbKnots ? 4 : 1);
  }
  TColgp_Array1OfPnt   aPoles(1, aNbPoles);
  TColStd_Array1OfReal aWeights(1, aNbPoles);
  for (int i = 1; i <= aNbPoles; ++i)
  {
    aPoles(i)   = gp_Pnt(std::cos(0.3 * i), std::sin(0.7 * i), 0.1 * i);
    aWeights(i) = 1.0 + 0.25 * (i % 3);
  }
  if (theRational)
    return new Geom_BSplineCurve(aPoles, aWeights, aKnots, aMults, 3, thePeriodic);
  return new Geom_BSplineCurve(aPoles, aKnots, aMults, 3, thePeriodic);
}

// A bicubic surface of theNbSpans x theNbSpans uniform patches on [0, 1]^2.
Handle(Geom_BSplineSurface) surface(const int theNbSpans, const bool theRational)
{
  const int               aNbKnots = theNbSpans + 1, aNbPoles = theNbSpans + 3;
  TColStd_Array1OfReal    aKnots(1, aNbKnots);
  TColStd_Array1OfInteger aMults(1, aNbKnots);
  for (int i = 1; i <= aNbKnots; ++i)
  {
    aKnots(i) = double(i - 1) / theNbSpans;
    aMults(i) = i == 1 || i == aNbKnots ? 4 : 1;
  }
  TColgp_Array2OfPnt   aPoles(1, aNbPoles, 1, aNbPoles);
  TColStd_Array2OfReal aWeights(1, aNbPoles, 1, aNbPoles);
  for (int i = 1; i <= aNbPoles; ++i)
    for (int j = 1; j <= aNbPoles; ++j)
    {
      aPoles(i, j)   = gp_Pnt(i, j, std::sin(0.5 * i) * std::cos(0.3 * j));
      aWeights(i, j) = 1.0 + 0.25 * ((i + j) % 3);
    }
  if (theRational)
    return new Geom_BSplineSurface(aPoles, aWeights, aKnots, aKnots, aMults, aMults, 3, 3);
  return new Geom_BSplineSurface(aPoles, aKnots, aKnots, aMults, aMults, 3, 3);
}

// Parameters spread over the range in a scrambled order, so that every
// evaluation locates its span afresh.
std::vector<double> params(const double theFirst, const double theLast)
{
  std::vector<double> aRes(THE_COUNT);
  for (int i = 0; i < THE_COUNT; ++i)
    aRes[i] = theFirst + (theLast - theFirst) * ((i * 619) % THE_COUNT) / double(THE_COUNT - 1);
  return aRes;
}

void runCurve(benchmark::State& theState, const Handle(Geom_BSplineCurve)& theC, const double theFirst,
              const double theLast)
{
  const std::vector<double> aU = params(theFirst, theLast);
  const Geom_Curve&         aC = *theC;
  gp_Pnt                    aP;
  gp_Vec                    aV;
  for (auto _ : theState)
    for (int i = 0; i < THE_COUNT; ++i)
    {
      aC.D1(aU[i], aP, aV);
      benchmark::DoNotOptimize(aP);
      benchmark::DoNotOptimize(aV);
    }
  theState.SetItemsProcessed(theState.iterations() * THE_COUNT);
}

void runSurface(benchmark::State& theState, const Handle(Geom_BSplineSurface)& theS)
{
  const std::vector<double> aU = params(0.0, 1.0);
  const Geom_Surface&       aS = *theS;
  gp_Pnt                    aP;
  gp_Vec                    aVu, aVv;
  for (auto _ : theState)
    for (int i = 0; i < THE_COUNT; ++i)
    {
      aS.D1(aU[i], aU[THE_COUNT - 1 - i], aP, aVu, aVv);
      benchmark::DoNotOptimize(aP);
      benchmark::DoNotOptimize(aVu);
      benchmark::DoNotOptimize(aVv);
    }
  theState.SetItemsProcessed(theState.iterations() * THE_COUNT);
}

// (u, v) over [0, theU] x [0, 1], scrambled, to the second derivatives.
void runSurfaceD2(benchmark::State& theState, const Handle(Geom_Surface)& theS, const double theU)
{
  const std::vector<double> aU = params(0.0, theU), aV = params(0.0, 1.0);
  const Geom_Surface&       aS = *theS;
  gp_Pnt                    aP;
  gp_Vec                    aVu, aVv, aVuu, aVvv, aVuv;
  for (auto _ : theState)
    for (int i = 0; i < THE_COUNT; ++i)
    {
      aS.D2(aU[i], aV[THE_COUNT - 1 - i], aP, aVu, aVv, aVuu, aVvv, aVuv);
      benchmark::DoNotOptimize(aP);
      benchmark::DoNotOptimize(aVuu);
      benchmark::DoNotOptimize(aVuv);
    }
  theState.SetItemsProcessed(theState.iterations() * THE_COUNT);
}

void BSplineCurveD1(benchmark::State& theState)
{
  runCurve(theState, curve(static_cast<int>(theState.range(0)), false, false), 0.0, 1.0);
}
BENCHMARK(BSplineCurveD1)->Arg(1)->Arg(16)->Arg(256);

void BSplineCurveD1Rational(benchmark::State& theState)
{
  runCurve(theState, curve(static_cast<int>(theState.range(0)), true, false), 0.0, 1.0);
}
BENCHMARK(BSplineCurveD1Rational)->Arg(1)->Arg(16)->Arg(256);

// Parameters over three periods: each evaluation first brings its
// parameter into the period.
void BSplineCurveD1Periodic(benchmark::State& theState)
{
  runCurve(theState, curve(16, false, true), -1.0, 2.0);
}
BENCHMARK(BSplineCurveD1Periodic);

void BSplineSurfaceD1(benchmark::State& theState)
{
  runSurface(theState, surface(static_cast<int>(theState.range(0)), false));
}
BENCHMARK(BSplineSurfaceD1)->Arg(1)->Arg(16)->Arg(64);

void BSplineSurfaceD1Rational(benchmark::State& theState)
{
  runSurface(theState, surface(static_cast<int>(theState.range(0)), true));
}
BENCHMARK(BSplineSurfaceD1Rational)->Arg(1)->Arg(16)->Arg(64);

// A meridian of 16 spans turned about the z axis, against a bicubic surface
// of 16 x 16 patches.
void SurfaceOfRevolutionD2(benchmark::State& theState)
{
  runSurfaceD2(theState, new Geom_SurfaceOfRevolution(curve(16, false, false), gp_Ax1(gp_Pnt(0, 0, -2), gp_Dir(0, 0, 1))),
               2.0 * M_PI);
}
BENCHMARK(SurfaceOfRevolutionD2);

void BSplineSurfaceD2(benchmark::State& theState)
{
  runSurfaceD2(theState, surface(16, false), 1.0);
}
BENCHMARK(BSplineSurfaceD2);
} // namespace

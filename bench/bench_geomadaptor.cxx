// Costs of evaluating B-spline curves and surfaces through the 3D adaptors
// (points and first derivatives, evaluations per second), against the
// geometry's own evaluation.
#include <GeomAdaptor_Curve.hxx>
#include <GeomAdaptor_Surface.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <TColgp_Array2OfPnt.hxx>

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace
{
// Builds clamped B-spline curves and surfaces from formulas, then times D1 on them over a fixed
// batch of parameters. Each benchmark takes the degree from its argument and prepares geometry and
// parameters before the timed loop, so only evaluation is measured. The adaptor variants call
// through the abstract Adaptor3d base, while the Geom variants call the geometry object itself on
// the same polynomial shapes and parameters. A timed iteration covers a whole batch, and the item
// count is scaled to match.
const int THE_COUNT = 1024;

// Uniform simple knots on [0, 1], clamped.
void knots(const int theDegree, const int theNbKnots, TColStd_Array1OfReal& theK, TColStd_Array1OfInteger& theM)
{
  // Needs at least two knots, since the step divides by theNbKnots - 1. End multiplicity of degree
  // + 1 makes the shape start and end on its end poles.
  for (int i = 1; i <= theNbKnots; ++i)
  {
    theK(i) = double(i - 1) / (theNbKnots - 1);
    theM(i) = (i == 1 || i == theNbKnots) ? theDegree + 1 : 1;
  }
}

Handle(Geom_BSplineCurve) curve(const int theDegree, const int theNbKnots, const bool theRational)
{
  TColStd_Array1OfReal    aK(1, theNbKnots);
  TColStd_Array1OfInteger aM(1, theNbKnots);
  knots(theDegree, theNbKnots, aK, aM);
  // Poles must equal the sum of multiplicities minus degree minus 1. With 20 knots and degree 3
  // the sum is 4 + 18 + 4 = 26, which gives 22 poles.
  const int            aNb = theNbKnots + theDegree - 1;
  TColgp_Array1OfPnt   aP(1, aNb);
  TColStd_Array1OfReal aW(1, aNb);
  for (int i = 1; i <= aNb; ++i)
  {
    aP(i) = gp_Pnt(i, std::sin(0.7 * i), std::cos(0.4 * i));
    // Weights stay within 0.5 to 1.5, so they are positive as a rational B-spline requires, and
    // they vary, so the curve is not a polynomial one in disguise.
    aW(i) = 1.0 + 0.5 * std::cos(1.3 * i);
  }
  if (theRational)
    return new Geom_BSplineCurve(aP, aW, aK, aM, theDegree);
  return new Geom_BSplineCurve(aP, aK, aM, theDegree);
}

Handle(Geom_BSplineSurface) surface(const int theDegree, const int theNbKnots, const bool theRational)
{
  TColStd_Array1OfReal    aK(1, theNbKnots);
  TColStd_Array1OfInteger aM(1, theNbKnots);
  knots(theDegree, theNbKnots, aK, aM);
  // The same knots serve U and V, so the net is square: 10 knots and degree 3 give 12 x 12 poles.
  const int            aNb = theNbKnots + theDegree - 1;
  TColgp_Array2OfPnt   aP(1, aNb, 1, aNb);
  TColStd_Array2OfReal aW(1, aNb, 1, aNb);
  for (int i = 1; i <= aNb; ++i)
    for (int j = 1; j <= aNb; ++j)
    {
      aP(i, j) = gp_Pnt(i, j, std::sin(0.7 * i) * std::cos(0.3 * j));
      aW(i, j) = 1.0 + 0.25 * std::cos(1.3 * i + 0.9 * j);
    }
  if (theRational)
    return new Geom_BSplineSurface(aP, aW, aK, aK, aM, aM, theDegree, theDegree);
  return new Geom_BSplineSurface(aP, aK, aK, aM, aM, theDegree, theDegree);
}

// Parameters in a scattered order over [0, 1], so that successive calls
// fall in different spans.
std::vector<double> params(const int theShift)
{
  std::vector<double> aRes(THE_COUNT);
  // 397 is odd and so coprime with 1024, hence each of the 1024 grid values comes up exactly once,
  // 0 and 1 included. With shift 0 the numerators run 0, 397, 794, 167 (1191 - 1024), that is
  // about 0, 0.388, 0.776, 0.163.
  for (int i = 0; i < THE_COUNT; ++i)
    aRes[i] = double((i * 397 + theShift) % THE_COUNT) / (THE_COUNT - 1);
  return aRes;
}

void CurveAdaptorD1(benchmark::State& theState, const bool theRational)
{
  const GeomAdaptor_Curve   aC(curve(static_cast<int>(theState.range(0)), 20, theRational));
  const Adaptor3d_Curve&    aBase = aC; // called as the algorithms call it
  const std::vector<double> aU    = params(0);
  for (auto _ : theState)
    for (int i = 0; i < THE_COUNT; ++i)
    {
      gp_Pnt aP;
      gp_Vec aV;
      aBase.D1(aU[i], aP, aV);
      // Keeps the results observable; otherwise the compiler could drop evaluations whose output
      // is not used.
      benchmark::DoNotOptimize(aP);
      benchmark::DoNotOptimize(aV);
    }
  theState.SetItemsProcessed(theState.iterations() * THE_COUNT);
}

void CurveGeomD1(benchmark::State& theState)
{
  // Non-rational with 20 knots, so it compares with the Polynomial capture of CurveAdaptorD1 and
  // not with the Rational one.
  const Handle(Geom_Curve)  aC = curve(static_cast<int>(theState.range(0)), 20, false);
  const std::vector<double> aU = params(0);
  for (auto _ : theState)
    for (int i = 0; i < THE_COUNT; ++i)
    {
      gp_Pnt aP;
      gp_Vec aV;
      aC->D1(aU[i], aP, aV);
      benchmark::DoNotOptimize(aP);
      benchmark::DoNotOptimize(aV);
    }
  theState.SetItemsProcessed(theState.iterations() * THE_COUNT);
}

void SurfaceAdaptorD1(benchmark::State& theState, const bool theRational)
{
  const GeomAdaptor_Surface aS(surface(static_cast<int>(theState.range(0)), 10, theRational));
  const Adaptor3d_Surface&  aBase = aS;
  // The shift of 131 keeps V different from U at each index: the first pair is (0, 131/1023),
  // about (0, 0.128).
  const std::vector<double> aU = params(0), aV = params(131);
  for (auto _ : theState)
    for (int i = 0; i < THE_COUNT; ++i)
    {
      gp_Pnt aP;
      gp_Vec aDU, aDV;
      aBase.D1(aU[i], aV[i], aP, aDU, aDV);
      benchmark::DoNotOptimize(aP);
      benchmark::DoNotOptimize(aDU);
      benchmark::DoNotOptimize(aDV);
    }
  theState.SetItemsProcessed(theState.iterations() * THE_COUNT);
}

void SurfaceGeomD1(benchmark::State& theState)
{
  const Handle(Geom_Surface) aS = surface(static_cast<int>(theState.range(0)), 10, false);
  const std::vector<double>  aU = params(0), aV = params(131);
  for (auto _ : theState)
    for (int i = 0; i < THE_COUNT; ++i)
    {
      gp_Pnt aP;
      gp_Vec aDU, aDV;
      aS->D1(aU[i], aV[i], aP, aDU, aDV);
      benchmark::DoNotOptimize(aP);
      benchmark::DoNotOptimize(aDU);
      benchmark::DoNotOptimize(aDV);
    }
  theState.SetItemsProcessed(theState.iterations() * THE_COUNT);
}
} // namespace

BENCHMARK_CAPTURE(CurveAdaptorD1, Polynomial, false)->Arg(3)->Arg(5);
BENCHMARK_CAPTURE(CurveAdaptorD1, Rational, true)->Arg(3)->Arg(5);
BENCHMARK(CurveGeomD1)->Arg(3)->Arg(5);
BENCHMARK_CAPTURE(SurfaceAdaptorD1, Polynomial, false)->Arg(3)->Arg(5);
BENCHMARK_CAPTURE(SurfaceAdaptorD1, Rational, true)->Arg(3)->Arg(5);
BENCHMARK(SurfaceGeomD1)->Arg(3)->Arg(5);

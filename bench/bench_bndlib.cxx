// Cost of bounding a B-spline curve and a B-spline surface, as the
// intersection and healing algorithms do for every edge and face.
#include <BndLib_Add3dCurve.hxx>
#include <BndLib_AddSurface.hxx>
#include <Bnd_Box.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <GeomAdaptor_Surface.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TColgp_Array2OfPnt.hxx>

#include <benchmark/benchmark.h>

#include <cmath>

namespace
{
// Clamped uniform knots for theNbPoles poles of degree 3.
void cubicKnots(const int theNbPoles, TColStd_Array1OfReal& theKnots, TColStd_Array1OfInteger& theMults)
{
  // The multiplicities must add up to poles + degree + 1: two ends of 4 and aNbKnots - 2 interior
  // ones give aNbKnots + 6 = theNbPoles + 4. For 50 poles that is 48 knots and a sum of 54. Both
  // arrays must run from 1 to this count, and at least 4 poles are needed.
  const int aNbKnots = theNbPoles - 2;
  for (int i = 1; i <= aNbKnots; ++i)
  {
    theKnots(i) = i - 1;
    // Multiplicity 4 at the ends makes the curve start and finish on its end poles; single
    // interior knots keep it C2.
    theMults(i) = (i == 1 || i == aNbKnots) ? 4 : 1;
  }
}

void Add3dCurveBSpline(benchmark::State& theState)
{
  const int               aNbPoles = 50;
  TColgp_Array1OfPnt      aPoles(1, aNbPoles);
  TColStd_Array1OfReal    aKnots(1, aNbPoles - 2);
  TColStd_Array1OfInteger aMults(1, aNbPoles - 2);
  for (int i = 1; i <= aNbPoles; ++i)
    aPoles(i) = gp_Pnt(i, std::sin(0.4 * i), std::cos(0.3 * i));
  cubicKnots(aNbPoles, aKnots, aMults);
  const GeomAdaptor_Curve aCurve(new Geom_BSplineCurve(aPoles, aKnots, aMults, 3));
  for (auto _ : theState)
  {
    // A new box for each pass, because Add enlarges the box it is given and would otherwise start
    // from the previous result.
    Bnd_Box aBox;
    BndLib_Add3dCurve::Add(aCurve, 1.0e-7, aBox);
    benchmark::DoNotOptimize(aBox);
  }
  theState.SetItemsProcessed(theState.iterations());
}
BENCHMARK(Add3dCurveBSpline);

void AddSurfaceBSpline(benchmark::State& theState)
{
  const int               aNb = 20;
  TColgp_Array2OfPnt      aPoles(1, aNb, 1, aNb);
  TColStd_Array1OfReal    aKnots(1, aNb - 2);
  TColStd_Array1OfInteger aMults(1, aNb - 2);
  for (int i = 1; i <= aNb; ++i)
    for (int j = 1; j <= aNb; ++j)
      aPoles(i, j) = gp_Pnt(i, j, std::sin(0.3 * i) * std::cos(0.2 * j));
  // One knot vector serves both directions since the net is square: 18 knots, so U and V both run
  // over [0, 17].
  cubicKnots(aNb, aKnots, aMults);
  const GeomAdaptor_Surface aSurface(
    new Geom_BSplineSurface(aPoles, aKnots, aKnots, aMults, aMults, 3, 3));
  for (auto _ : theState)
  {
    Bnd_Box aBox;
    BndLib_AddSurface::Add(aSurface, 1.0e-7, aBox);
    benchmark::DoNotOptimize(aBox);
  }
  theState.SetItemsProcessed(theState.iterations());
}
BENCHMARK(AddSurfaceBSpline);
} // namespace

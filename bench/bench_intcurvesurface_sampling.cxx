// Costs of the discretisation and interference steps of the curve/surface
// intersection (items: polyhedra, polygons, interferences): a bicubic
// B-spline surface of 20 x 20 poles sampled on a 40 x 40 grid, a cubic
// B-spline curve of 50 poles crossing it several times sampled into 200
// points, and the interference of that polygon with that polyhedron; the
// deflection-driven sample parameters of the curve.
#include <IntCurveSurface_TheHCurveTool.hxx>
#include <IntCurveSurface_TheInterferenceOfHInter.hxx>

#include <GeomAdaptor_HCurve.hxx>
#include <GeomAdaptor_HSurface.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TColgp_Array2OfPnt.hxx>

#include <benchmark/benchmark.h>

#include <cmath>

namespace
{
// Clamped uniform knots of a cubic with theNbPoles poles (arrays of
// theNbPoles - 2 entries from 1).
void cubicKnots(const int theNbPoles, TColStd_Array1OfReal& theKnots, TColStd_Array1OfInteger& theMults)
{
  const int aNbKnots = theNbPoles - 2;
  for (int i = 1; i <= aNbKnots; ++i)
  {
    theKnots(i) = double(i - 1) / (aNbKnots - 1);
    theMults(i) = (i == 1 || i == aNbKnots) ? 4 : 1;
  }
}

// z = 0.3 sin(3x) cos(2y) over [0, 4] x [0, 4].
Handle(Adaptor3d_HSurface) wavySurface()
{
  const int          n = 20;
  TColgp_Array2OfPnt aPoles(1, n, 1, n);
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j)
    {
      const double x = 4.0 * (i - 1) / (n - 1), y = 4.0 * (j - 1) / (n - 1);
      aPoles(i, j)   = gp_Pnt(x, y, 0.3 * std::sin(3 * x) * std::cos(2 * y));
    }
  TColStd_Array1OfReal    aKnots(1, n - 2);
  TColStd_Array1OfInteger aMults(1, n - 2);
  cubicKnots(n, aKnots, aMults);
  return new GeomAdaptor_HSurface(new Geom_BSplineSurface(aPoles, aKnots, aKnots, aMults, aMults, 3, 3));
}

// A curve above and below the surface, crossing it several times.
Handle(Adaptor3d_HCurve) wavyCurve()
{
  const int          n = 50;
  TColgp_Array1OfPnt aPoles(1, n);
  for (int i = 1; i <= n; ++i)
  {
    const double t = double(i - 1) / (n - 1);
    aPoles(i)      = gp_Pnt(0.2 + 3.6 * t, 2.0 + 1.5 * std::sin(5 * t), 0.6 * std::sin(17 * t));
  }
  TColStd_Array1OfReal    aKnots(1, n - 2);
  TColStd_Array1OfInteger aMults(1, n - 2);
  cubicKnots(n, aKnots, aMults);
  return new GeomAdaptor_HCurve(new Geom_BSplineCurve(aPoles, aKnots, aMults, 3));
}

void BM_Polyhedron40x40(benchmark::State& theState)
{
  const Handle(Adaptor3d_HSurface) aS = wavySurface();
  for (auto _ : theState)
  {
    IntCurveSurface_ThePolyhedronOfHInter aPolyh(aS, 40, 40, 0.0, 0.0, 1.0, 1.0);
    benchmark::DoNotOptimize(aPolyh.DeflectionOverEstimation());
  }
  theState.SetItemsProcessed(theState.iterations());
}
BENCHMARK(BM_Polyhedron40x40);

void BM_Polygon200(benchmark::State& theState)
{
  const Handle(Adaptor3d_HCurve) aC = wavyCurve();
  for (auto _ : theState)
  {
    IntCurveSurface_ThePolygonOfHInter aPolyg(aC, 200);
    benchmark::DoNotOptimize(aPolyg.DeflectionOverEstimation());
  }
  theState.SetItemsProcessed(theState.iterations());
}
BENCHMARK(BM_Polygon200);

void BM_SamplePars(benchmark::State& theState)
{
  const Handle(Adaptor3d_HCurve) aC = wavyCurve();
  Handle(TColStd_HArray1OfReal)  aPars;
  for (auto _ : theState)
  {
    IntCurveSurface_TheHCurveTool::SamplePars(aC, 0.0, 1.0, 0.01, 10, aPars);
    benchmark::DoNotOptimize(aPars->Length());
  }
  theState.SetItemsProcessed(theState.iterations());
}
BENCHMARK(BM_SamplePars);

void BM_InterferencePolygonPolyhedron(benchmark::State& theState)
{
  const IntCurveSurface_ThePolyhedronOfHInter aPolyh(wavySurface(), 40, 40, 0.0, 0.0, 1.0, 1.0);
  const IntCurveSurface_ThePolygonOfHInter    aPolyg(wavyCurve(), 200);
  Standard_Integer                            aNb = 0;
  for (auto _ : theState)
  {
    IntCurveSurface_TheInterferenceOfHInter anI(aPolyg, aPolyh);
    aNb = anI.NbSectionPoints();
    benchmark::DoNotOptimize(aNb);
  }
  theState.counters["section_points"] = aNb;
  theState.SetItemsProcessed(theState.iterations());
}
BENCHMARK(BM_InterferencePolygonPolyhedron);
} // namespace

// Cost of the 2D conic/curve intersection and of the point projection on a
// 2D curve, on a cubic B-spline of 50 poles.  Items are intersections
// (circle against the B-spline, which it crosses several times) and
// projections of points near the B-spline.
#include <Geom2dInt_TheIntConicCurveOfGInter.hxx>
#include <Geom2dInt_TheProjPCurOfGInter.hxx>

#include <ElCLib.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom2dAdaptor_Curve.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt2d.hxx>
#include <gp_Ax2d.hxx>

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace
{
// A clamped cubic B-spline with uniform knots on [0, 1], waving about y = 0.
Handle(Geom2d_BSplineCurve) wave(const int theNbPoles)
{
  const int               p = 3, aNbKnots = theNbPoles - p + 1;
  TColgp_Array1OfPnt2d    aPoles(1, theNbPoles);
  TColStd_Array1OfReal    aKnots(1, aNbKnots);
  TColStd_Array1OfInteger aMults(1, aNbKnots);
  for (int i = 1; i <= theNbPoles; ++i)
    aPoles(i) = gp_Pnt2d(i, 12.0 * std::sin(0.5 * i));
  for (int k = 1; k <= aNbKnots; ++k)
  {
    aKnots(k) = double(k - 1) / (aNbKnots - 1);
    aMults(k) = (k == 1 || k == aNbKnots) ? p + 1 : 1;
  }
  return new Geom2d_BSplineCurve(aPoles, aKnots, aMults, p);
}

void ConicCurve_CircleAgainstBSpline50(benchmark::State& theState)
{
  const Geom2dAdaptor_Curve aCurve(wave(50));
  const IntRes2d_Domain     D2(aCurve.Value(0.0), 0.0, 1e-7, aCurve.Value(1.0), 1.0, 1e-7);
  std::vector<gp_Circ2d>    aCircles;
  for (int k = 0; k < 8; ++k)
    aCircles.emplace_back(gp_Ax2d(gp_Pnt2d(25.0 + 0.1 * k, 0.0), gp_Dir2d(1, 0)), 10.0);
  IntRes2d_Domain D1(ElCLib::Value(0.0, aCircles[0]), 0.0, 1e-7, ElCLib::Value(0.0, aCircles[0]),
                     6.283185307179586, 1e-7);
  D1.SetEquivalentParameters(0.0, 6.283185307179586);
  Geom2dInt_TheIntConicCurveOfGInter anInter;
  std::size_t                        k = 0;
  for (auto _ : theState)
  {
    anInter.Perform(aCircles[k++ % aCircles.size()], D1, aCurve, D2, 1e-7, 1e-7);
    benchmark::DoNotOptimize(anInter.IsDone() ? anInter.NbPoints() : -1);
  }
  theState.SetItemsProcessed(theState.iterations());
}
BENCHMARK(ConicCurve_CircleAgainstBSpline50)->Unit(benchmark::kMicrosecond);

void ProjPCur_PointOnBSpline50(benchmark::State& theState)
{
  const Geom2dAdaptor_Curve aCurve(wave(50));
  std::vector<gp_Pnt2d>     aPoints;
  for (int k = 0; k < 16; ++k)
  {
    const gp_Pnt2d P = aCurve.Value((k + 0.37) / 16.0);
    aPoints.emplace_back(P.X() + 0.01, P.Y() - 0.02);
  }
  std::size_t k = 0;
  for (auto _ : theState)
    benchmark::DoNotOptimize(
      Geom2dInt_TheProjPCurOfGInter::FindParameter(aCurve, aPoints[k++ % aPoints.size()], 1e-7));
  theState.SetItemsProcessed(theState.iterations());
}
BENCHMARK(ProjPCur_PointOnBSpline50)->Unit(benchmark::kMicrosecond);
} // namespace

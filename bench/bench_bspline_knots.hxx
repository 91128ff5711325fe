// Knots of the clamped cubic B-splines the benchmarks build: theNbPoles
// poles, uniform knots on [0, 1], end multiplicities 4; and the wavy cubic
// curve and bicubic surface of the evaluation benchmarks on them.
#ifndef QVR_BENCH_BSPLINE_KNOTS_HXX
#define QVR_BENCH_BSPLINE_KNOTS_HXX

#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TColgp_Array2OfPnt.hxx>

#include <cmath>

namespace BenchBSpline
{
inline void ClampedCubicKnots(const int theNbPoles, TColStd_Array1OfReal& theK, TColStd_Array1OfInteger& theM)
{
  const int n = theNbPoles - 2;
  for (int i = 1; i <= n; ++i)
  {
    theK(i) = double(i - 1) / (n - 1);
    theM(i) = (i == 1 || i == n) ? 4 : 1;
  }
}

// The cubic through (i, sin 0.7 i, cos 0.4 i), i = 1..theNbPoles, as poles.
inline Handle(Geom_BSplineCurve) WavyCubicCurve(const int theNbPoles)
{
  TColStd_Array1OfReal    aK(1, theNbPoles - 2);
  TColStd_Array1OfInteger aM(1, theNbPoles - 2);
  ClampedCubicKnots(theNbPoles, aK, aM);
  TColgp_Array1OfPnt aP(1, theNbPoles);
  for (int i = 1; i <= theNbPoles; ++i)
    aP(i) = gp_Pnt(i, std::sin(0.7 * i), std::cos(0.4 * i));
  return new Geom_BSplineCurve(aP, aK, aM, 3);
}

// The bicubic graph of sin 0.7 i cos 0.4 j over theNbPoles x theNbPoles poles.
inline Handle(Geom_BSplineSurface) WavyBicubicSurface(const int theNbPoles)
{
  TColStd_Array1OfReal    aK(1, theNbPoles - 2);
  TColStd_Array1OfInteger aM(1, theNbPoles - 2);
  ClampedCubicKnots(theNbPoles, aK, aM);
  TColgp_Array2OfPnt aP(1, theNbPoles, 1, theNbPoles);
  for (int i = 1; i <= theNbPoles; ++i)
    for (int j = 1; j <= theNbPoles; ++j)
      aP(i, j) = gp_Pnt(i, j, std::sin(0.7 * i) * std::cos(0.4 * j));
  return new Geom_BSplineSurface(aP, aK, aK, aM, aM, 3, 3);
}
} // namespace BenchBSpline

#endif

// Knots of the clamped cubic B-splines the benchmarks build: theNbPoles
// poles, uniform knots on [0, 1], end multiplicities 4.
#ifndef QVR_BENCH_BSPLINE_KNOTS_HXX
#define QVR_BENCH_BSPLINE_KNOTS_HXX

#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>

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
} // namespace BenchBSpline

#endif

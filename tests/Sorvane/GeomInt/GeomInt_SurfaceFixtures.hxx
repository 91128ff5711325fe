// Surfaces of the intersection tests.
#ifndef GeomInt_SurfaceFixtures_HeaderFile
#define GeomInt_SurfaceFixtures_HeaderFile

#include <Geom_BSplineSurface.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array2OfPnt.hxx>

namespace GeomIntTest
{
// The B-spline surface of one span over [theFirst, theLast]^2 with the
// poles thePoles, its degrees their counts less one (a Bezier patch).
inline Handle(Geom_BSplineSurface) SingleSpanSurface(const TColgp_Array2OfPnt& thePoles,
                                                     const double              theFirst = 0.0,
                                                     const double              theLast  = 1.0)
{
  TColStd_Array1OfReal aKnots(1, 2);
  aKnots(1) = theFirst;
  aKnots(2) = theLast;
  TColStd_Array1OfInteger aUMults(1, 2), aVMults(1, 2);
  aUMults.Init(thePoles.NbRows());
  aVMults.Init(thePoles.NbColumns());
  return new Geom_BSplineSurface(thePoles, aKnots, aKnots, aUMults, aVMults, thePoles.NbRows() - 1,
                                 thePoles.NbColumns() - 1);
}

// The bicubic n x n patch with uniform knots over [0, 1]^2, its pole (i, j)
// at thePole(s, t), s = (i - 1) / (n - 1) and t = (j - 1) / (n - 1).
template <class F>
Handle(Geom_BSplineSurface) UniformBicubic(const int n, const F& thePole)
{
  TColgp_Array2OfPnt aPoles(1, n, 1, n);
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j)
      aPoles(i, j) = thePole((i - 1) / double(n - 1), (j - 1) / double(n - 1));
  TColStd_Array1OfReal    aKnots(1, n - 2);
  TColStd_Array1OfInteger aMults(1, n - 2);
  for (int k = 1; k <= n - 2; ++k)
  {
    aKnots(k) = (k - 1) / double(n - 3);
    aMults(k) = 1;
  }
  aMults(1) = aMults(n - 2) = 4;
  return new Geom_BSplineSurface(aPoles, aKnots, aKnots, aMults, aMults, 3, 3);
}
} // namespace GeomIntTest

#endif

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
} // namespace GeomIntTest

#endif

// The segment from (0, 0, 0) to (1, 0, 0) as a uniform cubic B-spline of
// 12 spans whose poles lie at their Greville abscissae (so that x(t) = t),
// the eighth pole lifted by theLift along z: the curve leaves the plane
// z = 0 only over [1/3, 2/3], by theLift N(t) with N the pole's basis
// function, which peaks at 2/3 at t = 1/2.  Shared by the tests and the
// benchmark of the same-parameter fix.
#ifndef QVR_TESTS_SHAPEFIX_LIFTED_SEGMENT_HXX
#define QVR_TESTS_SHAPEFIX_LIFTED_SEGMENT_HXX

#include <Geom_BSplineCurve.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>

namespace ShapeFixLiftedSegment
{
inline Handle(Geom_BSplineCurve) Curve(const Standard_Real theLift)
{
  constexpr Standard_Integer aSpans = 12;
  TColStd_Array1OfReal       aKnots(1, aSpans + 1), aFlat(1, aSpans + 7);
  TColStd_Array1OfInteger    aMults(1, aSpans + 1);
  for (Standard_Integer k = 0; k <= aSpans; ++k)
  {
    aKnots(k + 1) = Standard_Real(k) / aSpans;
    aMults(k + 1) = k == 0 || k == aSpans ? 4 : 1;
  }
  for (Standard_Integer i = 1; i <= aSpans + 7; ++i)
    aFlat(i) = i <= 4 ? 0.0 : i >= aSpans + 4 ? 1.0 : Standard_Real(i - 4) / aSpans;
  TColgp_Array1OfPnt aPoles(1, aSpans + 3);
  for (Standard_Integer j = 1; j <= aSpans + 3; ++j)
    aPoles(j) = gp_Pnt((aFlat(j + 1) + aFlat(j + 2) + aFlat(j + 3)) / 3.0, 0.0, j == 8 ? theLift : 0.0);
  return new Geom_BSplineCurve(aPoles, aKnots, aMults, 3);
}
} // namespace ShapeFixLiftedSegment

#endif

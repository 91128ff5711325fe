// Helpers for building curves from imported data.
//
// FixKnots(knots) makes a knot array strictly increasing, in place: a knot
// not above the one before it is moved above it by a step, the larger of
// Precision::PConfusion() and a millionth of the span of the array, so that
// the knots stay distinct for the B-spline builders.  Knots already
// increasing are not touched.  True when a knot was moved; a null handle
// does nothing.
//
// Segment2d(P1, P2, first, last) is the straight segment from P1 to P2 as
// a B-spline of degree 1 whose parameter runs over [first, last].
#ifndef ShapeConstruct_Curve_HeaderFile
#define ShapeConstruct_Curve_HeaderFile

#include <Geom2d_BSplineCurve.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColStd_HArray1OfReal.hxx>

class ShapeConstruct_Curve
{
public:
  DEFINE_STANDARD_ALLOC

  ShapeConstruct_Curve() = default;

  Standard_EXPORT static Standard_Boolean FixKnots(TColStd_Array1OfReal& theKnots);
  Standard_EXPORT static Standard_Boolean FixKnots(Handle(TColStd_HArray1OfReal)& theKnots);

  Standard_EXPORT static Handle(Geom2d_BSplineCurve) Segment2d(const gp_Pnt2d& theP1, const gp_Pnt2d& theP2,
                                                               const Standard_Real theFirst,
                                                               const Standard_Real theLast);
};

#endif

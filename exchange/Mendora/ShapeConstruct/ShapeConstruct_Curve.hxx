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
//
// RemoveKnots(poles, knots, mults, degree, budget, move) is the
// non-rational, non-periodic B-spline of those arrays (clamped: end
// multiplicities degree + 1) with the multiplicities of its interior knots
// lowered, a knot removed at 0, while the curve moves nowhere by more than
// budget: a fit's knots, each joining two pieces of the fit with only the
// continuity the fit imposed, mostly carry far more poles than the curve
// needs.  The copies of the knots are taken off one at a time, one of each
// knot in turn, each within what the moves made so far on its spans leave
// of the budget; move receives the bound of the curve's move (0 when
// nothing was removed), which the budget bounds.  A curve whose knots
// cannot be lowered is the curve of the arrays as they are.
#ifndef ShapeConstruct_Curve_HeaderFile
#define ShapeConstruct_Curve_HeaderFile

#include <Geom2d_BSplineCurve.hxx>
#include <Geom_BSplineCurve.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColStd_HArray1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TColgp_Array1OfPnt2d.hxx>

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

  Standard_EXPORT static Handle(Geom_BSplineCurve) RemoveKnots(const TColgp_Array1OfPnt&      thePoles,
                                                               const TColStd_Array1OfReal&    theKnots,
                                                               const TColStd_Array1OfInteger& theMults,
                                                               const Standard_Integer         theDegree,
                                                               const Standard_Real            theBudget,
                                                               Standard_Real&                 theMove);
  Standard_EXPORT static Handle(Geom2d_BSplineCurve) RemoveKnots(const TColgp_Array1OfPnt2d&    thePoles,
                                                                 const TColStd_Array1OfReal&    theKnots,
                                                                 const TColStd_Array1OfInteger& theMults,
                                                                 const Standard_Integer         theDegree,
                                                                 const Standard_Real            theBudget,
                                                                 Standard_Real&                 theMove);
};

#endif

// A curve bent at its ends, alike in the plane and in space.
//
// Bent(curve, first, last, atFirst, atLast) is the curve over [first,
// last] with its points at first and last moved by atFirst and atLast and
// the points between by the linear blend of the two moves in the
// parameter: a line (or a trimmed one) gives the segment between the moved
// ends, a B-spline of degree 1 over [first, last]; a B-spline (or a trimmed
// one) gives the same knots with each pole moved by the blend at its
// Greville abscissa (a periodic one made non-periodic first, over the
// period that holds the range; a rational one cut to the range), exact for
// a polynomial curve, its ends exact for a rational one.  The parameters are
// kept: a curve same-parameter with another stays so but for the moves.
// Null for other curves, an empty range, a range longer than a period or
// a segment of no length.
// IsBendable tells the curves Bent takes.
#ifndef ShapeFix_CurveBend_HeaderFile
#define ShapeFix_CurveBend_HeaderFile

#include <Geom2d_Curve.hxx>
#include <Geom_Curve.hxx>
#include <gp_Vec.hxx>
#include <gp_Vec2d.hxx>

class ShapeFix_CurveBend
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT static Handle(Geom2d_Curve) Bent(const Handle(Geom2d_Curve)& theCurve, const Standard_Real theFirst,
                                                   const Standard_Real theLast, const gp_Vec2d& theAtFirst,
                                                   const gp_Vec2d& theAtLast);
  Standard_EXPORT static Handle(Geom_Curve) Bent(const Handle(Geom_Curve)& theCurve, const Standard_Real theFirst,
                                                 const Standard_Real theLast, const gp_Vec& theAtFirst,
                                                 const gp_Vec& theAtLast);
  Standard_EXPORT static Standard_Boolean IsBendable(const Handle(Geom_Curve)& theCurve);
};

#endif

// A law whose values come from a one-dimensional B-spline function on a
// parameter range.
//
// The B-spline is shared: changing it through another handle changes every
// law built on it.  A bound placed on a knot is evaluated from the knot span
// that lies inside the range (the one-sided value of the inner span); the
// continuity intervals are cut at the knots where the B-spline is less
// continuous than asked.
#ifndef Law_BSpFunc_HeaderFile
#define Law_BSpFunc_HeaderFile

#include <Law_BSpline.hxx>
#include <Law_Function.hxx>

DEFINE_STANDARD_HANDLE(Law_BSpFunc, Law_Function)

class Law_BSpFunc : public Law_Function
{
public:
  //! No B-spline, range [0, 0]; evaluating it is a caller error.
  Law_BSpFunc() noexcept : first(0.0), last(0.0) {}

  //! Shares C; the range is taken as given.
  Standard_EXPORT Law_BSpFunc(const Handle(Law_BSpline)& C, const Standard_Real First, const Standard_Real Last);

  //! Shares C; the range becomes C's own.
  Standard_EXPORT void SetCurve(const Handle(Law_BSpline)& C);

  const Handle(Law_BSpline)& Curve() const noexcept { return curv; }

  Standard_EXPORT GeomAbs_Shape Continuity() override;
  //! Standard_DomainError for G1 or G2 when the law is less continuous.
  Standard_EXPORT Standard_Integer NbIntervals(const GeomAbs_Shape S) const override;
  Standard_EXPORT void             Intervals(TColStd_Array1OfReal& T, const GeomAbs_Shape S) const override;
  Standard_EXPORT Standard_Real    Value(const Standard_Real X) override;
  Standard_EXPORT void             D1(const Standard_Real X, Standard_Real& F, Standard_Real& D) override;
  Standard_EXPORT void D2(const Standard_Real X, Standard_Real& F, Standard_Real& D, Standard_Real& D2) override;
  //! A plain Law_BSpFunc on the same B-spline; Tol is not used.
  Standard_EXPORT Handle(Law_Function) Trim(const Standard_Real PFirst, const Standard_Real PLast,
                                            const Standard_Real Tol) override;
  Standard_EXPORT void Bounds(Standard_Real& PFirst, Standard_Real& PLast) override;

  DEFINE_STANDARD_RTTI(Law_BSpFunc)

private:
  //! The knot indices of the split knots strictly inside the range, framed
  //! by the knots that start and end it; empty for a single interval.
  void splitKnots(const GeomAbs_Shape S, const char* theWhere, TColStd_Array1OfReal& theKnots,
                  Standard_Integer& theNb) const;
  //! Whether X is a bound, and then the knots of the span inside the range.
  Standard_Boolean boundSpan(const Standard_Real X, Standard_Integer& theI1, Standard_Integer& theI2) const;

  Handle(Law_BSpline) curv;
  Standard_Real       first;
  Standard_Real       last;
};

#endif

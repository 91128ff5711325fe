// The knots at which a B-spline function is less than ContinuityOrder times
// continuously differentiable, with the first and last knots of its range.
// The splits are taken once, at construction.
#ifndef Law_BSplineKnotSplitting_HeaderFile
#define Law_BSplineKnotSplitting_HeaderFile

#include <Law_BSpline.hxx>

class Law_BSplineKnotSplitting
{
public:
  DEFINE_STANDARD_ALLOC

  //! Standard_RangeError for a negative order.
  Standard_EXPORT Law_BSplineKnotSplitting(const Handle(Law_BSpline)& BasisLaw,
                                           const Standard_Integer     ContinuityOrder);

  Standard_Integer NbSplits() const noexcept { return mySplitIndexes->Length(); }

  //! Copies the knot indices of the splits from SplitValues.Lower() on.
  Standard_EXPORT void Splitting(TColStd_Array1OfInteger& SplitValues) const;

  //! Standard_RangeError outside 1 .. NbSplits.
  Standard_EXPORT Standard_Integer SplitValue(const Standard_Integer Index) const;

private:
  Handle(TColStd_HArray1OfInteger) mySplitIndexes;
};

#endif

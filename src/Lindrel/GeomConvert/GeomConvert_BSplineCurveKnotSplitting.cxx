/*
 * Works out once, at construction, the knot indices where a curve falls short of a requested
 * continuity, and keeps them in a list that the other methods read. A negative continuity is
 * refused before the curve is looked at.
 */
#include <GeomConvert_BSplineCurveKnotSplitting.hxx>

#include <GeomConvert_CurveAlgo.hxx>
#include <GeomConvert_CurveTraits.hxx>

GeomConvert_BSplineCurveKnotSplitting::GeomConvert_BSplineCurveKnotSplitting(
    const Handle(Geom_BSplineCurve)& BasisCurve, const Standard_Integer ContinuityRange)
{
  if (ContinuityRange < 0)
    Standard_RangeError::Raise("");
  mySplits = GeomConvert_CurveAlgo<GeomConvert_CurveTraits>::KnotSplits(
      BasisCurve->FirstUKnotIndex(), BasisCurve->LastUKnotIndex(), BasisCurve->Degree(),
      BasisCurve->Multiplicities(), ContinuityRange);
}

void GeomConvert_BSplineCurveKnotSplitting::Splitting(TColStd_Array1OfInteger& SplitValues) const
{
  // Writing starts at index 1 whatever the array's lower bound, so the array must cover 1 to the
  // number of splits.
  for (Standard_Integer i = 1; i <= mySplits->Length(); ++i)
    SplitValues(i) = mySplits->Value(i);
}

Standard_Integer GeomConvert_BSplineCurveKnotSplitting::SplitValue(const Standard_Integer Index) const
{
  if (Index < 1 || Index > mySplits->Length())
    Standard_RangeError::Raise(" ");
  return mySplits->Value(Index);
}

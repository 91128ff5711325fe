/*
 * Gathers, once at construction, the indices of the knots where a B-spline law has to be cut to
 * get pieces of the requested continuity. The accessors read that stored array, so later edits of
 * the law do not change it.
 */
#include <Law_BSplineKnotSplitting.hxx>

#include <BSplCLib.hxx>
#include <Standard_RangeError.hxx>

#include <vector>

Law_BSplineKnotSplitting::Law_BSplineKnotSplitting(const Handle(Law_BSpline)& BasisLaw,
                                                   const Standard_Integer     ContinuityOrder)
{
  if (ContinuityOrder < 0)
    Standard_RangeError::Raise("");
  const Standard_Integer aFirst = BasisLaw->FirstUKnotIndex();
  const Standard_Integer aLast  = BasisLaw->LastUKnotIndex();
  const Standard_Integer aDeg   = BasisLaw->Degree();

  std::vector<Standard_Integer> aSplits{aFirst};
  if (ContinuityOrder > 0)
  {
    TColStd_Array1OfInteger aMults(1, BasisLaw->NbKnots());
    BasisLaw->Multiplicities(aMults);
    // A knot of multiplicity m guarantees Degree - m continuous derivatives: for degree 3 and
    // order 2, multiplicity 2 gives 1 and splits, multiplicity 1 gives 2 and does not. Testing the
    // maximum first skips the scan when no knot can qualify.
    if (aDeg - BSplCLib::MaxKnotMult(aMults, aFirst, aLast) < ContinuityOrder)
      for (Standard_Integer j = aFirst + 1; j < aLast; ++j)
        if (aDeg - aMults(j) < ContinuityOrder)
          aSplits.push_back(j);
  }
  aSplits.push_back(aLast);

  mySplitIndexes = new TColStd_HArray1OfInteger(1, static_cast<Standard_Integer>(aSplits.size()));
  for (Standard_Integer i = 1; i <= mySplitIndexes->Length(); ++i)
    mySplitIndexes->ChangeValue(i) = aSplits[i - 1];
}

// SplitValues needs room for NbSplits values, whatever its lower bound.
void Law_BSplineKnotSplitting::Splitting(TColStd_Array1OfInteger& SplitValues) const
{
  for (Standard_Integer i = 1; i <= NbSplits(); ++i)
    SplitValues(SplitValues.Lower() + i - 1) = mySplitIndexes->Value(i);
}

Standard_Integer Law_BSplineKnotSplitting::SplitValue(const Standard_Integer Index) const
{
  if (Index < 1 || Index > NbSplits())
    Standard_RangeError::Raise(" ");
  return mySplitIndexes->Value(Index);
}

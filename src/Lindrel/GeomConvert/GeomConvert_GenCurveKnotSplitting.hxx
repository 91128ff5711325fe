// The knot indices at which a B-spline curve is less than C^ContinuityRange
// (a knot of multiplicity m has continuity degree - m), in increasing order
// between the first and last knot indices of its range, both included;
// written once for both twins.  A negative range raises
// Standard_RangeError (empty text); SplitValue outside 1 .. NbSplits raises
// Standard_RangeError " ".
#ifndef GeomConvert_GenCurveKnotSplitting_HeaderFile
#define GeomConvert_GenCurveKnotSplitting_HeaderFile

#include <GeomConvert_CurveAlgo.hxx>

template <class T>
class GeomConvert_GenCurveKnotSplitting
{
public:
  GeomConvert_GenCurveKnotSplitting(const Standard_Handle<typename T::BSplineCurve>& BasisCurve,
                                    const Standard_Integer                           ContinuityRange)
  {
    if (ContinuityRange < 0)
      Standard_RangeError::Raise("");
    mySplits = GeomConvert_CurveAlgo<T>::KnotSplits(BasisCurve->FirstUKnotIndex(), BasisCurve->LastUKnotIndex(),
                                                   BasisCurve->Degree(), BasisCurve->Multiplicities(),
                                                   ContinuityRange);
  }

  Standard_Integer NbSplits() const { return mySplits->Length(); }

  // Writes split i into element i, for i = 1 .. NbSplits.
  void Splitting(TColStd_Array1OfInteger& SplitValues) const { CopySplits(mySplits, SplitValues); }

  Standard_Integer SplitValue(const Standard_Integer Index) const { return SplitAt(mySplits, Index); }

  static void CopySplits(const Handle(TColStd_HArray1OfInteger)& theSplits, TColStd_Array1OfInteger& theTo)
  {
    for (Standard_Integer i = 1; i <= theSplits->Length(); ++i)
      theTo(i) = theSplits->Value(i);
  }

  static Standard_Integer SplitAt(const Handle(TColStd_HArray1OfInteger)& theSplits, const Standard_Integer theIndex)
  {
    if (theIndex < 1 || theIndex > theSplits->Length())
      Standard_RangeError::Raise(" ");
    return theSplits->Value(theIndex);
  }

private:
  Handle(TColStd_HArray1OfInteger) mySplits;
};

#endif

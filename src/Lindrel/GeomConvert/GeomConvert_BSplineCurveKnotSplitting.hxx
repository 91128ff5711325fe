// The knot indices at which a B-spline curve of space is less than
// C^ContinuityRange (a knot of multiplicity m has continuity degree - m),
// in increasing order between the first and last knot indices of its range,
// both included.  A negative range raises Standard_RangeError; SplitValue
// outside 1 .. NbSplits raises Standard_RangeError.
#ifndef GeomConvert_BSplineCurveKnotSplitting_HeaderFile
#define GeomConvert_BSplineCurveKnotSplitting_HeaderFile

#include <Geom_BSplineCurve.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_HArray1OfInteger.hxx>

class GeomConvert_BSplineCurveKnotSplitting
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT GeomConvert_BSplineCurveKnotSplitting(const Handle(Geom_BSplineCurve)& BasisCurve,
                                                        const Standard_Integer           ContinuityRange);

  Standard_Integer NbSplits() const { return mySplits->Length(); }

  // Writes split i into element i, for i = 1 .. NbSplits.
  Standard_EXPORT void Splitting(TColStd_Array1OfInteger& SplitValues) const;

  Standard_EXPORT Standard_Integer SplitValue(const Standard_Integer Index) const;

private:
  Handle(TColStd_HArray1OfInteger) mySplits;
};

#endif

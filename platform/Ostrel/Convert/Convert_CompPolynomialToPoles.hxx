// Joins polynomial pieces into one B-spline.
//
// Piece i (from 1) is a polynomial curve of dimension Dimension given by its
// power coefficients over PolynomialIntervals(i, 1..2) and mapped affinely
// onto [TrueIntervals(i), TrueIntervals(i + 1)].  Its coefficients start at
// (i - 1) (MaxDegree + 1) Dimension in the coefficient array (counted from
// its lower bound); coefficient k of coordinate d (from 1) is at offset
// k Dimension + d - 1.  Only NumCoeffPerCurve(i) coefficients count, and the
// array needs to reach the last one of the last piece only.
//
// The result has the degree (largest number of coefficients - 1, at least
// 1), the knots TrueIntervals, end multiplicities degree + 1 and inner
// multiplicities degree - Continuity (kept within 1..degree): the pieces must
// join with that continuity for the B-spline to reproduce them (at a join the
// poles take the mean of the pieces that act on them).  It is not done for
// inconsistent arguments: no piece, a dimension below 1, a coefficient count
// outside 1..MaxDegree + 1, a negative continuity, a coefficient array too
// short, an empty polynomial interval or true intervals that do not increase.
// The results of a conversion that is not done raise StdFail_NotDone.
#ifndef Convert_CompPolynomialToPoles_HeaderFile
#define Convert_CompPolynomialToPoles_HeaderFile

#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColStd_Array2OfReal.hxx>
#include <TColStd_HArray1OfInteger.hxx>
#include <TColStd_HArray1OfReal.hxx>
#include <TColStd_HArray2OfReal.hxx>

class Convert_CompPolynomialToPoles
{
public:
  DEFINE_STANDARD_ALLOC

  // Arrays used from their lower bounds; PolynomialIntervals has one row per
  // piece and two columns.
  Standard_EXPORT Convert_CompPolynomialToPoles(const Standard_Integer                  theNumCurves,
                                                const Standard_Integer                  theContinuity,
                                                const Standard_Integer                  theDimension,
                                                const Standard_Integer                  theMaxDegree,
                                                const Handle(TColStd_HArray1OfInteger)& theNumCoeffPerCurve,
                                                const Handle(TColStd_HArray1OfReal)&    theCoefficients,
                                                const Handle(TColStd_HArray2OfReal)&    thePolynomialIntervals,
                                                const Handle(TColStd_HArray1OfReal)&    theTrueIntervals);

  Standard_EXPORT Convert_CompPolynomialToPoles(const Standard_Integer         theNumCurves,
                                                const Standard_Integer         theContinuity,
                                                const Standard_Integer         theDimension,
                                                const Standard_Integer         theMaxDegree,
                                                const TColStd_Array1OfInteger& theNumCoeffPerCurve,
                                                const TColStd_Array1OfReal&    theCoefficients,
                                                const TColStd_Array2OfReal&    thePolynomialIntervals,
                                                const TColStd_Array1OfReal&    theTrueIntervals);

  // One piece of degree theDegree (theDegree + 1 coefficients); both
  // intervals hold two values from their lower bounds.
  Standard_EXPORT Convert_CompPolynomialToPoles(const Standard_Integer      theDimension,
                                                const Standard_Integer      theMaxDegree,
                                                const Standard_Integer      theDegree,
                                                const TColStd_Array1OfReal& theCoefficients,
                                                const TColStd_Array1OfReal& thePolynomialIntervals,
                                                const TColStd_Array1OfReal& theTrueIntervals);

  Standard_Boolean IsDone() const noexcept { return myDone; }

  Standard_EXPORT Standard_Integer NbPoles() const;
  // Rows 1..NbPoles, columns 1..Dimension.
  Standard_EXPORT void             Poles(Handle(TColStd_HArray2OfReal)& thePoles) const;
  Standard_EXPORT Standard_Integer Degree() const;
  Standard_EXPORT Standard_Integer NbKnots() const;
  // 1..NbKnots.
  Standard_EXPORT void Knots(Handle(TColStd_HArray1OfReal)& theKnots) const;
  Standard_EXPORT void Multiplicities(Handle(TColStd_HArray1OfInteger)& theMults) const;

private:
  void perform(const Standard_Integer theNumCurves, const Standard_Integer theContinuity,
               const Standard_Integer theDimension, const Standard_Integer theMaxDegree,
               const TColStd_Array1OfInteger& theNumCoeffPerCurve, const TColStd_Array1OfReal& theCoefficients,
               const TColStd_Array2OfReal& thePolynomialIntervals, const TColStd_Array1OfReal& theTrueIntervals);

  Standard_Boolean                 myDone;
  Standard_Integer                 myDegree;
  Handle(TColStd_HArray2OfReal)    myPoles;
  Handle(TColStd_HArray1OfReal)    myKnots;
  Handle(TColStd_HArray1OfInteger) myMults;
};

#endif

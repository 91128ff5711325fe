// A curve of dimension D made of N consecutive polynomial elements: element
// e spans [knots(e), knots(e+1)] and stores its coordinates as coefficients
// in a Hermite-Jacobi base over its own parameter t in [-1, 1],
// t = (2U - (knots(e) + knots(e+1))) / (knots(e+1) - knots(e)).
//
// Coefficient k of coordinate d of element e: in a block of (W+1) D reals
// per element, at offset k D + d - 1 (W the working degree of the base).
// Of the base coefficients, with n the constraint order of the base, rows 0
// and n+1 are the values at the two ends and rows i and n+1+i the
// derivatives of order i there: the curve keeps those relative to t, its
// callers exchange them relative to U (a factor (h/2)^i, h the element's
// length).
//
// Canonical (power-basis) forms of the elements, of their first and second
// derivatives and their whole lengths are computed on demand and kept until
// the element changes; one curve is not used by two threads at once.
#ifndef FEmTool_Curve_HeaderFile
#define FEmTool_Curve_HeaderFile

#include <MMgt_TShared.hxx>
#include <PLib_Base.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColStd_Array2OfReal.hxx>
#include <TColStd_HArray1OfReal.hxx>

#include <vector>

DEFINE_STANDARD_HANDLE(FEmTool_Curve, MMgt_TShared)

class FEmTool_Curve : public MMgt_TShared
{
public:
  DEFINE_STANDARD_ALLOC

  // theBase must be a PLib_HermitJacobi (else Standard_ConstructionError
  // "FEmTool_Curve"); every element starts at its working degree.  The
  // knots are to be filled by the caller (Knots); theTolerance is not used.
  Standard_EXPORT FEmTool_Curve(const Standard_Integer theDimension, const Standard_Integer theNbElements,
                                const Handle(PLib_Base)& theBase, const Standard_Real theTolerance);

  // The knots, 1..N+1, strictly increasing once filled.
  Standard_EXPORT TColStd_Array1OfReal& Knots() const;

  // Rows LowerRow()..LowerRow()+Degree(e) of theCoeffs (columns: the D
  // coordinates from LowerCol()) become the coefficients of element e, the
  // derivative rows given relative to U.  Standard_OutOfRange "" for e
  // outside 1..N.
  Standard_EXPORT void SetElement(const Standard_Integer theIndexOfElement, const TColStd_Array2OfReal& theCoeffs);

  // The reverse of SetElement.
  Standard_EXPORT void GetElement(const Standard_Integer theIndexOfElement, TColStd_Array2OfReal& theCoeffs);

  // C(U), dC/dU, d2C/dU2 into D entries from the array's lower index.  U
  // outside the knots extrapolates the first or last element; at an inner
  // knot the element of the previous evaluation is kept when it holds U,
  // else the left-hand one is taken.
  Standard_EXPORT void D0(const Standard_Real theU, TColStd_Array1OfReal& thePnt);
  Standard_EXPORT void D1(const Standard_Real theU, TColStd_Array1OfReal& theVec);
  Standard_EXPORT void D2(const Standard_Real theU, TColStd_Array1OfReal& theVec);

  // Arc length between theFirstU <= theLastU (Standard_OutOfRange
  // "FEmTool_Curve::Length" otherwise).
  Standard_EXPORT void Length(const Standard_Real theFirstU, const Standard_Real theLastU, Standard_Real& theLength);

  // The power-basis coefficients in t of every element (N blocks of
  // (W+1) D reals) from theCoeffs.Lower().
  Standard_EXPORT void GetPolynom(TColStd_Array1OfReal& theCoeffs);

  Standard_EXPORT Standard_Integer NbElements() const;
  Standard_EXPORT Standard_Integer Dimension() const;
  Standard_EXPORT Handle(PLib_Base) Base() const;

  Standard_EXPORT Standard_Integer Degree(const Standard_Integer theIndexOfElement) const;

  // Standard_OutOfRange "FEmTool_Curve::SetDegree" above W.
  Standard_EXPORT void SetDegree(const Standard_Integer theIndexOfElement, const Standard_Integer theDegree);

  // Lowers the degree of element e as far as the base allows within
  // theTolerance, never below 2n + 1 and never up; the coefficients above
  // the new degree stop counting.  theMaxErr is the deviation the base
  // reports.
  Standard_EXPORT void ReduceDegree(const Standard_Integer theIndexOfElement, const Standard_Real theTolerance,
                                    Standard_Integer& theNewDegree, Standard_Real& theMaxErr);

  DEFINE_STANDARD_RTTI(FEmTool_Curve)

private:
  void update(const Standard_Integer theElement, const Standard_Integer theOrder);
  // The derivative of order theOrder (0..2) with respect to U.
  void evaluate(const Standard_Real theU, const Standard_Integer theOrder, TColStd_Array1OfReal& theOut);
  // Finds the element of theU (cached) and returns the local parameter.
  Standard_Real locate(const Standard_Real theU);
  // Drops the caches of element e.
  void invalidate(const Standard_Integer theElement);
  // Whole length of element e, computed once.
  Standard_Real elementLength(const Standard_Integer theElement);
  Standard_Real localParameter(const Standard_Integer theElement, const Standard_Real theU) const;

  Standard_Integer              myNbElements;
  Standard_Integer              myDimension;
  Handle(PLib_Base)             myBase;
  Handle(TColStd_HArray1OfReal) myKnots;
  TColStd_Array1OfInteger       myDegree;
  std::vector<Standard_Real>    myCoeff;     // base coefficients
  std::vector<Standard_Real>    myPoly;      // canonical coefficients
  std::vector<Standard_Real>    myDeri;      // of dC/dt
  std::vector<Standard_Real>    myDsecn;     // of d2C/dt2
  std::vector<char>             myHasPoly, myHasDeri, myHasSecn; // per element, from 0
  std::vector<Standard_Real>    myLength;    // whole lengths, -1 when not computed
  Standard_Real                 myUFirst, myULast, myInvLength, myUSum;
  Standard_Integer              myCachedElement; // 0: none
  Standard_Integer              myWorkDegree;
  Standard_Integer              myNivConstr;
};

#endif

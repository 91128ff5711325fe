// The real roots of a polynomial of degree at most 4, given by its
// coefficients from the highest degree down.
//
// A leading coefficient equal to zero lowers the degree, as often as needed.
// All coefficients zero: every number is a root (HasInfiniteRoots), and
// NbSolutions and Value raise StdFail_InfiniteSolutions " ".  A non-zero
// constant, or a polynomial without real root, is done with 0 solutions.
// The roots are given in increasing order, a multiple root once; each is
// correct to rounding of the polynomial's evaluation.  Non-finite
// coefficients leave the solve not done (NbSolutions and Value then raise
// StdFail_NotDone " ").  Value(i) for i outside 1..NbSolutions raises
// Standard_RangeError " ".
#ifndef math_DirectPolynomialRoots_HeaderFile
#define math_DirectPolynomialRoots_HeaderFile

#include <Standard_DefineAlloc.hxx>
#include <Standard_OStream.hxx>
#include <Standard_Real.hxx>

class math_DirectPolynomialRoots
{
public:
  DEFINE_STANDARD_ALLOC

  // A x^4 + B x^3 + C x^2 + D x + E
  Standard_EXPORT math_DirectPolynomialRoots(const Standard_Real theA, const Standard_Real theB,
                                             const Standard_Real theC, const Standard_Real theD,
                                             const Standard_Real theE);
  // A x^3 + B x^2 + C x + D
  Standard_EXPORT math_DirectPolynomialRoots(const Standard_Real theA, const Standard_Real theB,
                                             const Standard_Real theC, const Standard_Real theD);
  // A x^2 + B x + C
  Standard_EXPORT math_DirectPolynomialRoots(const Standard_Real theA, const Standard_Real theB,
                                             const Standard_Real theC);
  Standard_Boolean IsDone() const noexcept { return myDone; }
  Standard_Boolean HasInfiniteRoots() const noexcept { return myInfinite; }

  Standard_EXPORT Standard_Integer NbSolutions() const;
  Standard_EXPORT Standard_Real    Value(const Standard_Integer theIndex) const;

  Standard_EXPORT void Dump(Standard_OStream& theStream) const;

private:
  void perform(const Standard_Real* theCoef, const Standard_Integer theDegree);

  Standard_Real    myRoots[4];
  Standard_Integer myNbSol;
  Standard_Boolean myDone;
  Standard_Boolean myInfinite;
};

#endif

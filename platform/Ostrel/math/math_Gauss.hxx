// LU decomposition of a square matrix with partial pivoting, for solving
// linear systems and computing the determinant and the inverse.
//
// The decomposition runs in the constructor.  It is not done when a pivot
// is not larger than MinPivot in absolute value, or when it is lost in
// rounding (not larger than a few units of the last place of the largest
// entry of its row): the matrix is then singular for all practical purposes,
// even if MinPivot is tiny.  One decomposition serves any number of right-hand
// sides.  Solving with a decomposition that is not done raises StdFail_NotDone.
#ifndef math_Gauss_HeaderFile
#define math_Gauss_HeaderFile

#include <math_Matrix.hxx>

#include <vector>

class math_Gauss
{
public:
  DEFINE_STANDARD_ALLOC

  // A matrix that is not square raises Standard_DimensionError.
  Standard_EXPORT math_Gauss(const math_Matrix& theA, const Standard_Real theMinPivot = 1.0e-20);

  Standard_Boolean IsDone() const noexcept { return myDone; }

  // theX set to the solution of A X = theB (lengths: the order of A).
  Standard_EXPORT void Solve(const math_Vector& theB, math_Vector& theX) const;
  // theB replaced by the solution of A X = theB.
  Standard_EXPORT void Solve(math_Vector& theB) const;

  Standard_EXPORT Standard_Real Determinant() const;

  // theInv set to the inverse of A (square, of the order of A; entry (i, j)
  // of the inverse at position (i, j) of theInv).
  Standard_EXPORT void Invert(math_Matrix& theInv) const;

  Standard_EXPORT void Dump(Standard_OStream& theStream) const;

private:
  void check() const;
  void solveInPlace(Standard_Real* theX) const;

  std::vector<Standard_Real>    myLU;
  std::vector<Standard_Integer> myPerm; // original row of each row of the factors
  std::vector<Standard_Integer> mySwap; // row exchanged with row k at step k
  Standard_Integer              myN;
  Standard_Real                 myDetSign;
  Standard_Boolean              myDone;
};

#endif

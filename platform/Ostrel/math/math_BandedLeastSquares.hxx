// Least-squares solution of an over-determined linear system A X = B whose
// rows each hold at most W consecutive non-zero entries (a band of width W),
// by Givens rotations into a banded upper-triangular factor R, one column of
// X per right-hand side.
//
// The rows are added one by one; a row's entries lie at the columns
// theFirst .. theFirst + W - 1 (numbered from 1; entries past the last
// column must be zero).  Rows may come in any order, but rows that come by
// non-decreasing first column cost O(W^2 + W NbRhs) each, so that the whole
// solve is linear in the number of rows; a row whose first column is below
// an earlier one's is carried through the factor up to the last column it
// reaches.  Memory is O(NbUnknowns (W + NbRhs)).
//
// Solve fails (false) on the same conditions as math_Householder: a column
// whose remaining part after the rotations (the diagonal of R) is not larger
// than theEPS, or is lost in rounding, relative to the column's original
// norm; a column that no row reaches; a non-finite entry or solution.
#ifndef math_BandedLeastSquares_HeaderFile
#define math_BandedLeastSquares_HeaderFile

#include <Standard_Boolean.hxx>
#include <Standard_DefineAlloc.hxx>
#include <Standard_Integer.hxx>
#include <Standard_Real.hxx>

#include <vector>

class math_BandedLeastSquares
{
public:
  DEFINE_STANDARD_ALLOC

  // Standard_DimensionError when a count is below 1.
  Standard_EXPORT math_BandedLeastSquares(const Standard_Integer theNbUnknowns, const Standard_Integer theBandWidth,
                                          const Standard_Integer theNbRhs);

  // Starts again with no row for a system of these sizes, keeping the
  // memory already taken when it suffices (a solver that serves fit after
  // fit).  Standard_DimensionError when a count is below 1.
  Standard_EXPORT void Reset(const Standard_Integer theNbUnknowns, const Standard_Integer theBandWidth,
                             const Standard_Integer theNbRhs);

  // Adds the row of theValues[0 .. W - 1] at columns theFirst .. theFirst +
  // W - 1 and right-hand sides theRhs[0 .. NbRhs - 1].  Standard_OutOfRange
  // when theFirst is outside 1 .. NbUnknowns.
  Standard_EXPORT void AddRow(const Standard_Integer theFirst, const Standard_Real* theValues,
                              const Standard_Real* theRhs);

  // Solves the rows added so far; the factor is kept, so that rows can
  // still be added and solved again.
  Standard_EXPORT Standard_Boolean Solve(const Standard_Real theEPS = 1.0e-20);

  Standard_Boolean IsDone() const noexcept { return myDone; }

  // Unknown theUnknown (1 .. NbUnknowns) of right-hand side theRhs
  // (1 .. NbRhs); StdFail_NotDone before a successful Solve.
  Standard_EXPORT Standard_Real Value(const Standard_Integer theUnknown, const Standard_Integer theRhs) const;

  Standard_Integer NbRows() const noexcept { return myNbRows; }

private:
  std::vector<Standard_Real>    myR;        // row k: R(k, k .. k + W - 1)
  std::vector<Standard_Real>    myQtB;      // row k: (Q^T B)(k, 1 .. NbRhs)
  std::vector<Standard_Real>    myColumnSq; // squared norms of the columns of A
  std::vector<Standard_Real>    mySol;      // row k: X(k, 1 .. NbRhs)
  std::vector<Standard_Real>    myRow;      // the row being rotated in
  std::vector<Standard_Real>    myRowRhs;
  std::vector<char>             myFilled;
  Standard_Integer              myN;
  Standard_Integer              myW;
  Standard_Integer              myNbRhs;
  Standard_Integer              myNbRows;
  Standard_Boolean              myFinite;
  Standard_Boolean              myDone;
};

#endif

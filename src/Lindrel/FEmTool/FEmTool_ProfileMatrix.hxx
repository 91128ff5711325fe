// A symmetric matrix of order N in profile (skyline) storage: row i keeps
// its entries from its first stored column first(i) up to the diagonal; the
// entries above the diagonal are the same cells.  The matrix is factorised
// by Cholesky (M = L L^t, L kept in the same profile) and solved with the
// factor.
//
// Storage, with width(i) = i - first(i) and diag(i) the position of (i, i):
// the coefficients row after row, each row from first(i) to the diagonal,
// positions 1..diag(N); entry (i, j), j <= i, sits at diag(i) - (i - j).
// The column links chain the stored entries of each column below the
// diagonal: the link at the position of (i, j) is the next row k > i whose
// profile holds column j, 0 when there is none (the chain of column j
// starts at diag(j)).
#ifndef FEmTool_ProfileMatrix_HeaderFile
#define FEmTool_ProfileMatrix_HeaderFile

#include <FEmTool_SparseMatrix.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array2OfInteger.hxx>
#include <TColStd_HArray1OfInteger.hxx>
#include <TColStd_HArray1OfReal.hxx>

#include <vector>

DEFINE_STANDARD_HANDLE(FEmTool_ProfileMatrix, FEmTool_SparseMatrix)

class FEmTool_ProfileMatrix : public FEmTool_SparseMatrix
{
public:
  DEFINE_STANDARD_ALLOC

  // theFirstIndexes(Lower() + i - 1) is the first stored column of row i,
  // i = 1..N (N the length of the array); row 1 always starts at column 1.
  // An entry outside 1..i raises Standard_ConstructionError
  // "FEmTool_ProfileMatrix".  The coefficients are undefined until Init.
  Standard_EXPORT explicit FEmTool_ProfileMatrix(const TColStd_Array1OfInteger& theFirstIndexes);

  Standard_EXPORT void Init(const Standard_Real theValue) override;

  // The cell of (theI, theJ), which is also that of (theJ, theI).  Raises
  // Standard_OutOfRange "FEmTool_ProfileMatrix::ChangeValue" outside the
  // profile (Standard_OutOfRange without text when max(theI, theJ) is not a
  // row).  The factorisation is not dropped: decompose again after a change.
  Standard_EXPORT Standard_Real& ChangeValue(const Standard_Integer theI, const Standard_Integer theJ) override;

  // Cholesky factorisation; false, nothing usable, as soon as a pivot is
  // below 1e-32.
  Standard_EXPORT Standard_Boolean Decompose() override;

  // Raises Standard_NotImplemented "FEmTool_ProfileMatrix::Solve".
  Standard_EXPORT void Solve(const math_Vector& theB, const math_Vector& theInit, math_Vector& theX,
                             math_Vector& theResidual, const Standard_Real theTolerance,
                             const Standard_Integer theNbIterations) const override;

  // theX = M^-1 theB (N entries each from their lower bounds; theB and theX
  // may be the same vector).  Raises StdFail_NotDone "Decomposition must be
  // done" without a successful Decompose since the last Init.
  Standard_EXPORT void Solve(const math_Vector& theB, math_Vector& theX) const override;

  // Raises Standard_NotImplemented "FEmTool_ProfileMatrix::Prepare".
  Standard_EXPORT Standard_Boolean Prepare() override;

  // theMX = M theX with the stored coefficients (distinct vectors).
  Standard_EXPORT void Multiplied(const math_Vector& theX, math_Vector& theMX) const override;

  Standard_EXPORT Standard_Integer RowNumber() const override;
  Standard_EXPORT Standard_Integer ColNumber() const override;

  // Whether (theI, theJ) lies in the profile (Standard_OutOfRange when
  // max(theI, theJ) is not a row).
  Standard_EXPORT Standard_Boolean IsInProfile(const Standard_Integer theI, const Standard_Integer theJ) const;

  // The coefficients, respectively the factor, on the standard output.
  Standard_EXPORT void OutM() const;
  Standard_EXPORT void OutS() const;

  DEFINE_STANDARD_RTTI(FEmTool_ProfileMatrix)

private:
  Standard_Integer first(const Standard_Integer theI) const { return theI - myWidth[theI]; }
  void             printRows(const Standard_Real* theValues) const;

  TColStd_Array2OfInteger          myProfile;  // row 1: width(i), row 2: diag(i)
  Handle(TColStd_HArray1OfReal)    myCoeff;    // M
  Handle(TColStd_HArray1OfReal)    mySMatrix;  // L
  Handle(TColStd_HArray1OfInteger) myNextCoeff; // column links
  Standard_Boolean                 myIsDecomp;
  // Copies of the two profile rows, numbered from 1, for the inner loops.
  std::vector<Standard_Integer> myWidth, myDiag;
};

#endif

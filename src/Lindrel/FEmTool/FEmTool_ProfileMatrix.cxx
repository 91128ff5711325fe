/*
 * Stores a symmetric matrix by rows of varying width, factorises it and solves systems with the
 * factor. The constructor lays out the profile and links the entries of each column; this layout
 * then serves the coefficients and the factor alike. Callers fill the cells through Init and
 * ChangeValue, call Decompose, then Solve as often as needed. Row parts are read as contiguous
 * runs, and column parts are followed through the links, which skip rows that do not reach the
 * column.
 */
#include <FEmTool_ProfileMatrix.hxx>

#include <Standard_ConstructionError.hxx>
#include <Standard_NotImplemented.hxx>
#include <Standard_OutOfRange.hxx>
#include <StdFail_NotDone.hxx>

#include <cmath>
#include <iostream>

IMPLEMENT_STANDARD_RTTI(FEmTool_ProfileMatrix, FEmTool_SparseMatrix)

namespace
{
// Pivots below this are taken as a failure of the factorisation.
constexpr double THE_MIN_PIVOT = 1.e-32;
} // namespace

FEmTool_ProfileMatrix::FEmTool_ProfileMatrix(const TColStd_Array1OfInteger& theFirstIndexes)
    : myProfile(1, 2, 1, theFirstIndexes.Length()), myIsDecomp(Standard_False)
{
  const Standard_Integer aN = theFirstIndexes.Length();
  // Slot 0 stays unused, so row numbers index both vectors directly.
  myWidth.assign(static_cast<size_t>(aN) + 1, 0);
  myDiag.assign(static_cast<size_t>(aN) + 1, 0);
  myDiag[1] = 1;
  for (Standard_Integer i = 2; i <= aN; ++i)
  {
    // First columns 1, 1, 2, 1 give widths 0, 1, 1, 3 and diagonals at 1, 3, 5, 9, so 9 cells in
    // all. The entry for row 1 is not read.
    const Standard_Integer aFirst = theFirstIndexes(theFirstIndexes.Lower() + i - 1);
    if (aFirst < 1 || aFirst > i)
      Standard_ConstructionError::Raise("FEmTool_ProfileMatrix");
    myWidth[i] = i - aFirst;
    myDiag[i]  = myDiag[i - 1] + myWidth[i] + 1;
  }
  for (Standard_Integer i = 1; i <= aN; ++i)
  {
    // ChangeValue and IsInProfile read this array while the loops read the vectors, so both must
    // hold the same numbers.
    myProfile(1, i) = myWidth[i];
    myProfile(2, i) = myDiag[i];
  }

  // Column links, rows from the bottom: aNextRow[j] is the smallest row
  // below the current one whose profile holds column j.
  const Standard_Integer aSize = myDiag[aN];
  myNextCoeff                  = new TColStd_HArray1OfInteger(1, aSize);
  // Shifted by one so that positions counted from 1 index the raw pointer; the other methods do
  // the same.
  Standard_Integer*             aLinks = &myNextCoeff->ChangeValue(1) - 1;
  std::vector<Standard_Integer> aNextRow(static_cast<size_t>(aN) + 1, 0);
  for (Standard_Integer i = aN; i >= 1; --i)
    for (Standard_Integer j = first(i); j <= i; ++j)
    {
      // Going upwards, aNextRow[j] still holds the row met just before, the next one down. For
      // first columns 1, 1, 2, 1 the links are 2, 4, 3, 4, 4, 0, 0, 0, 0.
      aLinks[myDiag[i] - (i - j)] = aNextRow[j];
      aNextRow[j]                 = i;
    }

  // The factor can share the layout because Cholesky creates no nonzero entry left of a row's
  // first stored column.
  myCoeff   = new TColStd_HArray1OfReal(1, aSize);
  mySMatrix = new TColStd_HArray1OfReal(1, aSize);
}

//=================================================================================================

void FEmTool_ProfileMatrix::Init(const Standard_Real theValue)
{
  // The old factor stays in memory, but the cleared flag makes Solve refuse it.
  myCoeff->Init(theValue);
  myIsDecomp = Standard_False;
}

//=================================================================================================

Standard_Real& FEmTool_ProfileMatrix::ChangeValue(const Standard_Integer theI, const Standard_Integer theJ)
{
  // The larger index is the row, since only the lower triangle is stored. With diagonals at 1, 3,
  // 5, 9, both (4, 2) and (2, 4) lead to position 9 - 2 = 7.
  const Standard_Integer aRow  = theI > theJ ? theI : theJ;
  const Standard_Integer aDist = theI > theJ ? theI - theJ : theJ - theI;
  // Without this test the position would fall into an earlier row: with the same layout, (3, 1)
  // would give 5 - 2 = 3, the cell of (2, 2).
  if (aDist > myProfile(1, aRow))
    Standard_OutOfRange::Raise("FEmTool_ProfileMatrix::ChangeValue");
  return myCoeff->ChangeValue(myProfile(2, aRow) - aDist);
}

Standard_Boolean FEmTool_ProfileMatrix::IsInProfile(const Standard_Integer theI, const Standard_Integer theJ) const
{
  // Applies the same rule as ChangeValue, so a true answer means the cell can be fetched there.
  const Standard_Integer aRow  = theI > theJ ? theI : theJ;
  const Standard_Integer aDist = theI > theJ ? theI - theJ : theJ - theI;
  return aDist <= myProfile(1, aRow);
}

//=================================================================================================

Standard_Boolean FEmTool_ProfileMatrix::Decompose()
{
  // Cleared first, so that an early return on a bad pivot leaves Solve refusing to run.
  myIsDecomp                   = Standard_False;
  const Standard_Integer aN    = RowNumber();
  const Standard_Real*   anA   = &myCoeff->Value(1) - 1;
  Standard_Real*         aL    = &mySMatrix->ChangeValue(1) - 1;
  const Standard_Integer* aLink = &myNextCoeff->Value(1) - 1;
  // After a failure, the columns not reached hold zeros rather than values of an earlier factor.
  mySMatrix->Init(0.0);
  for (Standard_Integer i = 1; i <= aN; ++i)
  {
    // Step i completes column i of L. It reads row i left of the diagonal, whose cells were
    // written in the steps of those columns. For M = (4 2; 2 5), step 1 gives 2 and 2 / 2 = 1, and
    // step 2 gives sqrt(5 - 1) = 2.
    const Standard_Integer aDi    = myDiag[i];
    const Standard_Integer aFirst = first(i);
    // L(i, j) sits at aDi - i + j.
    Standard_Real aPivot = anA[aDi];
    for (Standard_Integer p = aDi - (i - aFirst); p < aDi; ++p)
      aPivot -= aL[p] * aL[p];
    if (!(aPivot >= THE_MIN_PIVOT)) // a pivot that is not a number fails too
      return Standard_False;
    const Standard_Real aLii = std::sqrt(aPivot);
    aL[aDi]                  = aLii;

    for (Standard_Integer k = aLink[aDi]; k != 0;)
    {
      const Standard_Integer aPos = myDiag[k] - (k - i); // (k, i)
      // Cells before either row's first column are zero and not stored, so the product of the two
      // rows starts at the later of both.
      const Standard_Integer aM   = first(k) > aFirst ? first(k) : aFirst;
      Standard_Real          aSum = anA[aPos];
      // L(k, j) at aPos - (i - j), L(i, j) at aDi - (i - j).
      for (Standard_Integer j = aM; j < i; ++j)
        aSum -= aL[aPos - (i - j)] * aL[aDi - (i - j)];
      aL[aPos] = aSum / aLii;
      // The link at (k, i) leads to the next row holding column i; 0 ends the column.
      k        = aLink[aPos];
    }
  }
  myIsDecomp = Standard_True;
  return Standard_True;
}

//=================================================================================================

void FEmTool_ProfileMatrix::Solve(const math_Vector&, const math_Vector&, math_Vector&, math_Vector&,
                                  const Standard_Real, const Standard_Integer) const
{
  Standard_NotImplemented::Raise("FEmTool_ProfileMatrix::Solve");
}

Standard_Boolean FEmTool_ProfileMatrix::Prepare()
{
  Standard_NotImplemented::Raise("FEmTool_ProfileMatrix::Prepare");
  return Standard_False;
}

void FEmTool_ProfileMatrix::Solve(const math_Vector& theB, math_Vector& theX) const
{
  // Also refuses after a failed Decompose, whose factor is incomplete.
  if (!myIsDecomp)
    StdFail_NotDone::Raise("Decomposition must be done");
  const Standard_Integer  aN    = RowNumber();
  const Standard_Real*    aL    = &mySMatrix->Value(1) - 1;
  const Standard_Integer* aLink = &myNextCoeff->Value(1) - 1;
  const Standard_Real*    aB    = theB.Data() - 1;
  Standard_Real*          aX    = theX.ChangeData() - 1;

  // L y = b.
  for (Standard_Integer i = 1; i <= aN; ++i)
  {
    // Reads b(i) before writing x(i) and needs no earlier b again, which is why both may be one
    // vector. With the factor (2; 1 2) and b = (8, 8), y is 8 / 2 = 4 and (8 - 4) / 2 = 2.
    const Standard_Integer aDi  = myDiag[i];
    Standard_Real          aSum = aB[i];
    for (Standard_Integer j = first(i); j < i; ++j)
      aSum -= aL[aDi - (i - j)] * aX[j];
    aX[i] = aSum / aL[aDi];
  }
  // L^t x = y, column i of L walked by its links.
  for (Standard_Integer i = aN; i >= 1; --i)
  {
    // Here x(i) still holds y(i), while the entries below are final, so the loop must run upwards.
    // From y = (4, 2) it gives x(2) = 2 / 2 = 1 and x(1) = (4 - 1) / 2 = 1.5.
    Standard_Real aSum = aX[i];
    for (Standard_Integer k = aLink[myDiag[i]]; k != 0;)
    {
      const Standard_Integer aPos = myDiag[k] - (k - i);
      aSum -= aL[aPos] * aX[k];
      k = aLink[aPos];
    }
    aX[i] = aSum / aL[myDiag[i]];
  }
}

//=================================================================================================

void FEmTool_ProfileMatrix::Multiplied(const math_Vector& theX, math_Vector& theMX) const
{
  const Standard_Integer  aN    = RowNumber();
  const Standard_Real*    anA   = &myCoeff->Value(1) - 1;
  const Standard_Integer* aLink = &myNextCoeff->Value(1) - 1;
  const Standard_Real*    aX    = theX.Data() - 1;
  Standard_Real*          aMX   = theMX.ChangeData() - 1;
  for (Standard_Integer i = 1; i <= aN; ++i)
  {
    // The stored row supplies columns up to the diagonal. Those right of it come from the cells
    // (k, i) below, equal by symmetry. The coefficients are used, not the factor, so no Decompose
    // is needed.
    const Standard_Integer aDi  = myDiag[i];
    Standard_Real          aSum = 0.0;
    for (Standard_Integer j = first(i); j <= i; ++j)
      aSum += anA[aDi - (i - j)] * aX[j];
    for (Standard_Integer k = aLink[aDi]; k != 0;)
    {
      const Standard_Integer aPos = myDiag[k] - (k - i);
      aSum += anA[aPos] * aX[k];
      k = aLink[aPos];
    }
    // Later rows still read x(i), so writing into the same vector would spoil their sums.
    aMX[i] = aSum;
  }
}

//=================================================================================================

Standard_Integer FEmTool_ProfileMatrix::RowNumber() const
{
  // The profile array has two rows and one column per matrix row, so its row length is N.
  return myProfile.RowLength();
}

Standard_Integer FEmTool_ProfileMatrix::ColNumber() const
{
  return RowNumber();
}

//=================================================================================================

void FEmTool_ProfileMatrix::printRows(const Standard_Real* theValues) const
{
  const Standard_Integer aN = RowNumber();
  for (Standard_Integer i = 1; i <= aN; ++i)
  {
    // Columns before the profile print as 0 to keep the lower triangle aligned by column; the
    // upper triangle is not printed.
    for (Standard_Integer j = 1; j < first(i); ++j)
      std::cout << "0 ";
    for (Standard_Integer j = first(i); j <= i; ++j)
      std::cout << theValues[myDiag[i] - (i - j)] << " ";
    std::cout << std::endl;
  }
}

void FEmTool_ProfileMatrix::OutM() const
{
  std::cout << "Matrix A" << std::endl;
  printRows(&myCoeff->Value(1) - 1);
  std::cout << "NextCoeff" << std::endl;
  // Links appear in storage order, one per stored cell, not arranged by row.
  for (Standard_Integer p = 1; p <= myNextCoeff->Length(); ++p)
    std::cout << myNextCoeff->Value(p) << " ";
  std::cout << std::endl;
}

void FEmTool_ProfileMatrix::OutS() const
{
  std::cout << "Matrix S" << std::endl;
  printRows(&mySMatrix->Value(1) - 1);
}

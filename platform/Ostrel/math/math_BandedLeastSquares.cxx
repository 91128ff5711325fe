/*
 * Folds each row of the system into a banded triangular factor and its rotated right-hand sides by
 * Givens rotations, so the rows themselves are not kept. AddRow does that work and can be called
 * again after Solve, which only checks the diagonal and substitutes backwards without changing the
 * factor. A non-finite entry sets a flag that blocks both until the next Reset.
 */
#include <math_BandedLeastSquares.hxx>

#include <StdFail_NotDone.hxx>
#include <Standard_DimensionError.hxx>
#include <Standard_OutOfRange.hxx>

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace
{
// sqrt(a^2 + b^2): the plain formula where the squares can neither overflow
// nor underflow, std::hypot (much slower) elsewhere.
inline Standard_Real length(const Standard_Real theA, const Standard_Real theB)
{
  // Squares of numbers within these limits stay between 1e-300 and 1e300. Only the larger
  // magnitude matters: if the smaller one's square underflows, it is negligible in the sum.
  const Standard_Real aMax = std::max(std::fabs(theA), std::fabs(theB));
  if (aMax > 1.0e-150 && aMax < 1.0e150)
    return std::sqrt(theA * theA + theB * theB);
  return std::hypot(theA, theB);
}
} // namespace

math_BandedLeastSquares::math_BandedLeastSquares(const Standard_Integer theNbUnknowns,
                                                 const Standard_Integer theBandWidth,
                                                 const Standard_Integer theNbRhs)
    : myN(0),
      myW(0),
      myNbRhs(0),
      myNbRows(0),
      myFinite(Standard_True),
      myDone(Standard_False)
{
  Reset(theNbUnknowns, theBandWidth, theNbRhs);
}

void math_BandedLeastSquares::Reset(const Standard_Integer theNbUnknowns, const Standard_Integer theBandWidth,
                                    const Standard_Integer theNbRhs)
{
  // Checked before any member changes, so a refused Reset leaves the previous system intact.
  if (theNbUnknowns < 1 || theBandWidth < 1 || theNbRhs < 1)
    Standard_DimensionError::Raise("math_BandedLeastSquares");
  myN      = theNbUnknowns;
  myW      = theBandWidth;
  myNbRhs  = theNbRhs;
  myNbRows = 0;
  myFinite = Standard_True;
  myDone   = Standard_False;
  const std::size_t aN = static_cast<std::size_t>(myN);
  myR.assign(aN * static_cast<std::size_t>(myW), 0.0);
  myQtB.assign(aN * static_cast<std::size_t>(myNbRhs), 0.0);
  myColumnSq.assign(aN, 0.0);
  mySol.assign(aN * static_cast<std::size_t>(myNbRhs), 0.0);
  myRow.assign(2 * static_cast<std::size_t>(myW), 0.0);
  myRowRhs.assign(static_cast<std::size_t>(myNbRhs), 0.0);
  myFilled.assign(aN, 0);
}

void math_BandedLeastSquares::AddRow(const Standard_Integer theFirst, const Standard_Real* theValues,
                                     const Standard_Real* theRhs)
{
  if (theFirst < 1 || theFirst > myN)
    Standard_OutOfRange::Raise("math_BandedLeastSquares::AddRow");
  // A new row makes the last solution out of date, so Value raises until Solve succeeds again.
  myDone = Standard_False;
  ++myNbRows;
  Standard_Real* const aRow = myRow.data();
  Standard_Real* const aRhs = myRowRhs.data();
  for (Standard_Integer j = 0; j < myW; ++j)
  {
    aRow[j] = theValues[j];
    // The norms are summed from the entries as given, before any rotation, because Solve measures
    // the diagonal of R against the original size of the column.
    if (theFirst + j <= myN)
      myColumnSq[theFirst - 1 + j] += aRow[j] * aRow[j];
    if (!std::isfinite(aRow[j]))
      myFinite = Standard_False;
  }
  for (Standard_Integer c = 0; c < myNbRhs; ++c)
  {
    aRhs[c] = theRhs[c];
    if (!std::isfinite(aRhs[c]))
      myFinite = Standard_False;
  }
  if (!myFinite)
    return;

  // The row's window aRow[0 .. W - 1] covers the columns k .. k + W - 1;
  // the window moves on by one column per step by moving its start in a
  // buffer of 2 W entries, copied back to the front once every W steps.
  Standard_Real* aWin = aRow;
  for (Standard_Integer k = theFirst; k <= myN; ++k)
  {
    // A window of zeros has nothing left to eliminate, and the columns still to enter it bring
    // only zeros, so the row is finished.
    Standard_Boolean anEmpty = Standard_True;
    for (Standard_Integer j = 0; j < myW && anEmpty; ++j)
      anEmpty = aWin[j] == 0.0;
    if (anEmpty)
      return;
    Standard_Real* const aRk  = &myR[static_cast<std::size_t>(k - 1) * myW];
    Standard_Real* const aBk  = &myQtB[static_cast<std::size_t>(k - 1) * myNbRhs];
    if (!myFilled[k - 1])
    {
      // A free row of the factor takes the window as it is.
      for (Standard_Integer j = 0; j < myW; ++j)
        aRk[j] = aWin[j];
      for (Standard_Integer c = 0; c < myNbRhs; ++c)
        aBk[c] = aRhs[c];
      myFilled[k - 1] = 1;
      return;
    }
    if (aWin[0] != 0.0)
    {
      // aRho is positive because aWin[0] is not zero, even if the diagonal of R is. For 3 in R and
      // 4 in the row, aRho = 5, aC = 0.6 and aS = 0.8, and the row's entry becomes 0.6 * 4 - 0.8 *
      // 3 = 0. That zero is not stored, since the window leaves this column next.
      const Standard_Real aRho = length(aRk[0], aWin[0]);
      const Standard_Real aC = aRk[0] / aRho, aS = aWin[0] / aRho;
      aRk[0]                 = aRho;
      for (Standard_Integer j = 1; j < myW; ++j)
      {
        // Both new values need the old entry of R, so it is saved before being overwritten.
        const Standard_Real aR = aRk[j];
        aRk[j]                 = aC * aR + aS * aWin[j];
        aWin[j]                = aC * aWin[j] - aS * aR;
      }
      for (Standard_Integer c = 0; c < myNbRhs; ++c)
      {
        const Standard_Real aB = aBk[c];
        aBk[c]                 = aC * aB + aS * aRhs[c];
        aRhs[c]                = aC * aRhs[c] - aS * aB;
      }
    }
    // The window moves on by one column.
    if (aWin == aRow + myW)
    {
      // For W = 3 the window starts at 0, 1, 2, 3 and then at 0 again: entries 4 and 5 move to 0
      // and 1.
      for (Standard_Integer j = 1; j < myW; ++j)
        aRow[j - 1] = aWin[j];
      aWin = aRow;
    }
    else
      ++aWin;
    // The column that enters lies outside the row's band; without this zero the window would pick
    // up a stale value from the buffer.
    aWin[myW - 1] = 0.0;
  }
}

Standard_Boolean math_BandedLeastSquares::Solve(const Standard_Real theEPS)
{
  myDone = Standard_False;
  if (!myFinite || myNbRows < myN)
    return Standard_False;
  // With 100 rows this is about 8.9e-14: a diagonal no larger than that fraction of its column's
  // norm is taken as rounding noise.
  const Standard_Real aRoundOff = 4.0 * myNbRows * DBL_EPSILON;
  for (Standard_Integer k = 0; k < myN; ++k)
  {
    const Standard_Real aDiag = std::fabs(myR[static_cast<std::size_t>(k) * myW]);
    const Standard_Real aOrig = std::sqrt(myColumnSq[k]);
    if (!myFilled[k] || !(aDiag > theEPS * aOrig) || aDiag <= aRoundOff * aOrig || aDiag == 0.0)
      return Standard_False;
  }
  for (Standard_Integer c = 0; c < myNbRhs; ++c)
    for (Standard_Integer k = myN - 1; k >= 0; --k)
    {
      const Standard_Real* const aRk  = &myR[static_cast<std::size_t>(k) * myW];
      Standard_Real              aSum = myQtB[static_cast<std::size_t>(k) * myNbRhs + c];
      for (Standard_Integer j = 1; j < myW && k + j < myN; ++j)
        aSum -= aRk[j] * mySol[static_cast<std::size_t>(k + j) * myNbRhs + c];
      const Standard_Real aX = aSum / aRk[0];
      // mySol may be partly overwritten at this point, but myDone is still false and Value will
      // not return it.
      if (!std::isfinite(aX))
        return Standard_False;
      mySol[static_cast<std::size_t>(k) * myNbRhs + c] = aX;
    }
  myDone = Standard_True;
  return Standard_True;
}

Standard_Real math_BandedLeastSquares::Value(const Standard_Integer theUnknown, const Standard_Integer theRhs) const
{
  if (!myDone)
    StdFail_NotDone::Raise("math_BandedLeastSquares::Value");
  if (theUnknown < 1 || theUnknown > myN || theRhs < 1 || theRhs > myNbRhs)
    Standard_OutOfRange::Raise("math_BandedLeastSquares::Value");
  return mySol[static_cast<std::size_t>(theUnknown - 1) * myNbRhs + theRhs - 1];
}

/*
 * Factors a square matrix once, by Gaussian elimination with row exchanges, then reuses the
 * factors for solving, inverting and the determinant. Both triangles share myLU: multipliers below
 * the diagonal, whose own unit diagonal is implied, and the upper factor on and above it. The row
 * order is kept twice, as a final permutation for copying and as a list of exchanges for working
 * in place. Solve and Invert raise when the factorization did not finish.
 */
#include <math_Gauss.hxx>

#include <StdFail_NotDone.hxx>

#include <cfloat>
#include <cmath>
#include <utility>

math_Gauss::math_Gauss(const math_Matrix& theA, const Standard_Real theMinPivot)
    : myN(theA.RowNumber()), myDetSign(1.0), myDone(Standard_False)
{
  if (theA.RowNumber() != theA.ColNumber())
    Standard_DimensionError::Raise(" ");
  const Standard_Integer aN = myN;
  myLU.assign(theA.Data(), theA.Data() + static_cast<Standard_Size>(aN) * aN);
  myPerm.resize(static_cast<Standard_Size>(aN));
  mySwap.resize(static_cast<Standard_Size>(aN));
  // Largest magnitude of each row before elimination, indexed by original row number.
  std::vector<Standard_Real> aRowScale(static_cast<Standard_Size>(aN), 0.0);
  for (Standard_Integer i = 0; i < aN; ++i)
  {
    myPerm[i] = i;
    for (Standard_Integer j = 0; j < aN; ++j)
      aRowScale[i] = std::fmax(aRowScale[i], std::fabs(myLU[static_cast<Standard_Size>(i) * aN + j]));
    if (!std::isfinite(aRowScale[i]))
      return;
  }
  const Standard_Real aRoundOff = 4.0 * aN * DBL_EPSILON;
  Standard_Real*      aA        = myLU.data();
  for (Standard_Integer k = 0; k < aN; ++k)
  {
    Standard_Integer aPiv = k;
    Standard_Real    aMax = std::fabs(aA[static_cast<Standard_Size>(k) * aN + k]);
    for (Standard_Integer i = k + 1; i < aN; ++i)
    {
      const Standard_Real aV = std::fabs(aA[static_cast<Standard_Size>(i) * aN + k]);
      if (aV > aMax)
      {
        aMax = aV;
        aPiv = i;
      }
    }
    // The negated test also rejects a NaN aMax. The second test rejects a pivot lost in rounding:
    // for 2 rows and a row scale of 1000 the limit is about 1.8e-12. Scales stay in original
    // order, hence the lookup through myPerm.
    if (!(aMax > theMinPivot) || aMax <= aRoundOff * aRowScale[myPerm[aPiv]])
      return;
    if (aPiv != k)
    {
      // The full row moves, including multipliers already stored left of column k, so they stay
      // with their row.
      for (Standard_Integer j = 0; j < aN; ++j)
        std::swap(aA[static_cast<Standard_Size>(k) * aN + j], aA[static_cast<Standard_Size>(aPiv) * aN + j]);
      std::swap(myPerm[k], myPerm[aPiv]);
      myDetSign = -myDetSign;
    }
    mySwap[k] = aPiv;
    const Standard_Real  aPivot = aA[static_cast<Standard_Size>(k) * aN + k];
    const Standard_Real* aRowK  = aA + static_cast<Standard_Size>(k) * aN;
    for (Standard_Integer i = k + 1; i < aN; ++i)
    {
      Standard_Real*      aRowI = aA + static_cast<Standard_Size>(i) * aN;
      const Standard_Real aF    = aRowI[k] / aPivot;
      // The multiplier takes the place of the entry that elimination turns to zero.
      aRowI[k]                  = aF;
      if (aF == 0.0)
        continue;
      for (Standard_Integer j = k + 1; j < aN; ++j)
        aRowI[j] -= aF * aRowK[j];
    }
  }
  myDone = Standard_True;
}

void math_Gauss::check() const
{
  if (!myDone)
    StdFail_NotDone::Raise(" ");
}

// Forward substitution, then back substitution, overwriting theX. The first loop needs no division
// because the lower factor has a unit diagonal.
void math_Gauss::solveInPlace(Standard_Real* theX) const
{
  // theX holds the permuted right-hand side.
  const Standard_Integer aN = myN;
  const Standard_Real*   aA = myLU.data();
  for (Standard_Integer i = 1; i < aN; ++i)
  {
    Standard_Real        aSum = theX[i];
    const Standard_Real* aRow = aA + static_cast<Standard_Size>(i) * aN;
    for (Standard_Integer j = 0; j < i; ++j)
      aSum -= aRow[j] * theX[j];
    theX[i] = aSum;
  }
  for (Standard_Integer i = aN - 1; i >= 0; --i)
  {
    Standard_Real        aSum = theX[i];
    const Standard_Real* aRow = aA + static_cast<Standard_Size>(i) * aN;
    for (Standard_Integer j = i + 1; j < aN; ++j)
      aSum -= aRow[j] * theX[j];
    theX[i] = aSum / aRow[i];
  }
}

void math_Gauss::Solve(const math_Vector& theB, math_Vector& theX) const
{
  check();
  if (theB.Length() != myN || theX.Length() != myN)
    Standard_DimensionError::Raise(" ");
  // The permuted copy below would read entries it had already overwritten if both arguments were
  // the same vector.
  if (&theB == &theX)
  {
    Solve(theX);
    return;
  }
  Standard_Real* aX = theX.ChangeData();
  for (Standard_Integer i = 0; i < myN; ++i)
    aX[i] = theB.Data()[myPerm[i]];
  solveInPlace(aX);
}

void math_Gauss::Solve(math_Vector& theB) const
{
  check();
  if (theB.Length() != myN)
    Standard_DimensionError::Raise(" ");
  // The row exchanges of the elimination, in their order.
  Standard_Real* aX = theB.ChangeData();
  // Replaying the exchanges gives the same order as myPerm without a second vector.
  for (Standard_Integer k = 0; k < myN; ++k)
    if (mySwap[k] != k)
      std::swap(aX[k], aX[mySwap[k]]);
  solveInPlace(aX);
}

Standard_Real math_Gauss::Determinant() const
{
  // An unfinished factorization answers 0 here instead of raising.
  if (!myDone)
    return 0.0;
  // Each row exchange flips the sign. Rows (2, 1) and (4, 3) are exchanged, leaving pivots 4 and
  // -0.5, so the result is -1 * 4 * -0.5 = 2.
  Standard_Real aDet = myDetSign;
  for (Standard_Integer i = 0; i < myN; ++i)
    aDet *= myLU[static_cast<Standard_Size>(i) * myN + i];
  return aDet;
}

void math_Gauss::Invert(math_Matrix& theInv) const
{
  check();
  if (theInv.RowNumber() != myN || theInv.ColNumber() != myN)
    Standard_DimensionError::Raise(" ");
  std::vector<Standard_Real> aCol(static_cast<Standard_Size>(myN));
  Standard_Real*             anInv = theInv.ChangeData();
  for (Standard_Integer j = 0; j < myN; ++j)
  {
    // Column j of the identity in permuted row order; solving for it gives column j of the
    // inverse.
    for (Standard_Integer i = 0; i < myN; ++i)
      aCol[i] = (myPerm[i] == j) ? 1.0 : 0.0;
    solveInPlace(aCol.data());
    for (Standard_Integer i = 0; i < myN; ++i)
      anInv[static_cast<Standard_Size>(i) * myN + j] = aCol[i];
  }
}

void math_Gauss::Dump(Standard_OStream& theStream) const
{
  theStream << "math_Gauss " << (myDone ? "Status = Done" : "Status = not Done") << "\n";
}

/*
 * Both constructors check the row counts, then pass the raw row-major entries to perform, which
 * reduces a copy of A to an upper triangle R column by column. The same reflections go straight
 * onto a copy of B, so Q is never stored, and back substitution fills mySol. mySol is sized and
 * zeroed beforehand and myDone is set last, so an early return leaves a failed solve whose readers
 * raise.
 */
#include <math_Householder.hxx>

#include <StdFail_NotDone.hxx>

#include <cfloat>
#include <cmath>
#include <vector>

math_Householder::math_Householder(const math_Matrix& theA, const math_Matrix& theB,
                                   const Standard_Real theEPS)
    : mySol(theA.LowerCol(), theA.UpperCol(), theB.LowerCol(), theB.UpperCol(), 0.0),
      myDone(Standard_False)
{
  // perform gets a bare pointer and a column count and reads aM * theNbRhs values, so the sizes
  // must agree before the call.
  if (theB.RowNumber() != theA.RowNumber())
    Standard_DimensionError::Raise(" ");
  perform(theA, theB.Data(), theB.ColNumber(), theEPS);
}

// The vector's entries are read as an m by 1 row-major matrix.
math_Householder::math_Householder(const math_Matrix& theA, const math_Vector& theB,
                                   const Standard_Real theEPS)
    : mySol(theA.LowerCol(), theA.UpperCol(), 1, 1, 0.0), myDone(Standard_False)
{
  if (theB.Length() != theA.RowNumber())
    Standard_DimensionError::Raise(" ");
  perform(theA, theB.Data(), 1, theEPS);
}

void math_Householder::perform(const math_Matrix& theA, const Standard_Real* theB,
                               const Standard_Integer theNbRhs, const Standard_Real theEPS)
{
  const Standard_Integer aM = theA.RowNumber();
  const Standard_Integer aN = theA.ColNumber();
  if (aM < aN)
    return;
  // The copies become R and Q^T B; theA stays intact because its column norms are read again in
  // each step.
  std::vector<Standard_Real> aA(theA.Data(), theA.Data() + static_cast<Standard_Size>(aM) * aN);
  std::vector<Standard_Real> aB(theB, theB + static_cast<Standard_Size>(aM) * theNbRhs);
  // With 10 rows this is about 8.9e-15. It exceeds the default theEPS, so by default this limit
  // decides when a column counts as dependent.
  const Standard_Real        aRoundOff = 4.0 * aM * DBL_EPSILON;

  for (Standard_Integer j = 0; j < aN; ++j)
  {
    // Norms of the original column and of its part from row j, scaled.
    Standard_Real aScale = 0.0, aOrigScale = 0.0;
    // Dividing by the largest entry keeps the squares from overflowing: 3e200 and 4e200 give
    // ratios 0.75 and 1, a sum of 1.5625 and a norm of 5e200.
    for (Standard_Integer i = 0; i < aM; ++i)
    {
      const Standard_Real aV = std::fabs(aA[static_cast<Standard_Size>(i) * aN + j]);
      if (i >= j)
        aScale = std::fmax(aScale, aV);
      aOrigScale = std::fmax(aOrigScale, std::fabs(theA.Data()[static_cast<Standard_Size>(i) * aN + j]));
    }
    // fmax skips NaN, so this catches infinities only.
    if (!std::isfinite(aScale) || !std::isfinite(aOrigScale))
      return;
    Standard_Real aSum = 0.0, aOrigSum = 0.0;
    if (aScale > 0.0)
      for (Standard_Integer i = j; i < aM; ++i)
      {
        const Standard_Real aV = aA[static_cast<Standard_Size>(i) * aN + j] / aScale;
        aSum += aV * aV;
      }
    if (aOrigScale > 0.0)
      for (Standard_Integer i = 0; i < aM; ++i)
      {
        const Standard_Real aV = theA.Data()[static_cast<Standard_Size>(i) * aN + j] / aOrigScale;
        aOrigSum += aV * aV;
      }
    const Standard_Real aNorm     = aScale * std::sqrt(aSum);
    const Standard_Real aOrigNorm = aOrigScale * std::sqrt(aOrigSum);
    // The negated comparison also ends the solve when a NaN has reached either norm.
    if (!(aNorm > theEPS * aOrigNorm) || aNorm <= aRoundOff * aOrigNorm || aNorm == 0.0)
      return;

    // Reflection v = x + sign(x_j) |x| e_j, applied as I - 2 v v^T / (v^T v).
    Standard_Real&      aDiag  = aA[static_cast<Standard_Size>(j) * aN + j];
    // Taking the sign opposite to the diagonal makes the subtraction below add magnitudes, so no
    // digits cancel. For a column (3, 4) the norm is 5, alpha -5, v = (8, 4) and aBeta 40, half of
    // v^T v; the reflected column is (-5, 0).
    const Standard_Real anAlpha = aDiag >= 0.0 ? -aNorm : aNorm;
    aDiag -= anAlpha;
    // v^T v = 2 |x| (|x| + |x_j|) = -2 alpha v_j
    const Standard_Real aBeta = -anAlpha * aDiag;
    // v is zero above row j, so the sums start there and finished rows of R stay unchanged.
    for (Standard_Integer k = j + 1; k < aN; ++k)
    {
      Standard_Real aDot = 0.0;
      for (Standard_Integer i = j; i < aM; ++i)
        aDot += aA[static_cast<Standard_Size>(i) * aN + j] * aA[static_cast<Standard_Size>(i) * aN + k];
      const Standard_Real aF = aDot / aBeta;
      for (Standard_Integer i = j; i < aM; ++i)
        aA[static_cast<Standard_Size>(i) * aN + k] -= aF * aA[static_cast<Standard_Size>(i) * aN + j];
    }
    for (Standard_Integer k = 0; k < theNbRhs; ++k)
    {
      Standard_Real aDot = 0.0;
      for (Standard_Integer i = j; i < aM; ++i)
        aDot += aA[static_cast<Standard_Size>(i) * aN + j] * aB[static_cast<Standard_Size>(i) * theNbRhs + k];
      const Standard_Real aF = aDot / aBeta;
      for (Standard_Integer i = j; i < aM; ++i)
        aB[static_cast<Standard_Size>(i) * theNbRhs + k] -= aF * aA[static_cast<Standard_Size>(i) * aN + j];
    }
    // This must follow both loops, which read v_j through aDiag. Entries below the diagonal keep
    // parts of v, but back substitution does not read them.
    aDiag = anAlpha; // R(j, j); the rest of the column is no longer needed
  }

  // Back substitution R X = Q^T B on the first n rows.
  Standard_Real* aX = mySol.ChangeData();
  // Rows run upwards because each unknown needs those after it. With R rows (2, 1) and (0, 4) and
  // right side (5, 4), x2 = 1, then x1 = (5 - 1) / 2 = 2. The rank test has kept each divisor
  // nonzero.
  for (Standard_Integer k = 0; k < theNbRhs; ++k)
    for (Standard_Integer i = aN - 1; i >= 0; --i)
    {
      Standard_Real aSum = aB[static_cast<Standard_Size>(i) * theNbRhs + k];
      for (Standard_Integer l = i + 1; l < aN; ++l)
        aSum -= aA[static_cast<Standard_Size>(i) * aN + l] * aX[static_cast<Standard_Size>(l) * theNbRhs + k];
      aX[static_cast<Standard_Size>(i) * theNbRhs + k] = aSum / aA[static_cast<Standard_Size>(i) * aN + i];
    }
  // B is not checked earlier, so its non-finite entries, or an overflow, show up here; the partial
  // result is cleared.
  for (Standard_Size i = 0; i < static_cast<Standard_Size>(aN) * theNbRhs; ++i)
    if (!std::isfinite(aX[i]))
    {
      mySol.Init(0.0);
      return;
    }
  myDone = Standard_True;
}

void math_Householder::Value(math_Vector& theSol, const Standard_Integer theIndex) const
{
  if (!myDone)
    StdFail_NotDone::Raise(" ");
  if (theIndex < mySol.LowerCol() || theIndex > mySol.UpperCol())
    Standard_RangeError::Raise(" ");
  if (theSol.Length() != mySol.RowNumber())
    Standard_DimensionError::Raise(" ");
  // Entries are copied by position, so theSol may have any lower bound.
  for (Standard_Integer i = 0; i < mySol.RowNumber(); ++i)
    theSol.ChangeData()[i] = mySol(mySol.LowerRow() + i, theIndex);
}

const math_Matrix& math_Householder::AllValues() const
{
  if (!myDone)
    StdFail_NotDone::Raise(" ");
  return mySol;
}

void math_Householder::Dump(Standard_OStream& theStream) const
{
  theStream << "math_Householder " << (myDone ? "Status = Done" : "Status = not Done") << "\n";
}

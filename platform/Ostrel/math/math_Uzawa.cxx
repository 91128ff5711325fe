/*
 * Projects a starting point onto a set of linear equations, with all the work done in the
 * constructor. It inverts C C^T through its eigenvalues, then repeats residual, dual correction
 * and move of X until the moves are small, and last tests each equation. An early return leaves
 * myDone false, which check() turns into an exception in the accessors.
 */
#include <math_Uzawa.hxx>

#include <math_Jacobi.hxx>

#include <StdFail_NotDone.hxx>

#include <cfloat>
#include <cmath>

math_Uzawa::math_Uzawa(const math_Matrix& theCont, const math_Vector& theSecont,
                       const math_Vector& theStartingPoint, const Standard_Real theEpsLix,
                       const Standard_Real theEpsLic, const Standard_Integer theNbIterations)
    : myResult(theStartingPoint.Lower(), theStartingPoint.Upper(), 0.0),
      myDual(1, theCont.RowNumber(), 0.0),
      myInverse(theCont.LowerRow(), theCont.UpperRow(), theCont.LowerRow(), theCont.UpperRow(), 0.0),
      myNbIterations(0),
      myDone(Standard_False)
{
  const Standard_Integer aM = theCont.RowNumber();
  const Standard_Integer aN = theCont.ColNumber();
  // The loops below index raw zero-based blocks with these sizes, so a mismatch has to stop here.
  if (theSecont.Length() != aM || theStartingPoint.Length() != aN)
    Standard_DimensionError::Raise(" ");
  const Standard_Real* aC  = theCont.Data();
  const Standard_Real* aS  = theSecont.Data();
  Standard_Real*       aX  = myResult.ChangeData();
  Standard_Real*       aL  = myDual.ChangeData();
  myResult                 = theStartingPoint;
  // With no equations the starting point is already the answer.
  if (aM == 0)
  {
    myDone = Standard_True;
    return;
  }

  // C C^T and its (pseudo-)inverse from its eigen-decomposition.
  math_Matrix aCCt(1, aM, 1, aM, 0.0);
  for (Standard_Integer i = 0; i < aM; ++i)
    for (Standard_Integer j = 0; j <= i; ++j)
    {
      Standard_Real aSum = 0.0;
      for (Standard_Integer k = 0; k < aN; ++k)
        aSum += aC[i * aN + k] * aC[j * aN + k];
      aCCt(i + 1, j + 1) = aCCt(j + 1, i + 1) = aSum;
    }
  const math_Jacobi anEigen(aCCt);
  if (!anEigen.IsDone())
    return;
  Standard_Real aMaxEigen = 0.0;
  for (Standard_Integer i = 1; i <= aM; ++i)
    aMaxEigen = std::fmax(aMaxEigen, std::fabs(anEigen.Value(i)));
  // The cut-off scales with the largest eigenvalue: for two rows and a largest value of 1 it is
  // about 4.4e-13.
  const Standard_Real  aNullEigen = 1.0e3 * aM * DBL_EPSILON * aMaxEigen;
  const math_Matrix&   aV         = anEigen.Vectors();
  Standard_Real*       anInv      = myInverse.ChangeData();
  for (Standard_Integer k = 1; k <= aM; ++k)
  {
    const Standard_Real aLambda = anEigen.Value(k);
    // Dividing by a negligible eigenvalue would swamp the inverse. Two equal rows (1, 0) give
    // eigenvalues 2 and 0; only 2 is used, and each entry of the inverse is 1/4.
    if (!(aLambda > aNullEigen))
      continue;
    for (Standard_Integer i = 0; i < aM; ++i)
    {
      const Standard_Real aVik = aV(i + 1, k) / aLambda;
      for (Standard_Integer j = 0; j < aM; ++j)
        anInv[i * aM + j] += aVik * aV(j + 1, k);
    }
  }
  // Exactly symmetric.
  for (Standard_Integer i = 0; i < aM; ++i)
    for (Standard_Integer j = 0; j < i; ++j)
      anInv[j * aM + i] = anInv[i * aM + j];

  // First solution, then refinements: r = C X - S, dL = Inv r, X -= C^T dL.
  math_Vector aR(1, aM), aDL(1, aM);
  // The same pass serves for the first solution and the refinements. With rows (1, 0) twice, S =
  // (3, 3) and X0 = 0, r is (-3, -3), dL is (-1.5, -1.5) and X becomes (3, 0).
  for (Standard_Integer anIter = 0;; ++anIter)
  {
    for (Standard_Integer i = 0; i < aM; ++i)
    {
      Standard_Real aSum = -aS[i];
      for (Standard_Integer k = 0; k < aN; ++k)
        aSum += aC[i * aN + k] * aX[k];
      aR.ChangeData()[i] = aSum;
    }
    for (Standard_Integer i = 0; i < aM; ++i)
    {
      Standard_Real aSum = 0.0;
      for (Standard_Integer j = 0; j < aM; ++j)
        aSum += anInv[i * aM + j] * aR.Data()[j];
      aDL.ChangeData()[i] = aSum;
      // The corrections add up, so myDual matches the total move from the starting point.
      aL[i] += aSum;
    }
    // Starting aSize at 1 makes the stopping test absolute for small X.
    Standard_Real aMove = 0.0, aSize = 1.0;
    for (Standard_Integer k = 0; k < aN; ++k)
    {
      Standard_Real aSum = 0.0;
      for (Standard_Integer i = 0; i < aM; ++i)
        aSum += aC[i * aN + k] * aDL.Data()[i];
      aX[k] -= aSum;
      aMove = std::fmax(aMove, std::fabs(aSum));
      aSize = std::fmax(aSize, std::fabs(aX[k]));
    }
    if (!std::isfinite(aMove) || !std::isfinite(aSize))
      return;
    // The first pass is not counted, so a limit of 0 still yields the first solution.
    if (anIter > 0)
      ++myNbIterations;
    if (aMove <= theEpsLix * aSize || myNbIterations >= theNbIterations)
      break;
  }

  // Every equation must hold.
  for (Standard_Integer i = 0; i < aM; ++i)
  {
    Standard_Real aSum = -aS[i], aScale = std::fabs(aS[i]);
    for (Standard_Integer k = 0; k < aN; ++k)
    {
      aSum += aC[i * aN + k] * aX[k];
      aScale += std::fabs(aC[i * aN + k] * aX[k]);
    }
    // The negated comparison also rejects a NaN, which fmax passes over in the loop above.
    if (!(std::fabs(aSum) <= theEpsLic * std::fmax(1.0, aScale)))
      return;
  }
  myDone = Standard_True;
}

void math_Uzawa::check() const
{
  if (!myDone)
    StdFail_NotDone::Raise(" ");
}

const math_Vector& math_Uzawa::Value() const
{
  check();
  return myResult;
}

void math_Uzawa::Duale(math_Vector& theV) const
{
  check();
  theV = myDual;
}

const math_Matrix& math_Uzawa::InverseMatrix() const
{
  check();
  return myInverse;
}

Standard_Integer math_Uzawa::NbIterations() const
{
  check();
  return myNbIterations;
}

// Does not call check(), so it can report a solve that failed.
void math_Uzawa::Dump(Standard_OStream& theStream) const
{
  theStream << "math_Uzawa " << (myDone ? "Status = Done" : "Status = not Done") << "\n";
}

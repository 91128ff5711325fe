#include <math_FunctionRoot.hxx>

#include <StdFail_NotDone.hxx>

#include <cfloat>
#include <cmath>

namespace
{
Standard_Boolean evaluate(math_FunctionWithDerivative& theF, const Standard_Real theX, Standard_Real& theValue,
                          Standard_Real& theDeriv)
{
  Standard_Real aF = 0.0, aD = 0.0;
  if (!theF.Values(theX, aF, aD) || !std::isfinite(aF) || !std::isfinite(aD))
    return Standard_False;
  theValue = aF;
  theDeriv = aD;
  return Standard_True;
}
// std::fmax and std::fmin for a finite first argument (the second may be
// NaN, which gives the first), without a library call in the loop.
inline Standard_Real upper(const Standard_Real a, const Standard_Real b) noexcept
{
  return b > a ? b : a;
}
inline Standard_Real lower(const Standard_Real a, const Standard_Real b) noexcept
{
  return b < a ? b : a;
}
} // namespace

math_FunctionRoot::math_FunctionRoot(math_FunctionWithDerivative& theF, const Standard_Real theGuess,
                                     const Standard_Real theTolerance, const Standard_Real theA,
                                     const Standard_Real theB, const Standard_Integer theNbIterations)
    : myRoot(0.0), myValue(0.0), myDerivative(0.0), myNbIterations(0), myDone(Standard_False)
{
  const Standard_Real aLo = std::fmin(theA, theB);
  const Standard_Real aHi = std::fmax(theA, theB);
  if (!std::isfinite(aLo) || !std::isfinite(aHi) || !std::isfinite(theGuess))
    return;
  const Standard_Real aTol =
    std::fmax(std::fabs(theTolerance), 4.0 * DBL_EPSILON * std::fmax(std::fabs(aLo), std::fabs(aHi)));

  // Current point, and the latest points on each side of zero.
  Standard_Real    aX = lower(aHi, upper(aLo, theGuess));
  Standard_Real    aF = 0.0, aD = 0.0;
  Standard_Boolean anOk = Standard_False;
  if (myNbIterations < theNbIterations)
  {
    ++myNbIterations;
    anOk = evaluate(theF, aX, aF, aD);
  }
  if (!anOk && myNbIterations < theNbIterations)
  {
    aX = 0.5 * (aLo + aHi);
    ++myNbIterations;
    anOk = evaluate(theF, aX, aF, aD);
  }
  if (!anOk)
    return;

  Standard_Boolean aHasNeg = aF < 0.0, aHasPos = aF > 0.0;
  Standard_Real    aXNeg = aX, aXPos = aX;
  Standard_Real    aPrevX = aX, aPrevF = aF;
  Standard_Boolean aHasPrev = Standard_False;
  Standard_Integer aSlow = 0;
  Standard_Real    aRoot     = aX;
  Standard_Boolean aFound    = (aF == 0.0);

  while (!aFound && myNbIterations < theNbIterations)
  {
    const Standard_Boolean aBracket = aHasNeg && aHasPos;
    Standard_Real          aStep    = (aD != 0.0) ? -aF / aD : 0.0;
    Standard_Boolean       aNewton  = (aD != 0.0) && std::isfinite(aStep);
    Standard_Real          aNext    = aX;
    if (aBracket)
    {
      const Standard_Real aBLo = lower(aXNeg, aXPos), aBHi = upper(aXNeg, aXPos);
      if (aNewton && std::fabs(aStep) <= aTol && aX + aStep >= aBLo - aTol && aX + aStep <= aBHi + aTol)
      {
        aRoot  = lower(aBHi, upper(aBLo, aX + aStep));
        aFound = Standard_True;
        break;
      }
      if (aBHi - aBLo <= 2.0 * aTol)
      {
        aRoot  = 0.5 * (aBLo + aBHi);
        aFound = Standard_True;
        break;
      }
      aNext = aX + aStep;
      if (!aNewton || !(aNext > aBLo && aNext < aBHi) || aSlow >= 2)
      {
        aNext = 0.5 * (aBLo + aBHi);
        aSlow = 0;
      }
    }
    else
    {
      if (!aNewton)
      {
        // A flat point: a secant through the previous point, or a small
        // move towards the middle of the range.
        if (aHasPrev && aPrevF != aF && aPrevX != aX)
          aStep = -aF * (aX - aPrevX) / (aF - aPrevF);
        else
          aStep = (aX <= 0.5 * (aLo + aHi) ? 1.0 : -1.0) * 1.0e-3 * (aHi - aLo);
        if (!std::isfinite(aStep) || aStep == 0.0)
          break;
      }
      else if (std::fabs(aStep) <= aTol && aX + aStep >= aLo - aTol && aX + aStep <= aHi + aTol)
      {
        aRoot  = lower(aHi, upper(aLo, aX + aStep));
        aFound = Standard_True;
        break;
      }
      aNext = lower(aHi, upper(aLo, aX + aStep));
      if (aNext == aX)
        break; // held at a bound by a step leading out of the range
    }

    // Evaluate the next point; an unevaluable point is approached by halving.
    Standard_Real    aNF = 0.0, aND = 0.0;
    Standard_Boolean anEval = Standard_False;
    for (Standard_Integer aHalf = 0; aHalf < 20 && myNbIterations < theNbIterations; ++aHalf)
    {
      ++myNbIterations;
      if (evaluate(theF, aNext, aNF, aND))
      {
        anEval = Standard_True;
        break;
      }
      aNext = 0.5 * (aNext + aX);
    }
    if (!anEval)
      break;
    aSlow    = (std::fabs(aNF) > 0.5 * std::fabs(aF)) ? aSlow + 1 : 0;
    aPrevX   = aX;
    aPrevF   = aF;
    aHasPrev = Standard_True;
    aX       = aNext;
    aF       = aNF;
    aD       = aND;
    if (aF == 0.0)
    {
      aRoot  = aX;
      aFound = Standard_True;
      break;
    }
    if (aF < 0.0)
    {
      aXNeg   = aX;
      aHasNeg = Standard_True;
    }
    else
    {
      aXPos   = aX;
      aHasPos = Standard_True;
    }
  }
  if (!aFound)
    return;

  // The last evaluation at the root, then its state.
  Standard_Real aRF = 0.0, aRD = 0.0;
  if (!evaluate(theF, aRoot, aRF, aRD))
  {
    aRoot = aX;
    if (!evaluate(theF, aRoot, aRF, aRD))
      return;
  }
  myRoot       = aRoot;
  myValue      = aRF;
  myDerivative = aRD;
  myDone       = Standard_True;
  theF.GetStateNumber();
}

Standard_Real math_FunctionRoot::Root() const
{
  if (!myDone)
    StdFail_NotDone::Raise(" ");
  return myRoot;
}

Standard_Real math_FunctionRoot::Derivative() const
{
  if (!myDone)
    StdFail_NotDone::Raise(" ");
  return myDerivative;
}

Standard_Real math_FunctionRoot::Value() const
{
  if (!myDone)
    StdFail_NotDone::Raise(" ");
  return myValue;
}

void math_FunctionRoot::Dump(Standard_OStream& theStream) const
{
  theStream << "math_FunctionRoot ";
  if (myDone)
    theStream << "Status = Done\n Location found = " << myRoot << "\n Function value = " << myValue
              << "\n Number of iterations = " << myNbIterations << "\n";
  else
    theStream << "Status = not Done\n";
}

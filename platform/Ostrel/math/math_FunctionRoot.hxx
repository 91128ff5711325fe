// One root of a function with derivative in [A, B], near a starting guess.
//
// Newton's method from the guess, kept inside [A, B]; as soon as two
// evaluated points bracket a sign change, every step stays inside that
// bracket and falls back on bisection when Newton's step leaves it or stalls.
// The solve converges when Newton's step, or the bracket, is within
// Tolerance; it fails (IsDone false) when the iterate is held at a bound by
// steps leading out of [A, B], when NbIterations evaluations are spent, or
// when the function cannot be evaluated near the iterate.  A root found is
// always inside [A, B], within Tolerance of a root of the function.
//
// On success the function's last evaluation is at the root (a root equal to
// the point evaluated last is not evaluated again), and its GetStateNumber
// is called once, right after it; a failed solve never calls it.  Root, Derivative and Value raise StdFail_NotDone when not done.
//
// Solve is the same solve, inline, on a function of any class with
// Values(X, F, D) and GetStateNumber(), for callers whose function is
// evaluated in an inner loop and whose calls should not go through the
// virtual interface; the constructor is Solve on the virtual interface.  A
// function of Solve may also have CarryTo(X, F, D), which carries its last
// evaluation to a root X within rounding reach of it (by a Taylor step,
// giving F and F' there) or answers false; the solve then takes that state
// in place of the last evaluation at the root, whose value and derivative
// may so differ from an evaluation in the last bits.
#ifndef math_FunctionRoot_HeaderFile
#define math_FunctionRoot_HeaderFile

#include <math_FunctionWithDerivative.hxx>
#include <math_RootSearch.hxx>

#include <Standard_OStream.hxx>

#include <cfloat>
#include <cmath>

class math_FunctionRoot
{
public:
  DEFINE_STANDARD_ALLOC

  // The bounds may come in either order.
  Standard_EXPORT math_FunctionRoot(math_FunctionWithDerivative& theF, const Standard_Real theGuess,
                                    const Standard_Real theTolerance, const Standard_Real theA,
                                    const Standard_Real theB, const Standard_Integer theNbIterations = 100);

  Standard_Boolean IsDone() const noexcept { return myDone; }

  Standard_EXPORT Standard_Real Root() const;
  // The derivative and the value of the function at the root.
  Standard_EXPORT Standard_Real Derivative() const;
  Standard_EXPORT Standard_Real Value() const;
  // The number of evaluations made.
  Standard_Integer NbIterations() const noexcept { return myNbIterations; }

  Standard_EXPORT void Dump(Standard_OStream& theStream) const;

  // See the header comment: true when a root was found (theRoot, with the
  // function's value and derivative there); theNbIterations gets the
  // number of evaluations made in either case.
  template <class TheFunction>
  static Standard_Boolean Solve(TheFunction& theF, const Standard_Real theGuess, const Standard_Real theTolerance,
                                const Standard_Real theA, const Standard_Real theB,
                                const Standard_Integer theMaxIterations, Standard_Real& theRoot,
                                Standard_Real& theValue, Standard_Real& theDerivative,
                                Standard_Integer& theNbIterations);

private:
  // std::fmax and std::fmin for a finite first argument (the second may be
  // NaN, which gives the first), without a library call in the loop.
  static Standard_Real upperOf(const Standard_Real a, const Standard_Real b) noexcept { return b > a ? b : a; }
  static Standard_Real lowerOf(const Standard_Real a, const Standard_Real b) noexcept { return b < a ? b : a; }
  // theF.CarryTo(X, F, D) for the functions that have it: their last
  // evaluation carried to X, when X is near enough for that to be exact to
  // rounding (false otherwise, the function unchanged).  The other
  // functions are evaluated at X.
  template <class TheFunction>
  static auto carryTo(TheFunction& theF, const Standard_Real theX, Standard_Real& theValue,
                      Standard_Real& theDeriv, int) -> decltype(theF.CarryTo(theX, theValue, theDeriv))
  {
    return theF.CarryTo(theX, theValue, theDeriv);
  }
  template <class TheFunction>
  static Standard_Boolean carryTo(TheFunction&, const Standard_Real, Standard_Real&, Standard_Real&, long)
  {
    return Standard_False;
  }

  // std::fmin and std::fmax (either argument may be NaN, which gives the
  // other), inline.
  static Standard_Real minOf(const Standard_Real a, const Standard_Real b) noexcept
  {
    return (a < b || b != b) ? a : b;
  }
  static Standard_Real maxOf(const Standard_Real a, const Standard_Real b) noexcept
  {
    return (a > b || b != b) ? a : b;
  }

  Standard_Real    myRoot;
  Standard_Real    myValue;
  Standard_Real    myDerivative;
  Standard_Integer myNbIterations;
  Standard_Boolean myDone;
};

template <class TheFunction>
inline Standard_Boolean math_FunctionRoot::Solve(TheFunction& theF, const Standard_Real theGuess,
                                                 const Standard_Real theTolerance, const Standard_Real theA,
                                                 const Standard_Real theB, const Standard_Integer theMaxIterations,
                                                 Standard_Real& theRoot, Standard_Real& theValue,
                                                 Standard_Real& theDerivative, Standard_Integer& theNbIterations)
{
  theNbIterations = 0;
  const Standard_Real aLo = minOf(theA, theB);
  const Standard_Real aHi = maxOf(theA, theB);
  if (!std::isfinite(aLo) || !std::isfinite(aHi) || !std::isfinite(theGuess))
    return Standard_False;
  const Standard_Real aTol =
    maxOf(std::fabs(theTolerance), 4.0 * DBL_EPSILON * maxOf(std::fabs(aLo), std::fabs(aHi)));

  // Current point, and the latest points on each side of zero.
  Standard_Real    aX = lowerOf(aHi, upperOf(aLo, theGuess));
  Standard_Real    aF = 0.0, aD = 0.0;
  Standard_Boolean anOk = Standard_False;
  if (theNbIterations < theMaxIterations)
  {
    ++theNbIterations;
    anOk = math_RootSearch::Evaluate(theF, aX, aF, aD);
  }
  if (!anOk && theNbIterations < theMaxIterations)
  {
    aX = 0.5 * (aLo + aHi);
    ++theNbIterations;
    anOk = math_RootSearch::Evaluate(theF, aX, aF, aD);
  }
  if (!anOk)
    return Standard_False;

  Standard_Boolean aHasNeg = aF < 0.0, aHasPos = aF > 0.0;
  Standard_Real    aXNeg = aX, aXPos = aX;
  Standard_Real    aPrevX = aX, aPrevF = aF;
  Standard_Boolean aHasPrev = Standard_False;
  Standard_Integer aSlow = 0;
  Standard_Real    aRoot     = aX;
  Standard_Boolean aFound    = (aF == 0.0);

  while (!aFound && theNbIterations < theMaxIterations)
  {
    const Standard_Boolean aBracket = aHasNeg && aHasPos;
    Standard_Real          aStep    = (aD != 0.0) ? -aF / aD : 0.0;
    Standard_Boolean       aNewton  = (aD != 0.0) && std::isfinite(aStep);
    Standard_Real          aNext    = aX;
    if (aBracket)
    {
      const Standard_Real aBLo = lowerOf(aXNeg, aXPos), aBHi = upperOf(aXNeg, aXPos);
      if (aNewton && std::fabs(aStep) <= aTol && aX + aStep >= aBLo - aTol && aX + aStep <= aBHi + aTol)
      {
        aRoot  = lowerOf(aBHi, upperOf(aBLo, aX + aStep));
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
        aRoot  = lowerOf(aHi, upperOf(aLo, aX + aStep));
        aFound = Standard_True;
        break;
      }
      aNext = lowerOf(aHi, upperOf(aLo, aX + aStep));
      if (aNext == aX)
        break; // held at a bound by a step leading out of the range
    }

    // Evaluate the next point; an unevaluable point is approached by halving.
    Standard_Real    aNF = 0.0, aND = 0.0;
    Standard_Boolean anEval = Standard_False;
    for (Standard_Integer aHalf = 0; aHalf < 20 && theNbIterations < theMaxIterations; ++aHalf)
    {
      ++theNbIterations;
      if (math_RootSearch::Evaluate(theF, aNext, aNF, aND))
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
    return Standard_False;

  // The last evaluation at the root (the latest one already when the root
  // is the current point, zero's sign included: the function is not
  // evaluated there twice; or the latest carried there, when the function
  // can), then its state.
  Standard_Real          aRF = aF, aRD = aD;
  const Standard_Boolean isCurrent = aRoot == aX && std::signbit(aRoot) == std::signbit(aX);
  if (!isCurrent && !carryTo(theF, aRoot, aRF, aRD, 0) && !math_RootSearch::Evaluate(theF, aRoot, aRF, aRD))
  {
    aRoot = aX;
    if (!math_RootSearch::Evaluate(theF, aRoot, aRF, aRD))
      return Standard_False;
  }
  theRoot       = aRoot;
  theValue      = aRF;
  theDerivative = aRD;
  theF.GetStateNumber();
  return Standard_True;
}

#endif

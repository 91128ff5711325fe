/*
 * Finds the zeros of a differentiable function between two samples. IntervalRoots reads the signs
 * of the values and slopes at both ends and picks the search: BracketedRoot for a sign change,
 * Extremum when |F| dips between equal signs. A dip that crosses zero splits the interval into two
 * brackets, which go back to BracketedRoot. Nothing is stored between calls, and each new function
 * value comes through Evaluate, whose failure ends the search with false.
 */
#include <math_RootSearch.hxx>

#include <cfloat>
#include <cmath>

// Needs nonzero end values of opposite sign. The swap below changes only local copies, while theA
// and theB keep the original ends for the final clamp.
Standard_Boolean math_RootSearch::BracketedRoot(math_FunctionWithDerivative& theF, Standard_Real theA,
                                                Standard_Real theFA, Standard_Real theB, Standard_Real theFB,
                                                const Standard_Real theTol, Standard_Real& theRoot)
{
  // Orient the bracket so that F(aLo) < 0 < F(aHi).
  Standard_Real aLo = theA, aHi = theB;
  if (theFA > 0.0)
  {
    aLo = theB;
    aHi = theA;
    const Standard_Real t = theFA;
    theFA                 = theFB;
    theFB                 = t;
  }
  // Start from the secant point, kept away from the ends.
  Standard_Real aT = theFA / (theFA - theFB);
  // With end values -1 and 3 the fraction is 0.25; with -1 and 99 it is 0.01 and is raised to 0.1.
  aT               = std::fmin(0.9, std::fmax(0.1, aT));
  Standard_Real aX = aLo + aT * (aHi - aLo);
  Standard_Real aF = 0.0, aD = 0.0;
  if (!Evaluate(theF, aX, aF, aD))
    return Standard_False;
  Standard_Real aDXOld = std::fabs(aHi - aLo), aDX = aDXOld;
  for (Standard_Integer anIter = 0; anIter < 200; ++anIter)
  {
    if (aF == 0.0)
      break;
    // Replacing the end of matching sign keeps the root bracketed.
    if (aF < 0.0)
      aLo = aX;
    else
      aHi = aX;
    // The second term keeps the tolerance above the spacing of doubles near aX, below which the
    // bracket could not shrink.
    const Standard_Real aTol = std::fmax(theTol, 2.0 * DBL_EPSILON * std::fabs(aX));
    if (std::fabs(aHi - aLo) <= 2.0 * aTol)
    {
      aX = 0.5 * (aLo + aHi);
      break;
    }
    // The product is negative when the Newton point falls strictly inside the bracket; the second
    // test wants a step at most half of the one before last. For x^2 - 2 on [1, 2] the start is
    // 4/3, both tests pass, and the step gives 17/12.
    if (aD != 0.0 && ((aX - aHi) * aD - aF) * ((aX - aLo) * aD - aF) < 0.0
        && std::fabs(2.0 * aF) <= std::fabs(aDXOld * aD))
    {
      aDXOld = aDX;
      aDX    = aF / aD;
      aX -= aDX;
      if (std::fabs(aDX) <= aTol)
        break;
    }
    else
    {
      aDXOld = aDX;
      aDX    = 0.5 * (aHi - aLo);
      aX     = aLo + aDX;
    }
    if (!Evaluate(theF, aX, aF, aD))
      return Standard_False;
  }
  // Inside the original bracket whatever the last step did.
  theRoot = std::fmin(std::fmax(theA, theB), std::fmax(std::fmin(theA, theB), aX));
  return Standard_True;
}

Standard_Boolean math_RootSearch::Extremum(math_FunctionWithDerivative& theF, Standard_Real theA,
                                           Standard_Real theDA, Standard_Real theB, Standard_Real theDB,
                                           const Standard_Real theSign, const Standard_Real theTol,
                                           Standard_Real& theX, Standard_Real& theValue,
                                           Standard_Boolean& theSignChange)
{
  // Illinois variant of the false position on F', with bisection whenever
  // the bracket fails to shrink by half.
  theSignChange      = Standard_False;
  Standard_Real aBest = 0.5 * (theA + theB), aBestF = RealLast();
  // The end replaced last: -1 for theA, 1 for theB, 0 before the first step.
  Standard_Integer aSide = 0;
  for (Standard_Integer anIter = 0; anIter < 200; ++anIter)
  {
    const Standard_Real aWidth = std::fabs(theB - theA);
    const Standard_Real aTol   = std::fmax(theTol, 2.0 * DBL_EPSILON * std::fmax(std::fabs(theA), std::fabs(theB)));
    // Even a bracket that starts narrow gets one evaluation, since aBestF must have been set.
    if (aWidth <= 2.0 * aTol && aBestF < RealLast())
      break;
    Standard_Real aX = (theDA != theDB) ? theA - theDA * (theB - theA) / (theDB - theDA) : 0.5 * (theA + theB);
    // The negated test also catches a NaN. Passes 2, 5, 8 and so on bisect in any case.
    if (!(aX > std::fmin(theA, theB) && aX < std::fmax(theA, theB)) || anIter % 3 == 2)
      aX = 0.5 * (theA + theB);
    Standard_Real aF = 0.0, aD = 0.0;
    if (!Evaluate(theF, aX, aF, aD))
      return Standard_False;
    if (theSign * aF < 0.0)
    {
      theX          = aX;
      theValue      = aF;
      theSignChange = Standard_True;
      return Standard_True;
    }
    // aBestF holds theSign * F, so the smallest is wanted for either sign.
    if (theSign * aF < aBestF)
    {
      aBest  = aX;
      aBestF = theSign * aF;
    }
    if (aF == 0.0 || aD == 0.0 || aWidth <= 2.0 * aTol)
      break;
    if ((aD < 0.0) == (theDA < 0.0))
    {
      theA  = aX;
      theDA = aD;
      // The other end has now stayed twice, so its slope is halved to draw the next secant point
      // towards it: slopes -1 and 4 put it at 1/5 of the width, -1 and 2 at 1/3.
      if (aSide == -1)
        theDB *= 0.5;
      aSide = -1;
    }
    else
    {
      theB  = aX;
      theDB = aD;
      if (aSide == 1)
        theDA *= 0.5;
      aSide = 1;
    }
  }
  theX     = aBest;
  theValue = theSign * aBestF;
  return aBestF < RealLast();
}

Standard_Boolean math_RootSearch::IntervalRoots(math_FunctionWithDerivative& theF, const Standard_Real theA,
                                                const Standard_Real theFA, const Standard_Real theDA,
                                                const Standard_Real theB, const Standard_Real theFB,
                                                const Standard_Real theDB, const Standard_Real theTol,
                                                const Standard_Real theEpsF, std::vector<Standard_Real>& theRoots)
{
  if (theFA == 0.0 || theFB == 0.0)
    return Standard_True; // sample roots belong to the caller
  Standard_Real aRoot = 0.0;
  if ((theFA < 0.0) != (theFB < 0.0))
  {
    if (!BracketedRoot(theF, theA, theFA, theB, theFB, theTol, aRoot))
      return Standard_False;
    theRoots.push_back(aRoot);
    return Standard_True;
  }
  // Same sign: is there a minimum of |F| in between?
  const Standard_Real aSign = theFA > 0.0 ? 1.0 : -1.0;
  // |F| must fall at theA and not fall at theB. For (x - 1)^2 - 0.25 on [0, 3] the slopes are -2
  // and 4, Extremum tries x = 1, finds -0.25, and the two brackets give 0.5 and 1.5.
  if (!(aSign * theDA < 0.0 && aSign * theDB >= 0.0))
    return Standard_True;
  // These values stand when the slope at theB is zero: the candidate is then theB itself and no
  // search runs.
  Standard_Real    aX = theB, aFX = theFB;
  Standard_Boolean aChange = Standard_False;
  if (aSign * theDB > 0.0 && !Extremum(theF, theA, theDA, theB, theDB, aSign, theTol, aX, aFX, aChange))
    return Standard_False;
  if (aChange)
  {
    // Both roots are found before either is appended, so a failure leaves theRoots as it was.
    Standard_Real aRoot2 = 0.0;
    if (!BracketedRoot(theF, theA, theFA, aX, aFX, theTol, aRoot)
        || !BracketedRoot(theF, aX, aFX, theB, theFB, theTol, aRoot2))
      return Standard_False;
    theRoots.push_back(aRoot);
    theRoots.push_back(aRoot2);
  }
  else if (std::fabs(aFX) <= theEpsF)
    theRoots.push_back(aX);
  return Standard_True;
}

#include <math_DirectPolynomialRoots.hxx>

#include <Standard_RangeError.hxx>
#include <StdFail_InfiniteSolutions.hxx>
#include <StdFail_NotDone.hxx>

#include <cfloat>
#include <cmath>

namespace
{
// p(x) and an upper bound of the rounding error of its Horner evaluation.
// theCoef from the highest degree down.
Standard_Real horner(const Standard_Real* theCoef, const Standard_Integer theDegree, const Standard_Real theX,
                     Standard_Real& theError)
{
  Standard_Real       aP    = theCoef[0];
  Standard_Real       aE = std::fabs(theCoef[0]);
  const Standard_Real aAbsX = std::fabs(theX);
  for (Standard_Integer i = 1; i <= theDegree; ++i)
  {
    aP = aP * theX + theCoef[i];
    aE = aE * aAbsX + std::fabs(theCoef[i]);
  }
  theError = 4.0 * (theDegree + 1) * DBL_EPSILON * aE;
  return aP;
}

Standard_Real hornerDerivative(const Standard_Real* theCoef, const Standard_Integer theDegree,
                               const Standard_Real theX)
{
  Standard_Real aD = theDegree * theCoef[0];
  for (Standard_Integer i = 1; i < theDegree; ++i)
    aD = aD * theX + (theDegree - i) * theCoef[i];
  return aD;
}

// a x^2 + b x + c with a != 0: roots in increasing order; a double root once.
Standard_Integer quadraticRoots(const Standard_Real a, const Standard_Real b, const Standard_Real c,
                                Standard_Real* theRoots)
{
  // b^2 - 4ac almost exactly: the products are split into their rounded
  // values and the rounding errors.
  const Standard_Real aP  = b * b;
  const Standard_Real aDP = std::fma(b, b, -aP);
  const Standard_Real aQ  = 4.0 * a * c;
  const Standard_Real aDQ = std::fma(4.0 * a, c, -aQ);
  const Standard_Real aDisc = (aP - aQ) + (aDP - aDQ);
  // The coefficients carry rounding of their own: a discriminant within that
  // noise is a double root, whose residual is then at rounding level too.
  const Standard_Real aTol = 2.0 * DBL_EPSILON * (aP + std::fabs(aQ));
  if (aDisc < -aTol)
    return 0;
  if (aDisc <= aTol)
  {
    theRoots[0] = -b / (2.0 * a);
    return 1;
  }
  const Standard_Real aSqrt = std::sqrt(aDisc);
  const Standard_Real aQ2   = -0.5 * (b + (b >= 0.0 ? aSqrt : -aSqrt));
  Standard_Real       r1    = aQ2 / a;
  Standard_Real       r2    = c / aQ2;
  if (r1 > r2)
  {
    const Standard_Real t = r1;
    r1                    = r2;
    r2                    = t;
  }
  theRoots[0] = r1;
  if (r2 == r1)
    return 1;
  theRoots[1] = r2;
  return 2;
}

// The root of p in [theLo, theHi], where p(theLo) and p(theHi) have opposite
// signs and p is monotone: Newton steps while they stay inside the shrinking
// bracket and shrink fast enough, bisection otherwise, until the step
// reaches rounding.
Standard_Real bracketedRoot(const Standard_Real* theCoef, const Standard_Integer theDegree,
                            Standard_Real theLo, Standard_Real theHi, const Standard_Real theLoValue)
{
  // Orient the bracket so that p(theLo) < 0.
  if (theLoValue > 0.0)
  {
    const Standard_Real t = theLo;
    theLo                 = theHi;
    theHi                 = t;
  }
  Standard_Real anErr  = 0.0;
  Standard_Real aX     = 0.5 * (theLo + theHi);
  Standard_Real aDXOld = std::fabs(theHi - theLo);
  Standard_Real aDX    = aDXOld;
  Standard_Real aF     = horner(theCoef, theDegree, aX, anErr);
  Standard_Real aDF    = hornerDerivative(theCoef, theDegree, aX);
  for (Standard_Integer anIter = 0; anIter < 200 && aF != 0.0; ++anIter)
  {
    if (((aX - theHi) * aDF - aF) * ((aX - theLo) * aDF - aF) > 0.0
        || std::fabs(2.0 * aF) > std::fabs(aDXOld * aDF))
    {
      aDXOld = aDX;
      aDX    = 0.5 * (theHi - theLo);
      const Standard_Real aMid = theLo + aDX;
      if (aMid == theLo || aMid == theHi)
        break;
      aX = aMid;
    }
    else
    {
      aDXOld                    = aDX;
      aDX                       = aF / aDF;
      const Standard_Real aPrev = aX;
      aX -= aDX;
      if (aX == aPrev)
        break;
    }
    if (std::fabs(aDX) <= 2.0 * DBL_EPSILON * std::fabs(aX))
    {
      // One more evaluation decides between the last two points.
      const Standard_Real aPrev  = aX + aDX;
      const Standard_Real aFX    = horner(theCoef, theDegree, aX, anErr);
      const Standard_Real aFPrev = horner(theCoef, theDegree, aPrev, anErr);
      return std::fabs(aFX) <= std::fabs(aFPrev) ? aX : aPrev;
    }
    aF  = horner(theCoef, theDegree, aX, anErr);
    aDF = hornerDerivative(theCoef, theDegree, aX);
    if (aF < 0.0)
      theLo = aX;
    else
      theHi = aX;
  }
  return aX;
}

// Real roots of a polynomial of exact degree theDegree >= 1 (theCoef[0] != 0).
Standard_Integer exactDegreeRoots(const Standard_Real* theCoef, const Standard_Integer theDegree,
                                  Standard_Real* theRoots)
{
  if (theDegree == 1)
  {
    theRoots[0] = -theCoef[1] / theCoef[0];
    return 1;
  }
  if (theDegree == 2)
    return quadraticRoots(theCoef[0], theCoef[1], theCoef[2], theRoots);

  // The critical points split the line into intervals where p is monotone.
  Standard_Real aDeriv[4] = {0.0, 0.0, 0.0, 0.0};
  for (Standard_Integer i = 0; i < theDegree; ++i)
    aDeriv[i] = (theDegree - i) * theCoef[i];
  Standard_Real          aCritical[4];
  const Standard_Integer aNbCritical = exactDegreeRoots(aDeriv, theDegree - 1, aCritical);

  // Every root lies within Fujiwara's bound, 2 max |a_k / a_0|^(1/k) (the
  // constant term halved), slightly widened so that p does not vanish there.
  Standard_Real aBound = 0.0;
  for (Standard_Integer k = 1; k <= theDegree; ++k)
  {
    Standard_Real aRatio = std::fabs(theCoef[k] / theCoef[0]);
    if (k == theDegree)
      aRatio *= 0.5;
    aBound = std::fmax(aBound, std::pow(aRatio, 1.0 / k));
  }
  aBound = 2.0 * aBound * (1.0 + 1.0e-8) + DBL_MIN;

  Standard_Real    aNodes[6], aValues[6];
  Standard_Boolean aZero[6];
  Standard_Integer aNbNodes = 0;
  aNodes[aNbNodes++]        = -aBound;
  for (Standard_Integer i = 0; i < aNbCritical; ++i)
    if (aCritical[i] > -aBound && aCritical[i] < aBound)
      aNodes[aNbNodes++] = aCritical[i];
  aNodes[aNbNodes++] = aBound;
  for (Standard_Integer i = 0; i < aNbNodes; ++i)
  {
    Standard_Real anErr = 0.0;
    aValues[i]          = horner(theCoef, theDegree, aNodes[i], anErr);
    aZero[i]            = (i > 0 && i < aNbNodes - 1) && std::fabs(aValues[i]) <= anErr;
  }

  Standard_Integer aNb = 0;
  for (Standard_Integer i = 0; i < aNbNodes; ++i)
  {
    if (aZero[i])
    {
      theRoots[aNb++] = aNodes[i];
      continue;
    }
    if (i + 1 < aNbNodes && !aZero[i + 1] && ((aValues[i] < 0.0) != (aValues[i + 1] < 0.0)))
      theRoots[aNb++] = bracketedRoot(theCoef, theDegree, aNodes[i], aNodes[i + 1], aValues[i]);
  }
  return aNb;
}
// The real roots of sum theCoef[i] x^(theDegree - i), i = 0..theDegree
// (leading zeros allowed), in increasing order; the result is their number,
// -1 when every number is a root and -2 for non-finite coefficients.
Standard_Integer realRoots(const Standard_Real* theCoef, const Standard_Integer theDegree,
                           Standard_Real* theRoots)
{
  for (Standard_Integer i = 0; i <= theDegree; ++i)
    if (!std::isfinite(theCoef[i]))
      return -2;
  Standard_Integer aFirst = 0;
  while (aFirst <= theDegree && theCoef[aFirst] == 0.0)
    ++aFirst;
  if (aFirst > theDegree)
    return -1;
  const Standard_Integer aDegree = theDegree - aFirst;
  if (aDegree == 0)
    return 0;
  return exactDegreeRoots(theCoef + aFirst, aDegree, theRoots);
}
} // namespace

void math_DirectPolynomialRoots::perform(const Standard_Real* theCoef, const Standard_Integer theDegree)
{
  myNbSol    = 0;
  myDone     = Standard_False;
  myInfinite = Standard_False;
  const Standard_Integer aNb = realRoots(theCoef, theDegree, myRoots);
  if (aNb == -2)
    return;
  myDone = Standard_True;
  if (aNb == -1)
    myInfinite = Standard_True;
  else
    myNbSol = aNb;
}

math_DirectPolynomialRoots::math_DirectPolynomialRoots(const Standard_Real theA, const Standard_Real theB,
                                                       const Standard_Real theC, const Standard_Real theD,
                                                       const Standard_Real theE)
{
  const Standard_Real aCoef[5] = {theA, theB, theC, theD, theE};
  perform(aCoef, 4);
}

math_DirectPolynomialRoots::math_DirectPolynomialRoots(const Standard_Real theA, const Standard_Real theB,
                                                       const Standard_Real theC, const Standard_Real theD)
{
  const Standard_Real aCoef[4] = {theA, theB, theC, theD};
  perform(aCoef, 3);
}

math_DirectPolynomialRoots::math_DirectPolynomialRoots(const Standard_Real theA, const Standard_Real theB,
                                                       const Standard_Real theC)
{
  const Standard_Real aCoef[3] = {theA, theB, theC};
  perform(aCoef, 2);
}

Standard_Integer math_DirectPolynomialRoots::NbSolutions() const
{
  if (!myDone)
    StdFail_NotDone::Raise(" ");
  if (myInfinite)
    StdFail_InfiniteSolutions::Raise(" ");
  return myNbSol;
}

Standard_Real math_DirectPolynomialRoots::Value(const Standard_Integer theIndex) const
{
  if (theIndex < 1 || theIndex > NbSolutions())
    Standard_RangeError::Raise(" ");
  return myRoots[theIndex - 1];
}

void math_DirectPolynomialRoots::Dump(Standard_OStream& theStream) const
{
  theStream << "math_DirectPolynomialRoots ";
  if (!myDone)
    theStream << "Status = not Done\n";
  else if (myInfinite)
    theStream << "Status = Infinity Roots\n";
  else
  {
    theStream << "Status = Done\n Number of solutions = " << myNbSol << "\n";
    for (Standard_Integer i = 0; i < myNbSol; ++i)
      theStream << " Solution number " << i + 1 << " = " << myRoots[i] << "\n";
  }
}

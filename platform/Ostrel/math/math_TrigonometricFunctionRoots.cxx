#include <math_TrigonometricFunctionRoots.hxx>

#include <math_DirectPolynomialRoots.hxx>

#include <Standard_OutOfRange.hxx>
#include <StdFail_InfiniteSolutions.hxx>
#include <StdFail_NotDone.hxx>

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace
{
const Standard_Real THE_PI    = 3.14159265358979323846;
const Standard_Real THE_2PI   = 2.0 * THE_PI;

struct TrigEquation
{
  Standard_Real A, B, C, D, E;

  Standard_Real value(const Standard_Real theX) const
  {
    const Standard_Real c = std::cos(theX), s = std::sin(theX);
    return c * (A * c + 2.0 * B * s + C) + D * s + E;
  }
  Standard_Real derivative(const Standard_Real theX) const
  {
    const Standard_Real c = std::cos(theX), s = std::sin(theX);
    return -2.0 * A * c * s + 2.0 * B * (c * c - s * s) - C * s + D * c;
  }
  // Size of the terms, for scaled tests.
  Standard_Real scale() const
  {
    return std::fabs(A) + 2.0 * std::fabs(B) + std::fabs(C) + std::fabs(D) + std::fabs(E);
  }
  // Newton steps on the equation itself, kept only while they lower the
  // residual: the half-angle substitution loses accuracy near x = pi.
  Standard_Real polish(Standard_Real theX) const
  {
    Standard_Real aF = std::fabs(value(theX));
    for (Standard_Integer i = 0; i < 8 && aF > 0.0; ++i)
    {
      const Standard_Real aD = derivative(theX);
      if (aD == 0.0)
        break;
      const Standard_Real aStep = value(theX) / aD;
      if (!(std::fabs(aStep) < 1.0e-2))
        break;
      const Standard_Real aNext  = theX - aStep;
      const Standard_Real aFNext = std::fabs(value(aNext));
      if (!(aFNext < aF))
        break;
      theX = aNext;
      aF   = aFNext;
    }
    return theX;
  }
};
} // namespace

math_TrigonometricFunctionRoots::math_TrigonometricFunctionRoots(
  const Standard_Real theA, const Standard_Real theB, const Standard_Real theC, const Standard_Real theD,
  const Standard_Real theE, const Standard_Real theInfBound, const Standard_Real theSupBound)
    : myDone(Standard_False), myInfinite(Standard_False)
{
  perform(theA, theB, theC, theD, theE, theInfBound, theSupBound);
}

void math_TrigonometricFunctionRoots::perform(const Standard_Real theA, const Standard_Real theB,
                                              const Standard_Real theC, const Standard_Real theD,
                                              const Standard_Real theE, const Standard_Real theInf,
                                              const Standard_Real theSup)
{
  const TrigEquation anEq = {theA, theB, theC, theD, theE};
  if (!std::isfinite(anEq.scale()) || !std::isfinite(theInf) || !std::isfinite(theSup) || theSup < theInf)
    return;
  if (theA == 0.0 && theB == 0.0 && theC == 0.0 && theD == 0.0 && theE == 0.0)
  {
    myInfinite = Standard_True;
    myDone     = Standard_True;
    return;
  }

  // With t = tan(x / 2), cos x = (1 - t^2) / (1 + t^2), sin x = 2t / (1 + t^2):
  // the equation times (1 + t^2)^2 is a quartic in t.  x = pi (t infinite)
  // is a root exactly when the leading coefficient vanishes.
  const math_DirectPolynomialRoots aQuartic(theA - theC + theE, -4.0 * theB + 2.0 * theD, 2.0 * (theE - theA),
                                            4.0 * theB + 2.0 * theD, theA + theC + theE);
  // The quartic cannot vanish identically unless all coefficients do.
  if (!aQuartic.IsDone() || aQuartic.HasInfiniteRoots())
    return;
  const Standard_Integer aNbT = aQuartic.NbSolutions();
  Standard_Real          aT[4];
  for (Standard_Integer i = 0; i < aNbT; ++i)
    aT[i] = aQuartic.Value(i + 1);

  // Base angles in [0, 2 pi), polished on the equation itself.
  Standard_Real    aBase[5];
  Standard_Integer aNbBase = 0;
  for (Standard_Integer i = 0; i < aNbT; ++i)
    aBase[aNbBase++] = 2.0 * std::atan(aT[i]);
  const Standard_Real aScale = anEq.scale();
  if (std::fabs(anEq.value(THE_PI)) <= 16.0 * DBL_EPSILON * aScale)
    aBase[aNbBase++] = THE_PI;
  for (Standard_Integer i = 0; i < aNbBase; ++i)
  {
    Standard_Real aX = anEq.polish(aBase[i]);
    aX               = std::fmod(aX, THE_2PI);
    if (aX < 0.0)
      aX += THE_2PI;
    if (aX >= THE_2PI)
      aX -= THE_2PI;
    aBase[i] = aX;
  }
  std::sort(aBase, aBase + aNbBase);
  // Roots merged by the polishing (a double root, or pi found twice); the
  // first and the last may meet across 0.
  Standard_Integer aNbDistinct = 0;
  for (Standard_Integer i = 0; i < aNbBase; ++i)
    if (aNbDistinct == 0 || aBase[i] - aBase[aNbDistinct - 1] > 1.0e-12)
      aBase[aNbDistinct++] = aBase[i];
  if (aNbDistinct > 1 && aBase[0] + THE_2PI - aBase[aNbDistinct - 1] <= 1.0e-12)
    --aNbDistinct;

  // Copies of the base roots over the range.
  const Standard_Real aMargin = 1.0e-12 * std::fmax(1.0, std::fmax(std::fabs(theInf), std::fabs(theSup)));
  const Standard_Real aFirstPeriod = std::floor((theInf - aMargin) / THE_2PI);
  const Standard_Real aLastPeriod  = std::floor((theSup + aMargin) / THE_2PI);
  if (aLastPeriod - aFirstPeriod > 1.0e6)
    return; // far more roots than any use can take
  for (Standard_Real k = aFirstPeriod; k <= aLastPeriod; k += 1.0)
    for (Standard_Integer i = 0; i < aNbDistinct; ++i)
    {
      const Standard_Real aX = aBase[i] + k * THE_2PI;
      if (aX < theInf - aMargin || aX > theSup + aMargin)
        continue;
      // The same angle as a root at the lower bound, one period later.
      if (aX >= theSup - aMargin && aX - THE_2PI >= theInf - aMargin && aX - THE_2PI <= theInf + aMargin)
        continue;
      myRoots.push_back(aX);
    }
  std::sort(myRoots.begin(), myRoots.end());
  myDone = Standard_True;
}

Standard_Integer math_TrigonometricFunctionRoots::NbSolutions() const
{
  if (!myDone)
    StdFail_NotDone::Raise(" ");
  if (myInfinite)
    StdFail_InfiniteSolutions::Raise(" ");
  return static_cast<Standard_Integer>(myRoots.size());
}

Standard_Real math_TrigonometricFunctionRoots::Value(const Standard_Integer theIndex) const
{
  if (!myDone)
    StdFail_NotDone::Raise(" ");
  if (myInfinite || theIndex < 1 || theIndex > static_cast<Standard_Integer>(myRoots.size()))
    Standard_OutOfRange::Raise(" ");
  return myRoots[theIndex - 1];
}

void math_TrigonometricFunctionRoots::Dump(Standard_OStream& theStream) const
{
  theStream << "math_TrigonometricFunctionRoots ";
  if (!myDone)
    theStream << "Status = not Done\n";
  else if (myInfinite)
    theStream << "Status = Infinity Roots\n";
  else
  {
    theStream << "Status = Done\n Number of solutions = " << myRoots.size() << "\n";
    for (Standard_Size i = 0; i < myRoots.size(); ++i)
      theStream << " Solution number " << i + 1 << " = " << myRoots[i] << "\n";
  }
}

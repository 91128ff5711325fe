/*
 * The constructor does the whole search and the other methods only read its results. A first pass
 * evaluates the function at the samples and settles the null and not-done cases. A second pass
 * walks the samples from low to high, taking exact zeros and letting math_RootSearch look between
 * usable neighbours. Accepted roots and their state numbers go into two vectors that share one
 * index.
 */
#include <math_FunctionRoots.hxx>

#include <math_RootSearch.hxx>

#include <Standard_RangeError.hxx>
#include <StdFail_NotDone.hxx>

#include <cfloat>
#include <cmath>

math_FunctionRoots::math_FunctionRoots(math_FunctionWithDerivative& theF, const Standard_Real theA,
                                       const Standard_Real theB, const Standard_Integer theNbSample,
                                       const Standard_Real theEpsX, const Standard_Real theEpsF,
                                       const Standard_Real theEpsNull, const Standard_Real /*theK*/)
    : myDone(Standard_False), myAllNull(Standard_False)
{
  const Standard_Real aLo = std::fmin(theA, theB);
  const Standard_Real aHi = std::fmax(theA, theB);
  if (!std::isfinite(aLo) || !std::isfinite(aHi))
    return;
  // Two samples at least, so that both bounds are evaluated; equal bounds collapse to a single
  // sample.
  const Standard_Integer aN = (aHi > aLo) ? (theNbSample < 2 ? 2 : theNbSample) : 1;
  std::vector<Standard_Real>    aX(aN), aF(aN), aD(aN);
  std::vector<Standard_Boolean> anOk(aN);
  Standard_Boolean              anyOk = Standard_False, allNull = Standard_True;
  for (Standard_Integer i = 0; i < aN; ++i)
  {
    // The last sample is aHi itself, free of rounding. From 0 to 1 with 5 samples the step is
    // 0.25.
    aX[i]   = (i == aN - 1) ? aHi : aLo + (aHi - aLo) * i / (aN - 1 > 0 ? aN - 1 : 1);
    anOk[i] = math_RootSearch::Evaluate(theF, aX[i], aF[i], aD[i]);
    if (anOk[i])
    {
      anyOk   = Standard_True;
      allNull = allNull && std::fabs(aF[i]) <= theEpsNull;
    }
  }
  if (!anyOk)
    return;
  myDone = Standard_True;
  // Returning here keeps a null function from yielding a root at each sample that is exactly zero.
  if (allNull)
  {
    myAllNull = Standard_True;
    return;
  }

  const Standard_Real        aTol = std::fabs(theEpsX);
  std::vector<Standard_Real> aFound;
  aFound.reserve(4);
  // Accepts a root unless it repeats the previous one: last evaluation at
  // the root, then its state.
  auto accept = [&](const Standard_Real theRoot) {
    // Comparing with the last root alone is enough because roots arrive in increasing order. The
    // relative term still merges repeats when aTol is 0: near 1000 it is about 8.9e-13.
    if (!myRoots.empty()
        && std::fabs(theRoot - myRoots.back()) <= std::fmax(aTol, 4.0 * DBL_EPSILON * std::fabs(theRoot)))
      return;
    Standard_Real aValue = 0.0, aDeriv = 0.0;
    if (!math_RootSearch::Evaluate(theF, theRoot, aValue, aDeriv))
      return;
    myRoots.push_back(theRoot);
    myStates.push_back(theF.GetStateNumber());
  };
  for (Standard_Integer i = 0; i < aN; ++i)
  {
    // Taken before the interval on its right, which keeps the order increasing.
    if (anOk[i] && aF[i] == 0.0)
      accept(aX[i]);
    if (i + 1 < aN && anOk[i] && anOk[i + 1])
    {
      aFound.clear();
      if (!math_RootSearch::IntervalRoots(theF, aX[i], aF[i], aD[i], aX[i + 1], aF[i + 1], aD[i + 1], aTol,
                                          theEpsF, aFound))
        continue;
      for (const Standard_Real aRoot : aFound)
        accept(aRoot);
    }
  }
}

Standard_Boolean math_FunctionRoots::IsAllNull() const
{
  if (!myDone)
    StdFail_NotDone::Raise(" ");
  return myAllNull;
}

Standard_Integer math_FunctionRoots::NbSolutions() const
{
  if (!myDone)
    StdFail_NotDone::Raise(" ");
  return static_cast<Standard_Integer>(myRoots.size());
}

Standard_Real math_FunctionRoots::Value(const Standard_Integer theIndex) const
{
  // NbSolutions brings the done check along with the upper limit.
  if (theIndex < 1 || theIndex > NbSolutions())
    Standard_RangeError::Raise(" ");
  return myRoots[theIndex - 1];
}

Standard_Integer math_FunctionRoots::StateNumber(const Standard_Integer theIndex) const
{
  if (theIndex < 1 || theIndex > NbSolutions())
    Standard_RangeError::Raise(" ");
  return myStates[theIndex - 1];
}

void math_FunctionRoots::Dump(Standard_OStream& theStream) const
{
  theStream << "math_FunctionRoots ";
  // Tests the flags directly, so a failed search can be dumped without raising.
  if (!myDone)
    theStream << "Status = not Done\n";
  else if (myAllNull)
    theStream << "Status = Done, the function is null over the interval\n";
  else
  {
    theStream << "Status = Done\n Number of solutions = " << myRoots.size() << "\n";
    for (Standard_Size i = 0; i < myRoots.size(); ++i)
      theStream << " Solution number " << i + 1 << " = " << myRoots[i] << "\n";
  }
}

/*
 * The constructor does the whole search, and the accessors only read what it stored. It evaluates
 * the function at the sorted samples, turns runs of null samples into intervals, then looks for
 * isolated roots between neighbouring samples. The intervals must be complete before the second
 * pass, because each candidate root is tested against them. Interval bounds and states sit in
 * parallel vectors, as do roots and their states, so each group must grow together.
 */
#include <math_FunctionAllRoots.hxx>

#include <math_RootSearch.hxx>

#include <Standard_RangeError.hxx>
#include <StdFail_NotDone.hxx>

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace
{
// The point between theIn (|F| <= EpsNul) and theOut (|F| > EpsNul) where
// |F| crosses EpsNul, by bisection to theTol.
Standard_Real nullBoundary(math_FunctionWithDerivative& theF, Standard_Real theIn, Standard_Real theOut,
                           const Standard_Real theEpsNul, const Standard_Real theTol)
{
  for (Standard_Integer anIter = 0; anIter < 100; ++anIter)
  {
    // The relative term keeps the loop from chasing a tolerance finer than doubles can resolve at
    // large parameters.
    if (std::fabs(theOut - theIn) <= std::fmax(theTol, 4.0 * DBL_EPSILON * std::fabs(theIn)))
      break;
    const Standard_Real aMid = 0.5 * (theIn + theOut);
    // The midpoint of two adjacent doubles rounds to one of them, so no further progress is
    // possible.
    if (aMid == theIn || aMid == theOut)
      break;
    Standard_Real aF = 0.0, aD = 0.0;
    // A midpoint that cannot be evaluated counts as outside. theIn therefore only moves to points
    // where the function was found null, and the returned bound is one of those or the starting
    // sample.
    if (math_RootSearch::Evaluate(theF, aMid, aF, aD) && std::fabs(aF) <= theEpsNul)
      theIn = aMid;
    else
      theOut = aMid;
  }
  return theIn;
}
} // namespace

math_FunctionAllRoots::math_FunctionAllRoots(math_FunctionWithDerivative& theF, const math_FunctionSample& theS,
                                             const Standard_Real theEpsX, const Standard_Real theEpsF,
                                             const Standard_Real theEpsNul)
    : myDone(Standard_False)
{
  const Standard_Integer     aNbSample = theS.NbPoints();
  std::vector<Standard_Real> aX;
  aX.reserve(aNbSample);
  for (Standard_Integer i = 1; i <= aNbSample; ++i)
  {
    const Standard_Real aP = theS.GetParameter(i);
    // A NaN would break the ordering that std::sort requires.
    if (std::isfinite(aP))
      aX.push_back(aP);
  }
  std::sort(aX.begin(), aX.end());
  aX.erase(std::unique(aX.begin(), aX.end()), aX.end());
  const Standard_Integer aN = static_cast<Standard_Integer>(aX.size());
  if (aN == 0)
    return;

  std::vector<Standard_Real>    aF(aN), aD(aN);
  std::vector<Standard_Boolean> anOk(aN), aNull(aN);
  Standard_Boolean              anyOk = Standard_False;
  for (Standard_Integer i = 0; i < aN; ++i)
  {
    anOk[i]  = math_RootSearch::Evaluate(theF, aX[i], aF[i], aD[i]);
    // A failed evaluation is never null, so it also ends a run.
    aNull[i] = anOk[i] && std::fabs(aF[i]) <= theEpsNul;
    anyOk    = anyOk || anOk[i];
  }
  if (!anyOk)
    return;
  myDone = Standard_True;

  const Standard_Real aTol = std::fabs(theEpsX);
  // Evaluates again before asking for the state, since the last bisection step may have been at a
  // point other than the returned bound.
  auto stateAt = [&theF](const Standard_Real theX) {
    Standard_Real aValue = 0.0, aDeriv = 0.0;
    math_RootSearch::Evaluate(theF, theX, aValue, aDeriv);
    return theF.GetStateNumber();
  };

  // Null intervals: runs of at least two null samples, widened.
  std::vector<Standard_Integer> aRun(aN, -1); // index of the interval holding sample i
  // With samples 0, 1, 2, 3 and only 1 and 2 null, i = 1 and j = 2. The start is then sought
  // between 1 and 0, the end between 2 and 3, and aRun becomes -1, 0, 0, -1.
  for (Standard_Integer i = 0; i < aN;)
  {
    if (!aNull[i])
    {
      ++i;
      continue;
    }
    Standard_Integer j = i;
    while (j + 1 < aN && aNull[j + 1])
      ++j;
    if (j > i)
    {
      Standard_Real aStart = aX[i], anEnd = aX[j];
      // Without an evaluable neighbour on this side, the interval stops at the null sample itself.
      if (i > 0 && anOk[i - 1])
        aStart = nullBoundary(theF, aX[i], aX[i - 1], theEpsNul, aTol);
      if (j + 1 < aN && anOk[j + 1])
        anEnd = nullBoundary(theF, aX[j], aX[j + 1], theEpsNul, aTol);
      // The size before the push_back below is the index this interval is about to get.
      for (Standard_Integer k = i; k <= j; ++k)
        aRun[k] = static_cast<Standard_Integer>(myIntervalStart.size());
      myIntervalStart.push_back(aStart);
      myIntervalEnd.push_back(anEnd);
      myIntervalStartState.push_back(stateAt(aStart));
      myIntervalEndState.push_back(stateAt(anEnd));
    }
    i = j + 1;
  }

  // Isolated roots outside the null intervals.
  auto insideInterval = [&](const Standard_Real theRoot) {
    for (Standard_Size k = 0; k < myIntervalStart.size(); ++k)
      if (theRoot >= myIntervalStart[k] - aTol && theRoot <= myIntervalEnd[k] + aTol)
        return Standard_True;
    return Standard_False;
  };
  // Comparing with the last accepted root alone is enough as long as candidates arrive in
  // increasing order. It drops a root met twice, for instance at a sample shared by two
  // neighbouring pairs.
  auto accept = [&](const Standard_Real theRoot) {
    if (insideInterval(theRoot))
      return;
    if (!myPoints.empty()
        && std::fabs(theRoot - myPoints.back()) <= std::fmax(aTol, 4.0 * DBL_EPSILON * std::fabs(theRoot)))
      return;
    // This evaluation must come directly before GetStateNumber, so that the state belongs to this
    // root. A root that cannot be evaluated is dropped.
    Standard_Real aValue = 0.0, aDeriv = 0.0;
    if (!math_RootSearch::Evaluate(theF, theRoot, aValue, aDeriv))
      return;
    myPoints.push_back(theRoot);
    myPointStates.push_back(theF.GetStateNumber());
  };
  std::vector<Standard_Real> aFound;
  for (Standard_Integer i = 0; i < aN; ++i)
  {
    // An exact zero at a sample is taken before the pair test below, so it is kept even when the
    // next sample cannot be evaluated.
    if (anOk[i] && aF[i] == 0.0 && aRun[i] < 0)
      accept(aX[i]);
    // A pair within one run is skipped, but a pair with one end in a run is still searched, as a
    // root may lie beyond the widened bound.
    if (i + 1 >= aN || !anOk[i] || !anOk[i + 1] || (aRun[i] >= 0 && aRun[i] == aRun[i + 1]))
      continue;
    aFound.clear();
    if (!math_RootSearch::IntervalRoots(theF, aX[i], aF[i], aD[i], aX[i + 1], aF[i + 1], aD[i + 1], aTol, theEpsF,
                                        aFound))
      continue;
    for (const Standard_Real aRoot : aFound)
      accept(aRoot);
  }
}

void math_FunctionAllRoots::check() const
{
  if (!myDone)
    StdFail_NotDone::Raise(" ");
}

Standard_Integer math_FunctionAllRoots::NbIntervals() const
{
  check();
  return static_cast<Standard_Integer>(myIntervalStart.size());
}

void math_FunctionAllRoots::GetInterval(const Standard_Integer theIndex, Standard_Real& theA,
                                        Standard_Real& theB) const
{
  if (theIndex < 1 || theIndex > NbIntervals())
    Standard_RangeError::Raise(" ");
  theA = myIntervalStart[theIndex - 1];
  theB = myIntervalEnd[theIndex - 1];
}

void math_FunctionAllRoots::GetIntervalState(const Standard_Integer theIndex, Standard_Integer& theIFirst,
                                             Standard_Integer& theILast) const
{
  if (theIndex < 1 || theIndex > NbIntervals())
    Standard_RangeError::Raise(" ");
  theIFirst = myIntervalStartState[theIndex - 1];
  theILast  = myIntervalEndState[theIndex - 1];
}

Standard_Integer math_FunctionAllRoots::NbPoints() const
{
  check();
  return static_cast<Standard_Integer>(myPoints.size());
}

Standard_Real math_FunctionAllRoots::GetPoint(const Standard_Integer theIndex) const
{
  if (theIndex < 1 || theIndex > NbPoints())
    Standard_RangeError::Raise(" ");
  return myPoints[theIndex - 1];
}

Standard_Integer math_FunctionAllRoots::GetPointState(const Standard_Integer theIndex) const
{
  if (theIndex < 1 || theIndex > NbPoints())
    Standard_RangeError::Raise(" ");
  return myPointStates[theIndex - 1];
}

// Unlike the counting accessors, this reports an unfinished search as text instead of raising.
void math_FunctionAllRoots::Dump(Standard_OStream& theStream) const
{
  theStream << "math_FunctionAllRoots ";
  if (!myDone)
  {
    theStream << "Status = not Done\n";
    return;
  }
  theStream << "Status = Done\n Number of null intervals = " << myIntervalStart.size() << "\n";
  for (Standard_Size i = 0; i < myIntervalStart.size(); ++i)
    theStream << " Interval " << i + 1 << " = [" << myIntervalStart[i] << ", " << myIntervalEnd[i] << "]\n";
  theStream << " Number of isolated roots = " << myPoints.size() << "\n";
  for (Standard_Size i = 0; i < myPoints.size(); ++i)
    theStream << " Root " << i + 1 << " = " << myPoints[i] << "\n";
}

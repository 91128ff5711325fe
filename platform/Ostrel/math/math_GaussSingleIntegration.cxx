/*
 * Integrates a function of one variable either by a single Gauss-Legendre rule or by adaptive
 * halving, both through perform. The constructors choose the form by the sign of the tolerance
 * they pass on. In the adaptive form a heap keeps the piece with the largest error estimate in
 * front, and each piece stores the values of its two halves so that cutting it repeats no
 * evaluation of them. The result and myDone are set together at the end, so an early return leaves
 * the object not done.
 */
#include <math_GaussSingleIntegration.hxx>

#include <math.hxx>

#include <StdFail_NotDone.hxx>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <vector>

namespace
{
// The rule on [theA, theB]; false when a node cannot be evaluated.
Standard_Boolean rule(math_Function& theF, const Standard_Real theA, const Standard_Real theB,
                      const math_Vector& theNodes, const math_Vector& theWeights, Standard_Real& theValue)
{
  // For reversed bounds aHalf is negative, which gives the integral its sign without a special
  // case.
  const Standard_Real aMid  = 0.5 * (theA + theB);
  const Standard_Real aHalf = 0.5 * (theB - theA);
  Standard_Real       aSum  = 0.0;
  for (Standard_Integer i = 0; i < theNodes.Length(); ++i)
  {
    Standard_Real aF = 0.0;
    if (!theF.Value(aMid + aHalf * theNodes.Data()[i], aF) || !std::isfinite(aF))
      return Standard_False;
    aSum += theWeights.Data()[i] * aF;
  }
  // Written only after every node has succeeded; on failure the caller's value is left as it was.
  theValue = aHalf * aSum;
  return Standard_True;
}

// The most pieces an integration may cut its interval into.
const Standard_Integer THE_MAX_PIECES = 2000;
} // namespace

math_GaussSingleIntegration::math_GaussSingleIntegration(math_Function& theF, const Standard_Real theLower,
                                                         const Standard_Real theUpper,
                                                         const Standard_Integer theOrder)
    : myValue(0.0), myDone(Standard_False)
{
  // A negative tolerance is the mark for the fixed form, which perform tests after the first rule.
  perform(theF, theLower, theUpper, theOrder, -1.0);
}

math_GaussSingleIntegration::math_GaussSingleIntegration(math_Function& theF, const Standard_Real theLower,
                                                         const Standard_Real theUpper,
                                                         const Standard_Integer theOrder,
                                                         const Standard_Real theTolerance)
    : myValue(0.0), myDone(Standard_False)
{
  // The magnitude is taken so that a negative tolerance from the caller cannot select the fixed
  // form by accident.
  perform(theF, theLower, theUpper, theOrder, std::fabs(theTolerance));
}

void math_GaussSingleIntegration::perform(math_Function& theF, const Standard_Real theLower,
                                          const Standard_Real theUpper, const Standard_Integer theOrder,
                                          const Standard_Real theTolerance)
{
  if (theOrder < 1 || theOrder > math::GaussPointsMax() || !std::isfinite(theLower) || !std::isfinite(theUpper))
    return;
  // An empty interval is done with value 0 and the function is not called at all.
  if (theLower == theUpper)
  {
    myDone = Standard_True;
    return;
  }
  math_Vector aNodes(1, theOrder), aWeights(1, theOrder);
  math::GaussPoints(theOrder, aNodes);
  math::GaussWeights(theOrder, aWeights);
  Standard_Real aWhole = 0.0;
  if (!rule(theF, theLower, theUpper, aNodes, aWeights, aWhole))
    return;
  if (theTolerance < 0.0)
  {
    myValue = aWhole;
    myDone  = Standard_True;
    return;
  }

  // Global adaptive halving: the piece with the largest error estimate (the
  // difference between the rule on it and on its two halves) is halved until
  // the estimates sum up to the tolerance.
  struct Piece
  {
    // The left and right fields hold the rule on the two halves; they become the whole values of
    // the children when the piece is cut.
    Standard_Real a, b, left, right, error;
  };
  std::vector<Piece> aPieces;
  aPieces.reserve(THE_MAX_PIECES);
  auto aLess = [](const Piece& theP, const Piece& theQ) { return theP.error < theQ.error; };
  auto aMake = [&](const Standard_Real theA, const Standard_Real theB, const Standard_Real theWholeValue) {
    // In floating point the middle of a very short piece can equal one of its ends; such a piece
    // cannot be halved further and the integration gives up.
    const Standard_Real aMid = 0.5 * (theA + theB);
    Piece               aP{theA, theB, 0.0, 0.0, 0.0};
    if (aMid == theA || aMid == theB || !rule(theF, theA, aMid, aNodes, aWeights, aP.left)
        || !rule(theF, aMid, theB, aNodes, aWeights, aP.right))
      return Standard_False;
    aP.error = std::fabs(aP.left + aP.right - theWholeValue);
    // A difference of a few rounding units cannot be reduced by cutting, so it counts as zero. For
    // a value of 1 the limit is about 8.9e-16; without it a tolerance of 0 could hardly be
    // reached.
    if (aP.error <= 4.0 * DBL_EPSILON * std::fabs(aP.left + aP.right))
      aP.error = 0.0;
    aPieces.push_back(aP);
    std::push_heap(aPieces.begin(), aPieces.end(), aLess);
    return Standard_True;
  };
  if (!aMake(theLower, theUpper, aWhole))
    return;
  Standard_Real aTotalError = aPieces.front().error;
  while (aTotalError > theTolerance)
  {
    // Each pass replaces one piece by two, a net gain of one, so the heap stays within the
    // reserved size.
    if (aPieces.size() + 1 >= static_cast<Standard_Size>(THE_MAX_PIECES))
      return;
    // pop_heap moves the worst piece to the back, from where it is copied before removal; aMake
    // then pushes its two halves with the same ordering.
    std::pop_heap(aPieces.begin(), aPieces.end(), aLess);
    const Piece aP = aPieces.back();
    aPieces.pop_back();
    const Standard_Real aMid = 0.5 * (aP.a + aP.b);
    if (!aMake(aP.a, aMid, aP.left) || !aMake(aMid, aP.b, aP.right))
      return;
    // The running total drifts: it is summed afresh.
    aTotalError = 0.0;
    for (const Piece& aQ : aPieces)
      aTotalError += aQ.error;
  }
  // Summed with compensation so that many pieces add no rounding.
  Standard_Real aSum = 0.0, aCompensation = 0.0;
  for (const Piece& aP : aPieces)
  {
    // The part lost in the last addition is carried into the next. Adding 1 twice to 1e16 leaves
    // 1e16 after the first step with a compensation of -1, so the second adds 2 and gives 1e16 +
    // 2.
    const Standard_Real y = (aP.left + aP.right) - aCompensation;
    const Standard_Real t = aSum + y;
    aCompensation         = (t - aSum) - y;
    aSum                  = t;
  }
  myValue = aSum;
  myDone  = Standard_True;
}

Standard_Real math_GaussSingleIntegration::Value() const
{
  if (!myDone)
    StdFail_NotDone::Raise(" ");
  return myValue;
}

void math_GaussSingleIntegration::Dump(Standard_OStream& theStream) const
{
  theStream << "math_GaussSingleIntegration ";
  if (myDone)
    theStream << "Status = Done\n Integral value = " << myValue << "\n";
  else
    theStream << "Status = not Done\n";
}

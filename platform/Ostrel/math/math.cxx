#include <math.hxx>

#include <cmath>
#include <mutex>
#include <vector>

namespace
{
// Node k (k from 1, the largest first) of the theN-point rule and its weight,
// by Newton's method on the Legendre polynomial, carried out in extended
// precision so that the rounded results are correct to the last bits.
void legendreNode(const Standard_Integer theN, const Standard_Integer theK, Standard_Real& theNode,
                  Standard_Real& theWeight)
{
  const long double aPi = 3.141592653589793238462643383279502884L;
  long double       aX  = std::cos(aPi * (theK - 0.25L) / (theN + 0.5L));
  long double       aDP = 1.0L;
  for (Standard_Integer anIter = 0; anIter < 100; ++anIter)
  {
    // P_n(x) and P_n'(x) by the three-term recurrence.
    long double aP0 = 1.0L, aP1 = aX;
    for (Standard_Integer j = 2; j <= theN; ++j)
    {
      const long double aP2 = ((2 * j - 1) * aX * aP1 - (j - 1) * aP0) / j;
      aP0                   = aP1;
      aP1                   = aP2;
    }
    aDP                  = theN * (aX * aP1 - aP0) / (aX * aX - 1.0L);
    const long double aD = aP1 / aDP;
    aX -= aD;
    if (std::fabs(aD) <= 1.0e-19L)
      break;
  }
  if (theN % 2 == 1 && theK == (theN + 1) / 2)
    aX = 0.0L; // the middle node of an odd rule is exactly 0
  // Recompute the derivative at the final node for the weight.
  long double aP0 = 1.0L, aP1 = aX;
  for (Standard_Integer j = 2; j <= theN; ++j)
  {
    const long double aP2 = ((2 * j - 1) * aX * aP1 - (j - 1) * aP0) / j;
    aP0                   = aP1;
    aP1                   = aP2;
  }
  aDP       = theN * (aX * aP1 - aP0) / (aX * aX - 1.0L);
  theNode   = static_cast<Standard_Real>(aX);
  theWeight = static_cast<Standard_Real>(2.0L / ((1.0L - aX * aX) * aDP * aDP));
}

// The rules, each computed on its first use (a run asks for a few of
// them): the non-negative nodes of rule n (largest first) and their
// weights.  A rule never changes once made.
struct GaussRule
{
  std::once_flag             myOnce;
  std::vector<Standard_Real> myNodes;
  std::vector<Standard_Real> myWeights;
};

const GaussRule& gaussRule(const Standard_Integer theN)
{
  static GaussRule THE_RULES[math::GaussPointsMax() + 1];
  GaussRule&       aRule = THE_RULES[theN];
  std::call_once(aRule.myOnce, [&aRule, theN] {
    for (Standard_Integer k = 1; k <= (theN + 1) / 2; ++k)
    {
      Standard_Real aNode = 0.0, aWeight = 0.0;
      legendreNode(theN, k, aNode, aWeight);
      aRule.myNodes.push_back(aNode);
      aRule.myWeights.push_back(aWeight);
    }
  });
  return aRule;
}

Standard_Boolean fillRule(const Standard_Integer theN, math_Vector& theTarget, const Standard_Boolean theNodes)
{
  if (theN < 1 || theN > math::GaussPointsMax())
    return Standard_False;
  if (theTarget.Length() < theN)
    Standard_DimensionError::Raise(" ");
  const Standard_Integer aNbNonNeg = (theN + 1) / 2;
  const Standard_Real*   aSource   = theNodes ? gaussRule(theN).myNodes.data() : gaussRule(theN).myWeights.data();
  Standard_Real*         aData     = theTarget.ChangeData();
  for (Standard_Integer k = 1; k <= aNbNonNeg; ++k)
  {
    // Non-negative nodes from the largest down, then their mirrors from the
    // most negative up.
    aData[k - 1] = aSource[k - 1];
    if (aNbNonNeg + k - 1 < theN)
      aData[aNbNonNeg + k - 1] = theNodes ? -aSource[k - 1] : aSource[k - 1];
  }
  return Standard_True;
}
} // namespace

Standard_Boolean math::GaussPoints(const Standard_Integer theN, math_Vector& thePoints)
{
  return fillRule(theN, thePoints, Standard_True);
}

Standard_Boolean math::GaussWeights(const Standard_Integer theN, math_Vector& theWeights)
{
  return fillRule(theN, theWeights, Standard_False);
}

/*
 * Chooses where to split an interval by trying two lists of parameters in turn, then falling back
 * on the middle. Value writes the middle first, so the output is set whichever way it returns, and
 * it searches both lists with one helper, changing only the bounds.
 */
#include <AdvApprox_PrefAndRec.hxx>

#include <Precision.hxx>

#include <cmath>

AdvApprox_PrefAndRec::AdvApprox_PrefAndRec(const TColStd_Array1OfReal& theRecommendedCut,
                                           const TColStd_Array1OfReal& thePreferredCut,
                                           const Standard_Real         theWeight)
    : myRecCutting(theRecommendedCut), myPrefCutting(thePreferredCut), myWeight(theWeight)
{
}

namespace
{
// The entry of theCuts within [theLow, theHigh] (open bounds) nearest to
// theMiddle; false when there is none.
Standard_Boolean nearestInside(const TColStd_Array1OfReal& theCuts, const Standard_Real theLow,
                               const Standard_Real theHigh, const Standard_Real theMiddle, Standard_Real& theCut)
{
  Standard_Boolean aFound = Standard_False;
  Standard_Real    aBest  = 0.0;
  for (Standard_Integer i = theCuts.Lower(); i <= theCuts.Upper(); ++i)
  {
    const Standard_Real aU = theCuts(i);
    if (!(aU > theLow && aU < theHigh))
      continue;
    const Standard_Real aDist = std::abs(aU - theMiddle);
    // The strict comparison keeps the earlier entry when two lie equally far from the middle.
    if (!aFound || aDist < aBest)
    {
      aFound = Standard_True;
      aBest  = aDist;
      theCut = aU;
    }
  }
  return aFound;
}
} // namespace

Standard_Boolean AdvApprox_PrefAndRec::Value(const Standard_Real theA,
                                             const Standard_Real theB,
                                             Standard_Real&      theCuttingValue) const
{
  const Standard_Real aMiddle = 0.5 * (theA + theB);
  theCuttingValue             = aMiddle;
  const Standard_Real anEps   = Precision::PConfusion();
  if (!(theB - theA > 2.0 * anEps) || !(theA < aMiddle && aMiddle < theB))
    return Standard_False;

  Standard_Real aCut = aMiddle;
  if (nearestInside(myRecCutting, theA + anEps, theB - anEps, aMiddle, aCut))
  {
    theCuttingValue = aCut;
    return Standard_True;
  }
  // At weight 1 the margin would be half the length, leaving only the middle. With weight 5 on [0,
  // 10] the margin is 10 / 10 = 1, so a preferred cut at 0.5 is passed over and one at 9 is
  // accepted.
  if (myWeight > 1.0)
  {
    Standard_Real aMargin = (theB - theA) / (2.0 * myWeight);
    if (aMargin < anEps)
      aMargin = anEps;
    // Closed bounds at the margin: widen the open search by a hair.
    const Standard_Real aSlack = 1.e-12 * (theB - theA);
    if (nearestInside(myPrefCutting, theA + aMargin - aSlack, theB - aMargin + aSlack, aMiddle, aCut))
    {
      theCuttingValue = aCut;
      return Standard_True;
    }
  }
  return Standard_True;
}

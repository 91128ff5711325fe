/*
 * Adds up weighted function values over a tensor grid of Gauss-Legendre nodes, one running sum per
 * equation. The constructor does all the work: it first lays the nodes and weights of the
 * directions end to end in flat arrays, then walks through the combinations of nodes with a
 * counter that has one digit per variable. An early return leaves myDone false, and Value relies
 * on that flag to keep a partial sum from being read.
 */
#include <math_GaussSetIntegration.hxx>

#include <math.hxx>

#include <StdFail_NotDone.hxx>

#include <cmath>
#include <vector>

math_GaussSetIntegration::math_GaussSetIntegration(math_FunctionSet& theF, const math_Vector& theLower,
                                                   const math_Vector& theUpper, const math_IntegerVector& theOrder)
    : myValue(1, theF.NbEquations(), 0.0), myDone(Standard_False)
{
  const Standard_Integer aNbVar = theF.NbVariables();
  const Standard_Integer aNbEqu = theF.NbEquations();
  if (theLower.Length() != aNbVar || theUpper.Length() != aNbVar || theOrder.Length() != aNbVar)
    Standard_DimensionError::Raise(" ");
  // Nodes and weights of every direction, mapped onto its interval.
  std::vector<Standard_Real>    aNodes, aWeights;
  // Direction i owns the entries from aStart[i] up to aStart[i + 1]; orders 2 and 3 give 0, 2, 5.
  std::vector<Standard_Integer> aStart(aNbVar + 1, 0);
  for (Standard_Integer i = 0; i < aNbVar; ++i)
  {
    const Standard_Integer n = theOrder.Data()[i];
    if (n < 1 || n > math::GaussPointsMax())
      return;
    math_Vector aX(1, n), aW(1, n);
    math::GaussPoints(n, aX);
    math::GaussWeights(n, aW);
    // The rule is given on [-1, 1]; for the interval [1, 5] the middle is 3 and the half length 2,
    // so node 0 lands on 3.
    const Standard_Real aMid  = 0.5 * (theLower.Data()[i] + theUpper.Data()[i]);
    const Standard_Real aHalf = 0.5 * (theUpper.Data()[i] - theLower.Data()[i]);
    for (Standard_Integer k = 0; k < n; ++k)
    {
      aNodes.push_back(aMid + aHalf * aX.Data()[k]);
      // The half length goes into the weight, so the product of weights carries the scale of the
      // box, and its sign when bounds are reversed.
      aWeights.push_back(aHalf * aW.Data()[k]);
    }
    aStart[i + 1] = aStart[i] + n;
  }

  // Every combination of nodes, the first direction fastest.
  math_Vector                   aX(1, aNbVar), aF(1, aNbEqu);
  std::vector<Standard_Integer> anIndex(aNbVar, 0);
  for (;;)
  {
    Standard_Real aWeight = 1.0;
    for (Standard_Integer i = 0; i < aNbVar; ++i)
    {
      aX.ChangeData()[i] = aNodes[aStart[i] + anIndex[i]];
      aWeight *= aWeights[aStart[i] + anIndex[i]];
    }
    if (!theF.Value(aX, aF))
      return;
    for (Standard_Integer k = 0; k < aNbEqu; ++k)
    {
      if (!std::isfinite(aF.Data()[k]))
        return;
      myValue.ChangeData()[k] += aWeight * aF.Data()[k];
    }
    Standard_Integer i = 0;
    for (; i < aNbVar; ++i)
    {
      // Counts like an odometer: with orders 2 and 3 the index (1, 0) overflows its first digit
      // and becomes (0, 1). When every digit has wrapped, i reaches aNbVar and all 6 nodes have
      // been used.
      if (++anIndex[i] < theOrder.Data()[i])
        break;
      anIndex[i] = 0;
    }
    if (i == aNbVar)
      break;
  }
  myDone = Standard_True;
}

const math_Vector& math_GaussSetIntegration::Value() const
{
  if (!myDone)
    StdFail_NotDone::Raise("Integration ");
  return myValue;
}

void math_GaussSetIntegration::Dump(Standard_OStream& theStream) const
{
  theStream << "math_GaussSetIntegration ";
  if (myDone)
    theStream << "Status = Done\n";
  else
    theStream << "Status = not Done\n";
}

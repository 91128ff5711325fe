/*
 * Keeps two bounds and a point count, and computes each evenly spaced parameter on request.
 */
#include <math_FunctionSample.hxx>

#include <Standard_ConstructionError.hxx>
#include <Standard_OutOfRange.hxx>

math_FunctionSample::math_FunctionSample(const Standard_Real theA, const Standard_Real theB,
                                         const Standard_Integer theN)
    : myA(theA), myB(theB), myN(theN)
{
  if (theN < 1)
    Standard_ConstructionError::Raise(" ");
}

void math_FunctionSample::Bounds(Standard_Real& theA, Standard_Real& theB) const
{
  theA = myA;
  theB = myB;
}

Standard_Real math_FunctionSample::GetParameter(const Standard_Integer theIndex) const
{
  if (theIndex < 1 || theIndex > myN)
    Standard_OutOfRange::Raise(" ");
  // A single point would make the divisor myN - 1 zero.
  if (myN == 1)
    return 0.5 * (myA + myB);
  if (theIndex == myN)
    return myB;
  // From 0 to 10 with 5 points, index 2 gives 2.5.
  return myA + (myB - myA) * (theIndex - 1) / (myN - 1);
}

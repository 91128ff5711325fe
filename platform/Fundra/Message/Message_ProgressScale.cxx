/*
 * Converts between a scale's own values and the overall position, limiting the covered fraction to
 * 0..1 in both directions.
 */
#include <Message_ProgressScale.hxx>

#include <cmath>

// Value 50 of range 0..100 on span 0..1 gives 0.5 when finite, about 0.39 when infinite.
Standard_Real Message_ProgressScale::LocalToBase(const Standard_Real theValue) const
{
  Standard_Real aFraction = 0.0;
  // An empty range would divide by zero, so there any value above Min counts as complete.
  if (myMax > myMin)
  {
    const Standard_Real aRatio = (theValue - myMin) / (myMax - myMin);
    if (myInfinite)
      aFraction = aRatio > 0.0 ? -std::expm1(-aRatio) : 0.0;
    else
      aFraction = aRatio < 0.0 ? 0.0 : (aRatio > 1.0 ? 1.0 : aRatio);
  }
  else
    aFraction = theValue > myMin ? 1.0 : 0.0;
  return myFirst + aFraction * (myLast - myFirst);
}

Standard_Real Message_ProgressScale::BaseToLocal(const Standard_Real thePosition) const
{
  if (myLast == myFirst)
    return myMin;
  Standard_Real aFraction = (thePosition - myFirst) / (myLast - myFirst);
  aFraction               = aFraction < 0.0 ? 0.0 : (aFraction > 1.0 ? 1.0 : aFraction);
  if (!myInfinite)
    return myMin + aFraction * (myMax - myMin);
  // exp(-40) is below the resolution of a double near 1.
  const Standard_Real aRatio = aFraction >= 1.0 ? 40.0 : -std::log1p(-aFraction);
  // Last itself would need an unbounded value; the cap yields 4000 for range 0..100.
  return myMin + (aRatio < 40.0 ? aRatio : 40.0) * (myMax - myMin);
}

/*
 * Gives the length of a pair whose squares overflow or underflow, by scaling before squaring.
 */
#include <gp_XY.hxx>

Standard_Real gp_XY::scaledModulus() const
{
  const Standard_Real aMax = Max(std::fabs(x), std::fabs(y));
  if (aMax == 0.0 || !(aMax <= DBL_MAX))
    return aMax; // zero, infinite or not a number
  const Standard_Real aX = x / aMax;
  const Standard_Real aY = y / aMax;
  return aMax * std::sqrt(aX * aX + aY * aY);
}

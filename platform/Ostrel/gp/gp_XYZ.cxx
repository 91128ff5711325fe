/*
 * Finds a triple's length when its squares leave the normal range, dividing by the largest
 * coordinate so that no ratio exceeds 1.
 */
#include <gp_XYZ.hxx>

Standard_Real gp_XYZ::scaledModulus() const
{
  const Standard_Real aMax = Max(std::fabs(x), Max(std::fabs(y), std::fabs(z)));
  if (aMax == 0.0 || !(aMax <= DBL_MAX))
    return aMax; // zero, infinite or not a number
  const Standard_Real aX = x / aMax;
  const Standard_Real aY = y / aMax;
  const Standard_Real aZ = z / aMax;
  return aMax * std::sqrt(aX * aX + aY * aY + aZ * aZ);
}

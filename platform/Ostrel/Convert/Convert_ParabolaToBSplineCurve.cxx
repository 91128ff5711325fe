/*
 * Fills in the one-span B-spline of a parabola arc in closed form, once the range and focal length
 * have been checked.
 */
#include <Convert_ParabolaToBSplineCurve.hxx>

#include <Standard_DomainError.hxx>

// The poles are the blossoms of (u^2 / (4F), u) at (U1, U1), (U1, U2), (U2, U2).
Convert_ParabolaToBSplineCurve::Convert_ParabolaToBSplineCurve(const gp_Parab2d& theConic, const Standard_Real theU1,
                                                               const Standard_Real theU2)
{
  const double aF = theConic.Focal();
  // The negated tests also reject NaN, and they must precede the division by the focal length.
  if (!(theU2 > theU1) || !(aF > 0.0))
    Standard_DomainError::Raise("Convert_ParabolaToBSplineCurve");
  const double aK = 1.0 / (4.0 * aF);
  myDegree        = 2;
  myIsPeriodic    = Standard_False;
  // With F = 1 on [-2, 2], the poles in the conic's own axes are (1, -2), (-1, 0) and (1, 2).
  myPoles         = {place(theConic.Position(), aK * theU1 * theU1, theU1),
                     place(theConic.Position(), aK * theU1 * theU2, 0.5 * (theU1 + theU2)),
                     place(theConic.Position(), aK * theU2 * theU2, theU2)};
  myWeights       = {1.0, 1.0, 1.0};
  myKnots         = {theU1, theU2};
  myMults         = {3, 3};
}

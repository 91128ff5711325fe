#include <Convert_HyperbolaToBSplineCurve.hxx>

#include <Standard_DomainError.hxx>

#include <cmath>

// On the unit hyperbola x^2 - y^2 = 1 the arc [-d, d] is the quadratic
// rational Bezier curve of poles (cosh d, -sinh d), (1 / cosh d, 0),
// (cosh d, sinh d) and weights 1, cosh d, 1 (the middle pole is where the end
// tangents meet; the weight puts the curve's middle at (1, 0)).  The
// hyperbolic rotation by m = (U1 + U2) / 2 carries it onto [U1, U2].
Convert_HyperbolaToBSplineCurve::Convert_HyperbolaToBSplineCurve(const gp_Hypr2d& theConic, const Standard_Real theU1,
                                                                 const Standard_Real theU2)
{
  if (!(theU2 > theU1))
    Standard_DomainError::Raise("Convert_HyperbolaToBSplineCurve");
  const double aA = theConic.MajorRadius(), aB = theConic.MinorRadius();
  const double aHalf = 0.5 * (theU2 - theU1), aMid = 0.5 * (theU1 + theU2);
  const double aCoshD = std::cosh(aHalf);
  myDegree            = 2;
  myIsPeriodic        = Standard_False;
  myPoles             = {place(theConic.Position(), aA * std::cosh(theU1), aB * std::sinh(theU1)),
                         place(theConic.Position(), aA * std::cosh(aMid) / aCoshD, aB * std::sinh(aMid) / aCoshD),
                         place(theConic.Position(), aA * std::cosh(theU2), aB * std::sinh(theU2))};
  myWeights           = {1.0, aCoshD, 1.0};
  myKnots             = {theU1, theU2};
  myMults             = {3, 3};
}

// Rational quadratic B-spline (one span, three poles) of the arc [U1, U2] of
// a 2D hyperbola, O + a cosh(u) X + b sinh(u) Y in the conic's own position,
// the B-spline parameter running over [U1, U2].  U2 <= U1 raises
// Standard_DomainError.
#ifndef Convert_HyperbolaToBSplineCurve_HeaderFile
#define Convert_HyperbolaToBSplineCurve_HeaderFile

#include <Convert_ConicToBSplineCurve.hxx>
#include <gp_Hypr2d.hxx>

class Convert_HyperbolaToBSplineCurve : public Convert_ConicToBSplineCurve
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT Convert_HyperbolaToBSplineCurve(const gp_Hypr2d& theConic, const Standard_Real theU1,
                                                  const Standard_Real theU2);
};

#endif

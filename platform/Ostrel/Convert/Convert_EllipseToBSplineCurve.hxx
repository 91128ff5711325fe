// B-spline form of a 2D ellipse (gp_Elips2d) or of its arc [U1, U2], in the conic's
// own position, the B-spline parameter running over [U1, U2] (the whole
// conic: over [0, 2 pi] with clamped ends; the caller makes it periodic).
// Rational, but for Convert_Polynomial; the whole conic with
// Convert_TgtThetaOver2 gets three spans.  An arc with U2 <= U1 or longer
// than 2 pi, and a type whose spans cannot hold the angle (one or two
// quadratic spans for a whole turn), raise Standard_DomainError.
#ifndef Convert_EllipseToBSplineCurve_HeaderFile
#define Convert_EllipseToBSplineCurve_HeaderFile

#include <Convert_ConicToBSplineCurve.hxx>
#include <Convert_ParameterisationType.hxx>
#include <gp_Elips2d.hxx>

class Convert_EllipseToBSplineCurve : public Convert_ConicToBSplineCurve
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT explicit Convert_EllipseToBSplineCurve(
    const gp_Elips2d& theConic, const Convert_ParameterisationType theParameterisation = Convert_TgtThetaOver2);

  Standard_EXPORT Convert_EllipseToBSplineCurve(
    const gp_Elips2d& theConic, const Standard_Real theU1, const Standard_Real theU2,
    const Convert_ParameterisationType theParameterisation = Convert_TgtThetaOver2);
};

#endif

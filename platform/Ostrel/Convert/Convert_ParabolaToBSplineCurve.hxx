// Non-rational quadratic B-spline (one span, three poles) of the arc
// [U1, U2] of a 2D parabola, O + u^2 / (4 F) X + u Y in the conic's own
// position, the B-spline parameter running over [U1, U2].  U2 <= U1 or a null
// focal distance raises Standard_DomainError.
#ifndef Convert_ParabolaToBSplineCurve_HeaderFile
#define Convert_ParabolaToBSplineCurve_HeaderFile

#include <Convert_ConicToBSplineCurve.hxx>
#include <gp_Parab2d.hxx>

class Convert_ParabolaToBSplineCurve : public Convert_ConicToBSplineCurve
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT Convert_ParabolaToBSplineCurve(const gp_Parab2d& theConic, const Standard_Real theU1,
                                                 const Standard_Real theU2);
};

#endif

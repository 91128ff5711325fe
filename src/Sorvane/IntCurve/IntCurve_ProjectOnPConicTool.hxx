// Parameter of a point on an IntCurve_PConic, optionally clamped to a range.
#ifndef IntCurve_ProjectOnPConicTool_HeaderFile
#define IntCurve_ProjectOnPConicTool_HeaderFile

#include <IntCurve_PConic.hxx>

class IntCurve_ProjectOnPConicTool
{
public:
  DEFINE_STANDARD_ALLOC

  // The tolerance is not read.
  Standard_EXPORT static Standard_Real FindParameter(const IntCurve_PConic& C, const gp_Pnt2d& P,
                                                     const Standard_Real Tol);

  // Clamped to [min, max] of the two bounds when they differ.
  Standard_EXPORT static Standard_Real FindParameter(const IntCurve_PConic& C, const gp_Pnt2d& P,
                                                     const Standard_Real LowParameter,
                                                     const Standard_Real HighParameter, const Standard_Real Tol);
};

#endif

// The parameter at which a 2D curve comes nearest to a point: the nearest
// curve sample, refined by a local extremum search when that search ends on
// a minimum.
#ifndef Geom2dInt_TheProjPCurOfGInter_HeaderFile
#define Geom2dInt_TheProjPCurOfGInter_HeaderFile

#include <Adaptor2d_Curve2d.hxx>

class Geom2dInt_TheProjPCurOfGInter
{
public:
  DEFINE_STANDARD_ALLOC

  // Over the curve's whole range.  The tolerance is not read: the local
  // search works to the curve tool's abscissa tolerance.
  Standard_EXPORT static Standard_Real FindParameter(const Adaptor2d_Curve2d& C, const gp_Pnt2d& Pnt,
                                                     const Standard_Real Tol);

  // Samples over [LowParameter, HighParameter] (either order, clamped to the
  // curve's range); the local search may still leave that range for the
  // curve's.
  Standard_EXPORT static Standard_Real FindParameter(const Adaptor2d_Curve2d& C, const gp_Pnt2d& Pnt,
                                                     const Standard_Real LowParameter,
                                                     const Standard_Real HighParameter, const Standard_Real Tol);
};

#endif

// The sampling stage of the 2D point projection: the nearest of evenly
// spaced curve samples to a point.
#ifndef Geom2dInt_TheCurveLocatorOfTheProjPCurOfGInter_HeaderFile
#define Geom2dInt_TheCurveLocatorOfTheProjPCurOfGInter_HeaderFile

#include <Adaptor2d_Curve2d.hxx>
#include <Extrema_POnCurv2d.hxx>

class Geom2dInt_TheCurveLocatorOfTheProjPCurOfGInter
{
public:
  DEFINE_STANDARD_ALLOC

  // NbU samples over the curve's whole range, its first and last parameters
  // included; a count below 2 raises Standard_OutOfRange.  On a tie the
  // first sample wins.
  Standard_EXPORT static void Locate(const gp_Pnt2d& P, const Adaptor2d_Curve2d& C, const Standard_Integer NbU,
                                     Extrema_POnCurv2d& Papp);

  // The same over [Umin, Usup], taken in increasing order and clamped to the
  // curve's range.
  Standard_EXPORT static void Locate(const gp_Pnt2d& P, const Adaptor2d_Curve2d& C, const Standard_Integer NbU,
                                     const Standard_Real Umin, const Standard_Real Usup, Extrema_POnCurv2d& Papp);
};

#endif

// The transition of a curve/surface intersection point, which the point
// gives only with its other values.
#ifndef QVR_TEST_INTCURVESURFACE_TRANSITION_HXX
#define QVR_TEST_INTCURVESURFACE_TRANSITION_HXX

#include <IntCurveSurface_IntersectionPoint.hxx>

inline IntCurveSurface_TransitionOnCurve transitionOf(const IntCurveSurface_IntersectionPoint& theP)
{
  gp_Pnt                            aP;
  double                            u, v, w;
  IntCurveSurface_TransitionOnCurve aTr;
  theP.Values(aP, u, v, w, aTr);
  return aTr;
}

#endif

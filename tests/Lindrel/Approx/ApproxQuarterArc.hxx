// The quarter circle of radius 2 at height 1 of the cylinder of radius 2
// about z, as the rational quadratic over [0, 1] with weights (1, rho
// cos(pi/4), rho^2), rho = 2: it runs at another speed than its angle, so
// that its parameter curve on the cylinder (the line v = 1 along the angle)
// is not same-parameter.  Shared by the tests and the benchmark of fitting
// for same parameter.
#ifndef QVR_TESTS_APPROX_QUARTER_ARC_HXX
#define QVR_TESTS_APPROX_QUARTER_ARC_HXX

#include <Geom_BSplineCurve.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>

#include <cmath>

namespace ApproxQuarterArc
{
inline Handle(Geom_BSplineCurve) Curve()
{
  TColgp_Array1OfPnt      aPoles(1, 3);
  TColStd_Array1OfReal    aWeights(1, 3), aKnots(1, 2);
  TColStd_Array1OfInteger aMults(1, 2);
  aPoles(1) = gp_Pnt(2, 0, 1), aPoles(2) = gp_Pnt(2, 2, 1), aPoles(3) = gp_Pnt(0, 2, 1);
  aWeights(1) = 1.0, aWeights(2) = 2.0 * std::sqrt(0.5), aWeights(3) = 4.0;
  aKnots(1) = 0.0, aKnots(2) = 1.0;
  aMults.Init(3);
  return new Geom_BSplineCurve(aPoles, aWeights, aKnots, aMults, 2);
}
} // namespace ApproxQuarterArc

#endif

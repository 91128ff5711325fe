// Tangency of a line to a circle (centre C, radius R) and a curve, as one
// equation in the curve parameter u: with W = P - C,
//   F = (|W|^2 - R^2 - (W.T)^2 / |T|^2) / S,
// zero where the tangent line at P is at distance R from C.  The scale S is
// fixed at construction from points sampled on the curve.
#ifndef Geom2dGcc_FunctionTanCirCu_HeaderFile
#define Geom2dGcc_FunctionTanCirCu_HeaderFile

#include <Geom2dAdaptor_Curve.hxx>
#include <gp_Circ2d.hxx>
#include <math_FunctionWithDerivative.hxx>

class Geom2dGcc_FunctionTanCirCu : public math_FunctionWithDerivative
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT Geom2dGcc_FunctionTanCirCu(const gp_Circ2d& Circ, const Geom2dAdaptor_Curve& Curv);

  Standard_EXPORT Standard_Boolean Value(const Standard_Real X, Standard_Real& F) override;
  Standard_EXPORT Standard_Boolean Derivative(const Standard_Real X, Standard_Real& Deriv) override;
  Standard_EXPORT Standard_Boolean Values(const Standard_Real X, Standard_Real& F, Standard_Real& Deriv) override;

private:
  gp_Circ2d           TheCirc;
  Geom2dAdaptor_Curve Curve;
  Standard_Real       Square;
};

#endif

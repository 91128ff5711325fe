// Tangency of a line of given direction to a curve, as one equation in the
// curve parameter u: F = (Dir x T) / |T|, zero where the tangent is
// parallel to Dir.
#ifndef Geom2dGcc_FunctionTanObl_HeaderFile
#define Geom2dGcc_FunctionTanObl_HeaderFile

#include <Geom2dAdaptor_Curve.hxx>
#include <gp_Dir2d.hxx>
#include <math_FunctionWithDerivative.hxx>

class Geom2dGcc_FunctionTanObl : public math_FunctionWithDerivative
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT Geom2dGcc_FunctionTanObl(const Geom2dAdaptor_Curve& Curve, const gp_Dir2d& Dir);

  Standard_EXPORT Standard_Boolean Value(const Standard_Real X, Standard_Real& F) override;
  Standard_EXPORT Standard_Boolean Derivative(const Standard_Real X, Standard_Real& Deriv) override;
  Standard_EXPORT Standard_Boolean Values(const Standard_Real X, Standard_Real& F, Standard_Real& Deriv) override;

private:
  Geom2dAdaptor_Curve TheCurv;
  gp_Dir2d            TheDirection;
};

#endif

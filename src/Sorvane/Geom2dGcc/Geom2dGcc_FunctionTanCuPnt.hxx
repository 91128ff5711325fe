// Tangency of a line through a point to a curve, as one equation in the
// curve parameter u: with V = P - Point, F = (V x T) / (|T| |V|), the sine
// of the angle between the tangent and the direction to the point.
#ifndef Geom2dGcc_FunctionTanCuPnt_HeaderFile
#define Geom2dGcc_FunctionTanCuPnt_HeaderFile

#include <Geom2dAdaptor_Curve.hxx>
#include <math_FunctionWithDerivative.hxx>

class Geom2dGcc_FunctionTanCuPnt : public math_FunctionWithDerivative
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT Geom2dGcc_FunctionTanCuPnt(const Geom2dAdaptor_Curve& C, const gp_Pnt2d& Point);

  Standard_EXPORT Standard_Boolean Value(const Standard_Real X, Standard_Real& F) override;
  Standard_EXPORT Standard_Boolean Derivative(const Standard_Real X, Standard_Real& Deriv) override;
  Standard_EXPORT Standard_Boolean Values(const Standard_Real X, Standard_Real& F, Standard_Real& Deriv) override;

private:
  Geom2dAdaptor_Curve TheCurv;
  gp_Pnt2d            ThePoint;
};

#endif

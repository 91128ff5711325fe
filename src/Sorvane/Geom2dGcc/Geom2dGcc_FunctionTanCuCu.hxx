// Tangency of one line to two curves (or to a circle and a curve), as two
// equations in the two curve parameters (u1, u2).  With V = P2 - P1:
//   F1 = (V x T1) / (|T1| |V|^2)    zero when P2 is on the tangent at P1,
//   F2 = (T1 x T2) / (|T1| |T2|)    zero when the tangents are parallel.
// The Jacobian is the exact derivative of these values.  Nothing is tested:
// a null tangent or coincident points give non-finite values.
#ifndef Geom2dGcc_FunctionTanCuCu_HeaderFile
#define Geom2dGcc_FunctionTanCuCu_HeaderFile

#include <Geom2dAdaptor_Curve.hxx>
#include <gp_Circ2d.hxx>
#include <math_FunctionSetWithDerivatives.hxx>

class Geom2dGcc_FunctionTanCuCu : public math_FunctionSetWithDerivatives
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT Geom2dGcc_FunctionTanCuCu(const Geom2dAdaptor_Curve& Curv1, const Geom2dAdaptor_Curve& Curv2);
  // The circle stands for the first curve, its parameter being its angle.
  Standard_EXPORT Geom2dGcc_FunctionTanCuCu(const gp_Circ2d& Circ1, const Geom2dAdaptor_Curve& Curv2);

  // Points, first and second derivatives of both arguments at X.
  Standard_EXPORT void InitDerivative(const math_Vector& X, gp_Pnt2d& Point1, gp_Pnt2d& Point2, gp_Vec2d& Tan1,
                                      gp_Vec2d& Tan2, gp_Vec2d& D21, gp_Vec2d& D22);

  Standard_Integer NbVariables() const override { return 2; }
  Standard_Integer NbEquations() const override { return 2; }
  Standard_EXPORT Standard_Boolean Value(const math_Vector& X, math_Vector& F) override;
  Standard_EXPORT Standard_Boolean Derivatives(const math_Vector& X, math_Matrix& Deriv) override;
  Standard_EXPORT Standard_Boolean Values(const math_Vector& X, math_Vector& F, math_Matrix& Deriv) override;

private:
  Geom2dAdaptor_Curve TheCurve1;
  Geom2dAdaptor_Curve TheCurve2;
  gp_Circ2d           TheCirc;
  Standard_Integer    TheType;
};

#endif

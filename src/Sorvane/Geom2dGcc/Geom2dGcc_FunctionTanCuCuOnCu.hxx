// Tangency of one circle to two arguments with its centre on a locus, as
// four equations in (X1, X2, X3, X4): the parameters of the tangency points
// on argument 1 (a curve, circle or line) and argument 2 (a curve or a
// point, X2 then unused), the parameter of the centre on the locus (a
// curve, line or circle) and the radius.  With P1, P2 the tangency points,
// T1, T2 their tangents and C the centre:
//   F1 = (|P1 - C|^2 - X4^2) / R0^2,   F2 = (|C - P2|^2 - X4^2) / R0^2,
//   F3 = (P1 - C).T1 / (|T1| R0),      F4 = (C - P2).T2 / (|T2| R0),
// R0 being the start radius (1 when it is null).  With a point for
// argument 2, F4 and its row of the Jacobian are 0.  The Jacobian is the
// exact derivative of the values; a null tangent of a curve argument gives
// non-finite values.
#ifndef Geom2dGcc_FunctionTanCuCuOnCu_HeaderFile
#define Geom2dGcc_FunctionTanCuCuOnCu_HeaderFile

#include <Geom2dAdaptor_Curve.hxx>
#include <gp_Circ2d.hxx>
#include <gp_Lin2d.hxx>
#include <math_FunctionSetWithDerivatives.hxx>

class Geom2dGcc_FunctionTanCuCuOnCu : public math_FunctionSetWithDerivatives
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT Geom2dGcc_FunctionTanCuCuOnCu(const Geom2dAdaptor_Curve& Curv1, const Geom2dAdaptor_Curve& Curv2,
                                                const Geom2dAdaptor_Curve& OnCurv, const Standard_Real Rad);
  Standard_EXPORT Geom2dGcc_FunctionTanCuCuOnCu(const gp_Circ2d& Circ1, const Geom2dAdaptor_Curve& Curv2,
                                                const Geom2dAdaptor_Curve& OnCurv, const Standard_Real Rad);
  Standard_EXPORT Geom2dGcc_FunctionTanCuCuOnCu(const gp_Lin2d& Lin1, const Geom2dAdaptor_Curve& Curv2,
                                                const Geom2dAdaptor_Curve& OnCurv, const Standard_Real Rad);
  Standard_EXPORT Geom2dGcc_FunctionTanCuCuOnCu(const Geom2dAdaptor_Curve& Curv1, const gp_Pnt2d& Pnt2,
                                                const Geom2dAdaptor_Curve& OnCurv, const Standard_Real Rad);
  Standard_EXPORT Geom2dGcc_FunctionTanCuCuOnCu(const Geom2dAdaptor_Curve& Curv1, const Geom2dAdaptor_Curve& Curv2,
                                                const gp_Lin2d& OnLin, const Standard_Real Rad);
  Standard_EXPORT Geom2dGcc_FunctionTanCuCuOnCu(const gp_Circ2d& Circ1, const Geom2dAdaptor_Curve& Curv2,
                                                const gp_Lin2d& OnLin, const Standard_Real Rad);
  Standard_EXPORT Geom2dGcc_FunctionTanCuCuOnCu(const gp_Lin2d& Lin1, const Geom2dAdaptor_Curve& Curv2,
                                                const gp_Lin2d& OnLin, const Standard_Real Rad);
  Standard_EXPORT Geom2dGcc_FunctionTanCuCuOnCu(const Geom2dAdaptor_Curve& Curv1, const gp_Pnt2d& Pnt2,
                                                const gp_Lin2d& OnLin, const Standard_Real Rad);
  Standard_EXPORT Geom2dGcc_FunctionTanCuCuOnCu(const Geom2dAdaptor_Curve& Curv1, const Geom2dAdaptor_Curve& Curv2,
                                                const gp_Circ2d& OnCirc, const Standard_Real Rad);
  Standard_EXPORT Geom2dGcc_FunctionTanCuCuOnCu(const gp_Circ2d& Circ1, const Geom2dAdaptor_Curve& Curv2,
                                                const gp_Circ2d& OnCirc, const Standard_Real Rad);
  Standard_EXPORT Geom2dGcc_FunctionTanCuCuOnCu(const gp_Lin2d& Lin1, const Geom2dAdaptor_Curve& Curv2,
                                                const gp_Circ2d& OnCirc, const Standard_Real Rad);
  Standard_EXPORT Geom2dGcc_FunctionTanCuCuOnCu(const Geom2dAdaptor_Curve& Curv1, const gp_Pnt2d& Pnt2,
                                                const gp_Circ2d& OnCirc, const Standard_Real Rad);

  // Points, first and second derivatives of argument 1 at X(1), argument 2
  // at X(2) and the locus at X(3) (Point3 is the centre).
  Standard_EXPORT void InitDerivative(const math_Vector& X, gp_Pnt2d& Point1, gp_Pnt2d& Point2, gp_Pnt2d& Point3,
                                      gp_Vec2d& Tan1, gp_Vec2d& Tan2, gp_Vec2d& Tan3, gp_Vec2d& D21,
                                      gp_Vec2d& D22, gp_Vec2d& D23);

  Standard_Integer NbVariables() const override { return 4; }
  Standard_Integer NbEquations() const override { return 4; }
  Standard_EXPORT Standard_Boolean Value(const math_Vector& X, math_Vector& F) override;
  Standard_EXPORT Standard_Boolean Derivatives(const math_Vector& X, math_Matrix& Deriv) override;
  Standard_EXPORT Standard_Boolean Values(const math_Vector& X, math_Vector& F, math_Matrix& Deriv) override;

private:
  void evaluate(const math_Vector& X, math_Vector& F, math_Matrix* Deriv);

  Geom2dAdaptor_Curve TheCurve1;
  Geom2dAdaptor_Curve TheCurve2;
  gp_Circ2d           TheCirc1;
  gp_Lin2d            TheLin1;
  gp_Pnt2d            TheePnt2;
  gp_Circ2d           TheCircOn;
  gp_Lin2d            TheLinOn;
  Geom2dAdaptor_Curve TheCurveOn;
  Standard_Real       TheRad;
  Standard_Integer    TheType;
};

#endif

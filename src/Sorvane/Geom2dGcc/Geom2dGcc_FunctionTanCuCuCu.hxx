// Tangency of one circle to three arguments, as three equations in the
// parameters (X1, X2, X3) of its tangency points on them.  Circles come
// first, then lines, and curves last.  With P_k the points, T_k the
// tangents, e_k = (-T_k.y, T_k.x)/|T_k| the normals, each oriented by s_k
// towards the barycentre G of the three points, and N1, N2, N3 the unit
// chords P1->P2, P2->P3, P3->P1:
//   F1 = s1 e1.N1 + s2 e2.N1,  F2 = s2 e2.N2 + s3 e3.N2,  F3 = s3 e3.N3 + s1 e1.N3,
// zero when the oriented normals at both ends of each chord are the radii
// of one circle through the three points.
//
// A circle of radius 0 stands for a point the solution passes through: its
// normal is the unit vector from it to the centre of the circle through the
// three points (zero when they are collinear), oriented like the others, and
// its own parameter moves nothing (a zero column of the Jacobian).  A chord
// or a tangent shorter than the resolution contributes nothing.  The
// Jacobian is the exact derivative of the values, the signs s_k held.
#ifndef Geom2dGcc_FunctionTanCuCuCu_HeaderFile
#define Geom2dGcc_FunctionTanCuCuCu_HeaderFile

#include <Geom2dAdaptor_Curve.hxx>
#include <gp_Circ2d.hxx>
#include <gp_Lin2d.hxx>
#include <math_FunctionSetWithDerivatives.hxx>

class Geom2dGcc_FunctionTanCuCuCu : public math_FunctionSetWithDerivatives
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT Geom2dGcc_FunctionTanCuCuCu(const Geom2dAdaptor_Curve& Curv1, const Geom2dAdaptor_Curve& Curv2,
                                              const Geom2dAdaptor_Curve& Curv3);
  Standard_EXPORT Geom2dGcc_FunctionTanCuCuCu(const gp_Circ2d& Circ1, const Geom2dAdaptor_Curve& Curv2,
                                              const Geom2dAdaptor_Curve& Curv3);
  Standard_EXPORT Geom2dGcc_FunctionTanCuCuCu(const gp_Circ2d& Circ1, const gp_Circ2d& Circ2,
                                              const Geom2dAdaptor_Curve& Curv3);
  Standard_EXPORT Geom2dGcc_FunctionTanCuCuCu(const gp_Circ2d& Circ1, const gp_Lin2d& Lin2,
                                              const Geom2dAdaptor_Curve& Curv3);
  Standard_EXPORT Geom2dGcc_FunctionTanCuCuCu(const gp_Lin2d& Lin1, const gp_Lin2d& Lin2,
                                              const Geom2dAdaptor_Curve& Curv3);
  Standard_EXPORT Geom2dGcc_FunctionTanCuCuCu(const gp_Lin2d& Lin1, const Geom2dAdaptor_Curve& Curv2,
                                              const Geom2dAdaptor_Curve& Curv3);

  // Point, first and second derivative of each argument at its variable.
  Standard_EXPORT void InitDerivative(const math_Vector& X, gp_Pnt2d& Point1, gp_Pnt2d& Point2, gp_Pnt2d& Point3,
                                      gp_Vec2d& Tan1, gp_Vec2d& Tan2, gp_Vec2d& Tan3, gp_Vec2d& D21,
                                      gp_Vec2d& D22, gp_Vec2d& D23);

  Standard_Integer NbVariables() const override { return 3; }
  Standard_Integer NbEquations() const override { return 3; }
  Standard_EXPORT Standard_Boolean Value(const math_Vector& X, math_Vector& F) override;
  Standard_EXPORT Standard_Boolean Derivatives(const math_Vector& X, math_Matrix& Deriv) override;
  Standard_EXPORT Standard_Boolean Values(const math_Vector& X, math_Vector& F, math_Matrix& Deriv) override;

private:
  // Whether argument k (0 to 2) is a circle of radius 0.
  Standard_Boolean isPoint(const Standard_Integer k) const;
  void             evaluate(const math_Vector& X, math_Vector& F, math_Matrix* Deriv);

  Geom2dAdaptor_Curve TheCurve1;
  Geom2dAdaptor_Curve TheCurve2;
  Geom2dAdaptor_Curve TheCurve3;
  gp_Circ2d           TheCirc1;
  gp_Circ2d           TheCirc2;
  gp_Lin2d            TheLin1;
  gp_Lin2d            TheLin2;
  Standard_Integer    TheType;
};

#endif

/*
 * Evaluates the two tangency equations and their Jacobian for a line touching two arguments.
 * InitDerivative hides whether the first argument is a curve or a circle, Values does all the
 * computing from its points and derivatives, and Value and Derivatives call Values and drop the
 * half they do not need.
 */
#include <Geom2dGcc_FunctionTanCuCu.hxx>

#include <ElCLib.hxx>
#include <Geom2dGcc_CurveTool.hxx>
#include <math_Matrix.hxx>
#include <math_Vector.hxx>

Geom2dGcc_FunctionTanCuCu::Geom2dGcc_FunctionTanCuCu(const Geom2dAdaptor_Curve& Curv1,
                                                     const Geom2dAdaptor_Curve& Curv2)
    : TheCurve1(Curv1), TheCurve2(Curv2), TheType(0)
{
}

Geom2dGcc_FunctionTanCuCu::Geom2dGcc_FunctionTanCuCu(const gp_Circ2d& Circ1, const Geom2dAdaptor_Curve& Curv2)
    : TheCurve2(Curv2), TheCirc(Circ1), TheType(1)
{
}

void Geom2dGcc_FunctionTanCuCu::InitDerivative(const math_Vector& X, gp_Pnt2d& Point1, gp_Pnt2d& Point2,
                                               gp_Vec2d& Tan1, gp_Vec2d& Tan2, gp_Vec2d& D21, gp_Vec2d& D22)
{
  // With a circle, TheCurve1 is left default-constructed and must not be read. Indices are taken
  // from X.Lower(), so X need not start at 1.
  if (TheType == 0)
    Geom2dGcc_CurveTool::D2(TheCurve1, X(X.Lower()), Point1, Tan1, D21);
  else
    ElCLib::CircleD2(X(X.Lower()), TheCirc.Position(), TheCirc.Radius(), Point1, Tan1, D21);
  Geom2dGcc_CurveTool::D2(TheCurve2, X(X.Lower() + 1), Point2, Tan2, D22);
}

Standard_Boolean Geom2dGcc_FunctionTanCuCu::Values(const math_Vector& X, math_Vector& F, math_Matrix& Deriv)
{
  gp_Pnt2d P1, P2;
  gp_Vec2d T1, T2, N1, N2;
  InitDerivative(X, P1, P2, T1, T2, N1, N2);
  const gp_Vec2d      V(P1, P2);
  const Standard_Real aT1 = T1.Magnitude(), aT2 = T2.Magnitude();
  const Standard_Real aV2 = V.SquareMagnitude();
  const Standard_Real aVT1 = V.Crossed(T1), aT1T2 = T1.Crossed(T2);
  // This is the sine of the angle from V to T1, divided by the distance: V = (2, 0) and T1 = (0,
  // 1) give 2 / (1 * 4) = 0.5.
  const Standard_Real aF1 = aVT1 / (aT1 * aV2);
  const Standard_Real aF2 = aT1T2 / (aT1 * aT2);
  const Standard_Real aN1T1 = N1.Dot(T1) / (aT1 * aT1);

  const Standard_Integer f = F.Lower(), r = Deriv.LowerRow(), c = Deriv.LowerCol();
  F(f)     = aF1;
  F(f + 1) = aF2;
  // dV/du1 = -T1, dV/du2 = T2, d|T1|/du1 = (N1.T1)/|T1|.
  Deriv(r, c)         = V.Crossed(N1) / (aT1 * aV2) - aF1 * aN1T1 + 2.0 * aF1 * V.Dot(T1) / aV2;
  // Moving P2 changes neither T1 nor its length, so there is no aN1T1 term here.
  Deriv(r, c + 1)     = T2.Crossed(T1) / (aT1 * aV2) - 2.0 * aF1 * V.Dot(T2) / aV2;
  Deriv(r + 1, c)     = N1.Crossed(T2) / (aT1 * aT2) - aF2 * aN1T1;
  Deriv(r + 1, c + 1) = T1.Crossed(N2) / (aT1 * aT2) - aF2 * N2.Dot(T2) / (aT2 * aT2);
  return Standard_True;
}

Standard_Boolean Geom2dGcc_FunctionTanCuCu::Value(const math_Vector& X, math_Vector& F)
{
  math_Matrix aD(1, 2, 1, 2);
  return Values(X, F, aD);
}

Standard_Boolean Geom2dGcc_FunctionTanCuCu::Derivatives(const math_Vector& X, math_Matrix& Deriv)
{
  math_Vector aF(1, 2);
  return Values(X, aF, Deriv);
}

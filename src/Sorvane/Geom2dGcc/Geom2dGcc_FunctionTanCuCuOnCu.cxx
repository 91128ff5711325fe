/*
 * Computes the residuals and Jacobian of a circle tangent to two arguments with its centre on a
 * locus, in the form a derivative-based solver takes. Each constructor stores the geometry of its
 * case and a case number in TheType; InitDerivative reads that number to evaluate points and
 * derivatives, and evaluate combines them into the equations. Value, Derivatives and Values only
 * forward to evaluate, so values and Jacobian rest on the same points and scale.
 */
#include <Geom2dGcc_FunctionTanCuCuOnCu.hxx>

#include <ElCLib.hxx>
#include <Geom2dGcc_CurveTool.hxx>
#include <gp.hxx>
#include <math_Matrix.hxx>
#include <math_Vector.hxx>

namespace
{
// The scale of the equations: the start radius, or 1 when it is null.
Standard_Real scaleOf(const Standard_Real theRad)
{
  // Only a null radius is replaced, since the equations divide by it. For example 0 gives 1, while
  // -2 stays -2: the squared scale of F1 and F2 is then 4, and F3 and F4 change sign.
  return std::abs(theRad) <= gp::Resolution() ? 1.0 : theRad;
}
} // namespace

// TheType packs two choices: TheType % 4 is the argument pair (0 curve and curve, 1 circle and
// curve, 2 line and curve, 3 curve and point) and TheType / 4 is the locus (0 curve, 1 line, 2
// circle). InitDerivative and evaluate decode it this way, so a new case must fit the numbering.
Geom2dGcc_FunctionTanCuCuOnCu::Geom2dGcc_FunctionTanCuCuOnCu(const Geom2dAdaptor_Curve& Curv1,
                                                             const Geom2dAdaptor_Curve& Curv2,
                                                             const Geom2dAdaptor_Curve& OnCurv, const Standard_Real Rad)
    : TheCurve1(Curv1), TheCurve2(Curv2), TheCurveOn(OnCurv), TheRad(scaleOf(Rad)), TheType(0)
{
}

Geom2dGcc_FunctionTanCuCuOnCu::Geom2dGcc_FunctionTanCuCuOnCu(const gp_Circ2d& Circ1, const Geom2dAdaptor_Curve& Curv2,
                                                             const Geom2dAdaptor_Curve& OnCurv, const Standard_Real Rad)
    : TheCurve2(Curv2), TheCirc1(Circ1), TheCurveOn(OnCurv), TheRad(scaleOf(Rad)), TheType(1)
{
}

Geom2dGcc_FunctionTanCuCuOnCu::Geom2dGcc_FunctionTanCuCuOnCu(const gp_Lin2d& Lin1, const Geom2dAdaptor_Curve& Curv2,
                                                             const Geom2dAdaptor_Curve& OnCurv, const Standard_Real Rad)
    : TheCurve2(Curv2), TheLin1(Lin1), TheCurveOn(OnCurv), TheRad(scaleOf(Rad)), TheType(2)
{
}

Geom2dGcc_FunctionTanCuCuOnCu::Geom2dGcc_FunctionTanCuCuOnCu(const Geom2dAdaptor_Curve& Curv1, const gp_Pnt2d& Pnt2,
                                                             const Geom2dAdaptor_Curve& OnCurv, const Standard_Real Rad)
    : TheCurve1(Curv1), TheePnt2(Pnt2), TheCurveOn(OnCurv), TheRad(scaleOf(Rad)), TheType(3)
{
}

Geom2dGcc_FunctionTanCuCuOnCu::Geom2dGcc_FunctionTanCuCuOnCu(const Geom2dAdaptor_Curve& Curv1,
                                                             const Geom2dAdaptor_Curve& Curv2, const gp_Lin2d& OnLin,
                                                             const Standard_Real Rad)
    : TheCurve1(Curv1), TheCurve2(Curv2), TheLinOn(OnLin), TheRad(scaleOf(Rad)), TheType(4)
{
}

Geom2dGcc_FunctionTanCuCuOnCu::Geom2dGcc_FunctionTanCuCuOnCu(const gp_Circ2d& Circ1, const Geom2dAdaptor_Curve& Curv2,
                                                             const gp_Lin2d& OnLin, const Standard_Real Rad)
    : TheCurve2(Curv2), TheCirc1(Circ1), TheLinOn(OnLin), TheRad(scaleOf(Rad)), TheType(5)
{
}

Geom2dGcc_FunctionTanCuCuOnCu::Geom2dGcc_FunctionTanCuCuOnCu(const gp_Lin2d& Lin1, const Geom2dAdaptor_Curve& Curv2,
                                                             const gp_Lin2d& OnLin, const Standard_Real Rad)
    : TheCurve2(Curv2), TheLin1(Lin1), TheLinOn(OnLin), TheRad(scaleOf(Rad)), TheType(6)
{
}

Geom2dGcc_FunctionTanCuCuOnCu::Geom2dGcc_FunctionTanCuCuOnCu(const Geom2dAdaptor_Curve& Curv1, const gp_Pnt2d& Pnt2,
                                                             const gp_Lin2d& OnLin, const Standard_Real Rad)
    : TheCurve1(Curv1), TheePnt2(Pnt2), TheLinOn(OnLin), TheRad(scaleOf(Rad)), TheType(7)
{
}

Geom2dGcc_FunctionTanCuCuOnCu::Geom2dGcc_FunctionTanCuCuOnCu(const Geom2dAdaptor_Curve& Curv1,
                                                             const Geom2dAdaptor_Curve& Curv2, const gp_Circ2d& OnCirc,
                                                             const Standard_Real Rad)
    : TheCurve1(Curv1), TheCurve2(Curv2), TheCircOn(OnCirc), TheRad(scaleOf(Rad)), TheType(8)
{
}

// Type 9 decodes as 9 % 4 = 1, which picks TheCirc1, and 9 / 4 = 2, which picks TheCircOn.
Geom2dGcc_FunctionTanCuCuOnCu::Geom2dGcc_FunctionTanCuCuOnCu(const gp_Circ2d& Circ1, const Geom2dAdaptor_Curve& Curv2,
                                                             const gp_Circ2d& OnCirc, const Standard_Real Rad)
    : TheCurve2(Curv2), TheCirc1(Circ1), TheCircOn(OnCirc), TheRad(scaleOf(Rad)), TheType(9)
{
}

Geom2dGcc_FunctionTanCuCuOnCu::Geom2dGcc_FunctionTanCuCuOnCu(const gp_Lin2d& Lin1, const Geom2dAdaptor_Curve& Curv2,
                                                             const gp_Circ2d& OnCirc, const Standard_Real Rad)
    : TheCurve2(Curv2), TheLin1(Lin1), TheCircOn(OnCirc), TheRad(scaleOf(Rad)), TheType(10)
{
}

Geom2dGcc_FunctionTanCuCuOnCu::Geom2dGcc_FunctionTanCuCuOnCu(const Geom2dAdaptor_Curve& Curv1, const gp_Pnt2d& Pnt2,
                                                             const gp_Circ2d& OnCirc, const Standard_Real Rad)
    : TheCurve1(Curv1), TheePnt2(Pnt2), TheCircOn(OnCirc), TheRad(scaleOf(Rad)), TheType(11)
{
}

void Geom2dGcc_FunctionTanCuCuOnCu::InitDerivative(const math_Vector& X, gp_Pnt2d& Point1, gp_Pnt2d& Point2,
                                                   gp_Pnt2d& Point3, gp_Vec2d& Tan1, gp_Vec2d& Tan2, gp_Vec2d& Tan3,
                                                   gp_Vec2d& D21, gp_Vec2d& D22, gp_Vec2d& D23)
{
  // Indices are relative to the vector's lower bound, so X need not start at 1.
  const Standard_Integer l = X.Lower();
  const gp_Vec2d         aNull(0.0, 0.0);
  switch (TheType % 4)
  {
    case 1:
      ElCLib::CircleD2(X(l), TheCirc1.Position(), TheCirc1.Radius(), Point1, Tan1, D21);
      break;
    case 2:
      ElCLib::LineD1(X(l), TheLin1.Position(), Point1, Tan1);
      D21 = aNull;
      break;
    default:
      Geom2dGcc_CurveTool::D2(TheCurve1, X(l), Point1, Tan1, D21);
  }
  if (TheType % 4 == 3)
  {
    Point2 = TheePnt2;
    // The point does not move with X2, so the null derivatives also make the second column of the
    // Jacobian vanish.
    Tan2   = aNull;
    D22    = aNull;
  }
  else
    Geom2dGcc_CurveTool::D2(TheCurve2, X(l + 1), Point2, Tan2, D22);
  switch (TheType / 4)
  {
    case 1:
      ElCLib::LineD1(X(l + 2), TheLinOn.Position(), Point3, Tan3);
      D23 = aNull;
      break;
    case 2:
      ElCLib::CircleD2(X(l + 2), TheCircOn.Position(), TheCircOn.Radius(), Point3, Tan3, D23);
      break;
    default:
      Geom2dGcc_CurveTool::D2(TheCurveOn, X(l + 2), Point3, Tan3, D23);
  }
}

void Geom2dGcc_FunctionTanCuCuOnCu::evaluate(const math_Vector& X, math_Vector& F, math_Matrix* Deriv)
{
  gp_Pnt2d P1, P2, C;
  gp_Vec2d T1, T2, T3, D1, D2, D3;
  InitDerivative(X, P1, P2, C, T1, T2, T3, D1, D2, D3);
  const Standard_Real    R = X(X.Lower() + 3), R0 = TheRad, R02 = R0 * R0;
  // u2 runs from P2 to the centre and u3 from the centre to P1, so a move of the centre along T3
  // enters their derivatives with opposite signs.
  const gp_Vec2d         u2(P2, C), u3(C, P1);
  const Standard_Real    m1 = T1.Magnitude(), m2 = T2.Magnitude();
  const Standard_Boolean aPoint = TheType % 4 == 3;
  const Standard_Integer f      = F.Lower();
  // With P1 at distance 3 from the centre, R = 2 and R0 = 1, F1 is 9 - 4 = 5 and its derivative in
  // R is -4. R0 is a fixed scale, not the unknown radius, so it is never differentiated.
  F(f)                          = (u3.SquareMagnitude() - R * R) / R02;
  F(f + 1)                      = (u2.SquareMagnitude() - R * R) / R02;
  F(f + 2)                      = u3.Dot(T1) / (m1 * R0);
  // The test must guard the division, because m2 is 0 for a point.
  F(f + 3)                      = aPoint ? 0.0 : u2.Dot(T2) / (m2 * R0);
  if (Deriv == nullptr)
    return;
  math_Matrix&           D = *Deriv;
  const Standard_Integer r = D.LowerRow(), c = D.LowerCol();
  // Entries not assigned below are true zeros: F1 and F3 do not depend on X2, F2 and F4 not on X1,
  // and F3 and F4 not on the radius.
  D.Init(0.0);
  D(r, c)         = 2.0 * T1.Dot(u3) / R02;
  D(r, c + 2)     = -2.0 * T3.Dot(u3) / R02;
  D(r, c + 3)     = -2.0 * R / R02;
  D(r + 1, c + 1) = -2.0 * T2.Dot(u2) / R02;
  D(r + 1, c + 2) = 2.0 * T3.Dot(u2) / R02;
  D(r + 1, c + 3) = -2.0 * R / R02;
  // By the quotient rule, P1 moving along T1 gives T1.T1, T1 changing by D1 gives u3.D1, and the
  // last term accounts for the change of |T1|.
  D(r + 2, c)     = (u3.Dot(D1) + T1.Dot(T1)) / (R0 * m1) - u3.Dot(T1) * D1.Dot(T1) / (R0 * m1 * m1 * m1);
  D(r + 2, c + 2) = -T3.Dot(T1) / (R0 * m1);
  if (aPoint)
    return;
  // P2 enters u2 with a minus sign, hence -T2.T2 where the row of argument 1 has a plus.
  D(r + 3, c + 1) = (u2.Dot(D2) - T2.Dot(T2)) / (R0 * m2) - u2.Dot(T2) * T2.Dot(D2) / (R0 * m2 * m2 * m2);
  D(r + 3, c + 2) = T3.Dot(T2) / (R0 * m2);
}

Standard_Boolean Geom2dGcc_FunctionTanCuCuOnCu::Value(const math_Vector& X, math_Vector& F)
{
  evaluate(X, F, nullptr);
  return Standard_True;
}

Standard_Boolean Geom2dGcc_FunctionTanCuCuOnCu::Derivatives(const math_Vector& X, math_Matrix& Deriv)
{
  // The values are computed anyway and dropped here, as evaluate fills them before the Jacobian.
  math_Vector aF(1, 4);
  evaluate(X, aF, &Deriv);
  return Standard_True;
}

Standard_Boolean Geom2dGcc_FunctionTanCuCuOnCu::Values(const math_Vector& X, math_Vector& F, math_Matrix& Deriv)
{
  evaluate(X, F, &Deriv);
  return Standard_True;
}

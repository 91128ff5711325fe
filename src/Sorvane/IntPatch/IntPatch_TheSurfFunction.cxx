/*
 * Evaluates the signed equation of a parametric surface against a quadric and derives from it the
 * direction in which their intersection runs. Each evaluation stores its point and resets two
 * flags: derived tells whether d1u, d1v and gradient belong to that point, computed whether the
 * tangency result does. IsTangent relies on these flags to do the missing work once, and both
 * direction getters go through it. Surface and quadric must be set before any evaluation.
 */
#include <IntPatch_TheSurfFunction.hxx>

#include <StdFail_UndefinedDerivative.hxx>

IntPatch_TheSurfFunction::IntPatch_TheSurfFunction()
    : pntsol(0.0, 0.0, 0.0), gradient(0.0, 0.0, 0.0), d1u(0.0, 0.0, 0.0), d1v(0.0, 0.0, 0.0), d3d(0.0, 0.0, 0.0),
      d2d(1.0, 0.0)
{
}

IntPatch_TheSurfFunction::IntPatch_TheSurfFunction(const Handle(Adaptor3d_HSurface)& PS, const IntSurf_Quadric& IS)
    : IntPatch_TheSurfFunction()
{
  surf = &PS;
  func = &IS;
}

IntPatch_TheSurfFunction::IntPatch_TheSurfFunction(const IntSurf_Quadric& IS) : IntPatch_TheSurfFunction()
{
  func = &IS;
}

Standard_Boolean IntPatch_TheSurfFunction::Value(const math_Vector& X, math_Vector& F)
{
  u      = X(X.Lower());
  v      = X(X.Lower() + 1);
  pntsol = (*surf)->Value(u, v);
  valf   = func->Distance(pntsol);
  F(F.Lower()) = valf;
  computed     = Standard_False;
  derived      = Standard_False;
  return Standard_True;
}

// Leaves valf alone, so Root() still returns the result of the last Value or Values call.
Standard_Boolean IntPatch_TheSurfFunction::Derivatives(const math_Vector& X, math_Matrix& D)
{
  u = X(X.Lower());
  v = X(X.Lower() + 1);
  (*surf)->D1(u, v, pntsol, d1u, d1v);
  gradient = func->Gradient(pntsol);
  D(D.LowerRow(), D.LowerCol())     = d1u.Dot(gradient);
  D(D.LowerRow(), D.LowerCol() + 1) = d1v.Dot(gradient);
  computed                          = Standard_False;
  derived                           = Standard_True;
  return Standard_True;
}

Standard_Boolean IntPatch_TheSurfFunction::Values(const math_Vector& X, math_Vector& F, math_Matrix& D)
{
  u = X(X.Lower());
  v = X(X.Lower() + 1);
  (*surf)->D1(u, v, pntsol, d1u, d1v);
  func->ValAndGrad(pntsol, valf, gradient);
  F(F.Lower())                      = valf;
  D(D.LowerRow(), D.LowerCol())     = d1u.Dot(gradient);
  D(D.LowerRow(), D.LowerCol() + 1) = d1v.Dot(gradient);
  computed                          = Standard_False;
  derived                           = Standard_True;
  return Standard_True;
}

Standard_Boolean IntPatch_TheSurfFunction::IsTangent()
{
  if (computed)
    return tangent;
  computed = Standard_True;
  if (!derived)
  {
    // The gradient goes with the derivatives: both at the last point.
    (*surf)->D1(u, v, pntsol, d1u, d1v);
    gradient = func->Gradient(pntsol);
    derived  = Standard_True;
  }
  // The direction (Fv, -Fu) is perpendicular to the gradient (Fu, Fv) of F, so F stays constant to
  // first order along it. With Fu = 3 and Fv = 4 it is (4, -3), and 3*4 + 4*(-3) = 0.
  tgdu                   = gradient.Dot(d1v);
  tgdv                   = -gradient.Dot(d1u);
  // Squares are compared to avoid roots, hence 1e-16 for a relative 1e-8. The <= makes a zero
  // gradient count as tangent.
  const Standard_Real g2 = gradient.SquareMagnitude() * 1.e-16;
  tangent = tgdu * tgdu <= g2 * d1v.SquareMagnitude() && tgdv * tgdv <= g2 * d1u.SquareMagnitude();
  if (!tangent)
  {
    // Where d1u and d1v are parallel the two terms cancel although tgdu and tgdv are not small, so
    // the length of d3d needs its own test.
    d3d.SetLinearForm(tgdu, d1u, tgdv, d1v);
    d2d = gp_Dir2d(tgdu, tgdv);
    if (d3d.Magnitude() <= 1.e-16)
      tangent = Standard_True;
  }
  return tangent;
}

const gp_Vec& IntPatch_TheSurfFunction::TangentDirection3d()
{
  if (IsTangent())
    StdFail_UndefinedDerivative::Raise("");
  return d3d;
}

const gp_Dir2d& IntPatch_TheSurfFunction::TangentDirection2d()
{
  if (IsTangent())
    StdFail_UndefinedDerivative::Raise("");
  return d2d;
}

/*
 * Computes the residual and Jacobian of a surface point against a point carried by an arc on a
 * second surface. Value, Derivatives and Values share evaluate, which fills the two points and, if
 * given a matrix, the derivatives; keep then stores the residual and updates Root and Point. Until
 * keep has run once, Root is zero and Point is the origin, which does not denote a solution.
 */
#include <IntPatch_CSFunction.hxx>

#include <math_Matrix.hxx>
#include <math_Vector.hxx>

IntPatch_CSFunction::IntPatch_CSFunction(const Handle(Adaptor3d_HSurface)& S1, const Handle(Adaptor2d_HCurve2d)& C,
                                         const Handle(Adaptor3d_HSurface)& S2) noexcept
    : myArc(&C), mySurf1(&S1), mySurf2(&S2), myPoint(0.0, 0.0, 0.0), myRoot(0.0)
{
}

Standard_Integer IntPatch_CSFunction::NbVariables() const
{
  return 3;
}

Standard_Integer IntPatch_CSFunction::NbEquations() const
{
  return 3;
}

void IntPatch_CSFunction::evaluate(const math_Vector& X, gp_Pnt& thePs, gp_Pnt& thePc, math_Matrix* theD) const
{
  // Vector and matrix indices start from their own lower bounds, so the caller's numbering need
  // not begin at 1.
  const Standard_Integer   i   = X.Lower();
  const Adaptor3d_Surface& aS1 = (*mySurf1)->Surface();
  const Adaptor3d_Surface& aS2 = (*mySurf2)->Surface();
  const Adaptor2d_Curve2d& aC  = (*myArc)->Curve2d();
  if (theD == nullptr)
  {
    thePs             = aS1.Value(X(i), X(i + 1));
    const gp_Pnt2d aUV = aC.Value(X(i + 2));
    thePc             = aS2.Value(aUV.X(), aUV.Y());
    return;
  }
  gp_Vec   aDu1, aDv1, aDu2, aDv2;
  gp_Pnt2d aUV;
  gp_Vec2d aT2d;
  aS1.D1(X(i), X(i + 1), thePs, aDu1, aDv1);
  aC.D1(X(i + 2), aUV, aT2d);
  aS2.D1(aUV.X(), aUV.Y(), thePc, aDu2, aDv2);
  // Chain rule on the second surface: an arc tangent of (2, 0) gives twice its U derivative.
  const gp_XYZ           aT = aT2d.X() * aDu2.XYZ() + aT2d.Y() * aDv2.XYZ();
  math_Matrix&           D  = *theD;
  const Standard_Integer r = D.LowerRow(), c = D.LowerCol();
  for (Standard_Integer k = 0; k < 3; ++k)
  {
    D(r + k, c)     = aDu1.Coord(k + 1);
    D(r + k, c + 1) = aDv1.Coord(k + 1);
    // Negative because the residual subtracts the arc's point.
    D(r + k, c + 2) = -aT.Coord(k + 1);
  }
}

void IntPatch_CSFunction::keep(const gp_Pnt& thePs, const gp_Pnt& thePc, math_Vector& F) noexcept
{
  const gp_XYZ           aD = thePs.XYZ() - thePc.XYZ();
  const Standard_Integer j  = F.Lower();
  F(j)                      = aD.X();
  F(j + 1)                  = aD.Y();
  F(j + 2)                  = aD.Z();
  // Kept squared: a residual of (3, 0, 4) stores 25, not 5, so compare it with a squared distance.
  myRoot                    = aD.SquareModulus();
  myPoint.SetXYZ((thePs.XYZ() + thePc.XYZ()) * 0.5);
}

Standard_Boolean IntPatch_CSFunction::Value(const math_Vector& X, math_Vector& F)
{
  gp_Pnt aPs, aPc;
  evaluate(X, aPs, aPc, nullptr);
  keep(aPs, aPc, F);
  return Standard_True;
}

Standard_Boolean IntPatch_CSFunction::Derivatives(const math_Vector& X, math_Matrix& D)
{
  gp_Pnt aPs, aPc;
  evaluate(X, aPs, aPc, &D);
  return Standard_True;
}

Standard_Boolean IntPatch_CSFunction::Values(const math_Vector& X, math_Vector& F, math_Matrix& D)
{
  gp_Pnt aPs, aPc;
  evaluate(X, aPs, aPc, &D);
  keep(aPs, aPc, F);
  return Standard_True;
}

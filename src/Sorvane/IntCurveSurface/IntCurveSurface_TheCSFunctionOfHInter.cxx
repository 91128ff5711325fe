/*
 * Evaluates the residual and Jacobian on the two adaptors: Value needs points alone, Derivatives
 * fills only the matrix, and Values does both from one D1 call on each adaptor. Vectors and
 * matrices are addressed from their own lower bounds, so their index base is free. Value and
 * Values overwrite f and p, so read Root and Point before evaluating again.
 */
#include <IntCurveSurface_TheCSFunctionOfHInter.hxx>

#include <math_Matrix.hxx>
#include <math_Vector.hxx>

// Root gives 0 until the first evaluation, which does not mean that a crossing was found.
IntCurveSurface_TheCSFunctionOfHInter::IntCurveSurface_TheCSFunctionOfHInter(const Handle(Adaptor3d_HSurface)& S,
                                                                             const Handle(Adaptor3d_HCurve)&   C)
    : surface(S), curve(C), p(0.0, 0.0, 0.0), f(0.0)
{
}

Standard_Integer IntCurveSurface_TheCSFunctionOfHInter::NbVariables() const
{
  return 3;
}

Standard_Integer IntCurveSurface_TheCSFunctionOfHInter::NbEquations() const
{
  return 3;
}

Standard_Boolean IntCurveSurface_TheCSFunctionOfHInter::Value(const math_Vector& X, math_Vector& F)
{
  // With X indexed from 1, u, v and w are X(1), X(2) and X(3).
  const Standard_Integer i = X.Lower();
  const gp_Pnt           aPS = surface->Value(X(i), X(i + 1));
  const gp_Pnt           aPC = curve->Value(X(i + 2));
  const gp_XYZ           aD  = aPS.XYZ() - aPC.XYZ();
  const Standard_Integer j   = F.Lower();
  F(j)                       = aD.X();
  F(j + 1)                   = aD.Y();
  F(j + 2)                   = aD.Z();
  // A gap of (3, 4, 0) stores 25, so compare it with a squared tolerance.
  f                          = aD.SquareModulus();
  p                          = gp_Pnt((aPS.XYZ() + aPC.XYZ()) * 0.5);
  return Standard_True;
}

// Leaves f and p as they were, even when X has moved.
Standard_Boolean IntCurveSurface_TheCSFunctionOfHInter::Derivatives(const math_Vector& X, math_Matrix& D)
{
  const Standard_Integer i = X.Lower();
  gp_Pnt                 aPS, aPC;
  gp_Vec                 aDU, aDV, aDW;
  surface->D1(X(i), X(i + 1), aPS, aDU, aDV);
  curve->D1(X(i + 2), aPC, aDW);
  const Standard_Integer r = D.LowerRow(), c = D.LowerCol();
  for (Standard_Integer k = 0; k < 3; ++k)
  {
    D(r + k, c)     = aDU.Coord(k + 1);
    D(r + k, c + 1) = aDV.Coord(k + 1);
    // Negative because the residual subtracts C(w); Coord counts from 1, hence k + 1.
    D(r + k, c + 2) = -aDW.Coord(k + 1);
  }
  return Standard_True;
}

Standard_Boolean IntCurveSurface_TheCSFunctionOfHInter::Values(const math_Vector& X, math_Vector& F, math_Matrix& D)
{
  const Standard_Integer i = X.Lower();
  gp_Pnt                 aPS, aPC;
  gp_Vec                 aDU, aDV, aDW;
  surface->D1(X(i), X(i + 1), aPS, aDU, aDV);
  curve->D1(X(i + 2), aPC, aDW);
  const gp_XYZ           aD = aPS.XYZ() - aPC.XYZ();
  const Standard_Integer r = D.LowerRow(), c = D.LowerCol(), j = F.Lower();
  for (Standard_Integer k = 0; k < 3; ++k)
  {
    F(j + k)        = aD.Coord(k + 1);
    D(r + k, c)     = aDU.Coord(k + 1);
    D(r + k, c + 1) = aDV.Coord(k + 1);
    D(r + k, c + 2) = -aDW.Coord(k + 1);
  }
  f = aD.SquareModulus();
  p = gp_Pnt((aPS.XYZ() + aPC.XYZ()) * 0.5);
  return Standard_True;
}

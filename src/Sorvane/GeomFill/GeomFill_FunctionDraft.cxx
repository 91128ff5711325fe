/*
 * Sets up the equations for the point where a curve meets a surface: X holds the curve parameter,
 * then u and v, and F is the curve point minus the surface point, null at a solution. Value,
 * Derivatives, Values and Deriv2X work on the stored curve and surface, while DerivT, Deriv2T and
 * DerivTX use only their arguments and differentiate along a path.
 */
#include <GeomFill_FunctionDraft.hxx>

#include <cmath>

GeomFill_FunctionDraft::GeomFill_FunctionDraft(const Handle(Adaptor3d_HSurface)& S,
                                               const Handle(Adaptor3d_HCurve)&   C)
    : TheCurve(C), TheSurface(S)
{
}

Standard_Boolean GeomFill_FunctionDraft::Value(const math_Vector& X, math_Vector& F)
{
  const gp_Pnt aL = TheCurve->Value(X(1));
  const gp_Pnt aS = TheSurface->Value(X(2), X(3));
  // Curve point (1, 2, 3) and surface point (1, 2, 2.5) give F = (0, 0, 0.5).
  for (Standard_Integer i = 1; i <= 3; ++i)
    F(i) = aL.Coord(i) - aS.Coord(i);
  return Standard_True;
}

Standard_Boolean GeomFill_FunctionDraft::Derivatives(const math_Vector& X, math_Matrix& D)
{
  gp_Pnt aP;
  gp_Vec aDL, aSu, aSv;
  TheCurve->D1(X(1), aP, aDL);
  TheSurface->D1(X(2), X(3), aP, aSu, aSv);
  for (Standard_Integer i = 1; i <= 3; ++i)
  {
    // The surface columns are negative because F subtracts the surface point; Values must keep the
    // same signs.
    D(i, 1) = aDL.Coord(i);
    D(i, 2) = -aSu.Coord(i);
    D(i, 3) = -aSv.Coord(i);
  }
  return Standard_True;
}

Standard_Boolean GeomFill_FunctionDraft::Values(const math_Vector& X, math_Vector& F, math_Matrix& D)
{
  gp_Pnt aL, aS;
  gp_Vec aDL, aSu, aSv;
  TheCurve->D1(X(1), aL, aDL);
  TheSurface->D1(X(2), X(3), aS, aSu, aSv);
  for (Standard_Integer i = 1; i <= 3; ++i)
  {
    F(i)    = aL.Coord(i) - aS.Coord(i);
    D(i, 1) = aDL.Coord(i);
    D(i, 2) = -aSu.Coord(i);
    D(i, 3) = -aSv.Coord(i);
  }
  return Standard_True;
}

Standard_Boolean GeomFill_FunctionDraft::DerivT(const Handle(Adaptor3d_HCurve)& C, const Standard_Real Param,
                                                const Standard_Real W, const gp_Vec& DN, const Standard_Real teta,
                                                math_Vector& F)
{
  gp_Pnt aP;
  gp_Vec aD1;
  C->D1(Param, aP, aD1);
  const Standard_Real s = std::sin(teta);
  // With teta = pi / 2, W = 2, a path derivative (1, 0, 0) and DN = (0, 0.1, 0), F is (1, 0.2, 0).
  for (Standard_Integer i = 1; i <= 3; ++i)
    F(i) = aD1.Coord(i) + W * DN.Coord(i) * s;
  return Standard_True;
}

Standard_Boolean GeomFill_FunctionDraft::Deriv2T(const Handle(Adaptor3d_HCurve)& C, const Standard_Real Param,
                                                 const Standard_Real W, const gp_Vec& D2N, const Standard_Real teta,
                                                 math_Vector& F)
{
  gp_Pnt aP;
  gp_Vec aD1, aD2;
  C->D2(Param, aP, aD1, aD2);
  const Standard_Real s = std::sin(teta);
  for (Standard_Integer i = 1; i <= 3; ++i)
    F(i) = aD2.Coord(i) + W * D2N.Coord(i) * s;
  return Standard_True;
}

Standard_Boolean GeomFill_FunctionDraft::DerivTX(const gp_Vec& DN, const Standard_Real teta, math_Matrix& D)
{
  const Standard_Real s = std::sin(teta);
  for (Standard_Integer i = 1; i <= 3; ++i)
  {
    // Derivative of the DerivT result by W; u and v do not occur there.
    D(i, 1) = DN.Coord(i) * s;
    D(i, 2) = 0.0;
    D(i, 3) = 0.0;
  }
  return Standard_True;
}

Standard_Boolean GeomFill_FunctionDraft::Deriv2X(const math_Vector& X, GeomFill_Tensor& T)
{
  gp_Pnt aP;
  gp_Vec aSu, aSv, aSuu, aSvv, aSuv;
  TheSurface->D2(X(2), X(3), aP, aSu, aSv, aSuu, aSvv, aSuv);
  // Entries with an index 1 stay null: no term mixes the curve parameter with u or v, and the
  // curve counts as straight.
  T.Init(0.0);
  for (Standard_Integer i = 1; i <= 3; ++i)
  {
    T(i, 2, 2) = -aSuu.Coord(i);
    T(i, 2, 3) = T(i, 3, 2) = -aSuv.Coord(i);
    T(i, 3, 3) = -aSvv.Coord(i);
  }
  return Standard_True;
}

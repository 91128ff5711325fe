#include <Extrema_GlobOptFuncCS.hxx>

#include <Adaptor3d_Curve.hxx>
#include <Adaptor3d_Surface.hxx>
#include <gp_Vec.hxx>

Extrema_GlobOptFuncCS::Extrema_GlobOptFuncCS(const Adaptor3d_Curve* C, const Adaptor3d_Surface* S)
    : myCurve(C),
      mySurface(S),
      myTFirst(C->FirstParameter()),
      myTLast(C->LastParameter()),
      myUFirst(S->FirstUParameter()),
      myULast(S->LastUParameter()),
      myVFirst(S->FirstVParameter()),
      myVLast(S->LastVParameter())
{
}

Standard_Integer Extrema_GlobOptFuncCS::NbVariables() const
{
  return 3;
}

Standard_Boolean Extrema_GlobOptFuncCS::isInside(const math_Vector& X, Standard_Real& T, Standard_Real& U,
                                                 Standard_Real& V) const
{
  const Standard_Real* x = X.Data();
  T                      = x[0];
  U                      = x[1];
  V                      = x[2];
  return T >= myTFirst && T <= myTLast && U >= myUFirst && U <= myULast && V >= myVFirst && V <= myVLast;
}

Standard_Boolean Extrema_GlobOptFuncCS::Value(const math_Vector& X, Standard_Real& F)
{
  Standard_Real T, U, V;
  if (!isInside(X, T, U, V))
    return Standard_False;
  F = myCurve->Value(T).SquareDistance(mySurface->Value(U, V));
  return Standard_True;
}

Standard_Boolean Extrema_GlobOptFuncCS::Gradient(const math_Vector& X, math_Vector& G)
{
  Standard_Real T, U, V;
  if (!isInside(X, T, U, V))
    return Standard_False;
  gp_Pnt aPC, aPS;
  gp_Vec aCt, aSu, aSv;
  myCurve->D1(T, aPC, aCt);
  mySurface->D1(U, V, aPS, aSu, aSv);
  const gp_Vec W(aPS, aPC);
  G(1) = W.Dot(aCt);
  G(2) = -W.Dot(aSu);
  G(3) = -W.Dot(aSv);
  return Standard_True;
}

Standard_Boolean Extrema_GlobOptFuncCS::Values(const math_Vector& X, Standard_Real& F, math_Vector& G)
{
  return Value(X, F) && Gradient(X, G);
}

Standard_Boolean Extrema_GlobOptFuncCS::hessian(const math_Vector& X, math_Matrix& H) const
{
  Standard_Real T, U, V;
  if (!isInside(X, T, U, V))
    return Standard_False;
  gp_Pnt aPC, aPS;
  gp_Vec aCt, aCtt, aSu, aSv, aSuu, aSvv, aSuv;
  myCurve->D2(T, aPC, aCt, aCtt);
  mySurface->D2(U, V, aPS, aSu, aSv, aSuu, aSvv, aSuv);
  const gp_Vec W(aPS, aPC);
  H(1, 1) = aCt.SquareMagnitude() + W.Dot(aCtt);
  H(1, 2) = -aCt.Dot(aSu);
  H(1, 3) = -aCt.Dot(aSv);
  H(2, 1) = H(1, 2);
  H(3, 1) = H(1, 3);
  H(2, 2) = aSu.SquareMagnitude() - W.Dot(aSuu);
  H(2, 3) = aSu.Dot(aSv) - W.Dot(aSuv);
  H(3, 2) = H(2, 3);
  H(3, 3) = aSv.SquareMagnitude() - W.Dot(aSvv);
  return Standard_True;
}

Standard_Boolean Extrema_GlobOptFuncCS::Values(const math_Vector& X, Standard_Real& F, math_Vector& G,
                                               math_Matrix& H)
{
  return Value(X, F) && Gradient(X, G) && hessian(X, H);
}

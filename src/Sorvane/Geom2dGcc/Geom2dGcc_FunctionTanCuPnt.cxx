/*
 * Evaluates the sine equation and its slope; Value and Derivative both go through Values, so
 * either alone costs a full D2.
 */
#include <Geom2dGcc_FunctionTanCuPnt.hxx>

#include <Geom2dGcc_CurveTool.hxx>

Geom2dGcc_FunctionTanCuPnt::Geom2dGcc_FunctionTanCuPnt(const Geom2dAdaptor_Curve& C, const gp_Pnt2d& Point)
    : TheCurv(C), ThePoint(Point)
{
}

Standard_Boolean Geom2dGcc_FunctionTanCuPnt::Values(const Standard_Real X, Standard_Real& F, Standard_Real& Deriv)
{
  gp_Pnt2d P;
  gp_Vec2d T, N;
  Geom2dGcc_CurveTool::D2(TheCurv, X, P, T, N);
  const gp_Vec2d      V(ThePoint, P);
  const Standard_Real aNorm = T.Magnitude() * V.Magnitude();
  F     = V.Crossed(T) / aNorm;
  // V changes at rate T and T x T is 0, so only V x N remains of the numerator's derivative; the
  // bracket is the relative growth of |T| |V|.
  Deriv = V.Crossed(N) / aNorm - F * (T.Dot(N) / T.SquareMagnitude() + T.Dot(V) / V.SquareMagnitude());
  return Standard_True;
}

Standard_Boolean Geom2dGcc_FunctionTanCuPnt::Value(const Standard_Real X, Standard_Real& F)
{
  Standard_Real aD;
  return Values(X, F, aD);
}

Standard_Boolean Geom2dGcc_FunctionTanCuPnt::Derivative(const Standard_Real X, Standard_Real& Deriv)
{
  Standard_Real aF;
  return Values(X, aF, Deriv);
}

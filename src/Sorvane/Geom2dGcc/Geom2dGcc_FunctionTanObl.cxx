/*
 * Evaluates the parallelism equation and its slope, with Value and Derivative each taking one
 * result of Values.
 */
#include <Geom2dGcc_FunctionTanObl.hxx>

#include <Geom2dGcc_CurveTool.hxx>

Geom2dGcc_FunctionTanObl::Geom2dGcc_FunctionTanObl(const Geom2dAdaptor_Curve& Curve, const gp_Dir2d& Dir)
    : TheCurv(Curve), TheDirection(Dir)
{
}

Standard_Boolean Geom2dGcc_FunctionTanObl::Values(const Standard_Real X, Standard_Real& F, Standard_Real& Deriv)
{
  gp_Pnt2d P;
  gp_Vec2d T, N;
  Geom2dGcc_CurveTool::D2(TheCurv, X, P, T, N);
  const gp_Vec2d      D(TheDirection);
  const Standard_Real aT = T.Magnitude();
  // D has unit length, so only |T| is divided out: Dir (1, 0) and T (3, 4) give 4 / 5 = 0.8.
  F     = D.Crossed(T) / aT;
  Deriv = D.Crossed(N) / aT - F * T.Dot(N) / (aT * aT);
  return Standard_True;
}

Standard_Boolean Geom2dGcc_FunctionTanObl::Value(const Standard_Real X, Standard_Real& F)
{
  Standard_Real aD;
  return Values(X, F, aD);
}

Standard_Boolean Geom2dGcc_FunctionTanObl::Derivative(const Standard_Real X, Standard_Real& Deriv)
{
  Standard_Real aF;
  return Values(X, aF, Deriv);
}

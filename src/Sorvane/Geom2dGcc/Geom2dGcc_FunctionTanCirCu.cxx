#include <Geom2dGcc_FunctionTanCirCu.hxx>

#include <Geom2dGcc_CurveTool.hxx>

#include <algorithm>

Geom2dGcc_FunctionTanCirCu::Geom2dGcc_FunctionTanCirCu(const gp_Circ2d& Circ, const Geom2dAdaptor_Curve& Curv)
    : TheCirc(Circ), Curve(Curv)
{
  // The scale: the squared distance from the centre to the sum of the
  // sampled points, at least the radius.
  const Standard_Real    aFirst = Geom2dGcc_CurveTool::FirstParameter(Curve);
  const Standard_Real    aLast  = Geom2dGcc_CurveTool::LastParameter(Curve);
  const Standard_Integer aNb    = Geom2dGcc_CurveTool::NbSamples(Curve);
  const Standard_Real    aStep  = (aLast - aFirst) / aNb;
  gp_XY                  aSum(0.0, 0.0);
  // The middles of the aNb steps, counted with an integer: a real counter
  // never passes aLast on an empty range (a step of 0) or far from 0.
  for (Standard_Integer i = 0; i < aNb; ++i)
    aSum += Geom2dGcc_CurveTool::Value(Curve, aFirst + (i + 0.5) * aStep).XY();
  Square = std::max((aSum - TheCirc.Location().XY()).SquareModulus(), TheCirc.Radius());
}

Standard_Boolean Geom2dGcc_FunctionTanCirCu::Values(const Standard_Real X, Standard_Real& F, Standard_Real& Deriv)
{
  gp_Pnt2d P;
  gp_Vec2d T, N;
  Geom2dGcc_CurveTool::D2(Curve, X, P, T, N);
  const gp_Vec2d      W(TheCirc.Location(), P);
  const Standard_Real aT2 = T.SquareMagnitude();
  const Standard_Real aWT = W.Dot(T);
  const Standard_Real aR  = TheCirc.Radius();
  F     = (W.SquareMagnitude() - aR * aR - aWT * aWT / aT2) / Square;
  Deriv = -2.0 * aWT / aT2 * (W.Dot(N) - aWT * T.Dot(N) / aT2) / Square;
  return Standard_True;
}

Standard_Boolean Geom2dGcc_FunctionTanCirCu::Value(const Standard_Real X, Standard_Real& F)
{
  Standard_Real aD;
  return Values(X, F, aD);
}

Standard_Boolean Geom2dGcc_FunctionTanCirCu::Derivative(const Standard_Real X, Standard_Real& Deriv)
{
  Standard_Real aF;
  return Values(X, aF, Deriv);
}

/*
 * Evaluates the difference of two curve points and its Jacobian for a solver looking for
 * parameters where the curves meet. Value needs points only, while Derivatives and Values share
 * evalJacobian, which yields points and tangents in one evaluation of each curve. Only the curves'
 * addresses are held, so both curves must outlive the function object.
 */
#include <Geom2dInt_TheDistBetweenPCurvesOfTheIntPCurvePCurveOfGInter.hxx>

#include <Geom2dInt_Geom2dCurveTool.hxx>
#include <math_Matrix.hxx>
#include <math_Vector.hxx>

namespace
{
// The two curve points and tangents at (u, v); the Jacobian goes into D.
inline void evalJacobian(const Adaptor2d_Curve2d& C1, const Adaptor2d_Curve2d& C2, const math_Vector& X,
                         gp_Pnt2d& P1, gp_Pnt2d& P2, math_Matrix& D)
{
  gp_Vec2d T1, T2;
  Geom2dInt_Geom2dCurveTool::D1(C1, X(X.Lower()), P1, T1);
  Geom2dInt_Geom2dCurveTool::D1(C2, X(X.Lower() + 1), P2, T2);
  // Indices are taken from the lower bounds of the matrix, as for the vectors, so the caller's
  // arrays need not start at 1.
  const Standard_Integer r = D.LowerRow();
  const Standard_Integer c = D.LowerCol();
  D(r, c)         = T1.X();
  // The second column is negated because C2 is subtracted. For C1(u) = (u, 0) and C2(v) = (1, v)
  // the rows are (1, 0) and (0, -1). The matrix is singular wherever the two tangents are
  // parallel.
  D(r, c + 1)     = -T2.X();
  D(r + 1, c)     = T1.Y();
  D(r + 1, c + 1) = -T2.Y();
}

inline void setDifference(const gp_Pnt2d& P1, const gp_Pnt2d& P2, math_Vector& F)
{
  // The order C1 minus C2 must match the signs in evalJacobian. With the same two curves at (3,
  // 2), F is (2, -2), and a Newton step of (-2, -2) lands on the root (1, 0).
  F(F.Lower())     = P1.X() - P2.X();
  F(F.Lower() + 1) = P1.Y() - P2.Y();
}
} // namespace

Standard_Boolean Geom2dInt_TheDistBetweenPCurvesOfTheIntPCurvePCurveOfGInter::Value(const math_Vector& X,
                                                                                    math_Vector&       F)
{
  gp_Pnt2d P1, P2;
  Geom2dInt_Geom2dCurveTool::D0(*thecurve1, X(X.Lower()), P1);
  Geom2dInt_Geom2dCurveTool::D0(*thecurve2, X(X.Lower() + 1), P2);
  setDifference(P1, P2, F);
  return Standard_True;
}

Standard_Boolean Geom2dInt_TheDistBetweenPCurvesOfTheIntPCurvePCurveOfGInter::Derivatives(const math_Vector& X,
                                                                                          math_Matrix&       D)
{
  gp_Pnt2d P1, P2;
  evalJacobian(*thecurve1, *thecurve2, X, P1, P2, D);
  return Standard_True;
}

Standard_Boolean Geom2dInt_TheDistBetweenPCurvesOfTheIntPCurvePCurveOfGInter::Values(const math_Vector& X,
                                                                                     math_Vector&       F,
                                                                                     math_Matrix&       D)
{
  gp_Pnt2d P1, P2;
  evalJacobian(*thecurve1, *thecurve2, X, P1, P2, D);
  // Reuses the points evalJacobian has just computed, so F and D belong to the same parameters.
  setDifference(P1, P2, F);
  return Standard_True;
}

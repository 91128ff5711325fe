/*
 * Evaluates the two foot-of-normal equations and their exact Jacobian for a root finder. Value,
 * Derivatives and Values send the two variables through evaluate, which merges them with the fixed
 * parameter, computes residuals and derivatives together and stores the three parameters used.
 * Solution reads that stored state, so it gives the last point tried, which need not be a root.
 */
#include <ProjLib_PrjFunc.hxx>

#include <Adaptor3d_Curve.hxx>
#include <Adaptor3d_Surface.hxx>
#include <Standard_ConstructionError.hxx>
#include <math_Matrix.hxx>
#include <math_Vector.hxx>

#include <algorithm>

ProjLib_PrjFunc::ProjLib_PrjFunc(const Adaptor3d_Curve* const& C, const Standard_Real FixVal,
                                 const Adaptor3d_Surface* const& S, const Standard_Integer Fix)
    : myCurve(C), mySurface(S), myParT(0.0), myParU(0.0), myParV(0.0), myFixedIndex(Fix), myScale(1.0)
{
  switch (Fix)
  {
    case 1: myParT = FixVal; break;
    case 2: myParU = FixVal; break;
    case 3: myParV = FixVal; break;
    default: Standard_ConstructionError::Raise("");
  }
  // On a cylinder of radius 100 one unit of length is about 0.01 in U and 1 in V, so the scale is
  // 0.01 and offsets the length 100 of Su. A positive factor does not move the roots.
  myScale = std::min(1.0, std::min(S->UResolution(1.0), S->VResolution(1.0)));
}

Standard_Integer ProjLib_PrjFunc::NbVariables() const
{
  return 2;
}

Standard_Integer ProjLib_PrjFunc::NbEquations() const
{
  return 2;
}

Standard_Boolean ProjLib_PrjFunc::Value(const math_Vector& X, math_Vector& F)
{
  Standard_Real aF[2], aD[4];
  evaluate(X(X.Lower()), X(X.Lower() + 1), aF, aD);
  F(F.Lower())     = aF[0];
  F(F.Lower() + 1) = aF[1];
  return Standard_True;
}

Standard_Boolean ProjLib_PrjFunc::Derivatives(const math_Vector& X, math_Matrix& D)
{
  Standard_Real aF[2], aD[4];
  evaluate(X(X.Lower()), X(X.Lower() + 1), aF, aD);
  copyJacobian(aD, D);
  return Standard_True;
}

Standard_Boolean ProjLib_PrjFunc::Values(const math_Vector& X, math_Vector& F, math_Matrix& D)
{
  Standard_Real aF[2], aD[4];
  evaluate(X(X.Lower()), X(X.Lower() + 1), aF, aD);
  F(F.Lower())     = aF[0];
  F(F.Lower() + 1) = aF[1];
  copyJacobian(aD, D);
  return Standard_True;
}

void ProjLib_PrjFunc::copyJacobian(const Standard_Real theD[4], math_Matrix& D)
{
  const Standard_Integer r = D.LowerRow(), c = D.LowerCol();
  D(r, c)         = theD[0];
  D(r, c + 1)     = theD[1];
  D(r + 1, c)     = theD[2];
  D(r + 1, c + 1) = theD[3];
}

void ProjLib_PrjFunc::evaluate(const Standard_Real x1, const Standard_Real x2, Standard_Real theF[2],
                               Standard_Real theD[4])
{
  Standard_Real       t = myParT, u = myParU, v = myParV;
  switch (myFixedIndex)
  {
    case 1: u = x1; v = x2; break;
    case 2: t = x1; v = x2; break;
    default: t = x1; u = x2; break;
  }

  gp_Pnt C, S;
  gp_Vec DC, Su, Sv, Suu, Svv, Suv;
  myCurve->D1(t, C, DC);
  mySurface->D2(u, v, S, Su, Sv, Suu, Svv, Suv);

  // W runs from the curve to the surface, so t enters with a minus sign, hence the -DC terms
  // below.
  const gp_Vec        W(C, S);
  const Standard_Real k = myScale;
  theF[0] = W.Dot(Su) * k;
  theF[1] = W.Dot(Sv) * k;

  // Product rule: the U derivative of W.Su is Su.Su + W.Suu. Muv is both the V derivative of W.Su
  // and the U derivative of W.Sv.
  const Standard_Real Muu = (Su.Dot(Su) + W.Dot(Suu)) * k;
  const Standard_Real Muv = (Sv.Dot(Su) + W.Dot(Suv)) * k;
  const Standard_Real Mvv = (Sv.Dot(Sv) + W.Dot(Svv)) * k;
  // Rows are the equations, columns the free variables in the order read above.
  switch (myFixedIndex)
  {
    case 1:
      theD[0] = Muu;
      theD[1] = Muv;
      theD[2] = Muv;
      theD[3] = Mvv;
      break;
    case 2:
      theD[0] = -DC.Dot(Su) * k;
      theD[1] = Muv;
      theD[2] = -DC.Dot(Sv) * k;
      theD[3] = Mvv;
      break;
    default:
      theD[0] = -DC.Dot(Su) * k;
      theD[1] = Muu;
      theD[2] = -DC.Dot(Sv) * k;
      theD[3] = Muv;
      break;
  }

  myParT = t;
  myParU = u;
  myParV = v;
}

gp_Pnt2d ProjLib_PrjFunc::Solution() const
{
  switch (myFixedIndex)
  {
    case 1: return gp_Pnt2d(myParU, myParV);
    case 2: return gp_Pnt2d(myParT, myParV);
    default: return gp_Pnt2d(myParT, myParU);
  }
}

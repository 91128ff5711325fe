/*
 * Differentiates the coefficients once, in the constructor, and then evaluates that polynomial and
 * its own derivative through PLib.
 */
#include <GeomLib_PolyFunc.hxx>

#include <PLib.hxx>

GeomLib_PolyFunc::GeomLib_PolyFunc(const math_Vector& Coeffs) : myCoeffs(1, Coeffs.Length() - 1)
{
  // P = 5 + 3x + 2x^2 stores 3 and 4, so Value at x = 2 gives 3 + 8 = 11.
  for (Standard_Integer i = 1; i <= myCoeffs.Upper(); ++i)
    myCoeffs(i) = i * Coeffs(Coeffs.Lower() + i);
}

Standard_Boolean GeomLib_PolyFunc::Value(const Standard_Real X, Standard_Real& F)
{
  PLib::EvalPolynomial(X, 0, myCoeffs.Length() - 1, 1, myCoeffs(1), F);
  return Standard_True;
}

Standard_Boolean GeomLib_PolyFunc::Derivative(const Standard_Real X, Standard_Real& D)
{
  Standard_Real F = 0.0;
  return Values(X, F, D);
}

Standard_Boolean GeomLib_PolyFunc::Values(const Standard_Real X, Standard_Real& F, Standard_Real& D)
{
  Standard_Real aRes[2];
  PLib::EvalPolynomial(X, 1, myCoeffs.Length() - 1, 1, myCoeffs(1), aRes[0]);
  F = aRes[0];
  D = aRes[1];
  return Standard_True;
}

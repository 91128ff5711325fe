// The derivative P' of a polynomial P, as a function with derivative for the
// root finders: Value gives P'(x), Derivative P''(x).
//
// The coefficients c1..cn (c(k) of x^(k-1), at least two) are read from the
// vector's lower index on.
#ifndef GeomLib_PolyFunc_HeaderFile
#define GeomLib_PolyFunc_HeaderFile

#include <math_FunctionWithDerivative.hxx>
#include <math_Vector.hxx>

class GeomLib_PolyFunc : public math_FunctionWithDerivative
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT explicit GeomLib_PolyFunc(const math_Vector& Coeffs);

  Standard_EXPORT Standard_Boolean Value(const Standard_Real X, Standard_Real& F) override;
  Standard_EXPORT Standard_Boolean Derivative(const Standard_Real X, Standard_Real& D) override;
  Standard_EXPORT Standard_Boolean Values(const Standard_Real X, Standard_Real& F, Standard_Real& D) override;

private:
  math_Vector myCoeffs; // d(i) = i c(i+1), i = 1 .. n - 1
};

#endif

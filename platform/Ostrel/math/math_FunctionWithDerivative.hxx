// A real function of one real variable with its first derivative.
//
// Each evaluation answers false where the function cannot be evaluated, and
// then leaves its outputs untouched.
#ifndef math_FunctionWithDerivative_HeaderFile
#define math_FunctionWithDerivative_HeaderFile

#include <math_Function.hxx>

class math_FunctionWithDerivative : public math_Function
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_Boolean Value(const Standard_Real theX, Standard_Real& theF) override = 0;

  virtual Standard_Boolean Derivative(const Standard_Real theX, Standard_Real& theD) = 0;

  // The value and the derivative at theX together.
  virtual Standard_Boolean Values(const Standard_Real theX, Standard_Real& theF, Standard_Real& theD) = 0;

  Standard_EXPORT virtual ~math_FunctionWithDerivative();
};

#endif

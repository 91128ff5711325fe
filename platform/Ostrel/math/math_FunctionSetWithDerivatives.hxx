// A vector function of a vector variable with its Jacobian matrix:
// D(i, j) is the derivative of equation i with respect to variable j (rows
// are equations, columns are variables; both counted from the lower bounds
// of D).
#ifndef math_FunctionSetWithDerivatives_HeaderFile
#define math_FunctionSetWithDerivatives_HeaderFile

#include <math_FunctionSet.hxx>
#include <math_Matrix.hxx>

class math_FunctionSetWithDerivatives : public math_FunctionSet
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_Integer NbVariables() const override = 0;
  Standard_Integer NbEquations() const override = 0;
  Standard_Boolean Value(const math_Vector& theX, math_Vector& theF) override = 0;

  virtual Standard_Boolean Derivatives(const math_Vector& theX, math_Matrix& theD) = 0;

  // The values and the Jacobian at theX together.
  virtual Standard_Boolean Values(const math_Vector& theX, math_Vector& theF, math_Matrix& theD) = 0;
};

#endif

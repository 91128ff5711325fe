// A real function of several real variables with its gradient and its
// Hessian matrix (symmetric, rows and columns following the variables).
#ifndef math_MultipleVarFunctionWithHessian_HeaderFile
#define math_MultipleVarFunctionWithHessian_HeaderFile

#include <math_Matrix.hxx>
#include <math_MultipleVarFunctionWithGradient.hxx>

class math_MultipleVarFunctionWithHessian : public math_MultipleVarFunctionWithGradient
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_Integer NbVariables() const override = 0;
  Standard_Boolean Value(const math_Vector& theX, Standard_Real& theF) override = 0;
  Standard_Boolean Gradient(const math_Vector& theX, math_Vector& theG) override = 0;
  Standard_Boolean Values(const math_Vector& theX, Standard_Real& theF, math_Vector& theG) override = 0;

  // The value, the gradient and the Hessian at theX together.
  virtual Standard_Boolean Values(const math_Vector& theX, Standard_Real& theF, math_Vector& theG,
                                  math_Matrix& theH) = 0;
};

#endif

// A real function of several real variables with its gradient.
#ifndef math_MultipleVarFunctionWithGradient_HeaderFile
#define math_MultipleVarFunctionWithGradient_HeaderFile

#include <math_MultipleVarFunction.hxx>

class math_MultipleVarFunctionWithGradient : public math_MultipleVarFunction
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_Integer NbVariables() const override = 0;
  Standard_Boolean Value(const math_Vector& theX, Standard_Real& theF) override = 0;

  virtual Standard_Boolean Gradient(const math_Vector& theX, math_Vector& theG) = 0;

  // The value and the gradient at theX together.
  virtual Standard_Boolean Values(const math_Vector& theX, Standard_Real& theF, math_Vector& theG) = 0;
};

#endif

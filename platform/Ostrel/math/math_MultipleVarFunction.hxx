// A real function of NbVariables() real variables, as the minimisers
// evaluate it.
//
// The minimisers pass vectors whose lower bound need not be 1.  Value answers
// false where the function cannot be evaluated, and then leaves F untouched.
// The base GetStateNumber records nothing and answers 0.
#ifndef math_MultipleVarFunction_HeaderFile
#define math_MultipleVarFunction_HeaderFile

#include <math_Vector.hxx>

class math_MultipleVarFunction
{
public:
  DEFINE_STANDARD_ALLOC

  virtual Standard_Integer NbVariables() const = 0;
  virtual Standard_Boolean Value(const math_Vector& theX, Standard_Real& theF) = 0;
  Standard_EXPORT virtual Standard_Integer GetStateNumber();
  Standard_EXPORT virtual ~math_MultipleVarFunction();
};

#endif

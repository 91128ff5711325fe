// A vector function of a vector variable: NbEquations() values of
// NbVariables() unknowns.
//
// The solvers pass vectors whose lower bound need not be 1: an
// implementation reads X(X.Lower() + k) and writes F(F.Lower() + k).  Value
// answers false where the function cannot be evaluated, and then leaves F
// untouched.  GetStateNumber lets a function record its current state when
// a solver asks for it; the base records nothing and answers 0.
#ifndef math_FunctionSet_HeaderFile
#define math_FunctionSet_HeaderFile

#include <math_Vector.hxx>

class math_FunctionSet
{
public:
  DEFINE_STANDARD_ALLOC

  virtual Standard_Integer NbVariables() const = 0;
  virtual Standard_Integer NbEquations() const = 0;
  virtual Standard_Boolean Value(const math_Vector& theX, math_Vector& theF) = 0;
  Standard_EXPORT virtual Standard_Integer GetStateNumber();
  Standard_EXPORT virtual ~math_FunctionSet();
};

#endif

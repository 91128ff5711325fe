// A real function of one real variable, as the integrators and root
// finders evaluate it.
//
// Value answers false where the function cannot be evaluated; the output is
// then left untouched and the solvers do not use it.  GetStateNumber lets a
// function record its current state when a solver asks for it (a root
// finder does so once for every root it accepts, right after its last
// evaluation there); the base records nothing and answers 0.
//
// Objects are not destroyed through this base.
#ifndef math_Function_HeaderFile
#define math_Function_HeaderFile

#include <Standard_DefineAlloc.hxx>
#include <Standard_Real.hxx>

class math_Function
{
public:
  DEFINE_STANDARD_ALLOC

  virtual Standard_Boolean Value(const Standard_Real theX, Standard_Real& theF) = 0;

  Standard_EXPORT virtual Standard_Integer GetStateNumber();

protected:
  math_Function() = default;
  math_Function(const math_Function&) = default;
  math_Function& operator=(const math_Function&) = default;
  ~math_Function() = default;
};

#endif

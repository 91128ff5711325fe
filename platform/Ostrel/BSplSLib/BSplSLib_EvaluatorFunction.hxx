// A function of two parameters handed to BSplSLib::FunctionMultiply.
//
// Evaluate writes into theResult the value at (theU, theV) (the routines ask
// for order 0 only); theErrorCode 0 means success, any other value that the
// function could not be evaluated there and theResult must not be used.
#ifndef BSplSLib_EvaluatorFunction_HeaderFile
#define BSplSLib_EvaluatorFunction_HeaderFile

#include <Standard_DefineAlloc.hxx>
#include <Standard_Real.hxx>

class BSplSLib_EvaluatorFunction
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT virtual ~BSplSLib_EvaluatorFunction();

  virtual void Evaluate(const Standard_Integer theDerivativeRequest,
                        const Standard_Real    theU,
                        const Standard_Real    theV,
                        Standard_Real&         theResult,
                        Standard_Integer&      theErrorCode) const = 0;

  void operator()(const Standard_Integer theDerivativeRequest, const Standard_Real theU,
                  const Standard_Real theV, Standard_Real& theResult,
                  Standard_Integer& theErrorCode) const
  {
    Evaluate(theDerivativeRequest, theU, theV, theResult, theErrorCode);
  }
};

#endif

// A function of one parameter handed to BSplCLib::FunctionMultiply and
// BSplCLib::FunctionReparameterise.
//
// Evaluate writes into theResult the value at theParameter and then each
// derivative up to theDerivativeRequest (the caller leaves room for them);
// theStartEnd points to two reals, the span of the caller's knots that holds
// theParameter.  theErrorCode 0 means success; any other value means the
// function could not be evaluated there and theResult must not be used.
// The B-spline routines ask for the value only (order 0).
#ifndef BSplCLib_EvaluatorFunction_HeaderFile
#define BSplCLib_EvaluatorFunction_HeaderFile

#include <Standard_DefineAlloc.hxx>
#include <Standard_Real.hxx>

class BSplCLib_EvaluatorFunction
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT virtual ~BSplCLib_EvaluatorFunction();

  virtual void Evaluate(const Standard_Integer theDerivativeRequest,
                        const Standard_Real*   theStartEnd,
                        const Standard_Real    theParameter,
                        Standard_Real&         theResult,
                        Standard_Integer&      theErrorCode) const = 0;

  void operator()(const Standard_Integer theDerivativeRequest, const Standard_Real* theStartEnd,
                  const Standard_Real theParameter, Standard_Real& theResult,
                  Standard_Integer& theErrorCode) const
  {
    Evaluate(theDerivativeRequest, theStartEnd, theParameter, theResult, theErrorCode);
  }
};

#endif

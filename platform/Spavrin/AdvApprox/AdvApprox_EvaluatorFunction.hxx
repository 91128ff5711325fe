// The function of one parameter that AdvApprox_ApproxAFunction approximates.
//
// Users derive from this class and implement Evaluate.  The approximation
// calls it, everything by address, with:
//   - theDimension: the total number of reals of one value (the 1D
//     sub-spaces first, then the 2D ones, then the 3D ones, each sub-space's
//     coordinates in order);
//   - theStartEnd: the interval [start, end] of the piece being worked on; a
//     parameter always lies in it, and an implementation may trim its own
//     data to it and keep it until the interval changes;
//   - theParameter and theDerivativeRequest (0, 1 or 2): the parameter and
//     the order of the derivative wanted;
//   - theResult: theDimension reals, the derivative of that order only;
//   - theErrorCode: 0 for success, anything else when the function cannot
//     be evaluated there.
// Evaluate is not const: an implementation may change its own state (the
// interval it is trimmed to, caches) while the approximation runs.
#ifndef AdvApprox_EvaluatorFunction_HeaderFile
#define AdvApprox_EvaluatorFunction_HeaderFile

#include <Standard_DefineAlloc.hxx>
#include <Standard_TypeDef.hxx>

class AdvApprox_EvaluatorFunction
{
public:
  DEFINE_STANDARD_ALLOC

  AdvApprox_EvaluatorFunction() noexcept {}

  Standard_EXPORT virtual ~AdvApprox_EvaluatorFunction();

  virtual void Evaluate(Standard_Integer* theDimension,
                        Standard_Real     theStartEnd[2],
                        Standard_Real*    theParameter,
                        Standard_Integer* theDerivativeRequest,
                        Standard_Real*    theResult,
                        Standard_Integer* theErrorCode) = 0;

  // Same as Evaluate, in the call form of a function object.
  void operator()(Standard_Integer* theDimension,
                  Standard_Real     theStartEnd[2],
                  Standard_Real*    theParameter,
                  Standard_Integer* theDerivativeRequest,
                  Standard_Real*    theResult,
                  Standard_Integer* theErrorCode)
  {
    Evaluate(theDimension, theStartEnd, theParameter, theDerivativeRequest, theResult, theErrorCode);
  }
};

#endif

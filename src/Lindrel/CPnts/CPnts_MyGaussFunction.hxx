// The integrand of an arc length: a plain function of the parameter and of
// an untyped data pointer (the curve), seen as a math_Function.
#ifndef CPnts_MyGaussFunction_HeaderFile
#define CPnts_MyGaussFunction_HeaderFile

#include <CPnts_RealFunction.hxx>
#include <Standard_DefineAlloc.hxx>
#include <math_Function.hxx>

class CPnts_MyGaussFunction : public math_Function
{
public:
  DEFINE_STANDARD_ALLOC

  CPnts_MyGaussFunction() noexcept : myFunction(nullptr), myData(nullptr) {}

  void Init(const CPnts_RealFunction& theFunction, const Standard_Address theData) noexcept
  {
    myFunction = theFunction;
    myData     = theData;
  }

  // F = function(X, data); false when no function is set.
  Standard_EXPORT Standard_Boolean Value(const Standard_Real X, Standard_Real& F) override;

private:
  CPnts_RealFunction myFunction;
  Standard_Address   myData;
};

#endif

// The arc length integrated from a start parameter X0 to X, minus a target
// length L, with the speed as its derivative: the equation whose root is the
// parameter at a signed arc length.
//
// A tolerance of 0 or less integrates with the fixed-order Gauss rule, a
// positive one with the adaptive rule to that tolerance.
#ifndef CPnts_MyRootFunction_HeaderFile
#define CPnts_MyRootFunction_HeaderFile

#include <CPnts_MyGaussFunction.hxx>
#include <math_FunctionWithDerivative.hxx>

class CPnts_MyRootFunction : public math_FunctionWithDerivative
{
public:
  DEFINE_STANDARD_ALLOC

  CPnts_MyRootFunction() noexcept : myX0(0.0), myL(0.0), myOrder(0), myTol(0.0) {}

  // The integrand and the order of the rule.
  void Init(const CPnts_RealFunction& theFunction, const Standard_Address theData,
            const Standard_Integer theOrder) noexcept
  {
    myFunction.Init(theFunction, theData);
    myOrder = theOrder;
  }

  // Start and target, integrated with the fixed-order rule.
  void Init(const Standard_Real X0, const Standard_Real L) noexcept
  {
    myX0  = X0;
    myL   = L;
    myTol = -1.0;
  }

  // Start, target and integration tolerance.
  void Init(const Standard_Real X0, const Standard_Real L, const Standard_Real Tol) noexcept
  {
    myX0  = X0;
    myL   = L;
    myTol = Tol;
  }

  Standard_EXPORT Standard_Boolean Value(const Standard_Real X, Standard_Real& F) override;
  Standard_EXPORT Standard_Boolean Derivative(const Standard_Real X, Standard_Real& D) override;
  Standard_EXPORT Standard_Boolean Values(const Standard_Real X, Standard_Real& F, Standard_Real& D) override;
  Standard_EXPORT ~CPnts_MyRootFunction() override;

private:
  CPnts_MyGaussFunction myFunction;
  Standard_Real         myX0;
  Standard_Real         myL;
  Standard_Integer      myOrder;
  Standard_Real         myTol;
};

#endif

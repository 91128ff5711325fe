// One root of a function with derivative in [A, B], near a starting guess.
//
// Newton's method from the guess, kept inside [A, B]; as soon as two
// evaluated points bracket a sign change, every step stays inside that
// bracket and falls back on bisection when Newton's step leaves it or stalls.
// The solve converges when Newton's step, or the bracket, is within
// Tolerance; it fails (IsDone false) when the iterate is held at a bound by
// steps leading out of [A, B], when NbIterations evaluations are spent, or
// when the function cannot be evaluated near the iterate.  A root found is
// always inside [A, B], within Tolerance of a root of the function.
//
// On success the function's last evaluation is at the root, and its
// GetStateNumber is called once, right after it; a failed solve never calls
// it.  Root, Derivative and Value raise StdFail_NotDone when not done.
#ifndef math_FunctionRoot_HeaderFile
#define math_FunctionRoot_HeaderFile

#include <math_FunctionWithDerivative.hxx>

#include <Standard_OStream.hxx>

class math_FunctionRoot
{
public:
  DEFINE_STANDARD_ALLOC

  // The bounds may come in either order.
  Standard_EXPORT math_FunctionRoot(math_FunctionWithDerivative& theF, const Standard_Real theGuess,
                                    const Standard_Real theTolerance, const Standard_Real theA,
                                    const Standard_Real theB, const Standard_Integer theNbIterations = 100);

  Standard_Boolean IsDone() const noexcept { return myDone; }

  Standard_EXPORT Standard_Real Root() const;
  // The derivative and the value of the function at the root.
  Standard_EXPORT Standard_Real Derivative() const;
  Standard_EXPORT Standard_Real Value() const;
  // The number of evaluations made.
  Standard_Integer NbIterations() const noexcept { return myNbIterations; }

  Standard_EXPORT void Dump(Standard_OStream& theStream) const;

private:
  Standard_Real    myRoot;
  Standard_Real    myValue;
  Standard_Real    myDerivative;
  Standard_Integer myNbIterations;
  Standard_Boolean myDone;
};

#endif

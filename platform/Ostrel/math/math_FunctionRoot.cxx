/*
 * Wraps the template Solve for callers using the virtual function interface: the constructor runs
 * it once and keeps the result for the accessors.
 */
#include <math_FunctionRoot.hxx>

#include <StdFail_NotDone.hxx>

#include <cfloat>
#include <cmath>

math_FunctionRoot::math_FunctionRoot(math_FunctionWithDerivative& theF, const Standard_Real theGuess,
                                     const Standard_Real theTolerance, const Standard_Real theA,
                                     const Standard_Real theB, const Standard_Integer theNbIterations)
    : myRoot(0.0), myValue(0.0), myDerivative(0.0), myNbIterations(0), myDone(Standard_False)
{
  // Solve writes the root, value and derivative only on success, so after a failure they keep the
  // zeros set above. The evaluation count is written either way, which is why NbIterations needs
  // no check.
  myDone = Solve(theF, theGuess, theTolerance, theA, theB, theNbIterations, myRoot, myValue, myDerivative,
                 myNbIterations);
}

Standard_Real math_FunctionRoot::Root() const
{
  if (!myDone)
    StdFail_NotDone::Raise(" ");
  return myRoot;
}

Standard_Real math_FunctionRoot::Derivative() const
{
  if (!myDone)
    StdFail_NotDone::Raise(" ");
  return myDerivative;
}

Standard_Real math_FunctionRoot::Value() const
{
  if (!myDone)
    StdFail_NotDone::Raise(" ");
  return myValue;
}

// The iteration count is printed only for a successful solve.
void math_FunctionRoot::Dump(Standard_OStream& theStream) const
{
  theStream << "math_FunctionRoot ";
  if (myDone)
    theStream << "Status = Done\n Location found = " << myRoot << "\n Function value = " << myValue
              << "\n Number of iterations = " << myNbIterations << "\n";
  else
    theStream << "Status = not Done\n";
}

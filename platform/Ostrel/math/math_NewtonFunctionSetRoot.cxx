/*
 * Solves a set of equations by Newton steps from a starting point, optionally kept inside a box.
 * Both Perform overloads end in perform, which evaluates values and Jacobian at the current point,
 * solves for a step and either accepts the point or moves on. The point, values and Jacobian live
 * in members sized at construction, so a solver serves only functions of those dimensions. The
 * accessors that return results raise StdFail_NotDone until a run has converged.
 */
#include <math_NewtonFunctionSetRoot.hxx>

#include <math_NonLinearSolve.hxx>

#include <StdFail_NotDone.hxx>

#include <cmath>

math_NewtonFunctionSetRoot::math_NewtonFunctionSetRoot(math_FunctionSetWithDerivatives& theF,
                                                       const math_Vector& theXTol, const Standard_Real theFTol,
                                                       const Standard_Integer theNbIterations)
    : myXTol(theXTol.Data(), theXTol.Data() + theXTol.Length()),
      myFTol(theFTol),
      myNbIterationsMax(theNbIterations),
      myNbIterations(0),
      myDone(Standard_False),
      myRoot(1, theF.NbVariables(), 0.0),
      myF(1, theF.NbEquations(), 0.0),
      myJacobian(1, theF.NbEquations(), 1, theF.NbVariables(), 0.0)
{
}

void math_NewtonFunctionSetRoot::SetTolerance(const math_Vector& theXTol)
{
  myXTol.assign(theXTol.Data(), theXTol.Data() + theXTol.Length());
}

void math_NewtonFunctionSetRoot::Perform(math_FunctionSetWithDerivatives& theF,
                                         const math_Vector&               theStartingPoint)
{
  perform(theF, theStartingPoint, nullptr, nullptr);
}

void math_NewtonFunctionSetRoot::Perform(math_FunctionSetWithDerivatives& theF,
                                         const math_Vector& theStartingPoint, const math_Vector& theInfBound,
                                         const math_Vector& theSupBound)
{
  if (theInfBound.Length() != theStartingPoint.Length() || theSupBound.Length() != theStartingPoint.Length())
    Standard_DimensionError::Raise(" ");
  // Bounds travel as bare pointers and are paired with the variables by position, so their lower
  // indices do not matter.
  perform(theF, theStartingPoint, theInfBound.Data(), theSupBound.Data());
}

void math_NewtonFunctionSetRoot::perform(math_FunctionSetWithDerivatives& theF,
                                         const math_Vector& theStartingPoint, const Standard_Real* theInf,
                                         const Standard_Real* theSup)
{
  // Cleared before any check or evaluation, so a run that raises or returns early leaves no
  // earlier result readable.
  myDone         = Standard_False;
  myNbIterations = 0;
  const Standard_Integer n = theF.NbVariables();
  const Standard_Integer m = theF.NbEquations();
  // SetTolerance accepts any length; a mismatch with the number of variables surfaces here.
  if (theStartingPoint.Length() != n || static_cast<Standard_Integer>(myXTol.size()) != n
      || myRoot.Length() != n || myF.Length() != m)
    Standard_DimensionError::Raise(" ");
  // Sized by the larger dimension to serve both solving branches: 2 variables and 3 equations give
  // k = 3 and 12 work entries.
  const Standard_Size k = static_cast<Standard_Size>(n > m ? n : m);
  myStep.resize(k);
  myWork.resize(k * k + k);
  myPivots.resize(k);

  Standard_Real* aX = myRoot.ChangeData();
  for (Standard_Integer i = 0; i < n; ++i)
  {
    aX[i] = theStartingPoint.Data()[i];
    // Taking the min and max of each bound pair first lets the two bounds come in either order.
    if (theInf != nullptr)
      aX[i] = std::fmin(std::fmax(theInf[i], theSup[i]), std::fmax(std::fmin(theInf[i], theSup[i]), aX[i]));
  }
  Standard_Real* aD = myStep.data();
  // The inclusive test allows one evaluation more than the step limit, so a limit of 0 can still
  // accept the starting point.
  while (myNbIterations <= myNbIterationsMax)
  {
    if (!theF.Values(myRoot, myF, myJacobian))
      return;
    Standard_Boolean aSmallF = Standard_True;
    for (Standard_Integer i = 0; i < m; ++i)
    {
      if (!std::isfinite(myF.Data()[i]))
        return;
      aSmallF = aSmallF && std::fabs(myF.Data()[i]) <= myFTol;
    }
    Standard_Boolean aHasStep = Standard_False;
    if (m == n)
    {
      // Solving on a copy keeps myJacobian intact for Derivative().
      for (Standard_Integer i = 0; i < n * n; ++i)
        myWork[i] = myJacobian.Data()[i];
      for (Standard_Integer i = 0; i < n; ++i)
        aD[i] = -myF.Data()[i];
      aHasStep = math_NonLinearSolve::LUSolve(n, myWork.data(), aD, myPivots.data());
    }
    else
      aHasStep =
        math_NonLinearSolve::DampedStep(m, n, myJacobian.Data(), myF.Data(), 1.0e-14, aD, myWork.data());
    if (!aHasStep)
      return;
    Standard_Boolean aSmallX = Standard_True;
    for (Standard_Integer i = 0; i < n; ++i)
      aSmallX = aSmallX && std::fabs(aD[i]) <= myXTol[i];
    // The step is tested but not added, so root, residual and Jacobian all belong to the same
    // point.
    if (aSmallF && aSmallX)
    {
      myDone = Standard_True;
      return;
    }
    if (myNbIterations == myNbIterationsMax)
      return;
    ++myNbIterations;
    Standard_Boolean aMoves = Standard_False;
    for (Standard_Integer i = 0; i < n; ++i)
    {
      Standard_Real aNext = aX[i] + aD[i];
      if (theInf != nullptr)
        aNext = std::fmin(std::fmax(theInf[i], theSup[i]), std::fmax(std::fmin(theInf[i], theSup[i]), aNext));
      aMoves = aMoves || aNext != aX[i];
      aX[i]  = aNext;
    }
    // If clamping or rounding cancels the whole step, another pass would repeat the same point: at
    // 1 with upper bound 1, a step of 0.5 returns to 1. The run ends not done.
    if (!aMoves)
      return;
  }
}

void math_NewtonFunctionSetRoot::check() const
{
  if (!myDone)
    StdFail_NotDone::Raise(" ");
}

const math_Vector& math_NewtonFunctionSetRoot::Root() const
{
  check();
  return myRoot;
}

void math_NewtonFunctionSetRoot::Root(math_Vector& theRoot) const
{
  check();
  theRoot = myRoot;
}

const math_Vector& math_NewtonFunctionSetRoot::Residual() const
{
  check();
  return myF;
}

const math_Matrix& math_NewtonFunctionSetRoot::Derivative() const
{
  check();
  return myJacobian;
}

void math_NewtonFunctionSetRoot::Dump(Standard_OStream& theStream) const
{
  theStream << "math_NewtonFunctionSetRoot ";
  if (myDone)
    theStream << "Status = Done\n Number of iterations = " << myNbIterations << "\n";
  else
    theStream << "Status = not Done\n";
}

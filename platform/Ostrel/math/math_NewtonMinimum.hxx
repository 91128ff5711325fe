// Minimisation of a function of several variables with its gradient and
// Hessian by Newton's method.
//
// Each iteration evaluates the value, the gradient and the Hessian at the
// current point and steps to the minimum of the local quadratic model,
// shortened until the function decreases enough.  Where the Hessian is not
// positive definite enough (an eigenvalue below Convexity), the model adds
// to it the least multiple of the identity tried that lifts every
// eigenvalue to Convexity, when WithSingularity is true; without it the run
// stops, not done.  After each iteration that moves, the virtual
// IsConverged decides whether to stop; it may read the last step (myStep,
// the change of the variables), the values at the last two iterates
// (myPreviousMinimum, myMinimum) and myCriteriumTolerance.  The base answers
// true when |myMinimum - myPreviousMinimum| <= CriteriumTolerance times the
// larger magnitude of the two, or when the last step is zero.
//
// The run is done when it stops on that test, when no step decreases the
// function any more (a numerical minimum: the last step is then zero), or
// when NbIterations iterations are spent (IsConverged may then answer
// false).  It is not done when the function cannot be evaluated at the
// start, when a value is not finite, or on a Hessian that is not convex
// without WithSingularity.  On success the function's last evaluation is at
// the location.  Location raises StdFail_NotDone "NewtonMinimum" when not
// done; Minimum and Gradient raise StdFail_NotDone.
#ifndef math_NewtonMinimum_HeaderFile
#define math_NewtonMinimum_HeaderFile

#include <math_MultipleVarFunctionWithHessian.hxx>

#include <Standard_OStream.hxx>

#include <vector>

class math_NewtonMinimum
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT math_NewtonMinimum(const math_MultipleVarFunctionWithHessian& theF,
                                     const Standard_Real theCriteriumTolerance = 1.0e-7,
                                     const Standard_Integer theNbIterations = 40,
                                     const Standard_Real theConvexity = 1.0e-6,
                                     const Standard_Boolean theWithSingularity = Standard_True);

  Standard_EXPORT virtual ~math_NewtonMinimum();

  // The stop test, asked after each iteration.
  Standard_EXPORT virtual Standard_Boolean IsConverged() const;

  // theStartingPoint has NbVariables entries (Standard_DimensionError
  // otherwise); the function receives vectors numbered from 1.
  Standard_EXPORT void Perform(math_MultipleVarFunctionWithHessian& theF, const math_Vector& theStartingPoint);

  Standard_Boolean IsDone() const noexcept { return myDone; }

  // The location reached (numbered from 1) and a copy of it.
  Standard_EXPORT const math_Vector& Location() const;
  Standard_EXPORT void               Location(math_Vector& theLoc) const;
  Standard_EXPORT Standard_Real      Minimum() const;
  Standard_EXPORT const math_Vector& Gradient() const;
  Standard_Integer                   NbIterations() const noexcept { return myNbIterations; }

  Standard_EXPORT void Dump(Standard_OStream& theStream) const;

protected:
  math_Vector      myLocation;
  math_Vector      myGradient;
  math_Vector      myStep;
  math_Matrix      myHessian;
  Standard_Real    myMinimum;
  Standard_Real    myPreviousMinimum;
  Standard_Real    myCriteriumTolerance;
  Standard_Real    myConvexity;
  Standard_Boolean myWithSingularity;
  Standard_Integer myNbIterationsMax;
  Standard_Integer myNbIterations;
  Standard_Boolean myDone;

private:
  math_Vector                myDirection, myTrial;
  std::vector<Standard_Real> myWork;
};

#endif

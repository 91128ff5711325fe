// Minimisation of a function of several variables with its gradient by the
// quasi-Newton method of Broyden, Fletcher, Goldfarb and Shanno.
//
// Perform starts from a point and iterates: a direction from the current
// inverse-Hessian estimate, a line search with sufficient decrease along
// it, an update of the estimate.  After each iteration the virtual
// IsSolutionReached decides whether to stop; the base answers true when
// 2 |Fc - Fp| <= Tolerance (|Fc| + |Fp| + ZEPS), Fp and Fc the values at the
// previous and the current iterate (myPreviousMinimum and myMinimum, which
// derived tests may read).  The run is done when that test answers true; it
// is not done after NbIterations iterations (none for a count below 1), or
// when the function cannot be evaluated at the start.  A line search that
// cannot decrease the function any more ends the run with Fp = Fc.
//
// Whatever the outcome, the function's last evaluation is at the location
// reached.  Location, Minimum and Gradient raise StdFail_NotDone when the run
// is not done.
#ifndef math_BFGS_HeaderFile
#define math_BFGS_HeaderFile

#include <math_Matrix.hxx>
#include <math_MultipleVarFunctionWithGradient.hxx>

#include <Standard_OStream.hxx>

#include <vector>

class math_BFGS
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT math_BFGS(const Standard_Integer theNbVariables, const Standard_Real theTolerance = 1.0e-8,
                            const Standard_Integer theNbIterations = 200, const Standard_Real theZEPS = 1.0e-12);

  Standard_EXPORT virtual ~math_BFGS();

  // The stop test, asked after each iteration.
  Standard_EXPORT virtual Standard_Boolean IsSolutionReached(math_MultipleVarFunctionWithGradient& theF) const;

  // theStartingPoint has NbVariables entries (Standard_DimensionError
  // otherwise); the function receives vectors numbered from 1.
  Standard_EXPORT void Perform(math_MultipleVarFunctionWithGradient& theF, const math_Vector& theStartingPoint);

  Standard_Boolean IsDone() const noexcept { return myDone; }

  // The location reached (numbered from 1) and a copy of it.
  Standard_EXPORT const math_Vector& Location() const;
  Standard_EXPORT void               Location(math_Vector& theLoc) const;
  Standard_EXPORT Standard_Real      Minimum() const;
  Standard_EXPORT const math_Vector& Gradient() const;
  Standard_EXPORT void               Gradient(math_Vector& theGrad) const;
  Standard_Integer                   NbIterations() const noexcept { return myNbIterations; }

  Standard_EXPORT void Dump(Standard_OStream& theStream) const;

protected:
  math_Vector      myLocation;
  math_Vector      myGradient;
  Standard_Real    myMinimum;
  Standard_Real    myPreviousMinimum;
  Standard_Real    myTolerance;
  Standard_Real    myZEPS;
  Standard_Integer myNbIterationsMax;
  Standard_Integer myNbIterations;
  Standard_Boolean myDone;

private:
  // The inverse-Hessian estimate is H0 times the identity plus the sum of
  // the rank-two updates made since the last reset.  While there are few
  // updates against the number of variables they are kept as vectors (each
  // product costs a few passes over them); past that the estimate is
  // gathered into a dense matrix.
  void resetInverseHessian(const Standard_Real theH0);
  void multiplyInverseHessian(const math_Vector& theV, math_Vector& theResult) const;
  void updateInverseHessian(const Standard_Real theSS, const Standard_Real theR);

  math_Vector                myDirection, myTrial, myTrialGradient, myS, myY, myHY;
  Standard_Real              myH0;
  std::vector<Standard_Real> myUpdateS, myUpdateHY, myUpdateSS, myUpdateR;
  std::vector<Standard_Real> myDense;
  Standard_Boolean           myIsDense;
};

#endif

// A root of a system of functions with Jacobian by Newton's method, kept
// inside a box of the unknowns when one is given.
//
// At each iterate the Newton step is computed (least squares when the system
// is not square); the solve converges at the iterate where every function
// value is within FTol of zero and the step is within XTol for every
// variable: that iterate is the root, and the function's last evaluation is
// there.  The next iterate is the end of the step, clamped into the box.
// The solve fails (IsDone false) on a singular Jacobian, when the function
// cannot be evaluated, when a clamped step no longer moves, or after
// NbIterations iterations.  The results raise StdFail_NotDone when not done.
// A function with other numbers of variables or equations than the one
// given at construction raises Standard_DimensionError.
#ifndef math_NewtonFunctionSetRoot_HeaderFile
#define math_NewtonFunctionSetRoot_HeaderFile

#include <math_FunctionSetWithDerivatives.hxx>

#include <Standard_OStream.hxx>

#include <vector>

class math_NewtonFunctionSetRoot
{
public:
  DEFINE_STANDARD_ALLOC

  // theXTol: one tolerance per variable.
  Standard_EXPORT math_NewtonFunctionSetRoot(math_FunctionSetWithDerivatives& theF, const math_Vector& theXTol,
                                             const Standard_Real theFTol,
                                             const Standard_Integer theNbIterations = 100);

  Standard_EXPORT void SetTolerance(const math_Vector& theXTol);

  // Without bounds.
  Standard_EXPORT void Perform(math_FunctionSetWithDerivatives& theF, const math_Vector& theStartingPoint);

  // Inside the box [theInfBound, theSupBound].
  Standard_EXPORT void Perform(math_FunctionSetWithDerivatives& theF, const math_Vector& theStartingPoint,
                               const math_Vector& theInfBound, const math_Vector& theSupBound);

  Standard_Boolean IsDone() const noexcept { return myDone; }

  // The root (numbered from 1) and a copy of it into theRoot (by position).
  Standard_EXPORT const math_Vector& Root() const;
  Standard_EXPORT void               Root(math_Vector& theRoot) const;

  // The function values and the Jacobian at the root (numbered from 1).
  Standard_EXPORT const math_Vector& Residual() const;
  Standard_EXPORT const math_Matrix& Derivative() const;

  // Iterations made by the last solve.
  Standard_Integer NbIterations() const noexcept { return myNbIterations; }

  Standard_EXPORT void Dump(Standard_OStream& theStream) const;

private:
  void perform(math_FunctionSetWithDerivatives& theF, const math_Vector& theStartingPoint,
               const Standard_Real* theInf, const Standard_Real* theSup);
  void check() const;

  std::vector<Standard_Real>    myXTol;
  Standard_Real                 myFTol;
  Standard_Integer              myNbIterationsMax;
  Standard_Integer              myNbIterations;
  Standard_Boolean              myDone;
  math_Vector                   myRoot;
  math_Vector                   myF;
  math_Matrix                   myJacobian;
  std::vector<Standard_Real>    myStep;
  std::vector<Standard_Real>    myWork;
  std::vector<Standard_Integer> myPivots;
};

#endif

// A root of a system of NbEquations functions of NbVariables unknowns, with
// its Jacobian, inside a box of the unknowns.
//
// Newton steps (least-squares steps when the system is not square or the
// Jacobian is singular, the step of least norm when there are fewer
// equations than unknowns), each step kept inside the box and shortened
// until the sum of the squared values decreases; a step shortened ten times
// in vain gives way to a more damped one.  A variable that sits on a bound
// and that the step would push out stays there, the others taking the step
// of the system without it: the search slides along the bound and, when the
// root lies beyond it, gives up in a few iterations.  The solve converges when
// the step computed at the current point is within the tolerance of each
// variable and leads inside the box (within that tolerance); the root is
// then the end of that step, kept inside the box.  IsDone promises a root
// located within the tolerances inside the box, not a small residual:
// callers that need one test Residual().  The solve fails when no step can
// lower the squared values (a minimum of them that is not a root, or a root
// outside the box), after NbIterations iterations, or when the function
// cannot be evaluated at the start; nothing is raised on numerical failure.
//
// On success the function's last evaluation (values and Jacobian) is at the
// root and its GetStateNumber is called once, right after it; a failed solve
// never calls it.  With StopOnDivergent the solve also stops, not done, as
// soon as a full step makes the squared values grow, or a step held by a
// bound lowers them by less than a thousandth (sliding along the box's side
// towards a minimum of them that is no root).
//
// One object may serve many solves (SetTolerance, then Perform); its work
// vectors are kept between solves of the same size.  The results raise
// StdFail_NotDone when the last solve is not done.
#ifndef math_FunctionSetRoot_HeaderFile
#define math_FunctionSetRoot_HeaderFile

#include <math_FunctionSetWithDerivatives.hxx>

#include <Standard_OStream.hxx>

#include <memory>
#include <vector>

class math_FunctionSetRoot
{
public:
  DEFINE_STANDARD_ALLOC

  // theTolerance: one tolerance per variable (NbVariables entries).
  Standard_EXPORT math_FunctionSetRoot(math_FunctionSetWithDerivatives& theF, const math_Vector& theTolerance,
                                       const Standard_Integer theNbIterations = 100);

  // The tolerances are 1e-10 until SetTolerance.
  Standard_EXPORT math_FunctionSetRoot(math_FunctionSetWithDerivatives& theF,
                                       const Standard_Integer theNbIterations = 100);

  Standard_EXPORT ~math_FunctionSetRoot();

  Standard_EXPORT void SetTolerance(const math_Vector& theTolerance);

  // A solve from theStartingPoint inside the box [theInfBound, theSupBound]
  // (each bound pair may come in either order).  All three vectors have
  // NbVariables entries (Standard_DimensionError otherwise).
  Standard_EXPORT void Perform(math_FunctionSetWithDerivatives& theF, const math_Vector& theStartingPoint,
                               const math_Vector& theInfBound, const math_Vector& theSupBound,
                               const Standard_Boolean theStopOnDivergent = Standard_False);

  Standard_Boolean IsDone() const noexcept { return myDone; }

  // Iterations made by the last solve.
  Standard_Integer NbIterations() const noexcept { return myNbIterations; }

  // The root (numbered from 1) and a copy of it into theRoot (by position).
  Standard_EXPORT const math_Vector& Root() const;
  Standard_EXPORT void               Root(math_Vector& theRoot) const;

  // The function values at the root (NbEquations entries, numbered from 1).
  Standard_EXPORT const math_Vector& Residual() const;

  // The Jacobian at the root (rows 1..NbEquations, columns 1..NbVariables).
  Standard_EXPORT const math_Matrix& Derivative() const;
  Standard_EXPORT void               Derivative(math_Matrix& theDer) const;

  Standard_EXPORT void Dump(Standard_OStream& theStream) const;

private:
  struct Work;

  void check() const;
  Standard_Boolean projectStep(const Standard_Real theRelMu);

  std::unique_ptr<Work>      myWork;
  std::vector<Standard_Real> myTolerance;
  Standard_Integer           myNbIterationsMax;
  Standard_Integer           myNbIterations;
  Standard_Boolean           myDone;
};

#endif

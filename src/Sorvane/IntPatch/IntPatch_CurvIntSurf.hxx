// The meeting point of a restriction arc with another surface, refined by a
// Newton search on an IntPatch_CSFunction from an approximate start: first
// from the start given, then from the start moved to each end of the arc.
// A search succeeds when the squared residual at its root is within the
// squared 3D tolerance.
//
// Built with a start point, the object searches at once within the bounds
// of the auxiliary surface (each finite pair widened outwards by the margin
// factor times its length, in whichever order the bounds come) and of the
// arc; it is then done with a solution, or not done.  Built with the
// function and a tolerance alone, it is done and empty until Perform.
//
// IsEmpty raises StdFail_NotDone when not done; Point, ParameterOnCurve and
// ParameterOnSurface raise StdFail_NotDone when not done and
// Standard_DomainError when empty.
#ifndef IntPatch_CurvIntSurf_HeaderFile
#define IntPatch_CurvIntSurf_HeaderFile

#include <IntPatch_CSFunction.hxx>

class math_FunctionSetRoot;

class IntPatch_CurvIntSurf
{
public:
  DEFINE_STANDARD_ALLOC

  // The squared tolerance is T3^2, at least 1e-13.
  Standard_EXPORT IntPatch_CurvIntSurf(const Standard_Real U, const Standard_Real V, const Standard_Real W,
                                       const IntPatch_CSFunction& F, const Standard_Real T3, const Standard_Real M);

  // The squared tolerance is T3^2, with no lower bound.
  Standard_EXPORT IntPatch_CurvIntSurf(const IntPatch_CSFunction& F, const Standard_Real T3);

  // A search from (U, V, W) with theSolver, built on Function(), within
  // [ua, ub] x [va, vb] on the auxiliary surface and [wa, wb] on the arc.
  Standard_EXPORT void Perform(const Standard_Real U, const Standard_Real V, const Standard_Real W,
                               math_FunctionSetRoot& theSolver, const Standard_Real ua, const Standard_Real ub,
                               const Standard_Real va, const Standard_Real vb, const Standard_Real wa,
                               const Standard_Real wb);

  Standard_Boolean IsDone() const noexcept { return myDone; }
  Standard_EXPORT Standard_Boolean IsEmpty() const;

  // The midpoint of the two surface points at the solution.
  Standard_EXPORT const gp_Pnt& Point() const;
  Standard_EXPORT Standard_Real ParameterOnCurve() const;
  Standard_EXPORT void          ParameterOnSurface(Standard_Real& U, Standard_Real& V) const;

  IntPatch_CSFunction& Function() noexcept { return myFunction; }

private:
  void checkSolution() const;

  Standard_Boolean    myDone;
  Standard_Boolean    myEmpty;
  IntPatch_CSFunction myFunction;
  Standard_Real       myW;
  Standard_Real       myU;
  Standard_Real       myV;
  Standard_Real       myTol;
};

#endif

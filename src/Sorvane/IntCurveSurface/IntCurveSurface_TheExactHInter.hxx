// Refinement of an approximate curve/surface crossing by a Newton search of
// S(u, v) = C(w) inside parameter bounds, from the given start, then from
// the start moved to each end of the curve range.  A search succeeds when
// the squared distance at its root is within the squared tolerance.
//
// The object starts done and empty; after a search it is done when an
// attempt succeeded, and then not empty.
#ifndef IntCurveSurface_TheExactHInter_HeaderFile
#define IntCurveSurface_TheExactHInter_HeaderFile

#include <IntCurveSurface_TheCSFunctionOfHInter.hxx>

class math_FunctionSetRoot;

class IntCurveSurface_TheExactHInter
{
public:
  DEFINE_STANDARD_ALLOC

  // Searches from (U, V, W) within the ranges of the surface (each finite
  // one widened by theMargin times its length on both sides) and of the
  // curve; the squared tolerance is theTol^2, at least 1e-13.
  Standard_EXPORT IntCurveSurface_TheExactHInter(const Standard_Real U, const Standard_Real V,
                                                 const Standard_Real                          W,
                                                 const IntCurveSurface_TheCSFunctionOfHInter& F,
                                                 const Standard_Real theTol, const Standard_Real theMargin);

  // Keeps F and the squared tolerance theTol^2; Perform searches.
  Standard_EXPORT IntCurveSurface_TheExactHInter(const IntCurveSurface_TheCSFunctionOfHInter& F,
                                                 const Standard_Real                          theTol);

  Standard_EXPORT void Perform(const Standard_Real U, const Standard_Real V, const Standard_Real W,
                               math_FunctionSetRoot& theSolver, const Standard_Real u0, const Standard_Real u1,
                               const Standard_Real v0, const Standard_Real v1, const Standard_Real w0,
                               const Standard_Real w1);

  Standard_Boolean IsDone() const noexcept { return done; }

  // StdFail_NotDone when not done.
  Standard_EXPORT Standard_Boolean IsEmpty() const;

  // Each raises StdFail_NotDone when not done, Standard_DomainError when
  // empty.
  Standard_EXPORT const gp_Pnt& Point() const;
  Standard_EXPORT Standard_Real ParameterOnCurve() const;
  Standard_EXPORT void          ParameterOnSurface(Standard_Real& U, Standard_Real& V) const;

  IntCurveSurface_TheCSFunctionOfHInter& Function() noexcept { return myFunction; }

private:
  void checkResult() const;

  Standard_Boolean                      done;
  Standard_Boolean                      empty;
  IntCurveSurface_TheCSFunctionOfHInter myFunction;
  Standard_Real                         w;
  Standard_Real                         u;
  Standard_Real                         v;
  Standard_Real                         tol;
};

#endif

// Refines one point of the orthogonal projection of a curve onto a surface
// from a guess (t, U, V), with one of the three held fixed (see
// ProjLib_PrjFunc for the numbering of the fixed index and the variables).
//
// Perform works in the space of the two free variables: Tol is the
// tolerance, [Inf, Sup] the box of the answer.  The solvers may go ten
// tolerances outside the box; an answer less than one tolerance outside is
// moved onto the box, one farther out is rejected.  With FuncTol > 0 the
// scaled squared residual must not exceed it.  The adaptors are not owned
// and must outlive the object.
#ifndef ProjLib_PrjResolve_HeaderFile
#define ProjLib_PrjResolve_HeaderFile

#include <Standard_DefineAlloc.hxx>
#include <gp_Pnt2d.hxx>

class Adaptor3d_Curve;
class Adaptor3d_Surface;

class ProjLib_PrjResolve
{
public:
  DEFINE_STANDARD_ALLOC

  // Raises Standard_ConstructionError when Fix is not 1, 2 or 3.
  Standard_EXPORT ProjLib_PrjResolve(const Adaptor3d_Curve& C, const Adaptor3d_Surface& S,
                                     const Standard_Integer Fix);

  // StrictInside plays no part in the result.
  Standard_EXPORT void Perform(const Standard_Real t, const Standard_Real U, const Standard_Real V,
                               const gp_Pnt2d& Tol, const gp_Pnt2d& Inf, const gp_Pnt2d& Sup,
                               const Standard_Real FuncTol = -1, const Standard_Boolean StrictInside = Standard_False);

  Standard_Boolean IsDone() const noexcept { return myIsDone; }

  // The two free variables; StdFail_NotDone when not done.
  Standard_EXPORT gp_Pnt2d Solution() const;

private:
  const Adaptor3d_Curve*   myCurve;
  const Adaptor3d_Surface* mySurface;
  Standard_Boolean         myIsDone;
  gp_Pnt2d                 myResult;
  Standard_Integer         myFixedIndex;
};

#endif

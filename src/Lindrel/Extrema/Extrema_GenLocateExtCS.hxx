// One extremum of the distance between a curve and a surface, refined from a
// start (T, U, V) without sampling: a single run of the root finder on the
// curve/surface distance equations, within the curve's and the surface's own
// parameter ranges.  The extremum reached is whichever the root finder
// converges to (a minimum, a maximum or a saddle); it is not classified.
//
// The results raise StdFail_NotDone when the last Perform did not converge.
#ifndef Extrema_GenLocateExtCS_HeaderFile
#define Extrema_GenLocateExtCS_HeaderFile

#include <Extrema_POnCurv.hxx>
#include <Extrema_POnSurf.hxx>
#include <Standard_DefineAlloc.hxx>

class Adaptor3d_Curve;
class Adaptor3d_Surface;

class Extrema_GenLocateExtCS
{
public:
  DEFINE_STANDARD_ALLOC

  // Not done.
  Standard_EXPORT Extrema_GenLocateExtCS();

  Standard_EXPORT Extrema_GenLocateExtCS(const Adaptor3d_Curve& C, const Adaptor3d_Surface& S,
                                         const Standard_Real T, const Standard_Real U, const Standard_Real V,
                                         const Standard_Real Tol1, const Standard_Real Tol2);

  // Tol1: tolerance on the curve parameter; Tol2: on both surface parameters.
  Standard_EXPORT void Perform(const Adaptor3d_Curve& C, const Adaptor3d_Surface& S, const Standard_Real T,
                               const Standard_Real U, const Standard_Real V, const Standard_Real Tol1,
                               const Standard_Real Tol2);

  Standard_Boolean IsDone() const noexcept { return myIsDone; }

  Standard_EXPORT Standard_Real          SquareDistance() const;
  Standard_EXPORT const Extrema_POnCurv& PointOnCurve() const;
  Standard_EXPORT const Extrema_POnSurf& PointOnSurface() const;

private:
  Standard_Boolean myIsDone;
  Standard_Real    mySolSqDist;
  Extrema_POnCurv  myCurveSolution;
  Extrema_POnSurf  mySurfSolution;
};

#endif

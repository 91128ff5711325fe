// One extremum of the distance between two surfaces, refined by the root
// finder from a given start (U1, V1) on the first surface and (U2, V2) on
// the second, within the whole parameter domains of both surfaces.
#ifndef Extrema_GenLocateExtSS_HeaderFile
#define Extrema_GenLocateExtSS_HeaderFile

#include <Extrema_POnSurf.hxx>
#include <Standard_DefineAlloc.hxx>

class Adaptor3d_Surface;

class Extrema_GenLocateExtSS
{
public:
  DEFINE_STANDARD_ALLOC

  // Not done until Perform.
  Standard_EXPORT Extrema_GenLocateExtSS();

  // Computes at once.
  Standard_EXPORT Extrema_GenLocateExtSS(const Adaptor3d_Surface& S1, const Adaptor3d_Surface& S2,
                                         const Standard_Real U1, const Standard_Real V1,
                                         const Standard_Real U2, const Standard_Real V2,
                                         const Standard_Real Tol1, const Standard_Real Tol2);

  // Tol1 and Tol2 are the parametric tolerances on each surface.  Not done
  // when the root finder does not converge.
  Standard_EXPORT void Perform(const Adaptor3d_Surface& S1, const Adaptor3d_Surface& S2,
                               const Standard_Real U1, const Standard_Real V1, const Standard_Real U2,
                               const Standard_Real V2, const Standard_Real Tol1, const Standard_Real Tol2);

  Standard_Boolean IsDone() const noexcept { return myIsDone; }

  // The results; StdFail_NotDone when not done.
  Standard_EXPORT Standard_Real          SquareDistance() const;
  Standard_EXPORT const Extrema_POnSurf& PointOnS1() const;
  Standard_EXPORT const Extrema_POnSurf& PointOnS2() const;

private:
  Standard_Boolean myIsDone;
  Standard_Real    myResultSqDist;
  Extrema_POnSurf  mySolution1;
  Extrema_POnSurf  mySolution2;
};

#endif

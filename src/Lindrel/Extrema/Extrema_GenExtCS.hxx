// The smallest distance between a curve and a surface of any kind within
// parameter bounds, by sampling, a particle swarm and a final refinement.
//
// Initialize samples the surface on a regular grid of (NbU + 1) x (NbV + 1)
// nodes, kept for every later Perform.  Perform samples the curve, seeds a
// swarm of 32 particles with the 32 nearest (curve sample, surface node)
// pairs, lets the swarm minimise the squared distance, and refines its best
// point with the root finder on the distance equations, which records the
// solution.  Only the minimum is sought; a refinement that fails leaves the
// search done with no solution.
//
// Infinite surface bounds are replaced by +/-1e10 for the sampling and the
// searches; the curve bounds are used as given, so they must be finite.
// Sample counts must be at least 1.  The curve and the surface are held by
// address and must stay alive and unchanged until the last query.
#ifndef Extrema_GenExtCS_HeaderFile
#define Extrema_GenExtCS_HeaderFile

#include <Extrema_FuncExtCS.hxx>
#include <Standard_DefineAlloc.hxx>
#include <TColgp_HArray2OfPnt.hxx>

#include <vector>

class Adaptor3d_Curve;
class Adaptor3d_Surface;

class Extrema_GenExtCS
{
public:
  DEFINE_STANDARD_ALLOC

  // Not done, no surface.
  Standard_EXPORT Extrema_GenExtCS();

  Standard_EXPORT Extrema_GenExtCS(const Adaptor3d_Curve& C, const Adaptor3d_Surface& S, const Standard_Integer NbT,
                                   const Standard_Integer NbU, const Standard_Integer NbV, const Standard_Real Tol1,
                                   const Standard_Real Tol2);

  Standard_EXPORT Extrema_GenExtCS(const Adaptor3d_Curve& C, const Adaptor3d_Surface& S, const Standard_Integer NbT,
                                   const Standard_Integer NbU, const Standard_Integer NbV, const Standard_Real tmin,
                                   const Standard_Real tsup, const Standard_Real Umin, const Standard_Real Usup,
                                   const Standard_Real Vmin, const Standard_Real Vsup, const Standard_Real Tol1,
                                   const Standard_Real Tol2);

  // The surface over its own parameter ranges.
  Standard_EXPORT void Initialize(const Adaptor3d_Surface& S, const Standard_Integer NbU, const Standard_Integer NbV,
                                  const Standard_Real Tol2);

  // Tol2: the tolerance on both surface parameters.  Builds the grid.
  Standard_EXPORT void Initialize(const Adaptor3d_Surface& S, const Standard_Integer NbU, const Standard_Integer NbV,
                                  const Standard_Real Umin, const Standard_Real Usup, const Standard_Real Vmin,
                                  const Standard_Real Vsup, const Standard_Real Tol2);

  // The curve over its own parameter range.
  Standard_EXPORT void Perform(const Adaptor3d_Curve& C, const Standard_Integer NbT, const Standard_Real Tol1);

  // The search against the surface of the last Initialize (StdFail_NotDone
  // when there was none).  Tol1: the tolerance on the curve parameter.
  Standard_EXPORT void Perform(const Adaptor3d_Curve& C, const Standard_Integer NbT, const Standard_Real tmin,
                               const Standard_Real tsup, const Standard_Real Tol1);

  Standard_Boolean IsDone() const noexcept { return myIsDone; }

  // The results raise StdFail_NotDone before a search, and
  // Standard_OutOfRange for N outside 1..NbExt.
  Standard_EXPORT Standard_Integer       NbExt() const;
  Standard_EXPORT Standard_Real          SquareDistance(const Standard_Integer N) const;
  Standard_EXPORT const Extrema_POnCurv& PointOnCurve(const Standard_Integer N) const;
  Standard_EXPORT const Extrema_POnSurf& PointOnSurface(const Standard_Integer N) const;

private:
  void checkDone() const;

  Standard_Boolean           myIsDone;
  Standard_Real              myTMin, myTMax;
  Standard_Real              myUMin, myUMax, myVMin, myVMax;
  Standard_Integer           myNbT, myNbU, myNbV;
  Standard_Real              myCurveTol;
  Standard_Real              mySurfTol;
  Extrema_FuncExtCS          myFunc;
  const Adaptor3d_Surface*   mySurface;
  Handle(TColgp_HArray2OfPnt) mySurfPnts;
  std::vector<gp_Pnt>        myCurvePnts; // curve samples of the last Perform, kept for their storage
};

#endif

// Extrema of the distance between two surfaces, each in a box of its
// parameters, by sampling and refinement.
//
// Both surfaces are sampled on regular NbU x NbV grids that stop short of
// each edge of the box: with w the width of the box in u, the samples span
// [umin + w / (200 NbU), umax - w / (200 NbU)] (likewise in v).  The
// closest and the farthest pair of samples (first in loop order on ties)
// are refined by the root finder, bounded by the boxes; the results are
// what the two runs converged to: none, one or two pairs, not labelled
// minimum or maximum.  The solver never reports a parallel state.
//
// The samples of the second surface are made by Initialize and reused by
// every later Perform, so several first surfaces can be searched against
// the same second one.  Both surfaces are held by address: the caller
// keeps them alive and unchanged while the object is used.  NbU and NbV
// must be at least 2.
#ifndef Extrema_GenExtSS_HeaderFile
#define Extrema_GenExtSS_HeaderFile

#include <Extrema_FuncExtSS.hxx>
#include <Extrema_POnSurf.hxx>
#include <Standard_DefineAlloc.hxx>
#include <TColgp_HArray2OfPnt.hxx>

class Adaptor3d_Surface;

class Extrema_GenExtSS
{
public:
  DEFINE_STANDARD_ALLOC

  // Not done.
  Standard_EXPORT Extrema_GenExtSS();

  // Both surfaces on their whole domains; computes at once.
  Standard_EXPORT Extrema_GenExtSS(const Adaptor3d_Surface& S1, const Adaptor3d_Surface& S2,
                                   const Standard_Integer NbU, const Standard_Integer NbV,
                                   const Standard_Real Tol1, const Standard_Real Tol2);

  // Both surfaces on the given boxes; computes at once.
  Standard_EXPORT Extrema_GenExtSS(const Adaptor3d_Surface& S1, const Adaptor3d_Surface& S2,
                                   const Standard_Integer NbU, const Standard_Integer NbV,
                                   const Standard_Real U1min, const Standard_Real U1sup,
                                   const Standard_Real V1min, const Standard_Real V1sup,
                                   const Standard_Real U2min, const Standard_Real U2sup,
                                   const Standard_Real V2min, const Standard_Real V2sup,
                                   const Standard_Real Tol1, const Standard_Real Tol2);

  // The second surface on its whole domain: keeps it and samples it.
  Standard_EXPORT void Initialize(const Adaptor3d_Surface& S2, const Standard_Integer NbU,
                                  const Standard_Integer NbV, const Standard_Real Tol2);

  // The second surface on [U2min, U2sup] x [V2min, V2sup]: keeps it and
  // samples it.
  Standard_EXPORT void Initialize(const Adaptor3d_Surface& S2, const Standard_Integer NbU,
                                  const Standard_Integer NbV, const Standard_Real U2min,
                                  const Standard_Real U2sup, const Standard_Real V2min,
                                  const Standard_Real V2sup, const Standard_Real Tol2);

  // The first surface on its whole domain against the second surface.
  Standard_EXPORT void Perform(const Adaptor3d_Surface& S1, const Standard_Real Tol1);

  // The first surface on [U1min, U1sup] x [V1min, V1sup] against the second
  // surface; replaces the results.
  Standard_EXPORT void Perform(const Adaptor3d_Surface& S1, const Standard_Real U1min,
                               const Standard_Real U1sup, const Standard_Real V1min,
                               const Standard_Real V1sup, const Standard_Real Tol1);

  Standard_Boolean IsDone() const noexcept { return myIsDone; }

  // The results; StdFail_NotDone when not done, Standard_OutOfRange for N
  // outside 1..NbExt.
  Standard_EXPORT Standard_Integer       NbExt() const;
  Standard_EXPORT Standard_Real          SquareDistance(const Standard_Integer N) const;
  Standard_EXPORT const Extrema_POnSurf& PointOnS1(const Standard_Integer N) const;
  Standard_EXPORT const Extrema_POnSurf& PointOnS2(const Standard_Integer N) const;

private:
  Adaptor3d_Surface* Bidon() const;

  Standard_Boolean            myIsDone;
  Standard_Real               myU1Min;
  Standard_Real               myU1Max;
  Standard_Real               myV1Min;
  Standard_Real               myV1Max;
  Standard_Real               myU2Min;
  Standard_Real               myU2Max;
  Standard_Real               myV2Min;
  Standard_Real               myV2Max;
  Standard_Integer            mySamplesU;
  Standard_Integer            mySamplesV;
  Handle(TColgp_HArray2OfPnt) mySamples1;
  Handle(TColgp_HArray2OfPnt) mySamples2;
  Standard_Real               myTol1;
  Standard_Real               myTol2;
  Extrema_FuncExtSS           myFunc;
  const Adaptor3d_Surface*    mySurface2;
};

#endif

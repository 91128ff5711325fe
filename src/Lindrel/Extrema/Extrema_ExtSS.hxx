// Extrema of the distance between two surfaces, each restricted to a box of
// its parameters.
//
// Two planes are solved in closed form (Extrema_ExtElSS): intersecting
// planes give no extremum, parallel planes a parallel state with one
// squared distance and no points.  A plane and a sphere that touches it or
// lies apart from it (within Precision::Confusion()) are solved in closed
// form too: the sphere's nearest and farthest points on the plane's normal
// through its centre, against their feet, nearest first; when either pair
// lies outside the boxes they go to the generic solver like the crossing
// ones.  Every other pair goes to the generic
// solver (Extrema_GenExtSS) on 10 x 10 sample grids, sampled and bounded on
// the two boxes; its results are brought into the period that starts at
// the lower bound of the box on a periodic surface, and kept when both
// points lie in their boxes within the tolerances.
//
// Initialize fixes the second surface, its box and tolerance; Perform may
// then run several times with different first surfaces (the samples of the
// second surface are made once and reused).  A surface whose poles,
// weights, knots or frame hold a NaN or an infinity (BndLib_FiniteData),
// and a NaN bound or tolerance, leave the object not done.  The surfaces
// are held by address: the caller keeps them alive and unchanged while the
// object is used.
#ifndef Extrema_ExtSS_HeaderFile
#define Extrema_ExtSS_HeaderFile

#include <Extrema_ExtElSS.hxx>
#include <Extrema_GenExtSS.hxx>
#include <Extrema_POnSurf.hxx>
#include <Extrema_SequenceOfPOnSurf.hxx>
#include <GeomAbs_SurfaceType.hxx>
#include <Standard_DefineAlloc.hxx>
#include <TColStd_SequenceOfReal.hxx>

class Adaptor3d_Surface;

class Extrema_ExtSS
{
public:
  DEFINE_STANDARD_ALLOC

  // Not done.
  Standard_EXPORT Extrema_ExtSS();

  // Both surfaces on their whole domains; computes at once.
  Standard_EXPORT Extrema_ExtSS(const Adaptor3d_Surface& S1, const Adaptor3d_Surface& S2,
                                const Standard_Real TolS1, const Standard_Real TolS2);

  // Both surfaces on the given boxes; computes at once.
  Standard_EXPORT Extrema_ExtSS(const Adaptor3d_Surface& S1, const Adaptor3d_Surface& S2,
                                const Standard_Real Uinf1, const Standard_Real Usup1,
                                const Standard_Real Vinf1, const Standard_Real Vsup1,
                                const Standard_Real Uinf2, const Standard_Real Usup2,
                                const Standard_Real Vinf2, const Standard_Real Vsup2,
                                const Standard_Real TolS1, const Standard_Real TolS2);

  // The second surface on [Uinf2, Usup2] x [Vinf2, Vsup2] with its
  // parametric tolerance.
  Standard_EXPORT void Initialize(const Adaptor3d_Surface& S2, const Standard_Real Uinf2,
                                  const Standard_Real Usup2, const Standard_Real Vinf2,
                                  const Standard_Real Vsup2, const Standard_Real TolS2);

  // The first surface on [Uinf1, Usup1] x [Vinf1, Vsup1] against the second
  // surface; replaces the results.  StdFail_NotDone before Initialize.
  Standard_EXPORT void Perform(const Adaptor3d_Surface& S1, const Standard_Real Uinf1,
                               const Standard_Real Usup1, const Standard_Real Vinf1,
                               const Standard_Real Vsup1, const Standard_Real TolS1);

  Standard_Boolean IsDone() const noexcept { return myIsDone; }

  // True when the last Perform found two parallel planes.
  Standard_Boolean IsParallel() const noexcept { return myIsParallel; }

  // StdFail_NotDone when not done.
  Standard_EXPORT Standard_Integer NbExt() const;

  // StdFail_NotDone when not done; when parallel N must be 1
  // (StdFail_InfiniteSolutions otherwise); Standard_OutOfRange for N outside
  // 1..NbExt.
  Standard_EXPORT Standard_Real SquareDistance(const Standard_Integer N) const;

  // Pair N: P1 on the first surface, P2 on the second.  StdFail_NotDone
  // when not done; Standard_OutOfRange for N outside the stored points
  // (there are none in the parallel state).
  Standard_EXPORT void Points(const Standard_Integer N, Extrema_POnSurf& P1, Extrema_POnSurf& P2) const;

private:
  void keep(const Adaptor3d_Surface& S1, const Standard_Real SqDist, const Extrema_POnSurf& P1,
            const Extrema_POnSurf& P2);

  const Adaptor3d_Surface*  mySurface2;
  Standard_Boolean          myIsDone;
  Standard_Boolean          myIsParallel;
  Extrema_ExtElSS           myElementary;
  Extrema_SequenceOfPOnSurf myPointsOnS1;
  Extrema_SequenceOfPOnSurf myPointsOnS2;
  Standard_Real             myU1Min;
  Standard_Real             myU1Max;
  Standard_Real             myV1Min;
  Standard_Real             myV1Max;
  Standard_Real             myU2Min;
  Standard_Real             myU2Max;
  Standard_Real             myV2Min;
  Standard_Real             myV2Max;
  Standard_Real             myTol1;
  Standard_Real             myTol2;
  TColStd_SequenceOfReal    myResultSqDist;
  GeomAbs_SurfaceType       mySurface2Type;
  // The generic solver and whether it holds the samples of the current
  // second surface.
  Extrema_GenExtSS          myGeneric;
  Standard_Boolean          myGenericReady;
  Standard_Boolean          mySurface2Finite;
};

#endif

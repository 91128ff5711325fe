// Extrema of the distance between a curve and a surface within parameter
// bounds on both.
//
// A line, circle or hyperbola against a plane, cylinder or sphere is solved
// in closed form where one exists (Extrema_ExtElCS); every other pair by the
// sampling search (Extrema_GenExtCS) on the requested bounds.  A line
// without a closed form (or crossing a plane) is first cut to the stretch
// whose points project inside a bounding box of the surface; a hyperbola is
// searched on [-20, 20] at most; on the general route the points at the
// curve's C1 breaks are projected on the surface as extra candidates, of
// which at most the nearest and the farthest are kept.
//
// Every candidate is brought into the period of periodic parameters, kept
// only when it lies within the bounds widened by the tolerances, and dropped
// when it repeats an earlier one.  When a closed form finds the distance
// constant along the curve, the result is the parallel state: one squared
// distance and no points.  Each Perform starts afresh, the parallel flag
// included.
//
// The surface and the curve are referred to, not copied: they must stay
// alive and unchanged while the object computes and is queried.  The
// sampling grid of the surface, its box and the point projector of the
// breaks are built at the first Perform that needs them after Initialize
// and reused by later ones.
//
// A curve or a surface whose poles, weights, knots or frame hold a NaN or
// an infinity (BndLib_FiniteData), and a NaN bound or tolerance, leave the
// object not done.  Perform before Initialize, and NbExt, SquareDistance
// and Points before a successful Perform, raise StdFail_NotDone.  SquareDistance(N) raises
// StdFail_InfiniteSolutions in the parallel state for N other than 1, and
// Standard_OutOfRange for N outside the results; Points raises
// Standard_OutOfRange for N outside 1..NbExt.  All messages are empty.
#ifndef Extrema_ExtCS_HeaderFile
#define Extrema_ExtCS_HeaderFile

#include <Extrema_ExtElCS.hxx>
#include <Extrema_ExtPS.hxx>
#include <Extrema_GenExtCS.hxx>
#include <Extrema_POnCurv.hxx>
#include <Extrema_POnSurf.hxx>
#include <Extrema_SequenceOfPOnCurv.hxx>
#include <Extrema_SequenceOfPOnSurf.hxx>
#include <GeomAbs_SurfaceType.hxx>
#include <Standard_DefineAlloc.hxx>
#include <TColStd_SequenceOfReal.hxx>
#include <gp_Pnt.hxx>

class Adaptor3d_Curve;
class Adaptor3d_Surface;

class Extrema_ExtCS
{
public:
  DEFINE_STANDARD_ALLOC

  // Not done, not parallel, no results.
  Standard_EXPORT Extrema_ExtCS();

  // The whole curve against the whole surface.
  Standard_EXPORT Extrema_ExtCS(const Adaptor3d_Curve& C, const Adaptor3d_Surface& S, const Standard_Real TolC,
                                const Standard_Real TolS);

  Standard_EXPORT Extrema_ExtCS(const Adaptor3d_Curve& C, const Adaptor3d_Surface& S, const Standard_Real UCinf,
                                const Standard_Real UCsup, const Standard_Real Uinf, const Standard_Real Usup,
                                const Standard_Real Vinf, const Standard_Real Vsup, const Standard_Real TolC,
                                const Standard_Real TolS);

  // The surface, its bounds and the tolerances on the curve parameter (TolC)
  // and on the surface parameters (TolS).  Nothing is computed.
  Standard_EXPORT void Initialize(const Adaptor3d_Surface& S, const Standard_Real Uinf, const Standard_Real Usup,
                                  const Standard_Real Vinf, const Standard_Real Vsup, const Standard_Real TolC,
                                  const Standard_Real TolS);

  // The extrema of C on [Uinf, Usup] against the surface of Initialize.
  Standard_EXPORT void Perform(const Adaptor3d_Curve& C, const Standard_Real Uinf, const Standard_Real Usup);

  Standard_Boolean IsDone() const noexcept { return myIsDone; }

  Standard_Boolean IsParallel() const noexcept { return myIsParallel; }

  // The number of point pairs (0 in the parallel state).
  Standard_EXPORT Standard_Integer NbExt() const;

  Standard_EXPORT Standard_Real SquareDistance(const Standard_Integer N) const;

  // Result N: P1 on the curve, P2 on the surface.
  Standard_EXPORT void Points(const Standard_Integer N, Extrema_POnCurv& P1, Extrema_POnSurf& P2) const;

private:
  // The filter every candidate passes; true when it is kept.
  Standard_Boolean AddSolution(const Adaptor3d_Curve& C, const Standard_Real T, const Standard_Real U,
                               const Standard_Real V, const gp_Pnt& PC, const gp_Pnt& PS,
                               const Standard_Real SqDist);

  // The results of the closed form just run.
  void collect(const Adaptor3d_Curve& C);
  // A line without closed form, or crossing a plane.
  void lineSearch(const Adaptor3d_Curve& C, const Standard_Integer NbT);
  // Every other pair.
  void generalSearch(const Adaptor3d_Curve& C, Standard_Integer NbT);
  // The sampling search on [t0, t1], its solutions through the filter.
  void sample(const Adaptor3d_Curve& C, const Standard_Integer NbT, const Standard_Real t0,
              const Standard_Real t1);
  // The projections of the curve's C1 breaks, added and pruned.
  void addBreaks(const Adaptor3d_Curve& C);

  const Adaptor3d_Surface*  mySurface;
  Standard_Boolean          myIsDone;
  Standard_Boolean          myIsParallel;
  Extrema_ExtElCS           myElementary;
  Extrema_SequenceOfPOnSurf mySurfSolutions;
  Extrema_SequenceOfPOnCurv myCurveSolutions;
  Standard_Real             myUMin, myUMax, myVMin, myVMax;
  Standard_Real             myCurveTol;
  Standard_Real             mySurfTol;
  Standard_Real             myTMin, myTMax;
  TColStd_SequenceOfReal    myResultSqDist;
  GeomAbs_SurfaceType       mySurfaceType;

  // Built on demand for the surface of the last Initialize.
  Extrema_GenExtCS mySampler;
  Standard_Boolean mySamplerReady;
  Extrema_ExtPS    myProjector;
  Standard_Boolean myProjectorReady;
  Standard_Real    myBox[6]; // xmin, ymin, zmin, xmax, ymax, zmax of the surface
  Standard_Boolean myBoxReady;
  Standard_Boolean mySurfaceFinite;
};

#endif

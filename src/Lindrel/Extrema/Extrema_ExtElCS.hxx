// Extremal distances between an elementary curve and an elementary surface,
// in closed form, on the whole unbounded curve and surface (the caller
// trims the results).  Where the curve meets the surface the meeting points
// are reported at distance 0 besides the extrema.
//
// Solved pairs and their results, in order:
//   line / plane         parallel, or no result (a crossing line has no
//                        extremum);
//   line / cylinder      parallel to the axis, or the meeting points, then
//                        the two point/cylinder extrema of the point of the
//                        line nearest the axis;
//   line / sphere        the meeting points, then the two point/sphere
//                        extrema of the point of the line nearest the centre;
//   circle / plane       parallel, or the highest and the lowest points of
//                        the circle, then the crossing points (a single
//                        tangent point is one of the first two);
//   circle / cylinder    coaxial (parallel), or two results (far and near
//                        side) per extremum between the axis and the circle,
//                        then the meeting points;
//   hyperbola / plane    parallel, or the point of stationary height when
//                        there is one, then the crossing points.
// Line against cone or torus and circle against cone, sphere or torus raise
// Standard_NotImplemented before changing anything.
//
// Parallel state: the distance is constant along the curve; only
// SquareDistance(1) is available.  NbExt and Points raise
// StdFail_InfiniteSolutions there, SquareDistance(N) for N other than 1.  An
// index outside the results raises Standard_OutOfRange.  The queries do not
// check IsDone.
#ifndef Extrema_ExtElCS_HeaderFile
#define Extrema_ExtElCS_HeaderFile

#include <Extrema_POnCurv.hxx>
#include <Extrema_POnSurf.hxx>
#include <Standard_DefineAlloc.hxx>
#include <gp_Circ.hxx>
#include <gp_Cone.hxx>
#include <gp_Cylinder.hxx>
#include <gp_Hypr.hxx>
#include <gp_Lin.hxx>
#include <gp_Pln.hxx>
#include <gp_Sphere.hxx>
#include <gp_Torus.hxx>

class Extrema_ExtElC;

class Extrema_ExtElCS
{
public:
  DEFINE_STANDARD_ALLOC

  // Not done, not parallel, no results.
  Standard_EXPORT Extrema_ExtElCS();

  // Each computes at once by the matching Perform.
  Extrema_ExtElCS(const gp_Lin& C, const gp_Pln& S) : Extrema_ExtElCS() { Perform(C, S); }
  Extrema_ExtElCS(const gp_Lin& C, const gp_Cylinder& S) : Extrema_ExtElCS() { Perform(C, S); }
  Extrema_ExtElCS(const gp_Lin& C, const gp_Cone& S) : Extrema_ExtElCS() { Perform(C, S); }
  Extrema_ExtElCS(const gp_Lin& C, const gp_Sphere& S) : Extrema_ExtElCS() { Perform(C, S); }
  Extrema_ExtElCS(const gp_Lin& C, const gp_Torus& S) : Extrema_ExtElCS() { Perform(C, S); }
  Extrema_ExtElCS(const gp_Circ& C, const gp_Pln& S) : Extrema_ExtElCS() { Perform(C, S); }
  Extrema_ExtElCS(const gp_Circ& C, const gp_Cylinder& S) : Extrema_ExtElCS() { Perform(C, S); }
  Extrema_ExtElCS(const gp_Circ& C, const gp_Cone& S) : Extrema_ExtElCS() { Perform(C, S); }
  Extrema_ExtElCS(const gp_Circ& C, const gp_Sphere& S) : Extrema_ExtElCS() { Perform(C, S); }
  Extrema_ExtElCS(const gp_Circ& C, const gp_Torus& S) : Extrema_ExtElCS() { Perform(C, S); }
  Extrema_ExtElCS(const gp_Hypr& C, const gp_Pln& S) : Extrema_ExtElCS() { Perform(C, S); }

  Standard_EXPORT void Perform(const gp_Lin& C, const gp_Pln& S);
  Standard_EXPORT void Perform(const gp_Lin& C, const gp_Cylinder& S);
  Standard_EXPORT void Perform(const gp_Lin& C, const gp_Sphere& S);
  Standard_EXPORT void Perform(const gp_Circ& C, const gp_Pln& S);
  Standard_EXPORT void Perform(const gp_Circ& C, const gp_Cylinder& S);
  Standard_EXPORT void Perform(const gp_Hypr& C, const gp_Pln& S);

  // No closed form: Standard_NotImplemented.
  void Perform(const gp_Lin&, const gp_Cone&) { notImplemented(); }
  void Perform(const gp_Lin&, const gp_Torus&) { notImplemented(); }
  void Perform(const gp_Circ&, const gp_Cone&) { notImplemented(); }
  void Perform(const gp_Circ&, const gp_Sphere&) { notImplemented(); }
  void Perform(const gp_Circ&, const gp_Torus&) { notImplemented(); }

  Standard_Boolean IsDone() const noexcept { return myIsDone; }

  Standard_Boolean IsParallel() const noexcept { return myIsParallel; }

  Standard_EXPORT Standard_Integer NbExt() const;

  Standard_EXPORT Standard_Real SquareDistance(const Standard_Integer N = 1) const;

  // Result N: P1 on the curve, P2 on the surface.
  Standard_EXPORT void Points(const Standard_Integer N, Extrema_POnCurv& P1, Extrema_POnSurf& P2) const;

  // The most results one Perform can give (circle against cylinder).
  static constexpr Standard_Integer MaxNbExt = 16;

private:
  // Raises Standard_NotImplemented, changing nothing.
  Standard_EXPORT static void notImplemented();
  // A new Perform: not done, not parallel, no results.
  void reset() noexcept;
  // The parallel state with the one squared distance.
  void setParallel(const Standard_Real theSqDist) noexcept;
  // A curve whose plane, of normal theNormal through theLocation, is
  // parallel to the plane S: the parallel state at the distance between the
  // planes, and true.
  Standard_Boolean setParallelPlanes(const gp_Dir& theNormal, const gp_Pnt& theLocation, const gp_Pln& S);
  // A curve parallel to the axis of the cylinder of radius R, theAxisExt
  // holding the extrema between that axis and the curve: the parallel state
  // at the distance from the curve to the surface, done, and true.
  Standard_Boolean setParallelToAxis(const Extrema_ExtElC& theAxisExt, const Standard_Real R);
  void add(const Standard_Real theT, const gp_Pnt& theOnCurve, const Standard_Real theU, const Standard_Real theV,
           const gp_Pnt& theOnSurf, const Standard_Real theSqDist) noexcept;
  // Adds the point of the plane nearest to theQ, theQ being the curve point
  // at theT.
  void addOverPlane(const gp_Pln& S, const Standard_Real theT, const gp_Pnt& theQ) noexcept;
  // Adds the point/surface extrema of theOnLine, a point of the line at
  // theT, after the results already stored.
  template <class Surface>
  void addPointExtrema(const Surface& S, const Standard_Real theT, const gp_Pnt& theOnLine);
  // Adds the points where the curve meets the quadric S, at distance 0
  // (none when the curve lies in S).
  template <class Curve, class Surface>
  void addMeetingPoints(const Curve& C, const Surface& S);

  Standard_Boolean myIsDone;
  Standard_Integer myNbResults;
  Standard_Boolean myIsParallel;
  Standard_Real    myResultSqDist[MaxNbExt];
  Extrema_POnCurv  myPointsOnCurve[MaxNbExt];
  Extrema_POnSurf  myPointsOnSurf[MaxNbExt];
};

#endif

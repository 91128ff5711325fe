// Extrema of the distance between two elementary surfaces, in closed form.
//
// Two planes: when their normals are parallel within Precision::Angular()
// (either sense) the planes are parallel, with one squared distance, that
// of the location of the second plane to the first; otherwise they
// intersect and there is no extremum.  Either way no points are computed.
//
// The pairs of a plane or a sphere with the other elementary surfaces are
// declared but not computed: their Perform marks the object done with no
// result and raises Standard_NotImplemented.
#ifndef Extrema_ExtElSS_HeaderFile
#define Extrema_ExtElSS_HeaderFile

#include <Extrema_HArray1OfPOnSurf.hxx>
#include <Extrema_POnSurf.hxx>
#include <Standard_DefineAlloc.hxx>
#include <TColStd_HArray1OfReal.hxx>

class gp_Cone;
class gp_Cylinder;
class gp_Pln;
class gp_Sphere;
class gp_Torus;

class Extrema_ExtElSS
{
public:
  DEFINE_STANDARD_ALLOC

  // Not done.
  Standard_EXPORT Extrema_ExtElSS();

  // Each computes at once by the matching Perform.
  Extrema_ExtElSS(const gp_Pln& S1, const gp_Pln& S2) : Extrema_ExtElSS() { Perform(S1, S2); }
  Extrema_ExtElSS(const gp_Pln& S1, const gp_Sphere& S2) : Extrema_ExtElSS() { Perform(S1, S2); }
  Extrema_ExtElSS(const gp_Sphere& S1, const gp_Sphere& S2) : Extrema_ExtElSS() { Perform(S1, S2); }
  Extrema_ExtElSS(const gp_Sphere& S1, const gp_Cylinder& S2) : Extrema_ExtElSS() { Perform(S1, S2); }
  Extrema_ExtElSS(const gp_Sphere& S1, const gp_Cone& S2) : Extrema_ExtElSS() { Perform(S1, S2); }
  Extrema_ExtElSS(const gp_Sphere& S1, const gp_Torus& S2) : Extrema_ExtElSS() { Perform(S1, S2); }

  Standard_EXPORT void Perform(const gp_Pln& S1, const gp_Pln& S2);

  // Not implemented: done with no result, then Standard_NotImplemented.
  void Perform(const gp_Pln&, const gp_Sphere&) { notImplemented(); }
  void Perform(const gp_Sphere&, const gp_Sphere&) { notImplemented(); }
  void Perform(const gp_Sphere&, const gp_Cylinder&) { notImplemented(); }
  void Perform(const gp_Sphere&, const gp_Cone&) { notImplemented(); }
  void Perform(const gp_Sphere&, const gp_Torus&) { notImplemented(); }

  Standard_Boolean IsDone() const noexcept { return myIsDone; }

  // StdFail_NotDone when not done.
  Standard_EXPORT Standard_Boolean IsParallel() const;

  // StdFail_NotDone when not done, StdFail_InfiniteSolutions when parallel.
  Standard_EXPORT Standard_Integer NbExt() const;

  // StdFail_NotDone when not done; when parallel N must be 1
  // (StdFail_InfiniteSolutions otherwise); else Standard_OutOfRange for N
  // outside 1..NbExt.
  Standard_EXPORT Standard_Real SquareDistance(const Standard_Integer N = 1) const;

  // StdFail_NotDone when not done, StdFail_InfiniteSolutions when parallel,
  // Standard_OutOfRange for N outside 1..NbExt.
  Standard_EXPORT void Points(const Standard_Integer N, Extrema_POnSurf& P1, Extrema_POnSurf& P2) const;

private:
  // Done, not parallel, no result.
  void setNoResult() noexcept;
  // setNoResult, then Standard_NotImplemented.
  Standard_EXPORT void notImplemented();

  Standard_Boolean                 myIsDone;
  Standard_Boolean                 myIsParallel;
  Standard_Integer                 myNbResults;
  Handle(TColStd_HArray1OfReal)    myResultSqDist;
  Handle(Extrema_HArray1OfPOnSurf) myPointsOnS1;
  Handle(Extrema_HArray1OfPOnSurf) myPointsOnS2;
};

#endif

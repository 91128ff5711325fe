// Extremal distances between two elementary curves of space, in closed form.
//
// The curves are unbounded: no parameter range applies and the caller trims
// the results.  Solved pairs: line/line, line/circle, line/ellipse,
// line/hyperbola, line/parabola and circle/circle; every other pair of
// conics raises Standard_NotImplemented.  Pair N is (point on the first
// curve, point on the second); the line always comes first.
//
// End states: not done; done and parallel (the distance is constant along
// the curves: two parallel lines, a line on a circle's axis, two concentric
// coplanar circles), read through SquareDistance(1) and SquareDistance(2);
// done with NbExt pairs.  Two circles that are not coplanar are not done.
#ifndef Extrema_ExtElC_HeaderFile
#define Extrema_ExtElC_HeaderFile

#include <Extrema_POnCurv.hxx>
#include <Standard_DefineAlloc.hxx>
#include <gp_Circ.hxx>
#include <gp_Elips.hxx>
#include <gp_Hypr.hxx>
#include <gp_Lin.hxx>
#include <gp_Parab.hxx>

class Extrema_ExtElC
{
public:
  DEFINE_STANDARD_ALLOC

  // Not done.
  Standard_EXPORT Extrema_ExtElC();

  // AngTol is not used: parallelism is tested against Precision::Angular().
  Standard_EXPORT Extrema_ExtElC(const gp_Lin& C1, const gp_Lin& C2, const Standard_Real AngTol);

  // Tol is not used.
  Standard_EXPORT Extrema_ExtElC(const gp_Lin& C1, const gp_Circ& C2, const Standard_Real Tol);

  Standard_EXPORT Extrema_ExtElC(const gp_Lin& C1, const gp_Elips& C2);
  Standard_EXPORT Extrema_ExtElC(const gp_Lin& C1, const gp_Hypr& C2);
  Standard_EXPORT Extrema_ExtElC(const gp_Lin& C1, const gp_Parab& C2);
  Standard_EXPORT Extrema_ExtElC(const gp_Circ& C1, const gp_Circ& C2);

  // Not implemented: each raises Standard_NotImplemented.
  Standard_EXPORT Extrema_ExtElC(const gp_Circ& C1, const gp_Elips& C2);
  Standard_EXPORT Extrema_ExtElC(const gp_Circ& C1, const gp_Hypr& C2);
  Standard_EXPORT Extrema_ExtElC(const gp_Circ& C1, const gp_Parab& C2);
  Standard_EXPORT Extrema_ExtElC(const gp_Elips& C1, const gp_Elips& C2);
  Standard_EXPORT Extrema_ExtElC(const gp_Elips& C1, const gp_Hypr& C2);
  Standard_EXPORT Extrema_ExtElC(const gp_Elips& C1, const gp_Parab& C2);
  Standard_EXPORT Extrema_ExtElC(const gp_Hypr& C1, const gp_Hypr& C2);
  Standard_EXPORT Extrema_ExtElC(const gp_Hypr& C1, const gp_Parab& C2);
  Standard_EXPORT Extrema_ExtElC(const gp_Parab& C1, const gp_Parab& C2);

  Standard_Boolean IsDone() const noexcept { return myDone; }

  // StdFail_NotDone when not done.
  Standard_EXPORT Standard_Boolean IsParallel() const;

  // StdFail_NotDone when not done, StdFail_InfiniteSolutions when parallel.
  Standard_EXPORT Standard_Integer NbExt() const;

  // StdFail_NotDone when not done; when parallel N must be 1 or 2, otherwise
  // 1..NbExt (Standard_OutOfRange).
  Standard_EXPORT Standard_Real SquareDistance(const Standard_Integer N = 1) const;

  // Pair N: P1 on the first curve, P2 on the second.  Standard_OutOfRange
  // for N < 1, then the checks of NbExt, then Standard_OutOfRange for
  // N > NbExt.
  Standard_EXPORT void Points(const Standard_Integer N, Extrema_POnCurv& P1, Extrema_POnCurv& P2) const;

private:
  void reset() noexcept;
  // Appends the pair at the conic parameter U2 of a line/conic case.
  template <class Conic>
  void addLineConicPair(const gp_Lin& L, const Conic& C, const Standard_Real U2);

  Standard_Boolean myDone;
  Standard_Boolean myIsPar;
  Standard_Integer myNbExt;
  Standard_Real    mySqDist[6];
  Extrema_POnCurv  myPoint[6][2];
};

#endif

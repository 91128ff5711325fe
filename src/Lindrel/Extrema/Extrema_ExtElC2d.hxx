// Extremal distances between two elementary curves of the plane, in closed
// form.
//
// The curves are unbounded.  Solved pairs: a line with a line, circle,
// ellipse, hyperbola or parabola, and a circle with a circle, ellipse,
// hyperbola or parabola; the pairs of ellipses, hyperbolas and parabolas
// raise Standard_NotImplemented.  A line case reports the points of the
// second curve whose tangent is parallel to the line, with their feet on the
// line (crossings are not extrema here; two crossing lines have none); two
// circles give the four points on their line of centres; a circle and a
// conic chain two point/curve solvers (from the circle's centre to the
// conic, then from each conic point back to the circle).  Pair N is (point
// on the first curve, point on the second).
//
// End states: not done; done and parallel (parallel lines, concentric
// circles), whose constant distance is SquareDistance(1); done with NbExt
// pairs.
#ifndef Extrema_ExtElC2d_HeaderFile
#define Extrema_ExtElC2d_HeaderFile

#include <Extrema_POnCurv2d.hxx>
#include <Standard_DefineAlloc.hxx>
#include <gp_Circ2d.hxx>
#include <gp_Elips2d.hxx>
#include <gp_Hypr2d.hxx>
#include <gp_Lin2d.hxx>
#include <gp_Parab2d.hxx>

class Extrema_ExtElC2d
{
public:
  DEFINE_STANDARD_ALLOC

  // Not done.
  Standard_EXPORT Extrema_ExtElC2d();

  // AngTol is not used: parallelism is tested against Precision::Angular().
  Standard_EXPORT Extrema_ExtElC2d(const gp_Lin2d& C1, const gp_Lin2d& C2, const Standard_Real AngTol);

  // Tol is not used.
  Standard_EXPORT Extrema_ExtElC2d(const gp_Lin2d& C1, const gp_Circ2d& C2, const Standard_Real Tol);

  Standard_EXPORT Extrema_ExtElC2d(const gp_Lin2d& C1, const gp_Elips2d& C2);
  Standard_EXPORT Extrema_ExtElC2d(const gp_Lin2d& C1, const gp_Hypr2d& C2);
  Standard_EXPORT Extrema_ExtElC2d(const gp_Lin2d& C1, const gp_Parab2d& C2);
  Standard_EXPORT Extrema_ExtElC2d(const gp_Circ2d& C1, const gp_Circ2d& C2);
  Standard_EXPORT Extrema_ExtElC2d(const gp_Circ2d& C1, const gp_Elips2d& C2);
  Standard_EXPORT Extrema_ExtElC2d(const gp_Circ2d& C1, const gp_Hypr2d& C2);
  Standard_EXPORT Extrema_ExtElC2d(const gp_Circ2d& C1, const gp_Parab2d& C2);

  // Not implemented: each raises Standard_NotImplemented.
  Standard_EXPORT Extrema_ExtElC2d(const gp_Elips2d& C1, const gp_Elips2d& C2);
  Standard_EXPORT Extrema_ExtElC2d(const gp_Elips2d& C1, const gp_Hypr2d& C2);
  Standard_EXPORT Extrema_ExtElC2d(const gp_Elips2d& C1, const gp_Parab2d& C2);
  Standard_EXPORT Extrema_ExtElC2d(const gp_Hypr2d& C1, const gp_Hypr2d& C2);
  Standard_EXPORT Extrema_ExtElC2d(const gp_Hypr2d& C1, const gp_Parab2d& C2);
  Standard_EXPORT Extrema_ExtElC2d(const gp_Parab2d& C1, const gp_Parab2d& C2);

  Standard_Boolean IsDone() const noexcept { return myDone; }

  // StdFail_NotDone when not done.
  Standard_EXPORT Standard_Boolean IsParallel() const;

  // StdFail_NotDone when not done, StdFail_InfiniteSolutions when parallel.
  Standard_EXPORT Standard_Integer NbExt() const;

  // In the parallel state SquareDistance(1) is the constant distance.
  // Otherwise Standard_OutOfRange for N < 1, then the checks of NbExt, then
  // Standard_OutOfRange for N > NbExt.
  Standard_EXPORT Standard_Real SquareDistance(const Standard_Integer N = 1) const;

  // Pair N; the checks of SquareDistance outside the parallel state.
  Standard_EXPORT void Points(const Standard_Integer N, Extrema_POnCurv2d& P1, Extrema_POnCurv2d& P2) const;

private:
  void reset() noexcept;
  template <class Conic>
  void addLineConicPair(const gp_Lin2d& L, const Conic& C, const Standard_Real U2);
  template <class Conic>
  void circleConic(const gp_Circ2d& C1, const Conic& C2, const Standard_Real Uinf, const Standard_Real Usup);

  Standard_Boolean  myDone;
  Standard_Boolean  myIsPar;
  Standard_Integer  myNbExt;
  Standard_Real     mySqDist[8];
  Extrema_POnCurv2d myPoint[8][2];
};

#endif

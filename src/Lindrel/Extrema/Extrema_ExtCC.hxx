// Extrema of the distance between two curves of space, each on a parameter
// range: [U1, U2] on the first curve, [V1, V2] on the second.
//
// A line with a line or a conic, and two coplanar circles, are solved in
// closed form (Extrema_ExtElC): every extremum inside the ranges is
// reported, the parameters of a periodic curve being brought into the
// period that starts at its lower bound.  Every other pair goes to the
// global search (Extrema_ECC), which reports the pairs at the least
// distance within the ranges.
//
// Parallel curves (constant distance: parallel lines, a line on a circle's
// axis, concentric coplanar circles) are reported parallel with one pair, or
// two for concentric circles, built from the ends of the ranges; when no end
// projects inside the other range the result is done with no pair and not
// parallel.
//
// The curves are held by address: the caller keeps them alive and
// unchanged while the object is used.
#ifndef Extrema_ExtCC_HeaderFile
#define Extrema_ExtCC_HeaderFile

#include <Extrema_ECC.hxx>
#include <Extrema_POnCurv.hxx>
#include <Standard_DefineAlloc.hxx>
#include <gp_Pnt.hxx>

#include <vector>

class Adaptor3d_Curve;
class Extrema_ExtElC;

class Extrema_ExtCC
{
public:
  DEFINE_STANDARD_ALLOC

  // No curves; not done.
  Standard_EXPORT Extrema_ExtCC(const Standard_Real TolC1 = 1.0e-10, const Standard_Real TolC2 = 1.0e-10);

  // The curves on their whole ranges; computes at once.
  Standard_EXPORT Extrema_ExtCC(const Adaptor3d_Curve& C1, const Adaptor3d_Curve& C2,
                                const Standard_Real TolC1 = 1.0e-10, const Standard_Real TolC2 = 1.0e-10);

  // The curves on [U1, U2] and [V1, V2]; computes at once.
  Standard_EXPORT Extrema_ExtCC(const Adaptor3d_Curve& C1, const Adaptor3d_Curve& C2, const Standard_Real U1,
                                const Standard_Real U2, const Standard_Real V1, const Standard_Real V2,
                                const Standard_Real TolC1 = 1.0e-10, const Standard_Real TolC2 = 1.0e-10);

  // theRank 1 or 2 (Standard_OutOfRange otherwise).  The results stay
  // until the next Perform.
  Standard_EXPORT void SetCurve(const Standard_Integer theRank, const Adaptor3d_Curve& C);
  Standard_EXPORT void SetCurve(const Standard_Integer theRank, const Adaptor3d_Curve& C,
                                const Standard_Real Uinf, const Standard_Real Usup);
  Standard_EXPORT void SetRange(const Standard_Integer theRank, const Standard_Real Uinf,
                                const Standard_Real Usup);
  Standard_EXPORT void SetTolerance(const Standard_Integer theRank, const Standard_Real Tol);

  // Standard_NullObject when a curve is not set.  Non-finite data (poles,
  // weights, knots or frames of the curves, BndLib_FiniteData; a NaN bound
  // or tolerance) leave the object not done, with the end distances of
  // TrimmedSquareDistances at the largest double.
  Standard_EXPORT void Perform();

  Standard_Boolean IsDone() const noexcept { return myDone; }

  // StdFail_NotDone when not done.
  Standard_EXPORT Standard_Boolean IsParallel() const;

  // StdFail_NotDone when not done.
  Standard_EXPORT Standard_Integer NbExt() const;

  // StdFail_NotDone when not done, Standard_OutOfRange outside 1..NbExt.
  Standard_EXPORT Standard_Real SquareDistance(const Standard_Integer N = 1) const;

  // Pair N: P1 on the first curve, P2 on the second; the checks of
  // SquareDistance.
  Standard_EXPORT void Points(const Standard_Integer N, Extrema_POnCurv& P1, Extrema_POnCurv& P2) const;

  // The squared distances between the ends of the ranges (the largest
  // double where a bound is infinite) and the end points P11 = C1(U1),
  // P12 = C1(U2), P21 = C2(V1), P22 = C2(V2).
  Standard_EXPORT void TrimmedSquareDistances(Standard_Real& dist11, Standard_Real& distP12,
                                              Standard_Real& distP21, Standard_Real& distP22, gp_Pnt& P11,
                                              gp_Pnt& P12, gp_Pnt& P21, gp_Pnt& P22) const;

protected:
  // Stores the results of the closed form trimmed to the ranges.
  Standard_EXPORT void Results(const Extrema_ExtElC& AlgExt, const Standard_Real Ut11, const Standard_Real Ut12,
                               const Standard_Real Ut21, const Standard_Real Ut22);

  // Stores the results of the global search trimmed to the ranges.
  Standard_EXPORT void Results(const Extrema_ECC& AlgExt, const Standard_Real Ut11, const Standard_Real Ut12,
                               const Standard_Real Ut21, const Standard_Real Ut22);

private:
  void parallelResults(const Extrema_ExtElC& AlgExt, const Standard_Real Ut11, const Standard_Real Ut12,
                       const Standard_Real Ut21, const Standard_Real Ut22);
  void addPair(const Extrema_POnCurv& P1, const Extrema_POnCurv& P2, const Standard_Real theSqDist);

  Extrema_ECC                  myECC;
  Standard_Boolean             myDone;
  Standard_Boolean             myIsPar;
  std::vector<Extrema_POnCurv> myPoints;
  std::vector<Standard_Real>   mySqDist;
  Standard_Integer             myNbExt;
  Standard_Boolean             myInverse;
  const Adaptor3d_Curve*       myC[2];
  Standard_Real                myInf[2];
  Standard_Real                mySup[2];
  Standard_Real                myTol[2];
  gp_Pnt                       myP1f, myP1l, myP2f, myP2l;
  Standard_Real                myDist11, myDist12, myDist21, myDist22;
};

#endif

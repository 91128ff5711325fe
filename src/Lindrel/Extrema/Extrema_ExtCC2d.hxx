// Extrema of the distance between two curves of the plane, each on a
// parameter range.  Initialize fixes the second curve, its range [V1, V2]
// and the tolerances; each Perform takes a first curve and its range
// [U1, U2].
//
// A line with any elementary curve, and a circle with any elementary curve,
// are solved in closed form (Extrema_ExtElC2d): every extremum inside the
// ranges (widened by Precision::PConfusion()) is reported, the parameters
// of circles and ellipses being brought into the period that starts at the
// lower bound.  Every other pair goes to the global search on the ranges
// (Extrema_ECC2d), which reports the pairs at the least distance.
//
// Parallel curves (parallel lines, concentric circles, curves the global
// search finds at constant distance) are reported parallel with no pair:
// their distance is read from TrimmedSquareDistances.
//
// The curves are held by address: the caller keeps them alive and
// unchanged while the object is used.
#ifndef Extrema_ExtCC2d_HeaderFile
#define Extrema_ExtCC2d_HeaderFile

#include <Extrema_POnCurv2d.hxx>
#include <Standard_DefineAlloc.hxx>
#include <gp_Pnt2d.hxx>

#include <vector>

class Adaptor2d_Curve2d;
class Extrema_ECC2d;
class Extrema_ExtElC2d;

class Extrema_ExtCC2d
{
public:
  DEFINE_STANDARD_ALLOC

  // Nothing set; not done.
  Standard_EXPORT Extrema_ExtCC2d();

  // The curves on their whole ranges; computes at once.
  Standard_EXPORT Extrema_ExtCC2d(const Adaptor2d_Curve2d& C1, const Adaptor2d_Curve2d& C2,
                                  const Standard_Real TolC1 = 1.0e-10, const Standard_Real TolC2 = 1.0e-10);

  // The curves on [U1, U2] and [V1, V2]; computes at once.
  Standard_EXPORT Extrema_ExtCC2d(const Adaptor2d_Curve2d& C1, const Adaptor2d_Curve2d& C2,
                                  const Standard_Real U1, const Standard_Real U2, const Standard_Real V1,
                                  const Standard_Real V2, const Standard_Real TolC1 = 1.0e-10,
                                  const Standard_Real TolC2 = 1.0e-10);

  // The second curve on [V1, V2] and the tolerances; computes nothing.
  Standard_EXPORT void Initialize(const Adaptor2d_Curve2d& C2, const Standard_Real V1, const Standard_Real V2,
                                  const Standard_Real TolC1 = 1.0e-10, const Standard_Real TolC2 = 1.0e-10);

  // The extrema of C1 on [U1, U2] and the initialised second curve.
  // Standard_NullObject when Initialize was not called.  Non-finite data
  // (poles, weights, knots or frames of the curves, BndLib_FiniteData; a
  // NaN bound or tolerance) leave the object not done, with the end
  // distances of TrimmedSquareDistances at the largest double.
  Standard_EXPORT void Perform(const Adaptor2d_Curve2d& C1, const Standard_Real U1, const Standard_Real U2);

  Standard_Boolean IsDone() const noexcept { return myDone; }

  // StdFail_NotDone when not done.
  Standard_EXPORT Standard_Boolean IsParallel() const;

  // StdFail_NotDone when not done.
  Standard_EXPORT Standard_Integer NbExt() const;

  // StdFail_NotDone when not done, Standard_OutOfRange outside 1..NbExt.
  Standard_EXPORT Standard_Real SquareDistance(const Standard_Integer N = 1) const;

  // Pair N: P1 on the first curve, P2 on the second; the checks of
  // SquareDistance.
  Standard_EXPORT void Points(const Standard_Integer N, Extrema_POnCurv2d& P1, Extrema_POnCurv2d& P2) const;

  // The squared distances between the ends of the ranges (the largest
  // double where a bound is infinite) and the end points, as left by the
  // last Perform that ended done.
  Standard_EXPORT void TrimmedSquareDistances(Standard_Real& dist11, Standard_Real& distP12,
                                              Standard_Real& distP21, Standard_Real& distP22, gp_Pnt2d& P11,
                                              gp_Pnt2d& P12, gp_Pnt2d& P21, gp_Pnt2d& P22) const;

protected:
  // Stores the results of the closed form trimmed to the ranges; a period
  // of 0 marks a curve that is not periodic.
  Standard_EXPORT void Results(const Extrema_ExtElC2d& AlgExt, const Standard_Real Ut11,
                               const Standard_Real Ut12, const Standard_Real Ut21, const Standard_Real Ut22,
                               const Standard_Real Period1 = 0.0, const Standard_Real Period2 = 0.0);

  // Stores the results of the global search trimmed to the ranges.
  Standard_EXPORT void Results(const Extrema_ECC2d& AlgExt, const Standard_Real Ut11, const Standard_Real Ut12,
                               const Standard_Real Ut21, const Standard_Real Ut22,
                               const Standard_Real Period1 = 0.0, const Standard_Real Period2 = 0.0);

private:
  void endDistances(const Standard_Real Ut11, const Standard_Real Ut12, const Standard_Real Ut21,
                    const Standard_Real Ut22);

  Standard_Boolean               myDone;
  Standard_Boolean               myIsPar;
  std::vector<Extrema_POnCurv2d> myPoints;
  std::vector<Standard_Real>     mySqDist;
  Standard_Integer               myNbExt;
  Standard_Boolean               myInverse;
  const Adaptor2d_Curve2d*       myCurve;
  Standard_Real                  myV1, myV2;
  Standard_Real                  myTolC1, myTolC2;
  gp_Pnt2d                       myP1f, myP1l, myP2f, myP2l;
  Standard_Real                  myDist11, myDist12, myDist21, myDist22;
};

#endif

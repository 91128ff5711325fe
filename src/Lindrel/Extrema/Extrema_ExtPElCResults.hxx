// The result table of the closed-form point/elementary-curve extrema, with
// the conic cases that the space and plane solvers share.
//
// At most four extrema are held; an extremum beyond the fourth is never
// stored.  The conic cases take the point's coordinates (x, y) in the
// conic's own frame (for a space conic: of the point's projection on the
// conic's plane) and keep the squared distances to the point itself.
//
// A kept extremum is a minimum when the second derivative of the squared
// distance is positive there.  Where it vanishes (the point at a centre of
// curvature) the distances a small step away on both sides decide.
#ifndef Extrema_ExtPElCResults_HeaderFile
#define Extrema_ExtPElCResults_HeaderFile

#include <ElCLib.hxx>
#include <Precision.hxx>
#include <StdFail_NotDone.hxx>
#include <Standard_DefineAlloc.hxx>
#include <Standard_OutOfRange.hxx>
#include <math_DirectPolynomialRoots.hxx>
#include <math_TrigonometricFunctionRoots.hxx>

#include <cmath>

template <class Pnt, class Vec, class POnC>
class Extrema_ExtPElCResults
{
public:
  DEFINE_STANDARD_ALLOC

  static constexpr Standard_Integer MaxNbExt = 4;

  Extrema_ExtPElCResults() noexcept : myDone(Standard_False), myNbExt(0) {}

  // Drops every extremum; the done flag becomes theDone.
  void Reset(const Standard_Boolean theDone) noexcept
  {
    myDone  = theDone;
    myNbExt = 0;
  }

  void SetDone(const Standard_Boolean theDone) noexcept { myDone = theDone; }

  Standard_Boolean IsDone() const noexcept { return myDone; }

  Standard_Integer NbExt() const
  {
    if (!myDone)
      StdFail_NotDone::Raise("");
    return myNbExt;
  }

  Standard_Real SquareDistance(const Standard_Integer N) const
  {
    check(N);
    return mySqDist[N - 1];
  }

  Standard_Boolean IsMin(const Standard_Integer N) const
  {
    check(N);
    return myIsMin[N - 1];
  }

  const POnC& Point(const Standard_Integer N) const
  {
    check(N);
    return myPoint[N - 1];
  }

  // Stores one more extremum; false (nothing stored) when the table is full.
  Standard_Boolean Add(const Standard_Real theSqDist, const Standard_Boolean theIsMin, const Standard_Real theU,
                       const Pnt& theQ) noexcept
  {
    if (myNbExt >= MaxNbExt)
      return Standard_False;
    mySqDist[myNbExt] = theSqDist;
    myIsMin[myNbExt]  = theIsMin;
    myPoint[myNbExt].SetValues(theU, theQ);
    ++myNbExt;
    return Standard_True;
  }

  // True when the distance from P to the curve has a local minimum at U.
  template <class Curve>
  static Standard_Boolean IsMinimum(const Pnt& P, const Curve& C, const Standard_Real U)
  {
    Pnt Q;
    Vec D1, D2;
    ElCLib::D2(U, C, Q, D1, D2);
    const Vec           QP(P, Q);
    const Standard_Real aSpeed2 = D1.SquareMagnitude();
    const Standard_Real aCurv   = QP.Dot(D2);
    // Half the second derivative of |C(U) - P|^2.
    const Standard_Real aSecond = aSpeed2 + aCurv;
    const Standard_Real aScale  = aSpeed2 + std::fabs(aCurv);
    if (std::fabs(aSecond) > 1.0e-10 * aScale)
      return aSecond > 0.0;
    // A flat extremum: look at both sides.
    const Standard_Real aStep = 1.0e-3 * (1.0 + std::fabs(U));
    const Standard_Real aD0   = P.SquareDistance(Q);
    return P.SquareDistance(ElCLib::Value(U + aStep, C)) > aD0
           && P.SquareDistance(ElCLib::Value(U - aStep, C)) > aD0;
  }

  // Ellipse: the roots in [Uinf, Usup] of
  //   2 b cos U sin U + c cos U + d sin U = 0,  b = (B^2 - A^2) / 2,
  //   c = -B y, d = A x.
  // Roots are brought into the period that starts at Uinf and kept once.
  template <class Elips>
  void PerformEllipse(const Pnt& P, const Elips& E, const Standard_Real x, const Standard_Real y,
                      const Standard_Boolean theZeroSmallC, const Standard_Real Uinf, const Standard_Real Usup)
  {
    const Standard_Real A = E.MajorRadius();
    const Standard_Real B = E.MinorRadius();
    const Standard_Real b = (B * B - A * A) * 0.5;
    Standard_Real       c = -B * y;
    const Standard_Real d = A * x;
    if (theZeroSmallC && std::fabs(c) < 1.0e-16 * std::max(std::fabs(b), std::fabs(c)))
      c = 0.0;

    // All distinct roots lie in one period: a longer range is searched over
    // its first period only.
    const Standard_Real    aPeriod = 2.0 * M_PI;
    const Standard_Boolean isLong  = Usup - Uinf >= aPeriod;
    const Standard_Real    aSup    = isLong ? Uinf + aPeriod : Usup;
    math_TrigonometricFunctionRoots aSol(0.0, b, c, d, 0.0, Uinf, aSup);
    if (!aSol.IsDone())
      return;
    const Standard_Integer aNbSol = aSol.NbSolutions();
    for (Standard_Integer i = 1; i <= aNbSol && myNbExt < MaxNbExt; ++i)
    {
      Standard_Real U = aSol.Value(i);
      if (isLong)
        U = ElCLib::InPeriod(U, Uinf, Uinf + aPeriod);
      Standard_Boolean isKnown = Standard_False;
      for (Standard_Integer k = 0; k < myNbExt && !isKnown; ++k)
      {
        const Standard_Real aGap = std::fmod(std::fabs(U - myPoint[k].Parameter()), aPeriod);
        isKnown                  = std::min(aGap, aPeriod - aGap) <= Precision::PConfusion();
      }
      if (isKnown)
        continue;
      const Pnt Q = ElCLib::Value(U, E);
      Add(P.SquareDistance(Q), IsMinimum(P, E, U), U, Q);
    }
    myDone = Standard_True;
  }

  // Hyperbola: with v = exp(U) the extremum condition is the quartic
  //   k v^4 - (x A + y B) / 2 v^3 + (x A - y B) / 2 v - k = 0,
  //   k = (A^2 + B^2) / 4.
  // Points closer than Tol to a point already kept are dropped.
  template <class Hypr>
  void PerformHyperbola(const Pnt& P, const Hypr& H, const Standard_Real x, const Standard_Real y,
                        const Standard_Real Tol, const Standard_Real Uinf, const Standard_Real Usup)
  {
    const Standard_Real        A = H.MajorRadius();
    const Standard_Real        B = H.MinorRadius();
    const Standard_Real        k = (A * A + B * B) * 0.25;
    math_DirectPolynomialRoots aSol(k, -(x * A + y * B) * 0.5, 0.0, (x * A - y * B) * 0.5, -k);
    if (!aSol.IsDone())
      return;
    addPolynomialRoots(P, H, aSol, Standard_True, Tol * Tol, Uinf, Usup);
    myDone = Standard_True;
  }

  // Parabola: the cubic U^3 / (4 F) + (2 F - x) U - 2 F y = 0.  Points whose
  // squared distance to a point already kept is below theSqDupTol are
  // dropped.
  template <class Parab>
  void PerformParabola(const Pnt& P, const Parab& Prb, const Standard_Real x, const Standard_Real y,
                       const Standard_Real theSqDupTol, const Standard_Real Uinf, const Standard_Real Usup)
  {
    const Standard_Real        F = Prb.Focal();
    math_DirectPolynomialRoots aSol(1.0 / (4.0 * F), 0.0, 2.0 * F - x, -2.0 * F * y);
    if (!aSol.IsDone())
      return;
    addPolynomialRoots(P, Prb, aSol, Standard_False, theSqDupTol, Uinf, Usup);
    myDone = Standard_True;
  }

private:
  void check(const Standard_Integer N) const
  {
    if (N < 1 || N > NbExt())
      Standard_OutOfRange::Raise("");
  }

  // Keeps the roots in [Uinf, Usup]; with theIsExp a root is exp(U) and
  // only positive roots count.
  template <class Curve>
  void addPolynomialRoots(const Pnt& P, const Curve& C, const math_DirectPolynomialRoots& theSol,
                          const Standard_Boolean theIsExp, const Standard_Real theSqDupTol,
                          const Standard_Real Uinf, const Standard_Real Usup)
  {
    const Standard_Integer aNbSol = theSol.NbSolutions();
    for (Standard_Integer i = 1; i <= aNbSol && myNbExt < MaxNbExt; ++i)
    {
      Standard_Real U = theSol.Value(i);
      if (theIsExp)
      {
        if (!(U > 0.0))
          continue;
        U = std::log(U);
      }
      if (U < Uinf || U > Usup)
        continue;
      const Pnt        Q       = ElCLib::Value(U, C);
      Standard_Boolean isKnown = Standard_False;
      for (Standard_Integer k = 0; k < myNbExt && !isKnown; ++k)
        isKnown = Q.SquareDistance(myPoint[k].Value()) < theSqDupTol;
      if (isKnown)
        continue;
      Add(P.SquareDistance(Q), IsMinimum(P, C, U), U, Q);
    }
  }

  Standard_Boolean myDone;
  Standard_Integer myNbExt;
  Standard_Real    mySqDist[MaxNbExt];
  Standard_Boolean myIsMin[MaxNbExt];
  POnC             myPoint[MaxNbExt];
};

#endif

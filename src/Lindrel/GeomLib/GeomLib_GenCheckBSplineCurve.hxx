// The end-tangent check of B-spline curves, written once for the plane and
// for space (GeomLib_Check2dBSplineCurve, GeomLib_CheckBSplineCurve).
//
// An end is hooked when its first leg t = P2 - P1 points nearly opposite to
// v = P3 - P1: both longer than the distance tolerance, t.v < 0 and
// |t/|t| + v/|v|| (2 cos of half their angle) below the angular tolerance;
// the last end likewise with P(n), P(n-1), P(n-2).  The corrected pole is
// the hooked one mirrored through the end pole, at the distance
// min(|t|, |v| / 2) from it.  Periodic curves and curves with fewer than 4
// poles are not examined.  Tolerances count by their absolute values.
//
// The checker shares the caller's curve: FixTangent moves its poles in
// place; FixedTangent moves them on a copy (a null handle when no end asked
// for is hooked).  The corrected positions are computed once, at
// construction; they are (1, 0[, 0]) at an end that is not hooked.
#ifndef GeomLib_GenCheckBSplineCurve_HeaderFile
#define GeomLib_GenCheckBSplineCurve_HeaderFile

#include <Standard_DefineAlloc.hxx>
#include <Standard_Handle.hxx>

#include <cmath>

template <class CurveT, class PntT, class VecT>
class GeomLib_GenCheckBSplineCurve
{
public:
  DEFINE_STANDARD_ALLOC

  GeomLib_GenCheckBSplineCurve(const Standard_Handle<CurveT>& theCurve, const Standard_Real theTolerance,
                               const Standard_Real theAngularTolerance)
      : myCurve(theCurve),
        myFixFirst(Standard_False),
        myFixLast(Standard_False),
        myAngularTolerance(std::abs(theAngularTolerance)),
        myTolerance(std::abs(theTolerance)),
        myFirstPole(unitX()),
        myLastPole(unitX())
  {
    const Standard_Integer n = myCurve->NbPoles();
    if (myCurve->IsPeriodic() || n < 4)
      return;
    myFixFirst = check(myCurve->Pole(1), myCurve->Pole(2), myCurve->Pole(3), myFirstPole);
    myFixLast  = check(myCurve->Pole(n), myCurve->Pole(n - 1), myCurve->Pole(n - 2), myLastPole);
  }

  void NeedTangentFix(Standard_Boolean& theFirstFlag, Standard_Boolean& theLastFlag) const
  {
    theFirstFlag = myFixFirst;
    theLastFlag  = myFixLast;
  }

  void FixTangent(const Standard_Boolean theFirstFlag, const Standard_Boolean theLastFlag)
  {
    fix(myCurve, theFirstFlag, theLastFlag);
  }

  Standard_Handle<CurveT> FixedTangent(const Standard_Boolean theFirstFlag, const Standard_Boolean theLastFlag)
  {
    if (!(theFirstFlag && myFixFirst) && !(theLastFlag && myFixLast))
      return Standard_Handle<CurveT>();
    const Standard_Handle<CurveT> aCopy = Standard_Handle<CurveT>::DownCast(myCurve->Copy());
    fix(aCopy, theFirstFlag, theLastFlag);
    return aCopy;
  }

private:
  static PntT unitX()
  {
    PntT aP;
    aP.SetCoord(1, 1.0);
    return aP;
  }

  // Whether the leg from theP1 to theP2 is hooked back against theP3; the
  // corrected second pole in theFixed when it is.
  Standard_Boolean check(const PntT& theP1, const PntT& theP2, const PntT& theP3, PntT& theFixed) const
  {
    const VecT          t(theP1, theP2), v(theP1, theP3);
    const Standard_Real aT = t.Magnitude(), aV = v.Magnitude();
    if (!(aT > myTolerance && aV > myTolerance) || !(t.Dot(v) < 0.0))
      return Standard_False;
    const VecT s = t / aT + v / aV;
    if (!(s.Magnitude() < myAngularTolerance))
      return Standard_False;
    const Standard_Real aFactor = aT > 0.5 * aV ? 0.5 * aV / aT : 1.0;
    theFixed                    = theP1.Translated(t * -aFactor);
    return Standard_True;
  }

  void fix(const Standard_Handle<CurveT>& theCurve, const Standard_Boolean theFirstFlag,
           const Standard_Boolean theLastFlag) const
  {
    if (theFirstFlag && myFixFirst)
      theCurve->SetPole(2, myFirstPole);
    if (theLastFlag && myFixLast)
      theCurve->SetPole(theCurve->NbPoles() - 1, myLastPole);
  }

  Standard_Handle<CurveT> myCurve;
  Standard_Boolean        myFixFirst;
  Standard_Boolean        myFixLast;
  Standard_Real           myAngularTolerance;
  Standard_Real           myTolerance;
  PntT                    myFirstPole;
  PntT                    myLastPole;
};

#endif

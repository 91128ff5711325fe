/*
 * Turns the pole sets of a finished approximation into B-spline curves. The curve methods follow
 * one path: they check the indices, then the state, size the arrays to the approximation's pole
 * count, let the approximation fill them, and pass the poles to a shared builder that adds knots,
 * multiplicities and degree. Because the indices are checked first, a bad index on an unfinished
 * approximation reports the range error and not the state error.
 */
#include <GeomLib_MakeCurvefromApprox.hxx>

#include <StdFail_NotDone.hxx>
#include <Standard_OutOfRange.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_HArray1OfInteger.hxx>
#include <TColgp_Array1OfPnt2d.hxx>

namespace
{
const Standard_CString THE_2D = " GeomLib_MakeCurvefromApprox : Curve2d";
const Standard_CString THE_3D = " GeomLib_MakeCurvefromApprox : Curve";
const Standard_CString THE_3W = " GeomLib_MakeCurvefromApprox : Curve3d";
} // namespace

GeomLib_MakeCurvefromApprox::GeomLib_MakeCurvefromApprox(const AdvApprox_ApproxAFunction& theApprox)
    : myApprox(theApprox)
{
}

void GeomLib_MakeCurvefromApprox::checkIndex(const Standard_Integer theDim, const Standard_Integer theIndex,
                                             const Standard_CString theText) const
{
  // A dimension without sub-spaces has an upper limit of 0, so even index 1 is refused.
  if (theIndex < 1 || theIndex > myApprox.NumSubSpaces(theDim))
    Standard_OutOfRange::Raise(theText);
}

void GeomLib_MakeCurvefromApprox::checkState(const Standard_Boolean theResultEnough,
                                             const Standard_CString theText) const
{
  // A done approximation passes for both values of the flag; one that is not done passes only if
  // the caller accepts a mere result and there is one.
  if (!myApprox.IsDone() && !(theResultEnough && myApprox.HasResult()))
    StdFail_NotDone::Raise(theText);
}

// The body stands in this source file and not in the header, so the calls that instantiate it have
// to stay here too.
template <class CurveT, class PoleArray>
Standard_Handle<CurveT> GeomLib_MakeCurvefromApprox::make(const PoleArray& thePoles) const
{
  const Handle(TColStd_HArray1OfReal)    aKnots = myApprox.Knots();
  const Handle(TColStd_HArray1OfInteger) aMults = myApprox.Multiplicities();
  // For a non-periodic curve the multiplicities must add up to poles + degree + 1: degree 3 with
  // multiplicities 4 and 4 needs 4 poles. This holds as long as poles, knots and degree come from
  // the same approximation.
  return new CurveT(thePoles, aKnots->Array1(), aMults->Array1(), myApprox.Degree(), Standard_False);
}

Handle(Geom2d_BSplineCurve) GeomLib_MakeCurvefromApprox::Curve2d(const Standard_Integer Index2d) const
{
  checkIndex(2, Index2d, THE_2D);
  checkState(Standard_False, THE_2D);
  TColgp_Array1OfPnt2d aPoles(1, myApprox.NbPoles());
  myApprox.Poles2d(Index2d, aPoles);
  return make<Geom2d_BSplineCurve>(aPoles);
}

Handle(Geom2d_BSplineCurve) GeomLib_MakeCurvefromApprox::Curve2dFromTwo1d(const Standard_Integer Index1d,
                                                                          const Standard_Integer Index2d) const
{
  checkIndex(1, Index1d, THE_2D);
  checkIndex(1, Index2d, THE_2D);
  checkState(Standard_True, THE_2D);
  // One pole count serves both 1D sub-spaces, so the coordinates can be paired index by index.
  const Standard_Integer n = myApprox.NbPoles();
  TColStd_Array1OfReal   aX(1, n), aY(1, n);
  myApprox.Poles1d(Index1d, aX);
  myApprox.Poles1d(Index2d, aY);
  TColgp_Array1OfPnt2d aPoles(1, n);
  for (Standard_Integer i = 1; i <= n; ++i)
    aPoles(i) = gp_Pnt2d(aX(i), aY(i));
  return make<Geom2d_BSplineCurve>(aPoles);
}

Handle(Geom2d_BSplineCurve) GeomLib_MakeCurvefromApprox::Curve2d(const Standard_Integer Index1d,
                                                                 const Standard_Integer Index2d) const
{
  checkIndex(1, Index1d, THE_2D);
  checkIndex(2, Index2d, THE_2D);
  checkState(Standard_True, THE_2D);
  const Standard_Integer n = myApprox.NbPoles();
  TColStd_Array1OfReal   aW(1, n);
  TColgp_Array1OfPnt2d   aPoles(1, n);
  myApprox.Poles1d(Index1d, aW);
  myApprox.Poles2d(Index2d, aPoles);
  // A pole (6, 4) with the 1D value 2 becomes (3, 2).
  for (Standard_Integer i = 1; i <= n; ++i)
    aPoles(i).SetXY(aPoles(i).XY() / aW(i));
  return make<Geom2d_BSplineCurve>(aPoles);
}

Handle(Geom_BSplineCurve) GeomLib_MakeCurvefromApprox::Curve(const Standard_Integer Index3d) const
{
  checkIndex(3, Index3d, THE_3D);
  checkState(Standard_True, THE_3D);
  TColgp_Array1OfPnt aPoles(1, myApprox.NbPoles());
  myApprox.Poles(Index3d, aPoles);
  return make<Geom_BSplineCurve>(aPoles);
}

Handle(Geom_BSplineCurve) GeomLib_MakeCurvefromApprox::Curve(const Standard_Integer Index1d,
                                                             const Standard_Integer Index3d) const
{
  checkIndex(1, Index1d, THE_3W);
  checkIndex(3, Index3d, THE_3W);
  checkState(Standard_False, THE_3W);
  const Standard_Integer n = myApprox.NbPoles();
  TColStd_Array1OfReal   aW(1, n);
  TColgp_Array1OfPnt     aPoles(1, n);
  myApprox.Poles1d(Index1d, aW);
  myApprox.Poles(Index3d, aPoles);
  // The division has to come before the curve is built, since the builder receives nothing but the
  // poles.
  for (Standard_Integer i = 1; i <= n; ++i)
    aPoles(i).SetXYZ(aPoles(i).XYZ() / aW(i));
  return make<Geom_BSplineCurve>(aPoles);
}

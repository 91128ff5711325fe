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
  if (theIndex < 1 || theIndex > myApprox.NumSubSpaces(theDim))
    Standard_OutOfRange::Raise(theText);
}

void GeomLib_MakeCurvefromApprox::checkState(const Standard_Boolean theResultEnough,
                                             const Standard_CString theText) const
{
  if (!myApprox.IsDone() && !(theResultEnough && myApprox.HasResult()))
    StdFail_NotDone::Raise(theText);
}

template <class CurveT, class PoleArray>
Standard_Handle<CurveT> GeomLib_MakeCurvefromApprox::make(const PoleArray& thePoles) const
{
  const Handle(TColStd_HArray1OfReal)    aKnots = myApprox.Knots();
  const Handle(TColStd_HArray1OfInteger) aMults = myApprox.Multiplicities();
  return new CurveT(thePoles, aKnots->Array1(), aMults->Array1(), myApprox.Degree(), Standard_False);
}

namespace
{
void subSpacePoles(const AdvApprox_ApproxAFunction& theA, const Standard_Integer theIndex, TColgp_Array1OfPnt2d& theP)
{
  theA.Poles2d(theIndex, theP);
}

void subSpacePoles(const AdvApprox_ApproxAFunction& theA, const Standard_Integer theIndex, TColgp_Array1OfPnt& theP)
{
  theA.Poles(theIndex, theP);
}
} // namespace

template <class CurveT, class PoleArray>
Standard_Handle<CurveT> GeomLib_MakeCurvefromApprox::subSpaceCurve(const Standard_Boolean theDivide,
                                                                   const Standard_Integer theIndex1d,
                                                                   const Standard_Integer theIndexNd,
                                                                   const Standard_Integer theDim,
                                                                   const Standard_Boolean theResultEnough,
                                                                   const Standard_CString theText) const
{
  if (theDivide)
    checkIndex(1, theIndex1d, theText);
  checkIndex(theDim, theIndexNd, theText);
  checkState(theResultEnough, theText);
  const Standard_Integer n = myApprox.NbPoles();
  PoleArray              aPoles(1, n);
  subSpacePoles(myApprox, theIndexNd, aPoles);
  if (theDivide)
  {
    TColStd_Array1OfReal aW(1, n);
    myApprox.Poles1d(theIndex1d, aW);
    for (Standard_Integer i = 1; i <= n; ++i)
      aPoles(i).ChangeCoord() /= aW(i);
  }
  return make<CurveT>(aPoles);
}

Handle(Geom2d_BSplineCurve) GeomLib_MakeCurvefromApprox::Curve2d(const Standard_Integer Index2d) const
{
  return subSpaceCurve<Geom2d_BSplineCurve, TColgp_Array1OfPnt2d>(Standard_False, 0, Index2d, 2, Standard_False,
                                                                   THE_2D);
}

Handle(Geom2d_BSplineCurve) GeomLib_MakeCurvefromApprox::Curve2dFromTwo1d(const Standard_Integer Index1d,
                                                                          const Standard_Integer Index2d) const
{
  checkIndex(1, Index1d, THE_2D);
  checkIndex(1, Index2d, THE_2D);
  checkState(Standard_True, THE_2D);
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
  return subSpaceCurve<Geom2d_BSplineCurve, TColgp_Array1OfPnt2d>(Standard_True, Index1d, Index2d, 2, Standard_True,
                                                                   THE_2D);
}

Handle(Geom_BSplineCurve) GeomLib_MakeCurvefromApprox::Curve(const Standard_Integer Index3d) const
{
  return subSpaceCurve<Geom_BSplineCurve, TColgp_Array1OfPnt>(Standard_False, 0, Index3d, 3, Standard_True, THE_3D);
}

Handle(Geom_BSplineCurve) GeomLib_MakeCurvefromApprox::Curve(const Standard_Integer Index1d,
                                                             const Standard_Integer Index3d) const
{
  return subSpaceCurve<Geom_BSplineCurve, TColgp_Array1OfPnt>(Standard_True, Index1d, Index3d, 3, Standard_False, THE_3W);
}

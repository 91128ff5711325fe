#include <ProjLib_ComputeApprox.hxx>

#include <Approx_FitAndDivide2d.hxx>
#include <Convert_CompBezierCurves2dToBSplineCurve2d.hxx>
#include <BSplCLib.hxx>
#include <ElCLib.hxx>
#include <ElSLib.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BezierCurve.hxx>
#include <Precision.hxx>
#include <ProjLib_Function.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColgp_Array1OfPnt2d.hxx>
#include <gp.hxx>

#include <algorithm>
#include <cmath>

namespace
{
constexpr Standard_Real THE_2PI = 2.0 * M_PI;

Standard_Boolean isAnalytic(const GeomAbs_SurfaceType theType)
{
  return theType != GeomAbs_BezierSurface && theType != GeomAbs_BSplineSurface && theType != GeomAbs_OtherSurface;
}

Standard_Boolean isAnalytic(const GeomAbs_CurveType theType)
{
  return theType != GeomAbs_BezierCurve && theType != GeomAbs_BSplineCurve && theType != GeomAbs_OtherCurve;
}

// The plane parameters of the poles.
void projectPoles(const gp_Pln& thePlane, const TColgp_Array1OfPnt& thePoles, TColgp_Array1OfPnt2d& theUV)
{
  for (Standard_Integer i = thePoles.Lower(); i <= thePoles.Upper(); ++i)
  {
    Standard_Real aU, aV;
    ElSLib::Parameters(thePlane, thePoles(i), aU, aV);
    theUV(i) = gp_Pnt2d(aU, aV);
  }
}
// Each piece is fitted on the branch of its own first value: after the
// image has left the window of a periodic parameter, a piece starts whole
// periods away from where the previous one ended.  Moves the piece's poles
// by those periods, so that the pieces meet end to end.
void followOn(const ProjLib_Function& theF, const gp_Pnt2d& thePrevEnd, TColgp_Array1OfPnt2d& thePoles)
{
  gp_XY aShift(0.0, 0.0);
  for (Standard_Integer i = 1; i <= 2; ++i)
  {
    Standard_Boolean isPeriodic;
    Standard_Real    aPeriod;
    theF.PeriodInformation(i, isPeriodic, aPeriod);
    if (isPeriodic && aPeriod > 0.0)
      aShift.SetCoord(i, aPeriod * std::round((thePrevEnd.Coord(i) - thePoles(thePoles.Lower()).Coord(i)) / aPeriod));
  }
  if (aShift.X() == 0.0 && aShift.Y() == 0.0)
    return;
  for (Standard_Integer j = thePoles.Lower(); j <= thePoles.Upper(); ++j)
    thePoles(j).ChangeCoord() += aShift;
}
} // namespace

ProjLib_ComputeApprox::ProjLib_ComputeApprox(const Handle(Adaptor3d_HCurve)& C, const Handle(Adaptor3d_HSurface)& S,
                                             const Standard_Real Tol)
    : myTolerance(std::max(Precision::Parametric(Precision::Approximation()), Tol))
{
  const GeomAbs_CurveType   aCType = C->GetType();
  const GeomAbs_SurfaceType aSType = S->GetType();
  const Standard_Boolean    isSimple = isAnalytic(aSType) && isAnalytic(aCType);

  if (aSType == GeomAbs_Plane && aCType == GeomAbs_BSplineCurve)
  {
    const Handle(Geom_BSplineCurve) aB = C->BSpline();
    TColgp_Array1OfPnt2d            aPoles(1, aB->NbPoles());
    projectPoles(S->Plane(), aB->Poles(), aPoles);
    if (aB->IsRational())
      myBSpline = new Geom2d_BSplineCurve(aPoles, *aB->WeightsArray(), aB->Knots(), aB->Multiplicities(),
                                          aB->Degree(), aB->IsPeriodic());
    else
      myBSpline =
        new Geom2d_BSplineCurve(aPoles, aB->Knots(), aB->Multiplicities(), aB->Degree(), aB->IsPeriodic());
    return;
  }
  if (aSType == GeomAbs_Plane && aCType == GeomAbs_BezierCurve)
  {
    const Handle(Geom_BezierCurve) aB = C->Bezier();
    TColgp_Array1OfPnt2d           aPoles(1, aB->NbPoles());
    projectPoles(S->Plane(), aB->Poles(), aPoles);
    if (aB->IsRational())
      myBezier = new Geom2d_BezierCurve(aPoles, *aB->Weights());
    else
      myBezier = new Geom2d_BezierCurve(aPoles);
    return;
  }

  const ProjLib_Function aF(C, S);
  const Standard_Real    aFirst = aF.FirstParameter(), aLast = aF.LastParameter();
  // The fit needs a bounded range of some length.
  if (!std::isfinite(aFirst) || !std::isfinite(aLast) || !(aFirst < aLast))
    return;

  const Standard_Integer aDegMin = 8, aDegMax = isSimple ? 10 : 12;
  Approx_FitAndDivide2d  aFit(aF, aDegMin, aDegMax, myTolerance, myTolerance, Standard_True,
                              AppParCurves_ConstraintTangency, AppParCurves_ConstraintTangency);
  const Standard_Integer aNbPieces = aFit.NbMultiCurves();
  if (aFit.IsAllApproximated())
  {
    Convert_CompBezierCurves2dToBSplineCurve2d aConv(1.e-4);
    myTolerance = 0.0;
    gp_Pnt2d aPrevEnd;
    for (Standard_Integer k = 1; k <= aNbPieces; ++k)
    {
      Standard_Real aTol3d, aTol2d;
      aFit.Error(k, aTol3d, aTol2d);
      myTolerance                         = std::max(myTolerance, aTol2d);
      const AppParCurves_MultiCurve aMC   = aFit.Value(k);
      TColgp_Array1OfPnt2d          aPoles(1, aMC.Degree() + 1);
      aMC.Curve(1, aPoles);
      if (k > 1)
        followOn(aF, aPrevEnd, aPoles);
      aPrevEnd = aPoles(aPoles.Upper());
      aConv.AddCurve(aPoles);
    }
    aConv.Perform();
    const Standard_Integer aNbPoles = aConv.NbPoles(), aNbKnots = aConv.NbKnots();
    if (aNbPoles < 1 || aNbPoles > 100000 || aNbKnots < 1 || aNbKnots > 100000)
      return;
    TColgp_Array1OfPnt2d    aPoles(1, aNbPoles);
    TColStd_Array1OfReal    aKnots(1, aNbKnots);
    TColStd_Array1OfInteger aMults(1, aNbKnots);
    aConv.KnotsAndMults(aKnots, aMults);
    aConv.Poles(aPoles);
    if (aNbKnots == aNbPieces + 1)
    {
      // Each piece keeps the range it was fitted on: the image has the
      // curve's parameter (the joins are consistent, the end tangents of
      // every piece being the function's derivative scaled by its range).
      for (Standard_Integer k = 1; k <= aNbPieces; ++k)
      {
        Standard_Real aU0, aU1;
        aFit.Parameters(k, aU0, aU1);
        aKnots(k) = aU0;
        if (k == aNbPieces)
          aKnots(k + 1) = aU1;
      }
    }
    else
      BSplCLib::Reparametrize(aFirst, aLast, aKnots);
    // A range of a few ulps has no room for the knots of several pieces.
    for (Standard_Integer k = 2; k <= aNbKnots; ++k)
      if (!(aKnots(k) - aKnots(k - 1) > Epsilon(std::fabs(aKnots(k - 1)))))
        return;
    myBSpline = new Geom2d_BSplineCurve(aPoles, aKnots, aMults, aConv.Degree(), Standard_False);
  }
  else if (aNbPieces > 0)
  {
    Standard_Real aTol3d;
    aFit.Error(aNbPieces, aTol3d, myTolerance);
  }

  // Move the image to start at the surface parameters of the curve's
  // start, by whole periods read on the image's own start (the fit takes
  // the branch of its first samples, which may lie a period from the
  // evaluator's value when that value is on the edge of a window).
  if (myBSpline.IsNull())
    return;
  const gp_Pnt2d         anImageStart = myBSpline->Pole(1);
  const gp_Pnt2d         aStart       = aF.Parameters(C->Value(aFirst));
  Standard_Real          aS = aStart.X(), aW = aStart.Y();
  const Standard_Boolean isSphere = aSType == GeomAbs_Sphere;
  Standard_Boolean       isMirror = Standard_False;
  Standard_Real          aDu = 0.0, aDv = 0.0;
  if (aF.myVSeam)
  {
    if (isSphere && std::fabs(aS - aF.myUMin) > M_PI)
    {
      // Started past the pole: the image runs on the unfolded side.
      isMirror = Standard_True;
      aDv      = -M_PI;
      aW       = M_PI - aW;
    }
    // A whole number of periods, rounded: the quotient may fall an ulp
    // short of it.
    const Standard_Real aPeriod = aF.myVMax - aF.myVMin;
    aDv += std::round((aW - anImageStart.Y()) / aPeriod) * aPeriod;
  }
  if (aF.myUSeam || (aF.myVSeam && isSphere))
  {
    // Whole turns, plus a half turn when the image runs on the unfolded
    // side.  On a pole, where U is free, the image may start anywhere: it
    // is only moved by whole turns.
    const Standard_Real aGap = aS - anImageStart.X();
    aDu = isMirror ? -M_PI + THE_2PI * std::round((aGap + M_PI) / THE_2PI) : THE_2PI * std::round(aGap / THE_2PI);
  }
  if (aDu != 0.0 || aDv != 0.0)
    myBSpline->Translate(gp_Vec2d(aDu, aDv));
  if (isMirror)
    myBSpline->Mirror(gp::OX2d());
}

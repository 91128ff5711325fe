// Hostile input at the extrema and projection fronts: NaN in the curves or
// the points gives no extremum (never a hang or a NaN reported as found),
// and a sphere touching a plane gives its tangency at distance 0.

#include "../../Lindrel/Extrema/Extrema_BoundedRun.hxx"

#include <GeomAPI_ExtremaCurveCurve.hxx>
#include <GeomAPI_ExtremaCurveSurface.hxx>
#include <GeomAPI_ExtremaSurfaceSurface.hxx>
#include <GeomAPI_ProjectPointOnCurve.hxx>
#include <GeomAPI_ProjectPointOnSurf.hxx>

#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <Geom_SphericalSurface.hxx>
#include <StdFail_NotDone.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TColgp_Array2OfPnt.hxx>
#include <gp_Ax3.hxx>
#include <gp_Pln.hxx>

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>

namespace
{
const double THE_NAN = std::numeric_limits<double>::quiet_NaN();

// An 8-pole uniform cubic; pole theNaN (from 1, 0 for none) gets a NaN y.
Handle(Geom_BSplineCurve) cubic8(const int theNaN)
{
  TColgp_Array1OfPnt aPoles(1, 8);
  for (int i = 1; i <= 8; ++i)
    aPoles(i) = gp_Pnt(i, 1.0 + 0.5 * std::sin(i), 0.2 * i);
  if (theNaN > 0)
    aPoles(theNaN).SetY(THE_NAN);
  TColStd_Array1OfReal    aKnots(1, 6);
  TColStd_Array1OfInteger aMults(1, 6);
  for (int i = 1; i <= 6; ++i)
  {
    aKnots(i) = i - 1;
    aMults(i) = (i == 1 || i == 6) ? 4 : 1;
  }
  return new Geom_BSplineCurve(aPoles, aKnots, aMults, 3);
}
} // namespace

TEST(GeomAPI_ExtremaHostileInput, CurveWithANaNPoleGivesNoExtremum)
{
  // Against a line this used to never return.
  const BoundedRun::Outcome aRun = BoundedRun::Run([] {
    const Handle(Geom_Curve) aLine = new Geom_Line(gp_Pnt(0, -3, 0), gp_Dir(1, 0, 0));
    for (const int aBad : {1, 4, 8})
    {
      GeomAPI_ExtremaCurveCurve anExt(cubic8(aBad), aLine);
      if (anExt.NbExtrema() != 0)
        return 1;
      gp_Pnt P1, P2;
      if (anExt.TotalNearestPoints(P1, P2) || anExt.TotalLowerDistance() != DBL_MAX)
        return 2;
      try
      {
        anExt.LowerDistance();
        return 3;
      }
      catch (const StdFail_NotDone&)
      {
      }
      GeomAPI_ExtremaCurveSurface aCS(cubic8(aBad), new Geom_Plane(gp_Pln()));
      if (aCS.NbExtrema() != 0)
        return 4;
      GeomAPI_ProjectPointOnCurve aProj(gp_Pnt(2, 0, 0), cubic8(aBad));
      if (aProj.NbPoints() != 0)
        return 5;
    }
    return 0;
  });
  EXPECT_TRUE(aRun.Ok()) << aRun.Describe();
}

TEST(GeomAPI_ExtremaHostileInput, NaNPointIsProjectedNowhere)
{
  GeomAPI_ProjectPointOnCurve aC(gp_Pnt(THE_NAN, 0, 0), cubic8(0));
  EXPECT_EQ(aC.NbPoints(), 0);
  aC.Perform(gp_Pnt(4, 0, 0));
  EXPECT_GT(aC.NbPoints(), 0);
  GeomAPI_ProjectPointOnSurf aS(gp_Pnt(0, THE_NAN, 1), new Geom_Plane(gp_Pln()));
  EXPECT_EQ(aS.NbPoints(), 0);
}

TEST(GeomAPI_ExtremaHostileInput, UnitSphereTouchingThePlaneZEqualsOne)
{
  // The unit sphere at the origin and the plane z = 1 touch at (0, 0, 1):
  // the least distance is 0 there, the other extremum the far pole, at 2.
  GeomAPI_ExtremaSurfaceSurface anExt(new Geom_SphericalSurface(gp_Ax3(), 1.0),
                                      new Geom_Plane(gp_Pln(gp_Pnt(0, 0, 1), gp_Dir(0, 0, 1))));
  ASSERT_GE(anExt.NbExtrema(), 1);
  EXPECT_NEAR(anExt.LowerDistance(), 0.0, 1.0e-12);
  gp_Pnt P1, P2;
  anExt.NearestPoints(P1, P2);
  EXPECT_NEAR(P1.Distance(gp_Pnt(0, 0, 1)), 0.0, 1.0e-12);
  EXPECT_NEAR(P2.Distance(gp_Pnt(0, 0, 1)), 0.0, 1.0e-12);
  double aFar = 0.0;
  for (int k = 1; k <= anExt.NbExtrema(); ++k)
    aFar = std::max(aFar, anExt.Distance(k));
  EXPECT_NEAR(aFar, 2.0, 1.0e-12);
}

TEST(GeomAPI_ExtremaHostileInput, SurfaceCollapsedToAPointIsProjectedOnceAtOnce)
{
  // A bicubic B-spline whose 16 poles are all (1, 1, 1): the projection of
  // (4, 5, 13) is that point, at |(3, 4, 12)| = 13.  This used to take ten
  // seconds and give 90 000 projections.
  const BoundedRun::Outcome aRun = BoundedRun::Run(
    [] {
      TColgp_Array2OfPnt      aPoles(1, 4, 1, 4);
      TColStd_Array1OfReal    aKnots(1, 2);
      TColStd_Array1OfInteger aMults(1, 2);
      aPoles.Init(gp_Pnt(1, 1, 1));
      aKnots(1) = 0.0;
      aKnots(2) = 1.0;
      aMults.Init(4);
      const Handle(Geom_Surface) aS = new Geom_BSplineSurface(aPoles, aKnots, aKnots, aMults, aMults, 3, 3);
      const GeomAPI_ProjectPointOnSurf aProj(gp_Pnt(4, 5, 13), aS);
      if (aProj.NbPoints() == 0)
        return 0; // not done
      if (aProj.NbPoints() != 1)
        return 1;
      return std::fabs(aProj.LowerDistance() - 13.0) <= 1.0e-9 && aProj.NearestPoint().Distance(gp_Pnt(1, 1, 1)) <= 1.0e-12
               ? 0
               : 2;
    },
    10);
  EXPECT_TRUE(aRun.Ok()) << aRun.Describe();
}

// Parameter curves of 3D curves lying on surfaces, against the parameters
// worked out by hand.
#include <Geom2d_Curve.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_BezierCurve.hxx>
#include <Geom_BezierSurface.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom_Circle.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Line.hxx>
#include <Geom_OffsetSurface.hxx>
#include <Geom_Plane.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_SurfaceOfLinearExtrusion.hxx>
#include <Geom_SurfaceOfRevolution.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <Precision.hxx>
#include <ShapeConstruct_ProjectCurveOnSurface.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array2OfPnt.hxx>
#include <gp_Ax3.hxx>

#include <gtest/gtest.h>

#include "../../Fundra/Standard/Standard_TestSanitizer.hxx"
#include "ShapeConstructNarrowPatch.hxx"

#include <algorithm>
#include <cmath>

TEST(ShapeConstruct_ProjectCurveOnSurface, GivesTheParametersOfTheCurvesPoints)
{
  // The latitude circle z = 3 of the sphere of radius 5 about the origin,
  // once round from its start: u runs with the circle's parameter from 0
  // to 2 pi across the seam, v = asin(3 / 5).
  const Handle(Geom_SphericalSurface) aSphere = new Geom_SphericalSurface(gp_Ax3(), 5.0);
  const Handle(Geom_Circle)           aLatitude = new Geom_Circle(gp_Ax2(gp_Pnt(0, 0, 3), gp_Dir(0, 0, 1)), 4.0);
  Standard_Real                       aDev = -1.0;
  Handle(Geom2d_Curve) aPC = ShapeConstruct_ProjectCurveOnSurface::Perform(aLatitude, 1.0, 1.0 + 2 * M_PI, aSphere,
                                                                           1.0e-7, aDev);
  ASSERT_FALSE(aPC.IsNull());
  EXPECT_LE(aDev, 1.0e-6);
  for (int i = 0; i <= 20; ++i)
  {
    const double t = 1.0 + 2 * M_PI * i / 20;
    EXPECT_LE(aPC->Value(t).Distance(gp_Pnt2d(t, std::asin(0.6))), 1.0e-6) << t;
  }

  // The line x = 5, z = 2 along y on the arch z = 8u(1 - u), x = 10u, swept
  // 10 along y (a B-spline surface): u = 1/2, v = y / 10.
  TColgp_Array2OfPnt aPoles(1, 3, 1, 2);
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 2; ++j)
      aPoles(i, j) = gp_Pnt(5.0 * (i - 1), 10.0 * (j - 1), i == 2 ? 4.0 : 0.0);
  TColStd_Array1OfReal    aKnots(1, 2);
  TColStd_Array1OfInteger aMultsU(1, 2), aMultsV(1, 2);
  aKnots(1) = 0.0, aKnots(2) = 1.0;
  aMultsU.Init(3);
  aMultsV.Init(2);
  const Handle(Geom_BSplineSurface) anArch = new Geom_BSplineSurface(aPoles, aKnots, aKnots, aMultsU, aMultsV, 2, 1);
  aPC = ShapeConstruct_ProjectCurveOnSurface::Perform(new Geom_Line(gp_Pnt(5, 0, 2), gp_Dir(0, 1, 0)), 2.0, 9.0,
                                                      anArch, 1.0e-7, aDev);
  ASSERT_FALSE(aPC.IsNull());
  EXPECT_LE(aDev, 1.0e-6);
  for (int i = 0; i <= 20; ++i)
  {
    const double y = 2.0 + 7.0 * i / 20;
    EXPECT_LE(aPC->Value(y).Distance(gp_Pnt2d(0.5, y / 10)), 1.0e-7) << y;
  }

  // A curve off the surface: the nearest points, and their distance.
  aPC = ShapeConstruct_ProjectCurveOnSurface::Perform(new Geom_Line(gp_Pnt(5, 0, 3), gp_Dir(0, 1, 0)), 2.0, 9.0,
                                                      anArch, 1.0e-7, aDev);
  ASSERT_FALSE(aPC.IsNull());
  EXPECT_NEAR(aDev, 1.0, 1.0e-6);

  // Nothing for an empty range or a null curve.
  EXPECT_TRUE(ShapeConstruct_ProjectCurveOnSurface::Perform(aLatitude, 1.0, 1.0, aSphere, 1.0e-7, aDev).IsNull());
  EXPECT_TRUE(Precision::IsInfinite(aDev));
  EXPECT_TRUE(
    ShapeConstruct_ProjectCurveOnSurface::Perform(Handle(Geom_Curve)(), 0.0, 1.0, aSphere, 1.0e-7, aDev).IsNull());
}

TEST(ShapeConstruct_ProjectCurveOnSurface, FollowsTheFeetOfACurveOffItsSurface)
{
  // The circle of radius 2 at height 3 about the axis of the cylinder of
  // radius 1: the foot of its point at angle t is at u = t, v = 3, though the
  // circle runs twice as fast as its foot.  The parameter curve is the line
  // v = 3 in a few poles, and the deviation is the distance 1.
  const Handle(Geom_CylindricalSurface) aCylinder = new Geom_CylindricalSurface(gp_Ax3(), 1.0);
  const Handle(Geom_Circle) aCircle = new Geom_Circle(gp_Ax2(gp_Pnt(0, 0, 3), gp_Dir(0, 0, 1)), 2.0);
  Standard_Real             aDev    = -1.0;
  const Handle(Geom2d_Curve) aPC =
    ShapeConstruct_ProjectCurveOnSurface::Perform(aCircle, 0.5, 2.5, aCylinder, 1.0e-7, aDev);
  ASSERT_FALSE(aPC.IsNull());
  EXPECT_NEAR(aDev, 1.0, 1.0e-6);
  for (int i = 0; i <= 100; ++i)
  {
    const double t = 0.5 + 2.0 * i / 100;
    EXPECT_LE(aPC->Value(t).Distance(gp_Pnt2d(t, 3.0)), 1.0e-7) << t;
  }
  const Handle(Geom2d_BSplineCurve) aBS = Handle(Geom2d_BSplineCurve)::DownCast(aPC);
  ASSERT_FALSE(aBS.IsNull());
  EXPECT_LE(aBS->NbPoles(), 24);
}

namespace
{
// The largest distance between C(t) and S(pc(t)), and the largest step of
// pc between neighbouring samples, at theNb + 1 parameters of [theFirst,
// theLast]: the parameter curve must lie on the surface along the curve and
// run without a jump (across a seam too).
struct OnSurface
{
  double distance = 0.0, step = 0.0;
};

OnSurface measureOnSurface(const Handle(Geom_Curve)& theC, const Handle(Geom2d_Curve)& thePC,
                           const Handle(Geom_Surface)& theS, const double theFirst, const double theLast,
                           const int theNb = 400)
{
  OnSurface aRes;
  gp_Pnt2d  aPrev;
  for (int i = 0; i <= theNb; ++i)
  {
    const double   t  = theFirst + (theLast - theFirst) * i / theNb;
    const gp_Pnt2d uv = thePC->Value(t);
    aRes.distance     = std::max(aRes.distance, theS->Value(uv.X(), uv.Y()).Distance(theC->Value(t)));
    if (i > 0)
      aRes.step = std::max(aRes.step, uv.Distance(aPrev));
    aPrev = uv;
  }
  return aRes;
}

// The quadratic meridian x = 3(1 - v)^2 + 10v(1 - v), z = 4v, in the plane
// through the axis (1, 2, *) along x: it ends on the axis at v = 1 (the
// surface degenerates to a pole there).
Handle(Geom_BSplineCurve) meridian()
{
  TColgp_Array1OfPnt aPoles(1, 3);
  aPoles(1) = gp_Pnt(4, 2, 0);
  aPoles(2) = gp_Pnt(6, 2, 2);
  aPoles(3) = gp_Pnt(1, 2, 4);
  TColStd_Array1OfReal    aKnots(1, 2);
  TColStd_Array1OfInteger aMults(1, 2);
  aKnots(1) = 0.0, aKnots(2) = 1.0;
  aMults.Init(3);
  return new Geom_BSplineCurve(aPoles, aKnots, aMults, 2);
}

const gp_Ax1 THE_AXIS(gp_Pnt(1, 2, -1), gp_Dir(0, 0, 1));

double radius(const double v)
{
  return 3 * (1 - v) * (1 - v) + 10 * v * (1 - v);
}

// The parallel at v of the surface of revolution of meridian() about
// THE_AXIS, its parameter the angle from the meridian's plane.
Handle(Geom_Circle) parallel(const double v, const bool theBackwards)
{
  const gp_Dir aZ = theBackwards ? gp_Dir(0, 0, -1) : gp_Dir(0, 0, 1);
  return new Geom_Circle(gp_Ax2(gp_Pnt(1, 2, 4 * v), aZ, gp_Dir(1, 0, 0)), radius(v));
}
} // namespace

// Curves lying on a surface of revolution of a B-spline meridian: each
// parameter curve lies on the surface along the curve (S(pc(t)) against
// C(t)), runs without a jump across the seam u = 0, and keeps the angle of
// a meridian up to the pole where the surface degenerates.
TEST(ShapeConstruct_ProjectCurveOnSurface, FollowsCurvesOnASurfaceOfRevolution)
{
  const Handle(Geom_SurfaceOfRevolution) aS = new Geom_SurfaceOfRevolution(meridian(), THE_AXIS);
  struct Case
  {
    const char*        name;
    Handle(Geom_Curve) curve;
    double             first, last;
    double             angle; // of a meridian, else NaN
  };
  const double          aNaN = std::nan("");
  const Handle(Geom_Curve) aBack =
    Handle(Geom_Curve)::DownCast(meridian()->Rotated(THE_AXIS, 0.5))->Reversed();
  const Case aCases[] = {
    {"meridian at 1 short of the pole", Handle(Geom_Curve)::DownCast(meridian()->Rotated(THE_AXIS, 1.0)), 0.0, 0.9,
     1.0},
    {"meridian at 2 up to the pole", Handle(Geom_Curve)::DownCast(meridian()->Rotated(THE_AXIS, 2.0)), 0.0, 1.0, 2.0},
    {"meridian at 0.5 down from the pole", aBack, 0.0, 1.0, 0.5},
    {"meridian on the seam", meridian(), 0.1, 0.8, 0.0},
    {"parallel arc across the seam", parallel(0.3, false), -1.0, 1.0, aNaN},
    {"whole parallel from 0.5", parallel(0.6, false), 0.5, 0.5 + 2 * M_PI, aNaN},
    {"parallel arc across the seam, backwards", parallel(0.2, true), -1.5, 0.5, aNaN},
  };
  for (const Case& aCase : aCases)
  {
    Standard_Real              aDev = -1.0;
    const Handle(Geom2d_Curve) aPC =
      ShapeConstruct_ProjectCurveOnSurface::Perform(aCase.curve, aCase.first, aCase.last, aS, 1.0e-7, aDev);
    ASSERT_FALSE(aPC.IsNull()) << aCase.name;
    EXPECT_LE(aDev, 1.0e-6) << aCase.name;
    const OnSurface aOn = measureOnSurface(aCase.curve, aPC, aS, aCase.first, aCase.last);
    EXPECT_LE(aOn.distance, 1.0e-6) << aCase.name;
    // Parallels run at speed 1 in u; meridians at most 4 in v.
    EXPECT_LE(aOn.step, 0.05) << aCase.name;
    if (std::isnan(aCase.angle))
      continue;
    for (int i = 0; i <= 50; ++i)
    {
      const double u  = aPC->Value(aCase.first + (aCase.last - aCase.first) * i / 50).X();
      const double du = u - aCase.angle;
      EXPECT_LE(std::fabs(du - 2 * M_PI * std::round(du / (2 * M_PI))), 1.0e-6) << aCase.name << " at " << i;
    }
  }
}

// On every kind of surface, iso-curves given as 3D curves: the parameter
// curve of UIso(u0) is (u0, t), that of VIso(v0) is (t, v0), up to periods,
// over ranges that cross the seam of the periodic parameters.
TEST(ShapeConstruct_ProjectCurveOnSurface, FindsTheIsoCurvesOfEverySurfaceKind)
{
  TColgp_Array2OfPnt aPoles(1, 4, 1, 3);
  for (int i = 1; i <= 4; ++i)
    for (int j = 1; j <= 3; ++j)
      aPoles(i, j) = gp_Pnt(3.0 * i, 2.0 * j, std::sin(1.0 * i) * std::cos(0.7 * j));
  TColStd_Array1OfReal    aKnots(1, 2);
  TColStd_Array1OfInteger aMultsU(1, 2), aMultsV(1, 2);
  aKnots(1) = 0.0, aKnots(2) = 1.0;
  aMultsU.Init(4);
  aMultsV.Init(3);
  const Handle(Geom_BSplineSurface) aBSpline = new Geom_BSplineSurface(aPoles, aKnots, aKnots, aMultsU, aMultsV, 3, 2);
  const gp_Ax3                      aFrame(gp_Pnt(1, -2, 3), gp_Dir(1, 1, 2), gp_Dir(1, -1, 0));
  const Handle(Geom_Surface)        aCylinder = new Geom_CylindricalSurface(aFrame, 4.0);
  const Handle(Geom_Surface)        aRevolution = new Geom_SurfaceOfRevolution(meridian(), THE_AXIS);
  struct Case
  {
    const char*          name;
    Handle(Geom_Surface) surface;
    double               u0, v0;       // of the iso-curves
    double               u1, u2, v1, v2; // their ranges
  };
  const Case aCases[] = {
    {"plane", new Geom_Plane(aFrame), 1.0, -2.0, -3.0, 4.0, -5.0, 6.0},
    {"cylinder", aCylinder, 0.5, 1.0, 2 * M_PI - 1.0, 2 * M_PI + 1.0, -2.0, 3.0},
    {"cone", new Geom_ConicalSurface(aFrame, 0.3, 2.0), 6.0, 1.0, -1.0, 1.0, -2.0, 3.0},
    {"sphere", new Geom_SphericalSurface(aFrame, 3.0), 1.0, 0.5, -1.0, 1.0, -1.2, 1.2},
    {"torus", new Geom_ToroidalSurface(aFrame, 5.0, 2.0), 0.5, 2 * M_PI - 0.5, -1.0, 1.0, 2.0, 7.0},
    {"revolution of a B-spline", aRevolution, 2.0, 0.4, -1.0, 1.5, 0.05, 0.95},
    {"extrusion of a B-spline", new Geom_SurfaceOfLinearExtrusion(meridian(), gp_Dir(1, 1, 0)), 0.4, 1.5, 0.1, 0.9,
     -2.0, 3.0},
    {"offset of a cylinder", new Geom_OffsetSurface(aCylinder, 1.5), 1.0, 0.5, 5.0, 7.0, -1.0, 2.0},
    {"B-spline", aBSpline, 0.3, 0.6, 0.0, 1.0, 0.0, 1.0},
    {"Bezier", new Geom_BezierSurface(aPoles), 0.7, 0.2, 0.1, 0.9, 0.0, 1.0},
    {"trimmed cylinder", new Geom_RectangularTrimmedSurface(aCylinder, 2.0, 4.0, -1.0, 1.0), 3.0, 0.5, 2.5, 3.5,
     -0.5, 0.5},
    {"trimmed revolution across its seam", new Geom_RectangularTrimmedSurface(aRevolution, 5.0, 7.5, 0.0, 0.9), 6.5,
     0.3, 5.5, 7.0, 0.1, 0.8},
  };
  for (const Case& aCase : aCases)
  {
    const Handle(Geom_Surface)& aS = aCase.surface;
    for (const bool isU : {true, false})
    {
      const Handle(Geom_Curve) aC   = isU ? aS->UIso(aCase.u0) : aS->VIso(aCase.v0);
      const double             t1   = isU ? aCase.v1 : aCase.u1, t2 = isU ? aCase.v2 : aCase.u2;
      Standard_Real            aDev = -1.0;
      const Handle(Geom2d_Curve) aPC =
        ShapeConstruct_ProjectCurveOnSurface::Perform(aC, t1, t2, aS, 1.0e-7, aDev);
      ASSERT_FALSE(aPC.IsNull()) << aCase.name << (isU ? " UIso" : " VIso");
      EXPECT_LE(aDev, 1.0e-6) << aCase.name << (isU ? " UIso" : " VIso");
      // An iso runs at one speed in the parameters: its parameter curve is
      // the segment itself, exact, not an approximation of it.
      const Handle(Geom2d_BSplineCurve) aSegment = Handle(Geom2d_BSplineCurve)::DownCast(aPC);
      ASSERT_FALSE(aSegment.IsNull()) << aCase.name << (isU ? " UIso" : " VIso");
      EXPECT_EQ(aSegment->Degree(), 1) << aCase.name << (isU ? " UIso" : " VIso");
      EXPECT_EQ(aSegment->NbPoles(), 2) << aCase.name << (isU ? " UIso" : " VIso");
      EXPECT_LE(aDev, 1.0e-9) << aCase.name << (isU ? " UIso" : " VIso");
      const double aUPeriod = aS->IsUPeriodic() ? aS->UPeriod() : 0.0;
      const double aVPeriod = aS->IsVPeriodic() ? aS->VPeriod() : 0.0;
      double       aFar     = 0.0;
      gp_Pnt2d     aStart;
      for (int i = 0; i <= 40; ++i)
      {
        const double   t  = t1 + (t2 - t1) * i / 40;
        const gp_Pnt2d uv = aPC->Value(t);
        if (i == 0)
          aStart = uv;
        const gp_Pnt2d anExpected = isU ? gp_Pnt2d(aCase.u0, t) : gp_Pnt2d(t, aCase.v0);
        // Up to one shift by the periods, the same along the whole curve.
        double du = uv.X() - anExpected.X(), dv = uv.Y() - anExpected.Y();
        if (aUPeriod > 0.0)
          du -= aUPeriod * std::round((aStart.X() - (isU ? aCase.u0 : t1)) / aUPeriod);
        if (aVPeriod > 0.0)
          dv -= aVPeriod * std::round((aStart.Y() - (isU ? t1 : aCase.v0)) / aVPeriod);
        aFar = std::max(aFar, std::hypot(du, dv));
      }
      EXPECT_LE(aFar, 1.0e-6) << aCase.name << (isU ? " UIso" : " VIso");
    }
  }
}

// A line beside the square Bezier patch z = 0 over [0, 1]^2 (u = x, v = y),
// 0.01 beyond its edge y = 0 and 0.001 above it: each point's nearest point
// of the patch is on that edge, (x, 0), at the distance hypot(0.01, 0.001).
// The followed curve is within a tenth of that distance, so no closer fit
// than 1e-3 is sought.
TEST(ShapeConstruct_ProjectCurveOnSurface, APointBeyondAnEdgeOfTheSurfaceGoesToTheEdge)
{
  TColgp_Array2OfPnt aPoles(1, 2, 1, 2);
  aPoles(1, 1) = gp_Pnt(0, 0, 0);
  aPoles(2, 1) = gp_Pnt(1, 0, 0);
  aPoles(1, 2) = gp_Pnt(0, 1, 0);
  aPoles(2, 2) = gp_Pnt(1, 1, 0);
  const Handle(Geom_Surface) aPatch = new Geom_BezierSurface(aPoles);
  const Handle(Geom_Curve)   aLine  = new Geom_Line(gp_Pnt(0, -0.01, 0.001), gp_Dir(1, 0, 0));
  Standard_Real              aDev   = -1.0;
  const Handle(Geom2d_Curve) aPC =
    ShapeConstruct_ProjectCurveOnSurface::Perform(aLine, 0.1, 0.9, aPatch, 1.0e-7, aDev);
  ASSERT_FALSE(aPC.IsNull());
  const double aDistance = std::hypot(0.01, 0.001);
  EXPECT_NEAR(aDev, aDistance, 1.0e-3 * aDistance);
  for (const double t : {0.1, 0.35, 0.9})
  {
    const gp_Pnt2d uv = aPC->Value(t);
    EXPECT_NEAR(uv.X(), t, 1.0e-4) << t;
    EXPECT_NEAR(uv.Y(), 0.0, 1.0e-9) << t;
  }
}

// The patch x = 200 u, y = v^2, z = 0 over [0, 1]^2.
static Handle(Geom_Surface) stretchedPatch()
{
  TColgp_Array2OfPnt aPoles(1, 2, 1, 3);
  for (int i = 1; i <= 2; ++i)
  {
    aPoles(i, 1) = gp_Pnt(200.0 * (i - 1), 0, 0);
    aPoles(i, 2) = gp_Pnt(200.0 * (i - 1), 0, 0);
    aPoles(i, 3) = gp_Pnt(200.0 * (i - 1), 1, 0);
  }
  return new Geom_BezierSurface(aPoles);
}

// The patch x = 200 u, y = v^2, z = 0 over [0, 1]^2, two hundred times
// longer in u than in v, and the line from (10, 0.04, h) to (190, 0.81, h)
// over [0, 1] above it: u = x / 200 and v = sqrt(y), at the distance h.
// The deviation is at least h and at most the tolerance or, further off,
// h raised by half a percent; an error of the parameters moves the point
// along the patch, across the offset h, so each parameter is within
// sqrt(aim^2 - h^2) of the exact one in its own direction (the error in u
// times 200, in v times |Sv| = 2 v): the tolerance on the patch, a tenth of
// h far off.
TEST(ShapeConstruct_ProjectCurveOnSurface, FollowsACurveOnAStretchedSurface)
{
  const Handle(Geom_Surface) aPatch = stretchedPatch();
  const double               aTol   = 1.0e-7;
  for (const double h : {0.0, 5.0e-8, 1.0e-5})
  {
    const gp_Pnt               aFrom(10, 0.04, h), aTo(190, 0.81, h);
    const Handle(Geom_Curve)   aLine   = new Geom_Line(aFrom, gp_Dir(gp_Vec(aFrom, aTo)));
    const double               aLength = aFrom.Distance(aTo);
    Standard_Real              aDev    = -1.0;
    const Handle(Geom2d_Curve) aPC =
      ShapeConstruct_ProjectCurveOnSurface::Perform(aLine, 0.0, aLength, aPatch, aTol, aDev);
    ASSERT_FALSE(aPC.IsNull()) << h;
    const double anAim = std::max(aTol, 1.005 * h), anAlong = std::sqrt(anAim * anAim - h * h);
    EXPECT_GE(aDev, h * (1.0 - 1.0e-6)) << h;
    EXPECT_LE(aDev, anAim) << h;
    for (int i = 0; i <= 200; ++i)
    {
      const double   s  = i / 200.0, x = 10 + 180 * s, y = 0.04 + 0.77 * s;
      const gp_Pnt2d uv = aPC->Value(s * aLength);
      EXPECT_LE(std::fabs(uv.X() - x / 200) * 200, anAlong) << h << " " << s;
      EXPECT_LE(std::fabs(uv.Y() - std::sqrt(y)) * 2 * std::sqrt(y), anAlong) << h << " " << s;
    }
  }
}

// The aim reported: the tolerance for a line on the plane z = 0, and for a
// line at the height h above it that height raised by half a percent, the
// same for any finer tolerance, which then gives the same curve.
TEST(ShapeConstruct_ProjectCurveOnSurface, ReportsTheAimTheDistanceSets)
{
  const Handle(Geom_Surface) aPatch = stretchedPatch();
  struct Case
  {
    double h, tol, aim;
  };
  double aLastDev = -1.0; // of the last case at h = 1e-4
  for (const Case& c : {Case{0.0, 1.0e-6, 1.0e-6}, Case{1.0e-4, 3.0e-6, 1.005e-4}, Case{1.0e-4, 1.0e-7, 1.005e-4}})
  {
    const gp_Pnt               aFrom(10, 0.04, c.h), aTo(190, 0.81, c.h);
    const Handle(Geom_Curve)   aLine = new Geom_Line(aFrom, gp_Dir(gp_Vec(aFrom, aTo)));
    Standard_Real              aDev = -1.0, anAim = -1.0;
    const Handle(Geom2d_Curve) aPC  = ShapeConstruct_ProjectCurveOnSurface::Perform(
      aLine, 0.0, aFrom.Distance(aTo), aPatch, c.tol, aDev, 200, &anAim);
    ASSERT_FALSE(aPC.IsNull()) << c.h << " " << c.tol;
    EXPECT_NEAR(anAim, c.aim, 1.0e-9 * c.aim) << c.h << " " << c.tol;
    EXPECT_LE(aDev, anAim) << c.h << " " << c.tol;
    EXPECT_GE(aDev, c.h) << c.h << " " << c.tol;
    if (c.h > 0.0)
    {
      if (aLastDev >= 0.0)
      {
        EXPECT_EQ(aDev, aLastDev) << c.tol;
      }
      aLastDev = aDev;
    }
  }
}

#if defined(__linux__) && !defined(QVR_TEST_SANITIZED_ALLOCATOR)
  #include <Standard_OutOfMemory.hxx>

  #include <sys/resource.h>
  #include <sys/wait.h>
  #include <unistd.h>

  #include <cstdio>
  #include <new>

namespace
{
// The address space the process maps, in bytes.
std::size_t mappedBytes()
{
  long  aPages = 0;
  FILE* aFile  = std::fopen("/proc/self/statm", "r");
  if (aFile == nullptr)
    return 0;
  if (std::fscanf(aFile, "%ld", &aPages) != 1)
    aPages = 0;
  std::fclose(aFile);
  return static_cast<std::size_t>(aPages) * static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
}
} // namespace
#endif

// A projection that runs out of memory says so: under limits of the address
// space from what is mapped upwards, each run of a projection that needs
// some megabytes either gives its curve or raises the memory failure, and
// never answers "no parameter curve" as if the curve had none.
TEST(ShapeConstruct_ProjectCurveOnSurface, RunningOutOfMemoryIsAFailureNotAMissingCurve)
{
#if !defined(__linux__) || defined(QVR_TEST_SANITIZED_ALLOCATOR)
  GTEST_SKIP() << "needs a limit on the address space of a plain allocator";
#else
  // A wavy curve of 4 000 poles on the stretched patch.
  const Handle(Geom_Surface) aPatch = stretchedPatch();
  const int                  aNb    = 4000;
  TColgp_Array1OfPnt         aPoles(1, aNb);
  for (int i = 1; i <= aNb; ++i)
  {
    const double s = (i - 1.0) / (aNb - 1.0);
    aPoles(i)      = gp_Pnt(10 + 180 * s, 0.04 + 0.77 * s + 0.01 * std::sin(200 * s), 0.0);
  }
  TColStd_Array1OfReal    aKnots(1, aNb - 2);
  TColStd_Array1OfInteger aMults(1, aNb - 2);
  for (int i = 1; i <= aNb - 2; ++i)
  {
    aKnots(i) = i - 1.0;
    aMults(i) = (i == 1 || i == aNb - 2) ? 4 : 1;
  }
  const Handle(Geom_Curve) aCurve = new Geom_BSplineCurve(aPoles, aKnots, aMults, 3);

  enum Outcome
  {
    Curve = 0,
    NoCurve = 1,
    OutOfMemory = 2,
    OtherFailure = 3
  };
  int aNbOut = 0;
  for (std::size_t aMore = 0; aMore <= (std::size_t(48) << 20); aMore += std::size_t(16) << 10)
  {
    const pid_t aChild = ::fork();
    if (aChild == 0)
    {
      const rlimit aLimit{mappedBytes() + aMore, mappedBytes() + aMore};
      if (::setrlimit(RLIMIT_AS, &aLimit) != 0)
        ::_exit(OtherFailure);
      int anOutcome = OtherFailure;
      try
      {
        Standard_Real              aDev = -1.0;
        const Handle(Geom2d_Curve) aPC =
          ShapeConstruct_ProjectCurveOnSurface::Perform(aCurve, 0.0, aNb - 3.0, aPatch, 1.0e-7, aDev);
        anOutcome = aPC.IsNull() ? NoCurve : Curve;
      }
      catch (const std::bad_alloc&)
      {
        anOutcome = OutOfMemory;
      }
      catch (const Standard_OutOfMemory&)
      {
        anOutcome = OutOfMemory;
      }
      catch (...)
      {
      }
      ::_exit(anOutcome);
    }
    int aStatus = 0;
    ASSERT_EQ(::waitpid(aChild, &aStatus, 0), aChild);
    ASSERT_TRUE(WIFEXITED(aStatus)) << aMore;
    const int anOutcome = WEXITSTATUS(aStatus);
    ASSERT_NE(anOutcome, NoCurve) << "no curve under " << aMore << " bytes more";
    ASSERT_NE(anOutcome, OtherFailure) << aMore;
    if (anOutcome == OutOfMemory)
      ++aNbOut;
    if (anOutcome == Curve)
      break;
  }
  // The smallest limits are below the projection's need.
  EXPECT_GT(aNbOut, 0);
#endif
}

namespace
{
// The cubic meridian from (theOff, 0, 4), on the axis z when theOff is 0,
// level there, down to (3, 0, 0): a lid turned about the axis z.
Handle(Geom_BSplineCurve) lidMeridian(const double theOff = 0.0)
{
  TColgp_Array1OfPnt aPoles(1, 4);
  aPoles(1) = gp_Pnt(theOff, 0, 4);
  aPoles(2) = gp_Pnt(2, 0, 4);
  aPoles(3) = gp_Pnt(3, 0, 2);
  aPoles(4) = gp_Pnt(3, 0, 0);
  TColStd_Array1OfReal    aKnots(1, 2);
  TColStd_Array1OfInteger aMults(1, 2);
  aKnots(1) = 0.0, aKnots(2) = 1.0;
  aMults.Init(4);
  return new Geom_BSplineCurve(aPoles, aKnots, aMults, 3);
}

// The meridian of the sphere of radius 3 about the origin at the angle
// theAngle, its parameter the latitude.
Handle(Geom_Curve) sphereMeridian(const double theAngle)
{
  const gp_Dir aX(std::cos(theAngle), std::sin(theAngle), 0.0), aN(std::sin(theAngle), -std::cos(theAngle), 0.0);
  return new Geom_Circle(gp_Ax2(gp::Origin(), aN, aX), 3.0);
}

// The triangle z = 0 of corners (0, 0, 0), (1, 0, 0) and (0, 1, 0), a
// bilinear patch v ((1 - u), u, 0) whose side v = 0 collapses to the corner
// at the origin.
Handle(Geom_Surface) fan()
{
  TColgp_Array2OfPnt aPoles(1, 2, 1, 2);
  aPoles(1, 1) = gp_Pnt(0, 0, 0);
  aPoles(2, 1) = gp_Pnt(0, 0, 0);
  aPoles(1, 2) = gp_Pnt(1, 0, 0);
  aPoles(2, 2) = gp_Pnt(0, 1, 0);
  return new Geom_BezierSurface(aPoles);
}

// The parabola (2t, t + t^2, 0) over [0, 0.3] from the fan's collapsed
// corner: on the fan at v = 3t + t^2, u = (1 + t) / (3 + t), 1/3 at the
// corner, where the curve's direction (2, 1) points.
Handle(Geom_Curve) fanParabola()
{
  TColgp_Array1OfPnt aPoles(1, 3);
  aPoles(1) = gp_Pnt(0, 0, 0);
  aPoles(2) = gp_Pnt(0.3, 0.15, 0);
  aPoles(3) = gp_Pnt(0.6, 0.39, 0);
  TColStd_Array1OfReal    aKnots(1, 2);
  TColStd_Array1OfInteger aMults(1, 2);
  aKnots(1) = 0.0, aKnots(2) = 0.3;
  aMults.Init(3);
  return new Geom_BSplineCurve(aPoles, aKnots, aMults, 2);
}

// The bow tie of degree 1 through rows (-2(1 - u), -2u, -1), the origin
// twice and (2(1 - u), 2u, 1) at v = 0, 1/2 and 1: (1 - 2v) times its first
// row, whose row of poles at v = 1/2 collapses to the origin.
Handle(Geom_Surface) bowTie()
{
  TColgp_Array2OfPnt aPoles(1, 2, 1, 3);
  aPoles(1, 1) = gp_Pnt(-2, 0, -1);
  aPoles(2, 1) = gp_Pnt(0, -2, -1);
  aPoles(1, 2) = gp_Pnt(0, 0, 0);
  aPoles(2, 2) = gp_Pnt(0, 0, 0);
  aPoles(1, 3) = gp_Pnt(2, 0, 1);
  aPoles(2, 3) = gp_Pnt(0, 2, 1);
  TColStd_Array1OfReal    aUKnots(1, 2), aVKnots(1, 3);
  TColStd_Array1OfInteger aUMults(1, 2), aVMults(1, 3);
  aUKnots(1) = 0.0, aUKnots(2) = 1.0;
  aVKnots(1) = 0.0, aVKnots(2) = 0.5, aVKnots(3) = 1.0;
  aUMults.Init(2);
  aVMults(1) = 2, aVMults(2) = 1, aVMults(3) = 2;
  return new Geom_BSplineSurface(aPoles, aUKnots, aVKnots, aUMults, aVMults, 1, 1);
}
} // namespace

// Curves through the points where a surface degenerates (the axis of a
// surface of revolution, a sphere's poles, a cone's apex, a collapsed side
// or row of a B-spline patch), where any u gives the same point: the
// parameter curve lies on the surface along the curve (S(pc(t)) against
// C(t) at 400 points), runs without a jump, and at the singular point
// takes the u of its neighbours: a meridian keeps its angle all along, a
// curve from a collapsed corner starts at the u its direction points to.
TEST(ShapeConstruct_ProjectCurveOnSurface, TakesTheFreeParameterAtASingularPointFromItsNeighbours)
{
  const gp_Ax1                  anAxisZ(gp::Origin(), gp::DZ());
  const Handle(Geom_Surface)    aLid    = new Geom_SurfaceOfRevolution(lidMeridian(), anAxisZ);
  const Handle(Geom_Surface)    aNearLid = new Geom_SurfaceOfRevolution(lidMeridian(1.0e-8), anAxisZ);
  const Handle(Geom_Surface)    aSphere = new Geom_SphericalSurface(gp_Ax3(), 3.0);
  const double                  aSemi = 0.4, aRadius = 2.0, anApex = -aRadius / std::sin(aSemi);
  const Handle(Geom_Surface)    aCone = new Geom_ConicalSurface(gp_Ax3(), aSemi, aRadius);
  const gp_Dir                  aGeneratrix(std::sin(aSemi) * std::cos(1.2), std::sin(aSemi) * std::sin(1.2),
                                            std::cos(aSemi));
  const gp_Vec                  aTieRow(2.0 * 0.7, 2.0 * 0.3, 1.0); // the bow tie's last row at u = 0.3
  const auto rotated = [&](const Handle(Geom_Curve)& theC, const double theAngle) {
    return Handle(Geom_Curve)::DownCast(theC->Rotated(anAxisZ, theAngle));
  };
  const auto reversed = [](const Handle(Geom_Curve)& theC) { return theC->Reversed(); };
  const double aNaN = std::nan("");
  // The cone z = -r for r in [1e-9, 1] about z, its range stopping 1e-9
  // short of its apex (a face's range taken from its curves' extremes), and
  // its generatrix at 2 from the apex: the apex lies 1.4e-9 off the
  // surface, nearest to the whole circle of its last row.
  TColgp_Array1OfPnt      aShortPoles(1, 2);
  TColStd_Array1OfReal    aShortKnots(1, 2);
  TColStd_Array1OfInteger aShortMults(1, 2);
  aShortPoles(1) = gp_Pnt(1, 0, -1);
  aShortPoles(2) = gp_Pnt(1.0e-9, 0, -1.0e-9);
  aShortKnots(1) = 1.0;
  aShortKnots(2) = 2.0 - 1.0e-9;
  aShortMults.Init(2);
  const Handle(Geom_Surface) aShortCone =
    new Geom_SurfaceOfRevolution(new Geom_BSplineCurve(aShortPoles, aShortKnots, aShortMults, 1), anAxisZ);
  const Handle(Geom_Curve) aFromApex = new Geom_Line(gp::Origin(), gp_Dir(std::cos(2.0), std::sin(2.0), -1.0));
  struct Case
  {
    const char*          name;
    Handle(Geom_Surface) surface;
    Handle(Geom_Curve)   curve;
    double               first, last;
    double               angle; // the constant u of a meridian, else NaN
    double               u0;    // u at the singular point, else NaN
    double               t0;    // its parameter
  };
  const Case aCases[] = {
    {"lid meridian at pi from the axis", aLid, rotated(lidMeridian(), M_PI), 0.0, 1.0, M_PI, aNaN, 0.0},
    {"lid meridian at pi to the axis", aLid, reversed(rotated(lidMeridian(), M_PI)), 0.0, 1.0, M_PI, aNaN, 0.0},
    {"lid meridian at 2 from the axis", aLid, rotated(lidMeridian(), 2.0), 0.0, 1.0, 2.0, aNaN, 0.0},
    {"lid meridian at 5 from the axis", aLid, rotated(lidMeridian(), 5.0), 0.0, 1.0, 5.0, aNaN, 0.0},
    {"lid meridian at 4 from near the axis", aNearLid, rotated(lidMeridian(1.0e-8), 4.0), 0.0, 1.0, 4.0, aNaN, 0.0},
    {"sphere meridian from pole to pole", aSphere, sphereMeridian(2.5), -M_PI / 2, M_PI / 2, 2.5, aNaN, 0.0},
    {"sphere meridian from the equator to a pole", aSphere, sphereMeridian(4.0), 0.0, M_PI / 2, 4.0, aNaN, 0.0},
    {"sphere meridian from a pole to the equator", aSphere, reversed(sphereMeridian(2.0)), 1.5 * M_PI, 2 * M_PI,
     2.0, aNaN, 0.0},
    {"cone generatrix through the apex", aCone, new Geom_Line(gp_Pnt(0, 0, anApex * std::cos(aSemi)), aGeneratrix),
     -2.0, 2.0, 1.2, aNaN, 0.0},
    {"bow tie iso across its collapsed row", bowTie(), new Geom_Line(gp::Origin(), gp_Dir(aTieRow)),
     -0.8 * aTieRow.Magnitude(), 0.8 * aTieRow.Magnitude(), 0.3, aNaN, 0.0},
    {"parabola from the collapsed corner", fan(), fanParabola(), 0.0, 0.3, aNaN, 1.0 / 3.0, 0.0},
    {"parabola to the collapsed corner", fan(), reversed(fanParabola()), 0.0, 0.3, aNaN, 1.0 / 3.0, 0.3},
    {"cone stopping short of its apex, from the apex", aShortCone, aFromApex, 0.0, std::sqrt(2.0), 2.0, aNaN, 0.0},
    {"cone stopping short of its apex, to the apex", aShortCone, reversed(aFromApex), -std::sqrt(2.0), 0.0, 2.0,
     aNaN, 0.0},
  };
  for (const Case& aCase : aCases)
  {
    Standard_Real              aDev = -1.0;
    const Handle(Geom2d_Curve) aPC =
      ShapeConstruct_ProjectCurveOnSurface::Perform(aCase.curve, aCase.first, aCase.last, aCase.surface, 1.0e-7, aDev);
    ASSERT_FALSE(aPC.IsNull()) << aCase.name;
    EXPECT_LE(aDev, 1.0e-6) << aCase.name;
    const OnSurface aOn = measureOnSurface(aCase.curve, aPC, aCase.surface, aCase.first, aCase.last);
    EXPECT_LE(aOn.distance, 1.0e-6) << aCase.name;
    EXPECT_LE(aOn.step, 0.05) << aCase.name;
    if (!std::isnan(aCase.u0))
    {
      EXPECT_NEAR(aPC->Value(aCase.t0).X(), aCase.u0, 1.0e-4) << aCase.name;
      continue;
    }
    for (int i = 0; i <= 100; ++i)
    {
      const double u  = aPC->Value(aCase.first + (aCase.last - aCase.first) * i / 100).X();
      const double du = u - aCase.angle;
      EXPECT_LE(std::fabs(du - 2 * M_PI * std::round(du / (2 * M_PI))), 1.0e-6) << aCase.name << " at " << i;
    }
  }
}

// A meridian of the lid moved 4e-4 off it, as an imported edge from the
// axis may be: its point there lies 4e-4 from the pole, on the surface at
// the angle of the move or off it, and any angle of the parameter curve
// there keeps it within 4e-4.  The parameter curve follows the meridian's
// angle, not the move's: it lies within 4e-4 of the curve (a hair more for
// the fit) at 400 points, in either sense, whichever way it is moved.
TEST(ShapeConstruct_ProjectCurveOnSurface, AMeridianMovedOffTheAxisFollowsItsAngle)
{
  const gp_Ax1               anAxisZ(gp::Origin(), gp::DZ());
  const Handle(Geom_Surface) aLid = new Geom_SurfaceOfRevolution(lidMeridian(), anAxisZ);
  const double               aMove = 4.0e-4;
  for (const gp_Vec& aV : {gp_Vec(aMove, 0, 0), gp_Vec(-aMove, 0, 0), gp_Vec(0, aMove, 0), gp_Vec(0, 0, aMove),
                           gp_Vec(0, 0, -aMove), gp_Vec(gp_XYZ(3, 2, 1) * (aMove / std::sqrt(14.0)))})
    for (const double anAngle : {M_PI, 1.0, 2.0, 4.0})
      for (const bool isReversed : {false, true})
      {
        Handle(Geom_Curve) aC = Handle(Geom_Curve)::DownCast(lidMeridian()->Rotated(anAxisZ, anAngle));
        aC                    = Handle(Geom_Curve)::DownCast(aC->Translated(aV));
        if (isReversed)
          aC = aC->Reversed();
        Standard_Real              aDev = -1.0;
        const Handle(Geom2d_Curve) aPC =
          ShapeConstruct_ProjectCurveOnSurface::Perform(aC, 0.0, 1.0, aLid, 1.0e-6, aDev);
        ASSERT_FALSE(aPC.IsNull()) << aV.X() << " " << aV.Y() << " " << aV.Z() << " " << anAngle << " " << isReversed;
        EXPECT_LE(measureOnSurface(aC, aPC, aLid, 0.0, 1.0).distance, 1.02 * aMove)
          << aV.X() << " " << aV.Y() << " " << aV.Z() << " " << anAngle << " " << isReversed;
        EXPECT_LE(aDev, 1.02 * aMove) << aV.X() << " " << aV.Y() << " " << aV.Z() << " " << anAngle << " " << isReversed;
      }
}

namespace
{
// A planar bicubic patch on the unclamped uniform knots -3 .. 4 (its one
// span [0, 1] x [0, 1]) of the integer net thePoles (x, y).  The pole
// (0, 3) is the corner one: with the net's other poles it gives
// dS/dv = dS/du / 2 at (u, v) = (0, 1), where the side u = 0 runs on into
// the side v = 1 along one straight direction.
Handle(Geom_BSplineSurface) smoothCornerPatch(const int (&theNet)[4][4][2], const gp_XY& theCornerMove)
{
  TColStd_Array1OfReal    aKnots(1, 8);
  TColStd_Array1OfInteger aMults(1, 8);
  for (int k = 1; k <= 8; ++k)
  {
    aKnots(k) = k - 4.0;
    aMults(k) = 1;
  }
  TColgp_Array2OfPnt aPoles(1, 4, 1, 4);
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j)
      aPoles(i + 1, j + 1) = gp_Pnt(theNet[i][j][0], theNet[i][j][1], 0.0);
  aPoles(1, 4).ChangeCoord() += gp_XYZ(theCornerMove.X(), theCornerMove.Y(), 0.0);
  return new Geom_BSplineSurface(aPoles, aKnots, aKnots, aMults, aMults, 3, 3);
}
} // namespace

// The sides u = 0 and v = 1 of such patches, given as 3D curves clamped to
// [0, 1] (as a file gives them), either way round: projected into or out of
// the corner, with 16, 32 or 200 pieces at most, each parameter curve is
// the exact iso, (0, t) or (t, 1) (with 1 - t run backwards), within 1e-9 at
// 101 points.  At the corner the feet's derivatives are parallel (or, with
// the corner pole moved by 1e-5, at a sine of some 2e-7): a foot there is
// told by its neighbours, not by the rounding of a singular system.
TEST(ShapeConstruct_ProjectCurveOnSurface, ASideIntoASmoothCornerOfAPatchIsItsIso)
{
  const int aNets[][4][4][2] = {
    {{{2, -3}, {0, 8}, {-3, 20}, {40, -58}},
     {{11, -2}, {10, 8}, {9, 18}, {12, 30}},
     {{23, 2}, {20, 9}, {21, 19}, {20, 29}},
     {{32, 2}, {32, 9}, {27, 21}, {29, 28}}},
    {{{3, 1}, {3, 8}, {0, 21}, {47, -53}},
     {{9, 1}, {9, 10}, {7, 18}, {8, 30}},
     {{22, -2}, {23, 11}, {20, 18}, {19, 28}},
     {{28, -1}, {30, 8}, {30, 23}, {31, 33}}},
  };
  for (const auto& aNet : aNets)
    for (const gp_XY aMove : {gp_XY(0.0, 0.0), gp_XY(1.0e-5, 0.0)})
    {
      const Handle(Geom_BSplineSurface) aPatch = smoothCornerPatch(aNet, aMove);
      gp_Pnt                            aP;
      gp_Vec                            aSu, aSv;
      aPatch->D1(0.0, 1.0, aP, aSu, aSv);
      const double aSine = aSu.Crossed(aSv).Magnitude() / (aSu.Magnitude() * aSv.Magnitude());
      ASSERT_LE(aSine, 1.0e-6);
      for (const bool isU : {true, false})
        for (const bool isBack : {false, true})
        {
          Handle(Geom_BSplineCurve) aSide =
            Handle(Geom_BSplineCurve)::DownCast(isU ? aPatch->UIso(0.0) : aPatch->VIso(1.0));
          ASSERT_FALSE(aSide.IsNull());
          aSide->Segment(0.0, 1.0);
          if (isBack)
            aSide->Reverse();
          const double aFirst = aSide->FirstParameter(), aLast = aSide->LastParameter();
          for (const int aSegments : {16, 32, 200})
          {
            SCOPED_TRACE(std::string(isU ? "u = 0" : "v = 1") + (isBack ? " backwards" : "") + ", sine "
                         + std::to_string(aSine) + ", pieces " + std::to_string(aSegments));
            double                     aDev = -1.0;
            const Handle(Geom2d_Curve) aPC =
              ShapeConstruct_ProjectCurveOnSurface::Perform(aSide, aFirst, aLast, aPatch, 1.0e-7, aDev, aSegments);
            ASSERT_FALSE(aPC.IsNull());
            EXPECT_LE(aDev, 1.0e-7);
            double aWorst = 0.0;
            for (int i = 0; i <= 100; ++i)
            {
              const double t = aFirst + (aLast - aFirst) * i / 100.0, s = isBack ? aFirst + aLast - t : t;
              aWorst = std::max(aWorst, aPC->Value(t).Distance(isU ? gp_Pnt2d(0.0, s) : gp_Pnt2d(s, 1.0)));
            }
            EXPECT_LE(aWorst, 1.0e-9);
          }
        }
    }
}

namespace
{
// A biquadratic patch whose side v = 0 collapses to the origin, with the
// pole next to it along u = 0 there too: at (0, 0) both derivatives
// vanish, and the side u = 0, S(0, v) = (2 v^2, 0, 0), leaves the origin
// as the square of v.
Handle(Geom_Surface) collapsedCornerPatch()
{
  TColgp_Array2OfPnt aPoles(1, 3, 1, 3);
  aPoles(1, 1) = aPoles(2, 1) = aPoles(3, 1) = aPoles(1, 2) = gp_Pnt(0, 0, 0);
  aPoles(1, 3)                                              = gp_Pnt(2, 0, 0);
  aPoles(2, 2)                                              = gp_Pnt(1, 0, 1);
  aPoles(2, 3)                                              = gp_Pnt(2.5, 0, 1.5);
  aPoles(3, 2)                                              = gp_Pnt(1, 0, 2);
  aPoles(3, 3)                                              = gp_Pnt(3, 0.5, 2.5);
  return new Geom_BezierSurface(aPoles);
}

// The turn about z of a closed, not periodic, polygon of the xz plane (a
// quadrilateral beside the axis, of degree 1 on [0, 4]): the surface is
// closed in v without being periodic, its seam v = 0 = 4 at the profile's
// sharp corner (3, 0, 7), where its first and last sides meet at some 14
// degrees.
Handle(Geom_Surface) closedProfileRevolution()
{
  TColgp_Array1OfPnt aPoles(1, 5);
  aPoles(1) = gp_Pnt(3, 0, 7);
  aPoles(2) = gp_Pnt(5, 0, 7.5);
  aPoles(3) = gp_Pnt(6, 0, 9);
  aPoles(4) = gp_Pnt(4.5, 0, 7.8);
  aPoles(5) = aPoles(1);
  TColStd_Array1OfReal    aKnots(1, 5);
  TColStd_Array1OfInteger aMults(1, 5);
  for (int k = 1; k <= 5; ++k)
  {
    aKnots(k) = k - 1.0;
    aMults(k) = k == 1 || k == 5 ? 2 : 1;
  }
  const Handle(Geom_BSplineCurve) aProfile = new Geom_BSplineCurve(aPoles, aKnots, aMults, 1);
  return new Geom_SurfaceOfRevolution(aProfile, gp_Ax1(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)));
}
} // namespace

// Isos of a surface that start (or end) where the search for their first
// foot is hard: on a corner where both derivatives vanish, or on the
// collapsed side next to it (the curve leaves it as the square of its
// parameter); on a corner where two sides nearly run on into each other
// (a Newton step from there leaves both parameter ranges); on the seam of
// a parameter closed without being periodic, at a corner of the profile.
// Each iso, as its 3D curve and run either way, has the iso itself for
// parameter curve, (c, t) or (t, c), within 1e-9 at 101 points.
TEST(ShapeConstruct_ProjectCurveOnSurface, AnIsoFromAHardCornerOfItsSurfaceIsItsIso)
{
  struct Case
  {
    const char*          Name;
    Handle(Geom_Surface) Surface;
    bool                 IsU; // the iso u = Value, else v = Value
    double               Value;
  };
  const Handle(Geom_Surface) aCollapsed = collapsedCornerPatch(), aRevolution = closedProfileRevolution();
  ASSERT_TRUE(aRevolution->IsVClosed());
  ASSERT_FALSE(aRevolution->IsVPeriodic());
  const Case aCases[] = {
    {"collapsed corner, u = 0", aCollapsed, true, 0.0},   {"collapsed side, u = 0.5", aCollapsed, true, 0.5},
    {"collapsed side, u = 1", aCollapsed, true, 1.0},     {"closed profile, u = 1", aRevolution, true, 1.0},
    {"closed profile, u = 0", aRevolution, true, 0.0},
  };
  for (const Case& aCase : aCases)
    for (const bool isBack : {false, true})
    {
      SCOPED_TRACE(std::string(aCase.Name) + (isBack ? ", backwards" : ""));
      Handle(Geom_Curve) anIso = aCase.IsU ? aCase.Surface->UIso(aCase.Value) : aCase.Surface->VIso(aCase.Value);
      ASSERT_FALSE(anIso.IsNull());
      if (isBack)
        anIso = anIso->Reversed();
      const double aFirst = anIso->FirstParameter(), aLast = anIso->LastParameter();
      double       aDev   = -1.0;
      const Handle(Geom2d_Curve) aPC =
        ShapeConstruct_ProjectCurveOnSurface::Perform(anIso, aFirst, aLast, aCase.Surface, 1.0e-7, aDev);
      EXPECT_FALSE(aPC.IsNull());
      if (aPC.IsNull())
        continue;
      EXPECT_LE(aDev, 1.0e-7);
      double aWorst = 0.0;
      for (int i = 0; i <= 100; ++i)
      {
        const double t = aFirst + (aLast - aFirst) * i / 100.0, s = isBack ? aFirst + aLast - t : t;
        aWorst         = std::max(aWorst, aPC->Value(t).Distance(aCase.IsU ? gp_Pnt2d(aCase.Value, s)
                                                                          : gp_Pnt2d(s, aCase.Value)));
      }
      EXPECT_LE(aWorst, 1.0e-9);
    }
}

// The planar parallelogram S(u, v) = (u + v, v / 100, 0) on [0, 1]^2, its
// sides v = 0 and u = 1 meeting at (1, 0) nearly running on into each
// other, and the segment C(t) = (1 + t, t / 100 - 1e-3, 0), 1e-3 below the
// side u = 1 in y: the nearest point of that side, (1 + v, v / 100), has
// (t - v)(1 + 1e-4) = 1e-5.  From the corner, a Newton step towards the
// segment's points leaves both parameter ranges (u above 1, v below 0);
// the feet follow the side, the parameter curve (1, t - 1e-5 / 1.0001)
// within what the fit may take of the segment's distance to the surface.
TEST(ShapeConstruct_ProjectCurveOnSurface, ACurveBesideTheSideOfAThinCornerFollowsThatSide)
{
  TColgp_Array2OfPnt aPoles(1, 2, 1, 2);
  aPoles(1, 1) = gp_Pnt(0, 0, 0);
  aPoles(2, 1) = gp_Pnt(1, 0, 0);
  aPoles(1, 2) = gp_Pnt(1, 0.01, 0);
  aPoles(2, 2) = gp_Pnt(2, 0.01, 0);
  const Handle(Geom_Surface) aPatch = new Geom_BezierSurface(aPoles);
  TColgp_Array1OfPnt         aPoints(1, 2);
  aPoints(1) = gp_Pnt(1, -1.0e-3, 0);
  aPoints(2) = gp_Pnt(2, 0.01 - 1.0e-3, 0);
  const Handle(Geom_Curve) aSegment = new Geom_BezierCurve(aPoints);
  for (const bool isBack : {false, true})
  {
    SCOPED_TRACE(isBack ? "backwards" : "forwards");
    const Handle(Geom_Curve)   aC   = isBack ? aSegment->Reversed() : aSegment;
    double                     aDev = -1.0;
    const Handle(Geom2d_Curve) aPC  = ShapeConstruct_ProjectCurveOnSurface::Perform(aC, 0.0, 1.0, aPatch, 1.0e-7, aDev);
    ASSERT_FALSE(aPC.IsNull());
    EXPECT_LE(aDev, 1.1e-3);
    double aWorst = 0.0;
    for (int i = 0; i <= 100; ++i)
    {
      const double t = i / 100.0, s = isBack ? 1.0 - t : t;
      aWorst = std::max(aWorst, aPC->Value(t).Distance(gp_Pnt2d(1.0, s - 1.0e-5 / 1.0001)));
    }
    EXPECT_LE(aWorst, 2.0e-4);
  }
}

// A band wound as a thread: straight across (degree 1 in u, from radius 10
// to 10.2) and a spiral of 14 turns of pitch 5 along v (degree 2, four
// poles a turn, 54 spans), so that one turn is less than two cells of a
// square start grid of 24 x 24: the nearest node of such a grid may lie on
// the next turn, a pitch away, where the search then stays.  Pieces
// of its isos u = 0.5 and u = 1 (its edge) anywhere along it come back as
// those isos: (u, t) at the iso's own parameter t, within the tolerance.
TEST(ShapeConstruct_ProjectCurveOnSurface, FindsTheTurnOfAThreadItsCurveLiesOn)
{
  constexpr int    THE_POLES = 56;
  constexpr double THE_PITCH = 5.0;
  TColgp_Array2OfPnt aPoles(1, 2, 1, THE_POLES);
  for (int j = 1; j <= THE_POLES; ++j)
  {
    const double anAngle = 0.5 * M_PI * (j - 1);
    for (int i = 1; i <= 2; ++i)
    {
      const double r = i == 1 ? 10.0 : 10.2;
      aPoles(i, j)   = gp_Pnt(r * std::cos(anAngle), r * std::sin(anAngle), THE_PITCH * anAngle / (2.0 * M_PI));
    }
  }
  const int               aNbKnots = THE_POLES - 1;
  TColStd_Array1OfReal    aUKnots(1, 2), aVKnots(1, aNbKnots);
  TColStd_Array1OfInteger aUMults(1, 2), aVMults(1, aNbKnots);
  aUKnots(1) = 0.0;
  aUKnots(2) = 1.0;
  aUMults(1) = aUMults(2) = 2;
  for (int k = 1; k <= aNbKnots; ++k)
  {
    aVKnots(k) = double(k - 1) / (aNbKnots - 1);
    aVMults(k) = k == 1 || k == aNbKnots ? 3 : 1;
  }
  const Handle(Geom_BSplineSurface) aThread =
    new Geom_BSplineSurface(aPoles, aUKnots, aVKnots, aUMults, aVMults, 1, 2);
  for (const double u : {0.5, 1.0})
    for (const double aFrom : {0.1, 0.4, 0.85})
    {
      const Handle(Geom_Curve)   anIso = aThread->UIso(u);
      const double               aTo   = aFrom + 0.02;
      Standard_Real              aDev  = -1.0;
      const Handle(Geom2d_Curve) aPC = ShapeConstruct_ProjectCurveOnSurface::Perform(anIso, aFrom, aTo, aThread, 1.0e-7, aDev);
      ASSERT_FALSE(aPC.IsNull()) << u << " " << aFrom;
      EXPECT_LE(aDev, 1.0e-7) << u << " " << aFrom;
      for (int k = 0; k <= 10; ++k)
      {
        const double   t  = aFrom + (aTo - aFrom) * k / 10.0;
        const gp_Pnt2d uv = aPC->Value(t);
        EXPECT_NEAR(uv.X(), u, 1.0e-6) << u << " " << aFrom << " " << t;
        EXPECT_NEAR(uv.Y(), t, 1.0e-6) << u << " " << aFrom << " " << t;
      }
    }
}

// The side v = 0 of the narrow end patch, as a curve either way, is the
// segment v = 0 of the parameter plane, u = t or 1 - t, its ends at the
// corners, where the surface moves less than the tolerance over a
// hundredth of u before them.
TEST(ShapeConstruct_ProjectCurveOnSurface, ASideRunningSlowlyIntoItsCornersEndsThere)
{
  const Handle(Geom_BezierSurface) aPatch = ShapeConstructTest::narrowEndPatch();
  TColgp_Array1OfPnt               aSide(1, 4);
  for (int i = 1; i <= 4; ++i)
    aSide(i) = aPatch->Pole(i, 1);
  for (const bool isReversed : {false, true})
  {
    const Handle(Geom_BezierCurve) aCurve = new Geom_BezierCurve(aSide);
    if (isReversed)
      aCurve->Reverse();
    Standard_Real              aDev = -1.0;
    const Handle(Geom2d_Curve) aPC  = ShapeConstruct_ProjectCurveOnSurface::Perform(aCurve, 0.0, 1.0, aPatch, 1.0e-7, aDev);
    ASSERT_FALSE(aPC.IsNull()) << isReversed;
    EXPECT_LE(aDev, 1.0e-7) << isReversed;
    for (int i = 0; i <= 16; ++i)
    {
      const double t = i / 16.0;
      EXPECT_LE(aPC->Value(t).Distance(gp_Pnt2d(isReversed ? 1.0 - t : t, 0.0)), 1.0e-9) << isReversed << ", " << t;
    }
  }
}

// The paraboloid z = r^2, its meridian r in [1e-9, 13] stopping 1e-9 short
// of the axis (its last circle an iso far shorter than the tolerance), and
// a piece of the axis above it, both moved far from the origin so that the
// axis's points lie off the axis by rounding.  From (0, 0, z) the distance
// to the meridian's point at r is sqrt(r^2 + (z - r^2)^2): a maximum at the
// pole for z > 1/2 (beyond the pole's centre of curvature, at 1/2), the
// nearest points the circle r^2 = z - 1/2, at sqrt(z - 1/4).  The pole is no
// foot: there is either no parameter curve or one whose points are the
// nearest within the half percent a curve off its surface is allowed.
TEST(ShapeConstruct_ProjectCurveOnSurface, APoleBeyondItsCentreOfCurvatureIsNoFoot)
{
  const double       aShort = 1.0e-9, aLong = 13.0;
  TColgp_Array1OfPnt aMeridian(1, 3);
  aMeridian(1) = gp_Pnt(aShort, 0, aShort * aShort);
  aMeridian(2) = gp_Pnt((aShort + aLong) / 2, 0, aShort * aLong); // where the end tangents meet
  aMeridian(3) = gp_Pnt(aLong, 0, aLong * aLong);
  const gp_Vec               aMove = gp_Vec(1, 1, 1) * (1000.0 / std::sqrt(3.0));
  const Handle(Geom_Surface) aParaboloid =
    new Geom_SurfaceOfRevolution(new Geom_BezierCurve(aMeridian), gp_Ax1(gp::Origin(), gp::DZ()));
  aParaboloid->Translate(aMove);
  const double aRanges[][2] = {{0.599, 0.601}, {0.55, 0.56}, {0.7, 0.9}};
  for (const auto& aRange : aRanges)
  {
    TColgp_Array1OfPnt anAxis(1, 2);
    anAxis(1) = gp_Pnt(0, 0, aRange[0]).Translated(aMove);
    anAxis(2) = gp_Pnt(0, 0, aRange[1]).Translated(aMove);
    const Handle(Geom_Curve) aCurve = new Geom_BezierCurve(anAxis);
    Standard_Real            aDev   = -1.0;
    const Handle(Geom2d_Curve) aPC =
      ShapeConstruct_ProjectCurveOnSurface::Perform(aCurve, 0.0, 1.0, aParaboloid, 1.0e-4, aDev);
    if (aPC.IsNull())
      continue;
    EXPECT_LE(aDev, 1.005 * std::sqrt(aRange[1] - 0.25)) << aRange[0];
    for (int i = 0; i <= 40; ++i)
    {
      const double   t  = i / 40.0;
      const gp_Pnt2d uv = aPC->Value(t);
      const double   z  = aRange[0] + (aRange[1] - aRange[0]) * t;
      EXPECT_LE(aCurve->Value(t).Distance(aParaboloid->Value(uv.X(), uv.Y())), 1.005 * std::sqrt(z - 0.25))
        << aRange[0] << " at " << t;
    }
  }
}

// Parameter curves of 3D curves lying on surfaces, against the parameters
// worked out by hand.
#include <Geom2d_Curve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom_Circle.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Line.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Precision.hxx>
#include <ShapeConstruct_ProjectCurveOnSurface.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array2OfPnt.hxx>
#include <gp_Ax3.hxx>

#include <gtest/gtest.h>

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

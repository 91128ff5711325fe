// Continuity of two curves and of two surfaces at a point, measured against
// closed forms (circles, parabolas, spheres, cylinders and planes), with the
// statuses of failed analyses and the written reports.
#include <LocalAnalysis.hxx>
#include <LocalAnalysis_CurveContinuity.hxx>
#include <LocalAnalysis_SurfaceContinuity.hxx>

#include <GeomLProp_SLProps.hxx>
#include <Geom2d_Line.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <Geom_BezierCurve.hxx>
#include <Geom_Circle.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <Geom_SphericalSurface.hxx>
#include <StdFail_NotDone.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <gp_Ax2.hxx>
#include <gp_Ax3.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

namespace
{
Handle(Geom_Curve) line(const gp_Pnt& theP, const gp_Dir& theD)
{
  return new Geom_Line(theP, theD);
}

// The circle of radius R in the XY plane touching the X axis at the origin
// from above; its point at -pi/2 is the origin, moving along +X.
Handle(Geom_Curve) circleAboveOrigin(const double theR)
{
  return new Geom_Circle(gp_Ax2(gp_Pnt(0, theR, 0), gp_Dir(0, 0, 1), gp_Dir(1, 0, 0)), theR);
}

Handle(Geom_Curve) bezier(const gp_Pnt& theP0, const gp_Pnt& theP1, const gp_Pnt& theP2)
{
  TColgp_Array1OfPnt aPoles(1, 3);
  aPoles(1) = theP0;
  aPoles(2) = theP1;
  aPoles(3) = theP2;
  return new Geom_BezierCurve(aPoles);
}

LocalAnalysis_CurveContinuity curves(const Handle(Geom_Curve)& theC1, const double theU1,
                                     const Handle(Geom_Curve)& theC2, const double theU2, const GeomAbs_Shape theOrder,
                                     const double thePercent = 0.01)
{
  return LocalAnalysis_CurveContinuity(theC1, theU1, theC2, theU2, theOrder, 1e-9, 1e-6, 1e-3, 1e-3, 1e-3, 1e-3,
                                       thePercent, 100.0);
}

std::string report(const LocalAnalysis_CurveContinuity& theA)
{
  std::ostringstream anOS;
  LocalAnalysis::Dump(theA, anOS);
  return anOS.str();
}

std::string report(const LocalAnalysis_SurfaceContinuity& theA)
{
  std::ostringstream anOS;
  LocalAnalysis::Dump(theA, anOS);
  return anOS.str();
}

// A sphere of radius R about C whose parameters (0, 0) give C + R X; the
// indirect frame flips the normal (inward) without moving that point.
Handle(Geom_Surface) sphere(const gp_Pnt& theC, const double theR, const bool theOutward)
{
  gp_Ax3 anAx(theC, gp_Dir(0, 0, 1), gp_Dir(1, 0, 0));
  if (!theOutward)
    anAx.YReverse();
  return new Geom_SphericalSurface(anAx, theR);
}
} // namespace

TEST(LocalAnalysis_CurveContinuity, FirstAndSecondOrderMeasuresAgainstClosedForms)
{
  // Opposite derivatives of equal length count as aligned.
  const LocalAnalysis_CurveContinuity anOpposite =
      curves(line(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0)), 0.0, line(gp_Pnt(0, 0, 0), gp_Dir(-1, 0, 0)), 0.0, GeomAbs_C1);
  ASSERT_TRUE(anOpposite.IsDone());
  EXPECT_NEAR(anOpposite.C1Angle(), 0.0, 1e-15);
  EXPECT_NEAR(anOpposite.C1Ratio(), 1.0, 1e-15);
  EXPECT_TRUE(anOpposite.IsC1());

  // P(t) = (t, t^2) and Q(s) = P(2s): at t = 0.5, s = 0.25, P' = (1, 1),
  // P'' = (0, 2), Q' = (2, 2), Q'' = (0, 8).
  const Handle(Geom_Curve) aP = bezier(gp_Pnt(0, 0, 0), gp_Pnt(0.5, 0, 0), gp_Pnt(1, 1, 0));
  const Handle(Geom_Curve) aQ = bezier(gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0), gp_Pnt(2, 4, 0));
  const LocalAnalysis_CurveContinuity aSpeed = curves(aP, 0.5, aQ, 0.25, GeomAbs_C2);
  ASSERT_TRUE(aSpeed.IsDone());
  EXPECT_NEAR(aSpeed.C0Value(), 0.0, 1e-14);
  EXPECT_NEAR(aSpeed.C1Ratio(), 0.5, 1e-14);
  EXPECT_NEAR(aSpeed.C2Ratio(), 0.25, 1e-14);
  EXPECT_NEAR(aSpeed.C2Angle(), 0.0, 1e-7);
  EXPECT_TRUE(aSpeed.IsC2());

  // A kink of 0.1 rad between two lines: G1 angle 0.1, folded the same way
  // whichever line runs backwards.
  const LocalAnalysis_CurveContinuity aKink = curves(line(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0)), 0.0,
                                                     line(gp_Pnt(0, 0, 0), gp_Dir(-std::cos(0.1), -std::sin(0.1), 0)),
                                                     0.0, GeomAbs_G1);
  EXPECT_NEAR(aKink.G1Angle(), 0.1, 1e-12);
  EXPECT_TRUE(aKink.IsC0());
  EXPECT_FALSE(aKink.IsG1());
  EXPECT_EQ(report(aKink), " Continuity Status : G0 \n G0Value = 0\n G1Angle = 0.1\n");
}

TEST(LocalAnalysis_CurveContinuity, CurvatureContinuity)
{
  // Two tangent circles of radii 1 and R at the origin: same normal, and a
  // variation |1 - 1/R| / sqrt(1/R).
  struct Case
  {
    double radius;
    bool   isG2;
  };
  for (const Case& aCase : {Case{1.005, true}, Case{1.05, false}})
  {
    const LocalAnalysis_CurveContinuity anA =
        curves(circleAboveOrigin(1.0), -M_PI / 2, circleAboveOrigin(aCase.radius), -M_PI / 2, GeomAbs_G2);
    ASSERT_TRUE(anA.IsDone());
    const double aK2 = 1.0 / aCase.radius;
    EXPECT_NEAR(anA.G2CurvatureVariation(), std::abs(1.0 - aK2) / std::sqrt(aK2), 1e-12);
    EXPECT_NEAR(anA.G2Angle(), 0.0, 1e-12);
    EXPECT_EQ(anA.IsG2(), aCase.isG2) << aCase.radius;
  }

  // Straight curves have no principal normal; the analysis still stands and
  // decides by the classes of the curvatures: two lines are G2, a line
  // against a circle is not.
  const LocalAnalysis_CurveContinuity aLines =
      curves(line(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0)), 0.0, line(gp_Pnt(-1, 0, 0), gp_Dir(1, 0, 0)), 1.0, GeomAbs_G2);
  ASSERT_TRUE(aLines.IsDone());
  EXPECT_EQ(aLines.C0Value(), 0.0);
  EXPECT_TRUE(aLines.IsG2());
  EXPECT_EQ(report(aLines), " Continuity Status : G2 \n G0Value = 0\n G1Angle = 0\n G2Angle = 0\n"
                            " Relative curvature variation = 0\n");

  const LocalAnalysis_CurveContinuity aLineCircle =
      curves(line(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0)), 0.0, circleAboveOrigin(1.0), -M_PI / 2, GeomAbs_G2);
  ASSERT_TRUE(aLineCircle.IsDone());
  EXPECT_TRUE(aLineCircle.IsG1());
  EXPECT_FALSE(aLineCircle.IsG2());
}

TEST(LocalAnalysis_CurveContinuity, FailedAnalysesAndOrdersBeyondC2)
{
  // Q(t) = Bezier (0,0), (0,0), (1,0) stops at t = 0.
  const Handle(Geom_Curve) aStop = bezier(gp_Pnt(0, 0, 0), gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0));
  const Handle(Geom_Curve) anX   = line(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0));
  struct Case
  {
    Handle(Geom_Curve)            second;
    double                        parameter;
    GeomAbs_Shape                 order;
    LocalAnalysis_StatusErrorType status;
    const char*                   text;
  };
  const Case aCases[] = {
      {aStop, 0.0, GeomAbs_C1, LocalAnalysis_FirstDerivativeIsNull, "one (or both) first derivative is null"},
      {aStop, 0.0, GeomAbs_C2, LocalAnalysis_FirstDerivativeIsNull, "one (or both) first derivative is null"},
      {circleAboveOrigin(1.0), -M_PI / 2, GeomAbs_C2, LocalAnalysis_SecondDerivativeIsNull,
       "one (or both) second derivative is null"},
  };
  for (const Case& aCase : aCases)
  {
    const LocalAnalysis_CurveContinuity anA = curves(anX, 0.0, aCase.second, aCase.parameter, aCase.order);
    EXPECT_FALSE(anA.IsDone());
    EXPECT_EQ(anA.StatusError(), aCase.status);
    EXPECT_THROW(anA.C0Value(), StdFail_NotDone);
    EXPECT_THROW(anA.IsC0(), StdFail_NotDone);
    EXPECT_THROW(anA.ContinuityStatus(), StdFail_NotDone);
    EXPECT_EQ(report(anA), std::string("Problem in the computation \n") + aCase.text + "\n");
  }

  const LocalAnalysis_CurveContinuity aC3 = curves(anX, 0.0, anX, 0.0, GeomAbs_C3);
  EXPECT_TRUE(aC3.IsDone());
  EXPECT_EQ(aC3.ContinuityStatus(), GeomAbs_C3);
  EXPECT_EQ(aC3.C0Value(), 0.0);
  EXPECT_EQ(report(aC3), "");
}

TEST(LocalAnalysis_SurfaceContinuity, CurvatureGapIgnoresTheSideOfTheNormals)
{
  // The same sphere of radius 2, with outward and inward normals: the same
  // surface, so G2 with a gap of 0.
  const LocalAnalysis_SurfaceContinuity aSame(sphere(gp_Pnt(0, 0, 0), 2.0, true), 0.0, 0.0,
                                              sphere(gp_Pnt(0, 0, 0), 2.0, false), 0.0, 0.0, GeomAbs_G2);
  ASSERT_TRUE(aSame.IsDone());
  EXPECT_NEAR(aSame.C0Value(), 0.0, 1e-14);
  EXPECT_NEAR(aSame.G1Angle(), 0.0, 1e-12);
  EXPECT_NEAR(aSame.G2CurvatureGap(), 0.0, 1e-12);
  EXPECT_TRUE(aSame.IsG2());

  // Spheres of radii 2 and 2.0001 touching internally at (2, 0, 0): gap
  // |1/2 - 1/2.0001| / 2 (umbilics, no half-difference), well within 1 % of
  // the mean curvature whichever side both normals face.
  for (const bool isOutward : {true, false})
  {
    const LocalAnalysis_SurfaceContinuity anA(sphere(gp_Pnt(0, 0, 0), 2.0, isOutward), 0.0, 0.0,
                                              sphere(gp_Pnt(-0.0001, 0, 0), 2.0001, isOutward), 0.0, 0.0,
                                              GeomAbs_G2);
    ASSERT_TRUE(anA.IsDone());
    EXPECT_NEAR(anA.G2CurvatureGap(), 0.5 * (0.5 - 1.0 / 2.0001), 1e-12);
    EXPECT_TRUE(anA.IsG2()) << isOutward;
    EXPECT_EQ(report(anA).substr(0, 25), " Continuity Status : G2 \n");
  }

  // A cylinder of radius 1 against its tangent plane: H1 = +-1/2, D1 = 1/2,
  // H2 = D2 = 0, so the gap is 1/4 + 1/4 whatever the directions.
  const Handle(Geom_Surface) aCyl   = new Geom_CylindricalSurface(gp_Ax3(gp::Origin(), gp::DZ(), gp::DX()), 1.0);
  const Handle(Geom_Surface) aPlane = new Geom_Plane(gp_Ax3(gp_Pnt(1, 0, 0), gp::DX(), gp::DY()));
  const LocalAnalysis_SurfaceContinuity aCP(aCyl, 0.0, 0.0, aPlane, 0.0, 0.0, GeomAbs_G2);
  ASSERT_TRUE(aCP.IsDone());
  EXPECT_NEAR(aCP.G2CurvatureGap(), 0.5, 1e-12);
  EXPECT_TRUE(aCP.IsG1());
  EXPECT_FALSE(aCP.IsG2());
}

TEST(LocalAnalysis_SurfaceContinuity, DerivativeMeasuresAndReports)
{
  // A plane and the same plane with its V reversed: the derivatives in V are
  // opposite, and count as aligned.
  gp_Ax3 aReversed(gp::Origin(), gp::DZ(), gp::DX());
  aReversed.YReverse();
  const Handle(Geom_Surface)      aPlane = new Geom_Plane(gp_Ax3(gp::Origin(), gp::DZ(), gp::DX()));
  const Handle(Geom_Surface)      aFlip  = new Geom_Plane(aReversed);
  const LocalAnalysis_SurfaceContinuity aC1(aPlane, 0.3, 0.4, aFlip, 0.3, -0.4, GeomAbs_C1);
  ASSERT_TRUE(aC1.IsDone());
  EXPECT_NEAR(aC1.C1UAngle(), 0.0, 1e-15);
  EXPECT_NEAR(aC1.C1VAngle(), 0.0, 1e-15);
  EXPECT_TRUE(aC1.IsC1());
  EXPECT_EQ(report(aC1), " Continuity Status : C1 \n C0Value = 0\n C1UAngle = 0\n C1URatio = 1\n C1VAngle = 0\n"
                         " C1VRatio = 1\n");

  // Planes have null second derivatives.
  const LocalAnalysis_SurfaceContinuity aC2(aPlane, 0.3, 0.4, aFlip, 0.3, -0.4, GeomAbs_C2);
  EXPECT_FALSE(aC2.IsDone());
  EXPECT_EQ(aC2.StatusError(), LocalAnalysis_SecondDerivativeIsNull);
  EXPECT_EQ(report(aC2), "Problem in the computation \none of the  second derivatives is null\n");

  // Spheres of radii 1 and 2 touching at (1, 0, 0): every derivative of the
  // second is twice the first's, so the ratios are all 1/2 and the second
  // order fails (|1/4 - 1/2| is far beyond the tolerances).
  const LocalAnalysis_SurfaceContinuity aSph(sphere(gp_Pnt(0, 0, 0), 1.0, true), 0.0, 0.0,
                                             sphere(gp_Pnt(-1, 0, 0), 2.0, true), 0.0, 0.0, GeomAbs_C2);
  ASSERT_TRUE(aSph.IsDone());
  for (const double aRatio : {aSph.C1URatio(), aSph.C1VRatio(), aSph.C2URatio(), aSph.C2VRatio()})
    EXPECT_NEAR(aRatio, 0.5, 1e-14);
  EXPECT_TRUE(aSph.IsC1());
  EXPECT_FALSE(aSph.IsC2());
  EXPECT_EQ(report(aSph).substr(0, 25), " Continuity Status : C1 \n");

  // Order G1 ends its report with an empty line; a point 0.5 away is not C0.
  const LocalAnalysis_SurfaceContinuity aG1(aPlane, 0.0, 0.0, aFlip, 0.0, 0.5, GeomAbs_G1);
  EXPECT_EQ(report(aG1), " Continuity Status : NoG0 \n G0Value = 0.5\n G1Angle = 0\n\n");
  const LocalAnalysis_SurfaceContinuity aC0(aPlane, 0.0, 0.0, aFlip, 0.0, 0.5, GeomAbs_C0);
  EXPECT_EQ(report(aC0), " Continuity Status : No C0 \n C0Value = 0.5\n");
}

TEST(LocalAnalysis_SurfaceContinuity, OnCurvesAndByComputeAnalysis)
{
  const Handle(Geom_Surface)  aPlane = new Geom_Plane(gp_Ax3(gp::Origin(), gp::DZ(), gp::DX()));
  const Handle(Geom2d_Curve) aSeg =
      new Geom2d_TrimmedCurve(new Geom2d_Line(gp_Pnt2d(0, 0), gp_Dir2d(1, 0)), 0.0, 1.0);
  for (const double aU : {0.0, 1.0})
  {
    const LocalAnalysis_SurfaceContinuity anA(aSeg, aSeg, aU, aPlane, aPlane, GeomAbs_G1);
    EXPECT_TRUE(anA.IsDone()) << aU;
    EXPECT_TRUE(anA.IsG1());
  }
  const LocalAnalysis_SurfaceContinuity anOut(aSeg, aSeg, 1.5, aPlane, aPlane, GeomAbs_G1);
  EXPECT_FALSE(anOut.IsDone());
  EXPECT_THROW(anOut.G1Angle(), StdFail_NotDone);

  // A failed analysis is not undone by a later one that succeeds.
  LocalAnalysis_SurfaceContinuity aTool;
  EXPECT_TRUE(aTool.IsDone());
  GeomLProp_SLProps aProps1(aPlane, 0.2, 0.2, 2, 1e-9), aProps2(aPlane, 0.2, 0.2, 2, 1e-9);
  aTool.ComputeAnalysis(aProps1, aProps2, GeomAbs_G2);
  ASSERT_TRUE(aTool.IsDone());
  EXPECT_EQ(aTool.G2CurvatureGap(), 0.0);
  aTool.ComputeAnalysis(aProps1, aProps2, GeomAbs_C2);
  EXPECT_FALSE(aTool.IsDone());
  EXPECT_EQ(aTool.StatusError(), LocalAnalysis_SecondDerivativeIsNull);
  aTool.ComputeAnalysis(aProps1, aProps2, GeomAbs_G1);
  EXPECT_FALSE(aTool.IsDone());
}

// Quasi-uniform abscissa: the polygon path on Bezier and B-spline curves
// (ends exact, arcs nearly equal, backward ranges, zero-length fallback),
// the exact path on other curves with its errors, and the count check.
#include <GCPnts_QuasiUniformAbscissa.hxx>
#include <Geom2dAdaptor_Curve.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <Geom_BezierCurve.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Line.hxx>
#include <StdFail_NotDone.hxx>
#include <Standard_ConstructionError.hxx>

#include <gtest/gtest.h>

#include "GCPnts_TestCurves.hxx"

#include <cmath>

using namespace gcpnts_test;

TEST(GCPnts_QuasiUniformAbscissa, BSplineArcsAreNearlyEqual)
{
  GeomAdaptor_Curve aC(MakeBSpline(WavyPoles(10), 3));
  GCPnts_QuasiUniformAbscissa aQ2(aC, 2);
  ASSERT_TRUE(aQ2.IsDone());
  ASSERT_EQ(aQ2.NbPoints(), 2);
  EXPECT_EQ(aQ2.Parameter(1), 0.0);
  EXPECT_EQ(aQ2.Parameter(2), 7.0);

  // On 60 samples, a chord of length h misses its arc by about
  // (k h)^2 / 24 where the curvature is k: a few per cent at the sharpest
  // bends of this curve, far less elsewhere, so each arc stays within 5 %
  // of its share.
  const int                   n = 30;
  GCPnts_QuasiUniformAbscissa aQ(aC, n);
  ASSERT_EQ(aQ.NbPoints(), n);
  const double aShare = SimpsonLength(aC, 0.0, 7.0) / (n - 1);
  for (int i = 1; i < n; ++i)
  {
    EXPECT_LT(aQ.Parameter(i), aQ.Parameter(i + 1));
    EXPECT_NEAR(SimpsonLength(aC, aQ.Parameter(i), aQ.Parameter(i + 1), 200), aShare, 0.05 * aShare) << i;
  }

  // Backward range: parameters descend from U1 to U2 with the same arcs.
  GCPnts_QuasiUniformAbscissa aBack(aC, 12, 6.5, 0.5);
  ASSERT_TRUE(aBack.IsDone());
  EXPECT_EQ(aBack.Parameter(1), 6.5);
  EXPECT_EQ(aBack.Parameter(12), 0.5);
  const double aBackShare = SimpsonLength(aC, 0.5, 6.5) / 11;
  for (int i = 1; i < 12; ++i)
    EXPECT_NEAR(SimpsonLength(aC, aBack.Parameter(i + 1), aBack.Parameter(i), 200), aBackShare,
                0.05 * aBackShare);

  // 2D twin.
  std::vector<gp_Pnt2d> aPoles2d;
  for (const gp_Pnt& aP : WavyPoles(10))
    aPoles2d.emplace_back(aP.X(), aP.Y());
  Geom2dAdaptor_Curve         aC2d(MakeBSpline2d(aPoles2d, 3));
  GCPnts_QuasiUniformAbscissa aQ2d(aC2d, n);
  const double                aShare2d = SimpsonLength(aC2d, 0.0, 7.0) / (n - 1);
  for (int i = 1; i < n; ++i)
    EXPECT_NEAR(SimpsonLength(aC2d, aQ2d.Parameter(i), aQ2d.Parameter(i + 1), 200), aShare2d, 0.05 * aShare2d);
}

TEST(GCPnts_QuasiUniformAbscissa, ZeroLengthPolygonIsUniformInParameter)
{
  // Every pole at the origin: every sample is exactly the origin.
  TColgp_Array1OfPnt aPoles(1, 4);
  aPoles.Init(gp_Pnt(0, 0, 0));
  GeomAdaptor_Curve           aBezier(new Geom_BezierCurve(aPoles));
  GCPnts_QuasiUniformAbscissa aQ(aBezier, 5);
  ASSERT_TRUE(aQ.IsDone());
  for (int i = 1; i <= 5; ++i)
    EXPECT_NEAR(aQ.Parameter(i), 0.25 * (i - 1), 1e-15);

  GeomAdaptor_Curve aC(MakeBSpline(WavyPoles(6), 3));
  aQ.Initialize(aC, 4, 1.5, 1.5);
  ASSERT_TRUE(aQ.IsDone());
  for (int i = 1; i <= 4; ++i)
    EXPECT_EQ(aQ.Parameter(i), 1.5);
}

TEST(GCPnts_QuasiUniformAbscissa, OtherCurvesUseTheExactDistribution)
{
  GeomAdaptor_Curve           aCircle(new Geom_Circle(gp_Ax2(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), 2.0));
  GCPnts_QuasiUniformAbscissa aQ(aCircle, 9, 3.0, 1.0);
  ASSERT_TRUE(aQ.IsDone());
  ASSERT_EQ(aQ.NbPoints(), 9);
  for (int i = 1; i <= 9; ++i)
    EXPECT_NEAR(aQ.Parameter(i), 1.0 + 0.25 * (i - 1), 1e-12);

  // A range of zero length on a line: the exact distribution is not done and
  // its error comes through.
  GeomAdaptor_Curve aLine(new Geom_Line(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0)), 0.0, 4.0);
  try
  {
    aQ.Initialize(aLine, 5, 2.0, 2.0);
    FAIL() << "no exception";
  }
  catch (const StdFail_NotDone& theE)
  {
    EXPECT_STREQ(theE.GetMessageString(), "GCPnts_UniformAbscissa::NbPoints()");
  }
  EXPECT_FALSE(aQ.IsDone());
  EXPECT_EQ(aQ.NbPoints(), 9);
  EXPECT_THROW(aQ.Parameter(1), StdFail_NotDone);

  // Fewer than two points: an error before anything changes.
  GeomAdaptor_Curve           aC(MakeBSpline(WavyPoles(6), 3));
  GCPnts_QuasiUniformAbscissa aR(aC, 3);
  for (const int aBad : {1, 0})
  {
    EXPECT_THROW(aR.Initialize(aC, aBad), Standard_ConstructionError);
    EXPECT_THROW(aR.Initialize(aLine, aBad), Standard_ConstructionError);
  }
  ASSERT_TRUE(aR.IsDone());
  EXPECT_EQ(aR.NbPoints(), 3);
  EXPECT_EQ(aR.Parameter(3), 3.0);

  GCPnts_QuasiUniformAbscissa anEmpty;
  EXPECT_FALSE(anEmpty.IsDone());
  EXPECT_EQ(anEmpty.NbPoints(), 0);
  EXPECT_THROW(anEmpty.Parameter(1), StdFail_NotDone);
}

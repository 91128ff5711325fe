// Parameters at uniform abscissa: by step and by number on lines and
// circles (exact arc lengths), the merge of a short remainder, the general
// walk on a polyline, a helix and cubic B-splines (equal arc lengths), the
// order of the range, degenerate requests and the reuse of one object.
#include <GCPnts_UniformAbscissa.hxx>
#include <Geom2dAdaptor_Curve.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Line.hxx>
#include <StdFail_NotDone.hxx>
#include <Standard_ConstructionError.hxx>

#include <gtest/gtest.h>

#include "GCPnts_TestCurves.hxx"

#include <cmath>
#include <functional>
#include <string>

using namespace gcpnts_test;

namespace
{
std::vector<double> paramsOf(const GCPnts_UniformAbscissa& theU)
{
  std::vector<double> aP;
  for (int i = 1; i <= theU.NbPoints(); ++i)
    aP.push_back(theU.Parameter(i));
  return aP;
}

std::string messageOf(const std::function<void()>& theF)
{
  try
  {
    theF();
  }
  catch (const Standard_Failure& theE)
  {
    return theE.GetMessageString() != nullptr ? theE.GetMessageString() : "<null>";
  }
  return "<none>";
}
} // namespace

TEST(GCPnts_UniformAbscissa, LineByStepMergesOnlyAShortRemainder)
{
  GeomAdaptor_Curve aLine(new Geom_Line(gp_Pnt(1, 2, 3), gp_Dir(0, 1, 0)), 0.0, 10.0);
  struct Case
  {
    double              abscissa;
    std::vector<double> expected;
  };
  const Case aCases[] = {
    {3.0, {0, 3, 6, 9, 10}},       // remainder 1 > 0.3: kept
    {3.3, {0, 3.3, 6.6, 10}},      // remainder 0.1 < 0.33: 9.9 becomes 10
    {2.5, {0, 2.5, 5, 7.5, 10}},   // exact fit
    {15.0, {0, 10}},               // longer than the curve: both ends
    {150.0, {0, 10}},              // more than ten lengths: the first parameter stays
  };
  for (const Case& c : aCases)
  {
    GCPnts_UniformAbscissa aU(aLine, c.abscissa, 1e-9);
    ASSERT_TRUE(aU.IsDone()) << c.abscissa;
    const std::vector<double> aP = paramsOf(aU);
    ASSERT_EQ(aP.size(), c.expected.size()) << c.abscissa;
    for (std::size_t i = 0; i < aP.size(); ++i)
      EXPECT_NEAR(aP[i], c.expected[i], 1e-12) << c.abscissa << " #" << i;
    EXPECT_EQ(aP.back(), 10.0);
  }
}

TEST(GCPnts_UniformAbscissa, CircleByNumberHasExactAngles)
{
  GeomAdaptor_Curve aCircle(new Geom_Circle(gp_Ax2(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), 3.0));
  for (const int n : {2, 3, 7, 40})
  {
    // Given in either order, the table increases from 1 to 4.
    GCPnts_UniformAbscissa aU(aCircle, n, 4.0, 1.0, -1.0);
    ASSERT_TRUE(aU.IsDone());
    ASSERT_EQ(aU.NbPoints(), n);
    for (int i = 1; i < n; ++i)
      EXPECT_NEAR(aU.Parameter(i), 1.0 + 3.0 * (i - 1) / (n - 1), 1e-12);
    EXPECT_EQ(aU.Parameter(n), 4.0);
  }
  // Whole circle by step: arcs of 3 x 0.5.
  GCPnts_UniformAbscissa aU(aCircle, 1.5, 1e-9);
  ASSERT_TRUE(aU.IsDone());
  ASSERT_EQ(aU.NbPoints(), 14); // 2 pi / 0.5 = 12.57: 12 steps and a remainder of 0.28 rad
  EXPECT_NEAR(aU.Parameter(13), 6.0, 1e-12);
  EXPECT_EQ(aU.Parameter(14), 2.0 * M_PI);
}

TEST(GCPnts_UniformAbscissa, GeneralWalkKeepsEqualArcLengths)
{
  // The polyline has C1 breaks: general walk, no merge of the remainder.
  GeomAdaptor_Curve      aPolyline(MakeBSpline(PolylinePoles(), 1));
  GCPnts_UniformAbscissa aU(aPolyline, 3.3, 1e-9);
  ASSERT_TRUE(aU.IsDone());
  ASSERT_EQ(aU.NbPoints(), 8);
  for (int i = 1; i <= 7; ++i)
    EXPECT_NEAR(aU.Parameter(i), PolylineParameter(3.3 * (i - 1)), 1e-8) << i;
  EXPECT_EQ(aU.Parameter(8), 4.0);

  // A helix: equal steps in parameter, longer abscissa than the curve gives
  // both ends.
  HelixAdaptor aHelix(2.0, 1.5, 0.0, 4.0); // speed 2.5, length 10
  GCPnts_UniformAbscissa aH(aHelix, 2.0, 1e-9);
  ASSERT_TRUE(aH.IsDone());
  ASSERT_EQ(aH.NbPoints(), 6);
  for (int i = 1; i <= 6; ++i)
    EXPECT_NEAR(aH.Parameter(i), 0.8 * (i - 1), 1e-8);
  GCPnts_UniformAbscissa aLong(aHelix, 12.0, 1e-9);
  ASSERT_TRUE(aLong.IsDone());
  ASSERT_EQ(aLong.NbPoints(), 2);
  EXPECT_EQ(aLong.Parameter(1), 0.0);
  EXPECT_EQ(aLong.Parameter(2), 4.0);

  // Cubic B-splines, 3D by number and 2D by step on a sub-range: the arc
  // between consecutive parameters is the abscissa.
  GeomAdaptor_Curve      aC(MakeBSpline(WavyPoles(10), 3));
  const int              n = 25;
  GCPnts_UniformAbscissa aB(aC, n, 1e-9);
  ASSERT_TRUE(aB.IsDone());
  ASSERT_EQ(aB.NbPoints(), n);
  const double L = SimpsonLength(aC, 0.0, 7.0);
  EXPECT_EQ(aB.Parameter(1), 0.0);
  EXPECT_EQ(aB.Parameter(n), 7.0);
  for (int i = 1; i < n; ++i)
    EXPECT_NEAR(SimpsonLength(aC, aB.Parameter(i), aB.Parameter(i + 1), 2000), L / (n - 1), 1e-7) << i;

  std::vector<gp_Pnt2d> aPoles2d;
  for (const gp_Pnt& aP : WavyPoles(8))
    aPoles2d.emplace_back(aP.X(), aP.Y());
  Geom2dAdaptor_Curve    aC2d(MakeBSpline2d(aPoles2d, 3));
  GCPnts_UniformAbscissa aB2d(aC2d, 0.4, 4.5, 0.5, 1e-9);
  ASSERT_TRUE(aB2d.IsDone());
  const int m = aB2d.NbPoints();
  EXPECT_EQ(aB2d.Parameter(1), 0.5);
  EXPECT_EQ(aB2d.Parameter(m), 4.5);
  for (int i = 1; i < m - 1; ++i)
    EXPECT_NEAR(SimpsonLength(aC2d, aB2d.Parameter(i), aB2d.Parameter(i + 1), 2000), 0.4, 1e-7) << i;
  const double aLast = SimpsonLength(aC2d, aB2d.Parameter(m - 1), 4.5, 2000);
  EXPECT_GT(aLast, 0.0);
  EXPECT_LE(aLast, 0.4 + 1e-7);
  EXPECT_NEAR((m - 2) * 0.4 + aLast, SimpsonLength(aC2d, 0.5, 4.5), 1e-7);
}

TEST(GCPnts_UniformAbscissa, DegenerateRequests)
{
  GeomAdaptor_Curve aLine(new Geom_Line(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0)), 0.0, 10.0);

  for (const double anAbscissa : {0.0, -2.0, 1e-300})
  {
    GCPnts_UniformAbscissa aU(aLine, anAbscissa, 1e-9);
    EXPECT_FALSE(aU.IsDone()) << anAbscissa;
    EXPECT_EQ(messageOf([&] { aU.NbPoints(); }), "GCPnts_UniformAbscissa::NbPoints()");
    EXPECT_EQ(messageOf([&] { aU.Parameter(1); }), "GCPnts_UniformAbscissa::Parameter()");
  }
  // A range no longer than Precision::Confusion(), by step and by number.
  EXPECT_FALSE(GCPnts_UniformAbscissa(aLine, 1.0, 3.0, 3.0 + 5e-8, 1e-9).IsDone());
  EXPECT_FALSE(GCPnts_UniformAbscissa(aLine, 5, 3.0, 3.0, 1e-9).IsDone());
  GeomAdaptor_Curve aPointSpline(MakeBSpline(std::vector<gp_Pnt>(6, gp_Pnt(1, 2, 3)), 3));
  EXPECT_FALSE(GCPnts_UniformAbscissa(aPointSpline, 4, 1e-9).IsDone());

  // Fewer than two points: an error, the object keeps its result.
  GCPnts_UniformAbscissa aU(aLine, 3, 1e-9);
  EXPECT_THROW(aU.Initialize(aLine, 1, 1e-9), Standard_ConstructionError);
  EXPECT_THROW(GCPnts_UniformAbscissa(aLine, 0, 1e-9), Standard_ConstructionError);
  ASSERT_TRUE(aU.IsDone());
  EXPECT_EQ(aU.NbPoints(), 3);
  EXPECT_EQ(aU.Parameter(2), 5.0);

  // Reused for more, then fewer points.
  aU.Initialize(aLine, 30, 1e-9);
  EXPECT_EQ(aU.NbPoints(), 30);
  aU.Initialize(aLine, 0.5, 2.0, 4.0, 1e-9);
  ASSERT_EQ(aU.NbPoints(), 5);
  EXPECT_NEAR(aU.Parameter(4), 3.5, 1e-12);
  EXPECT_EQ(aU.Parameter(5), 4.0);
}

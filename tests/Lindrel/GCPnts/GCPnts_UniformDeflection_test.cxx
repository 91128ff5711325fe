// Points within a chordal deflection: two points for straight curves, the
// circle's equal steps against its closed-form sagitta, walks on B-splines
// (also cut at C2 breaks) and a helix checked by dense sampling of every
// span, the end adjustment, reversed ranges, plane curves and a
// non-positive deflection.
#include <GCPnts_UniformDeflection.hxx>
#include <Geom2dAdaptor_Curve.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <Geom_BezierCurve.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Line.hxx>
#include <StdFail_NotDone.hxx>

#include <gtest/gtest.h>

#include "GCPnts_TestCurves.hxx"

#include <cmath>

using namespace gcpnts_test;

namespace
{
std::vector<double> paramsOf(const GCPnts_UniformDeflection& theU)
{
  std::vector<double> aP;
  for (int i = 1; i <= theU.NbPoints(); ++i)
    aP.push_back(theU.Parameter(i));
  return aP;
}

// Every parameter is paired with its own point and the table increases.
template <class TheCurve>
void expectPaired(const TheCurve& theC, const GCPnts_UniformDeflection& theU)
{
  for (int i = 1; i <= theU.NbPoints(); ++i)
  {
    EXPECT_LT(theU.Value(i).Distance(PointOf(theC, theU.Parameter(i))), 1e-12) << i;
    if (i > 1)
    {
      EXPECT_LT(theU.Parameter(i - 1), theU.Parameter(i)) << i;
    }
  }
}
} // namespace

TEST(GCPnts_UniformDeflection, StraightCurvesGiveTheirEnds)
{
  GeomAdaptor_Curve  aLine(new Geom_Line(gp_Pnt(1, 2, 3), gp_Dir(0, 1, 0)), -2.0, 5.0);
  TColgp_Array1OfPnt aTwo(1, 2);
  aTwo(1) = gp_Pnt(0, 0, 0);
  aTwo(2) = gp_Pnt(1, 1, 1);
  TColStd_Array1OfReal aW(1, 2);
  aW(1) = 1.0;
  aW(2) = 3.0;
  GeomAdaptor_Curve aBezier(new Geom_BezierCurve(aTwo, aW));
  GeomAdaptor_Curve aSpline(MakeBSpline({gp_Pnt(0, 0, 0), gp_Pnt(4, 0, 3)}, 1));
  for (Adaptor3d_Curve* aC : {static_cast<Adaptor3d_Curve*>(&aLine), static_cast<Adaptor3d_Curve*>(&aBezier),
                              static_cast<Adaptor3d_Curve*>(&aSpline)})
  {
    GCPnts_UniformDeflection aU(*aC, 1e-6, aC->LastParameter(), aC->FirstParameter(), Standard_True);
    ASSERT_TRUE(aU.IsDone());
    EXPECT_EQ(paramsOf(aU), (std::vector<double>{aC->FirstParameter(), aC->LastParameter()}));
    expectPaired(*aC, aU);
  }
}

TEST(GCPnts_UniformDeflection, CircleStepsHoldTheSagitta)
{
  const double      R = 3.0;
  GeomAdaptor_Curve aCircle(new Geom_Circle(gp_Ax2(gp_Pnt(1, 1, 1), gp_Dir(1, 2, 2)), R));
  // A deflection at least the radius: steps of pi at most, 4 points.
  GCPnts_UniformDeflection aCoarse(aCircle, 5.0, Standard_False);
  ASSERT_EQ(aCoarse.NbPoints(), 4);
  for (int i = 1; i <= 4; ++i)
    EXPECT_NEAR(aCoarse.Parameter(i), 2.0 * M_PI * (i - 1) / 3.0, 1e-12);
  EXPECT_EQ(aCoarse.Parameter(4), 2.0 * M_PI);

  for (const double D : {0.5, 0.01, 1e-4})
  {
    GCPnts_UniformDeflection aU(aCircle, D, 2.5, 0.5, Standard_True);
    ASSERT_TRUE(aU.IsDone());
    const int n = aU.NbPoints();
    // The fewest equal steps whose sagitta R (1 - cos(a / 2)) is within D.
    const double aMax = 2.0 * std::acos(1.0 - D / R);
    EXPECT_EQ(n - 1, static_cast<int>(2.0 / aMax) + 1) << D;
    for (int i = 1; i < n; ++i)
    {
      const double a = aU.Parameter(i + 1) - aU.Parameter(i);
      EXPECT_NEAR(a, 2.0 / (n - 1), 1e-12);
      EXPECT_LE(R * (1.0 - std::cos(a / 2.0)), D);
    }
    EXPECT_EQ(aU.Parameter(1), 0.5);
    EXPECT_EQ(aU.Parameter(n), 2.5);
    expectPaired(aCircle, aU);
  }
}

TEST(GCPnts_UniformDeflection, WalksHoldTheDeflection)
{
  GeomAdaptor_Curve aSpline(MakeBSpline(WavyPoles(12), 3));
  // Double knots: C1 only, so the walk is cut at every inner knot.
  GeomAdaptor_Curve  aBroken(MakeBSpline(WavyPoles(10), 3, 2));
  HelixAdaptor       aHelix(1.5, 0.4, -3.0, 9.0);
  std::vector<gp_Pnt2d> aPoles2d;
  for (const gp_Pnt& aP : WavyPoles(9))
    aPoles2d.emplace_back(aP.X(), aP.Y());
  Geom2dAdaptor_Curve aPlane(MakeBSpline2d(aPoles2d, 3));
  ASSERT_EQ(aBroken.NbIntervals(GeomAbs_C2), 4);

  for (const double D : {0.05, 0.002})
  {
    GCPnts_UniformDeflection aU(aSpline, D, Standard_True);
    ASSERT_TRUE(aU.IsDone());
    EXPECT_LE(MaxChordDeviation(aSpline, paramsOf(aU)), D);
    expectPaired(aSpline, aU);

    GCPnts_UniformDeflection aB(aBroken, D, 3.5, 0.25, Standard_True);
    ASSERT_TRUE(aB.IsDone());
    const std::vector<double> aP = paramsOf(aB);
    EXPECT_EQ(aP.front(), 0.25);
    EXPECT_EQ(aP.back(), 3.5);
    for (const double aKnot : {1.0, 2.0, 3.0})
      EXPECT_EQ(std::count(aP.begin(), aP.end(), aKnot), 1) << aKnot;
    EXPECT_LE(MaxChordDeviation(aBroken, aP), D);
    expectPaired(aBroken, aB);

    GCPnts_UniformDeflection aH(aHelix, D, Standard_True);
    EXPECT_LE(MaxChordDeviation(aHelix, paramsOf(aH)), D);

    GCPnts_UniformDeflection a2d(aPlane, D, Standard_True);
    ASSERT_TRUE(a2d.IsDone());
    EXPECT_LE(MaxChordDeviation(aPlane, paramsOf(a2d)), D);
    for (int i = 1; i <= a2d.NbPoints(); ++i)
      EXPECT_EQ(a2d.Value(i).Z(), 0.0);
    expectPaired(aPlane, a2d);
  }
}

TEST(GCPnts_UniformDeflection, EndOnAnInnerBoundIsEvenedOut)
{
  // Ub on the inner bound 2: the empty interval [2, 2] is walked too, and
  // the point before the end moves to the middle of the last two intervals.
  GeomAdaptor_Curve        aBroken(MakeBSpline(WavyPoles(10), 3, 2));
  GCPnts_UniformDeflection aU(aBroken, 0.01, 0.0, 2.0, Standard_True);
  ASSERT_TRUE(aU.IsDone());
  const std::vector<double> aP = paramsOf(aU);
  const std::size_t         n  = aP.size();
  ASSERT_GE(n, 3u);
  EXPECT_EQ(aP[n - 1], 2.0);
  EXPECT_DOUBLE_EQ(aP[n - 2], 0.5 * (aP[n - 3] + 2.0));
  EXPECT_LE(MaxChordDeviation(aBroken, aP), 0.01);
  expectPaired(aBroken, aU);
}

TEST(GCPnts_UniformDeflection, NonPositiveDeflectionIsNotDone)
{
  GeomAdaptor_Curve aSpline(MakeBSpline(WavyPoles(6), 3));
  GeomAdaptor_Curve aCircle(new Geom_Circle(gp_Ax2(), 1.0));
  for (const double D : {0.0, -0.01})
  {
    for (Adaptor3d_Curve* aC : {static_cast<Adaptor3d_Curve*>(&aSpline), static_cast<Adaptor3d_Curve*>(&aCircle)})
    {
      GCPnts_UniformDeflection aU(*aC, D, Standard_True);
      EXPECT_FALSE(aU.IsDone());
      EXPECT_THROW(aU.NbPoints(), StdFail_NotDone);
      EXPECT_THROW(aU.Parameter(1), StdFail_NotDone);
      try
      {
        aU.Value(1);
        ADD_FAILURE() << "no exception";
      }
      catch (const StdFail_NotDone& theE)
      {
        EXPECT_STREQ(theE.GetMessageString(), "GCPnts_UniformAbscissa::Parameter()");
      }
    }
  }
  EXPECT_FALSE(GCPnts_UniformDeflection().IsDone());

  // A point-like B-spline ends, from its first parameter to its last.
  GeomAdaptor_Curve        aPoint(MakeBSpline(std::vector<gp_Pnt>(7, gp_Pnt(1, 2, 3)), 3));
  GCPnts_UniformDeflection aU(aPoint, 0.01, Standard_True);
  ASSERT_TRUE(aU.IsDone());
  EXPECT_EQ(aU.Parameter(1), 0.0);
  EXPECT_EQ(aU.Parameter(aU.NbPoints()), 4.0);
}

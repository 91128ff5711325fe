// Tangential deflection: lines split evenly, circles by equal steps within
// both limits (closed-form sagitta and angle), the arc step rule, walks on
// B-splines, a helix, an ellipse arc and a plane curve whose chords are
// checked by dense sampling and whose successive chords are checked against
// the angular limit, straight and point-like B-splines, the minimum count,
// AddPoint and the errors.
#include <GCPnts_TangentialDeflection.hxx>
#include <Geom2dAdaptor_Curve.hxx>
#include <Geom2d_Ellipse.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <Geom_BezierCurve.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Ellipse.hxx>
#include <Geom_Line.hxx>
#include <Standard_ConstructionError.hxx>

#include <gtest/gtest.h>

#include "GCPnts_TestCurves.hxx"

#include <cmath>

using namespace gcpnts_test;

namespace
{
std::vector<double> paramsOf(const GCPnts_TangentialDeflection& theT)
{
  std::vector<double> aP;
  for (int i = 1; i <= theT.NbPoints(); ++i)
    aP.push_back(theT.Parameter(i));
  return aP;
}

// The largest turn between successive chords.
double maxTurn(const GCPnts_TangentialDeflection& theT)
{
  double aMax = 0.0;
  for (int i = 2; i < theT.NbPoints(); ++i)
  {
    const gp_Vec A(theT.Value(i - 1), theT.Value(i)), B(theT.Value(i), theT.Value(i + 1));
    if (A.Magnitude() > 1e-9 && B.Magnitude() > 1e-9)
      aMax = std::max(aMax, A.Angle(B));
  }
  return aMax;
}

template <class TheCurve>
void expectPaired(const TheCurve& theC, const GCPnts_TangentialDeflection& theT)
{
  for (int i = 1; i <= theT.NbPoints(); ++i)
  {
    EXPECT_LT(theT.Value(i).Distance(PointOf(theC, theT.Parameter(i))), 1e-12) << i;
    if (i > 1)
    {
      EXPECT_LT(theT.Parameter(i - 1), theT.Parameter(i)) << i;
    }
  }
}
} // namespace

TEST(GCPnts_TangentialDeflection, LinesAreSplitEvenly)
{
  GeomAdaptor_Curve           aLine(new Geom_Line(gp_Pnt(1, 2, 3), gp_Dir(1, 0, 0)), -1.0, 4.0);
  GCPnts_TangentialDeflection aTwo(aLine, 0.1, 0.01, 2, 1e-9, 1e-7);
  EXPECT_EQ(paramsOf(aTwo), (std::vector<double>{-1.0, 4.0}));
  GCPnts_TangentialDeflection aSix(aLine, 4.0, -1.0, 0.1, 0.01, 5, 1e-9, 1e-7);
  ASSERT_EQ(aSix.NbPoints(), 6);
  for (int i = 1; i <= 6; ++i)
    EXPECT_NEAR(aSix.Parameter(i), -1.0 + (i - 1), 1e-12);
  EXPECT_EQ(aSix.Parameter(6), 4.0);

  // A two-pole Bezier curve, and a cubic B-spline whose poles lie on a line
  // unevenly: both sampled as lines.
  TColgp_Array1OfPnt aPoles(1, 2);
  aPoles(1) = gp_Pnt(0, 0, 0);
  aPoles(2) = gp_Pnt(1, 2, 2);
  GeomAdaptor_Curve aSegment(new Geom_BezierCurve(aPoles));
  EXPECT_EQ(paramsOf(GCPnts_TangentialDeflection(aSegment, 0.1, 0.01, 2, 1e-9, 1e-7)),
            (std::vector<double>{0.0, 1.0}));
  std::vector<gp_Pnt> aCollinear;
  for (const double x : {0.0, 0.1, 0.5, 0.6, 2.0, 2.2, 3.0, 5.0})
    aCollinear.emplace_back(x, 2.0 * x, -x);
  GeomAdaptor_Curve aStraight(MakeBSpline(aCollinear, 3));
  EXPECT_EQ(paramsOf(GCPnts_TangentialDeflection(aStraight, 0.1, 0.01, 2, 1e-9, 1e-7)),
            (std::vector<double>{0.0, 5.0}));

  // A point-like B-spline: its two ends, whatever the minimum count.
  GeomAdaptor_Curve aPoint(MakeBSpline(std::vector<gp_Pnt>(6, gp_Pnt(1, 1, 1)), 3));
  EXPECT_EQ(paramsOf(GCPnts_TangentialDeflection(aPoint, 0.1, 0.01, 10, 1e-9, 1e-7)),
            (std::vector<double>{0.0, 3.0}));
}

TEST(GCPnts_TangentialDeflection, ArcAngularStepRule)
{
  struct Case
  {
    double r, chordal, angular, shortest, expected;
  };
  const Case aCases[] = {
    {10.0, 0.1, 0.5, 1e-7, 2.0 * std::acos(0.99)}, // the chordal limit decides
    {10.0, 0.1, 0.1, 1e-7, 0.1},                   // the angular limit decides
    {10.0, 0.1, 0.1, 3.0, 0.3},                    // one step at least 3 long
    {10.0, 0.1, 0.1, 100.0, M_PI / 2.0},           // but never beyond a quarter turn
    {2.0, 5.0, 4.0, 1e-7, M_PI},                   // a deflection beyond the radius
    {1e-8, 0.1, 0.5, 1.0, 0.5},                    // a radius below the confusion
  };
  for (const Case& c : aCases)
    EXPECT_NEAR(GCPnts_TangentialDeflection::ArcAngularStep(c.r, c.chordal, c.angular, c.shortest), c.expected,
                1e-15)
      << c.r << " " << c.chordal << " " << c.angular << " " << c.shortest;
  try
  {
    GCPnts_TangentialDeflection::ArcAngularStep(-1.0, 0.1, 0.1, 0.0);
    FAIL() << "no exception";
  }
  catch (const Standard_ConstructionError& theE)
  {
    EXPECT_STREQ(theE.GetMessageString(), "Negative radius");
  }
}

TEST(GCPnts_TangentialDeflection, CircleStepsRespectBothLimits)
{
  const double      R = 10.0;
  GeomAdaptor_Curve aCircle(new Geom_Circle(gp_Ax2(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), R));
  struct Case
  {
    double chordal, angular;
    int    minCount, expected;
  };
  // 2 acos(0.99) = 0.28308 goes 22.2 times into 2 pi: 23 equal steps.
  const Case aCases[] = {{0.1, 0.5, 2, 24}, {0.1, 0.5, 23, 24}, {0.1, 0.5, 40, 40}, {5.0, 0.2, 2, 33}};
  for (const Case& c : aCases)
  {
    GCPnts_TangentialDeflection aT(aCircle, c.angular, c.chordal, c.minCount, 1e-9, 1e-7);
    ASSERT_EQ(aT.NbPoints(), c.expected) << c.chordal << " " << c.minCount;
    for (int i = 1; i < aT.NbPoints(); ++i)
    {
      const double a = aT.Parameter(i + 1) - aT.Parameter(i);
      EXPECT_NEAR(a, 2.0 * M_PI / (c.expected - 1), 1e-12);
      EXPECT_LE(R * (1.0 - std::cos(a / 2.0)), c.chordal);
      EXPECT_LE(a, c.angular);
    }
    EXPECT_EQ(aT.Parameter(aT.NbPoints()), 2.0 * M_PI);
    expectPaired(aCircle, aT);
  }
}

TEST(GCPnts_TangentialDeflection, WalksRespectBothLimits)
{
  GeomAdaptor_Curve  aSpline(MakeBSpline(WavyPoles(12), 3));
  GeomAdaptor_Curve  aBroken(MakeBSpline(WavyPoles(10), 3, 2));
  HelixAdaptor       aHelix(2.0, 0.5, 0.0, 15.0);
  GeomAdaptor_Curve  anEllipse(new Geom_Ellipse(gp_Ax2(gp_Pnt(1, 1, 1), gp_Dir(1, 1, 0)), 5.0, 1.0), 0.5, 5.5);
  Geom2dAdaptor_Curve aPlane(new Geom2d_Ellipse(gp_Ax22d(gp_Pnt2d(0, 0), gp_Dir2d(1, 1)), 4.0, 0.5));
  struct Limits
  {
    double angular, chordal;
  };
  for (const Limits& l : {Limits{0.5, 0.05}, Limits{0.1, 0.05}, Limits{1.0, 0.001}, Limits{0.05, 0.001}})
  {
    // The middle of each chord is held within the chordal limit, and the
    // turn between its half-chords within half the angular one.  Between
    // the samples the curve may stray a few per cent further.  The turn
    // from one chord to the next is the mean of the two chords' own turns
    // on a circle (checked exactly above); where the curvature changes
    // fast, most of all across the curvature jumps of the double knots,
    // it exceeds the limit by up to 30 %.
    const double D = 1.05 * l.chordal, A = 1.3 * l.angular;
    GCPnts_TangentialDeflection aS(aSpline, l.angular, l.chordal, 2, 1e-9, 1e-7);
    EXPECT_LE(MaxChordDeviation(aSpline, paramsOf(aS)), D) << l.angular << " " << l.chordal;
    EXPECT_LE(maxTurn(aS), A) << l.angular << " " << l.chordal;
    expectPaired(aSpline, aS);

    GCPnts_TangentialDeflection aB(aBroken, 3.5, 0.5, l.angular, l.chordal, 2, 1e-9, 1e-7);
    EXPECT_EQ(aB.Parameter(1), 0.5);
    EXPECT_EQ(aB.Parameter(aB.NbPoints()), 3.5);
    EXPECT_LE(MaxChordDeviation(aBroken, paramsOf(aB)), D);
    EXPECT_LE(maxTurn(aB), A);
    expectPaired(aBroken, aB);

    GCPnts_TangentialDeflection aH(aHelix, l.angular, l.chordal, 2, 1e-9, 1e-7);
    EXPECT_LE(MaxChordDeviation(aHelix, paramsOf(aH)), D);
    EXPECT_LE(maxTurn(aH), A);

    GCPnts_TangentialDeflection anE(anEllipse, l.angular, l.chordal, 2, 1e-9, 1e-7);
    EXPECT_LE(MaxChordDeviation(anEllipse, paramsOf(anE)), D);
    EXPECT_LE(maxTurn(anE), A);

    GCPnts_TangentialDeflection a2d(aPlane, l.angular, l.chordal, 2, 1e-9, 1e-7);
    EXPECT_LE(MaxChordDeviation(aPlane, paramsOf(a2d)), D);
    EXPECT_LE(maxTurn(a2d), A);
    for (int i = 1; i <= a2d.NbPoints(); ++i)
      EXPECT_EQ(a2d.Value(i).Z(), 0.0);
    expectPaired(aPlane, a2d);
  }
}

TEST(GCPnts_TangentialDeflection, MinimumCountFillsEveryInterval)
{
  // A gentle ellipse arc within loose limits needs few points; a minimum of
  // 10 asks for 9, reached by halving every interval until there are.
  GeomAdaptor_Curve           anArc(new Geom_Ellipse(gp_Ax2(), 3.0, 2.0), 0.0, 0.6);
  GCPnts_TangentialDeflection aFew(anArc, 1.0, 0.5, 2, 1e-9, 1e-7);
  const int                   m = aFew.NbPoints();
  ASSERT_LT(m, 9);
  int aExpected = m;
  while (aExpected < 9)
    aExpected = 2 * aExpected - 1;
  GCPnts_TangentialDeflection aMany(anArc, 1.0, 0.5, 10, 1e-9, 1e-7);
  ASSERT_EQ(aMany.NbPoints(), aExpected);
  // Every parameter of the first result is still there, the others halve
  // its intervals.
  const int aSplit = (aExpected - 1) / (m - 1);
  for (int i = 1; i <= m; ++i)
    EXPECT_NEAR(aMany.Parameter(1 + (i - 1) * aSplit), aFew.Parameter(i), 1e-15);
  expectPaired(anArc, aMany);
}

TEST(GCPnts_TangentialDeflection, AddPointAndErrors)
{
  GeomAdaptor_Curve           aLine(new Geom_Line(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0)), 0.0, 4.0);
  GCPnts_TangentialDeflection aT(aLine, 0.1, 0.01, 4, 1e-9, 1e-7); // 0 1 2 3 4
  ASSERT_EQ(aT.NbPoints(), 5);
  EXPECT_EQ(aT.AddPoint(gp_Pnt(9, 9, 9), 2.0 + 5e-10, Standard_False), 3);
  EXPECT_EQ(aT.Value(3).X(), 2.0);
  EXPECT_EQ(aT.AddPoint(gp_Pnt(9, 9, 9), 2.0 - 5e-10, Standard_True), 3);
  EXPECT_EQ(aT.Value(3).X(), 9.0);
  EXPECT_EQ(aT.Parameter(3), 2.0 - 5e-10);
  EXPECT_EQ(aT.AddPoint(gp_Pnt(2.5, 0, 0), 2.5, Standard_True), 4);
  EXPECT_EQ(aT.AddPoint(gp_Pnt(7, 0, 0), 7.0, Standard_True), 7);
  EXPECT_EQ(aT.AddPoint(gp_Pnt(-1, 0, 0), -1.0, Standard_True), 1);
  EXPECT_EQ(paramsOf(aT), (std::vector<double>{-1.0, 0.0, 1.0, 2.0 - 5e-10, 2.5, 3.0, 4.0, 7.0}));

  // The errors leave the previous result.
  GCPnts_TangentialDeflection aU(aLine, 0.1, 0.01, 2, 1e-9, 1e-7);
  struct Bad
  {
    double angular, chordal, paramTol;
  };
  for (const Bad& b : {Bad{0.1, 1e-7, 1e-9}, Bad{1e-12, 0.1, 1e-9}, Bad{0.1, -1.0, 1e-9}})
  {
    try
    {
      aU.Initialize(aLine, b.angular, b.chordal, 2, b.paramTol, 1e-7);
      ADD_FAILURE() << "no exception";
    }
    catch (const Standard_ConstructionError& theE)
    {
      EXPECT_STREQ(theE.GetMessageString(), "GCPnts_TangentialDeflection::Initialize - Zero Deflection");
    }
  }
  for (const double aParamTol : {0.0, -1e-9})
    EXPECT_THROW(aU.Initialize(aLine, 0.1, 0.01, 2, aParamTol, 1e-7), Standard_ConstructionError);
  EXPECT_EQ(paramsOf(aU), (std::vector<double>{0.0, 4.0}));
}

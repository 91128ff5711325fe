// Curve lengths and points at arc length through the front: closed forms of
// constant-speed curves, B-splines measured interval by interval (a
// polyline, a quadratic arc), round trips on a cubic B-spline, interval
// bounds hit exactly, backward walks, the ends of a non-periodic curve, and
// degenerate curves.
#include <GCPnts_AbscissaPoint.hxx>
#include <Geom2dAdaptor_Curve.hxx>
#include <Geom2d_Circle.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BezierCurve.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Ellipse.hxx>
#include <Geom_Line.hxx>
#include <StdFail_NotDone.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <Standard_ConstructionError.hxx>

#include <gtest/gtest.h>

#include "GCPnts_TestCurves.hxx"

#include <cmath>

using namespace gcpnts_test;

namespace
{
const gp_Ax2 THE_FRAME(gp_Pnt(1.0, -2.0, 0.5), gp_Dir(0.0, 1.0, 1.0), gp_Dir(1.0, 0.0, 0.0));

// The length of the quadratic Bezier curve P0 P1 P2 on [0, 1]: its speed is
// sqrt(A t^2 + B t + C), integrated in closed form.
double quadraticBezierLength(const gp_Pnt& P0, const gp_Pnt& P1, const gp_Pnt& P2)
{
  const gp_Vec a(P0, P1);
  const gp_Vec b = gp_Vec(P1, P2) - a;
  const double A = 4.0 * b.SquareMagnitude(), B = 8.0 * a.Dot(b), C = 4.0 * a.SquareMagnitude();
  auto         F = [&](const double t) {
    const double q = std::sqrt(A * t * t + B * t + C);
    return (2.0 * A * t + B) * q / (4.0 * A)
           + (4.0 * A * C - B * B) / (8.0 * std::pow(A, 1.5)) * std::log(2.0 * std::sqrt(A) * q + 2.0 * A * t + B);
  };
  return F(1.0) - F(0.0);
}
} // namespace

TEST(GCPnts_AbscissaPoint, LengthsInClosedForm)
{
  GeomAdaptor_Curve aLine(new Geom_Line(gp_Pnt(1, 2, 3), gp_Dir(0, 0, 1)), -3.0, 4.0);
  EXPECT_DOUBLE_EQ(GCPnts_AbscissaPoint::Length(aLine), 7.0);
  EXPECT_DOUBLE_EQ(GCPnts_AbscissaPoint::Length(aLine, 2.0, -1.0), 3.0);

  GeomAdaptor_Curve aCircle(new Geom_Circle(THE_FRAME, 2.5));
  EXPECT_DOUBLE_EQ(GCPnts_AbscissaPoint::Length(aCircle, 0.5, 2.0), 3.75);
  Geom2dAdaptor_Curve aCircle2d(new Geom2d_Circle(gp_Ax22d(gp_Pnt2d(1, 1), gp_Dir2d(1, 0)), 0.5));
  EXPECT_DOUBLE_EQ(GCPnts_AbscissaPoint::Length(aCircle2d, 1e-9), M_PI);

  TColgp_Array1OfPnt aTwo(1, 2);
  aTwo(1) = gp_Pnt(0, 0, 0);
  aTwo(2) = gp_Pnt(2, 3, 6);
  GeomAdaptor_Curve aSegment(new Geom_BezierCurve(aTwo));
  EXPECT_DOUBLE_EQ(GCPnts_AbscissaPoint::Length(aSegment), 7.0);

  const HelixAdaptor aHelixC(2.0, 1.5, -1.0, 3.0);
  HelixAdaptor&      aHelix = const_cast<HelixAdaptor&>(aHelixC);
  EXPECT_NEAR(GCPnts_AbscissaPoint::Length(aHelix), 4.0 * 2.5, 1e-12);

  GeomAdaptor_Curve aPolyline(MakeBSpline(PolylinePoles(), 1));
  ASSERT_EQ(aPolyline.NbIntervals(GeomAbs_CN), 4);
  EXPECT_NEAR(GCPnts_AbscissaPoint::Length(aPolyline), 20.0, 1e-12);
  EXPECT_NEAR(GCPnts_AbscissaPoint::Length(aPolyline, 3.5, 0.5), 2.5 + 12.0 + 1.0 + 1.0, 1e-12);
  EXPECT_NEAR(GCPnts_AbscissaPoint::Length(aPolyline, 1.25, 1.75, 1e-10), 6.0, 1e-12);

  const gp_Pnt      P0(0, 0, 0), P1(2, 3, 1), P2(5, -1, 2);
  TColgp_Array1OfPnt aThree(1, 3);
  aThree(1) = P0;
  aThree(2) = P1;
  aThree(3) = P2;
  GeomAdaptor_Curve aQuad(new Geom_BezierCurve(aThree));
  const double      aExact = quadraticBezierLength(P0, P1, P2);
  EXPECT_NEAR(GCPnts_AbscissaPoint::Length(aQuad, 1e-12), aExact, 1e-10 * aExact);
  // The fixed rule has order 4 on a degree-2 Bezier curve.
  EXPECT_NEAR(GCPnts_AbscissaPoint::Length(aQuad), aExact, 1e-3 * aExact);
}

TEST(GCPnts_AbscissaPoint, ConstantSpeedCurvesAnswerInClosedForm)
{
  GeomAdaptor_Curve aLine(new Geom_Line(gp_Pnt(1, 2, 3), gp_Dir(1, 0, 0)), -3.0, 4.0);
  EXPECT_DOUBLE_EQ(GCPnts_AbscissaPoint(aLine, 2.5, 1.0).Parameter(), 3.5);
  EXPECT_DOUBLE_EQ(GCPnts_AbscissaPoint(aLine, -2.5, 1.0, 0.0, 1e-9).Parameter(), -1.5);

  GeomAdaptor_Curve aCircle(new Geom_Circle(THE_FRAME, 4.0));
  EXPECT_DOUBLE_EQ(GCPnts_AbscissaPoint(aCircle, 2.0, 1.0).Parameter(), 1.5);
  EXPECT_DOUBLE_EQ(GCPnts_AbscissaPoint(1e-9, aCircle, -2.0, 1.0).Parameter(), 0.5);

  TColgp_Array1OfPnt aTwo(1, 2);
  aTwo(1) = gp_Pnt(0, 0, 0);
  aTwo(2) = gp_Pnt(2, 3, 6);
  GeomAdaptor_Curve aSegment(new Geom_BezierCurve(aTwo));
  EXPECT_DOUBLE_EQ(GCPnts_AbscissaPoint(aSegment, 3.5, 0.25, 0.3).Parameter(), 0.75);

  // Within Precision::Confusion() of 0, the plain search answers U0.
  GeomAdaptor_Curve anEllipse(new Geom_Ellipse(THE_FRAME, 3.0, 1.0));
  EXPECT_EQ(GCPnts_AbscissaPoint(anEllipse, 5e-8, 0.7).Parameter(), 0.7);
}

TEST(GCPnts_AbscissaPoint, RoundTripOnCubicBSpline)
{
  GeomAdaptor_Curve aC(MakeBSpline(WavyPoles(9), 3));
  ASSERT_GT(aC.NbIntervals(GeomAbs_CN), 1);
  const double aU0 = 1.3;
  for (const double anAbscissa : {0.7, 3.9, -1.1, 5.5})
  {
    // Tolerant search there and back.
    GCPnts_AbscissaPoint aThere(aC, anAbscissa, aU0, aU0, 1e-12);
    ASSERT_TRUE(aThere.IsDone());
    const double U = aThere.Parameter();
    EXPECT_NEAR(SimpsonLength(aC, aU0, U), anAbscissa, 1e-9 * std::fabs(anAbscissa));
    GCPnts_AbscissaPoint aBack(aC, -anAbscissa, U, U, 1e-12);
    ASSERT_TRUE(aBack.IsDone());
    EXPECT_NEAR(aBack.Parameter(), aU0, 1e-9 * aU0);

    // The plain search integrates each span with the fixed rule of order
    // 17: close, though not to the tolerance.
    GCPnts_AbscissaPoint aPlain(aC, anAbscissa, aU0);
    ASSERT_TRUE(aPlain.IsDone());
    EXPECT_NEAR(aPlain.Parameter(), U, 1e-6);
  }
}

TEST(GCPnts_AbscissaPoint, WalkAcrossIntervalsOfAPolyline)
{
  GeomAdaptor_Curve aC(MakeBSpline(PolylinePoles(), 1));
  struct Case
  {
    double u0, abscissa;
  };
  const Case aCases[] = {{0.0, 2.0},  {0.0, 9.0},   {0.5, 15.0}, {3.5, -2.0},
                         {4.0, -7.5}, {2.75, -15.0}, {1.0, 0.5}};
  for (const Case& c : aCases)
  {
    // Arc length from the start to u0, then to the result.
    const double aS0 = GCPnts_AbscissaPoint::Length(aC, 0.0, c.u0);
    const double aU  = PolylineParameter(aS0 + c.abscissa);
    GCPnts_AbscissaPoint aPlain(aC, c.abscissa, c.u0);
    ASSERT_TRUE(aPlain.IsDone());
    EXPECT_NEAR(aPlain.Parameter(), aU, 1e-9) << c.u0 << " " << c.abscissa;
    GCPnts_AbscissaPoint aTol(1e-10, aC, c.abscissa, c.u0);
    ASSERT_TRUE(aTol.IsDone());
    EXPECT_NEAR(aTol.Parameter(), aU, 1e-9) << c.u0 << " " << c.abscissa;
  }

  // An abscissa ending within the tolerance of a bound answers the bound.
  EXPECT_EQ(GCPnts_AbscissaPoint(aC, 17.0 + 5e-8, 0.0).Parameter(), 2.0);
  EXPECT_EQ(GCPnts_AbscissaPoint(aC, -13.0, 3.0, 2.5, 1e-10).Parameter(), 1.0);

  // The tolerant search stops at the ends of a non-periodic curve.
  EXPECT_EQ(GCPnts_AbscissaPoint(aC, 100.0, 1.5, 2.0, 1e-10).Parameter(), 4.0);
  EXPECT_EQ(GCPnts_AbscissaPoint(aC, -100.0, 2.5, 2.0, 1e-10).Parameter(), 0.0);
}

TEST(GCPnts_AbscissaPoint, DegenerateCurves)
{
  // Two coincident poles: zero length, zero speed.
  TColgp_Array1OfPnt aTwo(1, 2);
  aTwo(1) = aTwo(2) = gp_Pnt(1, 1, 1);
  GeomAdaptor_Curve aPoint(new Geom_BezierCurve(aTwo));
  EXPECT_EQ(GCPnts_AbscissaPoint::Length(aPoint), 0.0);
  EXPECT_THROW(GCPnts_AbscissaPoint(aPoint, 1.0, 0.5), Standard_ConstructionError);
  EXPECT_EQ(GCPnts_AbscissaPoint(1e-9, aPoint, 1.0, 0.5).Parameter(), 0.5);
  EXPECT_EQ(GCPnts_AbscissaPoint(aPoint, 1.0, 0.5, 0.6).Parameter(), 0.5);

  // A point-like B-spline of two spans: the tolerant walk passes both
  // empty intervals and stops at the end of the curve.
  GeomAdaptor_Curve aPointSpline(MakeBSpline(std::vector<gp_Pnt>(5, gp_Pnt(2, 0, 1)), 3));
  EXPECT_NEAR(GCPnts_AbscissaPoint::Length(aPointSpline, 1e-9), 0.0, 1e-12);
  EXPECT_THROW(GCPnts_AbscissaPoint(aPointSpline, 1.0, 0.5), Standard_ConstructionError);
  EXPECT_EQ(GCPnts_AbscissaPoint(1e-9, aPointSpline, 1.0, 0.5).Parameter(), 2.0);
  EXPECT_EQ(GCPnts_AbscissaPoint(1e-9, aPointSpline, -1.0, 0.5).Parameter(), 0.0);

  // A non-positive tolerance cannot be integrated to: not done.
  GeomAdaptor_Curve    anEllipse(new Geom_Ellipse(THE_FRAME, 3.0, 1.0));
  GCPnts_AbscissaPoint aNoTol(anEllipse, 1.0, 0.0, 0.3, 0.0);
  EXPECT_FALSE(aNoTol.IsDone());
  EXPECT_THROW(aNoTol.Parameter(), StdFail_NotDone);
  EXPECT_FALSE(GCPnts_AbscissaPoint().IsDone());
}

TEST(GCPnts_AbscissaPoint, RangeStartingOneRoundingBeforeAKnot)
{
  // A quadratic B-spline that is a straight segment of speed 2 on [0, 1],
  // with an interior knot at 0.5: a range starting one rounding before the
  // knot leaves a piece a few units of the last place long, whose length is
  // that of the segment.
  TColgp_Array1OfPnt      aPoles(1, 4);
  TColStd_Array1OfReal    aKnots(1, 3);
  TColStd_Array1OfInteger aMults(1, 3);
  for (int i = 1; i <= 4; ++i)
    aPoles(i) = gp_Pnt(2.0 * (i - 1) / 3.0, 0.0, 0.0);
  aPoles(2) = gp_Pnt(0.5, 0.0, 0.0);
  aPoles(3) = gp_Pnt(1.5, 0.0, 0.0);
  aKnots(1) = 0.0;
  aKnots(2) = 0.5;
  aKnots(3) = 1.0;
  aMults(1) = 3;
  aMults(2) = 1;
  aMults(3) = 3;
  GeomAdaptor_Curve   aCurve(new Geom_BSplineCurve(aPoles, aKnots, aMults, 2));
  const Standard_Real aU1 = std::nextafter(0.5, 0.0);
  for (const Standard_Real aTol : {1.0e-9, 1.0e-12})
    EXPECT_NEAR(GCPnts_AbscissaPoint::Length(aCurve, aU1, 0.55, aTol), 2.0 * (0.55 - aU1), 1.0e-12) << aTol;
  EXPECT_NEAR(GCPnts_AbscissaPoint::Length(aCurve, aU1, 0.55), 2.0 * (0.55 - aU1), 1.0e-12);
  EXPECT_NEAR(GCPnts_AbscissaPoint::Length(aCurve, 0.2, std::nextafter(0.5, 1.0), 1.0e-9), 0.6, 1.0e-12);
}

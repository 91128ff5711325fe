// Point projection on a 2D curve: the sampling locator, the distance
// function, the local search and the projection itself.
#include <Geom2dInt_PCLocFOfTheLocateExtPCOfTheProjPCurOfGInter.hxx>
#include <Geom2dInt_SeqPCOfPCLocFOfTheLocateExtPCOfTheProjPCurOfGInter.hxx>
#include <Geom2dInt_TheCurveLocatorOfTheProjPCurOfGInter.hxx>
#include <Geom2dInt_TheLocateExtPCOfTheProjPCurOfGInter.hxx>
#include <Geom2dInt_TheProjPCurOfGInter.hxx>

#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_BezierCurve.hxx>
#include <Geom2d_Circle.hxx>
#include <Geom2d_Line.hxx>
#include <Geom2dAdaptor_Curve.hxx>
#include <StdFail_NotDone.hxx>
#include <Standard_NoSuchObject.hxx>
#include <Standard_OutOfRange.hxx>
#include <Standard_TypeMismatch.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt2d.hxx>
#include <gp_Ax2d.hxx>

#include <gtest/gtest.h>

#include <cmath>

namespace
{
const double THE_PI = 3.141592653589793;

Geom2dAdaptor_Curve unitCircle()
{
  return Geom2dAdaptor_Curve(new Geom2d_Circle(gp_Ax2d(gp_Pnt2d(0, 0), gp_Dir2d(1, 0)), 1.0));
}

// The segment (0,0)-(1,0), parameters 0 to 1.
Geom2dAdaptor_Curve unitSegment()
{
  return Geom2dAdaptor_Curve(new Geom2d_Line(gp_Pnt2d(0, 0), gp_Dir2d(1, 0)), 0.0, 1.0);
}

// The semicubical parabola (t^2, t^3), t = 2s - 1, as a cubic Bezier curve
// on s in [0, 1]: a cusp at s = 1/2 where C' = 0, C'' = (8, 0), C''' = (0, 48).
Geom2dAdaptor_Curve cuspCurve()
{
  TColgp_Array1OfPnt2d aPoles(1, 4);
  aPoles(1) = gp_Pnt2d(1, -1);
  aPoles(2) = gp_Pnt2d(-1.0 / 3.0, 1);
  aPoles(3) = gp_Pnt2d(-1.0 / 3.0, -1);
  aPoles(4) = gp_Pnt2d(1, 1);
  return Geom2dAdaptor_Curve(new Geom2d_BezierCurve(aPoles));
}

// A cubic B-spline with two spans (knots 0, 1, 2).
Geom2dAdaptor_Curve cubicSpline()
{
  TColgp_Array1OfPnt2d aPoles(1, 5);
  aPoles(1) = gp_Pnt2d(0, 0);
  aPoles(2) = gp_Pnt2d(1, 2);
  aPoles(3) = gp_Pnt2d(2, -1);
  aPoles(4) = gp_Pnt2d(3, 1);
  aPoles(5) = gp_Pnt2d(4, 0);
  TColStd_Array1OfReal    aKnots(1, 3);
  TColStd_Array1OfInteger aMults(1, 3);
  aKnots(1) = 0;
  aKnots(2) = 1;
  aKnots(3) = 2;
  aMults(1) = 4;
  aMults(2) = 1;
  aMults(3) = 4;
  return Geom2dAdaptor_Curve(new Geom2d_BSplineCurve(aPoles, aKnots, aMults, 3));
}
} // namespace

// Points on a curve and off a circle project to their known parameters.
TEST(Geom2dInt_TheProjPCurOfGInter, KnownFeet)
{
  const Geom2dAdaptor_Curve aSpline = cubicSpline();
  for (const double u : {0.0, 0.3, 0.97, 1.0, 1.41, 2.0})
  {
    const gp_Pnt2d P = aSpline.Value(u);
    EXPECT_NEAR(Geom2dInt_TheProjPCurOfGInter::FindParameter(aSpline, P, 1e-7), u, 1e-8) << u;
  }
  // Off the unit circle the foot lies on the ray from the centre.
  const Geom2dAdaptor_Curve aCircle = unitCircle();
  EXPECT_NEAR(Geom2dInt_TheProjPCurOfGInter::FindParameter(aCircle, gp_Pnt2d(3, 4), 1e-7), std::atan2(4.0, 3.0),
              1e-9);
  EXPECT_NEAR(Geom2dInt_TheProjPCurOfGInter::FindParameter(aCircle, gp_Pnt2d(-0.2, -0.1), 1e-7),
              std::atan2(-0.1, -0.2) + 2.0 * THE_PI, 1e-9);
  // Restricting the sampling to [1.2, 3] still leaves the search the whole
  // circle: it descends from the nearest sample, 1.2, to the true foot pi/4.
  EXPECT_NEAR(Geom2dInt_TheProjPCurOfGInter::FindParameter(aCircle, gp_Pnt2d(2, 2), 1.2, 3.0, 1e-7), 0.25 * THE_PI,
              1e-9);
}

// An unbounded line: the samples lie far apart, the search still reaches
// the foot.
TEST(Geom2dInt_TheProjPCurOfGInter, UnboundedLine)
{
  const Geom2dAdaptor_Curve aLine(new Geom2d_Line(gp_Pnt2d(0.5, -2), gp_Dir2d(0, 1)));
  EXPECT_NEAR(Geom2dInt_TheProjPCurOfGInter::FindParameter(aLine, gp_Pnt2d(3, 7), 1e-7), 9.0, 1e-6);
}

// A point beyond the end of a segment: no interior minimum, the answer is the
// nearest sample, which is the segment's end.
TEST(Geom2dInt_TheProjPCurOfGInter, BeyondTheEndGivesTheEnd)
{
  const Geom2dAdaptor_Curve aSeg = unitSegment();
  EXPECT_DOUBLE_EQ(Geom2dInt_TheProjPCurOfGInter::FindParameter(aSeg, gp_Pnt2d(2.5, 1.0), 1e-7), 1.0);
  EXPECT_DOUBLE_EQ(Geom2dInt_TheProjPCurOfGInter::FindParameter(aSeg, gp_Pnt2d(-3.0, -1.0), 1e-7), 0.0);
}

TEST(Geom2dInt_TheCurveLocatorOfTheProjPCurOfGInter, SamplesOrderAndClamping)
{
  const Geom2dAdaptor_Curve aCircle = unitCircle();
  Extrema_POnCurv2d         aRes;
  // (0.5, 0): the distance to C(t) grows with t on [2, 3], so the nearest of
  // the samples 2, 2.1, ..., 3 is 2, whatever order the range comes in.
  for (const auto& aRange : {std::make_pair(2.0, 3.0), std::make_pair(3.0, 2.0)})
  {
    Geom2dInt_TheCurveLocatorOfTheProjPCurOfGInter::Locate(gp_Pnt2d(0.5, 0), aCircle, 11, aRange.first,
                                                           aRange.second, aRes);
    EXPECT_DOUBLE_EQ(aRes.Parameter(), 2.0);
    EXPECT_NEAR(aRes.Value().Distance(gp_Pnt2d(std::cos(2.0), std::sin(2.0))), 0.0, 1e-15);
  }
  // Two samples: only the ends are compared, even for a point near the
  // middle; a range wider than the curve is clamped to it.
  const Geom2dAdaptor_Curve aSeg = unitSegment();
  Geom2dInt_TheCurveLocatorOfTheProjPCurOfGInter::Locate(gp_Pnt2d(0.6, 0.2), aSeg, 2, -5.0, 7.0, aRes);
  EXPECT_DOUBLE_EQ(aRes.Parameter(), 1.0);
  Geom2dInt_TheCurveLocatorOfTheProjPCurOfGInter::Locate(gp_Pnt2d(0.4, 0.2), aSeg, 2, -5.0, 7.0, aRes);
  EXPECT_DOUBLE_EQ(aRes.Parameter(), 0.0);
  // A tie goes to the first sample.
  Geom2dInt_TheCurveLocatorOfTheProjPCurOfGInter::Locate(gp_Pnt2d(0.5, 3.0), aSeg, 2, aRes);
  EXPECT_DOUBLE_EQ(aRes.Parameter(), 0.0);
  EXPECT_THROW(Geom2dInt_TheCurveLocatorOfTheProjPCurOfGInter::Locate(gp_Pnt2d(0, 0), aSeg, 1, aRes),
               Standard_OutOfRange);
  EXPECT_THROW(Geom2dInt_TheCurveLocatorOfTheProjPCurOfGInter::Locate(gp_Pnt2d(0, 0), aSeg, 0, 0.0, 1.0, aRes),
               Standard_OutOfRange);
}

// At a cusp the tangent direction comes from the second derivative,
// oriented along the chord from the curve just before the cusp to it.
TEST(Geom2dInt_PCLocFOfTheLocateExtPCOfTheProjPCurOfGInter, CuspTakesTheSecondDerivative)
{
  const Geom2dAdaptor_Curve                             aCusp = cuspCurve();
  Geom2dInt_PCLocFOfTheLocateExtPCOfTheProjPCurOfGInter aF(gp_Pnt2d(-0.5, 0.25), aCusp);
  double                                                F = 0.0;
  ASSERT_TRUE(aF.Value(0.5, F));
  // C'' = (8, 0), but the curve reaches the cusp (0, 0) moving along -x
  // (x = t^2 falls to 0): the direction is (-1, 0), F = (C - P) . (-1, 0).
  EXPECT_NEAR(F, -0.5, 1e-12);
  // Away from the cusp: (C - P) . C' / |C'| at s = 1: C = (1, 1), C' = (4, 6).
  ASSERT_TRUE(aF.Value(1.0, F));
  EXPECT_NEAR(F, (1.5 * 4.0 + 0.75 * 6.0) / std::sqrt(52.0), 1e-12);
  // The projection of a point on the upper branch is still its parameter.
  const double s = 0.8, t = 2.0 * s - 1.0;
  EXPECT_NEAR(Geom2dInt_TheProjPCurOfGInter::FindParameter(aCusp, gp_Pnt2d(t * t, t * t * t), 1e-7), s, 1e-8);
}

TEST(Geom2dInt_TheLocateExtPCOfTheProjPCurOfGInter, SearchAndErrors)
{
  const Geom2dAdaptor_Curve aCircle = unitCircle();
  // From 0.5 rad the search reaches the foot of (2, 2) at pi/4, a minimum.
  Geom2dInt_TheLocateExtPCOfTheProjPCurOfGInter aSearch(gp_Pnt2d(2, 2), aCircle, 0.5, 1e-10);
  ASSERT_TRUE(aSearch.IsDone());
  EXPECT_TRUE(aSearch.IsMin());
  EXPECT_NEAR(aSearch.Point().Parameter(), 0.25 * THE_PI, 1e-9);
  EXPECT_NEAR(aSearch.SquareDistance(), std::pow(2.0 * std::sqrt(2.0) - 1.0, 2), 1e-12);
  // From 3.5 rad it reaches the farthest point, a maximum.
  aSearch.Perform(gp_Pnt2d(2, 2), 3.5);
  ASSERT_TRUE(aSearch.IsDone());
  EXPECT_FALSE(aSearch.IsMin());
  EXPECT_NEAR(aSearch.Point().Parameter(), 1.25 * THE_PI, 1e-9);

  const Geom2dInt_TheLocateExtPCOfTheProjPCurOfGInter anEmpty;
  EXPECT_FALSE(anEmpty.IsDone());
  EXPECT_THROW(anEmpty.SquareDistance(), StdFail_NotDone);
  EXPECT_THROW(anEmpty.IsMin(), StdFail_NotDone);
  EXPECT_THROW(anEmpty.Point(), StdFail_NotDone);

  Geom2dInt_PCLocFOfTheLocateExtPCOfTheProjPCurOfGInter aF;
  double                                                F = 0.0, D = 0.0;
  EXPECT_THROW(aF.Value(0.0, F), Standard_TypeMismatch);
  EXPECT_THROW(aF.Values(0.0, F, D), Standard_TypeMismatch);
  EXPECT_THROW(aF.GetStateNumber(), Standard_TypeMismatch);
  aF.Initialize(aCircle);
  EXPECT_THROW(aF.Derivative(0.0, D), Standard_TypeMismatch);
  aF.SetPoint(gp_Pnt2d(2, 0));
  EXPECT_EQ(aF.NbExt(), 0);
  EXPECT_THROW(aF.Point(1), Standard_OutOfRange);
}

TEST(Geom2dInt_SeqPCOfPCLocFOfTheLocateExtPCOfTheProjPCurOfGInter, Bounds)
{
  Geom2dInt_SeqPCOfPCLocFOfTheLocateExtPCOfTheProjPCurOfGInter aSeq;
  EXPECT_THROW(aSeq.First(), Standard_NoSuchObject);
  aSeq.Append(Extrema_POnCurv2d(1.0, gp_Pnt2d(1, 0)));
  aSeq.Prepend(Extrema_POnCurv2d(0.5, gp_Pnt2d(0, 1)));
  EXPECT_EQ(aSeq.Length(), 2);
  EXPECT_DOUBLE_EQ(aSeq.First().Parameter(), 0.5);
  EXPECT_DOUBLE_EQ(aSeq.Last().Parameter(), 1.0);
  EXPECT_THROW(aSeq.Value(3), Standard_OutOfRange);
}

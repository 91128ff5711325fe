// Intersection of curves of the plane through the 2D front.
#include <Geom2dAPI_InterCurveCurve.hxx>

#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_Circle.hxx>
#include <Geom2d_Line.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <Standard_NotImplemented.hxx>
#include <Standard_NullObject.hxx>
#include <Standard_OutOfRange.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt2d.hxx>

#include "Geom2dAPI_TestKit.hxx"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
Handle(Geom2d_Curve) line(const double theX, const double theY, const double theDx, const double theDy)
{
  return new Geom2d_Line(gp_Pnt2d(theX, theY), gp_Dir2d(theDx, theDy));
}

Handle(Geom2d_Curve) segment(const double theX, const double theY, const double theDx, const double theDy,
                             const double theU1, const double theU2)
{
  return new Geom2d_TrimmedCurve(line(theX, theY, theDx, theDy), theU1, theU2);
}

// The polyline (0,0), (1,1), (2,0), (3,1) as a degree-1 B-spline on [0, 3].
Handle(Geom2d_Curve) zigzag()
{
  TColgp_Array1OfPnt2d aPoles(1, 4);
  aPoles(1) = gp_Pnt2d(0, 0);
  aPoles(2) = gp_Pnt2d(1, 1);
  aPoles(3) = gp_Pnt2d(2, 0);
  aPoles(4) = gp_Pnt2d(3, 1);
  TColStd_Array1OfReal    aKnots(1, 4);
  TColStd_Array1OfInteger aMults(1, 4);
  for (int i = 1; i <= 4; ++i)
  {
    aKnots(i) = i - 1;
    aMults(i) = (i == 1 || i == 4) ? 2 : 1;
  }
  return new Geom2d_BSplineCurve(aPoles, aKnots, aMults, 1);
}

std::vector<double> sortedX(const Geom2dAPI_InterCurveCurve& theI)
{
  std::vector<double> aX;
  for (int i = 1; i <= theI.NbPoints(); ++i)
    aX.push_back(theI.Point(i).X());
  std::sort(aX.begin(), aX.end());
  return aX;
}
} // namespace

TEST(Geom2dAPI_InterCurveCurve, CrossingPoints)
{
  // y = x and y = 2 - x meet at (1, 1).
  Geom2dAPI_InterCurveCurve aLines(line(0, 0, 1, 1), line(0, 2, 1, -1), 1e-7);
  ASSERT_EQ(aLines.NbPoints(), 1);
  EXPECT_NEAR(aLines.Point(1).Distance(gp_Pnt2d(1, 1)), 0.0, 1e-9);
  EXPECT_EQ(aLines.NbSegments(), 0);

  // The unit circle and y = 0.5: x = +-sqrt(0.75).
  Handle(Geom2d_Curve) aCircle = new Geom2d_Circle(gp_Ax2d(gp_Pnt2d(0, 0), gp_Dir2d(1, 0)), 1.0);
  Geom2dAPI_InterCurveCurve aCL(aCircle, line(-2, 0.5, 1, 0), 1e-7);
  const std::vector<double> aX = sortedX(aCL);
  ASSERT_EQ(aX.size(), 2u);
  EXPECT_NEAR(aX[0], -std::sqrt(0.75), 1e-9);
  EXPECT_NEAR(aX[1], std::sqrt(0.75), 1e-9);

  // The zigzag and y = 0.5: x = 0.5, 1.5, 2.5.
  Geom2dAPI_InterCurveCurve aZ(zigzag(), line(-1, 0.5, 1, 0), 1e-7);
  const std::vector<double> aZX = sortedX(aZ);
  ASSERT_EQ(aZX.size(), 3u);
  for (int k = 0; k < 3; ++k)
    EXPECT_NEAR(aZX[k], 0.5 + k, 1e-8);
}

TEST(Geom2dAPI_InterCurveCurve, OverlapsAsTrimmedCurves)
{
  // y = 0 over x in [0, 2] and over x in [1, 3]: they share [1, 2].
  Handle(Geom2d_Curve)      aC1 = segment(0, 0, 1, 0, 0, 2);
  Handle(Geom2d_Curve)      aC2 = segment(0, 0, 1, 0, 1, 3);
  Geom2dAPI_InterCurveCurve anI(aC1, aC2, 1e-7);
  ASSERT_EQ(anI.NbSegments(), 1);
  Handle(Geom2d_Curve) aS1, aS2;
  anI.Segment(1, aS1, aS2);
  EXPECT_NEAR(aS1->FirstParameter(), 1.0, 1e-9);
  EXPECT_NEAR(aS1->LastParameter(), 2.0, 1e-9);
  EXPECT_NEAR(aS2->FirstParameter(), 1.0, 1e-9);
  EXPECT_NEAR(aS2->LastParameter(), 2.0, 1e-9);

  // The second one run backwards: x = 3 - v, v in [1, 2] for x in [1, 2];
  // its stretch still runs from the lower parameter.
  Geom2dAPI_InterCurveCurve anOpp(aC1, segment(3, 0, -1, 0, 0, 2), 1e-7);
  ASSERT_EQ(anOpp.NbSegments(), 1);
  anOpp.Segment(1, aS1, aS2);
  EXPECT_NEAR(aS2->FirstParameter(), 1.0, 1e-9);
  EXPECT_NEAR(aS2->LastParameter(), 2.0, 1e-9);
  EXPECT_NEAR(aS2->Value(aS2->FirstParameter()).X(), 2.0, 1e-9);

  // The stored curves are copies: moving the caller's curve later does not
  // move the stretches.
  aC1->Translate(gp_Vec2d(0, 5));
  anI.Segment(1, aS1, aS2);
  EXPECT_NEAR(aS1->Value(1.5).Y(), 0.0, 1e-12);
}

TEST(Geom2dAPI_InterCurveCurve, SelfIntersectionOfAFigureEight)
{
  // A uniform periodic cubic on the 16 poles (sin t, sin 2t), t = (2k + 1)
  // pi / 16: the curve is a figure eight symmetric in both axes, so its one
  // crossing is the origin.
  const int               n = 16;
  TColgp_Array1OfPnt2d    aPoles(1, n);
  TColStd_Array1OfReal    aKnots(1, n + 1);
  TColStd_Array1OfInteger aMults(1, n + 1);
  for (int i = 1; i <= n; ++i)
  {
    const double t = (2 * i - 1) * M_PI / n;
    aPoles(i)      = gp_Pnt2d(std::sin(t), std::sin(2 * t));
  }
  for (int k = 1; k <= n + 1; ++k)
    aKnots(k) = k - 1;
  aMults.Init(1);
  Handle(Geom2d_Curve) anEight = new Geom2d_BSplineCurve(aPoles, aKnots, aMults, 3, Standard_True);
  Geom2dAPI_InterCurveCurve anI(anEight, 1e-7);
  ASSERT_EQ(anI.NbPoints(), 1);
  EXPECT_NEAR(anI.Point(1).Distance(gp_Pnt2d(0, 0)), 0.0, 1e-7);
  EXPECT_EQ(anI.NbSegments(), 0);
}

TEST(Geom2dAPI_InterCurveCurve, Failures)
{
  Geom2dAPI_InterCurveCurve aDefault;
  EXPECT_EQ(aDefault.NbPoints(), 0);
  EXPECT_EQ(aDefault.NbSegments(), 0);
  EXPECT_EQ(messageOf<Standard_OutOfRange>([&] { aDefault.Point(1); }), "Geom2dAPI_InterCurveCurve::Points");

  Geom2dAPI_InterCurveCurve anI(line(0, 0, 1, 1), line(0, 2, 1, -1), 1e-7);
  for (int i : {0, anI.NbPoints() + 1})
    EXPECT_EQ(messageOf<Standard_OutOfRange>([&] { anI.Point(i); }), "Geom2dAPI_InterCurveCurve::Points");
  Handle(Geom2d_Curve) aS1, aS2;
  EXPECT_EQ(messageOf<Standard_OutOfRange>([&] { anI.Segment(1, aS1, aS2); }), "Geom2dAPI_InterCurveCurve::Segment");
  EXPECT_EQ(messageOf<Standard_NotImplemented>([&] { anI.Segment(1, aS1); }), " ");
  EXPECT_THROW(Geom2dAPI_InterCurveCurve(Handle(Geom2d_Curve)(), line(0, 0, 1, 0)), Standard_NullObject);
}

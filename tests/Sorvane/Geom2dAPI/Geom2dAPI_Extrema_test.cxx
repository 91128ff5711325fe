// Extrema between two curves of the plane and projection of a point on a
// curve.
#include <Geom2dAPI_ExtremaCurveCurve.hxx>
#include <Geom2dAPI_Nearest.hxx>
#include <Geom2dAPI_ProjectPointOnCurve.hxx>

#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_Circle.hxx>
#include <Geom2d_Line.hxx>
#include <Standard_ConstructionError.hxx>
#include <Standard_NullObject.hxx>
#include <Standard_OutOfRange.hxx>
#include <StdFail_NotDone.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt2d.hxx>

#include "Geom2dAPI_TestKit.hxx"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace
{
// Checks the nearest pair between two plane curves, the projection of a point on a curve and the
// choice of the smallest distance, using cases worked by hand and, for a spline, a dense sampling.
// Small builders supply the curves, and the expected parameters depend on how those builders place
// the origin of each curve. The failure cases keep two errors apart: asking for the nearest
// solution when there is none gives StdFail_NotDone, while an index outside 1 to the count gives
// Standard_OutOfRange.
const double THE_PI = 3.14159265358979323846;


// The local X axis is (1, 0), so the parameter is the angle from it: the top of the circle is at
// pi / 2 and the lower half is [pi, 2 pi].
Handle(Geom2d_Curve) circle(const double theX, const double theY, const double theR)
{
  return new Geom2d_Circle(gp_Ax2d(gp_Pnt2d(theX, theY), gp_Dir2d(1, 0)), theR);
}

// The direction is normalised, so the parameter is the signed length from the given point:
// line(-5, 3, 1, 0) reaches (0, 3) at 5.
Handle(Geom2d_Curve) line(const double theX, const double theY, const double theDx, const double theDy)
{
  return new Geom2d_Line(gp_Pnt2d(theX, theY), gp_Dir2d(theDx, theDy));
}

// The parabola y = x^2 + theC for x in [a, b], parameterised by x.
Handle(Geom2d_Curve) parabola(const double a, const double b, const double theC = 0.0)
{
  TColgp_Array1OfPnt2d aPoles(1, 3);
  aPoles(1) = gp_Pnt2d(a, a * a + theC);
  // The middle pole is where the end tangents meet. For a = -1, b = 2, theC = 1 the poles are (-1,
  // 2), (0.5, -1) and (2, 5), and the curve passes through (0, 1).
  aPoles(2) = gp_Pnt2d(0.5 * (a + b), a * b + theC);
  aPoles(3) = gp_Pnt2d(b, b * b + theC);
  TColStd_Array1OfReal aKnots(1, 2);
  // The pole abscissae are evenly spaced and the knots are a and b, which together make the
  // parameter equal to x.
  aKnots(1) = a;
  aKnots(2) = b;
  TColStd_Array1OfInteger aMults(1, 2);
  // Multiplicity 3, the degree plus one, makes the curve start and end exactly on its outer poles.
  aMults.Init(3);
  return new Geom2d_BSplineCurve(aPoles, aKnots, aMults, 2);
}
// Squared distances as an extrema computation answers them.
struct Distances
{
  std::vector<double> myD;
  int                 NbExt() const { return int(myD.size()); }
  // Extrema are numbered from 1, the vector from 0; at() throws on an index outside the list.
  double              SquareDistance(const int i) const { return myD.at(size_t(i - 1)); }
};
} // namespace

TEST(Geom2dAPI_Nearest, FirstOfTheSmallest)
{
  // A tie goes to the lowest index: 4, 1, 1, 3 gives 2 and not 3. The last case puts the smallest
  // value at the end, so a search that stops early fails.
  const struct
  {
    std::vector<double> myD;
    int                 myIndex;
  } aCases[] = {{{5.0}, 1}, {{4.0, 1.0, 1.0, 3.0}, 2}, {{1.0, 2.0, 1.0}, 1}, {{3.0, 2.0, 0.5}, 3}};
  for (const auto& aCase : aCases)
    EXPECT_EQ(Geom2dAPI_Nearest::Index(Distances{aCase.myD}), aCase.myIndex);
}

TEST(Geom2dAPI_ExtremaCurveCurve, NearestPairOfCircleAndLine)
{
  // Unit circle and the line y = 3: the critical pairs are (0, +-1) with
  // (0, 3), at distances 2 and 4.
  Geom2dAPI_ExtremaCurveCurve anExt(circle(0, 0, 1), line(-5, 3, 1, 0), 0, 2 * THE_PI, 0, 10);
  // Stops the test here if nothing was found, since the nearest-pair queries below throw without
  // an extremum.
  ASSERT_GE(anExt.NbExtrema(), 1);
  EXPECT_NEAR(anExt.LowerDistance(), 2.0, 1e-12);
  EXPECT_NEAR(static_cast<Standard_Real>(anExt), 2.0, 1e-12);
  gp_Pnt2d aP1, aP2;
  anExt.NearestPoints(aP1, aP2);
  EXPECT_NEAR(aP1.Distance(gp_Pnt2d(0, 1)), 0.0, 1e-9);
  EXPECT_NEAR(aP2.Distance(gp_Pnt2d(0, 3)), 0.0, 1e-9);
  double u1 = 0, u2 = 0;
  anExt.LowerDistanceParameters(u1, u2);
  EXPECT_NEAR(u1, THE_PI / 2, 1e-9);
  // The line starts at x = -5 and its parameter is a length, so x = 0 is at 5.
  EXPECT_NEAR(u2, 5.0, 1e-9);
  // Every extremum is at least the lower distance and consistent with its
  // points.
  for (int i = 1; i <= anExt.NbExtrema(); ++i)
  {
    anExt.Points(i, aP1, aP2);
    EXPECT_NEAR(anExt.Distance(i), aP1.Distance(aP2), 1e-12);
    EXPECT_GE(anExt.Distance(i), 2.0 - 1e-12);
  }
  EXPECT_EQ(static_cast<Standard_Integer>(anExt), anExt.NbExtrema());
}

TEST(Geom2dAPI_ExtremaCurveCurve, BSplineAndLineOnStretches)
{
  // y = x^2 + 1 over [-1, 2] and the x axis: nearest (0, 1) to (0, 0).
  Geom2dAPI_ExtremaCurveCurve anExt(parabola(-1, 2, 1), line(0, 0, 1, 0), -1, 2, -4, 4);
  ASSERT_GE(anExt.NbExtrema(), 1);
  EXPECT_NEAR(anExt.LowerDistance(), 1.0, 1e-8);
  double u1 = 0, u2 = 0;
  anExt.LowerDistanceParameters(u1, u2);
  // The distance is flat around its minimum: u1 = 1e-4 raises it by only 1e-8, so the distance
  // check alone would hardly locate the point.
  EXPECT_NEAR(u1, 0.0, 1e-6);
  EXPECT_NEAR(u2, 0.0, 1e-6);

  // A first stretch reduced to the single point (1, 2) of the parabola:
  // its distance to the axis is 2.
  Geom2dAPI_ExtremaCurveCurve aPoint(parabola(-1, 2, 1), line(0, 0, 1, 0), 1, 1, -4, 4);
  ASSERT_GE(aPoint.NbExtrema(), 1);
  EXPECT_NEAR(aPoint.LowerDistance(), 2.0, 1e-8);
}

TEST(Geom2dAPI_ExtremaCurveCurve, Failures)
{
  typedef Geom2dAPI_ExtremaCurveCurve Ext;
  EXPECT_EQ(messageOf<Standard_ConstructionError>([] { Ext(circle(0, 0, 1), line(0, 3, 1, 0), 1, 0, 0, 1); }), "");
  EXPECT_EQ(messageOf<Standard_ConstructionError>([] { Ext(circle(0, 0, 1), line(0, 3, 1, 0), 0, 1, 2, 1); }), "");
  EXPECT_EQ(messageOf<Standard_NullObject>([] { Ext(Handle(Geom2d_Curve)(), line(0, 3, 1, 0), 0, 1, 0, 1); }), "");

  // Parallel lines: the extrema finish without a pair.
  Ext aPar(line(0, 0, 1, 0), line(0, 2, 1, 0), 0, 1, 0, 1);
  // The distance is 2 everywhere, yet no single pair stands out and the count is 0. Callers must
  // look at the count before asking for a nearest pair.
  EXPECT_EQ(aPar.NbExtrema(), 0);
  EXPECT_EQ(static_cast<Standard_Integer>(aPar), 0);
  gp_Pnt2d aP1, aP2;
  double   u1 = 0, u2 = 0;
  // The whole text is compared, including the single or double colon, which differs between
  // methods.
  EXPECT_EQ(messageOf<StdFail_NotDone>([&] { aPar.NearestPoints(aP1, aP2); }),
            "Geom2dAPI_ExtremaCurveCurve:NearestPoints");
  EXPECT_EQ(messageOf<StdFail_NotDone>([&] { aPar.LowerDistanceParameters(u1, u2); }),
            "Geom2dAPI_ExtremaCurveCurve:LowerDistanceParameters");
  EXPECT_EQ(messageOf<StdFail_NotDone>([&] { aPar.LowerDistance(); }), "Geom2dAPI_ExtremaCurveCurve:LowerDistance");
  EXPECT_EQ(messageOf<StdFail_NotDone>([&] { (void)static_cast<Standard_Real>(aPar); }),
            "Geom2dAPI_ExtremaCurveCurve:LowerDistance");

  Ext anExt(circle(0, 0, 1), line(-5, 3, 1, 0), 0, 2 * THE_PI, 0, 10);
  const int n = anExt.NbExtrema();
  // The two indices just outside the valid range 1 to n.
  for (int i : {0, n + 1})
  {
    EXPECT_EQ(messageOf<Standard_OutOfRange>([&] { anExt.Points(i, aP1, aP2); }),
              "Geom2dAPI_ExtremaCurveCurve::Points");
    EXPECT_EQ(messageOf<Standard_OutOfRange>([&] { anExt.Parameters(i, u1, u2); }),
              "Geom2dAPI_ExtremaCurveCurve::Parameters");
    EXPECT_EQ(messageOf<Standard_OutOfRange>([&] { anExt.Distance(i); }), "Geom2dAPI_ExtremaCurveCurve:Distance");
  }
}

TEST(Geom2dAPI_ProjectPointOnCurve, OnCircleAndStretch)
{
  // (0, 5) on the unit circle: (0, 1) at 4 and (0, -1) at 6.
  Geom2dAPI_ProjectPointOnCurve aProj(gp_Pnt2d(0, 5), circle(0, 0, 1));
  ASSERT_EQ(aProj.NbPoints(), 2);
  EXPECT_EQ(static_cast<Standard_Integer>(aProj), 2);
  EXPECT_NEAR(aProj.LowerDistance(), 4.0, 1e-12);
  EXPECT_NEAR(aProj.LowerDistanceParameter(), THE_PI / 2, 1e-12);
  EXPECT_NEAR(aProj.NearestPoint().Distance(gp_Pnt2d(0, 1)), 0.0, 1e-12);
  EXPECT_NEAR(static_cast<gp_Pnt2d>(aProj).Distance(gp_Pnt2d(0, 1)), 0.0, 1e-12);
  double aSum = 0.0;
  for (int i = 1; i <= 2; ++i)
  {
    double u = 0;
    aProj.Parameter(i, u);
    // Both overloads must return the identical number, hence no tolerance.
    EXPECT_EQ(u, aProj.Parameter(i));
    EXPECT_NEAR(aProj.Distance(i), aProj.Point(i).Distance(gp_Pnt2d(0, 5)), 1e-12);
    aSum += aProj.Distance(i);
  }
  // The sum 4 + 6 checks both solutions without fixing their order; the same one reported twice
  // would give 8 or 12.
  EXPECT_NEAR(aSum, 10.0, 1e-12);

  // Restricted to the lower half, only (0, -1) remains.
  aProj.Init(gp_Pnt2d(0, 5), circle(0, 0, 1), THE_PI, 2 * THE_PI);
  // Init replaces the earlier two solutions. The top, at pi / 2, is outside the new range, so the
  // lower distance rises from 4 to 6.
  ASSERT_EQ(aProj.NbPoints(), 1);
  EXPECT_NEAR(static_cast<Standard_Real>(aProj), 6.0, 1e-12);

  // A stretch around the top, seen from far on the right: the extrema of
  // the whole circle (angles 0 and pi) are outside it.
  aProj.Init(gp_Pnt2d(10, 0), circle(0, 0, 1), THE_PI / 2 - 0.2, THE_PI / 2 + 0.2);
  // The ends of the stretch are not offered as solutions, although one of them is the nearest
  // point of the arc.
  EXPECT_EQ(aProj.NbPoints(), 0);
  EXPECT_EQ(messageOf<StdFail_NotDone>([&] { aProj.NearestPoint(); }), "Geom2dAPI_ProjectPointOnCurve:NearestPoint");
  EXPECT_EQ(messageOf<StdFail_NotDone>([&] { (void)static_cast<gp_Pnt2d>(aProj); }),
            "Geom2dAPI_ProjectPointOnCurve:NearestPoint");
  EXPECT_EQ(messageOf<StdFail_NotDone>([&] { aProj.LowerDistanceParameter(); }),
            "Geom2dAPI_ProjectPointOnCurve:LowerDistanceParameter");
  EXPECT_EQ(messageOf<StdFail_NotDone>([&] { aProj.LowerDistance(); }),
            "Geom2dAPI_ProjectPointOnCurve:LowerDistance");
  EXPECT_EQ(messageOf<StdFail_NotDone>([&] { (void)static_cast<Standard_Real>(aProj); }),
            "Geom2dAPI_ProjectPointOnCurve:LowerDistance");
}

TEST(Geom2dAPI_ProjectPointOnCurve, OnBSplineAgainstSampling)
{
  // (0.5, 2) on y = x^2 over [-2, 2]: every solution is a foot of a normal,
  // and the nearest one matches a dense sampling of the distance.
  const Handle(Geom2d_Curve)    aC = parabola(-2, 2);
  const gp_Pnt2d                aP(0.5, 2.0);
  Geom2dAPI_ProjectPointOnCurve aProj(aP, aC);
  ASSERT_GE(aProj.NbPoints(), 1);
  for (int i = 1; i <= aProj.NbPoints(); ++i)
  {
    gp_Pnt2d aQ;
    gp_Vec2d aV;
    aC->D1(aProj.Parameter(i), aQ, aV);
    // A zero dot product with the tangent means that the segment from aP to the solution is normal
    // to the curve.
    EXPECT_NEAR(gp_Vec2d(aP, aQ).Dot(aV), 0.0, 1e-8);
  }
  double aBest = 1e300, aBestU = 0;
  for (int k = 0; k <= 400000; ++k)
  {
    // Multiplying by 4.0 first keeps the division in floating point; the step is 1e-5.
    const double u = -2.0 + 4.0 * k / 400000;
    const double d = aP.Distance(gp_Pnt2d(u, u * u));
    if (d < aBest)
    {
      aBest  = d;
      aBestU = u;
    }
  }
  EXPECT_NEAR(aProj.LowerDistance(), aBest, 1e-9);
  // The best sample, near x = 1.30, can be half a step (5e-6) off, well within this tolerance; the
  // distance error is then only about 1e-10.
  EXPECT_NEAR(aProj.LowerDistanceParameter(), aBestU, 1e-4);
}

TEST(Geom2dAPI_ProjectPointOnCurve, Failures)
{
  Geom2dAPI_ProjectPointOnCurve aDefault;
  EXPECT_EQ(aDefault.NbPoints(), 0);
  // With no solutions even index 1 is out of range, whereas the nearest-point query reports that
  // nothing was done.
  EXPECT_EQ(messageOf<Standard_OutOfRange>([&] { aDefault.Point(1); }), "Geom2dAPI_ProjectPointOnCurve::Point");
  EXPECT_THROW(aDefault.NearestPoint(), StdFail_NotDone);

  // The constructors with and without bounds must both refuse a null curve.
  EXPECT_EQ(messageOf<Standard_NullObject>([] { Geom2dAPI_ProjectPointOnCurve(gp_Pnt2d(0, 0), nullptr); }), "");
  EXPECT_EQ(messageOf<Standard_NullObject>([] { Geom2dAPI_ProjectPointOnCurve(gp_Pnt2d(0, 0), nullptr, 0, 1); }),
            "");
  EXPECT_EQ(
      messageOf<Standard_ConstructionError>([] { Geom2dAPI_ProjectPointOnCurve(gp_Pnt2d(0, 0), circle(0, 0, 1), 1, 0); }),
      "");

  Geom2dAPI_ProjectPointOnCurve aProj(gp_Pnt2d(0, 5), circle(0, 0, 1));
  double u = 0;
  // There are two solutions, so 0 and 3 lie just outside the range.
  for (int i : {0, 3})
  {
    EXPECT_EQ(messageOf<Standard_OutOfRange>([&] { aProj.Point(i); }), "Geom2dAPI_ProjectPointOnCurve::Point");
    EXPECT_EQ(messageOf<Standard_OutOfRange>([&] { aProj.Parameter(i); }),
              "Geom2dAPI_ProjectPointOnCurve::Parameter");
    EXPECT_EQ(messageOf<Standard_OutOfRange>([&] { aProj.Parameter(i, u); }),
              "Geom2dAPI_ProjectPointOnCurve::Parameter");
    EXPECT_EQ(messageOf<Standard_OutOfRange>([&] { aProj.Distance(i); }), "Geom2dAPI_ProjectPointOnCurve::Distance");
  }
}

// Conic/conic intersection: line/line, line/circle and circle/circle against
// crossings, contacts and overlaps worked out from the geometry.
#include <IntCurve_IntConicConic.hxx>

#include <ElCLib.hxx>
#include <Standard_DomainError.hxx>
#include <StdFail_NotDone.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <initializer_list>
#include <vector>
#include <string>

namespace
{
const double THE_PI     = 3.141592653589793;
const double THE_TWO_PI = 2.0 * THE_PI;

gp_Dir2d dirAt(const double theDeg)
{
  return gp_Dir2d(std::cos(theDeg * THE_PI / 180.0), std::sin(theDeg * THE_PI / 180.0));
}

// A line domain [u1, u2] with tolerance tol at both ends.
IntRes2d_Domain lineDomain(const gp_Lin2d& L, const double u1, const double u2, const double tol = 1e-7)
{
  return IntRes2d_Domain(ElCLib::LineValue(u1, L.Position()), u1, tol, ElCLib::LineValue(u2, L.Position()), u2,
                         tol);
}

// A circle domain [u1, u2]; closed when it spans a whole turn.
IntRes2d_Domain circleDomain(const gp_Circ2d& C, const double u1, const double u2, const double tol = 1e-7)
{
  IntRes2d_Domain aD(ElCLib::CircleValue(u1, C.Position(), C.Radius()), u1, tol,
                     ElCLib::CircleValue(u2, C.Position(), C.Radius()), u2, tol);
  if (std::abs(u2 - u1 - THE_TWO_PI) < 1e-12)
    aD.SetEquivalentParameters(u1, u2);
  return aD;
}

// Distance between two angles modulo a turn.
double angleGap(const double a, const double b)
{
  const double d = std::fmod(std::abs(a - b), THE_TWO_PI);
  return std::min(d, THE_TWO_PI - d);
}

const IntRes2d_Domain THE_UNBOUNDED;
} // namespace

// ---------------------------------------------------------------------------
// Line/line
// ---------------------------------------------------------------------------

TEST(IntCurve_IntConicConic, CrossingLinesGiveTheCrossingParameters)
{
  // Lines built through a chosen point X at known distances from their
  // locations: the crossing parameters are those distances.
  const gp_Pnt2d X(2.0, -1.0);
  struct Case
  {
    double             deg1, deg2;
    IntRes2d_TypeTrans first, second;
  };
  // The first line leaves when the second turns counter-clockwise from it.
  const Case aCases[] = {{0, 90, IntRes2d_Out, IntRes2d_In},
                         {0, -90, IntRes2d_In, IntRes2d_Out},
                         {30, 75, IntRes2d_Out, IntRes2d_In},
                         {30, 250, IntRes2d_In, IntRes2d_Out}};
  for (const Case& c : aCases)
  {
    const gp_Dir2d aD1 = dirAt(c.deg1), aD2 = dirAt(c.deg2);
    const gp_Lin2d L1(gp_Pnt2d(X.XY() - 2.5 * aD1.XY()), aD1);
    const gp_Lin2d L2(gp_Pnt2d(X.XY() + 1.5 * aD2.XY()), aD2);
    IntCurve_IntConicConic anInter;
    anInter.Perform(L1, lineDomain(L1, -10, 10), L2, THE_UNBOUNDED, 1e-7, 1e-7);
    ASSERT_TRUE(anInter.IsDone());
    ASSERT_EQ(anInter.NbPoints(), 1) << c.deg1 << " " << c.deg2;
    EXPECT_EQ(anInter.NbSegments(), 0);
    const IntRes2d_IntersectionPoint& P = anInter.Point(1);
    EXPECT_NEAR(P.ParamOnFirst(), 2.5, 1e-12);
    EXPECT_NEAR(P.ParamOnSecond(), -1.5, 1e-12);
    EXPECT_NEAR(P.Value().Distance(X), 0.0, 1e-12);
    EXPECT_FALSE(P.TransitionOfFirst().IsTangent());
    EXPECT_EQ(P.TransitionOfFirst().TransitionType(), c.first);
    EXPECT_EQ(P.TransitionOfSecond().TransitionType(), c.second);
    EXPECT_EQ(P.TransitionOfFirst().PositionOnCurve(), IntRes2d_Middle);
  }
}

TEST(IntCurve_IntConicConic, CrossingNearADomainEnd)
{
  // The second line is x = 3; the first, the x axis, ends short of it.
  const gp_Lin2d L1(gp_Pnt2d(0, 0), gp_Dir2d(1, 0));
  const gp_Lin2d L2(gp_Pnt2d(3, -2), gp_Dir2d(0, 1));
  IntCurve_IntConicConic anInter;

  // Short by less than the end tolerance: a point at that end.
  anInter.Perform(L1, lineDomain(L1, 0, 3 - 5e-8), L2, THE_UNBOUNDED, 1e-7, 1e-7);
  ASSERT_EQ(anInter.NbPoints(), 1);
  EXPECT_EQ(anInter.Point(1).ParamOnFirst(), 3 - 5e-8);
  EXPECT_EQ(anInter.Point(1).TransitionOfFirst().PositionOnCurve(), IntRes2d_End);
  EXPECT_EQ(anInter.Point(1).TransitionOfSecond().PositionOnCurve(), IntRes2d_Middle);
  EXPECT_NEAR(anInter.Point(1).ParamOnSecond(), 2.0, 1e-12);
  EXPECT_NEAR(anInter.Point(1).Value().Distance(gp_Pnt2d(3, 0)), 0.0, 1e-7);

  // Starting just after it, on the other side: a point at the head.
  anInter.Perform(L1, lineDomain(L1, 3 + 5e-8, 9), L2, THE_UNBOUNDED, 1e-7, 1e-7);
  ASSERT_EQ(anInter.NbPoints(), 1);
  EXPECT_EQ(anInter.Point(1).TransitionOfFirst().PositionOnCurve(), IntRes2d_Head);
  EXPECT_EQ(anInter.Point(1).ParamOnFirst(), 3 + 5e-8);

  // Short by more than the tolerance: nothing.
  anInter.Perform(L1, lineDomain(L1, 0, 3 - 5e-7), L2, THE_UNBOUNDED, 1e-7, 1e-7);
  EXPECT_TRUE(anInter.IsDone());
  EXPECT_TRUE(anInter.IsEmpty());

  // At 30 degrees the tolerance zone is longer than the tolerance; the
  // domain starts 3e-8 after the crossing, inside the zone: the point is
  // moved to the head, and its parameters are those of the head.
  const gp_Lin2d L3(gp_Pnt2d(3, 0), dirAt(30));
  anInter.Perform(L1, lineDomain(L1, 3 + 3e-8, 10), L3, THE_UNBOUNDED, 1e-7, 1e-7);
  ASSERT_EQ(anInter.NbPoints(), 1);
  EXPECT_EQ(anInter.NbSegments(), 0);
  const IntRes2d_IntersectionPoint& P = anInter.Point(1);
  EXPECT_EQ(P.TransitionOfFirst().PositionOnCurve(), IntRes2d_Head);
  EXPECT_EQ(P.ParamOnFirst(), 3 + 3e-8);
  EXPECT_NEAR(P.Value().Distance(gp_Pnt2d(3 + 3e-8, 0)), 0.0, 1e-12);
  EXPECT_NEAR(P.ParamOnSecond(), 3e-8 * std::cos(THE_PI / 6), 1e-12);
}

TEST(IntCurve_IntConicConic, ParallelLines)
{
  const gp_Lin2d L1(gp_Pnt2d(0, 0), gp_Dir2d(1, 0));
  IntCurve_IntConicConic anInter;

  // Farther apart than the tolerance: empty and done.
  anInter.Perform(L1, THE_UNBOUNDED, gp_Lin2d(gp_Pnt2d(0, 1e-3), gp_Dir2d(1, 0)), THE_UNBOUNDED, 1e-7, 1e-7);
  EXPECT_TRUE(anInter.IsDone());
  EXPECT_TRUE(anInter.IsEmpty());

  // Within it, unbounded, opposite: one segment without ends.
  anInter.Perform(L1, THE_UNBOUNDED, gp_Lin2d(gp_Pnt2d(4, 5e-8), gp_Dir2d(-1, 0)), THE_UNBOUNDED, 1e-7, 1e-7);
  ASSERT_EQ(anInter.NbSegments(), 1);
  EXPECT_EQ(anInter.NbPoints(), 0);
  EXPECT_TRUE(anInter.Segment(1).IsOpposite());
  EXPECT_FALSE(anInter.Segment(1).HasFirstPoint());
  EXPECT_FALSE(anInter.Segment(1).HasLastPoint());

  // Only the first line bounded below: a segment with its first end only.
  anInter.Perform(L1, IntRes2d_Domain(gp_Pnt2d(-1, 0), -1.0, 1e-7, Standard_True),
                  gp_Lin2d(gp_Pnt2d(4, 0), gp_Dir2d(1, 0)), THE_UNBOUNDED, 1e-7, 1e-7);
  ASSERT_EQ(anInter.NbSegments(), 1);
  ASSERT_TRUE(anInter.Segment(1).HasFirstPoint());
  EXPECT_FALSE(anInter.Segment(1).HasLastPoint());
  EXPECT_FALSE(anInter.Segment(1).IsOpposite());
  EXPECT_EQ(anInter.Segment(1).FirstPoint().ParamOnFirst(), -1.0);
  EXPECT_NEAR(anInter.Segment(1).FirstPoint().ParamOnSecond(), -5.0, 1e-12);
  EXPECT_EQ(anInter.Segment(1).FirstPoint().TransitionOfFirst().PositionOnCurve(), IntRes2d_Head);

  // A tolerance below 1e-10 counts as 1e-10; the confusion tolerance is not read.
  const gp_Lin2d aNear(gp_Pnt2d(0, 5e-11), gp_Dir2d(1, 0)), aFar(gp_Pnt2d(0, 2e-10), gp_Dir2d(1, 0));
  anInter.Perform(L1, THE_UNBOUNDED, aNear, THE_UNBOUNDED, 0.0, 1e-13);
  EXPECT_EQ(anInter.NbSegments(), 1);
  anInter.Perform(L1, THE_UNBOUNDED, aFar, THE_UNBOUNDED, 1.0, 1e-13);
  EXPECT_TRUE(anInter.IsEmpty());
}

TEST(IntCurve_IntConicConic, CollinearBoundedLines)
{
  // The x axis over [0, 10] against the opposite line x = 20 - u over u in
  // [5, 15], that is x in [5, 15]: they share x in [5, 10].
  const gp_Lin2d L1(gp_Pnt2d(0, 0), gp_Dir2d(1, 0));
  const gp_Lin2d L2(gp_Pnt2d(20, 0), gp_Dir2d(-1, 0));
  IntCurve_IntConicConic anInter;
  anInter.Perform(L1, lineDomain(L1, 0, 10), L2, lineDomain(L2, 5, 15), 1e-7, 1e-7);
  ASSERT_EQ(anInter.NbSegments(), 1);
  EXPECT_EQ(anInter.NbPoints(), 0);
  const IntRes2d_IntersectionSegment& S = anInter.Segment(1);
  EXPECT_TRUE(S.IsOpposite());
  EXPECT_NEAR(S.FirstPoint().ParamOnFirst(), 5.0, 1e-12);
  EXPECT_NEAR(S.FirstPoint().ParamOnSecond(), 15.0, 1e-12);
  EXPECT_NEAR(S.LastPoint().ParamOnFirst(), 10.0, 1e-12);
  EXPECT_NEAR(S.LastPoint().ParamOnSecond(), 10.0, 1e-12);
  EXPECT_EQ(S.FirstPoint().TransitionOfFirst().PositionOnCurve(), IntRes2d_Middle);
  EXPECT_EQ(S.FirstPoint().TransitionOfSecond().PositionOnCurve(), IntRes2d_End);
  EXPECT_EQ(S.LastPoint().TransitionOfFirst().PositionOnCurve(), IntRes2d_End);
  EXPECT_EQ(S.LastPoint().TransitionOfSecond().PositionOnCurve(), IntRes2d_Middle);
  EXPECT_EQ(S.FirstPoint().TransitionOfFirst().TransitionType(), IntRes2d_Touch);
  EXPECT_TRUE(S.FirstPoint().TransitionOfFirst().IsTangent());
  EXPECT_TRUE(S.FirstPoint().TransitionOfSecond().IsOpposite());

  // An overlap shorter than the tolerance is one point; a gap, nothing.
  const gp_Lin2d L3(gp_Pnt2d(10 - 5e-8, 0), gp_Dir2d(1, 0));
  anInter.Perform(L1, lineDomain(L1, 0, 10), L3, lineDomain(L3, 0, 5), 1e-7, 1e-7);
  ASSERT_EQ(anInter.NbPoints(), 1);
  EXPECT_EQ(anInter.NbSegments(), 0);
  EXPECT_NEAR(anInter.Point(1).Value().X(), 10.0, 1e-7);
  const gp_Lin2d L4(gp_Pnt2d(10 + 1e-6, 0), gp_Dir2d(1, 0));
  anInter.Perform(L1, lineDomain(L1, 0, 10), L4, lineDomain(L4, 0, 5), 1e-7, 1e-7);
  EXPECT_TRUE(anInter.IsEmpty());
}

TEST(IntCurve_IntConicConic, LinesAtAVerySmallAngle)
{
  // Crossing at x = 5 at an angle of 4e-8: the first line stays within
  // 1e-7 of the second from x = 2.5 to 7.5, and its domain ends at x = 6.
  const double   anAngle = 4e-8;
  const gp_Lin2d L1(gp_Pnt2d(0, 0), gp_Dir2d(1, 0));
  const gp_Lin2d L2(gp_Pnt2d(5, 0), gp_Dir2d(std::cos(anAngle), std::sin(anAngle)));
  IntCurve_IntConicConic anInter;
  anInter.Perform(L1, lineDomain(L1, 0, 6), L2, THE_UNBOUNDED, 1e-7, 1e-7);
  ASSERT_EQ(anInter.NbSegments(), 1);
  EXPECT_EQ(anInter.NbPoints(), 0);
  const IntRes2d_IntersectionSegment& S = anInter.Segment(1);
  EXPECT_NEAR(S.FirstPoint().ParamOnFirst(), 5.0, 1e-9);
  EXPECT_NEAR(S.LastPoint().ParamOnFirst(), 6.0, 1e-9);
  EXPECT_NEAR(S.LastPoint().ParamOnSecond(), 1.0, 1e-9);
  EXPECT_EQ(S.LastPoint().TransitionOfFirst().PositionOnCurve(), IntRes2d_End);
  EXPECT_FALSE(S.IsOpposite());
}

// ---------------------------------------------------------------------------
// Line/circle
// ---------------------------------------------------------------------------

TEST(IntCurve_IntConicConic, LineThroughTheCentre)
{
  // Circle of radius 2 about (1, 2); the line through the centre at 30
  // degrees, located 3 before it: it enters the disc at line parameter 1
  // (circle angle 210 degrees) and leaves at 5 (30 degrees).
  const gp_Pnt2d  O(1, 2);
  const gp_Dir2d  aD = dirAt(30);
  const gp_Lin2d  L(gp_Pnt2d(O.XY() - 3.0 * aD.XY()), aD);
  const gp_Circ2d C(gp_Ax2d(O, gp_Dir2d(1, 0)), 2.0);
  for (const bool aRev : {false, true})
  {
    IntCurve_IntConicConic anInter;
    anInter.SetReversedParameters(aRev);
    anInter.Perform(L, THE_UNBOUNDED, C, circleDomain(C, 0, THE_TWO_PI), 1e-7, 1e-7);
    ASSERT_TRUE(anInter.IsDone());
    ASSERT_EQ(anInter.NbPoints(), 2);
    EXPECT_EQ(anInter.NbSegments(), 0);
    // Ordered along the first curve of the result.
    const int iEnter = aRev ? 2 : 1, iLeave = aRev ? 1 : 2;
    const IntRes2d_IntersectionPoint& Pe = anInter.Point(iEnter);
    const IntRes2d_IntersectionPoint& Pl = anInter.Point(iLeave);
    const double uLineE = aRev ? Pe.ParamOnSecond() : Pe.ParamOnFirst();
    const double uCircE = aRev ? Pe.ParamOnFirst() : Pe.ParamOnSecond();
    const double uLineL = aRev ? Pl.ParamOnSecond() : Pl.ParamOnFirst();
    const double uCircL = aRev ? Pl.ParamOnFirst() : Pl.ParamOnSecond();
    EXPECT_NEAR(uLineE, 1.0, 1e-9);
    EXPECT_NEAR(uLineL, 5.0, 1e-9);
    EXPECT_NEAR(uCircE, 210.0 * THE_PI / 180.0, 1e-9);
    EXPECT_NEAR(uCircL, 30.0 * THE_PI / 180.0, 1e-9);
    EXPECT_NEAR(Pe.Value().Distance(gp_Pnt2d(O.XY() - 2.0 * aD.XY())), 0.0, 1e-9);
    const IntRes2d_Transition& aLineE = aRev ? Pe.TransitionOfSecond() : Pe.TransitionOfFirst();
    const IntRes2d_Transition& aLineL = aRev ? Pl.TransitionOfSecond() : Pl.TransitionOfFirst();
    EXPECT_EQ(aLineE.TransitionType(), IntRes2d_In);
    EXPECT_EQ(aLineL.TransitionType(), IntRes2d_Out);
    EXPECT_EQ((aRev ? Pe.TransitionOfFirst() : Pe.TransitionOfSecond()).TransitionType(), IntRes2d_Out);
  }
}

TEST(IntCurve_IntConicConic, LineNearlyTangentToACircle)
{
  // Unit circle; horizontal lines above it at the heights below.  Within
  // the band the single point is the top of the circle, a touch.
  const gp_Circ2d C(gp_Ax2d(gp_Pnt2d(0, 0), gp_Dir2d(1, 0)), 1.0);
  struct Case
  {
    double h, tolConf, tol;
    int    nb;
  };
  const Case aCases[] = {{1 + 5e-8, 1e-7, 1e-7, 1},  // within the confusion tolerance
                         {1 + 1e-5, 1e-7, 1e-4, 1},  // beyond it, within the intersection tolerance
                         {1 + 1e-5, 1e-7, 1e-6, 0}}; // beyond both
  for (const Case& c : aCases)
  {
    const gp_Lin2d L(gp_Pnt2d(-3, c.h), gp_Dir2d(1, 0));
    IntCurve_IntConicConic anInter;
    anInter.Perform(L, lineDomain(L, 0, 10), C, circleDomain(C, 0, THE_TWO_PI), c.tolConf, c.tol);
    ASSERT_TRUE(anInter.IsDone());
    ASSERT_EQ(anInter.NbPoints(), c.nb) << c.h;
    EXPECT_EQ(anInter.NbSegments(), 0);
    if (c.nb == 0)
      continue;
    const IntRes2d_IntersectionPoint& P = anInter.Point(1);
    EXPECT_NEAR(P.Value().Distance(gp_Pnt2d(0, 1)), 0.0, 1e-12);
    EXPECT_NEAR(P.ParamOnFirst(), 3.0, 1e-12);
    EXPECT_NEAR(P.ParamOnSecond(), THE_PI / 2, 1e-12);
    // The line runs against the counter-clockwise circle at its top and
    // lies outside it.
    EXPECT_EQ(P.TransitionOfFirst().TransitionType(), IntRes2d_Touch);
    EXPECT_TRUE(P.TransitionOfFirst().IsTangent());
    EXPECT_TRUE(P.TransitionOfFirst().IsOpposite());
    EXPECT_EQ(P.TransitionOfFirst().Situation(), IntRes2d_Outside);
    EXPECT_EQ(P.TransitionOfSecond().TransitionType(), IntRes2d_Touch);
  }
}

TEST(IntCurve_IntConicConic, LineAndCircleDomains)
{
  // Unit circle about the origin, clockwise; the line y = 0.5 from x = -3.
  // Crossings at x = -/+ sqrt(3)/2, line parameters 3 -/+ sqrt(3)/2, at the
  // circle angles 150 and 30 degrees counted clockwise: 210 and 330.  A
  // curve passing to the left of the other is In; the disc of a clockwise
  // circle is on its right, so the line is Out where it enters it.
  const gp_Circ2d C(gp_Ax2d(gp_Pnt2d(0, 0), gp_Dir2d(1, 0)), 1.0, Standard_False);
  const gp_Lin2d  L(gp_Pnt2d(-3, 0.5), gp_Dir2d(1, 0));
  const double    r3 = std::sqrt(3.0) / 2;
  IntCurve_IntConicConic anInter;

  anInter.Perform(L, lineDomain(L, 0, 3), C, circleDomain(C, 0, THE_TWO_PI), 1e-7, 1e-7);
  ASSERT_EQ(anInter.NbPoints(), 1);
  EXPECT_NEAR(anInter.Point(1).ParamOnFirst(), 3 - r3, 1e-9);
  EXPECT_NEAR(anInter.Point(1).ParamOnSecond(), 210.0 * THE_PI / 180, 1e-9);
  EXPECT_EQ(anInter.Point(1).TransitionOfFirst().TransitionType(), IntRes2d_Out);

  // A circle domain ending just short of the crossing at 330 degrees: the
  // point is taken at the domain end, as its end point.
  const double   anEnd = 330.0 * THE_PI / 180 - 2e-8;
  anInter.Perform(L, THE_UNBOUNDED, C, circleDomain(C, 4.0, anEnd), 1e-7, 1e-7);
  ASSERT_EQ(anInter.NbPoints(), 1);
  EXPECT_EQ(anInter.Point(1).ParamOnSecond(), anEnd);
  EXPECT_EQ(anInter.Point(1).TransitionOfSecond().PositionOnCurve(), IntRes2d_End);
  EXPECT_NEAR(anInter.Point(1).ParamOnFirst(), 3 + r3, 1e-7);
  EXPECT_EQ(anInter.Point(1).TransitionOfFirst().TransitionType(), IntRes2d_In);

  // Both crossings outside the circle domain.
  anInter.Perform(L, THE_UNBOUNDED, C, circleDomain(C, 4.0, 5.0), 1e-7, 1e-7);
  EXPECT_TRUE(anInter.IsEmpty());

  // The circle domain must be bounded at both ends.
  EXPECT_THROW(anInter.Perform(L, THE_UNBOUNDED, C, THE_UNBOUNDED, 1e-7, 1e-7), Standard_DomainError);
}

// ---------------------------------------------------------------------------
// Circle/circle
// ---------------------------------------------------------------------------

TEST(IntCurve_IntConicConic, CrossingCircles)
{
  // Unit circles about (0, 0) and (1, 0) cross at (1/2, +/- sqrt(3)/2): at
  // 60 and 300 degrees on the first, 120 and 240 on the second.  Going
  // counter-clockwise the first leaves the second's disc at the upper point.
  const gp_Circ2d C1(gp_Ax2d(gp_Pnt2d(0, 0), gp_Dir2d(1, 0)), 1.0);
  const gp_Circ2d C2(gp_Ax2d(gp_Pnt2d(1, 0), gp_Dir2d(1, 0)), 1.0);
  IntCurve_IntConicConic anInter;
  anInter.Perform(C1, circleDomain(C1, 0, THE_TWO_PI), C2, circleDomain(C2, 0, THE_TWO_PI), 1e-7, 1e-7);
  ASSERT_TRUE(anInter.IsDone());
  ASSERT_EQ(anInter.NbPoints(), 2);
  EXPECT_EQ(anInter.NbSegments(), 0);
  int aNbUpper = 0;
  for (int i = 1; i <= 2; i++)
  {
    const IntRes2d_IntersectionPoint& P     = anInter.Point(i);
    const bool                        anUp  = P.Value().Y() > 0;
    const double                      aSign = anUp ? 1.0 : -1.0;
    aNbUpper += anUp ? 1 : 0;
    EXPECT_NEAR(P.Value().Distance(gp_Pnt2d(0.5, aSign * std::sqrt(3.0) / 2)), 0.0, 1e-9);
    EXPECT_NEAR(angleGap(P.ParamOnFirst(), aSign * THE_PI / 3), 0.0, 1e-9);
    EXPECT_NEAR(angleGap(P.ParamOnSecond(), THE_PI - aSign * THE_PI / 3), 0.0, 1e-9);
    EXPECT_EQ(P.TransitionOfFirst().TransitionType(), anUp ? IntRes2d_Out : IntRes2d_In);
    EXPECT_EQ(P.TransitionOfSecond().TransitionType(), anUp ? IntRes2d_In : IntRes2d_Out);
  }
  EXPECT_EQ(aNbUpper, 1);
}

TEST(IntCurve_IntConicConic, EqualCircles)
{
  const gp_Circ2d C1(gp_Ax2d(gp_Pnt2d(1, 1), gp_Dir2d(1, 0)), 2.0);
  IntCurve_IntConicConic anInter;

  // Same sense: the segment over the common parameters [1, 2].
  anInter.Perform(C1, circleDomain(C1, 0, 2), C1, circleDomain(C1, 1, 3), 1e-7, 1e-7);
  ASSERT_EQ(anInter.NbSegments(), 1);
  EXPECT_EQ(anInter.NbPoints(), 0);
  const IntRes2d_IntersectionSegment& S = anInter.Segment(1);
  EXPECT_FALSE(S.IsOpposite());
  EXPECT_NEAR(S.FirstPoint().ParamOnFirst(), 1.0, 1e-9);
  EXPECT_NEAR(S.FirstPoint().ParamOnSecond(), 1.0, 1e-9);
  EXPECT_NEAR(S.LastPoint().ParamOnFirst(), 2.0, 1e-9);
  EXPECT_NEAR(S.LastPoint().ParamOnSecond(), 2.0, 1e-9);
  EXPECT_EQ(S.FirstPoint().TransitionOfSecond().PositionOnCurve(), IntRes2d_Head);
  EXPECT_EQ(S.LastPoint().TransitionOfFirst().PositionOnCurve(), IntRes2d_End);

  // Opposite sense: the second circle's parameter v is the first's 2pi - v.
  // Its domain [1, 3] covers the first's [2pi - 3, 2pi - 1], which meets
  // the first domain [3, 5] over [2pi - 3, 5].
  const gp_Circ2d C2 = C1.Reversed();
  anInter.Perform(C1, circleDomain(C1, 3, 5), C2, circleDomain(C2, 1, 3), 1e-7, 1e-7);
  ASSERT_EQ(anInter.NbSegments(), 1);
  EXPECT_EQ(anInter.NbPoints(), 0);
  const IntRes2d_IntersectionSegment& So = anInter.Segment(1);
  EXPECT_TRUE(So.IsOpposite());
  EXPECT_NEAR(So.FirstPoint().ParamOnFirst(), THE_TWO_PI - 3, 1e-9);
  EXPECT_NEAR(So.FirstPoint().ParamOnSecond(), 3.0, 1e-9);
  EXPECT_NEAR(So.LastPoint().ParamOnFirst(), 5.0, 1e-9);
  EXPECT_NEAR(So.LastPoint().ParamOnSecond(), THE_TWO_PI - 5, 1e-9);
  for (const IntRes2d_IntersectionPoint* P : {&So.FirstPoint(), &So.LastPoint()})
  {
    EXPECT_NEAR(P->Value().Distance(ElCLib::CircleValue(P->ParamOnFirst(), C1.Position(), 2.0)), 0.0, 1e-9);
    EXPECT_NEAR(P->Value().Distance(ElCLib::CircleValue(P->ParamOnSecond(), C2.Position(), 2.0)), 0.0, 1e-9);
  }

  // The reversed second domain must be bounded at both ends.
  EXPECT_THROW(anInter.Perform(C1, circleDomain(C1, 3, 5), C2, THE_UNBOUNDED, 1e-7, 1e-7), Standard_DomainError);
}

TEST(IntCurve_IntConicConic, ConcentricCircles)
{
  const gp_Circ2d C1(gp_Ax2d(gp_Pnt2d(2, 3), gp_Dir2d(1, 0)), 1.0);
  const gp_Circ2d aNear(gp_Ax2d(gp_Pnt2d(2, 3), gp_Dir2d(0, 1)), 1.0 + 5e-8);
  const gp_Circ2d aFar(gp_Ax2d(gp_Pnt2d(2, 3), gp_Dir2d(1, 0)), 1.0 + 1e-3);
  IntCurve_IntConicConic anInter;
  anInter.Perform(C1, circleDomain(C1, 0, THE_TWO_PI), aFar, circleDomain(aFar, 0, THE_TWO_PI), 1e-7, 1e-7);
  EXPECT_TRUE(anInter.IsDone());
  EXPECT_TRUE(anInter.IsEmpty());

  // Radii within the confusion tolerance: one circle.  The second is turned
  // by 90 degrees, so its parameter is the first's minus pi/2.
  anInter.Perform(C1, circleDomain(C1, 1, 4), aNear, circleDomain(aNear, -1, 5), 1e-7, 1e-7);
  ASSERT_EQ(anInter.NbSegments(), 1);
  EXPECT_EQ(anInter.NbPoints(), 0);
  const IntRes2d_IntersectionSegment& S = anInter.Segment(1);
  EXPECT_FALSE(S.IsOpposite());
  EXPECT_NEAR(S.FirstPoint().ParamOnFirst(), 1.0, 1e-9);
  EXPECT_NEAR(S.LastPoint().ParamOnFirst(), 4.0, 1e-9);
  EXPECT_NEAR(angleGap(S.FirstPoint().ParamOnSecond(), 1.0 - THE_PI / 2), 0.0, 1e-7);
  EXPECT_NEAR(angleGap(S.LastPoint().ParamOnSecond(), 4.0 - THE_PI / 2), 0.0, 1e-7);
}

TEST(IntCurve_IntConicConic, CirclesInExternalContact)
{
  // Unit circles about (0, 0) and (0, 2 + 5e-8): within the confusion
  // tolerance a = 1e-7 of touching at (0, 1).  The band arc on the first is
  // [pi/2 - t, pi/2 + t], where the circle of radius 1 + a meets the second:
  // cos t = ((1 + a)^2 + g^2 - 1) / (2 g (1 + a)).
  const double    a = 1e-7, g = 2 + 5e-8;
  const gp_Circ2d C1(gp_Ax2d(gp_Pnt2d(0, 0), gp_Dir2d(1, 0)), 1.0);
  const gp_Circ2d C2(gp_Ax2d(gp_Pnt2d(0, g), gp_Dir2d(1, 0)), 1.0);
  const double    t = std::acos(((1 + a) * (1 + a) + g * g - 1) / (2 * g * (1 + a)));
  IntCurve_IntConicConic anInter;

  // An intersection tolerance with 2 tol above the arc length: one point.
  anInter.Perform(C1, circleDomain(C1, 0, THE_TWO_PI), C2, circleDomain(C2, 0, THE_TWO_PI), a, 1e-3);
  ASSERT_EQ(anInter.NbPoints(), 1);
  EXPECT_EQ(anInter.NbSegments(), 0);
  const IntRes2d_IntersectionPoint& P = anInter.Point(1);
  EXPECT_NEAR(P.Value().Distance(gp_Pnt2d(0, 1)), 0.0, 1e-9);
  EXPECT_NEAR(P.ParamOnFirst(), THE_PI / 2, 1e-9);
  EXPECT_NEAR(P.ParamOnSecond(), 3 * THE_PI / 2, 1e-9);
  EXPECT_EQ(P.TransitionOfFirst().TransitionType(), IntRes2d_Touch);
  EXPECT_TRUE(P.TransitionOfFirst().IsOpposite());

  // A small one: the arc itself, as a segment of opposite curves.
  anInter.Perform(C1, circleDomain(C1, 0, THE_TWO_PI), C2, circleDomain(C2, 0, THE_TWO_PI), a, 1e-7);
  ASSERT_EQ(anInter.NbSegments(), 1);
  EXPECT_EQ(anInter.NbPoints(), 0);
  const IntRes2d_IntersectionSegment& S = anInter.Segment(1);
  EXPECT_TRUE(S.IsOpposite());
  EXPECT_NEAR(S.FirstPoint().ParamOnFirst(), THE_PI / 2 - t, 1e-9);
  EXPECT_NEAR(S.LastPoint().ParamOnFirst(), THE_PI / 2 + t, 1e-9);
}

TEST(IntCurve_IntConicConic, CirclesInInnerContact)
{
  // Inner contact within the intersection tolerance but beyond the
  // confusion one (the centres 5e-6 closer than the difference of the
  // radii).  The contact lies on the side of the second centre when the
  // first circle is the larger, on the far side when it is the smaller; the
  // near side would be wrong, and with a centre distance below the smaller
  // radius it would stay wrong once carried over to the second circle.
  struct Case
  {
    double   r1, r2;
    gp_Pnt2d contact;
    double   u1, u2;
  };
  const double e       = 5e-6;
  const Case   aCases[] = {{1.0, 3.0, gp_Pnt2d(-1, 0), THE_PI, THE_PI},
                           {1.0, 1.5, gp_Pnt2d(-1, 0), THE_PI, THE_PI},
                           {3.0, 1.0, gp_Pnt2d(3, 0), 0.0, 0.0}};
  for (const Case& c : aCases)
  {
    const gp_Circ2d C1(gp_Ax2d(gp_Pnt2d(0, 0), gp_Dir2d(1, 0)), c.r1);
    const gp_Circ2d C2(gp_Ax2d(gp_Pnt2d(std::abs(c.r1 - c.r2) - e, 0), gp_Dir2d(1, 0)), c.r2);
    IntCurve_IntConicConic anInter;
    anInter.Perform(C1, circleDomain(C1, 0, THE_TWO_PI), C2, circleDomain(C2, 0, THE_TWO_PI), 1e-7, 1e-5);
    ASSERT_EQ(anInter.NbPoints(), 1) << c.r1;
    EXPECT_EQ(anInter.NbSegments(), 0);
    const IntRes2d_IntersectionPoint& P = anInter.Point(1);
    EXPECT_NEAR(P.Value().Distance(c.contact), 0.0, 1e-9) << c.r1;
    EXPECT_NEAR(angleGap(P.ParamOnFirst(), c.u1), 0.0, 1e-9);
    EXPECT_NEAR(angleGap(P.ParamOnSecond(), c.u2), 0.0, 1e-9);
  }
}

TEST(IntCurve_IntConicConic, NotDoneBeforeAnyPerform)
{
  const IntCurve_IntConicConic anInter;
  EXPECT_FALSE(anInter.IsDone());
  EXPECT_THROW(anInter.NbPoints(), StdFail_NotDone);
}

// ---------------------------------------------------------------------------
// Random clear crossings against the closed forms
// ---------------------------------------------------------------------------
namespace
{
// A small deterministic generator of values in [lo, hi].
struct Sampler
{
  unsigned long long state;
  double operator()(const double lo, const double hi)
  {
    state = state * 6364136223846793005ULL + 1442695040888963407ULL;
    return lo + (hi - lo) * double(state >> 11) / double(1ULL << 53);
  }
};

gp_Circ2d randomCircle(Sampler& theRand, const double R)
{
  return gp_Circ2d(gp_Ax2d(gp_Pnt2d(theRand(-5, 5), theRand(-5, 5)), dirAt(theRand(0, 360))), R,
                   theRand(0, 1) < 0.5);
}

// Every point of the result lies on both curves at its parameters, inside
// the domain of the circle, and is one of the expected points.
void checkPoints(const IntCurve_IntConicConic& theInter, const gp_Pnt2d theExpected[2],
                 const std::function<gp_Pnt2d(double)>& theFirst, const std::function<gp_Pnt2d(double)>& theSecond,
                 const double theLo2, const std::string& theCase)
{
  ASSERT_TRUE(theInter.IsDone());
  ASSERT_EQ(theInter.NbSegments(), 0) << theCase;
  ASSERT_EQ(theInter.NbPoints(), 2) << theCase;
  bool aFound[2] = {false, false};
  for (int i = 1; i <= 2; i++)
  {
    const IntRes2d_IntersectionPoint& P = theInter.Point(i);
    EXPECT_NEAR(P.Value().Distance(theFirst(P.ParamOnFirst())), 0.0, 1e-9) << theCase;
    EXPECT_NEAR(P.Value().Distance(theSecond(P.ParamOnSecond())), 0.0, 1e-9) << theCase;
    EXPECT_GE(P.ParamOnSecond(), theLo2 - 1e-12) << theCase;
    EXPECT_LE(P.ParamOnSecond(), theLo2 + THE_TWO_PI + 1e-12) << theCase;
    for (int k = 0; k < 2; k++)
      aFound[k] = aFound[k] || P.Value().Distance(theExpected[k]) < 1e-9;
  }
  EXPECT_TRUE(aFound[0] && aFound[1]) << theCase;
}
} // namespace

TEST(IntCurve_IntConicConic, RandomLineCircleCrossings)
{
  Sampler aRand{12345};
  for (int n = 0; n < 300; n++)
  {
    const double    R = aRand(0.5, 3.0);
    const gp_Circ2d C = randomCircle(aRand, R);
    const double    d = aRand(-0.95, 0.95) * R;
    const gp_Dir2d  aD = dirAt(aRand(0, 360));
    const gp_XY     aN(-aD.Y(), aD.X());
    const gp_XY     aFoot = C.Location().XY() + d * aN;
    const gp_Lin2d  L(gp_Pnt2d(aFoot + aRand(-4, 4) * aD.XY()), aD);
    const double    aHalf = std::sqrt(R * R - d * d);
    const gp_Pnt2d  anExpected[2] = {gp_Pnt2d(aFoot + aHalf * aD.XY()), gp_Pnt2d(aFoot - aHalf * aD.XY())};
    const double    u0 = aRand(-10, 10);

    IntCurve_IntConicConic anInter;
    anInter.Perform(L, THE_UNBOUNDED, C, circleDomain(C, u0, u0 + THE_TWO_PI), 1e-7, 1e-7);
    checkPoints(
      anInter, anExpected, [&](double u) { return ElCLib::LineValue(u, L.Position()); },
      [&](double u) { return ElCLib::CircleValue(u, C.Position(), R); }, u0, "line/circle " + std::to_string(n));
    if (::testing::Test::HasFailure())
      return;
  }
}

TEST(IntCurve_IntConicConic, RandomCircleCircleCrossings)
{
  Sampler aRand{987};
  int     aNbRun = 0;
  for (int n = 0; n < 600 && aNbRun < 300; n++)
  {
    const double R1 = aRand(0.5, 3.0), R2 = aRand(0.5, 3.0);
    const double g  = aRand(std::abs(R1 - R2), R1 + R2);
    // Crossing angle: the angle between the radii at the crossing.
    const double aCos = (R1 * R1 + R2 * R2 - g * g) / (2 * R1 * R2);
    if (std::sqrt(std::max(1 - aCos * aCos, 0.0)) < 0.2)
      continue;
    aNbRun++;
    const gp_Circ2d C1 = randomCircle(aRand, R1);
    const gp_Dir2d  aTo = dirAt(aRand(0, 360));
    const gp_Circ2d C2(gp_Ax2d(gp_Pnt2d(C1.Location().XY() + g * aTo.XY()), dirAt(aRand(0, 360))), R2,
                      aRand(0, 1) < 0.5);
    const double aX = (g * g + R1 * R1 - R2 * R2) / (2 * g), aY = std::sqrt(R1 * R1 - aX * aX);
    const gp_XY  aN(-aTo.Y(), aTo.X());
    const gp_Pnt2d anExpected[2] = {gp_Pnt2d(C1.Location().XY() + aX * aTo.XY() + aY * aN),
                                    gp_Pnt2d(C1.Location().XY() + aX * aTo.XY() - aY * aN)};
    const double u1 = aRand(-10, 10), u2 = aRand(-10, 10);

    IntCurve_IntConicConic anInter;
    anInter.Perform(C1, circleDomain(C1, u1, u1 + THE_TWO_PI), C2, circleDomain(C2, u2, u2 + THE_TWO_PI), 1e-7,
                    1e-6);
    checkPoints(
      anInter, anExpected, [&](double u) { return ElCLib::CircleValue(u, C1.Position(), R1); },
      [&](double u) { return ElCLib::CircleValue(u, C2.Position(), R2); }, u2,
      "circle/circle " + std::to_string(n));
    if (::testing::Test::HasFailure())
      return;
  }
  EXPECT_EQ(aNbRun, 300);
}

// ---------------------------------------------------------------------------
// Pairs through the implicit/parametric intersector
// ---------------------------------------------------------------------------
namespace
{
const gp_Ax2d THE_OX(gp_Pnt2d(0, 0), gp_Dir2d(1, 0));
const gp_Ax2d THE_OY(gp_Pnt2d(0, 0), gp_Dir2d(0, 1));

// The conics of the table, with their value at a parameter and their
// domain: a whole turn for circles and ellipses, unbounded otherwise.
struct Conic
{
  std::function<gp_Pnt2d(double)> value;
  IntRes2d_Domain                 domain;
};

Conic conicOf(const gp_Lin2d& L)
{
  return {[=](double u) { return ElCLib::LineValue(u, L.Position()); }, IntRes2d_Domain()};
}
Conic conicOf(const gp_Circ2d& C)
{
  return {[=](double u) { return ElCLib::CircleValue(u, C.Position(), C.Radius()); },
          circleDomain(C, 0, THE_TWO_PI)};
}
Conic conicOf(const gp_Elips2d& E)
{
  const auto aValue = [=](double u) {
    return ElCLib::EllipseValue(u, E.Position(), E.MajorRadius(), E.MinorRadius());
  };
  IntRes2d_Domain aD(aValue(0), 0, 1e-7, aValue(THE_TWO_PI), THE_TWO_PI, 1e-7);
  aD.SetEquivalentParameters(0, THE_TWO_PI);
  return {aValue, aD};
}
Conic conicOf(const gp_Parab2d& P)
{
  return {[=](double u) { return ElCLib::ParabolaValue(u, P.Position(), P.Focal()); }, IntRes2d_Domain()};
}
Conic conicOf(const gp_Hypr2d& H)
{
  return {[=](double u) { return ElCLib::HyperbolaValue(u, H.Position(), H.MajorRadius(), H.MinorRadius()); },
          IntRes2d_Domain()};
}

struct PairCase
{
  std::string                                                    name;
  std::function<void(IntCurve_IntConicConic&, const IntRes2d_Domain&, const IntRes2d_Domain&)> perform;
  Conic                                                          first, second;
  std::vector<gp_Pnt2d>                                          expected;
};

template <class C1, class C2>
PairCase pairCase(const std::string& theName, const C1& c1, const C2& c2, const std::vector<gp_Pnt2d>& theExpected)
{
  return {theName,
          [=](IntCurve_IntConicConic& I, const IntRes2d_Domain& D1, const IntRes2d_Domain& D2) {
            I.Perform(c1, D1, c2, D2, 1e-7, 1e-7);
          },
          conicOf(c1), conicOf(c2), theExpected};
}

// Both signs of y for each x of a curve symmetric about the x axis.
std::vector<gp_Pnt2d> mirrored(std::initializer_list<std::pair<double, double>> theXY)
{
  std::vector<gp_Pnt2d> aRes;
  for (const auto& p : theXY)
  {
    aRes.push_back(gp_Pnt2d(p.first, p.second));
    aRes.push_back(gp_Pnt2d(p.first, -p.second));
  }
  return aRes;
}

// The crossings, each solved by hand from the implicit equations of two
// conics placed on the axes: ellipse x^2/4 + y^2 = 1 (E), ellipse
// x^2/9 + y^2/4 = 1 (E3), parabola y^2 = 4x (P), hyperbola x^2 - y^2 = 1 (H).
std::vector<PairCase> pairCases()
{
  const gp_Lin2d   aLineY(gp_Pnt2d(-5, 0.5), gp_Dir2d(1, 0)); // y = 1/2
  const gp_Lin2d   aLineX(gp_Pnt2d(2, -5), gp_Dir2d(0, 1));   // x = 2
  const gp_Lin2d   aLineD(gp_Pnt2d(3, 0), gp_Dir2d(1, 1));    // y = x - 3
  const gp_Circ2d  aCirc15(THE_OX, 1.5);
  const gp_Elips2d E(THE_OX, 2.0, 1.0), E3(THE_OX, 3.0, 2.0), aTurned(THE_OY, 2.0, 1.0);
  const gp_Parab2d P(THE_OX, 1.0), aParabY(THE_OY, 1.0); // y^2 = 4x; x^2 = 4y
  const gp_Hypr2d  H(THE_OX, 1.0, 1.0), H23(THE_OX, 2.0, 3.0);
  const double     s3 = std::sqrt(3.0);

  const double xEP = (-9 + std::sqrt(117.0)) / 2;  // x^2/9 + x = 1
  const double xEH = std::sqrt(45.0 / 13);         // x^2/9 + (x^2 - 1)/4 = 1
  const double xPH = 2 + std::sqrt(5.0);           // x^2 - 4x = 1
  const double xHH = std::sqrt(6.4);               // x^2/4 - (x^2 - 1)/9 = 1
  const double v   = 2 / std::sqrt(5.0);           // x^2/4 + y^2 = x^2 + y^2/4 = 1
  return {
    pairCase("line/ellipse", aLineY, E, {gp_Pnt2d(-s3, 0.5), gp_Pnt2d(s3, 0.5)}),
    pairCase("line/parabola", aLineD, P, {gp_Pnt2d(1, -2), gp_Pnt2d(9, 6)}),
    pairCase("line/hyperbola", aLineX, H, mirrored({{2, s3}})),
    pairCase("circle/ellipse", aCirc15, E, mirrored({{std::sqrt(5.0 / 3), std::sqrt(7.0 / 12)},
                                                     {-std::sqrt(5.0 / 3), std::sqrt(7.0 / 12)}})),
    pairCase("circle/parabola", gp_Circ2d(THE_OX, std::sqrt(12.0)), P, mirrored({{2, std::sqrt(8.0)}})),
    pairCase("circle/hyperbola", gp_Circ2d(THE_OX, std::sqrt(7.0)), H, mirrored({{2, s3}})),
    pairCase("ellipse/ellipse", E, aTurned, mirrored({{v, v}, {-v, v}})),
    pairCase("ellipse/parabola", E3, P, mirrored({{xEP, 2 * std::sqrt(xEP)}})),
    pairCase("ellipse/hyperbola", E3, H, mirrored({{xEH, std::sqrt(xEH * xEH - 1)}})),
    pairCase("parabola/parabola", P, aParabY, {gp_Pnt2d(0, 0), gp_Pnt2d(4, 4)}),
    pairCase("parabola/hyperbola", P, H, mirrored({{xPH, 2 * std::sqrt(xPH)}})),
    pairCase("hyperbola/hyperbola", H, H23, mirrored({{xHH, std::sqrt(xHH * xHH - 1)}})),
  };
}
} // namespace

TEST(IntCurve_IntConicConic, ImplicitParametricPairs)
{
  for (const bool aRev : {false, true})
    for (const PairCase& c : pairCases())
    {
      IntCurve_IntConicConic anInter;
      anInter.SetReversedParameters(aRev);
      c.perform(anInter, c.first.domain, c.second.domain);
      ASSERT_TRUE(anInter.IsDone()) << c.name;
      EXPECT_EQ(anInter.NbSegments(), 0) << c.name;
      ASSERT_EQ(anInter.NbPoints(), int(c.expected.size())) << c.name << (aRev ? " reversed" : "");
      std::vector<bool> aFound(c.expected.size(), false);
      for (int i = 1; i <= anInter.NbPoints(); i++)
      {
        const IntRes2d_IntersectionPoint& P  = anInter.Point(i);
        const double                      u1 = aRev ? P.ParamOnSecond() : P.ParamOnFirst();
        const double                      u2 = aRev ? P.ParamOnFirst() : P.ParamOnSecond();
        EXPECT_NEAR(P.Value().Distance(c.first.value(u1)), 0.0, 1e-7) << c.name;
        EXPECT_NEAR(P.Value().Distance(c.second.value(u2)), 0.0, 1e-7) << c.name;
        for (size_t k = 0; k < c.expected.size(); k++)
          if (P.Value().Distance(c.expected[k]) < 1e-7)
            aFound[k] = true;
        // Ordered along the first curve of the result.
        if (i > 1)
        {
          EXPECT_LE(anInter.Point(i - 1).ParamOnFirst(), P.ParamOnFirst()) << c.name;
        }
      }
      for (size_t k = 0; k < c.expected.size(); k++)
        EXPECT_TRUE(aFound[k]) << c.name << " misses (" << c.expected[k].X() << ", " << c.expected[k].Y() << ")";
    }
}

TEST(IntCurve_IntConicConic, LineNearlyTangentToAParabola)
{
  // y^2 = 4x touches y = x + 1 at (1, 2), parabola parameter 2.  The line
  // raised by 1.414e-9 lies 1e-9 from the parabola, within the tolerances:
  // the contact must be found, although the line does not cut the parabola.
  // The range of parameters is found by offsetting the line along its
  // normal; offset along the line itself, at 45 degrees, it would not move.
  const gp_Parab2d P(THE_OX, 1.0);
  const gp_Lin2d   L(gp_Pnt2d(0, 1 + 1.414e-9), gp_Dir2d(1, 1));
  IntCurve_IntConicConic anInter;
  anInter.Perform(L, THE_UNBOUNDED, P, THE_UNBOUNDED, 1e-7, 1e-7);
  ASSERT_TRUE(anInter.IsDone());
  ASSERT_FALSE(anInter.IsEmpty());
  double aLo = 1e300, aHi = -1e300;
  for (int i = 1; i <= anInter.NbPoints(); i++)
  {
    aLo = std::min(aLo, anInter.Point(i).ParamOnSecond());
    aHi = std::max(aHi, anInter.Point(i).ParamOnSecond());
  }
  for (int i = 1; i <= anInter.NbSegments(); i++)
    for (const double u : {anInter.Segment(i).FirstPoint().ParamOnSecond(), anInter.Segment(i).LastPoint().ParamOnSecond()})
    {
      aLo = std::min(aLo, u);
      aHi = std::max(aHi, u);
    }
  EXPECT_NEAR(aLo, 2.0, 1e-2);
  EXPECT_NEAR(aHi, 2.0, 1e-2);
  EXPECT_LE(aLo, 2.0 + 1e-6);
  EXPECT_GE(aHi, 2.0 - 1e-6);
}

TEST(IntCurve_IntConicConic, DomainsOfThePairs)
{
  // y = x - 3 crosses y^2 = 4x at the parabola parameters -2 and 6.
  const gp_Parab2d P(THE_OX, 1.0);
  const gp_Lin2d   L(gp_Pnt2d(3, 0), gp_Dir2d(1, 1));
  const auto       aPar = [&](double u) { return ElCLib::ParabolaValue(u, P.Position(), 1.0); };
  struct Case
  {
    IntRes2d_Domain dom;
    int             nb;
    double          u;
  };
  const Case aCases[] = {{IntRes2d_Domain(aPar(3), 3, 1e-7, Standard_False), 1, -2.0}, // last end only
                         {IntRes2d_Domain(aPar(0), 0, 1e-7, Standard_True), 1, 6.0},   // first end only
                         {IntRes2d_Domain(aPar(-5), -5, 1e-7, aPar(5), 5, 1e-7), 1, -2.0},
                         {IntRes2d_Domain(aPar(10), 10, 1e-7, aPar(20), 20, 1e-7), 0, 0.0}}; // after both
  for (const Case& c : aCases)
  {
    IntCurve_IntConicConic anInter;
    anInter.Perform(L, THE_UNBOUNDED, P, c.dom, 1e-7, 1e-7);
    ASSERT_TRUE(anInter.IsDone());
    ASSERT_EQ(anInter.NbPoints(), c.nb);
    if (c.nb == 1)
    {
      EXPECT_NEAR(anInter.Point(1).ParamOnSecond(), c.u, 1e-7);
    }
  }

  // A line left of the parabola meets none of its offsets.
  IntCurve_IntConicConic anInter;
  anInter.Perform(gp_Lin2d(gp_Pnt2d(-1, 0), gp_Dir2d(0, 1)), THE_UNBOUNDED, P, THE_UNBOUNDED, 1e-7, 1e-7);
  EXPECT_TRUE(anInter.IsDone());
  EXPECT_TRUE(anInter.IsEmpty());

  // A circle domain that is not closed is closed over a turn from its first
  // parameter, its bounds kept: of the four crossings of the circle of
  // radius 1.5 with x^2/4 + y^2 = 1 only the one at the angle
  // atan(sqrt(7/12) / sqrt(5/3)) lies in [0, 1].
  const gp_Circ2d  C(THE_OX, 1.5);
  const gp_Elips2d E(THE_OX, 2.0, 1.0);
  anInter.Perform(C, circleDomain(C, 0, 1), E, conicOf(E).domain, 1e-7, 1e-7);
  ASSERT_EQ(anInter.NbPoints(), 1);
  EXPECT_NEAR(anInter.Point(1).ParamOnFirst(), std::atan2(std::sqrt(7.0 / 12), std::sqrt(5.0 / 3)), 1e-7);
  // Such a domain must then be bounded at both ends.
  EXPECT_THROW(anInter.Perform(C, IntRes2d_Domain(gp_Pnt2d(1.5, 0), 0, 1e-7, Standard_True), E,
                               conicOf(E).domain, 1e-7, 1e-7),
               Standard_DomainError);
}

TEST(IntCurve_IntConicConic, FarDomainBoundsAndNullTolerances)
{
  // Circle domains bounded far away (clamped to 2e100) still cover the
  // whole circle: the x axis crosses the unit circle at (-1, 0) and (1, 0);
  // a circle coincides with itself along one segment.
  const gp_Circ2d       C(THE_OX, 1.0);
  const gp_Lin2d        L(gp_Pnt2d(0, 0), gp_Dir2d(1, 0));
  const IntRes2d_Domain aFar(gp_Pnt2d(-1e300, 0), -1e300, 0.0, gp_Pnt2d(1e300, 0), 1e300, 0.0);
  for (const double aTol : {1e-7, 0.0, -1.0})
  {
    IntCurve_IntConicConic anInter;
    anInter.Perform(L, aFar, C, aFar, aTol, aTol);
    ASSERT_EQ(anInter.NbPoints(), 2) << aTol;
    EXPECT_NEAR(std::abs(anInter.Point(1).Value().X()), 1.0, 1e-12);
    EXPECT_NEAR(anInter.Point(1).Value().X() + anInter.Point(2).Value().X(), 0.0, 1e-12);

    anInter.Perform(C, aFar, C, aFar, 1e-7, aTol);
    EXPECT_EQ(anInter.NbPoints(), 0) << aTol;
    EXPECT_EQ(anInter.NbSegments(), 1) << aTol;

    // Zero or negative tolerances leave a clear crossing of lines alone.
    anInter.Perform(L, aFar, gp_Lin2d(gp_Pnt2d(2, 1), gp_Dir2d(0, -1)), THE_UNBOUNDED, aTol, aTol);
    ASSERT_EQ(anInter.NbPoints(), 1) << aTol;
    EXPECT_NEAR(anInter.Point(1).Value().Distance(gp_Pnt2d(2, 0)), 0.0, 1e-12);
  }
}

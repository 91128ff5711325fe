// Line, circle and conic objects of the 2D makers.

#include <GCE2d_MakeCircle.hxx>
#include <GCE2d_MakeEllipse.hxx>
#include <GCE2d_MakeHyperbola.hxx>
#include <GCE2d_MakeLine.hxx>
#include <GCE2d_MakeParabola.hxx>
#include <StdFail_NotDone.hxx>
#include <gp_Ax22d.hxx>

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <functional>
#include <vector>

namespace
{
// Checks the makers that return lines, circles, ellipses, hyperbolas and parabolas, covering their
// geometry, orientation and status codes. Numeric results are compared with values worked out by
// hand or, for a general circle, with a separately computed circumcentre. Tables of cases fix the
// border between accepted and rejected input, such as a zero radius against a negative one. A
// maker that is not built keeps its status, and reading its value throws, so a status is tested
// without touching the value. The two frames below are shared by the tests and stay constant.
const gp_Ax2d  THE_OX(gp_Pnt2d(0.0, 0.0), gp_Dir2d(1.0, 0.0));
const gp_Ax22d THE_XY(gp_Pnt2d(0.0, 0.0), gp_Dir2d(1.0, 0.0), gp_Dir2d(0.0, 1.0));

double gap(const gp_Pnt2d& theP, const double theX, const double theY)
{
  return theP.Distance(gp_Pnt2d(theX, theY));
}

// This is the length of the difference of two unit vectors, so an opposite direction gives 2 and
// does not pass as parallel.
double gap(const gp_Dir2d& theD, const double theX, const double theY)
{
  return theD.XY().Subtracted(gp_XY(theX, theY)).Modulus();
}

// Circumcentre of a triangle from the perpendicular-bisector equations solved by Cramer.
gp_Pnt2d circumcentre(const gp_Pnt2d& theA, const gp_Pnt2d& theB, const gp_Pnt2d& theC)
{
  // Four times the signed area of the triangle, so it is zero for aligned points, which must not
  // be passed in. Clockwise order flips its sign and that of both numerators, leaving the centre
  // unchanged. The scalene triple used below gives 31.25 and a centre near (0.581, -0.085).
  const double aD =
      2.0 * (theA.X() * (theB.Y() - theC.Y()) + theB.X() * (theC.Y() - theA.Y()) + theC.X() * (theA.Y() - theB.Y()));
  const double a2 = theA.XY().SquareModulus(), b2 = theB.XY().SquareModulus(), c2 = theC.XY().SquareModulus();
  return gp_Pnt2d((a2 * (theB.Y() - theC.Y()) + b2 * (theC.Y() - theA.Y()) + c2 * (theA.Y() - theB.Y())) / aD,
                  (a2 * (theC.X() - theB.X()) + b2 * (theA.X() - theC.X()) + c2 * (theB.X() - theA.X())) / aD);
}
} // namespace

TEST(GCE2d_Curves, Lines)
{
  const GCE2d_MakeLine aTwo(gp_Pnt2d(1, 1), gp_Pnt2d(4, 5));
  ASSERT_TRUE(aTwo.IsDone());
  EXPECT_EQ(gap(aTwo.Value()->Lin2d().Location(), 1, 1), 0.0);
  // The offset (3, 4) has length 5, hence (0.6, 0.8).
  EXPECT_LT(gap(aTwo.Value()->Lin2d().Direction(), 0.6, 0.8), 1e-15);

  const GCE2d_MakeLine aSame(gp_Pnt2d(1, 1), gp_Pnt2d(1, 1));
  EXPECT_EQ(aSame.Status(), gce_CoincidentPoints);
  // Value, Operator and the conversion to a handle are separate ways to read the result; each must
  // refuse a line that was not built. The cast is there to force the conversion.
  EXPECT_THROW((void)aSame.Value(), StdFail_NotDone);
  EXPECT_THROW((void)aSame.Operator(), StdFail_NotDone);
  EXPECT_THROW((void)static_cast<Handle(Geom2d_Line)>(aSame), StdFail_NotDone);

  // Parallel at a signed distance: positive to the left of the direction.
  const gp_Lin2d anOX(THE_OX);
  for (const double aDist : {2.0, -2.0})
  {
    const GCE2d_MakeLine aPar(anOX, aDist);
    ASSERT_TRUE(aPar.IsDone());
    // Distance is unsigned, so the sign is tested through the point: a line on the wrong side
    // would be 4 away from (0, aDist).
    EXPECT_NEAR(aPar.Value()->Lin2d().Distance(gp_Pnt2d(0, aDist)), 0.0, 1e-15);
    EXPECT_LT(gap(aPar.Value()->Lin2d().Direction(), 1, 0), 1e-15);
  }
  const GCE2d_MakeLine aThrough(gp_Lin2d(gp_Pnt2d(0, 0), gp_Dir2d(0, -1)), gp_Pnt2d(3, 3));
  // The new line takes the given point as its location, not just some position passing through it,
  // so the match is exact.
  EXPECT_EQ(gap(aThrough.Value()->Lin2d().Location(), 3, 3), 0.0);
  EXPECT_LT(gap(aThrough.Value()->Lin2d().Direction(), 0, -1), 1e-15);

  EXPECT_LT(gap(GCE2d_MakeLine(THE_OX).Value()->Lin2d().Direction(), 1, 0), 1e-15);
  EXPECT_LT(gap(GCE2d_MakeLine(anOX).Value()->Lin2d().Direction(), 1, 0), 1e-15);
  EXPECT_LT(gap(GCE2d_MakeLine(gp_Pnt2d(2, 2), gp_Dir2d(0, 1)).Value()->Lin2d().Direction(), 0, 1), 1e-15);
}

TEST(GCE2d_Curves, ValidatingTests)
{
  struct Case
  {
    const char*                      name;
    // Holding a function delays the construction until the loop runs, and lets makers of different
    // types share one table.
    std::function<gce_BuildStatus()> status;
    gce_BuildStatus                  expected;
  };
  // Zero is accepted as a radius or focal length while negative values are refused. An ellipse
  // needs its major radius to be at least the minor one, so 3, 3 is built and 2, 3 is not; a
  // hyperbola has no such order and 1, 2 is built. The pair -1, -2 is in order, so the negative
  // sign is what gets reported.
  const std::vector<Case> aCases = {
      {"circle axis -0.5 direct", [] { return GCE2d_MakeCircle(THE_OX, -0.5, true).Status(); }, gce_RadiusBelowZero},
      {"circle axis -0.5 indirect", [] { return GCE2d_MakeCircle(THE_OX, -0.5, false).Status(); }, gce_RadiusBelowZero},
      {"circle axis 0", [] { return GCE2d_MakeCircle(THE_OX, 0.0, true).Status(); }, gce_Built},
      {"circle position -1", [] { return GCE2d_MakeCircle(THE_XY, -1.0).Status(); }, gce_RadiusBelowZero},
      {"circle position 0", [] { return GCE2d_MakeCircle(THE_XY, 0.0).Status(); }, gce_Built},
      {"parabola position -1", [] { return GCE2d_MakeParabola(THE_XY, -1.0).Status(); }, gce_FocalBelowZero},
      {"parabola position 0", [] { return GCE2d_MakeParabola(THE_XY, 0.0).Status(); }, gce_Built},
      {"parabola axis -1", [] { return GCE2d_MakeParabola(THE_OX, -1.0, true).Status(); }, gce_FocalBelowZero},
      {"parabola axis 0", [] { return GCE2d_MakeParabola(THE_OX, 0.0, false).Status(); }, gce_Built},
      // The 2D conic makers test nothing themselves: the codes are those of the value makers.
      {"ellipse position 2, 3", [] { return GCE2d_MakeEllipse(THE_XY, 2.0, 3.0).Status(); }, gce_RadiiOutOfOrder},
      {"ellipse axis -1, -2", [] { return GCE2d_MakeEllipse(THE_OX, -1.0, -2.0, true).Status(); }, gce_RadiusBelowZero},
      {"ellipse position 3, 3", [] { return GCE2d_MakeEllipse(THE_XY, 3.0, 3.0).Status(); }, gce_Built},
      {"hyperbola position 1, 2", [] { return GCE2d_MakeHyperbola(THE_XY, 1.0, 2.0).Status(); }, gce_Built},
      {"hyperbola axis 1, -2", [] { return GCE2d_MakeHyperbola(THE_OX, 1.0, -2.0, true).Status(); },
       gce_RadiusBelowZero},
      {"hyperbola position -1, 2", [] { return GCE2d_MakeHyperbola(THE_XY, -1.0, 2.0).Status(); }, gce_RadiusBelowZero},
  };
  // The name is added to the message because all the rows fail at the same line.
  for (const Case& aCase : aCases)
    EXPECT_EQ(aCase.status(), aCase.expected) << aCase.name;

  // Sense reaches the circle.
  EXPECT_TRUE(GCE2d_MakeCircle(THE_OX, 1.0, true).Value()->IsDirect());
  // The same sense flag must reach each kind of curve, where false gives an indirect frame.
  EXPECT_FALSE(GCE2d_MakeCircle(THE_OX, 1.0, false).Value()->IsDirect());
  EXPECT_FALSE(GCE2d_MakeEllipse(THE_OX, 3.0, 1.0, false).Value()->IsDirect());
  EXPECT_FALSE(GCE2d_MakeHyperbola(THE_OX, 3.0, 1.0, false).Value()->IsDirect());
  EXPECT_FALSE(GCE2d_MakeParabola(THE_OX, 1.0, false).Value()->IsDirect());
}

TEST(GCE2d_Curves, CircleThroughThreePoints)
{
  // Counter-clockwise and clockwise triples give the same circle, oriented like the points.
  for (const double aSide : {1.0, -1.0})
  {
    const GCE2d_MakeCircle aUnit(gp_Pnt2d(1, 0), gp_Pnt2d(0, aSide), gp_Pnt2d(-1, 0));
    ASSERT_TRUE(aUnit.IsDone());
    EXPECT_LT(gap(aUnit.Value()->Location(), 0, 0), 1e-15);
    EXPECT_NEAR(aUnit.Value()->Radius(), 1.0, 1e-15);
    // The centre and radius cannot tell the two triples apart; only the orientation does.
    EXPECT_EQ(aUnit.Value()->IsDirect(), aSide > 0.0);
  }

  const gp_Pnt2d         aP1(3.0, -1.0), aP2(0.5, 2.5), aP3(-2.0, -0.25);
  const GCE2d_MakeCircle aGen(aP1, aP2, aP3);
  ASSERT_TRUE(aGen.IsDone());
  const gp_Circ2d aCirc = aGen.Value()->Circ2d();
  // The reference centre comes from a different calculation than the maker's result, and the loop
  // below then checks the radius against all three points.
  EXPECT_LT(aCirc.Location().Distance(circumcentre(aP1, aP2, aP3)), 1e-12);
  for (const gp_Pnt2d& aP : {aP1, aP2, aP3})
    EXPECT_NEAR(aCirc.Location().Distance(aP), aCirc.Radius(), 1e-12);

  struct Case
  {
    gp_Pnt2d        p1, p2, p3;
    gce_BuildStatus expected;
  };
  // Two equal points with a third apart leave the centre undetermined, while three equal points
  // are accepted. DBL_EPSILON is the gap between 1 and the next double, so those points really
  // differ; 1e-17 would vanish if added to 1 but is distinct from 0. Such nearly equal points must
  // not be treated like the fully equal row.
  const Case aCases[] = {
      {gp_Pnt2d(0, 0), gp_Pnt2d(0, 0), gp_Pnt2d(1, 0), gce_CenterNotFound},
      {gp_Pnt2d(0, 0), gp_Pnt2d(1, 0), gp_Pnt2d(2, 0), gce_CenterNotFound}, // parallel bisectors
      {gp_Pnt2d(0, 0), gp_Pnt2d(1e-17, 0), gp_Pnt2d(1, 1), gce_CenterNotFound},
      // All three within the machine epsilon of one another but not equal: no sound circle.
      {gp_Pnt2d(0, 0), gp_Pnt2d(1e-17, 0), gp_Pnt2d(0, 1e-17), gce_CenterNotFound},
      {gp_Pnt2d(1, 1), gp_Pnt2d(1 + DBL_EPSILON, 1), gp_Pnt2d(1, 1 + DBL_EPSILON), gce_CenterNotFound},
      {gp_Pnt2d(2, 2), gp_Pnt2d(2, 2), gp_Pnt2d(2, 2), gce_Built},
  };
  for (const Case& aCase : aCases)
  {
    const GCE2d_MakeCircle aM(aCase.p1, aCase.p2, aCase.p3);
    EXPECT_EQ(aM.Status(), aCase.expected) << aCase.p2.X() << " " << aCase.p3.Y();
    // Reading the value must throw for each refused row; the built row skips this check.
    if (!aM.IsDone())
    {
      EXPECT_THROW((void)aM.Value(), StdFail_NotDone);
    }
  }
}

TEST(GCE2d_Curves, CirclesFromCentreOrOtherCircle)
{
  const gp_Circ2d aBase(THE_XY, 2.0);
  // The 2D maker takes |R + d|.
  EXPECT_DOUBLE_EQ(GCE2d_MakeCircle(aBase, -3.0).Value()->Radius(), 1.0);
  EXPECT_DOUBLE_EQ(GCE2d_MakeCircle(aBase, 0.5).Value()->Radius(), 2.5);
  // Through a point: the distance to the centre.
  EXPECT_NEAR(GCE2d_MakeCircle(aBase, gp_Pnt2d(3, 4)).Value()->Radius(), 5.0, 1e-15);

  const GCE2d_MakeCircle aCentre(gp_Pnt2d(1, 2), 3.0, false);
  ASSERT_TRUE(aCentre.IsDone());
  EXPECT_EQ(gap(aCentre.Value()->Location(), 1, 2), 0.0);
  EXPECT_FALSE(aCentre.Value()->IsDirect());
  // A negative radius given directly is refused, unlike the negative offset above.
  EXPECT_EQ(GCE2d_MakeCircle(gp_Pnt2d(1, 2), -3.0, true).Status(), gce_RadiusBelowZero);
  const GCE2d_MakeCircle aCentrePoint(gp_Pnt2d(1, 2), gp_Pnt2d(4, 6), true);
  EXPECT_NEAR(aCentrePoint.Value()->Radius(), 5.0, 1e-15);
  EXPECT_TRUE(aCentrePoint.Value()->IsDirect());
  EXPECT_EQ(GCE2d_MakeCircle(aBase).Value()->Radius(), 2.0);
}

TEST(GCE2d_Curves, ConicsFromPoints)
{
  // The centre is (1, 1) and the first point sets the major axis, 2 long and along +X. The minor
  // radius is the distance of (2, -1) from that axis, which is 2, and not its distance from the
  // centre, sqrt 5, which would exceed the major radius.
  const GCE2d_MakeEllipse anE(gp_Pnt2d(3, 1), gp_Pnt2d(2, -1), gp_Pnt2d(1, 1));
  ASSERT_TRUE(anE.IsDone());
  EXPECT_NEAR(anE.Value()->MajorRadius(), 2.0, 1e-15);
  EXPECT_NEAR(anE.Value()->MinorRadius(), 2.0, 1e-15);
  EXPECT_FALSE(anE.Value()->IsDirect()); // S2 lies to the right of the major axis
  // The second point lies on the major axis, so its distance to the axis is zero and no minor axis
  // can be found.
  EXPECT_EQ(GCE2d_MakeEllipse(gp_Pnt2d(2, 0), gp_Pnt2d(1, 0), gp_Pnt2d(0, 0)).Status(), gce_AxisUndefined);
  EXPECT_EQ(GCE2d_MakeEllipse(gp_Pnt2d(1, 0), gp_Pnt2d(0, 2), gp_Pnt2d(0, 0)).Status(), gce_AxesOutOfOrder);

  // The minor radius is again the distance to the axis: (5, 1) gives 1, however far it lies along
  // X.
  const GCE2d_MakeHyperbola aH(gp_Pnt2d(2, 0), gp_Pnt2d(5, 1), gp_Pnt2d(0, 0));
  ASSERT_TRUE(aH.IsDone());
  EXPECT_NEAR(aH.Value()->MajorRadius(), 2.0, 1e-15);
  EXPECT_NEAR(aH.Value()->MinorRadius(), 1.0, 1e-15);
  // From points, a minor radius of 3 against a major one of 1 is refused, although the same order
  // is accepted when the radii are given directly.
  EXPECT_EQ(GCE2d_MakeHyperbola(gp_Pnt2d(1, 0), gp_Pnt2d(0, 3), gp_Pnt2d(0, 0)).Status(), gce_AxesOutOfOrder);

  // Parabola from focus and apex: focal length their distance, axis towards the focus.
  const GCE2d_MakeParabola aP(gp_Pnt2d(1, 3), gp_Pnt2d(1, 1));
  ASSERT_TRUE(aP.IsDone());
  EXPECT_NEAR(aP.Value()->Focal(), 2.0, 1e-15);
  EXPECT_EQ(gap(aP.Value()->Location(), 1, 1), 0.0);
  EXPECT_LT(gap(aP.Value()->Position().XDirection(), 0, 1), 1e-15);
  EXPECT_TRUE(aP.Value()->IsDirect());
  EXPECT_EQ(GCE2d_MakeParabola(gp_Pnt2d(1, 1), gp_Pnt2d(1, 1)).Status(), gce_AxisUndefined);

  // Directrix x = 0 (along +Y) and focus (4, 0): focal length 2, apex (2, 0).
  const GCE2d_MakeParabola aDirectrix(gp_Ax2d(gp_Pnt2d(0, 0), gp_Dir2d(0, 1)), gp_Pnt2d(4, 0), true);
  ASSERT_TRUE(aDirectrix.IsDone());
  EXPECT_NEAR(aDirectrix.Value()->Focal(), 2.0, 1e-15);
  EXPECT_LT(gap(aDirectrix.Value()->Location(), 2, 0), 1e-15);
  // Here the X direction of the frame is the directrix. Its Y direction points away from the
  // focus, yet the focal length is still a positive 2.
  const GCE2d_MakeParabola aDirectrix22(gp_Ax22d(gp_Pnt2d(0, 0), gp_Dir2d(0, 1), gp_Dir2d(-1, 0)), gp_Pnt2d(4, 0));
  EXPECT_NEAR(aDirectrix22.Value()->Focal(), 2.0, 1e-15);

  // Wrapping an existing conic must keep its dimensions unchanged, so these comparisons are exact.
  EXPECT_EQ(GCE2d_MakeEllipse(gp_Elips2d(THE_OX, 3.0, 1.0)).Value()->MajorRadius(), 3.0);
  EXPECT_EQ(GCE2d_MakeHyperbola(gp_Hypr2d(THE_OX, 3.0, 1.0)).Value()->MinorRadius(), 1.0);
  EXPECT_EQ(GCE2d_MakeParabola(gp_Parab2d(THE_OX, 0.5)).Value()->Focal(), 0.5);
  EXPECT_EQ(GCE2d_MakeEllipse(THE_OX, 3.0, 1.0, true).Value()->MajorRadius(), 3.0);
}

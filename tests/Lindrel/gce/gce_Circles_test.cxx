// Circle makers. Circles through three points are checked against circles
// chosen first (centre, radius, plane and the angles of the points on it),
// so the expected centre, radius, normal and sense come from that choice and
// not from the construction.
#include <gce_MakeCirc.hxx>
#include <gce_MakeCirc2d.hxx>

#include <ElCLib.hxx>
#include <gp_Ax1.hxx>
#include <gp_Ax2.hxx>
#include <gp_Ax22d.hxx>
#include <gp_Ax2d.hxx>
#include <gp_Ax3.hxx>
#include <gp_Circ.hxx>
#include <gp_Circ2d.hxx>
#include <gp_Dir.hxx>
#include <gp_Dir2d.hxx>
#include <gp_Pln.hxx>
#include <gp_Pnt.hxx>
#include <gp_Pnt2d.hxx>

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// Absolute tolerance, suited to coordinates of order 1. The 2D test over circles of very different
// sizes scales it instead.
const double THE_TOL = 1e-12;

// Compares by component, so a direction that is parallel but reversed fails. The tests of normals
// and senses depend on this.
void expectXYZ(const gp_XYZ& theActual, const gp_XYZ& theExpected, const double theTol = THE_TOL)
{
  EXPECT_NEAR(theActual.X(), theExpected.X(), theTol);
  EXPECT_NEAR(theActual.Y(), theExpected.Y(), theTol);
  EXPECT_NEAR(theActual.Z(), theExpected.Z(), theTol);
}

void expectXY(const gp_XY& theActual, const gp_XY& theExpected, const double theTol = THE_TOL)
{
  EXPECT_NEAR(theActual.X(), theExpected.X(), theTol);
  EXPECT_NEAR(theActual.Y(), theExpected.Y(), theTol);
}

// Angle theA brought into [0, 2*pi).
double inPeriod(const double theA)
{
  // fmod keeps the sign of its first argument, so a negative angle needs one more turn: -5.9 stays
  // -5.9 and then becomes about 0.383.
  const double aTwoPi = 2.0 * M_PI;
  double       aRes   = std::fmod(theA, aTwoPi);
  if (aRes < 0.0)
    aRes += aTwoPi;
  return aRes;
}
} // namespace

// ---- circles of space: from axes, radii and other circles --------------------

TEST(gce_MakeCirc, FromPositionAndRadius)
{
  const gp_Ax2 anA2(gp_Pnt(1.0, 2.0, 3.0), gp_Dir(0.0, 1.0, 0.0), gp_Dir(0.0, 0.0, 1.0));
  const gce_MakeCirc aM(anA2, 2.5);
  ASSERT_TRUE(aM.IsDone());
  EXPECT_EQ(aM.Value().Radius(), 2.5);
  expectXYZ(aM.Value().Location().XYZ(), gp_XYZ(1.0, 2.0, 3.0));
  expectXYZ(aM.Value().Position().XDirection().XYZ(), gp_XYZ(0.0, 0.0, 1.0));

  // Zero is the boundary of the radius test: it builds a circle reduced to its centre, and only
  // values below it are refused.
  const gce_MakeCirc aZero(anA2, 0.0);
  ASSERT_TRUE(aZero.IsDone());
  EXPECT_EQ(aZero.Value().Radius(), 0.0);
  EXPECT_EQ(gce_MakeCirc(anA2, -1.0).Status(), gce_RadiusBelowZero);
}

TEST(gce_MakeCirc, ConcentricAtDistanceAndThroughPoint)
{
  const gp_Ax2  anA2(gp_Pnt(0.0, 0.0, 0.0), gp_Dir(0.0, 0.0, 1.0));
  const gp_Circ aCirc(anA2, 2.0);

  // The distance is signed and added to the radius: 2 + 1 = 3, 2 - 2 = 0 is still built, and 2 - 3
  // = -1 is refused. The frame of the original circle is kept.
  const gce_MakeCirc aGrown(aCirc, 1.0);
  ASSERT_TRUE(aGrown.IsDone());
  EXPECT_DOUBLE_EQ(aGrown.Value().Radius(), 3.0);
  expectXYZ(aGrown.Value().Position().XDirection().XYZ(), anA2.XDirection().XYZ());
  expectXYZ(aGrown.Value().Axis().Direction().XYZ(), anA2.Direction().XYZ());
  EXPECT_EQ(gce_MakeCirc(aCirc, -2.0).Value().Radius(), 0.0);
  EXPECT_EQ(gce_MakeCirc(aCirc, -3.0).Status(), gce_RadiusBelowZero);

  // The radius is the distance to the axis, not to the centre: (3, 4, 10)
  // gives 5, not sqrt(125).
  const gce_MakeCirc aThrough(aCirc, gp_Pnt(3.0, 4.0, 10.0));
  ASSERT_TRUE(aThrough.IsDone());
  EXPECT_NEAR(aThrough.Value().Radius(), 5.0, THE_TOL);
  expectXYZ(aThrough.Value().Location().XYZ(), gp_XYZ(0.0, 0.0, 0.0));
  // A point on the axis gives radius 0 whatever its height, here 7.
  EXPECT_NEAR(gce_MakeCirc(aCirc, gp_Pnt(0.0, 0.0, 7.0)).Value().Radius(), 0.0, THE_TOL);
}

TEST(gce_MakeCirc, XDirectionChosenFromTheNormal)
{
  // One normal per branch of the rule: the smallest component is zeroed and
  // the other two swapped with one sign changed.
  struct Case
  {
    // Not of unit length, so that the table can hold whole numbers; the loop normalises it before
    // comparing.
    gp_XYZ Normal;
    gp_XYZ XDir; // before normalising
  };
  // In the rows with three different sizes, the smaller of the two swapped components takes the
  // minus sign. For (3, 1, 2) the y component is dropped and (-2, 0, 3) results, which is
  // perpendicular to the normal because 3 * -2 + 2 * 3 = 0. The first four rows have two zero
  // components and so fix how ties are settled.
  const Case aCases[] = {
      {gp_XYZ(0.0, 0.0, 1.0), gp_XYZ(1.0, 0.0, 0.0)},
      {gp_XYZ(0.0, 0.0, -1.0), gp_XYZ(-1.0, 0.0, 0.0)},
      {gp_XYZ(1.0, 0.0, 0.0), gp_XYZ(0.0, 0.0, 1.0)},
      {gp_XYZ(0.0, 1.0, 0.0), gp_XYZ(0.0, 0.0, 1.0)},
      {gp_XYZ(3.0, 1.0, 2.0), gp_XYZ(-2.0, 0.0, 3.0)},  // |y| smallest, |x| > |z|
      {gp_XYZ(2.0, -1.0, 3.0), gp_XYZ(3.0, 0.0, -2.0)}, // |y| smallest, |x| < |z|
      {gp_XYZ(1.0, 3.0, 2.0), gp_XYZ(0.0, -2.0, 3.0)},  // |x| smallest, |y| > |z|
      {gp_XYZ(1.0, 2.0, 3.0), gp_XYZ(0.0, 3.0, -2.0)},  // |x| smallest, |y| < |z|
      {gp_XYZ(3.0, 2.0, 1.0), gp_XYZ(-2.0, 3.0, 0.0)},  // |z| smallest, |x| > |y|
      {gp_XYZ(2.0, 3.0, -1.0), gp_XYZ(3.0, -2.0, 0.0)}, // |z| smallest, |x| < |y|
  };
  const gp_Pnt aCenter(1.0, -1.0, 2.0);
  // Four ways of giving the same normal (direction, axis, plane, second point) must lead to the
  // same X direction. A change to the rule in just one of those constructors fails here.
  for (const Case& aCase : aCases)
  {
    const gp_XYZ aN = aCase.Normal.Normalized();
    const gp_XYZ aX = aCase.XDir.Normalized();
    SCOPED_TRACE(testing::Message() << aCase.Normal.X() << " " << aCase.Normal.Y() << " " << aCase.Normal.Z());

    const gce_MakeCirc aByNormal(aCenter, gp_Dir(aN), 2.0);
    ASSERT_TRUE(aByNormal.IsDone());
    expectXYZ(aByNormal.Value().Location().XYZ(), aCenter.XYZ());
    expectXYZ(aByNormal.Value().Axis().Direction().XYZ(), aN);
    expectXYZ(aByNormal.Value().Position().XDirection().XYZ(), aX);

    const gce_MakeCirc aByAxis(gp_Ax1(aCenter, gp_Dir(aN)), 2.0);
    ASSERT_TRUE(aByAxis.IsDone());
    expectXYZ(aByAxis.Value().Position().XDirection().XYZ(), aX);

    // The plane's origin is deliberately far from the centre: the plane supplies only the normal,
    // and the circle must stay at aCenter.
    const gce_MakeCirc aByPlane(aCenter, gp_Pln(gp_Pnt(9.0, 9.0, 9.0), gp_Dir(aN)), 2.0);
    ASSERT_TRUE(aByPlane.IsDone());
    expectXYZ(aByPlane.Value().Location().XYZ(), aCenter.XYZ());
    expectXYZ(aByPlane.Value().Position().XDirection().XYZ(), aX);

    // The second point only sets the direction of the axis. It lies at four times the length of
    // the normal from the centre, and the radius must still be the 2.0 passed in.
    const gce_MakeCirc aByPoint(aCenter, gp_Pnt(aCenter.XYZ() + aCase.Normal * 4.0), 2.0);
    ASSERT_TRUE(aByPoint.IsDone());
    expectXYZ(aByPoint.Value().Axis().Direction().XYZ(), aN);
    expectXYZ(aByPoint.Value().Position().XDirection().XYZ(), aX);
    EXPECT_EQ(aByPoint.Value().Radius(), 2.0);
  }
}

TEST(gce_MakeCirc, CentreAndNormalRejections)
{
  const gp_Pnt aC(1.0, 1.0, 1.0);
  const gp_Dir aZ(0.0, 0.0, 1.0);
  EXPECT_EQ(gce_MakeCirc(aC, aZ, -1.0).Status(), gce_RadiusBelowZero);
  EXPECT_EQ(gce_MakeCirc(gp_Ax1(aC, aZ), -0.5).Status(), gce_RadiusBelowZero);
  EXPECT_EQ(gce_MakeCirc(aC, gp_Pln(aC, aZ), -1.0).Status(), gce_RadiusBelowZero);
  // The two points are 3 apart and define a valid axis, so the radius is the only reason for
  // refusal.
  EXPECT_EQ(gce_MakeCirc(aC, gp_Pnt(1.0, 1.0, 4.0), -1.0).Status(), gce_RadiusBelowZero);
  // The radius is tested before the axis points.
  EXPECT_EQ(gce_MakeCirc(aC, aC, -1.0).Status(), gce_RadiusBelowZero);
  // With a valid radius the equal points are what is left to report: they give no direction for
  // the axis.
  EXPECT_EQ(gce_MakeCirc(aC, aC, 1.0).Status(), gce_AxisUndefined);
  EXPECT_EQ(gce_MakeCirc(aC, aZ, 0.0).Value().Radius(), 0.0);

  // A left-handed plane gives its main direction, not the normal of X ^ Y.
  gp_Ax3 aLeft(gp_Pnt(0.0, 0.0, 0.0), gp_Dir(0.0, -1.0, 0.0));
  // Reversing Y leaves the main direction at (0, -1, 0) while X ^ Y becomes (0, 1, 0), so the two
  // candidates for the normal are opposite and the check below can tell them apart.
  aLeft.YReverse();
  const gce_MakeCirc aM(aC, gp_Pln(aLeft), 1.0);
  ASSERT_TRUE(aM.IsDone());
  expectXYZ(aM.Value().Axis().Direction().XYZ(), gp_XYZ(0.0, -1.0, 0.0));
  // The same rule as in the table of normals: for (0, -1, 0) the y component moves to z with its
  // sign kept.
  expectXYZ(aM.Value().Position().XDirection().XYZ(), gp_XYZ(0.0, 0.0, -1.0));
}

// ---- circles of space through three points -----------------------------------

TEST(gce_MakeCirc, ThroughThreePointsOfAKnownCircle)
{
  // Centre (1,2,3), radius 2.5, in the plane of the orthonormal U, V; the
  // points at angles 0.3 < 2.0 < 4.0 run counter-clockwise about U ^ V.
  const gp_XYZ aC(1.0, 2.0, 3.0);
  // U and V are unit vectors, and perpendicular since 2 * 1 + 1 * -2 + 2 * 0 = 0. Without that the
  // points below would lie on an ellipse and not on a circle of radius aR. The length of (4, 2,
  // -5) is sqrt(45) = 3 sqrt(5), which explains the divisor of aN.
  const gp_XYZ aU = gp_XYZ(2.0, 1.0, 2.0) / 3.0;
  const gp_XYZ aV = gp_XYZ(1.0, -2.0, 0.0) / std::sqrt(5.0);
  const gp_XYZ aN = gp_XYZ(4.0, 2.0, -5.0) / (3.0 * std::sqrt(5.0)); // U ^ V
  const double aR = 2.5;
  // Point of the chosen circle at angle t, measured from U towards V.
  auto         at = [&](const double t) { return gp_Pnt(aC + aU * (aR * std::cos(t)) + aV * (aR * std::sin(t))); };
  const gp_Pnt aP1 = at(0.3), aP2 = at(2.0), aP3 = at(4.0);

  const gce_MakeCirc aM(aP1, aP2, aP3);
  ASSERT_TRUE(aM.IsDone());
  const gp_Circ& aCirc = aM.Value();
  expectXYZ(aCirc.Location().XYZ(), aC);
  EXPECT_NEAR(aCirc.Radius(), aR, THE_TOL);
  expectXYZ(aCirc.Axis().Direction().XYZ(), aN);
  // The X direction runs from the centre to the first point, which is what places P1 at parameter
  // 0.
  expectXYZ(aCirc.Position().XDirection().XYZ(), (aP1.XYZ() - aC) / aR);
  for (const gp_Pnt& aP : {aP1, aP2, aP3})
  {
    // The distance alone would also hold for a circle in another plane with the same centre and
    // radius; the dot product that follows puts each point in the plane of the circle.
    EXPECT_NEAR(aP.Distance(aCirc.Location()), aCirc.Radius(), THE_TOL);
    EXPECT_NEAR((aP.XYZ() - aCirc.Location().XYZ()).Dot(aCirc.Axis().Direction().XYZ()), 0.0, THE_TOL);
  }
  // P1 at parameter 0, then P2 and P3 at their angular offsets.
  EXPECT_NEAR(ElCLib::CircleParameter(aCirc.Position(), aP2), 1.7, THE_TOL);
  EXPECT_NEAR(ElCLib::CircleParameter(aCirc.Position(), aP3), 3.7, THE_TOL);

  // The other order of the last two points turns the normal over.
  const gce_MakeCirc aBack(aP1, aP3, aP2);
  ASSERT_TRUE(aBack.IsDone());
  // Seen about -N, P3 lies at 2 pi - 3.7 = 2.58 and P2 at 2 pi - 1.7 = 4.58, so the points again
  // come in increasing order of parameter.
  expectXYZ(aBack.Value().Axis().Direction().XYZ(), -aN);
  expectXYZ(aBack.Value().Location().XYZ(), aC);
}

TEST(gce_MakeCirc, ThroughThreePointsOnTheUnitCircle)
{
  // The first and third points are ends of a diameter, so the centre is their midpoint and those
  // two alone leave the plane open. The middle point fixes the plane and the sense.
  const gce_MakeCirc aM(gp_Pnt(1.0, 0.0, 0.0), gp_Pnt(0.0, 1.0, 0.0), gp_Pnt(-1.0, 0.0, 0.0));
  ASSERT_TRUE(aM.IsDone());
  expectXYZ(aM.Value().Location().XYZ(), gp_XYZ(0.0, 0.0, 0.0));
  EXPECT_NEAR(aM.Value().Radius(), 1.0, THE_TOL);
  expectXYZ(aM.Value().Axis().Direction().XYZ(), gp_XYZ(0.0, 0.0, 1.0));
  expectXYZ(aM.Value().Position().XDirection().XYZ(), gp_XYZ(1.0, 0.0, 0.0));

  // The half-turn point now comes second. About +z the third point would be at pi/2, before it;
  // about -z it is at 3 pi/2, after it, so the normal is -z.
  const gce_MakeCirc aBack(gp_Pnt(1.0, 0.0, 0.0), gp_Pnt(-1.0, 0.0, 0.0), gp_Pnt(0.0, 1.0, 0.0));
  ASSERT_TRUE(aBack.IsDone());
  expectXYZ(aBack.Value().Axis().Direction().XYZ(), gp_XYZ(0.0, 0.0, -1.0));
}

TEST(gce_MakeCirc, ThroughThreeDegeneratePoints)
{
  // Three equal points: a circle of radius 0 at the point.
  const gp_Pnt       aP(2.0, -1.0, 5.0);
  // Three equal points count as success, whereas just two equal ones are an error in the table
  // below. The points give no plane, so the maker falls back on the normal (1, 0, 0), and the X
  // direction is the one its rule gives for that normal.
  const gce_MakeCirc aPoint(aP, aP, aP);
  ASSERT_TRUE(aPoint.IsDone());
  EXPECT_EQ(aPoint.Value().Radius(), 0.0);
  expectXYZ(aPoint.Value().Location().XYZ(), aP.XYZ());
  expectXYZ(aPoint.Value().Axis().Direction().XYZ(), gp_XYZ(1.0, 0.0, 0.0));
  expectXYZ(aPoint.Value().Position().XDirection().XYZ(), gp_XYZ(0.0, 0.0, 1.0));

  // Every coincident pair is reported, the last two points included (they
  // must not reach the direction constructor).
  struct Case
  {
    gp_Pnt          P1, P2, P3;
    gce_BuildStatus Status;
  };
  // The first three rows cover the pairs 1-2, 1-3 and 2-3. The two aligned rows differ in where P1
  // lies: at one end in the first, between the others in the second, so the directions from P1 are
  // parallel in one and opposite in the other.
  const Case aCases[] = {
      {gp_Pnt(0.0, 0.0, 0.0), gp_Pnt(0.0, 0.0, 0.0), gp_Pnt(1.0, 0.0, 0.0), gce_CoincidentPoints},
      {gp_Pnt(0.0, 0.0, 0.0), gp_Pnt(1.0, 0.0, 0.0), gp_Pnt(0.0, 0.0, 0.0), gce_CoincidentPoints},
      {gp_Pnt(0.0, 0.0, 0.0), gp_Pnt(1.0, 0.0, 0.0), gp_Pnt(1.0, 0.0, 0.0), gce_CoincidentPoints},
      {gp_Pnt(0.0, 0.0, 0.0), gp_Pnt(1.0, 0.0, 0.0), gp_Pnt(2.0, 0.0, 0.0), gce_AlignedPoints},
      {gp_Pnt(1.0, 1.0, 1.0), gp_Pnt(3.0, 3.0, 3.0), gp_Pnt(-1.0, -1.0, -1.0), gce_AlignedPoints},
  };
  for (const Case& aCase : aCases)
  {
    // Starting from gce_Built, which no row expects, makes the comparison fail as well if the
    // maker throws before assigning a status.
    gce_BuildStatus aStatus = gce_Built;
    EXPECT_NO_THROW(aStatus = gce_MakeCirc(aCase.P1, aCase.P2, aCase.P3).Status());
    EXPECT_EQ(aStatus, aCase.Status) << aCase.P2.X() << " " << aCase.P3.X();
  }
}

// ---- circles of the plane -----------------------------------------------------

TEST(gce_MakeCirc2d, FromAxesCentresAndRadii)
{
  // The axis direction becomes the circle's X direction, and the flag selects Y: a quarter turn
  // counter-clockwise from (0, 1) is (-1, 0), clockwise it is (1, 0).
  const gp_Ax2d anAxis(gp_Pnt2d(1.0, 2.0), gp_Dir2d(0.0, 1.0));
  const gce_MakeCirc2d aCcw(anAxis, 3.0, Standard_True);
  const gce_MakeCirc2d aCw(anAxis, 3.0, Standard_False);
  ASSERT_TRUE(aCcw.IsDone() && aCw.IsDone());
  expectXY(aCcw.Value().Position().XDirection().XY(), gp_XY(0.0, 1.0));
  expectXY(aCcw.Value().Position().YDirection().XY(), gp_XY(-1.0, 0.0));
  expectXY(aCw.Value().Position().YDirection().XY(), gp_XY(1.0, 0.0));
  EXPECT_EQ(aCcw.Value().Radius(), 3.0);
  EXPECT_EQ(gce_MakeCirc2d(anAxis, -1.0, Standard_True).Status(), gce_RadiusBelowZero);
  EXPECT_EQ(gce_MakeCirc2d(anAxis, 0.0, Standard_False).Value().Radius(), 0.0);

  // No flag is passed here: the sense is already in the frame, whose Y direction lies clockwise
  // from X.
  const gp_Ax22d anAx22d(gp_Pnt2d(0.0, 0.0), gp_Dir2d(1.0, 0.0), gp_Dir2d(0.0, -1.0));
  const gce_MakeCirc2d aFromAx22d(anAx22d, 2.0);
  ASSERT_TRUE(aFromAx22d.IsDone());
  EXPECT_FALSE(aFromAx22d.Value().IsDirect());
  EXPECT_EQ(gce_MakeCirc2d(anAx22d, -2.0).Status(), gce_RadiusBelowZero);

  // A centre alone gives no direction, so X is the reference direction (1, 0) and only the flag
  // sets the sense.
  const gce_MakeCirc2d aCentre(gp_Pnt2d(-1.0, 4.0), 2.0, Standard_False);
  ASSERT_TRUE(aCentre.IsDone());
  expectXY(aCentre.Value().Location().XY(), gp_XY(-1.0, 4.0));
  expectXY(aCentre.Value().Position().XDirection().XY(), gp_XY(1.0, 0.0));
  EXPECT_FALSE(aCentre.Value().IsDirect());
  EXPECT_EQ(gce_MakeCirc2d(gp_Pnt2d(0.0, 0.0), -1.0, Standard_True).Status(), gce_RadiusBelowZero);

  // The second point sets the radius, sqrt(3 * 3 + 4 * 4) = 5, but not the frame: X stays (1, 0)
  // and does not turn towards the point at (0.6, 0.8).
  const gce_MakeCirc2d aThrough(gp_Pnt2d(1.0, 1.0), gp_Pnt2d(4.0, 5.0), Standard_True);
  ASSERT_TRUE(aThrough.IsDone());
  EXPECT_NEAR(aThrough.Value().Radius(), 5.0, THE_TOL);
  expectXY(aThrough.Value().Position().XDirection().XY(), gp_XY(1.0, 0.0));
  EXPECT_TRUE(aThrough.Value().IsDirect());
}

TEST(gce_MakeCirc2d, ConcentricAtDistanceAndThroughPoint)
{
  // The circle is clockwise with X along (0, 1), unlike the (1, 0) used when only a centre is
  // given, so the loop shows that both its X direction and its sense are carried over.
  const gp_Circ2d aCirc(gp_Ax22d(gp_Pnt2d(0.0, 0.0), gp_Dir2d(0.0, 1.0), Standard_False), 2.0);
  // Unlike the 3D maker a negative sum is made positive: 2 - 3 gives 1.
  const double aDists[][2] = {{1.0, 3.0}, {-2.0, 0.0}, {-3.0, 1.0}, {-10.0, 8.0}};
  for (const auto& aCase : aDists)
  {
    // Every distance in the table yields a circle, so IsDone is required even for 2 - 10 = -8,
    // which becomes radius 8.
    const gce_MakeCirc2d aM(aCirc, aCase[0]);
    ASSERT_TRUE(aM.IsDone());
    EXPECT_DOUBLE_EQ(aM.Value().Radius(), aCase[1]) << aCase[0];
    expectXY(aM.Value().Position().XDirection().XY(), gp_XY(0.0, 1.0));
    EXPECT_FALSE(aM.Value().IsDirect());
  }
  // Distance to the centre.
  EXPECT_NEAR(gce_MakeCirc2d(aCirc, gp_Pnt2d(3.0, 4.0)).Value().Radius(), 5.0, THE_TOL);
}

TEST(gce_MakeCirc2d, ThroughThreePointsOnTheUnitCircle)
{
  // The first and third points are opposite, so the sense rests on the second: through (0, 1) the
  // circle runs counter-clockwise, through (0, -1) clockwise. Centre, radius and X direction are
  // the same in both.
  const gce_MakeCirc2d aCcw(gp_Pnt2d(1.0, 0.0), gp_Pnt2d(0.0, 1.0), gp_Pnt2d(-1.0, 0.0));
  ASSERT_TRUE(aCcw.IsDone());
  expectXY(aCcw.Value().Location().XY(), gp_XY(0.0, 0.0));
  EXPECT_NEAR(aCcw.Value().Radius(), 1.0, THE_TOL);
  expectXY(aCcw.Value().Position().XDirection().XY(), gp_XY(1.0, 0.0));
  EXPECT_TRUE(aCcw.Value().IsDirect());

  const gce_MakeCirc2d aCw(gp_Pnt2d(1.0, 0.0), gp_Pnt2d(0.0, -1.0), gp_Pnt2d(-1.0, 0.0));
  ASSERT_TRUE(aCw.IsDone());
  expectXY(aCw.Value().Location().XY(), gp_XY(0.0, 0.0));
  EXPECT_NEAR(aCw.Value().Radius(), 1.0, THE_TOL);
  expectXY(aCw.Value().Position().XDirection().XY(), gp_XY(1.0, 0.0));
  EXPECT_FALSE(aCw.Value().IsDirect());
}

TEST(gce_MakeCirc2d, ThroughThreePointsFollowsTheirOrder)
{
  // Known circles, three angles each; the points run counter-clockwise
  // exactly when, turning counter-clockwise from the first, the second comes
  // before the third.
  struct Case
  {
    gp_XY  Centre;
    double Radius;
    // Angles in radians, not reduced to one turn; negative ones are allowed because the test only
    // uses their cosines, sines and differences brought into a period.
    double T1, T2, T3;
  };
  // The first two pairs of rows swap the last two angles and so reverse the sense. Starting at 6.0
  // makes the points pass through angle 0, where comparing raw angles would give the wrong order.
  // The other rows vary the scale: nearly coincident points on a large circle, a tiny radius, and
  // a centre far from the origin.
  const Case aCases[] = {
      {gp_XY(2.0, -1.0), 3.0, 0.5, 2.5, 5.0},   {gp_XY(2.0, -1.0), 3.0, 0.5, 5.0, 2.5},
      {gp_XY(-7.0, 4.0), 0.25, 6.0, 0.1, 1.0},  {gp_XY(-7.0, 4.0), 0.25, 6.0, 1.0, 0.1},
      {gp_XY(100.0, 50.0), 40.0, 3.1, 3.2, 3.0}, {gp_XY(0.0, 0.0), 1e-3, 0.0, 2.0, 4.0},
      {gp_XY(1e3, -1e3), 7.0, -1.0, 1.0, 3.0},   {gp_XY(0.5, 0.5), 2.0, 1.0, -0.2, -2.0},
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(testing::Message() << aCase.T1 << " " << aCase.T2 << " " << aCase.T3);
    auto at = [&](const double t) {
      return gp_Pnt2d(aCase.Centre + gp_XY(std::cos(t), std::sin(t)) * aCase.Radius);
    };
    const gp_Pnt2d aP1 = at(aCase.T1), aP2 = at(aCase.T2), aP3 = at(aCase.T3);
    // For 6.0, 0.1, 1.0 the offsets are about 0.38 and 1.28, so the points run counter-clockwise.
    // For 1.0, -0.2, -2.0 they are about 5.08 and 3.28, so they run clockwise.
    const bool     isCcw = inPeriod(aCase.T2 - aCase.T1) < inPeriod(aCase.T3 - aCase.T1);
    // Rounding grows with the size of the coordinates, so the tolerance follows radius plus
    // distance of the centre from the origin: about 1.4e-9 for the centre (1e3, -1e3), and far
    // tighter for the tiny circle at the origin.
    const double   aTol  = THE_TOL * (aCase.Radius + aCase.Centre.Modulus());

    const gce_MakeCirc2d aM(aP1, aP2, aP3);
    ASSERT_TRUE(aM.IsDone());
    const gp_Circ2d& aCirc = aM.Value();
    expectXY(aCirc.Location().XY(), aCase.Centre, 1e-11 * (aCase.Radius + aCase.Centre.Modulus()));
    EXPECT_NEAR(aCirc.Radius(), aCase.Radius, aTol);
    for (const gp_Pnt2d& aP : {aP1, aP2, aP3})
      EXPECT_NEAR(aP.Distance(aCirc.Location()), aCirc.Radius(), aTol);
    EXPECT_EQ(aCirc.IsDirect(), isCcw);
    // Directions and parameters get a looser bound because an error in position turns into an
    // angle only after division by the radius, which is small in some rows.
    expectXY(aCirc.Position().XDirection().XY(), gp_XY(std::cos(aCase.T1), std::sin(aCase.T1)), 1e-9);
    // P2 and P3 at their angular offsets from P1 along the circle.
    const double aSign = isCcw ? 1.0 : -1.0;
    // The parameter grows along the circle's own sense, so the offset is negated for a clockwise
    // circle: from 1.0 to -0.2 it is 1.2 and not 2 pi - 1.2.
    EXPECT_NEAR(ElCLib::CircleParameter(aCirc.Position(), aP2), inPeriod(aSign * (aCase.T2 - aCase.T1)), 1e-9);
    EXPECT_NEAR(ElCLib::CircleParameter(aCirc.Position(), aP3), inPeriod(aSign * (aCase.T3 - aCase.T1)), 1e-9);
  }
}

TEST(gce_MakeCirc2d, ThroughThreeDegeneratePoints)
{
  const gp_Pnt2d       aP(3.0, -2.0);
  // As in space, three equal points give a circle of radius 0. Its frame is the reference one,
  // counter-clockwise with X along (1, 0), since the points define no direction.
  const gce_MakeCirc2d aPoint(aP, aP, aP);
  ASSERT_TRUE(aPoint.IsDone());
  EXPECT_EQ(aPoint.Value().Radius(), 0.0);
  expectXY(aPoint.Value().Location().XY(), aP.XY());
  expectXY(aPoint.Value().Position().XDirection().XY(), gp_XY(1.0, 0.0));
  EXPECT_TRUE(aPoint.Value().IsDirect());

  // Coincident pairs, collinear points, and points that are all within the
  // machine epsilon of one another without being equal: no centre.
  const double anEps = 2.220446049250313e-16;
  // Coincident and aligned points share one status here, unlike the 3D maker, which separates
  // them. In the fifth row both steps from the first point have slope 2. 1.0 + anEps and the
  // nextafter values are neighbouring doubles, so those points differ by the least possible
  // amount. In the last row 5.0 - 1e-300 rounds to 5.0, which makes the third point equal to the
  // first, while the second differs from it by only 1e-300.
  const gp_Pnt2d aCases[][3] = {
      {gp_Pnt2d(0.0, 0.0), gp_Pnt2d(0.0, 0.0), gp_Pnt2d(1.0, 0.0)},
      {gp_Pnt2d(0.0, 0.0), gp_Pnt2d(1.0, 0.0), gp_Pnt2d(0.0, 0.0)},
      {gp_Pnt2d(0.0, 0.0), gp_Pnt2d(1.0, 0.0), gp_Pnt2d(1.0, 0.0)},
      {gp_Pnt2d(0.0, 0.0), gp_Pnt2d(1.0, 0.0), gp_Pnt2d(2.0, 0.0)},
      {gp_Pnt2d(1.0, 1.0), gp_Pnt2d(2.0, 3.0), gp_Pnt2d(4.0, 7.0)},
      {gp_Pnt2d(1.0, 1.0), gp_Pnt2d(1.0 + anEps, 1.0), gp_Pnt2d(1.0, 1.0 + anEps)},
      {gp_Pnt2d(0.0, 0.0), gp_Pnt2d(1e-17, 0.0), gp_Pnt2d(0.0, 1e-17)},
      {gp_Pnt2d(0.5, 0.5), gp_Pnt2d(std::nextafter(0.5, 1.0), 0.5), gp_Pnt2d(0.5, std::nextafter(0.5, 1.0))},
      {gp_Pnt2d(0.3, 0.7), gp_Pnt2d(std::nextafter(0.3, 1.0), std::nextafter(0.7, 0.0)),
       gp_Pnt2d(std::nextafter(0.3, 0.0), 0.7)},
      {gp_Pnt2d(5.0, 0.0), gp_Pnt2d(5.0, 1e-300), gp_Pnt2d(5.0 - 1e-300, 0.0)},
  };
  for (const auto& aPts : aCases)
  {
    SCOPED_TRACE(testing::Message() << aPts[1].X() << " " << aPts[1].Y() << " " << aPts[2].X() << " "
                                    << aPts[2].Y());
    gce_BuildStatus aStatus = gce_Built;
    // Nearly equal points must end in a status and not in an exception, for instance from
    // normalising a vector of almost no length.
    EXPECT_NO_THROW(aStatus = gce_MakeCirc2d(aPts[0], aPts[1], aPts[2]).Status());
    EXPECT_EQ(aStatus, gce_CenterNotFound);
  }
}

// Axes and coordinate systems: construction rules, handedness, the X
// direction shared by the frames built from a normal, and the setters.
#include <gp.hxx>
#include <gp_Ax1.hxx>
#include <gp_Ax2.hxx>
#include <gp_Ax22d.hxx>
#include <gp_Ax2d.hxx>
#include <gp_Ax3.hxx>
#include <gp_Lin.hxx>
#include <gp_Lin2d.hxx>
#include <gp_Pln.hxx>

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// Compares component by component. A tolerance of 0.0 asks for exactly equal values, while the
// default leaves room for rounding in unit vectors.
void expectXYZ(const gp_XYZ& theActual, const gp_XYZ& theExpected, const double theTol = 1e-14)
{
  EXPECT_NEAR(theActual.X(), theExpected.X(), theTol);
  EXPECT_NEAR(theActual.Y(), theExpected.Y(), theTol);
  EXPECT_NEAR(theActual.Z(), theExpected.Z(), theTol);
}

// Checks the three dot products and the triple product X . (Y ^ Z), which is +1 for a right-handed
// and -1 for a left-handed frame. Lengths are tested only through that product: for perpendicular
// axes its size is the product of the three lengths.
void expectOrthonormal(const gp_XYZ& theX, const gp_XYZ& theY, const gp_XYZ& theZ, const double theHand)
{
  EXPECT_NEAR(theX.Dot(theY), 0.0, 1e-14);
  EXPECT_NEAR(theY.Dot(theZ), 0.0, 1e-14);
  EXPECT_NEAR(theZ.Dot(theX), 0.0, 1e-14);
  EXPECT_NEAR(theX.DotCross(theY, theZ), theHand, 1e-14);
}

// The main direction takes the place of Z, so the expected triple product is +1.
void expectRightHanded(const gp_Ax2& theA)
{
  expectOrthonormal(theA.XDirection().XYZ(), theA.YDirection().XYZ(), theA.Direction().XYZ(), 1.0);
}

// Normals in every octant, along the axes and near the ties of the rule.
const gp_XYZ THE_NORMALS[] = {
  gp_XYZ(0, 0, 1),    gp_XYZ(0, 0, -1),   gp_XYZ(1, 0, 0),     gp_XYZ(0, -1, 0), gp_XYZ(1, 1, 1),
  gp_XYZ(-1, 2, -3),  gp_XYZ(3, -1, 2),   gp_XYZ(1, 1, 0),     gp_XYZ(0, 1, -1), gp_XYZ(1e-9, 1, 1e-9),
  gp_XYZ(-2, -2, -2), gp_XYZ(0.3, -0.9, 0.1), gp_XYZ(1, 1e-300, 0),
};
} // namespace

TEST(gpFrames, AxisAndFrameDefaults)
{
  const gp_Ax1 anA1;
  expectXYZ(anA1.Location().XYZ(), gp_XYZ(0, 0, 0), 0.0);
  expectXYZ(anA1.Direction().XYZ(), gp_XYZ(0, 0, 1), 0.0);
  expectXYZ(gp_Lin().Direction().XYZ(), gp_XYZ(0, 0, 1), 0.0);
  const gp_Ax2 anA2;
  const gp_Ax3 anA3;
  const gp_Pln aPln;
  // Each source is turned into a gp_Ax3 so that one loop can hold them all to the same exact
  // values.
  for (const gp_Ax3& aFrame : {gp_Ax3(anA2), anA3, aPln.Position(), gp_Ax3(gp::XOY())})
  {
    expectXYZ(aFrame.Location().XYZ(), gp_XYZ(0, 0, 0), 0.0);
    expectXYZ(aFrame.Direction().XYZ(), gp_XYZ(0, 0, 1), 0.0);
    expectXYZ(aFrame.XDirection().XYZ(), gp_XYZ(1, 0, 0), 0.0);
    expectXYZ(aFrame.YDirection().XYZ(), gp_XYZ(0, 1, 0), 0.0);
    EXPECT_TRUE(aFrame.Direct());
  }
  const gp_Ax2d anA2d;
  EXPECT_EQ(anA2d.Direction().X(), 1.0);
  EXPECT_EQ(gp_Lin2d().Direction().X(), 1.0);
  EXPECT_EQ(gp_Lin2d().Location().X(), 0.0);
  const gp_Ax22d anA22d;
  EXPECT_TRUE(anA22d.IsDirect());
  EXPECT_EQ(anA22d.YDirection().Y(), 1.0);

  // The package's named frames are right-handed with the stated axes.
  expectXYZ(gp::ZOX().Direction().XYZ(), gp_XYZ(0, 1, 0), 0.0);
  expectXYZ(gp::ZOX().XDirection().XYZ(), gp_XYZ(0, 0, 1), 0.0);
  // Y follows from the other two axes: (0, 1, 0) ^ (0, 0, 1) = (1, 0, 0).
  expectXYZ(gp::ZOX().YDirection().XYZ(), gp_XYZ(1, 0, 0), 1e-16);
  expectXYZ(gp::YOZ().YDirection().XYZ(), gp_XYZ(0, 0, 1), 1e-16);
  expectXYZ(gp::OZ().Direction().XYZ(), gp_XYZ(0, 0, 1), 0.0);
  EXPECT_EQ(gp::OX2d().Direction().X(), 1.0);
  EXPECT_EQ(gp::DY2d().Y(), 1.0);
}

// gp_Ax2(P, V), gp_Ax3(P, V) and gp_Pln(P, V) choose the same X: a unit
// vector normal to V, +X for +Z, +Y for +X and +Z for +Y.
TEST(gpFrames, OneXDirectionRuleForEveryFrame)
{
  const gp_Pnt aP(1.0, -2.0, 3.0);
  for (const gp_XYZ& aV : THE_NORMALS)
  {
    // gp_Dir normalizes its input, so the listed normals need not have unit length. For (1,
    // 1e-300, 0) the square of the Y component underflows to zero, which must not upset the choice
    // of X.
    const gp_Dir aN(aV);
    const gp_Ax2 anA2(aP, aN);
    const gp_Ax3 anA3(aP, aN);
    const gp_Pln aPln(aP, aN);
    expectRightHanded(anA2);
    EXPECT_TRUE(anA3.Direct());
    EXPECT_EQ(anA2.Direction().XYZ().X(), aN.X());
    // Zero tolerance: the frames have to agree to the last bit, not just within rounding, so that
    // swapping one frame type for another never shifts the X direction.
    EXPECT_TRUE(anA3.XDirection().XYZ().IsEqual(anA2.XDirection().XYZ(), 0.0));
    EXPECT_TRUE(aPln.Position().XDirection().XYZ().IsEqual(anA2.XDirection().XYZ(), 0.0));
    EXPECT_TRUE(aPln.Position().YDirection().XYZ().IsEqual(anA2.YDirection().XYZ(), 0.0));
    EXPECT_TRUE(gp_Ax2(aP, aN).XDirection().XYZ().IsEqual(anA2.XDirection().XYZ(), 0.0)); // deterministic
  }
  expectXYZ(gp_Ax2(aP, gp::DZ()).XDirection().XYZ(), gp_XYZ(1, 0, 0), 0.0);
  expectXYZ(gp_Ax2(aP, gp::DX()).XDirection().XYZ(), gp_XYZ(0, 1, 0), 0.0);
  expectXYZ(gp_Ax2(aP, gp::DY()).XDirection().XYZ(), gp_XYZ(0, 0, 1), 0.0);
}

// gp_Ax2(P, N, Vx): X is Vx projected normal to N, Y = N ^ X; a Vx along N
// is refused.
TEST(gpFrames, FrameFromNormalAndXDirection)
{
  const gp_Pnt aP(0.5, 0.5, 0.5);
  const gp_Dir aN(0.0, 0.0, 2.0);
  // The part of (1, 1, 5) along the normal is dropped, leaving (1, 1, 0) / sqrt(2) as X; Y is then
  // (0, 0, 1) ^ X = (-1, 1, 0) / sqrt(2).
  const gp_Ax2 anA2(aP, aN, gp_Dir(1.0, 1.0, 5.0));
  expectXYZ(anA2.XDirection().XYZ(), gp_XYZ(1.0, 1.0, 0.0) / std::sqrt(2.0));
  expectXYZ(anA2.YDirection().XYZ(), gp_XYZ(-1.0, 1.0, 0.0) / std::sqrt(2.0));
  expectRightHanded(anA2);
  const gp_Ax3 anA3(aP, aN, gp_Dir(1.0, 1.0, 5.0));
  EXPECT_TRUE(anA3.Direct());
  expectXYZ(anA3.YDirection().XYZ(), anA2.YDirection().XYZ(), 0.0);

  // The opposite of the normal is refused just like the normal itself, since in both cases nothing
  // is left after the projection.
  EXPECT_THROW(gp_Ax2(aP, aN, gp_Dir(0.0, 0.0, -1.0)), Standard_ConstructionError);
  EXPECT_THROW(gp_Ax3(aP, aN, gp_Dir(0.0, 0.0, 1.0)), Standard_ConstructionError);
  gp_Ax2 aFrame;
  // The default frame has +Z as its main direction, so this X request is parallel to it.
  EXPECT_THROW(aFrame.SetXDirection(gp::DZ()), Standard_ConstructionError);
  // The requested Y is projected in the same way: (1, 1, 1) loses its Z part and becomes (1, 1, 0)
  // / sqrt(2). X has to follow, or the frame would no longer be orthonormal.
  aFrame.SetYDirection(gp_Dir(1.0, 1.0, 1.0));
  expectXYZ(aFrame.YDirection().XYZ(), gp_XYZ(1.0, 1.0, 0.0) / std::sqrt(2.0));
  expectRightHanded(aFrame);
}

// SetDirection makes the main direction exactly the new one and keeps X as
// close as it can; when X would lie along the new direction, Y is kept.
TEST(gpFrames, SetDirectionRebuildsTheFrame)
{
  gp_Ax2 aFrame;
  // The old X minus its part along the new direction is (1, 0, 0) - (0.5, 0, 0.5) = (0.5, 0,
  // -0.5), normalized to (1, 0, -1) / sqrt(2). Y was already normal to the new direction and
  // stays.
  aFrame.SetDirection(gp_Dir(1.0, 0.0, 1.0));
  expectXYZ(aFrame.Direction().XYZ(), gp_XYZ(1.0, 0.0, 1.0) / std::sqrt(2.0));
  expectXYZ(aFrame.XDirection().XYZ(), gp_XYZ(1.0, 0.0, -1.0) / std::sqrt(2.0));
  expectXYZ(aFrame.YDirection().XYZ(), gp_XYZ(0, 1, 0));
  expectRightHanded(aFrame);

  gp_Ax2 aTurned;
  // Projecting the old X would leave a zero vector here. Y is kept instead, and X becomes Y ^ N =
  // (0, 1, 0) ^ (1, 0, 0) = (0, 0, -1).
  aTurned.SetDirection(gp::DX()); // the old X
  expectXYZ(aTurned.Direction().XYZ(), gp_XYZ(1, 0, 0), 0.0);
  expectXYZ(aTurned.YDirection().XYZ(), gp_XYZ(0, 1, 0));
  expectXYZ(aTurned.XDirection().XYZ(), gp_XYZ(0, 0, -1));

  // A left-handed frame stays left-handed.
  gp_Ax3 anA3;
  anA3.YReverse();
  // This takes the case that keeps Y again, now with Y = (0, -1, 0). X must be computed with the
  // sign that preserves the left hand.
  anA3.SetDirection(gp::DX());
  EXPECT_FALSE(anA3.Direct());
  expectOrthonormal(anA3.XDirection().XYZ(), anA3.YDirection().XYZ(), anA3.Direction().XYZ(), -1.0);
  expectXYZ(anA3.YDirection().XYZ(), gp_XYZ(0, -1, 0));
  // SetAxis replaces the origin and the main direction together, and the handedness has to survive
  // that too.
  anA3.SetAxis(gp_Ax1(gp_Pnt(1, 2, 3), gp_Dir(1, 1, 1)));
  EXPECT_FALSE(anA3.Direct());
  expectXYZ(anA3.Location().XYZ(), gp_XYZ(1, 2, 3), 0.0);
  expectOrthonormal(anA3.XDirection().XYZ(), anA3.YDirection().XYZ(), anA3.Direction().XYZ(), -1.0);
  // Projection normal to (1, 1, 1): (1, 0, 0) - (1, 1, 1) / 3 = (2, -1, -1) / 3, which has the
  // direction (2, -1, -1) / sqrt(6).
  anA3.SetXDirection(gp_Dir(1, 0, 0));
  EXPECT_FALSE(anA3.Direct());
  expectXYZ(anA3.XDirection().XYZ(), gp_XYZ(2, -1, -1) / std::sqrt(6.0));
}

// A left-handed frame: Direct() tests (X ^ Y) . Z > 0; Ax2() keeps the
// origin, X and Y and reverses the main direction.
TEST(gpFrames, HandednessOfCoordinateSystems)
{
  const gp_Ax3 aDirect(gp_Pnt(1, 2, 3), gp_Dir(0, 1, 1), gp_Dir(1, 0, 0));
  EXPECT_TRUE(aDirect.Direct());
  for (int aCase = 0; aCase < 3; ++aCase)
  {
    // Every case starts from a fresh copy of the direct frame, because a second reversal on the
    // same frame would make it right-handed again.
    gp_Ax3 anIndirect = aDirect;
    if (aCase == 0)
      anIndirect.XReverse();
    else if (aCase == 1)
      anIndirect.YReverse();
    else
      anIndirect.ZReverse();
    EXPECT_FALSE(anIndirect.Direct());
    // The result has to be right-handed whichever axis was reversed. In the ZReverse case the main
    // direction comes back to that of aDirect.
    const gp_Ax2 aRight = anIndirect.Ax2();
    expectRightHanded(aRight);
    expectXYZ(aRight.Location().XYZ(), anIndirect.Location().XYZ(), 0.0);
    expectXYZ(aRight.XDirection().XYZ(), anIndirect.XDirection().XYZ());
    expectXYZ(aRight.YDirection().XYZ(), anIndirect.YDirection().XYZ());
    expectXYZ(aRight.Direction().XYZ(), anIndirect.Direction().XYZ().Reversed());
  }
  // A direct frame needs no reversal, so the main direction passes through unchanged.
  const gp_Ax2 aSame = aDirect.Ax2();
  expectXYZ(aSame.Direction().XYZ(), aDirect.Direction().XYZ());
  expectXYZ(aSame.YDirection().XYZ(), aDirect.YDirection().XYZ());
}

// gp_Ax22d keeps Vx and puts Y on Vy's side; Sense true turns X by +90
// degrees.
TEST(gpFrames, PlaneFramesFollowTheSideOfY)
{
  struct Case
  {
    gp_XY Vx, Vy;
    bool  IsDirect;
  };
  // The flag is the sign of Vx ^ Vy. For (1, 1) and (-1, 3) it is 1 * 3 - 1 * (-1) = 4, direct;
  // for (1, 1) and (3, -1) it is -1 - 3 = -4, not direct. Several pairs are neither unit nor
  // perpendicular, so Y really has to be rebuilt.
  const Case aCases[] = {
    {gp_XY(1, 0), gp_XY(0, 1), true},  {gp_XY(1, 0), gp_XY(0, -1), false}, {gp_XY(1, 1), gp_XY(-1, 3), true},
    {gp_XY(1, 1), gp_XY(3, -1), false}, {gp_XY(0, 1), gp_XY(-1, 0), true},  {gp_XY(0, 1), gp_XY(5, 1), false},
  };
  for (const Case& aCase : aCases)
  {
    const gp_Ax22d aFrame(gp_Pnt2d(1, 1), gp_Dir2d(aCase.Vx), gp_Dir2d(aCase.Vy));
    const gp_XY    aX = aFrame.XDirection().XY(), aY = aFrame.YDirection().XY();
    EXPECT_EQ(aFrame.IsDirect(), aCase.IsDirect);
    EXPECT_NEAR(aX.Dot(aY), 0.0, 1e-15);
    EXPECT_NEAR(aX.Crossed(aY), aCase.IsDirect ? 1.0 : -1.0, 1e-15);
    EXPECT_GT(aY.Dot(aCase.Vy), 0.0);
    // A zero cross product alone would also accept X reversed; the positive dot product on the
    // next line rules that out.
    EXPECT_NEAR(aX.Crossed(aCase.Vx), 0.0, 1e-15);
    EXPECT_GT(aX.Dot(aCase.Vx), 0.0);
  }
  // With the sense false, X = (0, 1) is turned by -90 degrees, which gives Y = (1, 0).
  const gp_Ax22d aClockwise(gp_Ax2d(gp_Pnt2d(), gp_Dir2d(0, 1)), false);
  EXPECT_NEAR(aClockwise.YDirection().X(), 1.0, 1e-16);
  EXPECT_FALSE(aClockwise.IsDirect());
  gp_Ax22d aMoved = aClockwise;
  aMoved.SetXDirection(gp_Dir2d(1, 0)); // keeps the sense
  EXPECT_NEAR(aMoved.YDirection().Y(), -1.0, 1e-16);
  // Here Y is given and X follows. With the clockwise sense kept, X is Y turned by +90 degrees, so
  // (0, 1) gives (-1, 0); the origin moves to that of the axis.
  aMoved.SetYAxis(gp_Ax2d(gp_Pnt2d(2, 0), gp_Dir2d(0, 1)));
  EXPECT_FALSE(aMoved.IsDirect());
  EXPECT_NEAR(aMoved.XDirection().X(), -1.0, 1e-16);
  EXPECT_EQ(aMoved.XAxis().Location().X(), 2.0);
}

TEST(gpFrames, CoaxialAndCoplanarTests)
{
  const gp_Ax1 anAxis(gp_Pnt(0, 0, 0), gp::DZ());
  // IsCoaxial takes the angular tolerance first and the linear one second. Opposite directions
  // count as coaxial, and a shift along the axis does not matter.
  EXPECT_TRUE(anAxis.IsCoaxial(gp_Ax1(gp_Pnt(0, 0, 5), gp_Dir(0, 0, -1)), 1e-12, 1e-7));
  // An offset of 5e-8 lies within the linear tolerance of 1e-7; the 2e-7 in the next check lies
  // beyond it.
  EXPECT_TRUE(anAxis.IsCoaxial(gp_Ax1(gp_Pnt(5e-8, 0, 5), gp::DZ()), 1e-12, 1e-7));
  EXPECT_FALSE(anAxis.IsCoaxial(gp_Ax1(gp_Pnt(2e-7, 0, 5), gp::DZ()), 1e-12, 1e-7));
  // The location is on the axis, so only the tilt of about 1e-6 radians can fail the test.
  EXPECT_FALSE(anAxis.IsCoaxial(gp_Ax1(gp_Pnt(0, 0, 5), gp_Dir(1e-6, 0, 1)), 1e-12, 1e-7));
  // Each location is measured against the other line.
  EXPECT_FALSE(anAxis.IsCoaxial(gp_Ax1(gp_Pnt(0, 0, 1e3), gp_Dir(1e-9, 0, 1)), 1e-6, 1e-7));
  // The same rule in 2D: reversed direction, and 1e-8 away from the X axis.
  EXPECT_TRUE(gp_Ax2d().IsCoaxial(gp_Ax2d(gp_Pnt2d(3, 1e-8), gp_Dir2d(-1, 0)), 1e-12, 1e-7));

  const gp_Ax2 aFrame;
  // IsCoplanar takes its tolerances in the other order, linear before angular. Only the height of
  // 1e-8 above the plane counts, not the shift (4, 5) within it, and an opposite normal is
  // accepted.
  EXPECT_TRUE(aFrame.IsCoplanar(gp_Ax2(gp_Pnt(4, 5, 1e-8), gp_Dir(0, 0, -1)), 1e-7, 1e-12));
  EXPECT_FALSE(aFrame.IsCoplanar(gp_Ax2(gp_Pnt(4, 5, 1e-6), gp_Dir(0, 0, -1)), 1e-7, 1e-12));
  // An axis is coplanar when its location lies in the plane and its direction is perpendicular to
  // the normal. The next check keeps the location and tilts the direction 45 degrees out of the
  // plane.
  EXPECT_TRUE(aFrame.IsCoplanar(gp_Ax1(gp_Pnt(4, 5, 0), gp::DX()), 1e-7, 1e-12));
  EXPECT_FALSE(aFrame.IsCoplanar(gp_Ax1(gp_Pnt(4, 5, 0), gp_Dir(1, 0, 1)), 1e-7, 1e-12));
  EXPECT_TRUE(gp_Ax3().IsCoplanar(gp_Ax3(gp_Pnt(1, 1, 0), gp::DZ()), 1e-7, 1e-12));
}

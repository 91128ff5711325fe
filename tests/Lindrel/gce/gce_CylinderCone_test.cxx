// Cylinder and cone value makers.

#include <gce_MakeCone.hxx>
#include <gce_MakeCylinder.hxx>

#include <Standard_ConstructionError.hxx>
#include <StdFail_NotDone.hxx>

#include <gtest/gtest.h>

#include <cmath>

namespace
{
constexpr double THE_TOL = 1e-12;

void expectXYZ(const gp_XYZ& theP, double theX, double theY, double theZ)
{
  EXPECT_NEAR(theP.X(), theX, THE_TOL);
  EXPECT_NEAR(theP.Y(), theY, THE_TOL);
  EXPECT_NEAR(theP.Z(), theZ, THE_TOL);
}

// Distance-like residual of P against the cone, from its implicit form in
// the cone's frame: sqrt(x^2 + y^2) = |R + z tan A|.
double coneResidual(const gp_Cone& theCone, const gp_Pnt& theP)
{
  const gp_Ax3& aPos = theCone.Position();
  const gp_XYZ  aRel = theP.XYZ() - aPos.Location().XYZ();
  const double  aX   = aRel.Dot(aPos.XDirection().XYZ());
  const double  aY   = aRel.Dot(aPos.YDirection().XYZ());
  const double  aZ   = aRel.Dot(aPos.Direction().XYZ());
  return std::hypot(aX, aY) - std::fabs(theCone.RefRadius() + aZ * std::tan(theCone.SemiAngle()));
}

template <class Maker>
void expectFailed(const Maker& theMaker, gce_BuildStatus theStatus)
{
  EXPECT_FALSE(theMaker.IsDone());
  EXPECT_EQ(theMaker.Status(), theStatus);
  EXPECT_THROW((void)theMaker.Value(), StdFail_NotDone);
}
} // namespace

TEST(gce_MakeCylinder, AxisRuleGivesTheXDirection)
{
  const double aS5 = std::sqrt(5.0);
  struct Case
  {
    gp_Dir Axis;
    gp_XYZ X;
  } const aCases[] = {
    {gp_Dir(0, 0, 1), gp_XYZ(0, -1, 0)},
    {gp_Dir(1, 0, 0), gp_XYZ(0, 1, 0)},
    {gp_Dir(0, 1, 0), gp_XYZ(-1, 0, 0)},
    {gp_Dir(0, 0, -1), gp_XYZ(0, 1, 0)},
    {gp_Dir(1, 2, 2), gp_XYZ(-2 / aS5, 1 / aS5, 0)},
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(testing::Message() << aCase.Axis.X() << " " << aCase.Axis.Y() << " " << aCase.Axis.Z());
    const gp_Cylinder aCyl = gce_MakeCylinder(gp_Ax1(gp_Pnt(1, 2, 3), aCase.Axis), 2.0);
    expectXYZ(aCyl.Position().XDirection().XYZ(), aCase.X.X(), aCase.X.Y(), aCase.X.Z());
    expectXYZ(aCyl.Position().Direction().XYZ(), aCase.Axis.X(), aCase.Axis.Y(), aCase.Axis.Z());
    EXPECT_TRUE(aCyl.Position().Direct());
    EXPECT_EQ(aCyl.Radius(), 2.0);
  }
}

TEST(gce_MakeCylinder, FromPointsAxesAndRadii)
{
  // Axis +Z through the origin, P3 at distance 5 from it.
  const gp_Cylinder aCyl = gce_MakeCylinder(gp_Pnt(0, 0, 0), gp_Pnt(0, 0, 1), gp_Pnt(3, 4, 7));
  EXPECT_NEAR(aCyl.Radius(), 5.0, THE_TOL);
  expectXYZ(aCyl.Location().XYZ(), 0, 0, 0);
  expectXYZ(aCyl.Axis().Direction().XYZ(), 0, 0, 1);
  expectXYZ(aCyl.Position().XDirection().XYZ(), 0, -1, 0);
  expectFailed(gce_MakeCylinder(gp_Pnt(1, 1, 1), gp_Pnt(1, 1, 1), gp_Pnt(3, 4, 7)), gce_CoincidentPoints);

  const gp_Ax2 anA2(gp_Pnt(1, 0, 0), gp_Dir(0, 1, 0));
  expectFailed(gce_MakeCylinder(anA2, -1.0), gce_RadiusBelowZero);
  expectFailed(gce_MakeCylinder(gp_Ax1(), -1.0), gce_RadiusBelowZero);
  const gce_MakeCylinder aNull(anA2, 0.0);
  ASSERT_TRUE(aNull.IsDone());
  EXPECT_EQ(aNull.Value().Radius(), 0.0);
  expectXYZ(aNull.Value().Position().XDirection().XYZ(), anA2.XDirection().X(), anA2.XDirection().Y(),
            anA2.XDirection().Z());

  // On a circle: its frame and radius.
  const gp_Ax2      aCircPos(gp_Pnt(0, 0, 5), gp_Dir(1, 1, 0), gp_Dir(0, 0, 1));
  const gp_Cylinder aOnCirc = gce_MakeCylinder(gp_Circ(aCircPos, 3.0));
  EXPECT_EQ(aOnCirc.Radius(), 3.0);
  expectXYZ(aOnCirc.Position().XDirection().XYZ(), 0, 0, 1);
  expectXYZ(aOnCirc.Position().Direction().XYZ(), 1 / std::sqrt(2.0), 1 / std::sqrt(2.0), 0);
}

TEST(gce_MakeCylinder, FromCylinderKeepsTheFrame)
{
  const gp_Ax3      aPos(gp_Pnt(1, 1, 0), gp_Dir(0, 0, 1), gp_Dir(1, 0, 0));
  const gp_Cylinder aBase(aPos, 2.0);

  // Through a point: the distance of (4, 5, 7) from the axis x = 1, y = 1 is 5.
  const gp_Cylinder aThrough = gce_MakeCylinder(aBase, gp_Pnt(4, 5, 7));
  EXPECT_NEAR(aThrough.Radius(), 5.0, THE_TOL);
  expectXYZ(aThrough.Location().XYZ(), 1, 1, 0);
  expectXYZ(aThrough.Position().XDirection().XYZ(), 1, 0, 0);

  // Offsets: R + Dist.
  EXPECT_EQ(gce_MakeCylinder(aBase, 1.5).Value().Radius(), 3.5);
  EXPECT_EQ(gce_MakeCylinder(aBase, -2.0).Value().Radius(), 0.0);
  expectFailed(gce_MakeCylinder(aBase, -3.0), gce_RadiusBelowZero);
  expectXYZ(gce_MakeCylinder(aBase, -1.0).Value().Position().XDirection().XYZ(), 1, 0, 0);
}

TEST(gce_MakeCone, FromFrameAngleAndRadius)
{
  const gp_Ax2 anA2(gp_Pnt(0, 0, 1), gp_Dir(0, 0, 1));
  struct Case
  {
    double          Angle;
    double          Radius;
    gce_BuildStatus Status;
  } const aCases[] = {
    {0.0, 1.0, gce_SemiAngleOutOfRange},
    {-0.1, 1.0, gce_SemiAngleOutOfRange},
    {1.5707963267948966, 1.0, gce_SemiAngleOutOfRange},
    {2.0, 1.0, gce_SemiAngleOutOfRange},
    {0.5, -1.0, gce_RadiusBelowZero},
    {0.0, -1.0, gce_RadiusBelowZero}, // the radius test comes first
    {0.5, 0.0, gce_Built},
    {1.5, 2.0, gce_Built},
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(testing::Message() << aCase.Angle << " " << aCase.Radius);
    const gce_MakeCone aMaker(anA2, aCase.Angle, aCase.Radius);
    EXPECT_EQ(aMaker.Status(), aCase.Status);
    if (aMaker.IsDone())
    {
      EXPECT_EQ(aMaker.Value().SemiAngle(), aCase.Angle);
      EXPECT_EQ(aMaker.Value().RefRadius(), aCase.Radius);
      expectXYZ(aMaker.Value().Location().XYZ(), 0, 0, 1);
    }
    else
      EXPECT_THROW((void)aMaker.Value(), StdFail_NotDone);
  }
}

TEST(gce_MakeCone, FromTwoPointsAndRadii)
{
  const gp_Pnt anO(0, 0, 0);
  const gp_Pnt aZ1(0, 0, 1);

  const gp_Cone aWidening = gce_MakeCone(anO, aZ1, 1.0, 2.0);
  EXPECT_NEAR(aWidening.SemiAngle(), 0.7853981633974483, THE_TOL);
  EXPECT_EQ(aWidening.RefRadius(), 1.0);
  expectXYZ(aWidening.Location().XYZ(), 0, 0, 0);
  expectXYZ(aWidening.Axis().Direction().XYZ(), 0, 0, 1);
  expectXYZ(aWidening.Position().XDirection().XYZ(), 0, -1, 0);

  const gp_Cone aNarrowing = gce_MakeCone(anO, aZ1, 2.0, 1.0);
  EXPECT_NEAR(aNarrowing.SemiAngle(), -0.7853981633974483, THE_TOL);
  EXPECT_EQ(aNarrowing.RefRadius(), 2.0);

  // A tilted axis of length 4 from radius 1 to radius 4: tan A = 3/4, and the
  // circles of both radii lie on the cone.
  const gp_Dir  aD(1, 2, 2);
  const gp_Pnt  aP1(1, 1, 1);
  const gp_Pnt  aP2(aP1.XYZ() + 4.0 * aD.XYZ());
  const gp_Cone aTilted = gce_MakeCone(aP1, aP2, 1.0, 4.0);
  EXPECT_NEAR(aTilted.SemiAngle(), std::atan(0.75), THE_TOL);
  const gp_XYZ aPerp = gp_XYZ(2, -1, 0).Normalized();
  EXPECT_NEAR(coneResidual(aTilted, gp_Pnt(aP1.XYZ() + aPerp)), 0.0, THE_TOL);
  EXPECT_NEAR(coneResidual(aTilted, gp_Pnt(aP2.XYZ() + 4.0 * aPerp)), 0.0, 1e-11);

  expectFailed(gce_MakeCone(anO, aZ1, 1.0, 1.0), gce_DegenerateCone);
  expectFailed(gce_MakeCone(anO, anO, 1.0, 2.0), gce_AxisUndefined);
  expectFailed(gce_MakeCone(anO, aZ1, -1.0, 2.0), gce_RadiusBelowZero);
  expectFailed(gce_MakeCone(anO, aZ1, 1.0, -2.0), gce_RadiusBelowZero);
  expectFailed(gce_MakeCone(anO, anO, -1.0, 2.0), gce_AxisUndefined); // first test decides
  // A radius jump far larger than the height is all but a right angle.
  expectFailed(gce_MakeCone(anO, aZ1, 0.0, 1e17), gce_DegenerateCone);
}

TEST(gce_MakeCone, ThroughFourPointsUsesSignedHeights)
{
  struct Case
  {
    const char* Name;
    gp_Pnt      P3, P4;
    gp_XYZ      Origin;
    gp_XYZ      Axis;
    double      Radius;
    double      Angle;
  } const aCases[] = {
    // Both points above P1.
    {"same side", gp_Pnt(1, 0, 1), gp_Pnt(2, 0, 2), gp_XYZ(0, 0, 1), gp_XYZ(0, 0, 1), 1.0, M_PI / 4.0},
    // P3 below P1, P4 above: the height between them is 3, not 2 - 1.
    {"straddling", gp_Pnt(1, 0, -1), gp_Pnt(3, 0, 2), gp_XYZ(0, 0, -1), gp_XYZ(0, 0, 1), 1.0, std::atan(2.0 / 3.0)},
    // The same two points swapped: the axis runs from P3's section to P4's.
    {"swapped", gp_Pnt(3, 0, 2), gp_Pnt(1, 0, -1), gp_XYZ(0, 0, 2), gp_XYZ(0, 0, -1), 3.0, -std::atan(2.0 / 3.0)},
    // Equal distances from P1 on opposite sides: a genuine cone.
    {"symmetric", gp_Pnt(1, 0, -1), gp_Pnt(0, 2, 1), gp_XYZ(0, 0, -1), gp_XYZ(0, 0, 1), 1.0, std::atan(0.5)},
    // Both below P1, P4 lower: the axis points down the given axis.
    {"below", gp_Pnt(2, 0, -1), gp_Pnt(0, 1, -3), gp_XYZ(0, 0, -1), gp_XYZ(0, 0, -1), 2.0, -std::atan(0.5)},
  };
  const gp_Pnt aP1(0, 0, 0);
  const gp_Pnt aP2(0, 0, 1);
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    const gce_MakeCone aMaker(aP1, aP2, aCase.P3, aCase.P4);
    ASSERT_TRUE(aMaker.IsDone());
    const gp_Cone& aCone = aMaker.Value();
    expectXYZ(aCone.Location().XYZ(), aCase.Origin.X(), aCase.Origin.Y(), aCase.Origin.Z());
    expectXYZ(aCone.Axis().Direction().XYZ(), aCase.Axis.X(), aCase.Axis.Y(), aCase.Axis.Z());
    EXPECT_NEAR(aCone.RefRadius(), aCase.Radius, THE_TOL);
    EXPECT_NEAR(aCone.SemiAngle(), aCase.Angle, THE_TOL);
    EXPECT_NEAR(coneResidual(aCone, aCase.P3), 0.0, THE_TOL);
    EXPECT_NEAR(coneResidual(aCone, aCase.P4), 0.0, THE_TOL);
  }

  // A tilted axis through P1 = (1, 2, 3) along (2, -1, 2) / 3, P3 and P4 at
  // axial coordinates -2 and 4 and radii 1 and 4: tan A = 3 / 6.
  const gp_XYZ aD = gp_XYZ(2, -1, 2) / 3.0;
  const gp_XYZ aU = gp_XYZ(1, 2, 0).Normalized();
  const gp_XYZ aV = aD.Crossed(aU);
  const gp_Pnt aQ1(1, 2, 3);
  const gp_Pnt aQ3(aQ1.XYZ() - 2.0 * aD + aU);
  const gp_Pnt aQ4(aQ1.XYZ() + 4.0 * aD + 4.0 * aV);
  const gp_Cone aTilted = gce_MakeCone(aQ1, gp_Pnt(aQ1.XYZ() + 5.0 * aD), aQ3, aQ4);
  EXPECT_NEAR(aTilted.SemiAngle(), std::atan(0.5), THE_TOL);
  EXPECT_NEAR(aTilted.RefRadius(), 1.0, THE_TOL);
  EXPECT_NEAR(coneResidual(aTilted, aQ3), 0.0, THE_TOL);
  EXPECT_NEAR(coneResidual(aTilted, aQ4), 0.0, 1e-11);
}

TEST(gce_MakeCone, ThroughFourPointsDegenerate)
{
  const gp_Pnt aP1(0, 0, 0);
  const gp_Pnt aP2(0, 0, 1);
  expectFailed(gce_MakeCone(aP1, aP1, gp_Pnt(1, 0, 1), gp_Pnt(2, 0, 2)), gce_CoincidentPoints);
  expectFailed(gce_MakeCone(aP1, aP2, gp_Pnt(1, 0, 1), gp_Pnt(1, 0, 1)), gce_CoincidentPoints);
  // One section: same height.
  expectFailed(gce_MakeCone(aP1, aP2, gp_Pnt(1, 0, 1), gp_Pnt(0, 3, 1)), gce_DegenerateCone);
  // Same distance from the axis: a cylinder.
  expectFailed(gce_MakeCone(aP1, aP2, gp_Pnt(1, 0, 1), gp_Pnt(0, 1, 4)), gce_DegenerateSemiAngle);
  // A point on the cone at P1 itself has no direction from P1.
  EXPECT_THROW(gce_MakeCone(aP1, aP2, aP1, gp_Pnt(2, 0, 2)), Standard_ConstructionError);
  EXPECT_THROW(gce_MakeCone(aP1, aP2, gp_Pnt(2, 0, 2), aP1), Standard_ConstructionError);
}

TEST(gce_MakeCone, FromAxisAndTwoPointsDelegates)
{
  const gp_Ax1 anAxis(gp_Pnt(1, 1, 0), gp_Dir(0, 0, 1));
  const gp_Pnt aP3(2, 1, -1);
  const gp_Pnt aP4(1, 4, 2);
  for (const gce_MakeCone& aMaker : {gce_MakeCone(anAxis, aP3, aP4), gce_MakeCone(gp_Lin(anAxis), aP3, aP4)})
  {
    ASSERT_TRUE(aMaker.IsDone());
    expectXYZ(aMaker.Value().Location().XYZ(), 1, 1, -1);
    EXPECT_NEAR(aMaker.Value().SemiAngle(), std::atan(2.0 / 3.0), THE_TOL);
    EXPECT_NEAR(coneResidual(aMaker.Value(), aP4), 0.0, THE_TOL);
  }
  // The four-point codes come through unchanged.
  expectFailed(gce_MakeCone(anAxis, gp_Pnt(2, 1, 1), gp_Pnt(1, 3, 1)), gce_DegenerateCone);
  expectFailed(gce_MakeCone(gp_Lin(anAxis), gp_Pnt(2, 1, 1), gp_Pnt(1, 2, 3)), gce_DegenerateSemiAngle);
  expectFailed(gce_MakeCone(anAxis, aP3, aP3), gce_CoincidentPoints);
}

TEST(gce_MakeCone, FromConeByDistanceOrPoint)
{
  const gp_Ax3  aPos(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1), gp_Dir(1, 0, 0));
  const gp_Cone aBase(aPos, M_PI / 4.0, 1.0);

  const gp_Cone aOut = gce_MakeCone(aBase, 2.0);
  EXPECT_EQ(aOut.RefRadius(), 3.0);
  EXPECT_EQ(aOut.SemiAngle(), aBase.SemiAngle());
  expectXYZ(aOut.Position().XDirection().XYZ(), 1, 0, 0);
  EXPECT_EQ(gce_MakeCone(aBase, -1.0).Value().RefRadius(), 0.0);
  expectFailed(gce_MakeCone(aBase, -1.5), gce_RadiusBelowZero);

  // Through (5, 0, 2): the section at height 2 has radius R + 2 = 5, so R = 3.
  const gp_Pnt  aQ(5, 0, 2);
  const gp_Cone aThrough = gce_MakeCone(aBase, aQ);
  EXPECT_NEAR(aThrough.RefRadius(), 3.0, THE_TOL);
  EXPECT_EQ(aThrough.SemiAngle(), aBase.SemiAngle());
  expectXYZ(aThrough.Location().XYZ(), 0, 0, 0);
  EXPECT_NEAR(coneResidual(aThrough, aQ), 0.0, THE_TOL);
  // A narrowing cone: at height 2 the radius is R - 2 = 1, so R = 3.
  const gp_Cone aNarrow(aPos, -M_PI / 4.0, 1.0);
  EXPECT_NEAR(gce_MakeCone(aNarrow, gp_Pnt(0, 1, 2)).Value().RefRadius(), 3.0, THE_TOL);
  // (1, 0, 3) would need R = 1 - 3 < 0.
  expectFailed(gce_MakeCone(aBase, gp_Pnt(1, 0, 3)), gce_RadiusBelowZero);
}

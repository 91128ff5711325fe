// Plane, cylinder and cone objects of the 3D makers, and their trimmed forms.

#include <GC_MakeConicalSurface.hxx>
#include <GC_MakeCylindricalSurface.hxx>
#include <GC_MakePlane.hxx>
#include <GC_MakeTrimmedCone.hxx>
#include <GC_MakeTrimmedCylinder.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Standard_NotImplemented.hxx>
#include <StdFail_NotDone.hxx>
#include <gp_Ax2.hxx>
#include <gp_Ax3.hxx>
#include <gp_Cone.hxx>
#include <gp_Cylinder.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace
{
// Builds planes, cylinders and cones, then the rectangular trimmed forms of the last two, and
// checks them by measurement rather than by comparing stored frames. Points are split into a
// height along an axis and a distance from it, which is enough to tell whether a cone passes
// through them. Refused input is checked by status code, and constructors that are not implemented
// must raise with their class name as message. The same four points go to the plain and to the
// trimmed cone maker, so that both must agree on success and on the reason for a failure.
const gp_Ax2 THE_XOY(gp_Pnt(0.0, 0.0, 0.0), gp_Dir(0.0, 0.0, 1.0), gp_Dir(1.0, 0.0, 0.0));

// Length of the difference of two unit vectors: 0 when they agree and 2 when they are opposite, so
// a reversed normal is caught. The expected components must themselves have unit length.
double dirGap(const gp_Dir& theD, const double theX, const double theY, const double theZ)
{
  return theD.XYZ().Subtracted(gp_XYZ(theX, theY, theZ)).Modulus();
}

// Axial and radial coordinates of a point about an axis.
void axialRadial(const gp_Ax1& theAxis, const gp_Pnt& theP, double& theS, double& theR)
{
  // The height is signed, negative behind the location of the axis; the radial part is what
  // remains of the vector once its axial component is removed.
  const gp_Vec anOP(theAxis.Location(), theP);
  const gp_Vec aZ(theAxis.Direction());
  theS = anOP.Dot(aZ);
  theR = (anOP - aZ * theS).Magnitude();
}

// Signed gap between a point and a cone: |radial| - (R + s tan a), zero on the cone.
double coneGap(const gp_Cone& theCone, const gp_Pnt& theP)
{
  double aS = 0.0, aR = 0.0;
  axialRadial(theCone.Axis(), theP, aS, aR);
  // The radius of the cone at height s is R + s tan a, with R taken at the location of the axis.
  // For R = 1 and a = pi/4, a point at height 1 and distance 2 gives 2 - (1 + 1) = 0.
  return aR - (theCone.RefRadius() + aS * std::tan(theCone.SemiAngle()));
}

// U is the angle around the axis. V runs along the generating line, so on a cone it measures slant
// length and not height.
void bounds(const Handle(Geom_RectangularTrimmedSurface) & theS, double& theU1, double& theU2, double& theV1,
            double& theV2)
{
  theS->Bounds(theU1, theU2, theV1, theV2);
}
} // namespace

TEST(GC_Surfaces, PlanesFromEquationsAndPoints)
{
  // A = B = C = 0 has no normal whatever D is.
  const GC_MakePlane aNone(0.0, 0.0, 0.0, 5.0);
  EXPECT_EQ(aNone.Status(), gce_NoPlaneNormal);
  EXPECT_THROW((void)aNone.Value(), StdFail_NotDone);
  EXPECT_EQ(GC_MakePlane(1e-200, 0.0, 0.0, 1.0).Status(), gce_NoPlaneNormal); // the square underflows

  // 2 z - 4 = 0: the plane z = 2, normal +Z.
  const GC_MakePlane aZ2(0.0, 0.0, 2.0, -4.0);
  ASSERT_TRUE(aZ2.IsDone());
  EXPECT_LT(dirGap(aZ2.Value()->Pln().Axis().Direction(), 0.0, 0.0, 1.0), 1e-15);
  // The x and y of the point are arbitrary, as the equation holds for z = 2 alone.
  EXPECT_NEAR(aZ2.Value()->Pln().Distance(gp_Pnt(7.0, -3.0, 2.0)), 0.0, 1e-15);

  // x + 2y + 2z - 6 = 0: unit normal (1, 2, 2) / 3, at distance 6 / 3 = 2 from the origin,
  // foot of the perpendicular (2, 4, 4) / 3.
  const GC_MakePlane aGen(1.0, 2.0, 2.0, -6.0);
  ASSERT_TRUE(aGen.IsDone());
  const gp_Pln aPln = aGen.Value()->Pln();
  // The coefficients (1, 2, 2) have length sqrt(1 + 4 + 4) = 3; the normal keeps their sign.
  EXPECT_LT(dirGap(aPln.Axis().Direction(), 1.0 / 3.0, 2.0 / 3.0, 2.0 / 3.0), 1e-15);
  EXPECT_NEAR(aPln.Distance(gp_Pnt(0, 0, 0)), 2.0, 1e-15);
  EXPECT_NEAR(aPln.Distance(gp_Pnt(2.0 / 3.0, 4.0 / 3.0, 4.0 / 3.0)), 0.0, 1e-15);

  // Three points: normal by the right-hand rule; aligned or coincident points refused.
  const GC_MakePlane aCcw(gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0), gp_Pnt(0, 1, 0));
  const GC_MakePlane aCw(gp_Pnt(0, 0, 0), gp_Pnt(0, 1, 0), gp_Pnt(1, 0, 0));
  EXPECT_LT(dirGap(aCcw.Value()->Pln().Axis().Direction(), 0, 0, 1), 1e-15);
  // Exchanging the last two points leaves the plane where it is and turns its normal over.
  EXPECT_LT(dirGap(aCw.Value()->Pln().Axis().Direction(), 0, 0, -1), 1e-15);
  EXPECT_EQ(GC_MakePlane(gp_Pnt(0, 0, 0), gp_Pnt(1, 1, 1), gp_Pnt(2, 2, 2)).Status(), gce_AlignedPoints);
  // Here two equal points are reported as aligned; the plane maker does not give the code for
  // coincidence that the circle and cylinder makers use.
  EXPECT_EQ(GC_MakePlane(gp_Pnt(0, 0, 0), gp_Pnt(0, 0, 0), gp_Pnt(2, 2, 2)).Status(), gce_AlignedPoints);

  // Parallel planes keep the orientation of the given one.
  const gp_Pln       aBase(gp_Pnt(0, 0, 1), gp_Dir(0, 0, -1));
  const GC_MakePlane aThrough(aBase, gp_Pnt(5, 5, 4));
  ASSERT_TRUE(aThrough.IsDone());
  EXPECT_LT(dirGap(aThrough.Value()->Pln().Axis().Direction(), 0, 0, -1), 1e-15);
  // A second point at the same height, away from the given one, shows that the whole plane moved
  // to z = 4 and did not tilt.
  EXPECT_NEAR(aThrough.Value()->Pln().Distance(gp_Pnt(0, 0, 4)), 0.0, 1e-15);
  const GC_MakePlane anOffset(aBase, 3.0); // along the normal -Z: z = -2
  ASSERT_TRUE(anOffset.IsDone());
  EXPECT_LT(dirGap(anOffset.Value()->Pln().Axis().Direction(), 0, 0, -1), 1e-15);
  EXPECT_NEAR(anOffset.Value()->Pln().Location().Z(), -2.0, 1e-15);

  const GC_MakePlane anAx1(gp_Ax1(gp_Pnt(1, 2, 3), gp_Dir(0, 1, 0)));
  // The normal is Y through y = 2, so a point with y = 2 is on the plane whatever its x and z.
  EXPECT_NEAR(anAx1.Value()->Pln().Distance(gp_Pnt(-9, 2, 9)), 0.0, 1e-15);
  EXPECT_LT(dirGap(anAx1.Value()->Pln().Axis().Direction(), 0, 1, 0), 1e-15);
  const GC_MakePlane aPN(gp_Pnt(1, 2, 3), gp_Dir(1, 0, 0));
  EXPECT_NEAR(aPN.Value()->Pln().Location().X(), 1.0, 1e-15);
  const GC_MakePlane aCopy(aBase);
  EXPECT_LT(dirGap(aCopy.Value()->Pln().Axis().Direction(), 0, 0, -1), 1e-15);
}

TEST(GC_Surfaces, NotImplementedConstructorsRaiseWithTheClassName)
{
  const gp_Cone                                                    aCone(gp_Ax3(THE_XOY), 0.5, 1.0);
  const gp_Cylinder                                                aCyl(gp_Ax3(THE_XOY), 1.0);
  const gp_Pnt                                                     aP(1, 2, 3), aQ(3, 2, 1);
  // The constructors are wrapped in callables so that they run inside the try block below. Those
  // that capture by reference use the local cone, cylinder and points, which must stay alive until
  // the loop has ended.
  const std::vector<std::pair<std::string, std::function<void()>>> aCases = {
      {"GC_MakePlane", [] { GC_MakePlane aM(THE_XOY); }},
      {"GC_MakeConicalSurface", [&] { GC_MakeConicalSurface aM(aCone, aP); }},
      {"GC_MakeConicalSurface", [&] { GC_MakeConicalSurface aM(aCone, 1.0); }},
      {"GC_MakeConicalSurface", [&] { GC_MakeConicalSurface aM(gp_Ax1(), aP, aQ); }},
      {"GC_MakeConicalSurface", [&] { GC_MakeConicalSurface aM(gp_Lin(), aP, aQ); }},
      {"GC_MakeTrimmedCylinder", [&] { GC_MakeTrimmedCylinder aM(aCyl, aP, 2.0); }},
      {"GC_MakeTrimmedCylinder", [&] { GC_MakeTrimmedCylinder aM(aCyl, aP, aQ); }},
  };
  for (const auto& aCase : aCases)
  {
    try
    {
      aCase.second();
      ADD_FAILURE() << aCase.first << " did not raise";
    }
    catch (const Standard_NotImplemented& anExc)
    {
      // The text must be exactly the class name, without a prefix or further explanation.
      EXPECT_STREQ(anExc.GetMessageString(), aCase.first.c_str());
    }
  }
}

TEST(GC_Surfaces, Cylinders)
{
  const gp_Cylinder aCyl(gp_Ax3(THE_XOY), 2.0);

  // At a distance: |R - d|, never refused.
  struct Case
  {
    double dist, radius;
  };
  // With R = 2, a distance of 5 gives |2 - 5| = 3 and -1 gives |2 + 1| = 3. A distance equal to
  // the radius leaves a cylinder of radius 0, which is still built.
  for (const Case& aCase : {Case{5.0, 3.0}, Case{1.0, 1.0}, Case{2.0, 0.0}, Case{-1.0, 3.0}})
  {
    const GC_MakeCylindricalSurface aM(aCyl, aCase.dist);
    ASSERT_TRUE(aM.IsDone());
    EXPECT_DOUBLE_EQ(aM.Value()->Radius(), aCase.radius) << aCase.dist;
  }

  // Through a point: its distance to the axis, same axis.
  const GC_MakeCylindricalSurface aThrough(aCyl, gp_Pnt(3, 4, 7));
  ASSERT_TRUE(aThrough.IsDone());
  // sqrt(9 + 16) = 5; the height 7 of the point plays no part.
  EXPECT_NEAR(aThrough.Value()->Radius(), 5.0, 1e-15);
  EXPECT_LT(dirGap(aThrough.Value()->Axis().Direction(), 0, 0, 1), 1e-15);
  EXPECT_EQ(aThrough.Value()->Location().Distance(gp_Pnt(0, 0, 0)), 0.0);

  // P1 and P2 define the axis, here the vertical through (1, 1). P3 is (3, 4) away from it in the
  // plane, hence radius 5.
  const GC_MakeCylindricalSurface aThree(gp_Pnt(1, 1, 0), gp_Pnt(1, 1, 2), gp_Pnt(4, 5, 9));
  ASSERT_TRUE(aThree.IsDone());
  EXPECT_NEAR(aThree.Value()->Radius(), 5.0, 1e-14);
  EXPECT_EQ(GC_MakeCylindricalSurface(gp_Pnt(1, 1, 0), gp_Pnt(1, 1, 0), gp_Pnt(4, 5, 9)).Status(),
            gce_CoincidentPoints);

  EXPECT_EQ(GC_MakeCylindricalSurface(THE_XOY, -1.0).Status(), gce_RadiusBelowZero);
  EXPECT_EQ(GC_MakeCylindricalSurface(THE_XOY, 0.0).Status(), gce_Built);
  const GC_MakeCylindricalSurface anAx2(gp_Ax2(gp_Pnt(0, 0, 0), gp_Dir(0, 0, -1)), 1.5);
  ASSERT_TRUE(anAx2.IsDone());
  EXPECT_LT(dirGap(anAx2.Value()->Axis().Direction(), 0, 0, -1), 1e-15);
  EXPECT_EQ(GC_MakeCylindricalSurface(gp_Ax1(), -2.0).Status(), gce_RadiusBelowZero);
  const GC_MakeCylindricalSurface anAx1(gp_Ax1(gp_Pnt(0, 0, 1), gp_Dir(1, 0, 0)), 2.5);
  EXPECT_EQ(anAx1.Value()->Radius(), 2.5);
  EXPECT_LT(dirGap(anAx1.Value()->Axis().Direction(), 1, 0, 0), 1e-15);

  // The circle lends its axis and its radius: the cylinder stands on it along its normal.
  const GC_MakeCylindricalSurface aCirc(gp_Circ(gp_Ax2(gp_Pnt(0, 0, 3), gp_Dir(0, 1, 0)), 4.0));
  ASSERT_TRUE(aCirc.IsDone());
  EXPECT_EQ(aCirc.Value()->Radius(), 4.0);
  EXPECT_LT(dirGap(aCirc.Value()->Axis().Direction(), 0, 1, 0), 1e-15);
  EXPECT_EQ(GC_MakeCylindricalSurface(aCyl).Value()->Radius(), 2.0);
}

TEST(GC_Surfaces, ConesFromPositionAndRadii)
{
  struct Case
  {
    double          angle, radius;
    gce_BuildStatus expected;
  };
  // The angle must lie strictly between 0 and pi/2, both ends being refused, while a radius of 0
  // is accepted. The row with angle 0 and radius -1 breaks both rules.
  const Case aCases[] = {
      {0.5, 1.0, gce_Built},
      {0.5, 0.0, gce_Built},
      {0.0, 1.0, gce_SemiAngleOutOfRange},
      {-0.5, 1.0, gce_SemiAngleOutOfRange},
      {M_PI / 2.0, 1.0, gce_SemiAngleOutOfRange},
      {0.0, -1.0, gce_RadiusBelowZero}, // the radius test comes first
      {0.5, -1.0, gce_RadiusBelowZero},
  };
  for (const Case& aCase : aCases)
    EXPECT_EQ(GC_MakeConicalSurface(THE_XOY, aCase.angle, aCase.radius).Status(), aCase.expected)
        << aCase.angle << " " << aCase.radius;

  // Radius 1 at P1, 2 at P2 one unit further: semi-angle atan(1).
  const GC_MakeConicalSurface aWiden(gp_Pnt(0, 0, 0), gp_Pnt(0, 0, 1), 1.0, 2.0);
  ASSERT_TRUE(aWiden.IsDone());
  EXPECT_NEAR(aWiden.Value()->SemiAngle(), M_PI / 4.0, 1e-15);
  // The reference radius is the one at P1, where the surface is located.
  EXPECT_EQ(aWiden.Value()->RefRadius(), 1.0);
  // A narrowing cone gives (1 - 2) / 1 = -1 and so a negative angle. This form accepts it,
  // although a negative angle passed directly is refused.
  const GC_MakeConicalSurface aNarrow(gp_Pnt(0, 0, 0), gp_Pnt(0, 0, 1), 2.0, 1.0);
  EXPECT_NEAR(aNarrow.Value()->SemiAngle(), -M_PI / 4.0, 1e-15);
  // Equal radii at different heights would describe a cylinder, which has no semi-angle.
  EXPECT_EQ(GC_MakeConicalSurface(gp_Pnt(0, 0, 0), gp_Pnt(0, 0, 1), 1.0, 1.0).Status(), gce_DegenerateCone);
  // Equal points leave no direction for the axis, and this is reported although the radii differ.
  EXPECT_EQ(GC_MakeConicalSurface(gp_Pnt(0, 0, 0), gp_Pnt(0, 0, 0), 1.0, 2.0).Status(), gce_AxisUndefined);
  EXPECT_EQ(GC_MakeConicalSurface(gp_Pnt(0, 0, 0), gp_Pnt(0, 0, 1), -1.0, 2.0).Status(), gce_RadiusBelowZero);
  EXPECT_EQ(GC_MakeConicalSurface(gp_Cone(gp_Ax3(THE_XOY), 0.3, 2.0)).Value()->SemiAngle(), 0.3);
}

TEST(GC_Surfaces, ConeThroughFourPointsUsesSignedHeights)
{
  // P3 below P1 and P4 above it: axial gap 3, radial gap 2, so the semi-angle is atan(2/3)
  // and the cone passes through both points.
  const gp_Pnt aP1(0, 0, 0), aP2(0, 0, 1);
  struct Case
  {
    gp_Pnt p3, p4;
    double angle;
  };
  // The second row has heights -1 and 1 and radii 1 and 2, so the axial gap is 2 and the angle
  // atan(1/2); ignoring the signs would make the gap 0. In the third row the radius falls from 3
  // to 1 over a height of 2.
  const Case aCases[] = {
      {gp_Pnt(1, 0, -1), gp_Pnt(3, 0, 2), std::atan(2.0 / 3.0)},
      // Symmetric heights about P1: valid, not degenerate.
      {gp_Pnt(1, 0, -1), gp_Pnt(0, 2, 1), std::atan(1.0 / 2.0)},
      // Both on the same side, shrinking: negative semi-angle.
      {gp_Pnt(0, 3, 1), gp_Pnt(-1, 0, 3), -std::atan(1.0)},
  };
  for (const Case& aCase : aCases)
  {
    const GC_MakeConicalSurface aM(aP1, aP2, aCase.p3, aCase.p4);
    ASSERT_TRUE(aM.IsDone()) << aM.Status();
    const gp_Cone aCone = aM.Value()->Cone();
    // Sizes alone are compared, because reversing both the axis and the angle describes the same
    // surface. The two gaps that follow tie the sign of the angle to the axis of the cone.
    EXPECT_NEAR(std::abs(aCone.SemiAngle()), std::abs(aCase.angle), 1e-14);
    EXPECT_NEAR(coneGap(aCone, aCase.p3), 0.0, 1e-14);
    EXPECT_NEAR(coneGap(aCone, aCase.p4), 0.0, 1e-14);

    // The trimmed cone runs from the section of P3 to that of P4: its slant length is
    // sqrt(ds^2 + dr^2).
    const GC_MakeTrimmedCone aT(aP1, aP2, aCase.p3, aCase.p4);
    ASSERT_TRUE(aT.IsDone());
    double aU1, aU2, aV1, aV2;
    bounds(aT.Value(), aU1, aU2, aV1, aV2);
    double aS3, aR3, aS4, aR4;
    // Heights and radii are measured on an axis written out here, from P1 along +Z, so the
    // expected values do not depend on the cone that was built.
    axialRadial(gp_Ax1(aP1, gp_Dir(0, 0, 1)), aCase.p3, aS3, aR3);
    axialRadial(gp_Ax1(aP1, gp_Dir(0, 0, 1)), aCase.p4, aS4, aR4);
    EXPECT_EQ(aU1, 0.0);
    EXPECT_EQ(aU2, 2.0 * M_PI);
    EXPECT_EQ(aV1, 0.0);
    // For the first row this is sqrt(3^2 + 2^2) = sqrt(13), about 3.606.
    EXPECT_NEAR(aV2, std::hypot(aS4 - aS3, aR4 - aR3), 1e-14);
    double aS, aR;
    // The angle 1.0 is arbitrary: on a surface of revolution, height and distance from the axis do
    // not change with U. V = 0 must fall on the section of P3 and the upper bound on that of P4,
    // so exchanging the two ends would fail.
    axialRadial(gp_Ax1(aP1, gp_Dir(0, 0, 1)), aT.Value()->Value(1.0, aV1), aS, aR);
    EXPECT_NEAR(aS, aS3, 1e-14);
    EXPECT_NEAR(aR, aR3, 1e-14);
    axialRadial(gp_Ax1(aP1, gp_Dir(0, 0, 1)), aT.Value()->Value(1.0, aV2), aS, aR);
    EXPECT_NEAR(aS, aS4, 1e-14);
    EXPECT_NEAR(aR, aR4, 1e-14);
  }

  struct Failure
  {
    gp_Pnt          p2, p3, p4;
    gce_BuildStatus expected;
  };
  // In the third row P3 = P4 also means equal heights and equal radii, yet the coincidence is
  // reported, so it takes precedence over both degenerate cases. In the last row P2 equals P1 and
  // the axis is missing.
  const Failure aFailures[] = {
      {gp_Pnt(0, 0, 1), gp_Pnt(1, 0, 1), gp_Pnt(0, 2, 1), gce_DegenerateCone},      // same height
      {gp_Pnt(0, 0, 1), gp_Pnt(1, 0, 1), gp_Pnt(0, 1, 3), gce_DegenerateSemiAngle}, // same radius
      {gp_Pnt(0, 0, 1), gp_Pnt(1, 0, 1), gp_Pnt(1, 0, 1), gce_CoincidentPoints},
      {gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 1), gp_Pnt(2, 0, 3), gce_CoincidentPoints},
  };
  for (const Failure& aCase : aFailures)
  {
    EXPECT_EQ(GC_MakeConicalSurface(aP1, aCase.p2, aCase.p3, aCase.p4).Status(), aCase.expected);
    const GC_MakeTrimmedCone aT(aP1, aCase.p2, aCase.p3, aCase.p4);
    // The trimmed maker hands on the code of the plain one unchanged, and its result cannot be
    // read.
    EXPECT_EQ(aT.Status(), aCase.expected);
    EXPECT_THROW((void)aT.Value(), StdFail_NotDone);
  }
}

TEST(GC_Surfaces, TrimmedCylindersAndConeFromRadii)
{
  // The four bounds are overwritten by each call to bounds(), so the checks on one surface must
  // come before the next call.
  double                       aU1, aU2, aV1, aV2;
  const GC_MakeTrimmedCylinder anAx1(gp_Ax1(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), 1.0, 10.0);
  ASSERT_TRUE(anAx1.IsDone());
  EXPECT_EQ(anAx1.Value()->BasisSurface()->DynamicType(), STANDARD_TYPE(Geom_CylindricalSurface));
  bounds(anAx1.Value(), aU1, aU2, aV1, aV2);
  EXPECT_EQ(aU1, 0.0);
  EXPECT_EQ(aU2, 2.0 * M_PI);
  EXPECT_EQ(aV1, 0.0);
  // The arguments are radius, then height; on a cylinder V is a true height, so it ends at exactly
  // 10.
  EXPECT_EQ(aV2, 10.0);

  const GC_MakeTrimmedCylinder aNegative(gp_Ax1(), -1.0, 10.0);
  EXPECT_EQ(aNegative.Status(), gce_RadiusBelowZero);
  EXPECT_THROW((void)aNegative.Value(), StdFail_NotDone);

  // Three points: the height is the distance P1 P2.
  const GC_MakeTrimmedCylinder aThree(gp_Pnt(1, 0, 0), gp_Pnt(1, 3, 4), gp_Pnt(0, 0, 0));
  ASSERT_TRUE(aThree.IsDone());
  bounds(aThree.Value(), aU1, aU2, aV1, aV2);
  // P1 P2 is (0, 3, 4), of length 5; the third point sets the radius and not the height.
  EXPECT_NEAR(aV2, 5.0, 1e-15);
  EXPECT_EQ(GC_MakeTrimmedCylinder(gp_Pnt(1, 0, 0), gp_Pnt(1, 0, 0), gp_Pnt(0, 0, 0)).Status(), gce_CoincidentPoints);

  const GC_MakeTrimmedCylinder aCirc(gp_Circ(THE_XOY, 2.0), 3.0);
  ASSERT_TRUE(aCirc.IsDone());
  bounds(aCirc.Value(), aU1, aU2, aV1, aV2);
  EXPECT_EQ(aV2, 3.0);
  // At U = 0 the point lies on the X axis of the circle, 2 from the centre and raised by the
  // height 3.
  EXPECT_NEAR(aCirc.Value()->Value(0.0, 3.0).Distance(gp_Pnt(2, 0, 3)), 0.0, 1e-15);

  // Cone from radii 1 and 3 at distance 4: slant sqrt(4^2 + 2^2) = 4 / cos(atan(1/2)).
  const GC_MakeTrimmedCone aCone(gp_Pnt(0, 0, 0), gp_Pnt(0, 0, 4), 1.0, 3.0);
  ASSERT_TRUE(aCone.IsDone());
  EXPECT_EQ(aCone.Value()->BasisSurface()->DynamicType(), STANDARD_TYPE(Geom_ConicalSurface));
  bounds(aCone.Value(), aU1, aU2, aV1, aV2);
  EXPECT_EQ(aU2, 2.0 * M_PI);
  EXPECT_NEAR(aV2, std::sqrt(20.0), 1e-14);
  // V = sqrt(20) is a slant length; multiplied by the cosine of the semi-angle, 4 / sqrt(20), it
  // comes back to the height 4 of the second point.
  EXPECT_NEAR(aCone.Value()->Value(0.0, aV2).Z(), 4.0, 1e-14);
  // The trimmed form refuses equal radii with the same code as the untrimmed cone.
  EXPECT_EQ(GC_MakeTrimmedCone(gp_Pnt(0, 0, 0), gp_Pnt(0, 0, 4), 1.0, 1.0).Status(), gce_DegenerateCone);
}

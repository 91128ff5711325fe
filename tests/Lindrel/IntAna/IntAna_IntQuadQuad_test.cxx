// Cylinder and cone intersection with a quadric.  Every curve is evaluated
// back on both surfaces (distances computed from the surfaces' geometry,
// not from the equations the solver used); counts and domains come from the
// discriminant worked out by hand.
#include <IntAna_IntQuadQuad.hxx>
#include <IntAna_Quadric.hxx>

#include <Standard_DomainError.hxx>
#include <Standard_OutOfRange.hxx>
#include <StdFail_NotDone.hxx>
#include <gp_Ax3.hxx>
#include <gp_Cone.hxx>
#include <gp_Cylinder.hxx>
#include <gp_Pln.hxx>
#include <gp_Sphere.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

namespace
{
typedef std::function<double(const gp_Pnt&)> Distance;

double distToCylinder(const gp_Cylinder& C, const gp_Pnt& P)
{
  const gp_XYZ aD = P.XYZ() - C.Location().XYZ();
  const gp_XYZ aZ = C.Axis().Direction().XYZ();
  return std::fabs((aD - aZ * aD.Dot(aZ)).Modulus() - C.Radius());
}

double distToSphere(const gp_Sphere& S, const gp_Pnt& P) { return std::fabs(P.Distance(S.Location()) - S.Radius()); }

double distToPlane(const gp_Pln& Pl, const gp_Pnt& P) { return Pl.Distance(P); }

// Both nappes of the cone.
double distToCone(const gp_Cone& C, const gp_Pnt& P)
{
  const gp_XYZ aD   = P.XYZ() - C.Apex().XYZ();
  const gp_XYZ aZ   = C.Axis().Direction().XYZ();
  const double h    = aD.Dot(aZ);
  const double aRho = (aD - aZ * h).Modulus();
  const double a    = std::fabs(C.SemiAngle());
  return std::fabs(aRho * std::cos(a) - std::fabs(h) * std::sin(a));
}

std::string messageOf(const std::function<void()>& theCall)
{
  try
  {
    theCall();
  }
  catch (const Standard_Failure& theErr)
  {
    return theErr.GetMessageString() == nullptr ? "<null>" : theErr.GetMessageString();
  }
  return "<no exception>";
}

// Every curve, sampled over its domain (away from open ends, where the
// position runs to the clamp), lies on both surfaces within 1e-9.
void expectCurvesOn(const IntAna_IntQuadQuad& theInt, const Distance& theS1, const Distance& theS2)
{
  for (int i = 1; i <= theInt.NbCurves(); ++i)
  {
    IntAna_Curve aC = theInt.Curve(i);
    double       a, b;
    aC.Domain(a, b);
    const double aMargin = 0.02 * (b - a);
    const double aFrom = aC.IsFirstOpen() ? a + aMargin : a, aTo = aC.IsLastOpen() ? b - aMargin : b;
    for (int k = 0; k <= 40; ++k)
    {
      const gp_Pnt aP = aC.Value(k == 40 ? aTo : aFrom + (aTo - aFrom) * k / 40.0);
      EXPECT_LE(theS1(aP), 1e-9) << "curve " << i << " sample " << k;
      EXPECT_LE(theS2(aP), 1e-9) << "curve " << i << " sample " << k;
    }
  }
}

const gp_Cylinder THE_UNIT_CYL(gp_Ax3(), 1.0);
} // namespace

TEST(IntAna_IntQuadQuadTest, CylinderAndCoaxialSphereGiveTwoCircles)
{
  const gp_Sphere    aSph(gp_Ax3(), 2.0);
  IntAna_IntQuadQuad anInt(THE_UNIT_CYL, IntAna_Quadric(aSph), 1e-7);
  ASSERT_TRUE(anInt.IsDone());
  EXPECT_FALSE(anInt.IsIdentical());
  ASSERT_EQ(anInt.NbCurves(), 2);
  EXPECT_EQ(anInt.NbPoints(), 0);
  for (int i = 1; i <= 2; ++i)
  {
    IntAna_Curve aC = anInt.Curve(i);
    double       a, b;
    aC.Domain(a, b);
    EXPECT_EQ(a, 0.0);
    EXPECT_NEAR(b, 2.0 * M_PI, 1e-15);
    EXPECT_NEAR(aC.Value(1.0).Z(), i == 1 ? std::sqrt(3.0) : -std::sqrt(3.0), 1e-12);
    EXPECT_FALSE(anInt.HasNextCurve(i));
    EXPECT_FALSE(anInt.HasPreviousCurve(i));
  }
  bool anOpp;
  EXPECT_THROW(anInt.NextCurve(1, anOpp), Standard_DomainError);

  // A sphere inside the cylinder misses it.
  anInt.Perform(THE_UNIT_CYL, IntAna_Quadric(gp_Sphere(gp_Ax3(), 0.5)), 1e-7);
  ASSERT_TRUE(anInt.IsDone());
  EXPECT_EQ(anInt.NbCurves(), 0);
}

TEST(IntAna_IntQuadQuadTest, SphereOnTheCylinderWallGivesOneLoopOrAPair)
{
  // Centre (-1, 0, 0), radius 1: on the cylinder z^2 = -1 - 2 cos(theta),
  // non-negative on [2 pi/3, 4 pi/3]: one two-branch loop.
  IntAna_IntQuadQuad anInt(THE_UNIT_CYL, IntAna_Quadric(gp_Sphere(gp_Ax3(gp_Pnt(-1, 0, 0), gp_Dir(0, 0, 1)), 1.0)),
                           0.0);
  ASSERT_TRUE(anInt.IsDone());
  ASSERT_EQ(anInt.NbCurves(), 1);
  double a, b;
  anInt.Curve(1).Domain(a, b);
  EXPECT_NEAR(a, 2.0 * M_PI / 3.0, 1e-9);
  EXPECT_NEAR(b, 2.0 * M_PI, 1e-9); // 2 * (4 pi/3) - 2 pi/3
  IntAna_Curve aC = anInt.Curve(1);
  EXPECT_NEAR(aC.Value(M_PI).Z(), -1.0, 1e-12); // - root first: z = -sqrt(-1 + 2)
  EXPECT_NEAR(aC.Value(M_PI + 2.0 * M_PI / 3.0).Z(), 1.0, 1e-12);
  const gp_Sphere aSph(gp_Ax3(gp_Pnt(-1, 0, 0), gp_Dir(0, 0, 1)), 1.0);
  expectCurvesOn(anInt, [&](const gp_Pnt& P) { return distToCylinder(THE_UNIT_CYL, P); },
                 [&](const gp_Pnt& P) { return distToSphere(aSph, P); });

  // Centre (1, 0, 0): the interval wraps past 2 pi, [5 pi/3, 7 pi/3], and
  // gives a pair.
  anInt.Perform(THE_UNIT_CYL, IntAna_Quadric(gp_Sphere(gp_Ax3(gp_Pnt(1, 0, 0), gp_Dir(0, 0, 1)), 1.0)), 0.0);
  ASSERT_TRUE(anInt.IsDone());
  ASSERT_EQ(anInt.NbCurves(), 2);
  for (int i = 1; i <= 2; ++i)
  {
    anInt.Curve(i).Domain(a, b);
    EXPECT_NEAR(a, 5.0 * M_PI / 3.0, 1e-9);
    EXPECT_NEAR(b, 7.0 * M_PI / 3.0, 1e-9);
  }
  EXPECT_GT(IntAna_Curve(anInt.Curve(1)).Value(2.0 * M_PI).Z(), 0.0);
}

TEST(IntAna_IntQuadQuadTest, GeneralPairsLieOnBothSurfaces)
{
  // An oblique cylinder with a sphere, a cylinder and a cone that cross it.
  const gp_Cylinder aCyl(gp_Ax3(gp_Pnt(0.5, -1.0, 2.0), gp_Dir(1.0, 2.0, 2.0)), 1.5);
  const gp_Sphere   aSph(gp_Ax3(gp_Pnt(1.9, -0.1, 2.6), gp_Dir(0, 0, 1)), 2.0);
  const gp_Cylinder aCyl2(gp_Ax3(gp_Pnt(0.5, -1.0, 2.0), gp_Dir(1.0, -1.0, 0.3)), 1.2);
  const gp_Cone     aCone(gp_Ax3(gp_Pnt(1.5, 1.0, 4.0), gp_Dir(-1.0, 0.2, 1.0)), 0.5, 1.0);
  const Distance    onCyl = [&](const gp_Pnt& P) { return distToCylinder(aCyl, P); };

  IntAna_IntQuadQuad anInt(aCyl, IntAna_Quadric(aSph), 0.0);
  ASSERT_TRUE(anInt.IsDone());
  EXPECT_GT(anInt.NbCurves(), 0);
  expectCurvesOn(anInt, onCyl, [&](const gp_Pnt& P) { return distToSphere(aSph, P); });

  anInt.Perform(aCyl, IntAna_Quadric(aCyl2), 0.0);
  ASSERT_TRUE(anInt.IsDone());
  EXPECT_GT(anInt.NbCurves(), 0);
  expectCurvesOn(anInt, onCyl, [&](const gp_Pnt& P) { return distToCylinder(aCyl2, P); });

  anInt.Perform(aCyl, IntAna_Quadric(aCone), 0.0);
  ASSERT_TRUE(anInt.IsDone());
  EXPECT_GT(anInt.NbCurves(), 0);
  expectCurvesOn(anInt, onCyl, [&](const gp_Pnt& P) { return distToCone(aCone, P); });
}

TEST(IntAna_IntQuadQuadTest, CylinderWithAPlaneAlongItsAxisIsNotDone)
{
  IntAna_IntQuadQuad anInt(THE_UNIT_CYL, IntAna_Quadric(gp_Pln(gp_Pnt(0.5, 0, 0), gp_Dir(1, 0, 0))), 0.0);
  EXPECT_FALSE(anInt.IsDone());
  EXPECT_EQ(messageOf([&] { anInt.NbCurves(); }), "IntQuadQuad Not done");
  EXPECT_EQ(messageOf([&] { anInt.Curve(1); }), "IntQuadQuad Not done");
  EXPECT_THROW(anInt.NbPoints(), StdFail_NotDone);
  EXPECT_THROW(IntAna_IntQuadQuad().NbCurves(), StdFail_NotDone);
}

TEST(IntAna_IntQuadQuadTest, AccessorErrors)
{
  const IntAna_IntQuadQuad anInt(THE_UNIT_CYL, IntAna_Quadric(gp_Sphere(gp_Ax3(), 2.0)), 0.0);
  bool anOpp;
  EXPECT_EQ(messageOf([&] { anInt.Point(1); }), "Incorrect Point Number");
  EXPECT_EQ(messageOf([&] { anInt.Curve(0); }), "Incorrect Curve Number");
  EXPECT_EQ(messageOf([&] { anInt.Curve(3); }), "Incorrect Curve Number");
  EXPECT_EQ(messageOf([&] { anInt.HasNextCurve(0); }), "Incorrect Curve Number 'HasNextCurve'");
  EXPECT_EQ(messageOf([&] { anInt.HasPreviousCurve(3); }), "Incorrect Curve Number 'HasPrevious Curve'");
  EXPECT_EQ(messageOf([&] { anInt.NextCurve(1, anOpp); }), "Incorrect Curve Number 'NextCurve'");
  EXPECT_EQ(messageOf([&] { anInt.PreviousCurve(2, anOpp); }), "Incorrect Curve Number 'PreviousCurve'");
  EXPECT_THROW(anInt.Point(1), Standard_OutOfRange);
  EXPECT_THROW(anInt.NextCurve(1, anOpp), Standard_DomainError);
}

TEST(IntAna_IntQuadQuadTest, ConeAndSphereOnItsAxisGiveTwoCircles)
{
  // Apex (0, 0, -2), semi-angle pi/4; sphere of centre (0, 0, 1), radius
  // 2.5: rho = (3 +/- sqrt(3.5)) / 2 on every generator.
  const gp_Cone   aCone(gp_Ax3(), M_PI / 4.0, 2.0);
  const gp_Sphere aSph(gp_Ax3(gp_Pnt(0, 0, 1), gp_Dir(0, 0, 1)), 2.5);
  IntAna_IntQuadQuad anInt(aCone, IntAna_Quadric(aSph), 0.0);
  ASSERT_TRUE(anInt.IsDone());
  ASSERT_EQ(anInt.NbCurves(), 2);
  const double aRho[2] = {(3.0 + std::sqrt(3.5)) / 2.0, (3.0 - std::sqrt(3.5)) / 2.0};
  for (int i = 1; i <= 2; ++i)
  {
    IntAna_Curve aC = anInt.Curve(i);
    EXPECT_NEAR(aC.Value(0.8).Z(), -2.0 + aRho[i - 1], 1e-12);
  }
  expectCurvesOn(anInt, [&](const gp_Pnt& P) { return distToCone(aCone, P); },
                 [&](const gp_Pnt& P) { return distToSphere(aSph, P); });
}

TEST(IntAna_IntQuadQuadTest, ConeLoopPiecesAreLinkedEndToEnd)
{
  // A sphere straddling the cone's wall: one closed loop, cut into the +
  // and - roots of one interval, joined at both ends by their matching ends.
  const gp_Cone   aCone(gp_Ax3(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), M_PI / 4.0, 1.0);
  const gp_Sphere aSph(gp_Ax3(gp_Pnt(3.0, 0, 2.0), gp_Dir(0, 0, 1)), 1.0);
  IntAna_IntQuadQuad anInt(aCone, IntAna_Quadric(aSph), 0.0);
  ASSERT_TRUE(anInt.IsDone());
  ASSERT_EQ(anInt.NbCurves(), 2);
  expectCurvesOn(anInt, [&](const gp_Pnt& P) { return distToCone(aCone, P); },
                 [&](const gp_Pnt& P) { return distToSphere(aSph, P); });
  bool anOpp = false;
  ASSERT_TRUE(anInt.HasNextCurve(1));
  EXPECT_EQ(anInt.NextCurve(1, anOpp), 2);
  EXPECT_TRUE(anOpp);
  ASSERT_TRUE(anInt.HasPreviousCurve(1));
  EXPECT_EQ(anInt.PreviousCurve(1, anOpp), 2);
  EXPECT_TRUE(anOpp);
  ASSERT_TRUE(anInt.HasNextCurve(2));
  EXPECT_EQ(anInt.NextCurve(2, anOpp), 1);
}

TEST(IntAna_IntQuadQuadTest, ConeAndPlaneAcrossItGiveAClosedCurve)
{
  // A plane less steep than the generators: B has no root, one ellipse.
  const gp_Cone aCone(gp_Ax3(), M_PI / 6.0, 1.0);
  const gp_Pln  aPln(gp_Pnt(0, 0, 0.5), gp_Dir(0.3, 0.0, 1.0));
  IntAna_IntQuadQuad anInt(aCone, IntAna_Quadric(aPln), 0.0);
  ASSERT_TRUE(anInt.IsDone());
  ASSERT_EQ(anInt.NbCurves(), 1);
  expectCurvesOn(anInt, [&](const gp_Pnt& P) { return distToCone(aCone, P); },
                 [&](const gp_Pnt& P) { return distToPlane(aPln, P); });
}

TEST(IntAna_IntQuadQuadTest, ConeAndSteepPlaneGiveOpenPiecesBetweenTheRootsOfB)
{
  // Apex at the origin (R = 0 is not allowed for the frame: R = 1 at z = 1,
  // semi-angle pi/4), plane x = 2 parallel to the axis: on the generator at
  // theta, rho cos(theta) = 2, so rho = 2 / cos(theta) exists where cos(theta) is
  // not 0 and runs to infinity at pi/2 and 3 pi/2.  The hyperbola's two
  // branches (one on each nappe) are the pieces between those angles.
  const gp_Cone aCone(gp_Ax3(gp_Pnt(0, 0, 1), gp_Dir(0, 0, 1)), M_PI / 4.0, 1.0);
  const gp_Pln  aPln(gp_Pnt(2, 0, 0), gp_Dir(1, 0, 0));
  IntAna_IntQuadQuad anInt(aCone, IntAna_Quadric(aPln), 0.0);
  ASSERT_TRUE(anInt.IsDone());
  ASSERT_EQ(anInt.NbCurves(), 2);
  const double aBounds[2][2] = {{M_PI / 2.0, 3.0 * M_PI / 2.0}, {3.0 * M_PI / 2.0, 5.0 * M_PI / 2.0}};
  for (int i = 1; i <= 2; ++i)
  {
    IntAna_Curve aC = anInt.Curve(i);
    double       a, b;
    aC.Domain(a, b);
    EXPECT_NEAR(a, aBounds[i - 1][0], 1e-9);
    EXPECT_NEAR(b, aBounds[i - 1][1], 1e-9);
    EXPECT_TRUE(aC.IsFirstOpen());
    EXPECT_TRUE(aC.IsLastOpen());
    // The vertex of each branch, at theta = pi (rho = -2) and 2 pi (rho = 2).
    const gp_Pnt aV = aC.Value(0.5 * (a + b));
    EXPECT_NEAR(aV.X(), 2.0, 1e-12);
    EXPECT_NEAR(aV.Y(), 0.0, 1e-12);
    EXPECT_NEAR(std::fabs(aV.Z()), 2.0, 1e-12);
    EXPECT_FALSE(anInt.HasNextCurve(i));
  }
  expectCurvesOn(anInt, [&](const gp_Pnt& P) { return distToCone(aCone, P); },
                 [&](const gp_Pnt& P) { return distToPlane(aPln, P); });

  // A plane through the apex cuts the cone along whole generators, which
  // no piece describes: not done rather than a wrong curve.
  anInt.Perform(aCone, IntAna_Quadric(gp_Pln(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0))), 0.0);
  EXPECT_FALSE(anInt.IsDone());
}

TEST(IntAna_IntQuadQuadTest, ConeInTheQuadricIsNotDone)
{
  const gp_Cone aCone(gp_Ax3(gp_Pnt(1, 2, 3), gp_Dir(0, 1, 1)), 0.3, 2.0);
  EXPECT_FALSE(IntAna_IntQuadQuad(aCone, IntAna_Quadric(aCone), 0.0).IsDone());
}

TEST(IntAna_IntQuadQuadTest, ConePiecesEndWhereTheLeadingCoefficientVanishes)
{
  // A wide cone whose axis is across the first one's: some generators of
  // the first cone are parallel to generators of the second, where A = 0.
  const gp_Cone aCone1(gp_Ax3(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), M_PI / 6.0, 1.0);
  const gp_Cone aCone2(gp_Ax3(gp_Pnt(0.2, 0.1, 3.0), gp_Dir(1, 0, 0)), 5.0 * M_PI / 12.0, 0.5);
  IntAna_IntQuadQuad anInt(aCone1, IntAna_Quadric(aCone2), 0.0);
  ASSERT_TRUE(anInt.IsDone());
  ASSERT_GT(anInt.NbCurves(), 0);
  int aNbOpen = 0;
  for (int i = 1; i <= anInt.NbCurves(); ++i)
  {
    const IntAna_Curve& aC = anInt.Curve(i);
    aNbOpen += aC.IsFirstOpen() + aC.IsLastOpen();
    // Open ends are never linked.
    if (aC.IsFirstOpen())
    {
      EXPECT_FALSE(anInt.HasPreviousCurve(i));
    }
    if (aC.IsLastOpen())
    {
      EXPECT_FALSE(anInt.HasNextCurve(i));
    }
  }
  EXPECT_GT(aNbOpen, 0);
  // Pieces of a pair share their ends; at a root of A exactly one of the two
  // is open.
  for (int i = 1; i + 1 <= anInt.NbCurves(); i += 2)
  {
    const IntAna_Curve& aC1 = anInt.Curve(i);
    const IntAna_Curve& aC2 = anInt.Curve(i + 1);
    EXPECT_FALSE(aC1.IsFirstOpen() && aC2.IsFirstOpen());
    EXPECT_FALSE(aC1.IsLastOpen() && aC2.IsLastOpen());
  }
  expectCurvesOn(anInt, [&](const gp_Pnt& P) { return distToCone(aCone1, P); },
                 [&](const gp_Pnt& P) { return distToCone(aCone2, P); });
}

TEST(IntAna_IntQuadQuadTest, ParametersIsNotImplemented)
{
  const IntAna_IntQuadQuad anInt(THE_UNIT_CYL, IntAna_Quadric(gp_Sphere(gp_Ax3(), 2.0)), 0.0);
  double u1 = 1.0, u2 = 2.0;
  testing::internal::CaptureStdout();
  anInt.Parameters(1, u1, u2);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "IntAna_IntQuadQuad::Parameters(...) is not yet implemented\n");
  EXPECT_EQ(u1, 1.0);
  EXPECT_EQ(u2, 2.0);
}

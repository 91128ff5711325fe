// Conic/quadric and conic/plane intersection.  Expected points come from
// the equations of the curves and surfaces, worked out in each test.

#include <IntAna_IntConicQuad.hxx>
#include <IntAna_Quadric.hxx>

#include <ElCLib.hxx>
#include <gp_Ax2.hxx>
#include <gp_Ax3.hxx>
#include <gp_Circ.hxx>
#include <gp_Cone.hxx>
#include <gp_Cylinder.hxx>
#include <gp_Elips.hxx>
#include <gp_Hypr.hxx>
#include <gp_Lin.hxx>
#include <gp_Parab.hxx>
#include <gp_Pln.hxx>
#include <gp_Sphere.hxx>

#include <Standard_DomainError.hxx>
#include <Standard_OutOfRange.hxx>
#include <StdFail_NotDone.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
const double PI = 3.141592653589793;

std::vector<double> sortedParameters(const IntAna_IntConicQuad& I)
{
  std::vector<double> t;
  for (int i = 1; i <= I.NbPoints(); ++i)
    t.push_back(I.ConicParameter(i));
  std::sort(t.begin(), t.end());
  return t;
}
} // namespace

//=================================================================================================
// Line / plane

TEST(IntAna_IntConicQuadTest, LineCrossingPlane)
{
  // From (1, 2, 3) along (0, 0.6, -0.8) to the plane z = -1: t = 5.
  const gp_Lin        L(gp_Pnt(1, 2, 3), gp_Dir(0, 0.6, -0.8));
  const gp_Pln        P(gp_Pnt(7, 7, -1), gp_Dir(0, 0, 1));
  IntAna_IntConicQuad I(L, P, 1e-12, 1e-7, 0.0);
  ASSERT_TRUE(I.IsDone());
  EXPECT_FALSE(I.IsParallel());
  EXPECT_FALSE(I.LiesInQuadric());
  ASSERT_EQ(I.NbPoints(), 1);
  EXPECT_NEAR(I.ConicParameter(1), 5.0, 1e-14);
  EXPECT_NEAR(I.Point(1).Distance(gp_Pnt(1, 5, -1)), 0.0, 1e-14);
  EXPECT_THROW(I.Point(2), Standard_OutOfRange);
  EXPECT_THROW(I.ConicParameter(0), Standard_OutOfRange);
}

TEST(IntAna_IntConicQuadTest, LineParallelToPlane)
{
  // Distance of the line to the plane z = 0, angular and distance tolerances,
  // and whether the line lies in the plane.
  struct Case
  {
    double dist, tolAng, tol;
    bool   inPlane;
  } cases[] = {
    {1e-13, 1e-12, 1e-7, true},
    {1e-9, 1e-12, 1e-7, true},   // in the plane within Tol, far above TolAng
    {0.0, 1e-12, 0.0, true},     // exactly in the plane, no tolerance
    {1e-3, 1e-12, 1e-7, false},
    {1e-7 * 2, 1e-6, 1e-7, false}, // within TolAng but not within Tol
  };
  for (const Case& c : cases)
  {
    IntAna_IntConicQuad I(gp_Lin(gp_Pnt(0, 0, c.dist), gp_Dir(1, 1, 0)), gp_Pln(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)),
                          c.tolAng, c.tol, 0.0);
    ASSERT_TRUE(I.IsDone());
    EXPECT_TRUE(I.IsParallel()) << c.dist;
    EXPECT_EQ(I.LiesInQuadric(), c.inPlane) << c.dist;
    EXPECT_THROW(I.NbPoints(), Standard_DomainError);
    EXPECT_THROW(I.Point(1), Standard_DomainError);
  }
}

TEST(IntAna_IntConicQuadTest, LineAtTinyAngleIsTestedOverLength)
{
  // Slope 1e-13 against the plane z = 0, starting 1 above it.
  const gp_Lin L(gp_Pnt(0, 0, 1), gp_Dir(1, 0, 1e-13));
  const gp_Pln P(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1));
  EXPECT_TRUE(IntAna_IntConicQuad(L, P, 1e-12, 1e-7, 0.0).IsParallel());
  // Over 1e5 it climbs 1e-8 < Tol: still parallel.
  EXPECT_TRUE(IntAna_IntConicQuad(L, P, 1e-12, 1e-7, 1e5).IsParallel());
  // Over 1e7 it climbs 1e-6 > Tol: intersected at t = -1 / 1e-13.
  IntAna_IntConicQuad I(L, P, 1e-12, 1e-7, 1e7);
  ASSERT_FALSE(I.IsParallel());
  ASSERT_EQ(I.NbPoints(), 1);
  EXPECT_NEAR(I.ConicParameter(1) / -1e13, 1.0, 1e-9);
}

TEST(IntAna_IntConicQuadTest, NotDoneQueries)
{
  const IntAna_IntConicQuad I;
  EXPECT_FALSE(I.IsDone());
  EXPECT_THROW(I.IsParallel(), StdFail_NotDone);
  EXPECT_THROW(I.LiesInQuadric(), StdFail_NotDone);
  EXPECT_THROW(I.NbPoints(), StdFail_NotDone);
  EXPECT_THROW(I.Point(1), StdFail_NotDone);
  EXPECT_THROW(I.ConicParameter(1), StdFail_NotDone);
}

//=================================================================================================
// Line / quadric

TEST(IntAna_IntConicQuadTest, LineSphere)
{
  const gp_Sphere      S(gp_Ax3(gp_Pnt(1, 1, 1), gp_Dir(0, 0, 1)), 2.0);
  const IntAna_Quadric Q(S);
  {
    // Through the centre, which is at t = 5: points at t = 3 and 7.
    IntAna_IntConicQuad I(gp_Lin(gp_Pnt(1, 1, -4), gp_Dir(0, 0, 1)), Q);
    ASSERT_TRUE(I.IsDone());
    EXPECT_FALSE(I.IsParallel());
    ASSERT_EQ(I.NbPoints(), 2);
    const std::vector<double> t = sortedParameters(I);
    EXPECT_NEAR(t[0], 3.0, 1e-12);
    EXPECT_NEAR(t[1], 7.0, 1e-12);
    for (int i = 1; i <= 2; ++i)
      EXPECT_NEAR(I.Point(i).Z(), I.ConicParameter(i) - 4.0, 1e-12);
  }
  {
    // Oblique: from (1 - 3, 1, 1 + 1) along x, at distance 1 from the centre:
    // x - 1 = +-sqrt(3).
    IntAna_IntConicQuad I(gp_Lin(gp_Pnt(-2, 1, 2), gp_Dir(1, 0, 0)), Q);
    ASSERT_EQ(I.NbPoints(), 2);
    const std::vector<double> t = sortedParameters(I);
    EXPECT_NEAR(t[0], 3.0 - std::sqrt(3.0), 1e-12);
    EXPECT_NEAR(t[1], 3.0 + std::sqrt(3.0), 1e-12);
  }
  {
    // Tangent at (1, 1, 3): every reported root is that point.
    IntAna_IntConicQuad I(gp_Lin(gp_Pnt(-2, 1, 3), gp_Dir(1, 0, 0)), Q);
    ASSERT_GE(I.NbPoints(), 1);
    for (int i = 1; i <= I.NbPoints(); ++i)
      EXPECT_NEAR(I.Point(i).Distance(gp_Pnt(1, 1, 3)), 0.0, 1e-7);
  }
  {
    IntAna_IntConicQuad I(gp_Lin(gp_Pnt(-2, 1, 3.5), gp_Dir(1, 0, 0)), Q);
    ASSERT_TRUE(I.IsDone());
    EXPECT_EQ(I.NbPoints(), 0);
  }
}

TEST(IntAna_IntConicQuadTest, LineInCylinderLiesInQuadric)
{
  const gp_Cylinder   C(gp_Ax3(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), 2.0);
  IntAna_IntConicQuad I(gp_Lin(gp_Pnt(0, 2, 5), gp_Dir(0, 0, -1)), IntAna_Quadric(C));
  ASSERT_TRUE(I.IsDone());
  EXPECT_TRUE(I.LiesInQuadric());
  EXPECT_FALSE(I.IsParallel());
  EXPECT_THROW(I.NbPoints(), Standard_DomainError);

  // Across the cylinder through its axis: y = +-2.
  I.Perform(gp_Lin(gp_Pnt(0, -10, 5), gp_Dir(0, 1, 0)), IntAna_Quadric(C));
  EXPECT_FALSE(I.LiesInQuadric());
  ASSERT_EQ(I.NbPoints(), 2);
  const std::vector<double> t = sortedParameters(I);
  EXPECT_NEAR(t[0], 8.0, 1e-12);
  EXPECT_NEAR(t[1], 12.0, 1e-12);
}

//=================================================================================================
// Circle, ellipse, parabola, hyperbola / quadric

TEST(IntAna_IntConicQuadTest, CircleSphereAndCylinder)
{
  {
    // x^2 + y^2 = 4 and (x - 1)^2 + y^2 = 4: x = 1/2, cos u = 1/4.
    const gp_Circ       C(gp_Ax2(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1), gp_Dir(1, 0, 0)), 2.0);
    IntAna_IntConicQuad I(C, IntAna_Quadric(gp_Sphere(gp_Ax3(gp_Pnt(1, 0, 0), gp_Dir(0, 0, 1)), 2.0)));
    ASSERT_TRUE(I.IsDone());
    ASSERT_EQ(I.NbPoints(), 2);
    const std::vector<double> u = sortedParameters(I);
    EXPECT_NEAR(u[0], std::acos(0.25), 1e-12);
    EXPECT_NEAR(u[1], 2 * PI - std::acos(0.25), 1e-12);
    for (int i = 1; i <= 2; ++i)
    {
      EXPECT_NEAR(I.Point(i).X(), 0.5, 1e-12);
      EXPECT_NEAR(I.Point(i).Distance(ElCLib::Value(I.ConicParameter(i), C)), 0.0, 1e-14);
    }
  }
  {
    // Radius 3 in z = 0 against the cylinder y^2 + z^2 = 1: y = +-1, four
    // points.  The circle's frame is turned so that u starts at y (and runs
    // towards -x): 3 cos u = +-1.
    const gp_Circ       C(gp_Ax2(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1), gp_Dir(0, 1, 0)), 3.0);
    const gp_Cylinder   Cy(gp_Ax3(gp_Pnt(5, 0, 0), gp_Dir(1, 0, 0)), 1.0);
    IntAna_IntConicQuad I(C, IntAna_Quadric(Cy));
    ASSERT_TRUE(I.IsDone());
    ASSERT_EQ(I.NbPoints(), 4);
    const double              a = std::acos(1.0 / 3.0);
    const std::vector<double> u = sortedParameters(I);
    const double expected[4]    = {a, PI - a, PI + a, 2 * PI - a};
    for (int i = 0; i < 4; ++i)
      EXPECT_NEAR(u[i], expected[i], 1e-12);
    for (int i = 1; i <= 4; ++i)
    {
      EXPECT_NEAR(std::fabs(I.Point(i).Y()), 1.0, 1e-12);
      EXPECT_NEAR(std::fabs(I.Point(i).X()), std::sqrt(8.0), 1e-12);
      EXPECT_NEAR(I.Point(i).Distance(ElCLib::Value(I.ConicParameter(i), C)), 0.0, 1e-14);
    }
  }
  {
    // The equator of a sphere lies in it.  (The equation must vanish
    // exactly: a tilted frame leaves rounding residues that the solver takes
    // for a genuine equation.)
    const gp_Circ       C(gp_Ax2(gp_Pnt(1, 2, 3), gp_Dir(0, 0, 1)), 2.0);
    IntAna_IntConicQuad I(C, IntAna_Quadric(gp_Sphere(gp_Ax3(gp_Pnt(1, 2, 3), gp_Dir(0, 0, 1)), 2.0)));
    ASSERT_TRUE(I.IsDone());
    EXPECT_TRUE(I.LiesInQuadric());
    EXPECT_THROW(I.NbPoints(), Standard_DomainError);
  }
}

TEST(IntAna_IntConicQuadTest, EllipseSphere)
{
  // 16 cos^2 u + 4 sin^2 u = 9: cos u = +-sqrt(5/12), four points.
  const gp_Elips      E(gp_Ax2(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1), gp_Dir(1, 0, 0)), 4.0, 2.0);
  IntAna_IntConicQuad I(E, IntAna_Quadric(gp_Sphere(gp_Ax3(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), 3.0)));
  ASSERT_TRUE(I.IsDone());
  ASSERT_EQ(I.NbPoints(), 4);
  const double c = std::acos(std::sqrt(5.0 / 12.0));
  const std::vector<double> u = sortedParameters(I);
  const double expected[4]    = {c, PI - c, PI + c, 2 * PI - c};
  for (int i = 0; i < 4; ++i)
    EXPECT_NEAR(u[i], expected[i], 1e-12);
  for (int i = 1; i <= 4; ++i)
    EXPECT_NEAR(I.Point(i).Distance(gp_Pnt(0, 0, 0)), 3.0, 1e-12);
}

TEST(IntAna_IntConicQuadTest, ParabolaWithSphereAndPlane)
{
  // Focal length 1: the points (u^2 / 4, u, 0).
  const gp_Parab P(gp_Ax2(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1), gp_Dir(1, 0, 0)), 1.0);
  // u^4 / 16 + u^2 = 5: u = +-2.
  IntAna_IntConicQuad I(P, IntAna_Quadric(gp_Sphere(gp_Ax3(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), std::sqrt(5.0))));
  ASSERT_TRUE(I.IsDone());
  ASSERT_EQ(I.NbPoints(), 2);
  std::vector<double> u = sortedParameters(I);
  EXPECT_NEAR(u[0], -2.0, 1e-12);
  EXPECT_NEAR(u[1], 2.0, 1e-12);
  // The plane x = 1 gives the same points (1, +-2, 0).
  I.Perform(P, gp_Pln(gp_Pnt(1, 0, 0), gp_Dir(1, 0, 0)), 1e-12);
  ASSERT_EQ(I.NbPoints(), 2);
  for (int i = 1; i <= 2; ++i)
    EXPECT_NEAR(I.Point(i).Distance(gp_Pnt(1, 2 * (I.ConicParameter(i) > 0 ? 1 : -1), 0)), 0.0, 1e-12);
  // Behind the apex: no point.
  I.Perform(P, gp_Pln(gp_Pnt(-1, 0, 0), gp_Dir(1, 0, 0)), 1e-12);
  ASSERT_TRUE(I.IsDone());
  EXPECT_EQ(I.NbPoints(), 0);
}

TEST(IntAna_IntConicQuadTest, HyperbolaWithPlanes)
{
  // Radii 1 and 1: the branch (cosh u, sinh u, 0).
  const gp_Hypr H(gp_Ax2(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1), gp_Dir(1, 0, 0)), 1.0, 1.0);
  IntAna_IntConicQuad I;
  {
    // y = 1 crosses the branch once, at sinh u = 1; the other root of the
    // quartic in e^u is negative.
    I.Perform(H, gp_Pln(gp_Pnt(0, 1, 0), gp_Dir(0, 1, 0)), 1e-12);
    ASSERT_TRUE(I.IsDone());
    ASSERT_EQ(I.NbPoints(), 1);
    EXPECT_NEAR(I.ConicParameter(1), std::asinh(1.0), 1e-12);
  }
  {
    // x = 2: cosh u = 2, u = +-acosh 2.
    I.Perform(H, gp_Pln(gp_Pnt(2, 0, 0), gp_Dir(1, 0, 0)), 1e-12);
    ASSERT_EQ(I.NbPoints(), 2);
    const std::vector<double> u = sortedParameters(I);
    EXPECT_NEAR(u[0], -std::acosh(2.0), 1e-12);
    EXPECT_NEAR(u[1], std::acosh(2.0), 1e-12);
  }
  // x = 1/2 misses the branch.
  I.Perform(H, gp_Pln(gp_Pnt(0.5, 0, 0), gp_Dir(1, 0, 0)), 1e-12);
  ASSERT_TRUE(I.IsDone());
  EXPECT_EQ(I.NbPoints(), 0);
  // The hyperbola lies in its own plane.
  I.Perform(H, gp_Pln(gp_Pnt(3, 3, 0), gp_Dir(0, 0, 1)), 1e-12);
  ASSERT_TRUE(I.IsDone());
  EXPECT_TRUE(I.LiesInQuadric());
  EXPECT_FALSE(I.IsParallel());
}

TEST(IntAna_IntConicQuadTest, EllipseWithPlane)
{
  // Radii 4 and 2 in z = 0; the plane y = 1: sin u = 1/2.
  const gp_Elips      E(gp_Ax2(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1), gp_Dir(1, 0, 0)), 4.0, 2.0);
  IntAna_IntConicQuad I(E, gp_Pln(gp_Pnt(0, 1, 0), gp_Dir(0, 1, 0)), 1e-12, 1e-7);
  ASSERT_TRUE(I.IsDone());
  ASSERT_EQ(I.NbPoints(), 2);
  const std::vector<double> u = sortedParameters(I);
  EXPECT_NEAR(u[0], PI / 6, 1e-12);
  EXPECT_NEAR(u[1], 5 * PI / 6, 1e-12);
}

TEST(IntAna_IntConicQuadTest, DegenerateParabolaIsNotDone)
{
  const gp_Parab      P(gp_Ax2(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1), gp_Dir(1, 0, 0)), 0.0);
  IntAna_IntConicQuad I(P, gp_Pln(gp_Pnt(1, 0, 0), gp_Dir(1, 0, 0)), 1e-12);
  EXPECT_FALSE(I.IsDone());
  EXPECT_THROW(I.NbPoints(), StdFail_NotDone);
}

//=================================================================================================
// Circle / plane

TEST(IntAna_IntConicQuadTest, CircleCuttingPlaneGivesItsOwnParameters)
{
  // Radius 2 about the origin in z = 0, cut by x = 1 at (1, +-sqrt 3, 0).
  // On a circle whose normal is -z the angle of (1, sqrt 3) is 2 pi - pi / 3.
  for (const double nz : {1.0, -1.0})
  {
    const gp_Circ       C(gp_Ax2(gp_Pnt(0, 0, 0), gp_Dir(0, 0, nz), gp_Dir(1, 0, 0)), 2.0);
    IntAna_IntConicQuad I(C, gp_Pln(gp_Pnt(1, 5, 5), gp_Dir(-1, 0, 0)), 1e-12, 1e-7);
    ASSERT_TRUE(I.IsDone());
    EXPECT_FALSE(I.IsParallel());
    ASSERT_EQ(I.NbPoints(), 2);
    const std::vector<double> u = sortedParameters(I);
    EXPECT_NEAR(u[0], PI / 3, 1e-12);
    EXPECT_NEAR(u[1], 5 * PI / 3, 1e-12);
    for (int i = 1; i <= 2; ++i)
    {
      EXPECT_NEAR(I.Point(i).X(), 1.0, 1e-12);
      EXPECT_NEAR(std::fabs(I.Point(i).Y()), std::sqrt(3.0), 1e-12);
      EXPECT_NEAR(I.Point(i).Distance(ElCLib::Value(I.ConicParameter(i), C)), 0.0, 1e-12);
    }
  }
  // Tangent: the point (2, 0, 0) at angle 0.
  const gp_Circ       C(gp_Ax2(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1), gp_Dir(1, 0, 0)), 2.0);
  IntAna_IntConicQuad I(C, gp_Pln(gp_Pnt(2, 0, 0), gp_Dir(1, 0, 0)), 1e-12, 1e-7);
  ASSERT_EQ(I.NbPoints(), 1);
  EXPECT_NEAR(I.Point(1).Distance(gp_Pnt(2, 0, 0)), 0.0, 1e-12);
  // Missing the plane x = 3.
  I.Perform(C, gp_Pln(gp_Pnt(3, 0, 0), gp_Dir(1, 0, 0)), 1e-12, 1e-7);
  ASSERT_TRUE(I.IsDone());
  EXPECT_EQ(I.NbPoints(), 0);
}

TEST(IntAna_IntConicQuadTest, CircleParallelToPlane)
{
  const gp_Circ       C(gp_Ax2(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1), gp_Dir(1, 0, 0)), 2.0);
  IntAna_IntConicQuad I(C, gp_Pln(gp_Pnt(0, 0, 1), gp_Dir(0, 0, 1)), 1e-12, 1e-7);
  ASSERT_TRUE(I.IsDone());
  EXPECT_TRUE(I.IsParallel());
  EXPECT_FALSE(I.LiesInQuadric());
  EXPECT_THROW(I.NbPoints(), Standard_DomainError);

  // The same plane.
  I.Perform(C, gp_Pln(gp_Pnt(5, 5, 5e-8), gp_Dir(0, 0, -1)), 1e-12, 1e-7);
  ASSERT_TRUE(I.IsDone());
  EXPECT_TRUE(I.LiesInQuadric());

  // A plane through the circle's centre within the angular tolerance, whose
  // location is far away (1e-6 off the circle's plane): the planes count as
  // distinct, yet the circle is within Tol of the plane.
  I.Perform(C, gp_Pln(gp_Pnt(1e7, 0, -1e-6), gp_Dir(1e-13, 0, 1)), 1e-12, 1e-7);
  ASSERT_TRUE(I.IsDone());
  EXPECT_TRUE(I.IsParallel());
  EXPECT_TRUE(I.LiesInQuadric());
}

// Path points of the implicit marching from the boundary solutions of a
// sphere over the square [-1, 1] x [-1, 1] of the plane z = 0: directions
// into the domain, points on vertices gathered, and vertices where the
// line only touches the domain dropped.
#include <IntPatch_ImpPrmIntersection_PathPoints.hxx>

#include "IntPatch_DomainFixtures.hxx"

#include <IntPatch_ArcFunction.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace IntPatch_DomainFixtures;

namespace
{
// The square [-1, 1] x [-1, 1] as four FORWARD arcs run counterclockwise,
// each with its own end vertices (FORWARD at its start, REVERSED at its
// end); vertices at the same corner are identical.
class SquareDomain : public ListDomain
{
public:
  // theInternal: the segment u = 0 as a fifth, INTERNAL arc.
  explicit SquareDomain(const bool theInternal = false)
  {
    const gp_Pnt2d corners[4] = {gp_Pnt2d(-1, -1), gp_Pnt2d(1, -1), gp_Pnt2d(1, 1), gp_Pnt2d(-1, 1)};
    for (int i = 0; i < 4; ++i)
    {
      const gp_Pnt2d& A = corners[i];
      const gp_Pnt2d& B = corners[(i + 1) % 4];
      AddArc(segment(A, gp_Dir2d(B.X() - A.X(), B.Y() - A.Y()), 0.0, 2.0),
             {new Adaptor3d_HVertex(A, TopAbs_FORWARD, 1e-9), new Adaptor3d_HVertex(B, TopAbs_REVERSED, 1e-9)});
    }
    if (theInternal)
    {
      myInternal = segment(gp_Pnt2d(0, -1), gp_Dir2d(0, 1), 0.0, 2.0);
      AddArc(myInternal);
    }
  }
  TopAbs_Orientation Orientation(const Handle(Adaptor2d_HCurve2d)& theArc) override
  {
    return theArc == myInternal ? TopAbs_INTERNAL : TopAbs_FORWARD;
  }
  using ListDomain::Orientation;
  Standard_Boolean Identical(const Handle(Adaptor3d_HVertex)& theV1, const Handle(Adaptor3d_HVertex)& theV2) override
  {
    return theV1->IsSame(theV2);
  }

private:
  Handle(Adaptor2d_HCurve2d) myInternal;
};

struct Boundary
{
  IntSurf_SequenceOfPathPoint Points;
  std::vector<int>            Destination; // per boundary point
  int                         NbBoundary = 0;
};

// The sphere of radius theR about (cx, cy, 0): its section is the circle of
// radius theR about (cx, cy).
Boundary build(const double cx, const double cy, const double theR, const bool theInternal = false,
               const double cz = 0.0)
{
  const Handle(Adaptor3d_HSurface)  S = xyPatch(-1, 1, -1, 1);
  const Handle(Adaptor3d_TopolTool) aDomain = new SquareDomain(theInternal);
  const IntSurf_Quadric             Q = sphere(theR, gp_Pnt(cx, cy, cz));
  IntPatch_ArcFunction              anArcF;
  anArcF.SetSurface(S);
  anArcF.SetQuadric(Q);
  IntPatch_TheSOnBounds aSolver;
  aSolver.Perform(anArcF, aDomain, 1e-8, 1e-8);
  EXPECT_TRUE(aSolver.IsDone());
  Boundary aRun;
  aRun.NbBoundary = aSolver.NbPoints();
  TColStd_Array1OfInteger aDest(1, aRun.NbBoundary + 1);
  aDest.Init(0);
  IntPatch_TheSurfFunction aF(S, Q);
  IntPatch_ImpPrmIntersection_PathPoints::BuildRestrictionPathPoints(aSolver, aRun.Points, aDomain, aF, S, aDest);
  EXPECT_EQ(aDest(aRun.NbBoundary + 1), 0);
  for (int j = 1; j <= aRun.NbBoundary; ++j)
    aRun.Destination.push_back(aDest(j));
  return aRun;
}

// The 2D direction of a path point is tangent to the circle about (cx, cy)
// and points into the square (its interior lies at -theOut from the point).
void expectInward(const IntSurf_PathPoint& P, const double cx, const double cy)
{
  double u, v;
  P.Value2d(u, v);
  ASSERT_FALSE(P.IsTangent());
  const gp_Dir2d& d = P.Direction2d();
  EXPECT_NEAR(d.X() * (u - cx) + d.Y() * (v - cy), 0.0, 1e-9);
  // A small move along d stays in the square.
  EXPECT_LT(std::abs(u + 1e-3 * d.X()), 1.0);
  EXPECT_LT(std::abs(v + 1e-3 * d.Y()), 1.0);
  // The 3D direction goes with the 2D one (S(u, v) = (u, v, 0)).
  EXPECT_GT(P.Direction3d().X() * d.X() + P.Direction3d().Y() * d.Y(), 0.0);
}
} // namespace

TEST(IntPatch_ImpPrmIntersection_PathPointsTest, CrossingsInsideTheArcsPointIntoTheDomain)
{
  // Radius 1.2 about the origin: two crossings per side, at +-sqrt(0.44).
  const Boundary aRun = build(0, 0, 1.2);
  ASSERT_EQ(aRun.NbBoundary, 8);
  ASSERT_EQ(aRun.Points.Length(), 8);
  for (int j = 1; j <= 8; ++j)
  {
    EXPECT_EQ(aRun.Destination[j - 1], j);
    const IntSurf_PathPoint& P = aRun.Points.Value(j);
    EXPECT_FALSE(P.IsPassing());
    EXPECT_EQ(P.Multiplicity(), 0);
    double u, v;
    P.Value2d(u, v);
    EXPECT_NEAR(std::max(std::abs(u), std::abs(v)), 1.0, 1e-12);
    EXPECT_NEAR(std::min(std::abs(u), std::abs(v)), std::sqrt(0.44), 1e-8);
    expectInward(P, 0, 0);
  }
}

TEST(IntPatch_ImpPrmIntersection_PathPointsTest, VertexPointsAreGatheredKeptOrDropped)
{
  // Radius sqrt 2 about (2, 0): the circle enters the square at the corner
  // (1, 1) and leaves it at (1, -1), each corner being the end of two arcs.
  {
    const Boundary aRun = build(2, 0, std::sqrt(2.0));
    ASSERT_EQ(aRun.NbBoundary, 4);
    ASSERT_EQ(aRun.Points.Length(), 2);
    for (int i = 1; i <= 2; ++i)
    {
      const IntSurf_PathPoint& P = aRun.Points.Value(i);
      EXPECT_EQ(P.Multiplicity(), 1);
      EXPECT_FALSE(P.IsPassing());
      double u0, v0, u1, v1;
      P.Parameters(0, u0, v0);
      P.Parameters(1, u1, v1);
      EXPECT_NEAR(u0, 1.0, 1e-9);
      EXPECT_NEAR(std::abs(v0), 1.0, 1e-9);
      EXPECT_NEAR(u1, u0, 1e-9);
      EXPECT_NEAR(v1, v0, 1e-9);
      expectInward(P, 2, 0);
      EXPECT_EQ(std::count(aRun.Destination.begin(), aRun.Destination.end(), i), 2);
    }
  }
  // Radius sqrt 2 about the origin: the circle touches the square from
  // outside at its four corners; no path point, every destination
  // negative (-1: nothing is appended before).
  {
    const Boundary aRun = build(0, 0, std::sqrt(2.0));
    ASSERT_EQ(aRun.NbBoundary, 8);
    EXPECT_EQ(aRun.Points.Length(), 0);
    for (const int d : aRun.Destination)
      EXPECT_EQ(d, -1);
  }
}

TEST(IntPatch_ImpPrmIntersection_PathPointsTest, InternalArcsGivePassingPointsAndTouchingGivesATangentOne)
{
  // Radius 1/2 about the origin crosses only the INTERNAL arc u = 0, at
  // (0, -1/2) and (0, 1/2).
  {
    const Boundary aRun = build(0, 0, 0.5, true);
    ASSERT_EQ(aRun.Points.Length(), 2);
    for (int i = 1; i <= 2; ++i)
    {
      const IntSurf_PathPoint& P = aRun.Points.Value(i);
      EXPECT_TRUE(P.IsPassing());
      EXPECT_FALSE(P.IsTangent());
      double u, v;
      P.Value2d(u, v);
      EXPECT_NEAR(u, 0.0, 1e-12);
      EXPECT_NEAR(std::abs(v), 0.5, 1e-8);
      // Tangent to the circle there: along u.
      EXPECT_NEAR(std::abs(P.Direction2d().X()), 1.0, 1e-8);
    }
  }
  // The unit sphere about (1, 0, 1) touches the plane at (1, 0), on the arc
  // u = 1: a tangent path point, no direction.
  {
    const Boundary aRun = build(1, 0, 1.0, false, 1.0);
    ASSERT_EQ(aRun.Points.Length(), 1);
    const IntSurf_PathPoint& P = aRun.Points.Value(1);
    EXPECT_TRUE(P.IsTangent());
    EXPECT_FALSE(P.IsPassing());
    double u, v;
    P.Value2d(u, v);
    EXPECT_NEAR(u, 1.0, 1e-12);
    EXPECT_NEAR(v, 0.0, 1e-4);
    for (const int d : aRun.Destination)
      EXPECT_EQ(d, 1);
  }
}

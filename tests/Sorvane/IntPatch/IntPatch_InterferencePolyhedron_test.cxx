#include <IntPatch_InterferencePolyhedron.hxx>

#include "IntPatch_PolyhedronFixtures.hxx"

#include <Intf_SectionLine.hxx>
#include <Intf_SectionPoint.hxx>
#include <gp.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace IntPatch_PolyhedronFixtures;

namespace
{
Handle(Adaptor3d_HSurface) unitSquareZ0()
{
  return plane(gp::XOY(), 0., 1., 0., 1.);
}

Intf_PIType firstKind(const Intf_SectionPoint& P)
{
  Intf_PIType t;
  int         i1, i2;
  double      aParam;
  P.InfoFirst(t, i1, i2, aParam);
  return t;
}

Intf_PIType secondKind(const Intf_SectionPoint& P, double& theParam)
{
  Intf_PIType t;
  int         i1, i2;
  P.InfoSecond(t, i1, i2, theParam);
  return t;
}
} // namespace

// Polyhedra whose boxes do not meet: nothing.
TEST(IntPatch_InterferencePolyhedron, DisjointBoxes)
{
  IntPatch_Polyhedron A(unitSquareZ0(), 3, 3);
  IntPatch_Polyhedron B(plane(gp_Ax3(gp_Pnt(0, 0, 5), gp_Dir(0, 0, 1), gp_Dir(1, 0, 0)), 0., 1., 0., 1.), 3, 3);
  IntPatch_InterferencePolyhedron I(A, B);
  EXPECT_EQ(I.NbSectionLines(), 0);
  EXPECT_EQ(I.NbTangentZones(), 0);
  EXPECT_EQ(I.NbSectionPoints(), 0);
}

// Two crossing planes: the section lies on the line x = 0.3, z = 0 and runs
// across the whole square.
TEST(IntPatch_InterferencePolyhedron, CrossingPlanes)
{
  IntPatch_Polyhedron A(unitSquareZ0(), 4, 4);
  // The plane x = 0.3, its U along Y and V along Z.
  IntPatch_Polyhedron B(plane(gp_Ax3(gp_Pnt(0.3, 0, 0), gp_Dir(1, 0, 0), gp_Dir(0, 1, 0)), -0.5, 1.5, -0.5, 0.5), 3,
                        3);
  IntPatch_InterferencePolyhedron I(A, B);
  ASSERT_GE(I.NbSectionLines(), 1);
  double yMin = 1e100, yMax = -1e100;
  for (int l = 1; l <= I.NbSectionLines(); ++l)
  {
    const Intf_SectionLine& L = I.LineValue(l);
    for (int k = 1; k <= L.NumberOfPoints(); ++k)
    {
      const gp_Pnt& P = L.GetPoint(k).Pnt();
      EXPECT_NEAR(P.X(), 0.3, 1e-12);
      EXPECT_NEAR(P.Z(), 0., 1e-12);
      yMin = std::min(yMin, P.Y());
      yMax = std::max(yMax, P.Y());
    }
  }
  EXPECT_NEAR(yMin, 0., 1e-12);
  EXPECT_NEAR(yMax, 1., 1e-12);
  EXPECT_EQ(I.NbSectionPoints(), 0);
}

// A plane against itself: neighbouring triangles are skipped, the others
// lie in one plane and make no section.
TEST(IntPatch_InterferencePolyhedron, PlaneSelfInterferenceIsEmpty)
{
  IntPatch_Polyhedron             A(unitSquareZ0(), 3, 3);
  IntPatch_InterferencePolyhedron I(A);
  EXPECT_EQ(I.NbSectionLines(), 0);
  EXPECT_EQ(I.NbTangentZones(), 0);
  IntPatch_InterferencePolyhedron J;
  J.Perform(A);
  EXPECT_EQ(J.NbSectionLines(), 0);
}

// A vertex of one triangle exactly at the middle of an edge of the other
// is a point on that edge at parameter 0.5 (the sum of its distances to the
// edge's ends equals the edge's length, which a strict comparison of the
// two would refuse).
TEST(IntPatch_InterferencePolyhedron, VertexOnTheMiddleOfAnEdge)
{
  // The vertical patch in the plane x + y = 0.5, its corner (0.5, 0, 0) on
  // the edge from (0, 0, 0) to (1, 0, 0) of the flat one.
  IntPatch_Polyhedron A(bilinear(gp_Pnt(0.5, 0, 0), gp_Pnt(0.2, 0.3, 1), gp_Pnt(0.2, 0.3, -1), gp_Pnt(5.5, -5, -3)), 1,
                        1);
  IntPatch_Polyhedron B(bilinear(gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0), gp_Pnt(0, 1, 0), gp_Pnt(-1, 1, 0)), 1, 1);
  IntPatch_InterferencePolyhedron I(A, B);
  ASSERT_EQ(I.NbSectionLines(), 1);
  const Intf_SectionLine& L = I.LineValue(1);
  ASSERT_EQ(L.NumberOfPoints(), 2);
  bool isOnEdge = false;
  for (int k = 1; k <= 2; ++k)
  {
    const Intf_SectionPoint& P = L.GetPoint(k);
    double                   aParam = 0.;
    if (P.Pnt().Distance(gp_Pnt(0.5, 0, 0)) < 1e-15)
    {
      EXPECT_EQ(firstKind(P), Intf_Vertex);
      EXPECT_EQ(secondKind(P, aParam), Intf_Edge);
      EXPECT_NEAR(aParam, 0.5, 1e-15);
      isOnEdge = true;
    }
    else
      EXPECT_NEAR(P.Pnt().Distance(gp_Pnt(0.2, 0.3, 0)), 0., 1e-15);
  }
  EXPECT_TRUE(isOnEdge);
}

// Two planes within the tolerance of each other, slightly tilted: the
// triangles that straddle their crossing are tangent, not cut.
TEST(IntPatch_InterferencePolyhedron, NearlyCoplanarTrianglesMakeTangentZones)
{
  IntPatch_Polyhedron A(unitSquareZ0(), 2, 2);
  // z = 1e-5 (x - 0.5): within 5e-6 of z = 0 over the square.
  const gp_Dir        aN(-1e-5, 0., 1.);
  IntPatch_Polyhedron B(plane(gp_Ax3(gp_Pnt(0.5, 0, 0), aN, gp_Dir(1, 0, 1e-5)), -0.45, 0.55, 0.05, 0.95), 2, 2);
  IntPatch_InterferencePolyhedron I(A, B);
  EXPECT_GE(I.NbTangentZones(), 1);
  for (int z = 1; z <= I.NbTangentZones(); ++z)
    for (int k = 1; k <= I.ZoneValue(z).NumberOfPoints(); ++k)
      EXPECT_NEAR(I.ZoneValue(z).GetPoint(k).Pnt().Z(), 0., 1e-5);
}

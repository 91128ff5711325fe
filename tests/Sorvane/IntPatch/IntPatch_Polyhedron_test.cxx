#include <IntPatch_Polyhedron.hxx>

#include "IntPatch_PolyhedronFixtures.hxx"

#include <GeomAdaptor_HSurface.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Standard_ConstructionError.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array2OfPnt.hxx>
#include <gp.hxx>

#include <gtest/gtest.h>

#include <cmath>

using namespace IntPatch_PolyhedronFixtures;

namespace
{
// The plane z = 1 over [0, 2] x [0, 3]: its first sample is not the origin.
Handle(Adaptor3d_HSurface) raisedPlane()
{
  return plane(gp_Ax3(gp_Pnt(0, 0, 1), gp_Dir(0, 0, 1), gp_Dir(1, 0, 0)), 0., 2., 0., 3.);
}
} // namespace

// The grid numbering, the triangles of a cell cut along its diagonal, and
// a plane's deflection floored at 0.0001 on every box.
TEST(IntPatch_Polyhedron, GridNumberingAndPlaneBoxes)
{
  IntPatch_Polyhedron P(raisedPlane(), 2, 3);
  EXPECT_EQ(P.NbPoints(), 12);
  EXPECT_EQ(P.NbTriangles(), 12);
  struct
  {
    int t, p1, p2, p3;
  } expected[] = {{1, 1, 5, 6}, {2, 1, 6, 2}, {7, 5, 9, 10}, {12, 7, 12, 8}};
  for (const auto& e : expected)
  {
    int p1, p2, p3;
    P.Triangle(e.t, p1, p2, p3);
    EXPECT_EQ(p1, e.p1) << e.t;
    EXPECT_EQ(p2, e.p2) << e.t;
    EXPECT_EQ(p3, e.p3) << e.t;
  }
  // Point (i, j) at U = i, V = j.
  double u, v;
  EXPECT_NEAR(P.Point(7, u, v).Distance(gp_Pnt(1, 2, 1)), 0., 1e-15);
  EXPECT_EQ(u, 1.);
  EXPECT_EQ(v, 2.);

  EXPECT_EQ(P.DeflectionOverEstimation(), 0.0001);
  double x0, y0, z0, x1, y1, z1;
  P.ComponentsBounding()->Value(1).Get(x0, y0, z0, x1, y1, z1);
  EXPECT_NEAR(x0, -0.0001, 1e-15);
  EXPECT_NEAR(x1, 1.0001, 1e-15);
  EXPECT_NEAR(y1, 1.0001, 1e-15);
  EXPECT_NEAR(z0, 0.9999, 1e-15);

  gp_XYZ        N;
  double        d = 0.;
  P.PlaneEquation(3, N, d);
  EXPECT_NEAR(std::abs(N.Z()), 1., 1e-15);
  EXPECT_NEAR(d * N.Z(), 1., 1e-15);
  EXPECT_TRUE(P.Contain(1, gp_Pnt(0.5, 0.2, 1.)));
  EXPECT_TRUE(P.Contain(1, gp_Pnt(1., 1., 1.)));     // a vertex
  EXPECT_FALSE(P.Contain(1, gp_Pnt(0.2, 0.5, 1.)));  // in the other half of the cell

  P.DeflectionOverEstimation(1e-7);
  EXPECT_EQ(P.DeflectionOverEstimation(), 0.0001);
  EXPECT_THROW(IntPatch_Polyhedron(raisedPlane(), 0, 3), Standard_ConstructionError);
}

// The triangle across an edge and its third point, at the border too.
TEST(IntPatch_Polyhedron, TriConnex)
{
  IntPatch_Polyhedron P(raisedPlane(), 2, 3);
  struct
  {
    int t, pivot, edge, neighbour, other;
  } cases[] = {
      {1, 1, 6, 2, 2},  // the diagonal
      {1, 1, 5, 0, 2},  // a column edge on the border column
      {1, 5, 6, 8, 10}, // a row edge: the triangle (5, 10, 6) of the next strip
      {0, 1, 0, 1, 5},  // no triangle, no edge: the first one at the corner
  };
  for (const auto& c : cases)
  {
    int neighbour = -1, other = -1;
    EXPECT_EQ(P.TriConnex(c.t, c.pivot, c.edge, neighbour, other), c.neighbour) << c.t << " " << c.edge;
    EXPECT_EQ(neighbour, c.neighbour) << c.t << " " << c.edge;
    EXPECT_EQ(other, c.other) << c.t << " " << c.edge;
  }
}

// The samples at a pole collapse: the triangles with two vertices there are
// degenerate (no deflection, a void box), those with one are ordinary.
TEST(IntPatch_Polyhedron, PoleTrianglesAreDegenerate)
{
  Handle(Adaptor3d_HSurface) aSphere = new GeomAdaptor_HSurface(new Geom_SphericalSurface(gp::XOY(), 2.));
  IntPatch_Polyhedron        P(aSphere, 8, 6);
  // Strip 1, cell 1: (A, B, C) has A and B on the south pole (V = -pi/2).
  EXPECT_TRUE(P.ComponentsBounding()->Value(1).IsVoid());
  EXPECT_EQ(P.DeflectionOnTriangle(aSphere, 1), 0.);
  EXPECT_FALSE(P.ComponentsBounding()->Value(2).IsVoid());
  gp_XYZ N;
  double d = 5.;
  P.PlaneEquation(1, N, d);
  EXPECT_EQ(N.X(), 1.);
  EXPECT_EQ(d, 5.);

  // An ordinary triangle near the equator lies inside the sphere: its mean
  // parameters reach the sphere farther out than its plane.
  EXPECT_GT(P.DeflectionOnTriangle(aSphere, 2 * 6 * 4 + 5), 0.);
  EXPECT_GT(P.DeflectionOverEstimation(), 0.0001);
}

// Three distinct vertices on one line make no plane: such triangles are
// degenerate like the confused ones, instead of stopping the construction.
TEST(IntPatch_Polyhedron, CollinearTrianglesAreDegenerate)
{
  // S(u, v) = (u + 2 v, 0, 0): every sample on the X axis.
  Handle(Adaptor3d_HSurface) aLine =
      bilinear(gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0), gp_Pnt(3, 0, 0), gp_Pnt(2, 0, 0));
  IntPatch_Polyhedron P(aLine, 1, 1);
  EXPECT_EQ(P.DeflectionOverEstimation(), 0.0001);
  EXPECT_TRUE(P.ComponentsBounding()->Value(1).IsVoid());
  EXPECT_TRUE(P.ComponentsBounding()->Value(2).IsVoid());
  gp_XYZ N;
  double d = 0.;
  P.PlaneEquation(2, N, d);
  EXPECT_EQ(N.X(), 1.);
}

// The counts of the sampling tool are capped at 30 intervals each way.
TEST(IntPatch_Polyhedron, SurfaceOnlyConstructorCapsTheCounts)
{
  const int               n = 60;
  TColgp_Array2OfPnt      Poles(1, n, 1, 4);
  TColStd_Array1OfReal    UK(1, n - 2), VK(1, 2);
  TColStd_Array1OfInteger UM(1, n - 2), VM(1, 2);
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= 4; ++j)
      Poles(i, j) = gp_Pnt(i, j, std::sin(0.7 * i) * std::cos(j));
  for (int i = 1; i <= n - 2; ++i)
  {
    UK(i) = i;
    UM(i) = (i == 1 || i == n - 2) ? 4 : 1;
  }
  VK(1) = 0.;
  VK(2) = 1.;
  VM(1) = VM(2) = 4;
  Handle(Adaptor3d_HSurface) S = new GeomAdaptor_HSurface(new Geom_BSplineSurface(Poles, UK, VK, UM, VM, 3, 3));
  IntPatch_Polyhedron        P(S);
  int                        nbU, nbV;
  P.Size(nbU, nbV);
  EXPECT_LE(nbU, 30);
  EXPECT_LE(nbV, 30);
  EXPECT_GE(nbU, 1);
  EXPECT_EQ(P.NbTriangles(), 2 * nbU * nbV);
}

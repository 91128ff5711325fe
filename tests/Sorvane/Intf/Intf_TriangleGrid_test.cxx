// The degeneracy test of grid triangles, on points and on edge vectors.
#include <Intf_TriangleGrid.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace
{
const double THE_CONF = 1e-15; // squared: points within about 3.2e-8 are one

struct Case
{
  const char* name;
  gp_Pnt      p1, p2, p3;
  bool        degenerate;
  gp_XYZ      normal; // the unit normal when not degenerate
};

const Case THE_CASES[] = {
    {"unit right triangle", gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0), gp_Pnt(0, 1, 0), false, gp_XYZ(0, 0, 1)},
    {"reversed", gp_Pnt(0, 0, 0), gp_Pnt(0, 1, 0), gp_Pnt(1, 0, 0), false, gp_XYZ(0, 0, -1)},
    // The plane x + y / 2 + z / 3 = 1 through its axis points: normal
    // (6, 3, 2) / 7.
    {"axis intercepts", gp_Pnt(1, 0, 0), gp_Pnt(0, 2, 0), gp_Pnt(0, 0, 3), false, gp_XYZ(6.0 / 7, 3.0 / 7, 2.0 / 7)},
    // An edge of 4e-8 (square 1.6e-15) is kept: a thin triangle along x.
    {"short edge kept", gp_Pnt(0, 0, 0), gp_Pnt(0, 4e-8, 0), gp_Pnt(1, 0, 0), false, gp_XYZ(0, 0, -1)},
    {"coincident points", gp_Pnt(1, 2, 3), gp_Pnt(1, 2, 3), gp_Pnt(0, 0, 0), true, gp_XYZ()},
    {"points within the confusion", gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0), gp_Pnt(1, 3e-8, 0), true, gp_XYZ()},
    {"collinear distinct points", gp_Pnt(0, 0, 0), gp_Pnt(1, 1, 1), gp_Pnt(3, 3, 3), true, gp_XYZ()},
};

bool sameBits(const gp_XYZ& a, const gp_XYZ& b)
{
  return std::memcmp(&a, &b, sizeof(gp_XYZ)) == 0;
}
} // namespace

TEST(Intf_TriangleGridTest, DegeneracyAndUnitNormal)
{
  for (const Case& c : THE_CASES)
  {
    gp_XYZ     aN(7, 7, 7);
    const bool isDeg = Intf_TriangleGrid::IsDegenerate(c.p1, c.p2, c.p3, THE_CONF, aN);
    EXPECT_EQ(isDeg, c.degenerate) << c.name;
    if (!c.degenerate)
    {
      EXPECT_LT((aN - c.normal).Modulus(), 1e-15) << c.name;
    }
  }
}

// The edge form is the point form on the edges P2 - P1, P3 - P2, P1 - P3,
// to the bit; edges given reversed change at most the signs of zeros.
TEST(Intf_TriangleGridTest, EdgeFormMatchesPointForm)
{
  for (const Case& c : THE_CASES)
  {
    const gp_XYZ a = c.p2.XYZ() - c.p1.XYZ(), b = c.p3.XYZ() - c.p2.XYZ(), d = c.p1.XYZ() - c.p3.XYZ();
    gp_XYZ       aByPoints(7, 7, 7), aByEdges(7, 7, 7), aByReversed(7, 7, 7);
    const bool   isDeg = Intf_TriangleGrid::IsDegenerate(c.p1, c.p2, c.p3, THE_CONF, aByPoints);
    EXPECT_EQ(Intf_TriangleGrid::IsDegenerate(a, b, d, THE_CONF, aByEdges), isDeg) << c.name;
    // All three edges reversed: the triangle mirrored through the origin,
    // whose normal is the same (the products of two reversed edges).
    EXPECT_EQ(Intf_TriangleGrid::IsDegenerate(-a, -b, -d, THE_CONF, aByReversed), isDeg) << c.name;
    if (isDeg)
      continue;
    EXPECT_TRUE(sameBits(aByPoints, aByEdges)) << c.name;
    for (int k = 1; k <= 3; ++k)
      EXPECT_EQ(aByReversed.Coord(k), aByPoints.Coord(k)) << c.name;
  }
}

#include <IntAna_IntLinTorus.hxx>

#include <ElSLib.hxx>
#include <gp_Ax3.hxx>
#include <gp_Lin.hxx>
#include <gp_Torus.hxx>

#include <Standard_OutOfRange.hxx>
#include <StdFail_NotDone.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
const double PI = 3.141592653589793;

// Distance from P to the torus, in its meridian plane.
double torusResidual(const gp_Torus& T, const gp_Pnt& P)
{
  const gp_XYZ  v   = P.XYZ() - T.Location().XYZ();
  const gp_XYZ& D   = T.Axis().Direction().XYZ();
  const double  z   = v.Dot(D);
  const double  rho = (v - D * z).Modulus();
  return std::fabs(std::hypot(rho - T.MajorRadius(), z) - T.MinorRadius());
}
} // namespace

TEST(IntAna_IntLinTorusTest, LineThroughCentreInEquatorialPlane)
{
  // R = 5, r = 1: points at x = -6, -4, 4, 6, i.e. at t = 4, 6, 14, 16 from
  // (-10, 0, 0); torus parameters (u, v) = (0 or pi, 0 or pi).
  const gp_Torus     T(gp_Ax3(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1), gp_Dir(1, 0, 0)), 5.0, 1.0);
  IntAna_IntLinTorus I(gp_Lin(gp_Pnt(-10, 0, 0), gp_Dir(1, 0, 0)), T);
  ASSERT_TRUE(I.IsDone());
  ASSERT_EQ(I.NbPoints(), 4);
  struct Expected
  {
    double t, u, v;
  } expected[] = {{4, PI, 0}, {6, PI, PI}, {14, 0, PI}, {16, 0, 0}};
  std::vector<int> order = {1, 2, 3, 4};
  std::sort(order.begin(), order.end(), [&](int a, int b) { return I.ParameterOnLine(a) < I.ParameterOnLine(b); });
  for (int k = 0; k < 4; ++k)
  {
    const int i = order[k];
    EXPECT_NEAR(I.ParameterOnLine(i), expected[k].t, 1e-9);
    EXPECT_NEAR(I.Point(i).X(), expected[k].t - 10, 1e-9);
    double u, v;
    I.ParametersOnTorus(i, u, v);
    EXPECT_NEAR(u, expected[k].u, 1e-9);
    EXPECT_NEAR(std::sin(v), 0.0, 1e-9);
    EXPECT_NEAR(std::cos(v), std::cos(expected[k].v), 1e-9);
  }
}

TEST(IntAna_IntLinTorusTest, ObliqueLineAndMisses)
{
  const gp_Torus T(gp_Ax3(gp_Pnt(1, 2, 3), gp_Dir(1, 1, 0)), 4.0, 1.5);
  {
    // Through a point of the tube's centre circle, so it crosses the tube at
    // least twice: all points on the line and the torus, and their torus
    // parameters give them back.
    const gp_XYZ       Q = gp_XYZ(1, 2, 3) + gp_XYZ(1, -1, 0).Normalized() * 4.0;
    const gp_Dir       d(0.3, 0.1, 1.0);
    const gp_Lin       L(gp_Pnt(Q - d.XYZ() * 5.0), d);
    IntAna_IntLinTorus I(L, T);
    ASSERT_TRUE(I.IsDone());
    ASSERT_GE(I.NbPoints(), 2);
    for (int i = 1; i <= I.NbPoints(); ++i)
    {
      const gp_Pnt& P = I.Point(i);
      EXPECT_LT(torusResidual(T, P), 1e-9);
      EXPECT_LT(L.Distance(P), 1e-12);
      EXPECT_NEAR((P.XYZ() - L.Location().XYZ()).Dot(L.Direction().XYZ()), I.ParameterOnLine(i), 1e-12);
      double u, v;
      I.ParametersOnTorus(i, u, v);
      EXPECT_LT(ElSLib::TorusValue(u, v, T.Position(), 4.0, 1.5).Distance(P), 1e-9);
    }
  }
  {
    // Along the axis, through the hole.
    IntAna_IntLinTorus I(gp_Lin(gp_Pnt(1, 2, 3), gp_Dir(1, 1, 0)), T);
    ASSERT_TRUE(I.IsDone());
    EXPECT_EQ(I.NbPoints(), 0);
    EXPECT_THROW(I.Point(1), Standard_OutOfRange);
  }
}

TEST(IntAna_IntLinTorusTest, LineTangentToTheTopOfTheTube)
{
  // z = 1 touches the tube of R = 5, r = 1 at x = +-5: every kept root is one
  // of the two contact points.
  const gp_Torus     T(gp_Ax3(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), 5.0, 1.0);
  IntAna_IntLinTorus I(gp_Lin(gp_Pnt(0, 0, 1), gp_Dir(1, 0, 0)), T);
  ASSERT_TRUE(I.IsDone());
  ASSERT_GE(I.NbPoints(), 2);
  bool seen[2] = {false, false};
  for (int i = 1; i <= I.NbPoints(); ++i)
  {
    EXPECT_NEAR(std::fabs(I.Point(i).X()), 5.0, 1e-4);
    seen[I.Point(i).X() > 0 ? 1 : 0] = true;
  }
  EXPECT_TRUE(seen[0] && seen[1]);
}

TEST(IntAna_IntLinTorusTest, QueriesBeforeComputing)
{
  const IntAna_IntLinTorus I;
  EXPECT_FALSE(I.IsDone());
  EXPECT_THROW(I.NbPoints(), StdFail_NotDone);
  EXPECT_THROW(I.Point(1), StdFail_NotDone);
  EXPECT_THROW(I.ParameterOnLine(1), StdFail_NotDone);
  double u, v;
  EXPECT_THROW(I.ParametersOnTorus(1, u, v), StdFail_NotDone);
}

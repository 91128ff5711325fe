// Clipping of lines, hyperbolas and parabolas by 2D and 3D boxes.
#include <Intf_Tool.hxx>

#include <ElCLib.hxx>
#include <Precision.hxx>
#include <Standard_OutOfRange.hxx>
#include <gp_Hypr.hxx>
#include <gp_Hypr2d.hxx>
#include <gp_Lin.hxx>
#include <gp_Lin2d.hxx>
#include <gp_Parab.hxx>
#include <gp_Parab2d.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace
{
const double INF = Precision::Infinite();

Bnd_Box box3(const double x0, const double y0, const double z0, const double x1, const double y1, const double z1)
{
  Bnd_Box aB;
  aB.Update(x0, y0, z0, x1, y1, z1);
  return aB;
}

Bnd_Box2d box2(const double x0, const double y0, const double x1, const double y1)
{
  Bnd_Box2d aB;
  aB.Update(x0, y0, x1, y1);
  return aB;
}

template <class Call>
std::string messageOf(Call theCall)
{
  try
  {
    theCall();
  }
  catch (const Standard_OutOfRange& aFailure)
  {
    return aFailure.GetMessageString();
  }
  return "<no exception>";
}
} // namespace

TEST(Intf_ToolTest, LineWithZeroComponentsIsClipped)
{
  // A vertical line through the unit cube: parameters (0 + 3) and (1 + 3).
  Intf_Tool aTool;
  Bnd_Box   anOut;
  aTool.LinBox(gp_Lin(gp_Pnt(0.5, 0.5, -3), gp_Dir(0, 0, 1)), box3(0, 0, 0, 1, 1, 1), anOut);
  ASSERT_EQ(aTool.NbSegments(), 1);
  EXPECT_DOUBLE_EQ(aTool.BeginParam(1), 3.0);
  EXPECT_DOUBLE_EQ(aTool.EndParam(1), 4.0);
  double x0, y0, z0, x1, y1, z1;
  anOut.Get(x0, y0, z0, x1, y1, z1);
  EXPECT_DOUBLE_EQ(x0, 0.5);
  EXPECT_DOUBLE_EQ(x1, 0.5);
  EXPECT_DOUBLE_EQ(y1, 0.5);
  EXPECT_DOUBLE_EQ(z0, 0.0);
  EXPECT_DOUBLE_EQ(z1, 1.0);

  // Along Y only, in 2D, and along X only with the location past the box.
  Bnd_Box2d anOut2;
  aTool.Lin2dBox(gp_Lin2d(gp_Pnt2d(0.25, 5), gp_Dir2d(0, -1)), box2(0, 0, 1, 2), anOut2);
  ASSERT_EQ(aTool.NbSegments(), 1);
  EXPECT_DOUBLE_EQ(aTool.BeginParam(1), 3.0);
  EXPECT_DOUBLE_EQ(aTool.EndParam(1), 5.0);
  aTool.LinBox(gp_Lin(gp_Pnt(7, 0.5, 0.5), gp_Dir(-1, 0, 0)), box3(0, 0, 0, 1, 1, 1), anOut);
  EXPECT_DOUBLE_EQ(aTool.BeginParam(1), 6.0);
  EXPECT_DOUBLE_EQ(aTool.EndParam(1), 7.0);
}

TEST(Intf_ToolTest, LineCases)
{
  Intf_Tool aTool;
  Bnd_Box   anOut;
  // A diagonal through the cube [0, 2]^3 from (-1, -1, -1): t from sqrt3 to
  // 3 sqrt3; the output box is the cube.
  aTool.LinBox(gp_Lin(gp_Pnt(-1, -1, -1), gp_Dir(1, 1, 1)), box3(0, 0, 0, 2, 2, 2), anOut);
  EXPECT_NEAR(aTool.BeginParam(1), std::sqrt(3.0), 1e-14);
  EXPECT_NEAR(aTool.EndParam(1), 3 * std::sqrt(3.0), 1e-14);
  double x0, y0, z0, x1, y1, z1;
  anOut.Get(x0, y0, z0, x1, y1, z1);
  EXPECT_NEAR(x0, 0.0, 1e-14);
  EXPECT_NEAR(z1, 2.0, 1e-14);

  // Missing the box: one segment, begin above end (x enters at 1, y has
  // left at 0.5).
  aTool.LinBox(gp_Lin(gp_Pnt(-1, 0, 0.5), gp_Dir(1, 1, 0)), box3(0, -0.5, 0, 1, 0.2, 1),
               anOut);
  ASSERT_EQ(aTool.NbSegments(), 1);
  EXPECT_GT(aTool.BeginParam(1), aTool.EndParam(1));

  // An open side: -Infinite as begin.
  Bnd_Box anOpen = box3(0, 0, 0, 1, 1, 1);
  anOpen.OpenXmin();
  aTool.LinBox(gp_Lin(gp_Pnt(0.5, 0.5, 0.5), gp_Dir(1, 0, 0)), anOpen, anOut);
  EXPECT_EQ(aTool.BeginParam(1), -INF);
  EXPECT_DOUBLE_EQ(aTool.EndParam(1), 0.5);

  // Whole and void domains.
  Bnd_Box aWhole;
  aWhole.SetWhole();
  aTool.LinBox(gp_Lin(gp_Pnt(1, 2, 3), gp_Dir(0, 1, 0)), aWhole, anOut);
  ASSERT_EQ(aTool.NbSegments(), 1);
  EXPECT_EQ(aTool.BeginParam(1), -INF);
  EXPECT_EQ(aTool.EndParam(1), INF);
  EXPECT_TRUE(anOut.IsOpenYmin() && anOut.IsOpenYmax() && !anOut.IsOpenXmin());
  aTool.LinBox(gp_Lin(gp_Pnt(1, 2, 3), gp_Dir(0, 1, 0)), Bnd_Box(), anOut);
  EXPECT_EQ(aTool.NbSegments(), 0);
  EXPECT_TRUE(anOut.IsVoid());

  // A 2D line along X: outside the Y range nothing, inside a flat box.
  Bnd_Box2d anOut2;
  aTool.Lin2dBox(gp_Lin2d(gp_Pnt2d(0, 3), gp_Dir2d(1, 0)), box2(0, 0, 1, 2), anOut2);
  EXPECT_EQ(aTool.NbSegments(), 0);
  EXPECT_TRUE(anOut2.IsVoid());
  aTool.Lin2dBox(gp_Lin2d(gp_Pnt2d(0, 1.5), gp_Dir2d(1, 0)), box2(0, 0, 1, 2), anOut2);
  ASSERT_EQ(aTool.NbSegments(), 1);
  anOut2.Get(x0, y0, x1, y1);
  EXPECT_EQ(y0, 1.5);
  EXPECT_EQ(y1, 1.5);
  EXPECT_DOUBLE_EQ(x1, 1.0);

  EXPECT_EQ(messageOf([&] { aTool.BeginParam(2); }), "Intf_Tool::BeginParam");
  EXPECT_EQ(messageOf([&] { aTool.EndParam(0); }), "Intf_Tool::EndParam");
}

TEST(Intf_ToolTest, HyperbolaIn2d)
{
  // The branch (cosh u, sinh u) through [0.5, 10] x [-5, 5]: in through
  // y = -5 at -asinh 5, out through y = 5 at asinh 5; the box holds the
  // samples, the apex (1, 0) among them.
  const gp_Hypr2d aH(gp_Ax2d(gp_Pnt2d(0, 0), gp_Dir2d(1, 0)), 1.0, 1.0);
  Intf_Tool       aTool;
  Bnd_Box2d       anOut;
  aTool.Hypr2dBox(aH, box2(0.5, -5, 10, 5), anOut);
  ASSERT_EQ(aTool.NbSegments(), 1);
  EXPECT_NEAR(aTool.BeginParam(1), -std::asinh(5.0), 1e-12);
  EXPECT_NEAR(aTool.EndParam(1), std::asinh(5.0), 1e-12);
  double x0, y0, x1, y1;
  anOut.Get(x0, y0, x1, y1);
  EXPECT_NEAR(x0, 1.0, 1e-12);
  EXPECT_NEAR(x1, std::sqrt(26.0), 1e-12);
  EXPECT_NEAR(y0, -5.0, 1e-12);

  // The side x = 1 touches the apex: that crossing is tangent and ignored.
  aTool.Hypr2dBox(aH, box2(1, -5, 10, 5), anOut);
  ASSERT_EQ(aTool.NbSegments(), 1);
  EXPECT_NEAR(aTool.BeginParam(1), -std::asinh(5.0), 1e-12);
  EXPECT_NEAR(aTool.EndParam(1), std::asinh(5.0), 1e-12);

  // Apex inside a domain whose only closed side the branch never meets.
  Bnd_Box2d anOpen = box2(0, -1, 5, 1);
  anOpen.OpenXmax();
  anOpen.OpenYmin();
  anOpen.OpenYmax();
  aTool.Hypr2dBox(aH, anOpen, anOut);
  ASSERT_EQ(aTool.NbSegments(), 1);
  EXPECT_EQ(aTool.BeginParam(1), -INF);
  EXPECT_EQ(aTool.EndParam(1), INF);
  EXPECT_TRUE(anOut.IsOpenXmax());
  // Away from the branch: nothing.
  aTool.Hypr2dBox(aH, box2(-5, -1, -2, 1), anOut);
  EXPECT_EQ(aTool.NbSegments(), 0);
}

TEST(Intf_ToolTest, ParabolaIn2d)
{
  // y = x^2 (parameter x) through [-2, 2] x [1, 3]: two segments, from -sqrt3
  // to -1 and from 1 to sqrt3.
  const gp_Parab2d aP(gp_Ax22d(gp_Pnt2d(0, 0), gp_Dir2d(0, 1), gp_Dir2d(1, 0)), 0.25);
  ASSERT_NEAR(ElCLib::Value(0.5, aP).Y(), 0.25, 1e-15);
  ASSERT_NEAR(ElCLib::Value(0.5, aP).X(), 0.5, 1e-15);
  Intf_Tool aTool;
  Bnd_Box2d anOut;
  aTool.Parab2dBox(aP, box2(-2, 1, 2, 3), anOut);
  ASSERT_EQ(aTool.NbSegments(), 2);
  EXPECT_NEAR(aTool.BeginParam(1), -std::sqrt(3.0), 1e-12);
  EXPECT_NEAR(aTool.EndParam(1), -1.0, 1e-12);
  EXPECT_NEAR(aTool.BeginParam(2), 1.0, 1e-12);
  EXPECT_NEAR(aTool.EndParam(2), std::sqrt(3.0), 1e-12);
}

TEST(Intf_ToolTest, ConicsIn3d)
{
  // The hyperbola (cosh u, sinh u, 0) through [0.5, 10] x [-5, 5] x [-1, 1].
  const gp_Hypr aH(gp_Ax2(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1), gp_Dir(1, 0, 0)), 1.0, 1.0);
  Intf_Tool     aTool;
  Bnd_Box       anOut;
  aTool.HyprBox(aH, box3(0.5, -5, -1, 10, 5, 1), anOut);
  ASSERT_EQ(aTool.NbSegments(), 1);
  EXPECT_NEAR(aTool.BeginParam(1), -std::asinh(5.0), 1e-12);
  EXPECT_NEAR(aTool.EndParam(1), std::asinh(5.0), 1e-12);
  double x0, y0, z0, x1, y1, z1;
  anOut.Get(x0, y0, z0, x1, y1, z1);
  EXPECT_LT(x0, 1.01); // samples near the apex
  EXPECT_NEAR(y1, 5.0, 1e-12);

  // Apex inside, no crossing: [-100, 100]; whole domain the same.
  Bnd_Box anOpen = box3(0, -1, -1, 5, 1, 1);
  anOpen.OpenXmax();
  anOpen.OpenYmin();
  anOpen.OpenYmax();
  aTool.HyprBox(aH, anOpen, anOut);
  ASSERT_EQ(aTool.NbSegments(), 1);
  EXPECT_EQ(aTool.BeginParam(1), -100.0);
  EXPECT_EQ(aTool.EndParam(1), 100.0);
  Bnd_Box aWhole;
  aWhole.SetWhole();
  aTool.HyprBox(aH, aWhole, anOut);
  EXPECT_EQ(aTool.EndParam(1), 100.0);
  EXPECT_TRUE(anOut.IsWhole());

  // The parabola (0.5 + u, 0.5, u^2) through the slab z in [0.03, 0.05] of
  // the unit square: u in [-sqrt 0.05, -sqrt 0.03] and [sqrt 0.03, sqrt 0.05],
  // around the points u = -0.2 and 0.2 where it meets z = 0.04.
  const gp_Parab aP(gp_Ax2(gp_Pnt(0.5, 0.5, 0), gp_Dir(0, 1, 0), gp_Dir(0, 0, 1)), 0.25);
  ASSERT_NEAR(ElCLib::Value(0.2, aP).Distance(gp_Pnt(0.7, 0.5, 0.04)), 0.0, 1e-15);
  aTool.ParabBox(aP, box3(0, 0, 0.03, 1, 1, 0.05), anOut);
  ASSERT_EQ(aTool.NbSegments(), 2);
  EXPECT_NEAR(aTool.BeginParam(1), -std::sqrt(0.05), 1e-12);
  EXPECT_NEAR(aTool.EndParam(1), -std::sqrt(0.03), 1e-12);
  EXPECT_NEAR(aTool.BeginParam(2), std::sqrt(0.03), 1e-12);
  EXPECT_NEAR(aTool.EndParam(2), std::sqrt(0.05), 1e-12);
  anOut.Get(x0, y0, z0, x1, y1, z1);
  EXPECT_NEAR(z0, 0.03, 1e-12);
  EXPECT_NEAR(z1, 0.05, 1e-12);
  aTool.ParabBox(aP, aWhole, anOut);
  ASSERT_EQ(aTool.NbSegments(), 1);
  EXPECT_EQ(aTool.BeginParam(1), -INF);
  aTool.ParabBox(aP, box3(5, 5, 5, 6, 6, 6), anOut);
  EXPECT_EQ(aTool.NbSegments(), 0);
  EXPECT_TRUE(anOut.IsVoid());
}

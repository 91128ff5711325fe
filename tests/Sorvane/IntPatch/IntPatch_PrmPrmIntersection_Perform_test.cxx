#include <IntPatch_PrmPrmIntersection.hxx>

#include "IntPatch_PrmPrmFixtures.hxx"

#include <IntPatch_WLine.hxx>
#include <StdFail_NotDone.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace IntPatch_PrmPrmFixtures;

namespace
{
const double theTangTol = 1e-6, theEps = 1e-6, theDefl = 0.01, theStep = 0.05;

// z = 0.1 + 0.5 u + 0.2 u^2 v + 0.2 v^3 over [0, 1]^2.
Polynomial slope()
{
  return Polynomial{{{0.1, 0., 0., 0.2}, {0.5, 0., 0., 0.}, {0., 0.2, 0., 0.}}};
}

// The plane z = c over [-0.5, 1.5]^2.
Handle(Adaptor3d_HSurface) flat(const double c)
{
  return graph(Polynomial{{{c}}}, 1, 1, -0.5, 1.5, -0.5, 1.5);
}

// 16 u (1 - u) v (1 - v): a dome of height 1 over [0, 1]^2.
Polynomial dome()
{
  return Polynomial{{{0., 0., 0.}, {0., 16., -16.}, {0., -16., 16.}}};
}

// 64 u (1 - u) (u - 1/2)^2 4 v (1 - v): two domes of height 1, at
// u = 1/2 -+ 1/sqrt(8), v = 1/2.
Polynomial twoDomes()
{
  // 64 u (1 - u) (u - 1/2)^2 = 16 u - 80 u^2 + 128 u^3 - 64 u^4.
  const double h[5] = {0., 16., -80., 128., -64.};
  Polynomial   f;
  f.a.assign(5, std::vector<double>(3, 0.));
  for (int i = 0; i < 5; ++i)
  {
    f.a[i][1] = 4. * h[i];
    f.a[i][2] = -4. * h[i];
  }
  return f;
}

struct Result
{
  IntPatch_PrmPrmIntersection I;
  std::vector<Handle(IntPatch_WLine)> lines;
};

void perform(IntPatch_PrmPrmIntersection& I, const Handle(Adaptor3d_HSurface)& S1,
             const Handle(Adaptor3d_HSurface)& S2, const double theStepValue = theStep, const bool theClear = true,
             Handle(Adaptor3d_TopolTool) D1 = nullptr, Handle(Adaptor3d_TopolTool) D2 = nullptr)
{
  if (D1.IsNull())
    D1 = new Adaptor3d_TopolTool(S1);
  if (D2.IsNull())
    D2 = new Adaptor3d_TopolTool(S2);
  I.Perform(S1, D1, S2, D2, theTangTol, theEps, theDefl, theStepValue, theClear);
}

Handle(IntPatch_WLine) wline(const IntPatch_PrmPrmIntersection& I, const int i)
{
  Handle(IntPatch_WLine) L = Handle(IntPatch_WLine)::DownCast(I.Line(i));
  EXPECT_FALSE(L.IsNull());
  return L;
}

// Whether the line is closed: its ends at one 3D point.
bool isClosed(const Handle(IntPatch_WLine)& L, const double tol)
{
  return L->PointAt(1).Value().Distance(L->PointAt(L->PointCount()).Value()) < tol;
}

// The largest |f(u1, v1) - c| over the line's points.
double offLevel(const Handle(IntPatch_WLine)& L, const Polynomial& f, const double c)
{
  double d = 0.;
  for (int i = 1; i <= L->PointCount(); ++i)
  {
    double u1, v1;
    L->PointAt(i).ParametersOnS1(u1, v1);
    d = std::max(d, std::abs(f(u1, v1) - c));
  }
  return d;
}

// A domain that reports a dense sampling, so that the voxel grid gives
// the start points.
class DenseTool : public Adaptor3d_TopolTool
{
public:
  explicit DenseTool(const Handle(Adaptor3d_HSurface)& S)
      : Adaptor3d_TopolTool(S)
  {
  }
  Standard_Integer NbSamplesU() override { return 60; }
  Standard_Integer NbSamplesV() override { return 60; }
};
} // namespace

// A graph patch against a plane: one line, on both surfaces and on the
// level curve found by bisection, from the side v = 0 to the side v = 1.
TEST(IntPatch_PrmPrmIntersection_Perform, GraphAgainstPlane)
{
  const Polynomial           f  = slope();
  Handle(Adaptor3d_HSurface) S1 = graph(f, 3, 3, 0., 1., 0., 1.), S2 = flat(0.5);
  IntPatch_PrmPrmIntersection I;
  perform(I, S1, S2);
  ASSERT_TRUE(I.IsDone());
  ASSERT_FALSE(I.IsEmpty());
  ASSERT_EQ(I.NbLines(), 1);
  Handle(IntPatch_WLine) L = wline(I, 1);
  EXPECT_LT(offSurfaces(L, S1, S2), 1e-5);
  double vMin = 1., vMax = 0.;
  for (int i = 1; i <= L->PointCount(); ++i)
  {
    double u1, v1;
    L->PointAt(i).ParametersOnS1(u1, v1);
    const double u = bisect([&](const double x) { return f(x, v1) - 0.5; }, 0., 1.);
    EXPECT_NEAR(u1, u, 1e-4) << i;
    vMin = std::min(vMin, v1);
    vMax = std::max(vMax, v1);
  }
  EXPECT_NEAR(vMin, 0., 1e-6);
  EXPECT_NEAR(vMax, 1., 1e-6);
  double u1, v1;
  L->PointAt(1).ParametersOnS1(u1, v1);
  EXPECT_TRUE(onUnitBoundary(u1, v1, 1e-6));
  L->PointAt(L->PointCount()).ParametersOnS1(u1, v1);
  EXPECT_TRUE(onUnitBoundary(u1, v1, 1e-6));
  // Both ends are vertices.
  ASSERT_GE(L->VertexCount(), 2);
}

// Two crossing graph patches on different rectangles: the curve
// F1(x, y) = F2(x, y) is found by bisection along x for each y.
TEST(IntPatch_PrmPrmIntersection_Perform, CrossingGraphs)
{
  const Polynomial f{{{0.3, 0., -0.2}, {0.4, 0.1}}};
  const Polynomial g{{{0.55, 0., 0., 0.2}, {-0.3}, {0., 0.1}}};
  auto             F1 = [&](const double x, const double y) { return f(x, y); };
  auto             F2 = [&](const double x, const double y) { return g((x + 0.25) / 1.5, (y + 0.25) / 1.5); };
  Handle(Adaptor3d_HSurface) S1 = graph(f, 3, 3, 0., 1., 0., 1.);
  Handle(Adaptor3d_HSurface) S2 = graph(g, 3, 3, -0.25, 1.25, -0.25, 1.25);
  IntPatch_PrmPrmIntersection I;
  perform(I, S1, S2);
  ASSERT_TRUE(I.IsDone());
  ASSERT_EQ(I.NbLines(), 1);
  Handle(IntPatch_WLine) L = wline(I, 1);
  EXPECT_LT(offSurfaces(L, S1, S2), 1e-5);
  double yMin = 1., yMax = 0.;
  for (int i = 1; i <= L->PointCount(); ++i)
  {
    const gp_Pnt& P = L->PointAt(i).Value();
    const double  x = bisect([&](const double t) { return F1(t, P.Y()) - F2(t, P.Y()); }, 0., 1.);
    EXPECT_NEAR(P.X(), x, 1e-4) << i;
    yMin = std::min(yMin, P.Y());
    yMax = std::max(yMax, P.Y());
  }
  // From boundary to boundary of the smaller patch.
  EXPECT_NEAR(yMin, 0., 1e-6);
  EXPECT_NEAR(yMax, 1., 1e-6);
}

// A dome cut by a plane: one closed loop; two domes: two.
TEST(IntPatch_PrmPrmIntersection_Perform, ClosedLoops)
{
  {
    const Polynomial           f  = dome();
    Handle(Adaptor3d_HSurface) S1 = graph(f, 2, 2, 0., 1., 0., 1.), S2 = flat(0.5);
    IntPatch_PrmPrmIntersection I;
    perform(I, S1, S2);
    ASSERT_TRUE(I.IsDone());
    ASSERT_EQ(I.NbLines(), 1);
    Handle(IntPatch_WLine) L = wline(I, 1);
    EXPECT_TRUE(isClosed(L, 1e-5));
    EXPECT_LT(offSurfaces(L, S1, S2), 1e-5);
    EXPECT_LT(offLevel(L, f, 0.5), 1e-5);
    // On v = 1/2 the loop crosses u = 1/2 -+ sqrt(1/8).
    double uMin = 1., uMax = 0.;
    for (int i = 1; i <= L->PointCount(); ++i)
    {
      double u1, v1;
      L->PointAt(i).ParametersOnS1(u1, v1);
      uMin = std::min(uMin, u1);
      uMax = std::max(uMax, u1);
    }
    EXPECT_NEAR(uMin, 0.5 - std::sqrt(0.125), 1e-3);
    EXPECT_NEAR(uMax, 0.5 + std::sqrt(0.125), 1e-3);
  }
  {
    const Polynomial           f  = twoDomes();
    Handle(Adaptor3d_HSurface) S1 = graph(f, 4, 2, 0., 1., 0., 1.), S2 = flat(0.5);
    IntPatch_PrmPrmIntersection I;
    perform(I, S1, S2);
    ASSERT_TRUE(I.IsDone());
    ASSERT_EQ(I.NbLines(), 2);
    double aCentres[2];
    for (int l = 1; l <= 2; ++l)
    {
      Handle(IntPatch_WLine) L = wline(I, l);
      EXPECT_TRUE(isClosed(L, 1e-5)) << l;
      EXPECT_LT(offSurfaces(L, S1, S2), 1e-5) << l;
      EXPECT_LT(offLevel(L, f, 0.5), 1e-5) << l;
      double u1, v1;
      L->PointAt(1).ParametersOnS1(u1, v1);
      aCentres[l - 1] = u1;
    }
    // One loop around each dome.
    EXPECT_TRUE((aCentres[0] < 0.5) != (aCentres[1] < 0.5));
  }
}

// Surfaces apart, a Step of 0, and the accessors before any Perform.
TEST(IntPatch_PrmPrmIntersection_Perform, NothingFound)
{
  IntPatch_PrmPrmIntersection I;
  EXPECT_FALSE(I.IsDone());
  EXPECT_THROW(I.NbLines(), StdFail_NotDone);
  EXPECT_THROW(I.IsEmpty(), StdFail_NotDone);
  Handle(Adaptor3d_HSurface) S1 = graph(slope(), 3, 3, 0., 1., 0., 1.);
  perform(I, S1, flat(5.));
  ASSERT_TRUE(I.IsDone());
  EXPECT_TRUE(I.IsEmpty());
  EXPECT_EQ(I.NbLines(), 0);

  perform(I, S1, flat(0.5), 0.);
  ASSERT_TRUE(I.IsDone());
  EXPECT_TRUE(I.IsEmpty());
  EXPECT_EQ(I.NbLines(), 0);
}

// Without clearing, a second call keeps the earlier line and marches
// nothing along it again.
TEST(IntPatch_PrmPrmIntersection_Perform, KeepsEarlierLines)
{
  Handle(Adaptor3d_HSurface)  S1 = graph(slope(), 3, 3, 0., 1., 0., 1.), S2 = flat(0.5);
  IntPatch_PrmPrmIntersection I;
  perform(I, S1, S2);
  ASSERT_EQ(I.NbLines(), 1);
  const Handle(IntPatch_Line) aFirst = I.Line(1);
  perform(I, S1, S2, theStep, false);
  ASSERT_TRUE(I.IsDone());
  EXPECT_TRUE(I.IsEmpty());
  ASSERT_EQ(I.NbLines(), 1);
  EXPECT_EQ(I.Line(1), aFirst);
}

// Patches touching at one point: the call ends, and whatever it reports
// lies on both surfaces.
TEST(IntPatch_PrmPrmIntersection_Perform, TouchingPatches)
{
  const Polynomial           f{{{0.5, -1., 1.}, {-1.}, {1.}}}; // (u - 1/2)^2 + (v - 1/2)^2
  Handle(Adaptor3d_HSurface) S1 = graph(f, 2, 2, 0., 1., 0., 1.), S2 = flat(0.);
  IntPatch_PrmPrmIntersection I;
  perform(I, S1, S2);
  ASSERT_TRUE(I.IsDone());
  for (int l = 1; l <= I.NbLines(); ++l)
    EXPECT_LT(offSurfaces(wline(I, l), S1, S2), 1e-4) << l;
}

// A densely sampled domain takes its start points from the voxel grid;
// earlier lines are dropped even when the call does not ask to clear.
TEST(IntPatch_PrmPrmIntersection_Perform, GridMethod)
{
  const Polynomial           f  = slope();
  Handle(Adaptor3d_HSurface) S1 = graph(f, 3, 3, 0., 1., 0., 1.), S2 = flat(0.5);
  IntPatch_PrmPrmIntersection I;
  perform(I, S1, S2);
  ASSERT_EQ(I.NbLines(), 1);
  const Handle(IntPatch_Line) anEarlier = I.Line(1);
  perform(I, S1, S2, theStep, false, new DenseTool(S1), new DenseTool(S2));
  ASSERT_TRUE(I.IsDone());
  ASSERT_GE(I.NbLines(), 1);
  for (int l = 1; l <= I.NbLines(); ++l)
  {
    EXPECT_NE(I.Line(l), anEarlier);
    Handle(IntPatch_WLine) L = wline(I, l);
    EXPECT_LT(offSurfaces(L, S1, S2), 1e-5) << l;
    EXPECT_LT(offLevel(L, f, 0.5), 1e-5) << l;
  }
}

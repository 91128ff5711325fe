#include <IntPatch_PrmPrmIntersection.hxx>

#include "IntPatch_PrmPrmFixtures.hxx"

#include <Geom_Plane.hxx>
#include <IntPatch_WLine.hxx>
#include <StdFail_NotDone.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace IntPatch_PrmPrmFixtures;

namespace
{
const double theTangTol = 1e-6, theEps = 1e-6, theDefl = 0.01, theStep = 0.05;

// 16 u (1 - u) v (1 - v): a dome of height 1 over [0, 1]^2.
Polynomial dome()
{
  return Polynomial{{{0., 0., 0.}, {0., 16., -16.}, {0., -16., 16.}}};
}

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
  for (int i = 1; i <= L->PointCount(); ++i)
  {
    double u1, v1;
    L->PointAt(i).ParametersOnS1(u1, v1);
    const double u = bisect([&](const double x) { return f(x, v1) - 0.5; }, 0., 1.);
    EXPECT_NEAR(u1, u, 1e-4) << i;
  }
  double vMin, vMax;
  parameterRange(L, 1, vMin, vMax);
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
  for (int i = 1; i <= L->PointCount(); ++i)
  {
    const gp_Pnt& P = L->PointAt(i).Value();
    const double  x = bisect([&](const double t) { return F1(t, P.Y()) - F2(t, P.Y()); }, 0., 1.);
    EXPECT_NEAR(P.X(), x, 1e-4) << i;
  }
  // From boundary to boundary of the smaller patch (y = v1 on it).
  double yMin, yMax;
  parameterRange(L, 1, yMin, yMax);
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
    double uMin, uMax;
    parameterRange(L, 0, uMin, uMax);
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

// Null or negative tolerances and an unbounded plane: the call ends, and
// whatever it reports lies on both surfaces.
TEST(IntPatch_PrmPrmIntersection_Perform, DegenerateInput)
{
  Handle(Adaptor3d_HSurface) S1 = graph(slope(), 3, 3, 0., 1., 0., 1.);
  const double               aTols[][3] = {{0., 0., 0.}, {-1e-6, -1e-6, -0.01}, {1e-6, 0., 0.01}};
  for (const auto& t : aTols)
  {
    Handle(Adaptor3d_HSurface)  S2 = flat(0.5);
    IntPatch_PrmPrmIntersection I;
    I.Perform(S1, new Adaptor3d_TopolTool(S1), S2, new Adaptor3d_TopolTool(S2), t[0], t[1], t[2], theStep);
    if (!I.IsDone())
      continue;
    for (int l = 1; l <= I.NbLines(); ++l)
      EXPECT_LT(offSurfaces(wline(I, l), S1, S2), 1e-4) << t[0] << " " << l;
  }
  Handle(Adaptor3d_HSurface) anInfinite =
      new GeomAdaptor_HSurface(new Geom_Plane(gp_Pnt(0, 0, 0.5), gp_Dir(0, 0, 1)));
  IntPatch_PrmPrmIntersection I;
  perform(I, S1, anInfinite);
  if (I.IsDone())
  {
    for (int l = 1; l <= I.NbLines(); ++l)
      EXPECT_LT(offSurfaces(wline(I, l), S1, anInfinite), 1e-4) << l;
  }
}

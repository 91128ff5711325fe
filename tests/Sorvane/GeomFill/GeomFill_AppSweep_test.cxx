// The sections of a pipe fitted by one surface, checked against the exact
// tube: a cylinder along a line, a torus about a circle.
#include <GeomFill_AppSweep.hxx>

#include <Geom_BSplineSurface.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Line.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <gp_Ax2.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace
{
// Runs the sections of G through the approximation and rebuilds the result as a B-spline surface.
// Returns null when the approximation fails, so callers must test the handle before use.
Handle(Geom_BSplineSurface) fitted(GeomFill_SweepSectionGenerator& G, const bool Segments)
{
  // The sections must be computed first, because the line is built from their number.
  G.Perform();
  Handle(GeomFill_Line) L = new GeomFill_Line(G.NbSections());
  GeomFill_AppSweep     A(4, 8, 1e-7, 1e-7, 0, Standard_True);
  // The type of the third argument selects the overload: an integer for the segmented run, a
  // boolean for the one-pass run.
  if (Segments)
    A.Perform(L, G, 30);
  else
    A.Perform(L, G, Standard_True);
  // ASSERT macros cannot be used in a function that returns a value, hence the expectation
  // followed by an early return.
  EXPECT_TRUE(A.IsDone());
  if (!A.IsDone())
    return nullptr;
  double t3, t2;
  A.TolReached(t3, t2);
  // The segmented run drops the weight rows' error; the one-pass run keeps it.
  if (Segments)
  {
    EXPECT_EQ(t2, 0.0);
  }
  else
  {
    EXPECT_LT(t2, 1e-9);
  }
  int ud, vd, nu, nv, nku, nkv;
  // The shape must be read first: it gives the sizes of the arrays that Surface fills.
  A.SurfShape(ud, vd, nu, nv, nku, nkv);
  TColgp_Array2OfPnt      P(1, nu, 1, nv);
  TColStd_Array2OfReal    W(1, nu, 1, nv);
  TColStd_Array1OfReal    UK(1, nku), VK(1, nkv);
  TColStd_Array1OfInteger UM(1, nku), VM(1, nkv);
  A.Surface(P, W, UK, VK, UM, VM);
  return new Geom_BSplineSurface(P, W, UK, VK, UM, VM, ud, vd);
}

// Largest absolute value of F over 31 by 31 points, bounds included. F is a signed distance that
// vanishes on the exact surface.
double worst(const Handle(Geom_BSplineSurface)& S, const std::function<double(const gp_Pnt&)>& F)
{
  double u1, u2, v1, v2, e = 0;
  S->Bounds(u1, u2, v1, v2);
  for (int i = 0; i <= 30; ++i)
    for (int j = 0; j <= 30; ++j)
      e = std::max(e, std::abs(F(S->Value(u1 + (u2 - u1) * i / 30, v1 + (v2 - v1) * j / 30))));
  return e;
}
} // namespace

TEST(GeomFill_AppSweep, PipesOfACircleMatchTheExactTubes)
{
  for (bool segments : {false, true})
  {
    SCOPED_TRACE(segments);
    Handle(Geom_Curve) Line = new Geom_TrimmedCurve(new Geom_Line(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), 0, 10);
    GeomFill_SweepSectionGenerator G1(Line, 1.0);
    Handle(Geom_BSplineSurface)    S1 = fitted(G1, segments);
    ASSERT_FALSE(S1.IsNull());
    EXPECT_LT(worst(S1, [](const gp_Pnt& P) { return std::hypot(P.X(), P.Y()) - 1.0; }), 1e-6);
    double u1, u2, v1, v2;
    S1->Bounds(u1, u2, v1, v2);
    EXPECT_NEAR(v1, 0.0, 1e-12);
    EXPECT_NEAR(v2, 10.0, 1e-12);
    // Beyond the shape, v must follow the parameter of the path: v = 4 lies at height 4.
    EXPECT_NEAR(S1->Value(u1, 4.0).Z(), 4.0, 1e-6);

    Handle(Geom_Curve) Arc =
        new Geom_TrimmedCurve(new Geom_Circle(gp_Ax2(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), 5.0), 0, M_PI);
    GeomFill_SweepSectionGenerator G2(Arc, 1.0);
    Handle(Geom_BSplineSurface)    S2 = fitted(G2, segments);
    ASSERT_FALSE(S2.IsNull());
    // Distance to the tube of radius 1 about a circle of radius 5: at (6, 0, 0) it is |6 - 5| - 1
    // = 0.
    EXPECT_LT(worst(S2, [](const gp_Pnt& P) { return std::hypot(std::hypot(P.X(), P.Y()) - 5.0, P.Z()) - 1.0; }),
              1e-5);
  }
}

TEST(GeomFill_AppSweep, ClosedPathThroughItsMiddleIsSampledByKnots)
{
  // A figure eight whose middle point is its end point: no length scale
  // for the deflection sampling, 21 sections per span.
  TColgp_Array1OfPnt Pp(1, 5);
  // At the middle the poles 2 and 4 have equal weights, 4/16, and cancel, which puts the point at
  // the origin.
  Pp(1) = Pp(3) = Pp(5) = gp_Pnt(0, 0, 0);
  Pp(2)                 = gp_Pnt(1, 1, 0);
  Pp(4)                 = gp_Pnt(-1, -1, 0);
  TColStd_Array1OfReal    K(1, 2);
  TColStd_Array1OfInteger M(1, 2);
  K(1) = 0, K(2) = 1, M(1) = M(2) = 5;
  Handle(Geom_BSplineCurve) Path = new Geom_BSplineCurve(Pp, K, M, 4);
  ASSERT_LT(Path->Value(0.5).Distance(gp_Pnt(0, 0, 0)), 1e-15);
  GeomFill_SweepSectionGenerator G(Path, Handle(Geom_Curve)(new Geom_Circle(gp_Ax2(), 0.1)));
  G.Perform();
  // The path has two knots and so one span.
  EXPECT_EQ(G.NbSections(), 21);
}

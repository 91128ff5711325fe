/*
 * Checks bounding boxes of lines, conics, quadrics and free-form shapes by building a box, then
 * sampling the shape itself and requiring the samples to lie inside. Where the box has a known
 * closed form, its sides are compared with exact numbers instead. For surfaces the sampling helper
 * also returns the extent of its samples, which the width and slack helpers then use to limit how
 * much too large the box may be. Boxes grow with every Add and keep their gap, so a box used for a
 * second call still carries the effect of the first.
 */
#include <BndLib.hxx>
#include <BndLib_Add2dCurve.hxx>
#include <BndLib_Add3dCurve.hxx>
#include <BndLib_AddSurface.hxx>

#include <Bnd_Box.hxx>
#include <Bnd_Box2d.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <GeomAdaptor_Surface.hxx>
#include <ElCLib.hxx>
#include <ElSLib.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_Circle.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_BezierSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_OffsetSurface.hxx>
#include <Geom_Plane.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_BezierCurve.hxx>
#include <Geom2d_Circle.hxx>
#include <Geom2d_OffsetCurve.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <Standard_Failure.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TColgp_Array1OfPnt2d.hxx>
#include <TColgp_Array2OfPnt.hxx>
#include <gp_Circ.hxx>
#include <gp_Cone.hxx>
#include <gp_Elips.hxx>
#include <gp_Hypr.hxx>
#include <gp_Lin.hxx>
#include <gp_Parab.hxx>
#include <gp_Parab2d.hxx>
#include <gp_Sphere.hxx>
#include <gp_Torus.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace
{
const double PI = M_PI;

// Six sides in one value, used both for a box and for the span of a set of samples, so that the
// two can be compared side by side.
struct Extent
{
  double x1, y1, z1, x2, y2, z2;
};

Extent extentOf(const Bnd_Box& B)
{
  Extent e;
  B.Get(e.x1, e.y1, e.z1, e.x2, e.y2, e.z2);
  return e;
}

// Every point of a dense sample of f over [a, b] lies in B (up to rounding).
void expectContains(const Bnd_Box& B, const std::function<gp_Pnt(double)>& f, double a, double b, int n = 2000)
{
  const Extent e = extentOf(B);
  // The allowance grows with the box, since rounding errors grow with the coordinates: a box of 2
  // by 2 by 0 gets 5e-12.
  const double eps = 1e-12 * (1.0 + std::abs(e.x2 - e.x1) + std::abs(e.y2 - e.y1) + std::abs(e.z2 - e.z1));
  for (int i = 0; i <= n; ++i)
  {
    const gp_Pnt p = f(a + (b - a) * i / n);
    // ASSERT leaves only this helper, at the first point outside; the calling test goes on with
    // its next check.
    ASSERT_TRUE(p.X() >= e.x1 - eps && p.X() <= e.x2 + eps && p.Y() >= e.y1 - eps && p.Y() <= e.y2 + eps
                && p.Z() >= e.z1 - eps && p.Z() <= e.z2 + eps)
      << "sample " << i << " at (" << p.X() << ", " << p.Y() << ", " << p.Z() << ")";
  }
}

// The same for a surface over a rectangle; also gives the samples' extent.
Extent expectContainsPatch(const Bnd_Box& B, const std::function<gp_Pnt(double, double)>& f, double u1, double u2,
                           double v1, double v2, int n = 200)
{
  const Extent e = extentOf(B);
  // The sides start inverted, so the first sample replaces all six of them.
  Extent       s{1e300, 1e300, 1e300, -1e300, -1e300, -1e300};
  const double eps = 1e-12 * (1.0 + std::abs(e.x2 - e.x1) + std::abs(e.y2 - e.y1) + std::abs(e.z2 - e.z1));
  for (int i = 0; i <= n; ++i)
    for (int j = 0; j <= n; ++j)
    {
      const gp_Pnt p = f(u1 + (u2 - u1) * i / n, v1 + (v2 - v1) * j / n);
      // EXPECT is needed here because the fatal ASSERT macros work only in functions returning
      // void, and this one returns the extent.
      EXPECT_TRUE(p.X() >= e.x1 - eps && p.X() <= e.x2 + eps && p.Y() >= e.y1 - eps && p.Y() <= e.y2 + eps
                  && p.Z() >= e.z1 - eps && p.Z() <= e.z2 + eps)
        << "sample (" << i << ", " << j << ")";
      s.x1 = std::min(s.x1, p.X()); s.y1 = std::min(s.y1, p.Y()); s.z1 = std::min(s.z1, p.Z());
      s.x2 = std::max(s.x2, p.X()); s.y2 = std::max(s.y2, p.Y()); s.z2 = std::max(s.z2, p.Z());
    }
  return s;
}

// The box is at most theFactor times as wide as the extent s on every axis.
void expectWithinFactor(const Bnd_Box& B, const Extent& s, double theFactor)
{
  // Only widths are compared, so this check means little without a containment check on the same
  // box. The added 1e-9 keeps the limit usable on an axis where the samples have no width.
  const Extent e = extentOf(B);
  EXPECT_LE(e.x2 - e.x1, theFactor * (s.x2 - s.x1) + 1e-9);
  EXPECT_LE(e.y2 - e.y1, theFactor * (s.y2 - s.y1) + 1e-9);
  EXPECT_LE(e.z2 - e.z1, theFactor * (s.z2 - s.z1) + 1e-9);
}

// The box exceeds the extent s by at most theSlack on every side.
void expectTight(const Bnd_Box& B, const Extent& s, double theSlack)
{
  // The samples can fall short of the true extent, so theSlack has to cover the sampling step as
  // well as the excess of the box.
  const Extent e = extentOf(B);
  EXPECT_LE(s.x1 - e.x1, theSlack); EXPECT_LE(e.x2 - s.x2, theSlack);
  EXPECT_LE(s.y1 - e.y1, theSlack); EXPECT_LE(e.y2 - s.y2, theSlack);
  EXPECT_LE(s.z1 - e.z1, theSlack); EXPECT_LE(e.z2 - s.z2, theSlack);
}

// The normal has a component on every axis, so circles in this frame are tilted against all three
// coordinate planes. The X direction is already perpendicular to it (2 - 2 + 0 = 0).
const gp_Ax2 OBLIQUE(gp_Pnt(1.0, -2.0, 0.5), gp_Dir(1.0, 2.0, 2.0), gp_Dir(2.0, -1.0, 0.0));
// This is a large finite number, the value of Precision::Infinite(), and not the floating-point
// infinity; arithmetic on it gives no NaN.
const double INF = 2e100;
} // namespace

TEST(BndLibLine, OpensTheSidesTheLineRunsTo)
{
  { // Along -X on (-inf, 0]: the line runs to x = +inf.
    Bnd_Box B;
    // Here x = -u, so the lower parameter end opens the upper x side and u = 0 leaves the lower
    // side closed at x = 0. That is why the point at x = -1 is outside.
    BndLib::Add(gp_Lin(gp_Pnt(0, 1, 2), gp_Dir(-1, 0, 0)), -INF, 0.0, 0.0, B);
    EXPECT_TRUE(B.IsOpenXmax());
    EXPECT_FALSE(B.IsOpenXmin());
    EXPECT_FALSE(B.IsOpenYmin() || B.IsOpenYmax() || B.IsOpenZmin() || B.IsOpenZmax());
    EXPECT_FALSE(B.IsOut(gp_Pnt(1e50, 1, 2)));
    EXPECT_TRUE(B.IsOut(gp_Pnt(-1, 1, 2)));
  }
  { // Whole oblique line: all six sides.
    Bnd_Box B;
    BndLib::Add(gp_Lin(gp_Pnt(0, 0, 0), gp_Dir(1, -1, 1)), -INF, INF, 0.0, B);
    EXPECT_TRUE(B.IsWhole());
  }
  { // Whole line along Y: only the Y sides, and x, z keep the line's values.
    Bnd_Box B;
    // The bounds are given in descending order, and the result must be the same as for an
    // ascending range. The tolerance of 0.5 then widens the closed sides: x from 3 to 2.5 below, z
    // from 4 to 4.5 above.
    BndLib::Add(gp_Lin(gp_Pnt(3, 0, 4), gp_Dir(0, 1, 0)), INF, -INF, 0.5, B);
    EXPECT_TRUE(B.IsOpenYmin() && B.IsOpenYmax());
    EXPECT_FALSE(B.IsOpenXmin() || B.IsOpenXmax() || B.IsOpenZmin() || B.IsOpenZmax());
    const Extent e = extentOf(B);
    EXPECT_DOUBLE_EQ(e.x1, 2.5);
    EXPECT_DOUBLE_EQ(e.z2, 4.5);
  }
  { // Both ends at the same infinity.
    Bnd_Box B;
    EXPECT_THROW(BndLib::Add(gp_Lin(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0)), INF, INF, 0.0, B), Standard_Failure);
    EXPECT_THROW(BndLib::Add(gp_Parab(OBLIQUE, 1.0), -INF, -INF, 0.0, B), Standard_Failure);
    // The refused calls must not have added anything to the box.
    EXPECT_TRUE(B.IsVoid());
    try
    {
      BndLib::Add(gp_Hypr(OBLIQUE, 2.0, 1.0), -INF, -INF, 0.0, B);
    }
    catch (const Standard_Failure& f)
    {
      EXPECT_STREQ(f.GetMessageString(), "BndLib::bad parameter");
    }
  }
}

TEST(BndLibConic, CircleBoxesInClosedForm)
{
  const gp_Circ C(gp_Ax2(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1), gp_Dir(1, 0, 0)), 1.0);
  Bnd_Box       B;
  BndLib::Add(C, 0.0, B);
  Extent e = extentOf(B);
  EXPECT_DOUBLE_EQ(e.x1, -1.0); EXPECT_DOUBLE_EQ(e.x2, 1.0);
  EXPECT_DOUBLE_EQ(e.y1, -1.0); EXPECT_DOUBLE_EQ(e.y2, 1.0);
  EXPECT_DOUBLE_EQ(e.z1, 0.0); EXPECT_DOUBLE_EQ(e.z2, 0.0);

  // Quarter arc: the polygon circumscribes it, its corners at 1 / cos(Pi/8).
  Bnd_Box Q;
  BndLib::Add(C, 0.0, PI / 2, 0.0, Q);
  e = extentOf(Q);
  // The factor is about 1.0824, so this box reaches some 8 percent beyond the arc's own maximum of
  // 1, while the lower sides stay at 0.
  const double r = 1.0 / std::cos(PI / 8);
  EXPECT_NEAR(e.x1, 0.0, 1e-15); EXPECT_NEAR(e.x2, r, 1e-15);
  EXPECT_NEAR(e.y1, 0.0, 1e-15); EXPECT_NEAR(e.y2, r, 1e-15);
}

TEST(BndLibConic, ArcsAndOpenConicArcsContainTheirPoints)
{
  const gp_Circ  C(OBLIQUE, 2.0);
  const gp_Elips E(OBLIQUE, 3.0, 1.0);
  const gp_Hypr  H(OBLIQUE, 2.0, 1.5);
  const gp_Parab P(OBLIQUE, 0.7);
  // The ranges include a reversed one (7.0 to 6.0), ranges many turns away from zero and one of
  // 6.5, which is more than a whole turn.
  struct Case
  {
    double u1, u2;
  } cases[] = {{0.0, PI / 2}, {7.0, 6.0}, {-1.0, 2.0}, {1.0, 2.0}, {-30.1, -29.9}, {0.2, 0.25}, {-3.0, 3.0},
               {5.5, 12.0}, {-1e4, -1e4 + 0.3}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(testing::Message() << c.u1 << " .. " << c.u2);
    // The box functions get the bounds as listed, reversed or not; only the sampling uses the
    // sorted pair.
    const double lo = std::min(c.u1, c.u2), hi = std::max(c.u1, c.u2);
    Bnd_Box      BC, BE, BH, BP;
    BndLib::Add(C, c.u1, c.u2, 0.0, BC);
    BndLib::Add(E, c.u1, c.u2, 0.0, BE);
    expectContains(BC, [&](double u) { return ElCLib::Value(u, C); }, lo, hi);
    expectContains(BE, [&](double u) { return ElCLib::Value(u, E); }, lo, hi);
    // Hyperbola points grow like cosh u, which overflows a double for |u| above about 710, so the
    // range near -1e4 is left to the circle and the ellipse. The one near -30 stays in, with
    // coordinates of the order of 1e13.
    if (hi - lo < 10.0 && std::abs(lo) < 50.0)
    {
      BndLib::Add(H, c.u1, c.u2, 0.0, BH);
      BndLib::Add(P, c.u1, c.u2, 0.0, BP);
      expectContains(BH, [&](double u) { return ElCLib::Value(u, H); }, lo, hi);
      expectContains(BP, [&](double u) { return ElCLib::Value(u, P); }, lo, hi);
    }
  }
}

TEST(BndLibConic, OpenConicWithInfiniteEnd)
{
  // x = u^2 / 4 on the Y axis side: y from -inf grows on both... the
  // parabola along +X opens Xmax, and Ymin for u -> -inf only.
  const gp_Parab P(gp_Ax2(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1), gp_Dir(1, 0, 0)), 1.0);
  Bnd_Box        B;
  // The finite end u = 1 gives the point (0.25, 1). The lower x side must still be 0 and not 0.25,
  // because the vertex at u = 0 lies inside the range.
  BndLib::Add(P, -INF, 1.0, 0.0, B);
  EXPECT_TRUE(B.IsOpenXmax());
  EXPECT_TRUE(B.IsOpenYmin());
  EXPECT_FALSE(B.IsOpenXmin() || B.IsOpenYmax());
  const Extent e = extentOf(B);
  EXPECT_NEAR(e.x1, 0.0, 1e-15); // the vertex bounds x from below
  EXPECT_NEAR(e.y2, 1.0, 1e-15);
}

TEST(BndLibSurface, CylinderAndConeWithInfiniteEnds)
{
  const gp_Ax3 Z(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1));
  {
    Bnd_Box B;
    // The radius does not depend on v, so infinite v opens the two sides along the axis and no
    // others; across it the box ends at 2, which puts x = 3 outside.
    BndLib::Add(gp_Cylinder(Z, 2.0), -INF, INF, 0.0, B);
    EXPECT_TRUE(B.IsOpenZmin() && B.IsOpenZmax());
    EXPECT_FALSE(B.IsOpenXmin() || B.IsOpenXmax() || B.IsOpenYmin() || B.IsOpenYmax());
    EXPECT_FALSE(B.IsOut(gp_Pnt(2, 0, 1e30)));
    EXPECT_TRUE(B.IsOut(gp_Pnt(3, 0, 0)));
  }
  {
    // The radius grows with v: the sides across the axis open as well.
    Bnd_Box B;
    // With u in [0, 1] the patch has no negative x or y, yet all four sides across the axis are
    // expected open: the box does not follow the angular range once the radius is unbounded.
    BndLib::Add(gp_Cone(Z, 0.3, 1.0), 0.0, 1.0, 0.0, INF, 0.0, B);
    EXPECT_TRUE(B.IsOpenZmax() && B.IsOpenXmin() && B.IsOpenXmax() && B.IsOpenYmin() && B.IsOpenYmax());
    EXPECT_FALSE(B.IsOpenZmin());
    EXPECT_FALSE(B.IsOut(ElSLib::Value(0.5, 1e20, gp_Cone(Z, 0.3, 1.0))));
  }
  {
    Bnd_Box B;
    EXPECT_THROW(BndLib::Add(gp_Cone(Z, 0.3, 1.0), INF, INF, 0.0, B), Standard_Failure);
  }
}

TEST(BndLibSurface, QuadricPatchesContainAndAreTight)
{
  const gp_Ax3      A(gp_Pnt(1, 2, 3), gp_Dir(1, 1, 2), gp_Dir(1, -1, 0));
  const gp_Sphere   S(A, 2.0);
  const gp_Torus    T(A, 3.0, 1.0);
  const gp_Cylinder Cy(A, 1.5);
  const gp_Cone     Co(A, 0.4, 1.0);
  // The same numbers serve all four surfaces, though v is an angle on the sphere and torus and a
  // length on the cylinder and cone. In the last row v = -3.5 lies beyond the sphere's pole, and
  // on the cone it passes the apex, as the radius 1 + v sin 0.4 is about -0.36 there.
  struct Case
  {
    double u1, u2, v1, v2;
  } cases[] = {{0.0, 2 * PI, -PI / 2, PI / 2}, {0.3, 1.9, -0.4, 0.9}, {-2.0, -1.7, 0.1, 0.2},
               {4.0, 9.0, -1.2, 1.3},        {0.1, 0.2, -3.5, 2.0}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(testing::Message() << c.u1 << " " << c.u2 << " " << c.v1 << " " << c.v2);
    // Sphere: containment with Tol = 0 and excess within the grid's sag.
    Bnd_Box BS;
    BndLib::Add(S, c.u1, c.u2, c.v1, c.v2, 0.0, BS);
    Extent s = expectContainsPatch(BS, [&](double u, double v) { return ElSLib::Value(u, v, S); }, c.u1, c.u2,
                                   c.v1, c.v2);
    // The u span is capped at one turn, because a longer range covers no new points.
    const double du = std::min(std::abs(c.u2 - c.u1), 2 * PI) / 10, dv = std::abs(c.v2 - c.v1) / 10;
    // An arc of radius 2 and angle d bulges 2 (1 - cos(d/2)) beyond its chord; the limit is twice
    // the sum of this for both directions. For the whole sphere du is 0.628 and dv is 0.314, which
    // allows about 0.245 on each side.
    expectTight(BS, s, 2.0 * 2.0 * (2.0 - std::cos(du / 2) - std::cos(dv / 2)) + 1e-9);

    // Torus and cylinder: polygons circumscribing circles (at most
    // 1 / cos(Pi/8) out) or the square around a whole turn (at most sqrt 2
    // wider in an oblique frame): within 1.7 times the extent.
    Bnd_Box BT;
    BndLib::Add(T, c.u1, c.u2, c.v1, c.v2, 0.0, BT);
    s = expectContainsPatch(BT, [&](double u, double v) { return ElSLib::Value(u, v, T); }, c.u1, c.u2, c.v1, c.v2);
    expectWithinFactor(BT, s, 1.7);

    Bnd_Box BC;
    BndLib::Add(Cy, c.u1, c.u2, c.v1, c.v2, 0.0, BC);
    s = expectContainsPatch(BC, [&](double u, double v) { return ElSLib::Value(u, v, Cy); }, c.u1, c.u2, c.v1,
                            c.v2);
    expectWithinFactor(BC, s, 1.7);

    Bnd_Box BK;
    BndLib::Add(Co, c.u1, c.u2, c.v1, c.v2, 0.0, BK);
    // For the cone only containment is checked; the returned extent is not used.
    expectContainsPatch(BK, [&](double u, double v) { return ElSLib::Value(u, v, Co); }, c.u1, c.u2, c.v1, c.v2);
  }
  // Axis-aligned quarter of a torus tube: sides beyond the true extent by at
  // most the circumscribing factor on R + r.
  {
    const gp_Torus T0(gp_Ax3(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), 3.0, 1.0);
    Bnd_Box        BT;
    BndLib::Add(T0, 0.0, PI / 2, 0.0, PI / 2, 0.0, BT);
    const Extent s = expectContainsPatch(BT, [&](double u, double v) { return ElSLib::Value(u, v, T0); }, 0.0,
                                         PI / 2, 0.0, PI / 2);
    // The outermost radius is 3 + 1 = 4. Applying the factor 1.0824 to the tube and then to the
    // sum gives about 4.419, so the slack is about 0.419.
    expectTight(BT, s, (3.0 + 1.0 / std::cos(PI / 8)) / std::cos(PI / 8) - 4.0 + 1e-9);
  }
  // The patch's tolerance: ten times Tol on every side.
  Bnd_Box B;
  // S has its gap checked with GetGap and not through the sides, which would mix it with the
  // shape's own size: 10 * 0.001 = 0.01.
  BndLib::Add(S, 0.0, 1.0, 0.0, 1.0, 0.001, B);
  EXPECT_GE(B.GetGap(), 0.01);
}

TEST(BndLib2dCurve, ConicsUnderTrimAndOffsetLayers)
{
  const Handle(Geom2d_Circle) C = new Geom2d_Circle(gp_Ax2d(gp_Pnt2d(0, 0), gp_Dir2d(1, 0)), 1.0);
  Bnd_Box2d                   B;
  BndLib_Add2dCurve::Add(C, 0.0, 2 * PI, 0.0, B);
  double x1, y1, x2, y2;
  B.Get(x1, y1, x2, y2);
  EXPECT_NEAR(x1, -1.0, 1e-15); EXPECT_NEAR(x2, 1.0, 1e-15);
  EXPECT_NEAR(y1, -1.0, 1e-15); EXPECT_NEAR(y2, 1.0, 1e-15);

  // An offset of 0.5 around a trimmed circle: a circle of radius 1.5 (the
  // normal (V.Y, -V.X) points outwards on a counter-clockwise circle);
  // over [0.3, 2.0] its box is exact: x from 1.5 cos 2 to 1.5 cos 0.3, y up to 1.5.
  Handle(Geom2d_Curve) aT = new Geom2d_TrimmedCurve(C, 0.0, 3.0);
  // The curve is a trim of an offset of a trim, so the circle is reached only if every layer is
  // unwrapped and the 0.5 is added to the radius on the way.
  Handle(Geom2d_Curve) aO = new Geom2d_TrimmedCurve(new Geom2d_OffsetCurve(aT, 0.5), 0.0, 3.0);
  Bnd_Box2d            BO;
  BndLib_Add2dCurve::Add(aO, 0.3, 2.0, 0.0, BO);
  BO.Get(x1, y1, x2, y2);
  EXPECT_NEAR(x1, 1.5 * std::cos(2.0), 1e-12); EXPECT_NEAR(x2, 1.5 * std::cos(0.3), 1e-12);
  // The lower y comes from the start of the range, since sin 0.3 (0.296) is less than sin 2
  // (0.909). The upper one is the full radius because Pi/2 lies inside the range.
  EXPECT_NEAR(y1, 1.5 * std::sin(0.3), 1e-12); EXPECT_NEAR(y2, 1.5, 1e-12);

  // A reversed range adds nothing; a single parameter adds one point.
  Bnd_Box2d BR;
  // This differs from BndLib::Add on 3D conics, which accepts descending bounds. The box stays
  // empty but keeps the tolerance as its gap, so the point x = -1 added next reads back as -1.1 to
  // -0.9.
  BndLib_Add2dCurve::Add(C, 2.0, 1.0, 0.1, BR);
  EXPECT_TRUE(BR.IsVoid());
  BndLib_Add2dCurve::Add(C, PI, PI, 0.0, BR);
  BR.Get(x1, y1, x2, y2);
  EXPECT_NEAR(x1, -1.1, 1e-15); EXPECT_NEAR(x2, -0.9, 1e-15); // the earlier gap of 0.1 stays
}

TEST(BndLib2dCurve, FreeFormCurvesContainTheirPoints)
{
  TColgp_Array1OfPnt2d aP(1, 4);
  aP(1) = gp_Pnt2d(0, 0); aP(2) = gp_Pnt2d(1, 3); aP(3) = gp_Pnt2d(3, -2); aP(4) = gp_Pnt2d(4, 1);
  const Handle(Geom2d_BezierCurve) aBz = new Geom2d_BezierCurve(aP);
  TColStd_Array1OfReal             aK(1, 2);
  aK(1) = 0.0; aK(2) = 2.0;
  TColStd_Array1OfInteger aM(1, 2);
  aM(1) = 4; aM(2) = 4;
  // With one span and both knots of multiplicity 4, this is the Bezier curve above run over [0, 2]
  // instead of [0, 1].
  const Handle(Geom2d_BSplineCurve) aBs = new Geom2d_BSplineCurve(aP, aK, aM, 3);
  // An offset curve has no poles of its own, so a box of the basis poles alone would not be enough
  // here.
  const Handle(Geom2d_Curve) anOff = new Geom2d_OffsetCurve(aBz, 0.3);
  struct Case
  {
    Handle(Geom2d_Curve) c;
    double               u1, u2;
  } cases[] = {{aBz, 0.0, 1.0}, {aBz, 0.2, 0.7}, {aBs, 0.5, 1.5}, {aBs, 0.0, 2.0}, {anOff, 0.0, 1.0},
               {anOff, 0.1, 0.4}};
  for (const Case& c : cases)
  {
    Bnd_Box2d B;
    BndLib_Add2dCurve::Add(c.c, c.u1, c.u2, 0.0, B);
    double x1, y1, x2, y2;
    B.Get(x1, y1, x2, y2);
    for (int i = 0; i <= 2000; ++i)
    {
      const gp_Pnt2d p = c.c->Value(c.u1 + (c.u2 - c.u1) * i / 2000);
      ASSERT_TRUE(p.X() >= x1 - 1e-12 && p.X() <= x2 + 1e-12 && p.Y() >= y1 - 1e-12 && p.Y() <= y2 + 1e-12)
        << i;
    }
  }
  // A range entirely beyond the B-spline's end keeps every pole.
  Bnd_Box2d B;
  // The curve ends at 2, so no span matches [5, 6]. The expected sides are those of the four
  // poles, x from 0 to 4 and y from -2 to 3, although the curve does not touch its two inner
  // poles.
  BndLib_Add2dCurve::Add(aBs, 5.0, 6.0, 0.0, B);
  double x1, y1, x2, y2;
  B.Get(x1, y1, x2, y2);
  EXPECT_DOUBLE_EQ(x1, 0.0); EXPECT_DOUBLE_EQ(x2, 4.0); EXPECT_DOUBLE_EQ(y1, -2.0); EXPECT_DOUBLE_EQ(y2, 3.0);
}

TEST(BndLib3dCurve, SampledCurvesContainTheirPoints)
{
  TColgp_Array1OfPnt aP(1, 5);
  for (int i = 1; i <= 5; ++i)
    aP(i) = gp_Pnt(i, std::sin(1.7 * i) * 3.0, (i % 2) ? 1.0 : -1.0);
  TColStd_Array1OfReal aK(1, 4);
  aK(1) = 0.0; aK(2) = 1.0; aK(3) = 2.5; aK(4) = 3.0;
  TColStd_Array1OfInteger aM(1, 4);
  // The sum 3 + 1 + 1 + 3 = 8 matches 5 poles plus degree 2 plus 1.
  aM(1) = 3; aM(2) = 1; aM(3) = 1; aM(4) = 3;
  const Handle(Geom_BSplineCurve) aBs = new Geom_BSplineCurve(aP, aK, aM, 2);
  const GeomAdaptor_Curve         aC(aBs);
  const double                    ranges[][2] = {{0.0, 3.0}, {0.4, 2.7}, {-1.0, 1.2}};
  for (const auto& r : ranges)
  {
    Bnd_Box B;
    BndLib_Add3dCurve::Add(aC, r[0], r[1], 0.0, B);
    // The third range starts at -1, before the first knot; sampling starts at 0 because
    // containment is required only where the spline is defined.
    expectContains(B, [&](double u) { return aBs->Value(u); }, std::max(r[0], 0.0), r[1]);
  }
  // A circle through the adaptor reaches the closed form.
  const Handle(Geom_Curve) aCirc = new Geom_Circle(gp_Ax2(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), 1.0);
  Bnd_Box                  B;
  // Without explicit bounds the adaptor's own range is used, a whole turn, so the sides must be
  // the radius itself and not the wider polygon of an arc.
  BndLib_Add3dCurve::Add(GeomAdaptor_Curve(aCirc), 0.0, B);
  const Extent e = extentOf(B);
  EXPECT_NEAR(e.x1, -1.0, 1e-12); EXPECT_NEAR(e.y2, 1.0, 1e-12);
}

TEST(BndLibAddSurface, FreeFormAndOffsetPatches)
{
  TColgp_Array2OfPnt aP(1, 4, 1, 4);
  for (int i = 1; i <= 4; ++i)
    for (int j = 1; j <= 4; ++j)
      aP(i, j) = gp_Pnt(i, j, ((i + j) % 3) - 1.0 + 0.3 * i * j);
  const Handle(Geom_BezierSurface) aBz = new Geom_BezierSurface(aP);
  TColStd_Array1OfReal             aK(1, 3);
  aK(1) = 0.0; aK(2) = 1.0; aK(3) = 2.0;
  TColStd_Array1OfInteger aM(1, 3);
  aM(1) = 3; aM(2) = 1; aM(3) = 3;
  // The same knots and multiplicities serve both directions; 3 + 1 + 3 = 7 matches 4 poles plus
  // degree 2 plus 1 in each.
  const Handle(Geom_BSplineSurface) aBs = new Geom_BSplineSurface(aP, aK, aK, aM, aM, 2, 2);
  struct Case
  {
    Handle(Geom_Surface) s;
    double               u1, u2, v1, v2;
  } cases[] = {{aBz, 0.0, 1.0, 0.0, 1.0}, {aBz, 0.2, 0.6, 0.1, 0.9}, {aBs, 0.0, 2.0, 0.0, 2.0},
               {aBs, 1.2, 1.9, 0.1, 0.4}};
  for (const Case& c : cases)
  {
    const GeomAdaptor_Surface S(c.s);
    Bnd_Box                   B;
    BndLib_AddSurface::Add(S, c.u1, c.u2, c.v1, c.v2, 0.0, B);
    // A step count of 60 gives 61 * 61 = 3721 surface evaluations per case.
    expectContainsPatch(B, [&](double u, double v) { return c.s->Value(u, v); }, c.u1, c.u2, c.v1, c.v2, 60);
  }

  // Offset: every side at least the offset beyond the basis patch.
  const Handle(Geom_Surface) aSph = new Geom_SphericalSurface(gp_Ax3(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), 1.0);
  const Handle(Geom_Surface) anOff = new Geom_OffsetSurface(aSph, 2.0);
  Bnd_Box                    BO;
  BndLib_AddSurface::Add(GeomAdaptor_Surface(anOff), 0.0, 1.0, 0.0, 1.0, 0.5, BO);
  expectContainsPatch(BO, [&](double u, double v) { return anOff->Value(u, v); }, 0.0, 1.0, 0.0, 1.0, 50);
  // The offset of 2 must show up in the gap itself, on top of the box of the basis patch; extentOf
  // includes the gap, so the containment check above already relies on it.
  EXPECT_GE(BO.GetGap(), 2.0);
}

TEST(BndLibAddSurface, InfiniteBounds)
{
  Bnd_Box B;
  const Handle(Geom_Surface) aCyl = new Geom_CylindricalSurface(gp_Ax3(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), 1.0);
  // The bound 1e101 is larger than INF and counts as infinite. Through this front the box becomes
  // whole, whereas BndLib::Add on a gp_Cylinder opens only the sides along the axis.
  BndLib_AddSurface::Add(GeomAdaptor_Surface(aCyl), 0.0, 1.0, 0.0, 1e101, 0.0, B);
  EXPECT_TRUE(B.IsWhole());

  Bnd_Box                    P;
  const Handle(Geom_Surface) aPl = new Geom_Plane(gp_Ax3(gp_Pnt(0, 0, 5), gp_Dir(0, 0, 1)));
  // Only u is infinite, yet the y sides are expected open too although v stays in [0, 1]. The
  // plane is constant in z, so those sides stay closed at 5 minus and plus the tolerance of 0.1.
  BndLib_AddSurface::Add(GeomAdaptor_Surface(aPl), -INF, INF, 0.0, 1.0, 0.1, P);
  EXPECT_TRUE(P.IsOpenXmin() && P.IsOpenXmax() && P.IsOpenYmin() && P.IsOpenYmax());
  const Extent e = extentOf(P);
  EXPECT_DOUBLE_EQ(e.z1, 4.9);
  EXPECT_DOUBLE_EQ(e.z2, 5.1);
}

// Composite projection of curves onto surfaces: every point of the image is
// compared with the orthogonal projection worked out here (closed forms on a
// plane and a sphere, orthogonality and a dense grid on a warped B-spline
// surface); parts that leave the parameter box end on its edges at the
// parameters where the exact image reaches them.
#include <ProjLib_CompProjectedCurve.hxx>
#include <ProjLib_HCompProjectedCurve.hxx>

#include <Geom2dAdaptor_HCurve.hxx>
#include <Geom2d_Line.hxx>
#include <GeomAdaptor_HCurve.hxx>
#include <GeomAdaptor_HSurface.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Line.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Standard_DomainError.hxx>
#include <Standard_NoSuchObject.hxx>
#include <Standard_NotImplemented.hxx>
#include <Standard_OutOfRange.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TColgp_Array2OfPnt.hxx>
#include <gp_Ax2.hxx>
#include <gp_Ax3.hxx>
#include <gp_Lin2d.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{
// A B-spline surface of the given degree whose poles stand at the Greville
// abscissae of its knots over z = height(i, j): with zero heights it is the
// plane z = 0 with u = x and v = y.
Handle(Geom_BSplineSurface) gridSurface(const std::vector<Standard_Real>& uk, const std::vector<Standard_Real>& vk,
                                        const Standard_Integer deg,
                                        Standard_Real (*height)(Standard_Integer, Standard_Integer) = nullptr)
{
  auto greville = [deg](const std::vector<Standard_Real>& k) {
    std::vector<Standard_Real> flat;
    for (size_t i = 0; i < k.size(); ++i)
      for (Standard_Integer m = 0; m < ((i == 0 || i + 1 == k.size()) ? deg + 1 : 1); ++m)
        flat.push_back(k[i]);
    std::vector<Standard_Real> g;
    for (size_t i = 0; i + deg + 1 < flat.size(); ++i)
    {
      Standard_Real s = 0;
      for (Standard_Integer j = 1; j <= deg; ++j)
        s += flat[i + j];
      g.push_back(s / deg);
    }
    return g;
  };
  const std::vector<Standard_Real> gu = greville(uk), gv = greville(vk);
  TColgp_Array2OfPnt               P(1, (Standard_Integer)gu.size(), 1, (Standard_Integer)gv.size());
  for (Standard_Integer i = 1; i <= P.ColLength(); ++i)
    for (Standard_Integer j = 1; j <= P.RowLength(); ++j)
      P(i, j) = gp_Pnt(gu[i - 1], gv[j - 1], height ? height(i, j) : 0.0);
  auto knots = [deg](const std::vector<Standard_Real>& k, TColStd_Array1OfReal& K, TColStd_Array1OfInteger& M) {
    for (Standard_Integer i = 1; i <= K.Length(); ++i)
    {
      K(i) = k[i - 1];
      M(i) = (i == 1 || i == K.Length()) ? deg + 1 : 1;
    }
  };
  TColStd_Array1OfReal    UK(1, (Standard_Integer)uk.size()), VK(1, (Standard_Integer)vk.size());
  TColStd_Array1OfInteger UM(1, UK.Length()), VM(1, VK.Length());
  knots(uk, UK, UM);
  knots(vk, VK, VM);
  return new Geom_BSplineSurface(P, UK, VK, UM, VM, deg, deg);
}

Handle(Geom_BSplineCurve) cubic(const gp_Pnt& p1, const gp_Pnt& p2, const gp_Pnt& p3, const gp_Pnt& p4)
{
  TColgp_Array1OfPnt P(1, 4);
  P(1) = p1;
  P(2) = p2;
  P(3) = p3;
  P(4) = p4;
  TColStd_Array1OfReal    K(1, 2);
  TColStd_Array1OfInteger M(1, 2);
  K(1) = 0;
  K(2) = 1;
  M(1) = M(2) = 4;
  return new Geom_BSplineCurve(P, K, M, 3);
}

Handle(Adaptor3d_HCurve) hcurve(const Handle(Geom_Curve)& c)
{
  return new GeomAdaptor_HCurve(c);
}

Handle(Adaptor3d_HCurve) hcurve(const Handle(Geom_Curve)& c, const Standard_Real a, const Standard_Real b)
{
  return new GeomAdaptor_HCurve(c, a, b);
}

Handle(Adaptor3d_HSurface) hsurf(const Handle(Geom_Surface)& s)
{
  return new GeomAdaptor_HSurface(s);
}

Standard_Real warp(Standard_Integer i, Standard_Integer j)
{
  return 0.25 * std::sin(1.3 * i + 0.7 * j);
}

const Standard_Real TOL = 1e-7;

// Circle of radius 0.55 about (0.5, 0.5) at height 1 over the unit square:
// it lies inside the square for |cos t|, |sin t| <= 0.5/0.55.
struct CircleOverSquare
{
  Handle(Adaptor3d_HSurface) S = hsurf(gridSurface({0, 1}, {0, 1}, 3));
  Handle(Adaptor3d_HCurve)   C = hcurve(new Geom_Circle(gp_Ax2(gp_Pnt(0.5, 0.5, 1), gp_Dir(0, 0, 1)), 0.55));
  static constexpr Standard_Real r = 0.55;
  // The exact bounds of the four arcs.
  std::vector<std::pair<Standard_Real, Standard_Real>> arcs() const
  {
    const Standard_Real a = std::acos(0.5 / r), b = std::asin(0.5 / r);
    return {{a, b}, {M_PI - b, M_PI - a}, {M_PI + a, M_PI + b}, {2 * M_PI - b, 2 * M_PI - a}};
  }
};
} // namespace

TEST(ProjLib_CompProjectedCurveTest, CurveOverWarpedBSplineSurfaceIsOneOrthogonalPart)
{
  const Handle(Geom_BSplineSurface) surf = gridSurface({0, 1, 2}, {0, 1, 2}, 3, warp);
  const Handle(Adaptor3d_HSurface)  S    = hsurf(surf);
  const Handle(Adaptor3d_HCurve)    C =
    hcurve(cubic(gp_Pnt(0.6, 0.7, 0.8), gp_Pnt(0.9, 1.5, 1.1), gp_Pnt(1.2, 0.4, 0.7), gp_Pnt(1.4, 1.3, 0.9)));
  const ProjLib_CompProjectedCurve P(S, C, TOL, TOL);
  ASSERT_EQ(P.NbCurves(), 1);
  Standard_Real a, b;
  P.Bounds(1, a, b);
  EXPECT_EQ(a, 0.0);
  EXPECT_EQ(b, 1.0);
  EXPECT_EQ(P.GetType(), GeomAbs_OtherCurve);

  // A dense grid of the surface: no surface point is nearer than the image.
  const Standard_Integer N = 160;
  std::vector<gp_Pnt>    grid;
  for (Standard_Integer i = 0; i <= N; ++i)
    for (Standard_Integer j = 0; j <= N; ++j)
      grid.push_back(surf->Value(2.0 * i / N, 2.0 * j / N));

  Standard_Real maxDist = 0.0;
  for (Standard_Integer k = 0; k <= 40; ++k)
  {
    const Standard_Real t  = k / 40.0;
    const gp_Pnt        Pc = C->Value(t);
    const gp_Pnt2d      uv = P.Value(t);
    gp_Pnt              Ps;
    gp_Vec              Su, Sv;
    surf->D1(uv.X(), uv.Y(), Ps, Su, Sv);
    const gp_Vec w(Pc, Ps);
    EXPECT_LT(std::fabs(w.Dot(Su)) / Su.Magnitude(), 1e-7) << t;
    EXPECT_LT(std::fabs(w.Dot(Sv)) / Sv.Magnitude(), 1e-7) << t;
    Standard_Real gridMin = 1e100;
    for (const gp_Pnt& g : grid)
      gridMin = std::min(gridMin, g.Distance(Pc));
    EXPECT_LE(w.Magnitude(), gridMin + 1e-12) << t;
    EXPECT_GT(w.Magnitude(), gridMin - 1e-3) << t;
    maxDist = std::max(maxDist, w.Magnitude());

    // Derivatives against central differences of the image.
    if (k > 0 && k < 40)
    {
      const Standard_Real h = 1e-5;
      gp_Pnt2d            q;
      gp_Vec2d            d1, d2;
      P.D2(t, q, d1, d2);
      const gp_Pnt2d qp = P.Value(t + h), qm = P.Value(t - h);
      EXPECT_NEAR(d1.X(), (qp.X() - qm.X()) / (2 * h), 1e-5) << t;
      EXPECT_NEAR(d1.Y(), (qp.Y() - qm.Y()) / (2 * h), 1e-5) << t;
      EXPECT_NEAR(d2.X(), (qp.X() - 2 * q.X() + qm.X()) / (h * h), 2e-3) << t;
      EXPECT_NEAR(d2.Y(), (qp.Y() - 2 * q.Y() + qm.Y()) / (h * h), 2e-3) << t;
      gp_Pnt2d q1;
      gp_Vec2d v1;
      P.D1(t, q1, v1);
      const gp_Vec2d dn = P.DN(t, 1);
      EXPECT_EQ(dn.X(), v1.X());
      EXPECT_EQ(dn.Y(), v1.Y());
      EXPECT_NEAR(v1.X(), d1.X(), 1e-12);
    }
  }
  // The largest distance over the stored points is at most the largest
  // sampled one plus the variation between samples.
  EXPECT_GT(P.MaxDistance(1), 0.0);
  EXPECT_LE(P.MaxDistance(1), maxDist + 0.05);
  EXPECT_THROW(P.DN(0.5, 0), Standard_OutOfRange);
  EXPECT_THROW(P.DN(0.5, 3), Standard_NotImplemented);
}

TEST(ProjLib_CompProjectedCurveTest, SphereSeamSplitsTheImageAndEveryPointIsTheRadialFoot)
{
  // The line x = 2 from y = -1 to y = 1 crosses the seam half-plane (y = 0,
  // x > 0) of the unit sphere at its middle.
  const gp_Pnt                     O(0, 0, 0);
  const Handle(Geom_Surface)       sph = new Geom_SphericalSurface(gp_Ax3(O, gp_Dir(0, 0, 1)), 1.0);
  const gp_Pnt                     A(2, -1, 0.3), B(2, 1, 0.7);
  const Standard_Real              L = A.Distance(B);
  const Handle(Adaptor3d_HCurve)   C = hcurve(new Geom_Line(A, gp_Dir(gp_Vec(A, B))), 0.0, L);
  const ProjLib_CompProjectedCurve P(hsurf(sph), C, TOL, TOL);
  ASSERT_EQ(P.NbCurves(), 2);
  Standard_Real a1, b1, a2, b2;
  P.Bounds(1, a1, b1);
  P.Bounds(2, a2, b2);
  EXPECT_EQ(a1, 0.0);
  EXPECT_EQ(b2, L);
  EXPECT_NEAR(b1, L / 2, 1e-6);
  EXPECT_NEAR(a2, L / 2, 1e-6);
  EXPECT_NEAR(P.Value(b1).X(), 2 * M_PI, 1e-7);
  EXPECT_NEAR(P.Value(a2).X(), 0.0, 1e-7);

  for (Standard_Integer part = 1; part <= 2; ++part)
  {
    Standard_Real a, b;
    P.Bounds(part, a, b);
    for (Standard_Integer k = 0; k <= 30; ++k)
    {
      const Standard_Real t    = a + (b - a) * k / 30.0;
      const gp_Pnt        foot = O.Translated(gp_Vec(O, C->Value(t)).Normalized());
      const gp_Pnt2d      uv   = P.Value(t);
      EXPECT_LT(sph->Value(uv.X(), uv.Y()).Distance(foot), 1e-7) << part << " " << t;
    }
  }
  // Between the parts there is no image.
  if (b1 < a2)
  {
    EXPECT_THROW(P.Value(0.5 * (b1 + a2)), Standard_DomainError);
  }
}

TEST(ProjLib_CompProjectedCurveTest, CircleLeavingTheSquareGivesFourPartsCutOnTheEdges)
{
  const CircleOverSquare f;
  const ProjLib_CompProjectedCurve P(f.S, f.C, TOL, TOL);
  const auto arcs = f.arcs();
  ASSERT_EQ(P.NbCurves(), 4);
  for (Standard_Integer i = 1; i <= 4; ++i)
  {
    Standard_Real a, b;
    P.Bounds(i, a, b);
    EXPECT_NEAR(a, arcs[i - 1].first, 1e-6) << i;
    EXPECT_NEAR(b, arcs[i - 1].second, 1e-6) << i;
    // The ends lie on the edges of the square.
    for (const Standard_Real t : {a, b})
    {
      const gp_Pnt2d uv = P.Value(t);
      const Standard_Real edge =
        std::min(std::min(std::fabs(uv.X()), std::fabs(uv.X() - 1)), std::min(std::fabs(uv.Y()), std::fabs(uv.Y() - 1)));
      EXPECT_LT(edge, 1e-7) << i << " " << t;
    }
    // Inside, the image is the circle itself, with its derivative.
    for (Standard_Integer k = 0; k <= 10; ++k)
    {
      const Standard_Real t = a + (b - a) * k / 10.0;
      gp_Pnt2d            uv;
      gp_Vec2d            d;
      P.D1(t, uv, d);
      EXPECT_NEAR(uv.X(), 0.5 + f.r * std::cos(t), 1e-8);
      EXPECT_NEAR(uv.Y(), 0.5 + f.r * std::sin(t), 1e-8);
      EXPECT_NEAR(d.X(), -f.r * std::sin(t), 1e-7);
      EXPECT_NEAR(d.Y(), f.r * std::cos(t), 1e-7);
    }
    EXPECT_NEAR(P.MaxDistance(i), 1.0, 1e-9);
    gp_Pnt2d      p0;
    Standard_Real iso;
    EXPECT_FALSE(P.IsSinglePnt(i, p0));
    EXPECT_FALSE(P.IsUIso(i, iso));
    EXPECT_FALSE(P.IsVIso(i, iso));
  }
  EXPECT_THROW(P.Value(0.1), Standard_DomainError);
  EXPECT_THROW(P.Value(M_PI / 2), Standard_DomainError);
  Standard_Real a, b;
  EXPECT_THROW(P.Bounds(0, a, b), Standard_NoSuchObject);
  EXPECT_THROW(P.Bounds(5, a, b), Standard_NoSuchObject);
  EXPECT_THROW(P.MaxDistance(5), Standard_NoSuchObject);

  // Intervals: the curve's range cut at every part bound, gaps included.
  ASSERT_EQ(P.NbIntervals(GeomAbs_C0), 9);
  TColStd_Array1OfReal T(1, 10);
  P.Intervals(T, GeomAbs_C0);
  EXPECT_EQ(T(1), 0.0);
  EXPECT_EQ(T(10), 2 * M_PI);
  for (Standard_Integer i = 0; i < 4; ++i)
  {
    EXPECT_NEAR(T(2 + 2 * i), arcs[i].first, 1e-6);
    EXPECT_NEAR(T(3 + 2 * i), arcs[i].second, 1e-6);
  }
  EXPECT_THROW(P.NbIntervals(GeomAbs_G1), Standard_OutOfRange);
  EXPECT_THROW(P.NbIntervals(GeomAbs_G2), Standard_OutOfRange);
}

TEST(ProjLib_CompProjectedCurveTest, IsoLineSinglePointAndDistanceLimit)
{
  const Handle(Adaptor3d_HSurface) S = hsurf(gridSurface({0, 1}, {0, 1}, 3));
  // C(t) = (0.5, t, 2): its image is the u iso-line u = 0.5.
  const Handle(Adaptor3d_HCurve) C = hcurve(new Geom_Line(gp_Pnt(0.5, 0, 2), gp_Dir(0, 1, 0)), 0.1, 0.9);
  {
    const ProjLib_CompProjectedCurve P(S, C, TOL, TOL);
    ASSERT_EQ(P.NbCurves(), 1);
    Standard_Real iso;
    EXPECT_TRUE(P.IsUIso(1, iso));
    EXPECT_NEAR(iso, 0.5, 1e-12);
    EXPECT_FALSE(P.IsVIso(1, iso));
    EXPECT_NEAR(iso, 0.1, 1e-12);
    gp_Pnt2d p0;
    EXPECT_FALSE(P.IsSinglePnt(1, p0));
    EXPECT_NEAR(p0.Y(), 0.1, 1e-12);
  }
  // At distance 2: a limit of 1 gives nothing, a limit of 3 the whole image.
  EXPECT_EQ(ProjLib_CompProjectedCurve(S, C, TOL, TOL, 1.0).NbCurves(), 0);
  EXPECT_EQ(ProjLib_CompProjectedCurve(S, C, TOL, TOL, 3.0).NbCurves(), 1);

  // A line along the normal has a single point as its image.
  const Handle(Adaptor3d_HCurve) N = hcurve(new Geom_Line(gp_Pnt(0.3, 0.6, 1), gp_Dir(0, 0, 1)), 0.0, 1.0);
  const ProjLib_CompProjectedCurve PN(S, N, TOL, TOL);
  ASSERT_EQ(PN.NbCurves(), 1);
  gp_Pnt2d      p0;
  Standard_Real iso;
  EXPECT_TRUE(PN.IsSinglePnt(1, p0));
  EXPECT_NEAR(p0.X(), 0.3, 1e-9);
  EXPECT_NEAR(p0.Y(), 0.6, 1e-9);
  EXPECT_FALSE(PN.IsUIso(1, iso));
  EXPECT_FALSE(PN.IsVIso(1, iso));
}

TEST(ProjLib_CompProjectedCurveTest, IntervalsCutWhereTheImageCrossesSurfaceBreaks)
{
  // Degree 1 in both directions: C0 breaks at u = 0.3, 0.6 and v = 0.5, with
  // u = x and v = y.  Over t in [0, 1] the image crosses them where x(t) or
  // y(t) reaches those values, in decreasing u for x = 1 - t.
  const Handle(Adaptor3d_HSurface) S = hsurf(gridSurface({0, 0.3, 0.6, 1}, {0, 0.5, 1}, 1));
  struct Case
  {
    gp_Pnt                     A, B; // the segment at height 1, t in [0, 1]
    std::vector<Standard_Real> expected;
  } cases[] = {
    {gp_Pnt(1, 0.25, 1), gp_Pnt(0, 0.25, 1), {0, 0.4, 0.7, 1}},
    {gp_Pnt(0, 0, 1), gp_Pnt(1, 1, 1), {0, 0.3, 0.5, 0.6, 1}},
    {gp_Pnt(1, 0, 1), gp_Pnt(0, 1, 1), {0, 0.4, 0.5, 0.7, 1}},
  };
  for (const Case& c : cases)
  {
    TColgp_Array1OfPnt      Pl(1, 2);
    TColStd_Array1OfReal    K(1, 2);
    TColStd_Array1OfInteger M(1, 2);
    Pl(1) = c.A;
    Pl(2) = c.B;
    K(1)  = 0;
    K(2)  = 1;
    M(1) = M(2) = 2;
    const ProjLib_CompProjectedCurve P(S, hcurve(new Geom_BSplineCurve(Pl, K, M, 1)), TOL, TOL);
    ASSERT_EQ(P.NbCurves(), 1);
    const Standard_Integer n = P.NbIntervals(GeomAbs_C0);
    ASSERT_EQ(n + 1, (Standard_Integer)c.expected.size()) << c.A.X();
    TColStd_Array1OfReal T(1, n + 1);
    P.Intervals(T, GeomAbs_C0);
    for (Standard_Integer i = 1; i <= n + 1; ++i)
      EXPECT_NEAR(T(i), c.expected[i - 1], 1e-7) << c.A.X() << " " << i;
    // Intervals reuses the bounds of the last NbIntervals, whatever S.
    TColStd_Array1OfReal T2(1, n + 1);
    P.Intervals(T2, GeomAbs_C2);
    EXPECT_EQ(T2(2), T(2));
  }
}

TEST(ProjLib_CompProjectedCurveTest, TrimKeepsThePartsAndClipsTheIntervals)
{
  const CircleOverSquare           f;
  const ProjLib_CompProjectedCurve P(f.S, f.C, TOL, TOL);
  ASSERT_EQ(P.NbCurves(), 4);
  const Handle(Adaptor2d_HCurve2d)          H  = P.Trim(0.5, 2.5, 1e-9);
  const Handle(ProjLib_HCompProjectedCurve) HC = Handle(ProjLib_HCompProjectedCurve)::DownCast(H);
  ASSERT_FALSE(HC.IsNull());
  const ProjLib_CompProjectedCurve& T = HC->ChangeCurve2d();
  EXPECT_EQ(T.FirstParameter(), 0.5);
  EXPECT_EQ(T.LastParameter(), 2.5);
  EXPECT_EQ(T.NbCurves(), 4);
  EXPECT_EQ(T.GetSequence().get(), P.GetSequence().get());
  for (Standard_Integer i = 1; i <= 4; ++i)
  {
    Standard_Real a, b, c, d;
    P.Bounds(i, a, b);
    T.Bounds(i, c, d);
    EXPECT_EQ(a, c);
    EXPECT_EQ(b, d);
  }
  // Bounds run over the trimmed range only: 0.5, the end of the first arc,
  // the start of the second, 2.5.
  const auto           arcs = f.arcs();
  const Standard_Integer n  = T.NbIntervals(GeomAbs_C0);
  ASSERT_EQ(n, 3);
  TColStd_Array1OfReal I(1, 4);
  T.Intervals(I, GeomAbs_C0);
  EXPECT_EQ(I(1), 0.5);
  EXPECT_NEAR(I(2), arcs[0].second, 1e-6);
  EXPECT_NEAR(I(3), arcs[1].first, 1e-6);
  EXPECT_EQ(I(4), 2.5);
}

TEST(ProjLib_HCompProjectedCurveTest, DefaultHandleAndSharing)
{
  const Handle(ProjLib_HCompProjectedCurve) H0 = new ProjLib_HCompProjectedCurve();
  EXPECT_EQ(H0->ChangeCurve2d().NbCurves(), 0);
  EXPECT_EQ(H0->GetType(), GeomAbs_OtherCurve);

  const CircleOverSquare                    f;
  const ProjLib_CompProjectedCurve          P(f.S, f.C, TOL, TOL);
  const Handle(ProjLib_HCompProjectedCurve) H1 = new ProjLib_HCompProjectedCurve(P);
  Handle(ProjLib_HCompProjectedCurve)       H2 = new ProjLib_HCompProjectedCurve();
  H2->Set(P);
  EXPECT_EQ(H1->ChangeCurve2d().GetSequence()->Value(2).get(), H2->ChangeCurve2d().GetSequence()->Value(2).get());
  EXPECT_NEAR(H1->Value(M_PI / 4).X(), 0.5 + f.r * std::cos(M_PI / 4), 1e-8);

  const Handle(Adaptor2d_HCurve2d) other = new Geom2dAdaptor_HCurve(new Geom2d_Line(gp_Lin2d()));
  EXPECT_TRUE(Handle(ProjLib_HCompProjectedCurve)::DownCast(other).IsNull());
  EXPECT_FALSE(Handle(ProjLib_HCompProjectedCurve)::DownCast(Handle(Adaptor2d_HCurve2d)(H1)).IsNull());
}

TEST(ProjLib_CompProjectedCurveTest, TolerancesBelowTheSpacingOfDoublesStillEnd)
{
  // Parameters near 1e6 are 1.16e-10 apart, above the tolerance 1e-12 in
  // u and v: refining the part's end must still stop.  The line x = t - 1e6
  // - 0.5, y = 0.3 at height 1 crosses the unit square for t - 1e6 in
  // [0.5, 1.5].
  const Handle(Adaptor3d_HSurface) S = hsurf(gridSurface({0, 1}, {0, 1}, 3));
  const Handle(Adaptor3d_HCurve)   C =
    hcurve(new Geom_Line(gp_Pnt(-0.5 - 1e6, 0.3, 1), gp_Dir(1, 0, 0)), 1e6, 1e6 + 2.0);
  const ProjLib_CompProjectedCurve P(S, C, 1e-12, 1e-12);
  ASSERT_EQ(P.NbCurves(), 1);
  Standard_Real a, b;
  P.Bounds(1, a, b);
  EXPECT_NEAR(a - 1e6, 0.5, 1e-6);
  EXPECT_NEAR(b - 1e6, 1.5, 1e-6);
}

// Projection onto periodic and polar surfaces: through the pole of a sphere
// and the apex of a cone the image stays continuous and maps back onto the
// orthogonal projection worked out here; on a u-periodic B-spline ring a
// helix of 2.5 turns gives u growing by 2.5 periods, also when the curve is
// cut into pieces at a break of continuity.
#include <ProjLib_ComputeApproxOnPolarSurface.hxx>

#include <Geom2dAdaptor_HCurve.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <TColgp_Array1OfPnt2d.hxx>
#include <GeomAdaptor_HCurve.hxx>
#include <GeomAdaptor_HSurface.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_Circle.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Standard_NoSuchObject.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TColgp_Array2OfPnt.hxx>
#include <gp_Ax2.hxx>
#include <gp_Ax3.hxx>

#include <gtest/gtest.h>

#include <cmath>

namespace
{
const Standard_Real TOL = 1e-5;

// Cubic u-periodic ring of 8 poles of radius 1 (u period 8), straight in v
// from z = 0 to z = 3.
Handle(Geom_BSplineSurface) ring()
{
  TColgp_Array2OfPnt P(1, 8, 1, 2);
  for (Standard_Integer i = 1; i <= 8; ++i)
  {
    const Standard_Real a = (i - 1) * M_PI / 4;
    P(i, 1)               = gp_Pnt(std::cos(a), std::sin(a), 0.0);
    P(i, 2)               = gp_Pnt(std::cos(a), std::sin(a), 3.0);
  }
  TColStd_Array1OfReal    UK(1, 9), VK(1, 2);
  TColStd_Array1OfInteger UM(1, 9), VM(1, 2);
  for (Standard_Integer i = 1; i <= 9; ++i)
  {
    UK(i) = i - 1;
    UM(i) = 1;
  }
  VK(1) = 0;
  VK(2) = 1;
  VM(1) = VM(2) = 2;
  return new Geom_BSplineSurface(P, UK, VK, UM, VM, 3, 1, Standard_True, Standard_False);
}

// A cubic B-spline whose poles lie on the given surface at u = a·4/π for
// angles a from a0 over the given turns, v from 0.1 to 0.9; parameter = a.
// On the ring it runs within 0.01 of the surface, a helix.
Handle(Geom_BSplineCurve) helix(const Handle(Geom_Surface)& S, const Standard_Real a0, const Standard_Real turns)
{
  const Standard_Integer  nk = 81, np = nk + 2;
  const Standard_Real     span = 2 * M_PI * turns;
  TColgp_Array1OfPnt      P(1, np);
  TColStd_Array1OfReal    K(1, nk);
  TColStd_Array1OfInteger M(1, nk);
  for (Standard_Integer i = 1; i <= nk; ++i)
  {
    K(i) = a0 + span * (i - 1) / (nk - 1);
    M(i) = (i == 1 || i == nk) ? 4 : 1;
  }
  for (Standard_Integer i = 1; i <= np; ++i)
  {
    const Standard_Real a = a0 + span * (i - 1) / (np - 1);
    P(i)                  = S->Value(a * 4 / M_PI, 0.1 + 0.8 * (i - 1) / (np - 1));
  }
  return new Geom_BSplineCurve(P, K, M, 3);
}

// Largest distance between the surface point of the image and the given
// foot of the curve point, over a dense sample of the curve's range.
template <class Foot>
Standard_Real maxFootError(const Handle(Geom2d_BSplineCurve)& B, const Handle(Geom_Surface)& S,
                           const Handle(Adaptor3d_HCurve)& C, Foot foot)
{
  Standard_Real e = 0.0;
  for (Standard_Integer k = 0; k <= 200; ++k)
  {
    const Standard_Real t  = C->FirstParameter() + (C->LastParameter() - C->FirstParameter()) * k / 200.0;
    const gp_Pnt2d      uv = B->Value(t);
    e                      = std::max(e, S->Value(uv.X(), uv.Y()).Distance(foot(C->Value(t))));
  }
  return e;
}

// Largest step of the image between neighbouring samples.
Standard_Real maxStep(const Handle(Geom2d_BSplineCurve)& B)
{
  Standard_Real s = 0.0;
  gp_Pnt2d      prev = B->Value(B->FirstParameter());
  for (Standard_Integer k = 1; k <= 400; ++k)
  {
    const gp_Pnt2d q = B->Value(B->FirstParameter() + (B->LastParameter() - B->FirstParameter()) * k / 400.0);
    s                = std::max(s, q.Distance(prev));
    prev             = q;
  }
  return s;
}
} // namespace

TEST(ProjLib_ComputeApproxOnPolarSurfaceTest, ArcOverTheNorthPoleOfASphere)
{
  // The circle of radius 1.5 in the plane y = 0 from 30 to 150 degrees
  // passes over the pole; the foot of each point is radial.
  const Handle(Geom_Surface)     S = new Geom_SphericalSurface(gp_Ax3(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), 1.0);
  const Handle(Adaptor3d_HCurve) C = new GeomAdaptor_HCurve(
    new Geom_Circle(gp_Ax2(gp_Pnt(0, 0, 0), gp_Dir(0, -1, 0), gp_Dir(1, 0, 0)), 1.5), M_PI / 6, 5 * M_PI / 6);
  ProjLib_ComputeApproxOnPolarSurface P(C, new GeomAdaptor_HSurface(S), TOL);
  const Handle(Geom2d_BSplineCurve)   B = P.BSpline();
  ASSERT_FALSE(B.IsNull());
  EXPECT_TRUE(P.IsDone());
  const Standard_Real err =
    maxFootError(B, S, C, [](const gp_Pnt& p) { return gp_Pnt(gp_Vec(gp_Pnt(0, 0, 0), p).Normalized().XYZ()); });
  EXPECT_LT(err, 10 * TOL);
  // Continuous across the pole: no jump of half a turn in u.
  EXPECT_LT(maxStep(B), 0.05);
  EXPECT_TRUE(P.Curve2d().IsNull());
}

TEST(ProjLib_ComputeApproxOnPolarSurfaceTest, GeneratorThroughTheApexOfACone)
{
  // Cone of semi-angle 30 degrees and reference radius 1: the apex is at
  // v = -2.  The line along the generator u = 0.5 from v = -4 to v = 0 lies
  // on the cone, so every curve point is its own foot.
  const Standard_Real        alpha = M_PI / 6;
  const Handle(Geom_Surface) S     = new Geom_ConicalSurface(gp_Ax3(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), alpha, 1.0);
  const gp_Pnt               A = S->Value(0.5, -4.0), B0 = S->Value(0.5, 0.0);
  const Handle(Adaptor3d_HCurve) C =
    new GeomAdaptor_HCurve(new Geom_Line(A, gp_Dir(gp_Vec(A, B0))), 0.0, A.Distance(B0));
  ProjLib_ComputeApproxOnPolarSurface P(C, new GeomAdaptor_HSurface(S), TOL);
  const Handle(Geom2d_BSplineCurve)   B = P.BSpline();
  ASSERT_FALSE(B.IsNull());
  EXPECT_LT(maxFootError(B, S, C, [](const gp_Pnt& p) { return p; }), 10 * TOL);
}

TEST(ProjLib_ComputeApproxOnPolarSurfaceTest, HelixAroundAPeriodicRingUnfoldsEveryTurn)
{
  const Handle(Geom_BSplineSurface) surf = ring();
  const Handle(Adaptor3d_HSurface)  S    = new GeomAdaptor_HSurface(surf);
  Standard_Real                     UP, VP;
  ProjLib_ComputeApproxOnPolarSurface::SurfacePeriods(S, UP, VP);
  EXPECT_DOUBLE_EQ(UP, 8.0);
  EXPECT_EQ(VP, 0.0);

  // One curve in a single piece, two cut at a break of continuity after two
  // turns, one of them starting on the seam (its first piece then ends two
  // periods away from where the second starts): every image grows by 2.5
  // periods in u, without a jump.
  Handle(Geom_BSplineCurve) whole = helix(surf, 0.1, 2.5);
  Handle(Geom_BSplineCurve) cut   = helix(surf, 0.1, 2.5);
  Handle(Geom_BSplineCurve) seam  = helix(surf, 0.0, 2.5);
  cut->InsertKnot(0.1 + 4 * M_PI, 3, 1e-12);
  seam->InsertKnot(4 * M_PI, 3, 1e-12);
  for (const Handle(Geom_BSplineCurve)& c : {whole, cut, seam})
  {
    const Handle(Adaptor3d_HCurve)      C = new GeomAdaptor_HCurve(c);
    ProjLib_ComputeApproxOnPolarSurface P(C, S, 10 * TOL);
    const Handle(Geom2d_BSplineCurve)   B = P.BSpline();
    ASSERT_FALSE(B.IsNull());
    const gp_Pnt2d p0 = B->Value(B->FirstParameter()), p1 = B->Value(B->LastParameter());
    // By the symmetry of the ring, points half a turn apart are 4 apart in u.
    EXPECT_NEAR(p1.X() - p0.X(), 20.0, 1e-3);
    EXPECT_LT(maxStep(B), 0.2);
    // Each image point is a foot of the normal from its curve point.
    for (Standard_Integer k = 0; k <= 100; ++k)
    {
      const Standard_Real t  = c->FirstParameter() + (c->LastParameter() - c->FirstParameter()) * k / 100.0;
      const gp_Pnt2d      uv = B->Value(t);
      gp_Pnt              Ps;
      gp_Vec              Su, Sv;
      surf->D1(uv.X(), uv.Y(), Ps, Su, Sv);
      const gp_Vec w(c->Value(t), Ps);
      EXPECT_LT(std::fabs(w.Dot(Su.Normalized())), 100 * TOL) << t;
      EXPECT_LT(std::fabs(w.Dot(Sv.Normalized())), 100 * TOL) << t;
    }
  }
}

TEST(ProjLib_ComputeApproxOnPolarSurfaceTest, BSplineOnAPlaneIsMappedPoleByPole)
{
  const Handle(Geom_Surface) S = new Geom_Plane(gp_Ax3(gp_Pnt(1, 2, 0), gp_Dir(0, 0, 1), gp_Dir(0, 1, 0)));
  const Handle(Geom_BSplineCurve) c = helix(ring(), 0.0, 0.3);
  ProjLib_ComputeApproxOnPolarSurface P;
  const Handle(Geom2d_BSplineCurve)   B =
    P.ProjectUsingInitialCurve2d(new GeomAdaptor_HCurve(c), new GeomAdaptor_HSurface(S), Handle(Adaptor2d_HCurve2d)());
  ASSERT_FALSE(B.IsNull());
  ASSERT_EQ(B->NbPoles(), c->NbPoles());
  EXPECT_EQ(B->Degree(), 3);
  // u along (0, 1, 0) from (1, 2), v along (-1, 0, 0).
  for (Standard_Integer i = 1; i <= c->NbPoles(); ++i)
  {
    EXPECT_NEAR(B->Pole(i).X(), c->Pole(i).Y() - 2, 1e-12);
    EXPECT_NEAR(B->Pole(i).Y(), 1 - c->Pole(i).X(), 1e-12);
  }
  EXPECT_FALSE(P.IsDone());
  EXPECT_THROW(P.Curve2d(), Standard_NoSuchObject);
  EXPECT_THROW(P.BuildInitialCurve2d(new GeomAdaptor_HCurve(c), new GeomAdaptor_HSurface(S)), Standard_NoSuchObject);
}

TEST(ProjLib_ComputeApproxOnPolarSurfaceTest, SeamEdgeGetsBothCurves)
{
  // A line along the seam u = 0 of a cylinder-like ring: its two images are
  // u = 0 and u = 8; BSpline() belongs with the first initial curve.
  const Handle(Geom_BSplineSurface) surf = ring();
  const Handle(Adaptor3d_HSurface)  S    = new GeomAdaptor_HSurface(surf);
  const gp_Pnt                      A = surf->Value(0, 0.1), B0 = surf->Value(0, 0.9);
  const Standard_Real               L = A.Distance(B0);
  const Handle(Adaptor3d_HCurve)    C = new GeomAdaptor_HCurve(new Geom_Line(A, gp_Dir(gp_Vec(A, B0))), 0.0, L);
  // Initial curves v = 0.1 + 0.8 t / L on u = 8 and on u = 0.
  auto segment = [L](const Standard_Real u) {
    TColgp_Array1OfPnt2d    P(1, 2);
    TColStd_Array1OfReal    K(1, 2);
    TColStd_Array1OfInteger M(1, 2);
    P(1) = gp_Pnt2d(u, 0.1);
    P(2) = gp_Pnt2d(u, 0.9);
    K(1) = 0;
    K(2) = L;
    M(1) = M(2) = 2;
    return Handle(Adaptor2d_HCurve2d)(new Geom2dAdaptor_HCurve(new Geom2d_BSplineCurve(P, K, M, 1)));
  };
  const Handle(Adaptor2d_HCurve2d) I8 = segment(8.0), I0 = segment(0.0);
  ProjLib_ComputeApproxOnPolarSurface P(I8, I0, C, S, TOL);
  ASSERT_FALSE(P.BSpline().IsNull());
  ASSERT_FALSE(P.Curve2d().IsNull());
  EXPECT_NEAR(P.BSpline()->Value(L / 2).X(), 8.0, 1e-6);
  EXPECT_NEAR(P.Curve2d()->Value(L / 2).X(), 0.0, 1e-6);
  EXPECT_NEAR(P.BSpline()->Value(L / 2).Y(), 0.5, 1e-6);
}

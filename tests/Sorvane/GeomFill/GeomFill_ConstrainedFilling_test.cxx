#include <GeomFill_BoundWithSurf.hxx>
#include <GeomFill_ConstrainedFilling.hxx>
#include <GeomFill_CornerState.hxx>
#include <GeomFill_DegeneratedBound.hxx>
#include <GeomFill_SimpleBound.hxx>

#include <Adaptor3d_CurveOnSurface.hxx>
#include <Geom2dAdaptor_HCurve.hxx>
#include <Geom2d_Line.hxx>
#include <GeomAdaptor_HCurve.hxx>
#include <GeomAdaptor_HSurface.hxx>
#include <Geom_BezierCurve.hxx>
#include <Geom_BezierSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Standard_Failure.hxx>
#include <TColgp_Array2OfPnt.hxx>
#include <gp_Ax3.hxx>
#include <gp_VectorWithNullMagnitude.hxx>

#include <gtest/gtest.h>

#include "GeomFill_TestKit.hxx"

#include <cfloat>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <string>

namespace
{
using GeomFill_TestKit::bezier;

Handle(GeomFill_SimpleBound) simple(const Handle(Geom_Curve)& theC, double theTol3d = 1e-5)
{
  return GeomFill_TestKit::simple(theC, theTol3d);
}

// The segment from (u0, v0) to (u1, v1) of the surface's parameter plane,
// run on [0, |(u1 - u0, v1 - v0)|].
Handle(GeomFill_BoundWithSurf) onSurface(const Handle(Geom_Surface)& theS, double u0, double v0, double u1,
                                         double v1, double theTol3d, double theTolang)
{
  const gp_Vec2d      aD(u1 - u0, v1 - v0);
  Handle(Geom2d_Line) aL = new Geom2d_Line(gp_Pnt2d(u0, v0), gp_Dir2d(aD));
  return new GeomFill_BoundWithSurf(
      Adaptor3d_CurveOnSurface(new Geom2dAdaptor_HCurve(aL, 0.0, aD.Magnitude()), new GeomAdaptor_HSurface(theS)),
      theTol3d, theTolang);
}

// z = bump over [0, 1]^2 as a bicubic Bezier patch of side 2.
Handle(Geom_BezierSurface) bicubic()
{
  TColgp_Array2OfPnt aP(1, 4, 1, 4);
  const double       z[4][4] = {{0, 0.2, 0.1, 0}, {0.1, 0.6, 0.4, 0.2}, {0, 0.5, 0.7, 0.1}, {0.2, 0.1, 0.3, 0}};
  for (int i = 1; i <= 4; ++i)
    for (int j = 1; j <= 4; ++j)
      aP(i, j) = gp_Pnt(2.0 * (i - 1) / 3.0, 2.0 * (j - 1) / 3.0, z[i - 1][j - 1]);
  return new Geom_BezierSurface(aP);
}

// Patch side I of the result as a function of the boundary parameter w.
gp_Pnt onSide(const Handle(Geom_BSplineSurface)& theS, int I, double w)
{
  switch (I)
  {
    case 0: return theS->Value(w, 0.0);
    case 1: return theS->Value(1.0, w);
    case 2: return theS->Value(w, 1.0);
    default: return theS->Value(0.0, w);
  }
}

gp_Vec normalOnSide(const Handle(Geom_BSplineSurface)& theS, int I, double w)
{
  const double u = (I == 1) ? 1.0 : (I == 3 ? 0.0 : w);
  const double v = (I == 0) ? 0.0 : (I == 2 ? 1.0 : w);
  gp_Pnt       P;
  gp_Vec       Su, Sv;
  theS->D1(u, v, P, Su, Sv);
  return Su.Crossed(Sv);
}

// The largest distance between the sides of the result and its boundaries
// over 201 samples a side.
double sideDeviation(const GeomFill_ConstrainedFilling& theF, int I)
{
  double aMax = 0.0;
  for (int k = 0; k <= 200; ++k)
  {
    const double w = k / 200.0;
    aMax           = std::max(aMax, onSide(theF.Surface(), I, w).Distance(theF.Boundary(I)->Value(w)));
  }
  return aMax;
}

// The largest angle between the normal of the result and that of the
// support along side I (opposite normals agree), where the result has one.
double sideNormalDeviation(const GeomFill_ConstrainedFilling& theF, int I)
{
  double aMax = 0.0;
  for (int k = 0; k <= 200; ++k)
  {
    const double w = k / 200.0;
    const gp_Vec n = normalOnSide(theF.Surface(), I, w);
    if (n.Magnitude() < 1e-9)
      continue; // the apex of a three-sided filling has no normal
    const double a = n.Angle(theF.Boundary(I)->Norm(w));
    aMax           = std::max(aMax, std::min(a, M_PI - a));
  }
  return aMax;
}

// Each side runs forward over its own segment (x for sides 0 and 2, y for
// 1 and 3), sampled at 201 points.
void expectRunsForward(const GeomFill_ConstrainedFilling& theF, const double theSlack)
{
  for (int I = 0; I < 4; ++I)
  {
    double prev = -1.0;
    for (int k = 0; k <= 200; ++k)
    {
      const gp_Pnt P = theF.Boundary(I)->Value(k / 200.0);
      const double s = (I % 2 == 0) ? P.X() : P.Y();
      EXPECT_GE(s, prev - theSlack) << I << " " << k;
      prev = s;
    }
  }
}
} // namespace

TEST(GeomFill_CornerState, InitialStateAndKill)
{
  GeomFill_CornerState c;
  EXPECT_EQ(DBL_MAX, c.Gap());
  EXPECT_FALSE(c.HasConstraint());
  double s = -1.0;
  EXPECT_FALSE(c.IsToKill(s));
  EXPECT_EQ(1.0, s);
  c.DoKill(0.25);
  EXPECT_FALSE(c.IsToKill(s)) << "only a constrained corner is killed";
  EXPECT_EQ(0.25, s);
  c.Constraint();
  EXPECT_TRUE(c.IsToKill(s));
}

namespace
{
struct KnownSurfaceCase
{
  const char* name;
  bool        tangency;
  bool        cylinder;
};
} // namespace

// Four sides of a known surface, given scrambled and with mixed directions:
// the result follows every side within its 3D tolerance and, with the
// sides on the surface, the surface's normal within the angular one.
TEST(GeomFill_ConstrainedFilling, FourSidesOfAKnownSurface)
{
  const double tol3d = 1e-5, tolang = 1e-3;
  for (const KnownSurfaceCase& c : {KnownSurfaceCase{"bicubic, free sides", false, false},
                                    KnownSurfaceCase{"bicubic, tangent sides", true, false},
                                    KnownSurfaceCase{"cylinder quarter, free sides", false, true},
                                    KnownSurfaceCase{"cylinder quarter, tangent sides", true, true}})
  {
    SCOPED_TRACE(c.name);
    Handle(Geom_Surface) S;
    double               u1 = 1.0, v1 = 1.0;
    if (c.cylinder)
    {
      S  = new Geom_CylindricalSurface(gp_Ax3(), 1.5);
      u1 = M_PI / 2.0;
    }
    else
      S = bicubic();
    // The corners of the parameter rectangle, counter-clockwise.
    const double uv[4][2] = {{0, 0}, {u1, 0}, {u1, v1}, {0, v1}};
    Handle(GeomFill_Boundary) b[4];
    if (c.tangency)
      for (int i = 0; i < 4; ++i)
      {
        // Side 2 is given from corner 3 to corner 2, against the loop.
        const int from = i == 2 ? 3 : i, to = i == 2 ? 2 : (i + 1) % 4;
        b[i]           = onSurface(S, uv[from][0], uv[from][1], uv[to][0], uv[to][1], tol3d, tolang);
      }
    else
    {
      // Free sides: the iso curves of the surface, side 3 reversed.
      b[0] = simple(new Geom_TrimmedCurve(S->VIso(0.0), 0.0, u1), tol3d);
      b[1] = simple(new Geom_TrimmedCurve(S->UIso(u1), 0.0, v1), tol3d);
      b[2] = simple(new Geom_TrimmedCurve(S->VIso(v1), 0.0, u1), tol3d);
      b[3] = simple(Handle(Geom_Curve)(new Geom_TrimmedCurve(S->UIso(0.0), 0.0, v1))->Reversed(), tol3d);
    }
    GeomFill_ConstrainedFilling aF(8, 20);
    aF.Init(b[0], b[2], b[3], b[1]);
    ASSERT_FALSE(aF.Surface().IsNull());
    // The chain starts from the first boundary given, in its direction.
    EXPECT_EQ(b[0].get(), aF.Boundary(0).get());
    EXPECT_EQ(b[1].get(), aF.Boundary(1).get());
    EXPECT_EQ(b[2].get(), aF.Boundary(2).get());
    EXPECT_EQ(b[3].get(), aF.Boundary(3).get());
    for (int I = 0; I < 4; ++I)
    {
      double f, l;
      aF.Boundary(I)->Bounds(f, l);
      EXPECT_EQ(0.0, f);
      EXPECT_EQ(1.0, l);
      // Every boundary runs with the patch: side 2 from corner 3 to 2, side
      // 3 from corner 0 to 3.
      const int from = I < 2 ? I : (I == 2 ? 3 : 0), to = I < 2 ? I + 1 : (I == 2 ? 2 : 3);
      EXPECT_LT(aF.Boundary(I)->Value(0.0).Distance(S->Value(uv[from][0], uv[from][1])), 1e-9) << I;
      EXPECT_LT(aF.Boundary(I)->Value(1.0).Distance(S->Value(uv[to][0], uv[to][1])), 1e-9) << I;
      EXPECT_LT(sideDeviation(aF, I), 2.0 * tol3d) << I;
      if (c.tangency)
      {
        EXPECT_LT(sideNormalDeviation(aF, I), tolang) << I;
      }
    }
  }
}

namespace
{
// The plane through the origin with normal n; its parameters run along
// theX and n ^ theX.
Handle(Geom_Plane) plane(const gp_Dir& n, const gp_Dir& theX)
{
  return new Geom_Plane(gp_Ax3(gp_Pnt(0, 0, 0), n, theX));
}
} // namespace

// Three sides: the missing one collapses to the point where the second and
// third meet, and the result's side v = 1 is that point.
TEST(GeomFill_ConstrainedFilling, ThreeSidesCollapseTheFourthToTheApex)
{
  Handle(Geom_BezierSurface) S = bicubic();
  const double               tol3d = 1e-5, tolang = 1e-3;
  Handle(GeomFill_Boundary)  b0 = onSurface(S, 0, 0, 1, 0, tol3d, tolang);
  Handle(GeomFill_Boundary)  b1 = onSurface(S, 1, 0, 1, 1, 2 * tol3d, tolang);
  Handle(GeomFill_Boundary)  b2 = onSurface(S, 0, 0, 1, 1, tol3d, tolang);
  GeomFill_ConstrainedFilling aF(8, 20);
  aF.Init(b0, b2, b1);
  ASSERT_FALSE(aF.Surface().IsNull());
  EXPECT_EQ(b1.get(), aF.Boundary(1).get());
  EXPECT_EQ(b2.get(), aF.Boundary(3).get());
  const Handle(GeomFill_Boundary)& aPoint = aF.Boundary(2);
  EXPECT_TRUE(aPoint->IsDegenerated());
  EXPECT_EQ(10.0, aPoint->Tolang());
  EXPECT_EQ(2 * tol3d, aPoint->Tol3d());
  const gp_Pnt apex = S->Value(1, 1);
  EXPECT_LT(aPoint->Value(0.3).Distance(apex), 1e-9);
  for (int k = 0; k <= 50; ++k)
    EXPECT_LT(aF.Surface()->Value(k / 50.0, 1.0).Distance(apex), 1e-9);
  for (int I : {0, 1, 3})
  {
    EXPECT_LT(sideDeviation(aF, I), 2 * tol3d) << I;
    EXPECT_LT(sideNormalDeviation(aF, I), tolang) << I;
  }
}

namespace
{
// The unit square in z = 0: side 0 (y = 0) on that plane, side 3 (x = 0)
// on a plane turned by theTilt about the y axis, side 2 (y = 1) on the
// plane z = 0 or free, and side 1 (x = 1) a free cubic Bezier arc whose
// height 9 r v (1 - v) (1 - 2 v) is positive on its first half and
// negative on its second.
struct TiltedSquare
{
  Handle(GeomFill_Boundary) b[4];

  TiltedSquare(double theTilt, double r, bool theFreeTop = false, double tolang = 1e-2)
  {
    Handle(Geom_Plane) Z = plane(gp::DZ(), gp::DX());
    Handle(Geom_Plane) T = plane(gp_Dir(std::sin(theTilt), 0, std::cos(theTilt)), gp::DY());
    b[0]                 = onSurface(Z, 0, 0, 1, 0, 1e-5, tolang);
    b[1] = simple(bezier({gp_Pnt(1, 0, 0), gp_Pnt(1, 1.0 / 3, 3 * r), gp_Pnt(1, 2.0 / 3, -3 * r), gp_Pnt(1, 1, 0)}));
    if (theFreeTop)
      b[2] = simple(bezier({gp_Pnt(0, 1, 0), gp_Pnt(1, 1, 0)}));
    else
      b[2] = onSurface(Z, 0, 1, 1, 1, 1e-5, tolang);
    b[3] = onSurface(T, 0, 0, 1, 0, 1e-5, tolang);
  }
};

double speedAt(const Handle(GeomFill_Boundary)& b, double t)
{
  gp_Pnt P;
  gp_Vec V;
  b->D1(t, P, V);
  return V.Magnitude();
}
} // namespace

// Normals that disagree at a corner by more than the angular tolerance kill
// the corner: the derivatives of both boundaries vanish there, and nowhere
// else.  Skipping the checks kills nothing, and opposite normals (the plane
// of side 3 turned by pi) agree.
TEST(GeomFill_ConstrainedFilling, CornerWithDisagreeingNormalsIsKilled)
{
  struct Case
  {
    const char* name;
    double      tilt;
    bool        skip;
    bool        killed;
  };
  for (const Case& c : {Case{"checks skipped", 0.5, true, false}, Case{"checks made", 0.5, false, true},
                        Case{"opposite normals", M_PI, false, false}})
  {
    SCOPED_TRACE(c.name);
    TiltedSquare                q(c.tilt, 0.0);
    GeomFill_ConstrainedFilling aF(8, 20);
    aF.Init(q.b[0], q.b[1], q.b[2], q.b[3], c.skip);
    ASSERT_FALSE(aF.Surface().IsNull());
    // Corners 0 (sides 3 and 0) and 3 (sides 2 and 3) are killed; sides 0
    // and 2 start there, side 3 runs from the one to the other.
    const double speed = c.killed ? 0.0 : 1.0;
    EXPECT_NEAR(speed, speedAt(aF.Boundary(0), 0.0), 1e-9);
    EXPECT_NEAR(1.0, speedAt(aF.Boundary(0), 1.0), 1e-6);
    EXPECT_NEAR(speed, speedAt(aF.Boundary(2), 0.0), 1e-9);
    EXPECT_NEAR(1.0, speedAt(aF.Boundary(2), 1.0), 1e-6);
    EXPECT_NEAR(speed, speedAt(aF.Boundary(3), 0.0), 1e-9);
    EXPECT_NEAR(speed, speedAt(aF.Boundary(3), 1.0), 1e-9);
    // The sides stay where they were, run forward only; without the kills
    // the disagreeing corners pull sides 0 and 2 off their curves.
    for (int I = 0; I < 4 && !c.skip; ++I)
      EXPECT_LT(sideDeviation(aF, I), 2e-5) << I;
    expectRunsForward(aF, 1e-12);
  }
}

// A square of side L = 0.01 in z = 0, its sides run by length: side 3
// (x = 0) lies on the saddle z = k x y, whose normal (-k y, 0, 1) agrees
// with the plane's at corner 0 but turns along the side.  The twists of
// the two surfaces differ there: with Dc = (L, 0, 0) and dN3/dt = (-k L, 0,
// 0) at the corner, m = k L^2, against tol = tolang * 337.5 * mig, where
// mig = L / sqrt(1 + (0.8 k L)^2) is the smallest tangent field length
// along side 3 (the field is (L, 0, 0) projected on the saddle).  Corner 0
// is killed with scale tol / m, which reduces the derivatives the
// boundaries have there (L) by that factor; corner 3, where the normals
// are far apart, is killed with scale 0.
TEST(GeomFill_ConstrainedFilling, KillScaleReducesTheDerivativeTheBoundaryHas)
{
  const double L = 0.01, k = 135.0, tolang = 1e-3;
  TColgp_Array2OfPnt aP(1, 2, 1, 2);
  aP(1, 1) = gp_Pnt(0, 0, 0);
  aP(1, 2) = gp_Pnt(0, 1, 0);
  aP(2, 1) = gp_Pnt(1, 0, 0);
  aP(2, 2) = gp_Pnt(1, 1, k);
  Handle(Geom_Surface) aSaddle = new Geom_BezierSurface(aP);
  Handle(Geom_Plane) Z = plane(gp::DZ(), gp::DX());
  const double mig   = L / std::sqrt(1.0 + std::pow(0.8 * k * L, 2));
  const double scale = tolang * 337.5 * mig / (k * L * L);
  ASSERT_GT(scale, 0.1);
  ASSERT_LT(scale, 0.5);
  // Sides 2 and 3 given along the loop, so that they run against their
  // curves on the patch, or against it.
  for (bool alongLoop : {false, true})
  {
    SCOPED_TRACE(alongLoop ? "sides 2 and 3 reversed" : "every side in the patch's direction");
    Handle(GeomFill_Boundary) b0 = onSurface(Z, 0, 0, L, 0, 1e-7, tolang);
    Handle(GeomFill_Boundary) b1 = simple(bezier({gp_Pnt(L, 0, 0), gp_Pnt(L, L, 0)}), 1e-7);
    Handle(GeomFill_Boundary) b2 =
        alongLoop ? onSurface(Z, L, L, 0, L, 1e-7, tolang) : onSurface(Z, 0, L, L, L, 1e-7, tolang);
    Handle(GeomFill_Boundary) b3 =
        alongLoop ? onSurface(aSaddle, 0, L, 0, 0, 1e-7, tolang) : onSurface(aSaddle, 0, 0, 0, L, 1e-7, tolang);
    GeomFill_ConstrainedFilling aF(8, 20);
    aF.Init(b0, b1, b2, b3);
    ASSERT_FALSE(aF.Surface().IsNull());
    EXPECT_NEAR(scale * L, speedAt(aF.Boundary(3), 0.0), 1e-3 * scale * L);
    EXPECT_NEAR(scale * L, speedAt(aF.Boundary(0), 0.0), 1e-3 * scale * L);
    EXPECT_NEAR(0.0, speedAt(aF.Boundary(3), 1.0), 1e-12);
    EXPECT_NEAR(0.0, speedAt(aF.Boundary(2), 0.0), 1e-12);
    // Every side still runs forward over its own segment.
    expectRunsForward(aF, 1e-15);
    for (int I = 0; I < 4; ++I)
      EXPECT_LT(sideDeviation(aF, I), 2e-7) << I;
  }
}

namespace
{
// The unit square in z = 0 with straight free sides 1 and 3, side 2 on
// the plane z = 0 and side 0 on the plane through the x axis turned by 45
// degrees.  The Coons patch is flat, so its cross derivative along side 0,
// (0, 1, 0), becomes (0, 1/2, 1/2) in the turned plane: the correction of
// side 0 adds b0(v) (0, -1/2, 1/2), where b0 is the tangent blending of
// side 0; side 2 needs none.  Over the whole range b0(v) = v (1 - v)^2, and
// over a domain d, b0(v) = v (d - v)^2 / d^2 up to d.
struct TurnedSide
{
  Handle(GeomFill_Boundary) b[4];

  TurnedSide()
  {
    const double       s = std::sqrt(0.5);
    Handle(Geom_Plane) Z = plane(gp::DZ(), gp::DX());
    Handle(Geom_Plane) T = plane(gp_Dir(0, -s, s), gp::DX());
    b[0]                 = onSurface(T, 0, 0, 1, 0, 1e-6, 1e-4);
    b[1]                 = simple(bezier({gp_Pnt(1, 0, 0), gp_Pnt(1, 1, 0)}), 1e-6);
    b[2]                 = onSurface(Z, 0, 1, 1, 1, 1e-6, 1e-4);
    b[3]                 = simple(bezier({gp_Pnt(0, 0, 0), gp_Pnt(0, 1, 0)}), 1e-6);
  }
};

// The height of the result along v, at u = 0.5.
double heightAt(const GeomFill_ConstrainedFilling& theF, double v)
{
  return theF.Surface()->Value(0.5, v).Z();
}
} // namespace

// The tangency of a side reaches as far as its domain says; a domain given
// to the opposite side does not cut it short, a domain of 0 confines it to
// the side, and ReBuild starts again from the approximation each time.
TEST(GeomFill_ConstrainedFilling, DomainsConfineTheTangency)
{
  TurnedSide                  q;
  GeomFill_ConstrainedFilling aF(8, 20);
  aF.Init(q.b[0], q.b[1], q.b[2], q.b[3]);
  ASSERT_FALSE(aF.Surface().IsNull());
  const auto blend = [](double v, double d) { return v < d ? v * (d - v) * (d - v) / (d * d) : 0.0; };
  for (double v : {0.25, 0.5, 0.75})
    EXPECT_NEAR(0.5 * blend(v, 1.0), heightAt(aF, v), 1e-4) << v;
  const Handle(Geom_BSplineSurface) aFirst = aF.Surface();

  // The opposite side's domain inserts a knot at 0.5 in v; side 0 keeps
  // its tangency over the whole range.
  aF.SetDomain(0.5, Handle(GeomFill_BoundWithSurf)::DownCast(q.b[2]));
  aF.ReBuild();
  EXPECT_NE(aFirst.get(), aF.Surface().get());
  bool hasHalf = false;
  for (int i = 1; i <= aF.Surface()->NbVKnots(); ++i)
    hasHalf = hasHalf || std::fabs(aF.Surface()->VKnot(i) - 0.5) < 1e-12;
  EXPECT_TRUE(hasHalf);
  for (double v : {0.25, 0.5, 0.75})
    EXPECT_NEAR(0.5 * blend(v, 1.0), heightAt(aF, v), 1e-4) << v;

  // Side 0's own domain: its tangency reaches v = 0.5 and, but for the
  // ripple of the cubic blending, no further.
  aF.SetDomain(-0.5, Handle(GeomFill_BoundWithSurf)::DownCast(q.b[0]));
  aF.SetDomain(1.0, Handle(GeomFill_BoundWithSurf)::DownCast(q.b[2]));
  aF.ReBuild();
  const auto farReach = [&](double from) {
    double aMax = 0.0;
    for (int j = 0; j <= 40; ++j)
      aMax = std::max(aMax, std::fabs(heightAt(aF, from + j * (1.0 - from) / 40.0)));
    return aMax;
  };
  EXPECT_NEAR(0.5 * blend(0.25, 0.5), heightAt(aF, 0.25), 0.2 * 0.5 * blend(0.25, 0.5));
  EXPECT_LT(farReach(0.5), 0.1 * 0.5 * blend(0.5, 1.0));

  // Two domains whose knots nearly meet share one knot between them.
  aF.SetDomain(0.52, Handle(GeomFill_BoundWithSurf)::DownCast(q.b[2]));
  aF.ReBuild();
  ASSERT_EQ(3, aF.Surface()->NbVKnots());
  EXPECT_NEAR(0.5 * (0.5 + 1.0 - 0.52), aF.Surface()->VKnot(2), 1e-15);
  EXPECT_LT(farReach(0.5), 0.1 * 0.5 * blend(0.5, 1.0));
  aF.SetDomain(1.0, Handle(GeomFill_BoundWithSurf)::DownCast(q.b[2]));

  // A domain of 0 would put the knot that ends the tangency on the end
  // knot: it stays apart from it, and the tangency reaches no further.
  aF.SetDomain(0.0, Handle(GeomFill_BoundWithSurf)::DownCast(q.b[0]));
  aF.ReBuild();
  ASSERT_EQ(3, aF.Surface()->NbVKnots());
  EXPECT_GT(aF.Surface()->VKnot(2), 0.0);
  EXPECT_LE(aF.Surface()->VKnot(2), 0.25);
  EXPECT_LT(farReach(0.4), 0.1 * 0.5 * blend(0.5, 1.0));

  // Back to full domains: the first surface again, knot for knot.
  aF.SetDomain(1.0, Handle(GeomFill_BoundWithSurf)::DownCast(q.b[0]));
  aF.ReBuild();
  ASSERT_EQ(aFirst->NbUPoles(), aF.Surface()->NbUPoles());
  ASSERT_EQ(aFirst->NbVPoles(), aF.Surface()->NbVPoles());
  for (int i = 1; i <= aFirst->NbUPoles(); ++i)
    for (int j = 1; j <= aFirst->NbVPoles(); ++j)
      EXPECT_EQ(0.0, aFirst->Pole(i, j).Distance(aF.Surface()->Pole(i, j)));
}


// Corner 0 is killed with scale 0, so side 3's derivative vanishes at its
// start and the side test of its tangent field reads 0 there.  With linear
// blending the field along side 3 is the Coons cross derivative (v, 0,
// z1(v)) projected on the turned plane, which crosses the side where
// z1(v) sin(tilt) = v cos(tilt): the field changes side, the blending laws
// become flat at their ends, and the field is then (1 - a0(v)) times side
// 2's start tangent (1, 0, 0), inward all along.  The diagnostic skips the
// sample where the side has no direction.
TEST(GeomFill_ConstrainedFilling, FieldChangingSideNextToAKilledCornerIsDetected)
{
  const double                tilt = 0.5;
  TiltedSquare                q(tilt, 1.0, true);
  GeomFill_ConstrainedFilling aF(8, 20);
  aF.Init(q.b[0], q.b[1], q.b[2], q.b[3]);
  ASSERT_FALSE(aF.Surface().IsNull());
  ASSERT_NEAR(0.0, speedAt(aF.Boundary(3), 0.0), 1e-12);
  // Inward on the turned plane: (cos(tilt), 0, -sin(tilt)).
  const gp_Vec in(std::cos(tilt), 0, -std::sin(tilt));
  for (int k = 1; k <= 20; ++k)
  {
    gp_Pnt P;
    gp_Vec Su, Sv;
    aF.Surface()->D1(0.0, k / 20.0, P, Su, Sv);
    EXPECT_GT(Su.Dot(in), 0.0) << k;
  }
  testing::internal::CaptureStdout();
  EXPECT_NO_THROW(aF.CheckTgteField(3));
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(0u, out.find("KAlgo angle max sur bord 3 : ")) << out;
  EXPECT_EQ(std::string::npos, out.find("change de cote")) << out;
}

namespace
{
// The four sides of the bicubic patch on its surface, in loop order.
struct BicubicSides
{
  Handle(GeomFill_Boundary) b[4];

  BicubicSides()
  {
    Handle(Geom_BezierSurface) S = bicubic();
    b[0]                         = onSurface(S, 0, 0, 1, 0, 1e-5, 1e-3);
    b[1]                         = onSurface(S, 1, 0, 1, 1, 1e-5, 1e-3);
    b[2]                         = onSurface(S, 1, 1, 0, 1, 1e-5, 1e-3);
    b[3]                         = onSurface(S, 0, 1, 0, 0, 1e-5, 1e-3);
  }
};

void expectSamePoles(const Handle(Geom_BSplineSurface)& A, const Handle(Geom_BSplineSurface)& B)
{
  ASSERT_EQ(A->NbUPoles(), B->NbUPoles());
  ASSERT_EQ(A->NbVPoles(), B->NbVPoles());
  for (int i = 1; i <= A->NbUPoles(); ++i)
    for (int j = 1; j <= A->NbVPoles(); ++j)
      EXPECT_LT(A->Pole(i, j).Distance(B->Pole(i, j)), 1e-12) << i << " " << j;
}

// A free side whose curve gives no finite point inside its range.
class HollowBound : public GeomFill_SimpleBound
{
public:
  using GeomFill_SimpleBound::GeomFill_SimpleBound;
  gp_Pnt Value(const Standard_Real U) const override
  {
    return (U > 0.3 && U < 0.7) ? gp_Pnt(NAN, NAN, NAN) : GeomFill_SimpleBound::Value(U);
  }
};
} // namespace

// A second Init forgets the first: its gaps (the chaining compares with
// them), kill marks and domains.
TEST(GeomFill_ConstrainedFilling, SecondInitStartsAfresh)
{
  GeomFill_ConstrainedFilling aF(8, 20);
  TiltedSquare                q(0.5, 0.0);
  aF.Init(q.b[0], q.b[1], q.b[2], q.b[3]);
  aF.SetDomain(0.3, Handle(GeomFill_BoundWithSurf)::DownCast(q.b[0]));
  BicubicSides s1, s2;
  aF.Init(s1.b[0], s1.b[2], s1.b[3], s1.b[1]);
  ASSERT_FALSE(aF.Surface().IsNull());
  EXPECT_EQ(s1.b[1].get(), aF.Boundary(1).get());
  EXPECT_EQ(s1.b[2].get(), aF.Boundary(2).get());
  GeomFill_ConstrainedFilling aFresh(8, 20);
  aFresh.Init(s2.b[0], s2.b[2], s2.b[3], s2.b[1]);
  expectSamePoles(aFresh.Surface(), aF.Surface());
  for (int I = 0; I < 4; ++I)
    EXPECT_LT(sideDeviation(aF, I), 2e-5) << I;
}

TEST(GeomFill_ConstrainedFilling, FailuresAndStates)
{
  GeomFill_ConstrainedFilling aF(8, 20);
  EXPECT_TRUE(aF.Surface().IsNull());
  try
  {
    aF.ReBuild();
    ADD_FAILURE() << "ReBuild before Init";
  }
  catch (const Standard_Failure& e)
  {
    EXPECT_STREQ("GeomFill_ConstrainedFilling::ReBuild Approx non faite", e.GetMessageString());
  }

  // An approximation without result: no surface, no exception, and
  // ReBuild refuses.
  BicubicSides                  q;
  Handle(GeomFill_SimpleBound)  aHollow =
      new HollowBound(new GeomAdaptor_HCurve(bezier({gp_Pnt(2, 0, 0.2), gp_Pnt(2, 2, 0)})), 1e-5, 1e-3);
  Handle(Geom_BezierSurface) S = bicubic();
  q.b[1]                       = simple(new Geom_TrimmedCurve(S->UIso(1.0), 0.0, 1.0));
  EXPECT_NO_THROW(aF.Init(q.b[0], q.b[1], q.b[2], q.b[3]));
  ASSERT_FALSE(aF.Surface().IsNull());
  BicubicSides h;
  h.b[1] = aHollow;
  EXPECT_NO_THROW(aF.Init(h.b[0], h.b[1], h.b[2], h.b[3]));
  EXPECT_TRUE(aF.Surface().IsNull());
  EXPECT_THROW(aF.ReBuild(), Standard_Failure);

  // A side collapsed to a point by the caller has no tangent to measure
  // the corner angle with.
  BicubicSides d;
  d.b[1] = new GeomFill_DegeneratedBound(S->Value(1, 0), 0.0, 1.0, 1e-5, 1e-3);
  EXPECT_THROW(aF.Init(d.b[0], d.b[1], d.b[2], d.b[3]), gp_VectorWithNullMagnitude);

  // A boundary that is no side changes nothing; Eval of order 2 writes
  // nothing and answers 0.
  BicubicSides e;
  aF.Init(e.b[0], e.b[1], e.b[2], e.b[3]);
  const Handle(Geom_BSplineSurface) aFirst = aF.Surface();
  aF.SetDomain(0.5, Handle(GeomFill_BoundWithSurf)::DownCast(BicubicSides().b[0]));
  aF.ReBuild();
  expectSamePoles(aFirst, aF.Surface());
  double r[12] = {7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7};
  EXPECT_EQ(0, aF.Eval(0.5, 2, r[0]));
  for (double x : r)
    EXPECT_EQ(7.0, x);
}

namespace
{
// The number after "label" in the text.
double numberAfter(const std::string& theText, const std::string& theLabel)
{
  const size_t p = theText.find(theLabel);
  return p == std::string::npos ? -1.0 : std::stod(theText.substr(p + theLabel.size()));
}
} // namespace

TEST(GeomFill_ConstrainedFilling, ChecksReportOnTheStandardOutput)
{
  BicubicSides q;
  // Side 1 free, the others on the surface.
  Handle(Geom_BezierSurface) S = bicubic();
  q.b[1]                       = simple(new Geom_TrimmedCurve(S->UIso(1.0), 0.0, 1.0));
  GeomFill_ConstrainedFilling aF(8, 20);
  aF.Init(q.b[0], q.b[1], q.b[2], q.b[3]);

  testing::internal::CaptureStdout();
  aF.CheckCoonsAlgPatch(0);
  aF.CheckTgteField(1);
  EXPECT_EQ("", testing::internal::GetCapturedStdout());

  testing::internal::CaptureStdout();
  aF.CheckTgteField(0);
  std::string out = testing::internal::GetCapturedStdout();
  // The field is the cross derivative with its normal part taken out.
  EXPECT_LT(numberAfter(out, "KAlgo angle max sur bord 0 : "), 1e-12) << out;

  for (int I : {0, 1})
  {
    testing::internal::CaptureStdout();
    aF.CheckResult(I);
    out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(0u, out.find("Controle resultat/contrainte sur bord " + std::to_string(I) + " : \nDistance max : "))
        << out;
    const double aDist = numberAfter(out, "Distance max : ");
    EXPECT_GE(aDist, 0.0);
    EXPECT_LE(aDist, sideDeviation(aF, I) + 1e-15);
    if (I == 0)
    {
      const double anAng = numberAfter(out, "Angle max    : ");
      EXPECT_GE(anAng, 0.0);
      EXPECT_LE(anAng, sideNormalDeviation(aF, 0) * 180.0 / M_PI + 1e-12);
      EXPECT_NE(std::string::npos, out.find(" deg\n"));
    }
    else
    {
      EXPECT_EQ(std::string::npos, out.find("Angle max")) << out;
    }

    testing::internal::CaptureStdout();
    aF.CheckApprox(I);
    out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(0u, out.find("Controle approx/contrainte sur bord " + std::to_string(I) + " : \nDistance max : "))
        << out;
    EXPECT_LT(numberAfter(out, "Distance max : "), 2e-5);
    EXPECT_EQ(I == 0, out.find("Angle max    : ") != std::string::npos) << out;
    if (I == 0)
    {
      EXPECT_LT(numberAfter(out, "Angle max    : "), 1e-3 * 180.0 / M_PI);
    }
  }
}

// Degenerate input ends in a surface or in a clear exception: tolerances
// of 0 (the approximation then spends its segments and the result may be
// off its sides), negative ones (refused by the approximation), degrees and
// segment counts below 1, an unbounded side, sides of null length.
TEST(GeomFill_ConstrainedFilling, DegenerateInputEndsCleanly)
{
  struct Case
  {
    const char*                              name;
    std::function<void(BicubicSides&)>       change;
    int                                      deg, seg;
    const char*                              raises; // null: a surface is built
  };
  const auto nullSide = [] { return simple(bezier({gp_Pnt(2, 0, 0.2), gp_Pnt(2, 0, 0.2)})); };
  const Case cases[] = {
      {"zero tolerances", [](BicubicSides& q) { for (auto& b : q.b) { b->Tol3d(0.0); b->Tolang(0.0); } }, 8, 20,
       nullptr},
      {"negative 3D tolerance", [](BicubicSides& q) { q.b[1]->Tol3d(-1.0); }, 8, 20, "Standard_ConstructionError"},
      {"negative angular tolerance", [](BicubicSides& q) { q.b[1]->Tolang(-1.0); }, 8, 20,
       "Standard_ConstructionError"},
      {"degree and segments below 1", [](BicubicSides&) {}, -3, 0, nullptr},
      {"unbounded side", [](BicubicSides& q) { q.b[1] = simple(new Geom_Line(gp_Pnt(2, 0, 0), gp_Dir(0, 1, 0))); },
       8, 20, nullptr},
      {"side of null length", [&](BicubicSides& q) { q.b[1] = nullSide(); }, 8, 20, "gp_VectorWithNullMagnitude"},
      {"all sides at one point", [&](BicubicSides& q) { for (auto& b : q.b) b = nullSide(); }, 8, 20,
       "gp_VectorWithNullMagnitude"},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    BicubicSides q;
    c.change(q);
    GeomFill_ConstrainedFilling aF(c.deg, c.seg);
    std::string                 aRaised;
    try
    {
      aF.Init(q.b[0], q.b[1], q.b[2], q.b[3]);
    }
    catch (const Standard_Failure& e)
    {
      aRaised = e.DynamicType()->Name();
    }
    if (c.raises)
      EXPECT_EQ(c.raises, aRaised);
    else
    {
      EXPECT_EQ("", aRaised);
      EXPECT_FALSE(aF.Surface().IsNull());
    }
  }
}

// Sides 0 and 2 on the planes z = 0 and z = 1, straight free sides between
// them: the ruled Coons patch z = v crosses both planes at 45 degrees, so
// both tangencies are made by the correction.  Side 2's domain of 0.5 ends
// its blend at v = 0.5, where the blend is C1 only: the spline must follow
// it there, and the surface keeps both asked tangencies along the sides.
TEST(GeomFill_ConstrainedFilling, DomainKeepsTheTangencyOfBothSides)
{
  const double       aTolang = 1e-3;
  Handle(Geom_Plane) aLow    = new Geom_Plane(gp_Ax3(gp_Pnt(0, 0, 0), gp::DZ(), gp::DX()));
  Handle(Geom_Plane) aHigh   = new Geom_Plane(gp_Ax3(gp_Pnt(0, 0, 1), gp::DZ(), gp::DX()));
  Handle(GeomFill_Boundary) b[4] = {onSurface(aLow, 0, 0, 1, 0, 1e-6, aTolang),
                                    simple(bezier({gp_Pnt(1, 0, 0), gp_Pnt(1, 1, 1)}), 1e-6),
                                    onSurface(aHigh, 0, 1, 1, 1, 1e-6, aTolang),
                                    simple(bezier({gp_Pnt(0, 0, 0), gp_Pnt(0, 1, 1)}), 1e-6)};
  GeomFill_ConstrainedFilling aF(8, 20);
  aF.Init(b[0], b[1], b[2], b[3]);
  ASSERT_FALSE(aF.Surface().IsNull());
  aF.SetDomain(0.5, Handle(GeomFill_BoundWithSurf)::DownCast(b[2]));
  aF.ReBuild();
  ASSERT_FALSE(aF.Surface().IsNull());
  for (const int I : {0, 2})
  {
    EXPECT_LT(sideNormalDeviation(aF, I), aTolang) << I;
    EXPECT_LT(sideDeviation(aF, I), 1e-5) << I;
  }
}

/*
 * Sweeps a section law along a location law with GeomFill_Sweep and compares the result with the
 * cylinder, torus, cone or plane it should be. Each test sets up the moving frame, passes the
 * section law to Build and reads the surface only once IsDone holds. The constructor's flag
 * selects the route: true must give a recognised elementary surface, checked to 1e-12, and false
 * an approximated one, checked more loosely. expectOn does the comparison by sampling an implicit
 * equation over the surface's bounds.
 */
#include <GeomFill_Sweep.hxx>

#include <GeomAdaptor_HCurve.hxx>
#include <GeomFill_CurveAndTrihedron.hxx>
#include <GeomFill_Fixed.hxx>
#include <GeomFill_Frenet.hxx>
#include <GeomFill_UniformSection.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_Circle.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Line.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Standard_ConstructionError.hxx>
#include <Standard_OutOfRange.hxx>
#include <gp_Ax2.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace
{
// The frame (X, Y, Z) carried along a line of direction Z on [First, Last].
Handle(GeomFill_LocationLaw) alongZ(double First, double Last)
{
  // The trihedron is constant, with tangent Z and normal X, so a section is carried without
  // turning.
  Handle(GeomFill_CurveAndTrihedron) L =
      new GeomFill_CurveAndTrihedron(new GeomFill_Fixed(gp_Vec(0, 0, 1), gp_Vec(1, 0, 0)));
  // The line starts at the origin and is parametrised by length, so path parameter p lies at z = p
  // whatever First is.
  L->SetCurve(new GeomAdaptor_HCurve(
      new Geom_TrimmedCurve(new Geom_Line(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), First, Last)));
  return L;
}

// Used as a section, the circle is placed in the moving frame, whose third direction is the path's
// tangent, and so ends up perpendicular to the path.
Handle(Geom_Curve) circle(double r)
{
  return new Geom_Circle(gp_Ax2(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), r);
}

// Every point of S over its bounds satisfies F(P) = 0 within Tol.
void expectOn(const Handle(Geom_Surface)& S, const std::function<double(const gp_Pnt&)>& F, double Tol)
{
  // The bounds must be finite, as the 13 by 13 samples are spread between them. Indices 0 and 12
  // fall on the borders, so the edges are tested too.
  double u1, u2, v1, v2;
  S->Bounds(u1, u2, v1, v2);
  for (int i = 0; i <= 12; ++i)
    for (int j = 0; j <= 12; ++j)
    {
      const gp_Pnt P = S->Value(u1 + (u2 - u1) * i / 12, v1 + (v2 - v1) * j / 12);
      EXPECT_NEAR(F(P), 0.0, Tol) << i << " " << j;
    }
}

// A section law whose circles grow linearly with the parameter: radius
// 1 + (p - P0) / 4, refused (Standard_ConstructionError) when negative.
class GrowingCircles : public GeomFill_UniformSection
{
public:
  GrowingCircles(double P0, double P1) : GeomFill_UniformSection(circle(1.0), P0, P1), myP0(P0) {}
  // Overrides the base law, which reports itself constant and would describe a cylinder here.
  Standard_Boolean IsConstant(Standard_Real& Error) const override
  {
    Error = 0;
    return Standard_False;
  }
  // A true result with zero error declares the law exactly conical.
  Standard_Boolean IsConicalLaw(Standard_Real& Error) const override
  {
    Error = 0;
    return Standard_True;
  }
  Handle(Geom_Curve) CirclSection(const Standard_Real P) const override
  {
    // With P0 = 6, p = 6 gives radius 1 and p = 10 gives 2, but p = 0 gives 1 - 1.5 = -0.5 and
    // throws. Asking for a circle far before the start is thus caught.
    const double r = 1 + (P - myP0) / 4;
    if (r < 0)
      throw Standard_ConstructionError("negative radius");
    return circle(r);
  }

private:
  double myP0;
};
} // namespace

TEST(GeomFill_Sweep, CircleAlongItsAxisIsACylinderExactOrApproximated)
{
  for (bool kpart : {true, false})
  {
    SCOPED_TRACE(kpart);
    GeomFill_Sweep Sw(alongZ(0, 10), kpart);
    // The law is defined on 0 to 10, the same range as the path.
    Sw.Build(new GeomFill_UniformSection(circle(2.0), 0, 10), GeomFill_SectionBySurface, GeomAbs_C2, 10, 30);
    ASSERT_TRUE(Sw.IsDone());
    const Handle(Geom_Surface) S = Sw.Surface();
    expectOn(S, [](const gp_Pnt& P) { return std::hypot(P.X(), P.Y()) - 2.0; }, kpart ? 1e-12 : 1e-4);
    double u1, u2, v1, v2;
    S->Bounds(u1, u2, v1, v2);
    // V follows the path, so its bounds are the path's own range, and no exchange of U and V is
    // reported further down.
    EXPECT_NEAR(v1, 0.0, 1e-12);
    EXPECT_NEAR(v2, 10.0, 1e-12);
    EXPECT_NEAR(S->Value(u1, v2).Z(), 10.0, 1e-9);
    EXPECT_FALSE(Sw.ExchangeUV());
    double e1, e2;
    Sw.ErrorOnRestriction(true, e1, e2);
    EXPECT_EQ(e1, 0.0);
    if (kpart)
    {
      // A cylinder is infinite along its axis, so the result is a trimmed surface with the
      // cylinder as its basis.
      Handle(Geom_RectangularTrimmedSurface) T = Handle(Geom_RectangularTrimmedSurface)::DownCast(S);
      ASSERT_FALSE(T.IsNull());
      EXPECT_TRUE(T->BasisSurface()->IsKind(STANDARD_TYPE(Geom_CylindricalSurface)));
      // The elementary result has no restriction curve, and asking for one returns a null handle.
      EXPECT_TRUE(Sw.Restriction(true).IsNull());
    }
    else
    {
      EXPECT_LT(Sw.ErrorOnSurface(), 1e-4);
      // The first restriction is the iso-line of the first U knot over the path.
      const Handle(Geom2d_Curve) R = Sw.Restriction(true);
      ASSERT_FALSE(R.IsNull());
      EXPECT_NEAR(R->FirstParameter(), 0.0, 1e-12);
      EXPECT_NEAR(R->LastParameter(), 10.0, 1e-12);
      // At path parameter 3 the 2d point is (u1, 3): U stays on the first bound while V equals the
      // path parameter.
      EXPECT_NEAR(R->Value(3.0).X(), u1, 1e-12);
      EXPECT_NEAR(R->Value(3.0).Y(), 3.0, 1e-12);
    }
    // Without traces even index 1 is out of range, in both modes.
    EXPECT_EQ(Sw.NumberOfTrace(), 0);
    EXPECT_THROW(Sw.Trace(1), Standard_OutOfRange);
    EXPECT_THROW(Sw.ErrorOnTrace(1, e1, e2), Standard_OutOfRange);
  }
}

TEST(GeomFill_Sweep, CircleAboutACircleIsATorusWithUAlongThePath)
{
  Handle(GeomFill_CurveAndTrihedron) L = new GeomFill_CurveAndTrihedron(new GeomFill_Frenet());
  L->SetCurve(new GeomAdaptor_HCurve(new Geom_Circle(gp_Ax2(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), 5.0)));
  for (bool kpart : {true, false})
  {
    SCOPED_TRACE(kpart);
    GeomFill_Sweep Sw(L, kpart);
    Sw.Build(new GeomFill_UniformSection(circle(1.0), 0, 2 * M_PI), GeomFill_SectionBySurface, GeomAbs_C2, 10, 30);
    ASSERT_TRUE(Sw.IsDone());
    expectOn(Sw.Surface(), [](const gp_Pnt& P) { return std::hypot(std::hypot(P.X(), P.Y()) - 5.0, P.Z()) - 1.0; },
             kpart ? 1e-12 : 1e-4);
    // A torus has its U around the main axis, which is along this path, while the approximated
    // surface has V along the path. The exchange is therefore reported only for the elementary
    // result.
    EXPECT_EQ(Sw.ExchangeUV(), kpart);
    if (kpart)
    {
      Handle(Geom_Surface) S = Sw.Surface();
      Handle(Geom_RectangularTrimmedSurface) T = Handle(Geom_RectangularTrimmedSurface)::DownCast(S);
      // The untrimmed torus is accepted as well, so the basis is taken only when there is a
      // trimming.
      if (!T.IsNull())
        S = T->BasisSurface();
      EXPECT_TRUE(S->IsKind(STANDARD_TYPE(Geom_ToroidalSurface)));
    }
  }
}

TEST(GeomFill_Sweep, ConicalLawOnAnyPathRange)
{
  // Circles of radius 1 at the path's start and 2 at its end, 4 further
  // along Z: the cone of apex 4 before the start, semi-angle atan(1/4).
  for (double first : {1.0, 6.0})
  {
    SCOPED_TRACE(first);
    // Both ranges have length 4, so the radius goes from 1 to 2 each time and only the path's
    // starting parameter differs.
    const double   last = first + 4;
    GeomFill_Sweep Sw(alongZ(first, last), true);
    Sw.Build(new GrowingCircles(first, last), GeomFill_SectionBySurface, GeomAbs_C2, 10, 30);
    ASSERT_TRUE(Sw.IsDone());
    Handle(Geom_RectangularTrimmedSurface) T = Handle(Geom_RectangularTrimmedSurface)::DownCast(Sw.Surface());
    ASSERT_FALSE(T.IsNull());
    Handle(Geom_ConicalSurface) Cone = Handle(Geom_ConicalSurface)::DownCast(T->BasisSurface());
    ASSERT_FALSE(Cone.IsNull());
    // The sign of the semi-angle depends on how the cone's axis is oriented, which is left open.
    EXPECT_NEAR(std::abs(Cone->SemiAngle()), std::atan(0.25), 1e-12);
    const double apex = first - 4;
    // The radius at height z is (z - apex) / 4. For first = 1 the apex is at -3, so the far end z
    // = 5 gives 8 / 4 = 2.
    expectOn(T, [apex](const gp_Pnt& P) { return std::hypot(P.X(), P.Y()) - (P.Z() - apex) / 4; }, 1e-12);
    double u1, u2, v1, v2;
    T->Bounds(u1, u2, v1, v2);
    // V on a cone is measured along the slanted generatrix, so a height of 4 becomes 4 /
    // cos(atan(1/4)) = sqrt(17), about 4.123.
    EXPECT_NEAR(std::abs(v2 - v1), 4 / std::cos(std::atan(0.25)), 1e-12);
    // Either V bound may be the lower end, so the extreme heights are gathered from both.
    double zmin = 1e9, zmax = -1e9;
    for (double v : {v1, v2})
    {
      zmin = std::min(zmin, T->Value(u1, v).Z());
      zmax = std::max(zmax, T->Value(u1, v).Z());
    }
    EXPECT_NEAR(zmin, first, 1e-12);
    EXPECT_NEAR(zmax, last, 1e-12);
  }
}

TEST(GeomFill_Sweep, SectionDomainPlaceholderTakesTheLawsDomain)
{
  GeomFill_Sweep Sw(alongZ(0, 10), false);
  // Both section bounds are given the same value, which spans nothing. The law's own domain, 0 to
  // 2, has to be used for the section instead.
  Sw.SetDomain(0, 10, 30.081996, 30.081996);
  Handle(Geom_Curve) Seg = new Geom_TrimmedCurve(new Geom_Line(gp_Pnt(1, 0, 0), gp_Dir(0, 1, 0)), 0, 2);
  Sw.Build(new GeomFill_UniformSection(Seg, 0, 10), GeomFill_SectionByPoles, GeomAbs_C1, 10, 30);
  ASSERT_TRUE(Sw.IsDone());
  // The plane x = 1, 0 <= y <= 2, 0 <= z <= 10.
  expectOn(Sw.Surface(), [](const gp_Pnt& P) { return P.X() - 1.0; }, 1e-7);
  double u1, u2, v1, v2;
  Sw.Surface()->Bounds(u1, u2, v1, v2);
  // One corner confirms both extents: section parameter 2 gives y = 2 and path parameter 10 gives
  // z = 10.
  EXPECT_LT(Sw.Surface()->Value(u2, v2).Distance(gp_Pnt(1, 2, 10)), 1e-7);
}

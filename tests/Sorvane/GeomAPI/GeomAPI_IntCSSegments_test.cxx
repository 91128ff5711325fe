// Curves lying on the surface: no point, the stretches in the surface's
// domain as segments, their ends worked out from the parameterisations of
// line, circle, plane, cylinder, cone and sphere.
#include <GeomAPI_IntCS.hxx>

#include <Geom_Circle.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Precision.hxx>
#include <gp_Ax2.hxx>
#include <gp_Ax3.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{
struct Stretch
{
  double w1, w2;
};

struct Case
{
  const char*          name;
  Handle(Geom_Curve)   curve;
  Handle(Geom_Surface) surface;
  std::vector<Stretch> want;
};

Handle(Geom_Surface) trimmed(const Handle(Geom_Surface)& theS, const double u1, const double u2, const double v1,
                             const double v2)
{
  return new Geom_RectangularTrimmedSurface(theS, u1, u2, v1, v2);
}
} // namespace

TEST(GeomAPI_IntCS, CurvesOnTheSurfaceGiveSegments)
{
  const double anInf = Precision::Infinite();
  const double a     = M_PI / 4.0; // the cone's semi-angle
  // The plane z = 0 with its X and Y axes; the cylinder and the cone about
  // Z, radius 2 and reference radius 1; the unit sphere at the origin.
  const Handle(Geom_Surface) aPlane = new Geom_Plane(gp_Ax3(gp::XOY()));
  const Handle(Geom_Surface) aCyl   = new Geom_CylindricalSurface(gp_Ax3(gp::XOY()), 2.0);
  const Handle(Geom_Surface) aCone  = new Geom_ConicalSurface(gp_Ax3(gp::XOY()), a, 1.0);
  const Handle(Geom_Surface) aSph   = new Geom_SphericalSurface(gp_Ax3(gp::XOY()), 1.0);
  // A line of the plane through (1, 1, 0) along (3, 4, 0)/5: x = 1 + 0.6 w,
  // y = 1 + 0.8 w.  The ruling of the cylinder at u = 0: (2, 0, w).  The
  // generatrix of the cone at u = 0: (1 + w sin a, 0, w cos a), whose cone
  // parameter v is w.  The equator of the sphere: u = w.
  const Handle(Geom_Curve) aLine  = new Geom_Line(gp_Pnt(1, 1, 0), gp_Dir(0.6, 0.8, 0));
  const Handle(Geom_Curve) aRule  = new Geom_Line(gp_Pnt(2, 0, 0), gp_Dir(0, 0, 1));
  const Handle(Geom_Curve) aGen   = new Geom_Line(gp_Pnt(1, 0, 0), gp_Dir(std::sin(a), 0, std::cos(a)));
  const Handle(Geom_Curve) anEq   = new Geom_Circle(gp::XOY(), 1.0);
  const Handle(Geom_Curve) aCircle = new Geom_Circle(gp_Ax2(gp_Pnt(3, 0, 0), gp::DZ()), 1.0);

  const Case aCases[] = {
    {"line in the plane", aLine, aPlane, {{-anInf, anInf}}},
    // x in [0, 4] for w in [-5/3, 5]; y in [-1, 3] for w in [-2.5, 2.5].
    {"line in a plane rectangle", aLine, trimmed(aPlane, 0, 4, -1, 3), {{-5.0 / 3.0, 2.5}}},
    {"segment of a line in the plane", new Geom_TrimmedCurve(aLine, -1.0, 1.0), aPlane, {{-1.0, 1.0}}},
    {"line in the plane outside the rectangle", aLine, trimmed(aPlane, 10, 11, 0, 1), {}},
    {"circle in the plane", aCircle, aPlane, {{0.0, 2.0 * M_PI}}},
    {"ruling of the cylinder", aRule, aCyl, {{-anInf, anInf}}},
    {"ruling of a cylinder band", aRule, trimmed(aCyl, 0, 2.0 * M_PI, -1.0, 4.0), {{-1.0, 4.0}}},
    {"ruling outside a cylinder part", aRule, trimmed(aCyl, 1.0, 2.0, -1.0, 4.0), {}},
    {"generatrix of the cone", aGen, aCone, {{-anInf, anInf}}},
    {"generatrix of a cone band", aGen, trimmed(aCone, 0, 2.0 * M_PI, 0.5, 2.0), {{0.5, 2.0}}},
    {"equator of the sphere", anEq, aSph, {{0.0, 2.0 * M_PI}}},
    {"equator of half the sphere", anEq, trimmed(aSph, 0.0, M_PI, -M_PI / 2, M_PI / 2), {{0.0, M_PI}}},
    // u in [pi/2, 3 pi/2]: the equator from w = pi/2 to 3 pi/2.
    {"equator of the back of the sphere", anEq, trimmed(aSph, M_PI / 2, 3 * M_PI / 2, -1.5, 1.5),
     {{M_PI / 2, 3 * M_PI / 2}}},
  };
  for (const Case& c : aCases)
  {
    GeomAPI_IntCS anInt(c.curve, c.surface);
    ASSERT_TRUE(anInt.IsDone()) << c.name;
    EXPECT_EQ(anInt.NbPoints(), 0) << c.name;
    ASSERT_EQ(anInt.NbSegments(), static_cast<int>(c.want.size())) << c.name;
    for (int i = 1; i <= anInt.NbSegments(); ++i)
    {
      const Handle(Geom_Curve) aSeg = anInt.Segment(i);
      const Stretch&           aW   = c.want[i - 1];
      const double             aTol = 1e-9 * std::max(1.0, std::abs(aW.w1) + std::abs(aW.w2));
      EXPECT_NEAR(aSeg->FirstParameter(), aW.w1, aTol) << c.name;
      EXPECT_NEAR(aSeg->LastParameter(), aW.w2, aTol) << c.name;
      // The surface parameters of the ends give back the curve's points.
      double u1, v1, u2, v2;
      anInt.Parameters(i, u1, v1, u2, v2);
      if (!Precision::IsInfinite(aW.w1))
      {
        EXPECT_LT(c.surface->Value(u1, v1).Distance(c.curve->Value(aW.w1)), 1e-9) << c.name;
      }
      if (!Precision::IsInfinite(aW.w2))
      {
        EXPECT_LT(c.surface->Value(u2, v2).Distance(c.curve->Value(aW.w2)), 1e-9) << c.name;
      }
    }
  }

  // Crossing curves still give points and no segment.
  GeomAPI_IntCS aCross(new Geom_Line(gp_Pnt(0, 0, -1), gp::DZ()), aPlane);
  EXPECT_EQ(aCross.NbPoints(), 1);
  EXPECT_EQ(aCross.NbSegments(), 0);
}

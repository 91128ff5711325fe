// The deviation of a curve from two surfaces against closed forms: a
// straight cubic B-spline above a plane, beside a slanted spline plane and
// running past the edge of a bounded one, with a parameter curve shifted
// along the line.
#include "GeomInt_SurfaceFixtures.hxx"

#include <GeomAdaptor_Surface.hxx>
#include <GeomInt_IntSS_CurveDeviation.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_Plane.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TColgp_Array1OfPnt2d.hxx>
#include <TColgp_Array2OfPnt.hxx>

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// The segment (t, 0, theH), t in [0, 1], as a cubic B-spline of four spans:
// its poles at the knot averages (0, 1/12, 1/4, 1/2, 3/4, 11/12, 1) make
// the parameter the abscissa.
Handle(Geom_Curve) segmentAbove(const double theH)
{
  const double       anX[7] = {0.0, 1.0 / 12, 0.25, 0.5, 0.75, 11.0 / 12, 1.0};
  TColgp_Array1OfPnt aPoles(1, 7);
  for (int i = 1; i <= 7; ++i)
    aPoles(i) = gp_Pnt(anX[i - 1], 0.0, theH);
  TColStd_Array1OfReal    aKnots(1, 5);
  TColStd_Array1OfInteger aMults(1, 5);
  for (int k = 1; k <= 5; ++k)
  {
    aKnots(k) = (k - 1) / 4.0;
    aMults(k) = 1;
  }
  aMults(1) = aMults(5) = 4;
  return new Geom_BSplineCurve(aPoles, aKnots, aMults, 3);
}

// The bilinear patch of the points theP(x, z) over x in [theX1, theX2] and
// z in [-1, 1].
Handle(Geom_Surface) flatPatch(const double theX1, const double theX2, gp_Pnt (*theP)(double, double))
{
  TColgp_Array2OfPnt aPoles(1, 2, 1, 2);
  aPoles(1, 1) = theP(theX1, -1);
  aPoles(2, 1) = theP(theX2, -1);
  aPoles(1, 2) = theP(theX1, 1);
  aPoles(2, 2) = theP(theX2, 1);
  return GeomIntTest::SingleSpanSurface(aPoles);
}

// The same line shifted by theE along X in the parameters of the plane z = 0.
Handle(Geom2d_Curve) shiftedOnPlane(const double theE)
{
  TColgp_Array1OfPnt2d    aPoles(1, 2);
  TColStd_Array1OfReal    aKnots(1, 2);
  TColStd_Array1OfInteger aMults(1, 2);
  aPoles(1) = gp_Pnt2d(theE, 0.0);
  aPoles(2) = gp_Pnt2d(1.0 + theE, 0.0);
  aKnots(1) = 0.0;
  aKnots(2) = 1.0;
  aMults(1) = aMults(2) = 2;
  return new Geom2d_BSplineCurve(aPoles, aKnots, aMults, 1);
}
} // namespace

TEST(GeomInt_IntSS_CurveDeviation, AgainstClosedForms)
{
  const double         h = 1e-6, c = 2e-6, e = 3e-7;
  Handle(Geom_Surface) aFloor = new Geom_Plane(gp_Ax3(gp::Origin(), gp::DZ(), gp::DX()));
  // The wall y = c x, over x in [-0.5, 1.5]: the segment's distance to it
  // grows as c t / sqrt(1 + c^2).
  Handle(Geom_Surface) aWall = flatPatch(-0.5, 1.5, [](double x, double z) { return gp_Pnt(x, 2e-6 * x, z); });
  // The floor z = 0 bounded at x = 0.8: beyond it the nearest point is on
  // the edge, at sqrt(h^2 + (t - 0.8)^2).
  Handle(Geom_Surface) aShortFloor = flatPatch(-0.5, 0.8, [](double x, double y) { return gp_Pnt(x, y, 0.0); });

  struct Case
  {
    const char*          name;
    Handle(Geom_Surface) s1, s2;
    Handle(Geom2d_Curve) c2d1;
    double               dev3d, dev2d;
  };
  const Case aCases[] = {
      {"floor and wall", aFloor, aWall, Handle(Geom2d_Curve)(), std::max(h, c / std::sqrt(1 + c * c)), 0.0},
      {"past the edge", aFloor, aShortFloor, Handle(Geom2d_Curve)(), std::hypot(h, 0.2), 0.0},
      {"shifted parameter curve", aFloor, aWall, shiftedOnPlane(e), std::max(h, c / std::sqrt(1 + c * c)), e},
  };
  const Handle(Geom_Curve) aC = segmentAbove(h);
  for (const Case& aCase : aCases)
  {
    const GeomAdaptor_Surface anA1(aCase.s1), anA2(aCase.s2);
    Standard_Real             aDev3d = -1.0, aDev2d = -1.0;
    GeomInt_IntSS_CurveDeviation::Perform(anA1, anA2, aC, aCase.c2d1, Handle(Geom2d_Curve)(),
                                          Handle(IntPatch_WLine)(), 1, 1, aDev3d, aDev2d);
    // The largest distance, met at a sample (the segment's end), widened by
    // a quarter.
    EXPECT_NEAR(aDev3d, 1.25 * aCase.dev3d, 1e-9 * aCase.dev3d) << aCase.name;
    EXPECT_NEAR(aDev2d, 1.25 * aCase.dev2d, 1e-9 * aCase.dev3d) << aCase.name;
  }

  // No curve: nothing measured.
  Standard_Real aDev3d = -1.0, aDev2d = -1.0;
  GeomInt_IntSS_CurveDeviation::Perform(GeomAdaptor_Surface(aFloor), GeomAdaptor_Surface(aWall),
                                        Handle(Geom_Curve)(), Handle(Geom2d_Curve)(), Handle(Geom2d_Curve)(),
                                        Handle(IntPatch_WLine)(), 1, 1, aDev3d, aDev2d);
  EXPECT_EQ(aDev3d, 0.0);
  EXPECT_EQ(aDev2d, 0.0);
}

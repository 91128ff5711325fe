// The curve/surface intersector on its polygon/polyhedron path: B-spline
// curves and surfaces, surfaces of extrusion and revolution with infinite
// bounds, open conics against general surfaces, several C2 patches, and the
// public forms with caller-built approximations.  Expected points come from
// closed forms worked out in each test.
#include "IntCurveSurfaceTransition.hxx"
#include "IntCurveSurfaceWavyGraph.hxx"

#include <IntCurveSurface_HInter.hxx>
#include <IntCurveSurface_ThePolygonOfHInter.hxx>
#include <IntCurveSurface_ThePolyhedronOfHInter.hxx>

#include <Bnd_BoundSortBox.hxx>
#include <ElSLib.hxx>
#include <GeomAdaptor_HCurve.hxx>
#include <GeomAdaptor_HSurface.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_Circle.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Line.hxx>
#include <Geom_OffsetSurface.hxx>
#include <Geom_Plane.hxx>
#include <Geom_Parabola.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_SurfaceOfLinearExtrusion.hxx>
#include <Geom_SurfaceOfRevolution.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TColgp_Array2OfPnt.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
Handle(Adaptor3d_HCurve) hc(const Handle(Geom_Curve)& theC)
{
  return new GeomAdaptor_HCurve(theC);
}

Handle(Adaptor3d_HSurface) hs(const Handle(Geom_Surface)& theS)
{
  return new GeomAdaptor_HSurface(theS);
}

// A B-spline curve of one span (Bezier form) on [0, 1].
Handle(Geom_BSplineCurve) bezierCurve(const std::vector<gp_Pnt>& thePoles)
{
  const int          n = (int)thePoles.size();
  TColgp_Array1OfPnt aP(1, n);
  for (int i = 0; i < n; i++)
    aP(i + 1) = thePoles[i];
  TColStd_Array1OfReal    aK(1, 2);
  TColStd_Array1OfInteger aM(1, 2);
  aK(1) = 0.0;
  aK(2) = 1.0;
  aM(1) = aM(2) = n;
  return new Geom_BSplineCurve(aP, aK, aM, n - 1);
}

// z = x^2 over [0, 1] x [0, 1] as a biquadratic B-spline with (U, V) = (x, y):
// the quadratic Bernstein form of x is poles 0, 1/2, 1 and of x^2 poles 0,
// 0, 1.  With UKnots, the U span is cut at those knots (multiplicity 1, a
// C1 break that splits the surface into C2 patches).
Handle(Geom_BSplineSurface) parabolicSheet()
{
  TColgp_Array2OfPnt aP(1, 3, 1, 3);
  const double       x[3] = {0.0, 0.5, 1.0}, z[3] = {0.0, 0.0, 1.0}, y[3] = {0.0, 0.5, 1.0};
  for (int i = 0; i < 3; i++)
    for (int j = 0; j < 3; j++)
      aP(i + 1, j + 1) = gp_Pnt(x[i], y[j], z[i]);
  TColStd_Array1OfReal    aK(1, 2);
  TColStd_Array1OfInteger aM(1, 2);
  aK(1) = 0.0;
  aK(2) = 1.0;
  aM(1) = aM(2) = 3;
  return new Geom_BSplineSurface(aP, aK, aK, aM, aM, 2, 2);
}

struct Expected
{
  double                            w, u, v;
  IntCurveSurface_TransitionOnCurve tr;
};

// The points, in order of W, on both objects and at the expected (W, U, V).
void expectPoints(const IntCurveSurface_HInter& theI, const Handle(Adaptor3d_HCurve)& theC,
                  const Handle(Adaptor3d_HSurface)& theS, const std::vector<Expected>& theExp,
                  const double theTol = 1e-7)
{
  ASSERT_TRUE(theI.IsDone());
  EXPECT_EQ(theI.NbSegments(), 0);
  ASSERT_EQ(theI.NbPoints(), (int)theExp.size());
  std::vector<int> anOrder;
  for (int i = 1; i <= theI.NbPoints(); i++)
    anOrder.push_back(i);
  std::sort(anOrder.begin(), anOrder.end(), [&](int a, int b) { return theI.Point(a).W() < theI.Point(b).W(); });
  for (size_t k = 0; k < theExp.size(); k++)
  {
    const IntCurveSurface_IntersectionPoint& aP = theI.Point(anOrder[k]);
    EXPECT_LE(aP.Pnt().Distance(theC->Value(aP.W())), theTol) << "point " << k;
    EXPECT_LE(aP.Pnt().Distance(theS->Value(aP.U(), aP.V())), theTol) << "point " << k;
    EXPECT_NEAR(aP.W(), theExp[k].w, theTol) << "point " << k;
    EXPECT_NEAR(aP.U(), theExp[k].u, theTol * std::max(1.0, std::abs(theExp[k].u))) << "point " << k;
    EXPECT_NEAR(aP.V(), theExp[k].v, theTol * std::max(1.0, std::abs(theExp[k].v))) << "point " << k;
    EXPECT_EQ(transitionOf(aP), theExp[k].tr) << "point " << k;
  }
}

// The cubic x = t, y = 1/2, z = t^2 + (t - 0.2)(t - 0.5)(t - 0.8) crosses the
// sheet z = x^2 at t = 0.2, 0.5, 0.8.  Its z in power form is
// -0.08 + 0.66 t - 0.5 t^2 + t^3, in Bernstein form -0.08, 0.14, 0.58/3,
// 1.08.  The sheet's normal D1U x D1V is (-2u, 0, 1) and the tangent
// (1, 0, z'), so N.T = 3 (t^2 - t + 0.22): positive, negative, positive.
Handle(Geom_BSplineCurve) wavyCubic()
{
  return bezierCurve({gp_Pnt(0, 0.5, -0.08), gp_Pnt(1.0 / 3.0, 0.5, 0.14), gp_Pnt(2.0 / 3.0, 0.5, 0.58 / 3.0),
                      gp_Pnt(1, 0.5, 1.08)});
}

const std::vector<Expected> THE_WAVY_POINTS = {{0.2, 0.2, 0.5, IntCurveSurface_Out},
                                               {0.5, 0.5, 0.5, IntCurveSurface_In},
                                               {0.8, 0.8, 0.5, IntCurveSurface_Out}};
// The plane z = theZ over [0, 1]^2 as a bilinear B-spline, (U, V) = (x, y).
Handle(Geom_BSplineSurface) bilinearPlane(const double theZ)
{
  TColgp_Array2OfPnt aP(1, 2, 1, 2);
  for (int i = 0; i < 2; i++)
    for (int j = 0; j < 2; j++)
      aP(i + 1, j + 1) = gp_Pnt(i, j, theZ);
  TColStd_Array1OfReal    aK(1, 2);
  TColStd_Array1OfInteger aM(1, 2);
  aK(1) = 0.0, aK(2) = 1.0;
  aM(1) = aM(2) = 2;
  return new Geom_BSplineSurface(aP, aK, aK, aM, aM, 1, 1);
}
} // namespace

TEST(IntCurveSurface_HInterPolygonTest, BSplineCurveAcrossABSplineSurface)
{
  const Handle(Adaptor3d_HCurve)   aC = hc(wavyCubic());
  const Handle(Adaptor3d_HSurface) aS = hs(parabolicSheet());
  IntCurveSurface_HInter           anInter;
  anInter.Perform(aC, aS);
  expectPoints(anInter, aC, aS, THE_WAVY_POINTS);
}

TEST(IntCurveSurface_HInterPolygonTest, CallerBuiltPolygonAndPolyhedron)
{
  const Handle(Adaptor3d_HCurve)   aC = hc(wavyCubic());
  const Handle(Adaptor3d_HSurface) aS = hs(parabolicSheet());
  const IntCurveSurface_ThePolygonOfHInter    aPolygon(aC, 30);
  const IntCurveSurface_ThePolyhedronOfHInter aPolyhedron(aS, 12, 12, 0.0, 0.0, 1.0, 1.0);
  {
    IntCurveSurface_HInter anInter;
    anInter.Perform(aC, aPolygon, aS);
    expectPoints(anInter, aC, aS, THE_WAVY_POINTS);
  }
  {
    IntCurveSurface_HInter anInter;
    anInter.Perform(aC, aPolygon, aS, aPolyhedron);
    expectPoints(anInter, aC, aS, THE_WAVY_POINTS);
  }
  {
    IntCurveSurface_HInter anInter;
    anInter.Perform(aC, aS, aPolyhedron);
    expectPoints(anInter, aC, aS, THE_WAVY_POINTS);
  }
  {
    Bnd_BoundSortBox aBoxes;
    aBoxes.Initialize(aPolyhedron.Bounding(), aPolyhedron.ComponentsBounding());
    IntCurveSurface_HInter anInter;
    anInter.Perform(aC, aPolygon, aS, aPolyhedron, aBoxes);
    expectPoints(anInter, aC, aS, THE_WAVY_POINTS);
  }
}

// A degree-1 B-spline of one span gets few samples: the roots of its
// distance to the unit sphere, t = 1/4 and 3/4, lie between two samples of
// the same sign unless the root search samples more finely.
TEST(IntCurveSurface_HInterPolygonTest, StraightBSplineThroughASphere)
{
  const Handle(Adaptor3d_HCurve)   aC = hc(bezierCurve({gp_Pnt(-2, 0, 0), gp_Pnt(2, 0, 0)}));
  const Handle(Adaptor3d_HSurface) aS =
      hs(new Geom_SphericalSurface(gp_Ax3(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1), gp_Dir(1, 0, 0)), 1.0));
  IntCurveSurface_HInter anInter;
  anInter.Perform(aC, aS);
  // (U, V) of (-1, 0, 0) and (1, 0, 0) on the sphere: (pi, 0) and (0, 0).
  expectPoints(anInter, aC, aS, {{0.25, M_PI, 0.0, IntCurveSurface_In}, {0.75, 0.0, 0.0, IntCurveSurface_Out}});
}

// A surface cut into C2 patches at a knot: a crossing on the border is
// found from both patches and stored once.
TEST(IntCurveSurface_HInterPolygonTest, CrossingOnAPatchBorderIsStoredOnce)
{
  // The plane z = 0 over [0, 2] x [0, 1], bilinear with an inner U knot at 1.
  TColgp_Array2OfPnt aP(1, 3, 1, 2);
  for (int i = 0; i < 3; i++)
    for (int j = 0; j < 2; j++)
      aP(i + 1, j + 1) = gp_Pnt(i, j, 0.0);
  TColStd_Array1OfReal    aUK(1, 3), aVK(1, 2);
  TColStd_Array1OfInteger aUM(1, 3), aVM(1, 2);
  aUK(1) = 0.0, aUK(2) = 1.0, aUK(3) = 2.0;
  aUM(1) = 2, aUM(2) = 1, aUM(3) = 2;
  aVK(1) = 0.0, aVK(2) = 1.0;
  aVM(1) = aVM(2) = 2;
  const Handle(Adaptor3d_HSurface) aS = hs(new Geom_BSplineSurface(aP, aUK, aVK, aUM, aVM, 1, 1));
  ASSERT_EQ(aS->NbUIntervals(GeomAbs_C2), 2);
  // A cubic with x = 0.7 + 0.6 t and z = -1 + 2 t (poles evenly spaced) and
  // y wavy (poles 0.3, 0.7, 0.3, 0.7, so y(1/2) = 1/2): it crosses at t = 1/2
  // on the border U = 1.
  const Handle(Adaptor3d_HCurve) aC = hc(bezierCurve(
      {gp_Pnt(0.7, 0.3, -1), gp_Pnt(0.9, 0.7, -1.0 / 3.0), gp_Pnt(1.1, 0.3, 1.0 / 3.0), gp_Pnt(1.3, 0.7, 1)}));
  IntCurveSurface_HInter anInter;
  anInter.Perform(aC, aS);
  expectPoints(anInter, aC, aS, {{0.5, 1.0, 0.5, IntCurveSurface_Out}});
}

// A line far along an extrusion whose basis line is steep to the
// direction: the U estimate must be taken on the basis line itself.
TEST(IntCurveSurface_HInterPolygonTest, LineAgainstAnInfiniteExtrusionOfASteepLine)
{
  // Basis B(u) = u (1, 0, 3)/sqrt 10, extruded along Z: the plane y = 0.
  // The line (100, -5 + t, 7) meets it at t = 5 at (100, 0, 7), where
  // u = 100 sqrt 10 and v = 7 - 3 u / sqrt 10 = -293.
  const Handle(Geom_Line) aBasis = new Geom_Line(gp_Lin(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 3)));
  const Handle(Adaptor3d_HSurface) aS = hs(new Geom_SurfaceOfLinearExtrusion(aBasis, gp_Dir(0, 0, 1)));
  const Handle(Adaptor3d_HCurve)   aC = hc(new Geom_Line(gp_Lin(gp_Pnt(100, -5, 7), gp_Dir(0, 1, 0))));
  IntCurveSurface_HInter           anInter;
  anInter.Perform(aC, aS);
  // D1U x D1V = (1, 0, 3)/sqrt 10 x (0, 0, 1) = (0, -1, 0)/sqrt 10: the line
  // goes against it.
  expectPoints(anInter, aC, aS, {{5.0, 100.0 * std::sqrt(10.0), -293.0, IntCurveSurface_In}});

  // A line parallel to the extrusion direction: no point.
  const Handle(Adaptor3d_HCurve) aParallel = hc(new Geom_Line(gp_Lin(gp_Pnt(1, 0, 0), gp_Dir(0, 0, 1))));
  anInter.Perform(aParallel, aS);
  EXPECT_EQ(anInter.NbPoints(), 0);
}

// The same with a parabola basis whose plane nearly holds the direction:
// the U estimate is taken on the parabola, from the 2D crossings on the
// projection plane.
TEST(IntCurveSurface_HInterPolygonTest, LineAgainstAnInfiniteExtrusionOfATiltedParabola)
{
  // B(u) = (u^2, u, 0) (focal 1/4, axis X) extruded along D = (0, 3, 1)/sqrt 10.
  // The line x = 1600, y = 40 along Z needs u^2 = 1600: u = 40, v = 0 at
  // z = 0, and u = -40, v = 80 sqrt 10 / 3 at z = 80/3.  The normal
  // (2u, 1, 0) x D is (1, -2u, 6u)/sqrt 10: along Z where u > 0.
  const Handle(Geom_Parabola) aBasis =
      new Geom_Parabola(gp_Ax2(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1), gp_Dir(1, 0, 0)), 0.25);
  const Handle(Adaptor3d_HSurface) aS = hs(new Geom_SurfaceOfLinearExtrusion(aBasis, gp_Dir(0, 3, 1)));
  const Handle(Adaptor3d_HCurve)   aC = hc(new Geom_Line(gp_Lin(gp_Pnt(1600, 40, 0), gp_Dir(0, 0, 1))));
  IntCurveSurface_HInter           anInter;
  anInter.Perform(aC, aS);
  expectPoints(anInter, aC, aS,
               {{0.0, 40.0, 0.0, IntCurveSurface_Out},
                {80.0 / 3.0, -40.0, 80.0 * std::sqrt(10.0) / 3.0, IntCurveSurface_In}},
               1e-6);
}

// A line along the axis of a surface of revolution with V unbounded.
TEST(IntCurveSurface_HInterPolygonTest, LineAlongTheAxisOfARevolution)
{
  const gp_Ax1 anAxis(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1));
  const Handle(Adaptor3d_HCurve) anAxisLine = hc(new Geom_Line(gp_Lin(gp_Pnt(0, 0, 5), gp_Dir(0, 0, 1))));
  // The line x = 1 revolved: the cylinder of radius 1, which the axis never
  // meets.
  const Handle(Adaptor3d_HSurface) aCyl =
      hs(new Geom_SurfaceOfRevolution(new Geom_Line(gp_Lin(gp_Pnt(1, 0, 0), gp_Dir(0, 0, 1))), anAxis));
  IntCurveSurface_HInter anInter;
  EXPECT_NO_THROW(anInter.Perform(anAxisLine, aCyl));
  ASSERT_TRUE(anInter.IsDone());
  EXPECT_EQ(anInter.NbPoints(), 0);

  // The line through (1, 0, 0) along (1, 0, 1) revolved: a cone of apex
  // (0, 0, -1), which the axis meets at the apex only (W = -6).
  const Handle(Adaptor3d_HSurface) aCone =
      hs(new Geom_SurfaceOfRevolution(new Geom_Line(gp_Lin(gp_Pnt(1, 0, 0), gp_Dir(1, 0, 1))), anAxis));
  EXPECT_NO_THROW(anInter.Perform(anAxisLine, aCone));
  ASSERT_TRUE(anInter.IsDone());
  for (int i = 1; i <= anInter.NbPoints(); i++)
    EXPECT_LE(anInter.Point(i).Pnt().Distance(gp_Pnt(0, 0, -1)), 1e-6);

  // A line across the cone: x = 2 along Z meets r = |1 + z| at z = -3 and
  // z = 1; on the meridian u (1, 0, 1)/sqrt 2 + (1, 0, 0), v = sqrt 2 z.
  const Handle(Adaptor3d_HCurve) aVert = hc(new Geom_Line(gp_Lin(gp_Pnt(2, 0, 0), gp_Dir(0, 0, 1))));
  anInter.Perform(aVert, aCone);
  ASSERT_TRUE(anInter.IsDone());
  std::vector<double> aZ;
  for (int i = 1; i <= anInter.NbPoints(); i++)
  {
    const IntCurveSurface_IntersectionPoint& aP = anInter.Point(i);
    EXPECT_LE(aP.Pnt().Distance(aCone->Value(aP.U(), aP.V())), 1e-7);
    aZ.push_back(aP.W());
  }
  std::sort(aZ.begin(), aZ.end());
  ASSERT_EQ(aZ.size(), 2u);
  EXPECT_NEAR(aZ[0], -3.0, 1e-7);
  EXPECT_NEAR(aZ[1], 1.0, 1e-7);
}

// Lines against unbounded surfaces without a closed form of their own: the
// bounds are estimated (offsets) or clamped (a cone too flat for its closed
// form) before the polyhedron is built.
TEST(IntCurveSurface_HInterPolygonTest, LinesAgainstOffsetsAndAFlatCone)
{
  const gp_Ax3 aXOY(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1), gp_Dir(1, 0, 0));
  // The cone of semi-angle a = pi/2 - 1e-8 and radius 1: r = |1 + v sin a|,
  // z = v cos a.  The line x = 2 along Z meets it at v = 1/sin a (U = 0) and
  // v = -3/sin a (U = pi, the other nappe).
  const double a = M_PI / 2.0 - 1e-8, ct = std::cos(a) / std::sin(a);
  struct Case
  {
    const char*                name;
    Handle(Adaptor3d_HCurve)   curve;
    Handle(Adaptor3d_HSurface) surface;
    std::vector<Expected>      points;
  };
  const std::vector<Case> aCases = {
    // The plane z = 0 moved by 2 along its normal: (U, V) = (x, y).
    {"offset plane", hc(new Geom_Line(gp_Lin(gp_Pnt(1, 2, 0), gp_Dir(0, 0, 1)))),
     hs(new Geom_OffsetSurface(new Geom_Plane(aXOY), 2.0)), {{2.0, 1.0, 2.0, IntCurveSurface_Out}}},
    // The unit cylinder moved out by 1/2: the X axis at z = 3 meets it at
    // x = -1.5 and 1.5.
    {"offset cylinder", hc(new Geom_Line(gp_Lin(gp_Pnt(-5, 0, 3), gp_Dir(1, 0, 0)))),
     hs(new Geom_OffsetSurface(new Geom_CylindricalSurface(aXOY, 1.0), 0.5)),
     {{3.5, M_PI, 3.0, IntCurveSurface_In}, {6.5, 0.0, 3.0, IntCurveSurface_Out}}},
    {"flat cone", hc(new Geom_Line(gp_Lin(gp_Pnt(2, 0, -1), gp_Dir(0, 0, 1)))),
     hs(new Geom_ConicalSurface(aXOY, a, 1.0)),
     {{1.0 - 3.0 * ct, M_PI, -3.0 / std::sin(a), IntCurveSurface_Out},
      {1.0 + ct, 0.0, 1.0 / std::sin(a), IntCurveSurface_In}}},
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.name);
    IntCurveSurface_HInter anInter;
    anInter.Perform(aCase.curve, aCase.surface);
    expectPoints(anInter, aCase.curve, aCase.surface, aCase.points, 1e-9);
  }
}

// A bounded curve against a surface with infinite bounds: the polyhedron is
// built near the curve, not over 1e100, where its triangles are too coarse
// to find anything.
TEST(IntCurveSurface_HInterPolygonTest, CircleAgainstAnInfiniteRevolution)
{
  // The line (1, 0, 0) + v (1, 0, 1)/sqrt 2 revolved about Z: the cone
  // r = |1 + z|, V unbounded.  The circle of radius 1/2 about (2, 0, 1) in
  // the plane XOZ, (2 + cos W / 2, 0, 1 + sin W / 2), meets its meridian
  // x = 1 + z where cos W = sin W: W = pi/4 and 5 pi/4, at U = 0 and
  // v = sqrt 2 z.  The normal there is along (1, 0, -1) and the tangent
  // along (-sin W, 0, cos W).
  const Handle(Adaptor3d_HSurface) aS = hs(new Geom_SurfaceOfRevolution(
      new Geom_Line(gp_Lin(gp_Pnt(1, 0, 0), gp_Dir(1, 0, 1))), gp_Ax1(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1))));
  const Handle(Adaptor3d_HCurve) aC =
      hc(new Geom_Circle(gp_Ax2(gp_Pnt(2, 0, 1), gp_Dir(0, -1, 0), gp_Dir(1, 0, 0)), 0.5));
  IntCurveSurface_HInter anInter;
  anInter.Perform(aC, aS);
  const double h = 0.5 * std::sqrt(0.5);
  expectPoints(anInter, aC, aS,
               {{M_PI / 4.0, 0.0, std::sqrt(2.0) * (1.0 + h), IntCurveSurface_In},
                {5.0 * M_PI / 4.0, 0.0, std::sqrt(2.0) * (1.0 - h), IntCurveSurface_Out}});
}

TEST(IntCurveSurface_HInterPolygonTest, ParabolaAgainstABSplinePlane)
{
  // The plane z = 0.04 as a bilinear B-spline over [0, 1]^2, (U, V) = (x, y),
  // normal +Z.  The parabola (0.5 + u, 0.5, u^2) (focal 1/4, X direction Z,
  // Y direction X) meets it at u = -0.2 and 0.2.
  const Handle(Adaptor3d_HSurface) aS = hs(bilinearPlane(0.04));
  const Handle(Adaptor3d_HCurve)   aC =
      hc(new Geom_Parabola(gp_Ax2(gp_Pnt(0.5, 0.5, 0), gp_Dir(0, 1, 0), gp_Dir(0, 0, 1)), 0.25));
  IntCurveSurface_HInter anInter;
  anInter.Perform(aC, aS);
  expectPoints(anInter, aC, aS, {{-0.2, 0.3, 0.5, IntCurveSurface_In}, {0.2, 0.7, 0.5, IntCurveSurface_Out}});
}

// Degenerate input: a curve of null length, a surface collapsed to a point
// or to a line.  Nothing is raised, and what is found lies on both.
TEST(IntCurveSurface_HInterPolygonTest, DegenerateInputNeverRaises)
{
  const Handle(Adaptor3d_HSurface) aSheet = hs(parabolicSheet());
  // (0.5, 0.5, 0.25) lies on z = x^2.
  const gp_Pnt                     anOn(0.5, 0.5, 0.25);
  const Handle(Adaptor3d_HCurve)   aDot = hc(bezierCurve({anOn, anOn, anOn, anOn}));
  const Handle(Adaptor3d_HCurve)   anOffDot =
      hc(bezierCurve({gp_Pnt(0.5, 0.5, 1), gp_Pnt(0.5, 0.5, 1), gp_Pnt(0.5, 0.5, 1)}));

  TColgp_Array2OfPnt aP(1, 3, 1, 3), aL(1, 3, 1, 3);
  for (int i = 1; i <= 3; i++)
    for (int j = 1; j <= 3; j++)
    {
      aP(i, j) = anOn;
      aL(i, j) = gp_Pnt(0.5 * (i - 1), 0.0, 0.0);
    }
  TColStd_Array1OfReal    aK(1, 2);
  TColStd_Array1OfInteger aM(1, 2);
  aK(1) = 0.0, aK(2) = 1.0;
  aM(1) = aM(2) = 3;
  const Handle(Adaptor3d_HSurface) aPointSurf = hs(new Geom_BSplineSurface(aP, aK, aK, aM, aM, 2, 2));
  // The segment x in [0, 1] of the X axis as a surface (V does nothing).
  const Handle(Adaptor3d_HSurface) aLineSurf = hs(new Geom_BSplineSurface(aL, aK, aK, aM, aM, 2, 2));
  const Handle(Adaptor3d_HCurve)   aCross =
      hc(bezierCurve({gp_Pnt(0.5, -1, 0), gp_Pnt(0.5, 0, 0.5), gp_Pnt(0.5, 1, 0)}));

  struct Case
  {
    const char*                name;
    Handle(Adaptor3d_HCurve)   curve;
    Handle(Adaptor3d_HSurface) surface;
  };
  const Case aCases[] = {{"null curve on the surface", aDot, aSheet},
                         {"null curve off the surface", anOffDot, aSheet},
                         {"surface collapsed to a point", aCross, aPointSurf},
                         {"surface collapsed to a segment", aCross, aLineSurf}};
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.name);
    IntCurveSurface_HInter anInter;
    ASSERT_NO_THROW(anInter.Perform(aCase.curve, aCase.surface));
    ASSERT_TRUE(anInter.IsDone());
    for (int i = 1; i <= anInter.NbPoints(); i++)
    {
      const IntCurveSurface_IntersectionPoint& aPt = anInter.Point(i);
      EXPECT_LE(aPt.Pnt().Distance(aCase.curve->Value(aPt.W())), 1e-7);
      EXPECT_LE(aPt.Pnt().Distance(aCase.surface->Value(aPt.U(), aPt.V())), 1e-7);
    }
  }
}

// Lines at y = 1/2 near the tangent z = x - 1/4 of the sheet z = x^2 at
// x = 1/2, raised by d: (x - 1/2)^2 = d, two crossings 2 sqrt d apart for
// d > 0 (N.T = 1 - 2x: Out then In), none for d < 0.  The same as cubics
// (y wavy, z and x unchanged) that run through the sheet along the curve
// z = x^2 over a varying y.
TEST(IntCurveSurface_HInterPolygonTest, TangentAndNearTangentCrossings)
{
  const Handle(Adaptor3d_HSurface) aS = hs(parabolicSheet());
  for (const double d : {1e-2, 1e-3, 1e-6, 1e-9, 1e-12, -1e-6, -1e-3})
    for (const bool isCubic : {false, true})
    {
      SCOPED_TRACE(testing::Message() << "d = " << d << (isCubic ? ", cubic" : ", line"));
      const Handle(Adaptor3d_HCurve) aC =
          isCubic ? hc(bezierCurve({gp_Pnt(0, 0.3, -0.25 + d), gp_Pnt(1.0 / 3.0, 0.4, 1.0 / 12.0 + d),
                                    gp_Pnt(2.0 / 3.0, 0.6, 5.0 / 12.0 + d), gp_Pnt(1, 0.7, 0.75 + d)}))
                  : hc(bezierCurve({gp_Pnt(0, 0.5, -0.25 + d), gp_Pnt(1, 0.5, 0.75 + d)}));
      IntCurveSurface_HInter anInter;
      anInter.Perform(aC, aS);
      if (d < 0.0)
      {
        ASSERT_TRUE(anInter.IsDone());
        EXPECT_EQ(anInter.NbPoints(), 0);
        continue;
      }
      // The cubic's y is 0.3 + 0.3 t + 0.3 t^2 - 0.2 t^3 at t = x.
      const double x1 = 0.5 - std::sqrt(d), x2 = 0.5 + std::sqrt(d);
      auto         y  = [&](const double t) { return isCubic ? 0.3 + 0.3 * t + 0.3 * t * t - 0.2 * t * t * t : 0.5; };
      expectPoints(anInter, aC, aS,
                   {{x1, x1, y(x1), IntCurveSurface_Out}, {x2, x2, y(x2), IntCurveSurface_In}},
                   std::min(1e-9, 1e-3 * std::sqrt(d)));
      for (int i = 1; i <= anInter.NbPoints(); i++)
      {
        const IntCurveSurface_IntersectionPoint& aP = anInter.Point(i);
        EXPECT_LE(aC->Value(aP.W()).Distance(aS->Value(aP.U(), aP.V())), 1e-12);
      }
    }
}

// The tangent itself (d = 0): a double root, which the refinement reaches
// only to about the square root of its tolerance; whatever is found lies on
// both objects at the point of contact.
TEST(IntCurveSurface_HInterPolygonTest, TangentContactLiesOnBoth)
{
  const Handle(Adaptor3d_HSurface) aS = hs(parabolicSheet());
  const Handle(Adaptor3d_HCurve)   aC = hc(bezierCurve({gp_Pnt(0, 0.5, -0.25), gp_Pnt(1, 0.5, 0.75)}));
  IntCurveSurface_HInter           anInter;
  anInter.Perform(aC, aS);
  ASSERT_TRUE(anInter.IsDone());
  EXPECT_EQ(anInter.NbSegments(), 0);
  ASSERT_GE(anInter.NbPoints(), 1);
  for (int i = 1; i <= anInter.NbPoints(); i++)
  {
    const IntCurveSurface_IntersectionPoint& aP = anInter.Point(i);
    EXPECT_LE(aC->Value(aP.W()).Distance(aS->Value(aP.U(), aP.V())), 1e-12);
    EXPECT_NEAR(aP.W(), 0.5, 1e-6);
    EXPECT_NEAR(aP.U(), 0.5, 1e-6);
    EXPECT_NEAR(aP.V(), 0.5, 1e-12);
  }
}

// A quadratic B-spline lying in the sheet z = x^2 over its first span
// (y = 1/2, x from 0.2 to 0.6: poles 0.2, 0.4, 0.6 in x and 0.04, 0.12,
// 0.36 in z, the Bernstein form of x^2), leaving it upwards over the
// second (z = 0.8 above x^2 = 0.64 at x = 0.8, 1.2 above 0.81 at x = 0.9).
// No segment on a free-form surface: isolated points, each on both
// objects and within the stretch; none on the span above the sheet.
TEST(IntCurveSurface_HInterPolygonTest, CurveLyingInTheSurfaceOverAnInterval)
{
  TColgp_Array1OfPnt aP(1, 5);
  aP(1) = gp_Pnt(0.2, 0.5, 0.04);
  aP(2) = gp_Pnt(0.4, 0.5, 0.12);
  aP(3) = gp_Pnt(0.6, 0.5, 0.36);
  aP(4) = gp_Pnt(0.8, 0.5, 0.8);
  aP(5) = gp_Pnt(0.9, 0.5, 1.2);
  TColStd_Array1OfReal    aK(1, 3);
  TColStd_Array1OfInteger aM(1, 3);
  aK(1) = 0.0, aK(2) = 0.5, aK(3) = 1.0;
  aM(1) = 3, aM(2) = 2, aM(3) = 3;
  const Handle(Adaptor3d_HCurve)   aC = hc(new Geom_BSplineCurve(aP, aK, aM, 2));
  const Handle(Adaptor3d_HSurface) aS = hs(parabolicSheet());
  IntCurveSurface_HInter           anInter;
  anInter.Perform(aC, aS);
  ASSERT_TRUE(anInter.IsDone());
  EXPECT_EQ(anInter.NbSegments(), 0);
  ASSERT_GE(anInter.NbPoints(), 1);
  for (int i = 1; i <= anInter.NbPoints(); i++)
  {
    const IntCurveSurface_IntersectionPoint& aPt = anInter.Point(i);
    EXPECT_LE(aC->Value(aPt.W()).Distance(aS->Value(aPt.U(), aPt.V())), 1e-12);
    EXPECT_LE(aPt.W(), 0.5 + 1e-8);
    EXPECT_NEAR(aPt.V(), 0.5, 1e-12);
  }
}

// Crossings on the border of the sheet z = x^2 over [0, 1]^2, each found
// once: on the edges U = 0 (along and across it), V = 0 and V = 1, and at
// the corner (1, 1).  Each line runs on [0, 1] and crosses at t = 1/2,
// except the one on V = 1 (z = 1/4 at t = 3/4).  The second root of the
// line across U = 0, t = 6.75, lies past its end.
TEST(IntCurveSurface_HInterPolygonTest, CrossingsAtTheSurfaceBorder)
{
  const Handle(Adaptor3d_HSurface) aS = hs(parabolicSheet());
  struct Case
  {
    const char* name;
    gp_Pnt      from, to;
    Expected    point;
  };
  const Case aCases[] = {
    {"up the edge U = 0", gp_Pnt(0, 0.5, -0.5), gp_Pnt(0, 0.5, 0.5), {0.5, 0.0, 0.5, IntCurveSurface_Out}},
    {"across the edge U = 0", gp_Pnt(-0.2, 0.5, -0.5), gp_Pnt(0.2, 0.5, 0.5), {0.5, 0.0, 0.5, IntCurveSurface_Out}},
    {"down across the edge V = 0", gp_Pnt(0.3, -0.5, 0.59), gp_Pnt(0.3, 0.5, -0.41),
     {0.5, 0.3, 0.0, IntCurveSurface_In}},
    {"up the edge V = 1", gp_Pnt(0.5, 1, -0.5), gp_Pnt(0.5, 1, 0.5), {0.75, 0.5, 1.0, IntCurveSurface_Out}},
    {"up the corner", gp_Pnt(1, 1, 0.5), gp_Pnt(1, 1, 1.5), {0.5, 1.0, 1.0, IntCurveSurface_Out}},
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.name);
    const Handle(Adaptor3d_HCurve) aC = hc(bezierCurve({aCase.from, aCase.to}));
    IntCurveSurface_HInter         anInter;
    anInter.Perform(aC, aS);
    expectPoints(anInter, aC, aS, {aCase.point}, 1e-12);
  }
}

// Two steep crossings closer and closer together: the quadratic of poles
// (1/2 - a, 1/2, 1/4 + h), (1/2, 1/2, 1/4 - 3h), (1/2 + a, 1/2, 1/4 + h)
// dips through the sheet z = x^2 near x = 1/2.  With s = 2t - 1 its x is
// 1/2 + a s and its z 1/4 + h (2 s^2 - 1), so the height z - x^2 is
// (2h - a^2) s^2 - a s - h: two roots in [-1, 1], about 1.4 a apart in x,
// down through the sheet (In) and up again (Out).  Each is found, however
// close the other.
TEST(IntCurveSurface_HInterPolygonTest, CloseSteepCrossingsAreBothFound)
{
  const Handle(Adaptor3d_HSurface) aS = hs(parabolicSheet());
  const double                     h  = 0.1;
  for (const double a : {0.05, 0.01, 0.002, 1e-4})
  {
    SCOPED_TRACE(testing::Message() << "a = " << a);
    const Handle(Adaptor3d_HCurve) aC = hc(
        bezierCurve({gp_Pnt(0.5 - a, 0.5, 0.25 + h), gp_Pnt(0.5, 0.5, 0.25 - 3 * h), gp_Pnt(0.5 + a, 0.5, 0.25 + h)}));
    const double c = 2 * h - a * a, r = std::sqrt(a * a + 4 * h * c);
    const double s1 = (a - r) / (2 * c), s2 = (a + r) / (2 * c);
    IntCurveSurface_HInter anInter;
    anInter.Perform(aC, aS);
    expectPoints(anInter, aC, aS,
                 {{(s1 + 1) / 2, 0.5 + a * s1, 0.5, IntCurveSurface_In},
                  {(s2 + 1) / 2, 0.5 + a * s2, 0.5, IntCurveSurface_Out}},
                 1e-12);
  }
}

// Crossings at the curve's ends, each found once at the end parameter:
// vertical segments on the sheet z = x^2 (y = 1/2) that start or stop on
// it, upwards (N.T = 1 with N = (-2u, 0, 1): Out) or downwards (In), and
// one starting on the sheet's corner (0, 0).  Each refinement is bounded
// by its start's region, so a root at the very end of the curve's range
// must still be reached from the segment beside it.
TEST(IntCurveSurface_HInterPolygonTest, CrossingsAtTheCurveEnds)
{
  const Handle(Adaptor3d_HSurface) aS = hs(parabolicSheet());
  struct Case
  {
    const char*           name;
    std::vector<gp_Pnt>   poles;
    std::vector<Expected> points;
  };
  const Case aCases[] = {
    {"starting on the sheet, upwards", {gp_Pnt(0.3, 0.5, 0.09), gp_Pnt(0.3, 0.5, 1.09)},
     {{0.0, 0.3, 0.5, IntCurveSurface_Out}}},
    {"ending on the sheet, upwards", {gp_Pnt(0.7, 0.5, -0.51), gp_Pnt(0.7, 0.5, 0.49)},
     {{1.0, 0.7, 0.5, IntCurveSurface_Out}}},
    {"ending on the sheet, downwards", {gp_Pnt(0.4, 0.5, 1.16), gp_Pnt(0.4, 0.5, 0.16)},
     {{1.0, 0.4, 0.5, IntCurveSurface_In}}},
    {"starting on the corner", {gp_Pnt(0, 0, 0), gp_Pnt(0, 0, 1)}, {{0.0, 0.0, 0.0, IntCurveSurface_Out}}},
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.name);
    const Handle(Adaptor3d_HCurve) aC = hc(bezierCurve(aCase.poles));
    IntCurveSurface_HInter         anInter;
    anInter.Perform(aC, aS);
    expectPoints(anInter, aC, aS, aCase.points, 1e-12);
  }
}

// Cubics of scattered poles across tilted planes given as bilinear
// B-splines over [-20, 20]^2: every sign change of the height above the
// plane, counted on 200 000 samples, holds one crossing.
// - Two of the crossings of the first lie 0.021 apart along the curve,
//   where it passes through the plane and back by less than its polygon's
//   deflection: found only once the interference looks within both
//   deflections of a triangle.
// - Between two crossings of the second the curve passes through the plane
//   and back over points far outside the box of the two: found only once
//   the searches along that stretch are not held to the box.
TEST(IntCurveSurface_HInterPolygonTest, CloseCrossingsOfScatteredCubicsOnAPlane)
{
  struct Case
  {
    const char*         name;
    std::vector<gp_Pnt> poles;
    gp_Pln              plane;
    size_t              nbCrossings;
  };
  const Case aCases[] = {
    {"a pair within one segment of the polygon",
     {gp_Pnt(1.0050612562208538, -4.2940970195014874, 5.0207449283695276),
      gp_Pnt(-1.1580771087819235, 2.1790528921224137, -3.7480338051029385),
      gp_Pnt(-3.2381730482318112, -3.2347138642137629, 2.5000018881783443),
      gp_Pnt(1.1701212581733653, 2.8683727324400579, -2.0429626386494286),
      gp_Pnt(-1.6007570280331462, -3.1752836504977422, -1.0526446116586063),
      gp_Pnt(-0.85757145770840282, 1.0510880672408671, 0.46307846468875624),
      gp_Pnt(-6.3091126164890881, 5.9093190406801046, -1.623654941266202),
      gp_Pnt(4.2791528581305052, -4.2335809181152584, -1.7316005800174334)},
     gp_Pln(gp_Pnt(0, 0, -1.0862859394511031),
            gp_Dir(0.063268154322576362, 0.069214398084250769, 0.99559354545238476)),
     5},
    {"a crossing outside the box of its neighbours",
     {gp_Pnt(-2.3112341959509539, -0.98438484552042915, -4.740364019881631),
      gp_Pnt(-3.4954659798101124, -4.6041649030181429, 0.84303455212091372),
      gp_Pnt(-1.0956097978236174, -5.9315538906514993, -1.0341608334026411),
      gp_Pnt(5.5013269234349345, 6.3457389508817652, 5.6219547491583217),
      gp_Pnt(4.4573358769421052, -4.5095703603225967, -4.699569707400407),
      gp_Pnt(4.4569990431340685, -3.6423868125615639, -3.3297424400506745),
      gp_Pnt(3.5173867159584127, 2.03907506119846, -2.6275400126092112),
      gp_Pnt(-5.1762480993065072, -0.6246530075897736, -1.6889546797913839),
      gp_Pnt(4.8937808551401005, 1.6204694719613553, 5.1345797315172863),
      gp_Pnt(6.7504191322842217, 2.0669347063170349, -5.1707743200863785),
      gp_Pnt(-0.48909045660898265, -5.7004624847791758, 4.970467137244551),
      gp_Pnt(-2.9465247899982501, -4.1951209503126758, -0.47001591546693611),
      gp_Pnt(-0.97376929508490306, 5.0569488630177393, -4.0572938598508959),
      gp_Pnt(5.4409773782556599, -0.75418862856061608, 3.4461554596295727),
      gp_Pnt(-0.61809915525943815, -6.7172389241897896, -2.1732185792519969),
      gp_Pnt(6.8193477047297328, 1.5647277035795089, -0.96790324199582578),
      gp_Pnt(-6.2175095237196283, -5.6610419049221061, -2.8300488380863591),
      gp_Pnt(-4.5910122915625227, 2.2426473843270891, 2.3124887194420065),
      gp_Pnt(-1.3311886867066871, -3.9339912454301977, -1.6401085895682748)},
     gp_Pln(gp_Pnt(0, 0, -1.5414362579868344),
            gp_Dir(0.27256501196793081, -0.11687224403068205, 0.95501266631713022)),
     7},
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.name);
    const int          aNbPoles = int(aCase.poles.size()), aNbKnots = aNbPoles - 2;
    TColgp_Array1OfPnt aP(1, aNbPoles);
    for (int i = 0; i < aNbPoles; ++i)
      aP(i + 1) = aCase.poles[size_t(i)];
    TColStd_Array1OfReal    aK(1, aNbKnots);
    TColStd_Array1OfInteger aM(1, aNbKnots);
    std::vector<double>     aGreville;
    IntCurveSurfaceWavyGraph::cubicKnots(aNbPoles, aK, aM, aGreville);
    const Handle(Geom_BSplineCurve) aCurve = new Geom_BSplineCurve(aP, aK, aM, 3);

    TColgp_Array2OfPnt aNet(1, 2, 1, 2);
    for (int i = 0; i < 2; ++i)
      for (int j = 0; j < 2; ++j)
        aNet(i + 1, j + 1) = ElSLib::Value(i ? 20.0 : -20.0, j ? 20.0 : -20.0, aCase.plane);
    TColStd_Array1OfReal    aSK(1, 2);
    TColStd_Array1OfInteger aSM(1, 2);
    aSK(1) = -20.0, aSK(2) = 20.0;
    aSM(1) = aSM(2) = 2;
    const Handle(Adaptor3d_HSurface) aS = hs(new Geom_BSplineSurface(aNet, aSK, aSK, aSM, aSM, 1, 1));

    const gp_Dir&       aN = aCase.plane.Axis().Direction();
    const gp_Pnt&       aO = aCase.plane.Location();
    const auto          aHeight = [&](const double t) { return (aCurve->Value(t).XYZ() - aO.XYZ()).Dot(aN.XYZ()); };
    std::vector<double> aSigns;
    const int           aNbSamples = 200000;
    double              aPrev      = aHeight(0.0);
    for (int i = 1; i <= aNbSamples; ++i)
    {
      const double t = double(i) / aNbSamples, h = aHeight(t);
      if ((h < 0.0) != (aPrev < 0.0))
        aSigns.push_back(t);
      aPrev = h;
    }
    ASSERT_EQ(aSigns.size(), aCase.nbCrossings);

    IntCurveSurface_HInter         anInter;
    const Handle(Adaptor3d_HCurve) aC = hc(aCurve);
    anInter.Perform(aC, aS);
    ASSERT_TRUE(anInter.IsDone());
    ASSERT_EQ(size_t(anInter.NbPoints()), aCase.nbCrossings);
    std::vector<double> aW;
    for (int i = 1; i <= anInter.NbPoints(); ++i)
    {
      const IntCurveSurface_IntersectionPoint& aPt = anInter.Point(i);
      EXPECT_LE(aCurve->Value(aPt.W()).Distance(aS->Value(aPt.U(), aPt.V())), 1e-12);
      aW.push_back(aPt.W());
    }
    std::sort(aW.begin(), aW.end());
    for (size_t i = 0; i < aW.size(); ++i)
      EXPECT_NEAR(aW[i], aSigns[i], 1e-5);
  }
}

// Crossings through the grid points and edges of the polyhedron: every
// triangle around such a point gives a start there, at the same W (or
// within rounding of it) and the same (U, V) from different formulas; they
// make one crossing each.  The plane z = 0 over [0, 1] x [0, 1], bilinear,
// (U, V) = (x, y), normal (0, 0, 1).
TEST(IntCurveSurface_HInterPolygonTest, CrossingsThroughGridPointsAndEdgesAreStoredOnce)
{
  const Handle(Adaptor3d_HSurface) aS = hs(bilinearPlane(0.0));
  // The grid of the polyhedron built here: steps of 1/4 both ways.
  TColStd_Array1OfReal aPars(1, 5);
  for (int i = 0; i <= 4; i++)
    aPars(i + 1) = 0.25 * i;
  const IntCurveSurface_ThePolyhedronOfHInter aPolyhedron(aS, aPars, aPars);
  // x = t, y = 1/2, z = 8 (t - 1/4)(t - 1/2)(t - 3/4) = -3/4 + 11/2 t - 12 t^2
  // + 8 t^3, in Bernstein form -3/4, 13/12, -13/12, 3/4: through the grid
  // points (1/4, 1/2), (1/2, 1/2) and (3/4, 1/2), z' = 1, -1/2, 1 there.
  const Handle(Adaptor3d_HCurve) aThroughPoints = hc(bezierCurve({gp_Pnt(0, 0.5, -0.75),
      gp_Pnt(1.0 / 3.0, 0.5, 13.0 / 12.0), gp_Pnt(2.0 / 3.0, 0.5, -13.0 / 12.0), gp_Pnt(1, 0.5, 0.75)}));
  const std::vector<Expected> aPointsThere = {{0.25, 0.25, 0.5, IntCurveSurface_Out},
                                              {0.5, 0.5, 0.5, IntCurveSurface_In},
                                              {0.75, 0.75, 0.5, IntCurveSurface_Out}};
  // Straight and slanted, crossing z = 0 at t = 1/2 in (x0, y0): the middle
  // of an edge along U, of an edge along V, and of a cell (on a diagonal or
  // inside a triangle, as the cell is cut).
  struct Case
  {
    double x0, y0;
  };
  const Case aCases[] = {{0.375, 0.5}, {0.5, 0.625}, {0.625, 0.375}, {0.5, 0.25}};
  for (const bool isOwnPolyhedron : {false, true})
  {
    SCOPED_TRACE(isOwnPolyhedron ? "polyhedron of the intersector" : "polyhedron given");
    const auto perform = [&](const Handle(Adaptor3d_HCurve)& theC, IntCurveSurface_HInter& theI) {
      if (isOwnPolyhedron)
        theI.Perform(theC, aS);
      else
        theI.Perform(theC, aS, aPolyhedron);
    };
    {
      IntCurveSurface_HInter anInter;
      perform(aThroughPoints, anInter);
      expectPoints(anInter, aThroughPoints, aS, aPointsThere);
    }
    for (const Case& aCase : aCases)
    {
      SCOPED_TRACE(testing::Message() << "crossing at (" << aCase.x0 << ", " << aCase.y0 << ")");
      const Handle(Adaptor3d_HCurve) aC = hc(bezierCurve(
          {gp_Pnt(aCase.x0 - 0.1, aCase.y0 + 0.05, -1), gp_Pnt(aCase.x0 + 0.1, aCase.y0 - 0.05, 1)}));
      IntCurveSurface_HInter anInter;
      perform(aC, anInter);
      expectPoints(anInter, aC, aS, {{0.5, aCase.x0, aCase.y0, IntCurveSurface_Out}});
    }
  }
}

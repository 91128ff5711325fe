// Domain sampling tools: sample counts by kind, sample points of a surface
// box, projection on an arc, vertex parameters and the constant answers
// about solutions known in advance.
#include <IntPatch_HCurve2dTool.hxx>
#include <IntPatch_HInterTool.hxx>

#include "IntPatch_DomainFixtures.hxx"

#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_BezierCurve.hxx>
#include <Geom2d_Circle.hxx>
#include <Geom2d_Ellipse.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_BezierSurface.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <Standard_OutOfRange.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array2OfReal.hxx>
#include <TColgp_Array1OfPnt2d.hxx>
#include <TColgp_Array2OfPnt.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <utility>

using namespace IntPatch_DomainFixtures;

namespace
{
const gp_Ax3 THE_AX;

// A B-spline surface of degree 2 on the U knots 0, 1, 2 and degree 1 on
// the V knots 0, 1; rational in U when theRational.
Handle(Adaptor3d_HSurface) bsplineSurface(const bool theRational)
{
  TColgp_Array2OfPnt   aPoles(1, 4, 1, 2);
  TColStd_Array2OfReal aW(1, 4, 1, 2);
  for (int i = 1; i <= 4; ++i)
    for (int j = 1; j <= 2; ++j)
    {
      aPoles(i, j) = gp_Pnt(i, j, 0.1 * i * j);
      aW(i, j)     = theRational ? 1.0 + 0.5 * (i % 2) : 1.0;
    }
  TColStd_Array1OfReal    aUK(1, 3), aVK(1, 2);
  TColStd_Array1OfInteger aUM(1, 3), aVM(1, 2);
  aUK(1) = 0, aUK(2) = 1, aUK(3) = 2;
  aUM(1) = 3, aUM(2) = 1, aUM(3) = 3;
  aVK(1) = 0, aVK(2) = 1;
  aVM(1) = aVM(2) = 2;
  const Handle(Geom_Surface) aS = theRational ? new Geom_BSplineSurface(aPoles, aW, aUK, aVK, aUM, aVM, 2, 1)
                                              : new Geom_BSplineSurface(aPoles, aUK, aVK, aUM, aVM, 2, 1);
  return new GeomAdaptor_HSurface(aS);
}

Handle(Adaptor3d_HSurface) bezierSurface(const int theNU, const int theNV)
{
  TColgp_Array2OfPnt aPoles(1, theNU, 1, theNV);
  for (int i = 1; i <= theNU; ++i)
    for (int j = 1; j <= theNV; ++j)
      aPoles(i, j) = gp_Pnt(i, j, (i + j) % 2);
  return new GeomAdaptor_HSurface(new Geom_BezierSurface(aPoles));
}

// A B-spline plane curve of degree theDeg on theNbKnots uniform knots 0, 1, ...
Handle(Geom2d_BSplineCurve) bsplineCurve(const int theNbKnots, const int theDeg)
{
  TColStd_Array1OfReal    aK(1, theNbKnots);
  TColStd_Array1OfInteger aM(1, theNbKnots);
  for (int i = 1; i <= theNbKnots; ++i)
  {
    aK(i) = i - 1;
    aM(i) = (i == 1 || i == theNbKnots) ? theDeg + 1 : 1;
  }
  const int            aNbPoles = theNbKnots - 2 + theDeg + 1;
  TColgp_Array1OfPnt2d aPoles(1, aNbPoles);
  for (int i = 1; i <= aNbPoles; ++i)
    aPoles(i) = gp_Pnt2d(i, i % 2);
  return new Geom2d_BSplineCurve(aPoles, aK, aM, theDeg);
}
} // namespace

TEST(IntPatch_HInterToolTest, SurfaceSampleCountsByKind)
{
  struct Case
  {
    const char*                name;
    Handle(Adaptor3d_HSurface) surface;
    int                        nu, nv;
  };
  const Case aCases[] = {
      {"plane", xyPatch(0, 1, 0, 1), 2, 2},
      {"cylinder", new GeomAdaptor_HSurface(new Geom_CylindricalSurface(THE_AX, 2.0)), 10, 15},
      {"sphere", new GeomAdaptor_HSurface(new Geom_SphericalSurface(THE_AX, 2.0)), 10, 15},
      {"torus", new GeomAdaptor_HSurface(new Geom_ToroidalSurface(THE_AX, 3.0, 1.0)), 20, 15},
      {"bezier 5 x 4 poles", bezierSurface(5, 4), 8, 7},
      // 3 knots x degree 2, doubled; V: 2 knots x degree 1, doubled.
      {"non-rational b-spline", bsplineSurface(false), 12, 4},
      // rational in U: not doubled; V stays non-rational.
      {"rational b-spline", bsplineSurface(true), 6, 4},
  };
  for (const Case& c : aCases)
  {
    EXPECT_EQ(IntPatch_HInterTool::NbSamplesU(c.surface, 0, 0), c.nu) << c.name;
    EXPECT_EQ(IntPatch_HInterTool::NbSamplesV(c.surface, 0, 0), c.nv) << c.name;
  }

  // Degree 1 on 2 knots: 2 x 1, doubled to 4 when not rational; raised to 4
  // when rational.
  for (const bool aRational : {false, true})
  {
    TColgp_Array2OfPnt   aPoles(1, 2, 1, 2);
    TColStd_Array2OfReal aW(1, 2, 1, 2);
    for (int i = 1; i <= 2; ++i)
      for (int j = 1; j <= 2; ++j)
      {
        aPoles(i, j) = gp_Pnt(i, j, 0);
        aW(i, j)     = i == 1 ? 1.0 : 2.0;
      }
    TColStd_Array1OfReal    aK(1, 2);
    TColStd_Array1OfInteger aM(1, 2);
    aK(1) = 0, aK(2) = 1, aM(1) = aM(2) = 2;
    const Handle(Geom_Surface) aS = aRational ? new Geom_BSplineSurface(aPoles, aW, aK, aK, aM, aM, 1, 1)
                                              : new Geom_BSplineSurface(aPoles, aK, aK, aM, aM, 1, 1);
    EXPECT_EQ(IntPatch_HInterTool::NbSamplesU(new GeomAdaptor_HSurface(aS), 0, 0), 4) << aRational;
  }
}

TEST(IntPatch_HInterToolTest, ArcSampleCounts)
{
  const Handle(Geom2d_Curve) aCircle = new Geom2d_Circle(gp_Ax2d(gp_Pnt2d(0, 0), gp_Dir2d(1, 0)), 1.0);
  TColgp_Array1OfPnt2d       aPoles(1, 26);
  for (int i = 1; i <= 26; ++i)
    aPoles(i) = gp_Pnt2d(i, i % 3);
  const Handle(Geom2d_Curve) aBezier = new Geom2d_BezierCurve(aPoles);
  const Handle(Geom2d_Curve) aBSpl   = bsplineCurve(3, 2); // range [0, 2]

  struct Case
  {
    const char*                name;
    Handle(Adaptor2d_HCurve2d) arc;
    double                     t1, t2;
    int                        onArc, curveTool;
  };
  const Case aCases[] = {
      {"line", segment(gp_Pnt2d(0, 0), gp_Dir2d(1, 0), 0, 1), 0, 1, 2, 2},
      {"circle", new Geom2dAdaptor_HCurve(aCircle), 0, 1, 10, 25},
      {"bezier 26 poles", new Geom2dAdaptor_HCurve(aBezier), 0, 1, 26, 29},
      // 3 knots x degree 2 = 6 over the whole range, 3 over half of it.
      {"b-spline, half range", new Geom2dAdaptor_HCurve(aBSpl), 0, 1, 8, 3},
      {"b-spline, whole range", new Geom2dAdaptor_HCurve(aBSpl), 0, 2, 8, 6},
      {"b-spline, tiny part", new Geom2dAdaptor_HCurve(aBSpl), 0, 0.01, 8, 2},
      // 26 knots x degree 3 = 78, capped.
      {"b-spline, capped", new Geom2dAdaptor_HCurve(bsplineCurve(26, 3)), 0, 25, 80, 50},
      // An empty range: nothing to scale the knot count by.
      {"b-spline, empty range", new Geom2dAdaptor_HCurve(aBSpl, 1.0, 1.0), 1, 1, 8, 10},
  };
  for (const Case& c : aCases)
  {
    EXPECT_EQ(IntPatch_HInterTool::NbSamplesOnArc(c.arc), c.onArc) << c.name;
    EXPECT_EQ(IntPatch_HCurve2dTool::NbSamples(c.arc, c.t1, c.t2), c.curveTool) << c.name;
  }
}

TEST(IntPatch_HInterToolTest, SamplePointsOfAnUnboundedPlane)
{
  // Both ranges infinite: the box [-1e5, 1e5]^2, 2 x 2 points, fixed places.
  for (const double aBig : {Precision::Infinite(), std::numeric_limits<double>::max()})
  {
    const Handle(Adaptor3d_HSurface) aS = xyPatch(-aBig, aBig, -aBig, aBig);
    IntPatch_HInterTool              aTool;
    ASSERT_EQ(aTool.NbSamplePoints(aS), 4);
    const double anExpected[5][2] = {
        {-52000, -48000}, {-46000, 52000}, {50000, -52000}, {48000, 50000}, {-2000, 2000}};
    for (int i = 1; i <= 5; ++i)
    {
      double u = 0, v = 0;
      aTool.SamplePoint(aS, i, u, v);
      EXPECT_NEAR(u, anExpected[i - 1][0], 1e-9) << i;
      EXPECT_NEAR(v, anExpected[i - 1][1], 1e-9) << i;
    }
  }

  // One infinite side: 2e5 from the finite one.
  IntPatch_HInterTool aTool;
  const Handle(Adaptor3d_HSurface) aS = xyPatch(-Precision::Infinite(), 5.0, 1.0, Precision::Infinite());
  aTool.NbSamplePoints(aS);
  double u = 0, v = 0;
  aTool.SamplePoint(aS, 1, u, v);
  EXPECT_NEAR(u, 0.76 * (5.0 - 200000.0) + 0.24 * 5.0, 1e-9);
  EXPECT_NEAR(v, 0.74 * 1.0 + 0.26 * 200001.0, 1e-9);

  // The constructed tool holds the null box.
  IntPatch_HInterTool aFresh;
  aFresh.SamplePoint(aS, 3, u, v);
  EXPECT_EQ(u, 0.0);
  EXPECT_EQ(v, 0.0);
}

TEST(IntPatch_HInterToolTest, SampleGridCoversTheCountedPointsInsideTheBox)
{
  // A cylinder (10 x 15 samples: 6 x 8 points) and a 3 x 3-pole Bezier
  // surface (6 x 6 samples: 4 x 4 points, an even count).
  struct Case
  {
    const char*                name;
    Handle(Adaptor3d_HSurface) surface;
    int                        nu, nv;
  };
  const Case aCases[] = {
      {"cylinder", new GeomAdaptor_HSurface(new Geom_CylindricalSurface(THE_AX, 2.0), 0, 2 * M_PI, 0, 3), 6, 8},
      {"bezier", bezierSurface(3, 3), 4, 4},
  };
  for (const Case& c : aCases)
  {
    IntPatch_HInterTool aTool;
    const int           n = aTool.NbSamplePoints(c.surface);
    ASSERT_EQ(n, c.nu * c.nv) << c.name;
    const double umin = c.surface->FirstUParameter(), umax = c.surface->LastUParameter();
    const double vmin = c.surface->FirstVParameter(), vmax = c.surface->LastVParameter();
    std::set<std::pair<double, double>> aSeen;
    for (int i = 1; i <= n; ++i)
    {
      double u = 0, v = 0;
      aTool.SamplePoint(c.surface, i, u, v);
      EXPECT_GT(u, umin) << c.name << i;
      EXPECT_LT(u, umax) << c.name << i;
      EXPECT_GT(v, vmin) << c.name << i;
      EXPECT_LT(v, vmax) << c.name << i;
      aSeen.insert({u, v});
    }
    EXPECT_EQ(int(aSeen.size()), n) << c.name;
  }

  // The cylinder's first three points: cells of 2 pi / 7 by 3 / 9, the
  // second with dv scaled by 1.001 x 0.999, the third with du and dv by 1.001.
  const Handle(Adaptor3d_HSurface) aCyl =
      new GeomAdaptor_HSurface(new Geom_CylindricalSurface(THE_AX, 2.0), 0, 2 * M_PI, 0, 3);
  IntPatch_HInterTool aTool;
  aTool.NbSamplePoints(aCyl);
  const double du = 2 * M_PI / 7, dv = 3.0 / 9;
  const double anExpected[3][2] = {{du, dv}, {2 * du, dv * 1.001 * 0.999}, {3 * du * 1.001, dv * 1.001}};
  for (int i = 1; i <= 3; ++i)
  {
    double u = 0, v = 0;
    aTool.SamplePoint(aCyl, i, u, v);
    EXPECT_NEAR(u, anExpected[i - 1][0], 1e-12) << i;
    EXPECT_NEAR(v, anExpected[i - 1][1], 1e-12) << i;
  }
}

TEST(IntPatch_HInterToolTest, ProjectOnArcs)
{
  double   t = -7;
  gp_Pnt2d aP(-7, -7);

  // A segment of the x axis: the foot of the perpendicular.
  ASSERT_TRUE(IntPatch_HInterTool::Project(segment(gp_Pnt2d(0, 0), gp_Dir2d(1, 0), 0, 10), gp_Pnt2d(3, 4), t, aP));
  EXPECT_NEAR(t, 3.0, 1e-7);
  EXPECT_NEAR(aP.X(), 3.0, 1e-7);
  EXPECT_NEAR(aP.Y(), 0.0, 1e-12);

  // A circle of radius 2 seen from (3, 4): the point 2 (3, 4) / 5.
  const Handle(Adaptor2d_HCurve2d) aCircle =
      new Geom2dAdaptor_HCurve(new Geom2d_Circle(gp_Ax2d(gp_Pnt2d(0, 0), gp_Dir2d(1, 0)), 2.0));
  ASSERT_TRUE(IntPatch_HInterTool::Project(aCircle, gp_Pnt2d(3, 4), t, aP));
  EXPECT_NEAR(t, std::atan2(4.0, 3.0), 1e-7);
  EXPECT_NEAR(aP.Distance(gp_Pnt2d(1.2, 1.6)), 0.0, 1e-7);

  // The centre of an ellipse of radii 2 and 1: two nearest points at
  // distance 1, on the minor axis; one of them is answered.
  const Handle(Adaptor2d_HCurve2d) anEllipse =
      new Geom2dAdaptor_HCurve(new Geom2d_Ellipse(gp_Ax2d(gp_Pnt2d(0, 0), gp_Dir2d(1, 0)), 2.0, 1.0));
  ASSERT_TRUE(IntPatch_HInterTool::Project(anEllipse, gp_Pnt2d(0, 0), t, aP));
  EXPECT_NEAR(std::abs(std::cos(t)), 0.0, 1e-6);
  EXPECT_NEAR(aP.Distance(gp_Pnt2d(0, 0)), 1.0, 1e-9);

  // The centre of a circle: every point is nearest, the search gives up and
  // the outputs are left as they were.
  t  = -7;
  aP = gp_Pnt2d(-7, -7);
  EXPECT_FALSE(IntPatch_HInterTool::Project(aCircle, gp_Pnt2d(0, 0), t, aP));
  EXPECT_EQ(t, -7.0);
  EXPECT_EQ(aP.X(), -7.0);
}

TEST(IntPatch_HInterToolTest, ArcBoundsVerticesAndKnownSolutions)
{
  const Handle(Adaptor2d_HCurve2d) anArc = segment(gp_Pnt2d(0, 1), gp_Dir2d(1, 0), -1.5, 4.0);
  double                           f = 0, l = 0;
  IntPatch_HInterTool::Bounds(anArc, f, l);
  EXPECT_EQ(f, -1.5);
  EXPECT_EQ(l, 4.0);

  const Handle(Adaptor3d_HVertex) aV = new Adaptor3d_HVertex(gp_Pnt2d(2.5, 1), TopAbs_FORWARD, 1e-4);
  EXPECT_NEAR(IntPatch_HInterTool::Parameter(aV, anArc), 2.5, 1e-12);
  EXPECT_EQ(IntPatch_HInterTool::Tolerance(aV, anArc), 1e-4);

  EXPECT_FALSE(IntPatch_HInterTool::HasBeenSeen(anArc));
  EXPECT_EQ(IntPatch_HInterTool::NbPoints(anArc), 0);
  EXPECT_EQ(IntPatch_HInterTool::NbSegments(anArc), 0);
  EXPECT_FALSE(IntPatch_HInterTool::IsVertex(anArc, 1));
  EXPECT_FALSE(IntPatch_HInterTool::IsAllSolution(anArc));
  gp_Pnt                    aP;
  double                    aTol = 0, aU = 0;
  int                       anIndex = 0;
  Handle(Adaptor3d_HVertex) aW;
  EXPECT_THROW(IntPatch_HInterTool::Value(anArc, 1, aP, aTol, aU), Standard_OutOfRange);
  EXPECT_THROW(IntPatch_HInterTool::Vertex(anArc, 1, aW), Standard_OutOfRange);
  EXPECT_THROW(IntPatch_HInterTool::HasFirstPoint(anArc, 1, anIndex), Standard_OutOfRange);
  EXPECT_THROW(IntPatch_HInterTool::HasLastPoint(anArc, 1, anIndex), Standard_OutOfRange);
}

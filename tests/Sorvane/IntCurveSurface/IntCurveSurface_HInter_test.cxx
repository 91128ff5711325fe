// The curve/surface intersector on the closed forms (lines and conics
// against planes, quadrics and tori) and its point filter: domains,
// periodic parameters, transitions and degenerate tangents.  Every point
// is checked on both objects and against the closed-form solution.
#include "IntCurveSurfaceTransition.hxx"

#include <IntCurveSurface_HInter.hxx>

#include <GeomAdaptor_HCurve.hxx>
#include <GeomAdaptor_HSurface.hxx>
#include <Geom_BezierCurve.hxx>
#include <Geom_Circle.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Ellipse.hxx>
#include <Geom_Line.hxx>
#include <Geom_Parabola.hxx>
#include <Geom_Plane.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <Precision.hxx>
#include <gp_Ax2.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{
// The protected filter, opened for the tests.
class Inter : public IntCurveSurface_HInter
{
public:
  using IntCurveSurface_HInter::AppendPoint;
  void Start()
  {
    ResetFields();
    done = Standard_True;
  }
};

Handle(Adaptor3d_HCurve) hc(const Handle(Geom_Curve)& theC)
{
  return new GeomAdaptor_HCurve(theC);
}

Handle(Adaptor3d_HSurface) hs(const Handle(Geom_Surface)& theS)
{
  return new GeomAdaptor_HSurface(theS);
}

Handle(Adaptor3d_HCurve) line(const gp_Pnt& theP, const gp_Dir& theD)
{
  return hc(new Geom_Line(gp_Lin(theP, theD)));
}

const gp_Ax3 THE_XOY(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1), gp_Dir(1, 0, 0));

// Every point lies on the curve at W and on the surface at (U, V).
void expectOnBoth(const IntCurveSurface_HInter& theI, const Handle(Adaptor3d_HCurve)& theC,
                  const Handle(Adaptor3d_HSurface)& theS, const double theTol = 1e-9)
{
  ASSERT_TRUE(theI.IsDone());
  EXPECT_EQ(theI.NbSegments(), 0);
  for (int i = 1; i <= theI.NbPoints(); i++)
  {
    const IntCurveSurface_IntersectionPoint& aP = theI.Point(i);
    EXPECT_LE(aP.Pnt().Distance(theC->Value(aP.W())), theTol) << "point " << i;
    EXPECT_LE(aP.Pnt().Distance(theS->Value(aP.U(), aP.V())), theTol) << "point " << i;
  }
}

struct Expected
{
  double                            w;
  IntCurveSurface_TransitionOnCurve tr;
};

// The points in order of W against the expected parameters and transitions.
void expectPoints(const IntCurveSurface_HInter& theI, const std::vector<Expected>& theExp, const double theTol = 1e-9)
{
  ASSERT_EQ(theI.NbPoints(), (int)theExp.size());
  std::vector<int> anOrder;
  for (int i = 1; i <= theI.NbPoints(); i++)
    anOrder.push_back(i);
  std::sort(anOrder.begin(), anOrder.end(), [&](int a, int b) { return theI.Point(a).W() < theI.Point(b).W(); });
  for (size_t k = 0; k < theExp.size(); k++)
  {
    EXPECT_NEAR(theI.Point(anOrder[k]).W(), theExp[k].w, theTol) << "point " << k;
    EXPECT_EQ(transitionOf(theI.Point(anOrder[k])), theExp[k].tr) << "point " << k;
  }
}
} // namespace

TEST(IntCurveSurface_HInterTest, LinesAgainstPlanesAndQuadrics)
{
  const double s2 = std::sqrt(2.0);
  struct Case
  {
    const char*                name;
    Handle(Adaptor3d_HCurve)   curve;
    Handle(Adaptor3d_HSurface) surface;
    std::vector<Expected>      points;
  };
  const std::vector<Case> aCases = {
    // z = -1 + t / sqrt 2 meets z = 0 at t = sqrt 2, going up along +Z.
    {"line across a plane", line(gp_Pnt(0, 0, -1), gp_Dir(1, 0, 1)), hs(new Geom_Plane(THE_XOY)),
     {{s2, IntCurveSurface_Out}}},
    {"line parallel to a plane", line(gp_Pnt(0, 0, 1), gp_Dir(1, 1, 0)), hs(new Geom_Plane(THE_XOY)), {}},
    // The sphere's normal points outwards: the line enters, then leaves.
    {"line through a sphere's centre", line(gp_Pnt(-5, 0, 0), gp_Dir(1, 0, 0)),
     hs(new Geom_SphericalSurface(THE_XOY, 2.0)), {{3.0, IntCurveSurface_In}, {7.0, IntCurveSurface_Out}}},
    {"line missing a sphere", line(gp_Pnt(-5, 0, 3), gp_Dir(1, 0, 0)), hs(new Geom_SphericalSurface(THE_XOY, 2.0)),
     {}},
    // x = 1 - 3 t / 5, y = 4 t / 5 crosses the unit cylinder at t = 0 and
    // t = 6/5.
    {"line across a cylinder", line(gp_Pnt(1, 0, 0.5), gp_Dir(-3, 4, 0)),
     hs(new Geom_CylindricalSurface(THE_XOY, 1.0)), {{0.0, IntCurveSurface_In}, {1.2, IntCurveSurface_Out}}},
    // The cone of semi-angle pi/4 and radius 1 at z = 0 is r = |1 + z|: the
    // line x = 2, y = 0 along Z leaves the lower nappe at z = -3 and enters
    // the upper one at z = 1.
    {"line along a cone", line(gp_Pnt(2, 0, -3), gp_Dir(0, 0, 1)),
     hs(new Geom_ConicalSurface(THE_XOY, M_PI / 4.0, 1.0)), {{0.0, IntCurveSurface_Out}, {4.0, IntCurveSurface_In}}},
    // The X axis crosses the torus (3, 1) at x = -4, -2, 2, 4.
    {"line across a torus", line(gp_Pnt(-10, 0, 0), gp_Dir(1, 0, 0)),
     hs(new Geom_ToroidalSurface(THE_XOY, 3.0, 1.0)),
     {{6.0, IntCurveSurface_In}, {8.0, IntCurveSurface_Out}, {12.0, IntCurveSurface_In},
      {14.0, IntCurveSurface_Out}}},
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.name);
    IntCurveSurface_HInter anInter;
    anInter.Perform(aCase.curve, aCase.surface);
    expectOnBoth(anInter, aCase.curve, aCase.surface);
    expectPoints(anInter, aCase.points);
  }
}

TEST(IntCurveSurface_HInterTest, TangentLineGivesOneTangentPoint)
{
  // The line x = 2 along Z touches the sphere of radius 2 at (2, 0, 0).
  const Handle(Adaptor3d_HCurve)   aC = line(gp_Pnt(2, 0, -1), gp_Dir(0, 0, 1));
  const Handle(Adaptor3d_HSurface) aS = hs(new Geom_SphericalSurface(THE_XOY, 2.0));
  IntCurveSurface_HInter           anInter;
  anInter.Perform(aC, aS);
  expectOnBoth(anInter, aC, aS, 1e-7);
  ASSERT_GE(anInter.NbPoints(), 1);
  for (int i = 1; i <= anInter.NbPoints(); i++)
  {
    EXPECT_NEAR(anInter.Point(i).W(), 1.0, 1e-6);
    EXPECT_EQ(transitionOf(anInter.Point(i)), IntCurveSurface_Tangent);
  }
  EXPECT_EQ(anInter.NbPoints(), 1);
}

TEST(IntCurveSurface_HInterTest, ConicsAgainstPlanesAndQuadrics)
{
  const gp_Ax2 aXOY(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1), gp_Dir(1, 0, 0));
  // The circle of radius 2 in the plane XOZ crosses the plane z = 1 where
  // sin W = 1/2.
  const gp_Ax2 aXOZ(gp_Pnt(0, 0, 0), gp_Dir(0, -1, 0), gp_Dir(1, 0, 0));
  const Handle(Adaptor3d_HCurve) aCircle = hc(new Geom_Circle(aXOZ, 2.0));
  const Handle(Geom_Plane) aPlaneZ1 = new Geom_Plane(gp_Ax3(gp_Pnt(0, 0, 1), gp_Dir(0, 0, 1), gp_Dir(1, 0, 0)));
  // The ellipse x = 3 cos W, y = sin W crosses the unit cylinder about Z
  // where 9 cos^2 W + sin^2 W = 1, that is at W = pi/2 and 3 pi/2, tangent.
  const Handle(Adaptor3d_HCurve) anEllipse = hc(new Geom_Ellipse(aXOY, 3.0, 1.0));
  // The parabola y^2 = 4 x (focal 1) in XOY, its axis along X: x = W^2 / 4,
  // y = W, crosses the plane x = 1 at W = -2 and 2.
  const Handle(Adaptor3d_HCurve) aParab = hc(new Geom_Parabola(aXOY, 1.0));
  const Handle(Geom_Plane) aPlaneX1 = new Geom_Plane(gp_Ax3(gp_Pnt(1, 0, 0), gp_Dir(1, 0, 0), gp_Dir(0, 1, 0)));
  // The same circle against the sphere of radius 2 about (2, 0, 0): where
  // (2 cos W - 2)^2 + 4 sin^2 W = 4, cos W = 1/2; the circle starts at the
  // sphere's centre, so it leaves first.
  const Handle(Geom_SphericalSurface) aSphere =
      new Geom_SphericalSurface(gp_Ax3(gp_Pnt(2, 0, 0), gp_Dir(0, 0, 1), gp_Dir(1, 0, 0)), 2.0);

  struct Case
  {
    const char*                name;
    Handle(Adaptor3d_HCurve)   curve;
    Handle(Adaptor3d_HSurface) surface;
    std::vector<Expected>      points;
  };
  // The circle's frame has Y = Z x X ... of (0,-1,0) and (1,0,0): Y = (0,0,1),
  // so it rises at W = pi/6 and comes down at 5 pi/6.
  const std::vector<Case> aCases = {
    {"circle across a plane", aCircle, hs(aPlaneZ1),
     {{M_PI / 6.0, IntCurveSurface_Out}, {5.0 * M_PI / 6.0, IntCurveSurface_In}}},
    {"circle across a sphere", aCircle, hs(aSphere),
     {{M_PI / 3.0, IntCurveSurface_Out}, {5.0 * M_PI / 3.0, IntCurveSurface_In}}},
    {"parabola across a plane", aParab, hs(aPlaneX1), {{-2.0, IntCurveSurface_In}, {2.0, IntCurveSurface_Out}}},
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.name);
    IntCurveSurface_HInter anInter;
    anInter.Perform(aCase.curve, aCase.surface);
    expectOnBoth(anInter, aCase.curve, aCase.surface);
    expectPoints(anInter, aCase.points);
  }

  // Tangent contacts: every point found is one of the two tangencies.
  const Handle(Adaptor3d_HSurface) aCyl = hs(new Geom_CylindricalSurface(THE_XOY, 1.0));
  IntCurveSurface_HInter           anInter;
  anInter.Perform(anEllipse, aCyl);
  expectOnBoth(anInter, anEllipse, aCyl, 1e-6);
  ASSERT_GE(anInter.NbPoints(), 2);
  for (int i = 1; i <= anInter.NbPoints(); i++)
  {
    const double w = anInter.Point(i).W();
    EXPECT_TRUE(std::abs(w - M_PI / 2.0) < 1e-4 || std::abs(w - 1.5 * M_PI) < 1e-4) << w;
  }
}

// Curves lying in the surface give segments, ends of transition Tangent:
// a line in a plane (its whole range), and a circle of the sphere of
// radius 2 at the height z = 1 (radius sqrt 3) against the half of the
// sphere with y >= 0, that is u in [0, pi]: the circle's parameter is u.
TEST(IntCurveSurface_HInterTest, CurvesInTheSurfaceGiveSegments)
{
  const Handle(Adaptor3d_HCurve)   aLine  = line(gp_Pnt(0, 0, 0), gp_Dir(1, 1, 0));
  const Handle(Adaptor3d_HSurface) aPlane = hs(new Geom_Plane(THE_XOY));
  IntCurveSurface_HInter           anInter;
  anInter.Perform(aLine, aPlane);
  ASSERT_EQ(anInter.NbSegments(), 1);
  EXPECT_EQ(anInter.NbPoints(), 0);
  EXPECT_EQ(anInter.Segment(1).FirstPoint().W(), -Precision::Infinite());
  EXPECT_EQ(anInter.Segment(1).SecondPoint().W(), Precision::Infinite());
  EXPECT_EQ(transitionOf(anInter.Segment(1).FirstPoint()), IntCurveSurface_Tangent);

  const Handle(Adaptor3d_HCurve) aCircle =
      hc(new Geom_Circle(gp_Ax2(gp_Pnt(0, 0, 1), gp_Dir(0, 0, 1), gp_Dir(1, 0, 0)), std::sqrt(3.0)));
  const Handle(Geom_SphericalSurface) aSphere = new Geom_SphericalSurface(THE_XOY, 2.0);
  const Handle(Adaptor3d_HSurface)    aHalf =
      hs(new Geom_RectangularTrimmedSurface(aSphere, 0.0, M_PI, -M_PI / 2, M_PI / 2));
  anInter.Perform(aCircle, aHalf);
  ASSERT_EQ(anInter.NbSegments(), 1);
  EXPECT_EQ(anInter.NbPoints(), 0);
  const IntCurveSurface_IntersectionSegment& aSeg = anInter.Segment(1);
  EXPECT_NEAR(aSeg.FirstPoint().W(), 0.0, 1e-9);
  EXPECT_NEAR(aSeg.SecondPoint().W(), M_PI, 1e-9);
  // v = asin(1/2) on the whole circle.
  EXPECT_NEAR(aSeg.FirstPoint().V(), M_PI / 6, 1e-9);
  EXPECT_NEAR(aSeg.SecondPoint().U(), M_PI, 1e-9);
  EXPECT_LT(aSeg.SecondPoint().Pnt().Distance(gp_Pnt(-std::sqrt(3.0), 0, 1)), 1e-9);
}

TEST(IntCurveSurface_HInterTest, PerformReplacesThePreviousResult)
{
  const Handle(Adaptor3d_HSurface) aS = hs(new Geom_SphericalSurface(THE_XOY, 2.0));
  IntCurveSurface_HInter           anInter;
  EXPECT_FALSE(anInter.IsDone());
  anInter.Perform(line(gp_Pnt(-5, 0, 0), gp_Dir(1, 0, 0)), aS);
  EXPECT_EQ(anInter.NbPoints(), 2);
  anInter.Perform(line(gp_Pnt(-5, 0, 9), gp_Dir(1, 0, 0)), aS);
  EXPECT_TRUE(anInter.IsDone());
  EXPECT_EQ(anInter.NbPoints(), 0);
}

// The curve's range is kept within 1e-8: a solution 1e-9 outside is kept,
// one 1e-8 outside is dropped (on both ends, for a bounded line).
TEST(IntCurveSurface_HInterTest, AppendPointFiltersByTheDomains)
{
  const Handle(Adaptor3d_HCurve) aSeg =
      hc(new Geom_TrimmedCurve(new Geom_Line(gp_Lin(gp_Pnt(0, 0, -1), gp_Dir(0, 0, 1))), 0.0, 2.0));
  const Handle(Adaptor3d_HSurface) aPlane = hs(new Geom_Plane(THE_XOY));
  struct Case
  {
    double w;
    int    expected;
  };
  const Case aCases[] = {{-1e-9, 1}, {2.0 + 1e-9, 1}, {-1e-8, 0}, {2.0 + 1.1e-8, 0}, {1.0, 1}};
  for (const Case& aCase : aCases)
  {
    Inter anInter;
    anInter.Start();
    anInter.AppendPoint(aSeg, aCase.w, aPlane, 0.0, 0.0);
    EXPECT_EQ(anInter.NbPoints(), aCase.expected) << aCase.w;
  }
}

// A solution a little below the start of a trimmed periodic curve or
// patch is kept where it is, not moved a period up past the end.
TEST(IntCurveSurface_HInterTest, AppendPointKeepsSolutionsJustBelowAPeriodicStart)
{
  const gp_Ax2 aXOY(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1), gp_Dir(1, 0, 0));
  const Handle(Adaptor3d_HCurve) anArc = hc(new Geom_TrimmedCurve(new Geom_Circle(aXOY, 1.0), 0.0, M_PI));
  // The plane y = 0, through the arc's two ends.
  const Handle(Adaptor3d_HSurface) aPlaneY =
      hs(new Geom_Plane(gp_Ax3(gp_Pnt(0, 0, 0), gp_Dir(0, 1, 0), gp_Dir(0, 0, 1))));
  {
    Inter anInter;
    anInter.Start();
    anInter.AppendPoint(anArc, -5e-9, aPlaneY, 0.0, 1.0);
    ASSERT_EQ(anInter.NbPoints(), 1);
    EXPECT_EQ(anInter.Point(1).W(), -5e-9);
    EXPECT_EQ(transitionOf(anInter.Point(1)), IntCurveSurface_Out);
  }
  {
    // Both ends of the arc lie on the plane: two points, W = 0 and pi.
    IntCurveSurface_HInter anInter;
    anInter.Perform(anArc, aPlaneY);
    expectOnBoth(anInter, anArc, aPlaneY);
    expectPoints(anInter, {{0.0, IntCurveSurface_Out}, {M_PI, IntCurveSurface_In}});
  }
  // A half cylinder U in [0, pi] and a torus patch U in [-1, 1]: U just
  // below the start is kept, and a torus U given in [0, 2 pi) comes into
  // the patch (whose bounds the trimmed surface may have moved by a
  // period).
  const Handle(Adaptor3d_HSurface) aHalfCyl =
      hs(new Geom_RectangularTrimmedSurface(new Geom_CylindricalSurface(THE_XOY, 1.0), 0.0, M_PI, -1.0, 1.0));
  const Handle(Adaptor3d_HCurve) aLineX = line(gp_Pnt(-2, 0, 0), gp_Dir(1, 0, 0));
  {
    Inter anInter;
    anInter.Start();
    anInter.AppendPoint(aLineX, 3.0, aHalfCyl, -5e-9, 0.0);
    ASSERT_EQ(anInter.NbPoints(), 1);
    EXPECT_EQ(anInter.Point(1).U(), -5e-9);
  }
  const Handle(Adaptor3d_HSurface) aPatch =
      hs(new Geom_RectangularTrimmedSurface(new Geom_ToroidalSurface(THE_XOY, 3.0, 1.0), -1.0, 1.0, -M_PI, M_PI));
  // The vertical line through the tube's centre circle at angle -0.5 meets
  // the tube at z = -1 and z = 1.
  const Handle(Adaptor3d_HCurve) aVert =
      line(gp_Pnt(3.0 * std::cos(-0.5), 3.0 * std::sin(-0.5), -5), gp_Dir(0, 0, 1));
  IntCurveSurface_HInter anInter;
  anInter.Perform(aVert, aPatch);
  expectOnBoth(anInter, aVert, aPatch);
  expectPoints(anInter, {{4.0, IntCurveSurface_In}, {6.0, IntCurveSurface_Out}});
  for (int i = 1; i <= anInter.NbPoints(); i++)
  {
    EXPECT_NEAR(std::cos(anInter.Point(i).U()), std::cos(-0.5), 1e-9);
    EXPECT_NEAR(std::sin(anInter.Point(i).U()), std::sin(-0.5), 1e-9);
  }
}

// A curve whose tangent vanishes at a solution: the transition is tangent
// (there is no direction to cross with), and nothing is raised.
TEST(IntCurveSurface_HInterTest, AppendPointWithANullTangentIsTangent)
{
  TColgp_Array1OfPnt aPoles(1, 3);
  aPoles(1) = gp_Pnt(0, 0, -1);
  aPoles(2) = gp_Pnt(0, 0, -1);
  aPoles(3) = gp_Pnt(1, 0, 1);
  const Handle(Adaptor3d_HCurve) aC = hc(new Geom_BezierCurve(aPoles));
  const Handle(Adaptor3d_HSurface) aPlane =
      hs(new Geom_Plane(gp_Ax3(gp_Pnt(0, 0, -1), gp_Dir(0, 0, 1), gp_Dir(1, 0, 0))));
  Inter anInter;
  anInter.Start();
  EXPECT_NO_THROW(anInter.AppendPoint(aC, 0.0, aPlane, 0.0, 0.0));
  ASSERT_EQ(anInter.NbPoints(), 1);
  EXPECT_EQ(transitionOf(anInter.Point(1)), IntCurveSurface_Tangent);
  EXPECT_LE(anInter.Point(1).Pnt().Distance(gp_Pnt(0, 0, -1)), 1e-15);
}

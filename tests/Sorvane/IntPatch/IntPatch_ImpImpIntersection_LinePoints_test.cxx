// Points located on conic and analytic lines: bounds of the line, the turn
// of closed conics, the secant search on a parabola, and the Newton
// meeting of an analytic line with an arc.
#include <IntPatch_ImpImpIntersection_LinePoints.hxx>

#include "IntPatch_Fixtures.hxx"

#include <Geom2dAdaptor_HCurve.hxx>
#include <Geom2d_Line.hxx>
#include <IntPatch_GLine.hxx>
#include <IntPatch_RLine.hxx>

#include <gtest/gtest.h>

#include <cmath>

using namespace IntPatch_Fixtures;
typedef IntPatch_ImpImpIntersection_LinePoints LinePoints;

namespace
{
const gp_Ax2 THE_XY(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1), gp_Dir(1, 0, 0));

// The unit circle of the XY plane, bounded by vertices at theT1, theT2.
Handle(IntPatch_GLine) boundedCircle(const double theT1, const double theT2)
{
  Handle(IntPatch_GLine) aL = new IntPatch_GLine(gp_Circ(THE_XY, 1.0), Standard_False);
  aL->AddVertex(vertex(theT1, gp_Pnt(std::cos(theT1), std::sin(theT1), 0)));
  aL->AddVertex(vertex(theT2, gp_Pnt(std::cos(theT2), std::sin(theT2), 0)));
  aL->SetFirstVertex(1);
  aL->SetLastVertex(2);
  return aL;
}

// The ellipse where the plane z = x/2 cuts the unit cylinder around Z,
// parametrized by the cylinder's angle: (cos t, sin t, cos t / 2).
Handle(IntPatch_ALine) planeEllipse(const double theLower, const double theUpper)
{
  IntAna_Curve aC;
  aC.SetCylinderQuadValues(gp_Cylinder(gp_Ax3(), 1.0), 0, 0, 0, 0, 0, 0, 0.25, 0, -0.5, 0, 1e-8, theLower,
                           theUpper, false, true);
  return new IntPatch_ALine(aC, Standard_False);
}

bool nearest(gp_Pnt& theP, const IntPatch_SequenceOfLine& theLines, const double theTol, double& theT,
             gp_Vec& theTang, int& theIndex)
{
  Standard_Real aW = 0.0;
  gp_Pnt        anOn;
  return LinePoints::NearestLineParameter(theP, theLines, theTol, theT, theTang, theIndex, 0, arc(), aW, anOn,
                                          IntSurf_Quadric(gp_Pln(THE_XY)));
}
} // namespace

// A closed conic admits a parameter a turn away from its bounds and keeps
// the unshifted one; outside the bounds the point is not on the line.
TEST(IntPatch_ImpImpIntersection_LinePoints, ClosedConicBoundsAdmitATurn)
{
  struct Case
  {
    double t1, t2, at;
    bool   found;
  };
  const Case aCases[] = {{-1.0, 1.0, 2 * M_PI - 0.5, true},
                         {-1.0, 1.0, M_PI, false},
                         {2.0, 7.0, 0.5, true},
                         {0.0, 1.0, 1.5, false}};
  for (const Case& c : aCases)
  {
    IntPatch_SequenceOfLine aLines;
    aLines.Append(boundedCircle(c.t1, c.t2));
    gp_Pnt        aP(std::cos(c.at), std::sin(c.at), 0);
    double        t = 0.0;
    gp_Vec        aT;
    int           anIndex;
    const bool    aFound = nearest(aP, aLines, 1e-7, t, aT, anIndex);
    EXPECT_EQ(aFound, c.found) << c.at;
    if (aFound)
    {
      EXPECT_NEAR(t, c.at, 1e-12);
      EXPECT_EQ(anIndex, 1);
      // The derivative of (cos t, sin t, 0).
      EXPECT_NEAR(aT.X(), -std::sin(c.at), 1e-12);
      EXPECT_NEAR(aT.Y(), std::cos(c.at), 1e-12);
    }
  }
}

// Without vertices a conic accepts every parameter; the nearest of several
// lines wins; walking and restriction lines are never located.
TEST(IntPatch_ImpImpIntersection_LinePoints, NearestOfTheLines)
{
  IntPatch_SequenceOfLine aLines;
  aLines.Append(new IntPatch_RLine(Standard_False));
  aLines.Append(new IntPatch_GLine(gp_Lin(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0)), Standard_False));
  aLines.Append(new IntPatch_GLine(gp_Lin(gp_Pnt(0, 0, 1e-8), gp_Dir(1, 0, 0)), Standard_False));
  gp_Pnt aP(1e6, 0, 0.9e-8);
  double t;
  gp_Vec aT;
  int    anIndex;
  ASSERT_TRUE(nearest(aP, aLines, 1e-7, t, aT, anIndex));
  EXPECT_EQ(anIndex, 3);
  EXPECT_NEAR(t, 1e6, 1e-6);
  EXPECT_TRUE(aT.IsParallel(gp_Vec(1, 0, 0), 1e-12));

  IntPatch_SequenceOfLine anOnlyR;
  anOnlyR.Append(new IntPatch_RLine(Standard_False));
  gp_Pnt aQ(0, 0, 0);
  EXPECT_FALSE(nearest(aQ, anOnlyR, 1.0, t, aT, anIndex));
  EXPECT_FALSE(LinePoints::ParameterAndTangentOnLine(aQ, anOnlyR.Value(1), 1.0, t, aT));
}

// The parabola y^2 = 4 f x of focal f = 0.5 (x = t^2 / 2, y = t): a point
// on it is found by the secant search with its tangent (t, 1).
TEST(IntPatch_ImpImpIntersection_LinePoints, ParabolaPoint)
{
  IntPatch_SequenceOfLine aLines;
  aLines.Append(new IntPatch_GLine(gp_Parab(THE_XY, 0.5), Standard_False));
  for (const double s : {-1.5, 0.0, 2.0})
  {
    gp_Pnt aP(s * s / 2.0, s, 0.0);
    double t;
    gp_Vec aT;
    int    anIndex;
    ASSERT_TRUE(nearest(aP, aLines, 1e-7, t, aT, anIndex)) << s;
    EXPECT_NEAR(t, s, 1e-9);
    EXPECT_NEAR(aT.X(), s, 1e-9);
    EXPECT_NEAR(aT.Y(), 1.0, 1e-9);
  }
}

// The tolerance decides; the tangent of a conic is its derivative.
TEST(IntPatch_ImpImpIntersection_LinePoints, ParameterAndTangentWithinTolerance)
{
  Handle(IntPatch_Line) aC = new IntPatch_GLine(gp_Circ(THE_XY, 2.0), Standard_False);
  double                t;
  gp_Vec                aT;
  EXPECT_TRUE(LinePoints::ParameterAndTangentOnLine(gp_Pnt(0, 2.0 + 0.9e-3, 0), aC, 1e-3, t, aT));
  EXPECT_NEAR(t, M_PI / 2, 1e-12);
  EXPECT_TRUE(aT.IsEqual(gp_Vec(-2, 0, 0), 1e-12, 1e-12));
  EXPECT_FALSE(LinePoints::ParameterAndTangentOnLine(gp_Pnt(0, 2.0 + 1.1e-3, 0), aC, 1e-3, t, aT));

  // An analytic curve without any derivative: located nowhere.
  Handle(IntPatch_Line) anA = planeEllipse(0.0, 2 * M_PI);
  EXPECT_FALSE(LinePoints::ParameterAndTangentOnLine(gp_Pnt(0.5, std::sqrt(0.75), 0.25), anA, 1e-6, t, aT));
  EXPECT_EQ(aT.SquareMagnitude(), 0.0);
}

// The ellipse on the unit cylinder has (u, v) = (t, cos t / 2); the arc
// v = 1/4 meets it at t = u = pi/3, at the point (1/2, sqrt(3)/2, 1/4).
TEST(IntPatch_ImpImpIntersection_LinePoints, RefineMeetsTheArc)
{
  const Handle(IntPatch_ALine) aL = planeEllipse(0.0, M_PI);
  const Handle(Adaptor2d_HCurve2d) anArc =
      new Geom2dAdaptor_HCurve(new Geom2d_Line(gp_Pnt2d(0, 0.25), gp_Dir2d(1, 0)), 0.0, 2 * M_PI);
  const IntSurf_Quadric aQa(gp_Cylinder(gp_Ax3(), 1.0));
  gp_Pnt                aP(0.6, 0.8, 0.2), anOn;
  double                t, w = 1.3, aGap;
  ASSERT_TRUE(LinePoints::RefineOnAnalyticLine(aP, aL, t, anArc, w, anOn, aQa, 0.0, M_PI, aGap));
  EXPECT_NEAR(t, M_PI / 3, 1e-8);
  EXPECT_NEAR(w, M_PI / 3, 1e-8);
  EXPECT_LT(aP.Distance(gp_Pnt(0.5, std::sqrt(3.0) / 2, 0.25)), 1e-8);
  EXPECT_EQ(aP.Distance(anOn), 0.0);
  EXPECT_LT(aGap, 1e-8);

  // A range below the spacing of doubles at its start still ends.
  const Handle(IntPatch_ALine) aTiny = planeEllipse(1.0, 1.0 + 1e-15);
  w = 1.0;
  LinePoints::RefineOnAnalyticLine(aP, aTiny, t, anArc, w, anOn, aQa, 1.0, 1.0 + 1e-15, aGap);
}

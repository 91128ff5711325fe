// Intersection of an implicit conic with a parametric conic.
#include <IntCurve_IntImpConicParConic.hxx>
#include <IntCurve_MyImpParToolOfIntImpConicParConic.hxx>

#include <ElCLib.hxx>
#include <gp_Ax2d.hxx>

#include <gtest/gtest.h>

#include <cmath>

namespace
{
const double THE_2PI = 6.283185307179586;

IntRes2d_Domain lineDomain(const gp_Lin2d& L, const double a, const double b)
{
  return IntRes2d_Domain(ElCLib::Value(a, L), a, 1e-7, ElCLib::Value(b, L), b, 1e-7);
}
} // namespace

// The line y = 1/2 crosses the ellipse x^2/4 + y^2 = 1 at (+-sqrt 3, 1/2):
// ellipse parameters pi/6 and 5pi/6, line parameters +-sqrt 3.
TEST(IntCurve_IntImpConicParConic, EllipseAndLine)
{
  const gp_Elips2d anEl(gp_Ax2d(gp_Pnt2d(0, 0), gp_Dir2d(1, 0)), 2.0, 1.0);
  IntRes2d_Domain  D1(ElCLib::Value(0.0, anEl), 0.0, 1e-7, ElCLib::Value(THE_2PI, anEl), THE_2PI, 1e-7);
  D1.SetEquivalentParameters(0.0, THE_2PI);
  const gp_Lin2d        aLin(gp_Pnt2d(0, 0.5), gp_Dir2d(1, 0));
  const IntCurve_PConic aPLin(aLin);
  const double          r3 = std::sqrt(3.0);

  IntCurve_IntImpConicParConic anInter(IntCurve_IConicTool(anEl), D1, aPLin, lineDomain(aLin, -5, 5), 1e-7, 1e-7);
  ASSERT_TRUE(anInter.IsDone());
  ASSERT_EQ(anInter.NbPoints(), 2);
  EXPECT_NEAR(anInter.Point(1).ParamOnFirst(), M_PI / 6.0, 1e-9);
  EXPECT_NEAR(anInter.Point(1).ParamOnSecond(), r3, 1e-9);
  EXPECT_NEAR(anInter.Point(2).ParamOnFirst(), 5.0 * M_PI / 6.0, 1e-9);
  EXPECT_NEAR(anInter.Point(2).ParamOnSecond(), -r3, 1e-9);
  EXPECT_NEAR(anInter.Point(1).Value().Distance(gp_Pnt2d(r3, 0.5)), 0.0, 1e-9);

  // Reversed: the line first, ordered along it.
  anInter.SetReversedParameters(Standard_True);
  anInter.Perform(IntCurve_IConicTool(anEl), D1, aPLin, lineDomain(aLin, -5, 5), 1e-7, 1e-7);
  ASSERT_EQ(anInter.NbPoints(), 2);
  EXPECT_NEAR(anInter.Point(1).ParamOnFirst(), -r3, 1e-9);
  EXPECT_NEAR(anInter.Point(1).ParamOnSecond(), 5.0 * M_PI / 6.0, 1e-9);
  // Ellipse tangent at 5pi/6 is (-2 sin u, cos u) = (-1, -sqrt3/2); line
  // (1, 0): cross product (line x ellipse) = -sqrt3/2 < 0, the line goes In.
  EXPECT_EQ(anInter.Point(1).TransitionOfFirst().TransitionType(), IntRes2d_In);
  EXPECT_EQ(anInter.Point(1).TransitionOfSecond().TransitionType(), IntRes2d_Out);

  // A line domain that stops short of x = -sqrt 3 leaves one point.
  anInter.SetReversedParameters(Standard_False);
  anInter.Perform(IntCurve_IConicTool(anEl), D1, aPLin, lineDomain(aLin, -1, 5), 1e-7, 1e-7);
  ASSERT_EQ(anInter.NbPoints(), 1);
  EXPECT_NEAR(anInter.Point(1).ParamOnSecond(), r3, 1e-9);
}

// The line y = x + 1 touches the parabola y^2 = 4x at (1, 2): parabola
// parameter 2, line parameter sqrt 2.
TEST(IntCurve_IntImpConicParConic, ParabolaTouchedByALine)
{
  const gp_Parab2d      aPar(gp_Ax2d(gp_Pnt2d(0, 0), gp_Dir2d(1, 0)), 1.0);
  const gp_Lin2d        aLin(gp_Pnt2d(0, 1), gp_Dir2d(1, 1));
  const IntCurve_PConic aPLin(aLin);
  const IntCurve_IntImpConicParConic anInter(IntCurve_IConicTool(aPar), IntRes2d_Domain(), aPLin,
                                             lineDomain(aLin, -5, 5), 1e-7, 1e-7);
  ASSERT_TRUE(anInter.IsDone());
  ASSERT_EQ(anInter.NbPoints(), 1);
  const IntRes2d_IntersectionPoint& P = anInter.Point(1);
  EXPECT_NEAR(P.ParamOnFirst(), 2.0, 1e-5);
  EXPECT_NEAR(P.ParamOnSecond(), std::sqrt(2.0), 1e-5);
  EXPECT_NEAR(P.Value().Distance(gp_Pnt2d(1, 2)), 0.0, 1e-5);
  EXPECT_EQ(P.TransitionOfFirst().TransitionType(), IntRes2d_Touch);
  EXPECT_EQ(P.TransitionOfSecond().TransitionType(), IntRes2d_Touch);
  EXPECT_FALSE(P.TransitionOfFirst().IsOpposite());
}

TEST(IntCurve_MyImpParToolOfIntImpConicParConic, ValueAndDerivative)
{
  // Circle of radius 2; line y = 1: f(s) = the circle's implicit value at
  // (s, 1), f' by a difference quotient.
  const gp_Circ2d                            aCirc(gp_Ax2d(gp_Pnt2d(0, 0), gp_Dir2d(1, 0)), 2.0);
  const IntCurve_IConicTool                  aTool(aCirc);
  const IntCurve_PConic                      aPLin(gp_Lin2d(gp_Pnt2d(0, 1), gp_Dir2d(1, 0)));
  IntCurve_MyImpParToolOfIntImpConicParConic F(aTool, aPLin);
  for (const double s : {-2.5, 0.3, 1.7})
  {
    double f = 0, d = 0, fp = 0, fm = 0;
    ASSERT_TRUE(F.Values(s, f, d));
    EXPECT_DOUBLE_EQ(f, aTool.Distance(gp_Pnt2d(s, 1)));
    F.Value(s + 1e-6, fp);
    F.Value(s - 1e-6, fm);
    EXPECT_NEAR(d, (fp - fm) / 2e-6, 1e-6);
  }
}

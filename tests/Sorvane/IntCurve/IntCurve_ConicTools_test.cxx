// The implicit and parametric conic tools: implicit values and gradients
// against closed forms and finite differences, evaluation and inversion of
// the parameterisations, sampling settings and clamped projection.
#include <IntCurve_IConicTool.hxx>
#include <IntCurve_PConicTool.hxx>
#include <IntCurve_ProjectOnPConicTool.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

namespace
{
const double THE_PI = 3.141592653589793;

// Gradient of the implicit function by central differences.
gp_Vec2d numericGradient(const IntCurve_IConicTool& theTool, const gp_Pnt2d& P)
{
  // The error of a central difference falls with the square of h, while rounding grows as 1/h. At
  // 1e-6 both stay well below the 1e-6 allowed where the gradients are compared.
  const double h = 1e-6;
  return gp_Vec2d((theTool.Distance(gp_Pnt2d(P.X() + h, P.Y())) - theTool.Distance(gp_Pnt2d(P.X() - h, P.Y()))) / (2 * h),
                  (theTool.Distance(gp_Pnt2d(P.X(), P.Y() + h)) - theTool.Distance(gp_Pnt2d(P.X(), P.Y() - h))) / (2 * h));
}

// A frame turned by 30 degrees at (1, -2), direct or not.
gp_Ax22d frame(const bool theSense)
{
  // The X axis points at 30 degrees in both cases. The Y axis points at 120 degrees when theSense
  // is true and at -60 when it is false, which reverses the way the parameter turns.
  return gp_Ax22d(gp_Ax2d(gp_Pnt2d(1, -2), gp_Dir2d(std::cos(THE_PI / 6), std::sin(THE_PI / 6))), theSense);
}

// One conic held twice: as the tool under test and as a formula written out by hand, so that the
// expected points do not come from the tool.
struct ConicCase
{
  const char*                                name;
  IntCurve_IConicTool                        tool;
  std::function<gp_Pnt2d(double)>            closedForm; // the conic's point at u
  // For circles and ellipses these must stay in [0, 2 pi), the range in which FindParameter
  // answers; otherwise the round trip would come back a turn away.
  std::vector<double>                        params;
  std::vector<gp_Pnt2d>                      offPoints;  // for the gradient check
};

std::vector<ConicCase> conicCases()
{
  std::vector<ConicCase> aCases;
  for (const bool aSense : {true, false})
  {
    const gp_Ax22d aF = frame(aSense);
    const gp_XY    O = aF.Location().XY(), X = aF.XDirection().XY(), Y = aF.YDirection().XY();
    // None of these is the frame's origin (1, -2), where the gradients of the circle and the
    // ellipse are returned as null and a finite difference would prove nothing.
    const std::vector<gp_Pnt2d> anOff = {gp_Pnt2d(4.5, 0.3), gp_Pnt2d(-1.2, -3.1), gp_Pnt2d(2.2, -0.4)};
    // The closed forms capture by value because O, X and Y end with each pass of the loop, while
    // the cases outlive it.
    aCases.push_back({"circle", IntCurve_IConicTool(gp_Circ2d(aF, 1.5)),
                      [=](double u) { return gp_Pnt2d(O + 1.5 * std::cos(u) * X + 1.5 * std::sin(u) * Y); },
                      {0.0, 1.0, 3.0, 5.5},
                      anOff});
    aCases.push_back({"ellipse", IntCurve_IConicTool(gp_Elips2d(aF, 3.0, 1.2)),
                      [=](double u) { return gp_Pnt2d(O + 3.0 * std::cos(u) * X + 1.2 * std::sin(u) * Y); },
                      {0.0, 0.7, 2.5, 4.0, 6.0},
                      anOff});
    aCases.push_back({"hyperbola", IntCurve_IConicTool(gp_Hypr2d(aF, 2.0, 0.5)),
                      [=](double u) { return gp_Pnt2d(O + 2.0 * std::cosh(u) * X + 0.5 * std::sinh(u) * Y); },
                      {-1.5, 0.0, 0.4, 2.0},
                      anOff});
    // A parabola of focal length f has x = u * u / (4 f); with f = 0.75 that is u * u / 3.
    aCases.push_back({"parabola", IntCurve_IConicTool(gp_Parab2d(aF, 0.75)),
                      [=](double u) { return gp_Pnt2d(O + (u * u / 3.0) * X + u * Y); },
                      {-2.0, 0.0, 0.5, 3.0},
                      anOff});
  }
  // gp_Dir2d normalises (3, 4) to (0.6, 0.8), so the parameter is a length along the line.
  aCases.push_back({"line", IntCurve_IConicTool(gp_Lin2d(gp_Pnt2d(1, 1), gp_Dir2d(3, 4))),
                    [](double u) { return gp_Pnt2d(1 + 0.6 * u, 1 + 0.8 * u); },
                    {-3.0, 0.0, 2.5},
                    {gp_Pnt2d(4.5, 0.3), gp_Pnt2d(-1, -3)}});
  return aCases;
}
} // namespace

TEST(IntCurve_IConicTool, ZeroOnTheConicAndParametersInverted)
{
  for (const ConicCase& c : conicCases())
  {
    for (const double u : c.params)
    {
      const gp_Pnt2d P = c.tool.Value(u);
      const gp_Pnt2d Q = c.closedForm(u);
      EXPECT_NEAR(P.Distance(Q), 0.0, 1e-12) << c.name << " u=" << u;
      EXPECT_NEAR(c.tool.Distance(P), 0.0, 1e-12) << c.name << " u=" << u;
      EXPECT_NEAR(c.tool.FindParameter(P), u, 1e-9) << c.name << " u=" << u;
      // First and second derivatives against differences of the closed form.
      gp_Pnt2d   P1, P2;
      gp_Vec2d   T1, T2, N;
      // This step is larger than in numericGradient because the second difference divides by h *
      // h. At 1e-4 rounding costs about 1e-8 per unit of coordinate; at 1e-6 it would reach about
      // 1e-4 and exceed the 1e-5 allowed.
      const double h = 1e-4;
      c.tool.D1(u, P1, T1);
      c.tool.D2(u, P2, T2, N);
      // The vector runs from the point at u - h to the point at u + h, hence the division by 2 *
      // h.
      const gp_Vec2d aT(c.closedForm(u - h), c.closedForm(u + h));
      EXPECT_NEAR((T1 - aT / (2 * h)).Magnitude(), 0.0, 1e-6) << c.name;
      // D1 and D2 must deliver the same tangent; this also ties the first derivative of D2 to the
      // difference check above.
      EXPECT_NEAR((T1 - T2).Magnitude(), 0.0, 1e-14) << c.name;
      const gp_XY aN = (c.closedForm(u + h).XY() - 2.0 * Q.XY() + c.closedForm(u - h).XY()) / (h * h);
      EXPECT_NEAR((N.XY() - aN).Modulus(), 0.0, 1e-5) << c.name;
    }
  }
}

TEST(IntCurve_IConicTool, GradientMatchesTheImplicitFunction)
{
  for (const ConicCase& c : conicCases())
    for (const gp_Pnt2d& P : c.offPoints)
    {
      const gp_Vec2d g = c.tool.GradDistance(P), n = numericGradient(c.tool, P);
      EXPECT_NEAR((g - n).Magnitude(), 0.0, 1e-6) << c.name << " at " << P.X() << "," << P.Y();
    }
}

TEST(IntCurve_IConicTool, ClosedFormValues)
{
  const IntCurve_IConicTool aCirc(gp_Circ2d(gp_Ax2d(gp_Pnt2d(1, 2), gp_Dir2d(1, 0)), 3.0));
  // The value is the distance to the centre minus the radius: 0 - 3 here, 3 - 3 at (4, 2) and 6 -
  // 3 at (7, 2).
  EXPECT_NEAR(aCirc.Distance(gp_Pnt2d(1, 2)), -3.0, 1e-15);
  EXPECT_NEAR(aCirc.Distance(gp_Pnt2d(4, 2)), 0.0, 1e-15);
  EXPECT_NEAR(aCirc.Distance(gp_Pnt2d(7, 2)), 3.0, 1e-15);
  EXPECT_NEAR((aCirc.GradDistance(gp_Pnt2d(4, 2)) - gp_Vec2d(1, 0)).Magnitude(), 0.0, 1e-15);
  // The gradient has no direction at the centre; a null vector is returned instead of a division
  // by zero.
  EXPECT_EQ(aCirc.GradDistance(gp_Pnt2d(1, 2)).Magnitude(), 0.0);
  // The point lies straight below the centre, and the angle comes back as 3 pi / 2, not as -pi /
  // 2.
  EXPECT_NEAR(aCirc.FindParameter(gp_Pnt2d(1, -1)), 3 * THE_PI / 2, 1e-15);

  // Signed distance to a line: negative on its left.
  const IntCurve_IConicTool aLin(gp_Lin2d(gp_Pnt2d(0, 0), gp_Dir2d(1, 0)));
  EXPECT_EQ(aLin.Distance(gp_Pnt2d(0, 5)), -5.0);
  EXPECT_EQ(aLin.GradDistance(gp_Pnt2d(0, 5)).Y(), -1.0);

  const IntCurve_IConicTool anEl(gp_Elips2d(gp_Ax2d(gp_Pnt2d(0, 0), gp_Dir2d(1, 0)), 2.0, 1.0));
  EXPECT_NEAR(anEl.Distance(gp_Pnt2d(2, 0)), 0.0, 1e-15);
  EXPECT_NEAR(anEl.Distance(gp_Pnt2d(0, 1)), 0.0, 1e-15);
  // The implicit value is not the distance to the ellipse: at the centre it is minus the major
  // radius, -2, although the nearest point of the curve is only 1 away.
  EXPECT_EQ(anEl.Distance(gp_Pnt2d(0, 0)), -2.0);
  EXPECT_EQ(anEl.GradDistance(gp_Pnt2d(0, 0)).Magnitude(), 0.0);
  EXPECT_NEAR(anEl.FindParameter(gp_Pnt2d(0, -1)), 3 * THE_PI / 2, 1e-15);

  // Only the branch x > 0 of a hyperbola is a zero.
  const IntCurve_IConicTool aHyp(gp_Hypr2d(gp_Ax2d(gp_Pnt2d(0, 0), gp_Dir2d(1, 0)), 1.0, 1.0));
  EXPECT_NEAR(aHyp.Distance(gp_Pnt2d(1, 0)), 0.0, 1e-15);
  EXPECT_NEAR(aHyp.Distance(gp_Pnt2d(-1, 0)), -2.0, 1e-15);

  const IntCurve_IConicTool aPar(gp_Parab2d(gp_Ax2d(gp_Pnt2d(0, 0), gp_Dir2d(1, 0)), 1.0));
  EXPECT_NEAR(aPar.Distance(gp_Pnt2d(1, 2)), 0.0, 1e-15);
  EXPECT_NEAR(aPar.Distance(gp_Pnt2d(0, 0)), 0.0, 1e-15);
  // The values fit y * y - 4 * x, which is negative on the concave side: 0 - 4 at (1, 0) and 4 - 4
  // at (1, 2).
  EXPECT_NEAR(aPar.Distance(gp_Pnt2d(1, 0)), -4.0, 1e-15);
}

TEST(IntCurve_IConicTool, ToolWithoutAConic)
{
  const IntCurve_IConicTool aTool;
  gp_Pnt2d                  P(7, 8);
  // The outputs start with recognisable values, so that a D2 which has no conic to evaluate can be
  // seen to leave them alone.
  gp_Vec2d                  T(1, 2), N(3, 4);
  testing::internal::CaptureStdout();
  EXPECT_EQ(aTool.Value(1.0).X(), 0.0);
  EXPECT_EQ(aTool.Distance(gp_Pnt2d(1, 1)), 0.0);
  EXPECT_EQ(aTool.GradDistance(gp_Pnt2d(1, 1)).Magnitude(), 0.0);
  aTool.D2(0.5, P, T, N);
  const std::string anOut = testing::internal::GetCapturedStdout();
  const std::string aMsg = "### Erreur sur le  type de la courbe ###";
  // Value, Distance, GradDistance and D2 print the message once each. FindParameter is called
  // after the capture has ended and is checked for its result only.
  EXPECT_EQ(anOut, aMsg + aMsg + aMsg + aMsg);
  EXPECT_EQ(P.X(), 7.0);
  EXPECT_EQ(N.Y(), 4.0);
  EXPECT_EQ(aTool.FindParameter(gp_Pnt2d(1, 1)), 0.0);
}

TEST(IntCurve_PConic, SettingsEvaluationAndProjection)
{
  const gp_Ax2d         anAx(gp_Pnt2d(0, 0), gp_Dir2d(1, 0));
  const IntCurve_PConic aHyp(gp_Hypr2d(anAx, 2.0, 1.0));
  EXPECT_EQ(aHyp.Accuracy(), 50);
  EXPECT_EQ(aHyp.EpsX(), 1e-8);
  EXPECT_EQ(aHyp.TypeCurve(), 3);
  IntCurve_PConic aCirc(gp_Circ2d(anAx, 2.0));
  EXPECT_EQ(aCirc.Accuracy(), 20);
  aCirc.SetAccuracy(33);
  aCirc.SetEpsX(1e-5);
  EXPECT_EQ(IntCurve_PConicTool::NbSamples(aCirc), 33);
  // The range does not matter: the sample count is the accuracy set on the conic, even over [0,
  // 1000].
  EXPECT_EQ(IntCurve_PConicTool::NbSamples(aCirc, 0.0, 1000.0), 33);
  EXPECT_EQ(IntCurve_PConicTool::EpsX(aCirc), 1e-5);
  EXPECT_NEAR(IntCurve_PConicTool::Value(aCirc, THE_PI / 2).Y(), 2.0, 1e-15);

  // The parametric and the implicit views of one conic agree.
  const gp_Elips2d          anE(frame(false), 3.0, 1.0);
  const IntCurve_PConic     aPE(anE);
  const IntCurve_IConicTool anIE(anE);
  for (const double u : {0.3, 2.0, 5.0})
  {
    gp_Pnt2d P1, P2;
    gp_Vec2d T1, T2, N1, N2;
    IntCurve_PConicTool::D2(aPE, u, P1, T1, N1);
    anIE.D2(u, P2, T2, N2);
    // Exact equality is intended: both tools must evaluate the conic in the same way, not just
    // closely.
    EXPECT_EQ(P1.Distance(P2), 0.0);
    EXPECT_EQ((N1 - N2).Magnitude(), 0.0);
    EXPECT_NEAR(IntCurve_ProjectOnPConicTool::FindParameter(aPE, P1, 0.0), u, 1e-9);
  }

  // The braces matter: with parentheses this line would declare a function taking a gp_Lin2d named
  // anAx.
  const IntCurve_PConic aLin {gp_Lin2d(anAx)};
  gp_Pnt2d              P;
  // N starts non-null so that the test sees D2 write the zero second derivative of a line.
  gp_Vec2d              T, N(5, 5);
  IntCurve_PConicTool::D2(aLin, 2.0, P, T, N);
  EXPECT_EQ(N.Magnitude(), 0.0);
  EXPECT_EQ(T.X(), 1.0);
  // Clamping to the range of the two bounds, in either order.
  const gp_Pnt2d aAt6(6, 0);
  // The free projection gives 6, which is brought back to the larger bound, 5, although that bound
  // comes first.
  EXPECT_EQ(IntCurve_ProjectOnPConicTool::FindParameter(aLin, aAt6, 5.0, 1.0, 0.0), 5.0);
  EXPECT_EQ(IntCurve_ProjectOnPConicTool::FindParameter(aLin, gp_Pnt2d(-1, 3), 5.0, 1.0, 0.0), 1.0);
  // Equal bounds do not clamp: the free parameter 6 is returned, not 2.
  EXPECT_EQ(IntCurve_ProjectOnPConicTool::FindParameter(aLin, aAt6, 2.0, 2.0, 0.0), 6.0);
  EXPECT_EQ(IntCurve_ProjectOnPConicTool::FindParameter(aLin, gp_Pnt2d(3, 9), 1.0, 5.0, 0.0), 3.0);
  // Circles and ellipses give parameters in [0, 2 pi).
  EXPECT_NEAR(IntCurve_ProjectOnPConicTool::FindParameter(aCirc, gp_Pnt2d(0, -2), 0.0), 1.5 * THE_PI, 1e-15);
}

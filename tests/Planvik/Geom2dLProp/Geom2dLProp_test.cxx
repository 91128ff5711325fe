// Tangent, curvature and normal of 2D curves against the closed forms of
// circles, ellipses and parabolas, and the degenerate cases.
#include <Geom2dLProp_CLProps2d.hxx>
#include <Geom2d_BezierCurve.hxx>
#include <Geom2d_Circle.hxx>
#include <Geom2d_Ellipse.hxx>
#include <Geom2d_Line.hxx>
#include <Geom2d_Parabola.hxx>
#include <Precision.hxx>
#include <Standard_DomainError.hxx>

#include <gtest/gtest.h>

#include <cmath>

TEST(Geom2dLProp_CLProps2d, CircleOfBothSenses)
{
  for (const bool isDirect : {true, false})
  {
    const gp_Pnt2d        aCentre(2.0, -1.0);
    Handle(Geom2d_Circle) aC = new Geom2d_Circle(gp_Ax22d(aCentre, gp_Dir2d(1.0, 0.0), isDirect), 4.0);
    for (const double u : {0.0, 1.0, 3.0, 8.0})
    {
      Geom2dLProp_CLProps2d aProps(aC, u, 2, Precision::PConfusion());
      ASSERT_TRUE(aProps.IsTangentDefined());
      gp_Dir2d aT, aN;
      aProps.Tangent(aT);
      EXPECT_NEAR(aProps.Curvature(), 0.25, 1e-15);
      aProps.Normal(aN);
      const gp_XY aToCentre = (aCentre.XY() - aProps.Value().XY()) / 4.0;
      EXPECT_NEAR((aN.XY() - aToCentre).Modulus(), 0.0, 1e-14);
      EXPECT_NEAR(aT.XY().Dot(aToCentre), 0.0, 1e-14);
      // Counter-clockwise: the centre lies on the left of the tangent.
      EXPECT_EQ(aT.XY().Crossed(aToCentre) > 0.0, isDirect);
      gp_Pnt2d aO;
      aProps.CentreOfCurvature(aO);
      EXPECT_NEAR(aO.Distance(aCentre), 0.0, 1e-13);
    }
  }
}

TEST(Geom2dLProp_CLProps2d, EllipseAndParabolaCurvatures)
{
  // a / b^2 at the end of the major axis, b / a^2 at the end of the minor;
  // 1 / (2 F) at the apex of a parabola.
  Handle(Geom2d_Ellipse) aE = new Geom2d_Ellipse(gp_Ax22d(), 3.0, 2.0);
  EXPECT_NEAR(Geom2dLProp_CLProps2d(aE, 0.0, 2, 1e-9).Curvature(), 3.0 / 4.0, 1e-15);
  EXPECT_NEAR(Geom2dLProp_CLProps2d(aE, M_PI / 2.0, 2, 1e-9).Curvature(), 2.0 / 9.0, 1e-15);
  Handle(Geom2d_Parabola) aP = new Geom2d_Parabola(gp_Ax22d(), 0.25);
  EXPECT_NEAR(Geom2dLProp_CLProps2d(aP, 0.0, 2, 1e-9).Curvature(), 2.0, 1e-15);
}

TEST(Geom2dLProp_CLProps2d, StraightAndSingularPoints)
{
  // A line: tangent, zero curvature, no normal.
  Handle(Geom2d_Line)   aL = new Geom2d_Line(gp_Pnt2d(), gp_Dir2d(3.0, 4.0));
  Geom2dLProp_CLProps2d aLine(aL, 2.0, 2, 1e-9);
  gp_Dir2d              aT;
  aLine.Tangent(aT);
  EXPECT_NEAR(aT.X(), 0.6, 1e-15);
  EXPECT_EQ(aLine.Curvature(), 0.0);
  gp_Dir2d aN;
  EXPECT_THROW(aLine.Normal(aN), Standard_DomainError);

  // A Bezier curve that stops at its start: C'(0) = 0, C''(0) = (2, 2).
  TColgp_Array1OfPnt2d aPoles(1, 3);
  aPoles(1) = gp_Pnt2d(0.0, 0.0);
  aPoles(2) = gp_Pnt2d(0.0, 0.0);
  aPoles(3) = gp_Pnt2d(1.0, 1.0);
  Geom2dLProp_CLProps2d aStop(new Geom2d_BezierCurve(aPoles), 0.0, 2, 1e-9);
  ASSERT_TRUE(aStop.IsTangentDefined());
  aStop.Tangent(aT);
  EXPECT_NEAR(aT.X(), M_SQRT1_2, 1e-15);
  EXPECT_NEAR(aT.Y(), M_SQRT1_2, 1e-15);
  EXPECT_EQ(aStop.Curvature(), RealLast());

  // A point: no tangent.
  aPoles(3) = gp_Pnt2d(0.0, 0.0);
  Geom2dLProp_CLProps2d aPoint(new Geom2d_BezierCurve(aPoles), 0.5, 2, 1e-9);
  EXPECT_FALSE(aPoint.IsTangentDefined());
  EXPECT_THROW(aPoint.Curvature(), Standard_DomainError);
}

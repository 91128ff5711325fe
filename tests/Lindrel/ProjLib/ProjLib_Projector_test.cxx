// The base projector: its initial state, the typed accessors and the moves
// of a line result into a period.
#include <ProjLib_Cylinder.hxx>
#include <ProjLib_Plane.hxx>
#include <ProjLib_Projector.hxx>
#include <Standard_NoSuchObject.hxx>

#include "ProjLib_TestTools.hxx"

#include <cmath>

using ProjLib_TestTools::expectText;

TEST(ProjLibProjector, FreshStateAndTypedAccessors)
{
  ProjLib_Projector aP;
  EXPECT_EQ(aP.GetType(), GeomAbs_BSplineCurve);
  EXPECT_FALSE(aP.IsDone());
  EXPECT_FALSE(aP.IsPeriodic());
  EXPECT_TRUE(aP.BSpline().IsNull());
  EXPECT_TRUE(aP.Bezier().IsNull());
  expectText<Standard_NoSuchObject>([&] { aP.Line(); }, "ProjLib_Projector::Line");
  expectText<Standard_NoSuchObject>([&] { aP.Circle(); }, "ProjLib_Projector::Circle");
  expectText<Standard_NoSuchObject>([&] { aP.Ellipse(); }, "ProjLib_Projector::Ellipse");
  expectText<Standard_NoSuchObject>([&] { aP.Hyperbola(); }, "ProjLib_Projector::Hyperbola");
  expectText<Standard_NoSuchObject>([&] { aP.Parabola(); }, "ProjLib_Projector::Parabola");

  // A stored curve is kept whatever the type; the setters change only what
  // they name.
  TColgp_Array1OfPnt2d aPoles(1, 2);
  aPoles(1) = gp_Pnt2d(0, 0), aPoles(2) = gp_Pnt2d(1, 1);
  const Handle(Geom2d_BezierCurve) aBez = new Geom2d_BezierCurve(aPoles);
  aP.SetBezier(aBez);
  aP.SetType(GeomAbs_BezierCurve);
  aP.Done();
  aP.SetPeriodic();
  EXPECT_EQ(aP.Bezier(), aBez);
  EXPECT_EQ(aP.GetType(), GeomAbs_BezierCurve);
  EXPECT_TRUE(aP.IsDone() && aP.IsPeriodic());
  EXPECT_TRUE(aP.BSpline().IsNull());

  // The base's Project only says "nothing projected".
  aP.Project(gp_Lin(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0)));
  EXPECT_EQ(aP.GetType(), GeomAbs_OtherCurve);
  EXPECT_TRUE(aP.IsDone());
}

TEST(ProjLibProjector, FramesMoveALineByWholePeriods)
{
  // A generatrix at angle -pi/2 seen as U = -pi/2 after a shift of -2 pi:
  // build the line by hand through a derived projector, then frame it.
  const gp_Cylinder aCyl(gp_Ax3(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1), gp_Dir(1, 0, 0)), 2.0);
  ProjLib_Cylinder  aP(aCyl, gp_Circ(gp_Ax2(gp_Pnt(0, 0, 5), gp_Dir(0, 0, 1), gp_Dir(0, -1, 0)), 2.0));
  ASSERT_EQ(aP.GetType(), GeomAbs_Line);
  ASSERT_NEAR(aP.Line().Location().X(), -M_PI / 2, 1e-15); // not brought into [0, 2 pi)
  const gp_Dir2d aDir = aP.Line().Direction();

  // The point at CurveFirst = 1 has U = -pi/2 + 1; it lands in [0, 2 pi).
  aP.UFrame(1.0, 123.0, 0.0, 2 * M_PI);
  EXPECT_NEAR(ElCLib::Value(1.0, aP.Line()).X(), -M_PI / 2 + 1 + 2 * M_PI, 1e-14);
  EXPECT_NEAR(aP.Line().Location().Y(), 5.0, 1e-15);
  EXPECT_TRUE(aP.Line().Direction().IsEqual(aDir, 0.0));

  // V: the point at 0 has V = 5, put into [-1, 1) by a period of 2.
  aP.VFrame(0.0, 0.0, -1.0, 2.0);
  EXPECT_NEAR(ElCLib::Value(0.0, aP.Line()).Y(), -1.0, 1e-14);
  EXPECT_NEAR(ElCLib::Value(1.0, aP.Line()).X(), -M_PI / 2 + 1 + 2 * M_PI, 1e-14);

  // A circle result is left alone.
  ProjLib_Plane aPl(gp_Pln(gp::XOY()), gp_Circ(gp_Ax2(gp_Pnt(-3, 0, 0), gp_Dir(0, 0, 1)), 1.0));
  aPl.UFrame(0.0, 1.0, 0.0, 2 * M_PI);
  aPl.VFrame(0.0, 1.0, 0.0, 2 * M_PI);
  EXPECT_EQ(aPl.Circle().Location().X(), -3.0);
}

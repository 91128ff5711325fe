// Projection onto a plane along a direction.  Expected images are worked
// out by projecting points by hand: P' = P + ((O - P).N / (D.N)) D.
#include <ProjLib_ProjectOnPlane.hxx>
#include <ProjLib_ProjectOnSurface.hxx>

#include <GeomAdaptor_HCurve.hxx>
#include <GeomAdaptor_HSurface.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_Circle.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Ellipse.hxx>
#include <Geom_Hyperbola.hxx>
#include <Geom_Line.hxx>
#include <Geom_Parabola.hxx>
#include <Geom_Plane.hxx>
#include <Precision.hxx>
#include <Standard_NoSuchObject.hxx>
#include <Standard_NotImplemented.hxx>
#include <TColStd_Array1OfInteger.hxx>

#include "ProjLib_TestTools.hxx"

#include <cmath>

using ProjLib_TestTools::expectText;

namespace
{
const gp_Ax3 thePlane(gp_Pnt(1, 2, 3), gp_Dir(0, 0, 1), gp_Dir(1, 0, 0));

gp_Pnt projected(const gp_Pnt& P, const gp_Dir& D)
{
  const gp_XYZ N = thePlane.Direction().XYZ();
  return gp_Pnt(P.XYZ() + ((thePlane.Location().XYZ() - P.XYZ()).Dot(N) / D.XYZ().Dot(N)) * D.XYZ());
}

Handle(Adaptor3d_HCurve) hc(const Handle(Geom_Curve)& theC, const double theF, const double theL)
{
  return new GeomAdaptor_HCurve(theC, theF, theL);
}

// The result at U is the projection of the source at U, over [theF, theL].
void expectProjection(const ProjLib_ProjectOnPlane& theP, const Handle(Geom_Curve)& theC, const gp_Dir& theD,
                      const double theF, const double theL, const double theTol)
{
  for (int i = 0; i <= 32; ++i)
  {
    const double U = theF + (theL - theF) * i / 32.0;
    EXPECT_LT(theP.Value(U).Distance(projected(theC->Value(U), theD)), theTol) << "U = " << U;
  }
}
} // namespace

TEST(ProjLib_ProjectOnPlaneTest, Lines)
{
  const gp_Dir       aD(1, 1, 2);
  // Along the direction: one point, as a degree-1 B-spline on the source's range.
  ProjLib_ProjectOnPlane aP(thePlane, aD);
  aP.Load(hc(new Geom_Line(gp_Pnt(0, 0, 7), aD), -1.0, 2.0), Precision::Confusion(), Standard_False);
  ASSERT_EQ(aP.GetType(), GeomAbs_BSplineCurve);
  EXPECT_EQ(aP.BSpline()->NbPoles(), 2);
  EXPECT_LT(aP.BSpline()->Pole(1).Distance(aP.BSpline()->Pole(2)), 1e-15);
  EXPECT_LT(aP.BSpline()->Pole(1).Distance(projected(gp_Pnt(0, 0, 7), aD)), 1e-12);
  EXPECT_EQ(aP.FirstParameter(), -1.0);
  EXPECT_EQ(aP.LastParameter(), 2.0);
  EXPECT_EQ(aP.BSpline()->Knot(1), -1.0);

  // Parallel to the plane: a line with the source's parameter, flag or not.
  const Handle(Geom_Curve) aFlat = new Geom_Line(gp_Pnt(0, 0, 9), gp_Dir(3, 4, 0));
  aP.Load(hc(aFlat, 1.0, 4.0), Precision::Confusion(), Standard_False);
  ASSERT_EQ(aP.GetType(), GeomAbs_Line);
  EXPECT_EQ(aP.FirstParameter(), 1.0);
  EXPECT_EQ(aP.LastParameter(), 4.0);
  expectProjection(aP, aFlat, aD, 1.0, 4.0, 1e-12);

  // Inclined under orthogonal projection: the speed is cos 45 degrees.
  const gp_Dir             aN = thePlane.Direction();
  ProjLib_ProjectOnPlane   anOrtho(thePlane);
  const Handle(Geom_Curve) anIncl = new Geom_Line(gp_Pnt(1, 2, 5), gp_Dir(1, 0, 1));
  anOrtho.Load(hc(anIncl, 0.0, 2.0), Precision::Confusion(), Standard_False);
  ASSERT_EQ(anOrtho.GetType(), GeomAbs_Line);
  EXPECT_NEAR(anOrtho.FirstParameter(), 0.0, 1e-12);
  EXPECT_NEAR(anOrtho.LastParameter(), 2.0 * std::sqrt(0.5), 1e-12);
  EXPECT_LT(anOrtho.Value(anOrtho.LastParameter()).Distance(gp_Pnt(1 + std::sqrt(2.0), 2, 3)), 1e-12);

  anOrtho.Load(hc(anIncl, 0.0, 2.0), Precision::Confusion(), Standard_True);
  ASSERT_EQ(anOrtho.GetType(), GeomAbs_BSplineCurve);
  EXPECT_EQ(anOrtho.FirstParameter(), 0.0);
  EXPECT_EQ(anOrtho.LastParameter(), 2.0);
  EXPECT_EQ(anOrtho.Degree(), 1);
  EXPECT_EQ(anOrtho.NbKnots(), 2);
  expectProjection(anOrtho, anIncl, aN, 0.0, 2.0, 1e-12);
  expectText<Standard_NoSuchObject>([&] { anOrtho.Line(); }, "ProjLib_ProjectOnPlane:Line");
}

// Circles: parallel to the plane they stay circles whatever the direction;
// tilted about their X axis they become ellipses of radii R and R cos a;
// tilted about their Y axis (the projected Y axis the longer) and seen
// edge-on they are fitted.
TEST(ProjLib_ProjectOnPlaneTest, CirclesAndEllipses)
{
  const double R = 2.0, a = 0.6;
  {
    const gp_Dir             aD(1, -2, 3);
    const Handle(Geom_Curve) aC = new Geom_Circle(gp_Ax2(gp_Pnt(4, 5, -1), gp_Dir(0, 0, -1)), R);
    ProjLib_ProjectOnPlane   aP(thePlane, aD);
    aP.Load(hc(aC, 0.0, 2 * M_PI), Precision::Confusion());
    ASSERT_EQ(aP.GetType(), GeomAbs_Circle);
    EXPECT_NEAR(aP.Circle().Radius(), R, 1e-12);
    expectProjection(aP, aC, aD, 0.0, 2 * M_PI, 1e-12);
    EXPECT_TRUE(aP.IsPeriodic());
  }
  const gp_Dir           aN = thePlane.Direction();
  ProjLib_ProjectOnPlane aP(thePlane);
  {
    const Handle(Geom_Curve) aC =
      new Geom_Circle(gp_Ax2(gp_Pnt(0, 0, 5), gp_Dir(0, -std::sin(a), std::cos(a)), gp_Dir(1, 0, 0)), R);
    aP.Load(hc(aC, 0.0, 2 * M_PI), Precision::Confusion());
    ASSERT_EQ(aP.GetType(), GeomAbs_Ellipse);
    EXPECT_NEAR(aP.Ellipse().MajorRadius(), R, 1e-12);
    EXPECT_NEAR(aP.Ellipse().MinorRadius(), R * std::cos(a), 1e-12);
    expectProjection(aP, aC, aN, 0.0, 2 * M_PI, 1e-12);
    expectText<Standard_NoSuchObject>([&] { aP.Circle(); }, "ProjLib_ProjectOnPlane:Circle");
  }
  for (const gp_Dir& anAxis : {gp_Dir(std::sin(a), 0, std::cos(a)), gp_Dir(1, 0, 0)})
  {
    const Handle(Geom_Curve) aC = new Geom_Circle(gp_Ax2(gp_Pnt(0, 0, 5), anAxis, gp_Dir(0, 1, 0).Crossed(anAxis)), R);
    aP.Load(hc(aC, 0.0, 2 * M_PI), Precision::Confusion());
    ASSERT_EQ(aP.GetType(), GeomAbs_BSplineCurve);
    EXPECT_EQ(aP.Degree(), 8);
    EXPECT_FALSE(aP.IsPeriodic());
    expectText<Standard_NoSuchObject>([&] { aP.Period(); }, "ProjLib_ProjectOnPlane::Period");
    EXPECT_EQ(aP.FirstParameter(), 0.0);
    EXPECT_EQ(aP.LastParameter(), 2 * M_PI);
    expectProjection(aP, aC, aN, 0.0, 2 * M_PI, 2e-6);
  }
}

// A parabola whose axis is along the direction projects to its tangent
// line at the apex; a hyperbola parallel to the plane keeps its radii; a
// B-spline keeps its knots with projected poles.
TEST(ProjLib_ProjectOnPlaneTest, ParabolaHyperbolaAndBSpline)
{
  const gp_Dir           aN = thePlane.Direction();
  ProjLib_ProjectOnPlane aP(thePlane);
  const Handle(Geom_Curve) aParab = new Geom_Parabola(gp_Ax2(gp_Pnt(1, 1, 8), gp_Dir(1, 0, 0), aN), 0.5);
  aP.Load(hc(aParab, -2.0, 2.0), Precision::Confusion());
  ASSERT_EQ(aP.GetType(), GeomAbs_Line);
  EXPECT_EQ(aP.FirstParameter(), -2.0);
  expectProjection(aP, aParab, aN, -2.0, 2.0, 1e-12);

  const Handle(Geom_Curve) aHypr = new Geom_Hyperbola(gp_Ax2(gp_Pnt(0, 0, -4), aN, gp_Dir(1, 1, 0)), 3.0, 1.0);
  aP.Load(hc(aHypr, -1.0, 1.0), Precision::Confusion());
  ASSERT_EQ(aP.GetType(), GeomAbs_Hyperbola);
  EXPECT_NEAR(aP.Hyperbola().MajorRadius(), 3.0, 1e-12);
  EXPECT_NEAR(aP.Hyperbola().MinorRadius(), 1.0, 1e-12);
  expectProjection(aP, aHypr, aN, -1.0, 1.0, 1e-12);

  TColgp_Array1OfPnt aPoles(1, 4);
  aPoles(1) = gp_Pnt(0, 0, 0);
  aPoles(2) = gp_Pnt(1, 2, 5);
  aPoles(3) = gp_Pnt(2, -1, 1);
  aPoles(4) = gp_Pnt(3, 0, 2);
  TColStd_Array1OfReal    aW(1, 4);
  aW.Init(1.0);
  aW(2) = 2.0;
  TColStd_Array1OfReal    aKnots(1, 2);
  TColStd_Array1OfInteger aMults(1, 2);
  aKnots(1) = 0.0;
  aKnots(2) = 3.0;
  aMults.Init(4);
  const Handle(Geom_Curve) aB = new Geom_BSplineCurve(aPoles, aW, aKnots, aMults, 3);
  const gp_Dir             aD(1, 0, 1);
  ProjLib_ProjectOnPlane   anOblique(thePlane, aD);
  anOblique.Load(hc(aB, 0.0, 3.0), Precision::Confusion());
  ASSERT_EQ(anOblique.GetType(), GeomAbs_BSplineCurve);
  EXPECT_TRUE(anOblique.IsRational());
  EXPECT_EQ(anOblique.Degree(), 3);
  EXPECT_EQ(anOblique.BSpline()->Weight(2), 2.0);
  EXPECT_LT(anOblique.BSpline()->Pole(2).Distance(gp_Pnt(-1, 2, 3)), 1e-12);
  expectProjection(anOblique, aB, aD, 0.0, 3.0, 1e-12);
  expectText<Standard_NoSuchObject>([&] { anOblique.Bezier(); }, "ProjLib_ProjectOnPlane:Bezier");
}

// Before a result exists the evaluations project the source on the fly.
TEST(ProjLib_ProjectOnPlaneTest, NoResultYet)
{
  const ProjLib_ProjectOnPlane aP(thePlane);
  EXPECT_EQ(aP.GetType(), GeomAbs_OtherCurve);
  expectText<Standard_NotImplemented>([&] { aP.Trim(0.0, 1.0, 1e-7); }, "");
  EXPECT_EQ(aP.Resolution(1.0), 0.0);
  expectText<Standard_NoSuchObject>([&] { aP.Degree(); }, "ProjLib_ProjectOnPlane:Degree");
  expectText<Standard_NoSuchObject>([&] { aP.NbKnots(); }, "ProjLib_ProjectOnPlane:NbKnots");
}

// The 3D projection on a surface: nearest extremal points, fitted.
TEST(ProjLib_ProjectOnSurfaceTest, NearestPointsFitted)
{
  ProjLib_ProjectOnSurface anEmpty;
  anEmpty.Load(hc(new Geom_Line(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0)), 0.0, 1.0), 1e-7);
  EXPECT_FALSE(anEmpty.IsDone());
  expectText<Standard_NoSuchObject>([&] { anEmpty.BSpline(); }, "ProjLib_ProjectOnSurface:BSpline");

  // A line lying on a plane comes back as itself: one piece of degree 8.
  const Handle(Geom_Curve) aLine = new Geom_Line(gp_Pnt(1, 2, 3), gp_Dir(1, 1, 0));
  ProjLib_ProjectOnSurface aOnPlane(new GeomAdaptor_HSurface(new Geom_Plane(thePlane)));
  aOnPlane.Load(hc(aLine, -1.0, 2.0), 1e-7);
  ASSERT_TRUE(aOnPlane.IsDone());
  const Handle(Geom_BSplineCurve) aB = aOnPlane.BSpline();
  EXPECT_EQ(aB->Degree(), 8);
  EXPECT_EQ(aB->NbPoles(), 9);
  EXPECT_EQ(aB->FirstParameter(), -1.0);
  EXPECT_EQ(aB->LastParameter(), 2.0);
  for (int i = 0; i <= 10; ++i)
    EXPECT_LT(aB->Value(-1.0 + 0.3 * i).Distance(aLine->Value(-1.0 + 0.3 * i)), 1e-6);

  // A line running beside a cylinder of radius 2 about Z, at x = 3: the
  // near side, (2 cos a, 2 sin a, z) with a the polar angle of the point.
  const Handle(Geom_Curve) aBeside = new Geom_Line(gp_Pnt(3, 0, 0), gp_Dir(0, 1, 1));
  ProjLib_ProjectOnSurface aOnCyl(new GeomAdaptor_HSurface(new Geom_CylindricalSurface(gp_Ax3(), 2.0)));
  aOnCyl.Load(hc(aBeside, -2.0, 2.0), 1e-7);
  ASSERT_TRUE(aOnCyl.IsDone());
  for (int i = 0; i <= 40; ++i)
  {
    const double t = -2.0 + 0.1 * i;
    const gp_Pnt aQ = aBeside->Value(t);
    const double a  = std::atan2(aQ.Y(), aQ.X());
    EXPECT_LT(aOnCyl.BSpline()->Value(t).Distance(gp_Pnt(2 * std::cos(a), 2 * std::sin(a), aQ.Z())), 1e-5) << t;
  }
}

// The entry point of curve projection: dispatch by surface and curve type,
// the fallback fit, the polar and revolution branches, the periodic
// adjustment, and the handle adaptor.  Images are checked by evaluating the
// surface at the 2D result and comparing with the 3D curve, or with the foot
// of the normal worked out in closed form.
#include <ProjLib_HProjectedCurve.hxx>
#include <ProjLib_ProjectedCurve.hxx>

#include <ElCLib.hxx>
#include <GeomAdaptor_HCurve.hxx>
#include <GeomAdaptor_HSurface.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_BezierCurve.hxx>
#include <Geom_Circle.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_SurfaceOfRevolution.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <Precision.hxx>
#include <gp_Trsf.hxx>
#include <Standard_NoSuchObject.hxx>
#include <Standard_NotImplemented.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColgp_Array2OfPnt.hxx>

#include "ProjLib_TestTools.hxx"

#include <cmath>
#include <vector>

using ProjLib_TestTools::expectText;

namespace
{
Handle(Adaptor3d_HSurface) hs(const Handle(Geom_Surface)& theS)
{
  return new GeomAdaptor_HSurface(theS);
}

Handle(Adaptor3d_HCurve) hc(const Handle(Geom_Curve)& theC)
{
  return new GeomAdaptor_HCurve(theC);
}

Handle(Adaptor3d_HCurve) hc(const Handle(Geom_Curve)& theC, const double theF, const double theL)
{
  return new GeomAdaptor_HCurve(theC, theF, theL);
}

Handle(Geom_BSplineCurve) bspline(const std::vector<gp_Pnt>& thePoles, const int theDegree, const double theF = 0.0,
                                  const double theL = 1.0)
{
  const int          aNb = static_cast<int>(thePoles.size());
  TColgp_Array1OfPnt aPoles(1, aNb);
  for (int i = 0; i < aNb; ++i)
    aPoles(i + 1) = thePoles[i];
  const int               aNbKnots = aNb - theDegree + 1;
  TColStd_Array1OfReal    aKnots(1, aNbKnots);
  TColStd_Array1OfInteger aMults(1, aNbKnots);
  for (int i = 1; i <= aNbKnots; ++i)
  {
    aKnots(i) = theF + (theL - theF) * (i - 1) / (aNbKnots - 1);
    aMults(i) = 1;
  }
  aMults(1) = aMults(aNbKnots) = theDegree + 1;
  return new Geom_BSplineCurve(aPoles, aKnots, aMults, theDegree);
}

// The 2D result at t, whatever its kind.
gp_Pnt2d imageAt(const ProjLib_ProjectedCurve& theP, const double t)
{
  switch (theP.GetType())
  {
    case GeomAbs_Line:
      return ElCLib::Value(t, theP.Line());
    case GeomAbs_Circle:
      return ElCLib::Value(t, theP.Circle());
    case GeomAbs_Ellipse:
      return ElCLib::Value(t, theP.Ellipse());
    case GeomAbs_BezierCurve:
      return theP.Bezier()->Value(t);
    case GeomAbs_BSplineCurve:
      return theP.BSpline()->Value(t);
    default:
      ADD_FAILURE() << "no image";
      return gp_Pnt2d();
  }
}

// The surface at the image of t lies within theTol of theExpected(t), for
// 41 values of t over [theF, theL].
template <class F>
void expectOnSurface(const ProjLib_ProjectedCurve& theP, const double theF, const double theL, const F& theExpected,
                     const double theTol)
{
  const Handle(Adaptor3d_HSurface)& aS = theP.GetSurface();
  for (int i = 0; i <= 40; ++i)
  {
    const double   t   = theF + (theL - theF) * i / 40.0;
    const gp_Pnt2d aUV = imageAt(theP, t);
    EXPECT_LT(aS->Value(aUV.X(), aUV.Y()).Distance(theExpected(t)), theTol) << "t = " << t;
  }
}

const gp_Ax3 theFrame(gp_Pnt(1, -2, 0.5), gp_Dir(1, 2, 2), gp_Dir(2, -1, 0));

// A point in the frame's own coordinates.
gp_Pnt local(const double x, const double y, const double z)
{
  return gp_Pnt(theFrame.Location().XYZ() + x * theFrame.XDirection().XYZ() + y * theFrame.YDirection().XYZ()
                + z * theFrame.Direction().XYZ());
}
} // namespace

// Lines and circles that the projectors take come out in closed form, and
// their image on the surface is the 3D curve at the same parameter.
TEST(ProjLib_ProjectedCurveTest, ClosedFormImagesOnElementarySurfaces)
{
  struct Case
  {
    const char*                name;
    Handle(Geom_Surface)       surface;
    Handle(Geom_Curve)         curve;
    GeomAbs_CurveType          type;
  };
  const gp_Ax2 aParallel(local(0, 0, 1.5), theFrame.Direction(), theFrame.XDirection());
  const Case aCases[] = {
    {"line on plane", new Geom_Plane(theFrame),
     new Geom_Line(local(1, 2, 0), gp_Dir(gp_Vec(local(0, 0, 0), local(1, 1, 0)))), GeomAbs_Line},
    {"circle on plane", new Geom_Plane(theFrame), new Geom_Circle(gp_Ax2(local(1, 1, 0), theFrame.Direction()), 2.0),
     GeomAbs_Circle},
    {"generator of cylinder", new Geom_CylindricalSurface(theFrame, 2.0),
     new Geom_Line(local(0, -2, 0), theFrame.Direction()), GeomAbs_Line},
    {"parallel of cylinder", new Geom_CylindricalSurface(theFrame, 2.0), new Geom_Circle(aParallel, 2.0), GeomAbs_Line},
    {"parallel of cone", new Geom_ConicalSurface(theFrame, 0.4, 2.0),
     new Geom_Circle(aParallel, 2.0 + 1.5 * std::tan(0.4)), GeomAbs_Line},
    {"parallel of sphere", new Geom_SphericalSurface(theFrame, 2.0),
     new Geom_Circle(aParallel, std::sqrt(4.0 - 1.5 * 1.5)), GeomAbs_Line},
    {"parallel of torus", new Geom_ToroidalSurface(theFrame, 3.0, 1.0),
     new Geom_Circle(gp_Ax2(local(0, 0, 0.6), theFrame.Direction(), theFrame.XDirection()), 3.8), GeomAbs_Line},
    {"meridian of torus", new Geom_ToroidalSurface(theFrame, 3.0, 1.0),
     new Geom_Circle(gp_Ax2(local(3, 0, 0), -theFrame.YDirection(), theFrame.XDirection()), 1.0), GeomAbs_Line},
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.name);
    const ProjLib_ProjectedCurve aP(hs(aCase.surface), hc(aCase.curve, 0.0, 2.0));
    ASSERT_EQ(aP.GetType(), aCase.type);
    expectOnSurface(aP, 0.0, 2.0, [&](const double t) { return aCase.curve->Value(t); }, 1e-9);
  }
}

// A B-spline curve beside a cylinder, crossing the seam: the fallback fit
// gives a continuous B-spline whose points on the cylinder are the feet of
// the normals from the curve, (R cos a, R sin a, z) with a the polar angle
// of the curve's point.
TEST(ProjLib_ProjectedCurveTest, FittedImageOnCylinderAcrossTheSeam)
{
  const double                    aR    = 2.0;
  const Handle(Adaptor3d_HSurface) aS   = hs(new Geom_CylindricalSurface(theFrame, aR));
  const Handle(Geom_BSplineCurve) aC    = bspline({local(1.5, -2.0, 0.0), local(3.0, -1.0, 0.5), local(2.5, 1.0, 1.0),
                                                   local(1.0, 2.5, 1.2), local(-1.0, 2.0, 2.0)},
                                                  3);
  const ProjLib_ProjectedCurve aP(aS, hc(aC), 1e-6);
  ASSERT_EQ(aP.GetType(), GeomAbs_BSplineCurve);
  EXPECT_LE(aP.GetTolerance(), 1e-6);
  expectOnSurface(
    aP, 0.0, 1.0,
    [&](const double t) {
      const gp_Pnt aQ = aC->Value(t);
      const gp_Vec aD(theFrame.Location(), aQ);
      const double x = aD.Dot(gp_Vec(theFrame.XDirection())), y = aD.Dot(gp_Vec(theFrame.YDirection()));
      const double z = aD.Dot(gp_Vec(theFrame.Direction()));
      const double a = std::atan2(y, x);
      return local(aR * std::cos(a), aR * std::sin(a), z);
    },
    1e-5);
  // Continuous across the seam: the image's u grows by the turned angle.
  const gp_Pnt2d aStart = aP.BSpline()->Value(0.0), anEnd = aP.BSpline()->Value(1.0);
  EXPECT_NEAR(anEnd.X() - aStart.X(), std::atan2(2.0, -1.0) - std::atan2(-2.0, 1.5), 1e-6);
  EXPECT_LT(std::fabs(aP.BSpline()->Value(0.5).X() - aStart.X()), M_PI);
}

// The image is moved by whole periods so that most of its samples lie in
// the first period of the surface; an image mostly there is left alone.
TEST(ProjLib_ProjectedCurveTest, PeriodicAdjustmentMovesMostOfTheImageIntoTheFirstPeriod)
{
  const double                     aR = 2.0;
  const Handle(Adaptor3d_HSurface) aS = hs(new Geom_CylindricalSurface(theFrame, aR));
  struct Case
  {
    double a0, a1, u0;
  };
  // From angle a0 to a1 on the cylinder (as a cubic B-spline through
  // points of the helix); u0 is the expected u of the image's start.
  const Case aCases[] = {{6.0, 10.0, 6.0 - 2.0 * M_PI}, {5.0, 7.0, 5.0}, {1.0, 3.0, 1.0}};
  for (const Case& aCase : aCases)
  {
    std::vector<gp_Pnt> aPoles;
    for (int i = 0; i <= 12; ++i)
    {
      const double a = aCase.a0 + (aCase.a1 - aCase.a0) * i / 12.0;
      aPoles.push_back(local(aR * std::cos(a), aR * std::sin(a), 0.1 * i));
    }
    const ProjLib_ProjectedCurve aP(aS, hc(bspline(aPoles, 1)), 1e-7);
    ASSERT_EQ(aP.GetType(), GeomAbs_BSplineCurve);
    EXPECT_NEAR(aP.BSpline()->Value(0.0).X(), aCase.u0, 1e-6) << aCase.a0;
    EXPECT_NEAR(aP.BSpline()->Value(1.0).X(), aCase.u0 + aCase.a1 - aCase.a0, 1e-6) << aCase.a0;
  }
}

// An image lying exactly one period below the first u of the surface is
// moved up by one period, onto the first period (not by two).
TEST(ProjLib_ProjectedCurveTest, ImageOnAWholePeriodBelowTheSurfaceMovesOnePeriod)
{
  const double                     aR = 2.0;
  const Handle(Adaptor3d_HSurface) aS =
    new GeomAdaptor_HSurface(new Geom_CylindricalSurface(theFrame, aR), 2.0 * M_PI, 4.0 * M_PI, -10.0, 10.0);
  // A generator at angle 0 as a degree-1 B-spline: its image is u = 0.
  const ProjLib_ProjectedCurve aP(aS, hc(bspline({local(aR, 0, 0), local(aR, 0, 3)}, 1)), 1e-7);
  ASSERT_EQ(aP.GetType(), GeomAbs_BSplineCurve);
  EXPECT_NEAR(aP.BSpline()->Value(0.5).X(), 2.0 * M_PI, 1e-9);

  // A generator as a line: its image starts in the first period too.
  const ProjLib_ProjectedCurve aLine(aS, hc(new Geom_Line(local(aR, 0, 0), theFrame.Direction()), -1.0, 1.0));
  ASSERT_EQ(aLine.GetType(), GeomAbs_Line);
  EXPECT_NEAR(ElCLib::Value(-1.0, aLine.Line()).X(), 2.0 * M_PI, 1e-12);
}

// A degenerate curve range gives no fitted image: the result is not a
// B-spline and nothing dereferences the missing curve.
TEST(ProjLib_ProjectedCurveTest, EmptyFitGivesNoResult)
{
  const Handle(Geom_BSplineCurve) aC = bspline({local(2, 0, 0), local(0, 2, 1), local(-2, 0, 2)}, 2);
  {
    ProjLib_ProjectedCurve aP(hs(new Geom_CylindricalSurface(theFrame, 2.0)));
    ASSERT_NO_THROW(aP.Load(hc(aC, 0.5, 0.5)));
    EXPECT_EQ(aP.GetType(), GeomAbs_OtherCurve);
    EXPECT_TRUE(aP.BSpline().IsNull());
    EXPECT_THROW(aP.Degree(), Standard_NoSuchObject);
  }
}

// A later Load that finds no image does not keep the image of the curve
// loaded before.
TEST(ProjLib_ProjectedCurveTest, FailedLoadDoesNotReportThePreviousImage)
{
  // A bulging surface of revolution about the frame's axis.
  TColgp_Array1OfPnt aMeridian(1, 3);
  aMeridian(1) = local(1.0, 0, 0);
  aMeridian(2) = local(2.0, 0, 1.0);
  aMeridian(3) = local(1.0, 0, 2.0);
  const Handle(Adaptor3d_HSurface) aS =
    hs(new Geom_SurfaceOfRevolution(new Geom_BezierCurve(aMeridian), theFrame.Axis()));
  ASSERT_EQ(aS->GetType(), GeomAbs_SurfaceOfRevolution);

  // The parallel at the meridian's middle, of radius 1.5.
  const Handle(Geom_Curve) aParallel =
    new Geom_Circle(gp_Ax2(local(0, 0, 1.0), theFrame.Direction(), theFrame.XDirection()), 1.5);
  ProjLib_ProjectedCurve aP(aS, hc(aParallel, 0.5, 2.0), 1e-6);
  ASSERT_EQ(aP.GetType(), GeomAbs_BSplineCurve);
  expectOnSurface(aP, 0.5, 2.0, [&](const double t) { return aParallel->Value(t); }, 1e-5);

  // Far off the surface: the composite projection has no part.
  aP.Load(hc(new Geom_Line(local(10, 10, 0), theFrame.XDirection()), 0.0, 1.0));
  EXPECT_EQ(aP.GetType(), GeomAbs_OtherCurve);
  EXPECT_TRUE(aP.BSpline().IsNull());

  ProjLib_ProjectedCurve aNew(aS, hc(new Geom_Line(local(10, 10, 0), theFrame.XDirection()), 0.0, 1.0), 1e-6);
  EXPECT_EQ(aNew.GetType(), GeomAbs_OtherCurve);
}

// A curve starting at the collapsed edge u = 0 of a B-spline surface: the
// curve is cut by 1% there, the image is prolonged back to u = 0 and covers
// the range of the curve given.  The surface (u (1 - v), u v, 0) has the
// image (0.75 t, 1/3) for the curve (0.5 t, 0.25 t, 0).
TEST(ProjLib_ProjectedCurveTest, ImageIsProlongedToACollapsedEdge)
{
  TColgp_Array2OfPnt aPoles(1, 2, 1, 2);
  aPoles(1, 1) = aPoles(1, 2) = gp_Pnt(0, 0, 0);
  aPoles(2, 1)                = gp_Pnt(1, 0, 0);
  aPoles(2, 2)                = gp_Pnt(0, 1, 0);
  TColStd_Array1OfReal    aKnots(1, 2);
  TColStd_Array1OfInteger aMults(1, 2);
  aKnots(1) = 0.0;
  aKnots(2) = 1.0;
  aMults.Init(2);
  const Handle(Adaptor3d_HSurface) aS = hs(new Geom_BSplineSurface(aPoles, aKnots, aKnots, aMults, aMults, 1, 1));
  const Handle(Geom_Curve)         aC = bspline({gp_Pnt(0, 0, 0), gp_Pnt(0.5, 0.25, 0)}, 1);

  const ProjLib_ProjectedCurve aP(aS, hc(aC), 1e-6);
  ASSERT_EQ(aP.GetType(), GeomAbs_BSplineCurve);
  EXPECT_NEAR(aP.FirstParameter(), 0.01, 1e-15);
  EXPECT_DOUBLE_EQ(aP.LastParameter(), 1.0);
  const Handle(Geom2d_BSplineCurve) aB = aP.BSpline();
  EXPECT_NEAR(aB->FirstParameter(), 0.0, 1e-12);
  EXPECT_NEAR(aB->LastParameter(), 1.0, 1e-12);
  EXPECT_LT(aB->Value(0.0).Distance(gp_Pnt2d(0.0, 1.0 / 3.0)), 1e-6);
  EXPECT_LT(aB->Value(1.0).Distance(gp_Pnt2d(0.75, 1.0 / 3.0)), 1e-6);
  for (int i = 0; i <= 20; ++i)
    EXPECT_NEAR(aB->Value(i / 20.0).Y(), 1.0 / 3.0, 1e-6);
}

// A meridian of a surface of revolution ending on the axis: the end is cut
// by 1%, and the image is prolonged back to the line v = parameter of the
// meridian's point on the axis (here 0), then re-ranged onto the curve's
// range.  The meridian turned by 0.5 about the axis has the image
// (0.5, 1 - s).
TEST(ProjLib_ProjectedCurveTest, ImageIsProlongedToTheAxisOfARevolution)
{
  TColgp_Array1OfPnt aMeridian(1, 3);
  aMeridian(1) = local(0, 0, 0);
  aMeridian(2) = local(1.0, 0, 1.0);
  aMeridian(3) = local(1.0, 0, 2.0);
  const Handle(Adaptor3d_HSurface) aS =
    hs(new Geom_SurfaceOfRevolution(new Geom_BezierCurve(aMeridian), theFrame.Axis()));
  gp_Trsf aTurn;
  aTurn.SetRotation(theFrame.Axis(), 0.5);
  TColgp_Array1OfPnt aPoles(1, 3);
  for (int i = 1; i <= 3; ++i)
    aPoles(i) = aMeridian(4 - i).Transformed(aTurn);
  const ProjLib_ProjectedCurve aP(aS, hc(new Geom_BezierCurve(aPoles)), 1e-6);
  ASSERT_EQ(aP.GetType(), GeomAbs_BSplineCurve);
  EXPECT_NEAR(aP.LastParameter(), 0.99, 1e-15);
  const Handle(Geom2d_BSplineCurve) aB = aP.BSpline();
  EXPECT_NEAR(aB->FirstParameter(), 0.0, 1e-12);
  EXPECT_NEAR(aB->LastParameter(), 1.0, 1e-12);
  EXPECT_LT(aB->Value(0.0).Distance(gp_Pnt2d(0.5, 1.0)), 1e-5);
  EXPECT_LT(aB->Value(1.0).Distance(gp_Pnt2d(0.5, 0.0)), 1e-5);
  for (int i = 0; i <= 20; ++i)
    EXPECT_NEAR(aB->Value(i / 20.0).X(), 0.5, 1e-5);
}

// The kind queries, the unimplemented evaluations, the tolerance floor, a
// Bezier image on a plane and the periodic flag.
TEST(ProjLib_ProjectedCurveTest, KindQueriesAndErrors)
{
  const Handle(Adaptor3d_HSurface) aPlane = hs(new Geom_Plane(theFrame));
  const ProjLib_ProjectedCurve     aLine(aPlane, hc(new Geom_Line(local(0, 0, 0), theFrame.XDirection())), 1e-9);
  EXPECT_EQ(aLine.GetTolerance(), Precision::Confusion());
  EXPECT_EQ(ProjLib_ProjectedCurve(aPlane, hc(new Geom_Line(local(0, 0, 0), theFrame.XDirection())), -1.0).GetTolerance(),
            Precision::Confusion());
  EXPECT_EQ(aLine.GetType(), GeomAbs_Line);
  expectText<Standard_NotImplemented>([&] { aLine.Value(0.0); }, "");
  expectText<Standard_NotImplemented>([&] { aLine.Continuity(); }, "");
  expectText<Standard_NoSuchObject>([&] { aLine.Degree(); }, "ProjLib_ProjectedCurve:Degree");
  expectText<Standard_NoSuchObject>([&] { aLine.NbPoles(); }, "ProjLib_ProjectedCurve:NbPoles");
  expectText<Standard_NoSuchObject>([&] { aLine.IsRational(); }, "ProjLib_ProjectedCurve:IsRational");
  EXPECT_THROW(aLine.Circle(), Standard_NoSuchObject);

  TColgp_Array1OfPnt aPoles(1, 4);
  aPoles(1) = local(0, 0, 1);
  aPoles(2) = local(1, 2, 0);
  aPoles(3) = local(2, -1, 3);
  aPoles(4) = local(3, 0, 0);
  const ProjLib_ProjectedCurve aBezier(aPlane, hc(new Geom_BezierCurve(aPoles)));
  ASSERT_EQ(aBezier.GetType(), GeomAbs_BezierCurve);
  EXPECT_EQ(aBezier.Degree(), 3);
  EXPECT_EQ(aBezier.NbPoles(), 4);
  expectText<Standard_NoSuchObject>([&] { aBezier.NbKnots(); }, "ProjLib_ProjectedCurve:NbKnots");
  EXPECT_LT(aBezier.Bezier()->Pole(3).Distance(gp_Pnt2d(2, -1)), 1e-12);

  TColgp_Array1OfPnt aLoop(1, 4);
  aLoop(1) = local(1, 0, 0);
  aLoop(2) = local(0, 1, 1);
  aLoop(3) = local(-1, 0, 0);
  aLoop(4) = local(0, -1, 1);
  TColStd_Array1OfReal    aKnots(1, 5);
  TColStd_Array1OfInteger aMults(1, 5);
  for (int i = 1; i <= 5; ++i)
    aKnots(i) = i - 1.0;
  aMults.Init(1);
  const Handle(Geom_BSplineCurve) aClosed = new Geom_BSplineCurve(aLoop, aKnots, aMults, 2, Standard_True);
  const ProjLib_ProjectedCurve aPeriodic(aPlane, hc(aClosed));
  EXPECT_EQ(aPeriodic.GetType(), GeomAbs_BSplineCurve);
  EXPECT_TRUE(aPeriodic.IsPeriodic());
  EXPECT_FALSE(aLine.IsPeriodic());
}

TEST(ProjLib_HProjectedCurveTest, HandleHoldsACopy)
{
  const ProjLib_ProjectedCurve aP(hs(new Geom_Plane(theFrame)),
                                  hc(bspline({local(0, 0, 1), local(1, 1, 0), local(2, 0, 1)}, 2)));
  const Handle(Adaptor2d_HCurve2d) aH = new ProjLib_HProjectedCurve(aP);
  const Handle(ProjLib_HProjectedCurve) aDown = Handle(ProjLib_HProjectedCurve)::DownCast(aH);
  ASSERT_FALSE(aDown.IsNull());
  EXPECT_EQ(aH->GetType(), GeomAbs_BSplineCurve);
  EXPECT_EQ(aH->BSpline(), aP.BSpline());
  EXPECT_TRUE(aH->IsKind(STANDARD_TYPE(MMgt_TShared)));

  const Handle(ProjLib_HProjectedCurve) anEmpty = new ProjLib_HProjectedCurve();
  EXPECT_TRUE(anEmpty->BSpline().IsNull());
  anEmpty->Set(aP);
  EXPECT_EQ(anEmpty->BSpline(), aP.BSpline());
  EXPECT_TRUE(Handle(ProjLib_HProjectedCurve)::DownCast(Handle(Standard_Transient)(new GeomAdaptor_HCurve())).IsNull());
}

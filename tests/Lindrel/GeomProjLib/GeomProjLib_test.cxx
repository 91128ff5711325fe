// Projection of geometric curves: 2D parameter curves, 3D images and
// projections on planes.  Fitted images are measured against the nearest
// surface points found by point/surface extrema, or against closed forms.
#include <GeomProjLib.hxx>

#include <Extrema_ExtPS.hxx>
#include <GeomAdaptor_Surface.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_Circle.hxx>
#include <Geom2d_Line.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_Circle.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Precision.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColgp_Array2OfPnt.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <vector>

namespace
{
Handle(Geom_BSplineCurve) bspline(const std::vector<gp_Pnt>& thePoles, const int theDegree)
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
    aKnots(i) = (i - 1.0) / (aNbKnots - 1);
    aMults(i) = 1;
  }
  aMults(1) = aMults(aNbKnots) = theDegree + 1;
  return new Geom_BSplineCurve(aPoles, aKnots, aMults, theDegree);
}

// A bicubic 8 x 8 patch over [0, 7] x [0, 7], a smooth hill.
Handle(Geom_BSplineSurface) hill()
{
  const int          n = 8;
  TColgp_Array2OfPnt aPoles(1, n, 1, n);
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j)
      aPoles(i, j) = gp_Pnt(i - 1.0, j - 1.0, 0.8 * std::sin(0.5 * (i - 1)) * std::cos(0.4 * (j - 1)));
  TColStd_Array1OfReal    aKnots(1, n - 2);
  TColStd_Array1OfInteger aMults(1, n - 2);
  for (int i = 1; i <= n - 2; ++i)
  {
    aKnots(i) = (i - 1.0) / (n - 3);
    aMults(i) = 1;
  }
  aMults(1) = aMults(n - 2) = 4;
  return new Geom_BSplineSurface(aPoles, aKnots, aKnots, aMults, aMults, 3, 3);
}

// The nearest point of S to P, by point/surface extrema.
gp_Pnt nearest(const Handle(Geom_Surface)& theS, const gp_Pnt& theP)
{
  const GeomAdaptor_Surface anAdaptor(theS);
  const Extrema_ExtPS       anExt(theP, anAdaptor, 1e-10, 1e-10);
  EXPECT_TRUE(anExt.IsDone());
  int    aBest = 0;
  double aMin  = DBL_MAX;
  for (int i = 1; i <= anExt.NbExt(); ++i)
    if (anExt.SquareDistance(i) < aMin)
    {
      aMin  = anExt.SquareDistance(i);
      aBest = i;
    }
  EXPECT_GT(aBest, 0);
  return aBest > 0 ? anExt.Point(aBest).Value() : gp_Pnt();
}
} // namespace

// A line and a trimmed circle on a plane; a 0 tolerance asks 1e-9 and gets
// the projection's own tolerance back.
TEST(GeomProjLibTest, Curve2dOnAPlane)
{
  const Handle(Geom_Plane) aPlane = new Geom_Plane(gp_Ax3(gp_Pnt(0, 0, 1), gp_Dir(0, 0, 1), gp_Dir(0, 1, 0)));
  const Handle(Geom_Curve) aLine  = new Geom_Line(gp_Pnt(1, 2, 1), gp_Dir(1, 0, 0));
  Handle(Geom2d_Curve)     aC2d   = GeomProjLib::Curve2d(aLine, aPlane);
  ASSERT_FALSE(aC2d.IsNull());
  EXPECT_TRUE(aC2d->IsKind(STANDARD_TYPE(Geom2d_Line)));
  // (x, y) -> (u, v) = (y, -x) in the plane's frame.
  EXPECT_LT(aC2d->Value(3.0).Distance(gp_Pnt2d(2.0, -4.0)), 1e-12);

  const Handle(Geom_Curve) aTrimmedLine = new Geom_TrimmedCurve(aLine, -1.0, 2.5);
  aC2d                                  = GeomProjLib::Curve2d(aTrimmedLine, aPlane);
  const Handle(Geom2d_TrimmedCurve) aT  = Handle(Geom2d_TrimmedCurve)::DownCast(aC2d);
  ASSERT_FALSE(aT.IsNull());
  EXPECT_TRUE(aT->BasisCurve()->IsKind(STANDARD_TYPE(Geom2d_Line)));
  EXPECT_EQ(aT->FirstParameter(), -1.0);
  EXPECT_EQ(aT->LastParameter(), 2.5);

  const Handle(Geom_Curve) anArc =
    new Geom_TrimmedCurve(new Geom_Circle(gp_Ax2(gp_Pnt(0, 0, 1), gp_Dir(0, 0, 1)), 2.0), 1.0, 7.0);
  double aTol = 0.0;
  aC2d        = GeomProjLib::Curve2d(anArc, anArc->FirstParameter(), anArc->LastParameter(), aPlane, aTol);
  const Handle(Geom2d_TrimmedCurve) anArc2d = Handle(Geom2d_TrimmedCurve)::DownCast(aC2d);
  ASSERT_FALSE(anArc2d.IsNull());
  EXPECT_TRUE(anArc2d->BasisCurve()->IsKind(STANDARD_TYPE(Geom2d_Circle)));
  EXPECT_EQ(anArc2d->FirstParameter(), 1.0);
  EXPECT_EQ(anArc2d->LastParameter(), 7.0);
  EXPECT_EQ(aTol, Precision::Confusion());
  for (double t : {1.0, 3.0, 6.5})
    EXPECT_LT(aPlane->Value(aC2d->Value(t).X(), aC2d->Value(t).Y()).Distance(anArc->Value(t)), 1e-12);
}

// A cubic B-spline curve of 40 poles taken on a bicubic patch (so lying
// within about 1e-3 of it): at each parameter the 2D curve on the patch
// gives the nearest point of the patch to the curve.
TEST(GeomProjLibTest, Curve2dOfBSplineOnBSplineSurfaceWithinTolerance)
{
  const Handle(Geom_BSplineSurface) aS = hill();
  std::vector<gp_Pnt>               aPoles;
  for (int i = 0; i < 40; ++i)
  {
    const double s = i / 39.0;
    aPoles.push_back(aS->Value(0.05 + 0.9 * s, 0.1 + 0.8 * s * s));
  }
  const Handle(Geom_BSplineCurve) aC   = bspline(aPoles, 3);
  double                          aTol = 1e-4;
  const Handle(Geom2d_Curve)      aC2d = GeomProjLib::Curve2d(aC, aS, 0.0, 1.0, 0.0, 1.0, aTol);
  ASSERT_FALSE(aC2d.IsNull());
  EXPECT_TRUE(aC2d->IsKind(STANDARD_TYPE(Geom2d_BSplineCurve)));
  EXPECT_GE(aTol, 1e-4);
  double aMax = 0.0;
  for (int i = 0; i <= 200; ++i)
  {
    const double   t   = i / 200.0;
    const gp_Pnt2d aUV = aC2d->Value(t);
    aMax = std::max(aMax, aS->Value(aUV.X(), aUV.Y()).Distance(nearest(aS, aC->Value(t))));
  }
  // The fit meets the tolerance at its own fitting points; between them
  // the image stays within a few times it (here the curve itself lies up
  // to 8e-4 off the patch).
  EXPECT_LT(aMax, 5e-4);
}

// A cylinder's seam: a curve across it has a continuous 2D image whose
// points are the feet of the normals from the curve, (R cos a, R sin a, z)
// with a the polar angle of the curve's point.
TEST(GeomProjLibTest, Curve2dAcrossTheSeamOfACylinder)
{
  const Handle(Geom_Surface) aCyl = new Geom_CylindricalSurface(gp_Ax3(), 1.5);
  // A tilted ellipse on the cylinder: the plane z = 0.5 x cuts it.
  const Handle(Geom_BSplineCurve) aC = [] {
    std::vector<gp_Pnt> aPts;
    for (int i = 0; i <= 16; ++i)
    {
      const double a = -1.0 + 2.0 * i / 16.0;
      aPts.push_back(gp_Pnt(1.5 * std::cos(a), 1.5 * std::sin(a), 0.75 * std::cos(a)));
    }
    return bspline(aPts, 1);
  }();
  const Handle(Geom2d_Curve) aC2d = GeomProjLib::Curve2d(aC, aCyl);
  ASSERT_FALSE(aC2d.IsNull());
  double aPrevU = aC2d->Value(0.0).X();
  for (int i = 0; i <= 64; ++i)
  {
    const double   t   = i / 64.0;
    const gp_Pnt2d aUV = aC2d->Value(t);
    const gp_Pnt   aQ  = aC->Value(t);
    const double   a   = std::atan2(aQ.Y(), aQ.X());
    EXPECT_LT(aCyl->Value(aUV.X(), aUV.Y()).Distance(gp_Pnt(1.5 * std::cos(a), 1.5 * std::sin(a), aQ.Z())), 1e-6) << t;
    EXPECT_LT(std::fabs(aUV.X() - aPrevU), 0.2) << t;
    aPrevU = aUV.X();
  }

  // A generator is fitted exactly; the tolerance returned still does not
  // fall below the parametric confusion.
  double aTol = 0.0;
  ASSERT_FALSE(GeomProjLib::Curve2d(bspline({gp_Pnt(1.5, 0, 0), gp_Pnt(1.5, 0, 2)}, 1), 0.0, 1.0, aCyl, aTol).IsNull());
  EXPECT_GE(aTol, Precision::PConfusion());
}

// 3D images: onto a plane normal to a circle's axis, a circle; onto a plane
// containing its axis, a fitted B-spline; onto a sphere, the radial
// projection of the first continuous part.
TEST(GeomProjLibTest, ProjectIn3d)
{
  const Handle(Geom_Curve) aCircle = new Geom_Circle(gp_Ax2(gp_Pnt(0, 0, 5), gp_Dir(0, 0, 1)), 2.0);
  Handle(Geom_Curve)       aR      = GeomProjLib::Project(aCircle, new Geom_Plane(gp_Pnt(0, 0, 1), gp_Dir(0, 0, 1)));
  ASSERT_FALSE(aR.IsNull());
  ASSERT_TRUE(aR->IsKind(STANDARD_TYPE(Geom_Circle)));
  EXPECT_LT(aR->Value(1.0).Distance(gp_Pnt(2 * std::cos(1.0), 2 * std::sin(1.0), 1)), 1e-12);

  aR = GeomProjLib::Project(aCircle, new Geom_Plane(gp_Pnt(0, 0, 0), gp_Dir(0, 1, 0)));
  ASSERT_FALSE(aR.IsNull());
  ASSERT_TRUE(aR->IsKind(STANDARD_TYPE(Geom_BSplineCurve)));
  EXPECT_EQ(aR->FirstParameter(), 0.0);
  EXPECT_EQ(aR->LastParameter(), 2 * M_PI);
  for (double t : {0.3, 1.7, 4.0})
    EXPECT_LT(aR->Value(t).Distance(gp_Pnt(2 * std::cos(t), 0, 5)), 1e-5);

  // Line segments beside a sphere of radius 2 about the origin: the image
  // of a curve point c is 2 c / |c|.  The first segment stays on one side
  // of the seam u = 0; the second crosses it, and only its part before the
  // seam (up to the image of (3, 0, 0.5)) is projected.
  const Handle(Geom_Surface) aSphere = new Geom_SphericalSurface(gp_Ax3(), 2.0);
  const auto                 radial  = [](const double y) {
    return gp_Pnt(gp_Vec(3, y, 0.5).Normalized().XYZ() * 2.0);
  };
  for (const double aY1 : {2.0, 1.0})
  {
    const double             aY0  = aY1 - 1.5;
    const Handle(Geom_Curve) aSeg = new Geom_TrimmedCurve(new Geom_Line(gp_Pnt(3, 0, 0.5), gp_Dir(0, 1, 0)), aY0, aY1);
    aR                            = GeomProjLib::Project(aSeg, aSphere);
    ASSERT_FALSE(aR.IsNull());
    EXPECT_TRUE(aR->IsKind(STANDARD_TYPE(Geom_BSplineCurve)));
    for (int i = 0; i <= 20; ++i)
    {
      const gp_Pnt aQ = aR->Value(aR->FirstParameter() + (aR->LastParameter() - aR->FirstParameter()) * i / 20.0);
      EXPECT_NEAR(gp_Vec(aQ.XYZ()).Magnitude(), 2.0, 1e-4);
      EXPECT_NEAR(aQ.Z() / 2.0, 0.5 / gp_Vec(3, aQ.Y() / aQ.X() * 3, 0.5).Magnitude(), 1e-4);
    }
    EXPECT_LT(aR->Value(aR->FirstParameter()).Distance(radial(aY0)), 1e-4);
    EXPECT_LT(aR->Value(aR->LastParameter()).Distance(radial(aY1 > 1.5 ? aY1 : 0.0)), 1e-4) << aY1;
  }
}

// A curve leaving the patch: only the part over the patch is projected,
// ending on the patch's edge x = 7; a curve beside the patch, with no foot
// on it anywhere, has no image.
TEST(GeomProjLibTest, ProjectCurveLeavingTheDomain)
{
  const Handle(Geom_BSplineSurface) aS     = hill();
  const Handle(Geom_Curve)          aLeave =
    new Geom_TrimmedCurve(new Geom_Line(gp_Pnt(4, 3, 1), gp_Dir(1, 0, 0)), 0.0, 6.0);
  const Handle(Geom_Curve)          aR     = GeomProjLib::Project(aLeave, aS);
  ASSERT_FALSE(aR.IsNull());
  EXPECT_NEAR(aR->Value(aR->FirstParameter()).X(), 4.0, 0.1);
  EXPECT_NEAR(aR->Value(aR->LastParameter()).X(), 7.0, 1e-3);
  for (int i = 0; i <= 10; ++i)
  {
    const gp_Pnt aQ = aR->Value(aR->FirstParameter() + (aR->LastParameter() - aR->FirstParameter()) * i / 10.0);
    EXPECT_LT(aQ.Distance(nearest(aS, aQ)), 1e-4);
  }

  const Handle(Geom_Curve) aBeside = new Geom_TrimmedCurve(new Geom_Line(gp_Pnt(20, 0, 0), gp_Dir(0, 1, 0)), 0.0, 7.0);
  Handle(Geom_Curve)       aNone;
  ASSERT_NO_THROW(aNone = GeomProjLib::Project(aBeside, aS));
  EXPECT_TRUE(aNone.IsNull());
}

// Along a direction: a trimmed inclined line keeps its own abscissae, or
// becomes a degree-1 B-spline on the source's range.
TEST(GeomProjLibTest, ProjectOnPlaneTrimmedInclinedLine)
{
  const Handle(Geom_Plane) aPlane = new Geom_Plane(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1));
  const Handle(Geom_Curve) aLine  = new Geom_TrimmedCurve(new Geom_Line(gp_Pnt(0, 0, 2), gp_Dir(3, 0, 4)), 1.0, 6.0);
  const gp_Dir             aD(0, 0, 1);

  const Handle(Geom_TrimmedCurve) anOwn =
    Handle(Geom_TrimmedCurve)::DownCast(GeomProjLib::ProjectOnPlane(aLine, aPlane, aD, Standard_False));
  ASSERT_FALSE(anOwn.IsNull());
  EXPECT_TRUE(anOwn->BasisCurve()->IsKind(STANDARD_TYPE(Geom_Line)));
  // The speed along the plane is 3/5.
  EXPECT_NEAR(anOwn->FirstParameter(), 0.6, 1e-12);
  EXPECT_NEAR(anOwn->LastParameter(), 3.6, 1e-12);
  EXPECT_LT(anOwn->EndPoint().Distance(gp_Pnt(3.6, 0, 0)), 1e-12);

  const Handle(Geom_TrimmedCurve) aKept =
    Handle(Geom_TrimmedCurve)::DownCast(GeomProjLib::ProjectOnPlane(aLine, aPlane, aD, Standard_True));
  ASSERT_FALSE(aKept.IsNull());
  const Handle(Geom_BSplineCurve) aB = Handle(Geom_BSplineCurve)::DownCast(aKept->BasisCurve());
  ASSERT_FALSE(aB.IsNull());
  EXPECT_EQ(aB->Degree(), 1);
  EXPECT_EQ(aKept->FirstParameter(), 1.0);
  EXPECT_EQ(aKept->LastParameter(), 6.0);
  EXPECT_LT(aKept->Value(2.0).Distance(gp_Pnt(1.2, 0, 0)), 1e-12);
}

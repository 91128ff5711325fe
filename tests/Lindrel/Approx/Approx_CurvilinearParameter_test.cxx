// Approximation of curves re-parameterised by their normalised arc length.

#include "Approx_TestTools.hxx"

#include <Approx_CurvilinearParameter.hxx>
#include <Geom2dAdaptor_HCurve.hxx>
#include <Geom2d_BezierCurve.hxx>
#include <GeomAdaptor_HCurve.hxx>
#include <GeomAdaptor_HSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Parabola.hxx>
#include <Geom_Plane.hxx>
#include <TColgp_Array1OfPnt2d.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>

using namespace Approx_TestTools;

// Fits B-splines whose parameter S in [0, 1] is the normalised arc length, and compares them point
// by point with closed forms. The inputs are a curve in space, a 2D curve on a surface, and a pair
// of 2D curves on two surfaces. Shared helpers supply the parabola's length and its inverse as
// well as the 2D lines. The last test covers the two ways of falling short: no result at all, and
// a result outside the tolerance.
TEST(Approx_CurvilinearParameter, CurveFollowsItsArcLength)
{
  // With focal length 0.25 the parabola is x = U^2, y = U in the plane z = 0, which gives the
  // exact points used below.
  const Handle(Geom_Parabola) aParab = new Geom_Parabola(gp_Ax2(gp::Origin(), gp::DZ(), gp::DX()), 0.25);
  const double                Tol    = 1.e-6;
  const Approx_CurvilinearParameter anApprox(new GeomAdaptor_HCurve(aParab, 0.0, 2.0), Tol, GeomAbs_C2, 14, 30);
  ASSERT_TRUE(anApprox.IsDone());
  ASSERT_TRUE(anApprox.HasResult());
  const Handle(Geom_BSplineCurve) aCurve = anApprox.Curve3d();
  ASSERT_FALSE(aCurve.IsNull());
  EXPECT_TRUE(anApprox.Curve2d1().IsNull());
  EXPECT_EQ(aCurve->FirstParameter(), 0.0);
  EXPECT_EQ(aCurve->LastParameter(), 1.0);
  const double L    = parabolaLength(2.0);
  double       aMax = 0.0;
  for (int i = 0; i <= 1000; ++i)
  {
    // S * L is the length run from the start, and parabolaU turns it back into the parabola's own
    // parameter. At S = 1 this is U = 2, the point (4, 2, 0).
    const double S = i / 1000.0, U = parabolaU(S * L);
    aMax           = std::max(aMax, aCurve->Value(S).Distance(gp_Pnt(U * U, U, 0.0)));
  }
  EXPECT_LT(aMax, Tol);
  EXPECT_GT(anApprox.MaxError3d(), 0.0);
  EXPECT_LE(anApprox.MaxError3d(), Tol);
  EXPECT_EQ(anApprox.MaxError2d1(), 0.0);
  EXPECT_EQ(anApprox.MaxError2d2(), 0.0);

  std::ostringstream aDump;
  anApprox.Dump(aDump);
  const std::string aText = aDump.str();
  // Searching backwards from position 0 can match only there, so this is a prefix test. Two line
  // ends mean the title and the 3D error alone, without 2D errors.
  EXPECT_EQ(aText.rfind("Dump of Approx_CurvilinearParameter\nmyMaxError3d = ", 0), 0u);
  EXPECT_EQ(std::count(aText.begin(), aText.end(), '\n'), 2);
}

TEST(Approx_CurvilinearParameter, CurveOnSurfaceAndTwoCurves)
{
  // A helix on the cylinder of radius 2: at S, (u, v) = (a, b) S.
  const double                     a = 1.5, b = 0.7, R = 2.0, Tol = 1.e-6;
  // On the cylinder the speed along a straight (u, v) line is constant, sqrt(R^2 a^2 + b^2), so
  // the fraction of length S is also the fraction of the line covered.
  const Handle(Adaptor3d_HSurface) aCyl = new GeomAdaptor_HSurface(new Geom_CylindricalSurface(gp::XOY(), R));
  const Approx_CurvilinearParameter anOnSurf(makeLine2d(a, b), aCyl, Tol, GeomAbs_C1, 12, 30);
  ASSERT_TRUE(anOnSurf.IsDone());
  const Handle(Geom_BSplineCurve)   aC3d = anOnSurf.Curve3d();
  const Handle(Geom2d_BSplineCurve) aC2d = anOnSurf.Curve2d1();
  ASSERT_FALSE(aC2d.IsNull());
  EXPECT_TRUE(anOnSurf.Curve2d2().IsNull());
  for (int i = 0; i <= 500; ++i)
  {
    const double S = i / 500.0;
    EXPECT_LT(aC2d->Value(S).Distance(gp_Pnt2d(a * S, b * S)), Tol);
    // The 3D curve is held to half the tolerance, the 2D curve to the whole of it.
    EXPECT_LT(aC3d->Value(S).Distance(gp_Pnt(R * std::cos(a * S), R * std::sin(a * S), b * S)), Tol / 2.0);
  }
  EXPECT_LE(anOnSurf.MaxError2d1(), Tol);
  EXPECT_GT(anOnSurf.MaxError2d1(), 0.0);
  EXPECT_EQ(anOnSurf.MaxError2d2(), 0.0);

  // The same 2D curve on z = 0 and, shifted, on z = 1: the 3D curve runs midway.
  const Handle(Adaptor3d_HSurface) aP0 = new GeomAdaptor_HSurface(new Geom_Plane(gp::XOY()));
  const Handle(Adaptor3d_HSurface) aP1 =
    new GeomAdaptor_HSurface(new Geom_Plane(gp_Ax3(gp_Pnt(0.0, 0.0, 1.0), gp::DZ(), gp::DX())));
  // Each curve is followed by its own surface here, whereas Approx_CurvlinFunc takes both curves
  // first and then both surfaces.
  const Approx_CurvilinearParameter aTwo(makeLine2d(a, b), aP0, makeLine2d(a, b, 3.0), aP1, Tol, GeomAbs_C2, 12,
                                         30);
  ASSERT_TRUE(aTwo.IsDone());
  ASSERT_FALSE(aTwo.Curve2d2().IsNull());
  for (int i = 0; i <= 200; ++i)
  {
    const double S = i / 200.0;
    // The midpoint of (a S, b S, 0) and (a S, 3 + b S, 1). At S = 1 these are (1.5, 0.7, 0) and
    // (1.5, 3.7, 1), giving (1.5, 2.2, 0.5).
    EXPECT_LT(aTwo.Curve3d()->Value(S).Distance(gp_Pnt(a * S, b * S + 1.5, 0.5)), Tol / 2.0);
    EXPECT_LT(aTwo.Curve2d1()->Value(S).Distance(gp_Pnt2d(a * S, b * S)), Tol / 4.0);
    EXPECT_LT(aTwo.Curve2d2()->Value(S).Distance(gp_Pnt2d(a * S, 3.0 + b * S)), Tol / 4.0);
  }
  std::ostringstream aDump;
  aTwo.Dump(aDump);
  EXPECT_NE(aDump.str().find("myMaxError2d1 = "), std::string::npos);
  EXPECT_NE(aDump.str().find("myMaxError2d2 = "), std::string::npos);
}

TEST(Approx_CurvilinearParameter, WithoutResultCurvesAreNullAndErrorsZero)
{
  // x = t^2 on a plane stands still at t = 0: dt/dS is infinite there and
  // the service builds nothing.
  TColgp_Array1OfPnt2d aPoles(1, 3);
  // The repeated first pole makes the starting derivative zero. The length run is t^2, so t =
  // sqrt(S), whose slope 1 / (2 sqrt(S)) has no bound near S = 0.
  aPoles(1) = gp_Pnt2d(0.0, 0.0);
  aPoles(2) = gp_Pnt2d(0.0, 0.0);
  aPoles(3) = gp_Pnt2d(1.0, 0.0);
  const Handle(Adaptor2d_HCurve2d) aC2d   = new Geom2dAdaptor_HCurve(new Geom2d_BezierCurve(aPoles));
  const Handle(Adaptor3d_HSurface) aPlane = new GeomAdaptor_HSurface(new Geom_Plane(gp::XOY()));
  const Approx_CurvilinearParameter anApprox(aC2d, aPlane, 1.e-6, GeomAbs_C1, 12, 30);
  EXPECT_FALSE(anApprox.IsDone());
  EXPECT_FALSE(anApprox.HasResult());
  // The getters may still be called without a result. An error of zero therefore does not prove an
  // exact fit; HasResult has to be asked first.
  EXPECT_TRUE(anApprox.Curve3d().IsNull());
  EXPECT_TRUE(anApprox.Curve2d1().IsNull());
  EXPECT_EQ(anApprox.MaxError3d(), 0.0);
  EXPECT_EQ(anApprox.MaxError2d1(), 0.0);
  EXPECT_EQ(anApprox.MaxError2d2(), 0.0);

  // Unreachable tolerance with one segment of degree 2: a result outside it.
  const Handle(Geom_Parabola) aParab = new Geom_Parabola(gp_Ax2(gp::Origin(), gp::DZ(), gp::DX()), 0.25);
  const Approx_CurvilinearParameter aCoarse(new GeomAdaptor_HCurve(aParab, 0.0, 2.0), 1.e-12, GeomAbs_C0, 2, 1);
  // IsDone reports that the tolerance was met, HasResult only that curves exist, so a caller that
  // needs the accuracy must check IsDone.
  EXPECT_FALSE(aCoarse.IsDone());
  ASSERT_TRUE(aCoarse.HasResult());
  EXPECT_FALSE(aCoarse.Curve3d().IsNull());
  EXPECT_GT(aCoarse.MaxError3d(), 1.e-12);
}

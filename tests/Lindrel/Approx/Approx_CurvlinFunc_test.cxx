// The arc-length function of curves, curves on surfaces and pairs of them.

#include "Approx_TestTools.hxx"

#include <Approx_CurvlinFunc.hxx>
#include <Geom2dAdaptor_HCurve.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_BezierCurve.hxx>
#include <GeomAdaptor_HCurve.hxx>
#include <GeomAdaptor_HSurface.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Parabola.hxx>
#include <Geom_Plane.hxx>
#include <Standard_ConstructionError.hxx>
#include <Standard_OutOfRange.hxx>
#include <TColgp_Array1OfPnt2d.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

using namespace Approx_TestTools;

namespace
{

Handle(Adaptor3d_HCurve) makeParabola()
{
  const Handle(Geom_Parabola) aParab = new Geom_Parabola(gp_Ax2(gp::Origin(), gp::DZ(), gp::DX()), 0.25);
  return new GeomAdaptor_HCurve(aParab, 0.0, 2.0);
}

} // namespace

TEST(Approx_CurvlinFunc, CurveLengthFunctionMatchesClosedForm)
{
  const Handle(Approx_CurvlinFunc) aFunc = new Approx_CurvlinFunc(makeParabola(), 1.e-10);
  const double                     L     = parabolaLength(2.0);
  EXPECT_NEAR(aFunc->GetLength(), L, 1.e-9);
  EXPECT_EQ(aFunc->FirstParameter(), 0.0);
  EXPECT_EQ(aFunc->LastParameter(), 1.0);

  const Handle(Adaptor3d_HCurve) aHCurve = makeParabola();
  Adaptor3d_Curve&               aCurve  = aHCurve->GetCurve();
  EXPECT_EQ(aFunc->GetUParameter(aCurve, 0.0, 1), 0.0);
  EXPECT_NEAR(aFunc->GetUParameter(aCurve, 1.0, 1), 2.0, 1.e-12);
  TColStd_Array1OfReal aRes(0, 2);
  for (int i = 0; i <= 200; ++i)
  {
    const double S = i / 200.0, U = parabolaU(S * L);
    EXPECT_NEAR(aFunc->GetSParameter(U), S, 1.e-9);
    EXPECT_NEAR(aFunc->GetUParameter(aCurve, S, 1), U, 1.e-8);

    ASSERT_TRUE(aFunc->EvalCase1(S, 0, aRes));
    EXPECT_NEAR(aRes(0), U * U, 1.e-8);
    EXPECT_NEAR(aRes(1), U, 1.e-8);
    // dC/dS is the unit tangent times L; d2C/dS2 is normal to it with the
    // curvature times L^2.
    ASSERT_TRUE(aFunc->EvalCase1(S, 1, aRes));
    const gp_Vec aD1(aRes(0), aRes(1), aRes(2));
    EXPECT_NEAR(aD1.Magnitude(), L, 1.e-8 * L);
    EXPECT_NEAR(aD1.X() * 1.0 - aD1.Y() * 2.0 * U, 0.0, 1.e-7); // along (2U, 1)
    ASSERT_TRUE(aFunc->EvalCase1(S, 2, aRes));
    const gp_Vec aD2(aRes(0), aRes(1), aRes(2));
    EXPECT_NEAR(aD2.Magnitude(), 2.0 / std::pow(1.0 + 4.0 * U * U, 1.5) * L * L, 1.e-7 * L * L);
    EXPECT_NEAR(aD1 * aD2, 0.0, 1.e-6 * L * L * L);
  }

  // Bounds of S and of the evaluation order.
  expectText<Standard_ConstructionError>([&] { aFunc->GetUParameter(aCurve, 1.0 + 1.e-12, 1); },
                                         "Approx_CurvlinFunc::GetUParameter");
  expectText<Standard_ConstructionError>([&] { aFunc->GetUParameter(aCurve, -1.e-12, 1); },
                                         "Approx_CurvlinFunc::GetUParameter");
  aRes.Init(7.0);
  EXPECT_FALSE(aFunc->EvalCase1(0.5, 3, aRes));
  for (const double r : aRes)
    EXPECT_EQ(r, 0.0);
  TColStd_Array1OfReal aRes5(0, 4);
  expectText<Standard_ConstructionError>([&] { aFunc->EvalCase2(0.5, 0, aRes5); }, "Approx_CurvlinFunc::EvalCase2");
  TColStd_Array1OfReal aRes7(0, 6);
  expectText<Standard_ConstructionError>([&] { aFunc->EvalCase3(0.5, 0, aRes7); }, "Approx_CurvlinFunc::EvalCase3");

  // One C3 interval: its bounds in S.
  ASSERT_EQ(aFunc->NbIntervals(GeomAbs_C3), 1);
  TColStd_Array1OfReal anInt(1, 2);
  aFunc->Intervals(anInt, GeomAbs_C3);
  EXPECT_NEAR(anInt(1), 0.0, 1.e-15);
  EXPECT_NEAR(anInt(2), 1.0, 1.e-12);
}

TEST(Approx_CurvlinFunc, TrimNarrowsTheDomainAndKeepsTheLength)
{
  const Handle(Approx_CurvlinFunc) aFunc = new Approx_CurvlinFunc(makeParabola(), 1.e-10);
  const double                     L     = aFunc->GetLength();
  aFunc->Trim(0.2, 0.8, 1.e-9);
  EXPECT_EQ(aFunc->FirstParameter(), 0.2);
  EXPECT_EQ(aFunc->LastParameter(), 0.8);
  EXPECT_EQ(aFunc->GetLength(), L);
  TColStd_Array1OfReal aRes(0, 2);
  ASSERT_TRUE(aFunc->EvalCase1(0.5, 0, aRes));
  const double U = parabolaU(0.5 * parabolaLength(2.0));
  EXPECT_NEAR(aRes(1), U, 1.e-8);
  aFunc->Trim(0.3, 0.4, 0.5); // Tol above Last - First: nothing changes
  EXPECT_EQ(aFunc->FirstParameter(), 0.2);
  aFunc->Trim(0.1, 0.9, 1.e-9); // from the whole curve again
  EXPECT_EQ(aFunc->FirstParameter(), 0.1);
  ASSERT_TRUE(aFunc->EvalCase1(0.1, 0, aRes));
  EXPECT_NEAR(aRes(1), parabolaU(0.1 * parabolaLength(2.0)), 1.e-8);
  expectText<Standard_OutOfRange>([&] { aFunc->Trim(-0.1, 0.5, 1.e-9); }, "Approx_CurvlinFunc::Trim");
  expectText<Standard_OutOfRange>([&] { aFunc->Trim(0.5, 1.1, 1.e-9); }, "Approx_CurvlinFunc::Trim");
}

TEST(Approx_CurvlinFunc, CurveOnSurfaceIsMeasuredInSpace)
{
  // On the cylinder of radius 2, (u, v) = (a, b) x(t) is a helix of length
  // sqrt(4 a^2 + b^2) x(t): at S the point has u = a S, v = b S.
  const double                      a = 1.5, b = 0.7, R = 2.0;
  const Handle(Adaptor3d_HSurface)  aCyl = new GeomAdaptor_HSurface(new Geom_CylindricalSurface(gp::XOY(), R));
  const Handle(Approx_CurvlinFunc)  aFunc = new Approx_CurvlinFunc(makeLine2d(a, b), aCyl, 1.e-10);
  const double                      L     = std::sqrt(R * R * a * a + b * b);
  EXPECT_NEAR(aFunc->GetLength(), L, 1.e-9);
  TColStd_Array1OfReal aRes(0, 4);
  for (int i = 0; i <= 50; ++i)
  {
    const double S = i / 50.0;
    ASSERT_TRUE(aFunc->EvalCase2(S, 0, aRes));
    EXPECT_NEAR(aRes(0), a * S, 1.e-9);
    EXPECT_NEAR(aRes(1), b * S, 1.e-9);
    EXPECT_NEAR(aRes(2), R * std::cos(a * S), 1.e-9);
    EXPECT_NEAR(aRes(4), b * S, 1.e-9);
    ASSERT_TRUE(aFunc->EvalCase2(S, 1, aRes));
    EXPECT_NEAR(aRes(0), a, 1.e-8);
    EXPECT_NEAR(aRes(1), b, 1.e-8);
    EXPECT_NEAR(gp_Vec(aRes(2), aRes(3), aRes(4)).Magnitude(), L, 1.e-8);
    ASSERT_TRUE(aFunc->EvalCase2(S, 2, aRes));
    EXPECT_NEAR(aRes(0), 0.0, 1.e-7);
    EXPECT_NEAR(aRes(1), 0.0, 1.e-7);
    // The helix's acceleration: R a^2 towards the axis.
    EXPECT_NEAR(aRes(2), -R * a * a * std::cos(a * S), 1.e-6);
    EXPECT_NEAR(aRes(4), 0.0, 1.e-6);
  }
  TColStd_Array1OfReal aRes3(0, 2);
  expectText<Standard_ConstructionError>([&] { aFunc->EvalCase1(0.5, 0, aRes3); }, "Approx_CurvlinFunc::EvalCase1");
  EXPECT_FALSE(aFunc->EvalCase2(0.5, -1, aRes));

  // Trimmed, S keeps its meaning on the whole curve.
  aFunc->Trim(0.25, 0.75, 1.e-9);
  for (const double S : {0.25, 0.4, 0.75})
  {
    ASSERT_TRUE(aFunc->EvalCase2(S, 0, aRes));
    EXPECT_NEAR(aRes(0), a * S, 1.e-9);
    EXPECT_NEAR(aRes(4), b * S, 1.e-9);
  }
}

TEST(Approx_CurvlinFunc, TwoCurvesGiveTheirMidPoint)
{
  // The same 2D curve on the planes z = 0 and z = 1: both of length
  // |(a, b)|, the 3D point midway at z = 0.5.
  const double                     a = 2.0, b = 1.0;
  const Handle(Adaptor3d_HSurface) aP0 = new GeomAdaptor_HSurface(new Geom_Plane(gp::XOY()));
  const Handle(Adaptor3d_HSurface) aP1 =
    new GeomAdaptor_HSurface(new Geom_Plane(gp_Ax3(gp_Pnt(0.0, 0.0, 1.0), gp::DZ(), gp::DX())));
  const Handle(Approx_CurvlinFunc) aFunc =
    new Approx_CurvlinFunc(makeLine2d(a, b), makeLine2d(a, b, 3.0), aP0, aP1, 1.e-10);
  EXPECT_NEAR(aFunc->GetLength(), std::hypot(a, b), 1.e-9);
  TColStd_Array1OfReal aRes(0, 6);
  for (int i = 0; i <= 20; ++i)
  {
    const double S = i / 20.0;
    ASSERT_TRUE(aFunc->EvalCase3(S, 0, aRes));
    EXPECT_NEAR(aRes(0), a * S, 1.e-9);
    EXPECT_NEAR(aRes(1), b * S, 1.e-9);
    EXPECT_NEAR(aRes(2), a * S, 1.e-9);
    EXPECT_NEAR(aRes(3), 3.0 + b * S, 1.e-9);
    EXPECT_NEAR(aRes(4), a * S, 1.e-9);
    EXPECT_NEAR(aRes(5), b * S + 1.5, 1.e-9); // mid of b S and 3 + b S
    EXPECT_NEAR(aRes(6), 0.5, 1.e-12);
  }
  ASSERT_EQ(aFunc->NbIntervals(GeomAbs_C3), 1);
  TColStd_Array1OfReal anInt(1, 2);
  aFunc->Intervals(anInt, GeomAbs_C3);
  EXPECT_NEAR(anInt(1), 0.0, 1.e-15);
  EXPECT_NEAR(anInt(2), 1.0, 1.e-12);
}

TEST(Approx_CurvlinFunc, CurveStandingStillOverAPartOfItsRange)
{
  // A quintic along x on [0, 3], knots 0 1 2 3, poles 0 1 1 1 1 1 1 2: it
  // stands still at x = 1 on [1, 2], so three abscissae of the table (at
  // 1.2, 1.5 and 1.8) are equal.
  TColgp_Array1OfPnt      aPoles(1, 8);
  TColStd_Array1OfReal    aKnots(1, 4);
  TColStd_Array1OfInteger aMults(1, 4);
  aPoles.Init(gp_Pnt(1, 0, 0));
  aPoles(1) = gp_Pnt(0, 0, 0);
  aPoles(8) = gp_Pnt(2, 0, 0);
  for (int i = 1; i <= 4; ++i)
  {
    aKnots(i) = i - 1.0;
    aMults(i) = (i == 1 || i == 4) ? 6 : 1;
  }
  const Handle(Adaptor3d_HCurve) aCurve = new GeomAdaptor_HCurve(new Geom_BSplineCurve(aPoles, aKnots, aMults, 5));
  const Handle(Approx_CurvlinFunc) aFunc = new Approx_CurvlinFunc(aCurve, 1.e-10);
  ASSERT_NEAR(aFunc->GetLength(), 2.0, 1.e-9);
  // Next to the repeated abscissae the four nearest samples hold two of them.
  for (const double S : {0.45, 0.499, 0.499998, 0.5, 0.500002, 0.75})
  {
    const double U = aFunc->GetUParameter(aCurve->GetCurve(), S, 1);
    EXPECT_NEAR(aCurve->Value(U).X(), 2.0 * S, 1.e-8) << S;
  }
}

TEST(Approx_CurvlinFunc, CurveWithoutLengthIsRefused)
{
  TColgp_Array1OfPnt      aPoles(1, 2);
  TColStd_Array1OfReal    aKnots(1, 2);
  TColStd_Array1OfInteger aMults(1, 2);
  aPoles.Init(gp_Pnt(1, 2, 3));
  aKnots(1) = 0.0;
  aKnots(2) = 1.0;
  aMults.Init(2);
  const Handle(Adaptor3d_HCurve) aPoint = new GeomAdaptor_HCurve(new Geom_BSplineCurve(aPoles, aKnots, aMults, 1));
  expectText<Standard_ConstructionError>([&] { new Approx_CurvlinFunc(aPoint, 1.e-10); }, "Approx_CurvlinFunc");
}

TEST(Approx_CurvlinFunc, TwoCurvesFuseTheirIntervals)
{
  // Quadratic segments along x with one inner knot k, poles at the Greville
  // abscissae so that the parameter is the abscissa: S = U.
  const auto aSegment = [](const double k) -> Handle(Adaptor2d_HCurve2d) {
    TColgp_Array1OfPnt2d    aPoles(1, 4);
    TColStd_Array1OfReal    aKnots(1, 3);
    TColStd_Array1OfInteger aMults(1, 3);
    const double            aX[4] = {0.0, k / 2.0, (k + 1.0) / 2.0, 1.0};
    for (int i = 1; i <= 4; ++i)
      aPoles(i) = gp_Pnt2d(aX[i - 1], 0.0);
    aKnots(1) = 0.0;
    aKnots(2) = k;
    aKnots(3) = 1.0;
    aMults(1) = aMults(3) = 3;
    aMults(2)             = 1;
    return new Geom2dAdaptor_HCurve(new Geom2d_BSplineCurve(aPoles, aKnots, aMults, 2));
  };
  const Handle(Adaptor3d_HSurface) aPlane = new GeomAdaptor_HSurface(new Geom_Plane(gp::XOY()));
  struct Case
  {
    double              k2;
    std::vector<double> bounds;
  };
  const Case aCases[] = {{0.3, {0.0, 0.3, 0.5, 1.0}}, {0.5 + 1.e-10, {0.0, 0.5, 1.0}}};
  for (const Case& aCase : aCases)
  {
    const Handle(Approx_CurvlinFunc) aFunc =
      new Approx_CurvlinFunc(aSegment(0.5), aSegment(aCase.k2), aPlane, aPlane, 1.e-10);
    ASSERT_EQ(aFunc->NbIntervals(GeomAbs_C2), int(aCase.bounds.size()) - 1);
    TColStd_Array1OfReal aT(1, int(aCase.bounds.size()));
    aFunc->Intervals(aT, GeomAbs_C2);
    for (int i = 1; i <= aT.Length(); ++i)
      EXPECT_NEAR(aT(i), aCase.bounds[i - 1], 1.e-9);
  }
}

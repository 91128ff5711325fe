// The B-spline approximation driver.
#include "AppDef_LeastSquareTools.hxx"
#include "AppDef_TestTools.hxx"

#include <AppDef_BSplineCompute.hxx>
#include <StdFail_NotDone.hxx>

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <functional>

using namespace appdef_ls_test;

namespace
{
const double kPi = 3.14159265358979323846;

AppDef_MultiLine sampled(const std::function<gp_Pnt(double)>& theF, const int theN)
{
  TColgp_Array1OfPnt aP(1, theN);
  for (int i = 1; i <= theN; ++i)
    aP(i) = theF(static_cast<double>(i - 1) / (theN - 1));
  return AppDef_MultiLine(aP);
}

gp_Pnt eval(const AppParCurves_MultiBSpCurve& theC, const double theU)
{
  gp_Pnt aP;
  gp_Vec aV;
  theC.D1(1, theU, aP, aV);
  return aP;
}

// Largest distance of the points to the result at the driver's parameters.
double pointError(const AppDef_BSplineCompute& theD, const AppDef_MultiLine& theML)
{
  double                      aMax = 0.0;
  const TColStd_Array1OfReal& aU   = theD.Parameters();
  for (int i = aU.Lower(); i <= aU.Upper(); ++i)
    aMax = std::max(aMax, eval(theD.Value(), aU(i)).Distance(theML.Value(i).Point(1)));
  return aMax;
}

AppDef_MultiLine helix(const int theN)
{
  return sampled([](double t) { return gp_Pnt(std::cos(6 * kPi * t), std::sin(6 * kPi * t), 2 * t); }, theN);
}
} // namespace

TEST(AppDef_BSplineCompute, FreshDriverAndDegenerateSettings)
{
  AppDef_BSplineCompute aD;
  EXPECT_FALSE(aD.IsAllApproximated());
  EXPECT_FALSE(aD.IsToleranceReached());
  double e3, e2;
  aD.Error(e3, e2);
  EXPECT_EQ(e3, DBL_MAX);
  EXPECT_EQ(e2, DBL_MAX);
  EXPECT_EQ(aD.Value().NbPoles(), 0);
  appdef_test::expectRaise<StdFail_NotDone>([&] { aD.Parameters(); }, "");

  // Smallest degree above the largest: returns at once.
  aD.SetDegrees(8, 4);
  aD.Perform(helix(50));
  EXPECT_FALSE(aD.IsAllApproximated());
  EXPECT_EQ(aD.Value().NbPoles(), 0);
  EXPECT_EQ(aD.Parameters().Length(), 50);
}

TEST(AppDef_BSplineCompute, ReproducesABSplineOfTheFittedDegree)
{
  // A cubic with knots 0, 0.4, 1 sampled at known parameters.
  const std::vector<double> aFlat = {0, 0, 0, 0, 0.4, 1, 1, 1, 1};
  const Poles               aPol  = {{0, 0, 0}, {1, 2, 0}, {2, -1, 1}, {4, 1, 0}, {5, 0, 2}};
  const int                 n     = 15;
  TColgp_Array1OfPnt        aP(1, n);
  math_Vector               aU(1, n);
  for (int i = 1; i <= n; ++i)
  {
    aU(i) = (i - 1.0) / (n - 1);
    gp_XYZ aX(0, 0, 0);
    for (int k = 0; k < 5; ++k)
      aX += bsplineBasis(aFlat, k, 3, aU(i)) * gp_XYZ(aPol[k][0], aPol[k][1], aPol[k][2]);
    aP(i) = gp_Pnt(aX);
  }
  const AppDef_MultiLine aML(aP);
  for (const bool squares : {true, false})
  {
    AppDef_BSplineCompute aD(aU, 3, 3, 1e-9, 1e-9, 5, false, squares);
    aD.SetKnotsAndMultiplicities(knots({0.0, 0.4, 1.0}), mults({4, 1, 4}));
    aD.Perform(aML);
    EXPECT_TRUE(aD.IsAllApproximated());
    EXPECT_TRUE(aD.IsToleranceReached());
    ASSERT_EQ(aD.Value().NbPoles(), 5);
    EXPECT_EQ(aD.Value().Degree(), 3);
    for (int k = 1; k <= 5; ++k)
      EXPECT_LT(aD.Value().Value(k).Point(1).Distance(gp_Pnt(aPol[k - 1][0], aPol[k - 1][1], aPol[k - 1][2])),
                1e-8);
  }
  // Given multiplicities fit one degree only: (5,2,5) at degree 4.
  AppDef_BSplineCompute aG(aU, 2, 8, 1e-9, 1e-9, 5, false, true);
  aG.SetKnotsAndMultiplicities(knots({0.0, 0.4, 1.0}), mults({5, 2, 5}));
  aG.Perform(aML);
  EXPECT_EQ(aG.Value().Degree(), 4);
  EXPECT_TRUE(aG.IsToleranceReached());
}

TEST(AppDef_BSplineCompute, HelixWithinToleranceAndGivenKnotsThenUniformCycles)
{
  const AppDef_MultiLine aML = helix(200);
  AppDef_BSplineCompute  aD(aML, 4, 8, 1e-4, 1e-6);
  EXPECT_TRUE(aD.IsAllApproximated());
  EXPECT_TRUE(aD.IsToleranceReached());
  double e3, e2;
  aD.Error(e3, e2);
  EXPECT_LE(e3, 1e-4);
  EXPECT_LE(pointError(aD, aML), 1e-4 * (1 + 1e-9));
  for (int j = 0; j <= 600; ++j)
  {
    const gp_Pnt aP = eval(aD.Value(), j / 600.0);
    EXPECT_NEAR(std::hypot(aP.X(), aP.Y()), 1.0, 5e-4);
  }

  // Given knots and multiplicities that cannot do: the uniform cycles that
  // follow fill their own multiplicities and succeed.
  AppDef_BSplineCompute aG(4, 8, 1e-4, 1e-6);
  aG.SetKnotsAndMultiplicities(knots({0.0, 1.0}), mults({5, 5}));
  aG.Perform(aML);
  EXPECT_TRUE(aG.IsAllApproximated());
  aG.Error(e3, e2);
  EXPECT_LE(e3, 1e-4);
  EXPECT_GT(aG.Value().Knots().Length(), 2);
}

TEST(AppDef_BSplineCompute, NoFreePoleSkipped)
{
  // Tangents and curvatures at both ends kept: early knot vectors leave no
  // free pole; they are passed over, nothing raised.
  const int          n = 30;
  TColgp_Array1OfPnt aP(1, n);
  for (int i = 1; i <= n; ++i)
  {
    const double t = (i - 1.0) / (n - 1) * 1.5 * kPi;
    aP(i)          = gp_Pnt(std::cos(t), std::sin(t), 0);
  }
  AppDef_MultiLine aML(aP);
  setTangentCurvature3d(aML, 1, vec({0, 1, 0}), vec({-1, 0, 0}));
  setTangentCurvature3d(aML, n, vec({1, 0, 0}), vec({0, 1, 0}));
  for (const double tol : {1e-5, 1e-12})
  {
    AppDef_BSplineCompute aD(4, 8, tol, 1e-6);
    aD.SetConstraints(C3, C3);
    EXPECT_NO_THROW(aD.Perform(aML));
    EXPECT_TRUE(aD.IsAllApproximated());
    EXPECT_LT(aD.Value().Value(1).Point(1).Distance(aP(1)), 1e-12);
  }
}

TEST(AppDef_BSplineCompute, Interpolation)
{
  // Two points at parameters 0.2 and 0.7: the segment starts at the first.
  AppDef_BSplineCompute aS;
  aS.SetParameters(vec({0.2, 0.7}));
  aS.Interpol(line3d({{0, 0, 0}, {1, 0, 0}}));
  EXPECT_TRUE(aS.IsAllApproximated());
  EXPECT_FALSE(aS.IsToleranceReached());
  EXPECT_LT(aS.Value().Value(1).Point(1).Distance(gp_Pnt(0, 0, 0)), 1e-15);
  EXPECT_LT(aS.Value().Value(2).Point(1).Distance(gp_Pnt(1, 0, 0)), 1e-15);
  EXPECT_LT(eval(aS.Value(), 0.2).Distance(gp_Pnt(0, 0, 0)), 1e-15);
  EXPECT_LT(eval(aS.Value(), 0.7).Distance(gp_Pnt(1, 0, 0)), 1e-15);

  // Five points on a line at uniform parameters: the cubic is the line
  // itself, poles 4 x the Greville abscissae 0, 1/12, 1/4, 1/2, 3/4, 11/12, 1.
  AppDef_BSplineCompute aL;
  aL.SetParameters(vec({0.0, 0.25, 0.5, 0.75, 1.0}));
  aL.Interpol(line3d({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}}));
  EXPECT_TRUE(aL.IsToleranceReached());
  ASSERT_EQ(aL.Value().NbPoles(), 7);
  const double aG[7] = {0, 1.0 / 12, 0.25, 0.5, 0.75, 11.0 / 12, 1};
  for (int k = 1; k <= 7; ++k)
    EXPECT_NEAR(aL.Value().Value(k).Point(1).X(), 4 * aG[k - 1], 1e-12) << k;

  // Three to twelve points of an arc: through every point, degree 3,
  // multiplicities 4, 1, ..., 1, 4.
  for (const int n : {3, 4, 7, 12})
  {
    const AppDef_MultiLine aML =
      sampled([](double t) { return gp_Pnt(std::cos(t * kPi), std::sin(t * kPi), t); }, n);
    AppDef_BSplineCompute aD;
    aD.Interpol(aML);
    EXPECT_TRUE(aD.IsAllApproximated());
    EXPECT_EQ(aD.Value().Degree(), 3);
    EXPECT_EQ(aD.Value().NbPoles(), n + 2);
    EXPECT_EQ(aD.Value().Multiplicities()(1), 4);
    EXPECT_EQ(aD.Value().Multiplicities()(n), 4);
    EXPECT_LT(pointError(aD, aML), 1e-10) << n;
  }
}

TEST(AppDef_BSplineCompute, UnreachableToleranceAndRepeatedRuns)
{
  // Negative tolerances with cutting: the knots grow until the points are
  // fewer than the unknowns and the line is interpolated.
  const AppDef_MultiLine aArc =
    sampled([](double t) { return gp_Pnt(std::cos(t * 2 * kPi), std::sin(t * 2 * kPi), 0.0); }, 21);
  AppDef_BSplineCompute aI(aArc, 4, 8, -1.0, -1.0);
  EXPECT_TRUE(aI.IsAllApproximated());
  EXPECT_EQ(aI.Value().Degree(), 3);
  EXPECT_EQ(aI.Value().NbPoles(), 23);

  // A run that meets the tolerances, then one that cannot: the second
  // reports its own outcome and its own candidate.
  AppDef_BSplineCompute aD(2, 3, 1e-6, 1e-6, 5, false, Approx_ChordLength, true);
  aD.Perform(line3d({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}}));
  EXPECT_TRUE(aD.IsToleranceReached());
  aD.Perform(aArc);
  EXPECT_FALSE(aD.IsToleranceReached());
  EXPECT_FALSE(aD.IsAllApproximated());
  EXPECT_EQ(aD.Parameters().Length(), 21);
  double e3, e2;
  aD.Error(e3, e2);
  EXPECT_GT(e3, 1e-6);
  EXPECT_NEAR(pointError(aD, aArc), e3, 1e-12);
}

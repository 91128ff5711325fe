// The B-spline objective function and the B-spline gradient refinement.
#include <AppDef_BSpParFunctionOfMyBSplGradientOfBSplineCompute.hxx>
#include <AppDef_BSpParLeastSquareOfMyBSplGradientOfBSplineCompute.hxx>
#include <AppDef_MyBSplGradientOfBSplineCompute.hxx>

#include <StdFail_NotDone.hxx>

#include <cmath>
#include <vector>

#include "AppDef_LeastSquareTools.hxx"
#include "AppDef_TestTools.hxx"

using namespace appdef_ls_test;
using appdef_test::expectRaise;

namespace
{
typedef AppDef_BSpParFunctionOfMyBSplGradientOfBSplineCompute Function;
typedef AppDef_MyBSplGradientOfBSplineCompute                 Gradient;

// 31 points of a cubic B-spline with one inner knot per quarter, sampled
// at parameters that are not uniform.
struct Data
{
  std::vector<double> knots = {0, 0.25, 0.5, 0.75, 1};
  std::vector<int>    mults = {4, 1, 1, 1, 4};
  Poles               poles = {{0, 0, 0}, {1, 2, 0}, {2, 3, 1}, {4, 3, 2}, {5, 1, 2}, {6, 0, 1}, {7, 1, 0}};
  std::vector<double> exact, uniform;
  Poles               points;
  Data()
  {
    for (int i = 0; i <= 30; ++i)
    {
      const double t = i / 30.0;
      exact.push_back(t + 0.08 * std::sin(M_PI * t) * (1 - t));
      uniform.push_back(t);
    }
    points = sampleBSpline(poles, 3, knots, mults, exact);
  }
};

double sumAt(const AppDef_MultiLine& theML, const Data& theD, const math_Vector& theU)
{
  AppDef_BSpParLeastSquareOfMyBSplGradientOfBSplineCompute aLS(
    theML, knots(theD.knots), mults(theD.mults), 1, 31, AppParCurves_ConstraintPass, AppParCurves_ConstraintPass,
    theU, 7);
  double aF, aE3, aE2;
  aLS.Error(aF, aE3, aE2);
  return aF;
}
} // namespace

// The gradient is that of the fitted sum (the poles are optimal, so their
// change does not count): it matches central differences of Value.
TEST(AppDef_BSplineFunction, GradientMatchesDifferencesOfTheValue)
{
  const Data             aD;
  const AppDef_MultiLine aML = line3d(aD.points);
  const auto aC = couples({{1, AppParCurves_ConstraintPass}, {31, AppParCurves_ConstraintPass}});
  Function   aF(aML, 1, 31, aC, vec(aD.uniform), knots(aD.knots), mults(aD.mults), 7);
  EXPECT_EQ(aF.NbVariables(), 31);

  math_Vector aX = vec(aD.uniform), aG(1, 31);
  double      aV = 0;
  ASSERT_TRUE(aF.Values(aX, aV, aG));
  EXPECT_GT(aV, 1e-6);
  for (int i : {2, 9, 16, 30})
  {
    const double h  = 1e-6;
    math_Vector  aP = aX, aM = aX;
    aP(i) += h;
    aM(i) -= h;
    double aFP, aFM;
    ASSERT_TRUE(aF.Value(aP, aFP));
    ASSERT_TRUE(aF.Value(aM, aFM));
    EXPECT_NEAR(aG(i), (aFP - aFM) / (2 * h), 1e-5 * (1 + std::fabs(aG(i)))) << "parameter " << i;
  }
  EXPECT_EQ(aG(1), 0.0) << "a passage end point gives no equation";

  // At the parameters of the data the fit is exact.
  double aExact;
  ASSERT_TRUE(aF.Value(vec(aD.exact), aExact));
  EXPECT_LT(aExact, 1e-20);
  EXPECT_LT(aF.MaxError3d(), 1e-10);
  EXPECT_LT(aF.Error(12, 1), 1e-10);
}

// A failed fit is reported as a failure; the results stay those of the best
// successful evaluation.
TEST(AppDef_BSplineFunction, FailedEvaluationsKeepTheBestResult)
{
  const Data             aD;
  const AppDef_MultiLine aML = line3d(aD.points);
  const auto aC = couples({{1, AppParCurves_ConstraintPass}, {31, AppParCurves_ConstraintPass}});
  Function   aF(aML, 1, 31, aC, vec(aD.uniform), knots(aD.knots), mults(aD.mults), 7);
  expectRaise<StdFail_NotDone>([&] { aF.CurveValue(); }, "");

  double aV;
  ASSERT_TRUE(aF.Value(vec(aD.exact), aV));
  ASSERT_TRUE(aF.Value(vec(aD.uniform), aV));
  // Every point in the first span: the other basis functions vanish.
  std::vector<double> aBad(31, 0.1);
  aBad[0]  = 0;
  aBad[30] = 1;
  math_Vector aG(1, 31, 7.0);
  EXPECT_FALSE(aF.Value(vec(aBad), aV));
  EXPECT_FALSE(aF.Gradient(vec(aBad), aG));
  EXPECT_FALSE(aF.Values(vec(aBad), aV, aG));
  EXPECT_EQ(aG(5), 7.0);

  const AppParCurves_MultiBSpCurve aCurve = aF.CurveValue();
  EXPECT_NEAR(aCurve.Value(4).Point(1).X(), 4.0, 1e-9) << "the exact fit is the best one";
  EXPECT_NEAR(aF.NewParameters()(7), aD.exact[6], 1e-15);
  EXPECT_LT(aF.MaxError3d(), 1e-10);
}

// End constraints come from the first couple naming the end point, none
// otherwise; only couples strictly inside the range are inner constraints.
TEST(AppDef_BSplineFunction, ConstraintLookup)
{
  const Data             aD;
  const AppDef_MultiLine aML = line3d(aD.points);
  const auto             aC  = couples({{31, AppParCurves_ConstraintPass},
                                        {40, AppParCurves_ConstraintPass},
                                        {1, AppParCurves_ConstraintNone},
                                        {31, AppParCurves_ConstraintTangency}});
  Function aF(aML, 1, 31, aC, vec(aD.uniform), knots(aD.knots), mults(aD.mults), 7);
  EXPECT_EQ(aF.FirstConstraint(aC, 1), AppParCurves_ConstraintNone);
  EXPECT_EQ(aF.LastConstraint(aC, 31), AppParCurves_ConstraintPass);
  EXPECT_EQ(aF.FirstConstraint(aC, 7), AppParCurves_ConstraintNone) << "not the kind of the last couple";
  double aV;
  ASSERT_TRUE(aF.Value(vec(aD.exact), aV));
  EXPECT_LT(aF.Error(20, 1), 1e-10) << "the couple of point 40 is outside the range";

  const auto aInner = couples({{15, AppParCurves_ConstraintPass}});
  Function   aFi(aML, 1, 31, aInner, vec(aD.uniform), knots(aD.knots), mults(aD.mults), 7);
  ASSERT_TRUE(aFi.Value(vec(aD.uniform), aV));
  EXPECT_EQ(aFi.Error(20, 1), 0.0);
}

// The refinement lowers the error of a fit at poor parameters; with the
// tolerance met at once nothing moves.
TEST(AppDef_BSplineGradient, RefinementLowersTheObjective)
{
  const Data             aD;
  const AppDef_MultiLine aML = line3d(aD.points);
  const auto aC = couples({{1, AppParCurves_ConstraintPass}, {31, AppParCurves_ConstraintPass}});
  const double aStart = sumAt(aML, aD, vec(aD.uniform));

  math_Vector aU = vec(aD.uniform);
  Gradient    aGr(aML, 1, 31, aC, aU, knots(aD.knots), mults(aD.mults), 3, 1e-9, 1e-9, 200);
  const double aEnd = sumAt(aML, aD, aU);
  EXPECT_LT(aEnd, 0.01 * aStart);
  EXPECT_EQ(aU(1), 0.0);
  EXPECT_EQ(aGr.Value().NbPoles(), 7);
  double aMean = 0, aMax = 0;
  for (int k = 1; k <= 31; ++k)
  {
    aMean += aGr.Error(k) / 31;
    aMax = std::max(aMax, aGr.Error(k));
  }
  EXPECT_NEAR(aGr.AverageError(), aMean, 1e-15);
  EXPECT_NEAR(aGr.MaxError3d(), aMax, 1e-15);
  EXPECT_EQ(aGr.IsDone(), aGr.MaxError3d() <= 1e-9);

  // No iteration: one correction step, clipped to 0.05, ends untouched.
  math_Vector aU0 = vec(aD.uniform);
  Gradient    aOne(aML, 1, 31, aC, aU0, knots(aD.knots), mults(aD.mults), 3, 1e-12, 1e-12, 0);
  EXPECT_FALSE(aOne.IsDone());
  EXPECT_EQ(aU0(31), 1.0);
  bool aMoved = false;
  for (int k = 2; k < 31; ++k)
  {
    EXPECT_LE(std::fabs(aU0(k) - aD.uniform[k - 1]), 0.05 + 1e-15);
    aMoved = aMoved || aU0(k) != aD.uniform[k - 1];
  }
  EXPECT_TRUE(aMoved);
  EXPECT_LE(sumAt(aML, aD, aU0), aStart);

  math_Vector aUe = vec(aD.exact);
  Gradient    aMet(aML, 1, 31, aC, aUe, knots(aD.knots), mults(aD.mults), 3, 1e-6, 1e-6, 200);
  EXPECT_TRUE(aMet.IsDone());
  for (int k = 1; k <= 31; ++k)
    EXPECT_EQ(aUe(k), aD.exact[k - 1]);
}

// A tangency end without given scales takes the scale of a preliminary fit:
// with the tangent at the first end the difference of the first two poles,
// the refined fit reproduces the curve.
TEST(AppDef_BSplineGradient, TangencyScaleFromAPreliminaryFit)
{
  const Data       aD;
  AppDef_MultiLine aML = line3d(aD.points);
  setTangents(aML, 1, diff(aD.poles[1], aD.poles[0], 1.0), {});
  const auto aC = couples({{1, AppParCurves_ConstraintTangency}, {31, AppParCurves_ConstraintPass}});
  math_Vector aU = vec(aD.exact);
  Gradient    aGr(aML, 1, 31, aC, aU, knots(aD.knots), mults(aD.mults), 3, 1e-8, 1e-8, 10);
  EXPECT_TRUE(aGr.IsDone());
  EXPECT_NEAR(aGr.Value().Value(2).Point(1).Y(), 2.0, 1e-8);

  // Given scales are used as they are: twice the right one moves pole 2.
  math_Vector aU2 = vec(aD.exact);
  Gradient    aGiven(aML, 1, 31, aC, aU2, knots(aD.knots), mults(aD.mults), 3, 1e-8, 1e-8, 0, 2.0, 0.0);
  EXPECT_NEAR(aGiven.Value().Value(2).Point(1).Y(), 4.0, 1e-12);
  EXPECT_FALSE(aGiven.IsDone());
}

// A NaN point gives NaN distances, which are never within a tolerance.
TEST(AppDef_BSplineGradient, NaNPointIsNeverWithin)
{
  Data aD;
  aD.points[10][1] = std::nan("");
  const AppDef_MultiLine aML = line3d(aD.points);
  math_Vector            aU  = vec(aD.exact);
  Gradient aGr(aML, 1, 31, couples({{1, C1}, {31, C1}}), aU, knots(aD.knots), mults(aD.mults), 3, 1.0, 1.0, 5);
  EXPECT_FALSE(aGr.IsDone());
  EXPECT_TRUE(std::isnan(aGr.MaxError3d()));
  EXPECT_TRUE(std::isnan(aGr.Error(11)));
}

// Points of the cubic of Data at the same non-uniform parameters, sampled
// theNb times, fitted from uniform parameters: with 31 points a BFGS
// minimisation refines them, with 3001 (over a thousand, whose BFGS matrix
// could hold 9 million entries) repeated per-point steps do.  Either way
// the refinement goes on past the single correction step of a run without
// iterations: the summed squared distance falls below a quarter of the
// start and below that of the single step; the ends stay put and the
// parameters in order.
TEST(AppDef_BSplineGradient, RefinementOnFewAndManyPoints)
{
  const Data aD;
  for (const int aNb : {31, 3001})
  {
    SCOPED_TRACE(aNb);
    std::vector<double> aExact, aUniform;
    for (int i = 0; i < aNb; ++i)
    {
      const double t = double(i) / (aNb - 1);
      aExact.push_back(t + 0.08 * std::sin(M_PI * t) * (1 - t));
      aUniform.push_back(t);
    }
    const AppDef_MultiLine aML = line3d(sampleBSpline(aD.poles, 3, aD.knots, aD.mults, aExact));
    const auto aC = couples({{1, AppParCurves_ConstraintPass}, {aNb, AppParCurves_ConstraintPass}});
    auto aSum = [&](const math_Vector& theU) {
      AppDef_BSpParLeastSquareOfMyBSplGradientOfBSplineCompute aLS(aML, knots(aD.knots), mults(aD.mults), 1, aNb,
                                                                   AppParCurves_ConstraintPass,
                                                                   AppParCurves_ConstraintPass, theU, 7);
      double aF, aE3, aE2;
      aLS.Error(aF, aE3, aE2);
      return aF;
    };
    const double aStart = aSum(vec(aUniform));
    math_Vector  aU1    = vec(aUniform);
    Gradient     aOne(aML, 1, aNb, aC, aU1, knots(aD.knots), mults(aD.mults), 3, 1e-12, 1e-12, 0);
    math_Vector  aU = vec(aUniform);
    Gradient     aGr(aML, 1, aNb, aC, aU, knots(aD.knots), mults(aD.mults), 3, 1e-12, 1e-12, 30);
    const double aEnd = aSum(aU);
    EXPECT_LT(aEnd, 0.25 * aStart);
    EXPECT_LT(aEnd, aSum(aU1));
    EXPECT_EQ(aU(1), 0.0);
    EXPECT_EQ(aU(aNb), 1.0);
    for (int k = 2; k <= aNb; ++k)
      EXPECT_LT(aU(k - 1), aU(k)) << k;
  }
}

// The preparation shared by the approximation drivers (parameters, end
// tangents, tangent scales, real end constraints), the multi-point arrays
// and the Bezier driver.
#include "AppDef_LeastSquareTools.hxx"
#include "AppDef_TestTools.hxx"

#include <AppDef_Compute.hxx>
#include <AppDef_DriverTools.hxx>
#include <AppDef_HArray1OfMultiPointConstraint.hxx>
#include <AppDef_ParLeastSquareOfMyGradientOfCompute.hxx>
#include <AppParCurves_HArray1OfConstraintCouple.hxx>
#include <Standard_DimensionMismatch.hxx>
#include <Standard_OutOfRange.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace appdef_ls_test;

namespace
{
typedef AppDef_DriverTools<AppDef_MultiLine, AppDef_MyLineTool> Tools;

const Approx_ParametrizationType kChord   = Approx_ChordLength;
const Approx_ParametrizationType kCentri  = Approx_Centripetal;
const Approx_ParametrizationType kUniform = Approx_IsoParametric;

math_Vector params(const AppDef_MultiLine& theML, const int theF, const int theL, const Approx_ParametrizationType theT,
                   const bool theBSpline)
{
  math_Vector aU(theF, theL, -1.0);
  Tools::Parameters(theML, theF, theL, aU, theT, theBSpline);
  return aU;
}

// A point of the Bezier curve of these poles at t (de Casteljau).
gp_Pnt casteljau(std::vector<gp_Pnt> theP, const double theT)
{
  for (size_t r = theP.size() - 1; r > 0; --r)
    for (size_t i = 0; i < r; ++i)
      theP[i] = gp_Pnt((1.0 - theT) * theP[i].XYZ() + theT * theP[i + 1].XYZ());
  return theP[0];
}

// Derivative of that curve at t.
gp_Vec casteljauD1(const std::vector<gp_Pnt>& theP, const double theT)
{
  std::vector<gp_Pnt> aD;
  const double        n = static_cast<double>(theP.size() - 1);
  for (size_t i = 0; i + 1 < theP.size(); ++i)
    aD.push_back(gp_Pnt(n * (theP[i + 1].XYZ() - theP[i].XYZ())));
  return gp_Vec(casteljau(aD, theT).XYZ());
}

AppDef_MultiLine sampled(const std::function<gp_Pnt(double)>& theF, const int theN)
{
  TColgp_Array1OfPnt aP(1, theN);
  for (int i = 1; i <= theN; ++i)
    aP(i) = theF(static_cast<double>(i - 1) / (theN - 1));
  return AppDef_MultiLine(aP);
}

gp_Pnt eval(const AppParCurves_MultiCurve& theC, const double theU)
{
  gp_Pnt aP;
  gp_Vec aV;
  theC.D1(1, theU, aP, aV);
  return aP;
}

// Largest distance of the points of every piece to its curve at the
// piece's parameters, measured here.
double pointError(const AppDef_Compute& theD, const AppDef_MultiLine& theML)
{
  double aMax = 0.0;
  for (int k = 1; k <= theD.NbMultiCurves(); ++k)
  {
    const TColStd_Array1OfReal& aU = theD.Parameters(k);
    for (int i = aU.Lower(); i <= aU.Upper(); ++i)
      aMax = std::max(aMax, eval(theD.Value(k), aU(i)).Distance(theML.Value(i).Point(1)));
  }
  return aMax;
}

const double kPi = 3.14159265358979323846;
} // namespace

// ---------------------------------------------------------------------------
// Parameters

TEST(AppDef_DriverTools, ParametersByType)
{
  const AppDef_MultiLine aML = line3d({{0, 0, 0}, {1, 0, 0}, {3, 0, 0}});
  struct Case
  {
    Approx_ParametrizationType type;
    double                     middle;
  };
  const Case aCases[] = {{kChord, 1.0 / 3.0},
                         {kCentri, 1.0 / (1.0 + std::sqrt(2.0))},
                         {kUniform, 0.5},
                         {static_cast<Approx_ParametrizationType>(7), 0.5}};
  for (const Case& c : aCases)
    for (const bool bspl : {false, true})
    {
      const math_Vector aU = params(aML, 1, 3, c.type, bspl);
      EXPECT_EQ(aU(1), 0.0);
      EXPECT_NEAR(aU(2), c.middle, 1e-15) << c.type << " " << bspl;
      EXPECT_EQ(aU(3), 1.0);
    }

  // Uniform over a range that does not start at 1.
  const AppDef_MultiLine aLong = line3d({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}, {5, 0, 0},
                                         {6, 0, 0}, {7, 0, 0}, {9, 0, 0}});
  const math_Vector      aU    = params(aLong, 5, 9, kUniform, false);
  for (int i = 5; i <= 9; ++i)
    EXPECT_DOUBLE_EQ(aU(i), 0.25 * (i - 5));
}

TEST(AppDef_DriverTools, ParametersOfTwoCurvesAndDegenerateRanges)
{
  // Two 3D curves: steps 1+2 and 2+0 (sum) or their means; both normalise
  // to 0, 1/2... with chord length 3/5.
  AppDef_MultiLine aML(3);
  const double     aC1[3] = {0, 1, 3}, aC2[3] = {0, 2, 2};
  for (int i = 0; i < 3; ++i)
  {
    TColgp_Array1OfPnt aP(1, 2);
    aP(1) = gp_Pnt(aC1[i], 0, 0);
    aP(2) = gp_Pnt(0, aC2[i], 0);
    aML.SetValue(i + 1, AppDef_MultiPointConstraint(aP));
  }
  EXPECT_NEAR(params(aML, 1, 3, kChord, false)(2), 3.0 / 5.0, 1e-15);
  EXPECT_NEAR(params(aML, 1, 3, kChord, true)(2), 3.0 / 5.0, 1e-15);

  // Coincident points: zero total gives uniform parameters, never NaN; the
  // B-spline flavour gives 0 and 1 to any two-point range.
  const AppDef_MultiLine aSame = line3d({{1, 1, 1}, {1, 1, 1}, {1, 1, 1}});
  for (const Approx_ParametrizationType t : {kChord, kCentri})
    for (const bool bspl : {false, true})
    {
      const math_Vector aU = params(aSame, 1, 3, t, bspl);
      EXPECT_EQ(aU(1), 0.0);
      EXPECT_EQ(aU(2), 0.5);
      EXPECT_EQ(aU(3), 1.0);
      const math_Vector aU2 = params(aSame, 1, 2, t, bspl);
      EXPECT_EQ(aU2(1), 0.0);
      EXPECT_EQ(aU2(2), 1.0);
    }
  // A one-point uniform range.
  EXPECT_EQ(params(aSame, 2, 2, kUniform, false)(2), 0.0);
}

// ---------------------------------------------------------------------------
// End tangents and lambdas

TEST(AppDef_DriverTools, ThreePointTangentsAndLambdas)
{
  // Parabola through (0,0,0), (1,1,0), (2,0,0) at 0, 1/2, 1: middle pole
  // (1,2,0), so C'(0) = 2 (P1 - P0) = (2,4,0) and C'(1) = (2,-4,0).
  const AppDef_MultiLine aML = line3d({{0, 0, 0}, {1, 1, 0}, {2, 0, 0}});
  math_Vector            aV(1, 3, 0.0), aW(1, 3, 0.0);
  Tools::EndTangents<AppDef_ParLeastSquareOfMyGradientOfCompute>(aML, 1, aV, true, kChord, false);
  Tools::EndTangents<AppDef_ParLeastSquareOfMyGradientOfCompute>(aML, 3, aW, false, kChord, false);
  const double aExpF[3] = {2, 4, 0}, aExpL[3] = {2, -4, 0};
  for (int c = 1; c <= 3; ++c)
  {
    EXPECT_NEAR(aV(c), aExpF[c - 1], 1e-12);
    EXPECT_NEAR(aW(c), aExpL[c - 1], 1e-12);
  }

  // |D| / (|T| (U2 - U1)) = sqrt2 / (sqrt20 / 2) = sqrt(2/5).
  const math_Vector aU = params(aML, 1, 3, kChord, false);
  EXPECT_NEAR(Tools::SearchLambda(aML, aU, nullptr, aV, 1, true), std::sqrt(0.4), 1e-14);
  // Against the chord, or at right angles to it: negative.
  EXPECT_NEAR(Tools::SearchLambda(aML, aU, nullptr, vec({-1, -1, 0}), 1, true), -2.0, 1e-14);
  EXPECT_NEAR(Tools::SearchLambda(aML, aU, nullptr, vec({1, -1, 0}), 1, true), -2.0, 1e-14);
  // Last end: chord (1,-1,0), tangent (2,-4,0).
  EXPECT_NEAR(Tools::SearchLambda(aML, aU, nullptr, aW, 3, false), std::sqrt(0.4), 1e-14);
  // Knots rescale by the end span over the whole range.
  const TColStd_Array1OfReal aK = knots({0.0, 0.5, 1.0});
  const TColStd_Array1OfReal aK2 = knots({0.0, 0.8, 1.0});
  EXPECT_NEAR(Tools::SearchLambda(aML, aU, &aK, aV, 1, true), 0.5 * std::sqrt(0.4), 1e-14);
  EXPECT_NEAR(Tools::SearchLambda(aML, aU, &aK2, aW, 3, false), 0.2 * std::sqrt(0.4), 1e-14);
  // A zero tangent or a zero parameter step gives 0, never NaN or infinity.
  EXPECT_EQ(Tools::SearchLambda(aML, aU, nullptr, vec({0, 0, 0}), 1, true), 0.0);
  EXPECT_EQ(Tools::SearchLambda(aML, vec({0.0, 0.0, 1.0}), nullptr, aV, 1, true), 0.0);
}

TEST(AppDef_DriverTools, CarriedTangentsTwoDimensionalLinesAndCoincidentNeighbours)
{
  // Carried tangents are copied as they are.
  AppDef_MultiLine aML = line3d({{0, 0, 0}, {1, 1, 0}, {2, 0, 0}});
  setTangents(aML, 1, {0, 7, 0}, {});
  math_Vector aV(1, 3, 0.0);
  Tools::EndTangents<AppDef_ParLeastSquareOfMyGradientOfCompute>(aML, 1, aV, true, kChord, false);
  EXPECT_EQ(aV(1), 0.0);
  EXPECT_EQ(aV(2), 7.0);

  // 2D only: the lambda reads the first two entries.
  const AppDef_MultiLine aML2 = line2d({{0, 0}, {3, 4}, {6, 0}});
  const math_Vector      aU2  = params(aML2, 1, 3, kChord, false);
  EXPECT_NEAR(Tools::SearchLambda(aML2, aU2, nullptr, vec({0, 10}), 1, true), 5.0 / (10.0 * 0.5), 1e-14);
  math_Vector aV2(1, 2, 0.0);
  Tools::EndTangents<AppDef_ParLeastSquareOfMyGradientOfCompute>(aML2, 1, aV2, true, kChord, false);
  EXPECT_NEAR(aV2(1), 6.0, 1e-12); // parabola: middle pole (3,8), C'(0) = (6,16)
  EXPECT_NEAR(aV2(2), 16.0, 1e-12);

  // Coincident neighbours make the parabola singular: the chord to the
  // first distinct neighbour over its parameter step is used.
  const AppDef_MultiLine aDup = line3d({{0, 0, 0}, {0, 0, 0}, {2, 0, 0}, {3, 1, 0}});
  math_Vector            aT(1, 3, -9.0);
  Tools::EndTangents<AppDef_ParLeastSquareOfMyGradientOfCompute>(aDup, 1, aT, true, kChord, false);
  EXPECT_NEAR(aT(1), 2.0, 1e-14); // W = 0, 0, 1 over 1..3
  EXPECT_EQ(aT(2), 0.0);
  const AppDef_MultiLine aDupL = line3d({{0, 0, 0}, {1, 0, 0}, {4, 0, 0}, {4, 0, 0}});
  Tools::EndTangents<AppDef_ParLeastSquareOfMyGradientOfCompute>(aDupL, 4, aT, false, kChord, false);
  EXPECT_NEAR(aT(1), 3.0, 1e-14); // W = 0, 1, 1 over 2..4
}

TEST(AppDef_DriverTools, RealConstraints)
{
  AppDef_MultiLine aML = line3d({{0, 0, 0}, {1, 1, 0}, {2, 0, 0}});
  struct Case
  {
    AppParCurves_Constraint askF, askL, expF, expL;
  };
  auto aRun = [](const AppDef_MultiLine& theML, const Case& theC) {
    AppParCurves_Constraint f, l;
    Tools::RealConstraints(theML, theC.askF, theC.askL, f, l);
    EXPECT_EQ(f, theC.expF);
    EXPECT_EQ(l, theC.expL);
  };
  for (const Case& c : {Case{C2, C2, C1, C1}, Case{C3, C3, C1, C1}, Case{C0, C1, C0, C1}})
    aRun(aML, c);
  setTangents(aML, 1, {1, 0, 0}, {});
  setTangentCurvature3d(aML, 3, vec({1, 0, 0}), vec({0, 1, 0}));
  for (const Case& c : {Case{C3, C3, C2, C3}, Case{C2, C2, C2, C2}, Case{C1, C0, C1, C0}})
    aRun(aML, c);
}

// ---------------------------------------------------------------------------
// Multi-point arrays

TEST(AppDef_MultiPointArrays, AssignAndDownCast)
{
  AppDef_Array1OfMultiPointConstraint aFrom(0, 4), aTo(1, 5), aShort(1, 4);
  for (int i = 0; i <= 4; ++i)
  {
    TColgp_Array1OfPnt aP(1, 1);
    aP(1) = gp_Pnt(i, 0, 0);
    aFrom.SetValue(i, AppDef_MultiPointConstraint(aP));
  }
  aTo.Assign(aFrom);
  for (int i = 1; i <= 5; ++i)
    EXPECT_EQ(aTo(i).Point(1).X(), i - 1.0);
  EXPECT_EQ(aTo.Lower(), 1);
  aTo.Assign(aTo);
  EXPECT_EQ(aTo(5).Point(1).X(), 4.0);
  appdef_test::expectRaise<Standard_DimensionMismatch>([&] { aTo.Assign(aShort); },
                                                       "DimensionMismatch in Array1::Operator=");
  EXPECT_EQ(aTo(2).Point(1).X(), 1.0);
  appdef_test::expectRaise<Standard_RangeError>([] { AppDef_Array1OfMultiPointConstraint aBad(3, 2); },
                                                "TCollection_Array1::Create");

  Handle(Standard_Transient) aNull, aOther = new AppParCurves_HArray1OfConstraintCouple(1, 1),
                                    aSelf  = new AppDef_HArray1OfMultiPointConstraint(1, 2);
  EXPECT_TRUE(Handle(AppDef_HArray1OfMultiPointConstraint)::DownCast(aNull).IsNull());
  EXPECT_TRUE(Handle(AppDef_HArray1OfMultiPointConstraint)::DownCast(aOther).IsNull());
  EXPECT_FALSE(Handle(AppDef_HArray1OfMultiPointConstraint)::DownCast(aSelf).IsNull());
  EXPECT_STREQ(aSelf->DynamicType()->Name(), "AppDef_HArray1OfMultiPointConstraint");
}

// ---------------------------------------------------------------------------
// Bezier driver

TEST(AppDef_Compute, DefaultsAndReadsOutOfRange)
{
  AppDef_Compute             aD;
  Approx_ParametrizationType aT = kUniform;
  aD.Parametrization(aT);
  EXPECT_EQ(aT, kChord);
  EXPECT_EQ(aD.NbMultiCurves(), 0);
  EXPECT_FALSE(aD.IsAllApproximated());
  EXPECT_FALSE(aD.IsToleranceReached());
  appdef_test::expectRaise<Standard_OutOfRange>([&] { aD.Value(1); }, "");
  appdef_test::expectRaise<Standard_OutOfRange>([&] { aD.SplineValue(); }, "");
  AppDef_Compute aP(vec({0.0, 1.0}));
  aP.Parametrization(aT);
  EXPECT_EQ(aT, kUniform);

  // One multi-point with cutting: covered at once, no piece.
  aD.Perform(line3d({{1, 2, 3}}));
  EXPECT_TRUE(aD.IsAllApproximated());
  EXPECT_EQ(aD.NbMultiCurves(), 0);
}

TEST(AppDef_Compute, ReproducesACurveOfTheFittedDegree)
{
  // Points of a quartic sampled at known parameters: squares and gradient,
  // with and without end tangents, give back the quartic.
  const std::vector<gp_Pnt> aPoles = {gp_Pnt(0, 0, 0), gp_Pnt(1, 2, 0), gp_Pnt(3, 3, 1), gp_Pnt(4, 1, 2),
                                      gp_Pnt(6, 0, 0)};
  const int                 n      = 9;
  math_Vector               aU(1, n);
  AppDef_MultiLine          aML(n);
  for (int i = 1; i <= n; ++i)
  {
    const double t = std::pow((i - 1.0) / (n - 1), 1.3);
    aU(i)          = t;
    TColgp_Array1OfPnt aP(1, 1);
    aP(1) = casteljau(aPoles, t);
    aML.SetValue(i, AppDef_MultiPointConstraint(aP));
  }
  AppDef_MultiLine aTan = aML;
  const gp_Vec     aT1 = casteljauD1(aPoles, 0.0), aT2 = casteljauD1(aPoles, 1.0);
  setTangents(aTan, 1, {aT1.X(), aT1.Y(), aT1.Z()}, {});
  setTangents(aTan, n, {aT2.X(), aT2.Y(), aT2.Z()}, {});

  for (const bool squares : {true, false})
    for (const AppDef_MultiLine* aLine : {&aML, &aTan})
    {
      // Degrees from 2: with tangents kept at both ends degrees 2 and 3
      // leave no free pole and are skipped.
      AppDef_Compute aD(*aLine, aU, 2, 4, 1e-9, 1e-9, 5, false, squares);
      ASSERT_EQ(aD.NbMultiCurves(), 1) << squares;
      EXPECT_TRUE(aD.IsAllApproximated());
      EXPECT_TRUE(aD.IsToleranceReached());
      const AppParCurves_MultiCurve& aC = aD.Value(1);
      if (aLine == &aTan || squares)
      {
        ASSERT_EQ(aC.NbPoles(), 5);
        for (int k = 1; k <= 5; ++k)
          EXPECT_LT(aC.Value(k).Point(1).Distance(aPoles[k - 1]), 1e-8) << k;
      }
      for (int j = 0; j <= 50; ++j)
        EXPECT_LT(eval(aC, j / 50.0).Distance(casteljau(aPoles, j / 50.0)), 1e-7);
      double e3, e2;
      aD.Error(1, e3, e2);
      EXPECT_LE(e3, 1e-9);
      EXPECT_EQ(aD.Parameters(1).Lower(), 1);
      EXPECT_EQ(aD.Parameters(1).Upper(), n);
    }
}

TEST(AppDef_Compute, CircleAndHelixWithinTolerance)
{
  // A quarter circle of radius 2: one piece; the points within the
  // tolerance at their parameters and the curve near the circle between
  // them.
  const AppDef_MultiLine aArc =
    sampled([](double t) { return gp_Pnt(2 * std::cos(t * kPi / 2), 2 * std::sin(t * kPi / 2), 0.0); }, 30);
  AppDef_Compute aD(aArc, 4, 8, 1e-4, 1e-6);
  EXPECT_TRUE(aD.IsAllApproximated());
  EXPECT_TRUE(aD.IsToleranceReached());
  ASSERT_EQ(aD.NbMultiCurves(), 1);
  EXPECT_LE(pointError(aD, aArc), 1e-4 * (1 + 1e-9));
  for (int j = 0; j <= 200; ++j)
  {
    const gp_Pnt aP = eval(aD.Value(1), j / 200.0);
    EXPECT_NEAR(std::hypot(aP.X(), aP.Y()), 2.0, 2e-4);
    EXPECT_NEAR(aP.Z(), 0.0, 1e-12);
  }

  // Three turns of a helix at 1e-4: cut into pieces sharing their ends,
  // each within the tolerance, joined into one B-spline.
  const int              n = 120;
  const AppDef_MultiLine aHelix =
    sampled([](double t) { return gp_Pnt(std::cos(6 * kPi * t), std::sin(6 * kPi * t), 2 * t); }, n);
  AppDef_Compute aH(aHelix, 4, 8, 1e-4, 1e-6);
  EXPECT_TRUE(aH.IsAllApproximated());
  EXPECT_GT(aH.NbMultiCurves(), 1);
  EXPECT_EQ(aH.Parameters(1).Lower(), 1);
  EXPECT_EQ(aH.Parameters(aH.NbMultiCurves()).Upper(), n);
  for (int k = 1; k < aH.NbMultiCurves(); ++k)
    EXPECT_EQ(aH.Parameters(k).Upper(), aH.Parameters(k + 1).Lower());
  for (int k = 1; k <= aH.NbMultiCurves(); ++k)
  {
    double e3, e2;
    aH.Error(k, e3, e2);
    EXPECT_LE(e3, 1e-4) << k;
    EXPECT_EQ(aH.Parameters(k)(aH.Parameters(k).Lower()), 0.0);
    EXPECT_DOUBLE_EQ(aH.Parameters(k)(aH.Parameters(k).Upper()), 1.0);
  }
  EXPECT_LE(pointError(aH, aHelix), 1e-4 * (1 + 1e-9));
  // Between the points: distance to the helix axis stays 1.
  for (int k = 1; k <= aH.NbMultiCurves(); ++k)
    for (int j = 0; j <= 40; ++j)
    {
      const gp_Pnt aP = eval(aH.Value(k), j / 40.0);
      EXPECT_NEAR(std::hypot(aP.X(), aP.Y()), 1.0, 5e-4);
    }
  const AppParCurves_MultiBSpCurve& aS = aH.SplineValue();
  EXPECT_GE(aS.NbPoles(), aH.NbMultiCurves() * 4);
}

TEST(AppDef_Compute, UnreachableToleranceKeepsTheBestAttempt)
{
  const AppDef_MultiLine aArc =
    sampled([](double t) { return gp_Pnt(std::cos(t * kPi), std::sin(t * kPi), 0.0); }, 12);
  // Without cutting: the best attempt, reported as not approximated.
  AppDef_Compute aD(aArc, 2, 3, 1e-12, 1e-12, 5, false, kChord, true);
  EXPECT_FALSE(aD.IsAllApproximated());
  EXPECT_FALSE(aD.IsToleranceReached());
  ASSERT_EQ(aD.NbMultiCurves(), 1);
  double e3, e2;
  aD.Error(1, e3, e2);
  EXPECT_GT(e3, 1e-12);
  EXPECT_TRUE(std::isfinite(e3));
  EXPECT_NEAR(pointError(aD, aArc), e3, 1e-12);
  // With cutting, 10 to 26 points: the whole line's best attempt is the
  // only piece.
  AppDef_Compute aC(aArc, 2, 3, 1e-12, 1e-12, 5, true, kChord, true);
  aC.SetDegrees(2, 8);
  aC.Perform(aArc);
  EXPECT_TRUE(aC.IsAllApproximated());
  EXPECT_FALSE(aC.IsToleranceReached());
  ASSERT_EQ(aC.NbMultiCurves(), 1);
  EXPECT_EQ(aC.Parameters(1).Upper(), 12);
}

TEST(AppDef_Compute, ShortLinesInterpolatedWhenTheFitFails)
{
  // Five points with a tolerance nothing meets: interpolated with end
  // tangents, degree 6, through every point.
  const AppDef_MultiLine aArc =
    sampled([](double t) { return gp_Pnt(std::cos(t * kPi), std::sin(t * kPi), t); }, 5);
  AppDef_Compute aD(aArc, 4, 8, -1.0, -1.0);
  EXPECT_TRUE(aD.IsAllApproximated());
  EXPECT_TRUE(aD.IsToleranceReached());
  ASSERT_EQ(aD.NbMultiCurves(), 1);
  EXPECT_EQ(aD.Value(1).NbPoles(), 7);
  EXPECT_LT(pointError(aD, aArc), 1e-9);

  // Two points: a segment of the smallest degree, evenly spaced poles; a
  // smallest degree below 1 counts as 1.
  for (const int dmin : {3, 0, -2})
  {
    AppDef_Compute aS(line3d({{0, 0, 0}, {3, 6, 0}}), dmin, 8, -1.0, -1.0);
    ASSERT_EQ(aS.NbMultiCurves(), 1);
    const int aDeg = std::max(1, dmin);
    ASSERT_EQ(aS.Value(1).NbPoles(), aDeg + 1);
    for (int k = 1; k <= aDeg + 1; ++k)
      EXPECT_LT(aS.Value(1).Value(k).Point(1).Distance(gp_Pnt(3.0 * (k - 1) / aDeg, 6.0 * (k - 1) / aDeg, 0)),
                1e-15);
    double e3, e2;
    aS.Error(1, e3, e2);
    EXPECT_EQ(e3, 1e-7);
    EXPECT_DOUBLE_EQ(e2, 1e-9);
    EXPECT_TRUE(aS.IsToleranceReached());
    const AppParCurves_MultiBSpCurve& aB = aS.SplineValue();
    EXPECT_EQ(aB.Degree(), aDeg);
    EXPECT_EQ(aB.Knots()(aB.Knots().Lower()), 0.0);
    EXPECT_EQ(aB.Multiplicities()(aB.Multiplicities().Lower()), aDeg + 1);
  }
}

TEST(AppDef_Compute, DegenerateSegmentsDoNotRaise)
{
  // Two coincident points carrying tangents, and a zero tangent on a
  // proper chord: the segment is built, nothing raised.
  AppDef_MultiLine aSame = line3d({{1, 1, 1}, {1, 1, 1}});
  setTangents(aSame, 1, {1, 0, 0}, {});
  setTangents(aSame, 2, {1, 0, 0}, {});
  AppDef_MultiLine aZero = line3d({{0, 0, 0}, {1, 0, 0}});
  setTangents(aZero, 1, {0, 0, 0}, {});
  setTangents(aZero, 2, {0, 0, 0}, {});
  for (const AppDef_MultiLine* aML : {&aSame, &aZero})
  {
    AppDef_Compute aD(4, 8, -1.0, -1.0);
    EXPECT_NO_THROW(aD.Perform(*aML));
    ASSERT_EQ(aD.NbMultiCurves(), 1);
    EXPECT_TRUE(aD.IsAllApproximated());
    for (int k = 1; k <= aD.Value(1).NbPoles(); ++k)
      EXPECT_TRUE(std::isfinite(aD.Value(1).Value(k).Point(1).X()));
  }

  // All points coincident, with and without cutting, both modes: finite
  // results.
  const AppDef_MultiLine aAll = line3d({{2, 2, 2}, {2, 2, 2}, {2, 2, 2}, {2, 2, 2}, {2, 2, 2}, {2, 2, 2}});
  for (const bool cut : {true, false})
    for (const bool sq : {true, false})
    {
      AppDef_Compute aD(4, 8, 1e-3, 1e-6, 5, cut, kChord, sq);
      EXPECT_NO_THROW(aD.Perform(aAll));
      for (int p = 1; p <= aD.NbMultiCurves(); ++p)
      {
        for (int k = 1; k <= aD.Value(p).NbPoles(); ++k)
          EXPECT_LT(aD.Value(p).Value(k).Point(1).Distance(gp_Pnt(2, 2, 2)), 1e-9);
        const TColStd_Array1OfReal& aU = aD.Parameters(p);
        for (int i = aU.Lower(); i <= aU.Upper(); ++i)
          EXPECT_TRUE(std::isfinite(aU(i)));
      }
    }
}

TEST(AppDef_Compute, SquaresModeSkipsDegreesWithoutFreePole)
{
  // Four points with end tangents in squares mode: degrees 2 and 3 leave
  // no free pole and are passed over; degree 4 fits.
  AppDef_MultiLine aML = line3d({{0, 0, 0}, {1, 1, 0}, {2, 1, 0}, {3, 0, 0}});
  setTangents(aML, 1, {1, 1, 0}, {});
  setTangents(aML, 4, {1, -1, 0}, {});
  for (const bool cut : {true, false})
  {
    AppDef_Compute aD(2, 8, 1e-3, 1e-6, 5, cut, kChord, true);
    EXPECT_NO_THROW(aD.Perform(aML));
    ASSERT_EQ(aD.NbMultiCurves(), 1);
    EXPECT_TRUE(aD.IsToleranceReached());
    EXPECT_LT(pointError(aD, aML), 1e-3);
  }
}

TEST(AppDef_Compute, EveryRunStartsAfresh)
{
  // A run that meets the tolerances, then one that cannot: the second
  // reports its own failure.
  AppDef_Compute aD(2, 3, 1e-6, 1e-6, 5, false, kChord, true);
  aD.Perform(line3d({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}}));
  EXPECT_TRUE(aD.IsToleranceReached());
  EXPECT_TRUE(aD.IsAllApproximated());
  const AppDef_MultiLine aArc =
    sampled([](double t) { return gp_Pnt(std::cos(t * 2 * kPi), std::sin(t * 2 * kPi), 0.0); }, 21);
  aD.Perform(aArc);
  EXPECT_FALSE(aD.IsToleranceReached());
  EXPECT_FALSE(aD.IsAllApproximated());
  ASSERT_EQ(aD.NbMultiCurves(), 1);
  EXPECT_EQ(aD.Parameters(1).Upper(), 21);
  double e3, e2;
  aD.Error(1, e3, e2);
  EXPECT_NEAR(pointError(aD, aArc), e3, 1e-12);
}

TEST(AppDef_Compute, GivingUpDropsEveryPiece)
{
  // A NaN point no degree can fit, far along a long line: the run gives up
  // and no stale parameters or errors remain readable.
  const int          n = 40;
  TColgp_Array1OfPnt aP(1, n);
  for (int i = 1; i <= n; ++i)
    aP(i) = gp_Pnt(i, std::sin(i * 0.1), 0);
  aP(35) = gp_Pnt(std::nan(""), 0, 0);
  const AppDef_MultiLine aML(aP);
  AppDef_Compute         aD(4, 8, 1e-3, 1e-6);
  EXPECT_NO_THROW(aD.Perform(aML));
  EXPECT_FALSE(aD.IsToleranceReached());
  EXPECT_EQ(aD.NbMultiCurves(), 0);
  appdef_test::expectRaise<Standard_OutOfRange>([&] { aD.Parameters(1); }, "");
  double e3, e2;
  EXPECT_THROW(aD.Error(1, e3, e2), Standard_OutOfRange);
}

TEST(AppDef_Compute, CuttingHalvesAndRescalesTheLineParameters)
{
  // One period of a sine over 40 points in squares mode: the whole line
  // fails, 1..20 is the first range tried next, then 20..40; each range is
  // fitted at the chord-length parameters of the whole line rescaled to it.
  const int          n = 40;
  TColgp_Array1OfPnt aP(1, n);
  for (int i = 1; i <= n; ++i)
  {
    const double t = (i - 1.0) / (n - 1);
    aP(i)          = gp_Pnt(4 * t, 0.5 * std::sin(2 * kPi * t), 0);
  }
  const AppDef_MultiLine aML(aP);
  std::vector<double>    aS(n + 1, 0.0);
  for (int i = 2; i <= n; ++i)
    aS[i] = aS[i - 1] + aP(i - 1).Distance(aP(i));

  for (const double tol : {3e-3, 1e-3})
  {
    AppDef_Compute aD(aML, 4, 8, tol, 1e-6, 5, true, kChord, true);
    EXPECT_TRUE(aD.IsAllApproximated());
    EXPECT_TRUE(aD.IsToleranceReached());
    ASSERT_EQ(aD.NbMultiCurves(), 2);
    const int aEnds[3] = {1, 20, 40};
    for (int k = 1; k <= 2; ++k)
    {
      const TColStd_Array1OfReal& aU = aD.Parameters(k);
      ASSERT_EQ(aU.Lower(), aEnds[k - 1]);
      ASSERT_EQ(aU.Upper(), aEnds[k]);
      for (int i = aU.Lower(); i <= aU.Upper(); ++i)
        EXPECT_NEAR(aU(i), (aS[i] - aS[aU.Lower()]) / (aS[aU.Upper()] - aS[aU.Lower()]), 1e-14);
      double e3, e2;
      aD.Error(k, e3, e2);
      EXPECT_LE(e3, tol);
    }
    EXPECT_LE(pointError(aD, aML), tol);
  }
}

namespace
{
// A refinement stand-in that hands back an exact-looking fit with its
// parameters put out of order, and records the parameters it was given.
std::vector<std::vector<double>> theSeenParameters;

class DisorderingGradient
{
public:
  DisorderingGradient(const AppDef_MultiLine& theLine, const int theFirst, const int theLast,
                      const Handle(AppParCurves_HArray1OfConstraintCouple)&, math_Vector& theP, const int theDeg,
                      double, double, int)
  {
    std::vector<double> aSeen;
    for (int i = theP.Lower(); i <= theP.Upper(); ++i)
      aSeen.push_back(theP(i));
    theSeenParameters.push_back(aSeen);
    AppDef_ParLeastSquareOfMyGradientOfCompute aL(theLine, theFirst, theLast, C1, C1, theP, theDeg + 1);
    myCurve = aL.BezierValue();
    std::swap(theP(theP.Lower() + 1), theP(theP.Lower() + 2));
  }
  bool                    IsDone() const { return true; }
  AppParCurves_MultiCurve Value() const { return myCurve; }
  double                  MaxError3d() const { return 0.0; }
  double                  MaxError2d() const { return 0.0; }

private:
  AppParCurves_MultiCurve myCurve;
};
} // namespace

TEST(AppDef_Compute, DisorderedRefinementIsNeverAPiece)
{
  // Every degree comes back within the tolerances but with parameters out
  // of order: no degree is accepted, the next degree starts again from the
  // parameters before the loop, and the kept candidate carries the
  // parameters it was fitted with.
  typedef AppDef_MultiLineBezierCompute<AppDef_MultiLine, AppDef_MyLineTool,
                                        AppDef_ParLeastSquareOfMyGradientOfCompute, DisorderingGradient>
                         Driver;
  const AppDef_MultiLine aML = line3d({{0, 0, 0}, {1, 1, 0}, {2, 1, 0}, {3, 0, 0}, {4, 0, 0}});
  theSeenParameters.clear();
  Driver aD(aML, vec({0.0, 0.25, 0.5, 0.75, 1.0}), 2, 4, 1e-3, 1e-6, 5, false, false);
  EXPECT_FALSE(aD.IsAllApproximated());
  EXPECT_FALSE(aD.IsToleranceReached());
  ASSERT_EQ(aD.NbMultiCurves(), 1);
  ASSERT_EQ(theSeenParameters.size(), 3u);
  for (const std::vector<double>& aSeen : theSeenParameters)
    EXPECT_EQ(aSeen, (std::vector<double>{0.0, 0.25, 0.5, 0.75, 1.0}));
  const TColStd_Array1OfReal& aU = aD.Parameters(1);
  EXPECT_EQ(aU(2), 0.5);
  EXPECT_EQ(aU(3), 0.25);
  EXPECT_EQ(aD.Value(1).NbPoles(), 5); // equal errors: the later degree
}

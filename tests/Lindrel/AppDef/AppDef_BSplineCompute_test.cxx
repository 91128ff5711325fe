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

namespace
{
// Points of a curve whose fit needs knots in proportion to the points:
// x = 0.01 i, y = 0.01 sin 0.7 i, z = 0.003 cos 0.4 i.
AppDef_MultiLine wavy(const int theN)
{
  TColgp_Array1OfPnt aP(1, theN);
  for (int i = 0; i < theN; ++i)
    aP(i + 1) = gp_Pnt(0.01 * i, 0.01 * std::sin(0.7 * i), 0.003 * std::cos(0.4 * i));
  return AppDef_MultiLine(aP);
}

// The n uniform knots of a cutting cycle: knot i at the fractional point
// position (N - 1)(i - 1)/(n - 1) of the parameters U(1..N).
TColStd_Array1OfReal cycleKnots(const TColStd_Array1OfReal& theU, const int theN)
{
  const int            aNb = theU.Length();
  TColStd_Array1OfReal aK(1, theN);
  aK(1)     = 0.0;
  aK(theN) = 1.0;
  for (int i = 2; i < theN; ++i)
  {
    const double x = double(aNb - 1) * (i - 1) / (theN - 1);
    const int    j = int(x);
    const double f = x - j;
    aK(i)          = (1 - f) * theU(theU.Lower() + j) + (j + 1 < aNb ? f * theU(theU.Lower() + j + 1) : 0.0);
  }
  return aK;
}

// A line to fit by the cutting driver: its degrees, the continuity order
// asked (-1 none) and the tolerance.
struct SearchCase
{
  const char*      name;
  AppDef_MultiLine line;
  int              degMin, degMax, continuity;
  double           tol;
};

// The cutting driver, least squares alone, run on a case.
AppDef_BSplineCompute searchRun(const SearchCase& theCase)
{
  AppDef_BSplineCompute aD(theCase.degMin, theCase.degMax, theCase.tol, 0.0, 0, true, Approx_ChordLength, true);
  aD.SetContinuity(theCase.continuity);
  aD.Perform(theCase.line);
  return aD;
}
} // namespace

// Past the first few knot counts the cutting cycles search the count
// instead of trying each in turn.  Reference: every uniform count from 2 up
// fitted alone (no cutting, the cycle's knots given) until one meets the
// tolerance.  The search lands on a count that meets it, never below the
// reference, with at most 5 % more poles (on these inputs: the same count).
TEST(AppDef_BSplineCompute, KnotCountSearchAgreesWithCountingUp)
{
  const SearchCase aCases[] = {
    {"wavy 300 C2", wavy(300), 3, 8, 2, 1e-3},
    {"wavy 700 C2", wavy(700), 3, 8, 2, 1e-3},
    {"wavy 400 C1 degrees 4-6", wavy(400), 4, 6, 1, 1e-4},
    {"helix 400 C2", helix(400), 3, 8, 2, 1e-6},
    {"helix 300 no continuity asked", helix(300), 4, 8, -1, 1e-7},
  };
  for (const SearchCase& c : aCases)
  {
    SCOPED_TRACE(c.name);
    const AppDef_BSplineCompute aD = searchRun(c);
    ASSERT_TRUE(aD.IsAllApproximated());
    ASSERT_TRUE(aD.IsToleranceReached());
    const AppParCurves_MultiBSpCurve& aC = aD.Value();
    EXPECT_GE(aC.Degree(), c.degMin);
    EXPECT_LE(aC.Degree(), c.degMax);
    EXPECT_LE(pointError(aD, c.line), c.tol * (1 + 1e-9));
    const int aNbKnots = aC.Knots().Length();
    // Knots of a fit, not of the interpolation at every point.
    ASSERT_LT(aNbKnots, c.line.NbMultiPoints());
    const int aMult = c.continuity < 0 ? 1 : std::max(1, aC.Degree() - c.continuity);
    for (int k = 2; k < aNbKnots; ++k)
      EXPECT_EQ(aC.Multiplicities()(k), aMult);

    int aFirst = 0, aFirstPoles = 0;
    for (int n = 2; aFirst == 0 && n <= aNbKnots; ++n)
    {
      AppDef_BSplineCompute aR(c.degMin, c.degMax, c.tol, 0.0, 0, false, Approx_ChordLength, true);
      aR.SetContinuity(c.continuity);
      aR.SetKnots(cycleKnots(aD.Parameters(), n));
      aR.Perform(c.line);
      if (aR.IsAllApproximated())
      {
        aFirst      = n;
        aFirstPoles = aR.Value().NbPoles();
      }
    }
    ASSERT_GT(aFirst, 0);
    EXPECT_GE(aNbKnots, aFirst);
    EXPECT_LE(aC.NbPoles(), 1.05 * aFirstPoles);
  }
}

// A tolerance that no fit meets, on more points than the counts tried one
// by one (least squares alone): the search never interpolates early, and
// the line is interpolated once the points are fewer than the unknowns.
TEST(AppDef_BSplineCompute, UnreachableToleranceOnManyPoints)
{
  const AppDef_MultiLine aArc =
    sampled([](double t) { return gp_Pnt(std::cos(t * 2 * kPi), std::sin(t * 2 * kPi), t); }, 80);
  AppDef_BSplineCompute aI(aArc, 4, 8, -1.0, -1.0, 5, true, Approx_ChordLength, true);
  EXPECT_TRUE(aI.IsAllApproximated());
  EXPECT_TRUE(aI.IsToleranceReached());
  EXPECT_EQ(aI.Value().Degree(), 3);
  EXPECT_EQ(aI.Value().NbPoles(), 82);
  EXPECT_LT(pointError(aI, aArc), 1e-12);
}

// Above a thousand points the gradient refinement takes per-point steps in
// place of a BFGS minimisation: the driver still meets a tolerance that
// plain least squares on chord-length parameters needs more knots for.
TEST(AppDef_BSplineCompute, ParameterRefinementOnManyPoints)
{
  const AppDef_MultiLine aML = wavy(1500);
  AppDef_BSplineCompute  aD(3, 8, 1e-2, 0.0, 2, true, Approx_ChordLength, false);
  aD.SetContinuity(2);
  aD.Perform(aML);
  ASSERT_TRUE(aD.IsToleranceReached());
  EXPECT_LE(pointError(aD, aML), 1e-2 * (1 + 1e-9));
  const TColStd_Array1OfReal& aU = aD.Parameters();
  for (int i = aU.Lower() + 1; i <= aU.Upper(); ++i)
    EXPECT_GT(aU(i), aU(i - 1) - 0.1);
}

// On many points (least squares alone) the search lands within 2 % of the
// smallest count that succeeds: the result meets the tolerance at every
// point, and the cycle's knots 3 % fewer miss it at every degree (the driver
// run without cutting on them).
TEST(AppDef_BSplineCompute, KnotCountSearchOnManyPointsIsNearTheSmallest)
{
  const SearchCase aCases[] = {
    {"wavy 6000 C2", wavy(6000), 3, 8, 2, 1e-3},
    {"helix 4000 C1 degrees 3-5", helix(4000), 3, 5, 1, 1e-8},
  };
  for (const SearchCase& c : aCases)
  {
    SCOPED_TRACE(c.name);
    const AppDef_BSplineCompute aD = searchRun(c);
    ASSERT_TRUE(aD.IsAllApproximated());
    ASSERT_TRUE(aD.IsToleranceReached());
    EXPECT_LE(pointError(aD, c.line), c.tol * (1 + 1e-9));
    const int aNbKnots = aD.Value().Knots().Length();
    ASSERT_LT(aNbKnots, c.line.NbMultiPoints() / 2);
    ASSERT_GT(aNbKnots, 20);

    AppDef_BSplineCompute aFewer(c.degMin, c.degMax, c.tol, 0.0, 0, false, Approx_ChordLength, true);
    aFewer.SetContinuity(c.continuity);
    aFewer.SetKnots(cycleKnots(aD.Parameters(), static_cast<int>(0.97 * aNbKnots)));
    aFewer.Perform(c.line);
    EXPECT_FALSE(aFewer.IsToleranceReached()) << aNbKnots;
  }
}

// Repeated points (each point of a zigzag two or three times) with the
// parameters refined: at some knot counts the refinement's first fit is
// singular and raises; the driver takes that as a degree that does not fit
// and carries on.
TEST(AppDef_BSplineCompute, SingularRefinementIsADegreeThatDoesNotFit)
{
  for (const int aRepeat : {2, 3})
  {
    const int          n = aRepeat == 2 ? 366 : 9;
    TColgp_Array1OfPnt aP(1, n);
    for (int i = 0; i < n; ++i)
      aP(i + 1) = gp_Pnt((i / aRepeat) % 2, (i / aRepeat) % 3, 0.0);
    const AppDef_MultiLine aML(aP);
    AppDef_BSplineCompute  aD(3, 8, 1e-2, 0.0, 2, true, Approx_ChordLength, false);
    aD.SetContinuity(2);
    EXPECT_NO_THROW(aD.Perform(aML)) << aRepeat;
    // Done means a curve, within the tolerance when it says so.
    EXPECT_TRUE(aD.IsAllApproximated() || !aD.IsToleranceReached()) << aRepeat;
    if (aD.IsAllApproximated() && aD.IsToleranceReached())
    {
      EXPECT_LE(pointError(aD, aML), 1e-2 * (1 + 1e-9)) << aRepeat;
    }
  }
}

namespace
{
// Three turns of a helix at theN points, each coordinate moved by a noise
// uniform in [-theNoise, theNoise] (a linear congruential sequence).
AppDef_MultiLine noisyHelix(const int theN, const double theNoise)
{
  TColgp_Array1OfPnt aP(1, theN);
  unsigned           aSeed  = 2024u;
  auto               aNoise = [&] {
    aSeed = aSeed * 1664525u + 1013904223u;
    return theNoise * (2.0 * (aSeed >> 8) / 16777216.0 - 1.0);
  };
  for (int i = 0; i < theN; ++i)
  {
    const double t = 6 * kPi * i / (theN - 1);
    const double x = std::cos(t) + aNoise(), y = std::sin(t) + aNoise(), z = 0.25 * t / kPi + aNoise();
    aP(i + 1)      = gp_Pnt(x, y, z);
  }
  return AppDef_MultiLine(aP);
}
} // namespace

// Least squares alone with ends passed through, where the cutting cycles
// fit by the lean banded fit: the result is the first degree within the
// tolerance on its knots, and is the fit the least-squares engine makes
// there (the driver without cutting on the result's knots, which fits by
// the engine): the same degree, poles and errors up to rounding, while every
// smaller degree misses on those knots.
TEST(AppDef_BSplineCompute, CuttingResultIsTheEngineFitOfItsKnots)
{
  const SearchCase aCases[] = {
    {"noisy helix 1000 C2", noisyHelix(1000, 1e-5), 3, 8, 2, 1e-3},
    {"noisy helix 3000 C2 degrees 3-5", noisyHelix(3000, 1e-5), 3, 5, 2, 1e-4},
    {"wavy 300 C2", wavy(300), 3, 8, 2, 1e-3},
    {"helix 200 C1 degrees 4-6", helix(200), 4, 6, 1, 1e-6},
  };
  for (const SearchCase& c : aCases)
  {
    SCOPED_TRACE(c.name);
    const AppDef_BSplineCompute aD = searchRun(c);
    ASSERT_TRUE(aD.IsAllApproximated());
    ASSERT_TRUE(aD.IsToleranceReached());
    const AppParCurves_MultiBSpCurve& aC = aD.Value();
    ASSERT_LT(aC.Knots().Length(), c.line.NbMultiPoints() / 4);
    double aE3, aE2;
    aD.Error(aE3, aE2);
    EXPECT_LE(aE3, c.tol);
    EXPECT_NEAR(pointError(aD, c.line), aE3, 1e-12);

    for (int d = c.degMin; d <= aC.Degree(); ++d)
    {
      SCOPED_TRACE(d);
      AppDef_BSplineCompute aR(d, d, c.tol, 0.0, 0, false, Approx_ChordLength, true);
      aR.SetContinuity(c.continuity);
      aR.SetKnots(aC.Knots());
      aR.Perform(c.line);
      if (d < aC.Degree())
      {
        EXPECT_FALSE(aR.IsToleranceReached());
        continue;
      }
      ASSERT_TRUE(aR.IsToleranceReached());
      const AppParCurves_MultiBSpCurve& aRC = aR.Value();
      ASSERT_EQ(aRC.NbPoles(), aC.NbPoles());
      for (int k = 1; k <= aC.Knots().Length(); ++k)
        EXPECT_EQ(aRC.Multiplicities()(k), aC.Multiplicities()(k));
      for (int j = 1; j <= aC.NbPoles(); ++j)
        EXPECT_LT(aRC.Pole(1, j).Distance(aC.Pole(1, j)), 1e-9) << j;
      double aR3, aR2;
      aR.Error(aR3, aR2);
      EXPECT_NEAR(aR3, aE3, 1e-12);
    }
  }
}

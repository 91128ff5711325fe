// The least-squares engine: fits against normal equations solved here,
// exact reproduction of curves of the fitted degree, end constraints,
// singular systems, error measures and the profile index.
#include <AppDef_BSpParLeastSquareOfMyBSplGradientOfBSplineCompute.hxx>
#include <AppDef_ParLeastSquareOfMyGradientOfCompute.hxx>
#include <AppDef_ParLeastSquareOfMyGradientbisOfBSplineCompute.hxx>
#include <AppDef_ParLeastSquareOfTheGradient.hxx>
#include <AppDef_TheLeastSquares.hxx>

#include <StdFail_NotDone.hxx>
#include <Standard_NoSuchObject.hxx>

#include <cmath>
#include <limits>
#include <vector>

#include "AppDef_LeastSquareTools.hxx"
#include "AppDef_TestTools.hxx"

using namespace appdef_ls_test;
using appdef_test::expectRaise;

namespace
{
typedef AppDef_ParLeastSquareOfMyGradientOfCompute Bezier;
typedef AppDef_BSpParLeastSquareOfMyBSplGradientOfBSplineCompute BSpline;

// Exposes the profile index.
class IndexProbe : public AppDef_ParLeastSquareOfTheGradient
{
public:
  using AppDef_ParLeastSquareOfTheGradient::AppDef_ParLeastSquareOfTheGradient;
  std::vector<int> Index(const int theNA) const
  {
    math_IntegerVector anI(1, theNA);
    SearchIndex(anI);
    std::vector<int> aV;
    for (int i = 1; i <= theNA; ++i)
      aV.push_back(anI(i));
    return aV;
  }
};

void expectPoles(const math_Matrix& theGot, const Poles& theWant, const double theTol)
{
  for (int j = 0; j < static_cast<int>(theWant.size()); ++j)
    for (int c = 0; c < static_cast<int>(theWant[j].size()); ++c)
      EXPECT_NEAR(theGot(j + 1, c + 1), theWant[j][c], theTol) << "pole " << j + 1 << " coord " << c + 1;
}
} // namespace

// Both ends free, more points than poles: the poles solve the normal
// equations AᵀA P = AᵀQ (Bernstein values and elimination done here), and
// the error measures follow from them.
TEST(AppDef_LeastSquare, FreeEndsSolveTheNormalEquations)
{
  const std::vector<double> aU = {0.0, 0.2, 0.45, 0.7, 1.0};
  const Poles               aQ = {{0, 0, 1}, {1, 2, 0}, {2, 1, 3}, {3, 3, 1}, {4, 0, 2}};
  const AppDef_MultiLine    aML = line3d(aQ);
  const int                 n = 3;
  Bezier                    aLS(aML, 1, 5, C0, C0, vec(aU), n);
  ASSERT_TRUE(aLS.IsDone());

  Rows aA(aU.size(), std::vector<double>(n));
  for (size_t i = 0; i < aU.size(); ++i)
    for (int k = 0; k < n; ++k)
      aA[i][k] = bernstein(n, k, aU[i]);
  const Poles aWant = normalSolve(aA, aQ);
  expectPoles(aLS.Poles(), aWant, 1e-12);

  double aSum = 0, aMax = 0;
  std::vector<double> aGrad(aU.size());
  for (size_t i = 0; i < aU.size(); ++i)
  {
    double e = 0, g = 0;
    for (int c = 0; c < 3; ++c)
    {
      double aC = 0, aD = 0;
      for (int k = 0; k < n; ++k)
      {
        aC += aA[i][k] * aWant[k][c];
        aD += dbernstein(n, k, aU[i]) * aWant[k][c];
      }
      e += (aC - aQ[i][c]) * (aC - aQ[i][c]);
      g += 2 * aD * (aC - aQ[i][c]);
    }
    aSum += e;
    aMax = std::max(aMax, std::sqrt(e));
    aGrad[i] = g;
  }
  math_Vector aG(1, 5);
  double      aF, aE3, aE2;
  aLS.ErrorGradient(aG, aF, aE3, aE2);
  EXPECT_NEAR(aF, aSum, 1e-12);
  EXPECT_NEAR(aE3, aMax, 1e-12);
  EXPECT_EQ(aE2, 0.0);
  for (int i = 1; i <= 5; ++i)
    EXPECT_NEAR(aG(i), aGrad[i - 1], 1e-11);

  // Distances are roots of the squared distances, taken once; a second
  // measure stores squares again, which the next Distance roots again.
  const double aD3 = aLS.Distance()(3, 1);
  EXPECT_EQ(aLS.Distance()(3, 1), aD3);
  aLS.Error(aF, aE3, aE2);
  EXPECT_DOUBLE_EQ(aLS.Distance()(3, 1), aD3);

  const AppParCurves_MultiCurve aMC = aLS.BezierValue();
  ASSERT_EQ(aMC.NbPoles(), n);
  EXPECT_NEAR(aMC.Value(2).Point(1).Y(), aWant[1][1], 1e-12);
}

// Noisy points, B-spline with passage ends and Bezier with tangency ends:
// the poles (and scales) solve the normal equations of the design matrix
// written here, the fixed poles moved to the right-hand side.
TEST(AppDef_LeastSquare, ConstrainedFitsSolveTheNormalEquations)
{
  std::vector<double> aU;
  Poles               aQ;
  for (int i = 0; i <= 14; ++i)
  {
    const double t = i / 14.0;
    aU.push_back(t);
    aQ.push_back({std::cos(4 * t) + 0.01 * ((i * 7) % 5), t * t, std::sin(2 * t) - 0.02 * (i % 3)});
  }
  const std::vector<double> aKn = {0, 0.25, 0.5, 0.75, 1};
  const std::vector<int>    aMu = {4, 1, 1, 1, 4};
  const std::vector<double> aFlat = flatKnots(aKn, aMu);
  BSpline aLS(line3d(aQ), knots(aKn), mults(aMu), 1, 15, C1, C1, vec(aU), 7);
  ASSERT_TRUE(aLS.IsDone());
  {
    Rows  aA;
    Poles aR;
    for (int i = 1; i < 14; ++i)
    {
      std::vector<double> aRow, aRhs = aQ[i];
      for (int j = 1; j <= 5; ++j)
        aRow.push_back(bsplineBasis(aFlat, j, 3, aU[i]));
      for (int c = 0; c < 3; ++c)
        aRhs[c] -= bsplineBasis(aFlat, 0, 3, aU[i]) * aQ[0][c] + bsplineBasis(aFlat, 6, 3, aU[i]) * aQ[14][c];
      aA.push_back(aRow);
      aR.push_back(aRhs);
    }
    Poles aWant = normalSolve(aA, aR);
    aWant.insert(aWant.begin(), aQ[0]);
    aWant.push_back(aQ[14]);
    expectPoles(aLS.Poles(), aWant, 1e-11);
  }

  // Tangency at both ends of a quartic: unknowns P3 (x, y, z), s1, s2.
  AppDef_MultiLine aML = line3d(aQ);
  const std::vector<double> aT1 = {1, 0.5, 2}, aT2 = {-1, 1, 0.5};
  setTangents(aML, 1, aT1, {});
  setTangents(aML, 15, aT2, {});
  Bezier aTan(aML, 1, 15, C2, C2, vec(aU), 5);
  ASSERT_TRUE(aTan.IsDone());
  Rows  aA;
  Poles aR;
  for (int i = 1; i < 14; ++i)
    for (int c = 0; c < 3; ++c)
    {
      const double b0 = bernstein(5, 0, aU[i]), b1 = bernstein(5, 1, aU[i]), b2 = bernstein(5, 2, aU[i]);
      const double b3 = bernstein(5, 3, aU[i]), b4 = bernstein(5, 4, aU[i]);
      std::vector<double> aRow(5, 0.0);
      aRow[c] = b2;
      aRow[3] = b1 * aT1[c];
      aRow[4] = -b3 * aT2[c];
      aA.push_back(aRow);
      aR.push_back({aQ[i][c] - (b0 + b1) * aQ[0][c] - (b3 + b4) * aQ[14][c]});
    }
  const Poles aX = normalSolve(aA, aR);
  EXPECT_NEAR(aTan.FirstLambda(), aX[3][0], 1e-11);
  EXPECT_NEAR(aTan.LastLambda(), aX[4][0], 1e-11);
  for (int c = 0; c < 3; ++c)
  {
    EXPECT_NEAR(aTan.Poles()(3, c + 1), aX[c][0], 1e-11);
    EXPECT_NEAR(aTan.Poles()(2, c + 1), aQ[0][c] + aX[3][0] * aT1[c], 1e-11);
    EXPECT_NEAR(aTan.Poles()(4, c + 1), aQ[14][c] - aX[4][0] * aT2[c], 1e-11);
  }
}

// Points sampled from a curve of the fitted degree (and knots) come back
// exactly, whatever the end constraints.
TEST(AppDef_LeastSquare, ReproducesCurvesOfTheFittedDegree)
{
  struct Case
  {
    const char*             name;
    AppParCurves_Constraint first, last;
    bool                    bspline;
    int                     dim;
  };
  const Case aCases[] = {
    {"bezier free/free", C0, C0, false, 3}, {"bezier pass/pass", C1, C1, false, 3},
    {"bezier free/pass", C0, C1, false, 2}, {"bspline free/free", C0, C0, true, 3},
    {"bspline pass/pass", C1, C1, true, 2}, {"bspline pass/free", C1, C0, true, 3},
  };
  const std::vector<double> aKnots = {0, 0.25, 0.5, 0.75, 1};
  const std::vector<int>    aMults = {4, 1, 1, 1, 4};
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.name);
    const int aNbPol = aCase.bspline ? 7 : 5;
    Poles     aP;
    for (int j = 0; j < aNbPol; ++j)
      aP.push_back(aCase.dim == 3 ? std::vector<double>{double(j), std::sin(j), 0.3 * j * j}
                                  : std::vector<double>{std::cos(j), 0.5 * j});
    std::vector<double> aU;
    for (int i = 0; i <= 20; ++i)
      aU.push_back(std::pow(i / 20.0, 1.3));
    const Poles            aQ = aCase.bspline ? sampleBSpline(aP, 3, aKnots, aMults, aU) : sampleBezier(aP, aU);
    const AppDef_MultiLine aML = aCase.dim == 3 ? line3d(aQ) : line2d(aQ);
    if (aCase.bspline)
    {
      BSpline aLS(aML, knots(aKnots), mults(aMults), 1, 21, aCase.first, aCase.last, vec(aU), aNbPol);
      ASSERT_TRUE(aLS.IsDone());
      expectPoles(aLS.Poles(), aP, 1e-9);
      const AppParCurves_MultiBSpCurve& aC = aLS.BSplineValue();
      EXPECT_EQ(aC.Degree(), 3);
      EXPECT_EQ(aC.NbCurves(), 1);
      double aF, aE3, aE2;
      aLS.Error(aF, aE3, aE2);
      EXPECT_LT(aF, 1e-18);
      expectRaise<Standard_NoSuchObject>([&] { aLS.BezierValue(); }, "");
    }
    else
    {
      Bezier aLS(aML, 1, 21, aCase.first, aCase.last, vec(aU), aNbPol);
      ASSERT_TRUE(aLS.IsDone());
      expectPoles(aLS.Poles(), aP, 1e-9);
      // Pole 1 of the result is the end point itself at a constrained end.
      const AppParCurves_MultiCurve aC = aLS.BezierValue();
      if (aCase.dim == 3)
        EXPECT_NEAR(aC.Value(1).Point(1).Z(), aP[0][2], 1e-9);
      else
        EXPECT_NEAR(aC.Value(aNbPol).Point2d(1).Y(), aP[aNbPol - 1][1], 1e-9);
    }
  }
}

// Tangency ends: the scales are unknowns of one system with the poles.  A
// quartic whose end tangents are given at twice the pole differences comes
// back with scales 1/2; 3D and 2D curves share the scales.
TEST(AppDef_LeastSquare, TangencyEndsSolveTheScales)
{
  const Poles aP3 = {{0, 0, 0}, {1, 1, 0}, {2, 3, 1}, {4, 2, 2}, {5, 0, 1}};
  const Poles aP2 = {{0, 0}, {0.5, 1}, {1, 2.5}, {2, 2}, {2.5, 0}};
  std::vector<double> aU;
  for (int i = 0; i <= 12; ++i)
    aU.push_back(i / 12.0);
  const Poles      aQ3 = sampleBezier(aP3, aU), aQ2 = sampleBezier(aP2, aU);
  AppDef_MultiLine aML = line3d2d(aQ3, aQ2);
  setTangents(aML, 1, diff(aP3[1], aP3[0], 2), diff(aP2[1], aP2[0], 2));
  setTangents(aML, 13, diff(aP3[4], aP3[3], 2), diff(aP2[4], aP2[3], 2));
  AppDef_TheLeastSquares aLS(aML, 1, 13, C2, C2, vec(aU), 5);
  ASSERT_TRUE(aLS.IsDone());
  EXPECT_NEAR(aLS.FirstLambda(), 0.5, 1e-12);
  EXPECT_NEAR(aLS.LastLambda(), 0.5, 1e-12);
  Poles aWant;
  for (int j = 0; j < 5; ++j)
  {
    aWant.push_back(aP3[j]);
    aWant.back().insert(aWant.back().end(), aP2[j].begin(), aP2[j].end());
  }
  expectPoles(aLS.Poles(), aWant, 1e-10);

  // Without tangents in the multi-line, tangency is lowered to passage.
  AppDef_TheLeastSquares aLow(line3d2d(aQ3, aQ2), 1, 13, C2, C2, vec(aU), 5);
  ASSERT_TRUE(aLow.IsDone());
  expectPoles(aLow.Poles(), aWant, 1e-10);
}

// A curvature end in Perform(Parameters) is solved as a tangency end with
// the pole after it free: a line through (10t, 100) with start tangent
// (10, 0) and zero curvature has poles (2k, 100) and scale 0.2, S = 0.  (A
// model that drops pole 3 cannot fit the line.)
TEST(AppDef_LeastSquare, CurvatureEndSolvesEveryPole)
{
  Poles               aQ;
  std::vector<double> aU;
  for (int i = 0; i <= 10; ++i)
  {
    aU.push_back(i / 10.0);
    aQ.push_back({double(i), 100.0});
  }
  AppDef_MultiLine aML = line2d(aQ);
  setTangentCurvature2d(aML, 1, gp_Vec2d(10, 0), gp_Vec2d(0, 0));
  Bezier aLS(aML, 1, 11, C3, C0, vec(aU), 6);
  ASSERT_TRUE(aLS.IsDone());
  EXPECT_NEAR(aLS.FirstLambda(), 0.2, 1e-12);
  double aF, aE3, aE2;
  aLS.Error(aF, aE3, aE2);
  EXPECT_LT(aF, 1e-20);
  EXPECT_LT(aE2, 1e-10);
  Poles aWant;
  for (int k = 0; k < 6; ++k)
    aWant.push_back({2.0 * k, 100.0});
  expectPoles(aLS.Poles(), aWant, 1e-10);
  EXPECT_NEAR(aLS.BezierValue().Value(3).Point2d(1).X(), 4.0, 1e-10);
}

// Given scales (and, through the vector overloads, given tangents and
// curvatures) fix poles 2, 3 and their mirrors: a sextic whose end vectors
// are taken from its own derivatives is reproduced.
TEST(AppDef_LeastSquare, ImposedScalesAndVectorsReproduceTheCurve)
{
  const Poles aP = {{0, 0, 0}, {1, 2, 0}, {3, 3, 1}, {4, 1, 3}, {5, 2, 1}, {6, 0, 2}, {8, -1, 2}};
  std::vector<double> aU;
  for (int i = 0; i <= 15; ++i)
    aU.push_back(i / 15.0);
  const Poles aQ = sampleBezier(aP, aU);
  const int   d = 6;
  // C'(0) = d (P2 - P1) = d s1 T1 and C''(0) = d (d - 1) (P3 - 2 P2 + P1) =
  // (d s1)² K1; with s1 = 2: T1 = (P2 - P1) / 2, K1 = (d - 1)(P3 - 2P2 + P1) / (4 d).
  const double s1 = 2.0, s2 = 0.5;
  math_Vector  aT1(1, 3), aT2(1, 3), aK1(1, 3), aK2(1, 3);
  for (int c = 0; c < 3; ++c)
  {
    aT1(c + 1) = (aP[1][c] - aP[0][c]) / s1;
    aT2(c + 1) = (aP[6][c] - aP[5][c]) / s2;
    aK1(c + 1) = (d - 1) * (aP[2][c] - 2 * aP[1][c] + aP[0][c]) / (d * s1 * s1);
    aK2(c + 1) = (d - 1) * (aP[4][c] - 2 * aP[5][c] + aP[6][c]) / (d * s2 * s2);
  }
  AppDef_MultiLine aML = line3d(aQ);
  setTangentCurvature3d(aML, 1, aT1, aK1);
  setTangentCurvature3d(aML, 16, aT2, aK2);

  Bezier aScaled(aML, 1, 16, C3, C3, 7);
  aScaled.Perform(vec(aU), s1, s2);
  ASSERT_TRUE(aScaled.IsDone());
  expectPoles(aScaled.Poles(), aP, 1e-10);

  // Pass-end engines (and one with free ends) given the vectors.
  for (AppParCurves_Constraint aEnd : {C1, C0})
  {
    Bezier aVec(line3d(aQ), 1, 16, aEnd, aEnd, 7);
    aVec.Perform(vec(aU), aT1, aT2, aK1, aK2, s1, s2);
    ASSERT_TRUE(aVec.IsDone());
    expectPoles(aVec.Poles(), aP, 1e-10);
    const AppParCurves_MultiCurve aC = aVec.BezierValue();
    EXPECT_NEAR(aC.Value(1).Point(1).X(), 0.0, 1e-12);
    EXPECT_NEAR(aC.Value(7).Point(1).X(), 8.0, 1e-12);
  }

  // Tangent vectors only on 4 poles leave no free pole; Perform(Parameters)
  // then solves the two scales alone.
  const Poles aC3 = {{0, 0, 0}, {1, 2, 0}, {3, 2, 1}, {4, 0, 1}};
  const Poles aQ3 = sampleBezier(aC3, aU);
  math_Vector aU1(1, 3), aU2(1, 3);
  for (int c = 0; c < 3; ++c)
  {
    aU1(c + 1) = aC3[1][c] - aC3[0][c];
    aU2(c + 1) = aC3[3][c] - aC3[2][c];
  }
  Bezier aFour(line3d(aQ3), 1, 16, C1, C1, 4);
  aFour.Perform(vec(aU), aU1, aU2, 3.0, 3.0);
  ASSERT_TRUE(aFour.IsDone());
  EXPECT_NEAR(aFour.Poles()(2, 1), 3.0, 1e-12);
  aFour.Perform(vec(aU));
  ASSERT_TRUE(aFour.IsDone());
  EXPECT_NEAR(aFour.FirstLambda(), 1.0, 1e-12);
  EXPECT_NEAR(aFour.LastLambda(), 1.0, 1e-12);
  expectPoles(aFour.Poles(), aC3, 1e-12);
}

// Too few poles for the imposed vectors: not done, nothing overwritten.
TEST(AppDef_LeastSquare, ImposedVectorsNeedEnoughPoles)
{
  const std::vector<double> aU = {0, 0.25, 0.5, 0.75, 1};
  const Poles aQ = {{0, 0, 0}, {1, 1, 0}, {2, 1, 0}, {3, 1, 0}, {4, 0, 0}};
  math_Vector aT(1, 3, 1.0), aK(1, 3, 0.0);

  Bezier aThree(line3d(aQ), 1, 5, C1, C1, 3);
  aThree.Perform(vec(aU));
  ASSERT_TRUE(aThree.IsDone());
  const double aPole2 = aThree.Poles()(2, 2);
  aThree.Perform(vec(aU), aT, aT, 0.5, 0.5);
  EXPECT_FALSE(aThree.IsDone());
  EXPECT_EQ(aThree.Poles()(2, 2), aPole2);
  aThree.Perform(vec(aU));
  EXPECT_TRUE(aThree.IsDone()) << "the engine keeps its pass ends";

  Bezier aFour(line3d(aQ), 1, 5, C1, C1, 4);
  aFour.Perform(vec(aU), aT, aT, aK, aK, 0.5, 0.5);
  EXPECT_FALSE(aFour.IsDone());
  expectRaise<StdFail_NotDone>([&] { aFour.BSplineValue(); }, "");
}

// Singular normal matrices are reported as failures, in the per-coordinate
// solve (a repeated point), the banded B-spline solve (empty spans) and the
// combined tangency solve.
TEST(AppDef_LeastSquare, SingularSystemsAreNotDone)
{
  const Poles  aQ = {{0, 0, 0}, {1, 1, 0}, {1, 1, 0}, {2, 0, 0}};
  const math_Vector aU = vec({0, 0.5, 0.5, 1});
  Bezier aRep(line3d(aQ), 1, 4, C1, C1, aU, 4);
  EXPECT_FALSE(aRep.IsDone());
  expectRaise<StdFail_NotDone>([&] { aRep.BSplineValue(); }, "");
  double aF, aE3, aE2;
  expectRaise<StdFail_NotDone>([&] { aRep.Error(aF, aE3, aE2); }, "");
  expectRaise<StdFail_NotDone>([&] { aRep.FunctionMatrix(); }, "");
  for (int j = 1; j <= 4; ++j)
    for (int c = 1; c <= 3; ++c)
      EXPECT_TRUE(std::isfinite(aRep.Poles()(j, c)));

  const Poles aQ6 = {{0, 0, 0}, {1, 0, 0}, {2, 1, 0}, {3, 1, 0}, {4, 0, 0}, {5, 0, 0}};
  AppDef_ParLeastSquareOfMyGradientbisOfBSplineCompute aSpan(
    line3d(aQ6), knots({0, 0.25, 0.5, 0.75, 1}), mults({4, 1, 1, 1, 4}), 1, 6, C1, C1,
    vec({0, 0.05, 0.1, 0.15, 0.2, 1}), 7);
  EXPECT_FALSE(aSpan.IsDone());

  AppDef_MultiLine aTML = line3d(aQ);
  setTangents(aTML, 1, {1, 1, 0}, {});
  setTangents(aTML, 4, {1, -1, 0}, {});
  Bezier aTan(aTML, 1, 4, C2, C2, vec({0, 0.5, 0.5, 1}), 5);
  EXPECT_FALSE(aTan.IsDone());
}

// A NaN point spreads into the poles; the maximum distance reports it
// instead of passing it over.
TEST(AppDef_LeastSquare, NaNDistancesReachTheMaxima)
{
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const Poles  aQ = {{0, 0, 0}, {nan, 0, 0}, {2, 0, 0}, {3, 0, 0}};
  AppDef_TheLeastSquares aLS(line3d(aQ), 1, 4, C1, C1, vec({0, 1.0 / 3, 2.0 / 3, 1}), 3);
  ASSERT_TRUE(aLS.IsDone());
  double aF, aE3, aE2;
  aLS.Error(aF, aE3, aE2);
  EXPECT_TRUE(std::isnan(aF));
  EXPECT_TRUE(std::isnan(aE3));
  EXPECT_FALSE(aE3 <= 1.0) << "a NaN error is never within a tolerance";
}

// Profile index of the normal matrix.
TEST(AppDef_LeastSquare, ProfileIndex)
{
  std::vector<double> aU;
  Poles               aQ;
  for (int i = 0; i <= 10; ++i)
  {
    aU.push_back(i / 10.0);
    aQ.push_back({double(i), std::sin(i), 0});
  }
  const AppDef_MultiLine aML = line3d(aQ);
  const IndexProbe aBez(aML, 1, 11, C0, C0, 4);
  EXPECT_EQ(aBez.Index(4), (std::vector<int>{1, 3, 6, 10}));
  EXPECT_EQ(aBez.KIndex()(5), 0);

  const TColStd_Array1OfReal    aK = knots({0, 0.25, 0.5, 0.75, 1});
  const TColStd_Array1OfInteger aM = mults({4, 1, 1, 1, 4});
  const IndexProbe              aFree(aML, aK, aM, 1, 11, C0, C0, 7);
  EXPECT_EQ(aFree.Index(7), (std::vector<int>{1, 3, 6, 10, 14, 18, 22}));
  const IndexProbe aPass(aML, aK, aM, 1, 11, C1, C1, 7);
  EXPECT_EQ(aPass.Index(5), (std::vector<int>{1, 3, 6, 10, 14}));

  // Degree 1 with the free poles starting after the first span.
  AppDef_MultiLine aTML = aML;
  setTangents(aTML, 1, {1, 1, 0}, {});
  const IndexProbe aLin(aTML, aK, mults({2, 1, 1, 1, 2}), 1, 11, C2, C0, 5);
  EXPECT_EQ(aLin.Index(3), (std::vector<int>{1, 3, 5}));
}

// Degree 1 cannot carry a curvature end: it is solved as a tangency end (no
// division by (d - 1) d, no profile overrun), reproducing a polyline.
TEST(AppDef_LeastSquare, DegreeOneLowersCurvature)
{
  const Poles aP = {{0, 0, 0}, {1, 1, 0}, {2, 0, 1}, {3, 2, 1}, {4, 1, 0}};
  const std::vector<double> aKn = {0, 0.25, 0.5, 0.75, 1};
  const std::vector<int>    aMu = {2, 1, 1, 1, 2};
  std::vector<double>       aU;
  for (int i = 0; i <= 16; ++i)
    aU.push_back(i / 16.0);
  AppDef_MultiLine aML = line3d(sampleBSpline(aP, 1, aKn, aMu, aU));
  math_Vector      aT(1, 3), aK(1, 3, 1.0);
  for (int c = 0; c < 3; ++c)
    aT(c + 1) = 2.0 * (aP[1][c] - aP[0][c]);
  setTangentCurvature3d(aML, 1, aT, aK);
  BSpline aLS(aML, knots(aKn), mults(aMu), 1, 17, C3, C0, vec(aU), 5);
  ASSERT_TRUE(aLS.IsDone());
  EXPECT_NEAR(aLS.FirstLambda(), 0.5, 1e-12);
  expectPoles(aLS.Poles(), aP, 1e-12);
  aLS.Perform(vec(aU), 0.5, 0.0);
  ASSERT_TRUE(aLS.IsDone());
  expectPoles(aLS.Poles(), aP, 1e-12);
}

// No free pole: never done, results raise; 2 free poles are fine.
TEST(AppDef_LeastSquare, NotReadyEngines)
{
  const Poles            aQ = {{0, 0, 0}, {1, 1, 0}, {2, 0, 0}};
  const math_Vector      aU = vec({0, 0.5, 1});
  AppDef_TheLeastSquares aTwo(line3d(aQ), 1, 3, C1, C1, aU, 2);
  EXPECT_FALSE(aTwo.IsDone());
  expectRaise<StdFail_NotDone>([&] { aTwo.BSplineValue(); }, "");
  expectRaise<StdFail_NotDone>([&] { aTwo.DerivativeFunctionMatrix(); }, "");
  aTwo.Perform(aU, 1.0, 1.0);
  EXPECT_FALSE(aTwo.IsDone());
  EXPECT_EQ(aTwo.Distance()(2, 1), 0.0);

  // Tangency kept at both ends of 4 poles leaves none free.
  AppDef_MultiLine aTML = line3d(aQ);
  setTangents(aTML, 1, {1, 1, 0}, {});
  setTangents(aTML, 3, {1, -1, 0}, {});
  AppDef_TheLeastSquares aTan(aTML, 1, 3, C2, C2, aU, 4);
  EXPECT_FALSE(aTan.IsDone());

  AppDef_TheLeastSquares aFree(line3d(aQ), 1, 3, C0, C0, aU, 2);
  ASSERT_TRUE(aFree.IsDone());
  // Line fit: poles (0, 1/3, 0) and (2, 1/3, 0).
  expectPoles(aFree.Poles(), {{0, 1.0 / 3, 0}, {2, 1.0 / 3, 0}}, 1e-12);
}

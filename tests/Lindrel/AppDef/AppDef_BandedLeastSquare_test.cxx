// The least-squares engine on many spans: its band of basis values, and its
// poles against the dense design matrix of every point and pole solved by
// Householder reflections here, for a table of degrees, multiplicities, end
// constraints and parameter orders; a fit of 20 000 points on 4 000 poles.
#include <AppDef_BSpParLeastSquareOfMyBSplGradientOfBSplineCompute.hxx>
#include <AppParCurves.hxx>

#include <math_Householder.hxx>
#include <math_IntegerVector.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "AppDef_LeastSquareTools.hxx"

using namespace appdef_ls_test;

namespace
{
typedef AppDef_BSpParLeastSquareOfMyBSplGradientOfBSplineCompute BSpline;

struct Fit
{
  int                 degree;
  std::vector<double> knots;
  std::vector<int>    mults;
  int                 nbPoles;
};

// theNbKnots knots over [0, 1], closer towards 0 when theUneven, inner
// multiplicity theMult, end multiplicity Degree + 1.
Fit fitOf(const int theDegree, const int theNbKnots, const int theMult, const bool theUneven)
{
  Fit aF{theDegree, {}, {}, 0};
  for (int k = 0; k < theNbKnots; ++k)
  {
    const double t = static_cast<double>(k) / (theNbKnots - 1);
    aF.knots.push_back(theUneven ? 0.5 * t * (1.0 + t) : t);
    aF.mults.push_back(k == 0 || k == theNbKnots - 1 ? theDegree + 1 : theMult);
  }
  int aSum = 0;
  for (int m : aF.mults)
    aSum += m;
  aF.nbPoles = aSum - theDegree - 1;
  return aF;
}

// Dense basis of every pole at every parameter, from the dense form of the
// basis evaluation.
math_Matrix denseBasis(const Fit& theF, const math_Vector& theU)
{
  const std::vector<double> aFlat = flatKnots(theF.knots, theF.mults);
  math_Vector               aK(1, static_cast<int>(aFlat.size()));
  for (size_t i = 0; i < aFlat.size(); ++i)
    aK(static_cast<int>(i) + 1) = aFlat[i];
  math_Matrix        aA(theU.Lower(), theU.Upper(), 1, theF.nbPoles), aDA(aA);
  math_IntegerVector anIndex(theU.Lower(), theU.Upper());
  AppParCurves::SplineFunction(theF.nbPoles, theF.degree, theU, aK, aA, aDA, anIndex);
  return aA;
}
} // namespace

TEST(AppDef_BandedLeastSquare, PolesMatchTheDenseSolve)
{
  struct Case
  {
    int                     degree, nbKnots, mult, nbPoints;
    bool                    uneven, shuffled;
    AppParCurves_Constraint cons;
  };
  const Case aCases[] = {
    {1, 12, 1, 60, false, false, C0},  {2, 20, 1, 150, true, false, C0}, {3, 40, 1, 400, false, false, C0},
    {3, 40, 2, 400, true, false, C0},  {5, 25, 3, 500, false, false, C0}, {8, 10, 6, 300, true, false, C0},
    {3, 30, 1, 300, false, true, C0},  {3, 40, 1, 400, true, false, C1}, {4, 30, 2, 350, false, true, C1},
    {3, 40, 1, 400, false, false, C2}, {6, 15, 4, 400, true, false, C2},
  };
  for (const Case& c : aCases)
  {
    const Fit aF = fitOf(c.degree, c.nbKnots, c.mult, c.uneven);
    // Parameters spread over [0, 1] (the ends included), in a scrambled
    // order when shuffled; the points a wavy 3D curve and a 2D curve.
    const int   n = c.nbPoints;
    math_Vector aU(1, n);
    for (int i = 1; i <= n; ++i)
    {
      const bool aMoved = c.shuffled && i > 1 && i < n;
      aU(i)             = (aMoved ? 1 + (i * 37) % (n - 2) : i - 1) / static_cast<double>(n - 1);
    }
    Poles aQ3, aQ2;
    for (int i = 1; i <= n; ++i)
    {
      const double t = aU(i);
      aQ3.push_back({t, 0.2 * std::sin(23.0 * t), 0.05 * std::cos(11.0 * t)});
      aQ2.push_back({std::cos(3.0 * t), t * t});
    }
    AppDef_MultiLine          aML = line3d2d(aQ3, aQ2);
    const std::vector<double> aT1 = {1.0, 4.0, 0.0}, aT1b = {0.0, 1.0}, aT2 = {1.0, -2.0, 0.5}, aT2b = {-1.0, 2.0};
    if (c.cons == C2)
    {
      setTangents(aML, 1, aT1, aT1b);
      setTangents(aML, n, aT2, aT2b);
    }
    BSpline aLS(aML, knots(aF.knots), mults(aF.mults), 1, n, c.cons, c.cons, aU, aF.nbPoles);
    ASSERT_TRUE(aLS.IsDone()) << c.degree << " " << c.nbKnots;
    ASSERT_EQ(aLS.FunctionMatrix().ColNumber(), c.degree + 1);

    // The dense system: one row per fitted point (and, with tangency ends,
    // per coordinate, the scales as two more unknowns).
    const math_Matrix aA = denseBasis(aF, aU);
    const int         P  = aF.nbPoles, C = 5;
    auto coord = [&](const int i, const int k) { return k < 3 ? aQ3[i - 1][k] : aQ2[i - 1][k - 3]; };
    std::vector<std::vector<double>> aWant(P + 1, std::vector<double>(C, 0.0));
    if (c.cons == C0)
    {
      math_Matrix aB(1, n, 1, C);
      for (int i = 1; i <= n; ++i)
        for (int k = 0; k < C; ++k)
          aB(i, k + 1) = coord(i, k);
      const math_Householder aH(aA, aB, 1e-20);
      ASSERT_TRUE(aH.IsDone());
      for (int j = 1; j <= P; ++j)
        for (int k = 0; k < C; ++k)
          aWant[j][k] = aH.AllValues()(j, k + 1);
    }
    else if (c.cons == C1)
    {
      math_Matrix aAr(1, n - 2, 1, P - 2), aB(1, n - 2, 1, C);
      for (int i = 2; i < n; ++i)
      {
        for (int j = 2; j < P; ++j)
          aAr(i - 1, j - 1) = aA(i, j);
        for (int k = 0; k < C; ++k)
          aB(i - 1, k + 1) = coord(i, k) - aA(i, 1) * coord(1, k) - aA(i, P) * coord(n, k);
      }
      const math_Householder aH(aAr, aB, 1e-20);
      ASSERT_TRUE(aH.IsDone());
      for (int k = 0; k < C; ++k)
      {
        aWant[1][k] = coord(1, k);
        aWant[P][k] = coord(n, k);
        for (int j = 2; j < P; ++j)
          aWant[j][k] = aH.AllValues()(j - 1, k + 1);
      }
    }
    else
    {
      // Poles 3 .. P - 2 of each coordinate, then the two scales.
      const int M = P - 4;
      auto      tangent = [&](const std::vector<double>& a, const std::vector<double>& b, const int k) {
        return k < 3 ? a[k] : b[k - 3];
      };
      math_Matrix aAr(1, (n - 2) * C, 1, M * C + 2, 0.0), aB(1, (n - 2) * C, 1, 1);
      for (int i = 2; i < n; ++i)
        for (int k = 0; k < C; ++k)
        {
          const int r = (i - 2) * C + k + 1;
          for (int j = 3; j <= P - 2; ++j)
            aAr(r, k * M + j - 2) = aA(i, j);
          aAr(r, M * C + 1) = aA(i, 2) * tangent(aT1, aT1b, k);
          aAr(r, M * C + 2) = -aA(i, P - 1) * tangent(aT2, aT2b, k);
          aB(r, 1) = coord(i, k) - (aA(i, 1) + aA(i, 2)) * coord(1, k) - (aA(i, P) + aA(i, P - 1)) * coord(n, k);
        }
      const math_Householder aH(aAr, aB, 1e-20);
      ASSERT_TRUE(aH.IsDone());
      const double l1 = aH.AllValues()(M * C + 1, 1), l2 = aH.AllValues()(M * C + 2, 1);
      EXPECT_NEAR(aLS.FirstLambda(), l1, 1e-9 * (1 + std::abs(l1)));
      EXPECT_NEAR(aLS.LastLambda(), l2, 1e-9 * (1 + std::abs(l2)));
      for (int k = 0; k < C; ++k)
      {
        aWant[1][k]     = coord(1, k);
        aWant[P][k]     = coord(n, k);
        aWant[2][k]     = coord(1, k) + l1 * tangent(aT1, aT1b, k);
        aWant[P - 1][k] = coord(n, k) - l2 * tangent(aT2, aT2b, k);
        for (int j = 3; j <= P - 2; ++j)
          aWant[j][k] = aH.AllValues()(k * M + j - 2, 1);
      }
    }
    double aWorst = 0.0;
    for (int j = 1; j <= P; ++j)
      for (int k = 0; k < C; ++k)
        aWorst = std::max(aWorst, std::abs(aLS.Poles()(j, k + 1) - aWant[j][k]));
    EXPECT_LT(aWorst, 1e-9) << "degree " << c.degree << ", " << c.nbKnots << " knots, constraint " << c.cons;
  }
}

// The band of basis values: column k of point i is basis function KIndex(i)
// + k, evaluated here by the recurrence on the degree; the bands sum to 1.
TEST(AppDef_BandedLeastSquare, FunctionMatrixHoldsTheSpanBasis)
{
  const Fit   aF = fitOf(3, 9, 2, true);
  const int   n  = 50;
  math_Vector aU(1, n);
  Poles       aQ;
  for (int i = 1; i <= n; ++i)
  {
    aU(i) = static_cast<double>(i - 1) / (n - 1);
    aQ.push_back({aU(i), aU(i) * aU(i), 0.0});
  }
  BSpline aLS(line3d(aQ), knots(aF.knots), mults(aF.mults), 1, n, C0, C0, aU, aF.nbPoles);
  ASSERT_TRUE(aLS.IsDone());
  const std::vector<double> aFlat = flatKnots(aF.knots, aF.mults);
  const math_Matrix&        aA    = aLS.FunctionMatrix();
  for (int i = 1; i <= n; ++i)
  {
    double aSum = 0.0;
    for (int k = 1; k <= 4; ++k)
    {
      EXPECT_NEAR(aA(i, k), bsplineBasis(aFlat, aLS.KIndex()(i) + k - 1, 3, aU(i)), 1e-13) << i << " " << k;
      aSum += aA(i, k);
    }
    EXPECT_NEAR(aSum, 1.0, 1e-14);
  }
}

// 20 000 points sampled from a cubic B-spline of 4 000 poles give its poles
// back: a dense design matrix of this size would take 640 MB per basis
// matrix and its reflections some 10^11 operations.
TEST(AppDef_BandedLeastSquare, LargeFitRecoversThePoles)
{
  const Fit   aF = fitOf(3, 3998, 1, false);
  const int   n  = 20000;
  math_Vector aU(1, n);
  for (int i = 1; i <= n; ++i)
    aU(i) = static_cast<double>(i - 1) / (n - 1);
  std::vector<std::vector<double>> aPoles(aF.nbPoles);
  for (int j = 0; j < aF.nbPoles; ++j)
    aPoles[j] = {0.01 * j, std::sin(0.3 * j), std::cos(0.17 * j)};
  // The points from the basis by the recurrence on the degree.
  const std::vector<double> aFlat = flatKnots(aF.knots, aF.mults);
  Poles                     aQ(n, std::vector<double>(3, 0.0));
  for (int i = 1; i <= n; ++i)
  {
    const double u = aU(i);
    // The span: the last flat knot index with knot <= u (the last span
    // closed on the right).
    int s = static_cast<int>(std::upper_bound(aFlat.begin(), aFlat.end(), u) - aFlat.begin()) - 1;
    s     = std::min(s, aF.nbPoles - 1);
    for (int j = std::max(0, s - 3); j <= s; ++j)
    {
      const double b = bsplineBasis(aFlat, j, 3, u);
      for (int c = 0; c < 3; ++c)
        aQ[i - 1][c] += b * aPoles[j][c];
    }
  }
  BSpline aLS(line3d(aQ), knots(aF.knots), mults(aF.mults), 1, n, C0, C0, aU, aF.nbPoles);
  ASSERT_TRUE(aLS.IsDone());
  double aWorst = 0.0;
  for (int j = 0; j < aF.nbPoles; ++j)
    for (int c = 0; c < 3; ++c)
      aWorst = std::max(aWorst, std::abs(aLS.Poles()(j + 1, c + 1) - aPoles[j][c]));
  EXPECT_LT(aWorst, 1e-9);
}

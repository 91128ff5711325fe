// Bernstein and B-spline basis matrices against the closed forms (binomial
// Bernstein polynomials, the Cox-de Boor recursion).
#include <AppParCurves.hxx>

#include <gtest/gtest.h>

#include <cmath>

namespace
{
double binom(const int n, const int k)
{
  double r = 1;
  for (int i = 1; i <= k; ++i)
    r = r * (n - k + i) / i;
  return r;
}

// Bernstein polynomial i (from 0) of degree d at t, and its derivatives.
double bern(const int i, const int d, const double t)
{
  if (i < 0 || i > d)
    return 0.0;
  return binom(d, i) * std::pow(t, i) * std::pow(1 - t, d - i);
}
double bern1(const int i, const int d, const double t)
{
  return d * (bern(i - 1, d - 1, t) - bern(i, d - 1, t));
}
double bern2(const int i, const int d, const double t)
{
  return d * (d - 1) * (bern(i - 2, d - 2, t) - 2 * bern(i - 1, d - 2, t) + bern(i, d - 2, t));
}

// Cox-de Boor: B-spline j (from 0) of degree p on the knots t at u, the
// last span closed on the right.
double coxDeBoor(const std::vector<double>& t, const int j, const int p, const double u)
{
  if (p == 0)
  {
    const bool aLast = u == t.back() && t[j + 1] == t.back() && t[j] < t[j + 1];
    return (t[j] <= u && u < t[j + 1]) || aLast ? 1.0 : 0.0;
  }
  double r = 0;
  if (t[j + p] > t[j])
    r += (u - t[j]) / (t[j + p] - t[j]) * coxDeBoor(t, j, p - 1, u);
  if (t[j + p + 1] > t[j + 1])
    r += (t[j + p + 1] - u) / (t[j + p + 1] - t[j + 1]) * coxDeBoor(t, j + 1, p - 1, u);
  return r;
}
} // namespace

TEST(AppParCurves, BernsteinRows)
{
  struct Case
  {
    int                 nbPoles;
    double              t;
    std::vector<double> a, da;
  };
  const Case aCases[] = {{2, 0.3, {0.7, 0.3}, {-1, 1}},
                         {4, 0.0, {1, 0, 0, 0}, {-3, 3, 0, 0}},
                         {4, 1.0, {0, 0, 0, 1}, {0, 0, -3, 3}}};
  for (const Case& c : aCases)
  {
    math_Vector U(1, 1, c.t);
    math_Matrix A(1, 1, 1, c.nbPoles), DA(1, 1, 1, c.nbPoles);
    AppParCurves::Bernstein(c.nbPoles, U, A, DA);
    for (int k = 1; k <= c.nbPoles; ++k)
    {
      EXPECT_NEAR(A(1, k), c.a[k - 1], 1e-15);
      EXPECT_NEAR(DA(1, k), c.da[k - 1], 1e-14);
    }
  }

  // Degree 7 at several parameters, rows from 3: the closed forms, rows of A
  // summing to 1 and of DA to 0; BernsteinMatrix gives the same A.
  math_Vector U(3, 6);
  U(3) = 0.0, U(4) = 0.17, U(5) = 0.5, U(6) = 0.93;
  math_Matrix A(3, 6, 1, 8), DA(3, 6, 1, 8), A2(3, 6, 1, 8);
  AppParCurves::Bernstein(8, U, A, DA);
  AppParCurves::BernsteinMatrix(8, U, A2);
  for (int i = 3; i <= 6; ++i)
  {
    double s = 0, ds = 0;
    for (int k = 1; k <= 8; ++k)
    {
      EXPECT_NEAR(A(i, k), bern(k - 1, 7, U(i)), 1e-14);
      EXPECT_NEAR(DA(i, k), bern1(k - 1, 7, U(i)), 1e-13);
      EXPECT_EQ(A2(i, k), A(i, k));
      s += A(i, k);
      ds += DA(i, k);
    }
    EXPECT_NEAR(s, 1.0, 1e-15);
    EXPECT_NEAR(ds, 0.0, 1e-13);
  }
}

TEST(AppParCurves, SecondDerivativeBernstein)
{
  math_Vector V2(1, 2), V3(1, 3), V4(1, 4);
  AppParCurves::SecondDerivativeBernstein(0.4, V2);
  EXPECT_EQ(V2(1), 0.0);
  EXPECT_EQ(V2(2), 0.0);
  AppParCurves::SecondDerivativeBernstein(0.9, V3);
  EXPECT_EQ(V3(1), 2.0);
  EXPECT_EQ(V3(2), -4.0);
  EXPECT_EQ(V3(3), 2.0);
  AppParCurves::SecondDerivativeBernstein(0.0, V4);
  const double e4[] = {6, -12, 6, 0};
  for (int j = 1; j <= 4; ++j)
    EXPECT_NEAR(V4(j), e4[j - 1], 1e-14);

  // Degree 6, written from index 1 whatever the lower bound.
  math_Vector V(0, 6);
  for (const double t : {0.0, 0.3, 0.77, 1.0})
  {
    AppParCurves::SecondDerivativeBernstein(t, V);
    for (int j = 1; j <= 7; ++j)
      EXPECT_NEAR(V(j - 1), bern2(j - 1, 6, t), 1e-12) << t << " " << j;
  }
}

TEST(AppParCurves, SplineFunction)
{
  const std::vector<double> t = {0, 0, 0, 0, 0.3, 0.6, 1, 1, 1, 1};
  math_Vector               aFlat(1, 10);
  for (int i = 1; i <= 10; ++i)
    aFlat(i) = t[i - 1];
  const double       u[] = {0.1, 0.45, 0.8, 1.0, 0.0, 0.3};
  const int          anIndex[] = {0, 1, 2, 2, 0, 1};
  math_Vector        aPar(1, 6);
  for (int i = 1; i <= 6; ++i)
    aPar(i) = u[i - 1];
  math_Matrix        A(1, 6, 1, 6, -7.0), DA(1, 6, 1, 6, -7.0);
  math_IntegerVector anIdx(1, 6);
  AppParCurves::SplineFunction(6, 3, aPar, aFlat, A, DA, anIdx);
  for (int i = 1; i <= 6; ++i)
  {
    EXPECT_EQ(anIdx(i), anIndex[i - 1]) << u[i - 1];
    double s = 0;
    for (int j = 1; j <= 6; ++j)
    {
      const bool inSpan = j > anIdx(i) && j <= anIdx(i) + 4;
      if (!inSpan)
      {
        EXPECT_EQ(A(i, j), 0.0);
        EXPECT_EQ(DA(i, j), 0.0);
      }
      EXPECT_NEAR(A(i, j), coxDeBoor(t, j - 1, 3, u[i - 1]), 1e-14);
      // The derivative by the differences of the degree-2 functions.
      const double aD = 3 * ((t[j + 2] > t[j - 1] ? coxDeBoor(t, j - 1, 2, u[i - 1]) / (t[j + 2] - t[j - 1]) : 0) -
                             (t[j + 3] > t[j] ? coxDeBoor(t, j, 2, u[i - 1]) / (t[j + 3] - t[j]) : 0));
      if (u[i - 1] < 1.0)
      {
        EXPECT_NEAR(DA(i, j), aD, 1e-12) << u[i - 1] << " " << j;
      }
      s += A(i, j);
    }
    EXPECT_NEAR(s, 1.0, 1e-15);
  }
  EXPECT_NEAR(A(4, 6), 1.0, 1e-15);
}

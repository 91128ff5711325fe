// Power coefficients over an interval to Bernstein poles: accuracy when the
// coefficients are large and cancel, against closed forms.
#include <Convert_CompPolynomialToPoles.hxx>
#include <Convert_PolynomialSpans.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{
// Power coefficients of the Chebyshev polynomial T_n (integers, exact).
std::vector<double> chebyshev(const int n)
{
  std::vector<double> aPrev{1.0}, aCur{0.0, 1.0};
  if (n == 0)
    return aPrev;
  for (int m = 1; m < n; ++m)
  {
    std::vector<double> aNext(aCur.size() + 1, 0.0);
    for (size_t i = 0; i < aCur.size(); ++i)
      aNext[i + 1] += 2.0 * aCur[i];
    for (size_t i = 0; i < aPrev.size(); ++i)
      aNext[i] -= aPrev[i];
    aPrev.swap(aCur);
    aCur.swap(aNext);
  }
  return aCur;
}

long double binomial(const int n, const int k)
{
  long double r = 1.0L;
  for (int j = 1; j <= k; ++j)
    r = r * (n - k + j) / j;
  return r;
}

// The clamped B-spline of one coordinate (flat knots) at u by de Boor, in
// long double: the poles of T_25 over [-1, 1] reach 2.3e7, so that a double
// evaluation alone would be off by some 1e-10.
long double deBoor(const int p, const std::vector<double>& t, const std::vector<double>& poles, const long double u)
{
  const int n = static_cast<int>(poles.size());
  int       l = p;
  while (l < n - 1 && !(u < t[static_cast<size_t>(l) + 1]))
    ++l;
  std::vector<long double> d(static_cast<size_t>(p) + 1);
  for (int j = 0; j <= p; ++j)
    d[static_cast<size_t>(j)] = poles[static_cast<size_t>(l - p + j)];
  for (int r = 1; r <= p; ++r)
    for (int j = p; j >= r; --j)
    {
      const int         i = l - p + j;
      const long double a = (u - t[static_cast<size_t>(i)])
                            / (static_cast<long double>(t[static_cast<size_t>(i + p + 1 - r)]) - t[static_cast<size_t>(i)]);
      d[static_cast<size_t>(j)] = (1 - a) * d[static_cast<size_t>(j) - 1] + a * d[static_cast<size_t>(j)];
    }
  return d[static_cast<size_t>(p)];
}
} // namespace

TEST(Convert_CompPolynomialToPoles, ChebyshevPolynomialsOfHighDegreeStayAccurate)
{
  // T_n over [-1, 1] written t = 2 s - 1 in the Bernstein basis of s:
  // T_n = Re (sqrt(s) + i sqrt(1 - s))^(2n), whence the poles
  //   b_i = (-1)^(n - i) C(2n, 2i) / C(n, i).
  // One piece over [-1, 1] mapped onto [0, 2]; then T_n cut at 0 into two
  // pieces (the same coefficients over [-1, 0] and [0, 1]) joined C2.
  for (const int n : {10, 14, 18, 25})
  {
    SCOPED_TRACE(n);
    const std::vector<double> c = chebyshev(n);
    TColStd_Array1OfReal      coef(1, n + 1);
    for (int k = 0; k <= n; ++k)
      coef(k + 1) = c[static_cast<size_t>(k)];
    TColStd_Array1OfReal poly(1, 2), trueI(1, 2);
    poly(1)  = -1.0;
    poly(2)  = 1.0;
    trueI(1) = 0.0;
    trueI(2) = 2.0;
    const Convert_CompPolynomialToPoles one(1, n, n, coef, poly, trueI);
    ASSERT_TRUE(one.IsDone());
    ASSERT_EQ(one.Degree(), n);
    Handle(TColStd_HArray2OfReal) P;
    one.Poles(P);
    ASSERT_EQ(P->ColLength(), n + 1);
    std::vector<double> poles, flat;
    for (int i = 0; i <= n; ++i)
    {
      const long double b = ((n - i) % 2 != 0 ? -1 : 1) * binomial(2 * n, 2 * i) / binomial(n, i);
      EXPECT_LE(std::fabs(static_cast<long double>(P->Value(i + 1, 1)) - b), 4e-16L * std::fabs(b)) << i;
      poles.push_back(P->Value(i + 1, 1));
    }
    flat.assign(static_cast<size_t>(n) + 1, 0.0);
    flat.insert(flat.end(), static_cast<size_t>(n) + 1, 2.0);
    double aMaxErr = 0.0;
    for (int j = 0; j <= 2000; ++j)
    {
      const long double u = 2.0L * j / 2000;
      const long double x = u - 1;
      aMaxErr = std::fmax(aMaxErr, static_cast<double>(std::fabs(deBoor(n, flat, poles, u) - std::cos(n * std::acos(x)))));
    }
    EXPECT_LE(aMaxErr, 1e-10);

    // Two pieces.
    Handle(TColStd_HArray1OfInteger) counts = new TColStd_HArray1OfInteger(1, 2, n + 1);
    Handle(TColStd_HArray1OfReal)    coef2  = new TColStd_HArray1OfReal(1, 2 * (n + 1));
    for (int k = 0; k < 2 * (n + 1); ++k)
      coef2->SetValue(k + 1, c[static_cast<size_t>(k % (n + 1))]);
    Handle(TColStd_HArray2OfReal) poly2 = new TColStd_HArray2OfReal(1, 2, 1, 2);
    poly2->SetValue(1, 1, -1.0);
    poly2->SetValue(1, 2, 0.0);
    poly2->SetValue(2, 1, 0.0);
    poly2->SetValue(2, 2, 1.0);
    Handle(TColStd_HArray1OfReal) true2 = new TColStd_HArray1OfReal(1, 3);
    true2->SetValue(1, -1.0);
    true2->SetValue(2, 0.0);
    true2->SetValue(3, 1.0);
    const Convert_CompPolynomialToPoles two(2, 2, 1, n, counts, coef2, poly2, true2);
    ASSERT_TRUE(two.IsDone());
    two.Poles(P);
    ASSERT_EQ(P->ColLength(), 2 * n - 1);
    poles.clear();
    for (int i = 1; i <= 2 * n - 1; ++i)
      poles.push_back(P->Value(i, 1));
    flat.assign(static_cast<size_t>(n) + 1, -1.0);
    flat.insert(flat.end(), static_cast<size_t>(n) - 2, 0.0);
    flat.insert(flat.end(), static_cast<size_t>(n) + 1, 1.0);
    aMaxErr = 0.0;
    for (int j = 0; j <= 2000; ++j)
    {
      const long double x = -1.0L + 2.0L * j / 2000;
      aMaxErr = std::fmax(aMaxErr, static_cast<double>(std::fabs(deBoor(n, flat, poles, x) - std::cos(n * std::acos(x)))));
    }
    EXPECT_LE(aMaxErr, 1e-10);
  }
}

TEST(Convert_PolynomialSpans, PowerToBezierOverAnInterval)
{
  // (t - c)^n over [a, b]: the pole i is the blossom (a - c)^(n - i) (b - c)^i.
  // Exact data; coefficient k of the second coordinate is twice the first.
  struct Case
  {
    double a, b, c;
    int    n;
  };
  for (const Case& k : {Case{2.0, 3.0, 2.5, 10}, Case{1.0, -1.0, 0.25, 12}, Case{-1.0, 1.0, 1.0, 0}, Case{0.0, 8.0, 6.0, 9}})
  {
    SCOPED_TRACE(testing::Message() << k.a << " " << k.b << " " << k.c << " " << k.n);
    std::vector<double> data(2 * (static_cast<size_t>(k.n) + 1));
    for (int j = 0; j <= k.n; ++j)
    {
      // C(n, j) (-c)^(n - j)
      double v = static_cast<double>(binomial(k.n, j));
      for (int r = j; r < k.n; ++r)
        v *= -k.c;
      data[2 * static_cast<size_t>(j)]     = v;
      data[2 * static_cast<size_t>(j) + 1] = 2 * v;
    }
    Convert_PolynomialSpans::PowerToBezier(k.n, 2, data.data(), k.a, k.b);
    for (int i = 0; i <= k.n; ++i)
    {
      const double e = std::pow(k.a - k.c, k.n - i) * std::pow(k.b - k.c, i);
      EXPECT_DOUBLE_EQ(data[2 * static_cast<size_t>(i)], e) << i;
      EXPECT_DOUBLE_EQ(data[2 * static_cast<size_t>(i) + 1], 2 * e) << i;
    }
  }
}

// The basis values of one span against the Cox-de Boor recursion, at every
// degree the curves and surfaces use most (the cubic has a path of its
// own), inside spans, at knots and on close knots.
#include "BSplineReference.hxx"

#include <BSplCLib_LocalBasis.hxx>

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(BSplCLib_LocalBasis, ValuesMatchTheRecursionAtEveryDegree)
{
  for (int p = 1; p <= 6; ++p)
  {
    SCOPED_TRACE("degree " + std::to_string(p));
    // Clamped flat knots on [0, 2.5] with uneven spans, two of them close.
    std::vector<double> t(size_t(p + 1), 0.0);
    for (const double k : {0.3, 0.35, 0.8, 1.7, 2.0})
      t.push_back(k);
    t.insert(t.end(), size_t(p + 1), 2.5);
    const int aNbPoles = int(t.size()) - p - 1;
    std::vector<double> aParams;
    for (int k = 0; k <= 250; ++k)
      aParams.push_back(0.01 * k);
    for (const double k : {0.3, 0.35, 0.8, 1.7, 2.0, 0.3000001, 0.3499999})
      aParams.push_back(k);
    for (const double u : aParams)
    {
      const int s = BSplCLib_LocalBasis::LocateSpan(t.data(), p, aNbPoles - 1, u);
      double    N[BSplCLib_LocalBasis::MaxDegree + 1];
      BSplCLib_LocalBasis::Values(u, p, t.data() + s - p + 1, N);
      double aSum = 0.0;
      for (int r = 0; r <= p; ++r)
      {
        EXPECT_NEAR(N[r], ref::Basis(t, s - p + r, p, 0, u), 1e-14) << "u = " << u << ", function " << r;
        aSum += N[r];
      }
      EXPECT_NEAR(aSum, 1.0, 1e-14) << "u = " << u;
    }
  }
}

// On uniform knots the cubic's four functions are the closed forms
// (1 - x)^3 / 6, (3x^3 - 6x^2 + 4) / 6, (-3x^3 + 3x^2 + 3x + 1) / 6 and
// x^3 / 6 of the place x in the span.
TEST(BSplCLib_LocalBasis, CubicOnUniformKnotsIsTheClosedForm)
{
  const double aLK[6] = {-2.0, -1.0, 0.0, 1.0, 2.0, 3.0};
  for (int k = 0; k <= 20; ++k)
  {
    const double x = 0.05 * k;
    double       N[4];
    BSplCLib_LocalBasis::Values(x, 3, aLK, N);
    const double aWant[4] = {(1 - x) * (1 - x) * (1 - x) / 6, (3 * x * x * x - 6 * x * x + 4) / 6,
                             (-3 * x * x * x + 3 * x * x + 3 * x + 1) / 6, x * x * x / 6};
    for (int r = 0; r < 4; ++r)
      EXPECT_NEAR(N[r], aWant[r], 1e-15) << "x = " << x << ", function " << r;
  }
}

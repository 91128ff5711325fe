// The maxima table of the Jacobi interior functions, against point-by-point
// evaluation.
#include <PLib_JacobiPolynomial.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

TEST(PLib_JacobiPolynomial, MaxValueIsTheSampledMaximumRaisedByATenthOfAPercent)
{
  // MaxValue(k) is max |F_k| over the 4001 samples -1 + 2 s / 4000, times
  // 1.001, whatever the work degree; it falls short of the true maximum
  // (found on a 10 times finer grid) by less than 0.03%: with constraint
  // order 0 the sampled maximum of F_28 misses its peak by 0.12%.
  for (int n = 0; n <= 2; ++n)
  {
    SCOPED_TRACE(n);
    const int                   W = 30;
    const PLib_JacobiPolynomial J(W, n);
    const int                   f = J.FirstIndex();
    std::vector<double>         v(static_cast<size_t>(W - f) + 1), coarse(v.size(), 0.0), fine(v.size(), 0.0);
    double* const               tab[4] = {v.data(), nullptr, nullptr, nullptr};
    const int                   aFine  = 10;
    for (int s = 0; s <= 4000 * aFine; ++s)
    {
      const bool onCoarse = s % aFine == 0;
      J.Evaluate(onCoarse ? -1.0 + 2.0 * (s / aFine) / 4000 : -1.0 + 2.0 * s / (4000 * aFine), 0, tab, 0);
      for (size_t i = 0; i < v.size(); ++i)
      {
        fine[i] = std::fmax(fine[i], std::fabs(v[i]));
        if (onCoarse)
          coarse[i] = std::fmax(coarse[i], std::fabs(v[i]));
      }
    }
    for (int k = f; k <= W; ++k)
    {
      SCOPED_TRACE(k);
      const double m = J.MaxValue(k);
      EXPECT_NEAR(m, 1.001 * coarse[static_cast<size_t>(k - f)], 1e-12 * m);
      EXPECT_EQ(PLib_JacobiPolynomial(k, n).MaxValue(k), m);
      EXPECT_GE(m, 0.9997 * fine[static_cast<size_t>(k - f)]);
    }
  }
}

// Quadrature and basis tables of the numeric core.

#include <AdvApp2Var_ApproxF2var.hxx>
#include <AdvApp2Var_MathBase.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

typedef AdvApp2Var_ApproxF2var AF;

TEST(AdvApp2Var_ApproxF2var_Tables, GaussTablesAcceptOnlyTheirRulesOrdersAndDegrees)
{
  struct Case
  {
    int M, N, q, code;
  };
  const Case aCases[] = {{6, 8, 2, 0}, {7, 8, 2, 0}, {8, 8, 2, 31}, {5, 8, 2, 31}, {6, 9, 2, 11},
                         {6, 8, 3, 21}, {6, 8, -2, 21}, {60, 61, -1, 0}, {20, 61, 2, 0}};
  for (const Case& aCase : aCases)
  {
    std::vector<double> G(static_cast<std::size_t>((aCase.N / 2 + 1) * (aCase.M + 1)), 42.0);
    int                 aCode = -1;
    AF::mmapptt_(&aCase.M, &aCase.N, &aCase.q, G.data(), &aCode);
    EXPECT_EQ(aCode, aCase.code) << aCase.M << " " << aCase.N << " " << aCase.q;
    if (aCase.code != 0)
    {
      EXPECT_EQ(G[1], 42.0);
    }
    else
    {
      // Even N: row 0 untouched.
      EXPECT_EQ(G[0], aCase.N % 2 == 0 ? 42.0 : G[0]);
    }
  }

  // N = 15, q = -1: row 0 is w0 / sqrt 2 for k = 0 and 0 for k = 1; the
  // quadrature of B_0 B_2 over the full rule vanishes (orthogonality).
  const int M = 14, N = 15, q = -1;
  double    G[8 * 15];
  int       aCode = 0;
  AF::mmapptt_(&M, &N, &q, G, &aCode);
  EXPECT_NEAR(G[0], 0.14324444858641333, 1e-16);
  EXPECT_EQ(G[8], 0.0);
  double aRoots[15], aDummy[15];
  int    n15 = 15;
  AF::mma2roo_(&n15, &n15, aRoots, aDummy);
  EXPECT_EQ(aRoots[7], 0.0);
  EXPECT_EQ(aRoots[0], -aRoots[14]);
  // Sum over nodes of w B_0 B_2 with B_k = G(i, k) / w_i: use B_0 = 1 / sqrt 2.
  double aSum = G[0 + 8 * 2] / std::sqrt(2.0);
  for (int i = 1; i <= 7; ++i)
  {
    aSum += 2.0 * G[i + 8 * 2] / std::sqrt(2.0);
  }
  EXPECT_NEAR(aSum, 0.0, 1e-15);
  // And the weight sum of B_2^2 = 1 needs B_2 itself: B_2(t) = sqrt(5/2) P_2(t).
  for (int i = 1; i <= 7; ++i)
  {
    const double t  = aRoots[7 + i];
    const double b2 = std::sqrt(2.5) * 0.5 * (3.0 * t * t - 1.0);
    const double b0 = 1.0 / std::sqrt(2.0);
    EXPECT_NEAR(G[i + 8 * 2] / G[i], b2 / b0, 1e-13);
  }
}

TEST(AdvApp2Var_ApproxF2var_Tables, MaximaAndHermiteTables)
{
  const int M = 10, q = -1, q1 = 1, aThree = 3;
  double    X[11];
  AF::mma2jmx_(&M, &q, X);
  for (int k = 0; k <= 8; ++k)
  {
    EXPECT_DOUBLE_EQ(X[k], std::sqrt((2.0 * k + 1.0) / 2.0));
  }
  AF::mma2jmx_(&M, &q1, X);
  EXPECT_NEAR(X[0], 1.109265, 5e-7);
  double aGuard[4] = {7, 7, 7, 7};
  AF::mma2jmx_(&M, &aThree, aGuard);
  EXPECT_EQ(aGuard[0], 7.0);

  struct Case
  {
    int    q;
    double columns[4][4];
  };
  const Case aCases[] = {
    {0, {{0.5, -0.5}, {0.5, 0.5}}},
    {1, {{0.5, -0.75, 0, 0.25}, {0.5, 0.75, 0, -0.25}, {0.25, -0.25, -0.25, 0.25}, {-0.25, -0.25, 0.25, 0.25}}}};
  for (const Case& aCase : aCases)
  {
    const int c = 2 * aCase.q + 2;
    double    H[36];
    int       aCode = -1;
    AF::mma1her_(&aCase.q, H, &aCode);
    EXPECT_EQ(aCode, 0);
    for (int col = 0; col < c; ++col)
    {
      for (int m = 0; m < c; ++m)
      {
        EXPECT_NEAR(H[m + c * col], aCase.columns[col][m], 1e-15) << aCase.q << " " << col << " " << m;
      }
    }
  }
  // q = 2: first columns start (1/2, -15/16, 0, 5/8, 0, -3/16) and the mirror.
  const int q2 = 2;
  double    H[36];
  int       aCode = -1;
  AF::mma1her_(&q2, H, &aCode);
  const double aFirst[6] = {0.5, -15.0 / 16.0, 0, 5.0 / 8.0, 0, -3.0 / 16.0};
  for (int m = 0; m < 6; ++m)
  {
    EXPECT_NEAR(H[m], aFirst[m], 1e-15);
    EXPECT_NEAR(H[6 + m], m % 2 == 0 ? aFirst[m] : -aFirst[m], 1e-15);
  }
  for (int aBad : {-1, 3})
  {
    AF::mma1her_(&aBad, H, &aCode);
    EXPECT_EQ(aCode, 1);
  }
}

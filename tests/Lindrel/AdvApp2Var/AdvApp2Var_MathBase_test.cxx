// Base routines and linear systems of the numeric core.

#include <AdvApp2Var_MathBase.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

typedef AdvApp2Var_MathBase MB;

TEST(AdvApp2Var_MathBase, NormsPowersAndUnitVectors)
{
  int    aTwo = 2, aThree = 3;
  double a34[2] = {3.0, 4.0}, aSmall[2] = {0.3, 0.4}, aHuge[2] = {1e200, 1e200};
  EXPECT_DOUBLE_EQ(MB::mzsnorm_(&aTwo, a34), 5.0);
  EXPECT_DOUBLE_EQ(MB::mzsnorm_(&aTwo, aSmall), 0.5);
  EXPECT_NEAR(MB::mzsnorm_(&aTwo, aHuge) / 1e200, std::sqrt(2.0), 1e-15);
  double aDist = 0.0, aP[3] = {1.0, 2.0, 3.0}, aQ[3] = {4.0, 6.0, 3.0};
  MB::mdsptpt_(&aThree, aP, aQ, &aDist);
  EXPECT_DOUBLE_EQ(aDist, 5.0);

  double x = 2.0;
  int    e = -3, aZero = 0, aThirteen = 13, b = 2;
  EXPECT_DOUBLE_EQ(MB::pow__di(&x, &e), 0.125);
  EXPECT_DOUBLE_EQ(MB::pow__di(&x, &aZero), 1.0);
  EXPECT_EQ(MB::pow__ii(&b, &aThirteen), 8192);

  double v[3] = {0.0, 5e-10, 3.0}, u[3], anEps = 0.0;
  int    aCode = -1;
  MB::mmunivt_(&aThree, v, u, &anEps, &aCode);
  EXPECT_EQ(aCode, 0);
  EXPECT_EQ(u[0], 0.0);
  EXPECT_EQ(u[1], 0.0);
  EXPECT_EQ(u[2], 1.0);
  double aNull[3] = {0.0, 0.0, 0.0};
  MB::mmunivt_(&aThree, aNull, u, &anEps, &aCode);
  EXPECT_EQ(aCode, 101);
  EXPECT_EQ(u[2], 0.0);

  // Non-collinear vectors.
  struct Case
  {
    double v[3];
    double w[3];
  };
  const Case aCases[] = {{{1.0, 0.0, 0.0}, {2.0, 1.0, 0.0}}, {{2.0, 2.0, 2.0}, {3.0, 2.0, 2.0}}};
  for (const Case& aCase : aCases)
  {
    double aV[3] = {aCase.v[0], aCase.v[1], aCase.v[2]}, aW[3] = {0.0, 0.0, 0.0};
    MB::mmvncol_(&aThree, aV, aW, &aCode);
    EXPECT_EQ(aCode, 0);
    for (int i = 0; i < 3; ++i)
    {
      EXPECT_EQ(aW[i], aCase.w[i]);
    }
  }
  int aFour = 4;
  MB::mmvncol_(&aFour, v, u, &aCode);
  EXPECT_EQ(aCode, 1);
}

TEST(AdvApp2Var_MathBase, PackingAndSpreadingInPlaceAreInverse)
{
  // A 4 x 3 x 2 array holding the value i + 10 j + 100 k at (i, j, k) is
  // packed in place to 2 x 2 x 2, then spread back to 4 x 3 x 2.
  std::vector<double> aData(24);
  for (int k = 0; k < 2; ++k)
    for (int j = 0; j < 3; ++j)
      for (int i = 0; i < 4; ++i)
        aData[i + 4 * (j + 3 * k)] = i + 10 * j + 100 * k;
  int L1 = 4, M1 = 3, K1 = 2, K2 = 2, N = 2, anUnused = 0;
  MB::mmfmca9_(&L1, &M1, &anUnused, &K1, &K2, &N, aData.data(), aData.data());
  for (int k = 0; k < 2; ++k)
    for (int j = 0; j < 2; ++j)
      for (int i = 0; i < 2; ++i)
        EXPECT_EQ(aData[i + 2 * (j + 2 * k)], i + 10 * j + 100 * k);
  MB::mmfmca8_(&K1, &K2, &N, &L1, &M1, &anUnused, aData.data(), aData.data());
  for (int k = 0; k < 2; ++k)
    for (int j = 0; j < 2; ++j)
      for (int i = 0; i < 2; ++i)
        EXPECT_EQ(aData[i + 4 * (j + 3 * k)], i + 10 * j + 100 * k);

  // Even and odd powers of 0 + 1 t + 2 t^2 + 3 t^3 + 4 t^4.
  double aCoeff[5] = {0, 1, 2, 3, 4}, aSplit[6] = {-1, -1, -1, -1, -1, -1};
  int    aOne = 1, aFive = 5;
  MB::mmapcmp_(&aOne, &aFive, &aFive, aCoeff, aSplit);
  const double anExpected[6] = {0, 2, 4, 1, 3, -1};
  for (int i = 0; i < 6; ++i)
  {
    EXPECT_EQ(aSplit[i], anExpected[i]);
  }

  // Dimension-major to coefficient-major; a bad direction moves nothing.
  double c1[6] = {1, 2, 3, 4, 5, 6}, c2[6] = {0, 0, 0, 0, 0, 0};
  int    aDir = 1, L = 2, M = 3, K = 3, aCode = 0;
  MB::mmfmcb5_(&aDir, &L, &M, c1, &K, &M, &L, c2, &aCode);
  EXPECT_EQ(aCode, 0);
  const double aTransposed[6] = {1, 3, 5, 2, 4, 6};
  for (int i = 0; i < 6; ++i)
  {
    EXPECT_EQ(c2[i], aTransposed[i]);
  }
  double c3[6] = {0, 0, 0, 0, 0, 0};
  aDir         = 0;
  MB::mmfmcb5_(&aDir, &L, &M, c1, &K, &M, &L, c3, &aCode);
  EXPECT_EQ(aCode, 3164);
  EXPECT_EQ(c3[0], 0.0);
}

TEST(AdvApp2Var_MathBase, TransposeRefusesTooSmallTargetWithoutWriting)
{
  // 2 x 3 table into a target of leading dimension 2 < 3 columns: refused
  // before anything is written (the target has room for 2 x 2 only).
  double t1[6] = {1, 2, 3, 4, 5, 6};
  std::vector<double> t2(4, -7.0);
  int L1 = 2, I1 = 2, J1 = 3, L2 = 2, I2 = 0, J2 = 0, aCode = 0;
  MB::mmfmtb1_(&L1, t1, &I1, &J1, &L2, t2.data(), &I2, &J2, &aCode);
  EXPECT_EQ(aCode, 1);
  for (double aValue : t2)
  {
    EXPECT_EQ(aValue, -7.0);
  }
  // In place with room: t(2, 3) becomes t(3, 2).
  std::vector<double> t(9, 0.0);
  for (int i = 0; i < 6; ++i)
  {
    t[i] = t1[i];
  }
  L2 = 3;
  MB::mmfmtb1_(&L1, t.data(), &I1, &J1, &L2, t.data(), &I2, &J2, &aCode);
  EXPECT_EQ(aCode, 0);
  EXPECT_EQ(I2, 3);
  EXPECT_EQ(J2, 2);
  const double anExpected[6] = {1, 3, 5, 2, 4, 6};
  for (int i = 0; i < 6; ++i)
  {
    EXPECT_EQ(t[i], anExpected[i]);
  }
}

TEST(AdvApp2Var_MathBase, SortsInsertionAndIntervalSearch)
{
  // Columns (key, tag): keys 3, 1, 2, 1.
  double t[8] = {3, 0, 1, 1, 2, 2, 1, 3};
  double s[8] = {3, 0, 1, 1, 2, 2, 1, 3};
  int    m = 4, r = 2, aKey = 1;
  MB::mmbulld_(&m, &r, t, &aKey);
  const double aStable[8] = {1, 1, 1, 3, 2, 2, 3, 0};
  for (int i = 0; i < 8; ++i)
  {
    EXPECT_EQ(t[i], aStable[i]);
  }
  MB::mvsheld_(&m, &r, s, &aKey);
  for (int j = 0; j < 3; ++j)
  {
    EXPECT_LE(s[2 * j], s[2 * j + 2]);
  }

  // Lines (1, 2), (1, 7) in a table of 4; insert (1, 5), then (1, 5) again.
  double aLines[8] = {1, 2, 1, 7, 0, 0, 0, 0}, aNew[2] = {1, 5}, anUnused = 0;
  int    aRows = 2, aMax = 4, aCols = 2, aCount = 2, aCode = -1;
  MB::mminltt_(&aRows, &aMax, aLines, &aCols, &aCount, aNew, &anUnused, &aCode);
  EXPECT_EQ(aCode, 0);
  EXPECT_EQ(aCount, 3);
  const double anInserted[6] = {1, 2, 1, 5, 1, 7};
  for (int i = 0; i < 6; ++i)
  {
    EXPECT_EQ(aLines[i], anInserted[i]);
  }
  MB::mminltt_(&aRows, &aMax, aLines, &aCols, &aCount, aNew, &anUnused, &aCode);
  EXPECT_EQ(aCode, 0);
  EXPECT_EQ(aCount, 3);

  // Interval search: the end of the table, outside, and a single value
  // (refused at once: a bisection on one value would never end).
  double aTab[4] = {0.0, 1.0, 2.0, 3.0}, x = 3.0, anEps = 1e-12;
  int    n = 4, anIndex = 0, aKind = 0;
  MB::mmsrre2_(&x, &n, aTab, &anEps, &anIndex, &aKind, &aCode);
  EXPECT_EQ(aCode, 0);
  EXPECT_EQ(anIndex, 3);
  EXPECT_EQ(aKind, 2);
  x = 1.5;
  MB::mmsrre2_(&x, &n, aTab, &anEps, &anIndex, &aKind, &aCode);
  EXPECT_EQ(anIndex, 2);
  EXPECT_EQ(aKind, 0);
  x = 4.0;
  MB::mmsrre2_(&x, &n, aTab, &anEps, &anIndex, &aKind, &aCode);
  EXPECT_EQ(aCode, 2);
  x = 0.0;
  n = 1;
  MB::mmsrre2_(&x, &n, aTab, &anEps, &anIndex, &aKind, &aCode);
  EXPECT_EQ(aCode, 1);
  EXPECT_EQ(anIndex, 0);
}

TEST(AdvApp2Var_MathBase, DenseSystemsPivotAndRejectSingular)
{
  // [[0, 1], [1, 0]] X = (2, 3): a row swap gives X = (3, 2).
  int    L = 2, n = 2, N = 1, aCode = -1;
  double A[4] = {0, 1, 1, 0}, B[2] = {2, 3}, W[6], X[2] = {0, 0}, anEps = 1e-12;
  MB::mmmrslwd_(&L, &n, &N, A, B, &anEps, W, X, &aCode);
  EXPECT_EQ(aCode, 0);
  EXPECT_DOUBLE_EQ(X[0], 3.0);
  EXPECT_DOUBLE_EQ(X[1], 2.0);
  // A 3 x 3 system with two right-hand sides against its known solution.
  int    L3 = 3, n3 = 3, N2 = 2;
  double A3[9] = {2, 1, 0, 1, 3, 1, 0, 1, 4}; // column-major, symmetric
  double X3[6], W3[15];
  const double aSol[6] = {1, -2, 3, 0.5, 0.25, -1};
  double B3[6];
  for (int d = 0; d < 2; ++d)
    for (int i = 0; i < 3; ++i)
    {
      B3[i + 3 * d] = 0.0;
      for (int j = 0; j < 3; ++j)
        B3[i + 3 * d] += A3[i + 3 * j] * aSol[j + 3 * d];
    }
  MB::mmmrslwd_(&L3, &n3, &N2, A3, B3, &anEps, W3, X3, &aCode);
  EXPECT_EQ(aCode, 0);
  for (int i = 0; i < 6; ++i)
  {
    EXPECT_NEAR(X3[i], aSol[i], 1e-14);
  }
  // A pivot of exactly eps is refused.
  int    aOne = 1;
  double A1[1] = {0.5}, B1[1] = {1.0}, W1[2], X1[1] = {0.0}, aHalf = 0.5;
  MB::mmmrslwd_(&aOne, &aOne, &aOne, A1, B1, &aHalf, W1, X1, &aCode);
  EXPECT_EQ(aCode, 1);
}

TEST(AdvApp2Var_MathBase, ProfileLinksAndConstrainedLeastSquares)
{
  // Tridiagonal profile of 3 rows: widths 0, 1, 1, diagonals at 1, 3, 5.
  int P[6] = {0, 1, 1, 3, 1, 5}, Q[5], n = 3, anUnused = 0, aCode = -1;
  MB::mmposui_(&n, &anUnused, P, Q, &aCode);
  const int anExpected[5] = {2, -1, 3, -1, -1};
  for (int i = 0; i < 5; ++i)
  {
    EXPECT_EQ(Q[i], anExpected[i]);
  }

  // H = [[4, -1, 0], [-1, 4, -1], [0, -1, 4]], b = (1, 2, 3), no constraint:
  // x solves H x = b.
  double H[5] = {4, -1, 4, -1, 4}, b[3] = {1, 2, 3}, x[3] = {0, 0, 0};
  int    m = 0, SH = 5, SG = 0, SM = 0, R[3] = {0, 0, 0}, QM[1] = {-1}, PM[2] = {0, 0};
  MB::mmresol_(&n, &m, &SH, &SG, &SM, H, nullptr, b, nullptr, P, Q, R, QM, PM, x, &aCode);
  EXPECT_EQ(aCode, 0);
  for (int i = 0; i < 3; ++i)
  {
    const double aRow = 4 * x[i] - (i > 0 ? x[i - 1] : 0.0) - (i < 2 ? x[i + 1] : 0.0);
    EXPECT_NEAR(aRow, b[i], 1e-14);
  }

  // H = I (2 x 2, diagonal profile), G = (1, 1), c = 1, b = 0: x = (0.5, 0.5).
  int    P2[4] = {0, 1, 0, 2}, Q2[2], n2 = 2, m1 = 1, SH2 = 2, SG1 = 2, SM1 = 1;
  MB::mmposui_(&n2, &anUnused, P2, Q2, &aCode);
  double H2[2] = {1, 1}, G[2] = {1, 1}, b2[2] = {0, 0}, c[1] = {1}, x2[2] = {0, 0};
  int    R1[3] = {2, 2, 1}, QM1[1] = {-1}, PM1[2] = {0, 1};
  MB::mmresol_(&n2, &m1, &SH2, &SG1, &SM1, H2, G, b2, c, P2, Q2, R1, QM1, PM1, x2, &aCode);
  EXPECT_EQ(aCode, 0);
  EXPECT_NEAR(x2[0], 0.5, 1e-15);
  EXPECT_NEAR(x2[1], 0.5, 1e-15);

  // A zero matrix is not positive definite.
  double aZeroH[2] = {0, 0};
  MB::mmresol_(&n2, &m1, &SH2, &SG1, &SM1, aZeroH, G, b2, c, P2, Q2, R1, QM1, PM1, x2, &aCode);
  EXPECT_EQ(aCode, 1);
}

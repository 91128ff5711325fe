// Canonical polynomials, Gauss quadrature, arc length and the constrained
// Jacobi and Hermite bases of the numeric core.

#include <AdvApp2Var_MathBase.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

typedef AdvApp2Var_MathBase MB;

namespace
{
// 1 + 2t + 3t^2.
double THE_QUADRATIC[3] = {1.0, 2.0, 3.0};

// Value of the canonical polynomial c(0..n-1) at t.
double horner(const double* c, const int n, const double t)
{
  double aValue = 0.0;
  for (int i = n - 1; i >= 0; --i)
  {
    aValue = aValue * t + c[i];
  }
  return aValue;
}

int cubicPlusOne(int* N, double* t, double* values, int* status)
{
  for (int d = 0; d < *N; ++d)
  {
    values[d] = (*t) * (*t) * (*t) + 1.0;
  }
  *status = 0;
  return 0;
}
} // namespace

TEST(AdvApp2Var_Polynomials, EvaluationAndDerivatives)
{
  int aOne = 1, aThree = 3;
  struct Case
  {
    double t, value;
  };
  for (const Case& aCase : {Case{2.0, 17.0}, Case{1.0, 6.0}, Case{0.0, 1.0}, Case{-0.5, 0.75}})
  {
    double t = aCase.t, p = 0.0;
    MB::mmpocrb_(&aOne, &aThree, THE_QUADRATIC, &aOne, &t, &p);
    EXPECT_DOUBLE_EQ(p, aCase.value);
    MB::mmmpocur_(&aThree, &aOne, &aThree, THE_QUADRATIC, &t, &p);
    EXPECT_DOUBLE_EQ(p, aCase.value);
  }
  // Derivatives at t = 2: 17, 2 + 6t = 14, 6.
  double t = 2.0;
  for (int k = 0; k <= 3; ++k)
  {
    double p = -1.0;
    MB::mmdrvck_(&aThree, &aOne, THE_QUADRATIC, &k, &t, &p);
    const double anExpected[4] = {17.0, 14.0, 6.0, 0.0};
    EXPECT_DOUBLE_EQ(p, anExpected[k]);
  }
  // At t = -1: 2, -4, 6; at t = +1: 6, 8, 6.
  int    k = 2;
  double T[6], F[3];
  MB::mmdrc11_(&k, &aOne, &aThree, THE_QUADRATIC, T, F);
  const double anEnds[6] = {2, 6, -4, 8, 6, 6};
  for (int i = 0; i < 6; ++i)
  {
    EXPECT_DOUBLE_EQ(T[i], anEnds[i]);
  }
  // Derivative coefficients 2, 6; beyond the degree, one zero coefficient.
  double b[3];
  int    aKd = 0, k1 = 1, k3 = 3;
  MB::mmcdriv_(&aOne, &aThree, THE_QUADRATIC, &k1, &aKd, b);
  EXPECT_EQ(aKd, 2);
  EXPECT_DOUBLE_EQ(b[0], 2.0);
  EXPECT_DOUBLE_EQ(b[1], 6.0);
  MB::mmcdriv_(&aOne, &aThree, THE_QUADRATIC, &k3, &aKd, b);
  EXPECT_EQ(aKd, 1);
  EXPECT_EQ(b[0], 0.0);
}

TEST(AdvApp2Var_Polynomials, ChangesOfParameter)
{
  // a on [-1, 1] re-expressed on [u0, u1]: b(t) = a((2t - u0 - u1) / (u1 - u0)),
  // checked at sample points for the three branches.
  int    aOne = 1, aThree = 3, aCode = -1;
  double aCurve[3] = {0.5, -1.0, 2.0};
  struct Case
  {
    double u0, u1;
  };
  for (const Case& aCase : {Case{-1.0, 1.0}, Case{0.0, 1.0}, Case{2.0, 5.0}})
  {
    double u0 = aCase.u0, u1 = aCase.u1, b[3];
    MB::mmarcin_(&aOne, &aOne, &aThree, aCurve, &u0, &u1, b, &aCode);
    EXPECT_EQ(aCode, 0);
    for (double t : {u0, 0.3 * u0 + 0.7 * u1, u1})
    {
      EXPECT_NEAR(horner(b, 3, t), horner(aCurve, 3, (2.0 * t - u0 - u1) / (u1 - u0)), 1e-13);
    }
  }
  double u0 = 1.0, u1 = 1.0 + 1e-10, b[3] = {7, 7, 7};
  MB::mmarcin_(&aOne, &aOne, &aThree, aCurve, &u0, &u1, b, &aCode);
  EXPECT_EQ(aCode, 13);
  EXPECT_EQ(b[0], 7.0);

  // Patch re-parameterisation: A(u, v) = u v^2 + 3 u over [0.5, 1] x [-1, 2]
  // with a leading dimension larger than the U count.
  int    N = 1, L = 3, KU = 2, KV = 3;
  double A[9] = {0, 3, 0, 0, 0, 0, 0, 1, 0}, B[9];
  double ua = 0.5, ub = 1.0, va = -1.0, vb = 2.0;
  MB::mmfmcar_(&N, &L, &KU, &KV, A, &ua, &ub, &va, &vb, B, &aCode);
  EXPECT_EQ(aCode, 0);
  for (double s : {0.0, 0.4, 1.0})
  {
    for (double tv : {0.0, 0.25, 1.0})
    {
      double aValue = 0.0;
      for (int j = 0; j < KV; ++j)
        for (int i = 0; i < KU; ++i)
          aValue += B[i + L * j] * std::pow(s, i) * std::pow(tv, j);
      const double u = ua + (ub - ua) * s, v = va + (vb - va) * tv;
      EXPECT_NEAR(aValue, u * v * v + 3.0 * u, 1e-13);
    }
  }
  double aUnit0 = 0.0, aUnit1 = 1.0;
  MB::mmfmcar_(&N, &L, &KU, &KV, A, &aUnit0, &aUnit1, &aUnit0, &aUnit1, B, &aCode);
  for (int i = 0; i < 9; ++i)
  {
    EXPECT_EQ(B[i], A[i]);
  }
}

TEST(AdvApp2Var_Polynomials, HermiteInterpolationMeetsEndConditions)
{
  // k = 0: value 0 at -1 and 2 at +1 gives 1 + t.
  int    N = 1, L = 2, k = 0, aCode = -1;
  double c[2] = {0.0, 2.0}, r[2], W[2], X[1];
  MB::mmcvctx_(&N, &L, &k, c, r, W, X, &aCode);
  EXPECT_EQ(aCode, 0);
  EXPECT_DOUBLE_EQ(r[0], 1.0);
  EXPECT_DOUBLE_EQ(r[1], 1.0);

  // k = 2, two components: the quintic must reproduce the given values and
  // first two derivatives at both ends.
  int    N2 = 2, L6 = 6, k2 = 2;
  double cond[12], r2[12], W2[15], X2[6];
  for (int i = 0; i < 12; ++i)
  {
    cond[i] = 0.25 * i - 1.0;
  }
  MB::mmcvctx_(&N2, &L6, &k2, cond, r2, W2, X2, &aCode);
  EXPECT_EQ(aCode, 0);
  for (int d = 0; d < 2; ++d)
  {
    std::vector<double> aPoly(r2 + 6 * d, r2 + 6 * d + 6);
    for (int m = 0; m <= 2; ++m)
    {
      for (int e = 0; e < 2; ++e)
      {
        const double t = e == 0 ? -1.0 : 1.0;
        // Derivative m by differentiating the coefficients.
        std::vector<double> aDer = aPoly;
        for (int rep = 0; rep < m; ++rep)
        {
          for (std::size_t i = 0; i + 1 < aDer.size(); ++i)
          {
            aDer[i] = (i + 1) * aDer[i + 1];
          }
          aDer.back() = 0.0;
        }
        EXPECT_NEAR(horner(aDer.data(), 6, t), cond[d + 2 * (e + 2 * m)], 1e-13) << d << e << m;
      }
    }
  }
}

TEST(AdvApp2Var_Polynomials, QuadratureAndArcLength)
{
  int    aOne = 1, k = 1, m = 0, aCode = -1;
  double a = 0.0, b = 2.0, f1, f2, s = 0.0;
  MB::mmgaus1_(&aOne, cubicPlusOne, &k, &a, &b, &f1, &f2, &s, &m, &aCode);
  EXPECT_EQ(aCode, 0);
  EXPECT_EQ(m, 4);
  EXPECT_NEAR(s, 6.0, 1e-14);

  double x[10];
  int    n = 15;
  MB::mmrtptt_(&n, x);
  for (int i = 1; i < 7; ++i)
  {
    EXPECT_LT(x[i - 1], x[i]);
  }

  // The line (3t, 4t) on [0, 1] has length 5; the parabola (t, t^2) on [0, 1]
  // has length (2 sqrt 5 + asinh 2) / 4.
  int    L = 2, N = 2, K2 = 2, K3 = 3;
  double aLine[4] = {0, 0, 3, 4}, aParabola[6] = {0, 0, 1, 0, 0, 1};
  double t0 = 0.0, t1 = 1.0, anEps = 1e-12, len = 0.0, err = 1.0;
  MB::mmcglc1_(&L, &N, &K2, aLine, &t0, &t1, &anEps, &len, &err, &aCode);
  EXPECT_EQ(aCode, 0);
  EXPECT_NEAR(len, 5.0, 1e-14);
  EXPECT_EQ(err, 0.0);
  MB::mmcglc1_(&L, &N, &K3, aParabola, &t0, &t1, &anEps, &len, &err, &aCode);
  EXPECT_EQ(aCode, 0);
  EXPECT_NEAR(len, (2.0 * std::sqrt(5.0) + std::asinh(2.0)) / 4.0, 1e-11);
  // Degenerate interval and empty curve: nothing measured, no garbage.
  MB::mmcglc1_(&L, &N, &K2, aLine, &t0, &t0, &anEps, &len, &err, &aCode);
  EXPECT_EQ(aCode, 0);
  EXPECT_EQ(len, 0.0);
  int aZero = 0;
  len = err = 99.0;
  MB::mmcglc1_(&L, &aZero, &K2, aLine, &t0, &t1, &anEps, &len, &err, &aCode);
  EXPECT_EQ(aCode, 3);
  EXPECT_EQ(len, 0.0);
  EXPECT_EQ(err, 0.0);
}

TEST(AdvApp2Var_Polynomials, HermiteCacheTablesAndRefusals)
{
  double d[2] = {-1.0, 1.0}, H[36];
  int    aCode = 0, nr = 2, o[2] = {0, 0};
  MB::mmherm0_(d, &aCode);
  EXPECT_EQ(aCode, -1); // filled at load
  MB::mmherm1_(d, &nr, o, H, &aCode);
  EXPECT_EQ(aCode, 0);
  EXPECT_DOUBLE_EQ(H[0], 0.5);
  EXPECT_DOUBLE_EQ(H[1], -0.5);
  EXPECT_DOUBLE_EQ(H[18], 0.5);
  EXPECT_DOUBLE_EQ(H[19], 0.5);

  // Orders (2, 1) on [-1, 1]: each function meets its own condition.
  int o21[2] = {2, 1};
  MB::mmherm1_(d, &nr, o21, H, &aCode);
  for (int e = 0; e < 2; ++e)
  {
    for (int m = 0; m <= (e == 0 ? 2 : 1); ++m)
    {
      const double* aCoeff = H + 6 * m + 18 * e;
      for (int e2 = 0; e2 < 2; ++e2)
      {
        for (int m2 = 0; m2 <= (e2 == 0 ? 2 : 1); ++m2)
        {
          int    K = 6, aOne = 1, aOrder = m2;
          double t = e2 == 0 ? -1.0 : 1.0, p = 0.0;
          double aDimMajor[6];
          for (int i = 0; i < 6; ++i)
            aDimMajor[i] = aCoeff[i];
          MB::mmdrvck_(&K, &aOne, aDimMajor, &aOrder, &t, &p);
          EXPECT_NEAR(p, (e == e2 && m == m2) ? 1.0 : 0.0, 1e-13) << e << m << e2 << m2;
        }
      }
    }
  }

  // An order beyond the table: refused before anything is copied.
  double aGuard[36];
  for (double& aValue : aGuard)
    aValue = 42.0;
  int aBad[2] = {0, 3};
  MB::mmherm1_(d, &nr, aBad, aGuard, &aCode);
  EXPECT_EQ(aCode, 2);
  EXPECT_EQ(aGuard[0], 42.0);

  double aSmall[2] = {0.0, 0.001};
  MB::mmherm0_(aSmall, &aCode);
  EXPECT_EQ(aCode, 1);
}

TEST(AdvApp2Var_Polynomials, FailedRefillOfTheHermiteCacheLeavesNoStaleInterval)
{
  // [0.005, 0.0052] passes the interval tests but its systems are singular;
  // the cache must not answer afterwards for [-1, 1] with cleared tables.
  double aNarrow[2] = {0.005, 0.0052}, aUnit[2] = {-1.0, 1.0}, H[36];
  int    aCode = 0, nr = 2, o[2] = {0, 0};
  MB::mmherm0_(aNarrow, &aCode);
  EXPECT_EQ(aCode, 1);
  MB::mmherm1_(aUnit, &nr, o, H, &aCode);
  EXPECT_EQ(aCode, 0);
  EXPECT_DOUBLE_EQ(H[0], 0.5);
  EXPECT_DOUBLE_EQ(H[19], 0.5);
  MB::mmherm0_(aUnit, &aCode);
  EXPECT_EQ(aCode, -1);
}

TEST(AdvApp2Var_Polynomials, BasisValuesConversionAndTruncation)
{
  // Legendre basis (o = -1), K = 2, k = 1 at t = 0.5.
  double t = 0.5, V[4];
  int    o = -1, K = 2, k = 1, aCode = -1;
  MB::mmpobas_(&t, &o, &K, &k, V, &aCode);
  EXPECT_EQ(aCode, 0);
  EXPECT_NEAR(V[0], 1.0 / std::sqrt(2.0), 1e-15);
  EXPECT_NEAR(V[1], std::sqrt(6.0) / 4.0, 1e-15);
  EXPECT_NEAR(V[2], 0.0, 1e-15);
  EXPECT_NEAR(V[3], std::sqrt(6.0) / 2.0, 1e-15);

  // Order 1, K = 6: the Hermite functions come first; the free functions
  // (1 - t^2)^2 J_k vanish with their first derivative at +-1.
  double V6[6 * 4];
  int    o1 = 1, K6 = 6, k3 = 3;
  double aEnd = 1.0;
  MB::mmpobas_(&aEnd, &o1, &K6, &k3, V6, &aCode);
  EXPECT_EQ(aCode, 0);
  EXPECT_NEAR(V6[2 + 0], 1.0, 1e-14); // end +1, value
  EXPECT_NEAR(V6[3 + 6], 1.0, 1e-14); // end +1, derivative
  for (int j = 4; j < 6; ++j)
  {
    EXPECT_NEAR(V6[j], 0.0, 1e-14);
    EXPECT_NEAR(V6[j + 6], 0.0, 1e-14);
  }

  // Refusals: an order below -1, fewer functions than constraints.
  double aGuard[12];
  for (double& aValue : aGuard)
    aValue = 42.0;
  int aMinus2 = -2, o2 = 2, K3 = 3, k0 = 0;
  double aZero = 0.0;
  MB::mmpobas_(&aZero, &aMinus2, &K, &k0, aGuard, &aCode);
  EXPECT_EQ(aCode, 1);
  MB::mmpobas_(&aZero, &o2, &K3, &k0, aGuard, &aCode);
  EXPECT_EQ(aCode, 1);
  for (double aValue : aGuard)
    EXPECT_EQ(aValue, 42.0);

  // Canonical-head form to powers: sqrt 2 B_0 + sqrt(2/3) B_1 = 1 + t.
  int    n = 1;
  double P[2] = {std::sqrt(2.0), std::sqrt(2.0 / 3.0)}, C[2];
  MB::mmjacan_(&o, &n, P, C);
  EXPECT_NEAR(C[0], 1.0, 1e-15);
  EXPECT_NEAR(C[1], 1.0, 1e-15);

  // Order 0: coefficients (a0, a1, b0) mean a0 + a1 t + b0 (1 - t^2) J_0.
  const int aK3 = 3, aOneComp = 1, anOrder0 = 0;
  double    A[3] = {1.0, 2.0, 4.0}, W[3], C3[3];
  MB::mmjaccv_(&aK3, &aOneComp, &anOrder0, A, W, C3);
  const double j0 = std::sqrt(15.0) / 4.0;
  EXPECT_NEAR(C3[0], 1.0 + 4.0 * j0, 1e-14);
  EXPECT_NEAR(C3[1], 2.0, 1e-14);
  EXPECT_NEAR(C3[2], -4.0 * j0, 1e-14);

  // A segment in Hermite form of order 0 (start value 2, end value 5, one
  // free coefficient 1) becomes 2 (1 - t) / 2 + 5 (1 + t) / 2 + (1 - t^2) J_0.
  int    aOneSeg = 1, aNc[1] = {3}, aLc = 3;
  double aSeg[3] = {2.0, 5.0, 1.0}, aParams[2] = {0.0, 2.0}, aCanon[3];
  MB::mmhjcan_(&aOneSeg, &aOneSeg, aNc, const_cast<int*>(&anOrder0), &aLc, aSeg,
               aParams, aCanon, &aCode);
  EXPECT_EQ(aCode, 0);
  EXPECT_NEAR(aCanon[0], 3.5 + j0, 1e-14);
  EXPECT_NEAR(aCanon[1], 1.5, 1e-14);
  EXPECT_NEAR(aCanon[2], -j0, 1e-14);
  int aBigLc = 22;
  MB::mmhjcan_(&aOneSeg, &aOneSeg, aNc, const_cast<int*>(&anOrder0), &aBigLc, aSeg, aParams, aCanon, &aCode);
  EXPECT_EQ(aCode, 1);

  // Truncation: all zero gives Kn = 1 and err = 0; keeping all gives err 0.
  int    L = 8, N = 1, K8 = 8, Kn = 0;
  double aZeros[8] = {}, y[1], err = -1.0, anEps = 1e-6;
  MB::mmtrpjj_(&L, &N, &K8, &anEps, &o1, aZeros, y, &err, &Kn);
  EXPECT_EQ(Kn, 1);
  EXPECT_EQ(err, 0.0);
  // Series of order 0 with one free coefficient 1e-3 at rank 2 (index 5):
  // dropping it costs 1e-3 times the maximum of |(1 - t^2) J_2|.
  double aSeries[8] = {1, 1, 0, 0, 1e-3, 0, 0, 0};
  int    anOrder = 0;
  MB::mmtrpjj_(&L, &N, &K8, &anEps, &anOrder, aSeries, y, &err, &Kn);
  EXPECT_EQ(Kn, 5);
  int Kn4 = 4;
  MB::mmaperx_(&L, &N, &K8, &anOrder, aSeries, &Kn4, y, &err, &aCode);
  EXPECT_EQ(aCode, 0);
  EXPECT_NEAR(err, 1e-3 * MB::BasisMaximum(0, 2), 1e-18);
  int Kn8 = 8;
  MB::mmaperx_(&L, &N, &K8, &anOrder, aSeries, &Kn8, y, &err, &aCode);
  EXPECT_EQ(err, 0.0);
}

TEST(AdvApp2Var_Polynomials, BasisMaximaAgainstClosedFormsAndSampling)
{
  // Closed forms: sqrt(15) / 4 for (1 - t^2) J_0 of order 0, and the maximum
  // of t (1 - t^2) at 1 / sqrt 3 times sqrt(105) / 4 for (1 - t^2) J_1.
  EXPECT_NEAR(MB::BasisMaximum(0, 0), std::sqrt(15.0) / 4.0, 1e-15);
  EXPECT_NEAR(MB::BasisMaximum(0, 1), std::sqrt(105.0) / 4.0 * 2.0 / (3.0 * std::sqrt(3.0)), 1e-14);
  struct Case
  {
    int    o, k;
    double value;
  };
  for (const Case& aCase : {Case{0, 2, 1.078104}, Case{1, 0, 1.109265}, Case{1, 1, 1.052996}, Case{2, 0, 1.210912},
                            Case{2, 2, 1.132714}, Case{0, 56, 3.721845}, Case{1, 54, 3.058861}, Case{2, 52, 2.712390}})
  {
    EXPECT_NEAR(MB::BasisMaximum(aCase.o, aCase.k), aCase.value, 5e-7) << aCase.o << " " << aCase.k;
  }
}

// The Hermite-Jacobi polynomial basis: end conditions, orthonormality of the
// interior functions (Gauss integration), completeness, degree reduction.
#include <PLib.hxx>
#include <PLib_HermitJacobi.hxx>

#include <Standard_ConstructionError.hxx>
#include <math.hxx>
#include <math_Vector.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{
// Continuity codes C0, C1, C2 and their constraint orders.
const int THE_CODES[3] = {0, 2, 4};

struct Gauss
{
  std::vector<double> x, w;
  explicit Gauss(int n)
  {
    math_Vector p(1, n), q(1, n);
    math::GaussPoints(n, p);
    math::GaussWeights(n, q);
    for (int i = 1; i <= n; ++i)
    {
      x.push_back(p(i));
      w.push_back(q(i));
    }
  }
};

double powerDerivative(const std::vector<double>& c, int degree, int dim, int d, int r, double u)
{
  double s = 0.0;
  for (int k = r; k <= degree; ++k)
  {
    double f = 1.0;
    for (int m = 0; m < r; ++m)
      f *= (k - m);
    s += f * c[k * dim + d] * std::pow(u, k - r);
  }
  return s;
}
} // namespace

TEST(PLib_HermitJacobi, ConstructionLimits)
{
  EXPECT_THROW(PLib_HermitJacobi(4, 4), Standard_ConstructionError); // C2 needs degree 5
  EXPECT_THROW(PLib_HermitJacobi(31, 0), Standard_ConstructionError);
  Handle(PLib_Base) aBase = new PLib_HermitJacobi(14, 2);
  EXPECT_EQ(aBase->WorkDegree(), 14);
  EXPECT_EQ(Handle(PLib_HermitJacobi)::DownCast(aBase)->NivConstr(), 1);
  EXPECT_TRUE(aBase->IsKind(STANDARD_TYPE(PLib_Base)));
  EXPECT_EQ(PLib_HermitJacobi(5, 4).NivConstr(), 2);
}

TEST(PLib_HermitJacobi, EndConditionsOfEveryFunction)
{
  for (int ci = 0; ci < 3; ++ci)
    for (const int W : {2 * ci + 1, 9, 14})
    {
      SCOPED_TRACE(testing::Message() << "n " << ci << " W " << W);
      const PLib_HermitJacobi B(W, THE_CODES[ci]);
      const int               n = ci;
      TColStd_Array1OfReal    v(0, W), d1(0, W), d2(0, W), d3(0, W);
      for (int side = 0; side < 2; ++side)
      {
        const double t = side == 0 ? -1.0 : 1.0;
        B.D3(t, v, d1, d2, d3);
        const TColStd_Array1OfReal* der[3] = {&v, &d1, &d2};
        for (int b = 0; b <= W; ++b)
          for (int r = 0; r <= n; ++r)
          {
            // Function b carries derivative r at this end when b is its index.
            const int    own      = side == 0 ? r : n + 1 + r;
            const double expected = (b == own) ? 1.0 : 0.0;
            EXPECT_NEAR((*der[r])(b), expected, 1e-11) << "b " << b << " r " << r << " t " << t;
          }
      }
    }
}

TEST(PLib_HermitJacobi, InteriorFunctionsAreOrthonormal)
{
  // 32 Gauss points integrate the degree-28 products of W = 14 exactly.
  const Gauss G(32);
  for (int ci = 0; ci < 3; ++ci)
  {
    SCOPED_TRACE(ci);
    const int               W = 14, first = 2 * ci + 2;
    const PLib_HermitJacobi B(W, THE_CODES[ci]);
    std::vector<double>     gram((W + 1) * (W + 1), 0.0);
    TColStd_Array1OfReal    v(0, W);
    for (size_t g = 0; g < G.x.size(); ++g)
    {
      B.D0(G.x[g], v);
      for (int i = first; i <= W; ++i)
        for (int j = first; j <= W; ++j)
          gram[i * (W + 1) + j] += G.w[g] * v(i) * v(j);
    }
    for (int i = first; i <= W; ++i)
      for (int j = first; j <= W; ++j)
        EXPECT_NEAR(gram[i * (W + 1) + j], i == j ? 1.0 : 0.0, 1e-12) << i << " " << j;
  }
}

TEST(PLib_HermitJacobi, DerivativesAgreeWithThePowerForm)
{
  // Basis derivatives (recurrences) against the derivatives of the power
  // coefficients that ToCoefficients gives for each unit coefficient vector.
  for (int ci = 0; ci < 3; ++ci)
  {
    const int               W = 12;
    const PLib_HermitJacobi B(W, THE_CODES[ci]);
    TColStd_Array1OfReal    unit(0, W), power(0, W), v(1, W + 1), d1(1, W + 1), d2(1, W + 1), d3(1, W + 1);
    for (int b = 0; b <= W; ++b)
    {
      unit.Init(0.0);
      unit(b) = 1.0;
      B.ToCoefficients(1, W, unit, power);
      std::vector<double> c(power.begin(), power.end());
      for (const double t : {-0.9, -0.2, 0.0, 0.55, 1.0})
      {
        B.D3(t, v, d1, d2, d3);
        const TColStd_Array1OfReal* der[4] = {&v, &d1, &d2, &d3};
        for (int r = 0; r <= 3; ++r)
        {
          const double expected = powerDerivative(c, W, 1, 0, r, t);
          EXPECT_NEAR((*der[r])(b + 1), expected, 1e-9 * (1 + std::fabs(expected)))
            << "n " << ci << " b " << b << " r " << r << " t " << t;
        }
      }
      // The lower-order evaluations give the same values.
      TColStd_Array1OfReal w0(0, W), w1(0, W), w2(0, W), e1(0, W), e2(0, W), f2(0, W);
      B.D0(0.3, w0);
      B.D1(0.3, w1, e1);
      B.D2(0.3, w2, e2, f2);
      B.D3(0.3, v, d1, d2, d3);
      EXPECT_DOUBLE_EQ(w0(b), v(b + 1));
      EXPECT_DOUBLE_EQ(w1(b), v(b + 1));
      EXPECT_DOUBLE_EQ(e2(b), d1(b + 1));
      EXPECT_DOUBLE_EQ(f2(b), d2(b + 1));
    }
  }
}

TEST(PLib_HermitJacobi, AnyPolynomialIsRecoveredFromEndDataAndProjections)
{
  // p of degree W in 2D; base coefficients = end derivatives of p and the
  // projections of the remainder on the orthonormal interior functions.
  const Gauss G(24);
  for (int ci = 0; ci < 3; ++ci)
  {
    SCOPED_TRACE(ci);
    const int               W = 10, dim = 2, n = ci, first = 2 * n + 2;
    const PLib_HermitJacobi B(W, THE_CODES[ci]);
    std::vector<double>     p((W + 1) * dim);
    for (size_t k = 0; k < p.size(); ++k)
      p[k] = std::cos(1.3 * k + 0.2) / (1 + k);
    TColStd_Array1OfReal base(0, (W + 1) * dim - 1);
    base.Init(0.0);
    for (int d = 0; d < dim; ++d)
      for (int r = 0; r <= n; ++r)
      {
        base(r * dim + d)           = powerDerivative(p, W, dim, d, r, -1.0);
        base((n + 1 + r) * dim + d) = powerDerivative(p, W, dim, d, r, 1.0);
      }
    TColStd_Array1OfReal v(0, W);
    for (size_t g = 0; g < G.x.size(); ++g)
    {
      B.D0(G.x[g], v);
      for (int d = 0; d < dim; ++d)
      {
        double rem = powerDerivative(p, W, dim, d, 0, G.x[g]);
        for (int b = 0; b < first; ++b)
          rem -= base(b * dim + d) * v(b);
        for (int k = first; k <= W; ++k)
          base(k * dim + d) += G.w[g] * rem * v(k);
      }
    }
    TColStd_Array1OfReal back(0, (W + 1) * dim - 1);
    B.ToCoefficients(dim, W, base, back);
    for (int k = 0; k < (W + 1) * dim; ++k)
      EXPECT_NEAR(back(k), p[k], 1e-10) << k;
  }
}

TEST(PLib_HermitJacobi, ReduceDegreeStaysWithinTheTolerance)
{
  for (int ci = 0; ci < 3; ++ci)
  {
    SCOPED_TRACE(ci);
    const int               W = 14, dim = 3, n = ci;
    const PLib_HermitJacobi B(W, THE_CODES[ci]);
    std::vector<double>     c((W + 1) * dim);
    for (int k = 0; k <= W; ++k)
      for (int d = 0; d < dim; ++d)
        c[k * dim + d] = (k <= 2 * n + 1 ? 1.0 : std::pow(10.0, -k + 2.0)) * std::cos(k + 2.0 * d);
    for (const double tol : {1e-3, 1e-7, 1e-10})
    {
      int    newDeg = -1;
      double err    = -1;
      B.ReduceDegree(dim, W, tol, c[0], newDeg, err);
      EXPECT_GE(newDeg, 2 * n + 1);
      EXPECT_LT(newDeg, W);
      EXPECT_LE(err, tol);
      // The truncated part moves the curve by at most the reported error.
      TColStd_Array1OfReal v(0, W);
      double               worst = 0;
      for (int s = 0; s <= 400; ++s)
      {
        B.D0(-1.0 + s / 200.0, v);
        double sq = 0;
        for (int d = 0; d < dim; ++d)
        {
          double dev = 0;
          for (int k = newDeg + 1; k <= W; ++k)
            dev += c[k * dim + d] * v(k);
          sq += dev * dev;
        }
        worst = std::fmax(worst, std::sqrt(sq));
      }
      EXPECT_LE(worst, err + 1e-15);
    }
    // Generous tolerance: down to 2n + 1, never below.
    int    newDeg = 0;
    double err    = 0;
    B.ReduceDegree(dim, W, 1e9, c[0], newDeg, err);
    EXPECT_EQ(newDeg, 2 * n + 1);
    // Zero tolerance with a nonzero top coefficient: nothing is dropped.
    B.ReduceDegree(dim, W, 0.0, c[0], newDeg, err);
    EXPECT_EQ(newDeg, W);
    EXPECT_EQ(err, 0.0);
  }
}

TEST(PLib_HermitJacobi, BaseIsHierarchical)
{
  // Function k is the same for every working degree W >= k: values, three
  // derivatives and power coefficients; and function k > 2n + 1 has degree
  // k (the Hermite functions 2n + 1), so that dropping the coefficients
  // above a degree is a truncation.
  for (int ci = 0; ci < 3; ++ci)
  {
    const int               n = PLib::NivConstr(THE_CODES[ci]);
    const PLib_HermitJacobi aTop(30, THE_CODES[ci]);
    TColStd_Array1OfReal    aT0(0, 30), aT1(0, 30), aT2(0, 30), aT3(0, 30);
    for (int W = 2 * n + 1; W <= 14; ++W)
    {
      const PLib_HermitJacobi B(W, THE_CODES[ci]);
      TColStd_Array1OfReal    a0(0, W), a1(0, W), a2(0, W), a3(0, W);
      for (const double t : {-1.0, -0.62, 0.05, 0.8, 1.0})
      {
        B.D3(t, a0, a1, a2, a3);
        aTop.D3(t, aT0, aT1, aT2, aT3);
        for (int k = 0; k <= W; ++k)
        {
          EXPECT_NEAR(a0(k), aT0(k), 1e-12 * std::max(1.0, std::fabs(aT0(k)))) << W << " " << k;
          EXPECT_NEAR(a1(k), aT1(k), 1e-11 * std::max(1.0, std::fabs(aT1(k)))) << W << " " << k;
          EXPECT_NEAR(a2(k), aT2(k), 1e-11 * std::max(1.0, std::fabs(aT2(k)))) << W << " " << k;
          EXPECT_NEAR(a3(k), aT3(k), 1e-10 * std::max(1.0, std::fabs(aT3(k)))) << W << " " << k;
        }
      }
      // Power coefficients of each function alone, in the base of degree W
      // and in the base of degree 30.
      for (int k = 0; k <= W; ++k)
      {
        TColStd_Array1OfReal aUnit(0, W), aPow(0, W), aUnitTop(0, 30), aPowTop(0, 30);
        aUnit.Init(0.0);
        aUnitTop.Init(0.0);
        aUnit(k) = aUnitTop(k) = 1.0;
        B.ToCoefficients(1, W, aUnit, aPow);
        aTop.ToCoefficients(1, 30, aUnitTop, aPowTop);
        const int aDegree = std::max(k, 2 * n + 1);
        EXPECT_NE(aPowTop(aDegree), 0.0);
        for (int j = 0; j <= 30; ++j)
        {
          if (j > aDegree)
          {
            EXPECT_EQ(aPowTop(j), 0.0) << "function " << k << " has degree " << aDegree;
          }
          else if (j <= W)
          {
            EXPECT_NEAR(aPow(j), aPowTop(j), 1e-12 * std::max(1.0, std::fabs(aPowTop(j))));
          }
        }
      }
    }
  }
}

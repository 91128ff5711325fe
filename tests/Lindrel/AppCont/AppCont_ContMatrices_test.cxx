// The Bernstein tables against their definitions: the mass matrix from the
// binomial formula, known exact values of the inverses, the basis at the
// Gauss nodes, and the bounds of each table.
#include <AppCont_ContMatrices.hxx>
#include <Standard_DimensionError.hxx>
#include <Standard_RangeError.hxx>
#include <math.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>
#include <functional>

namespace
{
long double binom(const int n, const int k)
{
  long double r = 1;
  for (int i = 1; i <= k; ++i)
    r = r * (n - k + i) / i;
  return r;
}

void expectDimensionError(const std::function<void()>& theF, const char* theText)
{
  try
  {
    theF();
    ADD_FAILURE() << theText;
  }
  catch (const Standard_DimensionError& e)
  {
    EXPECT_STREQ(e.GetMessageString(), theText);
  }
}
} // namespace

TEST(AppCont_ContMatrices, TellingValues)
{
  struct Case
  {
    void (*fill)(const Standard_Integer, math_Matrix&);
    int                 classe, size;
    std::vector<double> values;
  };
  const Case aCases[] = {
    {MMatrix, 2, 2, {1. / 3, 1. / 6, 1. / 6, 1. / 3}},
    {MMatrix, 3, 3, {1. / 5, 1. / 10, 1. / 30, 1. / 10, 2. / 15, 1. / 10, 1. / 30, 1. / 10, 1. / 5}},
    {InvMMatrix, 2, 2, {4, -2, -2, 4}},
    {InvMMatrix, 3, 3, {9, -9, 3, -9, 21, -9, 3, -9, 9}},
    {IBPMatrix, 3, 1, {450. / 17}},
    {IBPMatrix, 4, 2, {27280. / 117, -23680. / 117, -23680. / 117, 27280. / 117}},
    {IBTMatrix, 5, 1, {22050. / 197}},
  };
  for (const Case& c : aCases)
  {
    math_Matrix M(1, c.size, 1, c.size);
    c.fill(c.classe, M);
    for (int r = 1; r <= c.size; ++r)
      for (int s = 1; s <= c.size; ++s)
        EXPECT_EQ(M(r, s), c.values[(r - 1) * c.size + (s - 1)]) << c.classe << " " << r << " " << s;
  }
  math_Matrix V(1, 2, 1, 1);
  VBernstein(2, 1, V);
  EXPECT_EQ(V(1, 1), 0.5);
  EXPECT_EQ(V(2, 1), 0.5);
}

TEST(AppCont_ContMatrices, MassMatrixAndInverse)
{
  for (int c = 2; c <= 24; ++c)
  {
    const int   n = c - 1;
    math_Matrix G(1, c, 1, c), Inv(1, c, 1, c);
    MMatrix(c, G);
    InvMMatrix(c, Inv);
    for (int r = 1; r <= c; ++r)
      for (int s = 1; s <= c; ++s)
      {
        const long double g = binom(n, r - 1) * binom(n, s - 1) / ((2 * n + 1) * binom(2 * n, r + s - 2));
        EXPECT_NEAR(G(r, s), static_cast<double>(g), 4e-16 * static_cast<double>(g));
        // Symmetric and persymmetric.
        EXPECT_EQ(Inv(r, s), Inv(s, r));
        EXPECT_EQ(Inv(r, s), Inv(c + 1 - r, c + 1 - s));
      }
    // The first row of the inverse starts with c^2, -c^2 (c - 1) / 2 (exact
    // integers).
    EXPECT_EQ(Inv(1, 1), double(c * c));
    EXPECT_EQ(Inv(1, 2), -double(c * c * (c - 1)) / 2);
    if (c <= 8)
    {
      const math_Matrix P = G * Inv;
      for (int r = 1; r <= c; ++r)
        for (int s = 1; s <= c; ++s)
          EXPECT_NEAR(P(r, s), r == s ? 1.0 : 0.0, 2e-13);
    }
  }
  // Lower bounds 0: the block at rows and columns 0..c - 1.
  math_Matrix G0(0, 3, 0, 3, -1.0);
  MMatrix(3, G0);
  EXPECT_EQ(G0(0, 0), 1. / 5);
  EXPECT_EQ(G0(2, 1), 1. / 10);
  EXPECT_EQ(G0(3, 3), -1.0);
}

TEST(AppCont_ContMatrices, NormalMatrixInverses)
{
  // IBPMatrix(c) and IBTMatrix(c) times the normal matrices built here from
  // the mass matrix, for classes whose normal matrix is well conditioned
  // enough; and the shapes and symmetries at the last classe.
  for (int c = 5; c <= 7; ++c)
  {
    for (const int aCut : {1, 2})
    {
      const int   m = c - 2 * aCut;
      math_Matrix G(1, c, 1, c), Inv(1, m, 1, m), N(1, m, 1, m, 0.0);
      MMatrix(c, G);
      (aCut == 1 ? IBPMatrix : IBTMatrix)(c, Inv);
      for (int i = 1; i <= m; ++i)
        for (int j = 1; j <= m; ++j)
          for (int k = 1; k <= c; ++k)
            N(i, j) += G(k, i + aCut) * G(k, j + aCut);
      const math_Matrix P = N * Inv;
      for (int i = 1; i <= m; ++i)
        for (int j = 1; j <= m; ++j)
          EXPECT_NEAR(P(i, j), i == j ? 1.0 : 0.0, 1e-7) << c << " " << aCut;
    }
  }
  math_Matrix P26(1, 24, 1, 24), T26(1, 22, 1, 22);
  IBPMatrix(26, P26);
  IBTMatrix(26, T26);
  for (int r = 1; r <= 24; ++r)
    for (int s = 1; s <= 24; ++s)
    {
      EXPECT_EQ(P26(r, s), P26(s, r));
      EXPECT_EQ(P26(r, s), P26(25 - r, 25 - s));
    }
  EXPECT_GT(P26(12, 12), 1e26);
  EXPECT_EQ(T26(1, 22), T26(22, 1));
}

TEST(AppCont_ContMatrices, BernsteinAtGaussNodes)
{
  for (const int c : {2, 7, 26})
    for (const int m : {1, 2, 9, 24})
    {
      math_Vector aNodes(1, m);
      math::GaussPoints(m, aNodes);
      std::vector<double> x;
      for (int j = 1; j <= m; ++j)
        x.push_back(0.5 * (1 + aNodes(j)));
      std::sort(x.begin(), x.end());
      math_Matrix V(-2, c, 0, m);
      VBernstein(c, m, V);
      for (int s = 1; s <= m; ++s)
      {
        double aSum = 0;
        for (int r = 1; r <= c; ++r)
        {
          const double b = static_cast<double>(binom(c - 1, r - 1)) * std::pow(x[s - 1], r - 1) *
                           std::pow(1 - x[s - 1], c - r);
          EXPECT_NEAR(V(r, s), b, 1e-12 * std::max(b, 1e-300) + 1e-300);
          aSum += V(r, s);
        }
        EXPECT_NEAR(aSum, 1.0, 1e-14);
      }
    }
}

TEST(AppCont_ContMatrices, Bounds)
{
  math_Matrix M(1, 30, 1, 30, 7.0);
  InvMMatrix(24, M);
  expectDimensionError([&] { InvMMatrix(25, M); }, "InvMMatrix: classe > 24");
  expectDimensionError([&] { MMatrix(25, M); }, "MMatrix: classe > 24");
  expectDimensionError([&] { IBPMatrix(27, M); }, "IBPMatrix: classe > 26");
  expectDimensionError([&] { IBTMatrix(27, M); }, "IBTMatrix: classe > 26");
  expectDimensionError([&] { VBernstein(27, 30, M); }, "VBernstein: classe > 26");
  expectDimensionError([&] { VBernstein(26, 25, M); }, "VBernstein: nbpoints > 24");
  // Below the first classe of each table nothing is read.
  EXPECT_THROW(MMatrix(1, M), Standard_DimensionError);
  EXPECT_THROW(InvMMatrix(0, M), Standard_DimensionError);
  EXPECT_THROW(IBPMatrix(2, M), Standard_DimensionError);
  EXPECT_THROW(IBTMatrix(4, M), Standard_DimensionError);
  EXPECT_THROW(VBernstein(1, 3, M), Standard_DimensionError);
  EXPECT_THROW(VBernstein(3, 0, M), Standard_DimensionError);
  // The failures above wrote nothing; the classe-24 block is intact.
  EXPECT_EQ(M(1, 1), 576.0);
  EXPECT_EQ(M(25, 25), 7.0);
  // A matrix too small raises at the first write outside it.
  math_Matrix aSmall(1, 2, 1, 2, 0.0);
  EXPECT_THROW(MMatrix(3, aSmall), Standard_RangeError);
  EXPECT_EQ(aSmall(1, 2), 1. / 10);
}

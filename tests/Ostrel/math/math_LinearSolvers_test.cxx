// Linear systems, least squares, eigenvalues, profile storage, the
// nearest point under linear equations, and the small dense solves of the
// Newton solvers.
#include <DACTCL_Solve.hxx>
#include <math_Gauss.hxx>
#include <math_Householder.hxx>
#include <math_Jacobi.hxx>
#include <math_NonLinearSolve.hxx>
#include <math_Uzawa.hxx>

#include <StdFail_NotDone.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

namespace
{
math_Matrix matrix(const int theLowRow, const int theLowCol, const std::initializer_list<std::initializer_list<double>> theRows)
{
  const int   aNbRows = static_cast<int>(theRows.size());
  const int   aNbCols = static_cast<int>(theRows.begin()->size());
  math_Matrix aM(theLowRow, theLowRow + aNbRows - 1, theLowCol, theLowCol + aNbCols - 1);
  int         i = theLowRow;
  for (const auto& aRow : theRows)
  {
    int j = theLowCol;
    for (const double aV : aRow)
      aM(i, j++) = aV;
    ++i;
  }
  return aM;
}

math_Vector vector(const int theLow, const std::initializer_list<double> theValues)
{
  math_Vector aV(theLow, theLow + static_cast<int>(theValues.size()) - 1);
  int         i = theLow;
  for (const double aX : theValues)
    aV(i++) = aX;
  return aV;
}
} // namespace

TEST(math_Gauss, SolvesSeveralRightHandSides)
{
  // 2x + y - z = 8, -3x - y + 2z = -11, -2x + y + 2z = -3: (2, 3, -1).
  const math_Matrix aA = matrix(0, 0, {{2, 1, -1}, {-3, -1, 2}, {-2, 1, 2}});
  const math_Gauss  aLU(aA, 1e-20);
  ASSERT_TRUE(aLU.IsDone());
  math_Vector aB = vector(1, {8, -11, -3});
  math_Vector aX(5, 7);
  aLU.Solve(aB, aX);
  EXPECT_NEAR(aX(5), 2.0, 1e-14);
  EXPECT_NEAR(aX(6), 3.0, 1e-14);
  EXPECT_NEAR(aX(7), -1.0, 1e-14);
  // The same factors, another right-hand side, solved in place: e1 gives
  // the first column of the inverse, checked by multiplying back.
  math_Vector anE = vector(0, {1, 0, 0});
  aLU.Solve(anE);
  const math_Vector aCheck = aA * anE;
  EXPECT_NEAR(aCheck(0), 1.0, 1e-14);
  EXPECT_NEAR(aCheck(1), 0.0, 1e-14);
  EXPECT_NEAR(aCheck(2), 0.0, 1e-14);
  // det = 2(-2 - 2) - 1(-6 + 4) - 1(-3 - 2) = -1
  EXPECT_NEAR(aLU.Determinant(), -1.0, 1e-14);

  // Assignment from a decomposition of another size.
  math_Gauss aCopy(matrix(1, 1, {{4}}));
  aCopy = aLU;
  math_Vector aB2 = vector(1, {8, -11, -3});
  aCopy.Solve(aB2);
  EXPECT_NEAR(aB2(2), 3.0, 1e-14);
}

TEST(math_Gauss, SingularAndSmallPivots)
{
  // An exactly zero pivot fails even with the smallest pivot allowed.
  const math_Gauss aZero(matrix(1, 1, {{1, 2}, {2, 4}}), 2.2250738585072014e-308);
  EXPECT_FALSE(aZero.IsDone());
  math_Vector aB(1, 2, 1.0);
  EXPECT_THROW(aZero.Solve(aB), StdFail_NotDone);
  EXPECT_EQ(aZero.Determinant(), 0.0);

  // Three planes, two of them parallel with normals that are not along the
  // axes: singular up to rounding, so not done either.
  const double s = std::sqrt(0.5);
  const math_Gauss aPlanes(matrix(1, 1, {{s, s, 0}, {0.3, -0.4, 0.866}, {-s, -s, 0}}), 2.2250738585072014e-308);
  EXPECT_FALSE(aPlanes.IsDone());

  // A genuine small pivot is judged against MinPivot.
  const math_Matrix aSmall = matrix(1, 1, {{1e-10, 0}, {0, 1}});
  EXPECT_TRUE(math_Gauss(aSmall, 1e-12).IsDone());
  EXPECT_FALSE(math_Gauss(aSmall, 1e-8).IsDone());
}

TEST(math_Householder, LeastSquaresLineFit)
{
  // Fit y = a + b x to (0, 1), (1, 3), (2, 4), (3, 4), (4, 6), rows 5..9:
  // normal equations 5a + 10b = 18, 10a + 30b = 47: b = 1.1, a = 1.4; a
  // second right-hand side y = 2x + 1 is fitted exactly.
  math_Matrix aA(5, 9, 1, 2), aB(5, 9, 1, 2);
  const double aY[5] = {1, 3, 4, 4, 6};
  for (int i = 0; i < 5; ++i)
  {
    aA(5 + i, 1) = 1.0;
    aA(5 + i, 2) = i;
    aB(5 + i, 1) = aY[i];
    aB(5 + i, 2) = 2.0 * i + 1.0;
  }
  const math_Householder aLS(aA, aB, 1e-20);
  ASSERT_TRUE(aLS.IsDone());
  const math_Matrix& aX = aLS.AllValues();
  EXPECT_EQ(aX.RowNumber(), 2);
  EXPECT_EQ(aX.ColNumber(), 2);
  EXPECT_NEAR(aX(1, 1), 1.4, 1e-14);
  EXPECT_NEAR(aX(2, 1), 1.1, 1e-14);
  EXPECT_NEAR(aX(1, 2), 1.0, 1e-14);
  EXPECT_NEAR(aX(2, 2), 2.0, 1e-14);
  math_Vector aCol(1, 2);
  aLS.Value(aCol, 2);
  EXPECT_NEAR(aCol(2), 2.0, 1e-14);

  // Copied by position into a matrix of the same shape.
  math_Matrix aPoles(1, 2, 1, 2);
  aPoles = aX;
  EXPECT_NEAR(aPoles(1, 1), 1.4, 1e-14);

  // Two equal columns: rank-deficient.
  math_Matrix aDeficient(1, 4, 1, 2, 1.0);
  const math_Householder aFailed(aDeficient, math_Matrix(1, 4, 1, 1, 1.0), 1e-20);
  EXPECT_FALSE(aFailed.IsDone());
  EXPECT_THROW(aFailed.AllValues(), StdFail_NotDone);
}

TEST(math_Jacobi, EigenvaluesOfASymmetricMatrix)
{
  // [2 1 0; 1 2 1; 0 1 2]: 2 - sqrt 2, 2, 2 + sqrt 2.
  const math_Matrix aA = matrix(1, 1, {{2, 1, 0}, {1, 2, 1}, {0, 1, 2}});
  const math_Jacobi anEigen(aA);
  ASSERT_TRUE(anEigen.IsDone());
  double aValues[3] = {anEigen.Value(1), anEigen.Value(2), anEigen.Value(3)};
  std::sort(aValues, aValues + 3);
  EXPECT_NEAR(aValues[0], 2 - std::sqrt(2.0), 1e-14);
  EXPECT_NEAR(aValues[1], 2.0, 1e-14);
  EXPECT_NEAR(aValues[2], 2 + std::sqrt(2.0), 1e-14);
  // Unit, orthogonal eigenvectors with A v = lambda v.
  for (int i = 1; i <= 3; ++i)
  {
    math_Vector aV(1, 3);
    anEigen.Vector(i, aV);
    EXPECT_NEAR(aV.Norm(), 1.0, 1e-14);
    const math_Vector anAV = aA * aV;
    for (int k = 1; k <= 3; ++k)
      EXPECT_NEAR(anAV(k), anEigen.Value(i) * aV(k), 1e-14);
    for (int j = i + 1; j <= 3; ++j)
    {
      math_Vector aW(1, 3);
      anEigen.Vector(j, aW);
      EXPECT_NEAR(aV * aW, 0.0, 1e-14);
    }
  }
  // A diagonal matrix with a repeated eigenvalue.
  const math_Jacobi aDiag(matrix(1, 1, {{3, 0, 0}, {0, 3, 0}, {0, 0, -1}}));
  ASSERT_TRUE(aDiag.IsDone());
  EXPECT_EQ(aDiag.Value(1) + aDiag.Value(2) + aDiag.Value(3), 5.0);
}

TEST(DACTCL, ProfileDecompositionAndSolve)
{
  // Symmetric matrix of order 4 whose row 4 starts at column 2:
  //   [4 1 0 0; 1 5 2 1; 0 2 6 1; 0 1 1 7]
  // rows stored from their first non-zero column: (4), (1 5), (2 6), (1 1 7).
  math_Vector        aMat = vector(1, {4, 1, 5, 2, 6, 1, 1, 7});
  math_IntegerVector aDiag(1, 4);
  aDiag(1) = 1, aDiag(2) = 3, aDiag(3) = 5, aDiag(4) = 8;
  // x = (1, -1, 2, 0.5): b = A x.
  math_Vector aRHS = vector(1, {4 - 1, 1 - 5 + 4 + 0.5, -2 + 12 + 0.5, -1 + 2 + 3.5});
  EXPECT_EQ(DACTCL_Decompose(aMat, aDiag, 1e-20), 0);
  EXPECT_EQ(DACTCL_Solve(aMat, aRHS, aDiag, 1e-20), 0);
  EXPECT_NEAR(aRHS(1), 1.0, 1e-14);
  EXPECT_NEAR(aRHS(2), -1.0, 1e-14);
  EXPECT_NEAR(aRHS(3), 2.0, 1e-14);
  EXPECT_NEAR(aRHS(4), 0.5, 1e-14);

  // A singular matrix: both report it and the right-hand side is untouched.
  math_Vector        aSing = vector(1, {1, 1, 1});
  math_IntegerVector aDiag2(1, 2);
  aDiag2(1) = 1, aDiag2(2) = 3;
  math_Vector aB = vector(1, {1, 2});
  EXPECT_NE(DACTCL_Decompose(aSing, aDiag2, 1e-20), 0);
  EXPECT_NE(DACTCL_Solve(aSing, aB, aDiag2, 1e-20), 0);
  EXPECT_EQ(aB(1), 1.0);
  EXPECT_EQ(aB(2), 2.0);
}

TEST(math_Uzawa, NearestPointUnderEquations)
{
  // X nearest to (1, 2, 3) with x + y + z = 3 and x - z = -1:
  // X = X0 - C^T L with (C C^T) L = C X0 - S: C C^T = [3 0; 0 2],
  // C X0 - S = (3, -1): L = (1, -0.5), X = (1 - 1 + 0.5, 2 - 1, 3 - 1 - 0.5).
  const math_Matrix aC  = matrix(1, 1, {{1, 1, 1}, {1, 0, -1}});
  const math_Vector aS  = vector(1, {3, -1});
  const math_Vector aX0 = vector(1, {1, 2, 3});
  const math_Uzawa  aSolver(aC, aS, aX0, 1e-10, 1e-6, 500);
  ASSERT_TRUE(aSolver.IsDone());
  EXPECT_NEAR(aSolver.Value()(1), 0.5, 1e-14);
  EXPECT_NEAR(aSolver.Value()(2), 1.0, 1e-14);
  EXPECT_NEAR(aSolver.Value()(3), 1.5, 1e-14);
  math_Vector aDual(1, 2);
  aSolver.Duale(aDual);
  EXPECT_NEAR(aDual(1), 1.0, 1e-14);
  EXPECT_NEAR(aDual(2), -0.5, 1e-14);
  const math_Matrix& anInv = aSolver.InverseMatrix();
  EXPECT_NEAR(anInv(1, 1), 1.0 / 3.0, 1e-15);
  EXPECT_NEAR(anInv(2, 2), 0.5, 1e-15);
  EXPECT_EQ(anInv(1, 2), anInv(2, 1));

  // A zero row with a zero right-hand side and a repeated equation: the
  // same point.
  const math_Matrix aC2 = matrix(1, 1, {{1, 1, 1}, {0, 0, 0}, {1, 0, -1}, {1, 1, 1}});
  const math_Uzawa  aRedundant(aC2, vector(1, {3, 0, -1, 3}), aX0, 1e-10, 1e-6, 500);
  ASSERT_TRUE(aRedundant.IsDone());
  EXPECT_NEAR(aRedundant.Value()(1), 0.5, 1e-13);
  EXPECT_NEAR(aRedundant.Value()(3), 1.5, 1e-13);
  const math_Matrix& anInv2 = aRedundant.InverseMatrix();
  for (int i = 1; i <= 4; ++i)
    for (int j = 1; j <= 4; ++j)
      EXPECT_EQ(anInv2(i, j), anInv2(j, i));

  // Contradicting equations cannot all hold.
  const math_Uzawa aContradiction(matrix(1, 1, {{1, 1, 1}, {1, 1, 1}}), vector(1, {3, 4}), aX0, 1e-10, 1e-6, 500);
  EXPECT_FALSE(aContradiction.IsDone());
  EXPECT_THROW(aContradiction.Value(), StdFail_NotDone);
}

// The LU solve of the Newton solvers at each order, the small ones unrolled:
// x of a system whose A needs row exchanges (a zero at the top left, the
// largest entry of a column below the diagonal) and whose solution is known;
// singular, zero and non-finite systems refused.
TEST(math_NonLinearSolve, LUSolvesEachOrderAndRefusesSingularSystems)
{
  for (int n = 1; n <= 6; ++n)
  {
    SCOPED_TRACE("order " + std::to_string(n));
    // A = P (L U) with a cyclic shift P: row i of the well-conditioned
    // M(i, j) = 1 / (1 + |i - j|) + (i == j ? n : 0) goes to row i + 1.
    std::vector<double> A(n * n), b(n), x(n);
    for (int j = 0; j < n; ++j)
      x[j] = 1.0 - 0.5 * j;
    for (int i = 0; i < n; ++i)
      for (int j = 0; j < n; ++j)
        A[((i + 1) % n) * n + j] = 1.0 / (1.0 + std::abs(i - j)) + (i == j ? n : 0.0);
    if (n > 1)
      A[0] = 0.0; // row 0 holds M(n - 1, .); its entry in column 0 cleared
    for (int i = 0; i < n; ++i)
    {
      b[i] = 0.0;
      for (int j = 0; j < n; ++j)
        b[i] += A[i * n + j] * x[j];
    }
    std::vector<double> aLU = A, aX = b;
    std::vector<int>    aPiv(n);
    ASSERT_TRUE(math_NonLinearSolve::LUSolve(n, aLU.data(), aX.data(), aPiv.data()));
    for (int j = 0; j < n; ++j)
      EXPECT_NEAR(aX[j], x[j], 1e-14 * n);

    // Two equal rows (n > 1), a zero matrix, a NaN entry.
    std::vector<double> aSing = A;
    if (n > 1)
      for (int j = 0; j < n; ++j)
        aSing[(n - 1) * n + j] = aSing[j];
    else
      aSing[0] = 0.0;
    std::vector<double> aZero(n * n, 0.0), aNaN = A;
    aNaN[n * n - 1] = std::numeric_limits<double>::quiet_NaN();
    for (std::vector<double>* M : {&aSing, &aZero, &aNaN})
    {
      aX = b;
      EXPECT_FALSE(math_NonLinearSolve::LUSolve(n, M->data(), aX.data(), aPiv.data()));
    }
  }
}

// The inline maximum and minimum answer as std::fmax and std::fmin, to the
// bit, on signed zeros, infinities, NaNs and subnormals in every order;
// where the library's answer is left open (which zero of two zeros, which
// NaN of two NaNs, as its builds differ there), a zero or a NaN.
TEST(math_NonLinearSolve, MaxAndMinAnswerAsTheLibrary)
{
  const double q = std::numeric_limits<double>::quiet_NaN(), i = std::numeric_limits<double>::infinity();
  const double aValues[] = {0.0, -0.0, 1.0, -1.0, q, -q, i, -i, 1e-310, 2.0};
  const auto   same      = [](const double theGot, const double theLib, const double a, const double b) {
    if (a == 0.0 && b == 0.0)
      return theGot == 0.0 && theLib == 0.0;
    if (std::isnan(a) && std::isnan(b))
      return std::isnan(theGot) && std::isnan(theLib);
    return std::memcmp(&theGot, &theLib, sizeof(double)) == 0;
  };
  for (const double a : aValues)
    for (const double b : aValues)
    {
      const double aMax = math_NonLinearSolve::Max(a, b), aMin = math_NonLinearSolve::Min(a, b);
      EXPECT_TRUE(same(aMax, std::fmax(a, b), a, b)) << "max of " << a << " and " << b;
      EXPECT_TRUE(same(aMin, std::fmin(a, b), a, b)) << "min of " << a << " and " << b;
    }
}

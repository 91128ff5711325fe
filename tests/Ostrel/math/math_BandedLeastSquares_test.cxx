// Banded least squares by rotations, checked against the dense Householder
// solve of the same system and against exact solutions of consistent ones.
#include <math_BandedLeastSquares.hxx>
#include <math_Householder.hxx>

#include <StdFail_NotDone.hxx>
#include <Standard_DimensionError.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace
{
struct BandRow
{
  int                 first;
  std::vector<double> values;
  std::vector<double> rhs;
};

// Rows of width theW over theN unknowns, theRowsPerColumn per first column,
// entries from a fixed pseudo-random sequence; the last rows are cut at the
// last column.
std::vector<BandRow> bandRows(const int theN, const int theW, const int theNbRhs, const int theRowsPerColumn)
{
  std::vector<BandRow> aRows;
  unsigned             aSeed = 12345u;
  auto                 next  = [&]() {
    aSeed = aSeed * 1103515245u + 12345u;
    return static_cast<double>((aSeed >> 8) & 0xFFFF) / 65536.0 - 0.5;
  };
  for (int f = 1; f <= theN - theW + 1; ++f)
    for (int r = 0; r < theRowsPerColumn; ++r)
    {
      BandRow aRow{f, std::vector<double>(theW), std::vector<double>(theNbRhs)};
      for (int j = 0; j < theW; ++j)
        aRow.values[j] = next() + (j == r % theW ? 1.0 : 0.0);
      for (int c = 0; c < theNbRhs; ++c)
        aRow.rhs[c] = 3.0 * next();
      aRows.push_back(aRow);
    }
  return aRows;
}

math_Matrix denseOf(const std::vector<BandRow>& theRows, const int theN)
{
  math_Matrix aA(1, static_cast<int>(theRows.size()), 1, theN, 0.0);
  for (size_t i = 0; i < theRows.size(); ++i)
    for (size_t j = 0; j < theRows[i].values.size(); ++j)
      aA(static_cast<int>(i) + 1, theRows[i].first + static_cast<int>(j)) = theRows[i].values[j];
  return aA;
}
} // namespace

// Over-determined systems of several widths and right-hand sides, rows in
// order and in reverse order: the solution is the dense Householder one.
TEST(math_BandedLeastSquares, MatchesDenseHouseholder)
{
  struct Case
  {
    int  n, w, nbRhs, perColumn;
    bool reversed;
  };
  const Case aCases[] = {{6, 1, 1, 2, false}, {12, 2, 3, 2, false}, {20, 4, 3, 3, false}, {30, 9, 2, 2, false},
                         {20, 4, 3, 3, true},  {7, 7, 2, 9, false}};
  for (const Case& c : aCases)
  {
    const std::vector<BandRow> aRows = bandRows(c.n, c.w, c.nbRhs, c.perColumn);
    const math_Matrix          aA    = denseOf(aRows, c.n);
    math_Matrix                aB(1, static_cast<int>(aRows.size()), 1, c.nbRhs);
    for (size_t i = 0; i < aRows.size(); ++i)
      for (int k = 0; k < c.nbRhs; ++k)
        aB(static_cast<int>(i) + 1, k + 1) = aRows[i].rhs[k];
    const math_Householder aRef(aA, aB, 1e-20);
    ASSERT_TRUE(aRef.IsDone());

    math_BandedLeastSquares aLS(c.n, c.w, c.nbRhs);
    for (size_t i = 0; i < aRows.size(); ++i)
    {
      const BandRow& aRow = aRows[c.reversed ? aRows.size() - 1 - i : i];
      aLS.AddRow(aRow.first, aRow.values.data(), aRow.rhs.data());
    }
    ASSERT_TRUE(aLS.Solve()) << c.n << " " << c.w;
    for (int j = 1; j <= c.n; ++j)
      for (int k = 1; k <= c.nbRhs; ++k)
        EXPECT_NEAR(aLS.Value(j, k), aRef.AllValues()(j, k), 1e-10) << c.n << " " << c.w << " " << j;
  }
}

// A consistent system of 10 000 rows: the known solution comes back, and
// rows of a single column (width 1) are plain averages.
TEST(math_BandedLeastSquares, ConsistentSystemsAreSolvedExactly)
{
  const int                  n = 2000, w = 4;
  std::vector<BandRow>       aRows = bandRows(n, w, 1, 5);
  std::vector<double>        aX(n + 1);
  for (int j = 1; j <= n; ++j)
    aX[j] = std::sin(0.37 * j) + 0.01 * j;
  math_BandedLeastSquares aLS(n, w, 1);
  for (BandRow& aRow : aRows)
  {
    double aSum = 0.0;
    for (int j = 0; j < w; ++j)
      aSum += aRow.values[j] * aX[aRow.first + j];
    aRow.rhs[0] = aSum;
    aLS.AddRow(aRow.first, aRow.values.data(), aRow.rhs.data());
  }
  ASSERT_TRUE(aLS.Solve());
  for (int j = 1; j <= n; ++j)
    ASSERT_NEAR(aLS.Value(j, 1), aX[j], 1e-9) << j;

  math_BandedLeastSquares aMean(2, 1, 1);
  const double            aOne = 1.0, aRhs[] = {1.0, 2.0, 6.0, 10.0};
  aMean.AddRow(1, &aOne, &aRhs[0]);
  aMean.AddRow(1, &aOne, &aRhs[1]);
  aMean.AddRow(2, &aOne, &aRhs[2]);
  aMean.AddRow(2, &aOne, &aRhs[3]);
  ASSERT_TRUE(aMean.Solve());
  EXPECT_NEAR(aMean.Value(1, 1), 1.5, 1e-15);
  EXPECT_NEAR(aMean.Value(2, 1), 8.0, 1e-15);
}

// Failures: fewer rows than unknowns, a column no row reaches, two equal
// columns, a non-finite entry; reading a failed solve raises.
TEST(math_BandedLeastSquares, RankDeficientAndNonFiniteSystemsFail)
{
  const double aRow[] = {1.0, 2.0}, aTwice[] = {1.0, 1.0}, aRhs[] = {1.0};
  math_BandedLeastSquares aFew(3, 2, 1);
  aFew.AddRow(1, aRow, aRhs);
  aFew.AddRow(2, aRow, aRhs);
  EXPECT_FALSE(aFew.Solve());
  EXPECT_THROW(aFew.Value(1, 1), StdFail_NotDone);

  math_BandedLeastSquares aGap(3, 1, 1);
  for (int i = 0; i < 3; ++i)
  {
    aGap.AddRow(1, aRow, aRhs);
    aGap.AddRow(3, aRow, aRhs);
  }
  EXPECT_FALSE(aGap.Solve());

  math_BandedLeastSquares aEqual(2, 2, 1);
  for (int i = 0; i < 4; ++i)
    aEqual.AddRow(1, aTwice, aRhs);
  EXPECT_FALSE(aEqual.Solve());

  math_BandedLeastSquares aNaN(1, 1, 1);
  const double            aBad[] = {std::numeric_limits<double>::quiet_NaN()};
  aNaN.AddRow(1, aRow, aRhs);
  aNaN.AddRow(1, aRow, aBad);
  EXPECT_FALSE(aNaN.Solve());

  EXPECT_THROW(math_BandedLeastSquares(0, 1, 1), Standard_DimensionError);
}

// One solver reset from system to system (other sizes, after a failed
// solve) gives what a fresh solver gives, bit for bit; systems scaled by
// 1e100 or by 1e-200 (whose squares underflow to 0) keep their solution.
TEST(math_BandedLeastSquares, ResetAndExtremeScales)
{
  struct Case
  {
    int n, w, nbRhs, perColumn;
  };
  const Case              aCases[] = {{30, 9, 2, 2}, {6, 1, 1, 2}, {20, 4, 3, 3}, {7, 7, 2, 9}, {12, 2, 3, 2}};
  math_BandedLeastSquares aReused(1, 1, 1);
  const double            aNaN[] = {std::numeric_limits<double>::quiet_NaN()}, aOne[] = {1.0};
  for (const Case& c : aCases)
  {
    // A failed system first: nothing of it may stay.
    aReused.Reset(1, 1, 1);
    aReused.AddRow(1, aOne, aNaN);
    EXPECT_FALSE(aReused.Solve());

    const std::vector<BandRow> aRows = bandRows(c.n, c.w, c.nbRhs, c.perColumn);
    math_BandedLeastSquares    aFresh(c.n, c.w, c.nbRhs);
    aReused.Reset(c.n, c.w, c.nbRhs);
    for (const BandRow& aRow : aRows)
    {
      aFresh.AddRow(aRow.first, aRow.values.data(), aRow.rhs.data());
      aReused.AddRow(aRow.first, aRow.values.data(), aRow.rhs.data());
    }
    ASSERT_TRUE(aFresh.Solve());
    ASSERT_TRUE(aReused.Solve());
    for (int j = 1; j <= c.n; ++j)
      for (int k = 1; k <= c.nbRhs; ++k)
        EXPECT_EQ(aReused.Value(j, k), aFresh.Value(j, k)) << c.n << " " << c.w << " " << j;

    for (const double aScale : {1.0e100, 1.0e-200})
    {
      math_BandedLeastSquares aScaled(c.n, c.w, c.nbRhs);
      for (BandRow aRow : aRows)
      {
        for (double& v : aRow.values)
          v *= aScale;
        for (double& v : aRow.rhs)
          v *= aScale;
        aScaled.AddRow(aRow.first, aRow.values.data(), aRow.rhs.data());
      }
      ASSERT_TRUE(aScaled.Solve()) << aScale;
      for (int j = 1; j <= c.n; ++j)
        for (int k = 1; k <= c.nbRhs; ++k)
          EXPECT_NEAR(aScaled.Value(j, k), aFresh.Value(j, k), 1e-9 * (1.0 + std::fabs(aFresh.Value(j, k))))
            << aScale << " " << c.n << " " << c.w << " " << j;
    }
  }
  EXPECT_THROW(aReused.Reset(3, 0, 1), Standard_DimensionError);
}

// Profile (skyline) matrices: storage, Cholesky factorisation, solve and
// product, checked against dense computations done here.
#include <FEmTool_ProfileMatrix.hxx>

#include <Standard_ConstructionError.hxx>
#include <Standard_NotImplemented.hxx>
#include <Standard_OutOfRange.hxx>
#include <StdFail_NotDone.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "FEmTool_TestTools.hxx"

namespace
{
// Entry i of theFirst, counted from 0, is the first stored column of row i + 1, and each row runs
// from there to its diagonal. With {1, 1, 2}, row 3 holds columns 2 and 3 and its column 1 lies
// outside the profile.
Handle(FEmTool_ProfileMatrix) makeMatrix(const std::vector<int>& theFirst)
{
  TColStd_Array1OfInteger aFirst(1, static_cast<int>(theFirst.size()));
  for (size_t i = 0; i < theFirst.size(); ++i)
    aFirst(static_cast<int>(i) + 1) = theFirst[i];
  return new FEmTool_ProfileMatrix(aFirst);
}

// A symmetric, diagonally dominant matrix whose non-zero entries lie in the
// profile of theFirst; filled into theM and returned dense.
Dense fillDominant(const Handle(FEmTool_ProfileMatrix)& theM, const std::vector<int>& theFirst)
{
  const int n = static_cast<int>(theFirst.size());
  Dense     aA(n, std::vector<double>(n, 0.0));
  // Only columns from the first one of the row up to i - 1 are set, and each value is mirrored, so
  // the dense copy is symmetric and stays 0 outside the profile.
  for (int i = 1; i <= n; ++i)
    for (int j = theFirst[i - 1]; j < i; ++j)
      aA[i - 1][j - 1] = aA[j - 1][i - 1] = std::sin(1.3 * i + 0.7 * j);
  for (int i = 0; i < n; ++i)
  {
    // The diagonal exceeds the sum of the absolute values of the rest of its row by at least 1. A
    // symmetric matrix of this kind is positive definite, so the callers can require Decompose to
    // succeed.
    double s = 1.0;
    for (int j = 0; j < n; ++j)
      if (j != i)
        s += std::fabs(aA[i][j]);
    aA[i][i] = s + 0.1 * i;
  }
  theM->Init(0.0);
  // Only the lower triangle within the profile is written, because ChangeValue raises for an entry
  // outside it.
  for (int i = 1; i <= n; ++i)
    for (int j = theFirst[i - 1]; j <= i; ++j)
      theM->ChangeValue(i, j) = aA[i - 1][j - 1];
  return aA;
}
} // namespace

// The matrix is [[4, 2], [2, 3]], with factor rows (2) and (1, sqrt(2)). For the right-hand side
// (8, 7) the determinant is 8, giving x = (24 - 14) / 8 = 1.25 and y = (28 - 16) / 8 = 1.5.
TEST(FEmTool_ProfileMatrix, OrderTwoByHand)
{
  Handle(FEmTool_ProfileMatrix) aM = makeMatrix({1, 1});
  aM->ChangeValue(1, 1)             = 4.0;
  aM->ChangeValue(2, 1)             = 2.0;
  aM->ChangeValue(2, 2)             = 3.0;
  // The addresses are compared, not the values: both index orders must reach one stored
  // coefficient.
  EXPECT_EQ(&aM->ChangeValue(1, 2), &aM->ChangeValue(2, 1));
  EXPECT_EQ(aM->RowNumber(), 2);
  EXPECT_EQ(aM->ColNumber(), 2);

  testing::internal::CaptureStdout();
  aM->OutM();
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Matrix A\n4 \n2 3 \nNextCoeff\n2 0 0 \n");

  ASSERT_TRUE(aM->Decompose());
  testing::internal::CaptureStdout();
  aM->OutS();
  const std::string aS = testing::internal::GetCapturedStdout();
  // The 16 characters end just after the decimal point of sqrt(2), so the number of digits printed
  // does not matter.
  EXPECT_EQ(aS.substr(0, 16), "Matrix S\n2 \n1 1."); // 2, 1, sqrt(2)

  math_Vector aB(1, 2), aX(1, 2);
  aB(1) = 8.0;
  aB(2) = 7.0;
  aM->Solve(aB, aX);
  EXPECT_NEAR(aX(1), 1.25, 1e-15);
  EXPECT_NEAR(aX(2), 1.5, 1e-15);
  // In place, B and X being one vector.
  aM->Solve(aB, aB);
  EXPECT_NEAR(aB(1), 1.25, 1e-15);
  EXPECT_NEAR(aB(2), 1.5, 1e-15);
}

TEST(FEmTool_ProfileMatrix, SolveAndProductAgainstDense)
{
  // Skyline, full and diagonal profiles, vectors with any lower bound.
  const std::vector<std::vector<int>> aProfiles = {{1, 1, 2, 1, 3}, {1, 1, 1, 1, 1}, {1, 2, 3}, {1, 1, 3, 3, 3, 5, 2}};
  for (const std::vector<int>& aFirst : aProfiles)
  {
    const int                     n  = static_cast<int>(aFirst.size());
    Handle(FEmTool_ProfileMatrix) aM = makeMatrix(aFirst);
    const Dense                   aA = fillDominant(aM, aFirst);
    std::vector<double>           aRhs(n);
    // All three vectors have n entries but start at 0, 3 and -2, so code that assumed a lower
    // bound of 1 or a bound shared by B and X would fail here.
    math_Vector                   aB(0, n - 1), aX(3, n + 2), aMX(-2, n - 3);
    for (int i = 0; i < n; ++i)
      aB(i) = aRhs[i] = std::cos(2.1 * i) + 0.5;

    // The product needs no factorisation.
    aM->Multiplied(aB, aMX);
    for (int i = 0; i < n; ++i)
    {
      double s = 0.0;
      for (int j = 0; j < n; ++j)
        s += aA[i][j] * aRhs[j];
      EXPECT_NEAR(aMX(-2 + i), s, 1e-13);
    }

    ASSERT_TRUE(aM->Decompose());
    aM->Solve(aB, aX);
    // The reference solution comes from the dense copy, so it does not depend on the profile
    // storage.
    const std::vector<double> aRef = denseSolve(aA, aRhs);
    for (int i = 0; i < n; ++i)
      EXPECT_NEAR(aX(3 + i), aRef[i], 1e-13) << "n = " << n << ", row " << i + 1;
    // The stored matrix is unchanged by the factorisation.
    aM->Multiplied(aX, aMX);
    // Multiplying the computed solution by the matrix must give back the right-hand side. The
    // tolerance is wider than for the first product since the rounding of the solve comes in as
    // well.
    for (int i = 0; i < n; ++i)
      EXPECT_NEAR(aMX(-2 + i), aRhs[i], 1e-12);
  }
}

TEST(FEmTool_ProfileMatrix, FullProfileFactorIsTheDenseCholeskyFactor)
{
  const std::vector<int>        aFirst = {1, 1, 1};
  Handle(FEmTool_ProfileMatrix) aM     = makeMatrix(aFirst);
  // A = L L^t with L = [[2, 0, 0], [1, 3, 0], [-1, 2, 1]].
  const double aA[3][3] = {{4, 2, -2}, {2, 10, 5}, {-2, 5, 6}};
  // The lower triangle is enough, as the upper one shares its storage. Row 3 checks by hand: 2 *
  // -1 = -2, 1 * -1 + 3 * 2 = 5 and 1 + 4 + 1 = 6. The factor is made of integers, so the printed
  // text can be compared exactly.
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= i; ++j)
      aM->ChangeValue(i, j) = aA[i - 1][j - 1];
  ASSERT_TRUE(aM->Decompose());
  testing::internal::CaptureStdout();
  aM->OutS();
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Matrix S\n2 \n1 3 \n-1 2 1 \n");
}

TEST(FEmTool_ProfileMatrix, PivotThresholdAndStates)
{
  // In this diagonal profile nothing is subtracted from a pivot during the factorisation, so the
  // value stored at (2, 2) is exactly the pivot tested.
  Handle(FEmTool_ProfileMatrix) aM = makeMatrix({1, 2, 3});
  math_Vector                   aB(1, 3, 1.0), aX(1, 3, 7.0);
  // The matrix and vectors are captured by reference, so each call acts on their state at that
  // moment.
  const auto aSolve = [&]() { aM->Solve(aB, aX); };
  expectRaise<StdFail_NotDone>(aSolve, "Decomposition must be done"); // after construction

  // Pivot of row 2: exactly 1e-32 passes, below it, 0, negative and NaN fail.
  const struct
  {
    double pivot;
    bool   ok;
  } aCases[] = {{1e-32, true}, {0.99e-32, false}, {0.0, false}, {-1.0, false}, {std::nan(""), false}, {2.0, true}};
  for (const auto& aCase : aCases)
  {
    // Each case starts again from ones, which replaces the pivot left by the case before.
    aM->Init(1.0);
    aM->ChangeValue(2, 2) = aCase.pivot;
    EXPECT_EQ(aM->Decompose(), aCase.ok) << aCase.pivot;
    if (!aCase.ok)
      expectRaise<StdFail_NotDone>(aSolve, "Decomposition must be done");
  }
  aM->Init(4.0);
  ASSERT_TRUE(aM->Decompose());
  aSolve();
  EXPECT_NEAR(aX(2), 0.25, 1e-15);
  aM->Init(4.0); // drops the factorisation
  expectRaise<StdFail_NotDone>(aSolve, "Decomposition must be done");
  // The value is still 1 / 4 from the earlier solve: the refused call raised before writing to X.
  EXPECT_EQ(aX(2), 0.25); // untouched
}

TEST(FEmTool_ProfileMatrix, ProfileChecksAndUnsupportedOperations)
{
  // Row 3 has width 1 (first column 2).
  Handle(FEmTool_ProfileMatrix) aM = makeMatrix({1, 1, 2});
  // Membership in the profile must not depend on the order of the two indices.
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j)
      EXPECT_EQ(aM->IsInProfile(i, j), aM->IsInProfile(j, i));
  EXPECT_TRUE(aM->IsInProfile(3, 2));
  EXPECT_FALSE(aM->IsInProfile(3, 1));
  EXPECT_EQ(&aM->ChangeValue(3, 2), &aM->ChangeValue(2, 3));
  // Both indices are within the order of the matrix here; the access is refused because the entry
  // is outside the profile, from either triangle.
  expectRaise<Standard_OutOfRange>([&]() { aM->ChangeValue(3, 1); }, "FEmTool_ProfileMatrix::ChangeValue");
  expectRaise<Standard_OutOfRange>([&]() { aM->ChangeValue(1, 3); }, "FEmTool_ProfileMatrix::ChangeValue");
  EXPECT_THROW(aM->ChangeValue(4, 4), Standard_OutOfRange);
  EXPECT_THROW(aM->IsInProfile(1, 4), Standard_OutOfRange);

  math_Vector aV(1, 3, 0.0), aR(1, 3);
  // This is the overload with six arguments, distinct from the direct Solve(B, X) used above, and
  // it raises whatever the state of the factorisation.
  expectRaise<Standard_NotImplemented>([&]() { aM->Solve(aV, aV, aR, aR, 1e-10, 10); },
                                       "FEmTool_ProfileMatrix::Solve");
  expectRaise<Standard_NotImplemented>([&]() { aM->Prepare(); }, "FEmTool_ProfileMatrix::Prepare");

  // A first column outside 1..i is refused; row 1 always starts at 1.
  EXPECT_THROW(makeMatrix({1, 3}), Standard_ConstructionError);
  EXPECT_THROW(makeMatrix({1, 0}), Standard_ConstructionError);
  // The 5 given for row 1 is therefore accepted, although the same kind of value is refused for
  // row 2.
  EXPECT_EQ(makeMatrix({5, 1})->RowNumber(), 2);

  // Held through a handle to the base class, the object must still report its own dynamic type and
  // convert back.
  Handle(FEmTool_SparseMatrix) aSparse = aM;
  EXPECT_FALSE(Handle(FEmTool_ProfileMatrix)::DownCast(aSparse).IsNull());
  EXPECT_STREQ(aSparse->DynamicType()->Name(), "FEmTool_ProfileMatrix");
  EXPECT_TRUE(aSparse->IsKind(STANDARD_TYPE(FEmTool_SparseMatrix)));
  EXPECT_TRUE(aSparse->IsKind(STANDARD_TYPE(MMgt_TShared)));
}

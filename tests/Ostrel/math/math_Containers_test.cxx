// Vectors and matrices with bounds chosen by the caller.
#include <math_IntegerVector.hxx>
#include <math_Matrix.hxx>
#include <math_SingularMatrix.hxx>

#include <Standard_DimensionError.hxx>
#include <Standard_RangeError.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

namespace
{
// theCall raises Standard_RangeError with the message " ".
void expectRangeError(const std::function<void()>& theCall)
{
  try
  {
    theCall();
    ADD_FAILURE() << "no exception";
  }
  catch (const Standard_RangeError& anErr)
  {
    EXPECT_STREQ(anErr.GetMessageString(), " ");
  }
}
} // namespace

TEST(math_Vector, BoundsAndRangeErrors)
{
  // Small (kept inside the object) and large (on the heap) vectors alike.
  for (const int aLength : {3, 40})
  {
    SCOPED_TRACE(aLength);
    math_Vector aV(-2, aLength - 3, 1.5);
    EXPECT_EQ(aV.Lower(), -2);
    EXPECT_EQ(aV.Upper(), aLength - 3);
    EXPECT_EQ(aV.Length(), aLength);
    EXPECT_EQ(aV(aLength - 3), 1.5);
    expectRangeError([&] { aV(-3) = 0.0; });
    expectRangeError([&] { return aV(aLength - 2); });
    // Entries written before a failing index stay written.
    try
    {
      for (int i = -2;; ++i)
        aV(i) = i;
    }
    catch (const Standard_RangeError&)
    {
    }
    for (int i = -2; i <= aV.Upper(); ++i)
      EXPECT_EQ(aV(i), i);

    // A copy and a moved vector keep bounds and entries.
    math_Vector aCopy(aV);
    math_Vector aMoved(std::move(aCopy));
    EXPECT_EQ(aMoved.Lower(), -2);
    EXPECT_EQ(aMoved(aV.Upper()), aV.Upper());
  }
  math_IntegerVector anIndex(0, 4, 7);
  EXPECT_EQ(anIndex(4), 7);
  expectRangeError([&] { anIndex(5) = 1; });
  expectRangeError([&] { math_Vector aBad(3, 1); });
}

TEST(math_Vector, AlgebraByPosition)
{
  math_Vector aA(1, 3), aB(0, 2);
  aA(1) = 1, aA(2) = 2, aA(3) = 2;
  aB(0) = 3, aB(1) = -1, aB(2) = 4;
  EXPECT_DOUBLE_EQ(aA.Norm(), 3.0);
  EXPECT_DOUBLE_EQ(aA.Norm2(), 9.0);
  EXPECT_DOUBLE_EQ(aA * aB, 3 - 2 + 8);
  const math_Vector aSum = aA + aB, aDiff = aA.Subtracted(aB), aScaled = 2.0 * aA;
  EXPECT_EQ(aSum.Lower(), 1); // the left operand's bounds
  EXPECT_EQ(aSum(3), 6.0);
  EXPECT_EQ(aDiff(1), -2.0);
  EXPECT_EQ(aScaled(2), 4.0);
  // Very large and very small entries: no overflow in the norm.
  math_Vector aHuge(1, 2, 3e200);
  EXPECT_NEAR(aHuge.Norm() / (3e200 * std::sqrt(2.0)), 1.0, 1e-15);

  // Assignment copies by position between equal lengths.
  math_Vector aC(7, 9);
  aC = aB;
  EXPECT_EQ(aC(7), 3.0);
  EXPECT_EQ(aC.Lower(), 7);
  math_Vector aShort(1, 2);
  EXPECT_THROW(aShort = aA, Standard_DimensionError);
  EXPECT_THROW(aShort + aA, Standard_DimensionError);

  aC.Init(0.25);
  EXPECT_EQ(aC(9), 0.25);

  // M X with M 2 x 3.
  math_Matrix aM(0, 1, 1, 3);
  aM(0, 1) = 1, aM(0, 2) = 0, aM(0, 3) = -1;
  aM(1, 1) = 2, aM(1, 2) = 1, aM(1, 3) = 0;
  math_Vector aMX(5, 6);
  aMX.Multiply(aM, aA);
  EXPECT_EQ(aMX(5), -1.0);
  EXPECT_EQ(aMX(6), 4.0);
}

TEST(math_Vector, ViewSharesTheCallersStorage)
{
  double      aBlock[4] = {1, 2, 3, 4};
  math_Vector aView(aBlock, 0, 3);
  EXPECT_EQ(aView(2), 3.0);
  aView(1) = 20;
  EXPECT_EQ(aBlock[1], 20.0);
  aBlock[3] = 40;
  EXPECT_EQ(aView(3), 40.0);
  aView.Multiply(0.5);
  EXPECT_EQ(aBlock[0], 0.5);
  // A copy owns its entries.
  math_Vector aCopy(aView);
  aCopy(0) = 99;
  EXPECT_EQ(aBlock[0], 0.5);
  expectRangeError([&] { aView(4) = 1; });
}

TEST(math_Matrix, BlocksColumnsAndProducts)
{
  math_Matrix aM(1, 3, 1, 4, 0.0);
  math_Matrix aBlock(0, 1, 0, 1);
  aBlock(0, 0) = 1, aBlock(0, 1) = 2, aBlock(1, 0) = 3, aBlock(1, 1) = 4;
  aM.Set(2, 3, 3, 4, aBlock);
  EXPECT_EQ(aM(2, 3), 1.0);
  EXPECT_EQ(aM(3, 4), 4.0);
  EXPECT_EQ(aM(1, 4), 0.0);
  EXPECT_THROW(aM.Set(2, 3, 3, 3, aBlock), Standard_DimensionError);

  math_Vector aCol(1, 3);
  aCol(1) = 5, aCol(2) = 6, aCol(3) = 7;
  aM.SetCol(1, aCol);
  const math_Vector aRead = aM.Col(1);
  EXPECT_EQ(aRead.Lower(), 1);
  EXPECT_EQ(aRead(3), 7.0);
  EXPECT_EQ(aM.Row(2)(3), 1.0);

  // [1 2; 3 4] [0 1; 1 0] = [2 1; 4 3]
  math_Matrix aSwap(5, 6, 7, 8);
  aSwap(5, 7) = 0, aSwap(5, 8) = 1, aSwap(6, 7) = 1, aSwap(6, 8) = 0;
  const math_Matrix aP = aBlock * aSwap;
  EXPECT_EQ(aP.LowerRow(), 0);
  EXPECT_EQ(aP.LowerCol(), 7);
  EXPECT_EQ(aP(0, 7), 2.0);
  EXPECT_EQ(aP(1, 8), 3.0);
  EXPECT_THROW(aM * aBlock, Standard_DimensionError);

  expectRangeError([&] { aM(0, 1) = 1; });
  expectRangeError([&] { return aM(1, 5); });
  // Entries written before the failing index stay written.
  try
  {
    for (int j = 1;; ++j)
      aM(1, j) = 10 + j;
  }
  catch (const Standard_RangeError&)
  {
  }
  EXPECT_EQ(aM(1, 4), 14.0);
}

TEST(math_Matrix, TransposeInverseDeterminantAssignment)
{
  // In place: a 2 x 3 matrix becomes 3 x 2 with swapped bounds.
  math_Matrix aR(1, 2, 0, 2);
  for (int i = 1; i <= 2; ++i)
    for (int j = 0; j <= 2; ++j)
      aR(i, j) = 10 * i + j;
  const math_Matrix aT = aR.Transposed();
  aR.Transpose();
  EXPECT_EQ(aR.LowerRow(), 0);
  EXPECT_EQ(aR.UpperRow(), 2);
  EXPECT_EQ(aR.LowerCol(), 1);
  for (int i = 1; i <= 2; ++i)
    for (int j = 0; j <= 2; ++j)
    {
      EXPECT_EQ(aR(j, i), 10 * i + j);
      EXPECT_EQ(aT(j, i), 10 * i + j);
    }

  // [2 0 1; 1 3 2; 1 1 2]: determinant 2(6 - 2) + 1(1 - 3) = 6, inverse =
  // adjugate / 6, indexed from 0.
  math_Matrix aA(0, 2, 0, 2);
  const double aV[3][3] = {{2, 0, 1}, {1, 3, 2}, {1, 1, 2}};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      aA(i, j) = aV[i][j];
  EXPECT_NEAR(aA.Determinant(), 6.0, 1e-14);
  const double anAdj[3][3] = {{4, 1, -3}, {0, 3, -3}, {-2, -2, 6}};
  const math_Matrix anInv = aA.Inverse();
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      EXPECT_NEAR(anInv(i, j), anAdj[i][j] / 6.0, 1e-15);

  math_Matrix aSingular(1, 3, 1, 3, 1.0);
  EXPECT_EQ(aSingular.Determinant(), 0.0);
  EXPECT_THROW(aSingular.Inverse(), math_SingularMatrix);
  EXPECT_THROW(math_Matrix(1, 2, 1, 3, 0.0).Inverse(), Standard_DimensionError);

  // Assignment between equal numbers of rows and columns copies by position.
  math_Matrix aCopy(1, 3, 4, 6);
  aCopy = aA;
  EXPECT_EQ(aCopy(1, 4), 2.0);
  EXPECT_EQ(aCopy(3, 6), 2.0);
  EXPECT_EQ(aCopy.LowerRow(), 1);
  math_Matrix aWrong(1, 3, 1, 2);
  EXPECT_THROW(aWrong = aA, Standard_DimensionError);
}

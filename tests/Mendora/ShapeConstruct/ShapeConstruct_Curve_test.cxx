/*
 * Runs knot arrays through FixKnots, as a plain array and through a handle, and checks the
 * returned flag against the spacing and values left in the same array.
 */
#include <Precision.hxx>
#include <ShapeConstruct_Curve.hxx>

#include <gtest/gtest.h>

#include <vector>

TEST(ShapeConstruct_Curve, FixKnotsMakesKnotsStrictlyIncreasingAndLeavesIncreasingOnesAlone)
{
  struct Case
  {
    std::vector<Standard_Real> myKnots;
    Standard_Boolean           myMoved;
  };
  // In {0, 1, 0.5, 2} the 0.5 must rise just above 1 while 2 stays; in {3, 3, 3} the third knot
  // must clear the already raised second.
  const Case aCases[] = {
    {{0.0, 1.0, 2.0}, false},
    {{0.0, 1.0, 1.0, 2.0}, true},
    {{0.0, 1.0, 0.5, 2.0}, true},
    {{3.0, 3.0, 3.0}, true},
    {{5.0}, false},
  };
  for (const Case& aCase : aCases)
  {
    TColStd_Array1OfReal aKnots(1, static_cast<Standard_Integer>(aCase.myKnots.size()));
    for (Standard_Integer i = 1; i <= aKnots.Length(); ++i)
      aKnots(i) = aCase.myKnots[static_cast<std::size_t>(i - 1)];
    EXPECT_EQ(ShapeConstruct_Curve::FixKnots(aKnots), aCase.myMoved);
    for (Standard_Integer i = 2; i <= aKnots.Length(); ++i)
    {
      // The factor 0.999 leaves room for rounding in the difference of two knots.
      EXPECT_GT(aKnots(i) - aKnots(i - 1), Precision::PConfusion() * 0.999) << i;
      // A knot above the one before it stays where it was.
      if (aCase.myKnots[static_cast<std::size_t>(i - 1)] > aKnots(i - 1))
      {
        EXPECT_EQ(aKnots(i), aCase.myKnots[static_cast<std::size_t>(i - 1)]);
      }
    }
  }
  // A null handle counts as nothing moved.
  Handle(TColStd_HArray1OfReal) aNull;
  EXPECT_FALSE(ShapeConstruct_Curve::FixKnots(aNull));
  Handle(TColStd_HArray1OfReal) aH = new TColStd_HArray1OfReal(1, 2);
  aH->SetValue(1, 1.0);
  aH->SetValue(2, 1.0);
  EXPECT_TRUE(ShapeConstruct_Curve::FixKnots(aH));
  EXPECT_GT(aH->Value(2), 1.0);
}

/*
 * Compares the shifts returned by AdjustToPeriod with a table of expected ones, row by row.
 */
#include <ShapeAnalysis.hxx>

#include <gtest/gtest.h>

#include <cmath>

TEST(ShapeAnalysis, AdjustToPeriodShiftsByWholePeriodsIntoTheHalfOpenInterval)
{
  const Standard_Real aTwoPi = 2.0 * M_PI;
  struct Case
  {
    // The period is myMax - myMin: 5.5 in [1, 3) drops two periods of 2, to 1.5.
    Standard_Real myValue, myMin, myMax, myShift;
  };
  // Shifts worked out by hand: value + shift lies in [min, max).
  const Case aCases[] = {
    {1.0, 0.0, aTwoPi, 0.0},
    {7.0, 0.0, aTwoPi, -aTwoPi},
    {-1.0, 0.0, aTwoPi, aTwoPi},
    {-13.0, 0.0, aTwoPi, 3.0 * aTwoPi},
    {0.0, 0.0, aTwoPi, 0.0},
    {aTwoPi, 0.0, aTwoPi, -aTwoPi},
    {5.5, 1.0, 3.0, -4.0},
    {1.0, 2.0, 2.0, 0.0},
  };
  for (const Case& aCase : aCases)
  {
    // Equal bounds leave no period to shift by, so the last row expects 0.
    const Standard_Real aShift = ShapeAnalysis::AdjustToPeriod(aCase.myValue, aCase.myMin, aCase.myMax);
    EXPECT_NEAR(aShift, aCase.myShift, 1.0e-12) << aCase.myValue;
  }
}

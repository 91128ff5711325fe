/*
 * Checks that Quantity_Date gives back the fields it was built from and refuses impossible ones.
 * One table of cases feeds both IsValid and the constructor, so the two must agree on what is
 * refused. Fields go in and come out as month, day, year, then the time down to microseconds.
 */
#include <Quantity_Date.hxx>
#include <Standard_ConstructionError.hxx>

#include <gtest/gtest.h>

TEST(QuantityDate, ValuesComeBackInOrder)
{
  // The eight values all differ, so two fields swapped on the way in or out would show.
  const Quantity_Date aDate(12, 31, 1999, 23, 59, 58, 250, 7);
  int aMonth = 0, aDay = 0, aYear = 0, anHour = 0, aMinute = 0, aSecond = 0, aMilli = 0, aMicro = 0;
  aDate.Values(aMonth, aDay, aYear, anHour, aMinute, aSecond, aMilli, aMicro);
  EXPECT_EQ(aMonth, 12);
  EXPECT_EQ(aDay, 31);
  EXPECT_EQ(aYear, 1999);
  EXPECT_EQ(anHour, 23);
  EXPECT_EQ(aMinute, 59);
  EXPECT_EQ(aSecond, 58);
  EXPECT_EQ(aMilli, 250);
  EXPECT_EQ(aMicro, 7);
  EXPECT_EQ(aDate.Year(), 1999);
  EXPECT_EQ(Quantity_Date().Year(), 1970);
}

TEST(QuantityDate, InvalidFieldsAreRefused)
{
  struct Case
  {
    int  myMonth, myDay, myYear, myHour, myMinute, mySecond, myMilli, myMicro;
    bool myValid;
  };
  // Each refused row breaks a single field, so a failure points to one check. The last row holds
  // the highest accepted value of every field.
  const Case aCases[] = {
    {2, 29, 2000, 0, 0, 0, 0, 0, true},    // divisible by 400
    {2, 29, 1900, 0, 0, 0, 0, 0, false},   // by 100 only
    {2, 29, 2024, 0, 0, 0, 0, 0, true},
    {2, 29, 2023, 0, 0, 0, 0, 0, false},
    {4, 31, 2023, 0, 0, 0, 0, 0, false},
    {13, 1, 2023, 0, 0, 0, 0, 0, false},
    {0, 1, 2023, 0, 0, 0, 0, 0, false},
    {1, 0, 2023, 0, 0, 0, 0, 0, false},
    {1, 1, 2023, 24, 0, 0, 0, 0, false},
    {1, 1, 2023, 0, 60, 0, 0, 0, false},
    {1, 1, 2023, 0, 0, 60, 0, 0, false},
    {1, 1, 2023, 0, 0, 0, 1000, 0, false},
    {1, 1, 2023, 0, 0, 0, 0, -1, false},
    {1, 1, 0, 0, 0, 0, 0, 0, false},
    {12, 31, 9999, 23, 59, 59, 999, 999, true},
  };
  for (const Case& c : aCases)
  {
    EXPECT_EQ(Quantity_Date::IsValid(c.myMonth, c.myDay, c.myYear, c.myHour, c.myMinute, c.mySecond,
                                     c.myMilli, c.myMicro),
              c.myValid)
      << c.myMonth << "/" << c.myDay << "/" << c.myYear;
    if (!c.myValid)
    {
      EXPECT_THROW(Quantity_Date(c.myMonth, c.myDay, c.myYear, c.myHour, c.myMinute, c.mySecond,
                                 c.myMilli, c.myMicro),
                   Standard_ConstructionError);
    }
  }
  Quantity_Date aDate(1, 2, 2003, 4, 5, 6);
  // 2003 is no leap year, and February never has 30 days. The refused month 2 and second 0 differ
  // from the stored 1 and 6, so a partly written date would be noticed.
  EXPECT_THROW(aDate.SetValues(2, 30, 2003, 0, 0, 0), Standard_ConstructionError);
  EXPECT_EQ(aDate.Month(), 1); // a refused change leaves the date as it was
  EXPECT_EQ(aDate.Second(), 6);
}

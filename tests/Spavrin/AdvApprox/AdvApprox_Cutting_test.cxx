// The cutting rules.
#include <AdvApprox_DichoCutting.hxx>
#include <AdvApprox_PrefAndRec.hxx>

#include <gtest/gtest.h>

#include <initializer_list>

namespace
{
// Copies the list, in order, into an array indexed from 1, so that a row of the case table can
// spell out its cuts inline.
TColStd_Array1OfReal values(std::initializer_list<double> theValues)
{
  TColStd_Array1OfReal anArr(1, static_cast<int>(theValues.size()));
  int                  i = 1;
  for (const double v : theValues)
    anArr(i++) = v;
  return anArr;
}
} // namespace

TEST(AdvApprox_DichoCutting, CutsInTheMiddle)
{
  const AdvApprox_DichoCutting aCut;
  // The calls go through the base reference, so the rule is checked as a plain AdvApprox_Cutting.
  const AdvApprox_Cutting&     aBase = aCut;
  double                       c     = 0.0;
  EXPECT_TRUE(aBase.Value(-1.0, 3.0, c));
  EXPECT_EQ(c, 1.0);
  // Too short to cut: refused, the middle is still written.
  EXPECT_FALSE(aBase.Value(2.0, 2.0 + 1e-9, c));
  // The sum is rounded, so the comparison allows a few units in the last place, unlike the exact
  // 1.0 above.
  EXPECT_DOUBLE_EQ(c, 2.0 + 0.5e-9);

  // Heap objects release themselves.
  AdvApprox_Cutting* aHeap = new AdvApprox_DichoCutting();
  aHeap->Delete();
}

TEST(AdvApprox_PrefAndRec, RecommendedThenPreferredThenMiddle)
{
  struct Case
  {
    const char*          myWhat;
    TColStd_Array1OfReal myRec, myPref;
    // The weight sets how far a preferred cut must stay from both ends: 5 on [0, 1] gives 1 / 10 =
    // 0.1, so 0.05 and 0.95 are passed over and the middle 0.5 is used. A weight of 1 gives 0.5,
    // which leaves no room for 0.4.
    double               myWeight, myA, myB;
    bool                 myAnswer;
    // Checked for refused intervals too, where it is the middle.
    double               myCut;
  };
  // -5 stands for "no cut of that kind" (arrays are never empty).
  const Case aCases[] = {
    {"recommended nearest the middle", values({0.0, 0.2, 0.45, 0.9, 1.0}), values({0.5}), 5.0, 0.0, 1.0, true, 0.45},
    {"recommended at the ends only", values({0.0, 1.0}), values({0.3}), 5.0, 0.0, 1.0, true, 0.3},
    {"recommended close to an end still wins", values({0.02}), values({0.5}), 5.0, 0.0, 1.0, true, 0.02},
    {"preferred too close to an end", values({-5.0}), values({0.05, 0.95}), 5.0, 0.0, 1.0, true, 0.5},
    {"preferred at the margin (b - a) / (2 weight)", values({-5.0}), values({0.1}), 5.0, 0.0, 1.0, true, 0.1},
    {"preferred nearest the middle", values({-5.0}), values({0.15, 0.6, 0.8}), 5.0, 0.0, 1.0, true, 0.6},
    {"no preferred cut with a weight of 1", values({-5.0}), values({0.4}), 1.0, 0.0, 1.0, true, 0.5},
    {"outside the interval", values({-1.0, 5.0}), values({-0.5, 4.0}), 5.0, 2.0, 3.0, true, 2.5},
    {"too short", values({1.0 + 2e-10}), values({-5.0}), 5.0, 1.0, 1.0 + 1e-9, false, 1.0 + 0.5e-9},
  };
  for (const Case& c : aCases)
  {
    // An empty array stands for "no cut of that kind".
    const TColStd_Array1OfReal aRec  = c.myRec.Length() > 0 ? c.myRec : values({-1e300});
    const TColStd_Array1OfReal aPref = c.myPref.Length() > 0 ? c.myPref : values({-1e300});
    const AdvApprox_PrefAndRec aCut(aRec, aPref, c.myWeight);
    // No row expects 0.0, so a call that left the value unwritten would fail below.
    double                     aValue = 0.0;
    EXPECT_EQ(static_cast<const AdvApprox_Cutting&>(aCut).Value(c.myA, c.myB, aValue), c.myAnswer) << c.myWhat;
    EXPECT_DOUBLE_EQ(aValue, c.myCut) << c.myWhat;
  }
}

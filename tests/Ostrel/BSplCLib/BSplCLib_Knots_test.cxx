// Knot-vector queries: location, counts, flat sequences, forms, mappings.
#include <BSplCLib.hxx>

#include <Standard_DomainError.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{
// The lower bound is a parameter because index results depend on it: the tables start at 1 unless
// a test asks otherwise, and HuntInAscendingTables asks for 0.
TColStd_Array1OfReal reals(const std::vector<double>& v, int theLower = 1)
{
  TColStd_Array1OfReal a(theLower, theLower + static_cast<int>(v.size()) - 1);
  for (size_t i = 0; i < v.size(); ++i)
    a(theLower + static_cast<int>(i)) = v[i];
  return a;
}

TColStd_Array1OfInteger ints(const std::vector<int>& v, int theLower = 1)
{
  TColStd_Array1OfInteger a(theLower, theLower + static_cast<int>(v.size()) - 1);
  for (size_t i = 0; i < v.size(); ++i)
    a(theLower + static_cast<int>(i)) = v[i];
  return a;
}
} // namespace

// The table has Lower 0 and Upper 5, so -1 stands for "before the first value". For x = 1 the run
// fills indices 1 to 3 and the answer is 3; for x = 9 it is 5.
TEST(BSplCLib_Knots, HuntInAscendingTables)
{
  // Repeated values give the last of the run; outside: Lower-1 and Upper;
  // the guess does not change the answer.
  const TColStd_Array1OfReal a = reals({0, 1, 1, 1, 2.5, 4}, 0);
  struct Row
  {
    double x;
    int    expected;
  };
  // Guesses -5 and 7 lie outside the table's own index range, so the search has to cope with a
  // start index that is no valid position.
  for (const Row& r : std::vector<Row>{{-1, -1}, {0, 0}, {0.5, 0}, {1, 3}, {2, 3}, {2.5, 4}, {3.9, 4}, {4, 5}, {9, 5}})
    for (int aGuess : {-5, 0, 2, 4, 7})
    {
      // The index argument is both guess and result, so it is set afresh before each call.
      int i = aGuess;
      BSplCLib::Hunt(a, r.x, i);
      EXPECT_EQ(i, r.expected) << "x=" << r.x << " guess=" << aGuess;
    }
}

TEST(BSplCLib_Knots, LocateParameterOnKnotsAndFlatKnots)
{
  const TColStd_Array1OfReal    aK = reals({0, 1, 2, 4});
  const TColStd_Array1OfInteger aM = ints({4, 2, 1, 4});
  struct Row
  {
    double u;
    int    knot;
  };
  // Knot index in [1, 3], the last span at the last knot and beyond.
  for (const Row& r : std::vector<Row>{{-1, 1}, {0, 1}, {0.5, 1}, {1, 2}, {3.9, 3}, {4, 3}, {7, 3}})
  {
    int    i = 1;
    double aNewU;
    // Outside the knots only the index is held to the end spans. The parameter comes back
    // unchanged when not periodic: u = 7 gives knot 3 and still 7, not 4.
    BSplCLib::LocateParameter(3, aK, aM, r.u, false, 1, 4, i, aNewU);
    EXPECT_EQ(i, r.knot) << r.u;
    EXPECT_EQ(aNewU, r.u);
  }
  // Flat knots 0 0 0 0 1 1 2 4 4 4 4, searched from Degree+1 to NbPoles+1:
  // Flat(I) <= U < Flat(I+1) with Degree+1 <= I <= NbPoles.
  TColStd_Array1OfReal aFlat(1, 11);
  BSplCLib::KnotSequence(aK, aM, aFlat);
  // There are 11 - 3 - 1 = 7 poles, so the search runs from 4 to 8. At u = 1 the answer is 6, the
  // second copy of the double knot, since Flat(5) to Flat(6) is an empty span. At u = 4 the
  // half-open rule cannot hold, and the last non-empty span, 7, is kept.
  for (const Row& r : std::vector<Row>{{0, 4}, {0.99, 4}, {1, 6}, {2, 7}, {4, 7}})
    for (int aGuess : {1, 4, 6, 11})
    {
      int    i = aGuess;
      double aNewU;
      BSplCLib::LocateParameter(3, aFlat, r.u, false, 4, 8, i, aNewU);
      EXPECT_EQ(i, r.knot) << r.u << " guess " << aGuess;
    }
  // A sorted table of distinct values (degree unused).
  const TColStd_Array1OfReal aTable = reals({0, 0.3, 0.7, 1});
  int                        i      = 1;
  double                     aU;
  BSplCLib::LocateParameter(3, aTable, 1.0, false, 1, 4, i, aU);
  // The last value belongs to the span that ends there: index 3 rather than 4, so that I + 1 is
  // still an entry of the table.
  EXPECT_EQ(i, 3);
  // Periodic: brought into [first, last).
  BSplCLib::LocateParameter(3, aK, aM, 9.0, true, 1, 4, i, aU);
  // The period is 4 - 0 = 4, so 9 becomes 9 - 2 * 4 = 1, which is knot 2 itself. Below, -1 becomes
  // 3, inside the span from 2 to 4 that starts at knot 3.
  EXPECT_DOUBLE_EQ(aU, 1.0);
  EXPECT_EQ(i, 2);
  BSplCLib::LocateParameter(3, aK, aM, -1.0, true, 1, 4, i, aU);
  EXPECT_DOUBLE_EQ(aU, 3.0);
  EXPECT_EQ(i, 3);
}

TEST(BSplCLib_Knots, CountsAndIndices)
{
  const TColStd_Array1OfInteger aClamped = ints({4, 1, 2, 4});
  // Poles are the multiplicity sum less degree + 1: 11 - 4 = 7.
  EXPECT_EQ(BSplCLib::NbPoles(3, false, aClamped), 7);
  EXPECT_EQ(BSplCLib::KnotSequenceLength(aClamped, 3, false), 11);
  EXPECT_EQ(BSplCLib::FirstUKnotIndex(3, aClamped), 1);
  EXPECT_EQ(BSplCLib::LastUKnotIndex(3, aClamped), 4);
  EXPECT_EQ(BSplCLib::FlatIndex(3, 1, aClamped, false), 4);
  // The flat index is that of the last copy of a knot: 4 + 1 + 2 = 7 for knot 3. The pole index
  // below is an offset from zero, here the flat index less degree + 1, so 7 - 4 = 3.
  EXPECT_EQ(BSplCLib::FlatIndex(3, 3, aClamped, false), 7);
  EXPECT_EQ(BSplCLib::PoleIndex(3, 1, false, aClamped), 0);
  EXPECT_EQ(BSplCLib::PoleIndex(3, 3, false, aClamped), 3);
  EXPECT_EQ(BSplCLib::MaxKnotMult(aClamped, 2, 3), 2);
  EXPECT_EQ(BSplCLib::MinKnotMult(aClamped, 1, 4), 1);

  const TColStd_Array1OfInteger anUnclamped = ints({1, 1, 1, 1, 1, 1});
  EXPECT_EQ(BSplCLib::NbPoles(2, false, anUnclamped), 3);
  // Without clamped ends the usable range starts at flat knot degree + 1 = 3 and stops at 6 - 2 =
  // 4, which leaves one span for the three poles.
  EXPECT_EQ(BSplCLib::FirstUKnotIndex(2, anUnclamped), 3);
  EXPECT_EQ(BSplCLib::LastUKnotIndex(2, anUnclamped), 4);

  // Periodic: all multiplicities but the last; flat length NbPoles + 2p + 1.
  const TColStd_Array1OfInteger aPeriodic = ints({2, 1, 3, 2});
  EXPECT_EQ(BSplCLib::NbPoles(3, true, aPeriodic), 6);
  EXPECT_EQ(BSplCLib::KnotSequenceLength(aPeriodic, 3, true), 13);
  EXPECT_EQ(BSplCLib::KnotSequenceLength(ints({10, 10}), 9, false), 20);

  // Inconsistent multiplicities give 0.
  EXPECT_EQ(BSplCLib::NbPoles(3, false, ints({4, 5, 4})), 0);
  // The case above has an interior multiplicity over the degree. The others are a zero
  // multiplicity, a sum too small for the degree (3 - 4 < 0), periodic ends that differ (2 and 3),
  // and a single knot.
  EXPECT_EQ(BSplCLib::NbPoles(3, false, ints({4, 0, 4})), 0);
  EXPECT_EQ(BSplCLib::NbPoles(3, false, ints({2, 1})), 0);
  EXPECT_EQ(BSplCLib::NbPoles(3, true, ints({2, 1, 3})), 0);
  EXPECT_EQ(BSplCLib::NbPoles(3, false, ints({4})), 0);
}

TEST(BSplCLib_Knots, FlatSequenceAndBack)
{
  const TColStd_Array1OfReal    aK = reals({0, 0.5, 2});
  const TColStd_Array1OfInteger aM = ints({3, 1, 3});
  // The flat array starts at 0 to check that filling and reading back follow the array's own
  // bounds instead of assuming 1.
  TColStd_Array1OfReal          aFlat(0, 6);
  BSplCLib::KnotSequence(aK, aM, aFlat);
  const double anExpected[] = {0, 0, 0, 0.5, 2, 2, 2};
  for (int i = 0; i < 7; ++i)
    EXPECT_EQ(aFlat(i), anExpected[i]);
  EXPECT_EQ(BSplCLib::KnotsLength(aFlat), 3);
  TColStd_Array1OfReal    aK2(1, 3);
  TColStd_Array1OfInteger aM2(1, 3);
  BSplCLib::Knots(aFlat, aK2, aM2);
  for (int i = 1; i <= 3; ++i)
  {
    EXPECT_EQ(aK2(i), aK(i));
    EXPECT_EQ(aM2(i), aM(i));
  }
  EXPECT_THROW(BSplCLib::KnotsLength(aFlat, true), Standard_DomainError);
}

TEST(BSplCLib_Knots, KnotAndMultiplicityForms)
{
  EXPECT_EQ(BSplCLib::KnotForm(reals({0, 0.1, 0.2, 0.3, 0.4}), 1, 5), BSplCLib_Uniform);
  // Near 1000 the differences of neighbouring doubles carry rounding errors of about 1e-13, so
  // equal spacing has to be judged with a tolerance.
  EXPECT_EQ(BSplCLib::KnotForm(reals({1000.1, 1000.2, 1000.3}), 1, 3), BSplCLib_Uniform);
  EXPECT_EQ(BSplCLib::KnotForm(reals({0, 1, 2.5, 3}), 1, 4), BSplCLib_NonUniform);
  // Only the knots in the given index range count: a single span is uniform even though the whole
  // table is not.
  EXPECT_EQ(BSplCLib::KnotForm(reals({0, 1, 2.5, 3}), 1, 2), BSplCLib_Uniform);
  // The codes are 1 for all multiplicities equal, 2 for equal ends with equal interior ones of
  // another value, and 0 for the rest: unequal interior, or unequal ends.
  EXPECT_EQ(static_cast<int>(BSplCLib::MultForm(ints({2, 2, 2}), 1, 3)), 1);
  EXPECT_EQ(static_cast<int>(BSplCLib::MultForm(ints({4, 1, 1, 4}), 1, 4)), 2);
  EXPECT_EQ(static_cast<int>(BSplCLib::MultForm(ints({4, 1, 2, 4}), 1, 4)), 0);
  EXPECT_EQ(static_cast<int>(BSplCLib::MultForm(ints({4, 1, 1, 3}), 1, 4)), 0);
  EXPECT_EQ(static_cast<int>(BSplCLib::MultForm(ints({4, 1}), 1, 2)), 0);

  // Analysis: piecewise Bezier, quasi-uniform, uniform, non-uniform.
  struct Row
  {
    std::vector<double> knots;
    std::vector<int>    mults;
    // The expected maximum is taken over interior knots, so the ends' 4 does not count. It is 0
    // where there is no interior knot, and also for the uniform row, whose multiplicities are all
    // 1.
    int                 form, maxMult;
  };
  for (const Row& r : std::vector<Row>{{{0, 1}, {4, 4}, 3, 0},
                                       {{0, 1, 2}, {4, 3, 4}, 3, 3},
                                       {{0, 1, 2, 3}, {4, 1, 1, 4}, 2, 1},
                                       {{0, 1, 2, 3, 4, 5, 6, 7}, {1, 1, 1, 1, 1, 1, 1, 1}, 1, 0},
                                       {{0, 1, 3}, {4, 1, 4}, 0, 1}})
  {
    int aForm = -1, aMax = -1;
    BSplCLib::KnotAnalysis(3, false, reals(r.knots), ints(r.mults), aForm, aMax);
    EXPECT_EQ(aForm, r.form) << r.knots.size();
    EXPECT_EQ(aMax, r.maxMult) << r.knots.size();
  }
}

TEST(BSplCLib_Knots, ReparametrizeReverseAndRationality)
{
  TColStd_Array1OfReal aK = reals({1, 2, 4, 5});
  BSplCLib::Reparametrize(0.0, 1.0, aK);
  // The ends must be hit exactly, while interior knots go through the linear map, (2 - 1) / 4 =
  // 0.25, and are allowed rounding.
  EXPECT_EQ(aK(1), 0.0);
  EXPECT_EQ(aK(4), 1.0);
  EXPECT_NEAR(aK(2), 0.25, 1e-15);
  EXPECT_NEAR(aK(3), 0.75, 1e-15);

  TColStd_Array1OfReal aR = reals({0, 1, 3, 10});
  // Knots are mirrored about their range, new value = first + last - old, so 3 becomes 0 + 10 - 3
  // = 7 and both ends stay. Multiplicities are simply reversed.
  BSplCLib::Reverse(aR);
  const double anExpected[] = {0, 7, 9, 10};
  for (int i = 1; i <= 4; ++i)
    EXPECT_EQ(aR(i), anExpected[i - 1]);
  TColStd_Array1OfInteger aM = ints({4, 1, 2, 4});
  BSplCLib::Reverse(aM);
  EXPECT_EQ(aM(2), 2);
  EXPECT_EQ(aM(3), 1);
  // Cyclic reversal: pole i := old pole L + 1 - i.
  TColStd_Array1OfReal aP = reals({1, 2, 3, 4});
  BSplCLib::Reverse(aP, 5);
  // aFull is the result for L = 5: pole 1 takes old pole 5, which wraps to 1, and pole 2 takes old
  // pole 4. aCyclic is the result for L = 4, where nothing wraps.
  const double aCyclic[] = {4, 3, 2, 1};
  const double aFull[]   = {1, 4, 3, 2};
  for (int i = 1; i <= 4; ++i)
    EXPECT_EQ(aP(i), aFull[i - 1]);
  BSplCLib::Reverse(aP, 1); // back to 1 2 3 4, then plain reversal
  BSplCLib::Reverse(aP, 4);
  for (int i = 1; i <= 4; ++i)
    EXPECT_EQ(aP(i), aCyclic[i - 1]);

  // The odd weight differs by 1e-7, which is over the default tolerance but under 1e-6. The range
  // 1 to 2 leaves it out altogether.
  const TColStd_Array1OfReal aW = reals({1, 1, 1.0000001, 1});
  EXPECT_TRUE(BSplCLib::IsRational(aW, 1, 4));
  EXPECT_FALSE(BSplCLib::IsRational(aW, 1, 4, 1e-6));
  EXPECT_FALSE(BSplCLib::IsRational(aW, 1, 2));
}

TEST(BSplCLib_Knots, ReversedFunctionIsTheMirror)
{
  // f'(u) = f(First + Last - u) for a clamped and a periodic function (the
  // periodic pole count L is NbPoles + Degree + 1 - m1).
  struct Row
  {
    int                 p;
    std::vector<double> knots;
    std::vector<int>    mults;
    bool                periodic;
  };
  for (const Row& r : std::vector<Row>{{3, {0, 1, 2.5, 4}, {4, 2, 1, 4}, false},
                                       {3, {0, 1, 2.5, 3, 4}, {1, 1, 2, 1, 1}, true},
                                       {2, {0, 1, 2, 3}, {2, 1, 1, 2}, true}})
  {
    const TColStd_Array1OfReal    aK  = reals(r.knots);
    const TColStd_Array1OfInteger aM  = ints(r.mults);
    const int                     aNb = BSplCLib::NbPoles(r.p, r.periodic, aM);
    TColgp_Array1OfPnt            aP(1, aNb);
    TColStd_Array1OfReal          aW(1, aNb);
    for (int i = 1; i <= aNb; ++i)
    {
      aP(i) = gp_Pnt(i, std::sin(i), 0.3 * i * i);
      aW(i) = 1.0 + 0.1 * i;
    }
    TColStd_Array1OfReal    aRK = reals(r.knots);
    TColStd_Array1OfInteger aRM = ints(r.mults);
    TColgp_Array1OfPnt      aRP(1, aNb);
    // Reversal works in place, so it is done on copies; the original poles and weights are still
    // needed for the comparison.
    aRP.Assign(aP);
    TColStd_Array1OfReal aRW(1, aNb);
    aRW.Assign(aW);
    BSplCLib::Reverse(aRK);
    BSplCLib::Reverse(aRM);
    // For the second row this gives 5 + 3 + 1 - 1 = 8 with only 5 poles, so indices wrap; for the
    // third, 4 + 2 + 1 - 2 = 5 with 4 poles. Poles and weights must share the same L, or a pole
    // would be paired with another's weight.
    const int aLast = r.periodic ? aNb + r.p + 1 - r.mults[0] : aNb;
    BSplCLib::Reverse(aRP, aLast);
    BSplCLib::Reverse(aRW, aLast);
    const double a = r.knots.front(), b = r.knots.back();
    for (double f : {0.05, 0.3, 0.5, 0.81, 0.99})
    {
      const double u = a + f * (b - a);
      gp_Pnt       p1, p2;
      BSplCLib::D0(u, 0, r.p, r.periodic, aP, &aW, aK, &aM, p1);
      BSplCLib::D0(a + b - u, 0, r.p, r.periodic, aRP, &aRW, aRK, &aRM, p2);
      EXPECT_NEAR(p1.Distance(p2), 0.0, 1e-12) << r.knots.size() << " u=" << u;
    }
  }
}

TEST(BSplCLib_Knots, SchoenbergPointsAndResolution)
{
  const TColStd_Array1OfReal    aK = reals({0, 1, 3});
  const TColStd_Array1OfInteger aM = ints({4, 1, 4});
  TColStd_Array1OfReal          aFlat(1, 9);
  BSplCLib::KnotSequence(aK, aM, aFlat);
  TColStd_Array1OfReal aPar(1, 5);
  BSplCLib::BuildSchoenbergPoints(3, aFlat, aPar);
  // Each point is the mean of 3 consecutive flat knots, leaving out the first and last of the
  // sequence: from 0 0 0 0 1 3 3 3 3 the third is (0 + 1 + 3) / 3 = 4/3.
  const double anExpected[] = {0, 1.0 / 3, 4.0 / 3, 7.0 / 3, 3};
  for (int i = 1; i <= 5; ++i)
    EXPECT_NEAR(aPar(i), anExpected[i - 1], 1e-15);

  // Parameters closer than the resolution give points closer than the
  // tolerance, for non-rational and rational poles.
  TColgp_Array1OfPnt   aP(1, 5);
  TColStd_Array1OfReal aW(1, 5);
  for (int i = 1; i <= 5; ++i)
  {
    aP(i) = gp_Pnt(i * i, 3 * std::cos(i), i);
    // One weight of 4 among weights from 0.7 to 1.5 makes the rational curve's speed clearly
    // different from that of the plain one.
    aW(i) = i == 3 ? 4.0 : 0.5 + 0.2 * i;
  }
  for (const bool aRational : {false, true})
  {
    const TColStd_Array1OfReal* aWp  = aRational ? &aW : nullptr;
    const double                aTol = 1e-3;
    double                      aUTol;
    BSplCLib::Resolution(aP, aWp, 5, aFlat, 3, aTol, aUTol);
    ASSERT_GT(aUTol, 0.0);
    double aMaxSpeed = 0.0;
    for (int k = 0; k <= 3000; ++k)
    {
      const double u = 3.0 * k / 3000;
      gp_Pnt       q;
      gp_Vec       v;
      BSplCLib::D1(u, 0, 3, false, aP, aWp, aK, &aM, q, v);
      aMaxSpeed = std::max(aMaxSpeed, v.Magnitude());
    }
    // A parameter step moves the point by at most the step times the greatest speed, so that
    // product must stay within the tolerance. The speed is sampled at 3001 parameters, and the
    // factor only absorbs rounding.
    EXPECT_LE(aMaxSpeed * aUTol, aTol * (1 + 1e-9)) << aRational;
    EXPECT_GT(aMaxSpeed * aUTol, aTol * 1e-3) << aRational; // not uselessly small
  }
}

TEST(BSplCLib_Knots, MergeKnotsOfAProduct)
{
  // Degree 2 on (0 1 2) x degree 1 on (0 0.5 2) after mapping to [0, 2]:
  // degree 3, knots 0 0.5 1 2 with multiplicities 4, 1 + 2, 1 + 1, 4.
  const TColStd_Array1OfReal    aK1 = reals({0, 1, 2});
  const TColStd_Array1OfInteger aM1 = ints({3, 1, 3});
  const TColStd_Array1OfReal    aK2 = reals({10, 12.5, 20});
  const TColStd_Array1OfInteger aM2 = ints({2, 1, 2});
  int                              aNb;
  Handle(TColStd_HArray1OfReal)    aK;
  Handle(TColStd_HArray1OfInteger) aM;
  BSplCLib::MergeBSplineKnots(1e-9, 0.0, 2.0, 2, aK1, aM1, 1, aK2, aM2, aNb, aK, aM);
  // The handles start null and are filled by the merge. The length is asserted, not just expected,
  // because the loop below reads four entries.
  ASSERT_EQ(aK->Length(), 4);
  const double aKnots[] = {0, 0.5, 1, 2};
  // Knot 12.5 maps to (12.5 - 10) / 10 * 2 = 0.5. A knot keeps the continuity of the factor it
  // comes from, so its multiplicity grows by the other factor's degree.
  const int    aMults[] = {4, 3, 2, 4};
  for (int i = 1; i <= 4; ++i)
  {
    EXPECT_NEAR(aK->Value(i), aKnots[i - 1], 1e-15);
    EXPECT_EQ(aM->Value(i), aMults[i - 1]);
  }
  // The multiplicities sum to 4 + 3 + 2 + 4 = 13, and degree 3 takes off 4, which leaves 9 poles.
  EXPECT_EQ(aNb, 13 - 4);
}

// The curve/surface result model: the done state, the duplicate filter of
// appended points, merging and copying of results, and the text dumps.
#include "IntCurveSurfaceTransition.hxx"

#include <IntCurveSurface_Intersection.hxx>

#include <StdFail_NotDone.hxx>
#include <Standard_OutOfRange.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace
{
// The protected filling operations of the result, opened for the tests.
class Result : public IntCurveSurface_Intersection
{
public:
  using IntCurveSurface_Intersection::Append;
  using IntCurveSurface_Intersection::ResetFields;
  using IntCurveSurface_Intersection::SetValues;
  void SetDone() { done = Standard_True; }
};

IntCurveSurface_IntersectionPoint point(const double u, const double v, const double w,
                                        const IntCurveSurface_TransitionOnCurve theTr = IntCurveSurface_In,
                                        const gp_Pnt& theP = gp_Pnt(1, 2, 3))
{
  return IntCurveSurface_IntersectionPoint(theP, u, v, w, theTr);
}

std::string dumpOf(const IntCurveSurface_Intersection& theR)
{
  testing::internal::CaptureStdout();
  theR.Dump();
  return testing::internal::GetCapturedStdout();
}
} // namespace

TEST(IntCurveSurface_ResultsTest, NewResultIsNotDoneAndRefusesReading)
{
  const Result aR;
  EXPECT_FALSE(aR.IsDone());
  EXPECT_THROW(aR.NbPoints(), StdFail_NotDone);
  EXPECT_THROW(aR.Point(1), StdFail_NotDone);
  EXPECT_THROW(aR.NbSegments(), StdFail_NotDone);
  EXPECT_THROW(aR.Segment(1), StdFail_NotDone);
  EXPECT_EQ(dumpOf(aR), " Intersection NotDone\n");
}

TEST(IntCurveSurface_ResultsTest, DuplicateFilterComparesParametersAndTransitionOnly)
{
  struct Case
  {
    const char*                       name;
    IntCurveSurface_IntersectionPoint second;
    int                               expected;
  };
  const Case aCases[] = {
    {"same parameters and transition", point(0.5, 0.25, 2.0), 1},
    {"same parameters, other transition", point(0.5, 0.25, 2.0, IntCurveSurface_Out), 2},
    {"same parameters, other 3D point", point(0.5, 0.25, 2.0, IntCurveSurface_In, gp_Pnt(9, 9, 9)), 1},
    {"within 1e-8 in U, V and W", point(0.5 + 9e-9, 0.25 - 9e-9, 2.0 + 9e-9), 1},
    {"V differs by 2e-8", point(0.5, 0.25 + 2e-8, 2.0), 2},
    {"W differs by 2e-8", point(0.5, 0.25, 2.0 - 2e-8), 2},
  };
  for (const Case& aCase : aCases)
  {
    Result aR;
    aR.SetDone();
    aR.Append(point(0.5, 0.25, 2.0));
    aR.Append(aCase.second);
    EXPECT_EQ(aR.NbPoints(), aCase.expected) << aCase.name;
  }

  // The bound is strict: a difference of exactly 1e-8 (0 and 1e-8 are both
  // exact here) is a new point.
  Result aR;
  aR.SetDone();
  aR.Append(point(0.0, 0.0, 0.0));
  aR.Append(point(1e-8, 0.0, 0.0));
  ASSERT_EQ(aR.NbPoints(), 2);
  EXPECT_EQ(aR.Point(2).U(), 1e-8);
  EXPECT_THROW(aR.Point(3), Standard_OutOfRange);
  EXPECT_THROW(aR.Point(0), Standard_OutOfRange);
}

TEST(IntCurveSurface_ResultsTest, DuplicateFilterOnManyPointsInAnyOrderOfW)
{
  // Points in clusters of W closer than the confusion, in scrambled order,
  // their U, V and transitions from few values, with non-finite W among
  // them: the points kept are those the pairwise test over every point
  // kept before would keep, in their order.
  const double aWs[] = {1.0, 1.0 + 6e-9, 1.0 - 6e-9, 1.0 + 1.2e-8, 2.0, 2.0 + 9.9e-9, -3.0, 0.0,
                        std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()};
  const double aUs[] = {0.0, 5e-9, 2e-8};
  const IntCurveSurface_TransitionOnCurve aTrs[] = {IntCurveSurface_In, IntCurveSurface_Out};
  std::vector<IntCurveSurface_IntersectionPoint> aKept;
  Result                                         aR;
  aR.SetDone();
  unsigned aSeed = 12345u;
  for (int k = 0; k < 3000; ++k)
  {
    aSeed = aSeed * 1103515245u + 12345u;
    const double w = aWs[(aSeed >> 8) % 10], u = aUs[(aSeed >> 16) % 3], v = aUs[(aSeed >> 20) % 3];
    const IntCurveSurface_IntersectionPoint aP = point(u, v, w, aTrs[(aSeed >> 24) % 2]);
    const bool isDuplicate = std::any_of(aKept.begin(), aKept.end(), [&](const IntCurveSurface_IntersectionPoint& q) {
      return std::abs(u - q.U()) < 1e-8 && std::abs(v - q.V()) < 1e-8 && std::abs(w - q.W()) < 1e-8
             && transitionOf(aP) == transitionOf(q);
    });
    if (!isDuplicate)
      aKept.push_back(aP);
    aR.Append(aP);
  }
  ASSERT_EQ(aR.NbPoints(), int(aKept.size()));
  for (int i = 1; i <= aR.NbPoints(); ++i)
  {
    const IntCurveSurface_IntersectionPoint& aP = aR.Point(i);
    const IntCurveSurface_IntersectionPoint& aQ = aKept[size_t(i - 1)];
    EXPECT_TRUE(aP.U() == aQ.U() && aP.V() == aQ.V() && transitionOf(aP) == transitionOf(aQ)
                && (aP.W() == aQ.W() || (std::isnan(aP.W()) && std::isnan(aQ.W()))))
        << i;
  }
  // The copies filter as the original does.
  Result aCopy;
  aCopy.SetValues(aR);
  aCopy.Append(point(aUs[1], aUs[2], 1.0 + 6e-9));
  aCopy.Append(point(aUs[1], aUs[2], 1.0 + 6e-9, IntCurveSurface_Out));
  EXPECT_EQ(aCopy.NbPoints(), aR.NbPoints());
}

TEST(IntCurveSurface_ResultsTest, MergingAndCopyingResults)
{
  Result anOther;
  anOther.SetDone();
  anOther.Append(point(1, 1, 1));
  anOther.Append(point(2, 2, 2));
  anOther.Append(IntCurveSurface_IntersectionSegment(point(3, 3, 3), point(4, 4, 4)));

  // Append merges through the duplicate filter, then adds the segments.
  Result aR;
  aR.SetDone();
  aR.Append(point(1, 1, 1));
  aR.Append(anOther, 0.0, 0.0);
  ASSERT_EQ(aR.NbPoints(), 2);
  EXPECT_EQ(aR.Point(2).W(), 2.0);
  ASSERT_EQ(aR.NbSegments(), 1);
  EXPECT_EQ(aR.Segment(1).SecondPoint().U(), 4.0);

  // A result that is not done adds nothing.
  Result aNotDone;
  aR.Append(aNotDone, 0.0, 0.0);
  EXPECT_EQ(aR.NbPoints(), 2);

  // SetValues replaces everything by a copy of a done result...
  Result aCopy;
  aCopy.SetDone();
  aCopy.Append(point(7, 7, 7));
  aCopy.Append(point(8, 8, 8));
  aCopy.Append(point(9, 9, 9));
  aCopy.SetValues(anOther);
  ASSERT_TRUE(aCopy.IsDone());
  ASSERT_EQ(aCopy.NbPoints(), 2);
  EXPECT_EQ(aCopy.Point(1).U(), 1.0);
  EXPECT_EQ(aCopy.NbSegments(), 1);

  // ...and, from a result that is not done, only clears the done flag: the
  // points are still there once the flag is set again.
  aCopy.SetValues(aNotDone);
  EXPECT_FALSE(aCopy.IsDone());
  aCopy.SetDone();
  EXPECT_EQ(aCopy.NbPoints(), 2);

  aCopy.ResetFields();
  EXPECT_FALSE(aCopy.IsDone());
  aCopy.SetDone();
  EXPECT_EQ(aCopy.NbPoints(), 0);
  EXPECT_EQ(aCopy.NbSegments(), 0);
}

TEST(IntCurveSurface_ResultsTest, RecordsCopyTheirValues)
{
  IntCurveSurface_IntersectionPoint aP;
  EXPECT_EQ(aP.Pnt().Distance(gp_Pnt(0, 0, 0)), 0.0);
  aP.SetValues(gp_Pnt(1, 2, 3), 0.1, 0.2, 0.3, IntCurveSurface_Out);
  gp_Pnt                            aPnt;
  double                            u, v, w;
  IntCurveSurface_TransitionOnCurve aTr;
  aP.Values(aPnt, u, v, w, aTr);
  EXPECT_EQ(aPnt.Y(), 2.0);
  EXPECT_EQ(u, 0.1);
  EXPECT_EQ(v, 0.2);
  EXPECT_EQ(w, 0.3);
  EXPECT_EQ(aTr, IntCurveSurface_Out);

  IntCurveSurface_IntersectionSegment aSeg;
  aSeg.SetValues(aP, point(5, 6, 7));
  IntCurveSurface_IntersectionPoint aFirst, aSecond;
  aSeg.Values(aFirst, aSecond);
  EXPECT_EQ(aFirst.W(), 0.3);
  EXPECT_EQ(aSecond.W(), 7.0);
  aSeg.FirstPoint(aSecond);
  EXPECT_EQ(aSecond.U(), 0.1);
  aSeg.SecondPoint(aFirst);
  EXPECT_EQ(aFirst.V(), 6.0);
}

TEST(IntCurveSurface_ResultsTest, DumpWritesPointsThenSegments)
{
  Result aR;
  aR.SetDone();
  EXPECT_EQ(dumpOf(aR), "");
  aR.Append(IntCurveSurface_IntersectionPoint(gp_Pnt(1, 2, 3), 0.5, 1.5, 2.5, IntCurveSurface_Tangent));
  aR.Append(IntCurveSurface_IntersectionSegment(
      IntCurveSurface_IntersectionPoint(gp_Pnt(0, 0, 0), 1, 2, 3, IntCurveSurface_In),
      IntCurveSurface_IntersectionPoint(gp_Pnt(0, 0, 1), 4, 5, 6,
                                        static_cast<IntCurveSurface_TransitionOnCurve>(7))));
  const std::string anExpected = "IntersectionPoint: P(1,2,3)\n"
                                 "                 : USurf(0.5)  VSurf(1.5)   UCurve(2.5)\n"
                                 "                 : TransitionOnSurf  Tangent \n"
                                 "\nIntersectionSegment : \n"
                                 "IntersectionPoint: P(0,0,0)\n"
                                 "                 : USurf(1)  VSurf(2)   UCurve(3)\n"
                                 "                 : TransitionOnSurf  In \n"
                                 "IntersectionPoint: P(0,0,1)\n"
                                 "                 : USurf(4)  VSurf(5)   UCurve(6)\n"
                                 "                 : TransitionOnSurf  XXXXX \n"
                                 "\n";
  EXPECT_EQ(dumpOf(aR), anExpected);
}

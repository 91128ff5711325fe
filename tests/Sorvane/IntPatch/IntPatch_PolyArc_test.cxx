// Arc polygons: uniform sampling, narrowing to the stretch near the other
// box, the deflection, the closed flag, offsets and the errors.
#include <IntPatch_PolyArc.hxx>

#include "IntPatch_CrossingFixtures.hxx"

#include <Geom2d_Circle.hxx>
#include <Standard_ConstructionError.hxx>
#include <Standard_OutOfRange.hxx>

#include <gtest/gtest.h>

#include <cmath>

using namespace IntPatch_CrossingFixtures;

namespace
{
Bnd_Box2d box(const double x1, const double y1, const double x2, const double y2)
{
  Bnd_Box2d aB;
  aB.Update(x1, y1, x2, y2);
  return aB;
}

Handle(Adaptor2d_HCurve2d) circleArc(const double theR)
{
  return new Geom2dAdaptor_HCurve(new Geom2d_Circle(gp_Ax2d(gp_Pnt2d(0, 0), gp_Dir2d(1, 0)), theR), 0, 2 * M_PI);
}
} // namespace

TEST(IntPatch_PolyArcTest, BoxOverTheWholeCircleSamplesItUniformly)
{
  const double                     R = 2.0;
  const int                        N = 13;
  const Handle(Adaptor2d_HCurve2d) anArc = circleArc(R);
  IntPatch_PolyArc                 aPoly(anArc, N, 0, 2 * M_PI, box(-3, -3, 3, 3));
  ASSERT_EQ(aPoly.NbPoints(), N);
  EXPECT_EQ(aPoly.NbSegments(), N - 1);
  const double aStep = 2 * M_PI / (N - 1);
  for (int i = 1; i <= N; ++i)
  {
    EXPECT_NEAR(aPoly.Parameter(i), (i - 1) * aStep, 1e-14);
    EXPECT_NEAR(aPoly.Point(i).Distance(gp_Pnt2d(R * std::cos((i - 1) * aStep), R * std::sin((i - 1) * aStep))),
                0.0, 1e-14);
  }
  // The sagitta of a chord of angle aStep, times 1.2.
  EXPECT_NEAR(aPoly.DeflectionOverEstimation(), 1.2 * R * (1 - std::cos(aStep / 2)), 1e-12);
  EXPECT_TRUE(aPoly.Closed());
  // The box holds the samples, widened by the deflection.
  double x1, y1, x2, y2;
  aPoly.Bounding().Get(x1, y1, x2, y2);
  EXPECT_NEAR(x2, R + aPoly.DeflectionOverEstimation(), 1e-12);
  EXPECT_NEAR(y1, -R * std::sin(3 * aStep) - aPoly.DeflectionOverEstimation(), 1e-12);
  gp_Pnt2d aB, anE;
  aPoly.Segment(N - 1, aB, anE);
  EXPECT_TRUE(aB.IsEqual(aPoly.Point(N - 1), 0.0));
  EXPECT_TRUE(anE.IsEqual(aPoly.Point(N), 0.0));
}

// The segment y = 0, 0 <= x <= 100, against a unit box around (50, 0),
// with 10 samples: the near radius is 1.6.  Pass 1 (step 100/9) finds only
// the segment of samples 5-6 (midpoint 50) and narrows to samples 4..7,
// [100/3, 200/3]; pass 2 does the same, giving [400/9, 500/9]; in pass 3
// the segments 4-5, 5-6, 6-7 have midpoints within 1.6 of 50, so samples
// 3..8 are of interest, more than half: the sampling stays.
TEST(IntPatch_PolyArcTest, NarrowsToTheStretchNearTheBox)
{
  const Handle(Adaptor2d_HCurve2d) anArc = lineArc(gp_Pnt2d(0, 0), gp_Dir2d(1, 0), 0, 100);
  IntPatch_PolyArc                 aPoly(anArc, 10, 0, 100, box(49.5, -0.5, 50.5, 0.5));
  ASSERT_EQ(aPoly.NbPoints(), 10);
  EXPECT_NEAR(aPoly.Parameter(1), 400.0 / 9, 1e-12);
  EXPECT_NEAR(aPoly.Parameter(10), 500.0 / 9, 1e-12);
  EXPECT_NEAR(aPoly.Parameter(2) - aPoly.Parameter(1), 100.0 / 81, 1e-12);
  // A straight arc has no mid-chord deviation: the deflection floor.
  EXPECT_EQ(aPoly.DeflectionOverEstimation(), 1e-8);
  EXPECT_FALSE(aPoly.Closed());
}

TEST(IntPatch_PolyArcTest, ArcFarFromTheBoxKeepsTheFullRange)
{
  // 1e4 away: the near radius 1.6 doubled ten times stays below it.
  const Handle(Adaptor2d_HCurve2d) anArc = lineArc(gp_Pnt2d(0, 1e4), gp_Dir2d(1, 0), 0, 10);
  IntPatch_PolyArc                 aPoly(anArc, 5, 0, 10, box(0, 0, 1, 1));
  ASSERT_EQ(aPoly.NbPoints(), 5);
  for (int i = 1; i <= 5; ++i)
    EXPECT_NEAR(aPoly.Parameter(i), 2.5 * (i - 1), 1e-14);
}

// A full circle whose ends meet, sampled near a small box at its top: the
// polygon covers a piece of the circle only, which does not close.
TEST(IntPatch_PolyArcTest, NarrowedCircleIsNotClosed)
{
  const Handle(Adaptor2d_HCurve2d) anArc = circleArc(10.0);
  IntPatch_PolyArc                 aPoly(anArc, 20, 0, 2 * M_PI, box(-0.1, 9.9, 0.1, 10.1));
  ASSERT_LT(aPoly.Parameter(20) - aPoly.Parameter(1), M_PI);
  EXPECT_LT(aPoly.Parameter(1), M_PI / 2);
  EXPECT_GT(aPoly.Parameter(20), M_PI / 2);
  EXPECT_FALSE(aPoly.Closed());
}

TEST(IntPatch_PolyArcTest, OffsetMovesThePointsAndGrowsTheBox)
{
  const Handle(Adaptor2d_HCurve2d) anArc = lineArc(gp_Pnt2d(0, 1), gp_Dir2d(1, 0), 0, 4);
  IntPatch_PolyArc                 aPoly(anArc, 5, 0, 4, box(0, 0, 4, 2));
  const double                     g = aPoly.Bounding().GetGap();
  ASSERT_EQ(g, 1e-8);
  double x1, y1, x2, y2;
  aPoly.Bounding().Get(x1, y1, x2, y2);
  EXPECT_NEAR(x1, -g, 1e-15);
  EXPECT_NEAR(x2, 4 + g, 1e-15);

  // (0, 0): the points stay, the box grows by its gap.
  aPoly.SetOffset(0, 0);
  aPoly.Bounding().Get(x1, y1, x2, y2);
  EXPECT_NEAR(x1, -2 * g, 1e-15);
  EXPECT_NEAR(y2, 1 + 2 * g, 1e-15);
  EXPECT_TRUE(aPoly.Point(2).IsEqual(gp_Pnt2d(1, 1), 0.0));

  // (2 pi, -1): the points move, the box covers both positions.
  aPoly.SetOffset(2 * M_PI, -1);
  EXPECT_NEAR(aPoly.Point(2).Distance(gp_Pnt2d(1 + 2 * M_PI, 0)), 0.0, 1e-15);
  EXPECT_EQ(aPoly.Parameter(2), 1.0);
  aPoly.Bounding().Get(x1, y1, x2, y2);
  EXPECT_NEAR(x1, -3 * g, 1e-14);
  EXPECT_NEAR(x2, 4 + 2 * M_PI + 3 * g, 1e-14);
  EXPECT_NEAR(y1, -3 * g, 1e-14);
  EXPECT_NEAR(y2, 1 + 3 * g, 1e-14);
  // Back to (0, 0): the box is brought back from the moved position.
  aPoly.SetOffset(0, 0);
  EXPECT_TRUE(aPoly.Point(2).IsEqual(gp_Pnt2d(1, 1), 0.0));
}

TEST(IntPatch_PolyArcTest, Errors)
{
  const Handle(Adaptor2d_HCurve2d) anArc = lineArc(gp_Pnt2d(0, 0), gp_Dir2d(1, 0), 0, 1);
  const Bnd_Box2d                  aBox  = box(0, 0, 1, 1);
  EXPECT_THROW(IntPatch_PolyArc(anArc, 10, RealFirst(), 1, aBox), Standard_ConstructionError);
  EXPECT_THROW(IntPatch_PolyArc(anArc, 10, 0, RealLast(), aBox), Standard_ConstructionError);
  EXPECT_THROW(IntPatch_PolyArc(anArc, 1, 0, 1, aBox), Standard_ConstructionError);
  EXPECT_THROW(IntPatch_PolyArc(anArc, 0, 0, 1, aBox), Standard_ConstructionError);
  IntPatch_PolyArc aPoly(anArc, 2, 0, 1, aBox);
  EXPECT_THROW(aPoly.Point(0), Standard_OutOfRange);
  EXPECT_THROW(aPoly.Point(3), Standard_OutOfRange);
  EXPECT_THROW(aPoly.Parameter(3), Standard_OutOfRange);
}

// The straight-line hatcher: crossings of hatch lines with the sides of
// polygons, their cancellation, and the intervals read back.
#include <Hatch_Hatcher.hxx>

#include <Standard_OutOfRange.hxx>
#include <gp_Dir2d.hxx>

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <vector>

namespace
{
void trimPolygon(Hatch_Hatcher& theH, const std::vector<gp_Pnt2d>& thePoly)
{
  for (size_t i = 0; i < thePoly.size(); ++i)
    theH.Trim(thePoly[i], thePoly[(i + 1) % thePoly.size()], Standard_Integer(i + 1));
}

const std::vector<gp_Pnt2d> THE_SQUARE = {gp_Pnt2d(0, 0), gp_Pnt2d(4, 0), gp_Pnt2d(4, 4), gp_Pnt2d(0, 4)};
} // namespace

TEST(Hatch_HatcherTest, SquareAnticlockwise)
{
  Hatch_Hatcher aH(1e-7, Standard_True);
  for (const double x : {1.0, 2.0, 3.0})
    aH.AddXLine(x);
  trimPolygon(aH, THE_SQUARE);
  ASSERT_EQ(aH.NbIntervals(), 3);
  for (int i = 1; i <= 3; ++i)
  {
    ASSERT_EQ(aH.NbIntervals(i), 1);
    EXPECT_NEAR(aH.Start(i, 1), 0.0, 1e-12);
    EXPECT_NEAR(aH.End(i, 1), 4.0, 1e-12);
    Standard_Integer anIndex = 0;
    Standard_Real    aPar2   = 0.0;
    aH.StartIndex(i, 1, anIndex, aPar2);
    EXPECT_EQ(anIndex, 1);
    EXPECT_NEAR(aPar2, double(i), 1e-12); // abscissa of x = i along side 1
    aH.EndIndex(i, 1, anIndex, aPar2);
    EXPECT_EQ(anIndex, 3);
    EXPECT_NEAR(aPar2, 4.0 - i, 1e-12); // side 3 runs from (4, 4) to (0, 4)
  }
}

TEST(Hatch_HatcherTest, SquareClockwiseOrientedOrNot)
{
  const std::vector<gp_Pnt2d> aCw(THE_SQUARE.rbegin(), THE_SQUARE.rend());
  Hatch_Hatcher anOriented(1e-7, Standard_True), aPlain(1e-7, Standard_False);
  anOriented.AddXLine(2.0);
  aPlain.AddXLine(2.0);
  trimPolygon(anOriented, aCw);
  trimPolygon(aPlain, aCw);
  ASSERT_EQ(anOriented.NbIntervals(1), 2);
  EXPECT_EQ(anOriented.Start(1, 1), -DBL_MAX);
  EXPECT_NEAR(anOriented.End(1, 1), 0.0, 1e-12);
  EXPECT_NEAR(anOriented.Start(1, 2), 4.0, 1e-12);
  EXPECT_EQ(anOriented.End(1, 2), DBL_MAX);
  Standard_Integer anIndex = -1;
  Standard_Real    aPar2   = -1.0;
  anOriented.StartIndex(1, 1, anIndex, aPar2);
  EXPECT_EQ(anIndex, 0);
  EXPECT_EQ(aPar2, 0.0);
  anOriented.EndIndex(1, 2, anIndex, aPar2);
  EXPECT_EQ(anIndex, 0);
  ASSERT_EQ(aPlain.NbIntervals(1), 1);
  EXPECT_NEAR(aPlain.Start(1, 1), 0.0, 1e-12);
  EXPECT_NEAR(aPlain.End(1, 1), 4.0, 1e-12);
}

TEST(Hatch_HatcherTest, VerticesTouchedOrCrossed)
{
  // The Y line through the bottom vertex of a diamond only touches it.
  Hatch_Hatcher aH(1e-7, Standard_True);
  aH.AddYLine(0.0);
  aH.AddYLine(2.0); // through the left and right vertices: crossed there
  aH.AddYLine(1.0);
  trimPolygon(aH, {gp_Pnt2d(2, 0), gp_Pnt2d(4, 2), gp_Pnt2d(2, 4), gp_Pnt2d(0, 2)});
  EXPECT_EQ(aH.NbIntervals(1), 1);
  EXPECT_EQ(aH.Start(1, 1), -DBL_MAX);
  EXPECT_EQ(aH.End(1, 1), DBL_MAX);
  for (const int i : {2, 3})
  {
    const double y = aH.Coordinate(i);
    ASSERT_EQ(aH.NbIntervals(i), 1) << y;
    // |x - 2| + |y - 2| <= 2 on the line of constant y.
    EXPECT_NEAR(aH.Start(i, 1), 2.0 - (2.0 - std::abs(y - 2.0)), 1e-12);
    EXPECT_NEAR(aH.End(i, 1), 2.0 + (2.0 - std::abs(y - 2.0)), 1e-12);
  }
}

TEST(Hatch_HatcherTest, CancellationParallelAndShortPieces)
{
  Hatch_Hatcher aH(0.125, Standard_False);
  aH.AddXLine(0.0);
  aH.Trim(gp_Lin2d(gp_Pnt2d(0, 1), gp_Dir2d(1, 0)), 1);
  aH.Trim(gp_Lin2d(gp_Pnt2d(0, 1.05), gp_Dir2d(1, 0)), 2); // closer than the tolerance: both go
  EXPECT_EQ(aH.NbIntervals(1), 0);
  aH.Trim(gp_Lin2d(gp_Pnt2d(0, 1.0), gp_Dir2d(1, 0)), 3);
  aH.Trim(gp_Lin2d(gp_Pnt2d(0, 1.125), gp_Dir2d(1, 0)), 4); // exactly the tolerance apart: both stay
  ASSERT_EQ(aH.NbIntervals(1), 1);
  EXPECT_NEAR(aH.End(1, 1) - aH.Start(1, 1), 0.125, 1e-12);

  aH.Trim(gp_Lin2d(gp_Pnt2d(5, 0), gp_Dir2d(0, 1)), 5); // parallel
  aH.Trim(gp_Lin2d(gp_Pnt2d(0, 0), gp_Dir2d(0, -1)), 6); // identical
  aH.Trim(gp_Pnt2d(-1, 7), gp_Pnt2d(-1 + 0.06, 7 + 0.08), 7); // shorter than the tolerance
  aH.Trim(gp_Pnt2d(-1, 9), gp_Pnt2d(-1, 9), 8); // a null segment
  EXPECT_EQ(aH.NbIntervals(1), 1);
}

TEST(Hatch_HatcherTest, CoordinatesAndGeneralLines)
{
  Hatch_Hatcher aH(1e-7);
  aH.AddXLine(2.5);
  aH.AddYLine(-1.5);
  aH.AddLine(gp_Dir2d(1, 1), std::sqrt(2.0));
  EXPECT_EQ(aH.Coordinate(1), 2.5);
  EXPECT_EQ(aH.Coordinate(2), -1.5);
  EXPECT_EQ(aH.LineForm(3), Hatch_ANYLINE);
  // At distance sqrt 2 on the left of (1, 1): through (-1, 1).
  EXPECT_NEAR(aH.Line(3).Distance(gp_Pnt2d(-1, 1)), 0.0, 1e-15);
  EXPECT_NEAR(aH.Line(3).Distance(gp_Pnt2d(0, 0)), std::sqrt(2.0), 1e-15);
  try
  {
    aH.Coordinate(3);
    ADD_FAILURE();
  }
  catch (const Standard_OutOfRange& anE)
  {
    EXPECT_STREQ(anE.GetMessageString(), "Hatcher : not an X or Y line");
  }
  EXPECT_THROW(aH.Coordinate(4), Standard_OutOfRange);
  EXPECT_THROW(aH.NbIntervals(0), Standard_OutOfRange);
}

TEST(Hatch_HatcherTest, ReadingIntervalsAndTheirErrors)
{
  // Crossings p1 (start), p2 (end), p3 (start) on the X line x = 0, made
  // by three pieces: the last half-line is not an interval.
  for (const bool isOriented : {true, false})
  {
    Hatch_Hatcher aH(1e-7, isOriented);
    aH.AddXLine(0.0);
    // A side along (1, 0) has its region above: the line going up enters.
    aH.Trim(gp_Lin2d(gp_Pnt2d(0, 1), gp_Dir2d(1, 0)), 1);
    aH.Trim(gp_Lin2d(gp_Pnt2d(0, 2), gp_Dir2d(-1, 0)), 2);
    aH.Trim(gp_Lin2d(gp_Pnt2d(0, 3), gp_Dir2d(1, 0)), 3);
    ASSERT_EQ(aH.NbIntervals(1), 1) << isOriented;
    EXPECT_NEAR(aH.Start(1, 1), 1.0, 1e-12);
    EXPECT_NEAR(aH.End(1, 1), 2.0, 1e-12);
    // Interval 2 would start at p3 and end beyond the crossings.
    EXPECT_EQ(aH.End(1, 2), DBL_MAX);
    EXPECT_NEAR(aH.Start(1, 2), 3.0, 1e-12);
    EXPECT_THROW(aH.Start(1, 3), Standard_OutOfRange);
    EXPECT_THROW(aH.Start(1, 0), Standard_OutOfRange);
    EXPECT_THROW(aH.End(1, 0), Standard_OutOfRange);
    Standard_Integer anIndex = 0;
    Standard_Real    aPar2   = 0.0;
    EXPECT_THROW(aH.EndIndex(1, 0, anIndex, aPar2), Standard_OutOfRange);
    EXPECT_THROW(aH.StartIndex(1, 3, anIndex, aPar2), Standard_OutOfRange);
  }

  // An empty line.
  Hatch_Hatcher anOriented(1e-7, Standard_True), aPlain(1e-7, Standard_False);
  anOriented.AddYLine(0.0);
  aPlain.AddYLine(0.0);
  EXPECT_EQ(anOriented.NbIntervals(), 1);
  EXPECT_EQ(anOriented.Start(1, 1), -DBL_MAX);
  EXPECT_EQ(anOriented.End(1, 1), DBL_MAX);
  EXPECT_THROW(anOriented.Start(1, 2), Standard_OutOfRange);
  EXPECT_EQ(aPlain.NbIntervals(), 0);
  EXPECT_THROW(aPlain.Start(1, 1), Standard_OutOfRange);
  EXPECT_THROW(aPlain.End(1, 1), Standard_OutOfRange);
  Standard_Integer anIndex = -1;
  Standard_Real    aPar2   = -1.0;
  aPlain.EndIndex(1, 1, anIndex, aPar2);
  EXPECT_EQ(anIndex, 0);
  EXPECT_EQ(aPar2, 0.0);
  EXPECT_THROW(aPlain.StartIndex(1, 2, anIndex, aPar2), Standard_OutOfRange);
}

TEST(Hatch_HatcherTest, SegmentOfHugeCoordinatesStillTrims)
{
  // From (-1e308, 0) to (1e308, 1): the X line x = 0 is crossed halfway,
  // at y = 0.5, entering (the region lies on the left, above).
  Hatch_Hatcher aH(1e-7, Standard_True);
  aH.AddXLine(0.0);
  aH.Trim(gp_Pnt2d(-1e308, 0.0), gp_Pnt2d(1e308, 1.0), 9);
  // One crossing, a start: the half-line after it is not an interval, but
  // the crossing can be read.
  EXPECT_EQ(aH.NbIntervals(1), 0);
  EXPECT_NEAR(aH.Start(1, 1), 0.5, 1e-9);
  Standard_Integer anIndex = 0;
  Standard_Real    aPar2   = 0.0;
  aH.StartIndex(1, 1, anIndex, aPar2);
  EXPECT_EQ(anIndex, 9);
  EXPECT_NEAR(aPar2 / 1e308, 1.0, 1e-12);
  // Infinite or undefined points trim nothing and do not raise.
  aH.Trim(gp_Pnt2d(-HUGE_VAL, 0.0), gp_Pnt2d(0.0, 1.0), 10);
  aH.Trim(gp_Pnt2d(std::nan(""), 0.0), gp_Pnt2d(0.0, 1.0), 11);
  EXPECT_EQ(aH.End(1, 1), DBL_MAX);
}

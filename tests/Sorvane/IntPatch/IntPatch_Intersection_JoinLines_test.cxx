// Joining of walking lines: the four ways two pieces meet, the joints kept
// cut on domain bounds and seams, the isolated points at line ends, and the
// crossing code of a period.
#include <IntPatch_Intersection_JoinLines.hxx>

#include <IntPatch_GLine.hxx>
#include <IntPatch_WLine.hxx>

#include <gtest/gtest.h>

#include <vector>

namespace
{
typedef IntPatch_Intersection_JoinLines Join;

const double THE_Y = 0.3;

// The point (x, 0.3, 0), at (x, 0.3) on both surfaces.
IntSurf_PntOn2S pointAt(const double theX)
{
  IntSurf_PntOn2S aP;
  aP.SetValue(gp_Pnt(theX, THE_Y, 0.0), theX, THE_Y, theX, THE_Y);
  return aP;
}

Handle(IntPatch_WLine) wline(const std::vector<double>& theXs)
{
  Handle(IntSurf_LineOn2S) aPts = new IntSurf_LineOn2S();
  for (const double x : theXs)
    aPts->Add(pointAt(x));
  return new IntPatch_WLine(aPts, Standard_False);
}

IntPatch_Point isolated(const double theX)
{
  IntPatch_Point aP;
  aP.SetValue(gp_Pnt(theX, THE_Y, 0.0), 1e-7, Standard_False);
  aP.SetSurfaceParameters(theX, THE_Y, theX, THE_Y);
  return aP;
}

std::vector<double> xsOf(const Handle(IntPatch_Line)& theL)
{
  std::vector<double> aXs;
  const Handle(IntPatch_WLine) aWL = Handle(IntPatch_WLine)::DownCast(theL);
  for (int i = 1; i <= aWL->PointCount(); ++i)
    aXs.push_back(aWL->PointAt(i).Value().X());
  return aXs;
}

// Domain bounds and periods of both surfaces; by default [-10, 10] in every
// parameter and no period.
struct Frame
{
  double Periods[4] = {0, 0, 0, 0};           // U1, U2, V1, V2
  double Bounds[8]  = {-10, 10, -10, 10, -10, 10, -10, 10}; // U1, V1 of S1, then U2, V2 of S2

  void Join(IntPatch_SequenceOfLine& theLines, IntPatch_SequenceOfPoint& thePoints) const
  {
    Join::JoinWalkingLines(theLines, thePoints, 1e-7, Periods[0], Periods[1], Periods[2], Periods[3], Bounds[0],
                           Bounds[1], Bounds[2], Bounds[3], Bounds[4], Bounds[5], Bounds[6], Bounds[7]);
  }

  bool IsBlocked(const IntSurf_PntOn2S& theP1, const IntSurf_PntOn2S& theP2, const IntSurf_PntOn2S& theJ) const
  {
    return Join::IsJoinBlocked(theP1, theP2, theJ, Periods[0], Periods[1], Periods[2], Periods[3], Bounds[0],
                               Bounds[1], Bounds[2], Bounds[3], Bounds[4], Bounds[5], Bounds[6], Bounds[7]);
  }
};
} // namespace

TEST(IntPatch_Intersection_JoinLinesTest, FourWaysOfMeeting)
{
  struct Case
  {
    const char*         Name;
    std::vector<double> L1, L2;
  };
  // Every pair joins into the polyline 0 .. 4 (finishing the line leaves
  // one copy of the joint x = 2).
  const Case aCases[] = {
      {"last to first", {0, 1, 2}, {2, 3, 4}},
      {"first to first", {2, 3, 4}, {2, 1, 0}},
      {"first to last", {2, 3, 4}, {0, 1, 2}},
      {"last to last", {0, 1, 2}, {4, 3, 2}},
  };
  const std::vector<double> anExpected = {0, 1, 2, 3, 4};
  for (const Case& aC : aCases)
  {
    SCOPED_TRACE(aC.Name);
    IntPatch_SequenceOfLine aLines;
    aLines.Append(wline(aC.L1));
    aLines.Append(wline(aC.L2));
    // Points at the joint and at both final ends go; the one off the line
    // stays.
    IntPatch_SequenceOfPoint aPoints;
    for (const double x : {2.0, 7.0, 0.0, 4.0})
      aPoints.Append(isolated(x));
    Frame().Join(aLines, aPoints);
    ASSERT_EQ(aLines.Length(), 1);
    EXPECT_EQ(xsOf(aLines.Value(1)), anExpected);
    ASSERT_EQ(aPoints.Length(), 1);
    EXPECT_EQ(aPoints.Value(1).PointOn2S().Value().X(), 7.0);
    // The vertices are made again at the new ends.
    const Handle(IntPatch_WLine) aWL = Handle(IntPatch_WLine)::DownCast(aLines.Value(1));
    ASSERT_TRUE(aWL->HasFirstVertex() && aWL->HasLastVertex());
    EXPECT_EQ(aWL->FirstVertex().PointOn2S().Value().X(), 0.0);
    EXPECT_EQ(aWL->LastVertex().PointOn2S().Value().X(), 4.0);
  }
}

TEST(IntPatch_Intersection_JoinLinesTest, ThreePiecesAndLinesThatDoNotMeet)
{
  IntPatch_SequenceOfLine aLines;
  aLines.Append(wline({0, 1, 2}));
  aLines.Append(wline({6, 7}));
  aLines.Append(wline({2, 3, 4}));
  aLines.Append(wline({4, 5}));
  IntPatch_SequenceOfPoint aPoints;
  Frame().Join(aLines, aPoints);
  ASSERT_EQ(aLines.Length(), 2);
  EXPECT_EQ(xsOf(aLines.Value(1)), (std::vector<double>{0, 1, 2, 3, 4, 5}));
  EXPECT_EQ(xsOf(aLines.Value(2)), (std::vector<double>{6, 7}));
}

TEST(IntPatch_Intersection_JoinLinesTest, JointsKeptCut)
{
  struct Case
  {
    const char* Name;
    int         Slot;  // index in Periods (0..3) or, from 4 on, in Bounds
    double      Value;
  };
  // Lines 0, 1, 2 and 2, 3, 4 meet at x = 2, y = 0.3.
  const Case aCases[] = {
      {"joint on the last U1 bound", 4 + 1, 2.0},
      {"joint on the first V1 bound", 4 + 2, THE_Y},
      {"U2 bound between the neighbours", 4 + 4, 2.5},
      {"V2 bound between the neighbours", 4 + 7, THE_Y},
      {"U1 seam between the neighbours", 0, 2.5},
      {"joint on a multiple of the V2 period", 3, THE_Y},
      {"joint on the U2 seam", 1, 1.0},
  };
  for (const Case& aC : aCases)
  {
    SCOPED_TRACE(aC.Name);
    Frame aFrame;
    (aC.Slot < 4 ? aFrame.Periods[aC.Slot] : aFrame.Bounds[aC.Slot - 4]) = aC.Value;
    IntPatch_SequenceOfLine aLines;
    aLines.Append(wline({0, 1, 2}));
    aLines.Append(wline({2, 3, 4}));
    IntPatch_SequenceOfPoint aPoints;
    aFrame.Join(aLines, aPoints);
    EXPECT_EQ(aLines.Length(), 2);
  }
}

TEST(IntPatch_Intersection_JoinLinesTest, EachParameterHasItsBoundsAndPeriod)
{
  // Neighbours and joint at values of their own in each parameter: U1 near
  // 2, V1 near 12, U2 near 22, V2 near 32 (0.1 on either side of the
  // joint).  A bound or a period set for one parameter blocks only through
  // that parameter: its slot must be read for that parameter alone.
  const double aJoint[4] = {2, 12, 22, 32}; // U1, V1, U2, V2
  auto         aPnt      = [&](const double theShift) {
    IntSurf_PntOn2S aP;
    aP.SetValue(gp_Pnt(0, 0, 0), aJoint[0] + theShift, aJoint[1] + theShift, aJoint[2] + theShift,
                aJoint[3] + theShift);
    return aP;
  };
  const IntSurf_PntOn2S aP1 = aPnt(-0.1), aP2 = aPnt(0.1), aJ = aPnt(0.0);
  const int aPeriodSlotOf[4] = {0, 2, 1, 3}; // periods come as U1, U2, V1, V2
  for (int p = 0; p < 4; ++p)
  {
    for (int s = 0; s < 4; ++s)
    {
      Frame aFrame;
      aFrame.Periods[aPeriodSlotOf[s]] = aJoint[p] + 0.05;
      EXPECT_EQ(aFrame.IsBlocked(aP1, aP2, aJ), s == p) << "period of parameter " << p << " in slot of " << s;
    }
    for (int s = 0; s < 8; ++s)
    {
      Frame aFrame;
      for (double& aB : aFrame.Bounds)
        aB = (&aB - aFrame.Bounds) % 2 == 0 ? -100.0 : 100.0;
      aFrame.Bounds[s] = aJoint[p];
      EXPECT_EQ(aFrame.IsBlocked(aP1, aP2, aJ), s / 2 == p) << "bound of parameter " << p << " in slot " << s;
    }
  }
  EXPECT_FALSE(Frame().IsBlocked(aP1, aP2, aJ));
}

TEST(IntPatch_Intersection_JoinLinesTest, NothingJoinedBehindAnotherKindOfLine)
{
  IntPatch_SequenceOfLine aLines;
  aLines.Append(new IntPatch_GLine(gp_Lin(gp_Pnt(0, 0, 5), gp_Dir(1, 0, 0)), Standard_False));
  aLines.Append(wline({0, 1, 2}));
  aLines.Append(wline({2, 3, 4}));
  IntPatch_SequenceOfPoint aPoints;
  aPoints.Append(isolated(2.0));
  Frame().Join(aLines, aPoints);
  EXPECT_EQ(aLines.Length(), 3);
  EXPECT_EQ(aPoints.Length(), 1);
}

TEST(IntPatch_Intersection_JoinLinesTest, LinesOfFewerThanTwoPointsAreLeftAlone)
{
  // The joint tests read the second and the last but one point: a line of
  // one point or none neither joins nor removes a point, and the others
  // still join.
  IntPatch_SequenceOfLine aLines;
  aLines.Append(wline({2}));
  aLines.Append(wline({}));
  aLines.Append(wline({0, 1, 2}));
  aLines.Append(wline({2}));
  aLines.Append(wline({2, 3}));
  IntPatch_SequenceOfPoint aPoints;
  aPoints.Append(isolated(3.0));
  Frame().Join(aLines, aPoints);
  ASSERT_EQ(aLines.Length(), 4);
  EXPECT_EQ(xsOf(aLines.Value(1)), (std::vector<double>{2}));
  EXPECT_EQ(xsOf(aLines.Value(2)), (std::vector<double>{}));
  EXPECT_EQ(xsOf(aLines.Value(3)), (std::vector<double>{0, 1, 2, 3}));
  EXPECT_EQ(xsOf(aLines.Value(4)), (std::vector<double>{2}));
  EXPECT_EQ(aPoints.Length(), 0);
}

TEST(IntPatch_Intersection_JoinLinesTest, PeriodCrossingCode)
{
  struct Case
  {
    double a, b, T;
    int    Code;
  };
  const Case aCases[] = {
      {0.5, 1.5, 2, 0}, {1, 3, 2, 1},  {1, 4, 2, 2},     {2, 3, 2, 2},     {3, 3, 2, 0},
      {-1, 1, 2, 1},    {-2, -1, 2, 2}, {0, 0, 2, 2},    {5, 9, 0, 0},     {0, 0, 0, 0},
      // Beyond every integer type: 1e30 is itself a multiple of 1.
      {1e30, 1e30, 1, 2},
  };
  for (const Case& aC : aCases)
    EXPECT_EQ(Join::PeriodCrossingCode(aC.a, aC.b, aC.T), aC.Code) << aC.a << " " << aC.b << " " << aC.T;
}

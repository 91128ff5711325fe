// The interference model: section points, lines and zones, the insertion of
// section segments and tangent zones, and the triangle helpers.
#include <Intf.hxx>
#include <Intf_Array1OfLin.hxx>
#include <Intf_Interference.hxx>

#include <Standard_ConstructionError.hxx>
#include <Standard_DimensionMismatch.hxx>
#include <Standard_NoSuchObject.hxx>
#include <Standard_OutOfRange.hxx>
#include <Standard_Type.hxx>

#include <gtest/gtest.h>

#include <cstring>
#include <limits>

namespace
{
// A section point told apart by its first-object vertex number.
Intf_SectionPoint vertexPoint(const int theIndex, const double theParamOnFirst = 0.0,
                              const double theParamOnSecond = 0.0)
{
  // The number goes into the second object's index while the first object's index stays 1, so
  // points made here are equal when their numbers are, whatever parameters they carry.
  return Intf_SectionPoint(gp_Pnt2d(theIndex, 0.0), Intf_Vertex, 1, theParamOnFirst, Intf_Vertex, theIndex,
                           theParamOnSecond, 1.0);
}

// An interference whose protected services a test can reach.
class ProbeInterference : public Intf_Interference
{
public:
  ProbeInterference() : Intf_Interference(Standard_False) {}
  // Stores a zone without any merging. Insert takes in a zone when an already stored zone shares
  // points with it, so a test has to seed the model through here first.
  void AddZone(const Intf_TangentZone& theZone) { myTZones.Append(theZone); }
  // Switches the object to self-interference, which also empties the results it held.
  void Reset() { SelfInterference(Standard_True); }
  Standard_Boolean IsSelf() const { return SelfIntf; }
};

// The second-object indices of the points of a zone.
std::vector<int> indicesOf(const Intf_TangentZone& theZone)
{
  std::vector<int> anIndices;
  for (int i = 1; i <= theZone.NumberOfPoints(); ++i)
  {
    Intf_PIType aType;
    int         anIndex;
    double      aParam;
    // The form with one index reads what the 2D constructor stored, so this gives back the numbers
    // passed to vertexPoint, or the tags of the points built in the range test.
    theZone.GetPoint(i).InfoSecond(aType, anIndex, aParam);
    anIndices.push_back(anIndex);
  }
  return anIndices;
}

// Builds a zone in the given order. The points have parameter 0, so they all lie at 0 on the first
// object and at their number minus 1 on the second.
Intf_TangentZone zoneOf(const std::vector<int>& theIndices)
{
  Intf_TangentZone aZone;
  for (const int anIndex : theIndices)
    aZone.Append(vertexPoint(anIndex));
  return aZone;
}
} // namespace

TEST(Intf_SectionPointTest, EqualityReadsKindsAndIndicesOnly)
{
  const Intf_SectionPoint aDefault;
  Intf_PIType             aType;
  int                     anI1, anI2;
  double                  aParam;
  aDefault.InfoFirst(aType, anI1, anI2, aParam);
  EXPECT_EQ(aType, Intf_External);
  EXPECT_EQ(anI1 + anI2, 0);
  EXPECT_EQ(aDefault.Pnt().Distance(gp_Pnt(0, 0, 0)), 0.0);

  const Intf_SectionPoint anA(gp_Pnt(1, 2, 3), Intf_Edge, 4, 5, 0.25, Intf_Face, 7, 0, 0.5, 0.3);
  // Position, parameters and incidence all differ from anA, while kinds and indices agree. The two
  // false cases below change one index (5 to 6) or one kind and keep the rest of anA.
  const Intf_SectionPoint aB(gp_Pnt(9, 9, 9), Intf_Edge, 4, 5, 0.75, Intf_Face, 7, 0, 0.0, 0.9);
  EXPECT_TRUE(anA.IsEqual(aB));
  EXPECT_TRUE(anA == aB);
  EXPECT_FALSE(anA.IsEqual(Intf_SectionPoint(gp_Pnt(1, 2, 3), Intf_Edge, 4, 6, 0.25, Intf_Face, 7, 0, 0.5, 0.3)));
  EXPECT_FALSE(anA.IsEqual(Intf_SectionPoint(gp_Pnt(1, 2, 3), Intf_Vertex, 4, 5, 0.25, Intf_Face, 7, 0, 0.5, 0.3)));
  EXPECT_DOUBLE_EQ(anA.ParamOnFirst(), 4.25); // second index 5, minus 1, plus 0.25
  // The combined value is second index minus 1 plus parameter for a face too: 0 - 1 + 0.5 = -0.5.
  EXPECT_DOUBLE_EQ(anA.ParamOnSecond(), -0.5);

  // The 2D form: Z = 0, the index in the second field.
  const Intf_SectionPoint a2d(gp_Pnt2d(1, 2), Intf_Edge, 3, 0.5, Intf_Vertex, 8, 0.0, 0.7);
  // The form with two indices shows where a 2D point keeps its number: the first field is 0 and
  // the second holds 3. The combined parameter uses that second field, 3 - 1 + 0.5 = 2.5.
  a2d.InfoFirst(aType, anI1, anI2, aParam);
  EXPECT_EQ(anI1, 0);
  EXPECT_EQ(anI2, 3);
  a2d.InfoSecond(aType, anI1, aParam);
  EXPECT_EQ(aType, Intf_Vertex);
  EXPECT_EQ(anI1, 8);
  EXPECT_EQ(a2d.Pnt().Z(), 0.0);
  EXPECT_DOUBLE_EQ(a2d.ParamOnFirst(), 2.5);
  EXPECT_DOUBLE_EQ(a2d.Incidence(), 0.7);
}

TEST(Intf_SectionPointTest, SameEdgeAndMerge)
{
  const gp_Pnt anO(0, 0, 0);
  struct Case
  {
    Intf_PIType myType;
    int         myA, myB;
    Intf_PIType myOType;
    int         myOA, myOB;
    bool        myExpected;
  };
  // An edge is its two vertex numbers in order, so (3, 4) and (4, 3) differ. A vertex lies on an
  // edge when its number is one of the two ends. Two vertices compare by first index, which is why
  // 0 against 9 in the second does not matter, and two faces give false even with equal indices.
  const Case aCases[] = {
      {Intf_Edge, 3, 4, Intf_Edge, 3, 4, true},    {Intf_Edge, 3, 4, Intf_Edge, 4, 3, false},
      {Intf_Edge, 3, 4, Intf_Vertex, 4, 0, true},  {Intf_Edge, 3, 4, Intf_Vertex, 5, 0, false},
      {Intf_Vertex, 4, 0, Intf_Edge, 3, 4, true},  {Intf_Vertex, 2, 0, Intf_Edge, 3, 4, false},
      {Intf_Vertex, 2, 0, Intf_Vertex, 2, 9, true}, {Intf_Face, 2, 0, Intf_Face, 2, 0, false},
  };
  for (const Case& aC : aCases)
  {
    // On the first object, then the same on the second object only.
    const Intf_SectionPoint aP(anO, aC.myType, aC.myA, aC.myB, 0, Intf_External, 1, 0, 0, 0);
    // The other object is external with different indices, so it cannot produce a match and the
    // answer comes from the object under test.
    const Intf_SectionPoint aQ(anO, aC.myOType, aC.myOA, aC.myOB, 0, Intf_External, 2, 0, 0, 0);
    EXPECT_EQ(aP.IsOnSameEdge(aQ), aC.myExpected) << aC.myA << " " << aC.myOA;
    const Intf_SectionPoint aP2(anO, Intf_External, 1, 0, 0, aC.myType, aC.myA, aC.myB, 0, 0);
    const Intf_SectionPoint aQ2(anO, Intf_External, 2, 0, 0, aC.myOType, aC.myOA, aC.myOB, 0, 0);
    EXPECT_EQ(aP2.IsOnSameEdge(aQ2), aC.myExpected);
  }

  // Merge: the larger kind wins on each object, the other point moves.
  Intf_SectionPoint aP(gp_Pnt(1, 1, 1), Intf_Edge, 3, 4, 0.5, Intf_Face, 9, 0, 0.0, 0.1);
  Intf_SectionPoint aQ(gp_Pnt(2, 2, 2), Intf_Vertex, 4, 0, 0.0, Intf_External, 0, 0, 0.7, 0.2);
  // Both points change. On the first object the vertex 4 of aQ wins over the edge of aP, and on
  // the second the face 9 of aP wins over the external kind of aQ. aQ takes the position of aP but
  // still reports its own incidence, 0.2.
  aP.Merge(aQ);
  EXPECT_EQ(aQ.Pnt().Distance(gp_Pnt(1, 1, 1)), 0.0);
  EXPECT_TRUE(aP.IsEqual(aQ));
  Intf_PIType aType;
  int         anI1, anI2;
  double      aParam;
  aP.InfoFirst(aType, anI1, anI2, aParam);
  EXPECT_EQ(aType, Intf_Vertex);
  EXPECT_EQ(anI1, 4);
  aQ.InfoSecond(aType, anI1, anI2, aParam);
  EXPECT_EQ(aType, Intf_Face);
  EXPECT_EQ(anI1, 9);
  EXPECT_EQ(aQ.Incidence(), 0.2);
}

TEST(Intf_InterferenceTest, SectionSegmentsChainCloseAndJoin)
{
  const Intf_SectionPoint anA = vertexPoint(1), aB = vertexPoint(2), aC = vertexPoint(3);
  {
    Intf_SectionLine aSingle;
    aSingle.Append(anA);
    // The one point is both the front and the back of the line, and the answer is then 1. An empty
    // line has no end and answers 0.
    EXPECT_EQ(aSingle.IsEnd(anA), 1);
    EXPECT_EQ(Intf_SectionLine().IsEnd(anA), 0);
    EXPECT_FALSE(Intf_SectionLine().IsClosed());
  }

  ProbeInterference anI;
  anI.Insert(anA, aB);
  ASSERT_EQ(anI.NbSectionLines(), 1);
  anI.Insert(aB, aC);
  ASSERT_EQ(anI.NbSectionLines(), 1);
  EXPECT_EQ(anI.LineValue(1).NumberOfPoints(), 3);
  EXPECT_FALSE(anI.LineValue(1).IsClosed());
  // Both ends of the segment are ends of the same line, so no second line is involved: point 1 is
  // added again after 3, and the line counts as closed because its first and last points are
  // equal.
  anI.Insert(aC, anA);
  ASSERT_EQ(anI.NbSectionLines(), 1);
  const Intf_SectionLine& aLine = anI.LineValue(1);
  ASSERT_EQ(aLine.NumberOfPoints(), 4);
  const int anExpected[] = {1, 2, 3, 1};
  for (int i = 1; i <= 4; ++i)
    EXPECT_TRUE(aLine.GetPoint(i).IsEqual(vertexPoint(anExpected[i - 1])));
  EXPECT_TRUE(aLine.IsClosed());
  // Point 2 is held inside the line and not as a separate section point, so Contains has to search
  // the points of the lines as well.
  EXPECT_TRUE(anI.Contains(aB));
  EXPECT_FALSE(anI.Contains(vertexPoint(7)));

  // Dump writes to standard output, so it is captured. The headings are printed even for empty
  // lists, and the closed line adds its own entry.
  testing::internal::CaptureStdout();
  anI.Dump();
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "Mes SectionPoint :\nMes SectionLine :\n  LS Closed :\nMes TangentZone :\n");

  // [1, 2] and [5, 6]; the segment (2, 5) joins them into [1, 2, 5, 6];
  // (7, 1) then extends the front, (6, 8) the end.
  ProbeInterference aJoin;
  aJoin.Insert(vertexPoint(1), vertexPoint(2));
  // Neither end belongs to the first line, so this starts a second one, which the next insertion
  // joins to the first.
  aJoin.Insert(vertexPoint(5), vertexPoint(6));
  aJoin.Insert(vertexPoint(2), vertexPoint(5));
  ASSERT_EQ(aJoin.NbSectionLines(), 1);
  aJoin.Insert(vertexPoint(7), vertexPoint(1));
  aJoin.Insert(vertexPoint(6), vertexPoint(8));
  const int aJoined[] = {7, 1, 2, 5, 6, 8};
  ASSERT_EQ(aJoin.LineValue(1).NumberOfPoints(), 6);
  for (int i = 1; i <= 6; ++i)
    EXPECT_TRUE(aJoin.LineValue(1).GetPoint(i).IsEqual(vertexPoint(aJoined[i - 1]))) << i;

  // Joining at two fronts reverses the chosen line: [1, 2] and [3, 4] with
  // (1, 3) give [2, 1, 3, 4].
  ProbeInterference aFronts;
  aFronts.Insert(vertexPoint(1), vertexPoint(2));
  aFronts.Insert(vertexPoint(3), vertexPoint(4));
  aFronts.Insert(vertexPoint(1), vertexPoint(3));
  ASSERT_EQ(aFronts.NbSectionLines(), 1);
  const int aReversed[] = {2, 1, 3, 4};
  for (int i = 1; i <= 4; ++i)
    EXPECT_TRUE(aFronts.LineValue(1).GetPoint(i).IsEqual(vertexPoint(aReversed[i - 1]))) << i;
  EXPECT_TRUE(aFronts.IsSelf() == Standard_False);
  aFronts.Reset();
  EXPECT_EQ(aFronts.NbSectionLines(), 0);
  EXPECT_TRUE(aFronts.IsSelf());
}

TEST(Intf_TangentZoneTest, RangesAndPlacement)
{
  Intf_TangentZone aZone;
  // An empty zone has its minimum at the largest double and its maximum at the lowest, so no point
  // falls in its range, and the first point added sets both bounds.
  EXPECT_FALSE(aZone.RangeContains(Intf_SectionPoint()));
  double aMin, aMax;
  aZone.ParamOnFirst(aMin, aMax);
  EXPECT_EQ(aMin, std::numeric_limits<double>::max());
  EXPECT_EQ(aMax, -std::numeric_limits<double>::max());

  // Combined first parameters 2.5 (segment 3 at 0.5), then 4.25 (appended:
  // above), 3.0 (inside: first), 1.0 (below: appended).
  const auto aPoint = [](const int theSegment, const double theParam, const int theTag) {
    // Segment and parameter give the place on the first object, segment - 1 + parameter. The tag
    // identifies the point in the results and also sets its place on the second object, tag - 1.
    return Intf_SectionPoint(gp_Pnt2d(0, 0), Intf_Edge, theSegment, theParam, Intf_Vertex, theTag, 0.0, 1.0);
  };
  aZone.PolygonInsert(aPoint(3, 0.5, 1));
  aZone.PolygonInsert(aPoint(5, 0.25, 2));
  aZone.PolygonInsert(aPoint(4, 0.0, 3));
  aZone.PolygonInsert(aPoint(2, 0.0, 4));
  // The tags grow as [1], [1, 2], [3, 1, 2], [3, 1, 2, 4]. The zone is therefore not sorted by
  // parameter: the lowest value, 1.0, stands last.
  EXPECT_EQ(indicesOf(aZone), (std::vector<int>{3, 1, 2, 4}));
  aZone.ParamOnFirst(aMin, aMax);
  EXPECT_DOUBLE_EQ(aMin, 1.0);
  EXPECT_DOUBLE_EQ(aMax, 4.25);
  aZone.ParamOnSecond(aMin, aMax);
  EXPECT_DOUBLE_EQ(aMin, 0.0); // tags 1 .. 4 at 0: combined 0 .. 3
  EXPECT_DOUBLE_EQ(aMax, 3.0);
  int    anI1, anI2;
  double aP1, aP2;
  // The index returned is the whole part of the combined bound, not the segment number the point
  // was built with: 4.25 came from segment 5 and is split into 4 and 0.25.
  aZone.InfoFirst(anI1, aP1, anI2, aP2);
  EXPECT_EQ(anI1, 1);
  EXPECT_DOUBLE_EQ(aP1, 0.0);
  EXPECT_EQ(anI2, 4);
  EXPECT_DOUBLE_EQ(aP2, 0.25);
  // The point is at 1.5 in [1, 4.25] and at 2 in [0, 3]. With tag 5 it would be at 4 on the second
  // object, and failing on one object is enough for false.
  EXPECT_TRUE(aZone.RangeContains(aPoint(2, 0.5, 3)));
  EXPECT_FALSE(aZone.RangeContains(aPoint(2, 0.5, 5)));
  // Contains goes by point equality, so the parameter 0.9 in place of 0.25 does not matter, while
  // segment 7 does.
  EXPECT_TRUE(aZone.Contains(aPoint(5, 0.9, 2)));
  EXPECT_FALSE(aZone.Contains(aPoint(7, 0.25, 2)));
  // A refused point leaves the zone as it was.
  EXPECT_FALSE(aZone.Insert(aPoint(2, 0.5, 9)));
  EXPECT_EQ(aZone.NumberOfPoints(), 4);

  // InsertBefore / InsertAfter place and widen.
  aZone.InsertBefore(2, aPoint(10, 0.0, 8));
  // Position 0 means before the first point. The new point is at 0 - 1 + 0.5 = -0.5 and the one
  // before it was at 9, which gives the widened range. With six points, 6 is the last valid
  // position, so 7 throws.
  aZone.InsertAfter(0, aPoint(0, 0.5, 9));
  EXPECT_EQ(indicesOf(aZone), (std::vector<int>{9, 3, 8, 1, 2, 4}));
  aZone.ParamOnFirst(aMin, aMax);
  EXPECT_DOUBLE_EQ(aMin, -0.5);
  EXPECT_DOUBLE_EQ(aMax, 9.0);
  EXPECT_THROW(aZone.InsertAfter(7, aPoint(1, 0, 1)), Standard_OutOfRange);

  // Common ranges must meet on both objects.
  Intf_TangentZone aFar;
  aFar.Append(aPoint(20, 0.0, 1));
  // On the second object 0 lies within [0, 8], but on the first 19 is above the zone's maximum of
  // 9.
  EXPECT_FALSE(aZone.HasCommonRange(aFar));
  aFar.Append(aPoint(1, 0.0, 30)); // first range now [0, 19], second [0, 29]
  EXPECT_TRUE(aZone.HasCommonRange(aFar));
  EXPECT_TRUE(aFar.HasCommonRange(aZone));
}

TEST(Intf_InterferenceTest, TangentZonesMergeByEdgeOrPoint)
{
  ProbeInterference anI;
  // With no stored zone there is nothing to merge with: the result is false and the zone is not
  // kept, so storing it is left to the caller.
  EXPECT_FALSE(anI.Insert(zoneOf({1, 2, 3})));
  EXPECT_EQ(anI.NbTangentZones(), 0);

  // A single shared point: the new zone is spliced in at it, the point
  // appearing twice, and the merged zone goes last.
  anI.AddZone(zoneOf({1, 2, 3}));
  anI.AddZone(zoneOf({20, 21}));
  EXPECT_TRUE(anI.Insert(zoneOf({7, 2, 8})));
  ASSERT_EQ(anI.NbTangentZones(), 2);
  EXPECT_EQ(indicesOf(anI.ZoneValue(1)), (std::vector<int>{20, 21}));
  // After 1, 2 the new zone is walked round from 8 as 8, 7, 2, and one more 2 stands before 3.
  // Three points and three points thus make seven entries.
  EXPECT_EQ(indicesOf(anI.ZoneValue(2)), (std::vector<int>{1, 2, 8, 7, 2, 2, 3}));

  // A shared edge walked the other way: zone [1, 2, 3, 4], new zone
  // [2, 1, 9, 10]; the path 1, 9, 10, 2 of the new zone replaces the edge.
  ProbeInterference anEdge;
  anEdge.AddZone(zoneOf({1, 2, 3, 4}));
  EXPECT_TRUE(anEdge.Insert(zoneOf({2, 1, 9, 10})));
  ASSERT_EQ(anEdge.NbTangentZones(), 1);
  EXPECT_EQ(indicesOf(anEdge.ZoneValue(1)), (std::vector<int>{1, 9, 10, 2, 3, 4}));

  // The same edge in the same sense: zone [1, 2, 3, 4], new [2, 9, 1]: the
  // next points of 1 in both zones are 2; 9 goes before point 2.
  ProbeInterference aSame;
  aSame.AddZone(zoneOf({1, 2, 3, 4}));
  // Zones are read as cycles: in [2, 9, 1] the point after the last one, 1, is 2 again. The way
  // between them that passes through 9 takes the place of the direct step from 1 to 2.
  EXPECT_TRUE(aSame.Insert(zoneOf({2, 9, 1})));
  EXPECT_EQ(indicesOf(aSame.ZoneValue(1)), (std::vector<int>{1, 9, 2, 3, 4}));
}

TEST(IntfTest, PlaneEquationAndContain)
{
  // A triangle in the plane x + y + z = 3 (points on the axes).
  const gp_Pnt aP1(3, 0, 0), aP2(0, 3, 0), aP3(0, 0, 3);
  gp_XYZ       aNormal;
  double       aDist = 0;
  // The normal has unit length and the distance is its product with a point of the plane: 3 * s
  // for (3, 0, 0). Its sense follows the order of the points, so swapping two of them below
  // reverses it.
  Intf::PlaneEquation(aP1, aP2, aP3, aNormal, aDist);
  const double s = 1.0 / std::sqrt(3.0);
  EXPECT_NEAR(aNormal.X(), s, 1e-15);
  EXPECT_NEAR(aNormal.Y(), s, 1e-15);
  EXPECT_NEAR(aNormal.Z(), s, 1e-15);
  EXPECT_NEAR(aDist, 3.0 * s, 1e-14);
  Intf::PlaneEquation(aP1, aP3, aP2, aNormal, aDist);
  EXPECT_NEAR(aNormal.X(), -s, 1e-15);

  EXPECT_TRUE(Intf::Contain(aP1, aP2, aP3, gp_Pnt(1, 1, 1)));
  EXPECT_TRUE(Intf::Contain(aP1, aP2, aP3, gp_Pnt(1.5, 1.5, 0))); // on an edge
  EXPECT_TRUE(Intf::Contain(aP1, aP2, aP3, aP3));
  // The point satisfies x + y + z = 3 and so lies in the plane. It is refused because z = -1 puts
  // it beyond an edge.
  EXPECT_FALSE(Intf::Contain(aP1, aP2, aP3, gp_Pnt(2, 2, -1)));
  // Two equal points, then three points on the X axis: neither set defines a normal, and both
  // throw.
  EXPECT_THROW(Intf::PlaneEquation(aP1, aP1, aP2, aNormal, aDist), Standard_ConstructionError);
  EXPECT_THROW(Intf::PlaneEquation(aP1, gp_Pnt(4, 0, 0), gp_Pnt(5, 0, 0), aNormal, aDist),
               Standard_ConstructionError);
}

TEST(IntfTest, CollectionsOfTheModel)
{
  Intf_Array1OfLin aLines(1, 3), aShort(1, 2);
  aLines.Init(gp_Lin(gp_Pnt(1, 2, 3), gp_Dir(0, 0, 1)));
  EXPECT_EQ(aLines(3).Location().Distance(gp_Pnt(1, 2, 3)), 0.0);
  // The message is compared too, so the exception is caught by hand; ADD_FAILURE covers the case
  // where the assignment of unequal lengths goes through.
  try
  {
    aShort = aLines;
    ADD_FAILURE() << "no exception";
  }
  catch (const Standard_DimensionMismatch& aFailure)
  {
    EXPECT_STREQ(aFailure.GetMessageString(), "DimensionMismatch in Array1::Operator=");
  }
  EXPECT_THROW(aLines(0), Standard_OutOfRange);

  Intf_SeqOfSectionPoint aSeq;
  EXPECT_THROW(aSeq.First(), Standard_NoSuchObject);
  EXPECT_THROW(aSeq.InsertAfter(1, Intf_SectionPoint()), Standard_OutOfRange);
  EXPECT_STREQ(STANDARD_TYPE(Intf_SequenceNodeOfSeqOfTangentZone)->Name(),
               "Intf_SequenceNodeOfSeqOfTangentZone");

  // Appending a line moves its points.
  Intf_SectionLine aL1, aL2;
  aL1.Append(vertexPoint(1));
  aL2.Append(vertexPoint(2));
  aL2.Append(vertexPoint(3));
  // The points are moved and aL2 is left empty but usable, so it can be filled again for Prepend.
  // aL1 then reads 0, 1, 2, 3, and after Reverse 3, 2, 1, 0.
  aL1.Append(aL2);
  EXPECT_EQ(aL1.NumberOfPoints(), 3);
  EXPECT_EQ(aL2.NumberOfPoints(), 0);
  aL2.Append(vertexPoint(0));
  aL1.Prepend(aL2);
  EXPECT_TRUE(aL1.GetPoint(1).IsEqual(vertexPoint(0)));
  aL1.Reverse();
  EXPECT_TRUE(aL1.GetPoint(1).IsEqual(vertexPoint(3)));
  // The copy has its own points: if it shared them with aL1, appending 5 would change both and
  // they would still be equal.
  Intf_SectionLine aCopy(aL1);
  EXPECT_TRUE(aCopy.IsEqual(aL1));
  aCopy.Append(vertexPoint(5));
  EXPECT_FALSE(aCopy.IsEqual(aL1));
}

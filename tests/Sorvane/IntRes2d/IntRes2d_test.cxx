// The 2D intersection result model: domains and their clamping, transitions,
// points and segments, and the result base with its ordered insertion and
// the merging of results computed on pieces of curves.
#include <IntRes2d_Domain.hxx>
#include <IntRes2d_Intersection.hxx>
#include <IntRes2d_SequenceNodeOfSequenceOfIntersectionPoint.hxx>
#include <IntRes2d_SequenceNodeOfSequenceOfIntersectionSegment.hxx>

#include <StdFail_NotDone.hxx>
#include <Standard_DomainError.hxx>
#include <Standard_OutOfRange.hxx>
#include <Standard_Storable.hxx>
#include <Standard_Type.hxx>

#include <gtest/gtest.h>

#include <cfloat>
#include <sstream>

namespace
{
// Opens the operations the intersectors use.
class TestResult : public IntRes2d_Intersection
{
public:
  using IntRes2d_Intersection::Append;
  using IntRes2d_Intersection::Insert;
  using IntRes2d_Intersection::ResetFields;
  using IntRes2d_Intersection::SetValues;
  // Writes the inherited flag directly, so a test can fill a result first and choose separately
  // when it becomes readable.
  void SetDone(const bool theDone) { done = theDone; }
  // The copy constructor declared next would suppress the implicit default constructor, so it is
  // requested explicitly.
  TestResult() = default;
  // Runs the base copy constructor, which leaves the copy not done even when the source is done,
  // whereas assignment carries the flag over. ReadingNeedsADoneResult relies on that difference.
  TestResult(const TestResult& theOther) = default;
  TestResult& operator=(const TestResult& theOther) = default;
};

// The leading false makes the transition non-tangent, so IsTangent answers false and IsOpposite
// throws on the result.
IntRes2d_Transition crossing(const IntRes2d_TypeTrans theType, const IntRes2d_Position thePos = IntRes2d_Middle)
{
  IntRes2d_Transition aT;
  aT.SetValue(Standard_False, thePos, theType);
  return aT;
}

// The parameters double as the coordinates, so ParamOnFirst is enough to recognise a point in the
// checks. The transition arguments matter because Insert compares transitions as well as
// parameters when it looks for duplicates.
IntRes2d_IntersectionPoint point(const double u, const double v, const IntRes2d_Position thePos1 = IntRes2d_Middle,
                                 const IntRes2d_TypeTrans theType1 = IntRes2d_In,
                                 const IntRes2d_Position thePos2 = IntRes2d_Middle)
{
  return IntRes2d_IntersectionPoint(gp_Pnt2d(u, v), u, v, crossing(theType1, thePos1), crossing(IntRes2d_Out, thePos2),
                                    Standard_False);
}
} // namespace

TEST(IntRes2d_Domain, ClampsParametersAndPointsToTheInfiniteBound)
{
  // Each coordinate and parameter is clamped on its own and keeps its sign: X = 5e150 becomes
  // 2e100 while Y = 1.0 of the same point is untouched, and -3e200 becomes -2e100.
  const IntRes2d_Domain aD(gp_Pnt2d(5e150, 1.0), -1e300, 1e-7, gp_Pnt2d(-3e200, 2e100), 2e100, 0.5);
  EXPECT_EQ(aD.FirstParameter(), -2e100);
  EXPECT_EQ(aD.FirstPoint().X(), 2e100);
  EXPECT_EQ(aD.FirstPoint().Y(), 1.0);
  EXPECT_EQ(aD.LastParameter(), 2e100); // the bound itself stays
  EXPECT_EQ(aD.LastPoint().X(), -2e100);
  EXPECT_EQ(aD.LastPoint().Y(), 2e100);
  EXPECT_EQ(aD.FirstTolerance(), 1e-7);
  EXPECT_EQ(aD.LastTolerance(), 0.5);
  EXPECT_FALSE(aD.IsClosed());
}

TEST(IntRes2d_Domain, BoundsClosureAndMissingEnds)
{
  // Both ends are the same point at different parameters, as on a full circle.
  IntRes2d_Domain aD(gp_Pnt2d(1, 0), 0.0, 1e-9, gp_Pnt2d(1, 0), 6.28, 1e-9);
  // Closing needs a positive period, here 6.28 - 0 = 6.28. The refusals further down cover a null
  // period, a negative one and a missing first end.
  aD.SetEquivalentParameters(0.0, 6.28);
  EXPECT_TRUE(aD.IsClosed());
  double p1 = 0, p2 = 0;
  aD.EquivalentParameters(p1, p2);
  EXPECT_EQ(p1, 0.0);
  EXPECT_EQ(p2, 6.28);
  // A new bounding reopens the domain and forgets the period.
  aD.SetValues(gp_Pnt2d(0, 0), 1.0, 1e-9, gp_Pnt2d(1, 1), 2.0, 1e-9);
  EXPECT_FALSE(aD.IsClosed());
  // Reading the pair from an open domain does not throw; it writes zeros, which p2 shows by
  // dropping from 6.28 to 0.
  aD.EquivalentParameters(p1, p2);
  EXPECT_EQ(p1, 0.0);
  EXPECT_EQ(p2, 0.0);
  // Non-positive periods are refused: parameters could never be brought
  // into range by them.
  EXPECT_THROW(aD.SetEquivalentParameters(1.0, 1.0), Standard_DomainError);
  EXPECT_THROW(aD.SetEquivalentParameters(2.0, 1.0), Standard_DomainError);
  // A refused pair leaves the closure flag as it was.
  EXPECT_FALSE(aD.IsClosed());

  // Bounded at the last end only: the first end keeps what it held.
  aD.SetValues(gp_Pnt2d(3, 3), 7.0, 1e-3, Standard_False);
  // The trailing false makes the given point the last end, and the first end is dropped rather
  // than kept from the earlier bounding.
  EXPECT_FALSE(aD.HasFirstPoint());
  EXPECT_TRUE(aD.HasLastPoint());
  EXPECT_EQ(aD.LastParameter(), 7.0);
  // The accessors test whether the end is present, not what is stored, so the parameter 1.0 still
  // held for the first end cannot be read.
  EXPECT_THROW(aD.FirstParameter(), Standard_DomainError);
  EXPECT_THROW(aD.FirstPoint(), Standard_DomainError);
  EXPECT_THROW(aD.FirstTolerance(), Standard_DomainError);
  // The period itself is valid here, so the refusal comes from the missing first end.
  EXPECT_THROW(aD.SetEquivalentParameters(0.0, 6.28), Standard_DomainError);
  // The same call with true moves the single bound to the other side. It replaces the whole
  // bounding, so the last end held until now goes away instead of completing a bounded domain.
  aD.SetValues(gp_Pnt2d(3, 3), 7.0, 1e-3, Standard_True);
  EXPECT_EQ(aD.FirstParameter(), 7.0);
  EXPECT_FALSE(aD.HasLastPoint());
  EXPECT_THROW(aD.LastParameter(), Standard_DomainError);

  // Without arguments the domain becomes unbounded on both sides, the state a default domain
  // starts in.
  aD.SetValues();
  EXPECT_FALSE(aD.HasFirstPoint());
  EXPECT_FALSE(aD.HasLastPoint());
  const IntRes2d_Domain anEmpty;
  EXPECT_FALSE(anEmpty.HasFirstPoint() || anEmpty.HasLastPoint() || anEmpty.IsClosed());
}

TEST(IntRes2d_Transition, StatesAndTheirGuards)
{
  IntRes2d_Transition aT;
  EXPECT_EQ(aT.PositionOnCurve(), IntRes2d_Middle);
  EXPECT_EQ(aT.TransitionType(), IntRes2d_Undecided);
  // Tangency has no meaning while the type is undecided, so the reader must check TransitionType
  // first.
  EXPECT_THROW(aT.IsTangent(), Standard_DomainError);
  EXPECT_THROW(aT.Situation(), Standard_DomainError);

  // This overload takes a situation instead of a type and sets the type to Touch by itself.
  aT.SetValue(Standard_True, IntRes2d_End, IntRes2d_Inside, Standard_True);
  EXPECT_EQ(aT.TransitionType(), IntRes2d_Touch);
  EXPECT_EQ(aT.Situation(), IntRes2d_Inside);
  EXPECT_TRUE(aT.IsOpposite());
  // A crossing keeps the former touch fields, which are then hidden.
  aT.SetValue(Standard_False, IntRes2d_Head, IntRes2d_Out);
  EXPECT_FALSE(aT.IsTangent());
  EXPECT_THROW(aT.IsOpposite(), Standard_DomainError);
  // Setting Touch through the type overload supplies no situation, so the Inside stored two calls
  // earlier shows up again. A caller that needs another situation has to use the overload that
  // takes one.
  aT.SetValue(Standard_True, IntRes2d_Head, IntRes2d_Touch);
  EXPECT_EQ(aT.Situation(), IntRes2d_Inside);
  // Giving only a position resets the type to undecided, so the earlier Touch does not survive.
  aT.SetValue(IntRes2d_End);
  EXPECT_EQ(aT.TransitionType(), IntRes2d_Undecided);
  EXPECT_EQ(aT.PositionOnCurve(), IntRes2d_End);
}

TEST(IntRes2d_Transition, TextForm)
{
  IntRes2d_Transition aT;
  aT.SetValue(Standard_True, IntRes2d_Head, IntRes2d_Outside, Standard_False);
  std::ostringstream aS;
  aS << aT;
  // The text is compared exactly, French words and closing blank line included. A touch prints its
  // situation and the sense line, where false gives "Idem", before the tangency line.
  EXPECT_EQ(aS.str(), "   Position : Debut\n   Type de transition : Touch\n"
                      "     Position par rapport a l'autre courbe : Exterieure\n"
                      "   Position matiere : Idem\n   Cas de tangence : Oui\n\n");
  std::ostringstream aU;
  // An undecided transition stops after the type, because its tangency could not be read without
  // throwing.
  aU << IntRes2d_Transition();
  EXPECT_EQ(aU.str(), "   Position : Milieu\n   Type de transition : Indeterminee\n\n");
  std::ostringstream anIn;
  // A crossing prints its tangency but leaves out the situation and sense lines, which apply to a
  // touch.
  anIn << crossing(IntRes2d_Out, IntRes2d_End);
  EXPECT_EQ(anIn.str(), "   Position : Fin\n   Type de transition : Sortante\n   Cas de tangence : Non\n\n");
}

TEST(IntRes2d_IntersectionPoint, DefaultAndReversedConstruction)
{
  const IntRes2d_IntersectionPoint aDef;
  // An unset parameter reads as DBL_MAX, since zero would be an ordinary parameter value.
  EXPECT_EQ(aDef.ParamOnFirst(), DBL_MAX);
  EXPECT_EQ(aDef.ParamOnSecond(), DBL_MAX);
  const IntRes2d_Transition        aT1 = crossing(IntRes2d_In), aT2 = crossing(IntRes2d_Out);
  // The reversed flag swaps parameters and transitions together: 1.0 with In goes to the second
  // curve and 2.0 with Out to the first. Swapping just one of them would pair a parameter with the
  // wrong curve's transition. The coordinates are unaffected.
  const IntRes2d_IntersectionPoint aP(gp_Pnt2d(4, 5), 1.0, 2.0, aT1, aT2, Standard_True);
  EXPECT_EQ(aP.ParamOnFirst(), 2.0);
  EXPECT_EQ(aP.ParamOnSecond(), 1.0);
  EXPECT_EQ(aP.TransitionOfFirst().TransitionType(), IntRes2d_Out);
  EXPECT_EQ(aP.TransitionOfSecond().TransitionType(), IntRes2d_In);
  EXPECT_EQ(aP.Value().X(), 4.0);
}

TEST(IntRes2d_IntersectionSegment, EndsUnderReversal)
{
  const IntRes2d_IntersectionPoint A = point(1, 10), B = point(2, 20);
  struct Case
  {
    // The ends swap exactly when both flags are set. Reversal alone changes nothing, because
    // curves of equal sense meet the two ends in the same order; on curves of opposite sense the
    // end that is first on one is last on the other.
    bool oppos, reverse, swapped;
  } aCases[] = {{false, false, false}, {false, true, false}, {true, false, false}, {true, true, true}};
  for (const Case& c : aCases)
  {
    const IntRes2d_IntersectionSegment aS(A, B, c.oppos, c.reverse);
    // A has 1 on its first curve and B has 2, so this parameter tells which of them became the
    // first end.
    EXPECT_EQ(aS.FirstPoint().ParamOnFirst(), c.swapped ? 2.0 : 1.0) << c.oppos << c.reverse;
    EXPECT_EQ(aS.IsOpposite(), c.oppos);
    // Half-bounded: the end moves to the other side under the same rule.
    const IntRes2d_IntersectionSegment aH(A, Standard_True, c.oppos, c.reverse);
    EXPECT_EQ(aH.HasFirstPoint(), !c.swapped);
    EXPECT_EQ(aH.HasLastPoint(), c.swapped);
    EXPECT_EQ((c.swapped ? aH.LastPoint() : aH.FirstPoint()).ParamOnFirst(), 1.0);
    // The condition selects the end that the half-bounded segment lacks, which must throw rather
    // than return a default point.
    EXPECT_THROW(c.swapped ? aH.FirstPoint() : aH.LastPoint(), Standard_DomainError);
  }
  // With only the sense given, the segment has neither end but still answers IsOpposite.
  const IntRes2d_IntersectionSegment anOpen(Standard_True);
  EXPECT_FALSE(anOpen.HasFirstPoint() || anOpen.HasLastPoint());
  EXPECT_TRUE(anOpen.IsOpposite());
}

TEST(IntRes2d_Intersection, ReadingNeedsADoneResult)
{
  TestResult aR;
  EXPECT_FALSE(aR.IsDone());
  EXPECT_THROW(aR.IsEmpty(), StdFail_NotDone);
  EXPECT_THROW(aR.NbPoints(), StdFail_NotDone);
  EXPECT_THROW(aR.NbSegments(), StdFail_NotDone);
  // The done check comes before the index check: an empty result that is not done reports
  // StdFail_NotDone here, not an index out of range.
  EXPECT_THROW(aR.Point(1), StdFail_NotDone);
  EXPECT_THROW(aR.Segment(1), StdFail_NotDone);
  // Insert works on a result that is not done and does not raise the flag, so filling and
  // publishing are separate steps.
  aR.Insert(point(1, 1));
  aR.SetDone(true);
  EXPECT_FALSE(aR.IsEmpty());
  // Indices start at 1, so with one point both 0 and 2 are out of range.
  EXPECT_THROW(aR.Point(0), Standard_OutOfRange);
  EXPECT_THROW(aR.Point(2), Standard_OutOfRange);
  EXPECT_THROW(aR.Segment(1), Standard_OutOfRange);

  // A copy is not done, an assignment is.
  const TestResult aCopy(aR);
  EXPECT_FALSE(aCopy.IsDone());
  TestResult anAssigned;
  anAssigned = aR;
  EXPECT_TRUE(anAssigned.IsDone());
  EXPECT_EQ(anAssigned.NbPoints(), 1);

  // Resetting clears both the flag and the contents. The flag is raised again below because
  // IsEmpty would otherwise throw.
  aR.ResetFields();
  EXPECT_FALSE(aR.IsDone());
  aR.SetDone(true);
  EXPECT_TRUE(aR.IsEmpty());
}

TEST(IntRes2d_Intersection, InsertKeepsOrderAndDropsDuplicates)
{
  TestResult aR;
  // The points arrive as 3, 1, 2, so the final order can only come from Insert.
  aR.Insert(point(3, 30));
  aR.Insert(point(1, 10));
  aR.Insert(point(2, 20));
  // Not a duplicate (other second parameter): goes before the point at 2.
  aR.Insert(point(2, 25));
  // Duplicates within 1e-8, on either side.
  aR.Insert(point(2 + 5e-9, 20 - 5e-9));
  // This one sorts just before the stored 3, so the duplicate test has to look at the following
  // neighbour as well as the preceding one.
  aR.Insert(point(3 - 5e-9, 30));
  // Same parameters, another transition on either curve: kept.
  aR.Insert(point(1, 10, IntRes2d_Middle, IntRes2d_Out));
  // Both types match the stored point and only the position on the second curve differs, which is
  // enough to keep it.
  aR.Insert(point(1, 10, IntRes2d_Middle, IntRes2d_In, IntRes2d_End));
  aR.SetDone(true);
  // The values are compared exactly, so they also show that a dropped duplicate does not overwrite
  // the stored point: 2 and 3 stay free of the 5e-9 offsets.
  const double aFirst[]  = {1, 1, 1, 2, 2, 3};
  const double aSecond[] = {10, 10, 10, 25, 20, 30};
  // Eight insertions less two duplicates leave six points.
  ASSERT_EQ(aR.NbPoints(), 6);
  for (int i = 1; i <= 6; i++)
  {
    EXPECT_EQ(aR.Point(i).ParamOnFirst(), aFirst[i - 1]) << i;
    EXPECT_EQ(aR.Point(i).ParamOnSecond(), aSecond[i - 1]) << i;
  }
  // The two newer points at 1 went before the first one.
  EXPECT_EQ(aR.Point(3).TransitionOfFirst().TransitionType(), IntRes2d_In);
  EXPECT_EQ(aR.Point(3).TransitionOfSecond().PositionOnCurve(), IntRes2d_Middle);
}

TEST(IntRes2d_Intersection, SetValuesCopiesOnlyADoneResult)
{
  TestResult aSrc;
  aSrc.Insert(point(1, 1));
  aSrc.Append(IntRes2d_IntersectionSegment(point(2, 2), point(3, 3), Standard_False, Standard_False));
  TestResult aDst;
  aDst.Insert(point(5, 5));
  aDst.SetDone(true);
  aDst.SetValues(aSrc); // not done: only the flag changes
  EXPECT_FALSE(aDst.IsDone());
  aDst.SetDone(true);
  // The point at 5 survives the refused copy and becomes readable once the flag is raised again.
  EXPECT_EQ(aDst.Point(1).ParamOnFirst(), 5.0);
  aSrc.SetDone(true);
  aDst.SetValues(aSrc);
  // A done source replaces the contents instead of adding to them: there is one point, at 1, and
  // the one at 5 is gone.
  ASSERT_EQ(aDst.NbPoints(), 1);
  EXPECT_EQ(aDst.Point(1).ParamOnFirst(), 1.0);
  EXPECT_EQ(aDst.NbSegments(), 1);
}

TEST(IntRes2d_Intersection, MergingPiecesCorrectsPositionsAndJoinsSegments)
{
  // Whole curves: [0, 4] on both.  Piece 1 covers [0, 2], piece 2 [2, 4].
  TestResult aPiece1, aPiece2;
  // A point at the piece end 2 (inside the whole curve) and one at the
  // whole curve's start.
  aPiece1.Insert(point(0.5, 0.5, IntRes2d_End, IntRes2d_In, IntRes2d_Head));
  // Parameter 0 is also the start of the whole range, so this Head has to survive the merge.
  aPiece1.Insert(point(0.0, 0.0, IntRes2d_Head, IntRes2d_In, IntRes2d_Head));
  aPiece1.Append(IntRes2d_IntersectionSegment(point(1.0, 1.0, IntRes2d_Middle), point(2.0, 2.0, IntRes2d_End),
                                              Standard_False, Standard_False));
  aPiece1.SetDone(true);
  aPiece2.Insert(point(2.0, 2.0, IntRes2d_Head, IntRes2d_In, IntRes2d_Head));
  // Marked as an end within its piece, although 3.5 lies short of the whole range's end at 4.
  aPiece2.Insert(point(3.5, 3.5, IntRes2d_End, IntRes2d_In, IntRes2d_End));
  aPiece2.Append(IntRes2d_IntersectionSegment(point(2.0, 2.0, IntRes2d_Head), point(3.0, 3.0, IntRes2d_Middle),
                                              Standard_False, Standard_False));
  aPiece2.SetDone(true);

  TestResult aWhole;
  // The four numbers are the whole range on the first curve, then on the second. Positions are
  // judged again against them: 0 stays Head, while 0.5 and 3.5 become Middle. The target starts
  // out not done, and merging done pieces makes it done.
  aWhole.Append(aPiece1, 0.0, 4.0, 0.0, 4.0);
  aWhole.Append(aPiece2, 0.0, 4.0, 0.0, 4.0);
  ASSERT_TRUE(aWhole.IsDone());
  // The segments meet at 2 and become [1, 3]; the point at 2 lies on it.
  ASSERT_EQ(aWhole.NbSegments(), 1);
  EXPECT_EQ(aWhole.Segment(1).FirstPoint().ParamOnFirst(), 1.0);
  EXPECT_EQ(aWhole.Segment(1).LastPoint().ParamOnFirst(), 3.0);
  // Four points went in, at 0, 0.5, 2 and 3.5; the one at 2 is absorbed by the joined segment.
  ASSERT_EQ(aWhole.NbPoints(), 3);
  EXPECT_EQ(aWhole.Point(1).ParamOnFirst(), 0.0);
  EXPECT_EQ(aWhole.Point(1).TransitionOfFirst().PositionOnCurve(), IntRes2d_Head);
  EXPECT_EQ(aWhole.Point(1).TransitionOfSecond().PositionOnCurve(), IntRes2d_Head);
  EXPECT_EQ(aWhole.Point(2).ParamOnFirst(), 0.5);
  EXPECT_EQ(aWhole.Point(2).TransitionOfFirst().PositionOnCurve(), IntRes2d_Middle);
  EXPECT_EQ(aWhole.Point(2).TransitionOfSecond().PositionOnCurve(), IntRes2d_Middle);
  EXPECT_EQ(aWhole.Point(3).ParamOnFirst(), 3.5);
  EXPECT_EQ(aWhole.Point(3).TransitionOfFirst().PositionOnCurve(), IntRes2d_Middle);

  // Segments of opposite sense are not joined; an unjoined segment gets
  // corrected end positions.
  TestResult aPiece3;
  // It starts at (3, 3), where the joined segment ends, but the second parameter falls from 3.0 to
  // 2.8 while the first rises, so only the sense keeps the two apart.
  aPiece3.Append(IntRes2d_IntersectionSegment(point(3.0, 3.0, IntRes2d_Head), point(3.2, 2.8, IntRes2d_End),
                                              Standard_True, Standard_False));
  aPiece3.SetDone(true);
  aWhole.Append(aPiece3, 0.0, 4.0, 0.0, 4.0);
  ASSERT_EQ(aWhole.NbSegments(), 2);
  // The ends came in as Head at 3.0 and End at 3.2; both lie strictly inside [0, 4], so both
  // become Middle.
  EXPECT_EQ(aWhole.Segment(2).FirstPoint().TransitionOfFirst().PositionOnCurve(), IntRes2d_Middle);
  EXPECT_EQ(aWhole.Segment(2).LastPoint().TransitionOfFirst().PositionOnCurve(), IntRes2d_Middle);
}

TEST(IntRes2d_Intersection, MergingAFailedOrUnboundedPiece)
{
  TestResult aWhole, aFailed;
  aWhole.Insert(point(1, 1));
  aWhole.SetDone(true);
  aFailed.Insert(point(2, 2));
  // The piece holds a point but is not done, so it adds nothing and takes the done flag away from
  // the whole.
  aWhole.Append(aFailed, 0, 4, 0, 4);
  EXPECT_FALSE(aWhole.IsDone());
  aWhole.SetDone(true);
  EXPECT_EQ(aWhole.NbPoints(), 1);

  // A segment lacking an end cannot be merged; what came before stays.
  TestResult anOpen;
  anOpen.Insert(point(3, 3));
  // The true flag makes the given point the first end, which leaves the last end missing.
  anOpen.Append(IntRes2d_IntersectionSegment(point(3.5, 3.5), Standard_True, Standard_False, Standard_False));
  anOpen.SetDone(true);
  EXPECT_THROW(aWhole.Append(anOpen, 0, 4, 0, 4), Standard_DomainError);
  // The points are merged before the segment throws, and nothing is rolled back: the point at 3
  // joins the one at 1. A caller that catches the exception holds a partly merged result.
  EXPECT_EQ(aWhole.NbPoints(), 2);
}

TEST(IntRes2d_Sequence, NodeTypes)
{
  IntRes2d_SequenceOfIntersectionPoint aSeq;
  EXPECT_THROW(aSeq.First(), Standard_NoSuchObject);
  aSeq.Append(point(1, 1));
  aSeq.Prepend(point(0, 0));
  EXPECT_EQ(aSeq.First().ParamOnFirst(), 0.0);
  EXPECT_THROW(aSeq.InsertAfter(3, point(2, 2)), Standard_OutOfRange);
  // Holding the node through the base handle makes each DownCast decide by the run-time type. The
  // null links leave it outside a sequence.
  const Handle(Standard_Transient) aNode =
      new IntRes2d_SequenceNodeOfSequenceOfIntersectionSegment(IntRes2d_IntersectionSegment(), nullptr, nullptr);
  // The two node types share a base but are unrelated to each other, so the cast gives a null
  // handle.
  EXPECT_TRUE(Handle(IntRes2d_SequenceNodeOfSequenceOfIntersectionPoint)::DownCast(aNode).IsNull());
  EXPECT_FALSE(Handle(IntRes2d_SequenceNodeOfSequenceOfIntersectionSegment)::DownCast(aNode).IsNull());
  EXPECT_STREQ(aNode->DynamicType()->Name(), "IntRes2d_SequenceNodeOfSequenceOfIntersectionSegment");
  EXPECT_TRUE(aNode->IsKind(STANDARD_TYPE(TCollection_SeqNode)));
  EXPECT_STREQ(IntRes2d_Transition_Type_()->Name(), "IntRes2d_Transition");
  EXPECT_TRUE(IntRes2d_IntersectionSegment_Type_()->SubType(STANDARD_TYPE(Standard_Storable)));
}

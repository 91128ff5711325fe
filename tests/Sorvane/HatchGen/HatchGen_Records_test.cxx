// The point and domain records of a hatching: records built from 2D
// crossings, their comparisons and merging, and their printed layout.
#include <HatchGen_Domain.hxx>
#include <HatchGen_Domains.hxx>
#include <HatchGen_PointsOnHatching.hxx>
#include <IntRes2d_IntersectionPoint.hxx>

#include <Standard_DomainError.hxx>
#include <Standard_NoSuchObject.hxx>
#include <Standard_OutOfRange.hxx>

#include <gtest/gtest.h>

#include <cfloat>
#include <string>

namespace
{
// Standard_False marks the crossing as not tangent, so the transition carries a type, In or Out,
// and no situation.
IntRes2d_Transition crossing(const IntRes2d_TypeTrans theType, const IntRes2d_Position thePos)
{
  IntRes2d_Transition aT;
  aT.SetValue(Standard_False, thePos, theType);
  return aT;
}

// The tangent counterpart of crossing(): this SetValue overload takes a situation and the opposite
// flag, and the transition type becomes IntRes2d_Touch.
IntRes2d_Transition touch(const IntRes2d_Situation theSit, const IntRes2d_Position thePos,
                          const bool isOpposite)
{
  IntRes2d_Transition aT;
  aT.SetValue(Standard_True, thePos, theSit, isOpposite);
  return aT;
}

// The point is the same for every case, but the two parameters differ on purpose: 0.25 lies on the
// hatching and 0.75 on the element, so a record that reads the wrong curve shows it. The final
// Standard_False keeps the hatching as the first curve.
IntRes2d_IntersectionPoint crossingPoint(const IntRes2d_Transition& theOnHatching,
                                         const IntRes2d_Transition& theOnElement)
{
  return IntRes2d_IntersectionPoint(gp_Pnt2d(1.0, 2.0), 0.25, 0.75, theOnHatching, theOnElement,
                                    Standard_False);
}

// Runs theFn with standard output redirected and returns what it printed. Google Test accepts one
// stdout capture at a time, so theFn must not start its own.
template <class Fn> std::string captured(Fn theFn)
{
  testing::internal::CaptureStdout();
  theFn();
  return testing::internal::GetCapturedStdout();
}

bool contains(const std::string& theText, const std::string& thePart)
{
  return theText.find(thePart) != std::string::npos;
}
} // namespace

// Each row pairs a transition of the hatching with a position on the element and lists the record
// expected from them. For touches at an element end, changing head to end, inside to outside, or
// the opposite flag each swaps the two states: inside, head, opposite gives IN then OUT, while
// inside, end, opposite gives OUT then IN. A touch in the middle keeps one state on both sides.
TEST(HatchGen_PointOnElementTest, StatesAndKindFromTheCrossing)
{
  // The hatching enters the material when it passes onto the element's
  // left; a touch at an element end from inside leaves it when the tangents
  // agree at the start (and so on by symmetry).
  struct Case
  {
    // For touches the opposite flag in here is false in every row; the one that varies is
    // elemTouchOpposite, carried by the element's transition.
    IntRes2d_Transition       hatch;
    IntRes2d_Position         elemPos;
    bool                      elemTouchOpposite;
    // Follows elemPos: Head gives FORWARD, End gives REVERSED and Middle gives INTERNAL.
    TopAbs_Orientation        position;
    TopAbs_State              before, after;
    // A crossing is TRUE in the middle of the element and TOUCH at one of its ends, whatever the
    // position on the hatching. A touch is TANGENT even when its situation is undetermined and
    // both states stay UNKNOWN.
    HatchGen_IntersectionType type;
  };
  const Case aCases[] = {
    {crossing(IntRes2d_In, IntRes2d_Middle), IntRes2d_Middle, false, TopAbs_INTERNAL, TopAbs_OUT, TopAbs_IN, HatchGen_TRUE},
    {crossing(IntRes2d_In, IntRes2d_Middle), IntRes2d_End, false, TopAbs_REVERSED, TopAbs_OUT, TopAbs_IN, HatchGen_TOUCH},
    {crossing(IntRes2d_Out, IntRes2d_Middle), IntRes2d_Middle, false, TopAbs_INTERNAL, TopAbs_IN, TopAbs_OUT, HatchGen_TRUE},
    {crossing(IntRes2d_Out, IntRes2d_Head), IntRes2d_Head, false, TopAbs_FORWARD, TopAbs_IN, TopAbs_OUT, HatchGen_TOUCH},
    {touch(IntRes2d_Inside, IntRes2d_Middle, false), IntRes2d_Head, true, TopAbs_FORWARD, TopAbs_IN, TopAbs_OUT, HatchGen_TANGENT},
    {touch(IntRes2d_Inside, IntRes2d_Middle, false), IntRes2d_Head, false, TopAbs_FORWARD, TopAbs_OUT, TopAbs_IN, HatchGen_TANGENT},
    {touch(IntRes2d_Inside, IntRes2d_Middle, false), IntRes2d_End, true, TopAbs_REVERSED, TopAbs_OUT, TopAbs_IN, HatchGen_TANGENT},
    {touch(IntRes2d_Inside, IntRes2d_Middle, false), IntRes2d_End, false, TopAbs_REVERSED, TopAbs_IN, TopAbs_OUT, HatchGen_TANGENT},
    {touch(IntRes2d_Inside, IntRes2d_Middle, false), IntRes2d_Middle, false, TopAbs_INTERNAL, TopAbs_IN, TopAbs_IN, HatchGen_TANGENT},
    {touch(IntRes2d_Outside, IntRes2d_Middle, false), IntRes2d_Head, true, TopAbs_FORWARD, TopAbs_OUT, TopAbs_IN, HatchGen_TANGENT},
    {touch(IntRes2d_Outside, IntRes2d_Middle, false), IntRes2d_Head, false, TopAbs_FORWARD, TopAbs_IN, TopAbs_OUT, HatchGen_TANGENT},
    {touch(IntRes2d_Outside, IntRes2d_Middle, false), IntRes2d_End, true, TopAbs_REVERSED, TopAbs_IN, TopAbs_OUT, HatchGen_TANGENT},
    {touch(IntRes2d_Outside, IntRes2d_Middle, false), IntRes2d_End, false, TopAbs_REVERSED, TopAbs_OUT, TopAbs_IN, HatchGen_TANGENT},
    {touch(IntRes2d_Outside, IntRes2d_Middle, false), IntRes2d_Middle, false, TopAbs_INTERNAL, TopAbs_OUT, TopAbs_OUT, HatchGen_TANGENT},
    {touch(IntRes2d_Undetermined, IntRes2d_Middle, false), IntRes2d_Head, false, TopAbs_FORWARD, TopAbs_UNKNOWN, TopAbs_UNKNOWN, HatchGen_TANGENT},
    {IntRes2d_Transition(), IntRes2d_Middle, false, TopAbs_INTERNAL, TopAbs_UNKNOWN, TopAbs_UNKNOWN, HatchGen_UNDETERMINED},
  };
  int i = 0;
  for (const Case& c : aCases)
  {
    // The rows have no names, so a failure is reported with the row number, counted from 0.
    SCOPED_TRACE(i++);
    // The element's own situation is Inside in every row. The outside rows therefore get their
    // states from the hatching's situation, and the element contributes its position and its
    // opposite flag.
    const IntRes2d_Transition anElem = touch(IntRes2d_Inside, c.elemPos, c.elemTouchOpposite);
    const HatchGen_PointOnElement aP(crossingPoint(c.hatch, anElem));
    EXPECT_EQ(aP.Index(), 0);
    EXPECT_EQ(aP.Parameter(), 0.75);
    EXPECT_EQ(aP.Position(), c.position);
    EXPECT_EQ(aP.StateBefore(), c.before);
    EXPECT_EQ(aP.StateAfter(), c.after);
    EXPECT_EQ(aP.IntersectionType(), c.type);
    // A plain crossing says nothing about segments, so both flags must start out false.
    EXPECT_FALSE(aP.SegmentBeginning() || aP.SegmentEnd());
  }

  // A touch at an element end needs the element's own touch to read which
  // way the tangents point.
  EXPECT_THROW(HatchGen_PointOnElement(crossingPoint(touch(IntRes2d_Inside, IntRes2d_Middle, false),
                                                     crossing(IntRes2d_In, IntRes2d_Head))),
               Standard_DomainError);

  // A hatching point takes its parameter and position from the first curve. The states stay
  // UNKNOWN and no element point is added, although the hatching's transition is In, which would
  // give OUT then IN in an element record.
  const HatchGen_PointOnHatching aH(
    crossingPoint(crossing(IntRes2d_In, IntRes2d_End), crossing(IntRes2d_Out, IntRes2d_Middle)));
  EXPECT_EQ(aH.Parameter(), 0.25);
  EXPECT_EQ(aH.Position(), TopAbs_REVERSED);
  EXPECT_EQ(aH.StateBefore(), TopAbs_UNKNOWN);
  EXPECT_EQ(aH.NbPoints(), 0);
}

// Two element records are identical when their parameters lie within the tolerance and their other
// data agree; AddPoint uses this to drop duplicates.
TEST(HatchGen_PointOnElementTest, ComparisonAndMergingWithinTolerance)
{
  HatchGen_PointOnElement aA;
  aA.SetIndex(2);
  aA.SetParameter(1.0);
  aA.SetIntersectionType(HatchGen_TRUE);
  HatchGen_PointOnElement aB(aA);
  aB.SetParameter(1.5);
  // The parameters are exactly 0.5 apart and these values have exact binary forms, so this pins
  // the bound as inclusive. With 0.4999 below, the records differ.
  EXPECT_TRUE(aA.IsIdentical(aB, 0.5));
  EXPECT_FALSE(aA.IsDifferent(aB, 0.5));
  EXPECT_TRUE(aA.IsDifferent(aB, 0.4999));

  HatchGen_PointOnHatching aH;
  aH.AddPoint(aA, 0.5);
  // aB is identical to aA within 0.5, so it is not added and the count stays at 1.
  aH.AddPoint(aB, 0.5);
  EXPECT_EQ(aH.NbPoints(), 1);
  HatchGen_PointOnElement aC(aB);
  // The flag alone separates aC from aA: their parameters are still within the tolerance, yet both
  // are kept.
  aC.SetSegmentBeginning(Standard_True);
  aH.AddPoint(aC, 0.5);
  // At 1.6 the record is 0.6 away from aA, beyond the tolerance. It is only 0.1 away from aC, but
  // their segment flags differ, so it becomes the third record.
  aB.SetParameter(1.6);
  aH.AddPoint(aB, 0.5);
  ASSERT_EQ(aH.NbPoints(), 3);
  EXPECT_TRUE(aH.Point(2).SegmentBeginning());
  EXPECT_EQ(aH.Point(3).Parameter(), 1.6);
  EXPECT_THROW(aH.Point(4), Standard_OutOfRange);
  // Indices start at 1 and close up after a removal: the former second record, at 1.5, is now the
  // first.
  aH.RemPoint(1);
  EXPECT_EQ(aH.Point(1).Parameter(), 1.5);

  // The copy owns its records.
  HatchGen_PointOnHatching aCopy(aH);
  // The original is emptied only after the copy was made, so shared records would show up as a
  // changed count in the copy.
  aH.ClrPoints();
  EXPECT_EQ(aCopy.NbPoints(), 2);
  EXPECT_EQ(aH.NbPoints(), 0);
}

TEST(HatchGen_PointOnHatchingTest, ExactlyOneOfLowerEqualGreater)
{
  HatchGen_PointOnHatching aP, aQ;
  aP.SetParameter(1.0);
  aP.SetIndex(4); // only the parameters are compared
  // With aP at 1.0 and a tolerance of 0.5, the values 0.5 and 1.5 sit exactly on the bounds and
  // must count as equal. Only 0.0 makes aP greater and only 2.0 makes it lower.
  for (const double aQPar : {0.0, 0.5, 0.75, 1.0, 1.25, 1.5, 2.0})
  {
    aQ.SetParameter(aQPar);
    const int aNbTrue = int(aP.IsLower(aQ, 0.5)) + int(aP.IsEqual(aQ, 0.5)) + int(aP.IsGreater(aQ, 0.5));
    EXPECT_EQ(aNbTrue, 1) << aQPar;
    EXPECT_EQ(aP.IsEqual(aQ, 0.5), std::abs(aQPar - 1.0) <= 0.5) << aQPar;
    EXPECT_EQ(aP.IsLower(aQ, 0.5), aQPar > 1.5) << aQPar;
  }
}

TEST(HatchGen_DumpTest, Layouts)
{
  // A default record holds the largest double as its parameter, printed with the stream's usual
  // six digits.
  const std::string aDefault = captured([] { HatchGen_PointOnElement().Dump(); });
  EXPECT_EQ(aDefault, "    --- Point on element " + std::string(21, '-') + "\n"
                                            "        Index of the element = 0\n"
                      "        Parameter on element = 1.79769e+308\n"
                      "        Position  on element = INTERNAL (i.e. MIDDLE )\n"
                      "        Intersection Type    = UNDETERMINED\n"
                      "        State Before         = UNKNOWN\n"
                      "        State After          = UNKNOWN\n"
                      "        Beginning of segment = FALSE\n"
                      "        End       of segment = FALSE\n"
                      "    ------------------------------------------\n");

  HatchGen_PointOnHatching aP;
  aP.SetIndex(3);
  aP.SetParameter(0.5);
  aP.SetPosition(TopAbs_FORWARD);
  aP.SetStateBefore(TopAbs_OUT);
  aP.SetStateAfter(TopAbs_IN);
  aP.AddPoint(HatchGen_PointOnElement(), 0.0);
  const std::string aText = captured([&] { aP.Dump(12); });
  // Title lines are filled to 46 columns: 22 for the text, 6 for the number and 18 dashes. Without
  // a number, as with Dump(-1) below, there are 24 dashes instead.
  EXPECT_EQ(aText.substr(0, aText.find('\n')), "--- Point on hatching #  12 " + std::string(18, '-'));
  EXPECT_TRUE(contains(aText, "    Position  on hatching = FORWARD  (i.e. BEGIN  )\n"));
  EXPECT_TRUE(contains(aText, "    State Before          = OUT\n    State After           = IN\n"));
  EXPECT_TRUE(contains(aText, "    Contains 1 points on element\n    --- Point on element #   1 ---"));
  EXPECT_TRUE(contains(aText, "\n----------------------------------------------\n"));

  const std::string aNoPoint = captured([] { HatchGen_PointOnHatching().Dump(-1); });
  EXPECT_TRUE(contains(aNoPoint, "--- Point on hatching " + std::string(24, '-') + "\n"));
  EXPECT_TRUE(contains(aNoPoint, "    No points on element\n"));

  // Standard_False makes aP the second point of the domain, which is why the dump numbers it 2 and
  // reports that the first is absent.
  const std::string aSecond = captured([&] { HatchGen_Domain(aP, Standard_False).Dump(); });
  // Comparing the found position with 0 requires the text to begin with this layout, not merely to
  // contain it.
  EXPECT_EQ(aSecond.find("=== Domain " + std::string(35, '=') + "\n    Has not a first point\n"
                         "--- Point on hatching #   2 "),
            0u);
  EXPECT_TRUE(contains(aSecond, "==============================================\n"));

  HatchGen_Domain aBoth(aP, aP);
  // Called without arguments, SetPoints clears the two flags only. The dump goes by the flags, so
  // it prints neither point although both are still stored.
  aBoth.SetPoints();
  EXPECT_FALSE(aBoth.HasFirstPoint() || aBoth.HasSecondPoint());
  EXPECT_EQ(aBoth.FirstPoint().Index(), 3); // the points stay
  EXPECT_EQ(captured([&] { aBoth.Dump(1); }), "=== Domain #   1 " + std::string(29, '=') + "\n"
                                              "    Has not a first point\n"
                                              "    Has not a second point\n"
                                              "==============================================\n");
}

TEST(HatchGen_SequencesTest, NodesAndErrors)
{
  HatchGen_Domains aSeq;
  EXPECT_THROW(aSeq.First(), Standard_NoSuchObject);
  // On an empty sequence 0 is the one valid index to insert after.
  EXPECT_THROW(aSeq.InsertAfter(1, HatchGen_Domain()), Standard_OutOfRange);
  HatchGen_PointOnHatching aP;
  aP.SetParameter(7.0);
  aSeq.Append(HatchGen_Domain(aP, Standard_True));
  // Inserting after 0 puts the empty domain in front, so the appended one moves to index 2.
  aSeq.InsertAfter(0, HatchGen_Domain());
  EXPECT_FALSE(aSeq.First().HasFirstPoint());
  EXPECT_EQ(aSeq.Value(2).FirstPoint().Parameter(), 7.0);
  EXPECT_STREQ(HatchGen_SequenceNodeOfDomains_Type_()->Name(), "HatchGen_SequenceNodeOfDomains");
  EXPECT_STREQ(HatchGen_SequenceNodeOfPointsOnElement_Type_()->Name(), "HatchGen_SequenceNodeOfPointsOnElement");
  EXPECT_STREQ(HatchGen_SequenceNodeOfPointsOnHatching_Type_()->Name(), "HatchGen_SequenceNodeOfPointsOnHatching");
  EXPECT_TRUE(HatchGen_SequenceNodeOfDomains_Type_()->SubType(STANDARD_TYPE(TCollection_SeqNode)));
}

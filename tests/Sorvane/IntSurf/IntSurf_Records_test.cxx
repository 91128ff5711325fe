// The shared records of the intersections: points and lines on two
// surfaces, the list of points, the couples, the transitions and their
// computation, and the start points of the implicit walking.
#include <IntSurf.hxx>
#include <IntSurf_InteriorPoint.hxx>
#include <IntSurf_LineOn2S.hxx>
#include <IntSurf_ListIteratorOfListOfPntOn2S.hxx>
#include <IntSurf_ListOfPntOn2S.hxx>
#include <IntSurf_PathPoint.hxx>
#include <IntSurf_PntOn2S.hxx>
#include <IntSurf_SequenceOfCouple.hxx>
#include <IntSurf_SequenceOfInteriorPoint.hxx>
#include <IntSurf_SequenceOfPathPoint.hxx>
#include <IntSurf_Transition.hxx>

#include <StdFail_UndefinedDerivative.hxx>
#include <Standard_DomainError.hxx>
#include <Standard_NoSuchObject.hxx>
#include <Standard_NullObject.hxx>
#include <Standard_OutOfRange.hxx>

#include <gtest/gtest.h>

#include <string>

namespace
{
// Only x varies in space, so the 3D distance between two such points is the difference of their x
// values.
IntSurf_PntOn2S pnt(const double x, const double u1 = 0.0, const double v1 = 0.0, const double u2 = 0.0,
                    const double v2 = 0.0)
{
  IntSurf_PntOn2S aP;
  aP.SetValue(gp_Pnt(x, 0.0, 0.0), u1, v1, u2, v2);
  return aP;
}

// The x coordinates of the points of a line, in order.
std::string xs(const Handle(IntSurf_LineOn2S)& theLine)
{
  // Digits are joined without a separator and fractions are cut off, so the text is unambiguous
  // only for whole x values from 0 to 9. An empty line gives an empty string.
  std::string aRes;
  for (int i = 1; i <= theLine->NbPoints(); ++i)
    aRes += std::to_string(static_cast<int>(theLine->Value(i).Value().X()));
  return aRes;
}

// E cannot be deduced and is named by the caller, while F is deduced from the lambda. Classes
// derived from E are accepted too; an unrelated exception passes through and fails the test.
template <class E, class F>
void expectRaises(F theCall, const char* theText)
{
  try
  {
    theCall();
    ADD_FAILURE() << "no exception";
  }
  catch (const E& anE)
  {
    // A null message is read as an empty one, because EXPECT_STREQ treats a null pointer and "" as
    // different.
    EXPECT_STREQ(anE.GetMessageString() == nullptr ? "" : anE.GetMessageString(), theText);
  }
}
} // namespace

TEST(IntSurf_PntOn2STest, SetValueKeepsTheOtherPair)
{
  IntSurf_PntOn2S aP;
  double          u1, v1, u2, v2;
  aP.Parameters(u1, v1, u2, v2);
  EXPECT_EQ(u1 + v1 + u2 + v2, 0.0);
  // The flag selects the surface, true for the first. The pair (8, 9) later replaces (4, 5) alone,
  // leaving (6, 7) on the second surface and the point itself in place.
  aP.SetValue(gp_Pnt(1, 2, 3), true, 4.0, 5.0);
  aP.SetValue(false, 6.0, 7.0);
  aP.SetValue(true, 8.0, 9.0);
  aP.Parameters(u1, v1, u2, v2);
  EXPECT_EQ(u1, 8.0);
  EXPECT_EQ(v1, 9.0);
  EXPECT_EQ(u2, 6.0);
  EXPECT_EQ(v2, 7.0);
  EXPECT_EQ(aP.Value().Z(), 3.0);
}

TEST(IntSurf_PntOn2STest, IsSameComparesPointThenBothPairs)
{
  const IntSurf_PntOn2S aA = pnt(0.0, 0, 0, 0, 0);
  // 3D distance exactly equal to the tolerance counts as the same.
  EXPECT_TRUE(aA.IsSame(pnt(0.5, 9, 9, 9, 9), 0.5, 0.0));
  // A parametric tolerance of 0 switches the pair comparison off, which is why the pairs at 9
  // passed above; here the 3D distance alone fails.
  EXPECT_FALSE(aA.IsSame(pnt(0.5001), 0.5, 0.0));
  // With a parametric tolerance both pairs are compared (3-4-5 distances).
  EXPECT_TRUE(aA.IsSame(pnt(0.0, 0.3, 0.4, 0.3, 0.4), 1.0, 0.5));
  // One pair is off at a time: sqrt(0.3² + 0.41²) is about 0.508, above 0.5, so a match on the
  // other surface does not make up for it.
  EXPECT_FALSE(aA.IsSame(pnt(0.0, 0.0, 0.0, 0.3, 0.41), 1.0, 0.5));
  EXPECT_FALSE(aA.IsSame(pnt(0.0, 0.3, 0.41, 0.0, 0.0), 1.0, 0.5));
}

TEST(IntSurf_LineOn2STest, InsertSplitReverseAndRanges)
{
  Handle(IntSurf_LineOn2S) aLine = new IntSurf_LineOn2S();
  EXPECT_EQ(aLine->NbPoints(), 0);
  expectRaises<Standard_OutOfRange>([&] { aLine->Value(0); }, "NCollection_Sequence::Value");
  // Reversing an empty line has to be harmless, as there is no first or last point to exchange.
  aLine->Reverse();
  for (int i = 1; i <= 3; ++i)
    aLine->Add(pnt(i));
  aLine->InsertBefore(1, pnt(0));
  aLine->InsertBefore(5, pnt(4));
  // Index 5 was one past the four points and appended; an index far beyond the end appends too
  // instead of throwing.
  aLine->InsertBefore(99, pnt(5));
  EXPECT_EQ(xs(aLine), "012345");
  // The lower bound is checked, unlike the upper one, and the message names the sequence operation
  // that refused the index.
  expectRaises<Standard_OutOfRange>([&] { aLine->InsertBefore(0, pnt(9)); }, "NCollection_Sequence::InsertAfter");
  expectRaises<Standard_OutOfRange>([&] { aLine->Value(7); }, "NCollection_Sequence::Value");
  expectRaises<Standard_OutOfRange>([&] { aLine->Value(7, pnt(9)); }, "NCollection_Sequence::ChangeValue");
  expectRaises<Standard_OutOfRange>([&] { aLine->SetUV(0, true, 1, 1); }, "NCollection_Sequence::ChangeValue");
  EXPECT_THROW(aLine->RemovePoint(7), Standard_OutOfRange);
  EXPECT_THROW(aLine->Split(0), Standard_OutOfRange);
  // The refused calls leave the line as it was.
  EXPECT_EQ(xs(aLine), "012345");

  aLine->SetUV(2, false, 7.0, 8.0);
  double u2, v2;
  aLine->Value(2).ParametersOnS2(u2, v2);
  EXPECT_EQ(u2, 7.0);
  EXPECT_EQ(v2, 8.0);

  aLine->RemovePoint(1);
  // After the removal the line is 12345. Split keeps the points before index 4 and moves the rest,
  // that index included, to the new line.
  const Handle(IntSurf_LineOn2S) aTail = aLine->Split(4);
  EXPECT_EQ(xs(aLine), "123");
  EXPECT_EQ(xs(aTail), "45");
  aLine->Reverse();
  EXPECT_EQ(xs(aLine), "321");
  // Splitting at the first point moves everything, so the source stays usable but empty.
  EXPECT_EQ(xs(aLine->Split(1)), "321");
  EXPECT_EQ(aLine->NbPoints(), 0);
  EXPECT_STREQ(aLine->DynamicType()->Name(), "IntSurf_LineOn2S");
  EXPECT_TRUE(Handle(IntSurf_LineOn2S)::DownCast(Handle(Standard_Transient)(aLine)) == aLine);
}

TEST(IntSurf_ListOfPntOn2STest, MovesAndIteratorRemoval)
{
  IntSurf_ListOfPntOn2S aList, anOther;
  EXPECT_EQ(aList.Extent(), 0);
  expectRaises<Standard_NoSuchObject>([&] { aList.First(); }, "List:First");
  anOther.Append(pnt(1));
  anOther.Append(pnt(2));
  // Prepending a list moves its elements, which is why the other list is empty afterwards.
  aList.Prepend(anOther);
  EXPECT_TRUE(anOther.IsEmpty());
  aList.Append(pnt(3));
  EXPECT_EQ(aList.Last().Value().X(), 3.0);
  IntSurf_ListIteratorOfListOfPntOn2S anIt(aList);
  anIt.Next();
  anIt.Next();
  // The iterator stands on the last element. Removing it exhausts the iterator, and the list has
  // to move its end back to the point at 2.
  aList.Remove(anIt);
  EXPECT_FALSE(anIt.More());
  EXPECT_EQ(aList.Last().Value().X(), 2.0);
  EXPECT_EQ(aList.Extent(), 2);
}

TEST(IntSurf_SequenceOfCoupleTest, CopiesAndErrors)
{
  IntSurf_SequenceOfCouple aSeq;
  aSeq.Append(IntSurf_Couple(1, 2));
  aSeq.Append(IntSurf_Couple());
  // Assigning a sequence to itself must not clear it before the copy; both couples are still there
  // below.
  aSeq.Assign(aSeq);
  const IntSurf_SequenceOfCouple aCopy(aSeq);
  EXPECT_EQ(aCopy.Length(), 2);
  EXPECT_EQ(aCopy.Value(1).Second(), 2);
  EXPECT_EQ(aCopy.Value(2).First(), 0);
  expectRaises<Standard_OutOfRange>([&] { aSeq.Value(3); }, "");
  expectRaises<Standard_OutOfRange>([&] { aSeq.InsertAfter(-1, IntSurf_Couple()); }, "");
}

TEST(IntSurf_TransitionTest, AccessorsGuardTheType)
{
  IntSurf_Transition aT;
  EXPECT_EQ(aT.TransitionType(), IntSurf_Undecided);
  EXPECT_THROW(aT.IsTangent(), Standard_DomainError);
  EXPECT_THROW(aT.Situation(), Standard_DomainError);
  aT = IntSurf_Transition(false, IntSurf_In);
  EXPECT_FALSE(aT.IsTangent());
  EXPECT_THROW(aT.IsOpposite(), Standard_DomainError);
  aT.SetValue(true, IntSurf_Inside, true);
  EXPECT_EQ(aT.Situation(), IntSurf_Inside);
  // The tangent flag is true, yet Situation throws, because its guard looks for the Touch type.
  aT.SetValue(true, IntSurf_Out);
  EXPECT_THROW(aT.Situation(), Standard_DomainError);
  aT.SetValue(true, IntSurf_Touch);
  // The touch situation kept its fields through the other type.
  EXPECT_EQ(aT.Situation(), IntSurf_Inside);
  EXPECT_TRUE(aT.IsOpposite());
}

TEST(IntSurf_MakeTransitionTest, CasesBySign)
{
  struct Case
  {
    gp_Vec            t1, t2;
    gp_Dir            n;
    IntSurf_TypeTrans type1, type2;
    bool              tangent;
  };
  // (t2 ^ t1) . n / (|t1| |t2|) decides: (0,1,0)^(1,0,0) = (0,0,-1).
  const Case aCases[] = {
      {gp_Vec(1, 0, 0), gp_Vec(0, 1, 0), gp_Dir(0, 0, -1), IntSurf_In, IntSurf_Out, false},
      {gp_Vec(2, 0, 0), gp_Vec(0, 3, 0), gp_Dir(0, 0, 1), IntSurf_Out, IntSurf_In, false},
      {gp_Vec(1, 0, 0), gp_Vec(0, 1, 0), gp_Dir(1, 0, 0), IntSurf_Undecided, IntSurf_Undecided, true},
      {gp_Vec(0, 0, 0), gp_Vec(0, 1, 0), gp_Dir(0, 0, 1), IntSurf_Undecided, IntSurf_Undecided, true},
      // Mixed product 1e-5, below the threshold 1e-4.
      {gp_Vec(1, 0, 0), gp_Vec(0, 1, 0), gp_Dir(1, 0, -1e-5), IntSurf_Undecided, IntSurf_Undecided, true},
  };
  for (const Case& aC : aCases)
  {
    IntSurf_Transition aT1, aT2;
    // For the second case (0,3,0)^(2,0,0) = (0,0,-6); times n and divided by 2 * 3 this gives -1,
    // hence Out and In. The first case gives +1 and the opposite answer. A null tangent has no
    // direction and stays undecided.
    IntSurf::MakeTransition(aC.t1, aC.t2, aC.n, aT1, aT2);
    EXPECT_EQ(aT1.TransitionType(), aC.type1);
    EXPECT_EQ(aT2.TransitionType(), aC.type2);
    // IsTangent throws on an undecided transition, so the flag is checked for the decided cases
    // alone.
    if (aC.type1 != IntSurf_Undecided)
    {
      EXPECT_EQ(aT1.IsTangent(), aC.tangent);
    }
  }
  IntSurf_Transition aT1, aT2;
  // Parallel tangents make a touch instead of a crossing. Their dot product, -4 here, is negative
  // and gives the opposite sense; the equal vectors below give +2.
  IntSurf::MakeTransition(gp_Vec(1, 1, 0), gp_Vec(-2, -2, 0), gp_Dir(0, 0, 1), aT1, aT2);
  ASSERT_EQ(aT1.TransitionType(), IntSurf_Touch);
  EXPECT_TRUE(aT1.IsTangent());
  EXPECT_EQ(aT2.Situation(), IntSurf_Unknown);
  EXPECT_TRUE(aT1.IsOpposite());
  EXPECT_TRUE(aT2.IsOpposite());
  IntSurf::MakeTransition(gp_Vec(1, 1, 0), gp_Vec(1, 1, 0), gp_Dir(0, 0, 1), aT1, aT2);
  EXPECT_FALSE(aT1.IsOpposite());
}

TEST(IntSurf_PathPointTest, SharedPairsDirectionsAndNullSequence)
{
  IntSurf_PathPoint aP(gp_Pnt(1, 2, 3), 0.5, 0.25);
  // Multiplicity counts the pairs added later, not the constructor's own, which is read at index
  // 0.
  EXPECT_EQ(aP.Multiplicity(), 0);
  double u, v;
  aP.Parameters(0, u, v);
  EXPECT_EQ(u, 0.5);
  EXPECT_EQ(v, 0.25);
  expectRaises<StdFail_UndefinedDerivative>([&] { aP.Direction3d(); }, "");

  // The copy shares the parameter pairs with its source, so the pair added to aP afterwards is
  // also seen through aCopy.
  IntSurf_PathPoint aCopy = aP;
  aP.AddUV(1.5, 1.25);
  EXPECT_EQ(aCopy.Multiplicity(), 1);
  aCopy.Parameters(1, u, v);
  EXPECT_EQ(u, 1.5);
  // SetValue gives the copy pairs of its own, which ends the sharing and leaves the added pair of
  // aP intact.
  aCopy.SetValue(gp_Pnt(), 7.0, 8.0);
  EXPECT_EQ(aCopy.Multiplicity(), 0);
  EXPECT_EQ(aP.Multiplicity(), 1);
  EXPECT_THROW(aP.Parameters(2, u, v), Standard_OutOfRange);

  aP.SetDirections(gp_Vec(0, 0, 2), gp_Dir2d(0, 1));
  EXPECT_FALSE(aP.IsTangent());
  // The vector keeps its length of 2; it is not normalised.
  EXPECT_EQ(aP.Direction3d().Z(), 2.0);
  // Marking the point tangent hides the direction even though one was set.
  aP.SetTangency(true);
  EXPECT_THROW(aP.Direction3d(), StdFail_UndefinedDerivative);

  // A default point has no pairs: every access to them is refused.
  IntSurf_PathPoint aDefault;
  EXPECT_TRUE(aDefault.IsPassing());
  EXPECT_THROW(aDefault.AddUV(1, 1), Standard_NullObject);
  EXPECT_THROW(aDefault.Value2d(u, v), Standard_NullObject);
  EXPECT_THROW(aDefault.Multiplicity(), Standard_NullObject);
  EXPECT_THROW(aDefault.Parameters(0, u, v), Standard_NullObject);

  IntSurf_SequenceOfPathPoint aSeq;
  aSeq.Append(aP);
  aP.AddUV(2.5, 2.25);
  // The sequence element shares its pairs with aP as well, so a pair added after Append raises its
  // count from 1 to 2.
  EXPECT_EQ(aSeq.Value(1).Multiplicity(), 2);
}

TEST(IntSurf_InteriorPointTest, KeepsItsMembers)
{
  const IntSurf_InteriorPoint aP(gp_Pnt(1, 2, 3), 4.0, 5.0, gp_Vec(6, 7, 8), gp_Vec2d(9, 10));
  double                      u, v;
  aP.Parameters(u, v);
  EXPECT_EQ(u, aP.UParameter());
  EXPECT_EQ(v, 5.0);
  EXPECT_EQ(aP.Direction().Y(), 7.0);
  EXPECT_EQ(aP.Direction2d().Y(), 10.0);
  IntSurf_SequenceOfInteriorPoint aSeq;
  aSeq.Append(aP);
  aSeq.Append(IntSurf_InteriorPoint());
  EXPECT_EQ(aSeq.Last().Value().X(), 0.0);
}

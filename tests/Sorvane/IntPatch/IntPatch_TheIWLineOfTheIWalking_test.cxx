// The line under construction of the implicit marching: statuses, reversal
// with its passages, truncation and the errors of its accessors.
#include <IntPatch_SequenceOfIWLineOfTheIWalking.hxx>
#include <IntPatch_TheIWLineOfTheIWalking.hxx>

#include <NCollection_IncAllocator.hxx>
#include <Standard_DomainError.hxx>
#include <Standard_OutOfRange.hxx>

#include <gtest/gtest.h>

namespace
{
IntSurf_PntOn2S pointAt(const double x)
{
  IntSurf_PntOn2S aP;
  // The abscissa doubles as a label: pointAt(4) lies at (4, 0, 0) with parameters (4, 0) on the
  // first surface and (40, 0) on the second, so a test can tell which point sits at a given rank.
  aP.SetValue(gp_Pnt(x, 0, 0), x, 0.0, 10 * x, 0.0);
  return aP;
}
} // namespace

TEST(IntPatch_TheIWLineOfTheIWalkingTest, NewLineIsEmptyAndEndsRaiseWithoutPathPoints)
{
  Handle(IntPatch_TheIWLineOfTheIWalking) L = new IntPatch_TheIWLineOfTheIWalking(new NCollection_IncAllocator());
  EXPECT_EQ(L->NbPoints(), 0);
  EXPECT_EQ(L->NbPassingPoint(), 0);
  EXPECT_FALSE(L->IsClosed());
  EXPECT_FALSE(L->HasFirstPoint());
  EXPECT_FALSE(L->HasLastPoint());
  EXPECT_FALSE(L->IsStartTangent());
  EXPECT_FALSE(L->IsEndTangent());
  // Starts at 0 so that the -1 below can only come from the call, which reports "no tangent
  // vector" by that index and a null vector.
  int anIndex = 0;
  EXPECT_EQ(L->TangentVector(anIndex).Magnitude(), 0.0);
  EXPECT_EQ(anIndex, -1);
  EXPECT_THROW(L->FirstPointIndex(), Standard_DomainError);
  EXPECT_THROW(L->LastPointIndex(), Standard_DomainError);
  // Points are numbered from 1, so even the first rank is out of range on an empty line.
  EXPECT_THROW(L->Value(1), Standard_OutOfRange);
  EXPECT_TRUE(L->IsKind(STANDARD_TYPE(MMgt_TShared)));

  // A null allocator is passed on: the common one serves.
  IntPatch_TheIWLineOfTheIWalking aDefault;
  aDefault.AddPoint(pointAt(1));
  EXPECT_EQ(aDefault.NbPoints(), 1);
}

TEST(IntPatch_TheIWLineOfTheIWalkingTest, ReverseRenumbersPassagesAndKeepsStatuses)
{
  Handle(IntPatch_TheIWLineOfTheIWalking) L = new IntPatch_TheIWLineOfTheIWalking();
  // Passages (1, 3) and (5, 7): each is recorded just before its point.
  for (int k = 1; k <= 5; ++k)
  {
    if (k == 1)
      L->AddPassage(3);
    if (k == 5)
      L->AddPassage(7);
    L->AddPoint(pointAt(k));
  }
  IntSurf_PathPoint aPP;
  L->SetFirstStatus(Standard_False, Standard_True, 4, aPP);
  L->SetLastStatus(Standard_True, 9, aPP);
  L->SetStartTangency(Standard_True);
  L->SetEndTangency(Standard_False);
  L->SetTangentVector(gp_Vec(0, 1, 0), 2);

  // With n = 5 points, a passage at rank i moves to n + 1 - i: 1 becomes 5 and 5 becomes 1. The
  // passages keep their own order, so their ranks now decrease.
  L->Reverse();
  ASSERT_EQ(L->NbPassingPoint(), 2);
  int aLine = 0, aPath = 0;
  L->PassingPoint(1, aLine, aPath);
  EXPECT_EQ(aLine, 5);
  EXPECT_EQ(aPath, 3);
  L->PassingPoint(2, aLine, aPath);
  EXPECT_EQ(aLine, 1);
  EXPECT_EQ(aPath, 7);
  for (int k = 1; k <= 5; ++k)
    EXPECT_EQ(L->Value(k).Value().X(), 6 - k);
  // The end statuses are not swapped with the points: index 4 still belongs to the first end,
  // though the point that was first is now last.
  EXPECT_EQ(L->FirstPointIndex(), 4);
  EXPECT_EQ(L->LastPointIndex(), 9);
  EXPECT_TRUE(L->IsStartTangent());
  EXPECT_FALSE(L->IsEndTangent());
  int anIndex = 0;
  EXPECT_EQ(L->TangentVector(anIndex).Y(), 1.0);
  // The tangent index is not renumbered either; it stays 2 where the mirrored rank would be 4.
  EXPECT_EQ(anIndex, 2);

  // Truncate(3) keeps points 1 and 2 and leaves the passages alone.
  L->Truncate(3);
  ASSERT_EQ(L->NbPoints(), 2);
  EXPECT_EQ(L->Value(2).Value().X(), 4.0);
  // The first passage still refers to rank 5, beyond the two points left.
  EXPECT_EQ(L->NbPassingPoint(), 2);

  L->SetFirstLastStatus(Standard_True, Standard_False, Standard_False);
  EXPECT_TRUE(L->IsClosed());
  EXPECT_FALSE(L->HasFirstPoint());
  EXPECT_FALSE(L->HasLastPoint());
}

TEST(IntPatch_TheIWLineOfTheIWalkingTest, SequenceSharesTheLines)
{
  IntPatch_SequenceOfIWLineOfTheIWalking aSeq;
  Handle(IntPatch_TheIWLineOfTheIWalking) L = new IntPatch_TheIWLineOfTheIWalking();
  aSeq.Append(L);
  IntPatch_SequenceOfIWLineOfTheIWalking aCopy(aSeq);
  // Added after the copy was made, so the count read through aCopy shows that both sequences hold
  // the same line.
  L->AddPoint(pointAt(2));
  EXPECT_EQ(aCopy.Value(1)->NbPoints(), 1);
  aSeq.Clear();
  EXPECT_EQ(aCopy.Length(), 1);
}

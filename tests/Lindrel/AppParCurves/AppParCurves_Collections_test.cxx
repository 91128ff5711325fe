// The collections of the multi-curve model: descriptors of their transient
// classes, and copies of elements that share their point arrays.
#include <AppParCurves_HArray1OfConstraintCouple.hxx>
#include <AppParCurves_HArray1OfMultiBSpCurve.hxx>
#include <AppParCurves_HArray1OfMultiCurve.hxx>
#include <AppParCurves_HArray1OfMultiPoint.hxx>
#include <AppParCurves_SequenceOfMultiBSpCurve.hxx>
#include <AppParCurves_SequenceOfMultiCurve.hxx>
#include <Standard_DimensionMismatch.hxx>
#include <Standard_NoSuchObject.hxx>
#include <Standard_OutOfRange.hxx>

#include <gtest/gtest.h>

#include <cstring>

namespace
{
// Checks the run-time type of one transient array class H, which must be constructible from a
// lower and an upper bound. The object is held through a base handle, so DynamicType has to find
// the class of the object itself, not that of the handle.
template <class H>
void expectHArrayType(const char* theName)
{
  Handle(Standard_Transient) anObj = new H(1, 2);
  const Handle(Standard_Type)& aType = anObj->DynamicType();
  EXPECT_STREQ(aType->Name(), theName);
  // The ancestors run from the nearest base to the root. The fatal check leaves this helper before
  // the two indexed reads below if the count is wrong.
  ASSERT_EQ(aType->Ancestors().size(), 2u);
  EXPECT_EQ(aType->Ancestors()[0], STANDARD_TYPE(MMgt_TShared));
  EXPECT_EQ(aType->Ancestors()[1], STANDARD_TYPE(Standard_Transient));
  EXPECT_FALSE(Standard_Handle<H>::DownCast(anObj).IsNull());
  EXPECT_TRUE(Standard_Handle<H>::DownCast(Handle(Standard_Transient)()).IsNull());
  // A transient array of another class must give a null handle, just as a null input does.
  EXPECT_TRUE(Standard_Handle<H>::DownCast(Handle(Standard_Transient)(new TColgp_HArray1OfPnt(1, 1))).IsNull());
}

// Takes the descriptor itself, so no node has to be built. Only the nearest of the three ancestors
// is compared.
void expectNodeType(const Handle(Standard_Type)& aType, const char* theName)
{
  EXPECT_STREQ(aType->Name(), theName);
  ASSERT_EQ(aType->Ancestors().size(), 3u);
  EXPECT_EQ(aType->Ancestors()[0], STANDARD_TYPE(TCollection_SeqNode));
}

// Builds a curve with poles (theX, 1, 0) and (theX, 2, 0), so the X of a pole tells which curve it
// came from. MP is made anew for each pole because copies of a multi-point share their points.
AppParCurves_MultiCurve line(const double theX)
{
  AppParCurves_MultiCurve MC(2);
  for (int i = 1; i <= 2; ++i)
  {
    AppParCurves_MultiPoint MP(1, 0);
    MP.SetPoint(1, gp_Pnt(theX, i, 0));
    MC.SetValue(i, MP);
  }
  return MC;
}
} // namespace

TEST(AppParCurves_Collections, Descriptors)
{
  expectHArrayType<AppParCurves_HArray1OfConstraintCouple>("AppParCurves_HArray1OfConstraintCouple");
  expectHArrayType<AppParCurves_HArray1OfMultiPoint>("AppParCurves_HArray1OfMultiPoint");
  expectHArrayType<AppParCurves_HArray1OfMultiCurve>("AppParCurves_HArray1OfMultiCurve");
  expectHArrayType<AppParCurves_HArray1OfMultiBSpCurve>("AppParCurves_HArray1OfMultiBSpCurve");
  expectNodeType(AppParCurves_SequenceNodeOfSequenceOfMultiCurve_Type_(),
                 "AppParCurves_SequenceNodeOfSequenceOfMultiCurve");
  expectNodeType(AppParCurves_SequenceNodeOfSequenceOfMultiBSpCurve_Type_(),
                 "AppParCurves_SequenceNodeOfSequenceOfMultiBSpCurve");
  EXPECT_EQ(AppParCurves_HArray1OfMultiPoint_Type_(), STANDARD_TYPE(AppParCurves_HArray1OfMultiPoint));
}

TEST(AppParCurves_Collections, ArraysCopyElementsInOrder)
{
  // A and B have the same length but different bounds, so assignment goes by position: B(0) lands
  // in A(1) as 10 and B(2) in A(3) as 12.
  AppParCurves_Array1OfConstraintCouple A(1, 3), B(0, 2), C(1, 4);
  for (int i = 0; i <= 2; ++i)
    B(i) = AppParCurves_ConstraintCouple(10 + i, AppParCurves_ConstraintPass);
  A = B;
  EXPECT_EQ(A(1).Index(), 10);
  EXPECT_EQ(A(3).Index(), 12);
  EXPECT_EQ(A(3).Constraint(), AppParCurves_ConstraintPass);
  C.Init(AppParCurves_ConstraintCouple(7, AppParCurves_ConstraintTangency));
  try
  {
    // Four elements against three: the assignment must throw before it writes anything, which is
    // why C(1) is still 7 afterwards. The try block is there to read the message.
    C = A;
    ADD_FAILURE();
  }
  catch (const Standard_DimensionMismatch& e)
  {
    EXPECT_STREQ(e.GetMessageString(), "DimensionMismatch in Array1::Operator=");
  }
  EXPECT_EQ(C(1).Index(), 7);
  EXPECT_THROW(A(0), Standard_OutOfRange);

  // Multi-points copied into an array share their point arrays.
  AppParCurves_Array1OfMultiPoint aMPs(1, 1);
  AppParCurves_MultiPoint         MP(1, 0);
  MP.SetPoint(1, gp_Pnt(1, 1, 1));
  aMPs(1) = MP;
  MP.SetPoint(1, gp_Pnt(2, 2, 2));
  EXPECT_EQ(aMPs(1).Point(1).X(), 2.0);
}

TEST(AppParCurves_Collections, SequencesShareTheirCurves)
{
  AppParCurves_SequenceOfMultiCurve S;
  EXPECT_THROW(S.First(), Standard_NoSuchObject);
  EXPECT_THROW(S.Value(0), Standard_OutOfRange);
  // Index 0 inserts at the front and is valid on an empty sequence. With one element, index 2 is
  // out of range; the append and prepend then give X values 0, 1, 3.
  S.InsertAfter(0, line(1));
  EXPECT_EQ(S.Length(), 1);
  EXPECT_THROW(S.InsertAfter(2, line(2)), Standard_OutOfRange);
  S.Append(line(3));
  S.Prepend(line(0));
  EXPECT_EQ(S.First().Pole(1, 1).X(), 0.0);
  EXPECT_EQ(S.Last().Pole(1, 1).X(), 3.0);

  AppParCurves_SequenceOfMultiCurve T;
  T = S;
  // Self-assignment must keep the three elements, not clear the list before reading it.
  T = T;
  ASSERT_EQ(T.Length(), 3);
  AppParCurves_MultiPoint MP(1, 0);
  MP.SetPoint(1, gp_Pnt(-5, 0, 0));
  T.ChangeValue(2).SetValue(1, MP);
  EXPECT_EQ(S.Value(2).Pole(1, 1).X(), -5.0);
  // The range is inclusive: the first two curves go, and the one with X = 3 moves to index 1.
  T.Remove(1, 2);
  EXPECT_EQ(T.Value(1).Pole(1, 1).X(), 3.0);

  AppParCurves_SequenceOfMultiBSpCurve aB;
  aB.Append(AppParCurves_MultiBSpCurve(2));
  AppParCurves_SequenceOfMultiBSpCurve aB2(aB);
  EXPECT_EQ(aB2.Value(1).NbPoles(), 2);
}

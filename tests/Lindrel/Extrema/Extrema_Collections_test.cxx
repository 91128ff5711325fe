// Extremum points and the collections that carry them.

#include <Extrema_Array1OfPOnCurv.hxx>
#include <Extrema_Array2OfPOnCurv2d.hxx>
#include <Extrema_HArray1OfPOnCurv.hxx>
#include <Extrema_HArray1OfPOnCurv2d.hxx>
#include <Extrema_HArray2OfPOnCurv.hxx>
#include <Extrema_HArray2OfPOnCurv2d.hxx>
#include <Extrema_POnCurv.hxx>
#include <Extrema_POnCurv2d.hxx>
#include <Extrema_SeqPCOfPCFOfEPCOfELPCOfLocateExtPC.hxx>
#include <Extrema_SeqPCOfPCFOfEPCOfELPCOfLocateExtPC2d.hxx>
#include <Extrema_SeqPCOfPCFOfEPCOfExtPC.hxx>
#include <Extrema_SeqPCOfPCFOfEPCOfExtPC2d.hxx>
#include <Extrema_SeqPCOfPCLocFOfLocEPCOfLocateExtPC.hxx>
#include <Extrema_SeqPCOfPCLocFOfLocEPCOfLocateExtPC2d.hxx>
#include <Extrema_SeqPOnCOfCCLocFOfLocECC.hxx>
#include <Extrema_SeqPOnCOfCCLocFOfLocECC2d.hxx>
#include <Extrema_SequenceOfPOnCurv.hxx>
#include <Extrema_SequenceOfPOnCurv2d.hxx>
#include <Standard_DimensionMismatch.hxx>
#include <Standard_RangeError.hxx>
#include <Standard_Storable.hxx>

#include <gtest/gtest.h>

#include <cstring>

namespace
{

// Runs theCall and passes only when it throws Standard_OutOfRange with a message that is non-null
// and has no characters. An exception of an unrelated type is not caught here, so it reaches the
// test framework and fails the test. A failure inside this helper does not stop the calling test,
// because ASSERT_NE returns from the helper alone.
template <class T>
void expectOutOfRangeWithEmptyText(T&& theCall)
{
  try
  {
    theCall();
    ADD_FAILURE() << "no exception";
  }
  catch (const Standard_OutOfRange& anExc)
  {
    ASSERT_NE(anExc.GetMessageString(), nullptr);
    EXPECT_STREQ(anExc.GetMessageString(), "");
  }
}

} // namespace

TEST(Extrema_POnCurv, DefaultCopyAndSetValues)
{
  const Extrema_POnCurv aDefault;
  // A tolerance of 0.0 makes IsEqual accept only a distance of exactly zero, so this and the later
  // point checks are exact comparisons.
  EXPECT_TRUE(aDefault.Value().IsEqual(gp_Pnt(0.0, 0.0, 0.0), 0.0));
  const Extrema_POnCurv2d aDefault2d;
  EXPECT_TRUE(aDefault2d.Value().IsEqual(gp_Pnt2d(0.0, 0.0), 0.0));

  Extrema_POnCurv anItem(1.5, gp_Pnt(1.0, 2.0, 3.0));
  // The copy is taken before SetValues so that the checks below can tell independent items from
  // shared ones: anItem moves to -2.0 and (4, 5, 6) while aCopy must still hold 1.5 and (1, 2, 3).
  Extrema_POnCurv aCopy = anItem;
  anItem.SetValues(-2.0, gp_Pnt(4.0, 5.0, 6.0));
  EXPECT_EQ(anItem.Parameter(), -2.0);
  EXPECT_TRUE(anItem.Value().IsEqual(gp_Pnt(4.0, 5.0, 6.0), 0.0));
  EXPECT_EQ(aCopy.Parameter(), 1.5);
  EXPECT_TRUE(aCopy.Value().IsEqual(gp_Pnt(1.0, 2.0, 3.0), 0.0));

  Extrema_POnCurv2d anItem2d(0.25, gp_Pnt2d(7.0, 8.0));
  anItem2d.SetValues(3.0, gp_Pnt2d(-1.0, -2.0));
  EXPECT_EQ(anItem2d.Parameter(), 3.0);
  EXPECT_TRUE(anItem2d.Value().IsEqual(gp_Pnt2d(-1.0, -2.0), 0.0));
}

TEST(Extrema_POnCurv, TypeDescriptorsAreStorableAndUnique)
{
  struct Case
  {
    // Pointer to a function that returns its descriptor handle by reference; keeping the function
    // rather than the handle lets the loop call it twice.
    const Handle_Standard_Type& (*myTypeFunction)();
    const char* myName;
  };
  const Case aCases[] = {{&Extrema_POnCurv_Type_, "Extrema_POnCurv"},
                         {&Extrema_POnCurv2d_Type_, "Extrema_POnCurv2d"}};
  for (const Case& aCase : aCases)
  {
    const Handle_Standard_Type& aType = aCase.myTypeFunction();
    ASSERT_FALSE(aType.IsNull());
    // Two calls must yield the same descriptor object, not merely an equal one, since descriptors
    // are compared by identity elsewhere in these tests.
    EXPECT_EQ(aType.get(), aCase.myTypeFunction().get());
    EXPECT_STREQ(aType->Name(), aCase.myName);
    // Stops the test on a wrong count, so the index 0 below is never read from an empty list.
    ASSERT_EQ(aType->Ancestors().size(), 1u);
    EXPECT_EQ(aType->Ancestors()[0], Standard_Storable_Type_());
  }
  EXPECT_EQ(STANDARD_TYPE(Extrema_POnCurv)->Size(), sizeof(Extrema_POnCurv));
}

// Every generated sequence: its node descriptor, DownCast and the basic
// item handling with the element type it was generated for.
template <class Seq>
class Extrema_Sequences : public ::testing::Test
{
};


// Declared without a body, so an element type with no specialization below fails to link instead
// of getting a meaningless item.
template <class Item>
Item makeItem(Standard_Real theU);
// The point is derived from the parameter, so items with different parameters also differ in
// position: theU = 2 gives parameter 2 and point (2, 4, -2).
template <>
Extrema_POnCurv makeItem<Extrema_POnCurv>(Standard_Real theU)
{
  return Extrema_POnCurv(theU, gp_Pnt(theU, 2.0 * theU, -theU));
}
// Planar counterpart with its own factor: theU = 2 gives parameter 2 and point (2, 6).
template <>
Extrema_POnCurv2d makeItem<Extrema_POnCurv2d>(Standard_Real theU)
{
  return Extrema_POnCurv2d(theU, gp_Pnt2d(theU, 3.0 * theU));
}

// Builds one traits struct per sequence. Node is pasted into the name of the descriptor function
// and also turned into the expected name string, so both come from the same token and cannot drift
// apart. The body ends with its own semicolon, so uses of the macro take none.
#define EXTREMA_SEQ_CASE(Seq, Node, Item)                                       \
  struct Case_##Seq                                                             \
  {                                                                             \
    typedef Seq  sequence;                                                      \
    typedef Item item;                                                          \
    static const Handle_Standard_Type& NodeType() { return Node##_Type_(); }    \
    static const char*                 NodeName() { return #Node; }             \
  };

// A case defined here is run only if its Case_ struct is also listed in ExtremaSequenceCases; a
// new sequence needs both entries.
EXTREMA_SEQ_CASE(Extrema_SequenceOfPOnCurv, Extrema_SequenceNodeOfSequenceOfPOnCurv, Extrema_POnCurv)
EXTREMA_SEQ_CASE(Extrema_SequenceOfPOnCurv2d, Extrema_SequenceNodeOfSequenceOfPOnCurv2d,
                   Extrema_POnCurv2d)
EXTREMA_SEQ_CASE(Extrema_SeqPCOfPCFOfEPCOfExtPC, Extrema_SequenceNodeOfSeqPCOfPCFOfEPCOfExtPC,
                   Extrema_POnCurv)
EXTREMA_SEQ_CASE(Extrema_SeqPCOfPCFOfEPCOfExtPC2d, Extrema_SequenceNodeOfSeqPCOfPCFOfEPCOfExtPC2d,
                   Extrema_POnCurv2d)
EXTREMA_SEQ_CASE(Extrema_SeqPCOfPCFOfEPCOfELPCOfLocateExtPC,
                   Extrema_SequenceNodeOfSeqPCOfPCFOfEPCOfELPCOfLocateExtPC, Extrema_POnCurv)
EXTREMA_SEQ_CASE(Extrema_SeqPCOfPCFOfEPCOfELPCOfLocateExtPC2d,
                   Extrema_SequenceNodeOfSeqPCOfPCFOfEPCOfELPCOfLocateExtPC2d, Extrema_POnCurv2d)
EXTREMA_SEQ_CASE(Extrema_SeqPCOfPCLocFOfLocEPCOfLocateExtPC,
                   Extrema_SequenceNodeOfSeqPCOfPCLocFOfLocEPCOfLocateExtPC, Extrema_POnCurv)
EXTREMA_SEQ_CASE(Extrema_SeqPCOfPCLocFOfLocEPCOfLocateExtPC2d,
                   Extrema_SequenceNodeOfSeqPCOfPCLocFOfLocEPCOfLocateExtPC2d, Extrema_POnCurv2d)
EXTREMA_SEQ_CASE(Extrema_SeqPOnCOfCCLocFOfLocECC, Extrema_SequenceNodeOfSeqPOnCOfCCLocFOfLocECC,
                   Extrema_POnCurv)
EXTREMA_SEQ_CASE(Extrema_SeqPOnCOfCCLocFOfLocECC2d, Extrema_SequenceNodeOfSeqPOnCOfCCLocFOfLocECC2d,
                   Extrema_POnCurv2d)

typedef ::testing::Types<Case_Extrema_SequenceOfPOnCurv,
                         Case_Extrema_SequenceOfPOnCurv2d,
                         Case_Extrema_SeqPCOfPCFOfEPCOfExtPC,
                         Case_Extrema_SeqPCOfPCFOfEPCOfExtPC2d,
                         Case_Extrema_SeqPCOfPCFOfEPCOfELPCOfLocateExtPC,
                         Case_Extrema_SeqPCOfPCFOfEPCOfELPCOfLocateExtPC2d,
                         Case_Extrema_SeqPCOfPCLocFOfLocEPCOfLocateExtPC,
                         Case_Extrema_SeqPCOfPCLocFOfLocEPCOfLocateExtPC2d,
                         Case_Extrema_SeqPOnCOfCCLocFOfLocECC,
                         Case_Extrema_SeqPOnCOfCCLocFOfLocECC2d>
  ExtremaSequenceCases;

// Instantiates each TYPED_TEST below once per listed struct, which the test body sees as
// TypeParam.
TYPED_TEST_SUITE(Extrema_Sequences, ExtremaSequenceCases);

TYPED_TEST(Extrema_Sequences, NodeDescriptor)
{
  const Handle_Standard_Type& aType = TypeParam::NodeType();
  ASSERT_FALSE(aType.IsNull());
  EXPECT_EQ(aType.get(), TypeParam::NodeType().get());
  EXPECT_STREQ(aType->Name(), TypeParam::NodeName());
  EXPECT_EQ(aType->Size(), sizeof(typename TypeParam::sequence::node_type));
  // Ancestors run from the nearest base to the root, and the count is asserted first because the
  // next three lines index the list.
  ASSERT_EQ(aType->Ancestors().size(), 3u);
  EXPECT_EQ(aType->Ancestors()[0], STANDARD_TYPE(TCollection_SeqNode));
  EXPECT_EQ(aType->Ancestors()[1], STANDARD_TYPE(MMgt_TShared));
  EXPECT_EQ(aType->Ancestors()[2], STANDARD_TYPE(Standard_Transient));

  typedef typename TypeParam::sequence::node_type Node;
  typedef Standard_Handle<Node>                  NodeHandle;
  // The node stands alone, with null for both neighbours, and is owned by the handle.
  NodeHandle aNode = new Node(makeItem<typename TypeParam::item>(1.0), nullptr, nullptr);
  EXPECT_EQ(aNode->DynamicType(), aType);
  // Going through the root type makes DownCast rely on the dynamic type; the result must be the
  // same object, not a copy.
  const Handle(Standard_Transient) asTransient = aNode;
  EXPECT_EQ(NodeHandle::DownCast(asTransient).get(), aNode.get());
  EXPECT_TRUE(NodeHandle::DownCast(Handle(Standard_Transient)()).IsNull());
  // The array shares the root type but is no node, so DownCast must answer with a null handle,
  // just as it does for a null input above.
  const Handle(Standard_Transient) anArray = new Extrema_HArray1OfPOnCurv(1, 2);
  EXPECT_TRUE(NodeHandle::DownCast(anArray).IsNull());
}

TYPED_TEST(Extrema_Sequences, ItemsAreCopiedAndRenumbered)
{
  typedef typename TypeParam::sequence Seq;
  typedef typename TypeParam::item     Item;
  Seq                                  aSeq;
  // An empty sequence reports a missing first or last item with Standard_NoSuchObject, not with
  // the range exception used for bad indices below.
  EXPECT_THROW(aSeq.First(), Standard_NoSuchObject);
  EXPECT_THROW(aSeq.Last(), Standard_NoSuchObject);

  // The sequence grows as 2; then 1, 2; then 1, 2, 5; then 0, 1, 2, 5; and the last call puts 3
  // after the third item. InsertAfter takes the position to insert behind, so 0 means the front
  // and the current length means the end.
  aSeq.Append(makeItem<Item>(2.0));
  aSeq.Prepend(makeItem<Item>(1.0));
  aSeq.InsertAfter(2, makeItem<Item>(5.0));
  aSeq.InsertAfter(0, makeItem<Item>(0.0));
  aSeq.InsertAfter(3, makeItem<Item>(3.0));
  // 0, 1, 2, 3, 5
  ASSERT_EQ(aSeq.Length(), 5);
  // With five items, -1 and 6 lie just outside the insertion positions 0..5, while reading starts
  // at 1, so Value(0) is rejected too.
  expectOutOfRangeWithEmptyText([&] { aSeq.InsertAfter(-1, makeItem<Item>(9.0)); });
  expectOutOfRangeWithEmptyText([&] { aSeq.InsertAfter(6, makeItem<Item>(9.0)); });
  expectOutOfRangeWithEmptyText([&] { aSeq.Value(0); });
  expectOutOfRangeWithEmptyText([&] { aSeq.ChangeValue(6); });
  // The rejected insertions must not have left an item behind.
  ASSERT_EQ(aSeq.Length(), 5);
  const Standard_Real anExpected[] = {0.0, 1.0, 2.0, 3.0, 5.0};
  for (Standard_Integer i = 1; i <= 5; ++i)
    EXPECT_EQ(aSeq.Value(i).Parameter(), anExpected[i - 1]);

  // Writing through the copy's first item must leave the source's first item at 0, which fails if
  // the two sequences share nodes.
  Seq aCopy(aSeq);
  aCopy.ChangeValue(1).SetValues(-7.0, makeItem<Item>(-7.0).Value());
  EXPECT_EQ(aSeq.First().Parameter(), 0.0);
  EXPECT_TRUE(aSeq.First().Value().IsEqual(makeItem<Item>(0.0).Value(), 0.0));

  // Both ends are included: items 2 and 3 (parameters 1 and 2) go, and the rest close up to 0, 3,
  // 5 at indices 1..3.
  aSeq.Remove(2, 3);
  ASSERT_EQ(aSeq.Length(), 3);
  EXPECT_EQ(aSeq.Value(1).Parameter(), 0.0);
  EXPECT_EQ(aSeq.Value(2).Parameter(), 3.0);
  EXPECT_EQ(aSeq.Value(3).Parameter(), 5.0);

  // Self-assignment must keep the three items; clearing the target before copying would lose them.
  aSeq.Assign(aSeq);
  EXPECT_EQ(aSeq.Length(), 3);
  aCopy.Assign(Seq());
  EXPECT_EQ(aCopy.Length(), 0);
  aSeq.Clear();
  EXPECT_EQ(aSeq.Length(), 0);
}

TEST(Extrema_Arrays, BoundsAndAssignment)
{
  // Bounds are inclusive and may be negative: -2..0 holds three items, each default-constructed
  // with its point at the origin.
  Extrema_Array1OfPOnCurv anArray(-2, 0);
  EXPECT_EQ(anArray.Length(), 3);
  for (const Extrema_POnCurv& anItem : anArray)
    EXPECT_TRUE(anItem.Value().IsEqual(gp_Pnt(0.0, 0.0, 0.0), 0.0));
  anArray.SetValue(-2, makeItem<Extrema_POnCurv>(4.0));
  // Same length but other bounds: Assign copies by position and keeps the target's bounds, so the
  // item at -2 arrives at 5 and index 4 stays out of range.
  Extrema_Array1OfPOnCurv anOther(5, 7);
  anOther.Assign(anArray);
  EXPECT_EQ(anOther.Value(5).Parameter(), 4.0);
  EXPECT_THROW(anOther.Value(4), Standard_OutOfRange);
  try
  {
    // An upper bound just one below the lower is already refused; the constructor does not treat
    // it as an empty array.
    Extrema_Array1OfPOnCurv aBad(3, 2);
    ADD_FAILURE();
  }
  catch (const Standard_RangeError& anExc)
  {
    EXPECT_STREQ(anExc.GetMessageString(), "TCollection_Array1::Create");
  }
  // Two items cannot take three: Assign raises on unequal lengths rather than resizing.
  Extrema_Array1OfPOnCurv aShort(1, 2);
  try
  {
    aShort.Assign(anArray);
    ADD_FAILURE();
  }
  catch (const Standard_DimensionMismatch& anExc)
  {
    EXPECT_STREQ(anExc.GetMessageString(), "DimensionMismatch in Array1::Operator=");
  }

  // Rows 1..2, columns 0..2 over a block of six: item (2, 0) is the fourth.
  Extrema_POnCurv2d aBlock[6];
  // Each item's parameter equals its index in the block, so later checks can read a position from
  // a parameter.
  for (Standard_Integer i = 0; i < 6; ++i)
    aBlock[i] = makeItem<Extrema_POnCurv2d>(i);
  {
    // The grid works on the caller's memory without copying, hence the address comparison. Rows
    // are stored one after another: (2, 0) is at (2 - 1) * 3 + (0 - 0) = 3. The enclosing braces
    // end the grid's life before aBlock is read again.
    Extrema_Array2OfPOnCurv2d aGrid(aBlock[0], 1, 2, 0, 2);
    EXPECT_EQ(&aGrid.Value(2, 0), &aBlock[3]);
    EXPECT_EQ(aGrid.RowCount(), 2);
    EXPECT_EQ(aGrid.ColumnCount(), 3);
    // Also two rows by three columns, so Assign matches by position: (11, -1) starts the second
    // row and receives the item with parameter 3.
    Extrema_Array2OfPOnCurv2d aCopy(10, 11, -1, 1);
    aCopy.Assign(aGrid);
    EXPECT_EQ(aCopy.Value(11, -1).Parameter(), 3.0);
    // Three rows by two columns also make six items, so this shows that the shape must match, not
    // just the total.
    Extrema_Array2OfPOnCurv2d aWrong(1, 3, 1, 2);
    EXPECT_THROW(aWrong.Assign(aGrid), Standard_DimensionMismatch);
  }
  EXPECT_EQ(aBlock[5].Parameter(), 5.0); // the block outlives the array untouched
  // One range is inverted at a time, rows here and columns next, so each check is tested on its
  // own.
  EXPECT_THROW(Extrema_Array2OfPOnCurv2d(2, 1, 0, 0), Standard_RangeError);
  EXPECT_THROW(Extrema_Array2OfPOnCurv2d(0, 0, 1, 0), Standard_RangeError);
}

TEST(Extrema_Arrays, HandleArrays)
{
  struct Case
  {
    // Held through the root type, so the loop sees the real class only through DynamicType.
    Handle(Standard_Transient) myObject;
    const Handle_Standard_Type& (*myTypeFunction)();
    const char* myName;
  };
  const Case aCases[] = {
    {new Extrema_HArray1OfPOnCurv(1, 3), &Extrema_HArray1OfPOnCurv_Type_, "Extrema_HArray1OfPOnCurv"},
    {new Extrema_HArray1OfPOnCurv2d(1, 3), &Extrema_HArray1OfPOnCurv2d_Type_, "Extrema_HArray1OfPOnCurv2d"},
    {new Extrema_HArray2OfPOnCurv(1, 2, 1, 2), &Extrema_HArray2OfPOnCurv_Type_, "Extrema_HArray2OfPOnCurv"},
    {new Extrema_HArray2OfPOnCurv2d(1, 2, 1, 2), &Extrema_HArray2OfPOnCurv2d_Type_,
     "Extrema_HArray2OfPOnCurv2d"}};
  for (const Case& aCase : aCases)
  {
    const Handle_Standard_Type& aType = aCase.myTypeFunction();
    EXPECT_EQ(aCase.myObject->DynamicType(), aType);
    EXPECT_STREQ(aType->Name(), aCase.myName);
    ASSERT_EQ(aType->Ancestors().size(), 2u);
    EXPECT_EQ(aType->Ancestors()[0], STANDARD_TYPE(MMgt_TShared));
    EXPECT_EQ(aType->Ancestors()[1], STANDARD_TYPE(Standard_Transient));
  }
  // Relies on the table order: entry 0 is the spatial array and entry 1 its planar sibling. Both
  // have the same ancestors, yet the cast to the spatial type must reject the sibling.
  EXPECT_FALSE(Handle(Extrema_HArray1OfPOnCurv)::DownCast(aCases[0].myObject).IsNull());
  EXPECT_TRUE(Handle(Extrema_HArray1OfPOnCurv)::DownCast(aCases[1].myObject).IsNull());

  Handle(Extrema_HArray1OfPOnCurv) anArray = new Extrema_HArray1OfPOnCurv(0, 1);
  anArray->SetValue(1, makeItem<Extrema_POnCurv>(2.5));
  EXPECT_EQ(anArray->Value(1).Parameter(), 2.5);
  // The wrapped array is reached through Array1 and carries the bounds given to the handle class,
  // here 0..1, so index 2 is the first one refused.
  EXPECT_EQ(anArray->Array1().Lower(), 0);
  EXPECT_THROW(anArray->Value(2), Standard_OutOfRange);
}

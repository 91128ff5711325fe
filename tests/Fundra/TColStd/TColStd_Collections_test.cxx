/*
 * Checks shared sequences, an indexed map and a list for the order of their items, their index
 * limits and the lifetime of the objects they hold. Sequence tests build integer input with
 * hsequenceOf and read it back through valuesOf, so results compare as plain vectors. Expected
 * failures pass through messageOf, which turns the outcome of a call into text. Lifetime tests
 * share the counter theLiveObjects, which QATest_Object moves; they take its value at the start
 * and compare differences, so they need no order among themselves.
 */
#include <TColStd_HSequenceOfHAsciiString.hxx>
#include <TColStd_HSequenceOfInteger.hxx>
#include <TColStd_HSequenceOfReal.hxx>
#include <TColStd_HSequenceOfTransient.hxx>
#include <TColStd_IndexedMapOfTransient.hxx>
#include <TColStd_ListIteratorOfListOfTransient.hxx>
#include <TColStd_ListOfTransient.hxx>
#include <TColStd_SequenceOfBoolean.hxx>
#include <TColStd_SequenceOfReal.hxx>
#include <TColStd_ListOfInteger.hxx>

#include <Standard_NoSuchObject.hxx>
#include <Standard_OutOfRange.hxx>
#include <Standard_Type.hxx>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Exception is named by the caller and Call is deduced. The bracketed results keep a wrong
// exception type, or none at all, distinct from a real message, so a single EXPECT_EQ checks both
// type and text. Classes derived from Exception are caught as well.
template <class Exception, class Call> std::string messageOf(Call theCall)
{
  try
  {
    theCall();
  }
  catch (const Exception& aFailure)
  {
    // A std::string must not be built from a null pointer, so a missing message gets its own text.
    return aFailure.GetMessageString() == nullptr ? "<null>" : aFailure.GetMessageString();
  }
  catch (...)
  {
    return "<other exception>";
  }
  return "<no exception>";
}

// A plain int without locking: objects must be made and released on one thread.
int theLiveObjects = 0;

// A shared object that counts its live instances.
class QATest_Object : public MMgt_TShared
{
public:
  explicit QATest_Object(const int theTag = 0) : myTag(theTag) { ++theLiveObjects; }
  // Runs when the last handle lets go, also when that handle is of the base type.
  ~QATest_Object() override { --theLiveObjects; }
  int myTag;
};

Handle(TColStd_HSequenceOfInteger) hsequenceOf(const std::vector<int>& theValues)
{
  Handle(TColStd_HSequenceOfInteger) aSeq = new TColStd_HSequenceOfInteger();
  for (const int aValue : theValues)
    aSeq->Append(aValue);
  return aSeq;
}

// Indices run from 1 to Length() inclusive; an empty sequence gives an empty vector.
std::vector<int> valuesOf(const Handle(TColStd_HSequenceOfInteger)& theSeq)
{
  std::vector<int> aValues;
  for (int i = 1; i <= theSeq->Length(); ++i)
    aValues.push_back(theSeq->Value(i));
  return aValues;
}
} // namespace

TEST(TColStdHSequence, InsertingAnotherHandleSequenceKeepsItsOrder)
{
  struct Case
  {
    const char*      name;
    // The lambdas of the table capture nothing, which is what lets them convert to this plain
    // function pointer.
    void (*apply)(const Handle(TColStd_HSequenceOfInteger)&, const Handle(TColStd_HSequenceOfInteger)&);
    std::vector<int> expected;
  };
  // This sequence holds (1, 2), the other one (8, 9).
  const Case theCases[] = {
    {"Append", [](auto& S, auto& O) { S->Append(O); }, {1, 2, 8, 9}},
    {"Prepend", [](auto& S, auto& O) { S->Prepend(O); }, {8, 9, 1, 2}},
    {"InsertAfter(1)", [](auto& S, auto& O) { S->InsertAfter(1, O); }, {1, 8, 9, 2}},
    {"InsertAfter(0)", [](auto& S, auto& O) { S->InsertAfter(0, O); }, {8, 9, 1, 2}},
    {"InsertBefore(1)", [](auto& S, auto& O) { S->InsertBefore(1, O); }, {8, 9, 1, 2}},
    {"InsertBefore(2)", [](auto& S, auto& O) { S->InsertBefore(2, O); }, {1, 8, 9, 2}},
    {"InsertBefore(3)", [](auto& S, auto& O) { S->InsertBefore(3, O); }, {1, 2, 8, 9}},
  };
  for (const Case& aCase : theCases)
  {
    // Both sequences are made anew for each case, since apply changes the first.
    Handle(TColStd_HSequenceOfInteger) aSeq   = hsequenceOf({1, 2});
    Handle(TColStd_HSequenceOfInteger) anOther = hsequenceOf({8, 9});
    aCase.apply(aSeq, anOther);
    EXPECT_EQ(valuesOf(aSeq), aCase.expected) << aCase.name;
    // Inserting copies the items: the source still holds (8, 9) afterwards.
    EXPECT_EQ(valuesOf(anOther), (std::vector<int>{8, 9})) << aCase.name;
  }

  // The other sequence's length is read once: a sequence added to itself
  // is doubled.
  Handle(TColStd_HSequenceOfInteger) aSelf = hsequenceOf({1, 2, 3});
  aSelf->Append(aSelf);
  EXPECT_EQ(valuesOf(aSelf), (std::vector<int>{1, 2, 3, 1, 2, 3}));
  aSelf = hsequenceOf({1, 2, 3});
  aSelf->Prepend(aSelf);
  EXPECT_EQ(valuesOf(aSelf), (std::vector<int>{1, 2, 3, 1, 2, 3}));

  // Appending a null handle adds nothing, so the six items stay.
  aSelf->Append(Handle(TColStd_HSequenceOfInteger)());
  EXPECT_EQ(aSelf->Length(), 6);
  // InsertBefore takes positions from 1, whereas InsertAfter accepts 0 as the front.
  EXPECT_EQ(messageOf<Standard_OutOfRange>([&] { aSelf->InsertBefore(0, hsequenceOf({5})); }), "");
}

TEST(TColStdHSequence, SplitAndForwardedOperations)
{
  Handle(TColStd_HSequenceOfInteger) aSeq  = hsequenceOf({1, 2, 3});
  // Split(2) keeps the items before index 2 and returns the rest: (1) stays, (2, 3) moves.
  Handle(TColStd_HSequenceOfInteger) aTail = aSeq->Split(2);
  EXPECT_EQ(valuesOf(aSeq), (std::vector<int>{1}));
  EXPECT_EQ(valuesOf(aTail), (std::vector<int>{2, 3}));
  aTail->ChangeValue(1) = 20; // no node is shared
  EXPECT_EQ(aSeq->Value(1), 1);
  // Splitting at 1 moves everything out. The left side of && runs first, so IsEmpty() sees the
  // sequence after the split.
  EXPECT_TRUE(aSeq->Split(1)->Length() == 1 && aSeq->IsEmpty());
  EXPECT_EQ(messageOf<Standard_OutOfRange>([&] { aTail->Split(4); }), "");

  aSeq = hsequenceOf({1, 2, 3, 4, 5});
  // From (1, 2, 3, 4, 5): the exchange gives (5, 2, 3, 4, 1), the reversal (1, 4, 3, 2, 5),
  // removing 2 to 3 leaves (1, 2, 5), then 40 replaces the 1 and 0 goes in front.
  aSeq->Exchange(1, 5);
  aSeq->Reverse();
  aSeq->Remove(2, 3);
  aSeq->SetValue(1, 40);
  aSeq->Prepend(0);
  EXPECT_EQ(valuesOf(aSeq), (std::vector<int>{0, 40, 2, 5}));
  EXPECT_EQ(messageOf<Standard_OutOfRange>([&] { aSeq->Value(5); }), "");
  aSeq->Clear();
  EXPECT_TRUE(aSeq->IsEmpty());

  Handle(TColStd_HSequenceOfReal) aReals = new TColStd_HSequenceOfReal();
  aReals->Append(1.5);
  EXPECT_EQ(aReals->Sequence().First(), 1.5);
  // ChangeSequence() gives the held sequence itself, so the item added here is visible through the
  // handle.
  aReals->ChangeSequence().Append(2.5);
  EXPECT_EQ((*aReals)(2), 2.5);
}

TEST(TColStdHSequence, RegisteredAndDownCast)
{
  const Handle(Standard_Type)& aType = STANDARD_TYPE(TColStd_HSequenceOfTransient);
  EXPECT_STREQ(aType->Name(), "TColStd_HSequenceOfTransient");
  ASSERT_EQ(aType->Ancestors().size(), 2u);
  // Ancestors are listed from the nearest to the root.
  EXPECT_EQ(aType->Ancestors()[0], STANDARD_TYPE(MMgt_TShared));
  EXPECT_EQ(aType->Ancestors()[1], STANDARD_TYPE(Standard_Transient));

  Handle(Standard_Transient) anItem = new TColStd_HSequenceOfTransient();
  Handle(TColStd_HSequenceOfTransient) aSeq = Handle(TColStd_HSequenceOfTransient)::DownCast(anItem);
  ASSERT_FALSE(aSeq.IsNull());
  EXPECT_EQ(aSeq->DynamicType(), aType);
  // A cast to an unrelated type yields a null handle and raises nothing.
  EXPECT_TRUE(Handle(TColStd_HSequenceOfInteger)::DownCast(anItem).IsNull());
  EXPECT_EQ(STANDARD_TYPE(TColStd_SequenceNodeOfSequenceOfTransient)->Parent(),
            STANDARD_TYPE(TCollection_SeqNode));
}

TEST(TColStdHSequence, HeldHandlesLiveAsLongAsTheirLastHolder)
{
  const int aLiveBefore = theLiveObjects;
  {
    Handle(TColStd_HSequenceOfTransient) aSeq = new TColStd_HSequenceOfTransient();
    aSeq->Append(new QATest_Object(1));
    aSeq->Append(new QATest_Object(2));
    Handle(Standard_Transient) aKept = aSeq->Value(2);
    aSeq->Remove(2);
    EXPECT_EQ(theLiveObjects - aLiveBefore, 2) << "the removed item is still held outside";
    Handle(TColStd_HSequenceOfTransient) aShared = aSeq;
    // aShared keeps the sequence and its first item alive, aKept the second: still two.
    aSeq.Nullify();
    EXPECT_EQ(theLiveObjects - aLiveBefore, 2);
  }
  EXPECT_EQ(theLiveObjects, aLiveBefore);
}

TEST(TColStdIndexedMapOfTransient, NumbersObjectsByFirstAddition)
{
  Handle(Standard_Transient) aFirst  = new QATest_Object(1);
  Handle(Standard_Transient) aSecond = new QATest_Object(1); // same contents, other object
  Handle(Standard_Transient) aThird  = new QATest_Object(3);

  TColStd_IndexedMapOfTransient aMap(1);
  // Index 0 means not found; real indices start at 1.
  EXPECT_EQ(aMap.FindIndex(aFirst), 0);
  EXPECT_EQ(aMap.Add(aFirst), 1);
  EXPECT_EQ(aMap.Add(aSecond), 2);
  EXPECT_EQ(aMap.Add(aFirst), 1) << "an object already held keeps its index";
  EXPECT_EQ(aMap.Add(aThird), 3);
  EXPECT_EQ(aMap.Extent(), 3);
  EXPECT_EQ(aMap.FindIndex(aSecond), 2);
  EXPECT_EQ(aMap.FindKey(3), aThird);
  EXPECT_EQ(aMap(2), aSecond);
  EXPECT_TRUE(aMap.Contains(aThird));
  // Keys are compared by identity: an equal tag in a new object is not found.
  EXPECT_EQ(aMap.FindIndex(new QATest_Object(1)), 0);

  for (const int aBad : {0, 4, -1})
    EXPECT_EQ(messageOf<Standard_OutOfRange>([&] { aMap.FindKey(aBad); }),
              "TCollection_IndexedMap::FindKey")
      << aBad;

  // The copy is independent, so clearing aMap below leaves it whole.
  TColStd_IndexedMapOfTransient aCopy(aMap);
  EXPECT_EQ(aCopy.FindKey(2), aSecond);
  aMap.Clear();
  EXPECT_EQ(aMap.Extent(), 0);
  EXPECT_EQ(aMap.FindIndex(aFirst), 0);
  // Numbering starts again at 1 after Clear().
  EXPECT_EQ(aMap.Add(aThird), 1);
  aMap.Assign(aCopy);
  // Assign replaces the content: aThird goes from index 1 back to the 3 it has in the copy.
  EXPECT_EQ(aMap.FindIndex(aThird), 3);
}

TEST(TColStdIndexedMapOfTransient, GrowingKeepsIndicesAndReleasesObjects)
{
  const int aLiveBefore = theLiveObjects;
  {
    std::vector<Handle(Standard_Transient)> anObjects;
    TColStd_IndexedMapOfTransient           aMap;
    for (int i = 1; i <= 2000; ++i)
    {
      anObjects.push_back(new QATest_Object(i));
      ASSERT_EQ(aMap.Add(anObjects.back()), i);
    }
    EXPECT_GT(aMap.NbBuckets(), 1000);
    for (int i = 1; i <= 2000; ++i)
    {
      ASSERT_EQ(aMap.FindKey(i), anObjects[i - 1]) << i;
      ASSERT_EQ(aMap.FindIndex(anObjects[i - 1]), i) << i;
    }
    // Resizing must not renumber: index 1234 still names the object at vector position 1233.
    aMap.ReSize(100000);
    EXPECT_EQ(aMap.FindKey(1234), anObjects[1233]);
    // Drops the vector's handles, so that only the map keeps the 2000 objects alive.
    anObjects.clear();
    EXPECT_EQ(theLiveObjects - aLiveBefore, 2000) << "the map holds its objects";
  }
  EXPECT_EQ(theLiveObjects, aLiveBefore);
}

TEST(TColStdListOfTransient, QueueUse)
{
  const int aLiveBefore = theLiveObjects;
  {
    TColStd_ListOfTransient aList;
    for (int i = 1; i <= 3; ++i)
      aList.Append(new QATest_Object(i));
    EXPECT_EQ(aList.Extent(), 3);
    // Tags gather as decimal digits, 1, 12, 123, so a wrong order shows as well as a lost item.
    int aTags = 0;
    for (TColStd_ListIteratorOfListOfTransient anIt(aList); anIt.More(); anIt.Next())
      aTags = aTags * 10 + static_cast<QATest_Object*>(anIt.Value().get())->myTag;
    EXPECT_EQ(aTags, 123);
    aList.RemoveFirst();
    EXPECT_EQ(static_cast<QATest_Object*>(aList.First().get())->myTag, 2);
    EXPECT_EQ(theLiveObjects - aLiveBefore, 2);
    aList.RemoveFirst();
    aList.RemoveFirst();
    EXPECT_EQ(messageOf<Standard_NoSuchObject>([&] { aList.First(); }), "List:First");
  }
  EXPECT_EQ(theLiveObjects, aLiveBefore);
}

TEST(TColStdHSequenceOfHAsciiString, ItemsAreShared)
{
  Handle(TCollection_HAsciiString)     aText = new TCollection_HAsciiString("START");
  Handle(TColStd_HSequenceOfHAsciiString) aLines = new TColStd_HSequenceOfHAsciiString();
  aLines->Append(aText);
  aLines->Append(new TCollection_HAsciiString("END"));
  EXPECT_EQ(aLines->Length(), 2);
  EXPECT_EQ(aLines->Value(1), aText);
  EXPECT_STREQ(aLines->Value(2)->ToCString(), "END");
  // One reference is aText, the other is held by the sequence; releasing the sequence gives its
  // one back.
  EXPECT_EQ(aText->GetRefCount(), 2);
  aLines.Nullify();
  EXPECT_EQ(aText->GetRefCount(), 1);
}

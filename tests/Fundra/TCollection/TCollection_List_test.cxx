/*
 * Checks the linked list built by DEFINE_LIST, largely through its iterator, which stays usable
 * across edits made at its position. Lists of integers serve for order and content: listOf builds
 * one, iteratorAt walks to a position counted from 0, and valuesOf reads the list back, checking
 * its length and last item on the way. A second list type with counting items shows whether items
 * are copied, moved or lost. The tests go from error texts and hand-traced edits to a random run
 * against std::list.
 */
#include <TColStd_ListOfInteger.hxx>
#include <TCollection_List.hxx>

#include <Standard_NoMoreObject.hxx>
#include <Standard_NoSuchObject.hxx>
#include <Standard_Type.hxx>

#include <gtest/gtest.h>

#include <iterator>
#include <list>
#include <random>
#include <string>
#include <vector>

namespace
{
// The markers in angle brackets let a failed comparison show whether nothing was raised, another
// type was raised or the text was null.
template <class Exception, class Call> std::string messageOf(Call theCall)
{
  try
  {
    theCall();
  }
  catch (const Exception& aFailure)
  {
    return aFailure.GetMessageString() == nullptr ? "<null>" : aFailure.GetMessageString();
  }
  catch (...)
  {
    return "<other exception>";
  }
  return "<no exception>";
}

int theLiveItems = 0;

// An item that counts its live copies.
struct Tracked
{
  int myValue;
  // Takes a plain int, so Append(1) builds a temporary item; it is gone at the end of that
  // statement and does not disturb later counts.
  Tracked(const int theValue = 0) : myValue(theValue) { ++theLiveItems; }
  Tracked(const Tracked& theOther) : myValue(theOther.myValue) { ++theLiveItems; }
  Tracked& operator=(const Tracked&) = default;
  ~Tracked() { --theLiveItems; }
};
} // namespace

DEFINE_LIST(QATest_ListOfTracked, QATest_ListNodeOfListOfTracked, QATest_ListIteratorOfListOfTracked,
            Tracked)
IMPLEMENT_LIST(QATest_ListOfTracked, QATest_ListNodeOfListOfTracked)

namespace
{
typedef TColStd_ListOfInteger                 IntList;
typedef TColStd_ListIteratorOfListOfInteger   IntIter;

// The items by the iterator, checked against Extent and Last.
std::vector<int> valuesOf(const IntList& theList)
{
  std::vector<int> aValues;
  for (IntIter anIt(theList); anIt.More(); anIt.Next())
    aValues.push_back(anIt.Value());
  EXPECT_EQ(theList.Extent(), static_cast<int>(aValues.size()));
  // Last raises Standard_NoSuchObject on an empty list, so it is called only when there is an
  // item.
  if (!aValues.empty())
  {
    EXPECT_EQ(theList.Last(), aValues.back()) << "the last node is stale";
  }
  return aValues;
}

IntList listOf(const std::vector<int>& theValues)
{
  IntList aList;
  for (const int aValue : theValues)
    aList.Append(aValue);
  return aList;
}

// An iterator standing on the item at 0-based position thePos.
IntIter iteratorAt(const IntList& theList, const int thePos)
{
  // thePos may run from 0 to Extent, where the iterator comes out exhausted; beyond that Next
  // raises Standard_NoMoreObject. For {1, 2, 3} and position 1, one Next leaves it on 2.
  IntIter anIt(theList);
  for (int i = 0; i < thePos; ++i)
    anIt.Next();
  return anIt;
}
} // namespace

TEST(TCollectionList, ErrorTexts)
{
  IntList anEmpty;
  // Neither iterator stands on an item: one was started on an empty list, the other was never
  // given a list. Edits at such a position must be refused.
  IntIter anExhausted(anEmpty);
  IntIter aDefault;
  IntList anOther = listOf({1});

  EXPECT_EQ(messageOf<Standard_NoSuchObject>([&] { anEmpty.First(); }), "List:First");
  EXPECT_EQ(messageOf<Standard_NoSuchObject>([&] { anEmpty.Last(); }), "List:Last");
  EXPECT_EQ(messageOf<Standard_NoSuchObject>([&] { anEmpty.Remove(anExhausted); }),
            "TCollection_List::Remove");
  EXPECT_EQ(messageOf<Standard_NoSuchObject>([&] { anEmpty.InsertBefore(5, anExhausted); }),
            "TCollection_List::InsertBefore");
  EXPECT_EQ(messageOf<Standard_NoSuchObject>([&] { anEmpty.InsertBefore(anOther, anExhausted); }),
            "TCollection_List::InsertBefore");
  EXPECT_EQ(messageOf<Standard_NoSuchObject>([&] { anEmpty.InsertAfter(5, aDefault); }),
            "TCollection_List::InsertAfter");
  EXPECT_EQ(messageOf<Standard_NoSuchObject>([&] { anEmpty.InsertAfter(anOther, aDefault); }),
            "TCollection_List::InsertAfter");
  EXPECT_EQ(messageOf<Standard_NoMoreObject>([&] { anExhausted.Next(); }),
            "TCollection_ListIteratorOfList");
  EXPECT_EQ(messageOf<Standard_NoSuchObject>([&] { aDefault.Value(); }),
            "TCollection_ListIteratorOfList");
  EXPECT_TRUE(anEmpty.IsEmpty());
  EXPECT_EQ(anOther.Extent(), 1) << "a failed insertion moved the other list";

  // Walking off the end gives the same errors.
  IntList aOne = listOf({4});
  IntIter anIt(aOne);
  anIt.Next();
  EXPECT_FALSE(anIt.More());
  EXPECT_EQ(messageOf<Standard_NoSuchObject>([&] { anIt.Value(); }), "TCollection_ListIteratorOfList");
}

TEST(TCollectionList, OperationsAtAnIterator)
{
  IntList aList = listOf({1, 2, 3});
  // Inserting before an item needs the node in front of it, which the iterator remembers. The
  // edits below must keep that memory right, or the following one would link its item in the wrong
  // place.
  IntIter anIt  = iteratorAt(aList, 1); // on 2

  aList.InsertBefore(10, anIt);
  aList.InsertBefore(11, anIt); // after 10: the iterator's previous is now 10
  EXPECT_EQ(anIt.Value(), 2);
  aList.InsertAfter(20, anIt);
  EXPECT_EQ(anIt.Value(), 2);
  EXPECT_EQ(valuesOf(aList), (std::vector<int>{1, 10, 11, 2, 20, 3}));

  aList.Remove(anIt); // removes 2, stands on 20
  EXPECT_EQ(anIt.Value(), 20);
  aList.InsertBefore(12, anIt); // links after 11
  EXPECT_EQ(valuesOf(aList), (std::vector<int>{1, 10, 11, 12, 20, 3}));

  // At the head.
  IntIter aHead(aList);
  // aHead stands on 1 with nothing before it, so the first insertion also has to change the list's
  // first item; the second goes between 0 and 1.
  aList.InsertBefore(0, aHead);
  aList.InsertBefore(-1, aHead); // the previous of the head item is now 0
  EXPECT_EQ(valuesOf(aList), (std::vector<int>{0, -1, 1, 10, 11, 12, 20, 3}));
  IntIter aFirst(aList);
  aList.Remove(aFirst);
  EXPECT_EQ(aFirst.Value(), -1);
  EXPECT_EQ(aList.First(), -1);

  // At the tail: removing the last item makes the one before it the last.
  IntIter aTail = iteratorAt(aList, aList.Extent() - 1);
  // The iterator is on 3, the last of seven items. Inserting after it must make 4 the list's last
  // item, and removing 4 must make it 3 again, or the Append of 5 below would link to a node that
  // is gone.
  aList.InsertAfter(4, aTail); // appends
  EXPECT_EQ(aList.Last(), 4);
  aTail.Next();
  aList.Remove(aTail);
  EXPECT_FALSE(aTail.More());
  EXPECT_EQ(aList.Last(), 3);
  aList.Append(5);
  EXPECT_EQ(valuesOf(aList), (std::vector<int>{-1, 1, 10, 11, 12, 20, 3, 5}));

  // Removing every item through one iterator.
  IntIter aSweep(aList);
  // Remove itself moves the iterator to the next item; a Next here as well would skip every second
  // one.
  while (aSweep.More())
    aList.Remove(aSweep);
  EXPECT_TRUE(aList.IsEmpty());
  aList.Append(7);
  EXPECT_EQ(valuesOf(aList), (std::vector<int>{7}));
}

TEST(TCollectionList, AddingWithAnIteratorLeavesItOnTheNewItem)
{
  IntList aList = listOf({1, 2});
  IntIter anIt;
  // The forms that take an iterator set it whatever it held before: here a default one, further
  // down one that stood in another list.
  aList.Append(3, anIt);
  EXPECT_EQ(anIt.Value(), 3);
  aList.Remove(anIt); // its previous is the former last
  EXPECT_EQ(valuesOf(aList), (std::vector<int>{1, 2}));

  aList.Prepend(0, anIt);
  EXPECT_EQ(anIt.Value(), 0);
  aList.InsertBefore(-1, anIt);
  EXPECT_EQ(valuesOf(aList), (std::vector<int>{-1, 0, 1, 2}));

  IntList anEmpty;
  anEmpty.Append(9, anIt);
  // The first and last nodes must both be reset; the Append that follows would show a last node
  // left behind.
  anEmpty.Remove(anIt); // the only item: the list is empty again
  EXPECT_TRUE(anEmpty.IsEmpty());
  EXPECT_FALSE(anIt.More());
  anEmpty.Append(1);
  EXPECT_EQ(valuesOf(anEmpty), (std::vector<int>{1}));
}

TEST(TCollectionList, WholeListsMoveWithoutCopies)
{
  const int aLiveBefore = theLiveItems;
  {
    QATest_ListOfTracked aList;
    QATest_ListOfTracked anOther;
    anOther.Append(1);
    anOther.Append(2);
    // Two items exist now. Prepend hands them over without copying, so the number stays at 2 and
    // anOther ends up empty.
    const int aLive = theLiveItems;
    aList.Prepend(anOther); // into an empty list: both ends are the other's
    EXPECT_EQ(theLiveItems, aLive) << "items were copied";
    EXPECT_TRUE(anOther.IsEmpty());
    EXPECT_EQ(aList.Last().myValue, 2);
    aList.Append(3);
    EXPECT_EQ(aList.Extent(), 3);
    EXPECT_EQ(aList.Last().myValue, 3);
  }
  EXPECT_EQ(theLiveItems, aLiveBefore);

  IntList aList = listOf({1, 2});
  IntList anOther = listOf({3, 4});
  aList.Append(anOther);
  EXPECT_TRUE(anOther.IsEmpty());
  EXPECT_EQ(valuesOf(aList), (std::vector<int>{1, 2, 3, 4}));
  aList.Append(anOther); // empty: nothing
  // Moving a list into itself must be recognised, because emptying the source afterwards would
  // empty the target too.
  aList.Append(aList);   // itself: nothing
  aList.Prepend(aList);
  EXPECT_EQ(valuesOf(aList), (std::vector<int>{1, 2, 3, 4}));

  anOther = listOf({5, 6});
  IntIter aHead(aList);
  aList.InsertBefore(anOther, aHead);
  EXPECT_EQ(aHead.Value(), 1);
  aList.InsertBefore(0, aHead); // goes after 6, the other's former last
  EXPECT_EQ(valuesOf(aList), (std::vector<int>{5, 6, 0, 1, 2, 3, 4}));

  anOther       = listOf({7, 8});
  IntIter aMid  = iteratorAt(aList, 3); // on 1
  // 7 and 8 go between 0 and 1, and 9 then follows 8, because the iterator's previous item becomes
  // the end of the moved block.
  aList.InsertBefore(anOther, aMid);
  aList.InsertBefore(9, aMid);
  EXPECT_EQ(valuesOf(aList), (std::vector<int>{5, 6, 0, 7, 8, 9, 1, 2, 3, 4}));

  anOther = listOf({10, 11});
  aList.InsertAfter(anOther, aMid); // after 1
  EXPECT_TRUE(anOther.IsEmpty());
  anOther       = listOf({12});
  IntIter aLast = iteratorAt(aList, aList.Extent() - 1);
  aList.InsertAfter(anOther, aLast); // at the tail: appends
  EXPECT_EQ(valuesOf(aList), (std::vector<int>{5, 6, 0, 7, 8, 9, 1, 10, 11, 2, 3, 4, 12}));
  aList.Append(13);
  EXPECT_EQ(aList.Last(), 13);
}

TEST(TCollectionList, CopiesAreIndependentAndNothingLeaks)
{
  const int aLiveBefore = theLiveItems;
  {
    QATest_ListOfTracked aList;
    for (int i = 0; i < 5; ++i)
      aList.Append(i);
    QATest_ListOfTracked aCopy(aList);
    aCopy.First().myValue = 100;
    EXPECT_EQ(aList.First().myValue, 0);
    // Self-assignment must leave the items alone; clearing the target first would clear the source
    // as well.
    aCopy.Assign(aCopy);
    EXPECT_EQ(aCopy.Extent(), 5);
    aCopy = aList;
    EXPECT_EQ(aCopy.First().myValue, 0);
    EXPECT_EQ(theLiveItems - aLiveBefore, 10);

    aList.RemoveFirst();
    QATest_ListIteratorOfListOfTracked anIt(aList);
    anIt.Next();
    // The list is {1, 2, 3, 4} after RemoveFirst and the iterator stands on 2, so three items
    // remain here and five in the copy, 8 together.
    aList.Remove(anIt);
    EXPECT_EQ(theLiveItems - aLiveBefore, 8);
    aCopy.Clear();
    EXPECT_EQ(theLiveItems - aLiveBefore, 3);
    aCopy.RemoveFirst(); // nothing on an empty list
    EXPECT_TRUE(aCopy.IsEmpty());
  }
  EXPECT_EQ(theLiveItems, aLiveBefore);
}

// Random work at iterator positions against the standard list.
TEST(TCollectionList, RandomOperationsMatchAStandardList)
{
  std::mt19937   aGen(777);
  IntList        aList;
  std::list<int> aModel;
  // Grows with the items made, so values do not repeat and an item in the wrong place cannot be
  // hidden by an equal one.
  int            aNext = 0;
  for (int aStep = 0; aStep < 3000; ++aStep)
  {
    const int aSize = static_cast<int>(aModel.size());
    // 0 and 1 add at the ends, 2 removes the first item, and 3 to 6 work at a random position,
    // doing nothing while the list is empty.
    const int anOp  = std::uniform_int_distribution<>(0, 6)(aGen);
    if (anOp == 0)
    {
      aList.Append(aNext);
      aModel.push_back(aNext++);
    }
    else if (anOp == 1)
    {
      aList.Prepend(aNext);
      aModel.push_front(aNext++);
    }
    else if (anOp == 2)
    {
      aList.RemoveFirst();
      if (!aModel.empty())
        aModel.pop_front();
    }
    else if (aSize > 0)
    {
      const int aPos   = std::uniform_int_distribution<>(0, aSize - 1)(aGen);
      IntIter   anIt   = iteratorAt(aList, aPos);
      // Taken while both lists still agree, so that the two edits refer to the same position.
      auto      aPlace = std::next(aModel.begin(), aPos);
      if (anOp == 3)
      {
        aList.Remove(anIt);
        aModel.erase(aPlace);
      }
      else if (anOp == 4)
      {
        aList.InsertBefore(aNext, anIt);
        aModel.insert(aPlace, aNext++);
      }
      else if (anOp == 5)
      {
        aList.InsertAfter(aNext, anIt);
        aModel.insert(std::next(aPlace), aNext++);
      }
      else
      {
        IntList anOther = listOf({aNext, aNext + 1});
        aList.InsertAfter(anOther, anIt);
        aModel.insert(std::next(aPlace), {aNext, aNext + 1});
        aNext += 2;
      }
    }
    // Keeps the lists short, since each step reads them whole, and lets the run start from an
    // empty list again.
    if (aModel.size() > 60)
    {
      aList.Clear();
      aModel.clear();
    }
    ASSERT_EQ(valuesOf(aList), std::vector<int>(aModel.begin(), aModel.end())) << "step " << aStep;
  }
  std::vector<int> byRange(aList.begin(), aList.end());
  EXPECT_EQ(byRange, std::vector<int>(aModel.begin(), aModel.end()));
}

TEST(TCollectionList, NodeClassIsRegisteredUnderItsName)
{
  const Handle(Standard_Type)& aType = STANDARD_TYPE(QATest_ListNodeOfListOfTracked);
  EXPECT_STREQ(aType->Name(), "QATest_ListNodeOfListOfTracked");
  ASSERT_EQ(aType->Ancestors().size(), 3u);
  EXPECT_EQ(aType->Ancestors()[0], STANDARD_TYPE(TCollection_MapNode));
  EXPECT_EQ(aType->Ancestors()[1], STANDARD_TYPE(MMgt_TShared));
  EXPECT_EQ(aType->Ancestors()[2], STANDARD_TYPE(Standard_Transient));

  // Held through the root class, so both casts have to decide by the object's real type. The
  // integer list's node is a different class, though it is a list node too.
  Handle(Standard_Transient) aNode = new QATest_ListNodeOfListOfTracked(Tracked(3), nullptr);
  EXPECT_EQ(aNode->DynamicType(), aType);
  EXPECT_FALSE(Handle(QATest_ListNodeOfListOfTracked)::DownCast(aNode).IsNull());
  EXPECT_TRUE(Handle(TColStd_ListNodeOfListOfInteger)::DownCast(aNode).IsNull());
}

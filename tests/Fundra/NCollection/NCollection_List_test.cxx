/*
 * Exercises NCollection_List of int through its iterators and through transfers of whole lists.
 * Lists are built with makeList, edited, and read back with items, so a broken link shows up as a
 * wrong sequence. First, Last and Extent are checked beside the content, because the end links and
 * the count could go wrong while the walk still looks right.
 */
#include "NCollection_TestTools.hxx"

#include <NCollection_List.hxx>

#include <gtest/gtest.h>

#include <vector>

using NCollectionTest::CountingAllocator;
using NCollectionTest::messageOf;

namespace
{
typedef NCollection_List<int> ListOfInt;

ListOfInt makeList(const std::vector<int>& theItems,
                   const Handle(NCollection_BaseAllocator)& theAllocator = Handle(NCollection_BaseAllocator)())
{
  ListOfInt aList(theAllocator);
  for (int anItem : theItems)
    aList.Append(anItem);
  return aList;
}

std::vector<int> items(const ListOfInt& theList)
{
  std::vector<int> anItems;
  for (ListOfInt::Iterator anIter(theList); anIter.More(); anIter.Next())
    anItems.push_back(anIter.Value());
  return anItems;
}
} // namespace

TEST(NCollectionList, ErrorTexts)
{
  ListOfInt anEmpty;
  EXPECT_EQ(anEmpty.Extent(), 0);
  EXPECT_EQ(messageOf<Standard_NoSuchObject>([&] { anEmpty.First(); }), "NCollection_List::First");
  EXPECT_EQ(messageOf<Standard_NoSuchObject>([&] { anEmpty.Last(); }), "NCollection_List::Last");
  anEmpty.RemoveFirst(); // nothing to remove: no failure

  ListOfInt           aList = makeList({1});
  ListOfInt::Iterator anIter(aList);
  // Steps past the only item. The three edits below must fail through this finished iterator, and
  // the last check shows that they left the list as it was.
  anIter.Next();
  EXPECT_EQ(messageOf<Standard_NoSuchObject>([&] { aList.Remove(anIter); }), "NCollection_List::Remove");
  EXPECT_EQ(messageOf<Standard_NoSuchObject>([&] { aList.InsertBefore(2, anIter); }),
            "NCollection_List::InsertBefore");
  EXPECT_EQ(messageOf<Standard_NoSuchObject>([&] { aList.InsertAfter(2, anIter); }),
            "NCollection_List::InsertAfter");
  EXPECT_EQ(messageOf<Standard_NoSuchObject>([&] { anIter.Value(); }), "NCollection_List::Iterator");
  EXPECT_EQ(messageOf<Standard_NoMoreObject>([&] { anIter.Next(); }), "NCollection_List::Iterator");
  EXPECT_EQ(items(aList), (std::vector<int>{1}));
}

TEST(NCollectionList, EditsAtAnIterator)
{
  ListOfInt aList = makeList({1, 2, 3, 4, 5, 6});
  // The header has no step, since a Next after Remove would skip the item behind the removed one.
  for (ListOfInt::Iterator anIter(aList); anIter.More();)
  {
    if (anIter.Value() % 2 == 0)
      aList.Remove(anIter); // moves on to the next item
    else
      anIter.Next();
  }
  EXPECT_EQ(items(aList), (std::vector<int>{1, 3, 5}));
  EXPECT_EQ(aList.Last(), 5); // 6 was the last node
  // Appending after the last node was removed shows that the end link went back to 5; otherwise 7
  // would not follow it.
  aList.Append(7);
  EXPECT_EQ(items(aList), (std::vector<int>{1, 3, 5, 7}));

  ListOfInt::Iterator anIter(aList);
  aList.InsertBefore(0, anIter); // at the first node: becomes the first item
  EXPECT_EQ(aList.First(), 0);
  // The insertion leaves the iterator on 1, so the three steps below go over 3 and 5 to 7.
  EXPECT_EQ(anIter.Value(), 1);
  anIter.Next();
  anIter.Next();
  anIter.Next(); // on 7, the last item
  aList.InsertAfter(8, anIter);
  EXPECT_EQ(aList.Last(), 8);
  // The iterator still stands on 7 after InsertAfter, so 6 lands between 5 and 7.
  aList.InsertBefore(6, anIter);
  EXPECT_EQ(items(aList), (std::vector<int>{0, 1, 3, 5, 6, 7, 8}));
  EXPECT_EQ(aList.Extent(), 7);

  // Removing the first item through an iterator standing on it.
  ListOfInt::Iterator aFirst(aList);
  aList.Remove(aFirst);
  EXPECT_EQ(aFirst.Value(), 1);
  EXPECT_EQ(aList.First(), 1);

  ListOfInt::Iterator anAppended;
  aList.Append(9, anAppended);
  EXPECT_EQ(anAppended.Value(), 9);
  aList.Remove(anAppended);
  EXPECT_EQ(aList.Last(), 8);
}

TEST(NCollectionList, MovingWholeLists)
{
  ListOfInt aList;
  ListOfInt anOther = makeList({1, 2});
  aList.Prepend(anOther); // into an empty list: both ends are the other's
  EXPECT_TRUE(anOther.IsEmpty());
  // Checks the end taken over from the other list: 3 has to follow 2.
  aList.Append(3);
  EXPECT_EQ(items(aList), (std::vector<int>{1, 2, 3}));

  ListOfInt aTail = makeList({4, 5});
  aList.Append(aTail);
  ListOfInt aHead = makeList({-1, 0});
  aList.Prepend(aHead);
  EXPECT_EQ(items(aList), (std::vector<int>{-1, 0, 1, 2, 3, 4, 5}));
  EXPECT_EQ(aList.Last(), 5);

  ListOfInt::Iterator anIter(aList);
  anIter.Next(); // on 0
  ListOfInt aMiddle = makeList({10, 11});
  // Both insertions leave the iterator on 0, so 10, 11 follow it and 20, 21 precede it; the extent
  // grows from 7 to 11.
  aList.InsertAfter(aMiddle, anIter);
  ListOfInt aBefore = makeList({20, 21});
  aList.InsertBefore(aBefore, anIter);
  EXPECT_EQ(items(aList), (std::vector<int>{-1, 20, 21, 0, 10, 11, 1, 2, 3, 4, 5}));
  EXPECT_EQ(aList.Extent(), 11);
  EXPECT_TRUE(aMiddle.IsEmpty() && aBefore.IsEmpty());

  // A list on another allocator is copied, and its nodes go back where they came from.
  Handle(CountingAllocator) anAllocator = new CountingAllocator();
  ListOfInt aForeign = makeList({30, 31, 32}, anAllocator);
  aList.Append(aForeign);
  EXPECT_TRUE(aForeign.IsEmpty());
  // Read while aForeign is still alive, so the zero comes from the transfer and not from a
  // destructor.
  EXPECT_EQ(anAllocator->NbOutstanding(), 0);
  EXPECT_EQ(aList.Last(), 32);
  EXPECT_EQ(aList.Extent(), 14);

  ListOfInt aCopy(aList);
  aCopy.RemoveFirst();
  EXPECT_EQ(aCopy.Extent(), 13);
  EXPECT_EQ(aList.First(), -1);
}

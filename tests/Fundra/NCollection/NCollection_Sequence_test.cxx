/*
 * Tests NCollection_Sequence, whose indices run from 1 to Length. Reads by index use a remembered
 * current position, so most checks first put that position somewhere awkward, then edit, and then
 * read the items back. byIndex and byLinks read the same content in two ways, which separates a
 * wrong position from a wrong link. Random edits are mirrored in a std::vector, and counting
 * allocators show where nodes are taken and given back.
 */
#include "NCollection_TestTools.hxx"

#include <NCollection_Sequence.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

using NCollectionTest::CountingAllocator;
using NCollectionTest::messageOf;

namespace
{
typedef NCollection_Sequence<int> SeqOfInt;

SeqOfInt makeSeq(const std::vector<int>& theItems,
                 const Handle(NCollection_BaseAllocator)& theAllocator = Handle(NCollection_BaseAllocator)())
{
  SeqOfInt aSeq(theAllocator);
  for (int anItem : theItems)
    aSeq.Append(anItem);
  return aSeq;
}

// The items read by index (which also moves the current position).
std::vector<int> byIndex(const SeqOfInt& theSeq)
{
  std::vector<int> anItems;
  for (int i = 1; i <= theSeq.Length(); ++i)
    anItems.push_back(theSeq.Value(i));
  return anItems;
}

// The items read by walking the links.
std::vector<int> byLinks(const SeqOfInt& theSeq)
{
  // Does not call Value, so the result does not depend on the reads by index that byIndex makes.
  return std::vector<int>(theSeq.begin(), theSeq.end());
}
} // namespace

TEST(NCollectionSequence, ErrorTextsAndUnchangedOnFailure)
{
  SeqOfInt aSeq = makeSeq({1, 2, 3});
  SeqOfInt anEmpty;
  // Selects the const call operator, which is expected to report Value, while the one on aSeq
  // reports ChangeValue.
  const SeqOfInt& aConst = aSeq;

  // Each row is a call that must raise Standard_OutOfRange on three items or on none. Some calls
  // are expected to report another method's name: SetValue reports ChangeValue, and InsertBefore
  // reports InsertAfter. InsertBefore(5) is one past the highest allowed position, which is Length
  // + 1 = 4.
  const struct
  {
    const char*           what;
    std::function<void()> call;
    const char*           text;
  } aCases[] = {
    {"Value(0)", [&] { aConst.Value(0); }, "NCollection_Sequence::Value"},
    {"Value(Length+1)", [&] { aConst.Value(4); }, "NCollection_Sequence::Value"},
    {"const call operator", [&] { aConst(4); }, "NCollection_Sequence::Value"},
    {"Value on empty", [&] { anEmpty.Value(1); }, "NCollection_Sequence::Value"},
    {"ChangeValue(0)", [&] { aSeq.ChangeValue(0); }, "NCollection_Sequence::ChangeValue"},
    {"SetValue(Length+1)", [&] { aSeq.SetValue(4, 9); }, "NCollection_Sequence::ChangeValue"},
    {"call operator", [&] { aSeq(4) = 9; }, "NCollection_Sequence::ChangeValue"},
    {"InsertAfter(-1)", [&] { aSeq.InsertAfter(-1, 9); }, "NCollection_Sequence::InsertAfter"},
    {"InsertAfter(Length+1)", [&] { aSeq.InsertAfter(4, 9); }, "NCollection_Sequence::InsertAfter"},
    {"InsertBefore(0)", [&] { aSeq.InsertBefore(0, 9); }, "NCollection_Sequence::InsertAfter"},
    {"InsertBefore(Length+2)", [&] { aSeq.InsertBefore(5, 9); }, "NCollection_Sequence::InsertAfter"},
    {"Remove(Length+1)", [&] { aSeq.Remove(4); }, "NCollection_Sequence::Remove"},
    {"Remove(3, 2)", [&] { aSeq.Remove(3, 2); }, "NCollection_Sequence::Remove"},
    {"Exchange(1, 4)", [&] { aSeq.Exchange(1, 4); }, "NCollection_Sequence::Exchange"},
  };
  for (const auto& aCase : aCases)
  {
    EXPECT_EQ(messageOf<Standard_OutOfRange>(aCase.call), aCase.text) << aCase.what;
    // Reread after each failure, so an edit that changed something before it raised is tied to its
    // own row.
    EXPECT_EQ(byIndex(aSeq), (std::vector<int>{1, 2, 3})) << aCase.what;
  }

  EXPECT_EQ(messageOf<Standard_NoSuchObject>([&] { anEmpty.First(); }), "NCollection_Sequence::First");
  EXPECT_EQ(messageOf<Standard_NoSuchObject>([&] { anEmpty.Last(); }), "NCollection_Sequence::Last");
  EXPECT_EQ(aSeq.First(), 1);
  EXPECT_EQ(aSeq.Last(), 3);
}

TEST(NCollectionSequence, InsertPositions)
{
  // The content goes from 10 20 30 to 10 20 30 40, then 5 and 1 come in front, giving 1 5 10 20 30
  // 40. After that 15 goes behind the third item and 17 takes index 5, which pushes 20 to index 6.
  SeqOfInt aSeq = makeSeq({10, 20, 30});
  aSeq.InsertBefore(4, 40); // Length + 1: appends
  aSeq.InsertBefore(1, 5);  // becomes the first item
  aSeq.InsertAfter(0, 1);   // at the front
  aSeq.InsertAfter(3, 15);  // between 10 and 20
  aSeq.InsertBefore(5, 17); // becomes item 5
  aSeq.Prepend(0);
  EXPECT_EQ(byIndex(aSeq), (std::vector<int>{0, 1, 5, 10, 15, 17, 20, 30, 40}));
  EXPECT_EQ(byLinks(aSeq), byIndex(aSeq));
  EXPECT_EQ(aSeq.Length(), 9);

  SeqOfInt anEmpty;
  // Length + 1 is 1 here, so index 1 is valid even on an empty sequence.
  anEmpty.InsertBefore(1, 7);
  EXPECT_EQ(byIndex(anEmpty), (std::vector<int>{7}));
}

TEST(NCollectionSequence, SplitMovesTheTailAndTheAllocator)
{
  Handle(CountingAllocator) aMine  = new CountingAllocator();
  Handle(CountingAllocator) aTheirs = new CountingAllocator();
  {
    SeqOfInt aSeq   = makeSeq({1, 2, 3, 4, 5}, aMine);
    SeqOfInt anOther = makeSeq({8, 9}, aTheirs);
    aSeq.Value(4); // leave the current position inside the tail
    // Items 3 to 5 leave aSeq together with its current position. The reads below would go wrong
    // if aSeq still started from a node that now belongs to anOther.
    aSeq.Split(3, anOther);
    EXPECT_EQ(byIndex(aSeq), (std::vector<int>{1, 2}));
    EXPECT_EQ(byIndex(anOther), (std::vector<int>{3, 4, 5}));
    EXPECT_EQ(byLinks(anOther), byIndex(anOther));
    EXPECT_EQ(aSeq.Last(), 2);
    // The other was emptied with its own allocator and now draws on this one.
    EXPECT_EQ(aTheirs->NbOutstanding(), 0);
    EXPECT_TRUE(anOther.Allocator() == aSeq.Allocator());
    anOther.Append(6);
    // Five nodes came from makeSeq and one from the Append of 6. The total of 6 checked after the
    // block shows that Split moved the nodes and did not copy them.
    EXPECT_EQ(aMine->NbOutstanding(), 6);
  }
  EXPECT_EQ(aMine->NbOutstanding(), 0);
  EXPECT_EQ(aMine->NbAllocated(), 6);

  SeqOfInt aSeq = makeSeq({1, 2, 3});
  SeqOfInt aTail;
  aSeq.Split(3, aTail); // the last item alone
  EXPECT_EQ(byIndex(aSeq), (std::vector<int>{1, 2}));
  EXPECT_EQ(byIndex(aTail), (std::vector<int>{3}));
  // aTail still holds 3 from the previous split; that item is dropped before 1 and 2 move in.
  aSeq.Split(1, aTail); // everything
  EXPECT_TRUE(aSeq.IsEmpty());
  EXPECT_EQ(messageOf<Standard_NoSuchObject>([&] { aSeq.First(); }), "NCollection_Sequence::First");
  EXPECT_EQ(byIndex(aTail), (std::vector<int>{1, 2}));

  // aTail has two items, so 0 and 3 are the nearest indices outside the range. The content is
  // compared afterwards because a refused split must change nothing.
  EXPECT_EQ(messageOf<Standard_OutOfRange>([&] { aTail.Split(0, aSeq); }), "NCollection_Sequence::Split");
  EXPECT_EQ(messageOf<Standard_OutOfRange>([&] { aTail.Split(3, aSeq); }), "NCollection_Sequence::Split");
  EXPECT_EQ(byIndex(aTail), (std::vector<int>{1, 2}));
  // A sequence cannot be split into itself, and this is reported with a different exception class
  // from a bad index.
  EXPECT_EQ(messageOf<Standard_DomainError>([&] { aTail.Split(1, aTail); }), "NCollection_Sequence::Split");
}

TEST(NCollectionSequence, ReverseAndExchange)
{
  SeqOfInt anEmpty;
  anEmpty.Reverse();
  EXPECT_TRUE(anEmpty.IsEmpty());

  SeqOfInt aSingle = makeSeq({4});
  aSingle.Reverse();
  EXPECT_EQ(byIndex(aSingle), (std::vector<int>{4}));

  SeqOfInt aSeq = makeSeq({1, 2, 3, 4, 5});
  EXPECT_EQ(aSeq.Value(2), 2); // current position at item 2
  // The node at index 2 moves to index 4 of 5. If the remembered position did not follow, the next
  // read would return 2 instead of 4.
  aSeq.Reverse();
  EXPECT_EQ(aSeq.Value(2), 4);
  EXPECT_EQ(byIndex(aSeq), (std::vector<int>{5, 4, 3, 2, 1}));
  EXPECT_EQ(byLinks(aSeq), byIndex(aSeq));
  EXPECT_EQ(aSeq.First(), 5);
  EXPECT_EQ(aSeq.Last(), 1);

  // Exchange swaps values; an item keeps its address.
  const int* aThird = &aSeq.Value(3);
  aSeq.Exchange(1, 3);
  EXPECT_EQ(byIndex(aSeq), (std::vector<int>{3, 4, 5, 2, 1}));
  // Index 3 now holds 5 instead of 3, yet the address is the same, so the values were swapped and
  // not the nodes.
  EXPECT_EQ(&aSeq.Value(3), aThird);
}

// Random edits checked against a plain vector: look-ups by index go through
// the remembered position, which every edit has to keep right.
TEST(NCollectionSequence, MatchesAVectorUnderRandomEdits)
{
  std::mt19937     aRandom(20240611u);
  SeqOfInt         aSeq;
  std::vector<int> aModel;
  int              aNextValue = 0;
  for (int aStep = 0; aStep < 4000; ++aStep)
  {
    const int aSize = static_cast<int>(aModel.size());
    const int anOp  = static_cast<int>(aRandom() % 10);
    // An empty sequence is forced into insertion, since the other branches take a remainder by
    // aSize, which would then be zero.
    if (anOp <= 2 || aSize == 0)
    {
      // Runs from 0, the front, to aSize, the end. InsertAfter(k) on indices from 1 matches
      // inserting at offset k in the vector.
      const int anAfter = static_cast<int>(aRandom() % (aSize + 1));
      aSeq.InsertAfter(anAfter, aNextValue);
      aModel.insert(aModel.begin() + anAfter, aNextValue++);
    }
    else if (anOp == 3)
    {
      aSeq.Append(aNextValue);
      aModel.push_back(aNextValue++);
    }
    else if (anOp == 4)
    {
      aSeq.Prepend(aNextValue);
      aModel.insert(aModel.begin(), aNextValue++);
    }
    else if (anOp == 5)
    {
      const int aFrom = 1 + static_cast<int>(aRandom() % aSize);
      // Removes one to three items without passing the end: with 10 items and aFrom = 9, min(3, 2)
      // leaves 9 or 10 for aTo.
      const int aTo   = aFrom + static_cast<int>(aRandom() % std::min(3, aSize - aFrom + 1));
      aSeq.Remove(aFrom, aTo);
      // aTo is included when counting from 1, so it serves unchanged as the excluded end when
      // counting from 0.
      aModel.erase(aModel.begin() + (aFrom - 1), aModel.begin() + aTo);
    }
    else if (anOp == 6)
    {
      // The two indices may be equal, in which case the exchange must leave the item as it is.
      const int anI = 1 + static_cast<int>(aRandom() % aSize);
      const int aJ  = 1 + static_cast<int>(aRandom() % aSize);
      aSeq.Exchange(anI, aJ);
      std::swap(aModel[anI - 1], aModel[aJ - 1]);
    }
    else if (anOp == 7 && aStep % 50 == 0)
    {
      aSeq.Reverse();
      std::reverse(aModel.begin(), aModel.end());
    }
    else
    {
      // Also reached when anOp is 7 on a step that is not a multiple of 50, so look-ups far
      // outnumber reversals.
      const int anIndex = 1 + static_cast<int>(aRandom() % aSize);
      ASSERT_EQ(aSeq.Value(anIndex), aModel[anIndex - 1]) << "step " << aStep;
      // Writes through the returned reference; the mirrored change in the model reveals a write to
      // the wrong item.
      aSeq.ChangeValue(anIndex) += 1000000;
      aModel[anIndex - 1] += 1000000;
    }
    ASSERT_EQ(aSeq.Length(), static_cast<int>(aModel.size())) << "step " << aStep;
  }
  EXPECT_EQ(byIndex(aSeq), aModel);
  EXPECT_EQ(byLinks(aSeq), aModel);
}

TEST(NCollectionSequence, NodesComeFromTheAllocator)
{
  Handle(CountingAllocator) anAllocator = new CountingAllocator();
  {
    NCollection_Sequence<std::string> aSeq(anAllocator);
    for (int i = 0; i < 100; ++i)
      aSeq.Append(std::string(40, static_cast<char>('a' + i % 26)));
    // The characters of the strings come from the standard allocator, so only the nodes are
    // counted here, one for each item.
    EXPECT_EQ(anAllocator->NbAllocated(), 100);
    aSeq.Remove(11, 20);
    EXPECT_EQ(anAllocator->NbFreed(), 10);

    NCollection_Sequence<std::string> aCopy(aSeq); // on the same allocator
    // Both ends of the removed range are included, which left 90 nodes; the copy adds 90 more.
    EXPECT_EQ(anAllocator->NbOutstanding(), 180);
    NCollection_Sequence<std::string> anAssigned;
    anAssigned = aSeq; // keeps its own (common) allocator
    // Unchanged by the assignment, because its 90 nodes were taken from the common allocator.
    EXPECT_EQ(anAllocator->NbOutstanding(), 180);
    EXPECT_TRUE(anAssigned.Allocator() == NCollection_BaseAllocator::CommonBaseAllocator());
    EXPECT_EQ(anAssigned.Value(11), aSeq.Value(11));
  }
  EXPECT_EQ(anAllocator->NbOutstanding(), 0);

  SeqOfInt aDefault;
  EXPECT_TRUE(aDefault.Allocator() == NCollection_BaseAllocator::CommonBaseAllocator());
}

TEST(NCollectionSequence, IteratorWalksInOrder)
{
  SeqOfInt aSeq = makeSeq({3, 1, 4, 1, 5});
  std::vector<int> aWalked;
  for (SeqOfInt::Iterator anIter(aSeq); anIter.More(); anIter.Next())
    aWalked.push_back(anIter.Value());
  EXPECT_EQ(aWalked, byIndex(aSeq));

  // Iterating by reference writes into the nodes themselves, so the doubled values are seen by
  // index as well.
  for (int& anItem : aSeq)
    anItem *= 2;
  EXPECT_EQ(byIndex(aSeq), (std::vector<int>{6, 2, 8, 2, 10}));

  SeqOfInt::Iterator anEnd(aSeq);
  // Five steps for five items put the iterator just past the last one, where Value and Next raise
  // different exception classes.
  for (int i = 0; i < 5; ++i)
    anEnd.Next();
  EXPECT_FALSE(anEnd.More());
  EXPECT_EQ(messageOf<Standard_NoSuchObject>([&] { anEnd.Value(); }), "NCollection_Sequence::Iterator::Value");
  EXPECT_EQ(messageOf<Standard_NoMoreObject>([&] { anEnd.Next(); }), "NCollection_Sequence::Iterator::Next");
}

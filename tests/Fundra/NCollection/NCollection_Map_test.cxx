/*
 * Tests the hashed collections: NCollection_DataMap, NCollection_Map and NCollection_IndexedMap.
 * The data map is run against a std::map with the same random edits, and walk turns its iteration
 * into a vector so that content and order can be compared. The other tests use key formulas whose
 * repeats can be worked out by hand, which gives the expected return value of each addition.
 * Allocator counts are read once the map is gone.
 */
#include "NCollection_TestTools.hxx"

#include <NCollection_DataMap.hxx>
#include <NCollection_IncAllocator.hxx>
#include <NCollection_IndexedMap.hxx>
#include <NCollection_Map.hxx>

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>
#include <utility>
#include <vector>

using NCollectionTest::CountingAllocator;
using NCollectionTest::messageOf;

namespace
{
typedef NCollection_DataMap<int, int> MapOfIntInt;

std::vector<std::pair<int, int>> walk(const MapOfIntInt& theMap)
{
  std::vector<std::pair<int, int>> aPairs;
  for (MapOfIntInt::Iterator anIter(theMap); anIter.More(); anIter.Next())
    aPairs.emplace_back(anIter.Key(), anIter.Value());
  return aPairs;
}
} // namespace

TEST(NCollectionDataMap, MatchesAnOrderedMapUnderRandomEdits)
{
  // The fixed seed repeats the same edits on each run, so the step number printed by a failed
  // assertion can be reached again.
  std::mt19937       aRandom(99u);
  MapOfIntInt        aMap(1); // one bucket at first, as the counting maps are made
  std::map<int, int> aModel;
  for (int aStep = 0; aStep < 6000; ++aStep)
  {
    // Keys run from -750 to 749: few enough that 6000 steps meet many of them again, and negative
    // ones are hashed too.
    const int aKey = static_cast<int>(aRandom() % 1500) - 750;
    switch (aRandom() % 4)
    {
      case 0:
      case 1: {
        // Has to be read before the model is changed below, because Bind returns true only for a
        // key that was not yet bound.
        const bool isNew = aModel.find(aKey) == aModel.end();
        ASSERT_EQ(aMap.Bind(aKey, aStep), isNew) << aStep;
        aModel[aKey] = aStep;
        break;
      }
      case 2:
        ASSERT_EQ(aMap.UnBind(aKey), aModel.erase(aKey) == 1) << aStep;
        break;
      default: {
        // Count, as the period-cell counting does: a new key starts at 1.
        if (int* aCount = aMap.ChangeSeek(aKey))
          ++*aCount;
        else
          aMap.Bind(aKey, 1);
        auto aFound = aModel.find(aKey);
        if (aFound != aModel.end())
          ++aFound->second;
        else
          aModel[aKey] = 1;
      }
    }
    ASSERT_EQ(aMap.Extent(), static_cast<int>(aModel.size())) << aStep;
  }
  // The map began with one bucket, so a larger number shows that it grew during the edits.
  EXPECT_GT(aMap.NbBuckets(), 1);
  for (const auto& aPair : aModel)
  {
    ASSERT_TRUE(aMap.IsBound(aPair.first));
    ASSERT_EQ(aMap.Find(aPair.first), aPair.second);
  }
  // The walk visits every pair exactly once.
  std::vector<std::pair<int, int>> aWalked = walk(aMap);
  // std::map drops repeated keys, so a pair walked twice makes the two sizes differ, and a pair
  // left out makes aSeen differ from aModel.
  std::map<int, int>               aSeen(aWalked.begin(), aWalked.end());
  EXPECT_EQ(aWalked.size(), aSeen.size());
  EXPECT_EQ(aSeen, aModel);
}

TEST(NCollectionDataMap, FindBindAndErrorTexts)
{
  MapOfIntInt aMap;
  EXPECT_TRUE(aMap.Bind(3, 30));
  EXPECT_FALSE(aMap.Bind(3, 31)); // replaces the item
  EXPECT_EQ(aMap.Find(3), 31);
  aMap.ChangeFind(3) += 1;
  EXPECT_EQ(aMap(3), 32);
  int anItem = -1;
  EXPECT_FALSE(aMap.Find(4, anItem));
  // A failed look-up must leave the caller's variable at its old value.
  EXPECT_EQ(anItem, -1);
  EXPECT_TRUE(aMap.Find(3, anItem));
  EXPECT_EQ(anItem, 32);
  EXPECT_EQ(aMap.Seek(4), nullptr);

  const MapOfIntInt& aConst = aMap;
  EXPECT_EQ(messageOf<Standard_NoSuchObject>([&] { aConst.Find(4); }), "NCollection_DataMap::Find");
  EXPECT_EQ(messageOf<Standard_NoSuchObject>([&] { aMap.ChangeFind(4); }), "NCollection_DataMap::ChangeFind");
  MapOfIntInt anEmpty;
  EXPECT_EQ(messageOf<Standard_NoSuchObject>([&] { anEmpty.Find(0); }), "NCollection_DataMap::Find");

  MapOfIntInt::Iterator anIter(aMap);
  anIter.Next();
  EXPECT_FALSE(anIter.More());
  EXPECT_EQ(messageOf<Standard_NoSuchObject>([&] { anIter.Key(); }), "NCollection_DataMap::Iterator::Key");
  EXPECT_EQ(messageOf<Standard_NoSuchObject>([&] { anIter.Value(); }), "NCollection_DataMap::Iterator::Value");
  EXPECT_EQ(messageOf<Standard_NoMoreObject>([&] { anIter.Next(); }), "NCollection_DataMap::Iterator::Next");
}

TEST(NCollectionDataMap, WalkOrderIsReproducibleAndCopiesAreIndependent)
{
  MapOfIntInt aFirst(1), aSecond(1);
  for (int i = 0; i < 50; ++i)
  {
    // 37 and 101 share no factor, so the 50 keys are distinct: i = 0 gives -50, i = 1 gives -13,
    // and i = 3 gives 111 % 101 - 50 = -40.
    aFirst.Bind((i * 37) % 101 - 50, i);
    aSecond.Bind((i * 37) % 101 - 50, i);
  }
  EXPECT_EQ(walk(aFirst), walk(aSecond));
  EXPECT_EQ(walk(aFirst), walk(aFirst));

  MapOfIntInt aCopy(aFirst);
  EXPECT_EQ(aCopy.Extent(), 50);
  aCopy.UnBind(-50);
  aCopy.ChangeFind(-13) = 1000; // the key of i = 1
  EXPECT_TRUE(aFirst.IsBound(-50));
  EXPECT_EQ(aFirst.Find(-13), 1);

  aFirst.Clear();
  EXPECT_TRUE(aFirst.IsEmpty());
  EXPECT_TRUE(walk(aFirst).empty());
  // A cleared map must accept new keys.
  aFirst.Bind(1, 1);
  EXPECT_EQ(aFirst.Extent(), 1);
}

TEST(NCollectionDataMap, NodesComeFromTheAllocator)
{
  Handle(CountingAllocator) anAllocator = new CountingAllocator();
  {
    NCollection_DataMap<int, std::vector<int>> aMap(1, anAllocator);
    for (int i = 0; i < 100; ++i)
      aMap.Bind(i, std::vector<int>(5, i));
    // Changing the bucket count must keep the items reachable, which the look-up of 42 checks.
    aMap.ReSize(1000);
    EXPECT_GE(aMap.NbBuckets(), 1000);
    EXPECT_EQ(aMap.Find(42), std::vector<int>(5, 42));
    for (int i = 0; i < 100; i += 2)
      aMap.UnBind(i);
    EXPECT_EQ(aMap.Extent(), 50);
  }
  // Read after the block so that the map's destructor has already run.
  EXPECT_EQ(anAllocator->NbOutstanding(), 0);
}

TEST(NCollectionMap, AddContainsRemove)
{
  Handle(NCollection_IncAllocator) anArena = new NCollection_IncAllocator(24600);
  NCollection_Map<int>             aMap(101, anArena);
  // The second half of the loop repeats keys 0 to 249, for which Add must return false.
  for (int i = 0; i < 500; ++i)
    EXPECT_EQ(aMap.Add(i % 250), i < 250);
  EXPECT_EQ(aMap.Extent(), 250);
  EXPECT_TRUE(aMap.Contains(249));
  EXPECT_FALSE(aMap.Contains(250));
  EXPECT_TRUE(aMap.Remove(10));
  EXPECT_FALSE(aMap.Remove(10));
  std::set<int> aSeen;
  for (NCollection_Map<int>::Iterator anIter(aMap); anIter.More(); anIter.Next())
    EXPECT_TRUE(aSeen.insert(anIter.Key()).second);
  EXPECT_EQ(aSeen.size(), 249u);
  EXPECT_EQ(aSeen.count(10), 0u);

  const NCollection_Map<int>     anEmpty;
  // On an empty map the iterator is at its end from the start, so both calls below must fail.
  NCollection_Map<int>::Iterator anEnd(anEmpty);
  EXPECT_EQ(messageOf<Standard_NoSuchObject>([&] { anEnd.Key(); }), "NCollection_Map::Iterator::Key");
  EXPECT_EQ(messageOf<Standard_NoMoreObject>([&] { anEnd.Next(); }), "NCollection_Map::Iterator::Next");
}

TEST(NCollectionIndexedMap, IndicesFollowFirstAddition)
{
  NCollection_IndexedMap<int> aMap;
  EXPECT_EQ(aMap.FindIndex(5), 0);
  // 7 and 500 share no factor, so the keys repeat only after 500 steps. A repeated key returns its
  // first index: i = 501 gives 3507 % 500 = 7, which was added second and has index 2.
  for (int i = 0; i < 1000; ++i)
    EXPECT_EQ(aMap.Add((i * 7) % 500), i < 500 ? i + 1 : (i - 500) + 1);
  EXPECT_EQ(aMap.Extent(), 500);
  for (int i = 1; i <= 500; ++i)
    ASSERT_EQ(aMap.FindKey(i), ((i - 1) * 7) % 500);
  EXPECT_EQ(aMap.FindIndex(7), 2);
  EXPECT_EQ(messageOf<Standard_OutOfRange>([&] { aMap.FindKey(0); }), "NCollection_IndexedMap::FindKey");
  EXPECT_EQ(messageOf<Standard_OutOfRange>([&] { aMap(501); }), "NCollection_IndexedMap::FindKey");

  NCollection_IndexedMap<int> aCopy(aMap);
  EXPECT_EQ(aCopy.FindKey(500), aMap.FindKey(500));
  aMap.Clear();
  EXPECT_EQ(aMap.Extent(), 0);
  EXPECT_EQ(aMap.Add(42), 1);
  // 42 is 6 * 7, the seventh key added, so the copy still gives 7 although the cleared original
  // has started again at 1.
  EXPECT_EQ(aCopy.FindIndex(42), 7);
}

/*
 * Checks the hashed map that DEFINE_DATAMAP builds, against values worked out by hand or against a
 * std::map given the same operations. The map type under test holds Tracked items; contentsOf
 * turns such a map into an ordered std::map, so that comparisons do not depend on the order of the
 * buckets. Tracked raises and lowers one shared counter, so a test that counts items takes its
 * value at the start and compares differences. messageOf turns a raised failure into a string that
 * EXPECT_EQ can compare.
 */
#include <TColStd_MapIntegerHasher.hxx>
#include <TCollection_DataMap.hxx>

#include <Standard_DomainError.hxx>
#include <Standard_NoSuchObject.hxx>
#include <Standard_Type.hxx>

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace
{
// Tells four outcomes apart in one string: the text of the expected exception type, a marker for a
// null text, one for a different exception and one for a call that returns. The text is copied
// before the exception object goes.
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

// Construction adds one and destruction takes one away, while assignment leaves the number of
// objects, and so the counter, alone. The declared copy constructor also keeps the compiler from
// adding a move constructor, so a move counts as a copy.
struct Tracked
{
  double myValue;
  Tracked(const double theValue = 0.0) : myValue(theValue) { ++theLiveItems; }
  Tracked(const Tracked& theOther) : myValue(theOther.myValue) { ++theLiveItems; }
  Tracked& operator=(const Tracked&) = default;
  ~Tracked() { --theLiveItems; }
};
} // namespace

DEFINE_DATAMAP(QATest_MapOfTracked, QATest_DataMapNodeOfMapOfTracked,
               QATest_DataMapIteratorOfMapOfTracked, Standard_Integer, Tracked,
               TColStd_MapIntegerHasher)
IMPLEMENT_DATAMAP(QATest_MapOfTracked, QATest_DataMapNodeOfMapOfTracked)

namespace
{
typedef QATest_MapOfTracked                  Map;
typedef QATest_DataMapIteratorOfMapOfTracked MapIter;

// The map's contents, walked by its iterator; a key seen twice is a fault.
std::map<int, double> contentsOf(const Map& theMap)
{
  std::map<int, double> aContents;
  for (MapIter anIt(theMap); anIt.More(); anIt.Next())
    EXPECT_TRUE(aContents.emplace(anIt.Key(), anIt.Value().myValue).second)
      << "key " << anIt.Key() << " visited twice";
  // Catches a key that the map counts but the walk does not reach.
  EXPECT_EQ(static_cast<int>(aContents.size()), theMap.Extent());
  return aContents;
}
} // namespace

TEST(TCollectionDataMap, ErrorTexts)
{
  Map anEmpty;
  Map aMap;
  aMap.Bind(1, 1.0);
  EXPECT_EQ(messageOf<Standard_NoSuchObject>([&] { anEmpty.Find(1); }), "TCollection_DataMap::Find");
  EXPECT_EQ(messageOf<Standard_NoSuchObject>([&] { aMap.Find(2); }), "TCollection_DataMap::Find");
  EXPECT_EQ(messageOf<Standard_NoSuchObject>([&] { anEmpty.ChangeFind(1); }),
            "TCollection_DataMap::ChangeFind");
  EXPECT_EQ(messageOf<Standard_NoSuchObject>([&] { aMap.ChangeFind(2); }),
            "TCollection_DataMap::ChangeFind");

  MapIter aDefault;
  EXPECT_FALSE(aDefault.More());
  MapIter anIt(aMap);
  anIt.Next();
  EXPECT_FALSE(anIt.More());
  EXPECT_EQ(messageOf<Standard_NoSuchObject>([&] { anIt.Key(); }), "TCollection_DataMapIterator::Key");
  EXPECT_EQ(messageOf<Standard_NoSuchObject>([&] { aDefault.Value(); }),
            "TCollection_DataMapIterator::Value");

  // Copy construction is refused once the map holds a key; Assign is the way to copy contents. An
  // empty map may be copied, and the copy takes over its 37 buckets.
  EXPECT_EQ(messageOf<Standard_DomainError>([&] { Map aCopy(aMap); }), "TCollection:Copy of DataMap");
  Map aStart(37);
  Map aCopyOfEmpty(aStart);
  EXPECT_TRUE(aCopyOfEmpty.IsEmpty());
  EXPECT_EQ(aCopyOfEmpty.NbBuckets(), 37);
}

TEST(TCollectionDataMap, BindFindUnBind)
{
  Map aMap;
  EXPECT_FALSE(aMap.IsBound(0));
  EXPECT_FALSE(aMap.UnBind(0));
  EXPECT_EQ(aMap.Find1(0), nullptr);

  // 0, 101 and 202 share a chain once the map has 101 buckets; -5 hashes
  // through its unsigned value.
  const int theKeys[] = {0, 101, 202, -5, 7};
  for (const int aKey : theKeys)
    EXPECT_TRUE(aMap.Bind(aKey, aKey * 0.5));
  // A second Bind of 101 replaces 50.5 by 99.0 and returns false, so the extent stays at five.
  EXPECT_FALSE(aMap.Bind(101, 99.0)) << "rebinding reports a new key";
  EXPECT_EQ(aMap.Extent(), 5);
  EXPECT_EQ(aMap.Find(101).myValue, 99.0);
  EXPECT_EQ(aMap(-5).myValue, -2.5);

  aMap.ChangeFind(7).myValue = 70.0;
  ASSERT_NE(aMap.ChangeFind1(202), nullptr);
  aMap.ChangeFind1(202)->myValue = 2020.0;
  const Map& aConst = aMap;
  EXPECT_EQ(aConst.Find(7).myValue, 70.0);
  EXPECT_EQ(aConst.Find1(202)->myValue, 2020.0);
  EXPECT_EQ(aConst.Find1(303), nullptr);

  EXPECT_TRUE(aMap.UnBind(101)); // inside a chain
  EXPECT_FALSE(aMap.UnBind(101));
  EXPECT_FALSE(aMap.IsBound(101));
  EXPECT_TRUE(aMap.IsBound(0));
  EXPECT_TRUE(aMap.IsBound(202));
  EXPECT_EQ(contentsOf(aMap), (std::map<int, double>{{-5, -2.5}, {0, 0.0}, {7, 70.0}, {202, 2020.0}}));
}

// Random binding and unbinding against the standard map, through growth.
TEST(TCollectionDataMap, RandomOperationsMatchAStandardMap)
{
  std::mt19937                    aGen(4242);
  std::uniform_int_distribution<> aKeyOf(-3000, 3000);
  Map                             aMap;
  std::map<int, double>           aModel;
  for (int aStep = 0; aStep < 20000; ++aStep)
  {
    const int aKey = aKeyOf(aGen);
    // Two steps in three bind and the third unbinds, so the map grows although keys are being
    // taken out.
    if (aStep % 3 == 2)
    {
      ASSERT_EQ(aMap.UnBind(aKey), aModel.erase(aKey) == 1) << "step " << aStep;
    }
    else
    {
      // Must be read before the next line, since aModel[aKey] creates the key and would make every
      // Bind look like a rebinding.
      const bool isNew = aModel.find(aKey) == aModel.end();
      aModel[aKey]     = aStep;
      ASSERT_EQ(aMap.Bind(aKey, aStep), isNew) << "step " << aStep;
    }
    // A map that grows keeps no more keys than buckets, but one.
    ASSERT_LE(aMap.Extent(), aMap.NbBuckets() + 1);
  }
  EXPECT_EQ(contentsOf(aMap), aModel);
  for (const auto& anEntry : aModel)
    EXPECT_EQ(aMap.Find(anEntry.first).myValue, anEntry.second);
}

TEST(TCollectionDataMap, ReSizeKeepsEveryKeyAndNeverShrinks)
{
  Map aMap;
  for (int i = 0; i < 300; ++i)
    aMap.Bind(i * 7, i);
  const std::map<int, double> aBefore = contentsOf(aMap);

  aMap.ReSize(5000);
  EXPECT_GE(aMap.NbBuckets(), 5000);
  EXPECT_EQ(contentsOf(aMap), aBefore);

  const int aBuckets = aMap.NbBuckets();
  aMap.ReSize(10);
  EXPECT_EQ(aMap.NbBuckets(), aBuckets);

  // Two walks of an unchanged map give the same order.
  std::vector<int> aFirstWalk, aSecondWalk;
  for (MapIter anIt(aMap); anIt.More(); anIt.Next())
    aFirstWalk.push_back(anIt.Key());
  MapIter anIt;
  anIt.Initialize(aMap);
  for (; anIt.More(); anIt.Next())
    aSecondWalk.push_back(anIt.Key());
  EXPECT_EQ(aFirstWalk, aSecondWalk);
  // Takes the exhausted iterator back to the first entry without naming the map again.
  anIt.Reset();
  EXPECT_EQ(anIt.Key(), aFirstWalk.front());
}

TEST(TCollectionDataMap, AssignClearAndNoLeaks)
{
  const int aLiveBefore = theLiveItems;
  {
    Map aMap;
    for (int i = 1; i <= 50; ++i)
      aMap.Bind(i, i * 1.5);
    Map aCopy;
    aCopy.Bind(1000, 1.0);
    // Drops the entry for 1000 and copies the fifty others, which gives the 50 + 50 = 100 items
    // counted below.
    aCopy.Assign(aMap);
    EXPECT_EQ(contentsOf(aCopy), contentsOf(aMap));
    aCopy.ChangeFind(1).myValue = -1.0;
    EXPECT_EQ(aMap.Find(1).myValue, 1.5);
    aCopy = aCopy;
    EXPECT_EQ(aCopy.Extent(), 50);
    EXPECT_EQ(theLiveItems - aLiveBefore, 100);

    aMap.Clear();
    EXPECT_TRUE(aMap.IsEmpty());
    EXPECT_FALSE(aMap.IsBound(1));
    EXPECT_EQ(theLiveItems - aLiveBefore, 50);
    EXPECT_TRUE(aMap.Bind(1, 2.0)); // usable again after its storage went
    EXPECT_EQ(aMap.Find(1).myValue, 2.0);

    Map anEmpty;
    aCopy.Assign(anEmpty);
    EXPECT_TRUE(aCopy.IsEmpty());
    for (int i = 1; i <= 20; ++i)
      aMap.UnBind(i);
    // After Clear the map got one new item, key 1. Unbinding 1 to 20 destroys it and finds nothing
    // for the other nineteen, and aCopy is empty, so no item is left even before the maps go out
    // of scope.
    EXPECT_EQ(theLiveItems - aLiveBefore, 0);
  }
  EXPECT_EQ(theLiveItems, aLiveBefore);
}

TEST(TCollectionDataMap, NodeClassIsRegisteredUnderItsName)
{
  const Handle(Standard_Type)& aType = STANDARD_TYPE(QATest_DataMapNodeOfMapOfTracked);
  EXPECT_STREQ(aType->Name(), "QATest_DataMapNodeOfMapOfTracked");
  ASSERT_EQ(aType->Ancestors().size(), 3u);
  EXPECT_EQ(aType->Ancestors()[0], STANDARD_TYPE(TCollection_MapNode));
  EXPECT_EQ(aType->Ancestors()[1], STANDARD_TYPE(MMgt_TShared));
  EXPECT_EQ(aType->Ancestors()[2], STANDARD_TYPE(Standard_Transient));

  Handle(QATest_DataMapNodeOfMapOfTracked) aNode =
    new QATest_DataMapNodeOfMapOfTracked(4, Tracked(2.0), nullptr);
  EXPECT_EQ(aNode->Key(), 4);
  EXPECT_EQ(aNode->Value().myValue, 2.0);
  EXPECT_EQ(aNode->DynamicType(), aType);
  // An object of a base class is not a node, so the cast has to give a null handle.
  Handle(Standard_Transient) anOther = new MMgt_TShared();
  EXPECT_TRUE(Handle(QATest_DataMapNodeOfMapOfTracked)::DownCast(anOther).IsNull());
}

/*
 * Puts NCollection_Vector through growth, writes past the end, copying, clearing, iteration and
 * sorting, and compares it with known values or with a std::vector fed the same items. Refusals go
 * through messageOf, which takes a lambda and an exception class and yields the text to compare.
 * That text names the method that reports the error, which is not always the one called. Memory is
 * checked with a CountingAllocator that outlives the vectors made with it.
 */
#include "NCollection_TestTools.hxx"

#include <NCollection_Vector.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

using NCollectionTest::CountingAllocator;
using NCollectionTest::messageOf;

TEST(NCollectionVector, GrowthKeepsItemsInPlace)
{
  NCollection_Vector<double> aVector; // blocks of 256 items
  EXPECT_EQ(aVector.BlockSize(), 256);
  std::vector<const double*> anAddresses;
  // 300 items overrun the first block of 256, so the kept addresses lie in two blocks. Later
  // growth must add blocks without moving items, or these pointers would dangle.
  for (int i = 0; i < 300; ++i)
    anAddresses.push_back(&aVector.Append(0.5 * i));
  for (int i = 300; i < 5000; ++i)
    aVector.Append(0.5 * i);
  // Index 70000 lies in block 273 at offset 112 (273 * 256 = 69888), so one call has to add many
  // blocks. The length becomes the index plus one.
  aVector.SetValue(70000, -1.0);
  ASSERT_EQ(aVector.Length(), 70001);
  for (int i = 0; i < 300; ++i)
  {
    EXPECT_EQ(&aVector.Value(i), anAddresses[i]) << i;
    EXPECT_EQ(*anAddresses[i], 0.5 * i) << i;
  }
  EXPECT_EQ(aVector.Value(4999), 2499.5);
  EXPECT_EQ(aVector.Last(), -1.0);
}

TEST(NCollectionVector, SetValueGrowsWithDefaultItems)
{
  // As in a work table: a slot set at N makes 0..N exist.
  NCollection_Vector<int> aVector(256);
  aVector.SetValue(1000, 7);
  EXPECT_EQ(aVector.Length(), 1001);
  for (int i = 0; i < 1000; ++i)
    ASSERT_EQ(aVector.Value(i), 0) << i;
  EXPECT_EQ(aVector(1000), 7);
  aVector.SetValue(3, 4); // inside: plain replacement
  EXPECT_EQ(aVector.Length(), 1001);
  EXPECT_EQ(aVector.Value(3), 4);
  // An item may be stored again from a reference into the vector itself.
  aVector.SetValue(5000, aVector.Value(1000));
  EXPECT_EQ(aVector.Value(5000), 7);

  const NCollection_Vector<int>& aConst = aVector;
  // The length is now 5001, so 0 to 5000 are valid and 5001 is the first index refused.
  EXPECT_EQ(messageOf<Standard_OutOfRange>([&] { aConst.Value(-1); }), "NCollection_Vector::Value");
  EXPECT_EQ(messageOf<Standard_OutOfRange>([&] { aConst.Value(5001); }), "NCollection_Vector::Value");
  EXPECT_EQ(messageOf<Standard_OutOfRange>([&] { aVector.ChangeValue(5001); }), "NCollection_Vector::ChangeValue");
  // The call operator on a non-const vector reports its error under the name ChangeValue, as First
  // on an empty vector reports under Value.
  EXPECT_EQ(messageOf<Standard_OutOfRange>([&] { aVector(-1) = 0; }), "NCollection_Vector::ChangeValue");
  EXPECT_EQ(messageOf<Standard_OutOfRange>([&] { aVector.SetValue(-1, 0); }), "NCollection_Vector::SetValue");
  EXPECT_EQ(aVector.Length(), 5001);

  NCollection_Vector<int> anEmpty;
  EXPECT_EQ(messageOf<Standard_OutOfRange>([&] { anEmpty.First(); }), "NCollection_Vector::Value");
  EXPECT_EQ(messageOf<Standard_RangeError>([] { NCollection_Vector<int> aBad(0); }), "NCollection_Vector::Create");
}

TEST(NCollectionVector, ItemsWithResourcesCopyAndClear)
{
  Handle(CountingAllocator) anAllocator = new CountingAllocator();
  {
    // 20 items in blocks of 3 fill six blocks and put two items in a seventh.
    NCollection_Vector<std::string> aVector(3, anAllocator); // small blocks: many of them
    for (int i = 0; i < 20; ++i)
      aVector.Append(std::string(30, static_cast<char>('a' + i)));
    NCollection_Vector<std::string> aCopy(aVector);
    EXPECT_EQ(aCopy.BlockSize(), 3);
    aCopy.ChangeValue(0) = "changed";
    EXPECT_EQ(aVector.Value(0), std::string(30, 'a'));
    EXPECT_EQ(aCopy.Value(19), std::string(30, 't'));

    // Assignment replaces the three items already here but keeps this vector's block size of 100,
    // whereas the copy constructor took over the source's 3.
    NCollection_Vector<std::string> anAssigned(100);
    anAssigned.SetValue(2, "x");
    anAssigned = aVector;
    EXPECT_EQ(anAssigned.Length(), 20);
    EXPECT_EQ(anAssigned.BlockSize(), 100);

    aVector.Clear();
    EXPECT_TRUE(aVector.IsEmpty());
    aVector.Append("again");
    EXPECT_EQ(aVector.Value(0), "again");

    std::vector<std::string> aWalked;
    for (NCollection_Vector<std::string>::Iterator anIter(aCopy); anIter.More(); anIter.Next())
      aWalked.push_back(anIter.Value());
    EXPECT_EQ(static_cast<int>(aWalked.size()), 20);
    EXPECT_EQ(aWalked[0], "changed");

    // Twenty steps from item 0 lead just past item 19. There both reading and stepping on are
    // refused, each with its own exception class.
    NCollection_Vector<std::string>::Iterator anEnd(anAssigned);
    for (int i = 0; i < 20; ++i)
      anEnd.Next();
    EXPECT_EQ(messageOf<Standard_NoSuchObject>([&] { anEnd.Value(); }), "NCollection_Vector::Iterator::Value");
    EXPECT_EQ(messageOf<Standard_NoMoreObject>([&] { anEnd.Next(); }), "NCollection_Vector::Iterator::Next");
  }
  // Read only after the inner scope has destroyed the vectors, since a living one may still hold
  // blocks.
  EXPECT_EQ(anAllocator->NbOutstanding(), 0);
}

TEST(NCollectionVector, StandardAlgorithmsSort)
{
  std::mt19937               aRandom(7u);
  // Blocks of 16 split the 1000 items into 62 full blocks and one of 8, so std::sort has to move
  // its iterators across block borders.
  NCollection_Vector<double> aVector(16);
  std::vector<double>        aModel;
  for (int i = 0; i < 1000; ++i)
  {
    const double aValue = static_cast<double>(aRandom() % 10000) / 7.0;
    aVector.Append(aValue);
    aModel.push_back(aValue);
  }
  std::sort(aVector.begin(), aVector.end());
  std::sort(aModel.begin(), aModel.end());
  EXPECT_TRUE(std::equal(aModel.begin(), aModel.end(), aVector.begin()));
  EXPECT_EQ(aVector.end() - aVector.begin(), 1000);
}

/*
 * Exercises the string-keyed dictionaries of integers and of handles together with their
 * iterators. The first test takes one dictionary through counting, lookup, replacement and
 * removal. The second fills two dictionaries with the same keys and advances both iterators in
 * step, which relies on the order coming from the keys alone. Both tests also fix the outcome for
 * absent keys, and the second adds finished iterators and iterators with no dictionary.
 */
#include <Dico_IteratorOfDictionaryOfInteger.hxx>
#include <Dico_IteratorOfDictionaryOfTransient.hxx>
#include <Standard_NoMoreObject.hxx>
#include <Standard_NoSuchObject.hxx>
#include <TColStd_HArray1OfInteger.hxx>

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(DicoDictionary, CountsByKeyAndWalksInKeyOrder)
{
  Handle(Dico_DictionaryOfInteger) aCount = new Dico_DictionaryOfInteger();
  EXPECT_TRUE(aCount->IsEmpty());
  // Keys as a transfer report builds them: tab first, then the kind of message.
  const char* const aKeys[] = {"\t W\t110\t0\tno curve", "\t F\t126\t0\tbad knots",
                               "\t W\t110\t0\tno curve", "\t F\t100\t0\tno arc",
                               "\t W\t110\t0\tno curve"};
  // NewItem returns a reference to the stored value, so the increment counts in place: the W key
  // goes 1, 2, 3 over its three occurrences, while each F key stays at 1.
  for (const char* aKey : aKeys)
    aCount->NewItem(aKey) += 1; // a new key starts at 0
  EXPECT_EQ(aCount->Extent(), 3);
  EXPECT_EQ(aCount->Item("\t W\t110\t0\tno curve"), 3);

  std::vector<std::string> aNames;
  std::vector<int>         aValues;
  for (Dico_IteratorOfDictionaryOfInteger anIt(aCount); anIt.More(); anIt.Next())
  {
    aNames.push_back(anIt.Name().ToCString());
    aValues.push_back(anIt.Value());
  }
  // Increasing byte order: " F" before " W", "100" before "126".
  const std::vector<std::string> anExpected = {"\t F\t100\t0\tno arc", "\t F\t126\t0\tbad knots",
                                               "\t W\t110\t0\tno curve"};
  EXPECT_EQ(aNames, anExpected);
  EXPECT_EQ(aValues, (std::vector<int>{1, 1, 3}));

  // The flag starts true, so the false expected next can only come from the call. The second call
  // finds the entry although nothing was ever assigned to it.
  Standard_Boolean anExisted = Standard_True;
  aCount->NewItem("fresh", anExisted);
  EXPECT_FALSE(anExisted);
  EXPECT_EQ(aCount->NewItem("fresh", anExisted), 0);
  EXPECT_TRUE(anExisted);
  // A failed GetItem must leave the output argument alone, which the -1 makes visible.
  int aValue = -1;
  EXPECT_FALSE(aCount->GetItem("absent", aValue));
  EXPECT_EQ(aValue, -1);
  aCount->SetItem("absent", 9);
  EXPECT_TRUE(aCount->GetItem("absent", aValue));
  EXPECT_EQ(aValue, 9);
  EXPECT_TRUE(aCount->RemoveItem("absent"));
  EXPECT_FALSE(aCount->RemoveItem("absent"));
  EXPECT_THROW(aCount->Item("absent"), Standard_NoSuchObject);
  EXPECT_STREQ(aCount->DynamicType()->Name(), "Dico_DictionaryOfInteger");
}

TEST(DicoDictionary, TwoDictionariesWithTheSameKeysWalkSideBySide)
{
  Handle(Dico_DictionaryOfInteger)   aCount = new Dico_DictionaryOfInteger();
  Handle(Dico_DictionaryOfTransient) aLists = new Dico_DictionaryOfTransient();
  // Keys of 300 characters that differ only in their last one, and short keys.
  const std::string aLong(299, 'k');
  // The key ending in "b" comes first and last, so five insertions give four entries, and its
  // count is 2.
  const std::vector<std::string> aKeys = {aLong + "b", "z", aLong + "a", "a", aLong + "b"};
  int aNumber = 1;
  for (const std::string& aKey : aKeys)
  {
    aCount->NewItem(aKey.c_str()) += 1;
    // Bound by reference, so that assigning to anItem below stores the new array in the dictionary
    // itself.
    Handle(Standard_Transient)& anItem = aLists->NewItem(aKey.c_str());
    EXPECT_TRUE(anItem.IsNull() || aKey == aLong + "b"); // a new key starts with nothing
    if (anItem.IsNull())
      anItem = new TColStd_HArray1OfInteger(1, 1, aNumber);
    ++aNumber;
  }
  EXPECT_EQ(aCount->Extent(), 4);
  EXPECT_EQ(aCount->Item((aLong + "b").c_str()), 2);
  EXPECT_EQ(aCount->Item((aLong + "a").c_str()), 1);

  Dico_IteratorOfDictionaryOfInteger   aCountIt(aCount);
  Dico_IteratorOfDictionaryOfTransient aListIt(aLists);
  int                                  aWalked = 0;
  // The expected order is "a", the long key ending in "a", the long key ending in "b", then "z".
  // Both iterators are tested in the condition, so a shorter walk shows up in aWalked.
  for (; aCountIt.More() && aListIt.More(); aCountIt.Next(), aListIt.Next(), ++aWalked)
  {
    EXPECT_TRUE(aCountIt.Name() == aListIt.Name());
    EXPECT_FALSE(Handle(TColStd_HArray1OfInteger)::DownCast(aListIt.Value()).IsNull());
  }
  EXPECT_EQ(aWalked, 4);
  EXPECT_FALSE(aCountIt.More());
  EXPECT_FALSE(aListIt.More());
  // Past the end, advancing and reading fail with different exceptions.
  EXPECT_THROW(aCountIt.Next(), Standard_NoMoreObject);
  EXPECT_THROW(aListIt.Value(), Standard_NoSuchObject);
  EXPECT_THROW(aListIt.Name(), Standard_NoSuchObject);

  Dico_IteratorOfDictionaryOfInteger anEmpty;
  EXPECT_FALSE(anEmpty.More());
  anEmpty.Initialize(Handle(Dico_DictionaryOfInteger)());
  EXPECT_FALSE(anEmpty.More());
  aCount->Clear();
  EXPECT_TRUE(aCount->IsEmpty());
}

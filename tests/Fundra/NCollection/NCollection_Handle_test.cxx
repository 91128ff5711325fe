/*
 * Checks shared ownership in NCollection_Handle by watching when objects are destroyed. Tracked
 * raises a counter that belongs to the test, so that counter is declared before the handles and
 * outlives them, and Derived adds a second counter for its own destructor. The counts are read
 * right after a holder is nullified, reassigned or leaves its scope.
 */
#include <NCollection_Handle.hxx>

#include <gtest/gtest.h>

namespace
{
// Counts its destructions in the caller's counter.
class Tracked
{
public:
  explicit Tracked(int& theDeaths, int theValue = 0) : myDeaths(theDeaths), myValue(theValue) {}
  virtual ~Tracked() { ++myDeaths; }
  int Value() const { return myValue; }

private:
  int& myDeaths;
  int  myValue;
};

class Derived : public Tracked
{
public:
  Derived(int& theDeaths, int& theDerivedDeaths) : Tracked(theDeaths, 2), myDerivedDeaths(theDerivedDeaths) {}
  ~Derived() override { ++myDerivedDeaths; }

private:
  int& myDerivedDeaths;
};
} // namespace

TEST(NCollectionHandle, ObjectGoesWithTheLastHolder)
{
  int aDeaths = 0;
  {
    NCollection_Handle<Tracked> aFirst(new Tracked(aDeaths, 5));
    EXPECT_EQ(aFirst->Value(), 5);
    {
      NCollection_Handle<Tracked> aSecond = aFirst;
      EXPECT_EQ(aSecond.get(), aFirst.get());
      aFirst.Nullify();
      EXPECT_TRUE(aFirst.IsNull());
      EXPECT_EQ(aDeaths, 0);
      EXPECT_EQ((*aSecond).Value(), 5);
    }
    EXPECT_EQ(aDeaths, 1);
  }
  // aFirst was nullified before its scope ended, so its own destruction must not count the object
  // a second time.
  EXPECT_EQ(aDeaths, 1);

  NCollection_Handle<Tracked> aNull;
  EXPECT_TRUE(aNull.IsNull());
  NCollection_Handle<Tracked> aFromNull(static_cast<Tracked*>(nullptr));
  EXPECT_TRUE(aFromNull.IsNull());
}

TEST(NCollectionHandle, AssigningFreesTheReplacedObject)
{
  int aDeaths = 0;
  NCollection_Handle<Tracked> aHolder(new Tracked(aDeaths, 1));
  aHolder = NCollection_Handle<Tracked>(new Tracked(aDeaths, 2)); // the retry replaces the first
  EXPECT_EQ(aDeaths, 1);
  EXPECT_EQ(aHolder->Value(), 2);

  NCollection_Handle<Tracked> aShared = aHolder;
  aHolder                             = new Tracked(aDeaths, 3); // still held by aShared
  EXPECT_EQ(aDeaths, 1);
  aHolder = aHolder; // self-assignment keeps the object
  EXPECT_EQ(aHolder->Value(), 3);
  // Drops the last holder of object 2, which takes the count from 1 to 2.
  aShared = aHolder;
  EXPECT_EQ(aDeaths, 2);

  int aDerivedDeaths = 0;
  {
    NCollection_Handle<Tracked> aBase(new Derived(aDeaths, aDerivedDeaths));
    EXPECT_EQ(aBase->Value(), 2);
  }
  // One deletion through the base handle must run both destructors: the derived count becomes 1
  // and the base count goes from 2 to 3.
  EXPECT_EQ(aDerivedDeaths, 1);
  EXPECT_EQ(aDeaths, 3);
}

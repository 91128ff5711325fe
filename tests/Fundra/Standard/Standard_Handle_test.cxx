/*
 * Checks reference-counted handles, run-time type information and the exception classes built on
 * them. A small hierarchy, TestShape with TestCircle and TestSquare below it, serves as the
 * managed objects. Its constructor and destructor keep a live count shared by the handle tests, so
 * each test has to leave that count at zero for the next. The failure tests raise, catch and
 * rethrow through base classes, and the last test looks at an object released during program exit.
 */
#include <MMgt_TShared.hxx>
#include <Standard_DomainError.hxx>
#include <Standard_OutOfRange.hxx>
#include <Standard_Type.hxx>
#include <StdFail_NotDone.hxx>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace
{
// Counts live objects, so that a leak or a double release shows.
int theLiveShapes = 0;
} // namespace

DEFINE_STANDARD_HANDLE(TestShape, MMgt_TShared)
class TestShape : public MMgt_TShared
{
public:
  // Runs for derived shapes too, so circles and squares are counted without code of their own.
  TestShape() { ++theLiveShapes; }
  ~TestShape() override { --theLiveShapes; }
  DEFINE_STANDARD_RTTI(TestShape)
};
IMPLEMENT_STANDARD_RTTI(TestShape, MMgt_TShared)

DEFINE_STANDARD_HANDLE(TestCircle, TestShape)
class TestCircle : public TestShape
{
public:
  double myRadius = 1.0;
  DEFINE_STANDARD_RTTI(TestCircle)
};
IMPLEMENT_STANDARD_RTTI(TestCircle, TestShape)

DEFINE_STANDARD_HANDLE(TestSquare, TestShape)
class TestSquare : public TestShape
{
public:
  DEFINE_STANDARD_RTTI(TestSquare)
};
IMPLEMENT_STANDARD_RTTI(TestSquare, TestShape)

TEST(StandardHandle, CountsReferencesAndReleasesWithTheLast)
{
  ASSERT_EQ(theLiveShapes, 0);
  {
    Handle(TestCircle) aCircle = new TestCircle();
    EXPECT_EQ(aCircle->GetRefCount(), 1);
    {
      Handle(TestShape) aShape = aCircle;
      Handle(Standard_Transient) anAny = aShape;
      // The holders are aCircle, aShape and anAny. Handles of different static types share the one
      // count kept in the object.
      EXPECT_EQ(aCircle->GetRefCount(), 3);
      // A move hands the reference over: the source becomes null and the count stays at 3.
      Handle(TestShape) aMoved = std::move(aShape);
      EXPECT_TRUE(aShape.IsNull());
      EXPECT_EQ(aCircle->GetRefCount(), 3);
    }
    EXPECT_EQ(aCircle->GetRefCount(), 1);
    EXPECT_EQ(theLiveShapes, 1);

    // Assigning a handle to itself, or to another holder of the same object,
    // must neither release nor leak it.
    Handle(TestCircle)& aSame = aCircle;
    aCircle = aSame;
    EXPECT_EQ(aCircle->GetRefCount(), 1);
    // The new circle exists before the old one is released, so two are alive for a moment. The
    // assignment drops the last reference to the old one, which leaves one.
    aCircle = new TestCircle();
    EXPECT_EQ(theLiveShapes, 1);
    aCircle.Nullify();
    EXPECT_EQ(theLiveShapes, 0);
    EXPECT_TRUE(aCircle.IsNull());
  }
  EXPECT_EQ(theLiveShapes, 0);
}

TEST(StandardHandle, ObjectWithoutHandleIsDeletedDirectly)
{
  // No handle ever holds this object, so its count stays 0 and the plain delete is its only
  // release. Had a handle taken it, the handle would delete it as well. Deleting through the base
  // pointer relies on the virtual destructor.
  TestShape* aShape = new TestSquare();
  EXPECT_EQ(aShape->GetRefCount(), 0);
  delete aShape;
  EXPECT_EQ(theLiveShapes, 0);
}

TEST(StandardHandle, DownCastGivesNullForWrongKind)
{
  Handle(Standard_Transient) anAny = new TestCircle();
  Handle(TestCircle) aCircle = Handle(TestCircle)::DownCast(anAny);
  ASSERT_FALSE(aCircle.IsNull());
  EXPECT_EQ(aCircle, anAny);
  // A successful cast shares the object and adds a reference; it makes no copy.
  EXPECT_EQ(aCircle->GetRefCount(), 2);
  EXPECT_TRUE(Handle(TestSquare)::DownCast(anAny).IsNull());
  // A cast to a class between the static and the actual type succeeds as well, while a null handle
  // casts to null without an error.
  EXPECT_FALSE(Handle(TestShape)::DownCast(anAny).IsNull());
  EXPECT_TRUE(Handle(TestCircle)::DownCast(Handle(Standard_Transient)()).IsNull());
}

TEST(StandardHandle, ComparesByIdentity)
{
  // Both circles have the same radius, yet they compare unequal: only the object's identity
  // counts. Two null handles are equal even when their types differ.
  Handle(TestCircle) aFirst = new TestCircle(), aSecond = new TestCircle();
  Handle(TestShape)  aSameAsFirst = aFirst;
  EXPECT_TRUE(aFirst == aSameAsFirst);
  EXPECT_TRUE(aFirst != aSecond);
  EXPECT_TRUE(Handle(TestShape)() == Handle(TestCircle)());
  EXPECT_TRUE(aFirst->This() == aFirst);
}

TEST(StandardType, NamesAndAncestry)
{
  Handle(Standard_Transient) aCircle = new TestCircle();
  // The handle's static type is Standard_Transient, but the descriptor is that of the object's
  // actual class.
  const Handle(Standard_Type)& aType = aCircle->DynamicType();
  EXPECT_STREQ(aType->Name(), "TestCircle");
  EXPECT_EQ(aType->Size(), sizeof(TestCircle));
  EXPECT_TRUE(aType == STANDARD_TYPE(TestCircle));
  EXPECT_EQ(aType->Parent(), STANDARD_TYPE(TestShape));
  // The class itself is not counted: the three are TestShape, MMgt_TShared and Standard_Transient,
  // nearest first. The assertion stops the test before a shorter list is indexed.
  ASSERT_EQ(aType->NumberOfAncestor(), 3);
  EXPECT_STREQ(aType->Ancestors()[1]->Name(), "MMgt_TShared");
  EXPECT_STREQ(aType->Ancestors()[2]->Name(), "Standard_Transient");

  EXPECT_TRUE(aCircle->IsKind(STANDARD_TYPE(TestShape)));
  EXPECT_TRUE(aCircle->IsKind(STANDARD_TYPE(Standard_Transient)));
  EXPECT_TRUE(aCircle->IsKind("MMgt_TShared"));
  EXPECT_FALSE(aCircle->IsKind(STANDARD_TYPE(TestSquare)));
  // IsInstance accepts the exact class only, whereas IsKind also accepts each ancestor.
  EXPECT_TRUE(aCircle->IsInstance(STANDARD_TYPE(TestCircle)));
  EXPECT_FALSE(aCircle->IsInstance(STANDARD_TYPE(TestShape)));
  EXPECT_TRUE(STANDARD_TYPE(TestCircle)->SubType("TestShape"));
  // The order matters: the question is whether the receiver derives from the argument, and a shape
  // is not a circle.
  EXPECT_FALSE(STANDARD_TYPE(TestShape)->SubType(STANDARD_TYPE(TestCircle)));
}

TEST(StandardFailure, NullMessageDiffersFromEmpty)
{
  try
  {
    Standard_OutOfRange::Raise();
    // Reached only if Raise returns. FAIL then records the failure and leaves the test.
    FAIL();
  }
  catch (const Standard_Failure& aFailure)
  {
    EXPECT_EQ(aFailure.GetMessageString(), nullptr);
    EXPECT_STREQ(aFailure.DynamicType()->Name(), "Standard_OutOfRange");
  }
  try
  {
    Standard_OutOfRange::Raise("");
    FAIL();
  }
  catch (const Standard_Failure& aFailure)
  {
    ASSERT_NE(aFailure.GetMessageString(), nullptr);
    EXPECT_STREQ(aFailure.GetMessageString(), "");
  }
}

TEST(StandardFailure, RaiseThrowsTheOwnClassCatchableAsBase)
{
  EXPECT_THROW(StdFail_NotDone::Raise("not done"), StdFail_NotDone);
  // The expected class is an ancestor of the one raised, so handlers written for a whole family of
  // errors keep working.
  EXPECT_THROW(Standard_OutOfRange::Raise("x"), Standard_DomainError);
  Standard_SStream aStream;
  aStream << "index " << 7;
  try
  {
    Standard_DomainError::Raise(aStream);
  }
  catch (const Standard_Failure& aFailure)
  {
    EXPECT_STREQ(aFailure.GetMessageString(), "index 7");
    EXPECT_STREQ(aFailure.what(), "index 7");
  }

  // Throw rethrows a copy of the dynamic class through a base reference.
  Handle(Standard_Failure) anError = Standard_OutOfRange::NewInstance("kept");
  // NewInstance builds the failure without throwing it, so it can be stored and raised later.
  EXPECT_TRUE(anError->IsKind(STANDARD_TYPE(Standard_RangeError)));
  try
  {
    anError->Throw();
  }
  catch (const Standard_OutOfRange& aFailure)
  {
    EXPECT_STREQ(aFailure.GetMessageString(), "kept");
  }
  // What was thrown is a copy, so the handle is still the only holder of the original.
  EXPECT_EQ(anError->GetRefCount(), 1);
}

// Tells its type on release.
DEFINE_STANDARD_HANDLE(TestReleasedAtExit, MMgt_TShared)
class TestReleasedAtExit : public MMgt_TShared
{
public:
  // Inside this destructor body the object still counts as a TestReleasedAtExit, so DynamicType
  // names this class. The text goes to stderr because that is the stream the exit test matches.
  ~TestReleasedAtExit() override { std::fprintf(stderr, "released %s\n", DynamicType()->Name()); }
  DEFINE_STANDARD_RTTI(TestReleasedAtExit)
};
IMPLEMENT_STANDARD_RTTI(TestReleasedAtExit, MMgt_TShared)

// An object held by a static made before its type was first asked is
// released by the exit after that type's own statics: it still has its type.
TEST(StandardType, ObjectsReleasedAtExitKeepTheirType)
{
  // The block runs in a child process, so neither the static nor the exit touches the other tests.
  // std::exit is needed because it destroys statics, and that releases THE_HELD and prints the
  // expected line.
  EXPECT_EXIT(
    {
      static const Handle(TestReleasedAtExit) THE_HELD = new TestReleasedAtExit();
      EXPECT_STREQ(THE_HELD->DynamicType()->Name(), "TestReleasedAtExit");
      std::exit(0);
    },
    ::testing::ExitedWithCode(0), "released TestReleasedAtExit");
}

#include <TColStd_Array1OfReal.hxx>
#include <TColStd_Array2OfInteger.hxx>
#include <TColStd_HArray1OfInteger.hxx>
#include <TColStd_HArray2OfReal.hxx>
#include <Standard_OutOfMemory.hxx>

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <type_traits>

// gcc names the address sanitizer by a macro, clang by a feature.
#if defined(__SANITIZE_ADDRESS__)
  #define QVR_TEST_ADDRESS_SANITIZER
#elif defined(__has_feature)
  #if __has_feature(address_sanitizer)
    #define QVR_TEST_ADDRESS_SANITIZER
  #endif
#endif

namespace
{
// The message of the failure raised by theCall, "<null>" when it has none.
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
} // namespace

TEST(TCollectionArray1, BoundsAndErrors)
{
  TColStd_Array1OfReal anArray(-2, 2);
  EXPECT_EQ(anArray.Length(), 5);
  anArray.Init(1.5);
  anArray.SetValue(-2, 3.0);
  anArray(2) = 4.0;
  EXPECT_EQ(anArray.Value(-2), 3.0);
  EXPECT_EQ(anArray.Value(0), 1.5);
  EXPECT_EQ(anArray(2), 4.0);

  EXPECT_EQ(messageOf<Standard_OutOfRange>([&] { anArray.Value(3); }), "<null>");
  EXPECT_EQ(messageOf<Standard_OutOfRange>([&] { anArray.ChangeValue(-3); }), "<null>");
  EXPECT_EQ(messageOf<Standard_RangeError>([] { TColStd_Array1OfReal aBad(1, 0); }),
            "TCollection_Array1::Create");
  TColStd_Array1OfReal aSingle(7, 7);
  EXPECT_EQ(aSingle.Length(), 1);
}

TEST(TCollectionArray1, AssignCopiesByPositionAndChecksLength)
{
  TColStd_Array1OfReal aSource(1, 3), aTarget(10, 12), aShort(1, 2);
  for (int i = 1; i <= 3; ++i)
    aSource(i) = i * 10.0;
  aTarget = aSource;
  EXPECT_EQ(aTarget(10), 10.0);
  EXPECT_EQ(aTarget(12), 30.0);
  EXPECT_EQ(aTarget.Lower(), 10);
  aTarget.Assign(aTarget);
  EXPECT_EQ(aTarget(11), 20.0);
  EXPECT_EQ(messageOf<Standard_DimensionMismatch>([&] { aShort = aSource; }),
            "DimensionMismatch in Array1::Operator=");

  // An array over a caller's block reads and writes that block.
  double aBlock[3] = {1.0, 2.0, 3.0};
  {
    TColStd_Array1OfReal aView(aBlock[0], 0, 2);
    EXPECT_FALSE(aView.IsAllocated());
    aView(1) = 20.0;
  }
  EXPECT_EQ(aBlock[1], 20.0);
}

TEST(TCollectionArray2, RowOrderBoundsAndErrors)
{
  TColStd_Array2OfInteger anArray(1, 2, 0, 2);
  EXPECT_EQ(anArray.RowCount(), 2);
  EXPECT_EQ(anArray.ColumnCount(), 3);
  EXPECT_EQ(anArray.RowLength(), 3);
  EXPECT_EQ(anArray.ColLength(), 2);
  for (int r = 1; r <= 2; ++r)
    for (int c = 0; c <= 2; ++c)
      anArray(r, c) = 10 * r + c;

  // A view over the first item sees the block in row order.
  TColStd_Array2OfInteger aView(anArray(1, 0), 0, 1, 1, 3);
  EXPECT_EQ(aView(0, 3), 12);
  EXPECT_EQ(aView(1, 1), 20);

  EXPECT_EQ(messageOf<Standard_OutOfRange>([&] { anArray.Value(3, 0); }), "<null>");
  EXPECT_EQ(messageOf<Standard_OutOfRange>([&] { anArray.Value(1, -1); }), "<null>");
  EXPECT_EQ(messageOf<Standard_RangeError>([] { TColStd_Array2OfInteger a(2, 1, 1, 1); }),
            "TCollection_Array2::Create");
  EXPECT_EQ(messageOf<Standard_RangeError>([] { TColStd_Array2OfInteger a(1, 1, 0, INT_MAX); }),
            "TCollection_Array2::Create");
#if !defined(QVR_TEST_ADDRESS_SANITIZER)
  // A sanitised allocator aborts on such a request instead of refusing it.
  EXPECT_EQ(messageOf<Standard_OutOfMemory>([] {
              TColStd_Array2OfInteger a(1, 1 << 30, 1, 1 << 30);
              // Keep the allocation from being elided.
              asm volatile("" : : "g"(&a) : "memory");
            }),
            "Array2 : Allocation failed");
#endif

  TColStd_Array2OfInteger aCopy(5, 6, 5, 7), aWrong(1, 3, 1, 2);
  aCopy = anArray;
  EXPECT_EQ(aCopy(6, 7), 22);
  EXPECT_EQ(messageOf<Standard_DimensionMismatch>([&] { aWrong = anArray; }), "Array2::Operator=");
}

TEST(TCollectionHArray, SharedArraysKeepTheirNameAndForward)
{
  Handle(TColStd_HArray1OfInteger) anArray = new TColStd_HArray1OfInteger(1, 4, 0);
  anArray->SetValue(4, 9);
  EXPECT_EQ(anArray->Value(4), 9);
  EXPECT_EQ(anArray->Array1().Length(), 4);
  EXPECT_STREQ(anArray->DynamicType()->Name(), "TColStd_HArray1OfInteger");
  ASSERT_EQ(anArray->DynamicType()->NumberOfAncestor(), 2);
  EXPECT_STREQ(anArray->DynamicType()->Ancestors()[0]->Name(), "MMgt_TShared");
  Handle(Standard_Transient) anAny = anArray;
  EXPECT_FALSE(Handle(TColStd_HArray1OfInteger)::DownCast(anAny).IsNull());
  EXPECT_TRUE(Handle(TColStd_HArray2OfReal)::DownCast(anAny).IsNull());

  Handle(TColStd_HArray2OfReal) aGrid = new TColStd_HArray2OfReal(1, 2, 1, 3, 0.5);
  EXPECT_EQ(aGrid->RowLength(), 3);
  EXPECT_EQ(aGrid->ColLength(), 2);
  EXPECT_EQ(aGrid->Value(2, 3), 0.5);
  EXPECT_THROW(aGrid->Value(0, 1), Standard_OutOfRange);
}

namespace
{
// Items that count the live ones: made and destroyed one by one.
int theNbLiveItems = 0;
struct CountedItem
{
  int myValue = 3;
  CountedItem() { ++theNbLiveItems; }
  CountedItem(const CountedItem& theOther) : myValue(theOther.myValue) { ++theNbLiveItems; }
  CountedItem& operator=(const CountedItem&) = default;
  ~CountedItem() { --theNbLiveItems; }
};

// Trivially copyable items with a default value: kept in the kernel's
// blocks, and still made by their constructor.
struct MarkedItem
{
  double myValue = 7.0;
  int    myTag   = -1;
};
static_assert(std::is_trivially_copyable<MarkedItem>::value, "kept in the kernel's blocks");
} // namespace

// Items of other types are made and destroyed exactly once each; trivially
// copyable ones take their default values, and copies (of blocks beyond
// the allocator's pool too) keep every item.
TEST(TCollectionArray, ItemsAreMadeAsByNew)
{
  {
    TCollection_Array1<CountedItem> anArray(-1, 8);
    TCollection_Array2<CountedItem> aGrid(1, 3, 1, 4);
    EXPECT_EQ(theNbLiveItems, 22);
    EXPECT_EQ(anArray(8).myValue, 3);
    const TCollection_Array1<CountedItem> aCopy(anArray);
    EXPECT_EQ(theNbLiveItems, 32);
    anArray.Destroy();
    EXPECT_EQ(theNbLiveItems, 22);
  }
  EXPECT_EQ(theNbLiveItems, 0);

  TCollection_Array1<MarkedItem> aMarked(1, 5);
  TCollection_Array2<MarkedItem> aMarkedGrid(0, 1, 0, 2);
  for (const MarkedItem& anItem : aMarked)
    EXPECT_TRUE(anItem.myValue == 7.0 && anItem.myTag == -1);
  EXPECT_TRUE(aMarkedGrid(1, 2).myValue == 7.0 && aMarkedGrid(1, 2).myTag == -1);

  for (const int aLength : {3, 300000})
  {
    TCollection_Array1<MarkedItem> anArray(2, aLength + 1);
    for (int i = 2; i <= aLength + 1; ++i)
      anArray(i) = MarkedItem{0.5 * i, i};
    const TCollection_Array1<MarkedItem> aCopy(anArray);
    anArray.Destroy();
    int aNbWrong = 0;
    for (int i = 2; i <= aLength + 1; ++i)
      aNbWrong += aCopy(i).myValue == 0.5 * i && aCopy(i).myTag == i ? 0 : 1;
    EXPECT_EQ(aNbWrong, 0) << aLength;
  }
}

/*
 * Checks the one- and two-dimensional arrays with caller-chosen bounds: element access, empty
 * ranges, copying, moving and use over a block owned by the caller. Failures are compared by
 * exception type and by message, so the operation name inside the message is part of the tested
 * behaviour. The last test counts live items to show that construction and destruction balance,
 * and checks that default member values are set.
 */
#include "NCollection_TestTools.hxx"

#include <NCollection_Array1.hxx>
#include <NCollection_Array2.hxx>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

using NCollectionTest::messageOf;

TEST(NCollectionArray1, AccessOutsideBoundsNamesTheOperation)
{
  NCollection_Array1<double> anArray(-2, 2);
  ASSERT_EQ(anArray.Length(), 5);
  for (int i = -2; i <= 2; ++i)
    anArray.SetValue(i, 10.0 * i);
  anArray(0) = 0.5;
  const NCollection_Array1<double>& aConst = anArray;
  EXPECT_EQ(aConst.Value(-2), -20.0);
  EXPECT_EQ(aConst(0), 0.5);
  EXPECT_EQ(aConst.First(), -20.0);
  EXPECT_EQ(aConst.Last(), 20.0);

  // The texts show which accessor does the checking: SetValue and the non-const call operator
  // report ChangeValue, while the const call operator reports Value. Reading through aConst is
  // what selects the const overloads.
  const struct
  {
    const char*           what;
    std::function<void()> call;
    const char*           text;
  } aCases[] = {
    {"Value above", [&] { aConst.Value(3); }, "NCollection_Array1::Value"},
    {"Value below", [&] { aConst.Value(-3); }, "NCollection_Array1::Value"},
    {"const call operator", [&] { aConst(3); }, "NCollection_Array1::Value"},
    {"ChangeValue above", [&] { anArray.ChangeValue(3); }, "NCollection_Array1::ChangeValue"},
    {"SetValue below", [&] { anArray.SetValue(-3, 1.0); }, "NCollection_Array1::ChangeValue"},
    {"call operator", [&] { anArray(3) = 1.0; }, "NCollection_Array1::ChangeValue"},
  };
  for (const auto& aCase : aCases)
    EXPECT_EQ(messageOf<Standard_OutOfRange>(aCase.call), aCase.text) << aCase.what;

  // Bounds 1 to -1 would give a length of -1 - 1 + 1 = -1, which is refused at construction.
  EXPECT_EQ(messageOf<Standard_RangeError>([] { NCollection_Array1<int> aBad(1, -1); }),
            "NCollection_Array1::Create");
}

TEST(NCollectionArray1, EmptyArrays)
{
  NCollection_Array1<int> aDefault;
  EXPECT_TRUE(aDefault.IsEmpty());
  EXPECT_EQ(aDefault.Length(), 0);
  EXPECT_EQ(aDefault.Lower(), 1);
  EXPECT_EQ(aDefault.Upper(), 0);
  EXPECT_EQ(aDefault.begin(), aDefault.end());
  EXPECT_EQ(messageOf<Standard_OutOfRange>([&] { aDefault.ChangeValue(1); }), "NCollection_Array1::ChangeValue");

  // Upper = Lower - 1 is an empty array, not an error.
  NCollection_Array1<int> anEmpty(5, 4);
  EXPECT_EQ(anEmpty.Length(), 0);
  // First on an empty array fails under the name of Value.
  EXPECT_EQ(messageOf<Standard_OutOfRange>([&] { anEmpty.First(); }), "NCollection_Array1::Value");
  NCollection_Array1<int> aCopy(anEmpty);
  EXPECT_TRUE(aCopy.IsEmpty());
}

TEST(NCollectionArray1, AssignCopyAndCallerBlock)
{
  NCollection_Array1<int> aSource(1, 3), aTarget(10, 12), aShort(1, 2);
  for (int i = 1; i <= 3; ++i)
    aSource(i) = i * i;
  // Items are matched by position, not by index: aSource(1) goes to aTarget(10) and aSource(3) to
  // aTarget(12). Only the lengths have to agree, and the target keeps its own bounds.
  aTarget.Assign(aSource);
  EXPECT_EQ(aTarget(10), 1);
  EXPECT_EQ(aTarget(12), 9);
  EXPECT_EQ(aTarget.Lower(), 10);
  EXPECT_EQ(messageOf<Standard_DimensionMismatch>([&] { aShort = aSource; }), "NCollection_Array1::Assign");

  NCollection_Array1<int> aCopy(aSource);
  // Writing to the copy must not show in the source, so the copy has storage of its own.
  aCopy(2) = -1;
  EXPECT_EQ(aSource(2), 4);

  // Over the caller's block: writes reach it, nothing is released.
  int aBlock[4] = {0, 0, 0, 0};
  {
    // The array takes the first item by reference and treats it as the start of four consecutive
    // integers, so the block must be that long and outlive the view.
    NCollection_Array1<int> aView(aBlock[0], 0, 3);
    EXPECT_FALSE(aView.IsDeletable());
    aView(3) = 7;
    EXPECT_EQ(messageOf<Standard_OutOfRange>([&] { aView(4) = 1; }), "NCollection_Array1::ChangeValue");
  }
  EXPECT_EQ(aBlock[3], 7);

  NCollection_Array1<int> aMoved(std::move(aCopy));
  EXPECT_EQ(aMoved(2), -1);
  // Reading aCopy after the move is deliberate: the moved-from array must be empty.
  EXPECT_TRUE(aCopy.IsEmpty());
}

TEST(NCollectionArray2, RowMajorStorageBoundsAndTexts)
{
  // Two rows (0..1) of three columns (-1..1), over a caller's block so the
  // storage order can be read directly.
  int aBlock[6] = {};
  NCollection_Array2<int> aView(aBlock[0], 0, 1, -1, 1);
  for (int r = 0; r <= 1; ++r)
    for (int c = -1; c <= 1; ++c)
      aView.SetValue(r, c, 10 * r + c);
  // An item lies at r * 3 + (c + 1). Row 1, column -1 is therefore at offset 3 and holds 10 - 1 =
  // 9.
  const int anExpected[6] = {-1, 0, 1, 9, 10, 11};
  for (int i = 0; i < 6; ++i)
    EXPECT_EQ(aBlock[i], anExpected[i]) << i;

  EXPECT_EQ(aView.NbRows(), 2);
  // ColLength is the length of a column, hence the number of rows; RowLength is likewise the
  // number of columns.
  EXPECT_EQ(aView.ColLength(), 2);
  EXPECT_EQ(aView.NbColumns(), 3);
  EXPECT_EQ(aView.RowLength(), 3);
  EXPECT_EQ(aView.LowerCol(), -1);
  EXPECT_EQ(aView.UpperRow(), 1);
  EXPECT_EQ(aView.Size(), 6);

  const NCollection_Array2<int>& aConst = aView;
  EXPECT_EQ(messageOf<Standard_OutOfRange>([&] { aConst.Value(2, 0); }), "NCollection_Array2::Value");
  EXPECT_EQ(messageOf<Standard_OutOfRange>([&] { aConst(0, 2); }), "NCollection_Array2::Value");
  EXPECT_EQ(messageOf<Standard_OutOfRange>([&] { aView.ChangeValue(-1, 0); }), "NCollection_Array2::ChangeValue");
  EXPECT_EQ(messageOf<Standard_OutOfRange>([&] { aView(0, -2) = 1; }), "NCollection_Array2::ChangeValue");

  EXPECT_EQ(messageOf<Standard_RangeError>([] { NCollection_Array2<int> aBad(1, 2, 3, 1); }),
            "NCollection_Array2::Create");
  NCollection_Array2<int> aNoColumn(1, 2, 1, 0);
  EXPECT_TRUE(aNoColumn.IsEmpty());

  NCollection_Array2<int> anOwned(5, 6, 0, 2);
  anOwned.Assign(aView);
  // Position again decides: row 6, column 2 is the last item, copied from row 1, column 1 of the
  // view.
  EXPECT_EQ(anOwned(6, 2), 11);
  // Three rows of two hold six items, as the view does, yet the assignment is refused because rows
  // and columns must each agree.
  NCollection_Array2<int> aTransposed(0, 2, 0, 1);
  EXPECT_EQ(messageOf<Standard_DimensionMismatch>([&] { aTransposed = aView; }), "NCollection_Array2::Assign");
}

namespace
{
// Constructions minus destructions; it returns to zero only if every item made was also destroyed.
int theNbLiveItems = 0;
struct CountedItem
{
  CountedItem() { ++theNbLiveItems; }
  CountedItem(const CountedItem&) { ++theNbLiveItems; }
  // Assignment leaves the counter alone because it neither makes nor destroys an item.
  CountedItem& operator=(const CountedItem&) = default;
  ~CountedItem() { --theNbLiveItems; }
};

// Trivially copyable, yet its default constructor has work to do: storage left as allocated would
// not hold 7.
struct MarkedItem
{
  double myValue = 7.0;
};
static_assert(std::is_trivially_copyable<MarkedItem>::value, "kept in the kernel's blocks");
} // namespace

// Items of other types are made and destroyed once each, also through a
// move that releases the target's own; trivially copyable ones take their
// default values.
TEST(NCollectionArray, ItemsAreMadeAsByNew)
{
  {
    NCollection_Array1<CountedItem> anArray(1, 6), anOther(0, 1);
    NCollection_Array2<CountedItem> aGrid(1, 2, 1, 5);
    // 6 + 2 items in the two arrays and 2 * 5 in the grid.
    EXPECT_EQ(theNbLiveItems, 18);
    anOther = std::move(anArray);
    // The target's own two items are destroyed and the six others change owner without being
    // copied: 18 - 2 = 16. Unlike copy assignment, the move accepts different lengths.
    EXPECT_EQ(theNbLiveItems, 16);
    const NCollection_Array2<CountedItem> aCopy(aGrid);
    // The copied grid makes ten more items.
    EXPECT_EQ(theNbLiveItems, 26);
  }
  EXPECT_EQ(theNbLiveItems, 0);

  NCollection_Array1<MarkedItem> anArray(1, 4);
  NCollection_Array2<MarkedItem> aGrid(1, 2, 1, 2);
  EXPECT_EQ(anArray(4).myValue, 7.0);
  EXPECT_EQ(aGrid(2, 2).myValue, 7.0);
}

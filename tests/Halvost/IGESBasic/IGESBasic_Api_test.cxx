// The entity classes by program: forms of the groups, list sizes, argument
// errors of Init; the nested array containers.
#include <IGESBasic_Array1OfLineFontEntity.hxx>
#include <IGESBasic_ExternalRefFileIndex.hxx>
#include <IGESBasic_ExternalRefFileName.hxx>
#include <IGESBasic_ExternalReferenceFile.hxx>
#include <IGESBasic_Group.hxx>
#include <IGESBasic_HArray1OfHArray1OfIGESEntity.hxx>
#include <IGESBasic_HArray1OfHArray1OfInteger.hxx>
#include <IGESBasic_HArray1OfHArray1OfReal.hxx>
#include <IGESBasic_HArray1OfHArray1OfXY.hxx>
#include <IGESBasic_HArray1OfHArray1OfXYZ.hxx>
#include <IGESBasic_HArray1OfLineFontEntity.hxx>
#include <IGESBasic_HArray2OfHArray1OfReal.hxx>
#include <IGESBasic_Name.hxx>
#include <IGESBasic_SingleParent.hxx>
#include <IGESBasic_SubfigureDef.hxx>
#include <Standard_DimensionMismatch.hxx>
#include <Standard_OutOfRange.hxx>
#include <Standard_RangeError.hxx>

#include <gtest/gtest.h>

#include <string>

namespace
{
// Runs the function and turns the outcome into a string, so that one comparison covers both the
// exception type and its message. An exception derived from TheExc is caught as well; one of an
// unrelated type passes through and fails the test.
template <class TheExc, class TheFunc>
std::string raised(TheFunc&& theFunc)
{
  try
  {
    theFunc();
  }
  catch (const TheExc& theExc)
  {
    // A null message becomes <null>, since a std::string must not be built from a null pointer.
    // Many range errors below carry no message and are expected in this form.
    return theExc.GetMessageString() == nullptr ? "<null>" : theExc.GetMessageString();
  }
  // Reached only when the function returns normally; the text differs from <null>, so a missing
  // exception is not mistaken for one without a message.
  return "<nothing raised>";
}

Handle(IGESData_HArray1OfIGESEntity) members(const Standard_Integer theLower, const Standard_Integer theUpper)
{
  // The elements are null handles. The tests that use this list look at its bounds and length, not
  // at its members.
  return new IGESData_HArray1OfIGESEntity(theLower, theUpper);
}

// A line font without data of its own. The array tests tell its objects apart by their handles
// alone.
DEFINE_STANDARD_HANDLE(TestFont, IGESData_LineFontEntity)
class TestFont : public IGESData_LineFontEntity
{
public:
  DEFINE_STANDARD_RTTI(TestFont)
};
IMPLEMENT_STANDARD_RTTI(TestFont, IGESData_LineFontEntity)
} // namespace

TEST(IGESBasic_Api, GroupFormChanges)
{
  // Two independent properties make up the form: 1 is neither, 7 is without back pointers, 14 is
  // ordered, and 15 is both. Each call switches one property and keeps the other, as in 7 to 15 or
  // 15 to 14. The user form 9 stays 9, and setting a property to the value it has changes nothing.
  const struct
  {
    int  myBefore;
    bool myOrdered; // else SetWithoutBackP
    bool myMode;
    int  myAfter;
  } aCases[] = {{1, true, true, 14},   {7, true, true, 15},   {14, true, false, 1}, {15, true, false, 7},
                {9, true, true, 9},    {14, true, true, 14},  {1, true, false, 1},  {1, false, true, 7},
                {14, false, true, 15}, {7, false, false, 1},  {15, false, false, 14}, {9, false, false, 9},
                {7, false, true, 7}};
  for (const auto& aCase : aCases)
  {
    Handle(IGESBasic_Group) aGroup = new IGESBasic_Group();
    // Reach the form before through the operations themselves.
    if (aCase.myBefore == 7 || aCase.myBefore == 15)
      aGroup->SetWithoutBackP(Standard_True);
    // For 15 both calls are made in turn: 1 becomes 7, then 15.
    if (aCase.myBefore == 14 || aCase.myBefore == 15)
      aGroup->SetOrdered(Standard_True);
    if (aCase.myBefore == 9)
      aGroup->SetUser(5001, 9);
    // Confirms that the preparation reached the form of the case; otherwise the result below would
    // say nothing about the change being tested.
    ASSERT_EQ(aCase.myBefore, aGroup->FormNumber());
    if (aCase.myOrdered)
      aGroup->SetOrdered(aCase.myMode);
    else
      aGroup->SetWithoutBackP(aCase.myMode);
    EXPECT_EQ(aCase.myAfter, aGroup->FormNumber()) << aCase.myBefore << (aCase.myOrdered ? " ordered " : " backp ")
                                                   << aCase.myMode;
    // Forms above 7 count as ordered, which takes in the user form 9 along with 14 and 15. The
    // back pointer test names its two forms, so 9 does not count as one without them.
    EXPECT_EQ(aCase.myAfter > 7, static_cast<bool>(aGroup->IsOrdered()));
    EXPECT_EQ(aCase.myAfter == 7 || aCase.myAfter == 15, static_cast<bool>(aGroup->IsWithoutBackP()));
  }
}

TEST(IGESBasic_Api, GroupUserTypeAndInit)
{
  Handle(IGESBasic_Group) aGroup = new IGESBasic_Group();
  // Type 5000 is refused while 5001 is accepted below. The refused call must leave the type 402
  // and the form 1 untouched.
  EXPECT_EQ("IGESBasic_Group::SetUser", raised<Standard_OutOfRange>([&] { aGroup->SetUser(5000, 3); }));
  EXPECT_EQ(402, aGroup->TypeNumber());
  EXPECT_EQ(1, aGroup->FormNumber());
  aGroup->SetUser(5001, 12);
  EXPECT_TRUE(aGroup->IsOrdered());
  // After the user type with form 0, an Init with a list from 1 has to end at type 402 and form 1
  // again.
  aGroup->SetUser(5001, 0);
  aGroup->Init(members(1, 2));
  EXPECT_EQ(402, aGroup->TypeNumber());
  EXPECT_EQ(1, aGroup->FormNumber());

  const Handle(IGESData_HArray1OfIGESEntity) aList = members(1, 3);
  aGroup->Init(aList);
  // Bounds 0 to 2 hold three members like the list before; the lower bound is the reason for the
  // refusal.
  EXPECT_EQ("IGESBasic_Group : Init", raised<Standard_DimensionMismatch>([&] { aGroup->Init(members(0, 2)); }));
  EXPECT_EQ(3, aGroup->NbEntities());
  EXPECT_EQ("<null>", raised<Standard_OutOfRange>([&] { aGroup->Entity(4); }));
  EXPECT_EQ("<null>", raised<Standard_OutOfRange>([&] { aGroup->SetValue(0, nullptr); }));
  // A null list is accepted and means an empty group: the count is 0, and index 1 raises an
  // exception instead of reaching through the null handle.
  aGroup->Init(nullptr);
  EXPECT_EQ(0, aGroup->NbEntities());
  EXPECT_EQ("<null>", raised<Standard_OutOfRange>([&] { aGroup->Value(1); }));
}

TEST(IGESBasic_Api, GroupResize)
{
  // Three separate objects, so that the handle comparisons after each resize show which member
  // stands where.
  Handle(IGESData_IGESEntity) anEnts[3] = {new IGESBasic_Name(), new IGESBasic_Name(), new IGESBasic_Name()};
  Handle(IGESBasic_Group)     aGroup    = new IGESBasic_Group(3);
  for (int i = 0; i < 3; ++i)
    aGroup->SetValue(i + 1, anEnts[i]);
  // Zero, a negative size and the present size all leave the group as it is; the count is still 3
  // afterwards.
  aGroup->SetNb(0);
  aGroup->SetNb(-1);
  aGroup->SetNb(3);
  ASSERT_EQ(3, aGroup->NbEntities());
  // Growing from 3 to 5 keeps members 1 to 3 in their places and leaves the new places 4 and 5
  // null.
  aGroup->SetNb(5);
  ASSERT_EQ(5, aGroup->NbEntities());
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(anEnts[i], aGroup->Entity(i + 1));
  EXPECT_TRUE(aGroup->Entity(4).IsNull());
  EXPECT_TRUE(aGroup->Entity(5).IsNull());
  // Shrinking cuts from the end: members 1 and 2 remain and the third is dropped, along with the
  // two empty places.
  aGroup->SetNb(2);
  ASSERT_EQ(2, aGroup->NbEntities());
  EXPECT_EQ(anEnts[1], aGroup->Entity(2));

  Handle(IGESBasic_Group) anEmpty = new IGESBasic_Group();
  // A group that never had a list can be given a size as well.
  anEmpty->SetNb(2);
  EXPECT_EQ(2, anEmpty->NbEntities());
  // Size 0 must be accepted by the constructor, although an array from 1 to 0 cannot be built.
  EXPECT_EQ(0, Handle(IGESBasic_Group)(new IGESBasic_Group(0))->NbEntities());
}

TEST(IGESBasic_Api, InitRefusesListsNotFromOne)
{
  Handle(IGESBasic_SingleParent) aParent = new IGESBasic_SingleParent();
  EXPECT_EQ("IGESBasic_SingleParent : Init",
            raised<Standard_DimensionMismatch>([&] { aParent->Init(1, nullptr, members(0, 1)); }));
  // The type number is still 0, so the bounds are checked before Init sets the type; a refused
  // call does not leave a half-initialised entity.
  EXPECT_EQ(0, aParent->TypeNumber());
  Handle(IGESBasic_SubfigureDef) aDef = new IGESBasic_SubfigureDef();
  EXPECT_EQ("IGESBasic_SubfigureDef : Init", raised<Standard_DimensionMismatch>([&] { aDef->Init(1, nullptr, members(2, 3)); }));
  // The refused list was not stored, so there is no member 1.
  EXPECT_EQ("<null>", raised<Standard_OutOfRange>([&] { aDef->AssociatedEntity(1); }));

  Handle(IGESBasic_ExternalRefFileIndex) anIndex = new IGESBasic_ExternalRefFileIndex();
  // Three reasons for a refusal follow: 3 names against 2 entities, two lists of equal length that
  // both start at 0, and no names at all beside one entity.
  EXPECT_EQ("IGESBasic_ExternalRefFileIndex: Init", raised<Standard_DimensionMismatch>([&] {
              anIndex->Init(new Interface_HArray1OfHAsciiString(1, 3), members(1, 2));
            }));
  EXPECT_EQ("IGESBasic_ExternalRefFileIndex: Init", raised<Standard_DimensionMismatch>([&] {
              anIndex->Init(new Interface_HArray1OfHAsciiString(0, 1), members(0, 1));
            }));
  EXPECT_EQ("IGESBasic_ExternalRefFileIndex: Init", raised<Standard_DimensionMismatch>([&] {
              anIndex->Init(Handle(Interface_HArray1OfHAsciiString)(), members(1, 1));
            }));
  EXPECT_EQ(0, anIndex->TypeNumber());
  Handle(IGESBasic_ExternalReferenceFile) aList = new IGESBasic_ExternalReferenceFile();
  // Bounds 0 to 0 hold a single name, so again the start alone is at fault.
  EXPECT_EQ("IGESBasic_ExternalReferenceFile : Init",
            raised<Standard_DimensionMismatch>([&] { aList->Init(new Interface_HArray1OfHAsciiString(0, 0)); }));
}

TEST(IGESBasic_Api, FileNameFormFollowsTheDirectory)
{
  Handle(IGESBasic_ExternalRefFileName) aRef = new IGESBasic_ExternalRefFileName();
  aRef->SetForEntity(Standard_True);
  const Handle(TCollection_HAsciiString) aFile = new TCollection_HAsciiString("f");
  // The mode was set before Init, and the form 2 expected below shows that Init keeps it. The
  // second text may be null.
  aRef->Init(aFile, nullptr);
  EXPECT_EQ(416, aRef->TypeNumber());
  EXPECT_EQ(2, aRef->FormNumber());
  // The form follows the switch after Init too, from 2 to 0, and the file name stays the same text
  // object.
  aRef->SetForEntity(Standard_False);
  EXPECT_EQ(0, aRef->FormNumber());
  EXPECT_EQ(aFile, aRef->FileId());
}

TEST(IGESBasic_Arrays, ArraysOfArrays)
{
  // Bounds may be negative: -2 to 2 makes 5 places, which start as null handles.
  Handle(IGESBasic_HArray1OfHArray1OfReal) aReals = new IGESBasic_HArray1OfHArray1OfReal(-2, 2);
  EXPECT_EQ(5, aReals->Length());
  EXPECT_TRUE(aReals->Value(-2).IsNull());
  const Handle(TColStd_HArray1OfReal) anItem = new TColStd_HArray1OfReal(1, 2);
  aReals->SetValue(-2, anItem);
  EXPECT_EQ(anItem, aReals->Value(-2));
  // The outer array holds handles, so a place can be emptied again by storing null.
  aReals->SetValue(-2, nullptr);
  EXPECT_TRUE(aReals->Value(-2).IsNull());
  EXPECT_EQ("<null>", raised<Standard_OutOfRange>([&] { aReals->Value(3); }));
  // Bounds 2 to 1 mean length 0, which is refused with a message, unlike the index errors that
  // carry none.
  EXPECT_EQ("TCollection_Array1::Create",
            raised<Standard_RangeError>([] { new IGESBasic_HArray1OfHArray1OfInteger(2, 1); }));

  Handle(IGESBasic_HArray1OfHArray1OfIGESEntity) anEnts = new IGESBasic_HArray1OfHArray1OfIGESEntity(3, 3);
  EXPECT_EQ(1, anEnts->Length());
  EXPECT_TRUE(anEnts->Value(3).IsNull());
  Handle(IGESBasic_HArray1OfHArray1OfXYZ) aXYZ = new IGESBasic_HArray1OfHArray1OfXYZ(1, 1);
  // The inner array has its own bounds: four points sit in the single place of the outer one.
  aXYZ->SetValue(1, new TColgp_HArray1OfXYZ(1, 4));
  EXPECT_EQ(4, aXYZ->Value(1)->Length());
  Handle(IGESBasic_HArray1OfHArray1OfXY) aXY = new IGESBasic_HArray1OfHArray1OfXY(0, 1);
  EXPECT_TRUE(aXY->Value(1).IsNull());
  EXPECT_STREQ("IGESBasic_HArray1OfHArray1OfXY", aXY->DynamicType()->Name());
  // The class must be known to the type system under its own name and as a shared object, so that
  // handles can manage it.
  EXPECT_TRUE(aXY->IsKind(STANDARD_TYPE(MMgt_TShared)));
}

TEST(IGESBasic_Arrays, LineFontsAndTwoIndexArrays)
{
  const Handle(IGESData_LineFontEntity) aFonts[4] = {new TestFont(), new TestFont(), new TestFont(), new TestFont()};
  IGESBasic_Array1OfLineFontEntity      aSource(0, 3);
  for (int i = 0; i < 4; ++i)
    aSource.SetValue(i, aFonts[i]);
  IGESBasic_Array1OfLineFontEntity aTarget(1, 4);
  // Assign goes by position and not by index: source places 0 to 3 land in target places 1 to 4.
  // Only the lengths have to agree, so the target of three below is refused.
  aTarget.Assign(aSource);
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(aFonts[i], aTarget.Value(i + 1));
  IGESBasic_Array1OfLineFontEntity aShort(1, 3);
  EXPECT_EQ("DimensionMismatch in Array1::Operator=", raised<Standard_DimensionMismatch>([&] { aShort.Assign(aSource); }));
  Handle(IGESBasic_HArray1OfLineFontEntity) aHandled = new IGESBasic_HArray1OfLineFontEntity(1, 2);
  aHandled->Init(aFonts[2]);
  EXPECT_EQ(aFonts[2], aHandled->Value(2));

  IGESBasic_Array2OfHArray1OfReal aGrid(1, 2, 1, 3);
  // ColLength is the length of a column, hence the number of rows, 2; RowLength is the number of
  // columns, 3.
  EXPECT_EQ(2, aGrid.ColLength());
  EXPECT_EQ(3, aGrid.RowLength());
  const Handle(TColStd_HArray1OfReal) anItem = new TColStd_HArray1OfReal(1, 1);
  aGrid.SetValue(2, 1, anItem);
  // Element (2, 1) is the fourth in storage order.
  EXPECT_EQ(anItem, (&aGrid.Value(1, 1))[3]);
  IGESBasic_Array2OfHArray1OfReal aTransposed(1, 3, 1, 2);
  // Both grids have six places; the refusal comes from the shape, 3 by 2 against 2 by 3, not from
  // the total.
  EXPECT_EQ("Array2::Operator=", raised<Standard_DimensionMismatch>([&] { aTransposed.Assign(aGrid); }));
  Handle(IGESBasic_HArray2OfHArray1OfReal) aHandled2 = new IGESBasic_HArray2OfHArray1OfReal(1, 2, 1, 3);
  EXPECT_TRUE(aHandled2->Value(2, 3).IsNull());
  // Row 3 lies beyond the upper row 2, while column 1 is valid, so the row index alone must raise
  // the exception.
  EXPECT_EQ("<null>", raised<Standard_OutOfRange>([&] { aHandled2->Value(3, 1); }));
}

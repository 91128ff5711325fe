// The cases of the dimensions, properties, geometry links, centre lines,
// sections and witness lines in the package's table: type numbers, the
// classes that reading makes for each type and form, and which cases have a
// correction.
#include "IGESDimen_DimenKit.hxx"

#include <IGESDimen_AngularDimension.hxx>
#include <IGESDimen_BasicDimension.hxx>
#include <IGESDimen_CenterLine.hxx>
#include <IGESDimen_CurveDimension.hxx>
#include <IGESDimen_DiameterDimension.hxx>
#include <IGESDimen_DimensionDisplayData.hxx>
#include <IGESDimen_DimensionTolerance.hxx>
#include <IGESDimen_DimensionUnits.hxx>
#include <IGESDimen_DimensionedGeometry.hxx>
#include <IGESDimen_FlagNote.hxx>
#include <IGESDimen_GeneralModule.hxx>
#include <IGESDimen_LinearDimension.hxx>
#include <IGESDimen_NewDimensionedGeometry.hxx>
#include <IGESDimen_OrdinateDimension.hxx>
#include <IGESDimen_PointDimension.hxx>
#include <IGESDimen_RadiusDimension.hxx>
#include <IGESDimen_Section.hxx>
#include <IGESDimen_SectionedArea.hxx>
#include <IGESDimen_ToolTable.hxx>
#include <IGESDimen_WitnessLine.hxx>

#include <gtest/gtest.h>

using namespace IGESDimenKit;

namespace
{
// The case numbers link the protocol, the general module and the tool table. A class with a wrong
// number would be handled by the code of another class.
TEST(IGESDimenCases, EveryClassHasItsCase)
{
  const Handle(IGESData_Protocol)             aProtocol = Protocol();
  // Eighteen classes are listed here. The numbers 11 to 14 and 17 are left out, but the loop after
  // the types still wants them in the table, as it runs through all the numbers from 1 to 23.
  const std::pair<Handle(Standard_Type), int> aTypes[]  = {
     {STANDARD_TYPE(IGESDimen_AngularDimension), 1},    {STANDARD_TYPE(IGESDimen_BasicDimension), 2},
     {STANDARD_TYPE(IGESDimen_CenterLine), 3},          {STANDARD_TYPE(IGESDimen_CurveDimension), 4},
     {STANDARD_TYPE(IGESDimen_DiameterDimension), 5},   {STANDARD_TYPE(IGESDimen_DimensionDisplayData), 6},
     {STANDARD_TYPE(IGESDimen_DimensionTolerance), 7},  {STANDARD_TYPE(IGESDimen_DimensionUnits), 8},
     {STANDARD_TYPE(IGESDimen_DimensionedGeometry), 9}, {STANDARD_TYPE(IGESDimen_FlagNote), 10},
     {STANDARD_TYPE(IGESDimen_LinearDimension), 15},    {STANDARD_TYPE(IGESDimen_NewDimensionedGeometry), 16},
     {STANDARD_TYPE(IGESDimen_OrdinateDimension), 18},  {STANDARD_TYPE(IGESDimen_PointDimension), 19},
     {STANDARD_TYPE(IGESDimen_RadiusDimension), 20},    {STANDARD_TYPE(IGESDimen_Section), 21},
     {STANDARD_TYPE(IGESDimen_SectionedArea), 22},      {STANDARD_TYPE(IGESDimen_WitnessLine), 23},
  };
  for (const auto& aType : aTypes)
    EXPECT_EQ(aType.second, aProtocol->TypeNumber(aType.first)) << aType.first->Name();
  for (int aCN = 1; aCN <= 23; ++aCN)
    EXPECT_TRUE(IGESDimen_ToolTable::IsCase(aCN)) << aCN;

  // Only the nine cases with a correction have one.
  for (int aCN = 1; aCN <= 23; ++aCN)
  {
    // Both directions are tested: a case in this list without a correction fails, and so does a
    // correction on a case outside it.
    const bool anExpected =
      aCN == 2 || aCN == 3 || aCN == 6 || aCN == 7 || aCN == 8 || aCN == 9 || aCN == 16 || aCN == 21 || aCN == 23;
    EXPECT_EQ(anExpected, IGESDimen_ToolTable::HasOwnCorrect(aCN)) << aCN;
  }

  // The handle starts null and NewVoid fills it, so the cast below shows which class case 23
  // makes.
  Handle(Standard_Transient) anEnt;
  ASSERT_TRUE(IGESDimen_GeneralModule().NewVoid(23, anEnt));
  const Handle(IGESDimen_WitnessLine) aLine = Handle(IGESDimen_WitnessLine)::DownCast(anEnt);
  ASSERT_FALSE(aLine.IsNull());
  EXPECT_EQ(0, aLine->TypeNumber());
  // The points must be countable before the line is initialised: a new entity has no list yet and
  // answers 0.
  EXPECT_EQ(0, aLine->NbPoints());
}

// Each type and form read from a file gives the class of its case.
TEST(IGESDimenCases, ReadingMakesTheClassOfTheTypeAndForm)
{
  // The records follow the order of aNames. Several types are told apart by form alone: 406 with
  // forms 28 to 31, 402 with 13 and 21, and the point records of type 106 with 20, 38 and 40. The
  // fields are mostly zero, since only the class made matters here and not the geometry.
  const Handle(IGESData_IGESModel) aModel = ReadModel({
    entity(202, 0, "202,0,0,0,0.,0.,0.,0,0;"),
    entity(406, 31, "406,8,0.,0.,0.,0.,0.,0.,0.,0.;"),
    Points(20, "106,1,2,0.,0.,0.,0.,0.;"),
    entity(204, 0, "204,0,0,0,0,0,0,0;"),
    entity(206, 0, "206,0,0,0,0.,0.;"),
    entity(406, 30, "406,14,0,0,1,,0,0.,0,0,0,0,0.,0;"),
    entity(406, 29, "406,8,0,1,1,0.,0.,0,0,0;"),
    entity(406, 28, "406,6,0,0,1,,0,0;"),
    entity(402, 13, "402,1,0,0;"),
    entity(208, 0, "208,0.,0.,0.,0.,0,0;"),
    entity(216, 0, "216,0,0,0,0,0;"),
    entity(402, 21, "402,1,0,0,0,0.;"),
    entity(218, 0, "218,0,0;"),
    entity(220, 0, "220,0,0;"),
    entity(222, 0, "222,0,0,0.,0.;"),
    Points(38, "106,1,2,0.,0.,0.,0.,0.;"),
    entity(230, 1, "230,0,0,0.,0.,0.,0.,0.,0;"),
    Points(40, "106,1,3,0.,0.,0.,0.,0.,0.,0.;"),
  });
  ASSERT_FALSE(aModel.IsNull());
  // Name i - 1 belongs to entity i, so a record added above needs its name at the same place here.
  const char* const aNames[] = {"IGESDimen_AngularDimension",    "IGESDimen_BasicDimension",
                                "IGESDimen_CenterLine",          "IGESDimen_CurveDimension",
                                "IGESDimen_DiameterDimension",   "IGESDimen_DimensionDisplayData",
                                "IGESDimen_DimensionTolerance",  "IGESDimen_DimensionUnits",
                                "IGESDimen_DimensionedGeometry", "IGESDimen_FlagNote",
                                "IGESDimen_LinearDimension",     "IGESDimen_NewDimensionedGeometry",
                                "IGESDimen_OrdinateDimension",   "IGESDimen_PointDimension",
                                "IGESDimen_RadiusDimension",     "IGESDimen_Section",
                                "IGESDimen_SectionedArea",       "IGESDimen_WitnessLine"};
  // The number is asserted first because the loops index both the model and the names up to 18. A
  // lost entity would otherwise shift or overrun them.
  ASSERT_EQ(18, aModel->NbEntities());
  // DynamicType gives the actual class of the entity and not that of the handle. EXPECT_STREQ
  // compares the characters of the names, where EXPECT_EQ would compare the pointers.
  for (int i = 1; i <= 18; ++i)
    EXPECT_STREQ(aNames[i - 1], aModel->Value(i)->DynamicType()->Name()) << i;
  // This runs in a loop of its own, after all the classes have been compared, so a wrong class is
  // reported by its name before the entity is used further.
  for (int i = 1; i <= 18; ++i)
    RunEverything(aModel, i);
}
} // namespace

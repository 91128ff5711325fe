// Units data: units read, written back in order, copied and dumped; a
// list without units.
#include "IGESDefs_TestKit.hxx"

#include <IGESDefs_GenericData.hxx>
#include <IGESDefs_TabularData.hxx>
#include <IGESDefs_UnitsData.hxx>
#include <Standard_DimensionMismatch.hxx>
#include <Standard_OutOfRange.hxx>

using namespace IGESDefsTest;

TEST(IGESDefs_UnitsData, ReadsUnitsAndWritesThemBack)
{
  const char* const                aParams = "316,2,4HTYPE,2HMM,1.,6HLENGTH,2HIN,25.4;";
  // The first record has two groups of type, value and scale factor, where 4HTYPE is a string of 4
  // characters. The second has a count of 0 and nothing after it.
  const Handle(IGESData_IGESModel) aModel  = ReadDefs({entity(316, 0, aParams), entity(316, 0, "316,0;")});
  ASSERT_FALSE(aModel.IsNull());
  EXPECT_TRUE(ReadKeys(aModel, 1).empty());
  const Handle(IGESDefs_UnitsData) aUnits = entityOf<IGESDefs_UnitsData>(aModel, 1);
  ASSERT_FALSE(aUnits.IsNull());
  ASSERT_EQ(2, aUnits->NbUnits());
  EXPECT_EQ("LENGTH", std::string(aUnits->UnitType(2)->ToCString()));
  EXPECT_EQ("IN", std::string(aUnits->UnitValue(2)->ToCString()));
  EXPECT_DOUBLE_EQ(25.4, aUnits->ScaleFactor(2));
  EXPECT_THROW(aUnits->ScaleFactor(3), Standard_OutOfRange);

  // A count of 0 is reported as a fail, but the entity stays in the model with no units, so the
  // calls that follow must cope with missing lists.
  EXPECT_TRUE(Has(ReadKeys(aModel, 2), "Number of Units: Less than or Equal or zero"));
  EXPECT_EQ(0, entityOf<IGESDefs_UnitsData>(aModel, 2)->NbUnits());
  // The second entity failed to read, so the models are written and copied from a fresh one. The
  // text 316,0; then comes from the entity itself and not from its kept record.
  const Handle(IGESData_IGESModel) aFresh   = Fresh(aModel);
  const std::map<int, std::string> aWritten = Written(aFresh);
  EXPECT_EQ(aParams, aWritten.at(1));
  EXPECT_EQ("316,0;", aWritten.at(3));
  expectCopyWritesAlike(aFresh);

  const std::string aLevel5 = DumpDefs(aModel, 1, 5);
  EXPECT_NE(std::string::npos, aLevel5.find("Scale Factor : \n (Count : 2)\nDetails of the Units\n"
                                            "[1] Type  : \"TYPE\"\n     Value : \"MM\"\n     ScaleFactor: 1\n"
                                            "[2] Type  : \"LENGTH\"\n"));
  EXPECT_NE(std::string::npos, DumpDefs(aModel, 1, 4).find(" (Count : 2) [content : ask level > 4]\n"));
  EXPECT_EQ(std::string::npos, DumpDefs(aModel, 1, 4).find("Details"));
  // At level 5 the list without units is named as empty, and the heading of the details is still
  // printed with no unit under it.
  EXPECT_NE(std::string::npos, DumpDefs(aModel, 2, 5).find("Scale Factor : \n (Empty List)\nDetails of the Units\n"));
}

TEST(IGESDefs_UnitsData, InitWantsListsOfOneLength)
{
  const Handle(IGESDefs_UnitsData) aUnits = new IGESDefs_UnitsData();
  const Handle(Interface_HArray1OfHAsciiString) aTwo = new Interface_HArray1OfHAsciiString(1, 2);
  EXPECT_THROW(aUnits->Init(aTwo, aTwo, new TColStd_HArray1OfReal(1, 3)), Standard_DimensionMismatch);
  // A null list beside two lists of length 2 is a mismatch. Null is accepted only when all three
  // are null, as in the last call, which gives 0 units.
  EXPECT_THROW(aUnits->Init(aTwo, nullptr, new TColStd_HArray1OfReal(1, 2)), Standard_DimensionMismatch);
  // Neither refused call may leave the entity half set, so it has no type number yet.
  EXPECT_EQ(0, aUnits->TypeNumber());
  aUnits->Init(nullptr, nullptr, nullptr);
  EXPECT_EQ(316, aUnits->TypeNumber());
  EXPECT_EQ(0, aUnits->NbUnits());
}

TEST(IGESDefs_UnitsData, CountsBeyondTheRecordAreRefusedBeforeAnyList)
{
  // Generic, tabular and units data whose counts exceed their parameters:
  // a fail, no list made, the entity kept.
  const Handle(IGESData_IGESModel) aModel =
    ReadDefs({entity(316, 0, "316,2000000000;"), entity(406, 27, "406,4,1HG,2000000000;"),
              entity(406, 11, "406,3,1,1,2000000000;"), entity(406, 11, "406,5,1,2000000000,0;"),
              entity(406, 11, "406,7,1,1,1,3,2000000000;")});
  ASSERT_FALSE(aModel.IsNull());
  ASSERT_EQ(5, aModel->NbEntities());
  // The number 2000000000 still fits a 32-bit integer, so it is read as a valid count. It must be
  // held against the parameters that remain before memory is taken for a list.
  for (int aNum = 1; aNum <= 5; ++aNum)
    EXPECT_TRUE(Contains(ReadKeys(aModel, aNum), "too many values to read")) << aNum;
  EXPECT_EQ(0, entityOf<IGESDefs_UnitsData>(aModel, 1)->NbUnits());
  EXPECT_EQ(0, entityOf<IGESDefs_GenericData>(aModel, 2)->NbTypeValuePairs());
  // The three tabular records put the large count in different places: the independent variables
  // in entity 3, the dependent ones in entity 4, and the values of the single independent variable
  // in entity 5.
  EXPECT_EQ(0, entityOf<IGESDefs_TabularData>(aModel, 3)->NbIndependents());
  EXPECT_EQ(0, entityOf<IGESDefs_TabularData>(aModel, 4)->NbDependents());
  // Entity 5 fails only at the values, after its variable has been counted. Asking for a value
  // must throw, since no list was made for it.
  EXPECT_THROW(entityOf<IGESDefs_TabularData>(aModel, 5)->IndependentValue(1, 1), Standard_OutOfRange);
}

// Attribute tables: values laid out by the definition, rows, references,
// checks, copies and dumps, and tables that do not match their definition.
#include "IGESDefs_TestKit.hxx"

#include <IGESDefs_AttributeTable.hxx>
#include <IGESDefs_ToolAttributeTable.hxx>
#include <Interface_EntityIterator.hxx>
#include <Standard_DimensionMismatch.hxx>
#include <Standard_OutOfRange.hxx>

using namespace IGESDefsTest;

namespace {
// Two attributes: two integers, one text.
const char* const THE_DEF = "322,,0,2,1,1,2,2,3,1;";

// The number is the entity's position in the model, not its directory entry number.
Handle(IGESDefs_AttributeTable) tableOf(const Handle(IGESData_IGESModel)& theModel, const Standard_Integer theNum)
{
  return entityOf<IGESDefs_AttributeTable>(theModel, theNum);
}

// One such list fills one cell of a table, that is the values of one attribute in one row; it
// starts at 1.
Handle(TColStd_HArray1OfInteger) ints(const std::vector<int>& theValues)
{
  Handle(TColStd_HArray1OfInteger) aList = new TColStd_HArray1OfInteger(1, static_cast<int>(theValues.size()));
  for (std::size_t i = 0; i < theValues.size(); ++i)
    aList->SetValue(static_cast<int>(i) + 1, theValues[i]);
  return aList;
}
} // namespace

// The table's record has neither counts nor data types, so it can be read only through its
// definition: two integers take 4 and -5, one text takes AB. The second list gives each entity's
// structure as a directory entry number, 0 for none.
TEST(IGESDefs_AttributeTable, Form0ReadsOneSetByTheDefinition)
{
  const Handle(IGESData_IGESModel) aModel =
    ReadWithStructures({entity(322, 0, THE_DEF), entity(422, 0, "422,4,-5,2HAB;")}, {0, 1});
  ASSERT_FALSE(aModel.IsNull());
  EXPECT_TRUE(ReadKeys(aModel, 2).empty()) << (ReadKeys(aModel, 2).empty() ? "" : ReadKeys(aModel, 2)[0]);
  const Handle(IGESDefs_AttributeTable) aTable = tableOf(aModel, 2);
  ASSERT_FALSE(aTable.IsNull());
  EXPECT_EQ(aModel->Entity(1), Handle(IGESData_IGESEntity)(aTable->Definition()));
  EXPECT_EQ(1, aTable->NbRows());
  EXPECT_EQ(2, aTable->NbAttributes());
  EXPECT_EQ(0, aTable->FormNumber());
  // The arguments are attribute, row and rank of the value, in this order.
  EXPECT_EQ(-5, aTable->AttributeAsInteger(1, 1, 2));
  EXPECT_EQ("AB", std::string(aTable->AttributeAsString(2, 1, 1)->ToCString()));
  // Data types and value counts are not in the table's own record; these answers come from the
  // definition.
  EXPECT_EQ(3, aTable->DataType(2));
  EXPECT_EQ(2, aTable->ValueCount(1));
  EXPECT_THROW(aTable->AttributeList(3, 1), Standard_OutOfRange);
  EXPECT_TRUE(Keys(CheckDefs(aModel, 2)).empty());
  EXPECT_EQ("422,4,-5,2HAB;", Written(aModel).at(3));
  expectCopyWritesAlike(aModel);
}

// Form 1 puts the row count first, then the rows one after another. With 3 rows of three
// parameters, row 3 is 5,6,1HC, and its second integer is 6.
TEST(IGESDefs_AttributeTable, Form1ReadsRowsAndACopyOfOneRowHasForm0)
{
  const Handle(IGESData_IGESModel) aModel = ReadWithStructures(
    {entity(322, 0, THE_DEF), entity(422, 1, "422,3,1,2,1HA,3,4,1HB,5,6,1HC;"), entity(422, 1, "422,1,7,8,1HD;")},
    {0, 1, 1});
  ASSERT_FALSE(aModel.IsNull());
  const Handle(IGESDefs_AttributeTable) aTable = tableOf(aModel, 2);
  EXPECT_EQ(3, aTable->NbRows());
  EXPECT_EQ(1, aTable->FormNumber());
  EXPECT_EQ(6, aTable->AttributeAsInteger(1, 3, 2));
  EXPECT_EQ("B", std::string(aTable->AttributeAsString(2, 2, 1)->ToCString()));
  EXPECT_EQ("422,3,1,2,1HA,3,4,1HB,5,6,1HC;", Written(aModel).at(3));

  // One row keeps form 1; its copy has form 0 and no row count.
  EXPECT_EQ(1, tableOf(aModel, 3)->FormNumber());
  // Reading keeps the form of the directory entry, while a copy gets its form from the number of
  // rows. The records of the one-row table therefore differ between model and copy, and each is
  // compared with its own text.
  const Handle(IGESData_IGESModel) aCopy = CopyOf(aModel, DefsProtocol());
  EXPECT_EQ(1, tableOf(aCopy, 2)->FormNumber());
  EXPECT_EQ(0, tableOf(aCopy, 3)->FormNumber());
  EXPECT_EQ("422,3,1,2,1HA,3,4,1HB,5,6,1HC;", Written(aCopy).at(3));
  EXPECT_EQ("422,7,8,1HD;", Written(aCopy).at(5));
}

// The definition asks for one logical, one entity and two voids, which take 5, then 1, then the
// two empty parameters of the table.
TEST(IGESDefs_AttributeTable, LogicalsEntitiesAndVoidValues)
{
  // Logical (count 1), entity (count 1), void (count 2).
  const Handle(IGESData_IGESModel) aModel = ReadWithStructures(
    {entity(322, 0, "322,,0,3,1,6,1,2,4,1,3,0,2;"), entity(422, 0, "422,5,1,,;")}, {0, 1});
  ASSERT_FALSE(aModel.IsNull());
  EXPECT_TRUE(ReadKeys(aModel, 2).empty());
  const Handle(IGESDefs_AttributeTable) aTable = tableOf(aModel, 2);
  // The logical 5 is kept as read and counts as true, but it is written as 1, as the record below
  // shows.
  EXPECT_EQ(5, aTable->AttributeAsInteger(1, 1, 1));
  EXPECT_TRUE(aTable->AttributeAsLogical(1, 1, 1));
  EXPECT_EQ(aModel->Entity(1), aTable->AttributeAsEntity(2, 1, 1));
  // A void attribute has no list in its cell, but its two parameters are still written as voids.
  EXPECT_TRUE(aTable->AttributeList(3, 1).IsNull());
  Interface_EntityIterator anIter;
  IGESDefs_ToolAttributeTable().OwnShared(aTable, anIter);
  EXPECT_EQ(1, anIter.NbEntities());
  EXPECT_EQ("422,1,1,,;", Written(aModel).at(3));
  expectCopyWritesAlike(aModel);
}

// Structure 3 is the directory entry of the template, entity 2, and structure 9 that of entity 5.
// Entities are read in model order, so the definition behind entry 9 is still empty when table 4
// needs its layout. A definition has to come before its tables.
TEST(IGESDefs_AttributeTable, TablesWithoutDefinition)
{
  // No structure, a structure of another type, and a definition read after
  // the table (no lists yet).
  const Handle(IGESData_IGESModel) aModel =
    ReadWithStructures({entity(422, 0, "422,1;"), entity(312, 0, "312,2.,3.,5,0.5,0.25,0,1,1.,2.,3.;"),
                        entity(422, 0, "422,1;"), entity(422, 0, "422,1,2,1HA;"), entity(322, 0, THE_DEF)},
                       {0, 0, 3, 9, 0});
  ASSERT_FALSE(aModel.IsNull());
  for (const int aNum : {1, 3, 4})
  {
    EXPECT_TRUE(Has(ReadKeys(aModel, aNum), "No Attribute Definition as Structure")) << aNum;
    const Handle(IGESDefs_AttributeTable) aTable = tableOf(aModel, aNum);
    ASSERT_FALSE(aTable.IsNull()) << aNum;
    // Without a layout the parameters cannot be assigned to attributes, so the table stays empty
    // even where values are present, as in entity 4.
    EXPECT_EQ(0, aTable->NbRows());
    EXPECT_EQ(0, aTable->NbAttributes());
  }
  const Handle(IGESData_IGESModel) aFresh = new IGESData_IGESModel();
  // Adding the entities in order keeps their numbers 1 to 3 in the new model.
  for (const int aNum : {1, 2, 3})
    aFresh->AddEntity(aModel->Entity(aNum));
  // Reading gives one message for all these cases; the check tells a missing structure from one of
  // another type.
  EXPECT_TRUE(Has(Keys(CheckDefs(aFresh, 1)), "No Attribute Definition defined"));
  EXPECT_TRUE(Has(Keys(CheckDefs(aFresh, 3)), "Structure in Directory Entry is not an Attribute Definition Table"));
  EXPECT_NE(std::string::npos, DumpDefs(aFresh, 1, 6).find("Number of defined Attributes : 0\n"));
}

TEST(IGESDefs_AttributeTable, ATableShorterThanItsDefinitionWritesItsLayout)
{
  // One attribute (one integer per row, three rows) against a definition of
  // two: the record follows the definition, the missing cells void.
  const Handle(IGESData_IGESModel) aModel = ReadWithStructures({entity(322, 0, THE_DEF)}, {0});
  ASSERT_FALSE(aModel.IsNull());
  const Handle(IGESDefs_AttributeTable)    aTable = new IGESDefs_AttributeTable();
  // The first index is the attribute, the second the row: one attribute in three rows, holding 10,
  // 20 and 30.
  const Handle(TColStd_HArray2OfTransient) aCells = new TColStd_HArray2OfTransient(1, 1, 1, 3);
  for (Standard_Integer i = 1; i <= 3; ++i)
    aCells->SetValue(1, i, ints({10 * i}));
  aTable->Init(aCells);
  // Init sets the content and SetDefinition the layout. Neither call compares the two, so the
  // mismatch is left to the check.
  aTable->SetDefinition(entityOf<IGESDefs_AttributeDef>(aModel, 1));
  aModel->AddEntity(aTable);
  EXPECT_TRUE(Has(Keys(CheckDefs(aModel, 2)), "Mismatch between Definition (Structure) and Content"));
  // Per row: the cell's one integer, a void for its missing second one,
  // a void for the missing text.
  EXPECT_EQ("422,3,10,,,20,,,30,,;", Written(aModel).at(3));
  // The dump follows the definition too and shows the missing text of attribute 2 as an empty
  // value.
  EXPECT_NE(std::string::npos, DumpDefs(aModel, 2, 6).find("[At.no.2 Row:3]  String  :  \n"));
  expectCopyWritesAlike(aModel);
  Interface_EntityIterator anIter;
  IGESDefs_ToolAttributeTable().OwnShared(aTable, anIter);
  // The cells hold integers only, and the definition is not counted among the table's own
  // references.
  EXPECT_EQ(0, anIter.NbEntities());
}

// A count of 0 rows is reported as not positive. The count of 2000000000 rows is refused because
// only one row of three parameters follows; it must be tested before it can size an array.
TEST(IGESDefs_AttributeTable, RowCountsAreTestedBeforeTheTableIsMade)
{
  const Handle(IGESData_IGESModel) aModel = ReadWithStructures(
    {entity(322, 0, THE_DEF), entity(422, 1, "422,0;"), entity(422, 1, "422,2000000000,1,2,1HA;")}, {0, 1, 1});
  ASSERT_FALSE(aModel.IsNull());
  EXPECT_TRUE(Has(ReadKeys(aModel, 2), "No. of rows : Not Positive"));
  EXPECT_TRUE(Contains(ReadKeys(aModel, 3), "too many values to read"));
  EXPECT_EQ(0, tableOf(aModel, 2)->NbRows());
  EXPECT_EQ("422,0;", WrittenParams(aModel, DefsProtocol()).at(3));

  const Handle(IGESDefs_AttributeTable) aTable = new IGESDefs_AttributeTable();
  // The attribute index of this array starts at 0. Init accepts only arrays starting at 1, as the
  // accessors count from 1.
  EXPECT_THROW(aTable->Init(new TColStd_HArray2OfTransient(0, 1, 1, 1)), Standard_DimensionMismatch);
}

// Level 4 stops at the numbers of rows and attributes. The values already appear at level 5, with
// one line for each pair of attribute and row, so attribute 1 in row 2 shows 3 and 4.
TEST(IGESDefs_AttributeTable, DumpsByLevel)
{
  const Handle(IGESData_IGESModel) aModel =
    ReadWithStructures({entity(322, 0, THE_DEF), entity(422, 1, "422,2,1,2,1HA,3,4,1HB;")}, {0, 1});
  ASSERT_FALSE(aModel.IsNull());
  const std::string aLevel4 = DumpDefs(aModel, 2, 4);
  EXPECT_NE(std::string::npos,
            aLevel4.find("IGESDefs_AttributeTable\nNumber of Rows (i.e. complete sets of Attributes) : 2\n"
                         "Number of defined Attributes : 2\n"
                         " [ structure : see Structure in Directory Entry; content : level > 4 ]\n"));
  const std::string aLevel5 = DumpDefs(aModel, 2, 5);
  EXPECT_NE(std::string::npos, aLevel5.find("[At.no.1 Row:2]  Integer :  3  4\n"));
  EXPECT_NE(std::string::npos, aLevel5.find("[At.no.2 Row:1]  String  :  \"A\"\n"));
}

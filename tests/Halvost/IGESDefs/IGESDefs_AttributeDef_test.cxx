// Attribute definitions: reading by form, writing back, references, checks,
// copies, dumps and the lists Init accepts.
#include "IGESDefs_TestKit.hxx"

#include <IGESDefs_AttributeDef.hxx>
#include <IGESDefs_ToolAttributeDef.hxx>
#include <IGESGraph_TextDisplayTemplate.hxx>
#include <Interface_EntityIterator.hxx>
#include <Standard_DimensionMismatch.hxx>
#include <Standard_NoSuchObject.hxx>
#include <Standard_OutOfRange.hxx>
#include <TColStd_HArray1OfReal.hxx>

using namespace IGESDefsTest;

namespace {
// A complete text display template record. The tests use it wherever a definition needs some
// entity to point to, either as a value or as a template.
const char* const THE_TEMPLATE = "312,2.,3.,5,0.5,0.25,0,1,1.,2.,3.;";

Handle(IGESDefs_AttributeDef) defOf(const Handle(IGESData_IGESModel)& theModel, const Standard_Integer theNum)
{
  return entityOf<IGESDefs_AttributeDef>(theModel, theNum);
}

// Builds a list with lower bound 1, as the attribute numbers start at 1; the loop shifts the
// vector's index by one. The callers here pass at least one value.
Handle(TColStd_HArray1OfInteger) ints(const std::vector<int>& theValues)
{
  Handle(TColStd_HArray1OfInteger) aList = new TColStd_HArray1OfInteger(1, static_cast<int>(theValues.size()));
  for (std::size_t i = 0; i < theValues.size(); ++i)
    aList->SetValue(static_cast<int>(i) + 1, theValues[i]);
  return aList;
}
} // namespace

// After the void name, list type 5 and count 2 come the triples of attribute type, data type and
// value count: 8,3,void and 7,1,3. Form 0 has no values between the triples.
TEST(IGESDefs_AttributeDef, Form0ReadsTheLayoutOnlyAndAVoidCountIsOne)
{
  const Handle(IGESData_IGESModel) aModel = ReadDefs({entity(322, 0, "322,,5,2,8,3,,7,1,3;")});
  ASSERT_FALSE(aModel.IsNull());
  const Handle(IGESDefs_AttributeDef) aDef = defOf(aModel, 1);
  ASSERT_FALSE(aDef.IsNull());
  EXPECT_TRUE(ReadKeys(aModel, 1).empty());
  EXPECT_FALSE(aDef->HasTableName());
  EXPECT_EQ(5, aDef->ListType());
  ASSERT_EQ(2, aDef->NbAttributes());
  EXPECT_EQ(8, aDef->AttributeType(1));
  EXPECT_EQ(3, aDef->AttributeValueDataType(1));
  EXPECT_EQ(1, aDef->AttributeValueCount(1));
  EXPECT_EQ(3, aDef->AttributeValueCount(2));
  EXPECT_FALSE(aDef->HasValues());
  EXPECT_TRUE(aDef->AttributeList(1).IsNull());
  EXPECT_EQ(0, aDef->FormNumber());
  EXPECT_THROW(aDef->AttributeType(3), Standard_OutOfRange);
  // The void count was stored as 1, so it is written as an explicit 1 and the record differs from
  // the one read in that place.
  EXPECT_EQ("322,,5,2,8,3,1,7,1,3;", Written(aModel).at(1));
  expectCopyWritesAlike(aModel);
}

// In form 1 the values of an attribute follow its triple directly. For example 1,1,2,-4,9 is
// attribute type 1, data type 1, count 2 and the values -4 and 9; the next triple starts at 2,2,1.
// Each data type must therefore use up exactly its own count of parameters.
TEST(IGESDefs_AttributeDef, Form1ReadsValuesOfEveryKind)
{
  // An integer pair, a real, a text, an entity, three passed-over values and
  // two logicals; the template entity serves as the referenced entity.
  const Handle(IGESData_IGESModel) aModel =
    ReadDefs({entity(312, 0, THE_TEMPLATE),
              entity(322, 1, "322,3HTAB,0,6,1,1,2,-4,9,2,2,1,2.5,3,3,1,2HAB,4,4,1,1,5,0,3,,,,6,6,2,1,0;")});
  ASSERT_FALSE(aModel.IsNull());
  EXPECT_TRUE(ReadKeys(aModel, 2).empty());
  const Handle(IGESDefs_AttributeDef) aDef = defOf(aModel, 2);
  ASSERT_EQ(6, aDef->NbAttributes());
  EXPECT_EQ("TAB", std::string(aDef->TableName()->ToCString()));
  EXPECT_EQ(1, aDef->FormNumber());
  EXPECT_EQ(-4, aDef->AttributeAsInteger(1, 1));
  EXPECT_EQ(9, aDef->AttributeAsInteger(1, 2));
  EXPECT_DOUBLE_EQ(2.5, aDef->AttributeAsReal(2, 1));
  EXPECT_EQ("AB", std::string(aDef->AttributeAsString(3, 1)->ToCString()));
  // The value 1 is a directory entry number, which belongs to the first entity of the model.
  EXPECT_EQ(aModel->Entity(1), aDef->AttributeAsEntity(4, 1));
  // Data type 0 makes no list, but its three void parameters are still consumed. Otherwise the
  // triple 6,6,2 would be read from the wrong place. Writing puts the three voids back.
  EXPECT_TRUE(aDef->AttributeList(5).IsNull());
  EXPECT_TRUE(aDef->AttributeAsLogical(6, 1));
  EXPECT_FALSE(aDef->AttributeAsLogical(6, 2));
  EXPECT_THROW(aDef->AttributeAsInteger(1, 3), Standard_OutOfRange);
  EXPECT_TRUE(Keys(CheckDefs(aModel, 2)).empty());

  Interface_EntityIterator anIter;
  IGESDefs_ToolAttributeDef().OwnShared(aDef, anIter);
  // Of the six attributes only the one of data type 4 refers to an entity, so the integers, reals
  // and texts must add nothing to the list.
  ASSERT_EQ(1, anIter.NbEntities());
  EXPECT_EQ(aModel->Entity(1), anIter.Value());

  EXPECT_EQ("322,3HTAB,0,6,1,1,2,-4,9,2,2,1,2.5,3,3,1,2HAB,4,4,1,1,5,0,3,,,,6,6,2,1,0;", Written(aModel).at(3));
  expectCopyWritesAlike(aModel);
}

// In form 2 each value is followed by a pointer to its template: 1.5 goes with directory entry 3,
// which is entity 2, and 2.5 with entry 1, which is entity 1. The pointers run against the model
// order, so a mix-up of the two shows.
TEST(IGESDefs_AttributeDef, Form2AlternatesValuesAndTemplates)
{
  const Handle(IGESData_IGESModel) aModel =
    ReadDefs({entity(312, 0, THE_TEMPLATE), entity(312, 0, THE_TEMPLATE),
              entity(322, 2, "322,,0,1,4,2,2,1.5,3,2.5,1;")});
  ASSERT_FALSE(aModel.IsNull());
  EXPECT_TRUE(ReadKeys(aModel, 3).empty());
  const Handle(IGESDefs_AttributeDef) aDef = defOf(aModel, 3);
  EXPECT_EQ(2, aDef->FormNumber());
  EXPECT_DOUBLE_EQ(2.5, aDef->AttributeAsReal(1, 2));
  EXPECT_EQ(aModel->Entity(2), aDef->AttributeTextDisplay(1, 1));
  EXPECT_EQ(aModel->Entity(1), aDef->AttributeTextDisplay(1, 2));

  Interface_EntityIterator anIter;
  IGESDefs_ToolAttributeDef().OwnShared(aDef, anIter);
  // The templates are listed in the order of the values, not in the order of the model.
  ASSERT_EQ(2, anIter.NbEntities());
  anIter.Start();
  EXPECT_EQ(aModel->Entity(2), anIter.Value());
  anIter.Next();
  EXPECT_EQ(aModel->Entity(1), anIter.Value());

  EXPECT_EQ("322,,0,1,4,2,2,1.5,3,2.5,1;", Written(aModel).at(5));
  expectCopyWritesAlike(aModel);

  // A null template pointer is refused.
  const Handle(IGESData_IGESModel) aNull =
    ReadDefs({entity(312, 0, THE_TEMPLATE), entity(322, 2, "322,,0,1,4,2,1,1.5,0;")});
  ASSERT_FALSE(aNull.IsNull());
  EXPECT_TRUE(Contains(ReadKeys(aNull, 2), "Attribute Val. Pointer"));
}

// The record splits into 4,6,2 with values 1 and 2, then 5,1HX,2 without values, then 6,1,1 with
// value 7. The first fault lies in a value, the second in the layout itself, and reading goes on
// after both.
TEST(IGESDefs_AttributeDef, BadValuesAreReportedAndLeaveTheSlotUnset)
{
  // A logical 2; then an unreadable data type, stored as 0 and reading no
  // value, so that the next attribute still reads its own parameters.
  const Handle(IGESData_IGESModel) aModel =
    ReadDefs({entity(322, 1, "322,,0,3,4,6,2,1,2,5,1HX,2,6,1,1,7;")});
  ASSERT_FALSE(aModel.IsNull());
  const std::vector<std::string> aKeys = ReadKeys(aModel, 1);
  EXPECT_TRUE(Contains(aKeys, "Attribute Value"));
  EXPECT_TRUE(Contains(aKeys, "Attribute Data Type"));
  const Handle(IGESDefs_AttributeDef) aDef = defOf(aModel, 1);
  ASSERT_EQ(3, aDef->NbAttributes());
  EXPECT_TRUE(aDef->AttributeAsLogical(1, 1));
  // Logicals can also be read as integers, which makes the slot of the refused logical visible: it
  // holds 0.
  EXPECT_EQ(0, aDef->AttributeAsInteger(1, 2));
  EXPECT_EQ(0, aDef->AttributeValueDataType(2));
  EXPECT_TRUE(aDef->AttributeList(2).IsNull());
  // This 7 is found only if the count 2 of the attribute with the unreadable data type passes over
  // no parameters.
  EXPECT_EQ(7, aDef->AttributeAsInteger(3, 1));
}

TEST(IGESDefs_AttributeDef, ChecksTheCodesAndTheValueLists)
{
  // Data type 9 in form 1 reads no value; attribute type 10000.
  const Handle(IGESData_IGESModel) aModel = ReadDefs({entity(322, 1, "322,,0,3,10000,9,2,4,0,3,,,,1,1,1,8;")});
  ASSERT_FALSE(aModel.IsNull());
  const std::vector<std::string> aKeys = Keys(CheckDefs(aModel, 1));
  // The numbers in these messages are the codes found, 10000 and 9. They are not positions, as
  // there are only three attributes.
  EXPECT_TRUE(Has(aKeys, "Attribute Type n0.10000 not in <0 - 9999>")) << aKeys.size();
  EXPECT_TRUE(Has(aKeys, "Attribute Value Data Type n0.9 not in <0 - 6>"));
  EXPECT_TRUE(Has(aKeys, "Form Number > 0 and Attribute Value List n0.9 undefined"));
  // The passed-over attribute of data type 0 adds nothing.
  EXPECT_EQ(3u, aKeys.size());

  // A list of another class than the data type's.
  const Handle(IGESDefs_AttributeDef)      aDef   = new IGESDefs_AttributeDef();
  // Init compares the lengths of the lists but not the class of each value list, so a real list
  // for integer data type 1 gets in. The mismatch appears in the check and when the value is asked
  // for.
  const Handle(TColStd_HArray1OfTransient) aLists = new TColStd_HArray1OfTransient(1, 1);
  aLists->SetValue(1, new TColStd_HArray1OfReal(1, 1, 0.0));
  aDef->Init(nullptr, 0, ints({1}), ints({1}), ints({1}), aLists, nullptr);
  const Handle(IGESData_IGESModel) aOwn = new IGESData_IGESModel();
  // CheckDefs finds its entity by number in a model, so the new definition is first added to one.
  aOwn->AddEntity(aDef);
  EXPECT_TRUE(Has(Keys(CheckDefs(aOwn, 1)), "Attribute List n0.1 (Integers) badly defined"));
  // The index is valid but the list has the wrong class, hence another exception than the
  // Standard_OutOfRange of a bad index.
  EXPECT_THROW(aDef->AttributeAsInteger(1, 1), Standard_NoSuchObject);
}

// In both records the first attribute ends at its count 0, and the second starts at 5,1,1 with
// value 7. Form 2 adds template pointer 1 after the 7 and nothing for the empty attribute.
TEST(IGESDefs_AttributeDef, CountsOfZeroMakeNoListAndReadNothing)
{
  // Data type 1 with count 0 in form 1, and data type 2 with count 0 in
  // form 2: no value and no template parameter.
  struct Case
  {
    int         myForm;
    std::string myParams;
  };
  const Case aCases[] = {{1, "322,,0,2,4,1,0,5,1,1,7;"}, {2, "322,,0,2,4,2,0,5,1,1,7,1;"}};
  for (const Case& aCase : aCases)
  {
    const Handle(IGESData_IGESModel) aModel =
      ReadDefs({entity(312, 0, THE_TEMPLATE), entity(322, aCase.myForm, aCase.myParams)});
    ASSERT_FALSE(aModel.IsNull());
    const Handle(IGESDefs_AttributeDef) aDef = defOf(aModel, 2);
    ASSERT_FALSE(aDef.IsNull()) << aCase.myForm;
    EXPECT_TRUE(ReadKeys(aModel, 2).empty()) << aCase.myForm;
    EXPECT_EQ(aCase.myForm, aDef->FormNumber());
    EXPECT_EQ(0, aDef->AttributeValueCount(1));
    // The list is null as for data type 0, yet the check below stays silent: a missing list is no
    // error when the count is 0.
    EXPECT_TRUE(aDef->AttributeList(1).IsNull());
    EXPECT_EQ(7, aDef->AttributeAsInteger(2, 1));
    EXPECT_TRUE(Keys(CheckDefs(aModel, 2)).empty());
    EXPECT_EQ(aCase.myParams, Written(aModel).at(3));
    expectCopyWritesAlike(aModel);
  }
}

// The first record has a count of 0, the second claims 1000000000 attributes with three parameters
// left, and the third claims 2000000000 values with one left. The last shows that the value count
// is tested as well as the attribute count.
TEST(IGESDefs_AttributeDef, CountsBeyondTheRecordAreRefused)
{
  // No attribute at all, then more attributes or values than parameters.
  const Handle(IGESData_IGESModel) aModel = ReadDefs({entity(322, 0, "322,,0,0;"),
                                                      entity(322, 0, "322,,0,1000000000,1,1,1;"),
                                                      entity(322, 1, "322,,0,1,1,1,2000000000,5;")});
  ASSERT_FALSE(aModel.IsNull());
  EXPECT_TRUE(Has(ReadKeys(aModel, 1), "Number of Attributes: Not Positive"));
  EXPECT_TRUE(Contains(ReadKeys(aModel, 2), "too many values to read"));
  EXPECT_TRUE(Contains(ReadKeys(aModel, 3), "too many values to read"));
  const Handle(IGESDefs_AttributeDef) anEmpty = defOf(aModel, 1);
  ASSERT_FALSE(anEmpty.IsNull());
  // The entity remains usable without its lists: it answers 0 and writes its count back.
  EXPECT_EQ(0, anEmpty->NbAttributes());
  EXPECT_EQ("322,,0,0;", WrittenParams(aModel, DefsProtocol()).at(1));
}

TEST(IGESDefs_AttributeDef, InitTestsEveryListItIsGiven)
{
  const Handle(IGESDefs_AttributeDef)                          aDef = new IGESDefs_AttributeDef();
  const Handle(TColStd_HArray1OfTransient)                     aShort = new TColStd_HArray1OfTransient(1, 1);
  const Handle(IGESDefs_HArray1OfHArray1OfTextDisplayTemplate) aShortT =
    new IGESDefs_HArray1OfHArray1OfTextDisplayTemplate(1, 1);
  const Handle(TColStd_HArray1OfTransient) aGood = new TColStd_HArray1OfTransient(1, 2);
  // A new entity (form 0) with a value list or a template list shorter
  // than the attributes.
  EXPECT_THROW(aDef->Init(nullptr, 0, ints({1, 2}), ints({1, 1}), ints({1, 1}), aShort, nullptr),
               Standard_DimensionMismatch);
  EXPECT_THROW(aDef->Init(nullptr, 0, ints({1, 2}), ints({1, 1}), ints({1, 1}), aGood, aShortT),
               Standard_DimensionMismatch);
  EXPECT_THROW(aDef->Init(nullptr, 0, ints({1, 2}), ints({1}), ints({1, 1}), nullptr, nullptr),
               Standard_DimensionMismatch);
  // The type number is still 0 after three refused calls, so a failing Init does not leave the
  // entity marked as type 322.
  EXPECT_EQ(0, aDef->TypeNumber());

  // Init derives the form from the lists it gets: value lists without templates give form 1, even
  // though both slots of the list are still null.
  aDef->Init(nullptr, 0, ints({1, 2}), ints({1, 1}), ints({1, 1}), aGood, nullptr);
  EXPECT_EQ(322, aDef->TypeNumber());
  EXPECT_EQ(1, aDef->FormNumber());
  // No attribute: null lists, form 0.
  aDef->Init(nullptr, 3, nullptr, nullptr, nullptr, nullptr, nullptr);
  EXPECT_EQ(0, aDef->NbAttributes());
  EXPECT_EQ(0, aDef->FormNumber());
  EXPECT_THROW(aDef->AttributeValueCount(1), Standard_OutOfRange);
}

// Attribute 1 is 4,1,2 with values 5 and -3, attribute 2 is 1,3,1 with the text AB. Level 4 gives
// the count, level 5 adds the layout of each attribute, and the values need level 6.
TEST(IGESDefs_AttributeDef, DumpsByLevel)
{
  const Handle(IGESData_IGESModel) aModel = ReadDefs({entity(322, 1, "322,,0,2,4,1,2,5,-3,1,3,1,2HAB;")});
  ASSERT_FALSE(aModel.IsNull());
  const std::string aLevel4 = DumpDefs(aModel, 1, 4);
  EXPECT_NE(std::string::npos, aLevel4.find("Attribute Table Name: (undefined)\n"));
  EXPECT_NE(std::string::npos, aLevel4.find("Attribute Values : \n (Count : 2) [content : ask level > 4]\n"));
  EXPECT_EQ(std::string::npos, aLevel4.find("[1]:"));
  const std::string aLevel5 = DumpDefs(aModel, 1, 5);
  EXPECT_NE(std::string::npos,
            aLevel5.find("[1]:  Attribute Type : 4  Value Data Type : 1 : Integer    Count : 2\n"
                         " [ content (Values) : ask level > 5 ]\n"));
  const std::string aLevel6 = DumpDefs(aModel, 1, 6);
  EXPECT_NE(std::string::npos, aLevel6.find("[1]: 5\n[2]: -3\n"));
  EXPECT_NE(std::string::npos, aLevel6.find("[1]: \"AB\"\n"));
}

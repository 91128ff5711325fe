// Tabular data: the count of the dependent values, their writing, copy and
// access, the independent values and the dumps.
#include "IGESDefs_TestKit.hxx"

#include <IGESDefs_HArray1OfTabularData.hxx>
#include <IGESDefs_TabularData.hxx>
#include <Standard_DimensionMismatch.hxx>
#include <Standard_OutOfRange.hxx>
#include <Standard_RangeError.hxx>

#include <algorithm>

using namespace IGESDefsTest;

namespace {
// The misspelling belongs to the message that the reader gives. Correcting it here alone would
// make the search for it fail.
const char* const THE_DONT_KNOW = "Don't know exactly how to read dependant values ...";
}

TEST(IGESDefs_TabularData, DependentValuesAreCountedReadWrittenAndCopied)
{
  // 1: a first parameter that cannot be right (99): the run of reals gives
  //    the three dependent values; 11 parameters, so 10 property values.
  // 2: the same values as integers, the first parameter right: 10 - (9 - 2)
  //    = 3 values remain, read as reals.
  // 3: one dependent variable without values: 6 - (8 - 2) = 0.
  const Handle(IGESData_IGESModel) aModel =
    ReadDefs({entity(406, 11, "406,99,1,1,1,3,2,1.5,2.5,10.,20.,30.;"),
              entity(406, 11, "406,10,1,1,1,3,2,1.5,2.5,10,20,30;"), entity(406, 11, "406,6,1,1,1,3,1,2.5;")});
  ASSERT_FALSE(aModel.IsNull());
  // Both records must end in the same state, although the first reaches it from a wrong count and
  // the second from integers.
  for (const int aNum : {1, 2})
  {
    EXPECT_TRUE(ReadKeys(aModel, aNum).empty()) << aNum;
    // The plain list of keys is empty while the list asked for with true holds this message, so it
    // is a warning and does not make the reading fail.
    EXPECT_TRUE(Has(ReadKeys(aModel, aNum, true), THE_DONT_KNOW)) << aNum;
    const Handle(IGESDefs_TabularData) aData = entityOf<IGESDefs_TabularData>(aModel, aNum);
    ASSERT_FALSE(aData.IsNull());
    EXPECT_EQ(0, aData->NbAssociativities()) << aNum;
    // The first record gave 99. The count kept is the one worked out from the parameters, so both
    // entities answer 10.
    EXPECT_EQ(10, aData->NbPropertyValues());
    EXPECT_EQ(1, aData->NbDependents());
    ASSERT_EQ(1, aData->NbIndependents());
    EXPECT_EQ(3, aData->TypeOfIndependents(1));
    EXPECT_EQ(2, aData->NbValues(1));
    EXPECT_DOUBLE_EQ(2.5, aData->IndependentValue(1, 2));
    ASSERT_FALSE(aData->DependentValues(1).IsNull());
    EXPECT_EQ(3, aData->DependentValues(1)->Length());
    for (int j = 1; j <= 3; ++j)
      EXPECT_DOUBLE_EQ(10.0 * j, aData->DependentValue(1, j)) << aNum << "/" << j;
    // Both indices are tested, the variable and the value: there are three values for one
    // dependent variable, so (1, 4) and (2, 1) are both outside.
    EXPECT_THROW(aData->DependentValue(1, 4), Standard_OutOfRange);
    EXPECT_THROW(aData->DependentValue(2, 1), Standard_OutOfRange);
    EXPECT_THROW(aData->IndependentValue(1, 3), Standard_OutOfRange);
    // OwnCorrect tells whether it changed something. It has nothing to change here, as the count
    // was already put right on reading.
    EXPECT_FALSE(aData->OwnCorrect());
  }
  const Handle(IGESDefs_TabularData) anEmpty = entityOf<IGESDefs_TabularData>(aModel, 3);
  EXPECT_TRUE(ReadKeys(aModel, 3).empty());
  EXPECT_EQ(1, anEmpty->NbDependents());
  // The variable exists but has no list. DependentValues gives a null handle for it, while
  // DependentValue must test for that handle and throw.
  EXPECT_TRUE(anEmpty->DependentValues(1).IsNull());
  EXPECT_THROW(anEmpty->DependentValue(1, 1), Standard_OutOfRange);

  // The dependent values last, as reals; a dependent variable without
  // values writes none, in the copy too.
  const std::map<int, std::string> aWritten = Written(aModel);
  // The count is written as 10 and not as the 99 that was read. The integers of the second record
  // come out as reals, which makes both texts equal.
  EXPECT_EQ("406,10,1,1,1,3,2,1.5,2.5,10.,20.,30.;", aWritten.at(1));
  EXPECT_EQ("406,10,1,1,1,3,2,1.5,2.5,10.,20.,30.;", aWritten.at(3));
  EXPECT_EQ("406,6,1,1,1,3,1,2.5;", aWritten.at(5));
  const Handle(IGESData_IGESModel) aCopy = CopyOf(aModel, DefsProtocol());
  EXPECT_EQ(aWritten, Written(aCopy));
  const Handle(IGESDefs_TabularData) aCopied = entityOf<IGESDefs_TabularData>(aCopy, 1);
  // The copy must have a list of its own, so the handles differ while the values agree. A shared
  // list would let a change in one model reach the other.
  EXPECT_NE(entityOf<IGESDefs_TabularData>(aModel, 1)->DependentValues(1), aCopied->DependentValues(1));
  EXPECT_DOUBLE_EQ(30.0, aCopied->DependentValue(1, 3));
}

TEST(IGESDefs_TabularData, NoDependentVariableAndVariablesWithoutValues)
{
  // No dependent variable: the remaining real is read and dropped, with a
  // warning.  An independent variable of 0 values has no list.
  const Handle(IGESData_IGESModel) aModel =
    ReadDefs({entity(406, 11, "406,9,1,0,1,3,2,1.5,2.5,10.;"), entity(406, 11, "406,9,2,1,2,4,5,0,1,7.,4.;")});
  ASSERT_FALSE(aModel.IsNull());
  EXPECT_TRUE(Has(ReadKeys(aModel, 1, true), "Some Real remain while no dependent vakue is defined"));
  const Handle(IGESDefs_TabularData) aNone = entityOf<IGESDefs_TabularData>(aModel, 1);
  EXPECT_EQ(0, aNone->NbDependents());
  // Without a dependent variable, index 1 is itself out of range, so the accessor throws. This
  // differs from a variable that exists without values, for which it gives null.
  EXPECT_THROW(aNone->DependentValues(1), Standard_OutOfRange);
  // The record has 8 parameters after the count, and the dropped real is one of them. The writer
  // counts only what it writes, so the same entity is written with 7 further down.
  EXPECT_EQ(8, aNone->NbPropertyValues());

  EXPECT_TRUE(ReadKeys(aModel, 2).empty());
  const Handle(IGESDefs_TabularData) aTwo = entityOf<IGESDefs_TabularData>(aModel, 2);
  ASSERT_EQ(2, aTwo->NbIndependents());
  // In the second record the two independent variables have 0 and 1 values. The 7. must therefore
  // go to variable 2, and the 4. left after it to the dependent variable.
  EXPECT_EQ(0, aTwo->NbValues(1));
  EXPECT_THROW(aTwo->IndependentValue(1, 1), Standard_OutOfRange);
  EXPECT_DOUBLE_EQ(7.0, aTwo->IndependentValue(2, 1));
  EXPECT_DOUBLE_EQ(4.0, aTwo->DependentValue(1, 1));

  const std::map<int, std::string> aWritten = Written(aModel);
  EXPECT_EQ("406,7,1,0,1,3,2,1.5,2.5;", aWritten.at(1));
  EXPECT_EQ("406,9,2,1,2,4,5,0,1,7.,4.;", aWritten.at(3));
  expectCopyWritesAlike(aModel);

  const std::string aLevel4 = DumpDefs(aModel, 2, 4);
  EXPECT_NE(std::string::npos, aLevel4.find("No. of Dependent variables    : 1\nNo. of Independent variables  : 2\n"
                                            "Type of independent variables :  (Count : 2) [content : ask level > 4]\n"
                                            "Number of values of independent variables :  (Count : 2) [content : ask "
                                            "level > 4]\nValues of the independent variable :  [ask level > 4]\n"
                                            "Values of the dependent variable :   TO BE DONE\n"));
  const std::string aLevel5 = DumpDefs(aModel, 2, 5);
  // The variable without values still gets its line [1]: in the dump, so the numbers stay those of
  // the variables.
  EXPECT_NE(std::string::npos, aLevel5.find("Type of independent variables :  (Count : 2) : 4 5\n"
                                            "Number of values of independent variables :  (Count : 2) : 0 1\n"
                                            "Values of the independent variable : \n[1]:\n[2]: 7\n"));
}

TEST(IGESDefs_TabularData, WrittenCountIsTheCountOfValuesWritten)
{
  // Values left over without a dependent variable, a count far too large,
  // a count too small, and a consistent record.
  const std::vector<std::string> aRecords = {"406,10,1,0,1,3,2,1.5,2.5,10.,20.,30.;", "406,50,1,0,1,3,2,1.5,2.5;",
                                             "406,2,1,1,1,3,2,1.5,2.5,10.,20.;", "406,9,2,1,2,4,5,0,1,7.,4.;"};
  std::vector<Entity> anEntities;
  for (const std::string& aRecord : aRecords)
    anEntities.push_back(entity(406, 11, aRecord));
  // The records go through one reading and one writing here. What comes out should be consistent
  // whatever count went in.
  const std::map<int, std::string> aFirst = Written(ReadDefs(anEntities));
  ASSERT_EQ(aRecords.size(), aFirst.size());
  std::vector<Entity> aBack;
  for (const auto& aWritten : aFirst)
  {
    // The fields after the type and the count, against the count.
    const std::string& aText  = aWritten.second;
    // Skipping the four characters of "406," leaves the count in front, and stol stops at the
    // comma after it.
    const long         aCount = std::stol(aText.substr(4));
    // The comma before the count is not followed by a counted field, hence the - 1. The text
    // 406,7,1,0,1,3,2,1.5,2.5; has 8 commas and so 7 values.
    EXPECT_EQ(std::count(aText.begin(), aText.end(), ',') - 1, aCount) << aText;
    // The map runs in rising directory number, so the entities are added in their first order and
    // the keys of both maps can be compared.
    aBack.push_back(entity(406, 11, aText));
  }
  EXPECT_EQ("406,7,1,0,1,3,2,1.5,2.5;", aFirst.at(1));
  // A second reading and writing must change nothing: once the count is right, it stays as it is.
  EXPECT_EQ(aFirst, Written(ReadDefs(aBack)));
}

TEST(IGESDefs_TabularData, InitAndArrays)
{
  const Handle(IGESDefs_TabularData) aData = new IGESDefs_TabularData();
  const Handle(TColStd_HArray1OfInteger) aOne = new TColStd_HArray1OfInteger(1, 1, 0);
  // The types are given for one variable and the numbers of values for two. The next call agrees
  // in these lengths but gives the dependent lists a lower bound of 0.
  EXPECT_THROW(aData->Init(0, 0, aOne, new TColStd_HArray1OfInteger(1, 2, 0), new IGESBasic_HArray1OfHArray1OfReal(1, 1),
                           nullptr),
               Standard_DimensionMismatch);
  EXPECT_THROW(aData->Init(0, 0, aOne, aOne, new IGESBasic_HArray1OfHArray1OfReal(1, 1),
                           new IGESBasic_HArray1OfHArray1OfReal(0, 1)),
               Standard_DimensionMismatch);
  // The refused calls leave the entity as it was made, without type. The call with null lists then
  // succeeds and gives zero variables of both kinds.
  EXPECT_EQ(0, aData->TypeNumber());
  aData->Init(2, 1, nullptr, nullptr, nullptr, nullptr);
  EXPECT_EQ(406, aData->TypeNumber());
  EXPECT_EQ(11, aData->FormNumber());
  EXPECT_EQ(0, aData->NbDependents());
  EXPECT_EQ(0, aData->NbIndependents());

  // An upper bound below the lower one is refused, so an empty array cannot be made this way.
  EXPECT_THROW(IGESDefs_HArray1OfTabularData(1, 0), Standard_RangeError);
  IGESDefs_Array1OfTabularData aTwo(1, 2), aThree(1, 3);
  // Assign does not resize its target: 2 places cannot take 3 elements.
  EXPECT_THROW(aTwo.Assign(aThree), Standard_DimensionMismatch);
  // Init puts the same handle in both places, and the list built from the array holds the same
  // entity, not a copy of it.
  aTwo.Init(aData);
  const Handle(IGESDefs_HArray1OfTabularData) aList = new IGESDefs_HArray1OfTabularData(aTwo);
  EXPECT_EQ(aData, aList->Value(2));
  EXPECT_THROW(aList->Value(3), Standard_OutOfRange);
}

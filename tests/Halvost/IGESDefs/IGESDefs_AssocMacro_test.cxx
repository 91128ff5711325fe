// Associativity and macro definitions: layouts, counts of 0, the end of the
// statements before the additional pointers, copies and dumps.
#include "IGESDefs_TestKit.hxx"

#include <IGESDefs_AssociativityDef.hxx>
#include <IGESDefs_MacroDef.hxx>
#include <Standard_DimensionMismatch.hxx>
#include <Standard_OutOfRange.hxx>

using namespace IGESDefsTest;

// The record gives the class count, then for each class a back pointer code, an order code, an
// item count and that many items. Here 1,1,2,10,20 is class 1 and 9,0,1,7 is class 2, so a wrongly
// read item count would shift everything after it.
TEST(IGESDefs_AssociativityDef, ReadsClassesAndWritesThemBack)
{
  const char* const                aParams = "302,2,1,1,2,10,20,9,0,1,7;";
  const Handle(IGESData_IGESModel) aModel  = ReadDefs({entity(302, 5001, aParams)});
  ASSERT_FALSE(aModel.IsNull());
  EXPECT_TRUE(ReadKeys(aModel, 1).empty());
  const Handle(IGESDefs_AssociativityDef) aDef = entityOf<IGESDefs_AssociativityDef>(aModel, 1);
  ASSERT_FALSE(aDef.IsNull());
  ASSERT_EQ(2, aDef->NbClassDefs());
  EXPECT_TRUE(aDef->IsBackPointerReq(1));
  EXPECT_TRUE(aDef->IsOrdered(1));
  // Code 9 answers no, yet BackPointerReq returns it as read. The comparison of the written record
  // below depends on the raw code being kept.
  EXPECT_FALSE(aDef->IsBackPointerReq(2));
  EXPECT_EQ(9, aDef->BackPointerReq(2));
  EXPECT_FALSE(aDef->IsOrdered(2));
  EXPECT_EQ(20, aDef->Item(1, 2));
  EXPECT_EQ(7, aDef->Item(2, 1));
  // Class 2 has a single item and there are two classes, so both calls ask for one past the end.
  EXPECT_THROW(aDef->Item(2, 2), Standard_OutOfRange);
  EXPECT_THROW(aDef->NbItemsPerClass(3), Standard_OutOfRange);
  EXPECT_TRUE(Keys(CheckDefs(aModel, 1)).empty());
  // The map is keyed by directory entry number. An entity takes two directory lines, so entity n
  // is found at 2n - 1: entity 1 at 1, entity 3 at 5.
  EXPECT_EQ(aParams, Written(aModel).at(1));
  expectCopyWritesAlike(aModel);
  EXPECT_EQ(5001, CopyOf(aModel, DefsProtocol())->Entity(1)->FormNumber());

  // Level 6 lists the items, level 5 stops at the item count of each class, and level 4 gives only
  // the number of classes, hence no "[1]" there.
  const std::string aLevel6 = DumpDefs(aModel, 1, 6);
  EXPECT_NE(std::string::npos, aLevel6.find("Back Pointer Requirement : 1  (Yes)   Ordered/Unordered Class : 1 (Yes)\n"
                                            "Number Of Items per Entry : 2\n [  10  20]\n"));
  EXPECT_NE(std::string::npos, aLevel6.find("Back Pointer Requirement : 9  (No)    Ordered/Unordered Class : 0 (No)\n"));
  EXPECT_NE(std::string::npos, DumpDefs(aModel, 1, 5).find("Number Of Items per Entry : 2 [ask level > 5 for more]\n"));
  const std::string aLevel4 = DumpDefs(aModel, 1, 4);
  EXPECT_NE(std::string::npos, aLevel4.find("Items : \n (Count : 2) [content : ask level > 4]\n"));
  EXPECT_EQ(std::string::npos, aLevel4.find("[1]"));
}

TEST(IGESDefs_AssociativityDef, CountsNotPositiveAndClassesWithoutItems)
{
  // A class of 0 items is kept without item list, and the next class still
  // reads its own parameters.
  const Handle(IGESData_IGESModel) aModel =
    ReadDefs({entity(302, 5001, "302,0;"), entity(302, 5001, "302,-1;"), entity(302, 5002, "302,2,1,1,0,2,2,1,7;"),
              entity(302, 5001, "302,1,1,1,2000000000,1;")});
  ASSERT_FALSE(aModel.IsNull());
  for (const int aNum : {1, 2})
  {
    // A count of 0 and a count of -1 take the same path: the message is raised and the entity
    // stays without classes, but it can still be queried.
    EXPECT_TRUE(Has(ReadKeys(aModel, aNum), "No. of Class definitions: Not Positive")) << aNum;
    EXPECT_EQ(0, entityOf<IGESDefs_AssociativityDef>(aModel, aNum)->NbClassDefs());
  }
  EXPECT_TRUE(ReadKeys(aModel, 3).empty());
  const Handle(IGESDefs_AssociativityDef) aDef = entityOf<IGESDefs_AssociativityDef>(aModel, 3);
  ASSERT_FALSE(aDef.IsNull());
  // Class 1 is 1,1,0 and class 2 is 2,2,1,7. The empty class has a null item list, so callers must
  // look at the count before they use Items.
  EXPECT_EQ(0, aDef->NbItemsPerClass(1));
  EXPECT_TRUE(aDef->Items(1).IsNull());
  EXPECT_EQ(7, aDef->Item(2, 1));
  // One class claims 2000000000 items while a single parameter is left. The count is refused
  // against what the record holds.
  EXPECT_TRUE(Contains(ReadKeys(aModel, 4), "too many values to read"));
  const std::map<int, std::string> aWritten = WrittenParams(aModel, DefsProtocol());
  EXPECT_EQ("302,0;", aWritten.at(1));
  EXPECT_EQ("302,2,1,1,0,2,2,1,7;", aWritten.at(5));
  const Handle(IGESData_IGESModel) aCopy = CopyOf(aModel, DefsProtocol());
  EXPECT_EQ("302,2,1,1,0,2,2,1,7;", Written(aCopy).at(5));
  EXPECT_EQ(5002, aCopy->Entity(3)->FormNumber());

  const Handle(IGESDefs_AssociativityDef) aNew = new IGESDefs_AssociativityDef();
  // The third array covers one class where the others cover two, and Init refuses lists of unequal
  // length.
  EXPECT_THROW(aNew->Init(new TColStd_HArray1OfInteger(1, 2), new TColStd_HArray1OfInteger(1, 2),
                          new TColStd_HArray1OfInteger(1, 1), new IGESBasic_HArray1OfHArray1OfInteger(1, 2)),
               Standard_DimensionMismatch);
}

// The record holds no statement count, so it has to come from the number of parameters. Five
// belong to the macro itself (MACRO, 600, LET, LINE, END MACRO); less the keyword, the type number
// and the end keyword, two statements remain. The closing 0,1,3 must be left out, or it would be
// taken for statements.
TEST(IGESDefs_MacroDef, StatementsEndBeforeTheAdditionalPointers)
{
  // No associativity, one property (the second entity): the statements
  // are LET and LINE, the end keyword the last text.
  const Handle(IGESData_IGESModel) aModel =
    ReadDefs({entity(306, 0, "306,5HMACRO,600,3HLET,4HLINE,9HEND MACRO,0,1,3;"),
              entity(312, 0, "312,2.,3.,5,0.5,0.25,0,1,1.,2.,3.;")});
  ASSERT_FALSE(aModel.IsNull());
  EXPECT_TRUE(ReadKeys(aModel, 1).empty());
  const Handle(IGESDefs_MacroDef) aMacro = entityOf<IGESDefs_MacroDef>(aModel, 1);
  ASSERT_FALSE(aMacro.IsNull());
  EXPECT_EQ("MACRO", std::string(aMacro->MACRO()->ToCString()));
  EXPECT_EQ(600, aMacro->EntityTypeID());
  ASSERT_EQ(2, aMacro->NbStatements());
  EXPECT_EQ("LINE", std::string(aMacro->LanguageStatement(2)->ToCString()));
  EXPECT_EQ("END MACRO", std::string(aMacro->ENDMACRO()->ToCString()));
  EXPECT_EQ(1, aMacro->NbProperties());
  EXPECT_EQ("306,5HMACRO,600,3HLET,4HLINE,9HEND MACRO,0,1,3;", Written(aModel).at(1));
  expectCopyWritesAlike(aModel);
  // The text after LINE is the end keyword, which is reached through ENDMACRO and is not a third
  // statement.
  EXPECT_THROW(aMacro->LanguageStatement(3), Standard_OutOfRange);

  const std::string aLevel6 = DumpDefs(aModel, 1, 6);
  EXPECT_NE(std::string::npos, aLevel6.find("Language Statement :  (Count : 2) :\n[  1]:\"LET\"\n[  2]:\"LINE\"\n"
                                            "END MACRO : \"END MACRO\"\n"));
  EXPECT_NE(std::string::npos,
            DumpDefs(aModel, 1, 4).find(" (Count : 2) [content : ask level > 4]END MACRO : \"END MACRO\"\n"));
}

// With three parameters the statement count comes to 3 - 3 = 0, with two it comes to -1. Both are
// reported, and both leave an empty list.
TEST(IGESDefs_MacroDef, TooFewParametersForStatements)
{
  const Handle(IGESData_IGESModel) aModel =
    ReadDefs({entity(306, 0, "306,5HMACRO,600,9HEND MACRO;"), entity(306, 0, "306,5HMACRO,600;")});
  ASSERT_FALSE(aModel.IsNull());
  for (const int aNum : {1, 2})
  {
    EXPECT_TRUE(Has(ReadKeys(aModel, aNum), "Number of Lang. Stats. : Not Positive")) << aNum;
    EXPECT_EQ(0, entityOf<IGESDefs_MacroDef>(aModel, aNum)->NbStatements());
  }
  const Handle(IGESDefs_MacroDef) aMacro = entityOf<IGESDefs_MacroDef>(aModel, 1);
  // The end keyword is still read when there are no statements, so the first record can be written
  // back whole.
  EXPECT_EQ("END MACRO", std::string(aMacro->ENDMACRO()->ToCString()));
  EXPECT_EQ("306,5HMACRO,600,9HEND MACRO;", WrittenParams(aModel, DefsProtocol()).at(1));
  EXPECT_NE(std::string::npos, DumpDefs(aModel, 1, 6).find("Language Statement :  (Empty List)END MACRO : "));
}

// Level functions, line widenings and region restrictions: optional
// parameters, checks, corrections (the count and the level of a dependent
// property), copies and dumps.
#include "IGESAppli_Lists_TestKit.hxx"

#include <IGESAppli_LevelFunction.hxx>
#include <IGESAppli_LineWidening.hxx>
#include <IGESAppli_RegionRestriction.hxx>
#include <IGESAppli_ToolLevelFunction.hxx>
#include <IGESAppli_ToolLineWidening.hxx>
#include <IGESAppli_ToolRegionRestriction.hxx>
#include <IGESData_LevelListEntity.hxx>

using namespace IGESAppliTest;

// The four records vary the count and the two optional parameters, so that reading, checking and
// correcting can be seen apart: a wrong count is accepted by the reader, reported by the check and
// repaired by the correction.
TEST(IGESAppli_LevelFunction, OptionalCodeAndDescription)
{
  const Handle(IGESData_IGESModel) aModel =
    ReadAppli({entity(406, 3, "406,1,7;"), entity(406, 3, "406,2,,;"), entity(406, 3, "406,2,4,5HPOWER;"),
               entity(406, 3, "406,7,4,5HPOWER;")});
  ASSERT_FALSE(aModel.IsNull());
  const Handle(IGESAppli_LevelFunction) aShort = entityOf<IGESAppli_LevelFunction>(aModel, 1);
  ASSERT_FALSE(aShort.IsNull());
  EXPECT_TRUE(ReadKeys(aModel, 1).empty());
  EXPECT_EQ(1, aShort->NbPropertyValues());
  EXPECT_EQ(7, aShort->FuncDescriptionCode());
  EXPECT_TRUE(aShort->FuncDescription().IsNull());
  EXPECT_TRUE(Has(Keys(CheckAppli(aModel, 1)), "Number of Property Values != 2"));
  // Written texts are looked up by directory number, 2n - 1 for entity n, so 1, 5 and 7 are
  // entities 1, 3 and 4. The absent text comes out as an empty parameter, which is why the record
  // gains a comma over the "406,1,7;" that was read.
  EXPECT_EQ("406,1,7,;", Written(aModel).at(1));
  EXPECT_EQ("IGESAppli_LevelFunction\nNumber of property values : 1\nFunction Description code : 7\n"
            "Function Description : (undefined)\n",
            DumpAppli(aModel, 1, 6));
  // The result tells whether something was changed. The count goes from 1 to 2 and the code 7
  // stays, so a second call finds nothing to do and returns false.
  EXPECT_TRUE(IGESAppli_ToolLevelFunction().OwnCorrect(aShort));
  EXPECT_EQ(2, aShort->NbPropertyValues());
  EXPECT_EQ(7, aShort->FuncDescriptionCode());
  EXPECT_FALSE(IGESAppli_ToolLevelFunction().OwnCorrect(aShort));

  // Parameters present but empty are treated like missing ones: the code becomes 0 and the text a
  // null handle, so callers must test the text before using it.
  const Handle(IGESAppli_LevelFunction) aVoid = entityOf<IGESAppli_LevelFunction>(aModel, 2);
  EXPECT_EQ(0, aVoid->FuncDescriptionCode());
  EXPECT_TRUE(aVoid->FuncDescription().IsNull());
  EXPECT_EQ("POWER", std::string(entityOf<IGESAppli_LevelFunction>(aModel, 3)->FuncDescription()->ToCString()));
  EXPECT_EQ("406,2,4,5HPOWER;", Written(aModel).at(5));
  // The copy keeps the count of the source.
  EXPECT_EQ("406,7,4,5HPOWER;", Written(CopyAppli(aModel)).at(7));
  expectCopyWritesAlike(aModel);
}

TEST(IGESAppli_LineWidening, ExtensionValueAndCodes)
{
  // Entities 2 and 3 both stop before the extension value and differ in the extension flag, 1
  // against 2, which decides whether the omission is a fail. Entity 4 has a wrong count and three
  // codes out of range.
  const Handle(IGESData_IGESModel) aModel =
    ReadAppli({entity(406, 5, "406,5,0.25,1,2,1,0.5;"), entity(406, 5, "406,5,0.25,0,1,0;"),
               entity(406, 5, "406,5,0.25,0,2,0;"), entity(406, 5, "406,4,0.25,2,3,-1,0.;")});
  ASSERT_FALSE(aModel.IsNull());
  EXPECT_TRUE(ReadKeys(aModel, 1).empty());
  const Handle(IGESAppli_LineWidening) aLine = entityOf<IGESAppli_LineWidening>(aModel, 1);
  ASSERT_FALSE(aLine.IsNull());
  EXPECT_DOUBLE_EQ(0.25, aLine->WidthOfMetalization());
  EXPECT_DOUBLE_EQ(0.5, aLine->ExtensionValue());
  EXPECT_TRUE(Keys(CheckAppli(aModel, 1)).empty());
  EXPECT_EQ("406,5,0.25,1,2,1,0.5;", Written(aModel).at(1));
  EXPECT_EQ("IGESAppli_LineWidening\nNumber of property values : 5\nWidth of metalization : 0.25\n"
            "Cornering Code : 1 (squared)\nExtension Flag : 2 (Extension set by ExtensionValue)\n"
            "Justification Flag : 1 (left justified)\nExtension Value : 0.5\n",
            DumpAppli(aModel, 1, 2));

  // Without a sixth parameter the extension value is 0, a fail only when
  // the extension flag says it is given; the value is always written.
  EXPECT_TRUE(ReadKeys(aModel, 2).empty());
  EXPECT_EQ(0.0, entityOf<IGESAppli_LineWidening>(aModel, 2)->ExtensionValue());
  // Writing does not restore the shorter form that was read: the missing value is added as "0.",
  // so the record grows by one parameter.
  EXPECT_EQ("406,5,0.25,0,1,0,0.;", Written(aModel).at(3));
  EXPECT_NE(std::string::npos, DumpAppli(aModel, 2, 0).find("No Extension Value (Extension Flag != 2)\n"));
  EXPECT_TRUE(Has(ReadKeys(aModel, 3), "Extension Value not defined while Extension Flag = 2"));

  // The count 4, the cornering code 2, the extension flag 3 and the justification flag -1 break
  // separate rules. All four fails must appear together, so the check may not stop at the first
  // one.
  const std::vector<std::string> aFails = Keys(CheckAppli(aModel, 4));
  for (const char* aFail : {"Number of Property Values != 5", "Cornering Code incorrect",
                            "Extension Flag value incorrect", "Justification Flag value incorrect"})
    EXPECT_TRUE(Has(aFails, aFail)) << aFail;
  const std::string aDump = DumpAppli(aModel, 4, 0);
  EXPECT_NE(std::string::npos, aDump.find("Cornering Code : incorrect value\nExtension Flag : incorrect value\n"
                                          "Justification Flag : incorrect value\n"));
  // The copy has the count 5.
  EXPECT_EQ("406,5,0.25,2,3,-1,0.;", Written(CopyAppli(aModel)).at(7));
}

TEST(IGESAppli_LineWidening, DependentLevelIsClearedOnceOnly)
{
  Entity aRec      = entity(406, 5, "406,5,0.25,0,0,0,0.;");
  // This status entry makes the record dependent on another entity. The second record has the same
  // parameters without it, so any difference in behaviour comes from the status alone.
  aRec.myStatus[1] = 1;
  const Handle(IGESData_IGESModel) aModel = ReadAppli({aRec, entity(406, 5, "406,5,0.25,0,0,0,0.;")});
  ASSERT_FALSE(aModel.IsNull());
  const Handle(IGESAppli_LineWidening) aLine = entityOf<IGESAppli_LineWidening>(aModel, 1);
  const IGESAppli_ToolLineWidening     aTool;
  // A dependent line widening with the right count and no level needs no
  // correction, nor does the model.
  EXPECT_FALSE(Corrected(8, aLine));

  // With a null level list the plain number is what counts, so the entity now has level 5. The
  // count is still right, which leaves the level as the sole reason for a correction.
  aLine->InitLevel(Handle(IGESData_LevelListEntity)(), 5);
  EXPECT_TRUE(Has(Keys(CheckAppli(aModel, 1), true), "Level type: defined while ignored"));
  EXPECT_TRUE(Corrected(8, aLine));
  EXPECT_EQ(0, aLine->Level());
  EXPECT_FALSE(Has(Keys(CheckAppli(aModel, 1), true), "Level type: defined while ignored"));
  // The level is 0 since the correction above, so a repeated call must report no change. A result
  // of true would make a corrected model look altered again and again.
  EXPECT_FALSE(aTool.OwnCorrect(aLine));

  // An independent one keeps its level and is not warned.
  const Handle(IGESAppli_LineWidening) anIndependent = entityOf<IGESAppli_LineWidening>(aModel, 2);
  anIndependent->InitLevel(Handle(IGESData_LevelListEntity)(), 5);
  // The status decides, not the level itself: for an independent entity level 5 is meaningful and
  // must survive the correction.
  EXPECT_FALSE(aTool.OwnCorrect(anIndependent));
  EXPECT_EQ(5, anIndependent->Level());
  EXPECT_TRUE(Keys(CheckAppli(aModel, 2), true).empty());
}

TEST(IGESAppli_RegionRestriction, RestrictionsAndCount)
{
  // The count 7 is wrong while the restrictions 0, 1 and 2 are all allowed, so the check below may
  // list one fail and no more.
  Entity aRec      = entity(406, 2, "406,7,0,1,2;");
  aRec.myStatus[1] = 1;
  const Handle(IGESData_IGESModel) aModel = ReadAppli({aRec, entity(406, 2, "406,3,3,-1,2;")});
  ASSERT_FALSE(aModel.IsNull());
  EXPECT_TRUE(ReadKeys(aModel, 1).empty());
  const Handle(IGESAppli_RegionRestriction) aRegion = entityOf<IGESAppli_RegionRestriction>(aModel, 1);
  ASSERT_FALSE(aRegion.IsNull());
  EXPECT_EQ(1, aRegion->ElectricalComponentRestriction());
  // A dependent region without a level is no fault.
  EXPECT_EQ(std::vector<std::string>{"Number of Property Values != 3"}, Keys(CheckAppli(aModel, 1)));
  EXPECT_EQ("406,7,0,1,2;", Written(aModel).at(1));
  // The copy writes the count 3 while the source still writes 7, so copying must not alter the
  // source.
  EXPECT_EQ("406,3,0,1,2;", Written(CopyAppli(aModel)).at(1));
  EXPECT_EQ("IGESAppli_RegionRestriction\nNumber of property values : 7\nElectrical vias restriction       : 0\n"
            "Electrical components restriction : 1\nElectrical circuitary restriction : 2\n",
            DumpAppli(aModel, 1, 6));
  const IGESAppli_ToolRegionRestriction aTool;
  // The correction has two separate causes. This call repairs the count, the second finds nothing
  // left, and the third answers true for the level alone, the count being 3 by then.
  EXPECT_TRUE(aTool.OwnCorrect(aRegion));
  EXPECT_EQ(3, aRegion->NbPropertyValues());
  EXPECT_FALSE(aTool.OwnCorrect(aRegion));
  aRegion->InitLevel(Handle(IGESData_LevelListEntity)(), 2);
  EXPECT_TRUE(aTool.OwnCorrect(aRegion));
  EXPECT_EQ(0, aRegion->Level());

  // In "3,-1,2" the first value lies above the range and the second below it, while 2 is its upper
  // end and passes. The count is right, so no fail may be reported for it.
  const std::vector<std::string> aFails = Keys(CheckAppli(aModel, 2));
  EXPECT_TRUE(Has(aFails, "Incorrect value for Electrical Vias Restriction"));
  EXPECT_TRUE(Has(aFails, "Incorrect value for Electrical Component Restriction"));
  EXPECT_FALSE(Has(aFails, "Incorrect value for Electrical Circuit Restriction"));
  EXPECT_FALSE(Has(aFails, "Number of Property Values != 3"));
}

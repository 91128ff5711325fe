// Drilled holes of both kinds: layouts, the plating flag, function codes,
// checks, corrections and copies.
#include "IGESAppli_TestKit.hxx"

#include <IGESAppli_DrilledHole.hxx>
#include <IGESAppli_PWBDrilledHole.hxx>
#include <IGESAppli_ToolDrilledHole.hxx>
#include <IGESAppli_ToolPWBDrilledHole.hxx>
#include <IGESData_LevelListEntity.hxx>

using namespace IGESAppliTest;

// Builds small models from 406 records of forms 6 and 26 given as text, then compares the
// entities' fields, check messages, written parameters, dumps and copies with expected values.
// Entities are fetched by their number in the model, while written text is looked up by directory
// entry number, so entity 2 is found at 3. Corrections change the entity inside the model, so the
// uncorrected state is tested before them.
TEST(IGESAppli_DrilledHole, ReadsWritesAndDumps)
{
  // The same text is the input and the expected output below, so writing must reproduce it
  // exactly.
  const char* const                aParams = "406,5,0.8,0.7,1,1,4;";
  const Handle(IGESData_IGESModel) aModel =
    ReadAppli({entity(406, 6, aParams), entity(406, 6, "406,4,0.8,0.7,3,2,6;")});
  ASSERT_FALSE(aModel.IsNull());
  EXPECT_TRUE(ReadKeys(aModel, 1).empty());
  const Handle(IGESAppli_DrilledHole) aHole = entityOf<IGESAppli_DrilledHole>(aModel, 1);
  ASSERT_FALSE(aHole.IsNull());
  EXPECT_DOUBLE_EQ(0.8, aHole->DrillDiaSize());
  EXPECT_DOUBLE_EQ(0.7, aHole->FinishDiaSize());
  EXPECT_TRUE(aHole->IsPlating());
  EXPECT_EQ(1, aHole->NbLowerLayer());
  EXPECT_EQ(4, aHole->NbHigherLayer());
  EXPECT_TRUE(Keys(CheckAppli(aModel, 1)).empty());
  EXPECT_EQ(aParams, Written(aModel).at(1));
  EXPECT_EQ(
    "IGESAppli_DrilledHole\nNumber of property values : 5\nDrill  diameter size :0.8  Finish diameter size : 0.7\n"
    "Plating indication flag : YES  -  Lower Numbered Layer  : 1  Higher Numbered Layer : 4\n",
    DumpAppli(aModel, 1, 3));

  // A count of 4 fails and is corrected (the copy has 5 as well); a plating
  // flag of 3 is plated, written and copied as 1.
  const Handle(IGESAppli_DrilledHole) aBad = entityOf<IGESAppli_DrilledHole>(aModel, 2);
  EXPECT_TRUE(Has(Keys(CheckAppli(aModel, 2)), "Number of Property Values != 5"));
  EXPECT_TRUE(aBad->IsPlating());
  EXPECT_EQ("406,4,0.8,0.7,1,2,6;", Written(aModel).at(3));
  EXPECT_EQ("406,5,0.8,0.7,1,2,6;", Written(CopyAppli(aModel)).at(3));
  // The result tells whether anything changed: true when the count goes from 4 to 5, false on the
  // second call, when nothing is left to correct.
  EXPECT_TRUE(IGESAppli_ToolDrilledHole().OwnCorrect(aBad));
  EXPECT_EQ(5, aBad->NbPropertyValues());
  EXPECT_FALSE(IGESAppli_ToolDrilledHole().OwnCorrect(aBad));
  EXPECT_EQ("406,5,0.8,0.7,1,2,6;", Written(aModel).at(3));
}

TEST(IGESAppli_DrilledHole, DependentHoleLevel)
{
  Entity aRec       = entity(406, 6, "406,5,0.8,0.7,0,1,4;");
  // The status must be set before the record goes to ReadAppli, which builds the model from it.
  aRec.myStatus[1]  = 2;
  const Handle(IGESData_IGESModel) aModel = ReadAppli({aRec});
  ASSERT_FALSE(aModel.IsNull());
  const Handle(IGESAppli_DrilledHole) aHole = entityOf<IGESAppli_DrilledHole>(aModel, 1);
  EXPECT_FALSE(aHole->IsPlating());
  EXPECT_TRUE(Keys(CheckAppli(aModel, 1)).empty());
  EXPECT_FALSE(IGESAppli_ToolDrilledHole().OwnCorrect(aHole));
  // Nothing needed correcting as read; a level of 3 gives the correction something to do, and it
  // puts the level back to 0.
  aHole->InitLevel(Handle(IGESData_LevelListEntity)(), 3);
  EXPECT_TRUE(IGESAppli_ToolDrilledHole().OwnCorrect(aHole));
  EXPECT_EQ(0, aHole->Level());
  EXPECT_NE(std::string::npos, DumpAppli(aModel, 1, 0).find("Plating indication flag : NO  -  "));
}

TEST(IGESAppli_PWBDrilledHole, DefaultCountAndFunctionCodes)
{
  // The first record leaves its count empty, which is read as 3 and later written out as 3. The
  // second has two faults at once: a count of 2 and a code of 7, which falls between the ranges
  // 1-5 and 5001-9999.
  const Handle(IGESData_IGESModel) aModel =
    ReadAppli({entity(406, 26, "406,,0.5,0.4,2;"), entity(406, 26, "406,2,0.5,0.4,7;")});
  ASSERT_FALSE(aModel.IsNull());
  const Handle(IGESAppli_PWBDrilledHole) aHole = entityOf<IGESAppli_PWBDrilledHole>(aModel, 1);
  ASSERT_FALSE(aHole.IsNull());
  EXPECT_EQ(3, aHole->NbPropertyValues());
  EXPECT_DOUBLE_EQ(0.5, aHole->DrillDiameterSize());
  EXPECT_DOUBLE_EQ(0.4, aHole->FinishDiameterSize());
  EXPECT_EQ(2, aHole->FunctionCode());
  EXPECT_TRUE(Keys(CheckAppli(aModel, 1)).empty());
  EXPECT_EQ("406,3,0.5,0.4,2;", Written(aModel).at(1));
  EXPECT_FALSE(IGESAppli_ToolPWBDrilledHole().OwnCorrect(aHole));
  EXPECT_EQ("IGESAppli_PWBDrilledHole\nNumber of property values : 3\nDrill Diameter Size  : 0.5\n"
            "Finish Diameter Size : 0.4\nDrilled Hole Function Code : 2\n",
            DumpAppli(aModel, 1, 5));

  const std::vector<std::string> aFails = Keys(CheckAppli(aModel, 2));
  EXPECT_TRUE(Has(aFails, "Number of property values != 3"));
  EXPECT_TRUE(Has(aFails, "Drilled Hole Function Code != 1-5,5001-9999"));
  const Handle(IGESAppli_PWBDrilledHole) aBad = entityOf<IGESAppli_PWBDrilledHole>(aModel, 2);
  // Copying replaces the count of 2 by 3 but keeps the code 7 as it is.
  EXPECT_EQ("406,3,0.5,0.4,7;", Written(CopyAppli(aModel)).at(3));
  EXPECT_TRUE(IGESAppli_ToolPWBDrilledHole().OwnCorrect(aBad));
  EXPECT_EQ(3, aBad->NbPropertyValues());

  // Both ends of each range of codes pass.
  const struct
  {
    int  myCode;
    bool myValid;
  } aCodes[] = {{1, true},  {5, true},  {5001, true},  {9999, true},
                {0, false}, {6, false}, {5000, false}, {10000, false}};
  for (const auto& aCode : aCodes)
  {
    // The entity still belongs to the model, so each new code is seen by the next check of entity
    // 2. The count stays at 3, leaving the code as the only value that varies.
    aBad->Init(3, 0.5, 0.4, aCode.myCode);
    // The message must appear exactly when the code is not valid: 5 and 5001 pass without it, 6
    // and 5000 bring it up.
    EXPECT_EQ(!aCode.myValid, Has(Keys(CheckAppli(aModel, 2)), "Drilled Hole Function Code != 1-5,5001-9999"))
      << aCode.myCode;
  }
}

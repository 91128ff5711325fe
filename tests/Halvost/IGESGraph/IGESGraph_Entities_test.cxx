// Every entity type of the package, in every form, through a small file:
// read, checked, dumped at every level, copied and written back.
#include "IGESGraph_TestKit.hxx"

#include <IGESBasic_SubfigureDef.hxx>
#include <IGESGraph_Color.hxx>
#include <IGESGraph_DefinitionLevel.hxx>
#include <IGESGraph_DrawingSize.hxx>
#include <IGESGraph_DrawingUnits.hxx>
#include <IGESGraph_HighLight.hxx>
#include <IGESGraph_IntercharacterSpacing.hxx>
#include <IGESGraph_LineFontDefPattern.hxx>
#include <IGESGraph_LineFontDefTemplate.hxx>
#include <IGESGraph_LineFontPredefined.hxx>
#include <IGESGraph_NominalSize.hxx>
#include <IGESGraph_Pick.hxx>
#include <IGESGraph_TextDisplayTemplate.hxx>
#include <IGESGraph_TextFontDef.hxx>
#include <IGESGraph_UniformRectGrid.hxx>

#include <gtest/gtest.h>

using IGESGraphTest::Entity;

namespace
{
struct EntityCase
{
  const char*         myName;
  std::vector<Entity> myFile;              // the entity under test is the last one
  const char*         myClass;             // its class
  const char*         myWritten = nullptr; // the parameters written back, when not those read
};

// A subfigure definition and a text font definition that the entities
// under test may point to (directory numbers 1 and 3 in these files).
Entity subfigure()
{
  return {308, 0, "308,0,4HSUBF,0;"};
}
Entity font()
{
  return {310, 0, "310,2,4HFONT,0,4,1,65,8,0,1,1,0,0;"};
}

Entity withFont(Entity theEnt, const int theFont)
{
  theEnt.myFont = theFont;
  return theEnt;
}

const std::vector<EntityCase>& cases()
{
  static const std::vector<EntityCase> THE_CASES = {
      {"Color", {{314, 0, "314,100.,50.,0.,3HRED;"}}, "IGESGraph_Color"},
      {"ColorWithoutName", {{314, 0, "314,0.,0.,100.;"}}, "IGESGraph_Color", "314,0.,0.,100.,;"},
      {"DefinitionLevel", {{406, 1, "406,3,5,7,9;"}}, "IGESGraph_DefinitionLevel"},
      {"DrawingSize", {{406, 16, "406,2,10.,20.;"}}, "IGESGraph_DrawingSize"},
      {"DrawingUnits", {{406, 17, "406,2,1,4HINCH;"}}, "IGESGraph_DrawingUnits"},
      {"HighLight", {{406, 20, "406,1,1;"}}, "IGESGraph_HighLight"},
      {"IntercharacterSpacing", {{406, 18, "406,1,12.5;"}}, "IGESGraph_IntercharacterSpacing"},
      {"LineFontDefPattern",
       {withFont({304, 2, "304,8,1.,2.,1.,2.,1.,2.,1.,2.,2HF0;"}, 1)},
       "IGESGraph_LineFontDefPattern"},
      {"LineFontPredefined", {{406, 19, "406,1,3;"}}, "IGESGraph_LineFontPredefined"},
      {"LineFontDefTemplate",
       {subfigure(), withFont({304, 1, "304,1,1,2.5,0.5;"}, 2)},
       "IGESGraph_LineFontDefTemplate"},
      {"NominalSize", {{406, 13, "406,2,2.5,4HM2.5;"}}, "IGESGraph_NominalSize"},
      {"NominalSizeWithStandard", {{406, 13, "406,3,2.5,4HM2.5,3HISO;"}}, "IGESGraph_NominalSize"},
      {"Pick", {{406, 21, "406,1,1;"}}, "IGESGraph_Pick"},
      {"TextDisplayTemplateAbsolute",
       {{312, 0, "312,2.,3.,5,0.5,0.25,0,1,1.,2.,3.;"}},
       "IGESGraph_TextDisplayTemplate"},
      {"TextDisplayTemplateIncremental",
       {subfigure(), font(), {312, 1, "312,2.,3.,-3,0.5,0.25,1,0,0.5,0.,0.;"}},
       "IGESGraph_TextDisplayTemplate"},
      {"TextFontDef", {{310, 0, "310,1,4HSTD1,7,8,2,65,8,0,2,1,0,0,0,4,8,66,8,0,1,1,0,0;"}}, "IGESGraph_TextFontDef"},
      {"TextFontDefSuperseding",
       {subfigure(), font(), {310, 0, "310,3,4HSTD3,-3,8,1,67,8,0,1,1,2,2;"}},
       "IGESGraph_TextFontDef"},
      {"UniformRectGridFinite", {{406, 22, "406,9,1,0,0,0.,0.,1.,2.,10,20;"}}, "IGESGraph_UniformRectGrid"},
      {"UniformRectGridInfinite", {{406, 22, "406,9,0,1,1,0.5,0.5,1.,1.,0,0;"}}, "IGESGraph_UniformRectGrid"},
  };
  return THE_CASES;
}

class IGESGraphEntities : public ::testing::TestWithParam<EntityCase>
{
};

TEST_P(IGESGraphEntities, ReadCheckDumpCopyWrite)
{
  const EntityCase&                aCase  = GetParam();
  const Handle(IGESData_IGESModel) aModel = IGESGraphTest::Read(aCase.myFile);
  ASSERT_FALSE(aModel.IsNull());
  const Standard_Integer aNum = aModel->NbEntities();
  ASSERT_EQ(static_cast<Standard_Integer>(aCase.myFile.size()), aNum);
  const Handle(IGESData_IGESEntity) anEnt = aModel->Entity(aNum);
  ASSERT_FALSE(anEnt.IsNull());

  // Read: the right class, the type and form of the file, no message.
  EXPECT_STREQ(aCase.myClass, anEnt->DynamicType()->Name());
  EXPECT_EQ(aCase.myFile.back().myType, anEnt->TypeNumber());
  EXPECT_EQ(aCase.myFile.back().myForm, anEnt->FormNumber());
  for (const std::string& aFail : IGESGraphTest::Fails(aModel->Check(aNum)))
    ADD_FAILURE() << "read fail: " << aFail;
  for (const std::string& aWarning : IGESGraphTest::Fails(aModel->Check(aNum), true))
    ADD_FAILURE() << "read warning: " << aWarning;

  // Checked: correct values give no fail and no warning.
  const Handle(Interface_Check) aCheck = IGESGraphTest::CheckOf(aModel, aNum);
  EXPECT_EQ(0, aCheck->NbFails()) << (aCheck->NbFails() > 0 ? aCheck->CFail(1) : "");
  EXPECT_EQ(0, aCheck->NbWarnings()) << (aCheck->NbWarnings() > 0 ? aCheck->CWarning(1) : "");

  // Dumped at every level: the class name first, a line end last.
  for (Standard_Integer aLevel = -1; aLevel <= 6; ++aLevel)
  {
    const std::string aDump = IGESGraphTest::DumpOf(aModel, anEnt, aLevel);
    EXPECT_EQ(0u, aDump.find(std::string(aCase.myClass) + "\n")) << aLevel << ":\n" << aDump;
    EXPECT_EQ('\n', aDump.back()) << aLevel;
  }

  // Written back: the same parameter records.
  const std::map<int, std::string> aWritten = IGESGraphTest::WrittenParams(aModel);
  ASSERT_EQ(1u, aWritten.count(2 * aNum - 1));
  EXPECT_EQ(aCase.myWritten != nullptr ? aCase.myWritten : aCase.myFile.back().myParams, aWritten.at(2 * aNum - 1));

  // Copied: the copy is of the same class and writes the same records.
  const Handle(IGESData_IGESModel) aCopy = IGESGraphTest::CopyOf(aModel);
  ASSERT_EQ(aNum, aCopy->NbEntities());
  EXPECT_NE(anEnt, aCopy->Entity(aNum));
  EXPECT_EQ(anEnt->DynamicType(), aCopy->Entity(aNum)->DynamicType());
  EXPECT_EQ(anEnt->FormNumber(), aCopy->Entity(aNum)->FormNumber());
  EXPECT_EQ(aWritten, IGESGraphTest::WrittenParams(aCopy));
}

INSTANTIATE_TEST_SUITE_P(AllTypes,
                         IGESGraphEntities,
                         ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<EntityCase>& theInfo) { return theInfo.param.myName; });
} // namespace

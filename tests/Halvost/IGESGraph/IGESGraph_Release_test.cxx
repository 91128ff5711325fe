// A model that goes releases the links between graphics entities that can
// close a cycle (a font superseding another that supersedes it, a text
// template and its font, a line-font template and its subfigure), and
// keeps every other parameter.
#include <IGESBasic_SubfigureDef.hxx>
#include <IGESGraph_GeneralModule.hxx>
#include <IGESGraph_LineFontDefTemplate.hxx>
#include <IGESGraph_TextDisplayTemplate.hxx>
#include <IGESGraph_TextFontDef.hxx>
#include <TCollection_HAsciiString.hxx>

#include <gtest/gtest.h>

TEST(IGESGraphRelease, DeleteCaseDropsTheCycleLinksOnly)
{
  const Handle(IGESGraph_GeneralModule) aModule = new IGESGraph_GeneralModule();

  Handle(IGESGraph_TextFontDef) aFirst = new IGESGraph_TextFontDef(), aSecond = new IGESGraph_TextFontDef();
  aFirst->Init(1, new TCollection_HAsciiString("STD1"), -1, aSecond, 8, nullptr, nullptr, nullptr, nullptr,
               nullptr, nullptr, nullptr);
  aSecond->Init(2, new TCollection_HAsciiString("STD2"), -1, aFirst, 8, nullptr, nullptr, nullptr, nullptr,
                nullptr, nullptr, nullptr);
  aModule->OwnDeleteCase(0, aFirst);
  EXPECT_FALSE(aFirst->IsSupersededFontEntity());
  EXPECT_EQ(1, aFirst->FontCode());
  EXPECT_EQ(-1, aFirst->SupersededFontCode());
  EXPECT_STREQ("STD1", aFirst->FontName()->ToCString());
  EXPECT_EQ(8, aFirst->Scale());
  EXPECT_EQ(aFirst, aSecond->SupersededFontEntity()); // only the entity given is touched

  Handle(IGESGraph_TextDisplayTemplate) aText = new IGESGraph_TextDisplayTemplate();
  aText->Init(2.0, 3.0, 5, aFirst, 0.5, 0.25, 1, 1, gp_XYZ(1.0, 2.0, 3.0));
  aText->SetIncremental(Standard_True);
  aModule->OwnDeleteCase(0, aText);
  EXPECT_FALSE(aText->IsFontEntity());
  EXPECT_EQ(5, aText->FontCode());
  EXPECT_DOUBLE_EQ(2.0, aText->BoxWidth());
  EXPECT_DOUBLE_EQ(0.25, aText->RotationAngle());
  EXPECT_TRUE(aText->IsIncremental());
  EXPECT_DOUBLE_EQ(3.0, aText->StartingCorner().Z());

  Handle(IGESGraph_LineFontDefTemplate) aLine = new IGESGraph_LineFontDefTemplate();
  aLine->Init(1, new IGESBasic_SubfigureDef(), 4.0, 0.5);
  aModule->OwnDeleteCase(0, aLine);
  EXPECT_TRUE(aLine->TemplateEntity().IsNull());
  EXPECT_EQ(1, aLine->Orientation());
  EXPECT_DOUBLE_EQ(4.0, aLine->Distance());
  EXPECT_DOUBLE_EQ(0.5, aLine->Scale());
}

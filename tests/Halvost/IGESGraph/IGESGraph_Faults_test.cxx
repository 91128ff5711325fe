// Files that would mislead a careless reader: lost places, odd font
// numbers, empty lists, absent texts, short patterns, unreadable values,
// names holding "%" and counts beyond the file.
#include "IGESGraph_TestKit.hxx"

#include <IGESGraph_Color.hxx>
#include <IGESGraph_DefinitionLevel.hxx>
#include <IGESGraph_DrawingUnits.hxx>
#include <IGESGraph_LineFontDefPattern.hxx>
#include <IGESGraph_NominalSize.hxx>
#include <IGESGraph_TextDisplayTemplate.hxx>
#include <IGESGraph_TextFontDef.hxx>

#include <gtest/gtest.h>

using IGESGraphTest::Entity;

namespace
{
Entity withFont(Entity theEnt, const int theFont)
{
  theEnt.myFont = theFont;
  return theEnt;
}

Standard_Boolean hasFailStarting(const Handle(Interface_Check)& theCheck, const std::string& theText)
{
  for (const std::string& aFail : IGESGraphTest::Fails(theCheck))
    if (aFail.compare(0, theText.size(), theText) == 0)
      return Standard_True;
  return Standard_False;
}

// A count that cannot be used (not an integer, negative, beyond the file)
// ends the reading of the entity: the parameters after it are not taken
// for pointers to associativities or properties ("1,1" would attach the
// entity to itself).
TEST(IGESGraphFaults, LostPlaceEndsTheReading)
{
  struct Case
  {
    const char* myName;
    Entity      myEnt;
    const char* myFail;
  };
  const Case aCases[] = {
      {"level count text", {406, 1, "406,1HA,1,1;"}, "No. of Property Values : Not Positive"},
      {"level count negative", {406, 1, "406,-2,1,1;"}, "No. of Property Values : Not Positive"},
      {"level count too large", {406, 1, "406,3,1,1;"}, "No. of Property Values : more than the parameters left"},
      {"pattern count text", withFont({304, 2, "304,1HA,1,1;"}, 1), "Number of Visible-Blank Segments"},
      {"pattern count negative",
       withFont({304, 2, "304,-1,1,1;"}, 1),
       "Number of Visible-Blank Segments : Not Positive"},
      {"font char count text",
       {310, 0, "310,1,4HSTD1,0,8,1HA,1,1;"},
       "Count of characters in this defn : Not Positive"},
      {"font char count negative",
       {310, 0, "310,1,4HSTD1,0,8,-1,1,1;"},
       "Count of characters in this defn : Not Positive"},
      {"font motion count text", {310, 0, "310,1,4HSTD1,0,8,1,65,8,0,1HA,1,1;"}, "array penMotions"},
      {"font motion count negative",
       {310, 0, "310,1,4HSTD1,0,8,1,65,8,0,-1,1,1;"},
       "Count of Pen motions : Not Positive"},
      {"font motion count too large",
       {310, 0, "310,1,4HSTD1,0,8,1,65,8,0,2,1,1;"},
       "Count of Pen motions : more than the parameters left"},
  };
  for (const Case& aCase : aCases)
  {
    const Handle(IGESData_IGESModel) aModel = IGESGraphTest::Read({aCase.myEnt});
    ASSERT_FALSE(aModel.IsNull()) << aCase.myName;
    const Handle(IGESData_IGESEntity) anEnt = aModel->Entity(1);
    EXPECT_EQ(0, anEnt->NbAssociativities()) << aCase.myName;
    EXPECT_EQ(0, anEnt->NbProperties()) << aCase.myName;
    EXPECT_TRUE(hasFailStarting(aModel->Check(1), aCase.myFail)) << aCase.myName;
  }
}

// The same entity with real associativity and property groups after its
// own parameters keeps them.
TEST(IGESGraphFaults, GroupsAfterOwnParametersAreRead)
{
  const Handle(IGESData_IGESModel) aModel = IGESGraphTest::Read({{406, 1, "406,2,5,7,0,1,3;"}, {406, 20, "406,1,1;"}});
  ASSERT_FALSE(aModel.IsNull());
  EXPECT_EQ(0, aModel->Entity(1)->NbAssociativities());
  EXPECT_EQ(1, aModel->Entity(1)->NbProperties());
  EXPECT_EQ("406,2,5,7,0,1,3;", IGESGraphTest::WrittenParams(aModel).at(1));
}

// A positive superseded font number is a number, also when it is odd and
// would designate the font itself as a pointer; only a negative one points.
TEST(IGESGraphFaults, PositiveSupersededFontIsANumber)
{
  const Handle(IGESData_IGESModel) aModel =
      IGESGraphTest::Read({{310, 0, "310,1,4HSTD1,1,8,0;"}, {310, 0, "310,2,4HSTD2,-1,8,0;"}});
  ASSERT_FALSE(aModel.IsNull());
  const Handle(IGESGraph_TextFontDef) aFirst  = Handle(IGESGraph_TextFontDef)::DownCast(aModel->Entity(1));
  const Handle(IGESGraph_TextFontDef) aSecond = Handle(IGESGraph_TextFontDef)::DownCast(aModel->Entity(2));
  ASSERT_FALSE(aFirst.IsNull());
  ASSERT_FALSE(aSecond.IsNull());
  EXPECT_FALSE(aFirst->IsSupersededFontEntity());
  EXPECT_EQ(1, aFirst->SupersededFontCode());
  EXPECT_EQ(aFirst, aSecond->SupersededFontEntity());
  EXPECT_EQ(-1, aSecond->SupersededFontCode());
  const std::map<int, std::string> aWritten = IGESGraphTest::WrittenParams(aModel);
  EXPECT_EQ("310,1,4HSTD1,1,8,0;", aWritten.at(1));
  EXPECT_EQ("310,2,4HSTD2,-1,8,0;", aWritten.at(3));
}

// A count of 0 gives an empty list, written back as 0, copied and dumped
// as empty.
TEST(IGESGraphFaults, EmptyListsAreAccepted)
{
  const std::vector<Entity>        aFile  = {{406, 1, "406,0;"},
                                             withFont({304, 2, "304,0,2HF0;"}, 1),
                                             {310, 0, "310,1,4HSTD1,0,8,0;"}};
  const Handle(IGESData_IGESModel) aModel = IGESGraphTest::Read(aFile);
  ASSERT_FALSE(aModel.IsNull());
  EXPECT_EQ(0, Handle(IGESGraph_DefinitionLevel)::DownCast(aModel->Entity(1))->NbLevelNumbers());
  EXPECT_EQ(0, Handle(IGESGraph_LineFontDefPattern)::DownCast(aModel->Entity(2))->NbSegments());
  EXPECT_EQ(0, Handle(IGESGraph_TextFontDef)::DownCast(aModel->Entity(3))->NbCharacters());
  // Written and copied as read (not through the raw content that the model
  // keeps for an entity read with a fail).
  aModel->ClearReports();
  const std::map<int, std::string> aWritten = IGESGraphTest::WrittenParams(aModel);
  for (std::size_t i = 0; i < aFile.size(); ++i)
    EXPECT_EQ(aFile[i].myParams, aWritten.at(2 * static_cast<int>(i) + 1));
  EXPECT_EQ(aWritten, IGESGraphTest::WrittenParams(IGESGraphTest::CopyOf(aModel)));
  for (Standard_Integer aLevel = 0; aLevel <= 6; ++aLevel)
  {
    EXPECT_NE(std::string::npos,
              IGESGraphTest::DumpOf(aModel, aModel->Entity(1), aLevel).find("Level Numbers :  (Empty List)"));
    EXPECT_NE(std::string::npos,
              IGESGraphTest::DumpOf(aModel, aModel->Entity(2), aLevel).find("Visible-Blank Segments :  (Empty List)"));
  }
  // Init takes a null list as the empty one.
  Handle(IGESGraph_DefinitionLevel) aLevel = new IGESGraph_DefinitionLevel();
  EXPECT_NO_THROW(aLevel->Init(Handle(TColStd_HArray1OfInteger)()));
  EXPECT_EQ(0, aLevel->NbPropertyValues());
  EXPECT_THROW(aLevel->LevelNumber(1), Standard_OutOfRange);
}

// Absent texts (null handles): dumped as "(undefined)", written as empty
// parameters, copied as absent.
TEST(IGESGraphFaults, AbsentTextsStayAbsent)
{
  IGESGraph::Init();
  const Handle(TCollection_HAsciiString) aNone;
  Handle(IGESGraph_DrawingUnits)         aUnits = new IGESGraph_DrawingUnits();
  aUnits->Init(2, 4, aNone);
  Handle(TColStd_HArray1OfReal)        aLengths = new TColStd_HArray1OfReal(1, 2, 1.0);
  Handle(IGESGraph_LineFontDefPattern) aPattern = new IGESGraph_LineFontDefPattern();
  aPattern->Init(aLengths, aNone);
  Handle(IGESGraph_TextFontDef) aFont = new IGESGraph_TextFontDef();
  aFont->Init(1,
              aNone,
              0,
              Handle(IGESGraph_TextFontDef)(),
              8,
              Handle(TColStd_HArray1OfInteger)(),
              Handle(TColStd_HArray1OfInteger)(),
              Handle(TColStd_HArray1OfInteger)(),
              Handle(TColStd_HArray1OfInteger)(),
              Handle(IGESBasic_HArray1OfHArray1OfInteger)(),
              Handle(IGESBasic_HArray1OfHArray1OfInteger)(),
              Handle(IGESBasic_HArray1OfHArray1OfInteger)());
  Handle(IGESGraph_NominalSize) aSize = new IGESGraph_NominalSize();
  aSize->Init(2, 2.5, aNone, aNone);
  Handle(IGESGraph_Color) aColor = new IGESGraph_Color();
  aColor->Init(1.0, 2.0, 3.0, aNone);
  Handle(IGESData_IGESModel) aModel = new IGESData_IGESModel();
  aModel->AddEntity(aUnits);
  aModel->AddEntity(aPattern);
  aModel->AddEntity(aFont);
  aModel->AddEntity(aSize);
  aModel->AddEntity(aColor);

  const Handle(IGESData_IGESModel) aCopy = IGESGraphTest::CopyOf(aModel);
  ASSERT_EQ(5, aCopy->NbEntities());
  EXPECT_TRUE(Handle(IGESGraph_DrawingUnits)::DownCast(aCopy->Entity(1))->Unit().IsNull());
  const Handle(IGESGraph_LineFontDefPattern) aPatternCopy =
      Handle(IGESGraph_LineFontDefPattern)::DownCast(aCopy->Entity(2));
  EXPECT_TRUE(aPatternCopy->DisplayPattern().IsNull());
  EXPECT_FALSE(aPatternCopy->IsVisible(1));
  EXPECT_TRUE(Handle(IGESGraph_TextFontDef)::DownCast(aCopy->Entity(3))->FontName().IsNull());
  EXPECT_TRUE(Handle(IGESGraph_NominalSize)::DownCast(aCopy->Entity(4))->NominalSizeName().IsNull());
  EXPECT_FALSE(Handle(IGESGraph_Color)::DownCast(aCopy->Entity(5))->HasColorName());

  const char* const aWritten[] = {"406,2,4,;", "304,2,1.,1.,;", "310,1,,0,8,0;", "406,2,2.5,;", "314,1.,2.,3.,;"};
  const std::map<int, std::string> anOriginal = IGESGraphTest::WrittenParams(aModel);
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(aWritten[i], anOriginal.at(2 * i + 1));
  EXPECT_EQ(anOriginal, IGESGraphTest::WrittenParams(aCopy));
  for (Standard_Integer i = 1; i <= 5; ++i)
    for (Standard_Integer aLevel = 0; aLevel <= 6; ++aLevel)
      EXPECT_NE(std::string::npos, IGESGraphTest::DumpOf(aCopy, aCopy->Entity(i), aLevel).find("(undefined)"))
          << i << " " << aLevel;
}

// A display pattern shorter than the segments need, or none: the segments
// without a digit are blank, and dumping them raises nothing.
TEST(IGESGraphFaults, ShortPatternAnswersBlank)
{
  const Handle(IGESData_IGESModel) aModel =
      IGESGraphTest::Read({withFont({304, 2, "304,8,1.,1.,1.,1.,1.,1.,1.,1.,1H5;"}, 1)});
  const Handle(IGESGraph_LineFontDefPattern) aPattern =
      Handle(IGESGraph_LineFontDefPattern)::DownCast(aModel->Entity(1));
  ASSERT_FALSE(aPattern.IsNull());
  // "5" = 0101: segments 8 and 6 visible, 1 to 4 have no digit.
  const bool anExpected[] = {false, false, false, false, false, true, false, true};
  for (Standard_Integer i = 1; i <= 8; ++i)
    EXPECT_EQ(anExpected[i - 1], aPattern->IsVisible(i)) << i;
  std::string aDump;
  EXPECT_NO_THROW(aDump = IGESGraphTest::DumpOf(aModel, aPattern, 5));
  EXPECT_NE(std::string::npos, aDump.find(" -> Which Segments are Visible (the others are Blank) : \n  6  8\n"));
}

// Values whose reading failed are 0 (or absent), as written back.
TEST(IGESGraphFaults, FailedReadsGiveZeros)
{
  struct Case
  {
    Entity      myEnt;
    const char* myWritten;
  };
  const Case aCases[] = {
      {{314, 0, "314,1HA,1HB,1HC;"}, "314,0.,0.,0.,;"},
    // A level list whose reading stopped is not kept half read.
    {{406, 1, "406,3,5,1HA,9;"}, "406,0;"},
      {{406, 16, "406,2,1HA,1HB;"}, "406,2,0.,0.;"},
      {{406, 22, "406,9,1HA,1HB,1HC,1HD,1HE,1HF,1HG,1HH,1HI;"}, "406,9,0,0,0,0.,0.,0.,0.,0,0;"},
      {{312, 0, "312,1HA,1HB,1HC,1HD,1HE,1HF,1HG,1HH,1HI,1HJ;"}, "312,0.,0.,0,0.,0.,0,0,0.,0.,0.;"},
      {withFont({304, 2, "304,2,1HA,3.,1HB;"}, 1), "304,2,0.,3.,1HB;"},
      {{310, 0, "310,1HA,4HSTD1,1HB,1HC,1,1HD,1HE,1HF,1,1HG,1HH,1HI;"}, "310,0,4HSTD1,0,0,1,0,0,0,1,0,0,0;"},
  };
  for (const Case& aCase : aCases)
  {
    const Handle(IGESData_IGESModel) aModel = IGESGraphTest::Read({aCase.myEnt});
    ASSERT_FALSE(aModel.IsNull());
    EXPECT_GT(aModel->Check(1)->NbFails(), 0) << aCase.myEnt.myParams;
    aModel->ClearReports();
    EXPECT_EQ(aCase.myWritten, IGESGraphTest::WrittenParams(aModel).at(1)) << aCase.myEnt.myParams;
  }
}

// The names of parameters holding "%" appear as they are in the messages.
TEST(IGESGraphFaults, PercentInNamesIsText)
{
  const Handle(IGESData_IGESModel) aModel = IGESGraphTest::Read({{314, 0, "314,1HA,1.,1.;"}, {406, 18, "406,1,1HA;"}});
  ASSERT_FALSE(aModel.IsNull());
  EXPECT_TRUE(hasFailStarting(aModel->Check(1), "RED as % Of Full Intensity"));
  EXPECT_TRUE(hasFailStarting(aModel->Check(2), "Intercharacter space in % of text height"));
}

// Counts far beyond the parameters of the entity are refused before any
// allocation.
TEST(IGESGraphFaults, HugeCountsAreRefused)
{
  const Entity aFile[] = {
      {406, 1, "406,2000000000,1;"},
      withFont({304, 2, "304,2000000000,1.;"}, 1),
      {310, 0, "310,1,4HSTD1,0,8,2000000000,65;"},
      {310, 0, "310,1,4HSTD1,0,8,1,65,8,0,2000000000,1;"},
  };
  for (const Entity& anEnt : aFile)
  {
    Handle(IGESData_IGESModel) aModel;
    EXPECT_NO_THROW(aModel = IGESGraphTest::Read({anEnt}));
    ASSERT_FALSE(aModel.IsNull());
    EXPECT_GT(aModel->Check(1)->NbFails(), 0) << anEnt.myParams;
    EXPECT_EQ(0, aModel->Entity(1)->NbAssociativities());
  }
}
} // namespace

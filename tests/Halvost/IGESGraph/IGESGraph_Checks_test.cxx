// Wrong values: the messages of reading and of the checks, and the
// corrections of the entities that have one.
#include "IGESGraph_TestKit.hxx"

#include <IGESGraph_SpecificModule.hxx>
#include <IGESGraph_TextFontDef.hxx>

#include <gtest/gtest.h>

#include <algorithm>

using IGESGraphTest::Entity;

namespace
{
// Runs small IGES files holding wrong values through reading, checking and OwnCorrect, and
// compares messages and written parameters with a table of expectations. In the table the entity
// under test comes last, so its number is NbEntities() and its record is found under directory
// number 2n-1. The parameterised test follows a fixed order: look at the read fails, clear the
// reports, check the entity as read, then correct it twice. Plain tests after it cover the colour
// form, a font character without pen motions, and what copying does to wrong values.
struct CheckCase
{
  // Becomes the suffix of the test name, so it must be unique in the table and hold only letters,
  // digits and underscores.
  const char*              myName;
  std::vector<Entity>      myFile;       // the entity under test is the last one
  // Compared as prefixes, and other fails may stand beside them. An empty list is stricter: it
  // demands that the reading gave no fail at all.
  std::vector<std::string> myReadFails;  // among the fails of the reading
  // Compared as a whole with the filtered fails, so an extra, absent, reordered or differently
  // worded text fails the test.
  std::vector<std::string> myCheckFails; // the own check fails, in order
  // Compared as prefixes. Unlike the read fails, an empty list demands nothing: warnings not named
  // here go unnoticed.
  std::vector<std::string> myWarnings;   // among the check warnings
  // Null also demands that OwnCorrect returns false, and a text that it returns true.
  const char*              myCorrected;  // parameters written after OwnCorrect, null when it changes nothing
};

// Works on its own copy of the entity, so a shared constant can be passed. A positive number is a
// line font rank, a negative one a pointer: -3 designates the entity at directory number 3, the
// second of the file.
Entity withFont(Entity theEnt, const int theFont)
{
  theEnt.myFont = theFont;
  return theEnt;
}

// Has to stand first in a file: it then gets directory number 1, the number that the template rows
// use to point to their subfigure.
const Entity THE_SUBFIGURE{308, 0, "308,0,4HSUBF,0;"};

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid. A wrong count usually shows three times in a row: as "is not" from the reading, as
// "!=" from the check, and as the right count in the corrected record.
const std::vector<CheckCase>& cases()
{
  // Corrections repair counts, not every value: spacing "406,2,100.5" becomes "406,1,100.5" and
  // stays out of range. The grid flags 2,3,5 are left alone when the count is 9, but with a count
  // of 7 the record becomes 9 with flags 0,0,1. The nominal size count follows the standard name,
  // 3 with one and 2 without. A units flag of 2 named IN is renamed MM, and a flag of 4 without a
  // name receives FT.
  static const std::vector<CheckCase> THE_CASES = {
      {"HighLightCount2",
       {{406, 20, "406,2,1;"}},
       {"No. of Property values : Value is not 1"},
       {"No. of Property values : Value != 1"},
       {},
       "406,1,1;"},
      {"PickFlag2", {{406, 21, "406,1,2;"}}, {}, {"Pick Flag : Value != 0/1"}, {}, nullptr},
      {"PickCount2Flag2",
       {{406, 21, "406,2,2;"}},
       {"No. of Property values : Value is not 1"},
       {"No. of Property values : Value != 1", "Pick Flag : Value != 0/1"},
       {},
       "406,1,2;"},
      {"DrawingSizeCount3",
       {{406, 16, "406,3,10.,20.;"}},
       {"No. of Property values : Value is not 2"},
       {"No. of Property values : Value != 2"},
       {},
       "406,2,10.,20.;"},
      {"NominalSizeCount2WithStandard",
       {{406, 13, "406,2,2.5,4HM2.5,3HISO;"}},
       {},
       {"No. of Property values : Value != 2/3 according Standard Name Status"},
       {},
       "406,3,2.5,4HM2.5,3HISO;"},
      {"NominalSizeCount3WithoutStandard",
       {{406, 13, "406,3,2.5,4HM2.5;"}},
       {},
       {"No. of Property values : Value != 2/3 according Standard Name Status"},
       {},
       "406,2,2.5,4HM2.5;"},
      {"NominalSizeCount4",
       {{406, 13, "406,4,2.5,4HM2.5;"}},
       {"No. of Property values : Value is not 2/3"},
       {"No. of Property values : Value != 2/3 according Standard Name Status"},
       {},
       "406,2,2.5,4HM2.5;"},
      {"SpacingNegative",
       {{406, 18, "406,1,-1.;"}},
       {},
       {"Intercharacter Space : Value not in the range [0-100]"},
       {},
       nullptr},
      {"SpacingAbove100Count2",
       {{406, 18, "406,2,100.5;"}},
       {"No. of Property values : Value is not 1"},
       {"Intercharacter Space : Value not in the range [0-100]", "No. of Property values : Value != 1"},
       {},
       "406,1,100.5;"},
      {"SpacingBounds", {{406, 18, "406,1,100.;"}}, {}, {}, {}, nullptr},
      {"UnitsFlag2NamedIN", {{406, 17, "406,2,2,2HIN;"}}, {}, {"Unit Flag & Name not accorded"}, {}, "406,2,2,2HMM;"},
      {"UnitsFlag1NamedINCH", {{406, 17, "406,2,1,4HINCH;"}}, {}, {}, {}, nullptr},
      {"UnitsFlag3Unnamed",
       {{406, 17, "406,2,3,;"}},
       {},
       {"Unit Flag = 3 (user def.) and Unit Name undefined"},
       {},
       nullptr},
      {"UnitsFlag3Named", {{406, 17, "406,2,3,6HPARSEC;"}}, {}, {}, {}, nullptr},
      {"UnitsFlag4Unnamed", {{406, 17, "406,2,4,;"}}, {}, {}, {}, "406,2,4,2HFT;"},
      {"UnitsFlag15Named", {{406, 17, "406,2,15,2HXX;"}}, {}, {"Unit Flag not in range 1 - 11"}, {}, nullptr},
      {"UnitsFlag15Unnamed", {{406, 17, "406,2,15,;"}}, {}, {}, {}, nullptr},
      {"UnitsCount3",
       {{406, 17, "406,3,6,1HM;"}},
       {"No. of Property values : Value is not 2"},
       {"No. of Property values : Value != 2"},
       {},
       "406,2,6,1HM;"},
      {"GridCount8",
       {{406, 22, "406,8,1,0,0,0.,0.,1.,2.,10,20;"}},
       {"No. of Property values : Value is not 9"},
       {"No. of Property values : Value != 9"},
       {},
       "406,9,1,0,0,0.,0.,1.,2.,10,20;"},
      {"GridFlags",
       {{406, 22, "406,9,2,3,5,0.,0.,1.,1.,4,4;"}},
       {},
       {"Finite/infinite grid flag : Value != 0/1",
        "Line/point grid flag : Value != 0/1",
        "Weighted/unweighted grid flag : Value != 0/1"},
       {},
       nullptr},
      {"GridFlagsCount7",
       {{406, 22, "406,7,2,3,5,0.,0.,1.,1.,4,4;"}},
       {"No. of Property values : Value is not 9"},
       {"Finite/infinite grid flag : Value != 0/1",
        "Line/point grid flag : Value != 0/1",
        "Weighted/unweighted grid flag : Value != 0/1",
        "No. of Property values : Value != 9"},
       {},
       "406,9,0,0,1,0.,0.,1.,1.,4,4;"},
      {"PredefinedCount2",
       {{406, 19, "406,2,3;"}},
       {"No. of Property values : Value is not 1"},
       {"No. of Property values : Value != 1"},
       {},
       "406,1,3;"},
      {"PatternRankZero", {{304, 2, "304,1,1.,1H1;"}}, {}, {}, {"Line Font Rank is zero"}, nullptr},
      {"PatternRank6",
       {withFont({304, 2, "304,1,1.,1H1;"}, 6)},
       {},
       {},
       {"Invalid Value As Line Font Rank(Valid Range 1 to 5)"},
       nullptr},
      {"TemplateRankZero", {THE_SUBFIGURE, {304, 1, "304,1,1,2.5,0.5;"}}, {}, {}, {"Line Font Rank is zero"}, nullptr},
      {"TemplateRank6",
       {THE_SUBFIGURE, withFont({304, 1, "304,1,1,2.5,0.5;"}, 6)},
       {},
       {},
       {"Invalid Value As Line Font Rank"},
       nullptr},
      {"TemplateFontPointer",
       {THE_SUBFIGURE, withFont({304, 2, "304,1,1.,1H1;"}, 1), withFont({304, 1, "304,1,1,2.5,0.5;"}, -3)},
       {},
       {},
       {"Invalid Value As Line Font Rank"},
       nullptr},
      {"TemplateNotASubfigure",
       {{314, 0, "314,1.,1.,1.;"}, withFont({304, 1, "304,1,1,2.5,0.5;"}, 2)},
       {"Subfigure Definition Entity for Template Display"},
       {},
       {},
       nullptr},
      {"DefinitionLevelCount0", {{406, 1, "406,0;"}}, {"No. of Property Values : Not Positive"}, {}, {}, nullptr},
      {"PatternCount0",
       {withFont({304, 2, "304,0,2HF0;"}, 1)},
       {"Number of Visible-Blank Segments : Not Positive"},
       {},
       {},
       nullptr},
      {"TemplateFontNotAFont",
       {{314, 0, "314,1.,1.,1.;"}, {312, 0, "312,2.,3.,-1,0.5,0.,0,0,0.,0.,0.;"}},
       {"Font Entity : incorrect reference"},
       {},
       {},
       nullptr},
      {"FontCharacterCount0",
       {{310, 0, "310,1,4HSTD1,0,8,0;"}},
       {"Count of characters in this defn : Not Positive"},
       {},
       {},
       nullptr},
      {"FontPenMotionCount0",
       {{310, 0, "310,1,4HSTD1,0,8,2,65,8,0,0,66,8,0,1,1,0,0;"}},
       {"Count of Pen motions : Not Positive"},
       {},
       {},
       nullptr},
      {"ColorForm3", {{314, 3, "314,1.,1.,1.;"}}, {}, {}, {}, nullptr},
  };
  return THE_CASES;
}

// Tells whether some text of the list begins with theText. Matching the beginning lets a message
// carry further details after the expected words.
Standard_Boolean contains(const std::vector<std::string>& theList, const std::string& theText)
{
  return std::any_of(theList.begin(), theList.end(), [&](const std::string& s) { return s.find(theText) == 0; });
}

// Holds no state of its own. The plain tests below can share its name because the parameterised
// ones run under the suite name WrongValues/IGESGraphChecks.
class IGESGraphChecks : public ::testing::TestWithParam<CheckCase>
{
};

TEST_P(IGESGraphChecks, MessagesAndCorrection)
{
  const CheckCase&                 aCase  = GetParam();
  const Handle(IGESData_IGESModel) aModel = IGESGraphTest::Read(aCase.myFile);
  // The handle is dereferenced on the next line, so the test has to stop here when nothing was
  // read.
  ASSERT_FALSE(aModel.IsNull());
  const Standard_Integer            aNum  = aModel->NbEntities();
  const Handle(IGESData_IGESEntity) anEnt = aModel->Entity(aNum);

  // Has to be taken before ClearReports, which drops what the reading reported.
  const std::vector<std::string> aReadFails = IGESGraphTest::Fails(aModel->Check(aNum));
  for (const std::string& aText : aCase.myReadFails)
    EXPECT_TRUE(contains(aReadFails, aText)) << "missing read fail: " << aText;
  if (aCase.myReadFails.empty())
  {
    // front() is evaluated only when the expectation fails, that is when the list holds at least
    // one text.
    EXPECT_TRUE(aReadFails.empty()) << aReadFails.front();
  }

  // The entity as read, not the raw content kept for an erroneous reading.
  aModel->ClearReports();

  // The own fails in their order (the directory rules report by key, so
  // only the texts of the entity's own checks are looked at).
  const Handle(Interface_Check) aCheck = IGESGraphTest::CheckOf(aModel, aNum);
  // Keeps texts with " : Value" anywhere or "Unit " at the start. The second condition is needed
  // for messages such as "Unit Flag & Name not accorded", which lack the first mark. A new check
  // message with neither mark would be dropped here, and its row could not match.
  std::vector<std::string>      anOwn;
  for (const std::string& aText : IGESGraphTest::Fails(aCheck))
    if (aText.find(" : Value") != std::string::npos || aText.find("Unit ") == 0)
      anOwn.push_back(aText);
  EXPECT_EQ(aCase.myCheckFails, anOwn);
  const std::vector<std::string> aWarnings = IGESGraphTest::Fails(aCheck, true);
  for (const std::string& aText : aCase.myWarnings)
    EXPECT_TRUE(contains(aWarnings, aText)) << "missing warning: " << aText;

  // The correction, and a second one that finds nothing to do.
  Handle(IGESGraph_SpecificModule) aModule = new IGESGraph_SpecificModule();
  // OwnCorrect dispatches on this number. 0 means that the protocol does not recognise the entity,
  // and the correction would then prove nothing.
  const Standard_Integer           aCN     = IGESGraph::Protocol()->CaseNumber(anEnt);
  ASSERT_GT(aCN, 0);
  // Changes the entity in place. Since aModel holds the same entity, the record written below
  // shows the corrected values.
  EXPECT_EQ(aCase.myCorrected != nullptr, aModule->OwnCorrect(aCN, anEnt));
  EXPECT_FALSE(aModule->OwnCorrect(aCN, anEnt));
  if (aCase.myCorrected != nullptr)
  {
    // An entity takes two directory lines, so entities 1, 2 and 3 are found under 1, 3 and 5.
    EXPECT_EQ(aCase.myCorrected, IGESGraphTest::WrittenParams(aModel).at(2 * aNum - 1));
    // Only the count fails have to be gone, since other wrong values may outlive the correction:
    // "406,2,2" becomes "406,1,2", whose pick flag of 2 is still refused.
    const Handle(Interface_Check) anAfter = IGESGraphTest::CheckOf(aModel, aNum);
    for (const std::string& aText : IGESGraphTest::Fails(anAfter))
      EXPECT_EQ(std::string::npos, aText.find("No. of Property values")) << aText;
  }
}

// ValuesIn copies the rows, and the lambda names each test after its row instead of its index, for
// example WrongValues/IGESGraphChecks.MessagesAndCorrection/PickFlag2.
INSTANTIATE_TEST_SUITE_P(WrongValues,
                         IGESGraphChecks,
                         ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<CheckCase>& theInfo) { return theInfo.param.myName; });

// A colour whose directory gives form 3 is read with a form warning and
// holds form 0 afterwards.
TEST(IGESGraphChecks, ColorFormIsSetByInit)
{
  const Handle(IGESData_IGESModel) aModel = IGESGraphTest::Read({{314, 3, "314,1.,1.,1.;"}});
  ASSERT_FALSE(aModel.IsNull());
  EXPECT_EQ(1, aModel->Check(1)->NbWarnings());
  EXPECT_EQ(0, aModel->Entity(1)->FormNumber());
}

// A pen motion count of 0 does not disturb the next character.
TEST(IGESGraphChecks, FontReadsOnAfterEmptyCharacter)
{
  // After the character count of 2, "65,8,0,0" is code 65, next origin (8,0) and no motion.
  // "66,9,1,1" is code 66, next origin (9,1) and one motion, and "1,3,4" is that motion: pen up,
  // to (3,4). Taking one parameter too many or too few for the first character would shift all the
  // values tested below.
  const Handle(IGESData_IGESModel) aModel =
      IGESGraphTest::Read({{310, 0, "310,1,4HSTD1,0,8,2,65,8,0,0,66,9,1,1,1,3,4;"}});
  const Handle(IGESGraph_TextFontDef) aFont = Handle(IGESGraph_TextFontDef)::DownCast(aModel->Entity(1));
  ASSERT_FALSE(aFont.IsNull());
  ASSERT_EQ(2, aFont->NbCharacters());
  EXPECT_EQ(0, aFont->NbPenMotions(1));
  EXPECT_EQ(66, aFont->ASCIICode(2));
  Standard_Integer aX = 0, aY = 0;
  aFont->NextCharOrigin(2, aX, aY);
  EXPECT_EQ(9, aX);
  EXPECT_EQ(1, aY);
  ASSERT_EQ(1, aFont->NbPenMotions(2));
  EXPECT_TRUE(aFont->IsPenUp(2, 1));
  aFont->NextPenPosition(2, 1, aX, aY);
  EXPECT_EQ(3, aX);
  EXPECT_EQ(4, aY);
  // The first character has no motions, so even index 1 is out of range.
  EXPECT_THROW(aFont->IsPenUp(1, 1), Standard_OutOfRange);
  EXPECT_EQ("310,1,4HSTD1,0,8,2,65,8,0,0,66,9,1,1,1,3,4;", IGESGraphTest::WrittenParams(aModel).at(1));
}
} // namespace

namespace
{
// Copies set the property counts right, except for the nominal size, and
// write the grid flags as 0 or 1.
TEST(IGESGraphChecks, CopiesOfWrongValues)
{
  struct Case
  {
    Entity      myEnt;
    const char* myCopied;
  };
  // The rows differ in what a copy repairs. Highlight, pick, drawing size, spacing and predefined
  // font get their fixed count, while the flag of 2 and the spacing of 150 pass through. The
  // nominal size and the units keep the count they were read with. Grid flags become 1 only in the
  // sense of their own rule: 2 and 3 give 0 for the first two, 5 gives 1 for the third, and valid
  // flags stay as they are.
  const Case aCases[] = {
      {{406, 20, "406,3,1;"}, "406,1,1;"},
      {{406, 21, "406,0,2;"}, "406,1,2;"},
      {{406, 16, "406,3,10.,20.;"}, "406,2,10.,20.;"},
      {{406, 18, "406,4,150.;"}, "406,1,150.;"},
      {{406, 19, "406,2,3;"}, "406,1,3;"},
      {{406, 13, "406,2,2.5,4HM2.5,3HISO;"}, "406,2,2.5,4HM2.5,3HISO;"},
      {{406, 17, "406,3,2,2HIN;"}, "406,3,2,2HIN;"},
      {{406, 22, "406,8,2,3,5,0.,0.,1.,1.,4,4;"}, "406,9,0,0,1,0.,0.,1.,1.,4,4;"},
      {{406, 22, "406,9,1,1,0,0.,0.,1.,1.,4,4;"}, "406,9,1,1,0,0.,0.,1.,1.,4,4;"},
      // A void pen flag is pen down; a flag of 2 too.
      {{310, 0, "310,1,4HSTD1,0,8,1,65,8,0,2,,1,2,2,3,4;"}, "310,1,4HSTD1,0,8,1,65,8,0,2,0,1,2,0,3,4;"},
  };
  for (const Case& aCase : aCases)
  {
    const Handle(IGESData_IGESModel) aModel = IGESGraphTest::Read({aCase.myEnt});
    ASSERT_FALSE(aModel.IsNull());
    // Must come before the copy: several rows are read with a fail, and the copy has to start from
    // the entity's values.
    aModel->ClearReports();
    EXPECT_EQ(aCase.myCopied, IGESGraphTest::WrittenParams(IGESGraphTest::CopyOf(aModel)).at(1))
        << aCase.myEnt.myParams;
  }
}
} // namespace

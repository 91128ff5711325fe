// The signatures of IGES entities (type and form, name, status, level,
// colour) and the level counter.
#include "IGESSelect_TestKit.hxx"

#include <IGESData_UndefinedEntity.hxx>
#include <IGESGraph_Color.hxx>
#include <IGESGraph_DefinitionLevel.hxx>
#include <IGESSelect_CounterOfLevelNumber.hxx>
#include <IGESSelect_IGESName.hxx>
#include <IGESSelect_IGESTypeForm.hxx>
#include <IGESSelect_SignColor.hxx>
#include <IGESSelect_SignLevelNumber.hxx>
#include <IGESSelect_SignStatus.hxx>
#include <TColStd_HArray1OfInteger.hxx>

#include <thread>

using namespace IGESSelectTest;

namespace
{
// An empty vector passes a null array to Init, which makes a list without levels; a vector of n
// levels fills an array from 1 to n.
Handle(IGESGraph_DefinitionLevel) levelList(const std::vector<int>& theLevels)
{
  Handle(TColStd_HArray1OfInteger) aLevels;
  if (!theLevels.empty())
  {
    aLevels = new TColStd_HArray1OfInteger(1, static_cast<Standard_Integer>(theLevels.size()));
    for (std::size_t i = 0; i < theLevels.size(); ++i)
      aLevels->SetValue(static_cast<Standard_Integer>(i + 1), theLevels[i]);
  }
  Handle(IGESGraph_DefinitionLevel) aList = new IGESGraph_DefinitionLevel();
  aList->Init(aLevels);
  return aList;
}

// The level is stored as a number with no list, so negative values can be given too.
Handle(IGESGeom_Line) onLevel(const int theLevel)
{
  Handle(IGESGeom_Line) aLine = Line(gp_XYZ(), gp_XYZ(1, 0, 0));
  aLine->InitLevel(nullptr, theLevel);
  return aLine;
}

// Unlike onLevel the levels come from a list entity, even when there is only one or none.
Handle(IGESGeom_Line) onLevels(const std::vector<int>& theLevels)
{
  Handle(IGESGeom_Line) aLine = Line(gp_XYZ(), gp_XYZ(1, 0, 0));
  aLine->InitLevel(levelList(theLevels), -1);
  return aLine;
}

// Copies the text into a string at once, so the comparison does not depend on how long the
// signature keeps its own buffer.
std::string value(const IFSelect_Signature& theSign, const Handle(Standard_Transient)& theEnt,
                  const Handle(Interface_InterfaceModel)& theModel = nullptr)
{
  return theSign.Value(theEnt, theModel);
}

// A transient of another kind: it can be passed to any signature but has no directory entry to
// read.
const Handle(Standard_Transient) THE_FOREIGN = new TCollection_HAsciiString("not an entity");
} // namespace

TEST(IGESSelect_IGESTypeForm, TypeAndFormWithTheUnrecognisedMark)
{
  IGESSelect_IGESTypeForm aSign(Standard_False);
  EXPECT_STREQ("IGES Type Number", aSign.Name());
  const Handle(IGESGeom_Line) aLine = Line(gp_XYZ(), gp_XYZ(1, 0, 0));
  EXPECT_EQ("110", value(aSign, aLine));
  // The same object changes both its value and its name when the form is switched on.
  aSign.SetForm(Standard_True);
  EXPECT_STREQ("IGES Type & Form Numbers", aSign.Name());
  EXPECT_EQ("110 0", value(aSign, aLine));
  EXPECT_EQ("?", value(aSign, THE_FOREIGN));
  EXPECT_EQ("?", value(aSign, nullptr));

  // Type 5001 form 3 is read as an undefined entity.
  const Handle(IGESData_IGESModel) aModel = ReadModel({Entity(5001, 3, "5001,1,2;")});
  // The entity is fetched by number below, so the test stops here if the file could not be read.
  ASSERT_FALSE(aModel.IsNull());
  ASSERT_TRUE(aModel->Value(1)->IsKind(STANDARD_TYPE(IGESData_UndefinedEntity)));
  // The mark follows the numbers, with or without the form, so a search for an exact type text
  // does not find undefined entities.
  EXPECT_EQ("5001 3 (?)", value(aSign, aModel->Value(1)));
  EXPECT_EQ("5001 (?)", value(IGESSelect_IGESTypeForm(Standard_False), aModel->Value(1)));
  // Built without argument, the signature includes the form.
  EXPECT_STREQ("IGES Type & Form Numbers", IGESSelect_IGESTypeForm().Name());
}

TEST(IGESSelect_IGESName, TheShortLabelAsStored)
{
  const IGESSelect_IGESName aSign;
  EXPECT_STREQ("IGES Name (Short Label)", aSign.Name());
  Handle(IGESGeom_Line) aLine = Line(gp_XYZ(), gp_XYZ(1, 0, 0));
  // No label gives an empty text, while an object that is not an IGES entity gives a question
  // mark.
  EXPECT_EQ("", value(aSign, aLine));
  aLine->SetLabel(new TCollection_HAsciiString("EDGE7"), 3);
  // The subscript 3 is left out here, unlike in the name selection, which compares BOLT(3).
  EXPECT_EQ("EDGE7", value(aSign, aLine));
  EXPECT_EQ("?", value(aSign, THE_FOREIGN));
}

TEST(IGESSelect_SignStatus, ValueAndCriteria)
{
  const IGESSelect_SignStatus aSign;
  EXPECT_STREQ("D.E. Status", aSign.Name());
  // Blanked, physically dependent, use 0, hierarchy 2.
  Handle(IGESGeom_Line) aLine = Line(gp_XYZ(), gp_XYZ(1, 0, 0));
  aLine->InitStatus(1, 1, 0, 2);
  EXPECT_EQ("1,1,0,2", value(aSign, aLine));
  // The status signature answers a foreign object with an empty text, not with the question mark
  // of the type and name signatures.
  EXPECT_EQ("", value(aSign, THE_FOREIGN));

  // One criterion tried on aLine. When myExact is set, each field that is given must hold;
  // otherwise one field that holds is enough.
  struct Case
  {
    const char* myText;
    bool        myExact;
    bool        myMatches;
  };
  // For status 1,1,0,2 the text 0,1 fails exactly on its first field but passes otherwise on its
  // second. An empty text has no field to fail and none to hold, so it passes exactly and fails
  // otherwise. In 1,1,0,20 the last field is compared with 2 and then with 0, and the 0 fails.
  const Case aCases[] = {
    {"B", false, true},           {"V", false, false},       {"B", true, true},
    {"1,P", true, true},          {"0,1", true, false},      {"0,1", false, true},  // the second field holds
    {",,,2", true, true},         {",,,3", true, false},     {"1,1,0,2,7", true, true}, // a fifth field is ignored
    {"b", false, false},          {"", true, true},          {"", false, false},
    {"BBBBBBBBBV", true, true},   // cut after nine characters: the V is not read
    {"1,1,0,22", true, true},     {"1,1,0,20", true, false}, // each character is one value
    {"1,1,0,2,", true, true},     {"B,L", true, false},
    {",B", false, false},         // B counts only in the first field
  };
  for (const Case& aCase : aCases)
    EXPECT_EQ(aCase.myMatches, aSign.Matches(aLine, nullptr, aCase.myText, aCase.myExact))
      << '"' << aCase.myText << "\" exact " << aCase.myExact;
  // An empty exact criterion accepts an IGES entity, as in the table, but not a foreign object.
  EXPECT_FALSE(aSign.Matches(THE_FOREIGN, nullptr, "", Standard_True));

  // A visible, physically dependent entity.
  Handle(IGESGeom_Line) aPhys = Line(gp_XYZ(), gp_XYZ(1, 0, 0));
  aPhys->InitStatus(0, 1, 0, 0);
  EXPECT_TRUE(aSign.Matches(aPhys, nullptr, "0,1", Standard_True));
  EXPECT_TRUE(aSign.Matches(aPhys, nullptr, "V,P", Standard_True));
  // The first field 0 holds for a visible entity, which is enough when not exact, though the
  // second field differs.
  EXPECT_TRUE(aSign.Matches(aPhys, nullptr, "0,0,0,0,7", Standard_False));
}

TEST(IGESSelect_SignLevelNumber, LevelsForMatchingAndForCounting)
{
  // The flag picks the form of the value: false for the text to match against, true for the text
  // to count under. The name is the same in both.
  const IGESSelect_SignLevelNumber aMatch(Standard_False), aCount(Standard_True);
  EXPECT_STREQ("Level Number", aMatch.Name());
  EXPECT_STREQ("Level Number", aCount.Name());
  struct Case
  {
    Handle(Standard_Transient) myEnt;
    const char*                myMatch;
    const char*                myCount;
  };
  // In the matching form slashes enclose each number, so /1/ is not found inside 10. In the
  // counting form numbers are padded to seven characters, which makes texts sort as numbers up to
  // 1234567. A negative level matches as 0 but is counted as having no level.
  const Case aCases[] = {
    {onLevel(0), "/0/", "      0"},
    {onLevel(5), "/5/", "      5"},
    {onLevel(1234567), "/1234567/", "1234567"},
    {onLevel(-3), "/0/", " NO LEVEL"},
    {onLevels({1, 2, 10}), "LIST:/1/2/10/", "LEVEL LIST"},
    {onLevels({}), "LIST:/", "LEVEL LIST"},
    {THE_FOREIGN, "/0/", " NO LEVEL"},
  };
  for (const Case& aCase : aCases)
  {
    EXPECT_EQ(aCase.myMatch, value(aMatch, aCase.myEnt));
    EXPECT_EQ(aCase.myCount, value(aCount, aCase.myEnt));
  }
}

TEST(IGESSelect_SignLevelNumber, ALongLevelListIsGivenWhole)
{
  // 100 levels of five digits: "LIST:/" then 100 times six characters.
  std::vector<int> aLevels;
  std::string      anExpected = "LIST:/";
  for (int i = 0; i < 100; ++i)
  {
    // The last value is 10000 + 7*99 = 10693, so all numbers keep five digits.
    aLevels.push_back(10000 + 7 * i);
    anExpected += std::to_string(10000 + 7 * i) + "/";
  }
  // Guards the test's own arithmetic, 6 + 100*6 = 606, before the text is compared.
  ASSERT_EQ(606u, anExpected.size());
  EXPECT_EQ(anExpected, value(IGESSelect_SignLevelNumber(Standard_False), onLevels(aLevels)));
}

TEST(IGESSelect_SignLevelNumber, ATextStaysValidWhileAnotherThreadComputesItsOwn)
{
  const IGESSelect_SignLevelNumber aSign(Standard_False);
  const Handle(IGESGeom_Line)      aFive = onLevel(5), aSeven = onLevels({7, 8});
  // Keeps the bare pointer on purpose, without a copy: it is read again after the other thread has
  // called the same signature object.
  const char* const                aText = aSign.Value(aFive, nullptr);
  std::string                      anOther;
  // The other thread copies its text into anOther before it ends, so nothing points into its
  // buffer afterwards.
  std::thread aThread([&]() { anOther = aSign.Value(aSeven, nullptr); });
  // The join must come before anOther is read, as both threads use that string.
  aThread.join();
  EXPECT_EQ("LIST:/7/8/", anOther);
  // Would show 7 and 8 if both threads wrote their text in one shared buffer.
  EXPECT_STREQ("/5/", aText);
}

TEST(IGESSelect_SignColor, NumbersNamesAndComponents)
{
  const char* const aNames[] = {"IGES Color Number",    "IGES Color Name",        "IGES Color R,G,B",
                                "IGES Color RED Value", "IGES Color GREEN Value", "IGES Color BLUE Value"};
  for (int aMode = 1; aMode <= 6; ++aMode)
  {
    const IGESSelect_SignColor aSign(aMode);
    EXPECT_STREQ(aNames[aMode - 1], aSign.Name());
    // Modes 4 to 6 give a single component and are whole numbers; the R,G,B text of mode 3 is not.
    EXPECT_EQ(aMode >= 4, aSign.IsIntCase());
    // The flags and limits start with values that differ from the expected ones, so the call has
    // to write all four.
    Standard_Boolean aHasMin = Standard_False, aHasMax = Standard_False;
    Standard_Integer aMin = -1, aMax = -1;
    if (aMode >= 4)
    {
      aSign.IsIntCase(aHasMin, aMin, aHasMax, aMax);
      EXPECT_TRUE(aHasMin && aHasMax);
      EXPECT_EQ(0, aMin);
      EXPECT_EQ(0, aMax);
    }
  }
  // A mode outside 1 to 6 takes the name of mode 1.
  EXPECT_STREQ("IGES Color Number", IGESSelect_SignColor(9).Name());

  // Standard colour numbers, in modes 1 to 6.
  struct Case
  {
    int         myRank;
    const char* myTexts[6];
  };
  // Components are percentages, from 0 to 100. Without colour the number and name say so and the
  // components are empty. Number 9 is still printed as S9 though it has no name or components.
  const Case aCases[] = {
    {0, {"(none)", "(none)", "", "", "", ""}},
    {1, {"S1", "BLACK", "0,0,0", "0", "0", "0"}},
    {2, {"S2", "RED", "100,0,0", "100", "0", "0"}},
    {5, {"S5", "YELLOW", "100,100,0", "100", "100", "0"}},
    {6, {"S6", "MAGENTA", "100,0,100", "100", "0", "100"}},
    {7, {"S7", "CYAN", "0,100,100", "0", "100", "100"}},
    {8, {"S8", "WHITE", "100,100,100", "100", "100", "100"}},
    {9, {"S9", "Unknown Number", "", "", "", ""}},
  };
  for (const Case& aCase : aCases)
  {
    Handle(IGESGeom_Line) aLine = Line(gp_XYZ(), gp_XYZ(1, 0, 0));
    // No colour entity is given, so the number itself names a standard colour.
    aLine->InitColor(nullptr, aCase.myRank);
    for (int aMode = 1; aMode <= 6; ++aMode)
      EXPECT_EQ(aCase.myTexts[aMode - 1], value(IGESSelect_SignColor(aMode), aLine))
        << "colour " << aCase.myRank << " mode " << aMode;
  }
  EXPECT_EQ("", value(IGESSelect_SignColor(1), THE_FOREIGN));
}

TEST(IGESSelect_SignColor, AColourEntityGivesItsNumberNameAndIntensities)
{
  // The colour entity is the 12th of the model: directory number 23.
  std::vector<Handle(IGESData_IGESEntity)> anEnts;
  // Eleven lines come first to give the colour entity number 12, and so directory number 2*12-1 =
  // 23, which differs from its rank.
  for (int i = 0; i < 11; ++i)
    anEnts.push_back(Line(gp_XYZ(), gp_XYZ(1, 0, 0)));
  Handle(IGESGraph_Color) anUnnamed = new IGESGraph_Color();
  // Intensities are cut, not rounded: 49.9 is printed as 49.
  anUnnamed->Init(49.9, 0.0, 100.0, nullptr);
  anEnts.push_back(anUnnamed);
  Handle(IGESGraph_Color) aNamed = new IGESGraph_Color();
  // The same cut takes 12.5 to 12, 99.99 to 99 and 0.4 to 0.
  aNamed->Init(12.5, 99.99, 0.4, new TCollection_HAsciiString("SEA"));
  anEnts.push_back(aNamed);
  Handle(IGESGeom_Line) aFirst = Line(gp_XYZ(), gp_XYZ(1, 0, 0)), aSecond = Line(gp_XYZ(), gp_XYZ(1, 0, 0));
  aFirst->InitColor(anUnnamed);
  aSecond->InitColor(aNamed);
  anEnts.push_back(aFirst);
  anEnts.push_back(aSecond);
  const Handle(IGESData_IGESModel) aModel = ModelOf(anEnts);

  // Without a name, mode 2 falls back on the directory number. The named colour is number 13,
  // hence D25, and mode 2 gives its name instead.
  const char* const aFirstTexts[]  = {"D23", "D23", "49,0,100", "49", "0", "100"};
  const char* const aSecondTexts[] = {"D25", "SEA", "12,99,0", "12", "99", "0"};
  for (int aMode = 1; aMode <= 6; ++aMode)
  {
    EXPECT_EQ(aFirstTexts[aMode - 1], value(IGESSelect_SignColor(aMode), aFirst, aModel)) << aMode;
    EXPECT_EQ(aSecondTexts[aMode - 1], value(IGESSelect_SignColor(aMode), aSecond, aModel)) << aMode;
  }
  // Without model, the number printed is 0.
  EXPECT_EQ("D0", value(IGESSelect_SignColor(1), aFirst));
}

TEST(IGESSelect_CounterOfLevelNumber, CountsLevelsAndLevelLists)
{
  // The level lists are counted under each of their levels, but the counter does not keep lists of
  // the entities themselves.
  const Handle(IGESSelect_CounterOfLevelNumber) aCounter = new IGESSelect_CounterOfLevelNumber(Standard_True, Standard_False);
  EXPECT_STREQ("IGES Level Number", aCounter->Name());
  EXPECT_EQ(0, aCounter->NbTimesLevel(0));
  const Handle(IGESGeom_Line) aNone = onLevel(0), aTwelve = onLevel(12), aList = onLevels({3, 5}),
                              aBad = onLevel(-4);
  // Two lines are on level 12, one of them not held by a variable, so the count for 12 is 2.
  const Handle(IGESData_IGESModel) aModel = ModelOf({aNone, aTwelve, aList, aBad, onLevel(12)});
  aCounter->AddModel(aModel);
  aCounter->AddEntity(THE_FOREIGN, aModel);
  // The model has already brought this entity in, and the counts below stay at 2 for level 12.
  EXPECT_FALSE(aCounter->AddEntity(aTwelve, aModel)); // counted once

  EXPECT_EQ(1, aCounter->NbTimes("      0"));
  EXPECT_EQ(2, aCounter->NbTimes("     12"));
  EXPECT_EQ(1, aCounter->NbTimes("      3"));
  EXPECT_EQ(1, aCounter->NbTimes("      5"));
  EXPECT_EQ(1, aCounter->NbTimes("LEVEL LIST"));
  // The five texts are levels 0, 12, 3 and 5 and the level list. The line on level -4 and the
  // foreign object add none.
  EXPECT_EQ(5, aCounter->NbTexts());
  EXPECT_EQ(1, aCounter->NbTimesLevel(0));
  EXPECT_EQ(2, aCounter->NbTimesLevel(12));
  EXPECT_EQ(0, aCounter->NbTimesLevel(13));
  // Level -1 asks for the number of entities that have a level list: one here, however many levels
  // it holds.
  EXPECT_EQ(1, aCounter->NbTimesLevel(-1));
  EXPECT_EQ(12, aCounter->HighestLevel());
  const Handle(TColStd_HSequenceOfInteger) aLevels = aCounter->Levels();
  // Levels come in increasing order without 0, although level 0 has been counted.
  ASSERT_EQ(3, aLevels->Length());
  EXPECT_EQ(3, aLevels->Value(1));
  EXPECT_EQ(5, aLevels->Value(2));
  EXPECT_EQ(12, aLevels->Value(3));

  EXPECT_STREQ("LEVEL LIST", aCounter->Sign(aList, aModel).ToCString());
  EXPECT_STREQ("     12", aCounter->Sign(aTwelve, aModel).ToCString());
  // Where the level signature says NO LEVEL, the counter's Sign gives an empty text.
  EXPECT_STREQ("", aCounter->Sign(aBad, aModel).ToCString());
  EXPECT_STREQ("", aCounter->Sign(THE_FOREIGN, aModel).ToCString());

  StringMessenger anOut;
  aCounter->PrintCount(anOut.myMessenger);
  const std::string aText = anOut.Text();
  EXPECT_NE(std::string::npos, aText.find(" Highest value : 12\n")) << aText;
  EXPECT_NE(std::string::npos,
            aText.find("REMARK for LEVEL LIST : Entities are counted in <LEVEL LIST>\n"
                       ", and in each Level value of their list\n"))
    << aText;

  // Clear also forgets which entities were seen, which is why aTwelve can be added again below.
  aCounter->Clear();
  EXPECT_EQ(0, aCounter->HighestLevel());
  EXPECT_EQ(0, aCounter->Levels()->Length());
  EXPECT_EQ(0, aCounter->NbTimesLevel(12));
  EXPECT_EQ(0, aCounter->NbTimesLevel(-1));
  // Without a level list, no remark.
  aCounter->AddEntity(aTwelve, aModel);
  StringMessenger aPlain;
  aCounter->PrintCount(aPlain.myMessenger);
  EXPECT_NE(std::string::npos, aPlain.Text().find(" Highest value : 12\n"));
  EXPECT_EQ(std::string::npos, aPlain.Text().find("REMARK"));
}

TEST(IGESSelect_CounterOfLevelNumber, HighLevelsAreCountedWithoutATableOfThatSize)
{
  // An eight-digit directory level, and list levels up to the largest int.
  const Handle(IGESSelect_CounterOfLevelNumber) aCounter = new IGESSelect_CounterOfLevelNumber();
  // The levels are far apart, so storage has to follow the number of distinct levels and not the
  // highest value.
  const Handle(IGESData_IGESModel)              aModel =
    ModelOf({onLevel(99999999), onLevels({2147483600, 2147483647}), onLevel(0)});
  aCounter->AddModel(aModel);
  // This is the largest 32-bit int, so code that adds 1 to the highest level would overflow.
  EXPECT_EQ(2147483647, aCounter->HighestLevel());
  EXPECT_EQ(1, aCounter->NbTimesLevel(99999999));
  EXPECT_EQ(1, aCounter->NbTimesLevel(2147483600));
  EXPECT_EQ(1, aCounter->NbTimesLevel(2147483647));
  // The level just below a counted one must not pick up its count.
  EXPECT_EQ(0, aCounter->NbTimesLevel(2147483646));
  EXPECT_EQ(1, aCounter->NbTimesLevel(0));
  const Handle(TColStd_HSequenceOfInteger) aLevels = aCounter->Levels();
  // Again level 0 is counted but not listed, which leaves three levels from two entities.
  ASSERT_EQ(3, aLevels->Length());
  EXPECT_EQ(99999999, aLevels->Value(1));
  EXPECT_EQ(2147483647, aLevels->Value(3));
  // Eight digits exceed the padded width of seven and are kept whole, without a leading blank.
  EXPECT_EQ(1, aCounter->NbTimes("99999999"));
}

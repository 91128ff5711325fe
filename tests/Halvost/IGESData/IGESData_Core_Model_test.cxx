/*
 * Tests an IGES model from the outside: header checks, entity numbers and labels, start lines,
 * header copying, line weights and the header dump. Header cases start from goodHeader, verify
 * applies one change to it and runs the model's check, and keys reduces the result to message keys
 * that a table can compare. Tests build their own models and so share none, but message texts and
 * static parameters belong to the whole process. A test that touches these has to allow for values
 * that are already there or that would remain afterwards.
 */
#include "IGESData_Core_TestKit.hxx"

#include <IGESData_IGESModel.hxx>
#include <Interface_Static.hxx>
#include <Message_MsgFile.hxx>

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace
{
// A header that passes every check.
IGESData_GlobalSection goodHeader()
{
  IGESData_GlobalSection aG;
  // Flag 2 and the name MM must agree: changing the name alone to INCH gives XSTEP_51.
  aG.SetUnitFlag(2);
  aG.SetUnitName(new TCollection_HAsciiString("MM"));
  // Eight date digits, a point, six time digits. The table further down also accepts a two-digit
  // year, as in 051231.235959, and refuses month 13, hour 24, second 60 and a dash in place of the
  // point.
  aG.SetDate(new TCollection_HAsciiString("20050612.090307"));
  // Needed for a silent baseline, since a version 11 header without it gets the warning XSTEP_55.
  aG.SetLastChangeDate(new TCollection_HAsciiString("20050612.090307"));
  aG.SetResolution(0.001);
  aG.SetIGESVersion(11);
  return aG;
}

// Lists the fails or the warnings of a check in the order they were added. Standard_False asks for
// the original form of a message, which is its key here, so the comparison does not depend on the
// texts loaded for those keys.
std::vector<std::string> keys(const Handle(Interface_Check)& theCheck, const Standard_Boolean theFails)
{
  std::vector<std::string> aKeys;
  const Standard_Integer   aNb = theFails ? theCheck->NbFails() : theCheck->NbWarnings();
  // Messages are numbered from 1 to the count, both ends included.
  for (Standard_Integer i = 1; i <= aNb; ++i)
    aKeys.push_back(theFails ? theCheck->CFail(i, Standard_False) : theCheck->CWarning(i, Standard_False));
  return aKeys;
}

// Runs the header check on goodHeader after theChange. Model, header and check are new at each
// call, so no message or altered field passes from one case to the next.
Handle(Interface_Check) verify(const std::function<void(IGESData_GlobalSection&)>& theChange)
{
  Handle(IGESData_IGESModel) aModel = new IGESData_IGESModel();
  IGESData_GlobalSection     aG     = goodHeader();
  // The change has to come before SetGlobalSection, so that the model receives the altered header.
  theChange(aG);
  aModel->SetGlobalSection(aG);
  Handle(Interface_Check) aCheck = new Interface_Check();
  aModel->VerifyCheck(aCheck);
  return aCheck;
}

typedef std::vector<std::string> Keys;
} // namespace

TEST(IGESData_Core_Model, VerifyCheckOfTheHeader)
{
  struct Case
  {
    const char*                                 myWhat;
    std::function<void(IGESData_GlobalSection&)> myChange;
    // Compared as a whole, so order and repeats count: unit flag 12 with a name expects XSTEP_48
    // twice. An empty list states that no message of that kind may appear.
    Keys                                        myFails;
    Keys                                        myWarnings;
  };
  // Cases that use this helper capture it by reference, so it must live as long as aCases; both
  // are locals of the test.
  auto aName = [](const char* theText) { return new TCollection_HAsciiString(theText); };
  const std::vector<Case> aCases = {
    {"good", [](IGESData_GlobalSection&) {}, {}, {}},
    {"same delimiters",
     [](IGESData_GlobalSection& G) {
       // The fault is that both delimiters are equal. XSTEP_40 comes alone, with neither XSTEP_41
       // nor XSTEP_42 for the single characters.
       G.SetSeparator(';');
       G.SetEndMark(';');
     },
     {"XSTEP_40"},
     {}},
    {"separator H", [](IGESData_GlobalSection& G) { G.SetSeparator('H'); }, {"XSTEP_41"}, {}},
    {"blank end mark", [](IGESData_GlobalSection& G) { G.SetEndMark(' '); }, {"XSTEP_42"}, {}},
    {"end mark above 127", [](IGESData_GlobalSection& G) { G.SetEndMark(static_cast<char>(200)); }, {"XSTEP_42"}, {}},
    {"precisions",
     [](IGESData_GlobalSection& G) {
       // Four zeros give four fails, so one bad precision does not hide the others.
       G.SetMaxPower10Single(0);
       G.SetMaxDigitsSingle(0);
       G.SetMaxPower10Double(0);
       G.SetMaxDigitsDouble(0);
     },
     {"XSTEP_43", "XSTEP_44", "XSTEP_45", "XSTEP_46"},
     {}},
    {"scale", [](IGESData_GlobalSection& G) { G.SetScale(0.0); }, {"XSTEP_47"}, {}},
    {"unit mismatch", [&](IGESData_GlobalSection& G) { G.SetUnitName(aName("INCH")); }, {"XSTEP_51"}, {}},
    {"unit 3 without name",
     [](IGESData_GlobalSection& G) {
       // Flag 3 leaves the unit to its name, so a null name is a fail here.
       G.SetUnitFlag(3);
       G.SetUnitName(nullptr);
     },
     {"XSTEP_50"},
     {}},
    {"unit 12 with name", [](IGESData_GlobalSection& G) { G.SetUnitFlag(12); }, {"XSTEP_48", "XSTEP_48"}, {}},
    {"resolution", [](IGESData_GlobalSection& G) { G.SetResolution(0.0); }, {"XSTEP_52"}, {}},
    {"version and drafting",
     [](IGESData_GlobalSection& G) {
       // An unknown version or drafting standard is a warning, so the list of fails stays empty.
       G.SetIGESVersion(12);
       G.SetDraftingStandard(8);
     },
     {},
     {"XSTEP_53", "XSTEP_54"}},
    {"version 11 without change date", [](IGESData_GlobalSection& G) { G.SetLastChangeDate(nullptr); }, {}, {"XSTEP_55"}},
    {"version 8 without change date",
     [](IGESData_GlobalSection& G) {
       // The change date is asked for according to the version: version 8 passes in silence where
       // version 11 warns.
       G.SetIGESVersion(8);
       G.SetLastChangeDate(nullptr);
     },
     {},
     {}},
    {"month 13", [&](IGESData_GlobalSection& G) { G.SetDate(aName("051312.090307")); }, {"XSTEP_57"}, {}},
    {"hour 24", [&](IGESData_GlobalSection& G) { G.SetDate(aName("20050612.240307")); }, {"XSTEP_57"}, {}},
    {"seconds 60", [&](IGESData_GlobalSection& G) { G.SetDate(aName("050612.090360")); }, {"XSTEP_57"}, {}},
    {"no point", [&](IGESData_GlobalSection& G) { G.SetDate(aName("20050612-090307")); }, {"XSTEP_57"}, {}},
    {"good short date", [&](IGESData_GlobalSection& G) { G.SetDate(aName("051231.235959")); }, {}, {}},
    {"bad change date", [&](IGESData_GlobalSection& G) { G.SetLastChangeDate(aName("2005")); }, {"XSTEP_57"}, {}},
  };
  for (const Case& aCase : aCases)
  {
    const Handle(Interface_Check) aCheck = verify(aCase.myChange);
    // EXPECT rather than ASSERT lets the remaining cases run after a mismatch, and myWhat tells
    // which case it was.
    EXPECT_EQ(aCase.myFails, keys(aCheck, Standard_True)) << aCase.myWhat;
    EXPECT_EQ(aCase.myWarnings, keys(aCheck, Standard_False)) << aCase.myWhat;
  }
}

TEST(IGESData_Core_Model, DateCheckNamesItsParameter)
{
  // The message table is shared by the process, so a text already loaded is kept. The fallback
  // needs its %d, or the texts with and without the argument would be equal.
  if (!Message_MsgFile::HasMsg("XSTEP_57"))
    Message_MsgFile::AddMsg("XSTEP_57", "Date of parameter %d is not valid");
  Message_Msg anArg("XSTEP_57");
  // 18 is the rank of the creation date, the same number that the dump prints before it.
  anArg.Arg(18);
  const std::string aWithArg = TCollection_AsciiString(anArg.Value()).ToCString();
  const std::string aWithout = TCollection_AsciiString(Message_Msg("XSTEP_57").Value()).ToCString();
  // Guards the comparisons below: were both texts equal, they could not tell whether the number
  // had been filled in.
  ASSERT_NE(aWithArg, aWithout);

  Handle(Interface_Check) aCheck = verify([](IGESData_GlobalSection& G) {
    G.SetDate(new TCollection_HAsciiString("051312.090307"));
  });
  ASSERT_EQ(1, aCheck->NbFails());
  EXPECT_EQ(aWithArg, aCheck->CFail(1));

  // An absent date names its parameter too: the text reads whole.
  aCheck = verify([](IGESData_GlobalSection& G) { G.SetDate(nullptr); });
  ASSERT_EQ(1, aCheck->NbFails());
  EXPECT_EQ(aWithArg, aCheck->CFail(1));
  // The original form remains the bare key, even though the final text carries the parameter
  // number.
  EXPECT_STREQ("XSTEP_57", aCheck->CFail(1, Standard_False));
}

TEST(IGESData_Core_Model, NumbersAndLabels)
{
  Handle(IGESData_IGESModel) aModel = new IGESData_IGESModel();
  Handle(CoreTestEntity)     anEnts[3];
  for (Handle(CoreTestEntity)& anEnt : anEnts)
  {
    anEnt = new CoreTestEntity(110, 0);
    aModel->AddEntity(anEnt);
  }
  Handle(CoreTestEntity) aStranger = new CoreTestEntity();
  // An entity's directory number is twice its rank less one: the third entity gives 2 * 3 - 1 = 5.
  EXPECT_EQ(5, aModel->DNum(anEnts[2]));
  // An entity that was not added to the model has number 0, which shows in its label as D0 with
  // dots.
  EXPECT_EQ(0, aModel->DNum(aStranger));
  EXPECT_EQ(anEnts[1], aModel->Entity(2));
  EXPECT_STREQ("D5", aModel->StringLabel(anEnts[2])->ToCString());
  EXPECT_STREQ("D0...", aModel->StringLabel(aStranger)->ToCString());
  EXPECT_STREQ("(NOT IGES)", aModel->StringLabel(new TCollection_HAsciiString("x"))->ToCString());

  std::ostringstream        aStream;
  Handle(Message_Messenger) aMsgr = new Message_Messenger(aStream);
  aModel->PrintLabel(anEnts[1], aMsgr);
  aMsgr << "|";
  aModel->PrintLabel(aStranger, aMsgr);
  aMsgr << "|";
  aModel->PrintLabel(nullptr, aMsgr);
  aMsgr << "|";
  aModel->PrintToLog(anEnts[0], aMsgr);
  aMsgr << Message_EndLine;
  EXPECT_EQ("D3|??|Null| DE : 1 type : 110\n", aStream.str());
}

TEST(IGESData_Core_Model, StartSection)
{
  Handle(IGESData_IGESModel) aModel = new IGESData_IGESModel();
  EXPECT_EQ(0, aModel->NbStartLines());
  // A rank without a line gives an empty string and does not raise.
  EXPECT_STREQ("", aModel->StartLine(1));
  aModel->AddStartLine("second");
  aModel->AddStartLine("third");
  // Inserting at rank 1 moves second and third up by one. Rank 4 is then one past the end, so the
  // next call appends.
  aModel->AddStartLine("first", 1);
  aModel->AddStartLine("fourth", 4);
  ASSERT_EQ(4, aModel->NbStartLines());
  EXPECT_STREQ("first", aModel->StartLine(1));
  EXPECT_STREQ("fourth", aModel->StartLine(4));

  Handle(TColStd_HSequenceOfHAsciiString) aLines = new TColStd_HSequenceOfHAsciiString();
  aLines->Append(new TCollection_HAsciiString("shared"));
  // Standard_False shares the caller's sequence; Standard_True, used next, copies both the
  // sequence and its strings, as the handle comparisons show.
  aModel->SetStartSection(aLines, Standard_False);
  EXPECT_EQ(aLines, aModel->StartSection());
  aModel->SetStartSection(aLines, Standard_True);
  EXPECT_NE(aLines, aModel->StartSection());
  EXPECT_NE(aLines->Value(1), aModel->StartSection()->Value(1));
  EXPECT_STREQ("shared", aModel->StartLine(1));
  // A null sequence is replaced by an empty one, so the lines can still be counted.
  aModel->SetStartSection(nullptr, Standard_False);
  EXPECT_FALSE(aModel->StartSection().IsNull());
  EXPECT_EQ(0, aModel->NbStartLines());
}

TEST(IGESData_Core_Model, HeaderFromAnotherModelAndStatics)
{
  Handle(IGESData_IGESModel) aFrom = new IGESData_IGESModel();
  IGESData_GlobalSection     aG    = goodHeader();
  aG.SetCompanyName(new TCollection_HAsciiString("ACME"));
  aFrom->SetGlobalSection(aG);
  aFrom->AddStartLine("start");

  // The new model is of the same kind but takes no header along, hence the null company name
  // before GetFromAnother.
  Handle(Interface_InterfaceModel) anEmpty = aFrom->NewEmptyModel();
  Handle(IGESData_IGESModel)       aTo     = Handle(IGESData_IGESModel)::DownCast(anEmpty);
  ASSERT_FALSE(aTo.IsNull());
  EXPECT_TRUE(aTo->GlobalSection().CompanyName().IsNull());
  aTo->GetFromAnother(aFrom);
  EXPECT_STREQ("ACME", aTo->GlobalSection().CompanyName()->ToCString());
  // Handles are compared, not texts: the strings must be copies, so that the two headers stay
  // independent.
  EXPECT_NE(aFrom->GlobalSection().CompanyName(), aTo->GlobalSection().CompanyName());
  EXPECT_STREQ("start", aTo->StartLine(1));
  EXPECT_NE(aFrom->StartSection(), aTo->StartSection());

  Interface_Static::Init("XSTEP", "write.iges.header.author", 't', "");
  Interface_Static::Init("XSTEP", "write.iges.header.company", 't', "");
  // Set explicitly, because the parameter may already hold a value from earlier in the process. An
  // empty author is then not applied: the call returns false and the name stays null.
  ASSERT_TRUE(Interface_Static::SetCVal("write.iges.header.author", ""));
  EXPECT_FALSE(aTo->ApplyStatic("a"));
  EXPECT_TRUE(aTo->GlobalSection().AuthorName().IsNull());
  EXPECT_TRUE(aTo->ApplyStatic("x"));
  // Hollerith form, a count, H and the text: 5HDelta is stored as Delta.
  ASSERT_TRUE(Interface_Static::SetCVal("write.iges.header.company", "5HDelta"));
  EXPECT_TRUE(aTo->ApplyStatic("company"));
  EXPECT_STREQ("Delta", aTo->GlobalSection().CompanyName()->ToCString());
  // Static parameters outlive the test, so the company is emptied again for whatever runs next.
  Interface_Static::SetCVal("write.iges.header.company", "");

  aTo->ClearHeader();
  EXPECT_EQ(0, aTo->NbStartLines());
  EXPECT_TRUE(aTo->GlobalSection().CompanyName().IsNull());
}

TEST(IGESData_Core_Model, LineWeightsFromTheHeader)
{
  Handle(IGESData_IGESModel) aModel = new IGESData_IGESModel();
  Handle(CoreTestEntity)     anEnt  = new CoreTestEntity();
  // The last argument is the line weight number, from which SetLineWeights computes the real
  // weight.
  anEnt->InitMisc(nullptr, nullptr, 3);
  Handle(CoreTestEntity) aNone = new CoreTestEntity();
  aModel->AddEntity(anEnt);
  aModel->AddEntity(aNone);
  IGESData_GlobalSection aG = goodHeader();
  aG.SetMaxLineWeight(2.0);
  aG.SetLineWeightGrad(4);
  aModel->SetGlobalSection(aG);
  // The argument is the weight for entities without a weight number, as aNone shows.
  aModel->SetLineWeights(0.1);
  EXPECT_DOUBLE_EQ(1.5, anEnt->LineWeight()); // 3 gradations of 2.0 / 4
  EXPECT_DOUBLE_EQ(0.1, aNone->LineWeight());

  // With no gradation there is nothing to divide by, so the maximum itself is the step: 3 * 2.0 =
  // 6.0. The weight comes anew from the number, not from the earlier 1.5.
  aG.SetLineWeightGrad(0);
  aModel->SetGlobalSection(aG);
  aModel->SetLineWeights(0.1);
  EXPECT_DOUBLE_EQ(6.0, anEnt->LineWeight()); // no gradation: one of 2.0
}

TEST(IGESData_Core_Model, DumpHeader)
{
  Handle(IGESData_IGESModel) aModel = new IGESData_IGESModel();
  IGESData_GlobalSection     aG     = goodHeader();
  aG.SetAuthorName(new TCollection_HAsciiString("ME"));
  aModel->SetGlobalSection(aG);
  aModel->AddStartLine("hello");
  std::ostringstream        aStream;
  Handle(Message_Messenger) aMsgr = new Message_Messenger(aStream);
  aModel->DumpHeader(aMsgr);
  const std::string aDump = aStream.str();
  EXPECT_NE(std::string::npos, aDump.find("****    Start Section : 1 Line(s)   ****\n[ 1]:hello\n"));
  // Delimiters are dumped as character codes: 44 is the comma and 59 the semicolon.
  EXPECT_NE(std::string::npos,
            aDump.find("[ 1]      Default Separator : 44        [ 2]      Default End Mark  : 59\n"));
  // The date appears twice, as stored and in a readable form.
  EXPECT_NE(std::string::npos, aDump.find("[18]  (Creation) Date       : 20050612.090307  i.e. 2005-06-12:09-03-07\n"));
  EXPECT_NE(std::string::npos, aDump.find("[20]  Maximum Coord           not defined\n\n"));
  EXPECT_NE(std::string::npos, aDump.find("[21]  Author                : ME\n"));
  EXPECT_NE(std::string::npos, aDump.find("[23]  IGES Version Number   : 11   -> Name : 5.3\n"));
  EXPECT_NE(std::string::npos, aDump.find("[24]  Drafting Standard     : 0\n"));
  EXPECT_NE(std::string::npos, aDump.rfind(" ****     End of Dump      ****\n"));
}

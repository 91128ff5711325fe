// Reading IGES files: records, tokens, directory entries, the header, and
// what a damaged file gives.
#include "IGESFile_TestFile.hxx"

#include <IGESData.hxx>
#include <IGESData_IGESModel.hxx>
#include <IGESData_IGESWriter.hxx>
#include <IGESData_UndefinedEntity.hxx>
#include <IGESFile_Read.hxx>
#include <Interface_Check.hxx>
#include <Interface_ReportEntity.hxx>
#include <IGESGraph.hxx>
#include <IGESGraph_Color.hxx>
#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <Message_Printer.hxx>

#include <gtest/gtest.h>

#include <cstdio>
#include <dirent.h>

using namespace IGESTest;

namespace
{
// Builds IGES files as text, reads them into a model and compares what the model holds with what
// the text said. The fixture helpers carry that path: read() puts the text in a temporary file and
// returns the status with the model, content() and value() reach the raw parameters, has() and
// entityCheck() search the reported messages, and written() turns the model back into text. Damage
// is made by editing 80-column records in place, so many tests depend on string indexes, where
// index 72 is column 73, the section letter. Entity, parameter and message ranks start at 1.
// IGESData::Init() runs once for the suite, before a test asks for the protocol.
class IGESFileRead : public ::testing::Test
{
protected:
  static void SetUpTestSuite()
  {
    IGESData::Init();
    // The reader traces its messages on the default messenger.
    Message::DefaultMessenger()->SetPrinter(Handle(Message_Printer)());
  }

  struct Result
  {
    Standard_Integer           myStatus = 0;
    Handle(IGESData_IGESModel) myModel;
  };

  // Gives the model back whatever the status is, because a failed read leaves its reasons in the
  // model's global check and tests look for them there.
  static Result read(const std::string& theText, const bool theFnes = false)
  {
    TempFile aFile(theText);
    Result   aRes;
    // A new model for each call: fails gather on the global check of the model passed in, so a
    // model used twice would hold the messages of both reads.
    aRes.myModel  = new IGESData_IGESModel();
    aRes.myStatus = theFnes ? IGESFile_ReadFNES(aFile.Name(), aRes.myModel, IGESData::Protocol())
                            : IGESFile_Read(aFile.Name(), aRes.myModel, IGESData::Protocol());
    return aRes;
  }

  // The raw parameters of entity theNum (type number excluded).
  static Handle(Interface_UndefinedContent) content(const Result& theRes, const Standard_Integer theNum)
  {
    // The raw parameters exist on undefined entities. For an entity of another class the cast
    // gives a null handle, and so does this method.
    const Handle(IGESData_UndefinedEntity) anEnt =
      Handle(IGESData_UndefinedEntity)::DownCast(theRes.myModel->Entity(theNum));
    return anEnt.IsNull() ? Handle(Interface_UndefinedContent)() : anEnt->UndefinedContent();
  }

  // Compares as text, so that "3." and "3" stay different and a Hollerith string keeps its count.
  // The entity must have raw content and theParam must lie between 1 and NbParams(), which is why
  // tests assert the status and the counts before they ask for values.
  static std::string value(const Result& theRes, const Standard_Integer theNum, const Standard_Integer theParam)
  {
    return content(theRes, theNum)->ParamValue(theParam)->ToCString();
  }

  // Whether theCheck holds a fail or a warning whose text or original holds
  // theText.
  static bool has(const Handle(Interface_Check)& theCheck, const std::string& theText, const bool theFail)
  {
    // An entity without a report has a null check. It counts as holding no message, so a test may
    // search it directly, both for a message it expects and for one it excludes.
    if (theCheck.IsNull())
      return false;
    const Standard_Integer aNb = theFail ? theCheck->NbFails() : theCheck->NbWarnings();
    // Each message has a final text, the sentence shown to a user, and an original one, which may
    // be a key. Looking in both lets callers search for "XSTEP_18" as well as for words of the
    // sentence.
    for (Standard_Integer i = 1; i <= aNb; ++i)
      for (const bool aFinal : {true, false})
      {
        const std::string aMsg = theFail ? theCheck->CFail(i, aFinal) : theCheck->CWarning(i, aFinal);
        if (aMsg.find(theText) != std::string::npos)
          return true;
      }
    return false;
  }

  // Null when the model holds no report for the entity. Tests that expect no fail therefore accept
  // either a null check or one with NbFails() equal to 0.
  static Handle(Interface_Check) entityCheck(const Result& theRes, const Standard_Integer theNum)
  {
    const Handle(Interface_ReportEntity) aReport = theRes.myModel->ReportEntity(theNum);
    return aReport.IsNull() ? Handle(Interface_Check)() : aReport->Check();
  }

  static std::string written(const Handle(IGESData_IGESModel)& theModel, const Standard_Integer theMode = 0)
  {
    IGESData_IGESWriter aWriter(theModel);
    // The mode is set before the model is sent and printed. 0 gives the plain text, 10 the
    // scrambled form that IGESFile_ReadFNES reads.
    aWriter.WriteMode() = theMode;
    // EXPECT and not ASSERT: the ASSERT macros return without a value, which does not compile in a
    // function that returns a string.
    EXPECT_TRUE(aWriter.SendModel(IGESData::Protocol()));
    std::ostringstream aOut;
    EXPECT_TRUE(aWriter.Print(aOut));
    return aOut.str();
  }

  // theParams is the whole parameter text, starting with the type number and closed by the end
  // mark. The number stands there as well as in the directory fields, so both must be given the
  // same type.
  static Entity entity(const int theType, const std::string& theParams, const int theForm = 0)
  {
    Entity anEnt;
    anEnt.myDir.myType = theType;
    anEnt.myDir.myForm = theForm;
    anEnt.myParams     = theParams;
    return anEnt;
  }

  // Three entities: a colour definition, a line using it with every
  // directory field set, and a spline whose parameters take two lines.
  static std::vector<Entity> threeEntities(const int theColor = 3)
  {
    Entity aColor = entity(314, "314,100.,0.,0.,3HRED;");
    Entity aLine  = entity(110, "110,0.,0.,0.,1.,2.,3.;");
    // A positive colour is a plain colour number, a negative one points at a directory entry: -1
    // names D1, the entry of the first entity here.
    aLine.myDir.myColor     = theColor;
    aLine.myDir.myLevel     = 7;
    aLine.myDir.myFont      = 2;
    aLine.myDir.myBlank     = 1;
    aLine.myDir.mySub       = 2;
    aLine.myDir.myUse       = 3;
    aLine.myDir.myHier      = 1;
    aLine.myDir.myWeight    = 4;
    aLine.myDir.myLabel     = "LINE";
    aLine.myDir.mySubscript = "12";
    // 104 characters, more than the 64 columns a parameter record offers, hence the second line.
    // After the type number come 6 integers, 8 knots, 4 weights, 12 coordinates, 2 bounds and 3
    // normal components, 35 parameters in all.
    Entity aSpline          = entity(126,
                            "126,3,3,0,0,1,0,0.,0.,0.,0.,1.,1.,1.,1.,1.,1.,1.,1.,0.,0.,0.,3.,4.,0.,6.,4.,0.,"
                            "10.,0.,0.,0.,1.,0.,0.,1.;",
                            2);
    return {aColor, aLine, aSpline};
  }
};
} // namespace

// Follows each kind of data from the text to the model: directory fields, raw parameters, start
// lines and header. The colour is the one reference that must fail, and its fail belongs to the
// entity, which leaves the global check without any.
TEST_F(IGESFileRead, ReadsEntitiesDirectoryFieldsAndHeader)
{
  const Result aRes = read(Join(FileRecords({"A test file", "second line"}, GlobalText(), threeEntities(-1))));
  ASSERT_EQ(0, aRes.myStatus);
  const Handle(IGESData_IGESModel)& aModel = aRes.myModel;
  ASSERT_EQ(3, aModel->NbEntities());
  EXPECT_EQ(314, aModel->Entity(1)->TypeNumber());
  EXPECT_EQ(126, aModel->Entity(3)->TypeNumber());
  EXPECT_EQ(2, aModel->Entity(3)->FormNumber());

  const Handle(IGESData_IGESEntity) aLine = aModel->Entity(2);
  EXPECT_EQ(110, aLine->TypeNumber());
  EXPECT_EQ(7, aLine->Level());
  EXPECT_EQ(2, aLine->RankLineFont());
  EXPECT_EQ(1, aLine->BlankStatus());
  EXPECT_EQ(2, aLine->SubordinateStatus());
  EXPECT_EQ(3, aLine->UseFlag());
  EXPECT_EQ(1, aLine->HierarchyStatus());
  EXPECT_EQ(4, aLine->LineWeightNumber());
  // Maximum 0.01 in 1 gradation: weight 4 is 0.04.
  EXPECT_NEAR(0.04, aLine->LineWeight(), 1e-15);
  ASSERT_TRUE(aLine->HasShortLabel());
  // The label comes back with the blanks that fill its eight columns.
  EXPECT_STREQ("LINE    ", aLine->ShortLabel()->ToCString());
  EXPECT_EQ(12, aLine->SubScriptNumber());
  // Colour pointer -1 designates entity 1, which is no colour entity: an
  // undefined entity refuses it, with a fail, and remembers it.
  EXPECT_EQ(IGESData_DefTypeBadReference, aLine->DefColor());
  EXPECT_EQ(512, Handle(IGESData_UndefinedEntity)::DownCast(aLine)->DirStatus());
  EXPECT_TRUE(has(entityCheck(aRes, 2), "XSTEP_70", true));

  // Own parameters, the type number not included; the spline's second line
  // is appended.
  EXPECT_EQ(6, content(aRes, 2)->NbParams());
  EXPECT_EQ("3.", value(aRes, 2, 6));
  EXPECT_EQ(35, content(aRes, 3)->NbParams());
  EXPECT_EQ("1.", value(aRes, 3, 35));
  // Raw parameters keep the Hollerith count, and rank 4 is the name because 314 is not counted.
  // The header strings checked below come back without count and H.
  EXPECT_EQ("3HRED", value(aRes, 1, 4));

  ASSERT_EQ(2, aModel->NbStartLines());
  EXPECT_STREQ("A test file", aModel->StartLine(1));
  const IGESData_GlobalSection& aGS = aModel->GlobalSection();
  EXPECT_EQ(',', aGS.Separator());
  EXPECT_EQ(';', aGS.EndMark());
  EXPECT_STREQ("TEST", aGS.SendName()->ToCString());
  EXPECT_STREQ("test.igs", aGS.FileName()->ToCString());
  EXPECT_EQ(2, aGS.UnitFlag());
  EXPECT_STREQ("MM", aGS.UnitName()->ToCString());
  EXPECT_DOUBLE_EQ(0.01, aGS.MaxLineWeight());
  EXPECT_DOUBLE_EQ(0.0001, aGS.Resolution());
  EXPECT_STREQ("20240101.120000", aGS.Date()->ToCString());
  EXPECT_STREQ("COMPANY", aGS.CompanyName()->ToCString());
  EXPECT_EQ(11, aGS.IGESVersion());
  EXPECT_STREQ("20240102.130000", aGS.LastChangeDate()->ToCString());
  EXPECT_EQ(0, aModel->GlobalCheck()->NbFails());
}

// Puts all the tokens in one entity, so that each is also read between neighbours of other types.
// A real needs its decimal point: "1.E3" is real, while "1E5" is an enum.
TEST_F(IGESFileRead, TokensGetTheirParameterTypes)
{
  struct Case
  {
    const char*         myText;
    Interface_ParamType myType;
  };
  // Trailing blanks change neither type nor text, as in "12  ", but a blank inside a number gives
  // Misc. In "3HA,B" the comma belongs to the three announced characters. In "3HAB X" these are
  // "AB " and the X left over makes the token Misc.
  const Case aCases[] = {
    {"1.5D3", Interface_ParamReal},  {"1.E3", Interface_ParamReal},     {".5", Interface_ParamReal},
    {"1E5", Interface_ParamEnum},    {"-3D2", Interface_ParamEnum},     {"12", Interface_ParamInteger},
    {"-7", Interface_ParamInteger},  {"-", Interface_ParamInteger},     {"1.5E", Interface_ParamMisc},
    {"1 2", Interface_ParamMisc},    {"1.2.3", Interface_ParamMisc},    {"", Interface_ParamVoid},
    {"", Interface_ParamVoid},       {"3HA,B", Interface_ParamText},    {"1.5E+3", Interface_ParamReal},
    {"hH", Interface_ParamMisc},     {"12  ", Interface_ParamInteger},  {"3HA B  ", Interface_ParamText},
    {"3HAB X", Interface_ParamMisc}, {"1 H", Interface_ParamMisc},      {"1.5D-3 ", Interface_ParamReal}};
  // The second void parameter is written as blanks between delimiters.
  std::string aParams = "9000";
  // Index 12 is the second of the two empty cases. Its text is replaced by three blanks in the
  // file but still expected as an empty string, so a field of blanks is void and loses them,
  // unlike the blanks after "12".
  for (std::size_t i = 0; i < sizeof(aCases) / sizeof(aCases[0]); ++i)
    aParams += std::string(",") + (i == 12 ? "   " : aCases[i].myText);
  aParams += ";";
  const Result aRes = read(Join(FileRecords({"tokens"}, GlobalText(), {entity(9000, aParams)})));
  ASSERT_EQ(0, aRes.myStatus);
  const Handle(Interface_UndefinedContent) aCont = content(aRes, 1);
  // Must stop the test when it fails, since the loop below uses the parameter count to index
  // aCases. Parameter ranks start at 1 and the array at 0, hence i - 1.
  ASSERT_EQ(static_cast<Standard_Integer>(sizeof(aCases) / sizeof(aCases[0])), aCont->NbParams());
  for (Standard_Integer i = 1; i <= aCont->NbParams(); ++i)
  {
    SCOPED_TRACE(aCases[i - 1].myText);
    EXPECT_EQ(aCases[i - 1].myType, aCont->ParamType(i));
    EXPECT_STREQ(aCases[i - 1].myText, aCont->ParamValue(i)->ToCString());
  }
}

// The records are made by hand because the cut must fall inside the string: 9 characters of head
// and 55 of text fill the 64 columns exactly, and 25 more in the second record complete the 80.
TEST_F(IGESFileRead, HollerithStringContinuesInTheNextRecord)
{
  // 80 characters announced; 55 fit in the first record (up to column 64),
  // the next record gives the other 25, delimiters included, then goes on.
  const std::string aHead  = "212,1,80H";
  const std::string aFirst = "abcdefghijklmnopqrstuvwxyz,;ABCDEFGHIJKLMNOPQRSTUVWXYZ0";
  ASSERT_EQ(64u, aHead.size() + aFirst.size());
  const std::string aSecond = "123456789,123456789;12345";
  std::vector<std::string> aRecs = {Record("hollerith", 'S', 1)};
  // With a single S record in front, the size of aRecs before each push is also the number of the
  // G record: 1, 2, 3. A second start line would make these numbers wrong.
  for (const std::string& aLine : Cut(GlobalText(), 72))
    aRecs.push_back(Record(aLine, 'G', static_cast<int>(aRecs.size())));
  DirEntry aDir;
  aDir.myType      = 212;
  aDir.myPData     = 1;
  // Two parameter lines are announced, starting at P record 1, to agree with the two PRecord calls
  // below.
  aDir.myLineCount = 2;
  for (const std::string& aRec : DRecords(aDir, 1))
    aRecs.push_back(aRec);
  aRecs.push_back(PRecord(aHead + aFirst, 1, 1));
  aRecs.push_back(PRecord(aSecond + ",7;", 1, 2));
  aRecs.push_back(Record("S      1G      3D      2P      2", 'T', 1));
  const Result aRes = read(Join(aRecs));
  ASSERT_EQ(0, aRes.myStatus);
  const Handle(Interface_UndefinedContent) aCont = content(aRes, 1);
  // The parameters are 1, the string and 7. The comma and semicolons inside the string would give
  // more parameters, or end the list early, if they were taken as delimiters.
  ASSERT_EQ(3, aCont->NbParams());
  EXPECT_EQ("80H" + aFirst + aSecond, value(aRes, 1, 2));
  EXPECT_EQ(Interface_ParamText, aCont->ParamType(2));
  EXPECT_EQ("7", value(aRes, 1, 3));
  EXPECT_TRUE(entityCheck(aRes, 1).IsNull() || entityCheck(aRes, 1)->NbFails() == 0);
}

// Demands the same text character by character, so that field widths, sequence numbers, the cut of
// long parameters and the final record are all covered by one comparison.
TEST_F(IGESFileRead, WriteBackGivesTheSameRecords)
{
  const std::string aText = Join(FileRecords({"A test file", "second line"}, GlobalText(), threeEntities()));
  const Result      aRes  = read(aText);
  ASSERT_EQ(0, aRes.myStatus);
  EXPECT_EQ(aText, written(aRes.myModel));

  // Reals of the header re-read equal, whatever their written form.
  const Result aBack = read(written(aRes.myModel));
  ASSERT_EQ(0, aBack.myStatus);
  ASSERT_EQ(3, aBack.myModel->NbEntities());
  EXPECT_DOUBLE_EQ(aRes.myModel->GlobalSection().Scale(), aBack.myModel->GlobalSection().Scale());
  EXPECT_DOUBLE_EQ(aRes.myModel->GlobalSection().Resolution(), aBack.myModel->GlobalSection().Resolution());
}

// Writes in mode 10 and reads through IGESFile_ReadFNES, then compares the plain written forms of
// both models. That covers everything the writer puts out, not just a few chosen fields.
TEST_F(IGESFileRead, ScrambledFileReadsBack)
{
  const Result aRes = read(Join(FileRecords({"A test file"}, GlobalText(), threeEntities())));
  ASSERT_EQ(0, aRes.myStatus);
  const std::string aScrambled = written(aRes.myModel, 10);
  // Proves that the text really is scrambled. If mode 10 wrote plain text, the comparison at the
  // end would say nothing about the scrambled form.
  EXPECT_EQ(std::string::npos, aScrambled.find("110,0.,0.,0."));
  const Result aBack = read(aScrambled, true);
  ASSERT_EQ(0, aBack.myStatus);
  EXPECT_EQ(written(aRes.myModel), written(aBack.myModel));
}

// The first result stays alive during the second read. A check shared between models would then
// show up as fails of the second file added to the first model.
TEST_F(IGESFileRead, EachModelKeepsItsOwnGlobalCheck)
{
  // A wrong sequence number (XSTEP_19) in the first file only.
  std::vector<std::string> aBad = FileRecords({"bad"}, GlobalText(), {entity(110, "110,0.,0.,0.,1.,1.,1.;")});
  // Index 73, seven characters long, is the sequence number in columns 74 to 80. The section
  // letter before it stays, so the record is still accepted and the wrong number is what gets
  // reported.
  aBad[0].replace(73, 7, "0000009");
  const Result aFirst = read(Join(aBad));
  ASSERT_EQ(0, aFirst.myStatus);
  ASSERT_TRUE(has(aFirst.myModel->GlobalCheck(), "XSTEP_19", true));
  const Handle(Interface_Check) aFirstCheck = aFirst.myModel->GlobalCheck();

  // Copied from the damaged records: the second file keeps the wrong S number and gets a wrong G
  // number too, hence the 2 fails expected from it against 1 for the first.
  std::vector<std::string> aOther = aBad;
  aOther[1].replace(73, 7, "0000005");
  const Result aSecond = read(Join(aOther));
  ASSERT_EQ(0, aSecond.myStatus);
  // Compares handles, that is which object they designate, not what the checks contain.
  EXPECT_NE(aFirstCheck, aSecond.myModel->GlobalCheck());
  EXPECT_EQ(aFirstCheck, aFirst.myModel->GlobalCheck());
  EXPECT_EQ(1, aFirstCheck->NbFails());
  EXPECT_TRUE(has(aFirstCheck, "XSTEP_19", true));
  EXPECT_EQ(2, aSecond.myModel->GlobalCheck()->NbFails());
}

// A string whose count is never satisfied runs over the end mark of its entity. The tests here
// make sure it ends there with a fail and does not take the following entity's records as its
// continuation.
TEST_F(IGESFileRead, UnfinishedHollerithStaysWithItsEntity)
{
  struct Case
  {
    const char* myName;
    std::string myParams;
  };
  // A count beyond the record, and one that overflows every integer type.
  const Case aCases[] = {{"long count", "110,1,99HAB;"}, {"huge count", "110,1,99999999999HAB;"}};
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.myName);
    const Result aRes = read(
      Join(FileRecords({"holl"}, GlobalText(), {entity(110, aCase.myParams), entity(110, "110,2.,3.;")})));
    ASSERT_EQ(0, aRes.myStatus);
    ASSERT_EQ(2, aRes.myModel->NbEntities());
    // The string is kept as read, as a text, and reported on its entity.
    EXPECT_EQ(Interface_ParamText, content(aRes, 1)->ParamType(2));
    // substr(6) skips "110,1," and leaves for instance "99HAB;". The semicolon is part of the
    // value, as the string was still open when it came. Position 0 is required rather than
    // equality, so characters read after it are allowed.
    EXPECT_EQ(0u, value(aRes, 1, 2).find(aCase.myParams.substr(6)));
    EXPECT_TRUE(has(entityCheck(aRes, 1), "Hollerith string shorter than its count", true));
    // The next entity is read from a fresh state.
    ASSERT_EQ(2, content(aRes, 2)->NbParams());
    EXPECT_EQ("2.", value(aRes, 2, 1));
    EXPECT_EQ("3.", value(aRes, 2, 2));
    EXPECT_TRUE(entityCheck(aRes, 2).IsNull() || entityCheck(aRes, 2)->NbFails() == 0);
  }
}

TEST_F(IGESFileRead, UnfinishedGlobalHollerithDoesNotReachTheParameters)
{
  // Takes off the closing end mark and adds one more header field, whose count of 99 goes past the
  // end of the section. The string is thus still open when the last G record has been read.
  const std::string aGlobal = GlobalText().substr(0, GlobalText().size() - 1) + ",99HNOT ENOUGH;";
  const Result aRes = read(Join(FileRecords({"holl"}, aGlobal, {entity(110, "110,2.,3.;")})));
  ASSERT_EQ(0, aRes.myStatus);
  EXPECT_TRUE(has(aRes.myModel->GlobalCheck(), "Global section : Hollerith string shorter", true));
  // The two parameters show that the open header string did not swallow the first parameter
  // record.
  ASSERT_EQ(2, content(aRes, 1)->NbParams());
  EXPECT_EQ("3.", value(aRes, 1, 2));
}

TEST_F(IGESFileRead, ParameterPointerToNoEntryIsDroppedWithAFail)
{
  std::vector<std::string> aRecs =
    FileRecords({"ptr"}, GlobalText(), {entity(110, "110,1.,2.;"), entity(110, "110,3.,4.;")});
  // The first P record names entry 9, which does not exist, and ends with
  // an open Hollerith string that must not reach entity 2.
  aRecs[aRecs.size() - 3] = PRecord("110,1.,2.,90HXX", 9, 1);
  const Result aRes = read(Join(aRecs));
  ASSERT_EQ(0, aRes.myStatus);
  EXPECT_TRUE(has(aRes.myModel->GlobalCheck(), "directory pointer 9 names no directory entry", true));
  // The dropped record was the sole one of entity 1. The entity stays in the model with no
  // parameters, and entity 2 keeps its rank.
  EXPECT_EQ(0, content(aRes, 1)->NbParams());
  ASSERT_EQ(2, content(aRes, 2)->NbParams());
  EXPECT_EQ("4.", value(aRes, 2, 2));
}

// A reader that kept the previous record in its buffer would find that record's letter and number
// behind "Hello" and count a second start line. One start line and the XSTEP_18 fail rule that
// out.
TEST_F(IGESFileRead, ShortRecordTakesNothingFromThePreviousOne)
{
  std::vector<std::string> aRecs = FileRecords({"start"}, GlobalText(), {entity(110, "110,1.,2.;")});
  // A short line after the first start record: not a record by itself.
  aRecs.insert(aRecs.begin() + 1, "Hello");
  const Result aRes = read(Join(aRecs));
  ASSERT_EQ(0, aRes.myStatus);
  EXPECT_TRUE(has(aRes.myModel->GlobalCheck(), "XSTEP_18", true));
  EXPECT_EQ(1, aRes.myModel->NbStartLines());
  EXPECT_EQ(1, aRes.myModel->NbEntities());
}

TEST_F(IGESFileRead, DirectoryFieldWithALetterIsRefused)
{
  std::vector<std::string> aRecs =
    FileRecords({"letter"}, GlobalText(), {entity(110, "110,1.,2.;"), entity(110, "110,3.,4.;")});
  // Level of entity 1 written "      1O", form of entity 2 "1-2".
  const std::size_t aD = 4;
  ASSERT_EQ('D', aRecs[aD][72]);
  aRecs[aD].replace(32, 8, "      1O");
  // An entity has two D records, so aD + 3 is the second record of entity 2. Columns 33 to 40,
  // which hold the level in the first record, hold the form number there.
  aRecs[aD + 3].replace(32, 8, "     1-2");
  const Result aRes = read(Join(aRecs));
  ASSERT_EQ(0, aRes.myStatus);
  ASSERT_EQ(2, aRes.myModel->NbEntities());
  // A refused field reads as 0 and is reported on its own entity. The rest of the entry is kept,
  // as the type number 110 shows.
  EXPECT_EQ(0, aRes.myModel->Entity(1)->Level());
  EXPECT_TRUE(has(entityCheck(aRes, 1), "field 5 (level, columns 33-40) holds \"      1O\"", true));
  EXPECT_EQ(110, aRes.myModel->Entity(1)->TypeNumber());
  EXPECT_EQ(0, aRes.myModel->Entity(2)->FormNumber());
  EXPECT_TRUE(has(entityCheck(aRes, 2), "field 17 (form number", true));
}

// Fixes how oddly placed numbers are read, without a fail. In " 3     9" the 9 is taken and the 3
// ignored. In "7       " nothing follows the last blank, so the level is 0.
TEST_F(IGESFileRead, DirectoryFieldsGiveTheNumberAtTheirRightEnd)
{
  // The level written in each form: the run of characters after the last
  // blank makes the number, a field of blanks reads as 0.
  const struct
  {
    const char*      myField;
    Standard_Integer myLevel;
  } aCases[] = {{"       7", 7}, {"00000007", 7}, {"12345678", 12345678}, {"        ", 0},
                {"7       ", 0}, {"   +   7", 7}, {"  +00012", 12},      {" 3     9", 9}};
  for (const auto& aCase : aCases)
  {
    std::vector<std::string> aRecs = FileRecords({"fields"}, GlobalText(), {entity(110, "110,1.,2.;")});
    ASSERT_EQ('D', aRecs[4][72]);
    aRecs[4].replace(32, 8, aCase.myField);
    const Result aRes = read(Join(aRecs));
    ASSERT_EQ(0, aRes.myStatus) << aCase.myField;
    ASSERT_EQ(1, aRes.myModel->NbEntities()) << aCase.myField;
    EXPECT_EQ(aCase.myLevel, aRes.myModel->Entity(1)->Level()) << aCase.myField;
    // Searched on the entity's check, which may be null. None of these fields may be reported, not
    // even those where characters were ignored.
    EXPECT_FALSE(has(entityCheck(aRes, 1), "not an integer", true)) << aCase.myField;
  }
}

// An entity's rank comes from its directory number, not from how many entries were read before it.
// The pointers in the parameter records stay right even when an entry is lost.
TEST_F(IGESFileRead, RejectedDirectoryRecordDoesNotShiftLaterEntries)
{
  std::vector<std::string> aRecs = FileRecords(
    {"shift"}, GlobalText(), {entity(110, "110,1.;"), entity(100, "100,2.;"), entity(126, "126,3.;", 4)});
  // The first record of entity 2 (D3) loses its section letter.
  const std::size_t aD3 = 4 + 2;
  ASSERT_EQ('D', aRecs[aD3][72]);
  aRecs[aD3][72] = 'X';
  const Result aRes = read(Join(aRecs));
  ASSERT_EQ(0, aRes.myStatus);
  EXPECT_TRUE(has(aRes.myModel->GlobalCheck(), "XSTEP_18", true));
  EXPECT_TRUE(has(aRes.myModel->GlobalCheck(), "D record 4 : no directory entry opened by record 3", true));
  EXPECT_TRUE(has(aRes.myModel->GlobalCheck(), "Directory entry D3 : missing", true));
  // The lost entry keeps its place as an entity of type 0. If it were removed, D5 would become
  // entity 2 and its parameter record would reach the wrong entity.
  ASSERT_EQ(3, aRes.myModel->NbEntities());
  EXPECT_EQ(110, aRes.myModel->Entity(1)->TypeNumber());
  EXPECT_EQ(0, aRes.myModel->Entity(2)->TypeNumber());
  EXPECT_EQ(126, aRes.myModel->Entity(3)->TypeNumber());
  EXPECT_EQ(4, aRes.myModel->Entity(3)->FormNumber());
  EXPECT_EQ("3.", value(aRes, 3, 1));
}

// Entry number n gives entity (n + 1) / 2, so D1, D5 and D7 are entities 1, 3 and 4. The unused D3
// is filled by an entity of type 0, which makes four entities out of three entries.
TEST_F(IGESFileRead, GapInDirectoryNumberingKeepsLaterEntities)
{
  std::vector<std::string> aRecs = FileRecords(
    {"gap"}, GlobalText(), {entity(110, "110,1.;"), entity(100, "100,2.;"), entity(126, "126,3.;")});
  // Entries numbered D1, D5, D7: renumber the last two entries and their
  // parameter pointers.
  const std::size_t aD = 4;
  // Records aD + 2 to aD + 5 belong to the last two entities and receive the numbers 5, 6, 7 and
  // 8.
  for (int i = 0; i < 4; ++i)
    aRecs[aD + 2 + i].replace(73, 7, std::string(i < 2 ? (i == 0 ? "0000005" : "0000006") : (i == 2 ? "0000007" : "0000008")));
  // Six D records come before the P records, hence aD + 6. Index 65, seven characters long, is the
  // directory pointer in columns 66 to 72. It must name the new entry numbers, or the parameters
  // would not find their entities.
  aRecs[aD + 6].replace(65, 7, "0000001");
  aRecs[aD + 7].replace(65, 7, "0000005");
  aRecs[aD + 8].replace(65, 7, "0000007");
  const Result aRes = read(Join(aRecs));
  ASSERT_EQ(0, aRes.myStatus);
  EXPECT_TRUE(has(aRes.myModel->GlobalCheck(), "XSTEP_19", true));
  ASSERT_EQ(4, aRes.myModel->NbEntities());
  EXPECT_EQ(0, aRes.myModel->Entity(2)->TypeNumber());
  EXPECT_EQ(100, aRes.myModel->Entity(3)->TypeNumber());
  EXPECT_EQ("2.", value(aRes, 3, 1));
  EXPECT_EQ(126, aRes.myModel->Entity(4)->TypeNumber());
  EXPECT_EQ("3.", value(aRes, 4, 1));
}

// Status -1 always comes here with an empty model and at least one fail, so a caller can tell the
// user why nothing was read.
TEST_F(IGESFileRead, NothingToReadIsAFailureWithItsMessages)
{
  // Both records are well formed. The file fails for having nothing besides a start line and the
  // terminating record.
  const std::string aStartOnly = Record("only a start line", 'S', 1) + "\n" + Record("S      1", 'T', 1) + "\n";
  const char* const aTexts[]   = {"", "\n\n\r\n", "this is not an IGES file at all\n", aStartOnly.c_str()};
  for (const char* aText : aTexts)
  {
    SCOPED_TRACE(aText);
    const Result aRes = read(aText);
    EXPECT_EQ(-1, aRes.myStatus);
    EXPECT_EQ(0, aRes.myModel->NbEntities());
    EXPECT_GT(aRes.myModel->GlobalCheck()->NbFails(), 0);
  }

  // One model for both calls on purpose: each adds its own fail to the same global check, which
  // gives the 2 counted below.
  Handle(IGESData_IGESModel) aModel = new IGESData_IGESModel();
  // The cast gives both elements the type const char*. The list could not be deduced from a bare
  // nullptr beside a string literal.
  for (const char* aName : {static_cast<const char*>(nullptr), "/nonexistent/dir/file.igs"})
  {
    EXPECT_EQ(-1, IGESFile_Read(aName, aModel, IGESData::Protocol()));
  }
  EXPECT_EQ(2, aModel->GlobalCheck()->NbFails());
  EXPECT_TRUE(has(aModel->GlobalCheck(), "no file name given", true));
  EXPECT_TRUE(has(aModel->GlobalCheck(), "cannot be opened", true));
}

// An empty name differs from a null one: "" means the standard input, while null is a failure with
// its own message.
TEST_F(IGESFileRead, EmptyNameReadsTheStandardInput)
{
  // The standard input of this process is pointed at a file, read twice
  // over to show the reader leaves the stream open.
  const TempFile aFile(Join(FileRecords({"A test file"}, GlobalText(), threeEntities())));
  for (int aPass = 0; aPass < 2; ++aPass)
  {
    ASSERT_NE(nullptr, std::freopen(aFile.Name(), "r", stdin));
    Handle(IGESData_IGESModel) aModel = new IGESData_IGESModel();
    ASSERT_EQ(0, IGESFile_Read("", aModel, IGESData::Protocol()));
    EXPECT_EQ(3, aModel->NbEntities());
  }
  // Takes the standard input off the temporary file while aFile still exists, and leaves it on an
  // empty source for the rest of the process.
  ASSERT_NE(nullptr, std::freopen("/dev/null", "r", stdin));
}

// A parameter record can be missing without making the read fail: the status stays 0 and the
// entity gets a warning, which is why has() is called with false.
TEST_F(IGESFileRead, EntryThatAnnouncesParametersButGetsNoneIsWarned)
{
  std::vector<std::string> aRecs = FileRecords({"nop"}, GlobalText(), {entity(110, "110,1.;"), entity(110, "110,2.;")});
  // Drop the P record of entity 2 (its entry still announces one line).
  aRecs.erase(aRecs.end() - 2);
  const Result aRes = read(Join(aRecs));
  ASSERT_EQ(0, aRes.myStatus);
  EXPECT_TRUE(has(entityCheck(aRes, 2), "announces 1 parameter line(s), none was read", false));
}

TEST_F(IGESFileRead, StartLinesLoseOnlyTrailingBlanksAndControls)
{
  // The bytes of the accented letter lie above 127 and must survive, though they are negative
  // where char is signed. The tab and character 127 in the third line are controls and must go.
  const std::string aRecs = Record("", 'S', 1) + "\n" + Record("Caf\xc3\xa9", 'S', 2) + "\n"
                            + Record("tab\t\x7f", 'S', 3) + "\n" + Record("", 'S', 4) + "\n"
                            + Join(FileRecords({}, GlobalText(), {})).substr(0);
  // The start records of FileRecords({}) are none: renumber nothing.
  const Result aRes = read(aRecs);
  // The file lists no entity, yet its header is enough for status 0.
  ASSERT_EQ(0, aRes.myStatus);
  // The blank first line is dropped, a later one is an empty line.
  ASSERT_EQ(3, aRes.myModel->NbStartLines());
  EXPECT_STREQ("Caf\xc3\xa9", aRes.myModel->StartLine(1));
  EXPECT_STREQ("tab", aRes.myModel->StartLine(2));
  EXPECT_STREQ("", aRes.myModel->StartLine(3));
}

// The same records under different line ends and fillings must give the same model. Models are
// compared through their written text, with the plain layout as reference.
TEST_F(IGESFileRead, LineEndsAndRecordLayouts)
{
  const std::vector<std::string> aRecs = FileRecords({"layouts"}, GlobalText(), threeEntities());
  struct Case
  {
    const char* myName;
    std::string myText;
  };
  // Records without their blank filling (the first one stays whole: a
  // first line without its letter in column 73 is taken for a title line).
  std::string aFree = aRecs[0] + "\n";
  for (std::size_t i = 1; i < aRecs.size(); ++i)
  {
    const std::string& aRec = aRecs[i];
    // Looks for the last character other than a blank in columns 1 to 72. The letter and number
    // are then put right behind it. For a record with nothing there the search gives npos, and
    // npos + 1 is 0, so the text part is empty.
    const std::size_t aLast = aRec.find_last_not_of(' ', 71);
    aFree += aRec.substr(0, aLast + 1) + aRec.substr(72) + "\n";
  }
  // Without line ends the records can be told apart by their 80 columns alone. The last case drops
  // the one character that ends the final line.
  const Case aCases[] = {{"line feeds", Join(aRecs)},
                         {"CR LF", Join(aRecs, "\r\n")},
                         {"no line ends", Join(aRecs, "")},
                         {"empty lines between", Join(aRecs, "\n\n")},
                         {"free form", aFree},
                         {"no final line end", Join(aRecs).substr(0, Join(aRecs).size() - 1)}};
  const std::string aReference = written(read(Join(aRecs)).myModel);
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.myName);
    const Result aRes = read(aCase.myText);
    ASSERT_EQ(0, aRes.myStatus);
    EXPECT_EQ(3, aRes.myModel->NbEntities());
    EXPECT_EQ(aReference, written(aRes.myModel));
  }
}

TEST_F(IGESFileRead, RecordOrderAndFileEnds)
{
  const std::vector<std::string> aRecs = FileRecords({"order"}, GlobalText(), {entity(110, "110,1.;")});
  const std::size_t              aD    = 4;
  // A G record after a D record is refused, and counted with the D ones.
  {
    std::vector<std::string> aLate = aRecs;
    // Placed between the two D records of the entity, the hardest position: the refused record
    // must not break the pair, and the entity must still come out whole with its parameter.
    aLate.insert(aLate.begin() + aD + 1, Record("1H,,1H;;", 'G', 4));
    const Result aRes = read(Join(aLate));
    ASSERT_EQ(0, aRes.myStatus);
    EXPECT_TRUE(has(aRes.myModel->GlobalCheck(), "XSTEP_18", true));
    EXPECT_EQ(1, aRes.myModel->NbEntities());
    EXPECT_EQ("1.", value(aRes, 1, 1));
  }
  // Without T record: a warning.  A leading line that is no record is
  // skipped.  Character 26 ends the file.
  {
    std::vector<std::string> aNoT = aRecs;
    aNoT.pop_back();
    // Skipped without a fail because no record has been accepted yet. A stray line after the first
    // record is reported instead, as ShortRecordTakesNothingFromThePreviousOne shows.
    aNoT.insert(aNoT.begin(), "                              ***  a title line  ***");
    const Result aRes = read(Join(aNoT) + "\x1a" + "garbage after the end\n");
    ASSERT_EQ(0, aRes.myStatus);
    EXPECT_TRUE(has(aRes.myModel->GlobalCheck(), "XSTEP_20", false));
    // No fail at all: neither the title line nor the text behind character 26 may be reported. The
    // missing T record is a warning and does not count here.
    EXPECT_EQ(0, aRes.myModel->GlobalCheck()->NbFails());
    EXPECT_EQ(1, aRes.myModel->NbEntities());
  }
}

// The header declares its delimiters in its first two fields. In "1H//1H#/" the first slash is the
// character announced by 1H, and the second already acts as the separator.
TEST_F(IGESFileRead, OtherDelimitersAndLeftJustifiedFields)
{
  // With "/" and "#" as delimiters the rest of the file uses them.
  std::vector<std::string> aRecs = {
    Record("delims", 'S', 1),
    Record("1H//1H#/4HTEST/1Hf/6HSYSTEM/3H1.0/32/38/6/308/15/4HRECV/1./2/2HMM/1/", 'G', 1),
    Record("0.01/15H20240101.120000/0.0001/0./1HA/1HB/11/0/15H20240101.120000#", 'G', 2)};
  DirEntry aDir;
  aDir.myType      = 110;
  aDir.myPData     = 1;
  aDir.myLineCount = 1;
  aDir.myColor     = 5;
  // The entry is built with colour 5 in its usual place, then that field is overwritten. This must
  // be done before the P record is added, while back() is still the second D record, whose columns
  // 17 to 24 hold the colour.
  for (const std::string& aRec : DRecords(aDir, 1))
    aRecs.push_back(aRec);
  // The colour written left-justified reads as 0.
  aRecs.back().replace(16, 8, "5       ");
  aRecs.push_back(PRecord("110/1./2.//4.#", 1, 1));
  aRecs.push_back(Record("S      1G      2D      2P      1", 'T', 1));
  const Result aRes = read(Join(aRecs));
  ASSERT_EQ(0, aRes.myStatus);
  EXPECT_EQ('/', aRes.myModel->GlobalSection().Separator());
  EXPECT_EQ('#', aRes.myModel->GlobalSection().EndMark());
  ASSERT_FALSE(aRes.myModel->GlobalSection().CompanyName().IsNull());
  EXPECT_STREQ("B", aRes.myModel->GlobalSection().CompanyName()->ToCString());
  // The two slashes in a row enclose an empty third parameter. It is counted and has the void
  // type, so "4." keeps rank 4.
  ASSERT_EQ(4, content(aRes, 1)->NbParams());
  EXPECT_EQ(Interface_ParamVoid, content(aRes, 1)->ParamType(3));
  EXPECT_EQ(0, aRes.myModel->Entity(1)->RankColor());
}

// Says nothing of what each damaged file should contain. It demands that the read comes back with
// 0 or -1, and that -1 comes with a fail to explain it.
TEST_F(IGESFileRead, DamagedFilesGiveAModelOrAFailure)
{
  const std::string aGood = Join(FileRecords({"damaged"}, GlobalText(), threeEntities()));
  std::vector<std::string> aTexts;
  // 1 and 79 cut inside the first record, 81 right after its line end, the others further on. A
  // cut beyond the text is left out, as it would give the undamaged file again.
  for (std::size_t aCut : {1u, 79u, 81u, 250u, 400u, 700u, 1000u})
    if (aCut < aGood.size())
      aTexts.push_back(aGood.substr(0, aCut)); // truncated files
  std::string aLetters = aGood;
  // 80 columns and a line feed make 81 characters per record, so the step lands on column 73 each
  // time. The letters follow the record's position: S, G, D, P, T, X, then S again.
  for (std::size_t i = 72; i < aLetters.size(); i += 81)
    aLetters[i] = "SGDPTX"[(i / 81) % 6]; // wrong section letters
  aTexts.push_back(aLetters);
  std::string aDigits = aGood;
  for (std::size_t i = 0; i < aDigits.size(); ++i)
    if (aDigits[i] >= '0' && aDigits[i] <= '9' && (i % 7) == 0)
      aDigits[i] = 'Q'; // non-numeric where numbers are expected
  aTexts.push_back(aDigits);
  std::string aLong;
  for (const std::string& aRec : FileRecords({"long"}, GlobalText(), threeEntities()))
    aLong += aRec + "extra\n"; // lines of 85 columns
  aTexts.push_back(aLong);
  std::string aShort;
  // Without its first character each record moves one column to the left, and the section letter
  // stands in column 72.
  for (const std::string& aRec : FileRecords({"short"}, GlobalText(), threeEntities()))
    aShort += aRec.substr(1) + "\n"; // lines of 79 columns
  aTexts.push_back(aShort);
  aTexts.push_back(std::string(5000, 'H'));
  aTexts.push_back(std::string(1000, '\0'));
  for (const std::string& aText : aTexts)
  {
    const Result aRes = read(aText);
    EXPECT_TRUE(aRes.myStatus == 0 || aRes.myStatus == -1);
    if (aRes.myStatus != 0)
    {
      EXPECT_GT(aRes.myModel->GlobalCheck()->NbFails(), 0);
    }
  }
}

// Reads every ".igs" file of the data directory with both readers, whatever form the file has. A
// new sample needs no change here. It must read with status 0 or leave a fail on the global check.
TEST_F(IGESFileRead, FuzzFindingsStayFixed)
{
  const std::string aDir = std::string(QVR_TEST_DATA_DIR) + "/iges";
  DIR*              aDirp = ::opendir(aDir.c_str());
  ASSERT_NE(nullptr, aDirp);
  int aNb = 0;
  for (dirent* anEntry = ::readdir(aDirp); anEntry != nullptr; anEntry = ::readdir(aDirp))
  {
    const std::string aName = anEntry->d_name;
    // The length is tested first: for a name under four characters, such as "..", size() - 4 would
    // wrap round to a huge position and substr would throw.
    if (aName.size() < 5 || aName.substr(aName.size() - 4) != ".igs")
      continue;
    SCOPED_TRACE(aName);
    ++aNb;
    for (const bool aFnes : {false, true})
    {
      Handle(IGESData_IGESModel) aModel  = new IGESData_IGESModel();
      const std::string          aPath   = aDir + "/" + aName;
      const Standard_Integer     aStatus = aFnes ? IGESFile_ReadFNES(aPath.c_str(), aModel, IGESData::Protocol())
                                                 : IGESFile_Read(aPath.c_str(), aModel, IGESData::Protocol());
      EXPECT_TRUE(aStatus == 0 || aModel->GlobalCheck()->NbFails() > 0);
      // A model that was accepted is also written, so that the writer meets unusual content too.
      // The text is not compared, but written() itself expects both of its steps to succeed.
      if (aStatus == 0)
        written(aModel);
    }
  }
  ::closedir(aDirp);
  // Without this the test would pass on a directory that holds no sample.
  EXPECT_GT(aNb, 0);
}

// Blank filling beyond column 80 must leave no trace: no fail, no warning, and the same model as
// without it.
TEST_F(IGESFileRead, BlanksAfterColumn80AreNotARecord)
{
  const std::vector<std::string> aRecs      = FileRecords({"blank tails"}, GlobalText(), threeEntities());
  const std::string              aReference = written(read(Join(aRecs)).myModel);
  std::string                    aLast      = Join(aRecs);
  aLast.back()                              = ' '; // the last record ends with blanks, no line end
  const struct
  {
    const char* myName;
    std::string myText;
  } aCases[] = {{"one blank", Join(aRecs, " \n")},
                {"blanks and CR LF", Join(aRecs, "      \r\n")},
                {"a CR alone after blanks", Join(aRecs, "  \r")},
                {"blanks before the end of the file", aLast}};
  for (const auto& aCase : aCases)
  {
    SCOPED_TRACE(aCase.myName);
    const Result aRes = read(aCase.myText);
    ASSERT_EQ(0, aRes.myStatus);
    EXPECT_EQ(0, aRes.myModel->GlobalCheck()->NbFails());
    EXPECT_EQ(0, aRes.myModel->GlobalCheck()->NbWarnings());
    EXPECT_EQ(3, aRes.myModel->NbEntities());
    EXPECT_EQ(aReference, written(aRes.myModel));
  }
  // Characters other than blanks after column 80 are still read as a
  // record of their own.
  std::vector<std::string> aNoisy = aRecs;
  // Record 3 is the last G record. The characters after its column 80 give exactly one fail, and
  // the record itself is still read.
  aNoisy[3] += "  x";
  const Result aRes = read(Join(aNoisy));
  ASSERT_EQ(0, aRes.myStatus);
  EXPECT_EQ(1, aRes.myModel->GlobalCheck()->NbFails());
  EXPECT_TRUE(has(aRes.myModel->GlobalCheck(), "XSTEP_18", true));
}

// A message is held twice, as a key that programs can search for and as a sentence with its values
// filled in. Printing must show the sentence and not the key.
TEST_F(IGESFileRead, FailsReadAsTextsAndKeepTheirKeys)
{
  // Record 4 (the first D record) has no section letter.
  // A record without section letter, after the last G record.
  std::vector<std::string> aRecs = FileRecords({"messages"}, GlobalText(), {entity(110, "110,1.;")});
  std::size_t              aD    = 0;
  while (aRecs[aD][72] != 'D')
    ++aD;
  // 72 blanks, a blank in place of the letter and seven digits make a full record of 80 columns,
  // so the missing letter is its one defect.
  aRecs.insert(aRecs.begin() + static_cast<std::ptrdiff_t>(aD), std::string(72, ' ') + " 0000001");
  const Result aRes = read(Join(aRecs));
  ASSERT_EQ(0, aRes.myStatus);
  const Handle(Interface_Check) aCheck = aRes.myModel->GlobalCheck();
  ASSERT_EQ(1, aCheck->NbFails());
  EXPECT_STREQ("XSTEP_18", aCheck->CFail(1, Standard_False));
  // Records are counted from 1 and aD from 0: with the inserted record at index 4 the text says
  // "Record 5".
  const std::string aText = "Record " + std::to_string(aD + 1)
                            + " : not an IGES record, or a record of a section that comes before section \"G\"; ignored";
  EXPECT_EQ(aText, aCheck->CFail(1, Standard_True));
  // What a printed check shows.
  std::ostringstream              aOut;
  const Handle(Message_Messenger) aMessenger = new Message_Messenger(aOut);
  aCheck->Print(aMessenger, 1, 1);
  EXPECT_NE(std::string::npos, aOut.str().find(aText));
  EXPECT_EQ(std::string::npos, aOut.str().find("XSTEP_18"));
}

// Writes reals in the header and in an entity, reads them back and demands the very same values.
// This needs the IGESGraph protocol on both sides, so the helpers read() and written(), which use
// the one of IGESData, do not serve for the colour.
TEST_F(IGESFileRead, RealsAreWrittenSoThatTheyReadBackTheSame)
{
  IGESGraph::Init();
  Result aRes = read(Join(FileRecords({"reals"}, GlobalText(), {})));
  ASSERT_EQ(0, aRes.myStatus);
  // Values of 16 and 17 significant digits, and one that a fixed format of
  // six decimals would write as zero.
  IGESData_GlobalSection aGS = aRes.myModel->GlobalSection();
  aGS.SetScale(1.0e-7);
  aGS.SetMaxLineWeight(0.1234567890123456);
  aGS.SetResolution(1.0 / 3.0e5);
  aGS.SetMaxCoord(19684.6456692913);
  aRes.myModel->SetGlobalSection(aGS);
  const Handle(IGESGraph_Color) aColor = new IGESGraph_Color();
  aColor->Init(100.0 / 3.0, 0.1, 2.0 / 7.0, new TCollection_HAsciiString("GREY"));
  aRes.myModel->AddEntity(aColor);

  IGESData_IGESWriter aWriter(aRes.myModel);
  ASSERT_TRUE(aWriter.SendModel(IGESGraph::Protocol()));
  std::ostringstream aOut;
  ASSERT_TRUE(aWriter.Print(aOut));
  // Shortest forms: nothing is padded.
  EXPECT_NE(std::string::npos, aOut.str().find(",0.1,"));
  EXPECT_NE(std::string::npos, aOut.str().find("19684.6456692913"));

  TempFile                   aFile(aOut.str());
  Handle(IGESData_IGESModel) aBack = new IGESData_IGESModel();
  ASSERT_EQ(0, IGESFile_Read(aFile.Name(), aBack, IGESGraph::Protocol()));
  const IGESData_GlobalSection& aRead = aBack->GlobalSection();
  // EXPECT_EQ and not EXPECT_DOUBLE_EQ, which would let the last few units of precision differ.
  EXPECT_EQ(1.0e-7, aRead.Scale());
  EXPECT_EQ(0.1234567890123456, aRead.MaxLineWeight());
  EXPECT_EQ(1.0 / 3.0e5, aRead.Resolution());
  EXPECT_EQ(19684.6456692913, aRead.MaxCoord());
  ASSERT_EQ(1, aBack->NbEntities());
  // Read with the IGESGraph protocol, type 314 comes back as a colour entity and not as an
  // undefined one, so its values are typed reals.
  const Handle(IGESGraph_Color) aReadColor = Handle(IGESGraph_Color)::DownCast(aBack->Entity(1));
  ASSERT_FALSE(aReadColor.IsNull());
  Standard_Real aR = 0.0, aG = 0.0, aB = 0.0;
  aReadColor->RGBIntensity(aR, aG, aB);
  EXPECT_EQ(100.0 / 3.0, aR);
  EXPECT_EQ(0.1, aG);
  EXPECT_EQ(2.0 / 7.0, aB);
}

TEST_F(IGESFileRead, ParameterRecordsInAnyOrderReachTheirEntities)
{
  // Three entries whose P records come (a) in order, (b) backwards, (c)
  // interleaved: entity 1's parameters in two stretches around entity 2's.
  // Every order gives each entity the same parameters.  A long Hollerith
  // string (beyond what a parameter keeps inline) runs over three records.
  const std::string aLong(150, 'x');
  const std::string aHoll = std::to_string(aLong.size()) + "H" + aLong;
  struct Line
  {
    int         myDE;
    std::string myText;
  };
  // aHoll has 154 characters, "150H" and the text, cut into 58, 64 and 32. The first two lines
  // fill their 64 columns exactly: blanks at the end of a record would count as characters of the
  // string. Entity 1 has the parameters 1, the string, 5, 7 and 8.
  const std::vector<Line> aLines = {{1, "212,1," + aHoll.substr(0, 58)},
                                    {1, aHoll.substr(58, 64)},
                                    {1, aHoll.substr(122) + ",5,"},
                                    {1, "7,8;"},
                                    {3, "110,0.,0.,0.,1.,2.,3.;"},
                                    {5, "116,1.5,2.5,-3.5,0;"}};
  const std::vector<std::vector<int>> anOrders = {{0, 1, 2, 3, 4, 5}, {5, 4, 0, 1, 2, 3}, {0, 1, 2, 4, 3, 5}};
  for (const std::vector<int>& anOrder : anOrders)
  {
    std::vector<std::string> aRecs = {Record("orders", 'S', 1)};
    for (const std::string& aLine : Cut(GlobalText(), 72))
      aRecs.push_back(Record(aLine, 'G', static_cast<int>(aRecs.size())));
    const int aTypes[3] = {212, 110, 116};
    for (int i = 0; i < 3; ++i)
    {
      DirEntry aDir;
      aDir.myType      = aTypes[i];
      // Each entry claims to start at P record 1 and to have one line, which is untrue for most
      // orders and for the four lines of entity 1. The parameters must find their entity through
      // the pointer in each P record.
      aDir.myPData     = 1;
      aDir.myLineCount = 1;
      for (const std::string& aRec : DRecords(aDir, 2 * i + 1))
        aRecs.push_back(aRec);
    }
    int aSeq = 1;
    for (const int k : anOrder)
    {
      const Line& aLine = aLines[static_cast<std::size_t>(k)];
      // The sequence number follows the place in the file, not the entity, so the numbering stays
      // regular in every order.
      aRecs.push_back(PRecord(aLine.myText, aLine.myDE, aSeq++));
    }
    aRecs.push_back(Record("S      1G      3D      6P      6", 'T', 1));
    const Result aRes = read(Join(aRecs));
    ASSERT_EQ(0, aRes.myStatus);
    ASSERT_EQ(3, aRes.myModel->NbEntities());
    ASSERT_EQ(5, content(aRes, 1)->NbParams()) << anOrder[1];
    EXPECT_EQ("1", value(aRes, 1, 1));
    EXPECT_EQ(aHoll, value(aRes, 1, 2));
    EXPECT_EQ("5", value(aRes, 1, 3));
    EXPECT_EQ("8", value(aRes, 1, 5));
    ASSERT_EQ(6, content(aRes, 2)->NbParams());
    EXPECT_EQ("3.", value(aRes, 2, 6));
    ASSERT_EQ(4, content(aRes, 3)->NbParams());
    EXPECT_EQ("-3.5", value(aRes, 3, 3));
  }
}

TEST_F(IGESFileRead, DirectoryEntriesOutOfOrderAndGivenTwiceFindTheirParameters)
{
  // The directory lists entity 2 first, then entity 1 twice (a line, then a
  // point): the parameter records find the first entry of each number, the
  // second entry of entity 1 is dropped, and each entity keeps its own
  // parameters.
  std::vector<std::string> aRecs = {Record("directory order", 'S', 1)};
  for (const std::string& aLine : Cut(GlobalText(), 72))
    aRecs.push_back(Record(aLine, 'G', static_cast<int>(aRecs.size())));
  const int aTypes[3]  = {116, 110, 116};
  // Entry 3 comes first, then entry 1 twice. A search that relied on rising numbers, or that took
  // the last entry found, would give entity 1 the wrong type.
  const int aNumbers[3] = {3, 1, 1};
  for (int i = 0; i < 3; ++i)
  {
    DirEntry aDir;
    aDir.myType      = aTypes[i];
    aDir.myPData     = 1;
    aDir.myLineCount = 1;
    for (const std::string& aRec : DRecords(aDir, aNumbers[i]))
      aRecs.push_back(aRec);
  }
  aRecs.push_back(PRecord("110,0.,0.,0.,1.,2.,3.;", 1, 1));
  aRecs.push_back(PRecord("116,1.5,2.5,-3.5,0;", 3, 2));
  aRecs.push_back(Record("S      1G      3D      6P      2", 'T', 1));
  const Result aRes = read(Join(aRecs));
  ASSERT_EQ(0, aRes.myStatus);
  ASSERT_EQ(2, aRes.myModel->NbEntities());
  // 110 is the type of the first entry numbered 1. The second one, of type 116, is reported as
  // given twice and adds no entity.
  EXPECT_EQ(110, Handle(IGESData_IGESEntity)::DownCast(aRes.myModel->Entity(1))->TypeNumber());
  ASSERT_EQ(6, content(aRes, 1)->NbParams());
  EXPECT_EQ("3.", value(aRes, 1, 6));
  EXPECT_EQ(116, Handle(IGESData_IGESEntity)::DownCast(aRes.myModel->Entity(2))->TypeNumber());
  ASSERT_EQ(4, content(aRes, 2)->NbParams());
  EXPECT_EQ("-3.5", value(aRes, 2, 3));
  EXPECT_TRUE(has(aRes.myModel->GlobalCheck(), "given twice", true));
}

TEST_F(IGESFileRead, ManyEntitiesKeepEveryParameterAndTheirOrder)
{
  // 1100 entities of 30 parameters each, every value naming its entity and
  // rank, so that the lexer's storage runs through all its page sizes (more
  // than 33 000 tokens and 1 000 entries): each entity must get back its
  // own parameters in their order, whichever page holds them.
  std::vector<Entity> anEntities;
  // The value "i.k" names its owner, with i from 0: entity 6 starts with "5.1" and ends with
  // "5.30". Compared as text, "5.3" and "5.30" stay different.
  for (int i = 0; i < 1100; ++i)
  {
    std::string aParams = "5001";
    for (int k = 1; k <= 30; ++k)
      aParams += "," + std::to_string(i) + "." + std::to_string(k);
    Entity anEnt;
    anEnt.myDir.myType = 5001;
    anEnt.myParams     = aParams + ";";
    anEntities.push_back(anEnt);
  }
  const Result aRes = read(Join(FileRecords({"many entities"}, GlobalText(), anEntities)));
  ASSERT_EQ(0, aRes.myStatus);
  ASSERT_EQ(1100, aRes.myModel->NbEntities());
  // Mismatches are counted and checked once at the end, so that one misplaced page does not print
  // thousands of failures.
  int aBad = 0;
  for (int i = 1; i <= 1100; ++i)
  {
    const Handle(Interface_UndefinedContent) aCont = content(aRes, i);
    // An entity without its 30 parameters counts as one mismatch and is skipped, because value()
    // needs the content and a valid rank.
    if (aCont.IsNull() || aCont->NbParams() != 30)
    {
      ++aBad;
      continue;
    }
    for (int k = 1; k <= 30; ++k)
      if (value(aRes, i, k) != std::to_string(i - 1) + "." + std::to_string(k))
        ++aBad;
  }
  EXPECT_EQ(0, aBad);
}

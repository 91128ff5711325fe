// The work library: reading, writing through file modifiers (the records
// checked against the file format), dumps and the protocol of the process.
#include "IGESSelect_TestKit.hxx"

#include <IFSelect_ContextWrite.hxx>
#include <IFSelect_Selection.hxx>
#include <IGESData_UndefinedEntity.hxx>
#include <IGESFile_Read.hxx>
#include <IGESSelect_AddFileComment.hxx>
#include <IGESSelect_FloatFormat.hxx>
#include <IGESData_IGESDumper.hxx>
#include <Interface_ReportEntity.hxx>

#include <cstdio>

using namespace IGESSelectTest;

namespace
{
// The first theNb entities of the graph.
class FirstEntities : public IFSelect_Selection
{
public:
  explicit FirstEntities(const int theNb) : myNb(theNb) {}
  Interface_EntityIterator RootResult(const Interface_Graph& theGraph) const override
  {
    Interface_EntityIterator anIter;
    for (int i = 1; i <= myNb && i <= theGraph.Size(); ++i)
      anIter.AddItem(theGraph.Entity(i));
    return anIter;
  }
  TCollection_AsciiString Label() const override { return "first entities"; }

private:
  int myNb;
};

// A model of five lines; the first runs from (0.5, 12345, 0) to (2, -0.25, 1000).
Handle(IGESData_IGESModel) fiveLines()
{
  std::vector<Handle(IGESData_IGESEntity)> aLines{Line(gp_XYZ(0.5, 12345.0, 0.0), gp_XYZ(2.0, -0.25, 1000.0))};
  for (int i = 1; i < 5; ++i)
    aLines.push_back(Line(gp_XYZ(i, 0, 0), gp_XYZ(i, 1, 0)));
  Handle(IGESData_IGESModel) aModel = ModelOf(aLines);
  aModel->AddStartLine("The model's own start line.");
  return aModel;
}

bool fileExists(const char* theName)
{
  std::ifstream aStream(theName);
  return aStream.good();
}
} // namespace

TEST(IGESSelect_WorkLibrary, DeclaresItsDumpLevelsAndSharesOneProtocol)
{
  const Handle(IGESSelect_WorkLibrary) aFirst  = new IGESSelect_WorkLibrary();
  const Handle(IGESSelect_WorkLibrary) aSecond = new IGESSelect_WorkLibrary(Standard_True);
  Standard_Integer                     aDefault = 0, aMax = 0;
  aFirst->DumpLevels(aDefault, aMax);
  EXPECT_EQ(4, aDefault);
  EXPECT_EQ(6, aMax);
  const char* const aHelps[] = {"Only DNum",
                                "DNum, IGES Type & Form",
                                "Main Directory Informations",
                                "Complete Directory Part",
                                "Directory + Fields (except list contents)",
                                "Complete (with list contents)",
                                "Complete + Transformed data"};
  for (int aLevel = 0; aLevel <= 6; ++aLevel)
  {
    EXPECT_STREQ(aHelps[aLevel], aFirst->DumpHelp(aLevel));
    EXPECT_STREQ(aHelps[aLevel], aSecond->DumpHelp(aLevel));
  }
  EXPECT_TRUE(aFirst->IsKind(STANDARD_TYPE(IFSelect_WorkLibrary)));
  EXPECT_STREQ("IGESSelect_WorkLibrary", aFirst->DynamicType()->Name());

  const Handle(IGESData_Protocol) aProtocol = IGESSelect_WorkLibrary::DefineProtocol();
  ASSERT_FALSE(aProtocol.IsNull());
  EXPECT_EQ(aProtocol.get(), IGESSelect_WorkLibrary::DefineProtocol().get());

  // The protocol knows the solid (150, a block) and the application (134,
  // a node) entities: neither is read as an undefined entity.
  const Handle(IGESData_IGESModel) aModel =
    ReadModel({Entity(150, 0, "150,1.,2.,3.,0.,0.,0.,1.,0.,0.,0.,0.,1.;"), Entity(134, 0, "134,0.,0.,0.,0;")});
  ASSERT_FALSE(aModel.IsNull());
  ASSERT_EQ(2, aModel->NbEntities());
  EXPECT_STREQ("IGESSolid_Block", aModel->Value(1)->DynamicType()->Name());
  EXPECT_STREQ("IGESAppli_Node", aModel->Value(2)->DynamicType()->Name());
}

TEST(IGESSelect_WorkLibrary, ReadFileReportsAMissingFileAndClearsTheModel)
{
  const Handle(IGESSelect_WorkLibrary) aLib = new IGESSelect_WorkLibrary();
  const TempName                       aMissing;
  Handle(Interface_InterfaceModel)     aModel = new IGESData_IGESModel();
  CapturedOutput                       anOut;
  EXPECT_LT(aLib->ReadFile(aMissing.Name(), aModel, Protocol()), 0);
  EXPECT_TRUE(aModel.IsNull());
  EXPECT_EQ(std::string("File not found : ") + aMissing.Name() + "\n", anOut.Text());
}

TEST(IGESSelect_WorkLibrary, TheScrambledLibraryStillReadsPlainFiles)
{
  const IGESTest::TempFile             aFile(FileText({Entity(110, 0, "110,0.,0.,0.,1.,2.,3.;")}));
  const Handle(IGESSelect_WorkLibrary) aLib = new IGESSelect_WorkLibrary(Standard_True);
  Handle(Interface_InterfaceModel)     aModel;
  EXPECT_EQ(0, aLib->ReadFile(aFile.Name(), aModel, Protocol()));
  ASSERT_FALSE(aModel.IsNull());
  ASSERT_EQ(1, aModel->NbEntities());
  const Handle(IGESGeom_Line) aLine = Handle(IGESGeom_Line)::DownCast(aModel->Value(1));
  ASSERT_FALSE(aLine.IsNull());
  EXPECT_EQ(2.0, aLine->EndPoint().Y());
}

TEST(IGESSelect_WorkLibrary, WriteFileRefusesWhatItCannotWrite)
{
  const Handle(IGESSelect_WorkLibrary) aLib = new IGESSelect_WorkLibrary();
  {
    // A model of another kind: false, no file, no message.
    const TempName                         aName;
    const Handle(Interface_InterfaceModel) aModel = new ForeignModel();
    aModel->AddEntity(Line(gp_XYZ(), gp_XYZ(1, 0, 0)));
    IFSelect_ContextWrite anOther(aModel, Protocol(), {}, aName.Name());
    CapturedOutput        anOut;
    EXPECT_FALSE(aLib->WriteFile(anOther));
    EXPECT_FALSE(fileExists(aName.Name()));
    EXPECT_EQ("", anOut.Text());
  }
  {
    // A directory that does not exist.
    const std::string     aName = "/tmp/qvr_no_such_directory_h43/out.igs";
    IFSelect_ContextWrite aCtx(fiveLines(), Protocol(), {}, aName.c_str());
    CapturedOutput        anOut;
    EXPECT_FALSE(aLib->WriteFile(aCtx));
    const Handle(Interface_Check) aGlobal = aCtx.CCheck(0);
    ASSERT_EQ(1, aGlobal->NbFails());
    EXPECT_STREQ("IGES File could not be created", aGlobal->CFail(1));
    EXPECT_EQ(" - IGES File could not be created : " + aName + "\n", anOut.Text());
  }
}

TEST(IGESSelect_WorkLibrary, WriteFileAppliesTheFileModifiersInOrderBeforeSending)
{
  const Handle(IGESSelect_AddFileComment) aComment = new IGESSelect_AddFileComment();
  aComment->AddLine("First comment.");
  aComment->AddLine("Second comment.");
  const Handle(IGESSelect_FloatFormat) aFormat = new IGESSelect_FloatFormat();
  aFormat->SetSelection(new FirstEntities(3));

  const TempName                       aName;
  const Handle(IGESSelect_WorkLibrary) aLib = new IGESSelect_WorkLibrary();
  IFSelect_ContextWrite                aCtx(fiveLines(), Protocol(), {aComment, aFormat}, aName.Name());
  CapturedOutput                       anOut;
  ASSERT_TRUE(aLib->WriteFile(aCtx));
  EXPECT_EQ(std::string(" IGES File Name : ") + aName.Name()
              + "(5 ents)  .. FileMod.1 Add 2 Comment Lines (Start Section) (all model)"
                " .. FileMod.2 Float Format  ZeroSup %E, in range 0.1 1000.:%f (3 entities) Write  Done\n",
            anOut.Text());

  // Every record has 80 columns: data, the section letter in column 73 and
  // the sequence number of its section in columns 74 to 80.
  const std::vector<std::string> aRecs = Records(aName.Name());
  std::map<char, int>            aCounts;
  for (const std::string& aRec : aRecs)
  {
    ASSERT_EQ(80u, aRec.size()) << aRec;
    const char aLetter = aRec[72];
    ASSERT_NE(std::string::npos, std::string("SGDPT").find(aLetter)) << aRec;
    EXPECT_EQ(++aCounts[aLetter], std::stoi(aRec.substr(73))) << aRec;
  }
  // The start section: the comments, then the model's own line.
  const std::vector<std::string> aStart = SectionData(aRecs, 'S');
  ASSERT_EQ(3u, aStart.size());
  EXPECT_EQ("First comment.", aStart[0]);
  EXPECT_EQ("Second comment.", aStart[1]);
  EXPECT_EQ("The model's own start line.", aStart[2]);
  // Five entities, two directory records each; the terminate record counts
  // the records of each section.
  EXPECT_EQ(10, aCounts['D']);
  EXPECT_EQ(1, aCounts['T']);
  char aTerm[40];
  std::snprintf(aTerm, sizeof(aTerm), "S%7dG%7dD%7dP%7d", aCounts['S'], aCounts['G'], aCounts['D'],
                aCounts['P']);
  EXPECT_EQ(aTerm, SectionData(aRecs, 'T').at(0));
  // The reals of the first line: "%f" within [0.1, 1000], "%E" outside,
  // trailing zeros of the mantissa removed.
  // The directory entry of the first entity: type 110 (columns 1-8), its
  // parameter data from line 1 (9-16), in one line (second record, 25-32),
  // form 0 (33-40).
  std::vector<std::string> aDir;
  for (const std::string& aRec : aRecs)
    if (aRec[72] == 'D')
      aDir.push_back(aRec);
  EXPECT_EQ(110, std::stoi(aDir[0].substr(0, 8)));
  EXPECT_EQ(1, std::stoi(aDir[0].substr(8, 8)));
  EXPECT_EQ(110, std::stoi(aDir[1].substr(0, 8)));
  EXPECT_EQ(1, std::stoi(aDir[1].substr(24, 8)));
  EXPECT_EQ(0, std::stoi(aDir[1].substr(32, 8)));
  // Its parameter lines: data in columns 1-64, the directory pointer 1 in
  // columns 66-72.
  std::string aFirstParams;
  for (const std::string& aRec : aRecs)
    if (aRec[72] == 'P' && std::stoi(aRec.substr(65, 7)) == 1)
      aFirstParams += aRec.substr(0, 64);
  aFirstParams.erase(aFirstParams.find_last_not_of(' ') + 1);
  EXPECT_EQ("110,0.5,1.2345E+04,0.E+00,2.,-0.25,1000.;", aFirstParams);

  // Read back: the same entities.
  Handle(Interface_InterfaceModel) aBack;
  ASSERT_EQ(0, aLib->ReadFile(aName.Name(), aBack, Protocol()));
  ASSERT_EQ(5, aBack->NbEntities());
  const Handle(IGESGeom_Line) aLine = Handle(IGESGeom_Line)::DownCast(aBack->Value(1));
  ASSERT_FALSE(aLine.IsNull());
  EXPECT_EQ(12345.0, aLine->StartPoint().Y());
  EXPECT_EQ(1000.0, aLine->EndPoint().Z());
}

TEST(IGESSelect_WorkLibrary, TheScrambledLibraryWritesTheScrambledVariant)
{
  const TempName                       aName;
  const Handle(IGESSelect_WorkLibrary) aLib = new IGESSelect_WorkLibrary(Standard_True);
  IFSelect_ContextWrite                aCtx(fiveLines(), Protocol(), {}, aName.Name());
  {
    CapturedOutput anOut;
    ASSERT_TRUE(aLib->WriteFile(aCtx));
  }
  // Each character c of a record is the byte 128 + (c + 37) mod 128: the
  // first record begins with "T" of "The model's...".
  std::ifstream aStream(aName.Name(), std::ios::binary);
  const int     aFirst = aStream.get();
  EXPECT_EQ(128 + ('T' + 37) % 128, aFirst);
  const Handle(IGESData_IGESModel) aBack = new IGESData_IGESModel();
  ASSERT_EQ(0, IGESFile_ReadFNES(aName.Name(), aBack, Protocol()));
  EXPECT_EQ(5, aBack->NbEntities());
}

TEST(IGESSelect_WorkLibrary, DumpEntityPassesTheLevelsAndSkipsForeignEntities)
{
  const Handle(IGESSelect_WorkLibrary) aLib   = new IGESSelect_WorkLibrary();
  const Handle(IGESData_IGESModel)     aModel = fiveLines();
  {
    StringMessenger anOut;
    aLib->DumpEntity(aModel, Protocol(), Line(gp_XYZ(), gp_XYZ(1, 0, 0)), anOut.myMessenger, 4);
    aLib->DumpEntity(aModel, Protocol(), new TCollection_HAsciiString("x"), anOut.myMessenger, 4);
    EXPECT_EQ("", anOut.Text());
  }
  // Own level as given, attached level (level - 1) / 3 truncated.
  const int aCases[][2] = {{0, 0}, {1, 0}, {3, 0}, {4, 1}, {6, 1}};
  for (const auto& aCase : aCases)
  {
    StringMessenger aGot, anExpected;
    aLib->DumpEntity(aModel, Protocol(), aModel->Value(2), aGot.myMessenger, aCase[0]);
    anExpected.myMessenger << " --- Entity 2 Type cdl : IGESGeom_Line";
    IGESData_IGESDumper(aModel, Protocol()).Dump(aModel->Entity(2), anExpected.myMessenger, aCase[0], aCase[1]);
    EXPECT_EQ(anExpected.Text(), aGot.Text()) << "level " << aCase[0];
  }
}

TEST(IGESSelect_WorkLibrary, DumpEntityOfAnErroneousEntityShowsItsContentAndCheck)
{
  const Handle(IGESSelect_WorkLibrary) aLib   = new IGESSelect_WorkLibrary();
  const Handle(IGESData_IGESModel)     aModel = fiveLines();
  const Handle(Interface_Check)        aCheck = new Interface_Check(aModel->Value(3));
  aCheck->AddFail("Bad record");
  Handle(Interface_ReportEntity) aReport = new Interface_ReportEntity(aCheck, aModel->Value(3));
  aReport->SetContent(new TCollection_HAsciiString("raw"));
  ASSERT_TRUE(aModel->SetReportEntity(3, aReport));
  ASSERT_TRUE(aModel->IsRedefinedContent(3));

  // A content that is not an IGES entity: its class, the check, no dump.
  StringMessenger anOut;
  aLib->DumpEntity(aModel, Protocol(), aModel->Value(3), anOut.myMessenger, 6);
  const std::string aText = anOut.Text();
  EXPECT_EQ(0u, aText.find(" --- Entity 3 ERRONEOUS, Content, Type cdl : TCollection_HAsciiString")) << aText;
  EXPECT_NE(std::string::npos, aText.find("Bad record")) << aText;
  EXPECT_EQ(std::string::npos, aText.find("IGESGeom_Line")) << aText;
}

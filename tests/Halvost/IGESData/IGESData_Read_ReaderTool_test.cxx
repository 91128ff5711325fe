// The reader tool through whole files: directory pointers, own parameters,
// associativities and properties, recognisers and line weights.
#include "../IGESFile/IGESFile_TestFile.hxx"
#include "IGESData_Read_TestPackage.hxx"

#include <IGESData_FileRecognizer.hxx>
#include <IGESData_IGESModel.hxx>
#include <IGESData_IGESWriter.hxx>
#include <IGESData_UndefinedEntity.hxx>
#include <IGESFile_Read.hxx>
#include <Interface_Check.hxx>
#include <Interface_ReportEntity.hxx>
#include <Message.hxx>
#include <Message_Printer.hxx>
#include <Standard_NoSuchObject.hxx>

#include <gtest/gtest.h>

#include <cstring>

using namespace IGESTest;

namespace
{
// Shared fixture for the reader tests. Each test describes a small file as a list of Entity
// values, read() writes it to disk and loads it through IGESFile_Read, and the test then inspects
// the resulting model and its checks. Two numberings are in play: models count entities from 1,
// while pointers inside the file use directory numbers, where entity N is 2N - 1.
class IGESDataReadTool : public ::testing::Test
{
protected:
  // Runs once, before the first test of the suite. The protocol returned here is dropped, so this
  // call matters only for what it does on the way.
  static void SetUpTestSuite()
  {
    RdTest::Protocol();
    Message::DefaultMessenger()->SetPrinter(Handle(Message_Printer)());
  }

  static Entity entity(const int theType, const std::string& theParams, const int theForm = 0)
  {
    Entity anEnt;
    anEnt.myDir.myType = theType;
    anEnt.myDir.myForm = theForm;
    anEnt.myParams     = theParams;
    return anEnt;
  }

  // Entities 1 to 6: one of each directory kind (D1 to D11), then what the
  // test adds.
  static std::vector<Entity> kinds()
  {
    // The order is part of the contract: tests write pointers as literal numbers, so D1 is the
    // line font, D3 the colour, D5 the level list, D7 the view, D9 the transformation and D11 the
    // label display. Inserting or reordering an entry shifts all of these. The first entity a test
    // appends is number 7, at D13.
    return {entity(304, "304;", 1), entity(314, "314;"),          entity(406, "406;", 1),
            entity(410, "410;"),    entity(124, "124,1.,2.,3.;"), entity(402, "402;", 5)};
  }

  // Expects status 0 even for files whose entities are faulty, because such faults are reported in
  // the checks of the model and not in the status. A test that needs another status must call
  // IGESFile_Read itself.
  static Handle(IGESData_IGESModel) read(const std::vector<Entity>&               theEntities,
                                         const Handle(IGESData_FileRecognizer)& theReco = nullptr,
                                         const std::string&                     theGlobal = GlobalText())
  {
    TempFile                   aFile(Join(FileRecords({"reader tool"}, theGlobal, theEntities)));
    Handle(IGESData_IGESModel) aModel = new IGESData_IGESModel();
    // EXPECT and not ASSERT, because a fatal googletest assertion can't be used in a function that
    // returns a value. The model is therefore returned even when the status is wrong.
    EXPECT_EQ(0, IGESFile_Read(aFile.Name(), aModel, RdTest::Protocol(), theReco));
    return aModel;
  }

  static Handle(Interface_Check) check(const Handle(IGESData_IGESModel)& theModel, const Standard_Integer theNum)
  {
    return theModel->Check(theNum);
  }
};
} // namespace

TEST_F(IGESDataReadTool, DirectoryPointersOfTheRightKind)
{
  std::vector<Entity> anEnts = kinds();
  // The second parameter is the number of references that follow, here none, so the entity's own
  // parameters can't disturb the directory checks.
  Entity              aCurve = entity(9001, "9001,0;");
  // Font, colour, level and structure are written negated, since a positive value there is a plain
  // number and not a pointer. View, transformation and label display are pointers when positive.
  aCurve.myDir.myFont        = -1;
  aCurve.myDir.myColor       = -3;
  aCurve.myDir.myLevel       = -5;
  aCurve.myDir.myView        = 7;
  aCurve.myDir.myTransf      = 9;
  aCurve.myDir.myLabelDisp   = 11;
  // D13 is this entity's own number (2 x 7 - 1), so the structure pointer leads back to the entity
  // itself.
  aCurve.myDir.myStructure   = -13;
  anEnts.push_back(aCurve);
  const Handle(IGESData_IGESModel) aModel = read(anEnts);
  ASSERT_EQ(7, aModel->NbEntities());
  const Handle(IGESData_IGESEntity) anEnt = aModel->Entity(7);
  EXPECT_EQ(aModel->Entity(1), anEnt->LineFont());
  EXPECT_EQ(aModel->Entity(2), anEnt->Color());
  EXPECT_EQ(aModel->Entity(3), anEnt->LevelList());
  // A pointer in the level field means a list of levels, so the level is reported as a list and
  // not as a single value.
  EXPECT_EQ(IGESData_DefListSeveral, anEnt->DefLevel());
  EXPECT_EQ(aModel->Entity(4), anEnt->View());
  EXPECT_EQ(aModel->Entity(5), anEnt->Transf());
  EXPECT_EQ(aModel->Entity(6), anEnt->LabelDisplay());
  EXPECT_EQ(anEnt, anEnt->Structure());
  EXPECT_TRUE(check(aModel, 7)->IsEmpty());
  // The translation read through the module.
  EXPECT_DOUBLE_EQ(2.0, Handle(RdTestTransf)::DownCast(aModel->Entity(5))->myT.Y());
}

TEST_F(IGESDataReadTool, DirectoryPointersToNothingOrToAnotherKind)
{
  // One wrong directory pointer and what the reader should make of it: a warning, plus the entity
  // left in the raw slot.
  struct Case
  {
    const char* myName;
    // Pointer to a DirEntry member, which lets one loop set a different field for each row.
    int DirEntry::*myField;
    int         myValue;
    // Either a message key or, for the structure row, a piece of the warning text. The check in
    // the loop accepts both forms.
    const char* myKey;
    int         myFieldNum;   // directory field of the raw slot
    int         myRawEntity;  // entity kept in the raw slot, 0 for none
  };
  // Entity 2 is a colour, entity 4 a view: wrong kinds elsewhere.  Even
  // pointers and pointers beyond the 7 entities (2N - 1 = 13) designate
  // nothing.
  const Case aCases[] = {{"font of another kind", &DirEntry::myFont, -3, "XSTEP_29", 4, 2},
                         {"font even", &DirEntry::myFont, -4, "XSTEP_29", 4, 0},
                         {"font beyond", &DirEntry::myFont, -15, "XSTEP_29", 4, 0},
                         {"level of another kind", &DirEntry::myLevel, -7, "XSTEP_30", 5, 4},
                         {"level beyond", &DirEntry::myLevel, -9999999, "XSTEP_30", 5, 0},
                         {"view of another kind", &DirEntry::myView, 3, "XSTEP_31", 6, 2},
                         {"view negative", &DirEntry::myView, -7, "XSTEP_31", 6, 0},
                         {"view even", &DirEntry::myView, 8, "XSTEP_31", 6, 0},
                         {"transf beyond", &DirEntry::myTransf, 15, "XSTEP_32", 7, 0},
                         {"label display of another kind", &DirEntry::myLabelDisp, 7, "XSTEP_33", 8, 4},
                         {"label display even", &DirEntry::myLabelDisp, 12, "XSTEP_33", 8, 0},
                         {"colour of another kind", &DirEntry::myColor, -7, "XSTEP_34", 13, 4},
                         {"colour beyond", &DirEntry::myColor, -21, "XSTEP_34", 13, 0},
                         {"structure beyond", &DirEntry::myStructure, -15, "structure pointer 15", 3, 0}};
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.myName);
    // Built afresh for each row, so exactly one pointer is wrong at a time and the other directory
    // fields keep their defaults.
    std::vector<Entity> anEnts = kinds();
    Entity              aCurve = entity(9001, "9001,0;");
    aCurve.myDir.*(aCase.myField) = aCase.myValue;
    anEnts.push_back(aCurve);
    const Handle(IGESData_IGESModel) aModel = read(anEnts);
    ASSERT_EQ(7, aModel->NbEntities());
    const Handle(IGESData_IGESEntity) anEnt  = aModel->Entity(7);
    const Handle(Interface_Check)     aCheck = check(aModel, 7);
    // The text search counts only if there is exactly one warning, so an unrelated extra message
    // can't hide behind a match.
    EXPECT_TRUE(aCheck->HasWarning(aCase.myKey) || (aCheck->NbWarnings() == 1 && std::string(aCheck->CWarning(1)).find(aCase.myKey) != std::string::npos));
    // A bad directory pointer is worth a warning only; the entity itself is still read.
    EXPECT_EQ(0, aCheck->NbFails());
    // The raw slot keeps an entity of the wrong kind that the typed accessors hide. With font -3,
    // D3 is entity 2, a colour: LineFont() is null, yet slot 4 still gives entity 2.
    const Handle(IGESData_IGESEntity) aRaw = anEnt->DirFieldEntity(aCase.myFieldNum);
    if (aCase.myRawEntity == 0)
      EXPECT_TRUE(aRaw.IsNull());
    else
      EXPECT_EQ(aModel->Entity(aCase.myRawEntity), aRaw);
    // The typed accessors never give an entity of the wrong kind.
    EXPECT_TRUE(anEnt->LineFont().IsNull() && anEnt->LevelList().IsNull() && anEnt->View().IsNull()
                && anEnt->Transf().IsNull() && anEnt->LabelDisplay().IsNull() && anEnt->Color().IsNull());
  }
}

TEST_F(IGESDataReadTool, ParameterReferencesDesignateTheirEntities)
{
  // 7 and -7 designate entity 4; 8 designates nothing; 99 is beyond the
  // file.
  std::vector<Entity> anEnts = kinds();
  // Four references are announced: 7 is entity 4, 1 is entity 1, 99 would be entity 50 and 3 is
  // entity 2. The unresolved one is dropped without leaving a null, so three remain, in file
  // order.
  anEnts.push_back(entity(9001, "9001,4,7,1,99,3;"));
  const Handle(IGESData_IGESModel) aModel = read(anEnts);
  const Handle(RdTestCurve)        aCurve = Handle(RdTestCurve)::DownCast(aModel->Entity(7));
  ASSERT_FALSE(aCurve.IsNull());
  ASSERT_EQ(3u, aCurve->myRefs.size());
  EXPECT_EQ(aModel->Entity(4), aCurve->myRefs[0]);
  EXPECT_EQ(aModel->Entity(1), aCurve->myRefs[1]);
  EXPECT_EQ(aModel->Entity(2), aCurve->myRefs[2]);
}

TEST_F(IGESDataReadTool, OwnParametersAndTheirChecks)
{
  std::vector<Entity> anEnts = kinds();
  anEnts.push_back(entity(9001, "9002,0;"));   // 7: first parameter is not the type
  anEnts.push_back(entity(9001, ""));          // 8: no parameter at all
  anEnts.push_back(entity(5555, ""));          // 9: undefined, no parameter
  anEnts.push_back(entity(9001, "9001,1,3;")); // 10: read
  // Entity 8 and 9 get no P records: the file builder writes none for an
  // empty text.
  const Handle(IGESData_IGESModel) aModel = read(anEnts);
  ASSERT_EQ(10, aModel->NbEntities());
  EXPECT_TRUE(check(aModel, 7)->HasFail("XSTEP_28"));
  // The type comes from the directory entry, so the 9002 in the parameters doesn't change it.
  EXPECT_EQ(9001, aModel->Entity(7)->TypeNumber());
  EXPECT_TRUE(aModel->IsErrorEntity(7));
  EXPECT_TRUE(check(aModel, 8)->HasFail("XSTEP_27"));
  EXPECT_TRUE(aModel->Entity(9)->IsKind(STANDARD_TYPE(IGESData_UndefinedEntity)));
  // An empty parameter list is an error for entity 8, whose type is known, but not for an
  // undefined entity.
  EXPECT_FALSE(aModel->IsErrorEntity(9));
  EXPECT_FALSE(aModel->IsErrorEntity(10));
  EXPECT_EQ(1u, Handle(RdTestCurve)::DownCast(aModel->Entity(10))->myRefs.size());
}

TEST_F(IGESDataReadTool, AssociativitiesAndProperties)
{
  std::vector<Entity> anEnts = kinds();
  // After the zero references come two counted lists: one associativity, D11 (entity 6), then two
  // properties, D3 and D5 (entities 2 and 3).
  anEnts.push_back(entity(9001, "9001,0,1,11,2,3,5;")); // 7: an associativity, two properties
  anEnts.push_back(entity(9001, "9001,0,,1,3;"));       // 8: void associativity count
  anEnts.push_back(entity(9001, "9001,0;"));            // 9: nothing after its own parameters
  anEnts.push_back(entity(9001, "9001,0,1.5;"));        // 10: count not an integer
  anEnts.push_back(entity(9001, "9001,0,-2;"));         // 11: negative count
  anEnts.push_back(entity(9001, "9001,0,2,5;"));        // 12: two associativities, one pointer
  const Handle(IGESData_IGESModel) aModel = read(anEnts);
  const Handle(IGESData_IGESEntity) a7 = aModel->Entity(7);
  // Must hold before Value() is called below, which needs at least one item in the iterator.
  ASSERT_EQ(1, a7->NbAssociativities());
  EXPECT_EQ(aModel->Entity(6), a7->Associativities().Value());
  ASSERT_EQ(2, a7->NbProperties());
  // The void count is taken as zero and reading goes on to the next list, so the property at D3 is
  // still found.
  EXPECT_EQ(1, aModel->Entity(8)->NbProperties());
  EXPECT_EQ(0, aModel->Entity(8)->NbAssociativities());
  EXPECT_FALSE(aModel->Entity(9)->ArePresentAssociativities());
  EXPECT_FALSE(aModel->Entity(9)->ArePresentProperties());
  EXPECT_TRUE(check(aModel, 10)->HasFail("XSTEP_220"));
  EXPECT_TRUE(check(aModel, 11)->HasFail("XSTEP_220"));
  // A list that runs past the parameters is refused as a whole, its
  // message complete.
  const Handle(Interface_Check) a12 = check(aModel, 12);
  EXPECT_TRUE(a12->HasFail("XSTEP_220"));
  // Check messages are numbered from 1. Standard_True asks for the final text, in which no
  // placeholder may be left.
  for (Standard_Integer i = 1; i <= a12->NbFails(); ++i)
    EXPECT_EQ(nullptr, std::strstr(a12->CFail(i, Standard_True), "%s")) << a12->CFail(i, Standard_True);
  EXPECT_FALSE(aModel->Entity(12)->ArePresentAssociativities());
}

TEST_F(IGESDataReadTool, FailedRecordKeepsItsRawContentAndWritesItBack)
{
  std::vector<Entity> anEnts = kinds();
  // The count 1.5 makes the entity fail, which is what causes its raw content to be kept.
  anEnts.push_back(entity(9001, "9001,0,1.5;"));
  const std::string          aText = Join(FileRecords({"reader tool"}, GlobalText(), anEnts));
  TempFile                   aFile(aText);
  Handle(IGESData_IGESModel) aModel = new IGESData_IGESModel();
  ASSERT_EQ(0, IGESFile_Read(aFile.Name(), aModel, RdTest::Protocol()));
  // Guards the comparison below: without kept content for entity 7, the written text would prove
  // nothing about raw records.
  ASSERT_TRUE(aModel->IsRedefinedContent(7));
  IGESData_IGESWriter aWriter(aModel);
  EXPECT_TRUE(aWriter.SendModel(RdTest::Protocol()));
  std::ostringstream anOut;
  ASSERT_TRUE(aWriter.Print(anOut));
  // The failed entity is written from its raw content: the same records.
  EXPECT_EQ(aText, anOut.str());
}

namespace
{
// Recognises type 9500 as a curve.
class RdTestRecognizer : public IGESData_FileRecognizer
{
public:
  // Answers through SetOK or SetKO; Evaluate() then reports the outcome to its caller.
  void Eval(const IGESData_IGESType& theType) override
  {
    if (theType.Type() == 9500)
      SetOK(new RdTestCurve());
    else
      SetKO();
  }
};
} // namespace

TEST_F(IGESDataReadTool, RecognizerIsAskedFirst)
{
  Handle(IGESData_FileRecognizer) aReco = new RdTestRecognizer();
  // The recogniser refuses 9001, yet entity 2 still becomes a curve: a refusal hands the type on
  // to the protocol.
  const Handle(IGESData_IGESModel) aModel = read({entity(9500, "9500,0;"), entity(9001, "9001,0;")}, aReco);
  EXPECT_TRUE(aModel->Entity(1)->IsKind(STANDARD_TYPE(RdTestCurve)));
  EXPECT_EQ(9500, aModel->Entity(1)->TypeNumber());
  EXPECT_TRUE(aModel->Entity(2)->IsKind(STANDARD_TYPE(RdTestCurve)));

  Handle(IGESData_IGESEntity) anEnt;
  EXPECT_FALSE(aReco->Evaluate(IGESData_IGESType(110, 0), anEnt));
  EXPECT_THROW(aReco->Result(), Standard_NoSuchObject);
  // A chain that loops on itself ends.
  aReco->Add(aReco);
  // A refused type is the case that has to look further along the chain, so it would expose an
  // endless loop; 9500 is settled by the first link.
  EXPECT_FALSE(aReco->Evaluate(IGESData_IGESType(110, 0), anEnt));
  EXPECT_TRUE(aReco->Evaluate(IGESData_IGESType(9500, 0), anEnt));
  aReco->Add(nullptr);
}

namespace
{
// Tries to read another file while the reading that asks it runs.
class RdTestReentrant : public IGESData_FileRecognizer
{
public:
  // Called from inside the outer read. It records the outcome of the nested read for the test to
  // examine later, then refuses the type so that the outer read carries on with the protocol.
  void Eval(const IGESData_IGESType&) override
  {
    Handle(IGESData_IGESModel) aModel = new IGESData_IGESModel();
    myStatus                          = IGESFile_Read(myName.c_str(), aModel, RdTest::Protocol());
    myHasFail                         = aModel->GlobalCheck()->NbFails() > 0;
    SetKO();
  }
  std::string      myName;
  // Starts at the success value, so the test's expectation of -1 also fails if Eval was never
  // called.
  Standard_Integer myStatus  = 0;
  Standard_Boolean myHasFail = Standard_False;
};
} // namespace

TEST_F(IGESDataReadTool, ReadingDuringAReadingIsRefused)
{
  // A well-formed file that stays in scope during the outer read, so the nested read isn't refused
  // for want of a readable file.
  TempFile                 anOther(Join(FileRecords({"other"}, GlobalText(), {entity(9001, "9001,0;")})));
  Handle(IGESData_FileRecognizer) aRecoBase = new RdTestReentrant();
  // Plain pointer used to reach the test's own members; aRecoBase keeps the object alive.
  RdTestReentrant* aReco = static_cast<RdTestReentrant*>(aRecoBase.get());
  aReco->myName                 = anOther.Name();
  const Handle(IGESData_IGESModel) aModel = read({entity(9001, "9001,0;")}, aRecoBase);
  // The refused nested read leaves the outer one intact: its single entity is loaded.
  EXPECT_EQ(1, aModel->NbEntities());
  EXPECT_EQ(-1, aReco->myStatus);
  EXPECT_TRUE(aReco->myHasFail);
}

TEST_F(IGESDataReadTool, LineWeightsFromTheGlobalSection)
{
  Entity aCurve          = entity(9001, "9001,0;");
  aCurve.myDir.myWeight  = 3;
  // Maximum 0.6 in 4 gradations: weight 3 is 0.45.
  std::string aGlobal = GlobalText();
  // 15 is the exact length of the text replaced. If GlobalText() changes there, find() returns
  // npos and replace() throws. The later edit searches for the text put in here, so the two must
  // stay in step.
  aGlobal.replace(aGlobal.find(",2,2HMM,1,0.01,"), 15, ",2,2HMM,4,0.6,");
  Handle(IGESData_IGESModel) aModel = read({aCurve}, nullptr, aGlobal);
  EXPECT_NEAR(0.45, aModel->Entity(1)->LineWeight(), 1e-15);
  EXPECT_EQ(0, aModel->GlobalCheck()->NbWarnings());
  // No gradation at all: taken as one, with a warning.
  aGlobal.replace(aGlobal.find(",2,2HMM,4,0.6,"), 14, ",2,2HMM,0,0.6,");
  aModel = read({aCurve}, nullptr, aGlobal);
  // With one gradation the step is the whole maximum: 3 x 0.6 / 1 = 1.8.
  EXPECT_NEAR(1.8, aModel->Entity(1)->LineWeight(), 1e-15);
  // The warning is looked up by its unformatted text, with %d still in place.
  EXPECT_TRUE(aModel->GlobalCheck()->HasWarning("Global section : %d line weight gradations, taken as 1"));
}

// The package registration, the protocol and the dispatch of the modules.
#include "IGESDimen_TestKit.hxx"

#include <IGESData_SpecificLib.hxx>
#include <IGESDimen_GeneralLabel.hxx>
#include <IGESDimen_GeneralModule.hxx>
#include <IGESDimen_GeneralNote.hxx>
#include <IGESDimen_GeneralSymbol.hxx>
#include <IGESDimen_LeaderArrow.hxx>
#include <IGESDimen_NewGeneralNote.hxx>
#include <IGESDimen_ReadWriteModule.hxx>
#include <IGESDimen_SpecificModule.hxx>
#include <IGESDimen_ToolTable.hxx>
#include <IGESGeom_Line.hxx>
#include <IGESGraph.hxx>
#include <Interface_Category.hxx>
#include <Interface_GeneralLib.hxx>

using namespace IGESDimenTest;

namespace {
// One expectation for CaseIGES: an IGES type and form on the way in, a case number on the way out,
// where 0 means not recognised.
struct TypeCase
{
  int myType;
  int myForm;
  int myCase; // the case the pair names, whether or not its class is held
};

// Type and form pairs and their cases, the edges of each form range.
const TypeCase THE_CASES[] = {
  {106, 20, 3},  {106, 21, 3},  {106, 19, 0},  {106, 22, 0},  {106, 30, 0},  {106, 31, 21}, {106, 39, 21},
  {106, 40, 23}, {106, 41, 0},  {106, 1, 0},   {202, 0, 1},   {204, 7, 4},   {206, 0, 5},   {208, 0, 10},
  {210, 0, 11},  {212, 105, 12}, {212, 9, 12}, {213, 0, 17},  {214, 0, 14},  {216, 3, 15},  {218, 1, 18},
  {220, 0, 19},  {222, 1, 20},  {228, 5000, 13}, {230, 2, 22}, {402, 13, 9}, {402, 21, 16}, {402, 3, 0},
  {406, 27, 0},  {406, 28, 8},  {406, 29, 7},  {406, 30, 6},  {406, 31, 2},  {406, 32, 0},  {110, 0, 0},
  {200, 0, 0},   {211, 0, 0},   {0, 0, 0}};
} // namespace

TEST(IGESDimen_Frame, CaseIGESNamesTheCaseOfEachTypeAndForm)
{
  const Handle(IGESDimen_ReadWriteModule) aModule = new IGESDimen_ReadWriteModule();
  for (const TypeCase& aCase : THE_CASES)
  {
    // A case whose class the package does not hold is not recognised.
    const int anExpected = IGESDimen_ToolTable::IsCase(aCase.myCase) ? aCase.myCase : 0;
    // The expectation follows the table: 106 form 20 names case 3, but 0 is expected as long as
    // slot 3 is empty. Filling a slot needs no change here. 212 form 9 still gives 12, although
    // SetFormNumber refuses that form, so a record with a bad form is still recognised as a note.
    EXPECT_EQ(anExpected, aModule->CaseIGES(aCase.myType, aCase.myForm)) << aCase.myType << "/" << aCase.myForm;
  }
  // The notes, labels, symbols and leaders are held.
  for (const int aCN : {11, 12, 13, 14, 17})
    EXPECT_TRUE(IGESDimen_ToolTable::IsCase(aCN)) << aCN;
  // The case numbers run from 1 to 23, so 0 and 24 are the first values outside on each side.
  EXPECT_FALSE(IGESDimen_ToolTable::IsCase(0));
  EXPECT_FALSE(IGESDimen_ToolTable::IsCase(24));
  EXPECT_EQ(23, IGESDimen_ToolTable::NbCases);
}

TEST(IGESDimen_Frame, ProtocolListsTheClassesAndRestsOnGraphicsAndGeometry)
{
  const Handle(IGESData_Protocol) aProtocol = Protocol();
  ASSERT_FALSE(aProtocol.IsNull());
  EXPECT_EQ(2, aProtocol->NbResources());
  // The explicit handle type puts both sides of the comparison in the same class. The order counts
  // as well: graphics is resource 1 and geometry resource 2.
  EXPECT_EQ(Handle(Interface_Protocol)(IGESGraph::Protocol()), aProtocol->Resource(1));
  EXPECT_EQ(Handle(Interface_Protocol)(IGESGeom::Protocol()), aProtocol->Resource(2));
  // An index outside 1 to 2 yields a null handle and does not raise.
  EXPECT_TRUE(aProtocol->Resource(0).IsNull());
  EXPECT_TRUE(aProtocol->Resource(3).IsNull());

  // These numbers must match what CaseIGES gives for the same entities, for instance 11 for type
  // 210 and 17 for type 213, because the modules select by them.
  EXPECT_EQ(11, aProtocol->TypeNumber(STANDARD_TYPE(IGESDimen_GeneralLabel)));
  EXPECT_EQ(12, aProtocol->TypeNumber(STANDARD_TYPE(IGESDimen_GeneralNote)));
  EXPECT_EQ(13, aProtocol->TypeNumber(STANDARD_TYPE(IGESDimen_GeneralSymbol)));
  EXPECT_EQ(14, aProtocol->TypeNumber(STANDARD_TYPE(IGESDimen_LeaderArrow)));
  EXPECT_EQ(17, aProtocol->TypeNumber(STANDARD_TYPE(IGESDimen_NewGeneralNote)));
  // A line belongs to the geometry protocol, so this one answers 0, as it does for a null type.
  EXPECT_EQ(0, aProtocol->TypeNumber(STANDARD_TYPE(IGESGeom_Line)));
  EXPECT_EQ(0, aProtocol->TypeNumber(Handle(Standard_Type)()));

  // A second Init keeps the protocol and registers nothing new.
  IGESDimen::Init();
  // The same object has to come back: handles taken before the second Init must go on being equal
  // to the current protocol.
  EXPECT_EQ(aProtocol, Handle(IGESData_Protocol)(IGESDimen::Protocol()));
}

TEST(IGESDimen_Frame, ModulesDispatchByCaseAndIgnoreOtherClasses)
{
  Protocol();
  const Handle(IGESDimen_GeneralModule)  aGeneral  = new IGESDimen_GeneralModule();
  const Handle(IGESDimen_SpecificModule) aSpecific = new IGESDimen_SpecificModule();

  Handle(Standard_Transient) anEnt = new IGESGeom_Line();
  // A second handle to the same line, so that the comparison after the failed calls can tell
  // whether NewVoid replaced or cleared anEnt.
  const Handle(Standard_Transient) aKept = anEnt;
  EXPECT_FALSE(aGeneral->NewVoid(0, anEnt));
  EXPECT_FALSE(aGeneral->NewVoid(24, anEnt));
  EXPECT_EQ(aKept, anEnt);

  // An empty slot makes nothing, like a case outside the table.
  for (Standard_Integer aCN = 1; aCN <= 23; ++aCN)
  {
    // A null handle for each round, so that an entity made for one case cannot be mistaken for the
    // result of the next.
    Handle(Standard_Transient) aNew;
    EXPECT_EQ(IGESDimen_ToolTable::IsCase(aCN), aGeneral->NewVoid(aCN, aNew)) << aCN;
    EXPECT_EQ(IGESDimen_ToolTable::IsCase(aCN), !aNew.IsNull()) << aCN;
    if (!aNew.IsNull())
    {
      // The round trip has to close: the class made for case aCN must be listed by the protocol
      // under that same number.
      EXPECT_EQ(aCN, IGESDimen::Protocol()->TypeNumber(aNew->DynamicType())) << aCN;
    }
  }
  // anEnt still holds the line here; a successful NewVoid overwrites it. The cast that follows
  // yields null for any other class, hence the second assertion.
  ASSERT_TRUE(aGeneral->NewVoid(12, anEnt));
  const Handle(IGESDimen_GeneralNote) aNote = Handle(IGESDimen_GeneralNote)::DownCast(anEnt);
  ASSERT_FALSE(aNote.IsNull());
  // A note fresh from NewVoid has type 0 and no strings; the type 212 only comes with Init.
  EXPECT_EQ(0, aNote->TypeNumber());
  EXPECT_EQ(0, aNote->FormNumber());
  EXPECT_EQ(0, aNote->NbStrings());

  // A leader handed to the note's case gets the checker without rules.
  const Handle(IGESDimen_LeaderArrow) aLeader = new IGESDimen_LeaderArrow();
  // The case number and the class disagree on purpose. The checker that comes back must have no
  // rules set, so that running it on the leader reports neither a warning nor a fail.
  const IGESData_DirChecker           aDC     = aGeneral->DirChecker(12, aLeader);
  Handle(Interface_Check)             aCheck  = new Interface_Check();
  aDC.CheckTypeAndForm(aCheck, aLeader);
  EXPECT_FALSE(aDC.IsSet());
  EXPECT_TRUE(aGeneral->DirChecker(12, aNote).IsSet()); // the note's own rules
  EXPECT_EQ(0, aCheck->NbWarnings() + aCheck->NbFails());

  // False means that nothing was corrected, for a note, for a leader and for a case outside the
  // table.
  EXPECT_FALSE(aSpecific->OwnCorrect(12, aNote));
  EXPECT_FALSE(aSpecific->OwnCorrect(14, aLeader));
  EXPECT_FALSE(aSpecific->OwnCorrect(0, aNote));
}

TEST(IGESDimen_Frame, EveryCaseIsADrawing)
{
  Protocol();
  const Handle(IGESDimen_GeneralModule) aGeneral = new IGESDimen_GeneralModule();
  const Handle(IGESData_IGESModel)      aModel   = new IGESData_IGESModel();
  const Interface_ShareTool             aShares(aModel, IGESDimen::Protocol());
  const Standard_Integer                aDrawing = Interface_Category::Number("Drawing");
  // Without this assertion an unknown category, numbered 0, could match a module that also answers
  // 0, and the loop would prove nothing.
  ASSERT_NE(0, aDrawing);
  // The loop takes in 0 and 24, outside the table, and passes a note for each case, so the
  // category must depend on neither the case number nor the class.
  for (Standard_Integer aCN = 0; aCN <= 24; ++aCN)
    EXPECT_EQ(aDrawing, aGeneral->CategoryNumber(aCN, new IGESDimen_GeneralNote(), aShares)) << aCN;
}

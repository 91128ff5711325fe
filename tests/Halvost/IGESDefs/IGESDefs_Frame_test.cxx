// The package registration, the protocol and the dispatch of the modules.
#include "IGESDefs_TestKit.hxx"

#include <IGESDefs_AttributeDef.hxx>
#include <IGESDefs_GeneralModule.hxx>
#include <IGESDefs_ReadWriteModule.hxx>
#include <IGESDefs_ToolTable.hxx>
#include <IGESGeom_Line.hxx>
#include <IGESGraph.hxx>
#include <Interface_Category.hxx>

using namespace IGESDefsTest;

// A class derived from one of the package has no case of its own.
DEFINE_STANDARD_HANDLE(IGESDefsTest_DerivedDef, IGESDefs_AttributeDef)
class IGESDefsTest_DerivedDef : public IGESDefs_AttributeDef
{
  // The derived class needs its own type descriptor. Without one it would report the descriptor of
  // its base and be taken for the base class in the type lookup below.
  DEFINE_STANDARD_RTTI(IGESDefsTest_DerivedDef)
};
IMPLEMENT_STANDARD_RTTI(IGESDefsTest_DerivedDef, IGESDefs_AttributeDef)

TEST(IGESDefs_Frame, CaseIGESNamesTheCaseOfEachTypeAndForm)
{
  struct TypeCase
  {
    int myType, myForm, myCase; // the case the pair names, whether or not its class is held
  };
  // Types 302 and 322 give the same case for both forms tried, while 406 depends on the form: 27
  // gives 4, 11 gives 6, and 0, 12 and 26 give 0, the answer for a pair without a case.
  const TypeCase aCases[] = {{302, 0, 1},  {302, 5, 1},  {322, 0, 2},  {322, 9, 2},   {422, 7, 3},
                             {406, 27, 4}, {306, 0, 5},  {406, 11, 6}, {316, 0, 7},   {406, 12, 0},
                             {406, 0, 0},  {406, 26, 0}, {100, 0, 0},  {0, 0, 0},     {312, 0, 0}};
  const Handle(IGESDefs_ReadWriteModule) aModule = new IGESDefs_ReadWriteModule();
  for (const TypeCase& aCase : aCases)
  {
    // A case that the tool table does not hold must come back as 0, so the expectation follows the
    // table instead of assuming that all seven classes are present.
    const int anExpected = IGESDefs_ToolTable::IsCase(aCase.myCase) ? aCase.myCase : 0;
    EXPECT_EQ(anExpected, aModule->CaseIGES(aCase.myType, aCase.myForm)) << aCase.myType << "/" << aCase.myForm;
  }
  EXPECT_EQ(7, IGESDefs_ToolTable::NbCases);
  EXPECT_TRUE(IGESDefs_ToolTable::IsCase(2));
  EXPECT_FALSE(IGESDefs_ToolTable::IsCase(8));
}

TEST(IGESDefs_Frame, ProtocolRestsOnTheGraphicsProtocolAndIsMadeOnce)
{
  const Handle(IGESData_Protocol) aProtocol = DefsProtocol();
  ASSERT_FALSE(aProtocol.IsNull());
  EXPECT_EQ(1, aProtocol->NbResources());
  // NbResources is 1, yet number 2 is asked for as well: Resource gives the graphics protocol for
  // both numbers.
  for (const int aNum : {1, 2})
    EXPECT_EQ(Handle(Interface_Protocol)(IGESGraph::Protocol()), aProtocol->Resource(aNum)) << aNum;
  EXPECT_EQ(2, aProtocol->TypeNumber(STANDARD_TYPE(IGESDefs_AttributeDef)));
  // The lookup wants the exact class. A derived class gets 0, the same as the unrelated line on
  // the next row.
  EXPECT_EQ(0, aProtocol->TypeNumber(STANDARD_TYPE(IGESDefsTest_DerivedDef)));
  EXPECT_EQ(0, aProtocol->TypeNumber(STANDARD_TYPE(IGESGeom_Line)));
  IGESDefs::Init();
  // Handles compare by address, so equality here means that the second Init kept the protocol made
  // by the first.
  EXPECT_EQ(aProtocol, Handle(IGESData_Protocol)(IGESDefs::Protocol()));
}

TEST(IGESDefs_Frame, GeneralModuleMakesCasesAndIgnoresOtherClasses)
{
  DefsProtocol();
  const Handle(IGESDefs_GeneralModule) aGeneral = new IGESDefs_GeneralModule();
  Handle(Standard_Transient)           anEnt    = new IGESGeom_Line();
  // NewVoid may replace the handle passed to it, so a second handle keeps the line for the
  // identity test after the refused case.
  const Handle(Standard_Transient)     aKept    = anEnt;
  EXPECT_FALSE(aGeneral->NewVoid(8, anEnt));
  EXPECT_EQ(aKept, anEnt);
  // Case 2 replaces the line held by anEnt with an empty definition, whose type number stays 0 as
  // nothing has initialised it.
  ASSERT_TRUE(aGeneral->NewVoid(2, anEnt));
  const Handle(IGESDefs_AttributeDef) aDef = Handle(IGESDefs_AttributeDef)::DownCast(anEnt);
  ASSERT_FALSE(aDef.IsNull());
  EXPECT_EQ(0, aDef->TypeNumber());
  EXPECT_EQ(0, aDef->FormNumber());
  EXPECT_EQ(0, aDef->NbAttributes());

  const Interface_ShareTool aShares(new IGESData_IGESModel(), DefsProtocol());
  // Cases 0 and 9 lie outside 1 to 7 and still give Auxiliary, so the category does not hang on
  // the case number.
  for (const int aCase : {0, 2, 9})
    EXPECT_EQ(Interface_Category::Number("Auxiliary"), aGeneral->CategoryNumber(aCase, aDef, aShares)) << aCase;
  // Another class under the case of the definition: default directory rules.
  EXPECT_FALSE(aGeneral->DirChecker(2, new IGESGeom_Line()).IsSet());
  EXPECT_TRUE(aGeneral->DirChecker(2, aDef).IsSet());

  // A copy between entities of other classes than the case's does nothing.
  const Handle(IGESData_IGESModel) aModel = new IGESData_IGESModel();
  Interface_CopyTool               aTC(aModel, DefsProtocol());
  const Handle(IGESDefs_AttributeDef) aTarget = new IGESDefs_AttributeDef();
  // First the source is of the wrong class for case 2, then case 3 does not fit two attribute
  // definitions. The target must keep the type number 0 of a new entity.
  aGeneral->OwnCopyCase(2, new IGESGeom_Line(), aTarget, aTC);
  aGeneral->OwnCopyCase(3, aDef, aTarget, aTC);
  EXPECT_EQ(0, aTarget->TypeNumber());
}

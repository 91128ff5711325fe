// The package frame: registration, case numbers, protocol and modules.
#include "IGESBasic_TestKit.hxx"

#include <IGESBasic_GeneralModule.hxx>
#include <IGESBasic_OrderedGroup.hxx>
#include <IGESBasic_ReadWriteModule.hxx>
#include <IGESBasic_SpecificModule.hxx>
#include <IGESBasic_SubfigureDef.hxx>
#include <IGESBasic_ToolTable.hxx>
#include <IGESData.hxx>
#include <IGESData_SpecificLib.hxx>
#include <IGESData_WriterLib.hxx>
#include <Interface_Category.hxx>
#include <Interface_GeneralLib.hxx>
#include <Interface_ReaderLib.hxx>

#include <gtest/gtest.h>

#include <cstdlib>

// The suffix DeathTest makes GoogleTest run this suite ahead of the others. The question can't be
// asked directly in the test process, where another test may already have called Init.
TEST(IGESBasic_FrameDeathTest, ProtocolIsNullBeforeInit)
{
  // A fresh process: the threadsafe style runs the statement in a new
  // execution of the program.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The answer travels as the exit code of the child: 0 when the protocol is null, 1 when it is
  // set.
  EXPECT_EXIT(std::exit(IGESBasic::Protocol().IsNull() ? 0 : 1), testing::ExitedWithCode(0), "");
}

namespace
{
// Counts the modules of one class that a library finds for its protocol. TheModule is the handle
// type, whose DownCast gives null for modules of other packages. Counting, not stopping at the
// first, is what reveals a double registration.
template <class TheLib, class TheModule>
int countModules(TheLib& theLib)
{
  int aNb = 0;
  // Start rewinds the library's own iterator, so the count doesn't depend on where an earlier walk
  // ended.
  for (theLib.Start(); theLib.More(); theLib.Next())
    if (!TheModule::DownCast(theLib.Module()).IsNull())
      ++aNb;
  return aNb;
}
} // namespace

// Init is called twice on purpose: the second call must neither replace the protocol nor add its
// modules a second time, which the four counts below would show as 2.
TEST(IGESBasic_Frame, InitRegistersOnceWithTheDataProtocolAsResource)
{
  IGESBasic::Init();
  const Handle(IGESBasic_Protocol) aProtocol = IGESBasic::Protocol();
  ASSERT_FALSE(aProtocol.IsNull());
  IGESBasic::Init();
  // Equality of handles is identity of the object, so this fails even for a new protocol of the
  // same class.
  EXPECT_EQ(aProtocol, IGESBasic::Protocol());
  EXPECT_EQ(1, aProtocol->NbResources());
  EXPECT_EQ(IGESData::Protocol(), aProtocol->Resource(1));
  // The index isn't used to choose: 7, far beyond the single resource, gives the same protocol as
  // 1.
  EXPECT_EQ(IGESData::Protocol(), aProtocol->Resource(7));

  Interface_GeneralLib aGeneral(aProtocol);
  // The parentheses around the call are needed: without them the comma between the template
  // arguments would split the arguments of the macro.
  EXPECT_EQ(1, (countModules<Interface_GeneralLib, Handle(IGESBasic_GeneralModule)>(aGeneral)));
  Interface_ReaderLib aReader(aProtocol);
  EXPECT_EQ(1, (countModules<Interface_ReaderLib, Handle(IGESBasic_ReadWriteModule)>(aReader)));
  IGESData_WriterLib aWriter(aProtocol);
  // The same module class serves reading and writing, but the two libraries register apart, so
  // both are counted.
  EXPECT_EQ(1, (countModules<IGESData_WriterLib, Handle(IGESBasic_ReadWriteModule)>(aWriter)));
  IGESData_SpecificLib aSpecific(aProtocol);
  EXPECT_EQ(1, (countModules<IGESData_SpecificLib, Handle(IGESBasic_SpecificModule)>(aSpecific)));
}

// Init isn't needed here: the case is worked out from the two numbers alone, by a module created
// on the spot.
TEST(IGESBasic_Frame, CaseOfEachTypeAndForm)
{
  const Handle(IGESBasic_ReadWriteModule) aModule = new IGESBasic_ReadWriteModule();
  struct Case
  {
    int myType, myForm, myCase;
  };
  // A case of 0 means that the pair isn't of this package. For 308 and 408 the form plays no part
  // (308/5 is still 16, 408/3 still 15), while for 402, 406 and 416 it decides. Forms 0 and 2 of
  // 416 meet in case 4, the class they share.
  const Case aCases[] = {{308, 0, 16}, {308, 5, 16},  {408, 0, 15},  {408, 3, 15},  {402, 1, 8},   {402, 7, 9},
                         {402, 9, 14}, {402, 12, 3},  {402, 14, 12}, {402, 15, 13}, {406, 10, 10}, {406, 12, 7},
                         {406, 15, 11}, {406, 23, 1}, {416, 0, 4},   {416, 1, 2},   {416, 2, 4},   {416, 3, 6},
                         {416, 4, 5},  {402, 2, 0},   {402, 3, 0},   {402, 4, 0},   {402, 5, 0},   {402, 6, 0},
                         {402, 8, 0},  {402, 10, 0},  {402, 11, 0},  {402, 13, 0},  {406, 11, 0},  {406, 1, 0},
                         {416, 5, 0},  {416, -1, 0},  {110, 0, 0},   {0, 0, 0}};
  for (const Case& aCase : aCases)
    EXPECT_EQ(aCase.myCase, aModule->CaseIGES(aCase.myType, aCase.myForm)) << aCase.myType << "/" << aCase.myForm;
}

TEST(IGESBasic_Frame, EveryCaseCreatesItsClassReadBackByTheSameCase)
{
  IGESBasic::Init();
  const Handle(IGESBasic_Protocol)        aProtocol = IGESBasic::Protocol();
  const Handle(IGESBasic_GeneralModule)   aGeneral  = new IGESBasic_GeneralModule();
  const Handle(IGESBasic_ReadWriteModule) aRW       = new IGESBasic_ReadWriteModule();
  // Ordered by case number, so the class of case aCN stands at aCN - 1: case 7 is
  // IGESBasic_ExternalReferenceFile. A class inserted here shifts the cases after it, in the table
  // of the previous test too.
  const char* const aNames[] = {"IGESBasic_AssocGroupType",       "IGESBasic_ExternalRefFile",
                                "IGESBasic_ExternalRefFileIndex", "IGESBasic_ExternalRefFileName",
                                "IGESBasic_ExternalRefLibName",   "IGESBasic_ExternalRefName",
                                "IGESBasic_ExternalReferenceFile", "IGESBasic_Group",
                                "IGESBasic_GroupWithoutBackP",    "IGESBasic_Hierarchy",
                                "IGESBasic_Name",                 "IGESBasic_OrderedGroup",
                                "IGESBasic_OrderedGroupWithoutBackP", "IGESBasic_SingleParent",
                                "IGESBasic_SingularSubfigure",    "IGESBasic_SubfigureDef"};
  // The type and form each class gets from its Init (the group classes from
  // their constructor), and the case they give back.
  for (Standard_Integer aCN = 1; aCN <= 16; ++aCN)
  {
    Handle(Standard_Transient) anEnt;
    // The assertion has to stop the test, since the handle is dereferenced in the next lines.
    ASSERT_TRUE(aGeneral->NewVoid(aCN, anEnt)) << aCN;
    EXPECT_STREQ(aNames[aCN - 1], anEnt->DynamicType()->Name());
    // The way back from class to number, asked first by type and then by entity. Both have to
    // return the number the object was created from.
    EXPECT_EQ(aCN, aProtocol->TypeNumber(anEnt->DynamicType()));
    EXPECT_EQ(aCN, aProtocol->CaseNumber(anEnt));
  }
  Handle(Standard_Transient) anOrdered;
  // Case 12 is followed all the way round: an ordered group is created, says it is 402 form 14
  // without having been given members, and CaseIGES turns that pair into 12 again.
  ASSERT_TRUE(aGeneral->NewVoid(12, anOrdered));
  const Handle(IGESBasic_OrderedGroup) aGroup = Handle(IGESBasic_OrderedGroup)::DownCast(anOrdered);
  ASSERT_FALSE(aGroup.IsNull());
  EXPECT_EQ(402, aGroup->TypeNumber());
  EXPECT_EQ(14, aGroup->FormNumber());
  EXPECT_EQ(12, aRW->CaseIGES(aGroup->TypeNumber(), aGroup->FormNumber()));

  // Derived or foreign types are not taken for the classes of the table.
  EXPECT_EQ(12, aProtocol->TypeNumber(STANDARD_TYPE(IGESBasic_OrderedGroup)));
  // The base class of the entities gets 0: types are looked up exactly and not by kinship.
  EXPECT_EQ(0, aProtocol->TypeNumber(STANDARD_TYPE(IGESData_IGESEntity)));
  // A null type is answered by 0 too and raises nothing.
  EXPECT_EQ(0, aProtocol->TypeNumber(Handle(Standard_Type)()));

  // The handle is filled beforehand so that a refused call can be seen to leave it alone. 17 and 0
  // are the numbers just outside the range 1 to 16.
  Handle(Standard_Transient) aKept = new IGESBasic_SubfigureDef();
  const Handle(Standard_Transient) aBefore = aKept;
  EXPECT_FALSE(aGeneral->NewVoid(17, aKept));
  EXPECT_FALSE(aGeneral->NewVoid(0, aKept));
  EXPECT_EQ(aBefore, aKept);
}

// The entity passed is null and the share tool stands on an empty model, so the category can come
// from the case number alone.
TEST(IGESBasic_Frame, CategoriesByCase)
{
  IGESBasic::Init();
  const Handle(IGESBasic_GeneralModule) aGeneral = new IGESBasic_GeneralModule();
  Handle(IGESData_IGESModel)            aModel   = new IGESData_IGESModel();
  const Interface_ShareTool             aShares(aModel, IGESBasic::Protocol());
  const Standard_Integer aStructure   = Interface_Category::Number("Structure");
  const Standard_Integer aDescription = Interface_Category::Number("Description");
  const Standard_Integer anAuxiliary  = Interface_Category::Number("Auxiliary");
  // Were these numbers equal, the table below could not tell the categories apart and would pass
  // for a wrong answer.
  EXPECT_NE(aStructure, aDescription);
  EXPECT_NE(aStructure, anAuxiliary);
  // Indexed by the case itself, from 0 to 17. Cases 2 to 6 are Description and cases 10 and 11
  // Auxiliary; the others are Structure, and so are 0 and 17, which belong to no class.
  const Standard_Integer anExpected[] = {aStructure,   aStructure,   aDescription, aDescription, aDescription,
                                         aDescription, aDescription, aStructure,   aStructure,   aStructure,
                                         anAuxiliary,  anAuxiliary,  aStructure,   aStructure,   aStructure,
                                         aStructure,   aStructure,   aStructure};
  for (Standard_Integer aCN = 0; aCN <= 17; ++aCN)
    EXPECT_EQ(anExpected[aCN], aGeneral->CategoryNumber(aCN, Handle(Standard_Transient)(), aShares)) << aCN;
}

TEST(IGESBasic_Frame, DispatchIgnoresForeignCasesAndClasses)
{
  IGESBasic::Init();
  const Handle(IGESBasic_SpecificModule) aSpecific = new IGESBasic_SpecificModule();
  const Handle(IGESBasic_GeneralModule)  aGeneral  = new IGESBasic_GeneralModule();
  // A null-member group would be corrected by case 8, not by case 16 or by
  // a case of another class.
  Handle(IGESBasic_Group) aGroup = new IGESBasic_Group(2);
  // The case number and the class of the entity must agree. 16 and 14 are valid cases of other
  // classes, and 0 is no case at all.
  EXPECT_FALSE(aSpecific->OwnCorrect(16, aGroup));
  EXPECT_FALSE(aSpecific->OwnCorrect(14, aGroup));
  EXPECT_FALSE(aSpecific->OwnCorrect(0, aGroup));
  // The refused calls have removed nothing. With the right case the same group then reports a
  // change and loses both null members, going from 2 to 0.
  EXPECT_EQ(2, aGroup->NbEntities());
  EXPECT_TRUE(aSpecific->OwnCorrect(8, aGroup));
  EXPECT_EQ(0, aGroup->NbEntities());

  // An unset checker is the answer both for a number out of range and for a valid case whose class
  // isn't that of the entity.
  EXPECT_FALSE(aGeneral->DirChecker(17, aGroup).IsSet());
  EXPECT_FALSE(aGeneral->DirChecker(16, aGroup).IsSet());
  EXPECT_TRUE(aGeneral->DirChecker(8, aGroup).IsSet());

  // Only the groups, the single parent, the hierarchy, the name and the
  // associativity group type have a correction.
  for (Standard_Integer aCN = 1; aCN <= 16; ++aCN)
  {
    // Cases 8, 9, 12 and 13 are the groups, 10 the hierarchy, 11 the name, 14 the single parent
    // and 1 the associativity group type.
    const bool anExpected = aCN == 1 || (aCN >= 8 && aCN <= 14);
    EXPECT_EQ(anExpected, static_cast<bool>(IGESBasic_ToolTable::HasOwnCorrect(aCN))) << aCN;
  }
}

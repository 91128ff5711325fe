// Own checks, corrections and directory rules of the entities.
#include "IGESBasic_TestKit.hxx"

#include <IGESBasic_AssocGroupType.hxx>
#include <IGESBasic_ExternalRefFile.hxx>
#include <IGESBasic_ExternalRefFileName.hxx>
#include <IGESBasic_ExternalRefName.hxx>
#include <IGESBasic_GeneralModule.hxx>
#include <IGESBasic_Hierarchy.hxx>
#include <IGESBasic_Name.hxx>
#include <IGESBasic_OrderedGroup.hxx>
#include <IGESBasic_SingleParent.hxx>
#include <IGESBasic_SpecificModule.hxx>
#include <IGESBasic_SubfigureDef.hxx>

#include <gtest/gtest.h>

using namespace IGESBasicTest;

namespace
{
// A file-name reference of any form, as a foreign recognizer could give.
DEFINE_STANDARD_HANDLE(TestFileName, IGESBasic_ExternalRefFileName)
class TestFileName : public IGESBasic_ExternalRefFileName
{
public:
  // InitTypeAndForm is protected in the base entity, so a derived class is needed to set a form at
  // will. SetForEntity gives only 0 or 2 in the copy tests, whereas the check cases need form 1 as
  // well.
  explicit TestFileName(const Standard_Integer theForm) { InitTypeAndForm(416, theForm); }
  DEFINE_STANDARD_RTTI(TestFileName)
};
IMPLEMENT_STANDARD_RTTI(TestFileName, IGESBasic_ExternalRefFileName)

// An entity of type 0.
DEFINE_STANDARD_HANDLE(TestVoidEntity, IGESData_IGESEntity)
class TestVoidEntity : public IGESData_IGESEntity
{
public:
  // No constructor sets a type here, so the entity keeps the type number 0 of its base class, and
  // that is what makes it count as unusable.
  DEFINE_STANDARD_RTTI(TestVoidEntity)
};
IMPLEMENT_STANDARD_RTTI(TestVoidEntity, IGESData_IGESEntity)

Handle(IGESBasic_Hierarchy) hierarchy(const std::vector<int>& theVal)
{
  Handle(IGESBasic_Hierarchy) aRes = new IGESBasic_Hierarchy();
  // The order is count, line font, view, entity level, blank status, line weight, color number.
  // The indexes are not checked, so theVal must hold seven values.
  aRes->Init(theVal[0], theVal[1], theVal[2], theVal[3], theVal[4], theVal[5], theVal[6]);
  return aRes;
}

// Builds the 1-based array that the groups take from a 0-based vector: theEnts[0] goes to position
// 1. A null handle is stored as it is and gives a null member.
Handle(IGESData_HArray1OfIGESEntity) list(const std::vector<Handle(IGESData_IGESEntity)>& theEnts)
{
  Handle(IGESData_HArray1OfIGESEntity) aRes = new IGESData_HArray1OfIGESEntity(1, static_cast<int>(theEnts.size()));
  for (std::size_t i = 0; i < theEnts.size(); ++i)
    aRes->SetValue(static_cast<int>(i) + 1, theEnts[i]);
  return aRes;
}

// A usable member: a name property (type 406).
Handle(IGESData_IGESEntity) member()
{
  // Each call gives a new entity. A test that wants the same member twice must keep the handle and
  // pass it twice.
  Handle(IGESBasic_Name) aRes = new IGESBasic_Name();
  aRes->Init(1, new TCollection_HAsciiString("P"));
  return aRes;
}

// Fails then warnings of the own check of case theCN.
std::string ownCheck(const Standard_Integer theCN, const Handle(IGESData_IGESEntity)& theEnt)
{
  // Must come before the protocol is asked for and the module is used, as it sets up the package
  // they belong to.
  IGESBasic::Init();
  Handle(IGESData_IGESModel) aModel = new IGESData_IGESModel();
  // The model stays empty and theEnt is not added to it, so the outcome rests on the entity's own
  // data and not on its place in a model.
  const Interface_ShareTool  aShares(aModel, IGESBasic::Protocol());
  Handle(Interface_Check)    aCheck = new Interface_Check(theEnt);
  // theCN must be the case number of the class of theEnt, such as 10 for the hierarchy or 11 for
  // the name. The module is told the case and does not get it from this function's caller in any
  // other way.
  IGESBasic_GeneralModule().OwnCheckCase(theCN, theEnt, aShares, aCheck);
  // The bar parts fails from warnings, so the severity is tested along with the text. "|" alone
  // means no message, "X\n|" one fail and "|X\n" one warning.
  return Fails(aCheck) + "|" + Warnings(aCheck);
}
} // namespace

TEST(IGESBasic_Check, MessagesOnWrongValues)
{
  Handle(IGESBasic_Name) aName = new IGESBasic_Name();
  // The count 3 is wrong on purpose, as a name holds one value. The text itself is valid, so only
  // the count can be reported.
  aName->Init(3, new TCollection_HAsciiString("AB"));
  Handle(IGESBasic_AssocGroupType) anAssoc = new IGESBasic_AssocGroupType();
  // Count 3 where 2 is required. The null text adds no message of its own.
  anAssoc->Init(3, 12, nullptr);
  Handle(IGESBasic_SingleParent) aParent = new IGESBasic_SingleParent();
  // Two parents are announced where one is required. The null list of children is accepted without
  // a message.
  aParent->Init(2, new IGESBasic_Name(), Handle(IGESData_HArray1OfIGESEntity)());
  Handle(IGESData_IGESEntity) aMember = member();
  Handle(IGESBasic_OrderedGroup) anOrdered = new IGESBasic_OrderedGroup();
  // Nulls at positions 2 and 4, to show that the warning is given once for the group and not once
  // for each null member.
  anOrdered->Init(list({aMember, nullptr, aMember, nullptr}));
  Handle(IGESBasic_OrderedGroup) aVoidMember = new IGESBasic_OrderedGroup();
  aVoidMember->Init(list({aMember, new TestVoidEntity()}));
  Handle(IGESBasic_OrderedGroup) aFull = new IGESBasic_OrderedGroup();
  aFull->Init(list({aMember, aMember}));
  Handle(IGESBasic_Group) aGroup = new IGESBasic_Group();
  // The same kind of null member as in the ordered group, but in a plain group, whose own check
  // lets it pass.
  aGroup->Init(list({aMember, nullptr}));

  const struct
  {
    const char*                 myWhat;
    // Case number handed to the module; it has to fit the class of myEnt on the same row.
    Standard_Integer            myCN;
    Handle(IGESData_IGESEntity) myEnt;
    // Whole expected text, fails before the bar and warnings after it. For the switches {6, 2, -1,
    // 3, 9, 2, 5} the five values outside 0 and 1 are reported in a fixed order, while the blank
    // status 9 is passed over.
    std::string                 myExpected;
  } aCases[] = {
    {"hierarchy, all right, blank status not tested", 10, hierarchy({6, 0, 1, 0, 7, 1, 0}), "|"},
    {"hierarchy, count", 10, hierarchy({5, 0, 1, 0, 1, 1, 0}), "Number of Property Values != 6\n|"},
    {"hierarchy, one switch", 10, hierarchy({6, 0, 1, 0, 7, 2, 0}), "InCorrect LineWeight\n|"},
    {"hierarchy, every switch", 10, hierarchy({6, 2, -1, 3, 9, 2, 5}),
     "InCorrect LineFont\nInCorrect View\nInCorrect EntityLevel\nInCorrect LineWeight\nInCorrect ColorNum\n|"},
    {"name", 11, aName, "Number of Property Values != 1\n|"},
    {"associativity group type", 1, anAssoc, "Number of data fields != 2\n|"},
    {"single parent", 14, aParent, "Single parent : the number of parent entities is not 1\n|"},
    {"file name of form 1", 4, new TestFileName(1), "Invalid Form Number\n|"},
    {"file name of form 2", 4, new TestFileName(2), "|"},
    {"ordered group, two null members: one warning", 12, anOrdered, "|At least one element is Null\n"},
    {"ordered group, member of type 0", 12, aVoidMember, "|At least one element is Null\n"},
    {"ordered group, usable members", 12, aFull, "|"},
    {"group of form 1 with a null member", 8, aGroup, "|"},
  };
  for (const auto& aCase : aCases)
    EXPECT_EQ(aCase.myExpected, ownCheck(aCase.myCN, aCase.myEnt)) << aCase.myWhat;
}

// Each correction is run twice on the same entity. The first call must return true and repair it,
// the second must return false, which proves that the repaired state is stable and that true means
// a real change.
TEST(IGESBasic_Check, CorrectionsRepairOnlyWhatIsWrong)
{
  IGESBasic::Init();
  const Handle(IGESBasic_SpecificModule) aModule = new IGESBasic_SpecificModule();

  // Groups: null and type-0 members removed, duplicates kept.
  Handle(IGESData_IGESEntity) aMember = member();
  Handle(IGESBasic_Group)     aGroup  = new IGESBasic_Group();
  // Positions 2 (null) and 3 (type 0) are dropped, so the members at 1 and 4 move together to 1
  // and 2. Both are the same entity, which shows that removal does not merge duplicates.
  aGroup->Init(list({aMember, nullptr, new TestVoidEntity(), aMember}));
  EXPECT_TRUE(aModule->OwnCorrect(8, aGroup));
  ASSERT_EQ(2, aGroup->NbEntities());
  EXPECT_EQ(aMember, aGroup->Entity(1));
  EXPECT_EQ(aMember, aGroup->Entity(2));
  EXPECT_FALSE(aModule->OwnCorrect(8, aGroup));
  EXPECT_EQ(2, aGroup->NbEntities());
  // A group made with a size alone has three null members. The correction removes them all and
  // leaves a valid group of 0 entities.
  Handle(IGESBasic_Group) aNulls = new IGESBasic_Group(3);
  EXPECT_TRUE(aModule->OwnCorrect(8, aNulls));
  EXPECT_EQ(0, aNulls->NbEntities());

  // Counts of the properties and of the single parent.
  Handle(IGESBasic_Hierarchy) aHier = hierarchy({5, 1, 0, 1, 7, 0, 1});
  // Only the count changes, from 5 to 6. The blank status 7 stays, although it is no 0 or 1
  // switch, in line with the check that does not test it.
  EXPECT_TRUE(aModule->OwnCorrect(10, aHier));
  EXPECT_EQ(6, aHier->NbPropertyValues());
  EXPECT_EQ(7, aHier->NewBlankStatus());
  EXPECT_EQ(1, aHier->NewColorNum());
  EXPECT_FALSE(aModule->OwnCorrect(10, aHier));

  const Handle(TCollection_HAsciiString) aText = new TCollection_HAsciiString("AB");
  Handle(IGESBasic_Name)                 aName = new IGESBasic_Name();
  aName->Init(3, aText);
  EXPECT_TRUE(aModule->OwnCorrect(11, aName));
  EXPECT_EQ(1, aName->NbPropertyValues());
  // Handles compare by address, so this asks for the very same text object and not merely for an
  // equal text.
  EXPECT_EQ(aText, aName->Value());
  EXPECT_FALSE(aModule->OwnCorrect(11, aName));

  Handle(IGESBasic_AssocGroupType) anAssoc = new IGESBasic_AssocGroupType();
  // A count below the required 2 is repaired just like one above it; the type 12 and the text must
  // come through untouched.
  anAssoc->Init(0, 12, aText);
  EXPECT_TRUE(aModule->OwnCorrect(1, anAssoc));
  EXPECT_EQ(2, anAssoc->NbData());
  EXPECT_EQ(12, anAssoc->AssocType());
  EXPECT_EQ(aText, anAssoc->Name());
  EXPECT_FALSE(aModule->OwnCorrect(1, anAssoc));

  Handle(IGESBasic_SingleParent) aParent = new IGESBasic_SingleParent();
  // The parent count goes from 2 to 1 and the parent is kept. The null list of children must read
  // as 0 children after the correction too.
  aParent->Init(2, aMember, Handle(IGESData_HArray1OfIGESEntity)());
  EXPECT_TRUE(aModule->OwnCorrect(14, aParent));
  EXPECT_EQ(1, aParent->NbParentEntities());
  EXPECT_EQ(aMember, aParent->SingleParent());
  EXPECT_EQ(0, aParent->NbChildren());
  EXPECT_FALSE(aModule->OwnCorrect(14, aParent));
}

TEST(IGESBasic_Check, DirectoryRulesAsCorrected)
{
  IGESBasic::Init();
  const Handle(IGESBasic_GeneralModule) aModule = new IGESBasic_GeneralModule();
  struct Case
  {
    const char*                 myWhat;
    Standard_Integer            myCN;
    Handle(IGESData_IGESEntity) myEnt;
    // Statuses given to the entity before the correction, in the order blank, use flag, hierarchy.
    // The next three are what must remain after it.
    int                         myBlank, myUse, myHier; // before
    int                         myBlankAfter, myUseAfter, myHierAfter;
  };
  Handle(IGESBasic_ExternalRefName) aName = new IGESBasic_ExternalRefName();
  aName->Init(nullptr);
  Handle(IGESBasic_ExternalRefFile) aFile = new IGESBasic_ExternalRefFile();
  aFile->Init(nullptr);
  Handle(IGESBasic_SubfigureDef) aDef1 = new IGESBasic_SubfigureDef();
  aDef1->Init(0, nullptr, nullptr);
  Handle(IGESBasic_SubfigureDef) aDef0 = new IGESBasic_SubfigureDef();
  aDef0->Init(0, nullptr, nullptr);
  const Case aCases[] = {
    {"symbolic name: blank and hierarchy required 0", 6, aName, 1, 0, 1, 0, 0, 0},
    {"file reference: statuses ignored", 2, aFile, 1, 0, 1, 1, 0, 1},
    {"subfigure definition, hierarchy 1: use flag 2", 16, aDef1, 1, 0, 1, 1, 2, 1},
    {"subfigure definition, hierarchy 0: use flag 2", 16, aDef0, 1, 5, 0, 1, 2, 0},
  };
  for (const Case& aCase : aCases)
  {
    // The second argument, the subordinate status, is 0 throughout and is not compared. The
    // statuses are set just before the correction, so each row starts from its own values.
    aCase.myEnt->InitStatus(aCase.myBlank, 0, aCase.myUse, aCase.myHier);
    // The checker is asked for after the statuses are set and writes its repairs into the entity.
    // For the last row 1, 5, 0 becomes 1, 2, 0: only the use flag is ruled, so blank and hierarchy
    // stay. For the symbolic name 1, 0, 1 becomes 0, 0, 0.
    aModule->DirChecker(aCase.myCN, aCase.myEnt).Correct(aCase.myEnt);
    EXPECT_EQ(aCase.myBlankAfter, aCase.myEnt->BlankStatus()) << aCase.myWhat;
    EXPECT_EQ(aCase.myUseAfter, aCase.myEnt->UseFlag()) << aCase.myWhat;
    EXPECT_EQ(aCase.myHierAfter, aCase.myEnt->HierarchyStatus()) << aCase.myWhat;
  }
}

TEST(IGESBasic_Check, GroupOfAnotherFormKeepsTheRulesOfItsClass)
{
  // A group set ordered is written as form 14 and read back as an ordered
  // group; checked as a group, its form is reported.
  Handle(IGESData_IGESModel) aModel = Read({{402, 1, "402,1,3;"}, {406, 15, "406,1,1HP;"}});
  ASSERT_FALSE(aModel.IsNull());
  Handle(IGESBasic_Group) aGroup = Handle(IGESBasic_Group)::DownCast(aModel->Entity(1));
  ASSERT_FALSE(aGroup.IsNull());
  // Changes the form number from 1 to 14 but not the C++ class, so the entity in memory is still
  // an IGESBasic_Group.
  aGroup->SetOrdered(Standard_True);
  EXPECT_EQ(14, aGroup->FormNumber());
  EXPECT_NE("", Fails(Check(aModel, aGroup)) + Warnings(Check(aModel, aGroup)));
  // The parameters do not carry the form, so they are the same as those read. The 3 is the
  // directory number of entity 2, as entity n has the number 2n - 1.
  EXPECT_EQ((std::vector<std::string>{"402,1,3;", "406,1,1HP;"}), WrittenParams(aModel));

  IGESData_IGESWriter aWriter(aModel);
  // The model has to be sent before Print, which puts out what the writer has gathered.
  aWriter.SendModel(IGESBasic::Protocol());
  std::ostringstream aStream;
  aWriter.Print(aStream);
  // The process number keeps test processes that run at the same time from using one file.
  const std::string aName = "/tmp/qvr_igesbasic_reread_" + std::to_string(::getpid()) + ".igs";
  {
    // The inner block closes the stream, so the text is fully on disk before the file is read.
    std::ofstream anOut(aName);
    anOut << aStream.str();
  }
  Handle(IGESData_IGESModel) aBack = new IGESData_IGESModel();
  ASSERT_EQ(0, IGESFile_Read(aName.c_str(), aBack, IGESBasic::Protocol()));
  std::remove(aName.c_str());
  // Reading picks the class from type and form, so 402 with form 14 now gives the ordered group.
  EXPECT_STREQ("IGESBasic_OrderedGroup", aBack->Entity(1)->DynamicType()->Name());
}

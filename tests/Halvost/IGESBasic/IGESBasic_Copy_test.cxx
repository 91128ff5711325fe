// Copies, dumps and writing of entities built by program, with absent texts,
// absent lists and null members.
#include "IGESBasic_TestKit.hxx"

#include <IGESBasic_AssocGroupType.hxx>
#include <IGESBasic_ExternalRefFile.hxx>
#include <IGESBasic_ExternalRefFileIndex.hxx>
#include <IGESBasic_ExternalRefFileName.hxx>
#include <IGESBasic_ExternalRefLibName.hxx>
#include <IGESBasic_ExternalRefName.hxx>
#include <IGESBasic_ExternalReferenceFile.hxx>
#include <IGESBasic_Group.hxx>
#include <IGESBasic_Hierarchy.hxx>
#include <IGESBasic_Name.hxx>
#include <IGESBasic_SubfigureDef.hxx>

#include <gtest/gtest.h>

#include <functional>

using namespace IGESBasicTest;

namespace
{
// Text() is a null handle, an absent text, which is not the same as a text of length 0.
typedef Handle(TCollection_HAsciiString) Text;

Handle(IGESBasic_Name) member()
{
  Handle(IGESBasic_Name) aRes = new IGESBasic_Name();
  aRes->Init(1, new TCollection_HAsciiString("P"));
  return aRes;
}

// A model of theEnts in order, and the copy of the first one by the copy
// tool of that model.
struct Copied
{
  // Holds the source entities, not the copy. Parameters written from this model are therefore
  // those of the sources.
  Handle(IGESData_IGESModel)  myModel;
  Handle(IGESData_IGESEntity) myCopy;
};

// theEnts must not be empty, as its first element is the one copied. Entities that the first one
// refers to are listed after it, so that they belong to the model as well.
Copied copyFirst(const std::vector<Handle(IGESData_IGESEntity)>& theEnts)
{
  IGESBasic::Init();
  Copied aRes;
  aRes.myModel = new IGESData_IGESModel();
  for (const Handle(IGESData_IGESEntity)& anEnt : theEnts)
    aRes.myModel->AddEntity(anEnt);
  Interface_CopyTool aTC(aRes.myModel, IGESBasic::Protocol());
  // A failed copy or one of a foreign kind would leave myCopy null, so callers test it before they
  // use it.
  aRes.myCopy = Handle(IGESData_IGESEntity)::DownCast(aTC.Transferred(theEnts.front()));
  return aRes;
}
} // namespace

TEST(IGESBasic_Copy, AbsentTextsAndListsStayAbsent)
{
  Handle(IGESBasic_Name) aName = new IGESBasic_Name();
  // The count is valid and only the text is missing, so the case shows the handling of the null
  // text alone.
  aName->Init(1, Text());
  Handle(IGESBasic_AssocGroupType) anAssoc = new IGESBasic_AssocGroupType();
  anAssoc->Init(2, 7, Text());
  Handle(IGESBasic_SubfigureDef) aDef = new IGESBasic_SubfigureDef();
  // A null list stands for no entities and is written as the count 0.
  aDef->Init(1, Text(), Handle(IGESData_HArray1OfIGESEntity)());
  Handle(IGESBasic_ExternalRefFile) aFile = new IGESBasic_ExternalRefFile();
  aFile->Init(Text());
  Handle(IGESBasic_ExternalRefFileName) aFileName = new IGESBasic_ExternalRefFileName();
  aFileName->Init(Text(), Text());
  Handle(IGESBasic_ExternalRefName) aRefName = new IGESBasic_ExternalRefName();
  aRefName->Init(Text());
  Handle(IGESBasic_ExternalRefLibName) aLibName = new IGESBasic_ExternalRefLibName();
  aLibName->Init(Text(), Text());
  Handle(IGESBasic_ExternalRefFileIndex) anIndex = new IGESBasic_ExternalRefFileIndex();
  // Position 1 is left null and only position 2 gets a text, so one index has an absent and a
  // present name side by side. Both entities below stay null.
  Handle(Interface_HArray1OfHAsciiString) aNames = new Interface_HArray1OfHAsciiString(1, 2);
  aNames->SetValue(2, new TCollection_HAsciiString("NUT"));
  Handle(IGESData_HArray1OfIGESEntity) anEnts = new IGESData_HArray1OfIGESEntity(1, 2);
  anIndex->Init(aNames, anEnts);
  Handle(IGESBasic_ExternalRefFileIndex) anEmptyIndex = new IGESBasic_ExternalRefFileIndex();
  // Null arrays in place of empty ones: the index must then count 0 entries.
  anEmptyIndex->Init(Handle(Interface_HArray1OfHAsciiString)(), Handle(IGESData_HArray1OfIGESEntity)());
  Handle(IGESBasic_ExternalReferenceFile) aList = new IGESBasic_ExternalReferenceFile();
  // One entry whose text is null. It differs from the list below, which has no entries at all.
  aList->Init(new Interface_HArray1OfHAsciiString(1, 1));
  Handle(IGESBasic_ExternalReferenceFile) anEmptyList = new IGESBasic_ExternalReferenceFile();
  anEmptyList->Init(Handle(Interface_HArray1OfHAsciiString)());

  typedef std::function<bool(const Handle(IGESData_IGESEntity)&)> Absent;
  const struct
  {
    Handle(IGESData_IGESEntity) myEnt;
    // Parameters of the source entity. An absent text leaves nothing between the separators and an
    // absent entity gives 0, so "402,2,,0,3HNUT,0;" reads as two entries: no name with no entity,
    // then NUT with no entity.
    std::string                 myWritten;
    // Casts to the class of its own row without a test, so it may be called only on a copy that is
    // not null.
    Absent                      myAbsent; // on the copy
    // How often "(undefined)" appears in a dump that shows the texts: 2 for entities with two
    // absent texts, 0 for the empty lists. Null entities are not counted here.
    int                         myNbUndefined;
  } aCases[] = {
    {aName, "406,1,;", [](const Handle(IGESData_IGESEntity)& e) { return Handle(IGESBasic_Name)::DownCast(e)->Value().IsNull(); }, 1},
    {anAssoc, "406,2,7,;",
     [](const Handle(IGESData_IGESEntity)& e) { return Handle(IGESBasic_AssocGroupType)::DownCast(e)->Name().IsNull(); }, 1},
    {aDef, "308,1,,0;",
     [](const Handle(IGESData_IGESEntity)& e) {
       const Handle(IGESBasic_SubfigureDef) aCopy = Handle(IGESBasic_SubfigureDef)::DownCast(e);
       return aCopy->Name().IsNull() && aCopy->NbEntities() == 0;
     },
     1},
    {aFile, "416,;",
     [](const Handle(IGESData_IGESEntity)& e) { return Handle(IGESBasic_ExternalRefFile)::DownCast(e)->FileId().IsNull(); }, 1},
    {aFileName, "416,,;",
     [](const Handle(IGESData_IGESEntity)& e) {
       const Handle(IGESBasic_ExternalRefFileName) aCopy = Handle(IGESBasic_ExternalRefFileName)::DownCast(e);
       return aCopy->FileId().IsNull() && aCopy->ReferenceName().IsNull();
     },
     2},
    {aRefName, "416,;",
     [](const Handle(IGESData_IGESEntity)& e) {
       return Handle(IGESBasic_ExternalRefName)::DownCast(e)->ReferenceName().IsNull();
     },
     1},
    {aLibName, "416,,;",
     [](const Handle(IGESData_IGESEntity)& e) {
       const Handle(IGESBasic_ExternalRefLibName) aCopy = Handle(IGESBasic_ExternalRefLibName)::DownCast(e);
       return aCopy->LibraryName().IsNull() && aCopy->ReferenceName().IsNull();
     },
     2},
    {anIndex, "402,2,,0,3HNUT,0;",
     [](const Handle(IGESData_IGESEntity)& e) {
       const Handle(IGESBasic_ExternalRefFileIndex) aCopy = Handle(IGESBasic_ExternalRefFileIndex)::DownCast(e);
       // Both positions count although the first is null in name and entity; the copy must not
       // close the gap, or NUT would move to 1.
       return aCopy->NbEntries() == 2 && aCopy->Name(1).IsNull() && aCopy->Entity(1).IsNull()
              && aCopy->Name(2)->String() == "NUT";
     },
     1},
    {anEmptyIndex, "402,0;",
     [](const Handle(IGESData_IGESEntity)& e) {
       return Handle(IGESBasic_ExternalRefFileIndex)::DownCast(e)->NbEntries() == 0;
     },
     0},
    {aList, "406,1,;",
     [](const Handle(IGESData_IGESEntity)& e) {
       const Handle(IGESBasic_ExternalReferenceFile) aCopy = Handle(IGESBasic_ExternalReferenceFile)::DownCast(e);
       return aCopy->NbListEntries() == 1 && aCopy->Name(1).IsNull();
     },
     1},
    {anEmptyList, "406,0;",
     [](const Handle(IGESData_IGESEntity)& e) {
       return Handle(IGESBasic_ExternalReferenceFile)::DownCast(e)->NbListEntries() == 0;
     },
     0},
  };
  for (const auto& aCase : aCases)
  {
    const char* aClass = aCase.myEnt->DynamicType()->Name();
    // Each entity gets a model of its own, so the written parameters consist of exactly one
    // string.
    const Copied aCopied = copyFirst({aCase.myEnt});
    // Stops here on a null copy, because the test of absence below would go through a null handle.
    ASSERT_FALSE(aCopied.myCopy.IsNull()) << aClass;
    EXPECT_TRUE(aCase.myAbsent(aCopied.myCopy)) << aClass;
    EXPECT_EQ((std::vector<std::string>{aCase.myWritten}), WrittenParams(aCopied.myModel)) << aClass;
    // Each absent text is shown as such, at every level.
    for (int aLevel = 0; aLevel <= 6; ++aLevel)
    {
      const std::string aDump = OwnDump(aCopied.myModel, aCopied.myCopy, aLevel);
      int               aNb   = 0;
      // Counts the matches by searching again one character after the last one found, until find
      // gives npos.
      for (std::size_t aPos = aDump.find("(undefined)"); aPos != std::string::npos;
           aPos             = aDump.find("(undefined)", aPos + 1))
        ++aNb;
      // Of the classes in this table, the type 402 ones show their names only at levels 5 and 6,
      // whereas the others print their texts at each level apart from the list handled next.
      const bool aShowsTexts = aLevel > 4 || aCase.myEnt->TypeNumber() != 402;
      const bool aListed     = aCase.myEnt->TypeNumber() == 406 && aCase.myEnt->FormNumber() == 12;
      // The list of form 12 names its entries except at 0, where only the count appears, and at 4,
      // where the dump asks for a higher level. So aList expects 0, 1, 1, 1, 0, 1, 1 for levels 0
      // to 6, anIndex expects 1 only at 5 and 6, and aName expects 1 throughout.
      const int  anExpected  = aListed ? (aLevel > 0 && aLevel != 4 ? aCase.myNbUndefined : 0)
                                       : (aShowsTexts ? aCase.myNbUndefined : 0);
      EXPECT_EQ(anExpected, aNb) << aClass << " at " << aLevel << ":\n" << aDump;
    }
  }
}

TEST(IGESBasic_Copy, ReferencesBecomeTheirCopies)
{
  const Handle(IGESBasic_Name) aMember = member();
  // Made with three null members; 1 and 3 get the same entity and 2 is left null, to cover sharing
  // and gaps in one group.
  Handle(IGESBasic_Group)      aGroup  = new IGESBasic_Group(3);
  aGroup->SetValue(1, aMember);
  aGroup->SetValue(3, aMember);
  // The group comes first because only the first entity is handed back as a copy.
  const Copied aCopied = copyFirst({aGroup, aMember});
  const Handle(IGESBasic_Group) aCopy = Handle(IGESBasic_Group)::DownCast(aCopied.myCopy);
  ASSERT_EQ(3, aCopy->NbEntities());
  EXPECT_FALSE(aCopy->Entity(1).IsNull());
  // The member is turned into a handle of the base class so that both sides have the same type.
  // The copy must refer to a new entity and not to the source member.
  EXPECT_NE(Handle(IGESData_IGESEntity)(aMember), aCopy->Entity(1));
  // A member used twice is copied once, so sharing inside the group survives the copy.
  EXPECT_EQ(aCopy->Entity(1), aCopy->Entity(3));
  EXPECT_TRUE(aCopy->Entity(2).IsNull());
  EXPECT_EQ("P", std::string(Handle(IGESBasic_Name)::DownCast(aCopy->Entity(1))->Value()->ToCString()));

  const Copied anEmpty = copyFirst({new IGESBasic_Group()});
  EXPECT_EQ(0, Handle(IGESBasic_Group)::DownCast(anEmpty.myCopy)->NbEntities());
}

TEST(IGESBasic_Copy, ValuesThatTheCopyFixes)
{
  // The hierarchy copy has the count 6 whatever its source says.
  Handle(IGESBasic_Hierarchy) aHier = new IGESBasic_Hierarchy();
  aHier->Init(5, 1, 0, 1, 7, 0, 1);
  // The temporary result and its model are gone after this statement; the handle keeps the copy
  // itself alive.
  const Handle(IGESBasic_Hierarchy) aCopy =
    Handle(IGESBasic_Hierarchy)::DownCast(copyFirst({aHier}).myCopy);
  // Only the count differs from the source, 5 becoming 6; the six values after it come through as
  // they were.
  EXPECT_EQ((std::vector<int>{6, 1, 0, 1, 7, 0, 1}),
            (std::vector<int>{aCopy->NbPropertyValues(), aCopy->NewLineFont(), aCopy->NewView(),
                              aCopy->NewEntityLevel(), aCopy->NewBlankStatus(), aCopy->NewLineWeight(),
                              aCopy->NewColorNum()}));

  // A file-name reference keeps its form.
  for (const bool anEntity : {false, true})
  {
    Handle(IGESBasic_ExternalRefFileName) aRef = new IGESBasic_ExternalRefFileName();
    aRef->Init(new TCollection_HAsciiString("f"), new TCollection_HAsciiString("n"));
    // Sets form 2 for true and 0 for false. Both are tried, since a copy that kept only the
    // default form would still pass with 0.
    aRef->SetForEntity(anEntity);
    const Handle(IGESData_IGESEntity) aCopied = copyFirst({aRef}).myCopy;
    EXPECT_EQ(416, aCopied->TypeNumber());
    EXPECT_EQ(anEntity ? 2 : 0, aCopied->FormNumber());
  }
}

// Protocols, module libraries, the default modules, undefined and
// free-format entities, the dumper and the package registration.
#include "IGESData_Read_TestPackage.hxx"

#include <IGESData.hxx>
#include <IGESData_DefaultGeneral.hxx>
#include <IGESData_FileProtocol.hxx>
#include <IGESData_FreeFormatEntity.hxx>
#include <IGESData_IGESDumper.hxx>
#include <IGESData_IGESModel.hxx>
#include <IGESData_IGESReaderData.hxx>
#include <IGESData_IGESWriter.hxx>
#include <IGESData_SpecificLib.hxx>
#include <IGESData_UndefinedEntity.hxx>
#include <IGESData_WriterLib.hxx>
#include <Interface_CopyTool.hxx>
#include <Interface_Static.hxx>
#include <Standard_NoSuchObject.hxx>

#include <gtest/gtest.h>

#include <functional>
#include <sstream>

// Protocols and modules of their own for the library tests: the registries
// are process-wide, so each test uses new protocol objects.
DEFINE_STANDARD_HANDLE(LibTestProtocolA, IGESData_Protocol)
class LibTestProtocolA : public IGESData_Protocol
{
public:
  // The count of resources is worked out from the null handles, so a second resource is to be
  // given only together with a first one.
  explicit LibTestProtocolA(const Handle(IGESData_Protocol)& theResource = nullptr,
                            const Handle(IGESData_Protocol)& theSecond   = nullptr)
      : myResources{theResource, theSecond}
  {
  }
  // Computed at each call, so a resource assigned to the array after construction is counted at
  // once; the cycle test relies on this.
  Standard_Integer NbResources() const override { return myResources[1].IsNull() ? (myResources[0].IsNull() ? 0 : 1) : 2; }
  // Ranks start at 1, and the caller must stay within 1 to NbResources(), since the array is
  // indexed without a check.
  Handle(Interface_Protocol) Resource(const Standard_Integer theNum) const override { return myResources[theNum - 1]; }
  // Knows the curves.
  Standard_Integer TypeNumber(const Handle(Standard_Type)& theType) const override
  {
    // The match is on the exact type. Case 3 is returned by the derived protocol too, so a case
    // number alone does not tell which of the two protocols answered.
    return theType == STANDARD_TYPE(RdTestCurve) ? 3 : 0;
  }
  // Left public so that a test can make a protocol its own resource, which no constructor call can
  // express.
  Handle(IGESData_Protocol) myResources[2];
  DEFINE_STANDARD_RTTI(LibTestProtocolA)
};

// Adds no behaviour, only a second dynamic type: what the tests need is two classes that the
// registry and the file protocol can tell apart.
DEFINE_STANDARD_HANDLE(LibTestProtocolB, LibTestProtocolA)
class LibTestProtocolB : public LibTestProtocolA
{
public:
  using LibTestProtocolA::LibTestProtocolA;
  DEFINE_STANDARD_RTTI(LibTestProtocolB)
};

// The dump does nothing because the tests compare modules by handle only; each instance serves as
// a distinct identity.
DEFINE_STANDARD_HANDLE(LibTestModule, IGESData_SpecificModule)
class LibTestModule : public IGESData_SpecificModule
{
public:
  void OwnDump(const Standard_Integer,
               const Handle(IGESData_IGESEntity)&,
               const IGESData_IGESDumper&,
               const Handle(Message_Messenger)&,
               const Standard_Integer) const override
  {
  }
  DEFINE_STANDARD_RTTI(LibTestModule)
};

namespace
{
// Lists the modules in the order of the iteration. The library is taken by non-const reference
// because its own cursor moves; Start() resets it, so the same library can be listed again after a
// change.
std::vector<Handle(IGESData_SpecificModule)> modulesOf(IGESData_SpecificLib& theLib)
{
  std::vector<Handle(IGESData_SpecificModule)> aModules;
  for (theLib.Start(); theLib.More(); theLib.Next())
    aModules.push_back(theLib.Module());
  return aModules;
}

// Runs a dump on a messenger bound to a local stream and returns the text. The dump must finish
// writing before it returns, as the messenger must not be used once the stream is gone.
std::string dumped(const std::function<void(const Handle(Message_Messenger)&)>& theDump)
{
  std::ostringstream              aStream;
  const Handle(Message_Messenger) aMessenger = new Message_Messenger(aStream);
  theDump(aMessenger);
  return aStream.str();
}
} // namespace

IMPLEMENT_STANDARD_RTTI(LibTestProtocolA, IGESData_Protocol)
IMPLEMENT_STANDARD_RTTI(LibTestProtocolB, LibTestProtocolA)
IMPLEMENT_STANDARD_RTTI(LibTestModule, IGESData_SpecificModule)

TEST(IGESDataModules, ProtocolKnowsUndefinedEntitiesOnly)
{
  IGESData::Init();
  const Handle(IGESData_Protocol) aProtocol = IGESData::Protocol();
  // Both classes share case 1, and case 1 creates a plain undefined entity; this is why the copy
  // of a free-format entity is read as an undefined one in the general module test.
  EXPECT_EQ(1, aProtocol->TypeNumber(STANDARD_TYPE(IGESData_UndefinedEntity)));
  EXPECT_EQ(1, aProtocol->TypeNumber(STANDARD_TYPE(IGESData_FreeFormatEntity)));
  EXPECT_EQ(0, aProtocol->TypeNumber(STANDARD_TYPE(RdTestCurve)));
  EXPECT_TRUE(aProtocol->IsUnknownEntity(new IGESData_FreeFormatEntity()));
  // A type with case number 0 is not unknown in this sense: "unknown" names the classes that hold
  // raw content, not the entities the protocol fails to recognize.
  EXPECT_FALSE(aProtocol->IsUnknownEntity(new RdTestCurve()));
  EXPECT_TRUE(aProtocol->UnknownEntity()->IsInstance(STANDARD_TYPE(IGESData_UndefinedEntity)));
  EXPECT_TRUE(aProtocol->NewModel()->IsKind(STANDARD_TYPE(IGESData_IGESModel)));
  EXPECT_EQ(0, aProtocol->NbResources());
}

TEST(IGESDataModules, LibraryRegistrationAndSelection)
{
  Handle(LibTestProtocolA) aBase   = new LibTestProtocolA();
  Handle(LibTestProtocolB) aTop    = new LibTestProtocolB(aBase, aBase); // the same resource twice
  Handle(LibTestModule)    aModA   = new LibTestModule();
  Handle(LibTestModule)    aModB   = new LibTestModule();
  // The registration order, base first, is the reverse of the order expected from the library
  // below, so the result cannot come from the order of registration.
  IGESData_SpecificLib::SetGlobal(aModA, aBase);
  IGESData_SpecificLib::SetGlobal(aModB, aTop);
  // The same module again, even with another protocol, changes nothing.
  IGESData_SpecificLib::SetGlobal(aModA, aTop);

  IGESData_SpecificLib aLib(aTop);
  // The protocol given comes first, then its resources. The base is listed twice as a resource but
  // yields its module once, and aModA still belongs to the base in spite of its second
  // registration.
  EXPECT_EQ((std::vector<Handle(IGESData_SpecificModule)>{aModB, aModA}), modulesOf(aLib));
  Handle(IGESData_SpecificModule) aModule;
  Standard_Integer                aCase = 0;
  ASSERT_TRUE(aLib.Select(new RdTestCurve(), aModule, aCase));
  // Both protocols return 3 for a curve, so only the module shows that the first protocol in the
  // list won.
  EXPECT_EQ(aModB, aModule);
  EXPECT_EQ(3, aCase);
  EXPECT_FALSE(aLib.Select(new RdTestOrphan(), aModule, aCase));
  // A failed selection clears what the previous successful one left in both output arguments.
  EXPECT_TRUE(aModule.IsNull());
  EXPECT_EQ(0, aCase);

  // A new module for the same protocol object replaces the former one, also
  // in a library built before; a new registration is seen by a library
  // built afterwards from the same protocol object.
  Handle(LibTestModule) aModC = new LibTestModule();
  IGESData_SpecificLib::SetGlobal(aModC, aTop);
  // aLib was built when aTop had aModB, yet it now gives aModC without being rebuilt, and the
  // place in the list is unchanged.
  EXPECT_EQ((std::vector<Handle(IGESData_SpecificModule)>{aModC, aModA}), modulesOf(aLib));
  Handle(LibTestProtocolA) aThird = new LibTestProtocolA();
  Handle(LibTestProtocolB) aTop2  = new LibTestProtocolB(aThird);
  IGESData_SpecificLib     aBefore(aTop2);
  Handle(LibTestModule)    aModD = new LibTestModule();
  // aThird is a new object of the class of aBase. The expected list below follows: aTop2 leads to
  // aModC by the class of aTop, aThird to aModA by the class of aBase, and aModD is not reached.
  IGESData_SpecificLib::SetGlobal(aModD, aThird);
  IGESData_SpecificLib aAfter(aTop2);
  // Another instance of a registered protocol class takes the entry
  // registered first for that class.
  EXPECT_EQ((std::vector<Handle(IGESData_SpecificModule)>{aModC, aModA}), modulesOf(aAfter));

  // Changing a library does not change another built from the same object.
  IGESData_SpecificLib aShared1(aTop), aShared2(aTop);
  // Libraries built from the same protocol object may share their list, so clearing one has to
  // detach it instead of emptying the list under the other.
  aShared1.Clear();
  EXPECT_TRUE(modulesOf(aShared1).empty());
  EXPECT_EQ(2u, modulesOf(aShared2).size());
  aShared1.SetComplete();
  // The complete list holds at least aModA, aModC and aModD. It is a lower bound because the
  // registry is process-wide, and other packages or tests may have added modules of their own.
  EXPECT_GE(modulesOf(aShared1).size(), 3u);
}

TEST(IGESDataModules, EmptyLibraryAndProtocolCycles)
{
  IGESData_SpecificLib anEmpty;
  anEmpty.Start();
  EXPECT_FALSE(anEmpty.More());
  // Outside a valid position the accessors throw, so a caller has to test More() first.
  EXPECT_THROW(anEmpty.Module(), Standard_NoSuchObject);
  EXPECT_THROW(anEmpty.Protocol(), Standard_NoSuchObject);
  Handle(IGESData_SpecificModule) aModule;
  // Starts from a value other than 0 so that the check below proves that a failed selection writes
  // the case number.
  Standard_Integer                aCase = 7;
  EXPECT_FALSE(anEmpty.Select(new RdTestCurve(), aModule, aCase));
  EXPECT_EQ(0, aCase);
  // The argument is a general transient handle, so an object of the wrong kind compiles and has to
  // be ignored at run time.
  anEmpty.AddProtocol(new RdTestCurve()); // not a protocol: nothing
  anEmpty.Start();
  EXPECT_FALSE(anEmpty.More());

  // A protocol listed among its own resources is followed once.
  Handle(LibTestProtocolA) aLoop = new LibTestProtocolA();
  aLoop->myResources[0]          = aLoop;
  // What matters here is that the constructor returns at all: following resources without
  // remembering the visited ones would never end. The list is empty since no writer module is
  // registered for this class.
  IGESData_WriterLib aLib(aLoop);
  aLib.Start();
  EXPECT_FALSE(aLib.More());
  // The protocol holds a handle to itself, so its count would never reach zero; clearing the
  // member lets it be freed at the end of the test.
  aLoop->myResources[0].Nullify();
}

TEST(IGESDataModules, FileProtocolChainsProtocolClassesOnce)
{
  Handle(IGESData_FileProtocol) aFile = new IGESData_FileProtocol();
  EXPECT_EQ(0, aFile->NbResources());
  // Unlike the resource access of the test protocols, a rank out of range gives a null handle
  // here.
  EXPECT_TRUE(aFile->Resource(1).IsNull());
  Handle(LibTestProtocolA) aA = new LibTestProtocolA();
  Handle(LibTestProtocolB) aB = new LibTestProtocolB();
  aFile->Add(aA);
  // Kept although its class derives from that of aA: the duplicate test is on the exact class, not
  // on kinship.
  aFile->Add(aB);
  aFile->Add(new LibTestProtocolA()); // same class as aA: ignored
  ASSERT_EQ(2, aFile->NbResources());
  EXPECT_EQ(aA, aFile->Resource(1));
  EXPECT_EQ(aB, aFile->Resource(2));
  EXPECT_TRUE(aFile->Resource(0).IsNull());
  EXPECT_TRUE(aFile->Resource(3).IsNull());
  // Chaining resources leaves the protocol's own answer for undefined entities in place.
  EXPECT_EQ(1, aFile->TypeNumber(STANDARD_TYPE(IGESData_UndefinedEntity)));
}

TEST(IGESDataModules, DefaultGeneralModuleServesUndefinedEntities)
{
  IGESData::Init();
  Interface_GeneralLib            aLib(IGESData::Protocol());
  Handle(Interface_GeneralModule) aModule;
  Standard_Integer                aCase = 0;
  Handle(IGESData_FreeFormatEntity) aFree = new IGESData_FreeFormatEntity();
  ASSERT_TRUE(aLib.Select(aFree, aModule, aCase));
  EXPECT_EQ(1, aCase);
  Handle(Standard_Transient) aNew;
  EXPECT_TRUE(aModule->NewVoid(1, aNew));
  EXPECT_TRUE(aNew->IsInstance(STANDARD_TYPE(IGESData_UndefinedEntity)));
  EXPECT_TRUE(aModule->NewVoid(2, aNew));
  EXPECT_TRUE(aNew->IsInstance(STANDARD_TYPE(IGESData_FreeFormatEntity)));
  // aNew still holds the free-format entity made just before, so the null check that follows
  // proves that an unknown case clears the output.
  EXPECT_FALSE(aModule->NewVoid(3, aNew));
  EXPECT_TRUE(aNew.IsNull());

  // Shared list: directory references, raw entity parameters in order, then
  // properties.
  Handle(RdTestColor) aColor = new RdTestColor();
  // aP2 is added to the entity before aP1, so a list sorted by creation would differ from one that
  // keeps the order of the parameters.
  Handle(RdTestCurve) aP1 = new RdTestCurve(), aP2 = new RdTestCurve(), aProp = new RdTestCurve();
  aFree->InitColor(aColor);
  aFree->AddEntity(Interface_ParamIdent, aP2);
  aFree->AddLiteral(Interface_ParamInteger, "5");
  aFree->AddEntity(Interface_ParamIdent, aP1, Standard_True);
  aFree->AddProperty(aProp);
  Interface_EntityIterator aShared;
  aModule->FillSharedCase(aCase, aFree, aShared);
  // The literal "5" sits between the two references but gives no item, as only entity parameters
  // are shared.
  const std::vector<Handle(Standard_Transient)> anExpected = {aColor, aP2, aP1, aProp};
  EXPECT_EQ(anExpected, aShared.Items());

  // A copy (case 1 makes an undefined entity) takes copies of the
  // references and of the directory part.
  Handle(IGESData_IGESModel) aModel = new IGESData_IGESModel();
  for (const Handle(IGESData_IGESEntity)& anEnt :
       std::vector<Handle(IGESData_IGESEntity)>{aColor, aP2, aP1, aProp, aFree})
    aModel->AddEntity(anEnt);
  // This protocol is needed because the references are test entities, which IGESData::Protocol()
  // does not recognize; the library above serves only the raw entity.
  Interface_CopyTool aTC(aModel, RdTest::Protocol());
  const Handle(IGESData_UndefinedEntity) aCopy =
    Handle(IGESData_UndefinedEntity)::DownCast(aTC.Transferred(aFree));
  ASSERT_FALSE(aCopy.IsNull());
  ASSERT_EQ(3, aCopy->UndefinedContent()->NbParams());
  // Asking the tool for aP2 returns the copy already made with aFree, not a second one, so the
  // handles can be compared directly.
  EXPECT_EQ(aTC.Transferred(aP2), aCopy->UndefinedContent()->ParamEntity(1));
  EXPECT_NE(aP2, aCopy->UndefinedContent()->ParamEntity(1));
  EXPECT_STREQ("5", aCopy->UndefinedContent()->ParamValue(2)->ToCString());
  EXPECT_EQ(aTC.Transferred(aColor), aCopy->Color());
  EXPECT_EQ(1, aCopy->NbProperties());

  // Between free-format entities the negative pointers go along.
  Handle(IGESData_FreeFormatEntity) aFreeCopy = new IGESData_FreeFormatEntity();
  // Called directly with a target made by hand, because the copy tool creates an undefined entity
  // for case 1, and that has no place for negative pointers.
  Handle(IGESData_DefaultGeneral)::DownCast(aModule)->OwnCopyCase(1, aFree, aFreeCopy, aTC);
  EXPECT_EQ(3, aFreeCopy->NbParams());
  // Rank 3 is aP1, the parameter added with the negative flag; the literal at rank 2 counts in the
  // ranks.
  EXPECT_TRUE(aFreeCopy->IsNegativePointer(3));
}

TEST(IGESDataModules, DeletionEmptiesTheContentUnlessItIsHeldElsewhere)
{
  // The entity always ends with no parameter; a content that the caller
  // also holds keeps its own.
  IGESData::Init();
  Interface_GeneralLib            aLib(IGESData::Protocol());
  Handle(Interface_GeneralModule) aModule;
  Standard_Integer                aCase = 0;
  // Shared by both passes, so its reference count shows whether a deleted entity still holds it.
  const Handle(RdTestCurve)       aRef  = new RdTestCurve();
  for (const bool isHeld : {false, true})
  {
    SCOPED_TRACE(isHeld ? "held by the caller" : "held by the entity alone");
    Handle(IGESData_FreeFormatEntity) aFree = new IGESData_FreeFormatEntity();
    aFree->AddEntity(Interface_ParamIdent, aRef, Standard_True);
    aFree->AddLiteral(Interface_ParamInteger, "5");
    ASSERT_TRUE(aLib.Select(aFree, aModule, aCase));
    Handle(Interface_UndefinedContent) aHeld;
    if (isHeld)
      aHeld = aFree->UndefinedContent();
    // The content may be cleared in place only when nobody else holds it; otherwise the entity has
    // to take a fresh one. The two branches below tell these cases apart.
    aModule->WhenDeleteCase(aCase, aFree, Standard_False);
    EXPECT_EQ(0, aFree->NbParams());
    // Rank 1 was negative before. If the mark outlived its parameter, the next one added at rank 1
    // would be written with a minus sign.
    EXPECT_FALSE(aFree->IsNegativePointer(1));
    if (isHeld)
    {
      EXPECT_NE(aHeld, aFree->UndefinedContent());
      ASSERT_EQ(2, aHeld->NbParams());
      EXPECT_EQ(aRef, aHeld->ParamEntity(1));
    }
    else
      EXPECT_EQ(1, aRef->GetRefCount());
    // The entity must accept parameters after the deletion, counted again from rank 1.
    aFree->AddLiteral(Interface_ParamInteger, "7");
    EXPECT_STREQ("7", aFree->ParamValue(1)->ToCString());
  }
}

TEST(IGESDataModules, FreeFormatEntityWritesNegativePointers)
{
  IGESData::Init();
  Handle(IGESData_FreeFormatEntity) aFree = new IGESData_FreeFormatEntity();
  // Setting the type resets the form to 0, as the check below shows, so the type has to be set
  // first and the form after it.
  aFree->SetFormNumber(1);
  aFree->SetTypeNumber(402);
  EXPECT_EQ(0, aFree->FormNumber());
  aFree->SetFormNumber(7);
  Handle(RdTestCurve) aE1 = new RdTestCurve(), aE2 = new RdTestCurve();
  aFree->AddEntity(Interface_ParamIdent, aE1);
  aFree->AddLiteral(Interface_ParamInteger, "2");
  aFree->AddEntity(Interface_ParamIdent, aE2, Standard_True);
  ASSERT_FALSE(aFree->NegativePointers().IsNull());
  EXPECT_EQ(1, aFree->NegativePointers()->Length());
  // The list holds parameter ranks, not pointer values: 3 stands for the third parameter, aE2.
  EXPECT_EQ(3, aFree->NegativePointers()->Value(1));
  Handle(IGESData_HArray1OfIGESEntity) aList = new IGESData_HArray1OfIGESEntity(1, 2);
  aList->SetValue(1, aE1);
  aList->SetValue(2, aE2);
  // A list is added as its count followed by its items, giving ranks 4 to 6; the null list after
  // it adds just a count of 0 at rank 7, hence 7 parameters in all.
  aFree->AddEntities(aList);
  aFree->AddEntities(nullptr);
  ASSERT_EQ(7, aFree->NbParams());
  EXPECT_STREQ("2", aFree->ParamValue(4)->ToCString());
  EXPECT_STREQ("0", aFree->ParamValue(7)->ToCString());
  EXPECT_FALSE(aFree->IsNegativePointer(5));

  Handle(IGESData_IGESModel) aModel = new IGESData_IGESModel();
  // The order in the model fixes the pointers written: entity n has directory number 2n-1, so aE1
  // is 1 and aE2 is 3. aFree comes last, which puts its parameters on the last line of the
  // section.
  aModel->AddEntity(aE1);
  aModel->AddEntity(aE2);
  aModel->AddEntity(aFree);
  IGESData_IGESWriter aWriter(aModel);
  EXPECT_TRUE(aWriter.SendModel(RdTest::Protocol()));
  const Handle(TColStd_HSequenceOfHAsciiString) aLines = aWriter.SectionStrings(3);
  ASSERT_FALSE(aLines.IsNull());
  const std::string aLast = aLines->Value(aLines->Length())->ToCString();
  // After the type 402: 1 for aE1, the literal 2, -3 for aE2 as a negative pointer, then the list
  // as its count 2 with 1 and 3, and the 0 of the null list.
  EXPECT_EQ("402,1,2,-3,2,1,3,0;", aLast);
}

TEST(IGESDataModules, UndefinedEntityChecksItsDirectoryPart)
{
  IGESData::Init();
  // Records: 1 a line font, 2 a curve, 3 a level list, 4 a view, 5 a
  // colour; the undefined entity is record 6.
  Handle(IGESData_IGESReaderData) aData = new IGESData_IGESReaderData(6, 0);
  const Handle(IGESData_IGESEntity) anEnts[] = {new RdTestLineFont(), new RdTestCurve(), new RdTestLevels(),
                                                new RdTestView(),     new RdTestColor(), new IGESData_UndefinedEntity()};
  // Record n is pointed to by 2n-1, so 1 is the line font, 3 the curve, 5 the level list, 7 the
  // view and 9 the colour in the cases below.
  for (Standard_Integer i = 1; i <= 6; ++i)
    aData->BindEntity(i, anEnts[i - 1]);

  // One directory part and the outcome expected from it: the status bits added up and the failure
  // keys in the order they are sent.
  struct Case
  {
    const char* myName;
    int         myFont, myLevel, myView, myTransf, myLabel, myColor;
    const char* mySubscript;
    int         myStatus;
    std::vector<const char*> myFails;
  };
  // Font, level and colour are pointers when negative and plain values when positive, while view,
  // transformation and label display are positive pointers. Font -3 reaches the curve, and -13
  // would be record 7 of 6. Level -3 and view 3 both reach the curve, giving 32 + 128 = 160.
  // Colour -4 is even, so it is no directory number. The label display adds a failure but no
  // status bit of its own.
  const Case aCases[] = {
    {"all accepted", -1, -5, 7, 0, 0, -9, "      12", 0, {}},
    {"values accepted", 3, 7, 0, 0, 0, 3, "        ", 0, {}},
    {"font of another kind", -3, 0, 0, 0, 0, 0, "", 8, {"XSTEP_60"}},
    {"font beyond", -13, 0, 0, 0, 0, 0, "", 8, {"XSTEP_60"}},
    {"level and view", 0, -3, 3, 0, 0, 0, "", 160, {"XSTEP_61", "XSTEP_62"}},
    {"transformation and label display", 0, 0, 0, 5, 9, 0, "", 1, {"XSTEP_63", "XSTEP_64"}},
    {"colour even", 0, 0, 0, 0, 0, -4, "", 512, {"XSTEP_70"}},
    {"subscript with a letter", 0, 0, 0, 0, 0, 0, "   1A2", 1024, {"XSTEP_72"}}};
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.myName);
    IGESData_DirPart aDP;
    aDP.Init(110, 1, 0, aCase.myFont, aCase.myLevel, aCase.myView, aCase.myTransf, aCase.myLabel, 0, 0, 0, 0, 110, 0,
             aCase.myColor, 1, 0, "", "", "LABEL", aCase.mySubscript);
    // Copied before the call because ReadDir corrects the directory part in place, and the
    // comparison needs the values as they were.
    const IGESData_DirPart           aBefore = aDP;
    Handle(IGESData_UndefinedEntity) anUndef = new IGESData_UndefinedEntity();
    Handle(Interface_Check)          aCheck  = new Interface_Check();
    EXPECT_EQ(aCase.myStatus == 0, anUndef->ReadDir(aData, aDP, aCheck));
    EXPECT_EQ(aCase.myStatus, anUndef->DirStatus());
    // Has to stop the test on a mismatch, since the loop below reads the failures by rank.
    ASSERT_EQ(static_cast<Standard_Integer>(aCase.myFails.size()), aCheck->NbFails());
    for (std::size_t i = 0; i < aCase.myFails.size(); ++i)
      EXPECT_STREQ(aCase.myFails[i], aCheck->CFail(static_cast<Standard_Integer>(i) + 1, Standard_False));
    Standard_Integer   v[17], w[17];
    // Each text field has eight characters and needs a ninth for the terminating null.
    Standard_Character t[4][9], u[4][9];
    aDP.Values(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10], v[11], v[12], v[13], v[14], v[15],
               v[16], t[0], t[1], t[2], t[3]);
    aBefore.Values(w[0], w[1], w[2], w[3], w[4], w[5], w[6], w[7], w[8], w[9], w[10], w[11], w[12], w[13], w[14],
                   w[15], w[16], u[0], u[1], u[2], u[3]);
    // Refused values become 0 (blanks for the subscript), the others stay.
    EXPECT_EQ((aCase.myStatus & 8) ? 0 : w[3], v[3]);
    EXPECT_EQ((aCase.myStatus & 32) ? 0 : w[4], v[4]);
    EXPECT_EQ((aCase.myStatus & 128) ? 0 : w[5], v[5]);
    EXPECT_EQ((aCase.myStatus & 1) ? 0 : w[6], v[6]);
    EXPECT_EQ((aCase.myStatus & 512) ? 0 : w[14], v[14]);
    EXPECT_STREQ((aCase.myStatus & 1024) ? "        " : u[3], t[3]);
    // The label is next to the subscript and must not be blanked with it.
    EXPECT_STREQ(u[2], t[2]);
    // The kinds of the entity reflect the refusals.
    EXPECT_EQ(aCase.myStatus & 8 ? IGESData_DefTypeBadReference : IGESData_DefTypeVoid, anUndef->DefLineFont());
    // Accepted values are not stored by ReadDir: level 7 in "values accepted" still gives no level
    // here. The entity records the refusals only, and the directory part keeps the rest.
    EXPECT_EQ(aCase.myStatus & 32 ? IGESData_DefListBadSeveral : IGESData_DefListNone, anUndef->DefLevel());
    EXPECT_EQ(aCase.myStatus & 128 ? IGESData_DefListBadSeveral : IGESData_DefListNone, anUndef->DefView());
    EXPECT_EQ(aCase.myStatus & 512 ? IGESData_DefTypeBadReference : IGESData_DefTypeVoid, anUndef->DefColor());
    // True for every case but the refused one, a blank subscript included: the state follows the
    // status bit, not the presence of digits.
    EXPECT_EQ((aCase.myStatus & 1024) == 0, anUndef->HasSubScriptNumber());
  }
}

TEST(IGESDataModules, DumperPrintsReferencesAndLevels)
{
  IGESData::Init();
  Handle(IGESData_IGESModel) aModel = new IGESData_IGESModel();
  // Eleven entities come first so that the next one has rank 12 and directory number 2 * 12 - 1 =
  // 23, which checks the two-digit layout.
  for (int i = 0; i < 11; ++i)
    aModel->AddEntity(new RdTestCurve());
  Handle(IGESData_FreeFormatEntity) anEnt = new IGESData_FreeFormatEntity();
  anEnt->SetTypeNumber(110);
  aModel->AddEntity(anEnt);
  IGESData_IGESDumper aDumper(aModel, IGESData::Protocol());
  EXPECT_EQ("       12:D23       ", dumped([&](const Handle(Message_Messenger)& S) { aDumper.PrintDNum(anEnt, S); }));
  EXPECT_EQ("  D0(Null)  ", dumped([&](const Handle(Message_Messenger)& S) { aDumper.PrintDNum(nullptr, S); }));
  // An entity outside the model has number 0, so no directory number can be derived and question
  // marks are printed.
  EXPECT_EQ("    0:D?????",
            dumped([&](const Handle(Message_Messenger)& S) { aDumper.PrintDNum(new RdTestCurve(), S); }));
  IGESData_IGESDumper aNoModel(nullptr, IGESData::Protocol());
  EXPECT_EQ("    D???    ", dumped([&](const Handle(Message_Messenger)& S) { aNoModel.PrintDNum(anEnt, S); }));
  EXPECT_EQ("12:D23  Type:110  Form:0   Class:IGESData_FreeFormatEntity",
            dumped([&](const Handle(Message_Messenger)& S) { aDumper.PrintShort(anEnt, S); }));
  // At level 1 a null entity is a mere fragment of a line; from level 2 on it takes a line of its
  // own, as the next check shows.
  EXPECT_EQ("(Null)", dumped([&](const Handle(Message_Messenger)& S) { aDumper.Dump(nullptr, S, 1, 0); }));
  EXPECT_EQ("\n(Null)\n", dumped([&](const Handle(Message_Messenger)& S) { aDumper.Dump(nullptr, S, 2, 0); }));

  // Level 4 with attached entities as short lines, then the end banner;
  // attached -1 prints neither.
  anEnt->AddProperty(aModel->Entity(1));
  // A subscript without a label is enough for its line to be printed.
  anEnt->SetLabel(nullptr, 3);
  const std::string aFull = dumped([&](const Handle(Message_Messenger)& S) { aDumper.Dump(anEnt, S, 4, 0); });
  EXPECT_NE(std::string::npos, aFull.find("****    Dump IGES, level 4 ( Directory Part + Parameters, no Arrays )    ****"));
  EXPECT_NE(std::string::npos, aFull.find("Hierarchy:0\n    SubScript:3\n"));
  // The property is the first curve of the model, hence 1:D1 in its short line.
  EXPECT_NE(std::string::npos, aFull.find("****     Properties (nb:1)          ****\n1:D1  Type:9001"));
  EXPECT_NE(std::string::npos, aFull.find(" UNDEFINED ENTITY ...\n0 Parameters (WARNING"));
  EXPECT_NE(std::string::npos, aFull.find("****             End of Dump          ****\n\n"));
  const std::string aBare = dumped([&](const Handle(Message_Messenger)& S) { aDumper.Dump(anEnt, S, 4, -1); });
  EXPECT_EQ(std::string::npos, aBare.find("Properties"));
  EXPECT_EQ(std::string::npos, aBare.find("End of Dump"));
}

TEST(IGESDataModules, UndefinedEntityDumpsItsRawParameters)
{
  IGESData::Init();
  Handle(IGESData_IGESModel)        aModel = new IGESData_IGESModel();
  Handle(IGESData_FreeFormatEntity) anEnt  = new IGESData_FreeFormatEntity();
  Handle(RdTestCurve)               aRef   = new RdTestCurve();
  aModel->AddEntity(aRef);
  aModel->AddEntity(anEnt);
  anEnt->AddLiteral(Interface_ParamInteger, "1");
  anEnt->AddLiteral(Interface_ParamVoid, "");
  anEnt->AddEntity(Interface_ParamIdent, aRef);
  for (const char* aValue : {"4.", "5", "6", "7"})
    anEnt->AddLiteral(Interface_ParamReal, aValue);
  IGESData_IGESDumper aDumper(aModel, IGESData::Protocol());
  // A line breaks after five parameters, so the seven fill one line and part of a second. A void
  // parameter has no value, and a reference is shown by its model rank and directory number.
  EXPECT_EQ(" UNDEFINED ENTITY ...\n7 Parameters (WARNING : Odd Integer Values Interpreted as Entities)\n"
            "\t[1]=1\t[2:Void]\t[3:IGES]=        1:D1        \t[4]=4.\t[5]=5\n\t[6]=6\t[7]=7\n",
            dumped([&](const Handle(Message_Messenger)& S) { aDumper.OwnDump(anEnt, S, 4); }));
  // An entity that no specific module serves.
  Handle(RdTestOrphan) anOrphan = new RdTestOrphan();
  // The model has two entities; three more make the orphan number 6, hence D11 in the message.
  for (int i = 0; i < 3; ++i)
    aModel->AddEntity(new RdTestCurve());
  aModel->AddEntity(anOrphan);
  EXPECT_EQ("  ****  Dump Impossible, n0:id:6:D11 Type RdTestOrphan\n",
            dumped([&](const Handle(Message_Messenger)& S) { aDumper.OwnDump(anOrphan, S, 4); }));
}

TEST(IGESDataModules, InitRegistersStaticsAndTemplateOnce)
{
  IGESData::Init();
  EXPECT_STREQ("MM", Interface_Static::CVal("write.iges.unit"));
  // The values of an enumeration can be read as text or as a number, and both views must agree.
  // The numbering depends on the parameter: units have MM at 2, while the offset mode below has
  // "On" at 0.
  EXPECT_EQ(2, Interface_Static::IVal("write.iges.unit"));
  EXPECT_EQ(1, Interface_Static::IVal("read.iges.bspline.continuity"));
  Standard_Integer aMin = -1, aMax = -1;
  // The flag picks the bound: false for the lower limit, true for the upper one.
  ASSERT_TRUE(Interface_Static::Static("read.iges.bspline.continuity")->IntegerLimit(Standard_False, aMin));
  ASSERT_TRUE(Interface_Static::Static("read.iges.bspline.continuity")->IntegerLimit(Standard_True, aMax));
  EXPECT_EQ(0, aMin);
  EXPECT_EQ(2, aMax);
  EXPECT_EQ(0, Interface_Static::IVal("write.iges.offset.mode"));
  EXPECT_STREQ("On", Interface_Static::CVal("write.iges.offset.mode"));
  EXPECT_STREQ("FromIGES", Interface_Static::CVal("read.iges.sequence"));
  EXPECT_STREQ("Veltrane IGES processor 6.9", Interface_Static::CVal("write.iges.header.product"));
  EXPECT_TRUE(Interface_Static::SetIVal("write.iges.unit", 11));
  EXPECT_STREQ("UIN", Interface_Static::CVal("write.iges.unit"));
  // 11 is the last unit, so 12 is refused. The parameters are process-wide, which is why "MM" is
  // put back afterwards.
  EXPECT_FALSE(Interface_Static::SetIVal("write.iges.unit", 12));
  Interface_Static::SetCVal("write.iges.unit", "MM");

  // A second Init keeps the first template.
  const Standard_CString aCompany = Interface_Static::CVal("write.iges.header.company");
  // A copy is needed because the pointer belongs to the parameter, whose value is about to be
  // replaced.
  const std::string      aFormer  = aCompany;
  Interface_Static::SetCVal("write.iges.header.company", "Changed Ltd");
  IGESData::Init();
  const Handle(IGESData_IGESModel) aModel =
    Handle(IGESData_IGESModel)::DownCast(Interface_InterfaceModel::Template("iges"));
  ASSERT_FALSE(aModel.IsNull());
  const IGESData_GlobalSection& aGS = aModel->GlobalSection();
  // Had the second Init rebuilt the template, it would carry "Changed Ltd". The parameter is
  // restored only after this check.
  EXPECT_STREQ(aFormer.c_str(), aGS.CompanyName()->ToCString());
  Interface_Static::SetCVal("write.iges.header.company", aFormer.c_str());
  EXPECT_EQ(',', aGS.Separator());
  EXPECT_EQ(';', aGS.EndMark());
  EXPECT_EQ(11, aGS.IGESVersion());
  EXPECT_EQ(2, aGS.UnitFlag());
  EXPECT_STREQ("MM", aGS.UnitName()->ToCString());
  ASSERT_TRUE(aGS.HasApplicationProtocol());
  EXPECT_STREQ("", aGS.ApplicationProtocol()->ToCString());
  EXPECT_STREQ("Veltrane IGES processor 6.9", aGS.SendName()->ToCString());
  ASSERT_FALSE(aGS.Date().IsNull());
  // The date has the form YYYYMMDD.HHMMSS: 8 digits, a point and 6 digits make 15.
  EXPECT_EQ(15, aGS.Date()->Length());
  EXPECT_STREQ(aGS.Date()->ToCString(), aGS.LastChangeDate()->ToCString());
}

TEST(IGESDataModules, GeneralModuleCopiesDirectoryPartAndLists)
{
  RdTest::Protocol();
  Handle(RdTestLineFont)  aFont   = new RdTestLineFont();
  Handle(RdTestLevels)    aLevels = new RdTestLevels();
  Handle(RdTestView)      aView   = new RdTestView();
  Handle(RdTestTransf)    aTransf = new RdTestTransf(gp_XYZ(1.0, 2.0, 3.0));
  Handle(RdTestLabelDisp) aLabel  = new RdTestLabelDisp();
  Handle(RdTestCurve)     aStruct = new RdTestCurve(), aProp = new RdTestCurve(), anAssoc = new RdTestCurve();
  Handle(RdTestCurve)     aSource = new RdTestCurve(), aPlain = new RdTestCurve();
  aSource->InitLineFont(aFont);
  // With a list, the level number is -1, a mark that several levels apply; the plain source below
  // uses the number itself with a null list.
  aSource->InitLevel(aLevels, -1);
  aSource->InitView(aView);
  aSource->InitTransf(aTransf);
  aSource->InitStatus(1, 2, 3, 1);
  aSource->InitColor(nullptr, 5);
  // Subscript 0 is a real value, and -1, given to aPlain further down, means none; the copy must
  // keep the two apart.
  aSource->SetLabel(new TCollection_HAsciiString("LBL"), 0);
  aSource->InitMisc(aStruct, aLabel, 2);
  aSource->AddProperty(aProp);
  // The link is kept by aSource, which lists anAssoc as a back-pointer. It is therefore an implied
  // reference and not a shared one, so copying aSource does not bring anAssoc along.
  anAssoc->Associate(aSource);
  aPlain->InitLineFont(nullptr, 4);
  aPlain->InitLevel(nullptr, 9);
  aPlain->SetLabel(nullptr, -1);
  Handle(IGESData_IGESModel) aModel = new IGESData_IGESModel();
  for (const Handle(IGESData_IGESEntity)& anEnt :
       std::vector<Handle(IGESData_IGESEntity)>{aFont, aLevels, aView, aTransf, aLabel, aStruct, aProp, anAssoc,
                                                aSource, aPlain})
    aModel->AddEntity(anEnt);

  Interface_GeneralLib            aLib(RdTest::Protocol());
  Handle(Interface_GeneralModule) aModule;
  Standard_Integer                aCase = 0;
  ASSERT_TRUE(aLib.Select(aSource, aModule, aCase));
  Interface_EntityIterator anImplied;
  aModule->ListImpliedCase(aCase, aSource, anImplied);
  EXPECT_EQ(std::vector<Handle(Standard_Transient)>{anAssoc}, anImplied.Items());

  Interface_CopyTool        aTC(aModel, RdTest::Protocol());
  const Handle(RdTestCurve) aCopy = Handle(RdTestCurve)::DownCast(aTC.Transferred(aSource));
  ASSERT_FALSE(aCopy.IsNull());
  EXPECT_EQ(aTC.Transferred(aFont), aCopy->LineFont());
  // The copy must refer to the copied font; keeping the source's would tie the two models
  // together.
  EXPECT_NE(aFont, aCopy->LineFont());
  EXPECT_EQ(aTC.Transferred(aLevels), aCopy->LevelList());
  EXPECT_EQ(-1, aCopy->Level());
  EXPECT_EQ(aTC.Transferred(aView), aCopy->View());
  EXPECT_EQ(aTC.Transferred(aTransf), aCopy->Transf());
  EXPECT_EQ(aTC.Transferred(aStruct), aCopy->Structure());
  EXPECT_EQ(aTC.Transferred(aLabel), aCopy->LabelDisplay());
  EXPECT_EQ(2, aCopy->SubordinateStatus());
  EXPECT_EQ(3, aCopy->UseFlag());
  EXPECT_EQ(5, aCopy->RankColor());
  EXPECT_EQ(2, aCopy->LineWeightNumber());
  ASSERT_TRUE(aCopy->HasShortLabel());
  EXPECT_STREQ("LBL", aCopy->ShortLabel()->ToCString());
  // Equal text but another string object, so a later change to one label cannot reach the other.
  EXPECT_NE(aSource->ShortLabel(), aCopy->ShortLabel());
  EXPECT_TRUE(aCopy->HasSubScriptNumber());
  EXPECT_EQ(0, aCopy->SubScriptNumber());
  ASSERT_EQ(1, aCopy->NbProperties());
  EXPECT_EQ(aTC.Transferred(aProp), aCopy->Properties().Value());
  // Associativities come only with the renewal, toward copied entities.
  EXPECT_EQ(0, aCopy->NbAssociativities());
  // Nothing happens yet, since anAssoc has no copy to point to; a link to the original would mix
  // the models.
  aTC.RenewImpliedRefs();
  EXPECT_EQ(0, aCopy->NbAssociativities());
  // Now that anAssoc has a copy, the renewal is run again and can set the back-pointer between the
  // two copies.
  const Handle(Standard_Transient) anAssocCopy = aTC.Transferred(anAssoc);
  aTC.RenewImpliedRefs();
  ASSERT_EQ(1, aCopy->NbAssociativities());
  EXPECT_EQ(anAssocCopy, aCopy->Associativities().Value());

  const Handle(RdTestCurve) aPlainCopy = Handle(RdTestCurve)::DownCast(aTC.Transferred(aPlain));
  EXPECT_EQ(4, aPlainCopy->RankLineFont());
  EXPECT_EQ(9, aPlainCopy->Level());
  EXPECT_FALSE(aPlainCopy->HasSubScriptNumber());

  // Deletion has to drop every reference of the entity, the back-pointer from anAssoc included,
  // because any one left could keep a cycle of handles alive.
  aModule->WhenDeleteCase(aCase, aSource, Standard_False);
  EXPECT_FALSE(aSource->HasShortLabel());
  EXPECT_EQ(0, aSource->NbProperties());
  EXPECT_EQ(0, aSource->NbAssociativities());
  EXPECT_FALSE(aSource->HasTransf());
  EXPECT_TRUE(aSource->LineFont().IsNull());
}

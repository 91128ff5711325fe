// Release of the entities of a model: the cycles of references among the
// entities that only the model reaches are broken when the model goes, while
// what another model or the caller still holds stays as it was.
#include "../IGESBasic/IGESBasic_TestKit.hxx"

#include <IGESBasic.hxx>
#include <IGESData.hxx>
#include <IGESData_GeneralModule.hxx>
#include <IGESData_IGESModel.hxx>
#include <IGESData_Protocol.hxx>
#include <IGESFile_Read.hxx>
#include <Interface_GeneralLib.hxx>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// An entity that counts the living instances of its kind, and refers to
// others through its own parameters.
class LkNode;
DEFINE_STANDARD_HANDLE(LkNode, IGESData_IGESEntity)
class LkNode : public IGESData_IGESEntity
{
public:
  explicit LkNode(int* theLive = nullptr)
      : myLive(theLive)
  {
    InitTypeAndForm(9101, 0);
    if (myLive != nullptr)
      ++*myLive;
  }
  ~LkNode() override
  {
    if (myLive != nullptr)
      --*myLive;
  }
  int*                                     myLive;
  std::vector<Handle(IGESData_IGESEntity)> myRefs;
  DEFINE_STANDARD_RTTI(LkNode)
};
IMPLEMENT_STANDARD_RTTI(LkNode, IGESData_IGESEntity)

class LkGeneral : public IGESData_GeneralModule
{
public:
  Standard_Boolean NewVoid(const Standard_Integer, Handle(Standard_Transient)& theEnt) const override
  {
    theEnt = new LkNode();
    return Standard_True;
  }
  void OwnSharedCase(const Standard_Integer,
                     const Handle(IGESData_IGESEntity)& theEnt,
                     Interface_EntityIterator&          theIter) const override
  {
    for (const Handle(IGESData_IGESEntity)& aRef : Handle(LkNode)::DownCast(theEnt)->myRefs)
      theIter.AddItem(aRef);
  }
  IGESData_DirChecker DirChecker(const Standard_Integer, const Handle(IGESData_IGESEntity)&) const override
  {
    return IGESData_DirChecker();
  }
  void OwnCheckCase(const Standard_Integer,
                    const Handle(IGESData_IGESEntity)&,
                    const Interface_ShareTool&,
                    Handle(Interface_Check)&) const override
  {
  }
  void OwnCopyCase(const Standard_Integer,
                   const Handle(IGESData_IGESEntity)&,
                   const Handle(IGESData_IGESEntity)&,
                   Interface_CopyTool&) const override
  {
  }
  void OwnDeleteCase(const Standard_Integer, const Handle(IGESData_IGESEntity)& theEnt) const override
  {
    Handle(LkNode)::DownCast(theEnt)->myRefs.clear();
  }
};

class LkProtocol;
DEFINE_STANDARD_HANDLE(LkProtocol, IGESData_Protocol)
class LkProtocol : public IGESData_Protocol
{
public:
  Standard_Integer           NbResources() const override { return 1; }
  Handle(Interface_Protocol) Resource(const Standard_Integer) const override { return IGESData::Protocol(); }
  Standard_Integer           TypeNumber(const Handle(Standard_Type)& theType) const override
  {
    return theType == STANDARD_TYPE(LkNode) ? 1 : 0;
  }
  DEFINE_STANDARD_RTTI(LkProtocol)
};
IMPLEMENT_STANDARD_RTTI(LkProtocol, IGESData_Protocol)

const Handle(LkProtocol)& lkProtocol()
{
  static const Handle(LkProtocol) THE_PROTOCOL = []() {
    IGESData::Init();
    Handle(LkProtocol) aProtocol = new LkProtocol();
    Interface_GeneralLib::SetGlobal(new LkGeneral(), aProtocol);
    return aProtocol;
  }();
  return THE_PROTOCOL;
}

Handle(IGESData_IGESModel) lkModel(const std::vector<Handle(LkNode)>& theNodes)
{
  Handle(IGESData_IGESModel) aModel = new IGESData_IGESModel();
  aModel->SetProtocol(lkProtocol());
  for (const Handle(LkNode)& aNode : theNodes)
    aModel->AddEntity(aNode);
  return aModel;
}
} // namespace

TEST(IGESDataLeak, CyclesOfAReleasedModelAreFreed)
{
  // Self structure; two entities listing each other; associativity and
  // property back-pointers; a self member; a chain into the cycles.
  for (const bool aByClear : {false, true})
  {
    SCOPED_TRACE(aByClear ? "ClearEntities" : "destruction");
    int aLive = 0;
    {
      Handle(LkNode) anA = new LkNode(&aLive), aB = new LkNode(&aLive), aC = new LkNode(&aLive);
      Handle(LkNode) aD = new LkNode(&aLive), anE = new LkNode(&aLive), aF = new LkNode(&aLive);
      anA->InitDirFieldEntity(3, anA);
      aB->myRefs = {aC};
      aC->myRefs = {aB, aB};
      aB->Associate(aD);
      aD->Associate(aB);
      aC->AddProperty(aD);
      anE->myRefs = {anE};
      anE->InitDirFieldEntity(8, anA);
      aF->myRefs = {anE, aC};
      Handle(IGESData_IGESModel) aModel = lkModel({anA, aB, aC, aD, anE, aF});
      anA.Nullify(); aB.Nullify(); aC.Nullify(); aD.Nullify(); anE.Nullify(); aF.Nullify();
      ASSERT_EQ(6, aLive);
      if (aByClear)
      {
        aModel->ClearEntities();
        EXPECT_EQ(0, aLive);
        EXPECT_EQ(0, aModel->NbEntities());
        // The model stays usable.
        aModel->AddEntity(new LkNode(&aLive));
        EXPECT_EQ(1, aModel->NbEntities());
      }
    }
    EXPECT_EQ(0, aLive);
  }
}

TEST(IGESDataLeak, WhatTheCallerHoldsStaysIntact)
{
  int aLive = 0;
  Handle(LkNode) aKept = new LkNode(&aLive);
  {
    Handle(LkNode) aMember = new LkNode(&aLive), aLone = new LkNode(&aLive);
    aKept->myRefs = {aMember};
    aKept->Associate(aMember);
    aLone->myRefs = {aLone};
    Handle(IGESData_IGESModel) aModel = lkModel({aKept, aMember, aLone});
    aMember.Nullify();
    aLone.Nullify();
  }
  // The caller's entity and what it reaches keep their references; the
  // rest went with the model.
  ASSERT_EQ(2, aLive);
  ASSERT_EQ(1u, aKept->myRefs.size());
  const Handle(IGESData_IGESEntity) aMember = aKept->myRefs[0];
  ASSERT_EQ(1, aMember->NbAssociativities());
  EXPECT_EQ(aKept, aMember->Associativities().Value());
  // The cycle is now the caller's to break.
  aKept->Dissociate(aMember);
}

TEST(IGESDataLeak, EntitiesInAnotherModelAreNotReleased)
{
  // S is in both models and refers to T, which is only in the first and
  // points back to S.
  int aLive = 0;
  Handle(IGESData_IGESModel) aSecond;
  {
    Handle(LkNode) anS = new LkNode(&aLive), aT = new LkNode(&aLive);
    anS->myRefs = {aT};
    anS->Associate(aT);
    Handle(IGESData_IGESModel) aFirst = lkModel({anS, aT});
    aSecond                           = lkModel({anS});
  }
  ASSERT_EQ(2, aLive);
  const Handle(LkNode) anS = Handle(LkNode)::DownCast(aSecond->Value(1));
  ASSERT_EQ(1u, anS->myRefs.size());
  EXPECT_EQ(1, anS->myRefs[0]->NbAssociativities());
  // Only the second model reaches them now: both go with it.
  anS->myRefs.clear();
  EXPECT_EQ(1, aLive);
  aSecond.Nullify();
}

TEST(IGESDataLeak, SecondModelGoingLastReleasesTheSharedCycle)
{
  int aLive = 0;
  {
    Handle(IGESData_IGESModel) aSecond;
    {
      Handle(LkNode) anS = new LkNode(&aLive), aT = new LkNode(&aLive);
      anS->myRefs = {aT};
      anS->Associate(aT);
      Handle(IGESData_IGESModel) aFirst = lkModel({anS, aT});
      aSecond                           = lkModel({anS});
    }
    EXPECT_EQ(2, aLive);
  }
  EXPECT_EQ(0, aLive);
}

namespace
{
// Reads the file with the structural protocol.
Handle(IGESData_IGESModel) readFile(const std::string& thePath)
{
  IGESBasic::Init();
  Handle(IGESData_IGESModel) aModel = new IGESData_IGESModel();
  if (IGESFile_Read(thePath.c_str(), aModel, IGESBasic::Protocol()) != 0)
    aModel.Nullify();
  return aModel;
}

std::string writeFile(const std::vector<IGESBasicTest::Ent>& theEnts, const std::string& theTag)
{
  const std::string aName = "/tmp/qvr_igesleak_" + std::to_string(::getpid()) + "_" + theTag + ".igs";
  std::ofstream     aStream(aName, std::ios::binary);
  aStream << IGESBasicTest::FileText(theEnts);
  return aName;
}
} // namespace

TEST(IGESDataLeak, EntitiesReadFromFilesGoWithTheirModel)
{
  // Each entity gets a label that only it and this test hold: once the model
  // is released, every label must be held by this test alone.
  struct Case
  {
    std::string myPath;
    bool        myTemporary;
  };
  const std::string aData = std::string(QVR_TEST_DATA_DIR) + "/iges/";
  const std::vector<Case> aCases = {
    {aData + "fuzz_self_reference_cycle.igs", false},
    {aData + "sample.igs", false},
    {writeFile({{402, 15, "402,1,1;"}}, "selfgroup"), true},
    {writeFile({{402, 1, "402,2,3,5;"}, {402, 7, "402,1,1;"}, {402, 14, "402,2,1,3;"}}, "groups"), true},
    {writeFile({{308, 0, "308,0,4HSELF,2,1,3;"}, {408, 0, "408,1,0.,0.,0.;"}, {402, 9, "402,1,5,1,1;"}}, "subfigure"),
     true},
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.myPath);
    std::vector<Handle(TCollection_HAsciiString)> aLabels;
    {
      Handle(IGESData_IGESModel) aModel = readFile(aCase.myPath);
      ASSERT_FALSE(aModel.IsNull());
      ASSERT_GT(aModel->NbEntities(), 0);
      for (Standard_Integer i = 1; i <= aModel->NbEntities(); ++i)
      {
        const Handle(IGESData_IGESEntity) anEnt = aModel->Entity(i);
        if (anEnt.IsNull())
          continue;
        aLabels.push_back(new TCollection_HAsciiString("watch"));
        anEnt->SetLabel(aLabels.back());
      }
    }
    for (std::size_t i = 0; i < aLabels.size(); ++i)
      EXPECT_EQ(1, aLabels[i]->GetRefCount()) << "entity " << i + 1;
    if (aCase.myTemporary)
      std::remove(aCase.myPath.c_str());
  }
}

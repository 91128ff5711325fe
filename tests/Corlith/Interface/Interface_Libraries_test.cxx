// Module registration and selection by case number through the resources of
// protocols.
#include "InterfaceTestKit.hxx"

#include <Interface_GeneralLib.hxx>
#include <Interface_ReaderLib.hxx>
#include <Standard_NoSuchObject.hxx>

#include <gtest/gtest.h>

#include <vector>

TEST(InterfaceLibraries, SelectGivesTheModuleAndCaseOfTheFirstProtocolThatKnowsTheEntity)
{
  const Interface_GeneralLib aLib(InterfaceTestKit::Protocol());
  struct Case
  {
    Handle(Standard_Transient)      myEnt;
    Handle(Interface_GeneralModule) myModule;
    Standard_Integer                myCase;
  };
  const std::vector<Case> aCases = {
    {new KitNode(), InterfaceTestKit::GeneralModule(), 1},
    {new KitLeaf(), InterfaceTestKit::GeneralModule(), 2},
    // Known only by the resource of the protocol.
    {new KitRaw(), InterfaceTestKit::BaseGeneralModule(), 1},
  };
  for (const Case& aCase : aCases)
  {
    Handle(Interface_GeneralModule) aModule;
    Standard_Integer                aNum = -1;
    EXPECT_TRUE(aLib.Select(aCase.myEnt, aModule, aNum)) << aCase.myEnt->DynamicType()->Name();
    EXPECT_EQ(aModule, aCase.myModule);
    EXPECT_EQ(aNum, aCase.myCase);
  }

  // No protocol knows the class, or no object: false, null module, case 0.
  for (const Handle(Standard_Transient)& anEnt : {Handle(Standard_Transient)(new KitStranger()), Handle(Standard_Transient)()})
  {
    Handle(Interface_GeneralModule) aModule = InterfaceTestKit::GeneralModule();
    Standard_Integer                aNum    = 7;
    EXPECT_FALSE(aLib.Select(anEnt, aModule, aNum));
    EXPECT_TRUE(aModule.IsNull());
    EXPECT_EQ(aNum, 0);
  }

  // A library of the resource alone does not see the classes built on it.
  const Interface_GeneralLib      aBaseLib(InterfaceTestKit::BaseProtocol());
  Handle(Interface_GeneralModule) aModule;
  Standard_Integer                aNum = 0;
  EXPECT_FALSE(aBaseLib.Select(new KitNode(), aModule, aNum));
}

TEST(InterfaceLibraries, IterationListsProtocolsDepthFirstAndOnlyRegisteredOnes)
{
  Interface_GeneralLib aLib(InterfaceTestKit::Protocol());
  std::vector<Handle(Interface_Protocol)> aSeen;
  for (aLib.Start(); aLib.More(); aLib.Next())
    aSeen.push_back(aLib.Protocol());
  ASSERT_EQ(aSeen.size(), 2u);
  EXPECT_EQ(aSeen[0], InterfaceTestKit::Protocol());
  EXPECT_EQ(aSeen[1], InterfaceTestKit::BaseProtocol());

  // The reader library has no module for the base protocol.
  Interface_ReaderLib aReaders(InterfaceTestKit::Protocol());
  Standard_Integer    aCount = 0;
  for (aReaders.Start(); aReaders.More(); aReaders.Next())
  {
    ++aCount;
    EXPECT_EQ(aReaders.Protocol(), InterfaceTestKit::Protocol());
  }
  EXPECT_EQ(aCount, 1);

  // Past the end, and on an empty library, the accessors raise.
  EXPECT_THROW(aLib.Module(), Standard_NoSuchObject);
  Interface_GeneralLib anEmpty;
  anEmpty.Start();
  EXPECT_FALSE(anEmpty.More());
  EXPECT_THROW(anEmpty.Module(), Standard_NoSuchObject);
  anEmpty.Clear();
  anEmpty.Start();
  EXPECT_FALSE(anEmpty.More());
}

namespace
{
// Classes of their own, so that these registrations meet no other test's.
class RegEntity : public Standard_Transient
{
};

DEFINE_STANDARD_HANDLE(RegProtocol, Interface_Protocol)
class RegProtocol : public Interface_Protocol
{
public:
  std::vector<Handle(Interface_Protocol)> myResources;
  Standard_Integer NbResources() const override { return static_cast<Standard_Integer>(myResources.size()); }
  Handle(Interface_Protocol) Resource(const Standard_Integer theNum) const override
  {
    return theNum >= 1 && theNum <= NbResources() ? myResources[theNum - 1] : Handle(Interface_Protocol)();
  }
  Standard_Integer TypeNumber(const Handle(Standard_Type)&) const override { return 0; }
  Standard_Integer CaseNumber(const Handle(Standard_Transient)& theObj) const override
  {
    return dynamic_cast<const RegEntity*>(theObj.get()) != nullptr ? 5 : 0;
  }
  Handle(Interface_InterfaceModel) NewModel() const override { return nullptr; }
  Standard_Boolean IsSuitableModel(const Handle(Interface_InterfaceModel)&) const override { return Standard_False; }
  Handle(Standard_Transient) UnknownEntity() const override { return nullptr; }
  Standard_Boolean IsUnknownEntity(const Handle(Standard_Transient)&) const override { return Standard_False; }
  DEFINE_STANDARD_RTTI(RegProtocol)
};
IMPLEMENT_STANDARD_RTTI(RegProtocol, Interface_Protocol)
// Each registration test uses its own protocol classes (the libraries tell
// protocols apart by their dynamic type).
#define REG_PROTOCOL(Name)                                                     \
  DEFINE_STANDARD_HANDLE(Name, RegProtocol)                                   \
  class Name : public RegProtocol                                             \
  {                                                                           \
  public:                                                                     \
    DEFINE_STANDARD_RTTI(Name)                                                \
  };                                                                          \
  IMPLEMENT_STANDARD_RTTI(Name, RegProtocol)
REG_PROTOCOL(RegProtocolA)
REG_PROTOCOL(RegProtocolB)
REG_PROTOCOL(RegProtocolC)
REG_PROTOCOL(RegProtocolD)
REG_PROTOCOL(RegProtocolE)
REG_PROTOCOL(RegProtocolF)

class RegModule : public Interface_GeneralModule
{
public:
  void FillSharedCase(const Standard_Integer, const Handle(Standard_Transient)&, Interface_EntityIterator&) const override {}
  void CheckCase(const Standard_Integer, const Handle(Standard_Transient)&, const Interface_ShareTool&,
                 Handle(Interface_Check)&) const override
  {
  }
  Standard_Boolean NewVoid(const Standard_Integer, Handle(Standard_Transient)&) const override { return Standard_False; }
  void CopyCase(const Standard_Integer, const Handle(Standard_Transient)&, const Handle(Standard_Transient)&,
                Interface_CopyTool&) const override
  {
  }
};

Handle(Interface_GeneralModule) selected(const Interface_GeneralLib& theLib)
{
  Handle(Interface_GeneralModule) aModule;
  Standard_Integer                aCase = 0;
  theLib.Select(new RegEntity(), aModule, aCase);
  return aModule;
}

std::vector<Handle(Interface_Protocol)> listed(Interface_GeneralLib& theLib)
{
  std::vector<Handle(Interface_Protocol)> aList;
  for (theLib.Start(); theLib.More(); theLib.Next())
    aList.push_back(theLib.Protocol());
  return aList;
}
} // namespace

TEST(InterfaceLibraries, RegistrationComparesModulesAndProtocolsByIdentity)
{
  const Handle(Interface_Protocol)      aP1 = new RegProtocolA();
  const Handle(Interface_Protocol)      aP2 = new RegProtocolB();
  const Handle(Interface_GeneralModule) aM1 = new RegModule();
  const Handle(Interface_GeneralModule) aM2 = new RegModule();

  Interface_GeneralLib::SetGlobal(aM1, aP1);
  const Interface_GeneralLib aBefore(aP1);
  EXPECT_EQ(selected(aBefore), aM1);

  // The same module again, with another protocol: its first registration stays.
  Interface_GeneralLib::SetGlobal(aM1, aP2);
  EXPECT_TRUE(selected(Interface_GeneralLib(aP2)).IsNull());

  // A new module for the same protocol object replaces the former one, also
  // for the library built before.
  Interface_GeneralLib::SetGlobal(aM2, aP1);
  EXPECT_EQ(selected(aBefore), aM2);
  EXPECT_EQ(selected(Interface_GeneralLib(aP1)), aM2);

  // Another instance of the class takes the registration of the first one.
  const Handle(Interface_Protocol) aP1Bis = new RegProtocolA();
  EXPECT_EQ(selected(Interface_GeneralLib(aP1Bis)), aM2);
}

TEST(InterfaceLibraries, ResourcesAreListedOnceAndCyclesEnd)
{
  const Handle(RegProtocolC)            aTop   = new RegProtocolC();
  const Handle(RegProtocolD)            aBelow = new RegProtocolD();
  const Handle(Interface_GeneralModule) aMTop  = new RegModule();
  const Handle(Interface_GeneralModule) aMBelow = new RegModule();
  Interface_GeneralLib::SetGlobal(aMTop, aTop);
  Interface_GeneralLib::SetGlobal(aMBelow, aBelow);
  // aBelow twice among the resources, and aTop as a resource of aBelow.
  aTop->myResources   = {aBelow, aBelow};
  aBelow->myResources = {aTop};

  Interface_GeneralLib aLib(aTop);
  const std::vector<Handle(Interface_Protocol)> aList = listed(aLib);
  ASSERT_EQ(aList.size(), 2u);
  EXPECT_EQ(aList[0], aTop);
  EXPECT_EQ(aList[1], aBelow);
  aTop->myResources.clear();
  aBelow->myResources.clear();
}

TEST(InterfaceLibraries, LibrariesOfOneProtocolShareTheListButNotTheirChanges)
{
  const Handle(RegProtocolE)            aTop   = new RegProtocolE();
  const Handle(Interface_GeneralModule) aMTop  = new RegModule();
  Interface_GeneralLib::SetGlobal(aMTop, aTop);

  Interface_GeneralLib aFirst(aTop);
  Interface_GeneralLib aSecond(aTop);
  EXPECT_EQ(listed(aFirst).size(), 1u);

  // A protocol registered after the libraries were built is seen by the
  // libraries built afterwards.
  const Handle(Interface_Protocol)      aLate  = new RegProtocolF();
  const Handle(Interface_GeneralModule) aMLate = new RegModule();
  Interface_GeneralLib::SetGlobal(aMLate, aLate);
  aTop->myResources = {aLate};
  Interface_GeneralLib aThird(aTop);
  EXPECT_EQ(listed(aThird).size(), 2u);

  // Extending one library leaves the other ones as they were.
  aSecond.AddProtocol(aLate);
  EXPECT_EQ(listed(aSecond).size(), 2u);
  EXPECT_EQ(listed(aFirst).size(), 1u);
  Interface_GeneralLib aCopy(aFirst);
  aCopy.Clear();
  EXPECT_EQ(listed(aFirst).size(), 1u);
  aTop->myResources.clear();
}

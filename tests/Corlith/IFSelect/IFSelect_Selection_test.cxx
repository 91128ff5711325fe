// Selections over a model with groups, a group that holds itself and two
// groups that hold each other: the counts and orders are worked out by hand
// from the model drawn in IFSelectTestKit.hxx.
#include "IFSelectTestKit.hxx"

#include <IFGraph_AllShared.hxx>
#include <IFSelect_SelectModelEntities.hxx>
#include <IFSelect_SelectModelRoots.hxx>
#include <IFSelect_SelectSignature.hxx>
#include <IFSelect_SelectType.hxx>
#include <IFSelect_SelectionIterator.hxx>
#include <IFSelect_SignType.hxx>

#include <gtest/gtest.h>

namespace
{
using Items = std::vector<Handle(Standard_Transient)>;

// A selection that gives a fixed list, duplicates included.
class FixedList : public IFSelect_Selection
{
public:
  explicit FixedList(const Items& theItems) : myItems(theItems) {}
  Interface_EntityIterator RootResult(const Interface_Graph&) const override
  {
    Interface_EntityIterator anIter;
    for (const Handle(Standard_Transient)& anEnt : myItems)
      anIter.AddItem(anEnt);
    return anIter;
  }
  TCollection_AsciiString Label() const override { return "Fixed"; }
  Items                   myItems;
};
} // namespace

TEST(IFSelect_Selection, BaseSelectionsAndUniqueAndCompleteResults)
{
  GroupModel            aM;
  const Interface_Graph aGraph(aM.myModel);

  EXPECT_EQ(Handle(IFSelect_Selection)(new IFSelect_SelectModelEntities())->UniqueResult(aGraph).Items(), aM.All());
  const Handle(IFSelect_Selection) aRoots = new IFSelect_SelectModelRoots();
  EXPECT_EQ(aRoots->UniqueResult(aGraph).Items(), (Items{aM.myH, aM.myS, aM.myE}));

  // Duplicates go, first appearance kept.
  const Handle(IFSelect_Selection) aFixed = new FixedList({aM.myA, aM.myL1, aM.myA, aM.myL1, aM.myS});
  EXPECT_EQ(aFixed->RootResult(aGraph).NbEntities(), 5);
  EXPECT_EQ(aFixed->UniqueResult(aGraph).Items(), (Items{aM.myA, aM.myL1, aM.myS}));

  // Roots then what they share, breadth first: H -> G, L1; S -> L2; G -> A.
  EXPECT_EQ(aRoots->CompleteResult(aGraph).Items(),
            (Items{aM.myH, aM.myS, aM.myE, aM.myG, aM.myL1, aM.myL2, aM.myA}));
  EXPECT_EQ(IFGraph_AllShared(aGraph, aM.myS).Result().Items(), (Items{aM.myS, aM.myL2}));
}

TEST(IFSelect_Selection, ExploreVisitsEachEntityOnceThroughSelfHoldingGroups)
{
  GroupModel            aM;
  const Interface_Graph aGraph(aM.myModel);

  struct Case
  {
    const char*                aName;
    Standard_Integer           myLevel;
    Handle(IFSelect_Selection) myInput;
    Items                      myExpected;
    Standard_Integer           myCalls;
  };
  const Handle(IFSelect_Selection) aRoots = new IFSelect_SelectModelRoots();
  const Handle(IFSelect_Selection) anAll  = new IFSelect_SelectModelEntities();
  const Case                       aCases[] = {
    // H -> G, L1 (level 2); S kept; E -> itself, already met: nothing.
    // G -> A, L2 (level 3), G itself already met.
    {"roots, no limit", 0, aRoots, {aM.myS, aM.myL1, aM.myA, aM.myL2}, 7},
    {"roots, negative limit", -1, aRoots, {aM.myS, aM.myL1, aM.myA, aM.myL2}, 7},
    // Level 2 is beyond the limit: G and L1 are kept as they are.
    {"roots, one level", 1, aRoots, {aM.myS, aM.myG, aM.myL1}, 3},
    // Every entity is at level 1: the groups' members are all met already.
    {"all entities", 0, anAll, {aM.myL1, aM.myL2, aM.myA, aM.myS}, 7},
    {"no input", 0, nullptr, {}, 0},
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.aName);
    const Standard_Handle<BypassGroups> aBypass = new BypassGroups(aCase.myLevel);
    aBypass->SetInput(aCase.myInput);
    EXPECT_EQ(aBypass->UniqueResult(aGraph).Items(), aCase.myExpected);
    EXPECT_EQ(aBypass->myCalls, aCase.myCalls);
  }

  EXPECT_EQ(BypassGroups(0).Label(), "Bypass Groups (Recursive)");
  EXPECT_EQ(BypassGroups(2).Label(), "Bypass Groups (Level 2)");
}

TEST(IFSelect_Selection, ExploreEndsOnGroupsHoldingEachOther)
{
  // P -> Q, L and Q -> P: no roots; from every entity only L remains.
  Handle(KitLeaf)  aL = new KitLeaf(1);
  Handle(KitNode)  aP = InterfaceTestKit::Node(-1);
  Handle(KitNode)  aQ = InterfaceTestKit::Node(-2, {aP});
  aP->myRefs           = {aQ, aL};
  Handle(KitModel) aModel = InterfaceTestKit::NewModel();
  for (const Handle(Standard_Transient)& anEnt : Items{aP, aQ, aL})
    aModel->AddEntity(anEnt);
  {
    const Interface_Graph aGraph(aModel);
    EXPECT_EQ(Handle(IFSelect_Selection)(new IFSelect_SelectModelRoots())->UniqueResult(aGraph).NbEntities(), 0);

    const Standard_Handle<BypassGroups> aBypass = new BypassGroups();
    aBypass->SetInput(new FixedList({aP}));
    // P -> Q, L; Q -> P (met): L only.
    EXPECT_EQ(aBypass->UniqueResult(aGraph).Items(), (Items{aL}));
    EXPECT_EQ(aBypass->myCalls, 3);
  }
  aP->myRefs.clear();
  aQ->myRefs.clear();
}

TEST(IFSelect_Selection, ExtractByTypeAndSignatureBothWays)
{
  GroupModel                         aM;
  const Interface_Graph              aGraph(aM.myModel);
  const Handle(IFSelect_Selection)   anAll  = new IFSelect_SelectModelEntities();
  const Handle(IFSelect_Selection)   aRoots = new IFSelect_SelectModelRoots();
  const Handle(IFSelect_Signature)   aType  = new IFSelect_SignType();
  const Handle(IFSelect_Signature)   aValue = new SignValue();

  struct Case
  {
    const char*                    aName;
    Handle(IFSelect_SelectExtract) mySel;
    Handle(IFSelect_Selection)     myInput;
    Standard_Boolean               myDirect;
    Items                          myExpected;
  };
  const Case aCases[] = {
    {"leaves", new IFSelect_SelectType(STANDARD_TYPE(KitLeaf)), anAll, Standard_True, {aM.myL1, aM.myL2}},
    {"not leaves", new IFSelect_SelectType(STANDARD_TYPE(KitLeaf)), anAll, Standard_False,
     {aM.myA, aM.myG, aM.myH, aM.myS, aM.myE}},
    {"leaf roots", new IFSelect_SelectType(STANDARD_TYPE(KitLeaf)), aRoots, Standard_True, {}},
    {"non-leaf roots", new IFSelect_SelectType(STANDARD_TYPE(KitLeaf)), aRoots, Standard_False,
     {aM.myH, aM.myS, aM.myE}},
    {"type exactly KitLeaf", new IFSelect_SelectSignature(aType, "KitLeaf", Standard_True), anAll, Standard_True,
     {aM.myL1, aM.myL2}},
    {"type holding Kit", new IFSelect_SelectSignature(aType, "Kit", Standard_False), anAll, Standard_True, aM.All()},
    {"type exactly Kit", new IFSelect_SelectSignature(aType, "Kit", Standard_True), anAll, Standard_True, {}},
    // Values 10, -1, -2, 20, -3: "-" is held by the three groups.
    {"value holding -", new IFSelect_SelectSignature(aValue, "-", Standard_False), anAll, Standard_True,
     {aM.myG, aM.myH, aM.myE}},
    {"value not 10", new IFSelect_SelectSignature(aValue, "10", Standard_True), anAll, Standard_False,
     {aM.myL1, aM.myL2, aM.myG, aM.myH, aM.myS, aM.myE}},
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.aName);
    aCase.mySel->SetInput(aCase.myInput);
    aCase.mySel->SetDirect(aCase.myDirect);
    EXPECT_EQ(aCase.mySel->UniqueResult(aGraph).Items(), aCase.myExpected);
  }
  EXPECT_EQ(aCases[0].mySel->Label(), "Picked: KitLeaf (Type)");
  EXPECT_EQ(aCases[1].mySel->Label(), "Removed: KitLeaf (Type)");

  // The input is held itself: a chain sees a later change of its input.
  const Handle(IFSelect_SelectType) aNodes = new IFSelect_SelectType(STANDARD_TYPE(KitNode));
  aNodes->SetInput(aCases[1].mySel);
  EXPECT_EQ(aNodes->UniqueResult(aGraph).NbEntities(), 5);
  aCases[1].mySel->SetInput(aRoots);
  EXPECT_EQ(aNodes->UniqueResult(aGraph).NbEntities(), 3);
  IFSelect_SelectionIterator anInputs(aNodes);
  ASSERT_EQ(anInputs.NbItems(), 1);
  anInputs.Start();
  EXPECT_EQ(anInputs.Value(), Handle(IFSelect_Selection)(aCases[1].mySel));
}

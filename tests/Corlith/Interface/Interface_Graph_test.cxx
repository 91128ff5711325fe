// Sharings of a graph, share flags, statuses, and copies of models with
// shared entities.
#include "InterfaceTestKit.hxx"

#include <Interface_CopyTool.hxx>
#include <Interface_Graph.hxx>
#include <Interface_InterfaceError.hxx>
#include <Interface_ShareFlags.hxx>
#include <Interface_ShareTool.hxx>

#include <gtest/gtest.h>

#include <vector>

using namespace InterfaceTestKit;

namespace
{
std::vector<Handle(Standard_Transient)> itemsOf(const Interface_EntityIterator& theIter)
{
  return theIter.Items();
}

// Model: 1 leaf L; 2 node A -> L, C; 3 node B -> L; 4 node C -> L (C is
// referred to by A, given after it); 5 node D -> A, A, D itself, an entity
// outside the model.
struct Fixture
{
  Handle(KitLeaf)  myL = new KitLeaf(1);
  Handle(KitNode)  myC = Node(4, {myL});
  Handle(KitNode)  myA = Node(2, {myL, myC});
  Handle(KitNode)  myB = Node(3, {myL});
  Handle(KitNode)  myD = Node(5);
  Handle(KitModel) myModel = NewModel();
  Fixture()
  {
    myD->myRefs = {myA, myA, myD, new KitLeaf(9)};
    for (const Handle(Standard_Transient)& anEnt : {Handle(Standard_Transient)(myL), Handle(Standard_Transient)(myA),
                                                    Handle(Standard_Transient)(myB), Handle(Standard_Transient)(myC),
                                                    Handle(Standard_Transient)(myD)})
      myModel->AddEntity(anEnt);
  }
  ~Fixture() { myD->myRefs.clear(); }
};
} // namespace

TEST(InterfaceGraph, SharedsAndSharingsFollowTheSharedLists)
{
  const Fixture         aFix;
  const Interface_Graph aGraph(aFix.myModel, Protocol());
  ASSERT_EQ(aGraph.Size(), 5);
  EXPECT_EQ(aGraph.EntityNumber(aFix.myC), 4);
  EXPECT_EQ(aGraph.EntityNumber(new KitLeaf(0)), 0);

  using List = std::vector<Handle(Standard_Transient)>;
  EXPECT_EQ(itemsOf(aGraph.Shareds(aFix.myA)), (List{aFix.myL, aFix.myC}));
  // Each once, without the entity itself or entities outside the model.
  EXPECT_EQ(itemsOf(aGraph.Shareds(aFix.myD)), (List{aFix.myA}));
  EXPECT_EQ(itemsOf(aGraph.Sharings(aFix.myL)), (List{aFix.myA, aFix.myB, aFix.myC}));
  EXPECT_EQ(itemsOf(aGraph.Sharings(aFix.myC)), (List{aFix.myA}));
  EXPECT_EQ(itemsOf(aGraph.Sharings(aFix.myD)), List{});
  EXPECT_EQ(itemsOf(aGraph.TypedSharings(aFix.myL, STANDARD_TYPE(KitNode))).size(), 3u);
  EXPECT_EQ(itemsOf(aGraph.RootEntities()), (List{aFix.myB, aFix.myD}));

  const Interface_ShareFlags aFlags(aFix.myModel, Protocol());
  EXPECT_TRUE(aFlags.IsShared(aFix.myL));
  EXPECT_TRUE(aFlags.IsShared(aFix.myA));
  EXPECT_FALSE(aFlags.IsShared(aFix.myB));
  EXPECT_FALSE(aFlags.IsShared(aFix.myD));
  EXPECT_FALSE(aFlags.IsShared(new KitLeaf(0)));
  ASSERT_EQ(aFlags.NbRoots(), 2);
  EXPECT_EQ(aFlags.Root(2), aFix.myD);

  const Interface_ShareTool aShares(aFix.myModel);
  EXPECT_TRUE(aShares.IsShared(aFix.myC));
  EXPECT_EQ(aShares.TypedSharing(aFix.myC, STANDARD_TYPE(KitNode)), aFix.myA);
  EXPECT_TRUE(aShares.TypedSharing(aFix.myL, STANDARD_TYPE(KitNode)).IsNull()); // three of them
}

TEST(InterfaceGraph, GetFromEntityMarksTheEntityAndWhatItShares)
{
  const Fixture   aFix;
  Interface_Graph aGraph(aFix.myModel);
  aFix.myC->myRefs.push_back(aFix.myA); // a cycle A -> C -> A
  Interface_Graph aCyclic(aFix.myModel);
  aFix.myC->myRefs.pop_back();

  aGraph.GetFromEntity(aFix.myA, Standard_True, 7);
  const std::vector<Standard_Integer> anExpected = {7, 7, 0, 7, 0}; // L, A, B, C, D
  for (Standard_Integer i = 1; i <= 5; ++i)
  {
    EXPECT_EQ(aGraph.Status(i), anExpected[i - 1]) << i;
    EXPECT_EQ(aGraph.IsPresent(i), anExpected[i - 1] != 0) << i;
  }
  // Without the shared entities, only the entity itself changes.
  aGraph.GetFromEntity(aFix.myA, Standard_False, 2);
  EXPECT_EQ(aGraph.Status(2), 2);
  EXPECT_EQ(aGraph.Status(4), 7);
  aGraph.ResetStatus();
  EXPECT_EQ(aGraph.Status(4), 0);
  EXPECT_FALSE(aGraph.IsPresent(4));

  aCyclic.GetFromEntity(aFix.myC, Standard_True, 1);
  EXPECT_EQ(aCyclic.Status(2), 1);
  EXPECT_EQ(aCyclic.Status(1), 1);
  EXPECT_EQ(aCyclic.Status(3), 0);
}

TEST(InterfaceCopy, CopyOfAModelKeepsItsSharing)
{
  const Fixture aFix;
  aFix.myA->myImplied = {aFix.myB};
  aFix.myModel->myHeader = "source";
  Interface_CopyTool   aTool(aFix.myModel);
  const Handle(KitModel) aTarget = new KitModel();
  aTool.FillModel(aTarget);

  EXPECT_EQ(aTarget->myHeader, "source");
  ASSERT_EQ(aTarget->NbEntities(), 5);
  const Handle(KitLeaf) aL = Handle(KitLeaf)::DownCast(aTarget->Value(1));
  const Handle(KitNode) aA = Handle(KitNode)::DownCast(aTarget->Value(2));
  const Handle(KitNode) aB = Handle(KitNode)::DownCast(aTarget->Value(3));
  const Handle(KitNode) aC = Handle(KitNode)::DownCast(aTarget->Value(4));
  const Handle(KitNode) aD = Handle(KitNode)::DownCast(aTarget->Value(5));
  ASSERT_TRUE(!aL.IsNull() && !aA.IsNull() && !aB.IsNull() && !aC.IsNull() && !aD.IsNull());
  for (Standard_Integer i = 1; i <= 5; ++i)
    EXPECT_NE(aTarget->Value(i), aFix.myModel->Value(i)) << i;
  EXPECT_EQ(aA->myValue, 2);
  EXPECT_EQ(aL->myValue, 1);
  // One copy of the leaf, shared by the three copies that refer to it.
  EXPECT_EQ(aA->myRefs[0], aL);
  EXPECT_EQ(aB->myRefs[0], aL);
  EXPECT_EQ(aC->myRefs[0], aL);
  EXPECT_EQ(aA->myRefs[1], aC);
  // D refers to itself: its copy refers to the copy.
  ASSERT_EQ(aD->myRefs.size(), 4u);
  EXPECT_EQ(aD->myRefs[0], aA);
  EXPECT_EQ(aD->myRefs[1], aA);
  EXPECT_EQ(aD->myRefs[2], aD);
  // An entity outside the model is copied but not added to the target.
  EXPECT_NE(aD->myRefs[3], aFix.myD->myRefs[3]);
  EXPECT_EQ(aTarget->Number(aD->myRefs[3]), 0);
  // The implied reference is renewed to the copy.
  ASSERT_EQ(aA->myImplied.size(), 1u);
  EXPECT_EQ(aA->myImplied[0], aB);

  // The graph of the copy has the sharings of the source.
  const Interface_Graph aGraph(aTarget, Protocol());
  EXPECT_EQ(aGraph.Sharings(aL).NbEntities(), 3);
  EXPECT_EQ(aGraph.RootEntities().NbEntities(), 2);
  aFix.myA->myImplied.clear();
  aD->myRefs.clear();
}

TEST(InterfaceCopy, TransferredSearchAndBind)
{
  const Fixture      aFix;
  Interface_CopyTool aTool(aFix.myModel, Protocol());
  Handle(Standard_Transient) aFound;
  EXPECT_FALSE(aTool.Search(aFix.myA, aFound));
  EXPECT_TRUE(aTool.Transferred(Handle(Standard_Transient)()).IsNull());

  const Handle(Standard_Transient) aCopyA = aTool.Transferred(aFix.myA);
  EXPECT_EQ(aTool.Transferred(aFix.myA), aCopyA);
  // Copying A copied what A refers to; B was not copied.
  EXPECT_TRUE(aTool.Search(aFix.myC, aFound));
  EXPECT_EQ(Handle(KitNode)::DownCast(aCopyA)->myRefs[1], aFound);
  EXPECT_FALSE(aTool.Search(aFix.myB, aFound));
  EXPECT_EQ(aTool.NbCopied(), 3);

  // A given result is used in place of a copy; a second, other result raises.
  const Handle(Standard_Transient) aGiven = new KitNode();
  aTool.Bind(aFix.myB, aGiven);
  EXPECT_EQ(aTool.Transferred(aFix.myB), aGiven);
  aTool.Bind(aFix.myB, aGiven);
  EXPECT_THROW(aTool.Bind(aFix.myB, new KitNode()), Interface_InterfaceError);

  // An entity that no module copies.
  EXPECT_THROW(aTool.Transferred(new KitStranger()), Interface_InterfaceError);
}

TEST(InterfaceCopy, AnEntityReadWithErrorsIsCopiedAsItselfWithItsRawContent)
{
  const Handle(KitModel) aModel  = NewModel();
  const Handle(KitLeaf)  aLeaf   = new KitLeaf(1);
  const Handle(KitNode)  aBroken = Node(0);
  const Handle(KitNode)  aUser   = Node(3, {aBroken});
  aModel->AddEntity(aLeaf);
  aModel->AddEntity(aBroken);
  aModel->AddEntity(aUser);
  Handle(Interface_Check) aCheck = new Interface_Check(aBroken);
  aCheck->AddFail("broken", "");
  Handle(Interface_ReportEntity) aReport = new Interface_ReportEntity(aCheck, aBroken);
  const Handle(KitRaw)           aRaw    = new KitRaw();
  aRaw->myContent->AddLiteral(Interface_ParamText, new TCollection_HAsciiString("NODE"));
  aRaw->myContent->AddEntity(Interface_ParamIdent, aLeaf);
  aReport->SetContent(aRaw);
  aModel->SetReportEntity(2, aReport);

  // The graph takes the content's references.
  const Interface_Graph aGraph(aModel);
  EXPECT_EQ(aGraph.Shareds(aBroken).NbEntities(), 1);
  EXPECT_EQ(aGraph.Sharings(aLeaf).NbEntities(), 1);

  Interface_CopyTool     aTool(aModel);
  const Handle(KitModel) aTarget = new KitModel();
  aTool.FillModel(aTarget);
  // The entity is copied as itself, and what refers to it refers to its copy.
  const Handle(KitNode) aCopied = Handle(KitNode)::DownCast(aTarget->Value(2));
  ASSERT_FALSE(aCopied.IsNull());
  EXPECT_NE(aCopied, aBroken);
  EXPECT_EQ(Handle(KitNode)::DownCast(aTarget->Value(3))->myRefs[0], aCopied);
  EXPECT_EQ(aTool.NbCopied(), 3);
  // Its report goes with it: the check, and a copy of the raw content whose
  // references are the copies.
  ASSERT_TRUE(aTarget->IsRedefinedContent(2));
  EXPECT_FALSE(aTarget->IsReportEntity(1));
  const Handle(Interface_ReportEntity) aCopiedReport = aTarget->ReportEntity(2);
  EXPECT_EQ(aCopiedReport->Concerned(), aCopied);
  EXPECT_TRUE(aCopiedReport->Check()->HasFailed());
  EXPECT_EQ(aCopiedReport->Check()->Entity(), aCopied);
  const Handle(KitRaw) aCopiedRaw = Handle(KitRaw)::DownCast(aCopiedReport->Content());
  ASSERT_FALSE(aCopiedRaw.IsNull());
  EXPECT_NE(aCopiedRaw, aRaw);
  ASSERT_EQ(aCopiedRaw->myContent->NbParams(), 2);
  EXPECT_STREQ(aCopiedRaw->myContent->ParamValue(1)->ToCString(), "NODE");
  EXPECT_EQ(aCopiedRaw->myContent->ParamEntity(2), aTarget->Value(1));
}

TEST(InterfaceCopy, DeepChainIsCopiedWholeWithItsCycle)
{
  // Node i refers to node i + 1; the last one to a leaf and back to the
  // first: a chain far deeper than a call stack holds, closed into a cycle.
  constexpr std::size_t        aDepth = 100000;
  const Handle(KitModel)       aModel = NewModel();
  std::vector<Handle(KitNode)> aNodes;
  aNodes.reserve(aDepth);
  for (std::size_t i = 0; i < aDepth; ++i)
    aNodes.push_back(Node(static_cast<Standard_Integer>(i)));
  for (std::size_t i = 0; i + 1 < aDepth; ++i)
    aNodes[i]->myRefs.push_back(aNodes[i + 1]);
  aNodes.back()->myRefs = {new KitLeaf(7), aNodes.front()};
  for (const Handle(KitNode)& aNode : aNodes)
    aModel->AddEntity(aNode);

  Interface_CopyTool     aTool(aModel);
  const Handle(KitModel) aTarget = new KitModel();
  aTool.FillModel(aTarget);
  ASSERT_EQ(aTarget->NbEntities(), static_cast<Standard_Integer>(aDepth));
  std::vector<Handle(KitNode)> aCopies;
  for (Standard_Integer i = 1; i <= aTarget->NbEntities(); ++i)
    aCopies.push_back(Handle(KitNode)::DownCast(aTarget->Value(i)));
  std::size_t aNbWrong = 0;
  for (std::size_t i = 0; i + 1 < aDepth; ++i)
    if (aCopies[i].IsNull() || aCopies[i] == aNodes[i] || aCopies[i]->myValue != static_cast<Standard_Integer>(i)
        || aCopies[i]->myRefs.size() != 1 || aCopies[i]->myRefs[0] != aCopies[i + 1])
      ++aNbWrong;
  EXPECT_EQ(aNbWrong, 0u);
  ASSERT_EQ(aCopies.back()->myRefs.size(), 2u);
  EXPECT_EQ(Handle(KitLeaf)::DownCast(aCopies.back()->myRefs[0])->myValue, 7);
  EXPECT_EQ(aCopies.back()->myRefs[1], aCopies.front());
  // Every copy once: the nodes and the leaf.
  EXPECT_EQ(aTool.NbCopied(), static_cast<Standard_Integer>(aDepth) + 1);

  // The chains are cut for the handles to be freed one by one.
  for (std::vector<Handle(KitNode)>* aList : {&aNodes, &aCopies})
    for (const Handle(KitNode)& aNode : *aList)
      aNode->myRefs.clear();
}

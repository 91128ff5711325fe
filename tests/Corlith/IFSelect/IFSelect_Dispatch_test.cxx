// Dispatches, parts and packets over the group model (IFSelectTestKit.hxx).
#include "IFSelectTestKit.hxx"

#include <IFSelect_Dispatch.hxx>
#include <IFSelect_PacketList.hxx>
#include <IFSelect_SelectModelRoots.hxx>

#include <Standard_OutOfRange.hxx>

#include <gtest/gtest.h>

namespace
{
using Items = std::vector<Handle(Standard_Transient)>;

} // namespace

TEST(IFSelect_Dispatch, PacketsOfRootsWithWhatTheyShare)
{
  GroupModel                          aM;
  const Interface_Graph               aGraph(aM.myModel);
  const Standard_Handle<DispPerRootWithShared> aDisp = new DispPerRootWithShared();

  IFGraph_SubPartsIterator anEmpty(aGraph);
  aDisp->Packets(aGraph, anEmpty);
  EXPECT_EQ(anEmpty.NbParts(), 0); // no final selection
  EXPECT_EQ(anEmpty.Remainder().NbEntities(), 7);

  aDisp->SetFinalSelection(new IFSelect_SelectModelRoots());
  IFGraph_SubPartsIterator aParts(aGraph);
  aDisp->Packets(aGraph, aParts);
  EXPECT_TRUE(aParts.IsLoaded());
  ASSERT_EQ(aParts.NbParts(), 3);
  // H, then breadth first G, L1, then A, L2 (G's self reference is not in
  // the graph); S with L2; E alone.
  EXPECT_EQ(aParts.Entities(1).Items(), (Items{aM.myH, aM.myG, aM.myL1, aM.myA, aM.myL2}));
  EXPECT_EQ(aParts.Entities(2).Items(), (Items{aM.myS, aM.myL2}));
  EXPECT_EQ(aParts.Entities(3).Items(), (Items{aM.myE}));
  EXPECT_EQ(aParts.PartNums(aM.myL2), 2);
  EXPECT_EQ(aParts.PartNums(aM.myE), 1);
  EXPECT_EQ(aParts.Remainder().NbEntities(), 0);
  Standard_Integer aNb = 0;
  for (aParts.Start(); aParts.More(); aParts.Next())
    aNb += aParts.Entities().NbEntities();
  EXPECT_EQ(aNb, 8);
  EXPECT_THROW(aParts.Entities(4), Standard_OutOfRange);

  EXPECT_FALSE(aDisp->CanHaveRemainder());
  EXPECT_EQ(aDisp->Remainder(aGraph).NbEntities(), 0);
  EXPECT_EQ(aDisp->PacketsCount(aGraph), 0);
}

TEST(IFSelect_Dispatch, PacketListCountsDuplicationsAndLeftOvers)
{
  GroupModel                         aM;
  const Handle(IFSelect_PacketList) aList = new IFSelect_PacketList(aM.myModel);
  aList->Add(aM.myL1); // opens the first packet
  aList->Add(aM.myA);
  aList->Add(aM.myA); // once per packet
  aList->AddPacket();
  aList->Add(aM.myA);
  aList->Add(aM.myS);
  aList->Add(new KitLeaf(5)); // not in the model
  aList->AddPacket();
  aList->Add(aM.myA);

  ASSERT_EQ(aList->NbPackets(), 3);
  EXPECT_EQ(aList->NbEntities(1), 2);
  EXPECT_EQ(aList->Entities(2).Items(), (Items{aM.myA, aM.myS}));
  EXPECT_EQ(aList->HighestDuplicationCount(), 3);
  // In no packet: L2, G, H, E.
  EXPECT_EQ(aList->Duplicated(0, Standard_False).Items(), (Items{aM.myL2, aM.myG, aM.myH, aM.myE}));
  EXPECT_EQ(aList->NbDuplicated(1, Standard_False), 2); // L1, S
  EXPECT_EQ(aList->NbDuplicated(1, Standard_True), 3);  // and A
  EXPECT_EQ(aList->NbDuplicated(3, Standard_False), 1);
  EXPECT_THROW(aList->NbEntities(0), Standard_OutOfRange);
}

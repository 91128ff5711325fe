/*
 * Groups entities of one model into packets, stored as model numbers. Add keeps three tables in
 * step: the current packet's list, the number of packets holding each entity, and the last packet
 * that took it. The duplication queries read only the counts and never walk the packets, while
 * Entities turns the stored numbers back into entities through the model.
 */
#include <IFSelect_PacketList.hxx>

#include <Standard_OutOfRange.hxx>

#include <algorithm>

IMPLEMENT_STANDARD_RTTI(IFSelect_PacketList, MMgt_TShared)

IFSelect_PacketList::IFSelect_PacketList(const Handle(Interface_InterfaceModel)& theModel)
    : myModel(theModel), myName("Packets")
{
  // Slot 0 stays unused, as entity numbers start at 1. The tables are sized once, so an entity
  // numbered beyond this size is ignored by Add.
  const std::size_t aNb = theModel.IsNull() ? 1 : static_cast<std::size_t>(theModel->NbEntities()) + 1;
  myCount.assign(aNb, 0);
  myLastPack.assign(aNb, 0);
}

void IFSelect_PacketList::AddPacket()
{
  myPackets.emplace_back();
}

void IFSelect_PacketList::Add(const Handle(Standard_Transient)& theEnt)
{
  const Standard_Integer aNum = myModel.IsNull() ? 0 : myModel->Number(theEnt);
  if (aNum <= 0 || static_cast<std::size_t>(aNum) >= myCount.size())
    return;
  // Must come before the mark test: with no packet, NbPackets() is 0 and equals the initial mark,
  // so every entity would pass for a repeat.
  if (myPackets.empty())
    AddPacket();
  // Only the last packet ever grows, so one mark per entity is enough to find a repeat. An entity
  // marked 1 is accepted into packet 2 and its count becomes 2; adding it again there stops here.
  if (myLastPack[aNum] == NbPackets())
    return;
  myLastPack[aNum] = NbPackets();
  ++myCount[aNum];
  myPackets.back().push_back(aNum);
}

void IFSelect_PacketList::AddList(const Handle(TColStd_HSequenceOfTransient)& theList)
{
  if (theList.IsNull())
    return;
  for (Standard_Integer i = 1; i <= theList->Length(); ++i)
    Add(theList->Value(i));
}

Standard_Integer IFSelect_PacketList::NbEntities(const Standard_Integer theNum) const
{
  if (theNum < 1 || theNum > NbPackets())
    throw Standard_OutOfRange("IFSelect_PacketList::NbEntities");
  return static_cast<Standard_Integer>(myPackets[theNum - 1].size());
}

Interface_EntityIterator IFSelect_PacketList::Entities(const Standard_Integer theNum) const
{
  if (theNum < 1 || theNum > NbPackets())
    throw Standard_OutOfRange("IFSelect_PacketList::Entities");
  Interface_EntityIterator anIter;
  for (const Standard_Integer aNum : myPackets[theNum - 1])
    anIter.AddItem(myModel->Value(aNum));
  return anIter;
}

Standard_Integer IFSelect_PacketList::HighestDuplicationCount() const
{
  // A null or empty model leaves only slot 0, which is no entity, so the answer is 0.
  return myCount.size() > 1 ? *std::max_element(myCount.begin() + 1, myCount.end()) : 0;
}

Standard_Boolean IFSelect_PacketList::isCounted(const Standard_Integer theNum, const Standard_Integer theCount,
                                                const Standard_Boolean theAndMore) const
{
  return theAndMore ? myCount[theNum] >= theCount : myCount[theNum] == theCount;
}

Standard_Integer IFSelect_PacketList::NbDuplicated(const Standard_Integer theCount,
                                                   const Standard_Boolean theAndMore) const
{
  Standard_Integer aNb = 0;
  for (std::size_t aNum = 1; aNum < myCount.size(); ++aNum)
    aNb += isCounted(static_cast<Standard_Integer>(aNum), theCount, theAndMore) ? 1 : 0;
  return aNb;
}

Interface_EntityIterator IFSelect_PacketList::Duplicated(const Standard_Integer theCount,
                                                         const Standard_Boolean theAndMore) const
{
  Interface_EntityIterator anIter;
  for (std::size_t aNum = 1; aNum < myCount.size(); ++aNum)
    if (isCounted(static_cast<Standard_Integer>(aNum), theCount, theAndMore))
      anIter.AddItem(myModel->Value(static_cast<Standard_Integer>(aNum)));
  return anIter;
}

/*
 * Fills and reads numbered parts of a graph, storing entity numbers rather than handles. Additions
 * go through add(), which works on the last part and keeps two tables in step with the lists: how
 * many parts hold an entity, and the last part it went to. PartNums() and Remainder() answer from
 * the counts without scanning the parts. Part numbers start at 1, while myCurrent and the vectors
 * count from 0.
 */
#include <IFGraph_SubPartsIterator.hxx>

#include <IFGraph_AllShared.hxx>

#include <Standard_NoSuchObject.hxx>
#include <Standard_OutOfRange.hxx>

// Both tables have one slot more than the graph has entities, so an entity number indexes them
// directly.
IFGraph_SubPartsIterator::IFGraph_SubPartsIterator(const Interface_Graph& theGraph)
    : myGraph(theGraph),
      myCount(static_cast<std::size_t>(theGraph.Size()) + 1, 0),
      myLastPart(static_cast<std::size_t>(theGraph.Size()) + 1, 0)
{
}

void IFGraph_SubPartsIterator::AddPart()
{
  // An opened part counts in NbParts() even if nothing is added to it.
  myParts.emplace_back();
}

void IFGraph_SubPartsIterator::add(const Standard_Integer theNum)
{
  if (theNum <= 0)
    return;
  if (myParts.empty())
    AddPart();
  const Standard_Integer aPart = NbParts();
  // Only the last part grows, so comparing with its number is enough to find a duplicate. If
  // entity 5 goes to part 1, then twice to part 2, its count runs 1, 2 and stays 2.
  if (myLastPart[theNum] == aPart)
    return;
  myLastPart[theNum] = aPart;
  ++myCount[theNum];
  myParts.back().push_back(theNum);
}

void IFGraph_SubPartsIterator::GetFromEntity(const Handle(Standard_Transient)& theEnt,
                                             const Standard_Boolean            theAll)
{
  const Standard_Integer aNum = myGraph.EntityNumber(theEnt);
  if (aNum == 0)
    return;
  if (!theAll)
  {
    add(aNum);
    return;
  }
  const IFGraph_AllShared aShared(myGraph, theEnt);
  for (const Standard_Integer aSub : aShared.Numbers())
    add(aSub);
}

void IFGraph_SubPartsIterator::GetFromIter(const Interface_EntityIterator& theIter)
{
  for (const Handle(Standard_Transient)& anEnt : theIter.Items())
    add(myGraph.EntityNumber(anEnt));
}

Standard_Integer IFGraph_SubPartsIterator::NbEntities(const Standard_Integer theNum) const
{
  if (theNum < 1 || theNum > NbParts())
    throw Standard_OutOfRange("IFGraph_SubPartsIterator::NbEntities");
  return static_cast<Standard_Integer>(myParts[theNum - 1].size());
}

Interface_EntityIterator IFGraph_SubPartsIterator::Entities(const Standard_Integer theNum) const
{
  if (theNum < 1 || theNum > NbParts())
    throw Standard_OutOfRange("IFGraph_SubPartsIterator::Entities");
  Interface_EntityIterator anIter;
  for (const Standard_Integer aNum : myParts[theNum - 1])
    anIter.AddItem(myGraph.Entity(aNum));
  return anIter;
}

Standard_Integer IFGraph_SubPartsIterator::PartNums(const Handle(Standard_Transient)& theEnt) const
{
  const Standard_Integer aNum = myGraph.EntityNumber(theEnt);
  return aNum == 0 ? 0 : myCount[aNum];
}

Interface_EntityIterator IFGraph_SubPartsIterator::Remainder() const
{
  Interface_EntityIterator anIter;
  for (Standard_Integer aNum = 1; aNum <= myGraph.Size(); ++aNum)
    if (myCount[aNum] == 0)
      anIter.AddItem(myGraph.Entity(aNum));
  return anIter;
}

Interface_EntityIterator IFGraph_SubPartsIterator::Entities() const
{
  if (!More())
    throw Standard_NoSuchObject("IFGraph_SubPartsIterator::Entities");
  return Entities(static_cast<Standard_Integer>(myCurrent) + 1);
}

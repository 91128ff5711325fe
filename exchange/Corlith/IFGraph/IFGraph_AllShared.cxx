/*
 * Gathers a transitive closure lazily: the Get methods just mark and queue entity numbers, and
 * Numbers, which Result also goes through, expands the queue first. myList is both that queue and
 * the answer.
 */
#include <IFGraph_AllShared.hxx>

// Entity numbers start at 1, so the extra slot lets them index mySeen directly. The graph is held
// by reference and must outlive this object.
IFGraph_AllShared::IFGraph_AllShared(const Interface_Graph& theGraph)
    : myGraph(theGraph), mySeen(static_cast<std::size_t>(theGraph.Size()) + 1, 0)
{
}

IFGraph_AllShared::IFGraph_AllShared(const Interface_Graph& theGraph, const Handle(Standard_Transient)& theEnt)
    : IFGraph_AllShared(theGraph)
{
  GetFromEntity(theEnt);
}

void IFGraph_AllShared::GetFromEntity(const Handle(Standard_Transient)& theEnt)
{
  const Standard_Integer aNum = myGraph.EntityNumber(theEnt);
  if (aNum > 0 && !mySeen[aNum])
  {
    mySeen[aNum] = 1;
    myList.push_back(aNum);
  }
}

void IFGraph_AllShared::GetFromIter(const Interface_EntityIterator& theIter)
{
  for (const Handle(Standard_Transient)& anEnt : theIter.Items())
    GetFromEntity(anEnt);
}

void IFGraph_AllShared::close() const
{
  // myList grows inside the loop, so it is walked by index; myDone persists, so a later call
  // expands just the new entries.
  for (; myDone < myList.size(); ++myDone)
  {
    const Interface_EntityIterator aShareds = myGraph.Shareds(myGraph.Entity(myList[myDone]));
    for (const Handle(Standard_Transient)& aShared : aShareds.Items())
    {
      const Standard_Integer aNum = myGraph.EntityNumber(aShared);
      if (aNum > 0 && !mySeen[aNum])
      {
        mySeen[aNum] = 1;
        myList.push_back(aNum);
      }
    }
  }
}

const std::vector<Standard_Integer>& IFGraph_AllShared::Numbers() const
{
  close();
  return myList;
}

Interface_EntityIterator IFGraph_AllShared::Result() const
{
  Interface_EntityIterator anIter;
  for (const Standard_Integer aNum : Numbers())
    anIter.AddItem(myGraph.Entity(aNum));
  return anIter;
}

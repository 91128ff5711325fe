/*
 * Computes once, at construction, which entities of a model are referred to by others, and answers
 * from that result afterwards. Every constructor obtains a graph and passes it to fill, which
 * records a flag per entity and the numbers of the roots. Later changes to the model do not update
 * them.
 */
#include <Interface_ShareFlags.hxx>

#include <Standard_OutOfRange.hxx>

Interface_ShareFlags::Interface_ShareFlags(const Handle(Interface_InterfaceModel)& theModel,
                                           const Interface_GeneralLib&             theLib)
{
  fill(Interface_Graph(theModel, theLib));
}

Interface_ShareFlags::Interface_ShareFlags(const Handle(Interface_InterfaceModel)& theModel,
                                           const Handle(Interface_Protocol)&       theProtocol)
{
  fill(Interface_Graph(theModel, theProtocol));
}

Interface_ShareFlags::Interface_ShareFlags(const Handle(Interface_InterfaceModel)& theModel)
{
  fill(Interface_Graph(theModel));
}

Interface_ShareFlags::Interface_ShareFlags(const Interface_Graph& theGraph)
{
  fill(theGraph);
}

void Interface_ShareFlags::fill(const Interface_Graph& theGraph)
{
  myModel                = theGraph.Model();
  const Standard_Integer aNb = theGraph.Size();
  // The extra slot lets entity numbers, which start at 1, index the flags directly; slot 0 stays
  // unused.
  myShared.assign(static_cast<std::size_t>(aNb) + 1, 0);
  myRoots.clear();
  for (Standard_Integer aNum = 1; aNum <= aNb; ++aNum)
  {
    // If entity 1 of three refers to 2 and nothing else is shared, 2 is flagged and the roots are
    // 1 and 3, in ascending order.
    if (theGraph.Sharings(theGraph.Entity(aNum)).NbEntities() > 0)
      myShared[aNum] = 1;
    else
      myRoots.push_back(aNum);
  }
}

Standard_Boolean Interface_ShareFlags::IsShared(const Handle(Standard_Transient)& theEnt) const
{
  // Number 0 stands for no model here, and the test below answers false for it before the flags
  // are indexed.
  const Standard_Integer aNum = myModel.IsNull() ? 0 : myModel->Number(theEnt);
  return aNum > 0 && myShared[aNum] != 0;
}

Interface_EntityIterator Interface_ShareFlags::RootEntities() const
{
  Interface_EntityIterator anIter;
  for (const Standard_Integer aNum : myRoots)
    anIter.AddItem(myModel->Value(aNum));
  return anIter;
}

const Handle(Standard_Transient)& Interface_ShareFlags::Root(const Standard_Integer theNum) const
{
  if (theNum < 1 || theNum > NbRoots())
    Standard_OutOfRange::Raise("Interface_ShareFlags : root number out of range");
  return myModel->Value(myRoots[static_cast<std::size_t>(theNum - 1)]);
}

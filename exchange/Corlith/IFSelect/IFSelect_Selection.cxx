/*
 * Turns a derived selection's own result into the duplicate-free and the complete forms.
 * CompleteResult starts from UniqueResult, which in turn calls RootResult.
 */
#include <IFSelect_Selection.hxx>

#include <IFGraph_AllShared.hxx>
#include <IFSelect_SelectionIterator.hxx>

#include <vector>

IMPLEMENT_STANDARD_RTTI(IFSelect_Selection, MMgt_TShared)

Standard_Boolean IFSelect_Selection::HasUniqueResult() const
{
  // By default the result is filtered; a derived class answers true only if its RootResult never
  // repeats an entity, since UniqueResult then checks nothing.
  return Standard_False;
}

Interface_EntityIterator IFSelect_Selection::UniqueResult(const Interface_Graph& theGraph) const
{
  Interface_EntityIterator aRoot = RootResult(theGraph);
  if (HasUniqueResult())
    return aRoot;
  // Entities of the graph are filtered by number; others (which a derived
  // selection may give) by identity.
  std::vector<char>                       aSeen(static_cast<std::size_t>(theGraph.Size()) + 1, 0);
  std::vector<const Standard_Transient*> anOthers;
  Interface_EntityIterator                aResult;
  for (const Handle(Standard_Transient)& anEnt : aRoot.Items())
  {
    // A positive number indexes aSeen, whose extra slot makes room for number Size(). A root
    // result A, B, A comes out as A, B, whether the entities are in the graph or not.
    const Standard_Integer aNum = theGraph.EntityNumber(anEnt);
    if (aNum > 0)
    {
      if (aSeen[aNum])
        continue;
      aSeen[aNum] = 1;
    }
    else
    {
      bool aKnown = false;
      for (const Standard_Transient* anOther : anOthers)
        aKnown = aKnown || anOther == anEnt.get();
      if (aKnown)
        continue;
      anOthers.push_back(anEnt.get());
    }
    aResult.AddItem(anEnt);
  }
  return aResult;
}

Interface_EntityIterator IFSelect_Selection::CompleteResult(const Interface_Graph& theGraph) const
{
  IFGraph_AllShared aTool(theGraph);
  aTool.GetFromIter(UniqueResult(theGraph));
  return aTool.Result();
}

void IFSelect_Selection::FillIterator(IFSelect_SelectionIterator&) const {}

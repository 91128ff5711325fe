/*
 * Walks breadth-first from the input result, replacing each entity by what the derived Explore
 * gives for it, until a level comes out empty. One set of seen entities spans all levels, which
 * both removes duplicates and ends cycles.
 */
#include <IFSelect_SelectExplore.hxx>

#include <unordered_set>

IMPLEMENT_STANDARD_RTTI(IFSelect_SelectExplore, IFSelect_SelectDeduct)

Interface_EntityIterator IFSelect_SelectExplore::RootResult(const Interface_Graph& theGraph) const
{
  // Every entity enters a level at most once, so each is explored once.
  std::unordered_set<const Standard_Transient*> aSeen;
  Interface_EntityIterator                      aResult;
  std::vector<Handle(Standard_Transient)>       aLevel;
  const Interface_EntityIterator anInput = InputResult(theGraph);
  for (const Handle(Standard_Transient)& anEnt : anInput.Items())
    if (aSeen.insert(anEnt.get()).second)
      aLevel.push_back(anEnt);

  for (Standard_Integer aNum = 1; !aLevel.empty(); ++aNum)
  {
    std::vector<Handle(Standard_Transient)> aNext;
    // With myLevel 2, levels 1 and 2 are explored, and the entities queued for level 3 are kept
    // without calling Explore.
    const Standard_Boolean                  aLast = myLevel > 0 && aNum > myLevel;
    for (const Handle(Standard_Transient)& anEnt : aLevel)
    {
      if (aLast)
      {
        aResult.AddItem(anEnt);
        continue;
      }
      Interface_EntityIterator anExplored;
      if (!Explore(aNum, anEnt, theGraph, anExplored))
        continue;
      if (anExplored.NbEntities() == 0)
      {
        aResult.AddItem(anEnt);
        continue;
      }
      for (const Handle(Standard_Transient)& aSub : anExplored.Items())
        if (aSeen.insert(aSub.get()).second)
          aNext.push_back(aSub);
    }
    // On the last level nothing is queued, so the swap leaves aLevel empty and ends the loop.
    aLevel.swap(aNext);
  }
  return aResult;
}

TCollection_AsciiString IFSelect_SelectExplore::Label() const
{
  TCollection_AsciiString aLabel = ExploreLabel();
  if (myLevel > 0)
  {
    aLabel.AssignCat(" (Level ");
    aLabel.AssignCat(TCollection_AsciiString(myLevel));
    aLabel.AssignCat(")");
  }
  else
    aLabel.AssignCat(" (Recursive)");
  return aLabel;
}

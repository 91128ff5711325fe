/*
 * Filters the input result in its own order by comparing each answer with the direct flag.
 * RootResult asks SortInGraph, so a criterion that needs the graph overrides that method, while
 * others only define Sort.
 */
#include <IFSelect_SelectExtract.hxx>

IMPLEMENT_STANDARD_RTTI(IFSelect_SelectExtract, IFSelect_SelectDeduct)

Interface_EntityIterator IFSelect_SelectExtract::RootResult(const Interface_Graph& theGraph) const
{
  Interface_EntityIterator aResult;
  Standard_Integer         aRank = 0;
  const Interface_EntityIterator anInput = InputResult(theGraph);
  // The rank advances for every input entity, kept or not. When reversed, myDirect is false, so an
  // answer of false keeps the entity.
  for (const Handle(Standard_Transient)& anEnt : anInput.Items())
    if (SortInGraph(++aRank, anEnt, theGraph) == myDirect)
      aResult.AddItem(anEnt);
  return aResult;
}

Standard_Boolean IFSelect_SelectExtract::SortInGraph(const Standard_Integer            theRank,
                                                     const Handle(Standard_Transient)& theEnt,
                                                     const Interface_Graph&            theGraph) const
{
  return Sort(theRank, theEnt, theGraph.Model());
}

TCollection_AsciiString IFSelect_SelectExtract::Label() const
{
  TCollection_AsciiString aLabel(myDirect ? "Picked: " : "Removed: ");
  aLabel.AssignCat(ExtractLabel());
  return aLabel;
}

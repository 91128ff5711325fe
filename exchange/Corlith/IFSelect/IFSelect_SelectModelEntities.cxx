/*
 * Lists the graph's entities by walking the numbers 1 to Size(); each number is visited once, so
 * UniqueResult takes the list without filtering it.
 */
#include <IFSelect_SelectModelEntities.hxx>

IMPLEMENT_STANDARD_RTTI(IFSelect_SelectModelEntities, IFSelect_Selection)

Interface_EntityIterator IFSelect_SelectModelEntities::RootResult(const Interface_Graph& theGraph) const
{
  Interface_EntityIterator aResult;
  for (Standard_Integer aNum = 1; aNum <= theGraph.Size(); ++aNum)
    aResult.AddItem(theGraph.Entity(aNum));
  return aResult;
}

TCollection_AsciiString IFSelect_SelectModelEntities::Label() const
{
  return TCollection_AsciiString("All Entities from Model");
}

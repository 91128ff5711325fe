/*
 * Returns the roots as the graph computes them, and UniqueResult then passes that list on without
 * filtering it.
 */
#include <IFSelect_SelectModelRoots.hxx>

IMPLEMENT_STANDARD_RTTI(IFSelect_SelectModelRoots, IFSelect_Selection)

Interface_EntityIterator IFSelect_SelectModelRoots::RootResult(const Interface_Graph& theGraph) const
{
  return theGraph.RootEntities();
}

TCollection_AsciiString IFSelect_SelectModelRoots::Label() const
{
  return TCollection_AsciiString("Root (not shared) Entities from Model");
}

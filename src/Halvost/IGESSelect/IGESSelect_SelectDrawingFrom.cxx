/*
 * Evaluates the input selection on the graph and hands the entities to the shared Heads helper,
 * whose list is returned as it stands.
 */
#include <IGESSelect_SelectDrawingFrom.hxx>

#include <IGESSelect_SorterHelpers.hxx>

IMPLEMENT_STANDARD_RTTI(IGESSelect_SelectDrawingFrom, IFSelect_SelectDeduct)

IGESSelect_SelectDrawingFrom::IGESSelect_SelectDrawingFrom() {}

Interface_EntityIterator IGESSelect_SelectDrawingFrom::RootResult(const Interface_Graph& theGraph) const
{
  return IGESSelect_SorterHelpers::Heads(theGraph, InputResult(theGraph), Standard_True);
}

TCollection_AsciiString IGESSelect_SelectDrawingFrom::Label() const
{
  return TCollection_AsciiString("Drawings attached");
}

// True tells the selection framework that RootResult lists each entity once, so duplicates need no
// filtering.
Standard_Boolean IGESSelect_SelectDrawingFrom::HasUniqueResult() const
{
  return Standard_True;
}

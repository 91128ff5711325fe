/*
 * Leaves the search to IGESSelect_SorterHelpers::Heads, which maps the input entities to the views
 * they are attached to.
 */
#include <IGESSelect_SelectSingleViewFrom.hxx>

#include <IGESSelect_SorterHelpers.hxx>

IMPLEMENT_STANDARD_RTTI(IGESSelect_SelectSingleViewFrom, IFSelect_SelectDeduct)

IGESSelect_SelectSingleViewFrom::IGESSelect_SelectSingleViewFrom() {}

Interface_EntityIterator IGESSelect_SelectSingleViewFrom::RootResult(const Interface_Graph& theGraph) const
{
  return IGESSelect_SorterHelpers::Heads(theGraph, InputResult(theGraph), Standard_False);
}

TCollection_AsciiString IGESSelect_SelectSingleViewFrom::Label() const
{
  return TCollection_AsciiString("Single Views attached");
}

// Tells the base class that no entity comes twice, which relies on Heads giving each view once.
Standard_Boolean IGESSelect_SelectSingleViewFrom::HasUniqueResult() const
{
  return Standard_True;
}

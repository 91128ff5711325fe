/*
 * Makes packets per single view or drawing frame through the helpers that also serve the dispatch
 * per drawing; the last argument, false here, asks for single views. Packets and Remainder must
 * pass the same value, or they would split the selection differently.
 */
#include <IGESSelect_DispPerSingleView.hxx>

#include <IGESSelect_SorterHelpers.hxx>

IMPLEMENT_STANDARD_RTTI(IGESSelect_DispPerSingleView, IFSelect_Dispatch)

IGESSelect_DispPerSingleView::IGESSelect_DispPerSingleView() : mySorter(new IGESSelect_ViewSorter()) {}

TCollection_AsciiString IGESSelect_DispPerSingleView::Label() const
{
  return TCollection_AsciiString("One File per single View or Drawing Frame");
}

// Answers without computing the packets, so true does not mean that a remainder exists.
Standard_Boolean IGESSelect_DispPerSingleView::CanHaveRemainder() const
{
  return Standard_True;
}

void IGESSelect_DispPerSingleView::Packets(const Interface_Graph& theGraph, IFGraph_SubPartsIterator& theParts) const
{
  IGESSelect_SorterHelpers::Packets(*this, theGraph, theParts, mySorter, Standard_False);
}

Interface_EntityIterator IGESSelect_DispPerSingleView::Remainder(const Interface_Graph& theGraph) const
{
  return IGESSelect_SorterHelpers::Remainder(*this, theGraph, mySorter, Standard_False);
}

/*
 * Makes packets per drawing through helpers shared with the dispatch per single view; the last
 * argument, true here, asks for drawings. Both calls work on the same sorter, which they can
 * change although the methods are const.
 */
#include <IGESSelect_DispPerDrawing.hxx>

#include <IGESSelect_SorterHelpers.hxx>

IMPLEMENT_STANDARD_RTTI(IGESSelect_DispPerDrawing, IFSelect_Dispatch)

IGESSelect_DispPerDrawing::IGESSelect_DispPerDrawing() : mySorter(new IGESSelect_ViewSorter()) {}

TCollection_AsciiString IGESSelect_DispPerDrawing::Label() const
{
  return TCollection_AsciiString("One File per Drawing");
}

// A fixed answer: it inspects neither the selection nor the graph.
Standard_Boolean IGESSelect_DispPerDrawing::CanHaveRemainder() const
{
  return Standard_True;
}

void IGESSelect_DispPerDrawing::Packets(const Interface_Graph& theGraph, IFGraph_SubPartsIterator& theParts) const
{
  IGESSelect_SorterHelpers::Packets(*this, theGraph, theParts, mySorter, Standard_True);
}

Interface_EntityIterator IGESSelect_DispPerDrawing::Remainder(const Interface_Graph& theGraph) const
{
  return IGESSelect_SorterHelpers::Remainder(*this, theGraph, mySorter, Standard_True);
}

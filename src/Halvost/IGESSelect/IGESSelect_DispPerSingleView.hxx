// A dispatch with one packet per single view (the view and the entities
// drawn in it) and one per drawing entity (its frame).  The entities of the
// final selection attached to no single view, and all of them on a model of
// another norm, which gives no packet, form the remainder.  The packets are
// made by a view sorter of the dispatch's own, which Remainder reuses after
// Packets.
#ifndef IGESSelect_DispPerSingleView_HeaderFile
#define IGESSelect_DispPerSingleView_HeaderFile

#include <IFSelect_Dispatch.hxx>
#include <IGESSelect_ViewSorter.hxx>

DEFINE_STANDARD_HANDLE(IGESSelect_DispPerSingleView, IFSelect_Dispatch)

class IGESSelect_DispPerSingleView : public IFSelect_Dispatch
{
public:
  Standard_EXPORT IGESSelect_DispPerSingleView();

  // "One File per single View or Drawing Frame".
  Standard_EXPORT TCollection_AsciiString Label() const override;
  Standard_EXPORT Standard_Boolean        CanHaveRemainder() const override;
  Standard_EXPORT void Packets(const Interface_Graph& theGraph, IFGraph_SubPartsIterator& theParts) const override;
  Standard_EXPORT Interface_EntityIterator Remainder(const Interface_Graph& theGraph) const override;

  DEFINE_STANDARD_RTTI(IGESSelect_DispPerSingleView)

private:
  Handle(IGESSelect_ViewSorter) mySorter;
};

#endif

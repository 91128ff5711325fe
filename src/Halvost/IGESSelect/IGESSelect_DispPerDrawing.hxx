// A dispatch with one packet per drawing: the drawing, its views and the
// entities drawn in them (a view referenced by several drawings goes with
// the last of them in the graph).  The entities of the final selection that
// belong to no drawing form the remainder; so do all of them on a model of
// another norm, which gives no packet.  The packets are made by a view
// sorter of the dispatch's own, which Remainder reuses after Packets.
#ifndef IGESSelect_DispPerDrawing_HeaderFile
#define IGESSelect_DispPerDrawing_HeaderFile

#include <IFSelect_Dispatch.hxx>
#include <IGESSelect_ViewSorter.hxx>

DEFINE_STANDARD_HANDLE(IGESSelect_DispPerDrawing, IFSelect_Dispatch)

class IGESSelect_DispPerDrawing : public IFSelect_Dispatch
{
public:
  Standard_EXPORT IGESSelect_DispPerDrawing();

  // "One File per Drawing".
  Standard_EXPORT TCollection_AsciiString Label() const override;
  Standard_EXPORT Standard_Boolean        CanHaveRemainder() const override;
  Standard_EXPORT void Packets(const Interface_Graph& theGraph, IFGraph_SubPartsIterator& theParts) const override;
  Standard_EXPORT Interface_EntityIterator Remainder(const Interface_Graph& theGraph) const override;

  DEFINE_STANDARD_RTTI(IGESSelect_DispPerDrawing)

private:
  Handle(IGESSelect_ViewSorter) mySorter;
};

#endif

// A dispatch splits the entities of its final selection into packets, each
// one meant to become one output file.
//
// Packets(G, parts) fills the parts of a sub-parts iterator, one part per
// packet.  CanHaveRemainder says whether some selected entities may be left
// out of every packet, and Remainder(G) gives them (empty by default).
// LimitedMax(nbEnt, max) says whether the number of packets for nbEnt
// entities is bounded (by max); PacketsCount(G) is that bound, 0 when not
// known.  Both say "not known" by default.
#ifndef IFSelect_Dispatch_HeaderFile
#define IFSelect_Dispatch_HeaderFile

#include <IFGraph_SubPartsIterator.hxx>
#include <IFSelect_Selection.hxx>

DEFINE_STANDARD_HANDLE(IFSelect_Dispatch, MMgt_TShared)

class IFSelect_Dispatch : public MMgt_TShared
{
public:
  void SetFinalSelection(const Handle(IFSelect_Selection)& theSel) { mySelection = theSel; }
  const Handle(IFSelect_Selection)& FinalSelection() const noexcept { return mySelection; }
  // The entities to dispatch: the unique result of the final selection
  // (empty without one).
  Standard_EXPORT Interface_EntityIterator GetEntities(const Interface_Graph& theGraph) const;

  Standard_EXPORT virtual Standard_Boolean CanHaveRemainder() const;
  Standard_EXPORT virtual Standard_Boolean LimitedMax(const Standard_Integer theNbEnt, Standard_Integer& theMax) const;
  Standard_EXPORT virtual TCollection_AsciiString Label() const = 0;
  Standard_EXPORT virtual Standard_Integer PacketsCount(const Interface_Graph& theGraph) const;
  Standard_EXPORT virtual void Packets(const Interface_Graph& theGraph, IFGraph_SubPartsIterator& theParts) const = 0;
  Standard_EXPORT virtual Interface_EntityIterator Remainder(const Interface_Graph& theGraph) const;

  DEFINE_STANDARD_RTTI(IFSelect_Dispatch)

private:
  Handle(IFSelect_Selection) mySelection;
};

#endif

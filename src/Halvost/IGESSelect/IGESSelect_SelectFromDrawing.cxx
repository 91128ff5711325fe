/*
 * Builds its result in two passes over one output list. The first walks the input, adds each
 * entity of type 404 with its direct references, and notes the views among these. The second hands
 * the noted views to AddDrawnIn, which appends to the same list. The set holds raw pointers, used
 * as identities during the call.
 */
#include <IGESSelect_SelectFromDrawing.hxx>

#include <IGESData_IGESEntity.hxx>
#include <IGESSelect_SorterHelpers.hxx>

IMPLEMENT_STANDARD_RTTI(IGESSelect_SelectFromDrawing, IFSelect_SelectDeduct)

IGESSelect_SelectFromDrawing::IGESSelect_SelectFromDrawing() {}

Interface_EntityIterator IGESSelect_SelectFromDrawing::RootResult(const Interface_Graph& theGraph) const
{
  Interface_EntityIterator       aResult;
  const Interface_EntityIterator anInput = InputResult(theGraph);
  if (anInput.NbEntities() == 0)
    return aResult;
  // The drawings with what they reference; the views among it.
  std::unordered_set<const Standard_Transient*> aViews;
  for (const Handle(Standard_Transient)& anEnt : anInput.Items())
  {
    const Handle(IGESData_IGESEntity) aDrawing = Handle(IGESData_IGESEntity)::DownCast(anEnt);
    if (aDrawing.IsNull() || aDrawing->TypeNumber() != 404)
      continue;
    aResult.AddItem(aDrawing);
    const Interface_EntityIterator aShareds = theGraph.Shareds(aDrawing);
    for (const Handle(Standard_Transient)& aShared : aShareds.Items())
    {
      aResult.AddItem(aShared);
      // The kind test takes lists of views too, whereas IGESSelect_SelectFromSingleView also asks
      // for IsSingle().
      if (aShared->IsKind(STANDARD_TYPE(IGESData_ViewKindEntity)))
        aViews.insert(aShared.get());
    }
  }
  IGESSelect_SorterHelpers::AddDrawnIn(theGraph, aViews, aResult);
  return aResult;
}

TCollection_AsciiString IGESSelect_SelectFromDrawing::Label() const
{
  return TCollection_AsciiString("Entities attached to a Drawing");
}

/*
 * Gathers the single views of the input into a set of pointers, then has AddDrawnIn fill the
 * result from the graph. A view met twice in the input counts once, and the views are not
 * themselves added here.
 */
#include <IGESSelect_SelectFromSingleView.hxx>

#include <IGESData_IGESEntity.hxx>
#include <IGESSelect_SorterHelpers.hxx>

IMPLEMENT_STANDARD_RTTI(IGESSelect_SelectFromSingleView, IFSelect_SelectDeduct)

IGESSelect_SelectFromSingleView::IGESSelect_SelectFromSingleView() {}

Interface_EntityIterator IGESSelect_SelectFromSingleView::RootResult(const Interface_Graph& theGraph) const
{
  Interface_EntityIterator       aResult;
  const Interface_EntityIterator anInput = InputResult(theGraph);
  std::unordered_set<const Standard_Transient*> aViews;
  for (const Handle(Standard_Transient)& anEnt : anInput.Items())
  {
    const Handle(IGESData_ViewKindEntity) aView = Handle(IGESData_ViewKindEntity)::DownCast(anEnt);
    if (!aView.IsNull() && aView->IsSingle())
      aViews.insert(aView.get());
  }
  // With no view to look for, the helper is not called and the result stays empty.
  if (aViews.empty())
    return aResult;
  IGESSelect_SorterHelpers::AddDrawnIn(theGraph, aViews, aResult);
  return aResult;
}

TCollection_AsciiString IGESSelect_SelectFromSingleView::Label() const
{
  return TCollection_AsciiString("Entities attached to a single View");
}

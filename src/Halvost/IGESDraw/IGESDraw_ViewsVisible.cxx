/*
 * Holds two lists by handle, the views and the entities displayed in them, and reads both through
 * indexes that start at 1. Init stores the pair and sets the type and form, while InitImplied can
 * later swap the displayed list alone. The counts are taken from the stored lists at each call, so
 * there is no separate count to keep in step.
 */
#include <IGESDraw_ViewsVisible.hxx>

#include <IGESDraw_AssocHelpers.hxx>
#include <Standard_DimensionMismatch.hxx>

IMPLEMENT_STANDARD_RTTI(IGESDraw_ViewsVisible, IGESData_ViewKindEntity)

IGESDraw_ViewsVisible::IGESDraw_ViewsVisible() {}

void IGESDraw_ViewsVisible::Init(const Handle(IGESDraw_HArray1OfViewKindEntity)& theViews,
                                 const Handle(IGESData_HArray1OfIGESEntity)&     theDisplayed)
{
  // Both lists are tested before the first assignment, so a throw leaves the former lists in
  // place.
  if (!IGESDraw_AssocHelpers::StartsAtOne(theDisplayed) || !IGESDraw_AssocHelpers::StartsAtOne(theViews))
    throw Standard_DimensionMismatch("IGESDraw_ViewsVisible : Init");
  myViews     = theViews;
  myDisplayed = theDisplayed;
  InitTypeAndForm(402, 3);
}

void IGESDraw_ViewsVisible::InitImplied(const Handle(IGESData_HArray1OfIGESEntity)& theDisplayed)
{
  if (!IGESDraw_AssocHelpers::StartsAtOne(theDisplayed))
    throw Standard_DimensionMismatch("IGESDraw_ViewsVisible : InitImplied");
  myDisplayed = theDisplayed;
}

// Constant whatever the list holds: with one view stored, NbViews gives 1 and this is still false.
Standard_Boolean IGESDraw_ViewsVisible::IsSingle() const { return Standard_False; }

Standard_Integer IGESDraw_ViewsVisible::NbViews() const { return IGESData_ToolHelpers::Length(myViews); }

Handle(IGESData_ViewKindEntity) IGESDraw_ViewsVisible::ViewItem(const Standard_Integer theIndex) const
{
  return IGESDraw_AssocHelpers::Item(myViews, theIndex);
}

Standard_Integer IGESDraw_ViewsVisible::NbDisplayedEntities() const
{
  return IGESData_ToolHelpers::Length(myDisplayed);
}

Handle(IGESData_IGESEntity) IGESDraw_ViewsVisible::DisplayedEntity(const Standard_Integer theIndex) const
{
  return IGESDraw_AssocHelpers::Item(myDisplayed, theIndex);
}

/*
 * Keeps the labels of a label display as parallel lists, where one index picks the view, text
 * location, leader, level and displayed entity of a label. Init enforces the common length before
 * it stores anything, so the view list alone can give the number of labels.
 * TransformedTextLocation joins two of the lists by passing a label's location through its view.
 */
#include <IGESDraw_LabelDisplay.hxx>

#include <IGESDraw_AssocHelpers.hxx>
#include <IGESDraw_PerspectiveView.hxx>
#include <IGESDraw_View.hxx>
#include <Standard_DimensionMismatch.hxx>

IMPLEMENT_STANDARD_RTTI(IGESDraw_LabelDisplay, IGESData_LabelDisplayEntity)

IGESDraw_LabelDisplay::IGESDraw_LabelDisplay() {}

void IGESDraw_LabelDisplay::Init(const Handle(IGESDraw_HArray1OfViewKindEntity)& theViews,
                                 const Handle(TColgp_HArray1OfXYZ)&              theTextLocations,
                                 const Handle(IGESDimen_HArray1OfLeaderArrow)&   theLeaders,
                                 const Handle(TColStd_HArray1OfInteger)&         theLevels,
                                 const Handle(IGESData_HArray1OfIGESEntity)&     theDisplayed)
{
  // The view list sets the length the others are measured against. Null views give 0, so a longer
  // list beside them does not match.
  const Standard_Integer aNb = theViews.IsNull() ? 0 : theViews->Length();
  // The views are tested against their own length too, so whatever else the helper demands of a
  // list holds for them as well. One failed test rejects the whole set before any field changes.
  if (!IGESDraw_AssocHelpers::IsParallel(theViews, aNb) || !IGESDraw_AssocHelpers::IsParallel(theTextLocations, aNb)
      || !IGESDraw_AssocHelpers::IsParallel(theLeaders, aNb) || !IGESDraw_AssocHelpers::IsParallel(theLevels, aNb)
      || !IGESDraw_AssocHelpers::IsParallel(theDisplayed, aNb))
    throw Standard_DimensionMismatch("IGESDraw_LabelDisplay : Init");
  myViews         = theViews;
  myTextLocations = theTextLocations;
  myLeaders       = theLeaders;
  myLevels        = theLevels;
  myDisplayed     = theDisplayed;
  InitTypeAndForm(402, 5);
}

// Counting the views is enough, because Init has compared the other four lists with the same
// length.
Standard_Integer IGESDraw_LabelDisplay::NbLabels() const { return IGESData_ToolHelpers::Length(myViews); }

Handle(IGESData_ViewKindEntity) IGESDraw_LabelDisplay::ViewItem(const Standard_Integer theIndex) const
{
  return IGESDraw_AssocHelpers::Item(myViews, theIndex);
}

gp_Pnt IGESDraw_LabelDisplay::TextLocation(const Standard_Integer theIndex) const
{
  return gp_Pnt(IGESDraw_AssocHelpers::Item(myTextLocations, theIndex));
}

Handle(IGESDimen_LeaderArrow) IGESDraw_LabelDisplay::LeaderEntity(const Standard_Integer theIndex) const
{
  return IGESDraw_AssocHelpers::Item(myLeaders, theIndex);
}

Standard_Integer IGESDraw_LabelDisplay::LabelLevel(const Standard_Integer theIndex) const
{
  return IGESDraw_AssocHelpers::Item(myLevels, theIndex);
}

Handle(IGESData_IGESEntity) IGESDraw_LabelDisplay::DisplayedEntity(const Standard_Integer theIndex) const
{
  return IGESDraw_AssocHelpers::Item(myDisplayed, theIndex);
}

gp_Pnt IGESDraw_LabelDisplay::TransformedTextLocation(const Standard_Integer theIndex) const
{
  const gp_XYZ                          aLocation = IGESDraw_AssocHelpers::Item(myTextLocations, theIndex);
  const Handle(IGESData_ViewKindEntity) aView     = ViewItem(theIndex);
  // ModelToView is called on the concrete view class, so each of the two kinds needs its own
  // downcast. A null view gives a null handle in both casts and falls through to the last return.
  if (const Handle(IGESDraw_View) aPlain = Handle(IGESDraw_View)::DownCast(aView))
    return gp_Pnt(aPlain->ModelToView(aLocation));
  if (const Handle(IGESDraw_PerspectiveView) aPerspective = Handle(IGESDraw_PerspectiveView)::DownCast(aView))
    return gp_Pnt(aPerspective->ModelToView(aLocation));
  // Reached for a null view and for other view kinds. The result looks the same as a label that
  // really maps to (0, 0, 0), so a caller that must tell them apart has to look at
  // ViewItem(theIndex).
  return gp_Pnt(0.0, 0.0, 0.0);
}

/*
 * Keeps a list of views and five lists parallel to it, so that one index picks a view together
 * with its line font, colour and line weight. Init checks these lists against the number of views
 * before storing them, and the accessors rely on that agreement. Fonts and colours each have a
 * list of values and a list of definitions, where a null definition means that the value applies.
 * The displayed entities form a separate list, which InitImplied can replace alone.
 */
#include <IGESDraw_ViewsVisibleWithAttr.hxx>

#include <IGESDraw_AssocHelpers.hxx>
#include <Standard_DimensionMismatch.hxx>

IMPLEMENT_STANDARD_RTTI(IGESDraw_ViewsVisibleWithAttr, IGESData_ViewKindEntity)

IGESDraw_ViewsVisibleWithAttr::IGESDraw_ViewsVisibleWithAttr() {}

void IGESDraw_ViewsVisibleWithAttr::Init(const Handle(IGESDraw_HArray1OfViewKindEntity)&  theViews,
                                         const Handle(TColStd_HArray1OfInteger)&          theLineFonts,
                                         const Handle(IGESBasic_HArray1OfLineFontEntity)& theLineDefinitions,
                                         const Handle(TColStd_HArray1OfInteger)&          theColorValues,
                                         const Handle(IGESGraph_HArray1OfColor)&          theColorDefinitions,
                                         const Handle(TColStd_HArray1OfInteger)&          theLineWeights,
                                         const Handle(IGESData_HArray1OfIGESEntity)&      theDisplayed)
{
  // The number of views is the reference length for the other lists, so it is read only from a
  // non-null handle.
  if (!theViews.IsNull())
  {
    const Standard_Integer aNb = theViews->Length();
    // For 3 views, a colour list indexed 1 to 3 passes; one of 2 elements, or one indexed 0 to 2,
    // is refused.
    if (theViews->Lower() != 1 || !IGESDraw_AssocHelpers::IsParallel(theLineFonts, aNb)
        || !IGESDraw_AssocHelpers::IsParallel(theColorValues, aNb)
        || !IGESDraw_AssocHelpers::IsParallel(theLineWeights, aNb)
        || !IGESDraw_AssocHelpers::IsParallel(theLineDefinitions, aNb)
        || !IGESDraw_AssocHelpers::IsParallel(theColorDefinitions, aNb))
      throw Standard_DimensionMismatch("IGESDraw_ViewsVisibleWithAttr : Init");
  }
  // Only the first index matters here, as the number of displayed entities need not match the
  // number of views.
  if (!IGESDraw_AssocHelpers::StartsAtOne(theDisplayed))
    throw Standard_DimensionMismatch("IGESDraw_ViewsVisibleWithAttr : Init");
  myViews            = theViews;
  myLineFonts        = theLineFonts;
  myLineDefinitions  = theLineDefinitions;
  myColorValues      = theColorValues;
  myColorDefinitions = theColorDefinitions;
  myLineWeights      = theLineWeights;
  myDisplayed        = theDisplayed;
  InitTypeAndForm(402, 4);
}

void IGESDraw_ViewsVisibleWithAttr::InitImplied(const Handle(IGESData_HArray1OfIGESEntity)& theDisplayed)
{
  if (!IGESDraw_AssocHelpers::StartsAtOne(theDisplayed))
    throw Standard_DimensionMismatch("IGESDraw_ViewsVisibleWithAttr : InitImplied");
  // The per-view lists follow the views and not this list, so they stay in step whatever its new
  // length.
  myDisplayed = theDisplayed;
}

Standard_Boolean IGESDraw_ViewsVisibleWithAttr::IsSingle() const { return Standard_False; }

Standard_Integer IGESDraw_ViewsVisibleWithAttr::NbViews() const { return IGESData_ToolHelpers::Length(myViews); }

Handle(IGESData_ViewKindEntity) IGESDraw_ViewsVisibleWithAttr::ViewItem(const Standard_Integer theIndex) const
{
  return IGESDraw_AssocHelpers::Item(myViews, theIndex);
}

Standard_Integer IGESDraw_ViewsVisibleWithAttr::LineFontValue(const Standard_Integer theIndex) const
{
  return IGESDraw_AssocHelpers::Item(myLineFonts, theIndex);
}

// Decided by the definitions list alone, without reading LineFontValue. With definitions {null, F,
// null} for 3 views, index 2 gives true, 1 and 3 give false.
Standard_Boolean IGESDraw_ViewsVisibleWithAttr::IsFontDefinition(const Standard_Integer theIndex) const
{
  return !FontDefinition(theIndex).IsNull();
}

Handle(IGESData_LineFontEntity) IGESDraw_ViewsVisibleWithAttr::FontDefinition(const Standard_Integer theIndex) const
{
  return IGESDraw_AssocHelpers::Item(myLineDefinitions, theIndex);
}

Standard_Integer IGESDraw_ViewsVisibleWithAttr::ColorValue(const Standard_Integer theIndex) const
{
  return IGESDraw_AssocHelpers::Item(myColorValues, theIndex);
}

// Tests for a non-null definition, not for the value -1 in the colour values.
Standard_Boolean IGESDraw_ViewsVisibleWithAttr::IsColorDefinition(const Standard_Integer theIndex) const
{
  return !ColorDefinition(theIndex).IsNull();
}

Handle(IGESGraph_Color) IGESDraw_ViewsVisibleWithAttr::ColorDefinition(const Standard_Integer theIndex) const
{
  return IGESDraw_AssocHelpers::Item(myColorDefinitions, theIndex);
}

Standard_Integer IGESDraw_ViewsVisibleWithAttr::LineWeightItem(const Standard_Integer theIndex) const
{
  return IGESDraw_AssocHelpers::Item(myLineWeights, theIndex);
}

Standard_Integer IGESDraw_ViewsVisibleWithAttr::NbDisplayedEntities() const
{
  return IGESData_ToolHelpers::Length(myDisplayed);
}

Handle(IGESData_IGESEntity) IGESDraw_ViewsVisibleWithAttr::DisplayedEntity(const Standard_Integer theIndex) const
{
  return IGESDraw_AssocHelpers::Item(myDisplayed, theIndex);
}

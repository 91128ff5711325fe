/*
 * Keeps eight parallel lists, one slot per view/segment block, and answers queries on a block by
 * its index. Init checks that the lists agree before storing any of them, and from then on the
 * length of the views list stands for the length of all eight. The accessors pass their list and
 * index to one shared helper, and the two "is definition" queries are derived from the definition
 * lists instead of being stored separately.
 */
#include <IGESDraw_SegmentedViewsVisible.hxx>

#include <IGESDraw_AssocHelpers.hxx>
#include <Standard_DimensionMismatch.hxx>

IMPLEMENT_STANDARD_RTTI(IGESDraw_SegmentedViewsVisible, IGESData_ViewKindEntity)

IGESDraw_SegmentedViewsVisible::IGESDraw_SegmentedViewsVisible() {}

void IGESDraw_SegmentedViewsVisible::Init(const Handle(IGESDraw_HArray1OfViewKindEntity)&  theViews,
                                          const Handle(TColStd_HArray1OfReal)&             theBreakpoints,
                                          const Handle(TColStd_HArray1OfInteger)&          theDisplayFlags,
                                          const Handle(TColStd_HArray1OfInteger)&          theColorValues,
                                          const Handle(IGESGraph_HArray1OfColor)&          theColorDefinitions,
                                          const Handle(TColStd_HArray1OfInteger)&          theLineFontValues,
                                          const Handle(IGESBasic_HArray1OfLineFontEntity)& theLineFontDefinitions,
                                          const Handle(TColStd_HArray1OfInteger)&          theLineWeights)
{
  // The views set the reference length. A null handle counts as 0 here because calling Length()
  // through it would dereference null.
  const Standard_Integer aNb = theViews.IsNull() ? 0 : theViews->Length();
  // The views are tested against their own length, which can't differ, so that call matters only
  // for the other demands on a list. With 3 views, a list of 2 breakpoints ends in the exception.
  if (!IGESDraw_AssocHelpers::IsParallel(theViews, aNb) || !IGESDraw_AssocHelpers::IsParallel(theBreakpoints, aNb)
      || !IGESDraw_AssocHelpers::IsParallel(theDisplayFlags, aNb)
      || !IGESDraw_AssocHelpers::IsParallel(theColorValues, aNb)
      || !IGESDraw_AssocHelpers::IsParallel(theColorDefinitions, aNb)
      || !IGESDraw_AssocHelpers::IsParallel(theLineFontValues, aNb)
      || !IGESDraw_AssocHelpers::IsParallel(theLineFontDefinitions, aNb)
      || !IGESDraw_AssocHelpers::IsParallel(theLineWeights, aNb))
    throw Standard_DimensionMismatch("IGESDraw_SegmentedViewsVisible : Init");
  // Assignment starts only after all eight checks, so a throw can't leave new lists mixed with old
  // ones. The handles are stored without copying the arrays, so a later change made to an array by
  // the caller shows in this entity too.
  myViews               = theViews;
  myBreakpoints         = theBreakpoints;
  myDisplayFlags        = theDisplayFlags;
  myColorValues         = theColorValues;
  myColorDefinitions    = theColorDefinitions;
  myLineFontValues      = theLineFontValues;
  myLineFontDefinitions = theLineFontDefinitions;
  myLineWeights         = theLineWeights;
  InitTypeAndForm(402, 19);
}

Standard_Boolean IGESDraw_SegmentedViewsVisible::IsSingle() const { return Standard_False; }

// myViews is null until lists are stored, so the length is taken through the helper and not by a
// direct call on the handle.
Standard_Integer IGESDraw_SegmentedViewsVisible::NbViews() const { return IGESData_ToolHelpers::Length(myViews); }

// Views and blocks correspond one to one, so the number of views is also the upper index limit for
// the other seven lists.
Standard_Integer IGESDraw_SegmentedViewsVisible::NbSegmentBlocks() const { return NbViews(); }

Handle(IGESData_ViewKindEntity) IGESDraw_SegmentedViewsVisible::ViewItem(const Standard_Integer theIndex) const
{
  return IGESDraw_AssocHelpers::Item(myViews, theIndex);
}

Standard_Real IGESDraw_SegmentedViewsVisible::BreakpointParameter(const Standard_Integer theIndex) const
{
  return IGESDraw_AssocHelpers::Item(myBreakpoints, theIndex);
}

Standard_Integer IGESDraw_SegmentedViewsVisible::DisplayFlag(const Standard_Integer theIndex) const
{
  return IGESDraw_AssocHelpers::Item(myDisplayFlags, theIndex);
}

// A non-null handle in the slot is the only test; ColorValue is not consulted. An index that
// ColorDefinition refuses is refused here in the same way.
Standard_Boolean IGESDraw_SegmentedViewsVisible::IsColorDefinition(const Standard_Integer theIndex) const
{
  return !ColorDefinition(theIndex).IsNull();
}

Standard_Integer IGESDraw_SegmentedViewsVisible::ColorValue(const Standard_Integer theIndex) const
{
  return IGESDraw_AssocHelpers::Item(myColorValues, theIndex);
}

Handle(IGESGraph_Color) IGESDraw_SegmentedViewsVisible::ColorDefinition(const Standard_Integer theIndex) const
{
  return IGESDraw_AssocHelpers::Item(myColorDefinitions, theIndex);
}

// Works as IsColorDefinition does, on the line font definitions: a null slot means that
// LineFontValue applies.
Standard_Boolean IGESDraw_SegmentedViewsVisible::IsFontDefinition(const Standard_Integer theIndex) const
{
  return !LineFontDefinition(theIndex).IsNull();
}

Standard_Integer IGESDraw_SegmentedViewsVisible::LineFontValue(const Standard_Integer theIndex) const
{
  return IGESDraw_AssocHelpers::Item(myLineFontValues, theIndex);
}

Handle(IGESData_LineFontEntity) IGESDraw_SegmentedViewsVisible::LineFontDefinition(const Standard_Integer theIndex) const
{
  return IGESDraw_AssocHelpers::Item(myLineFontDefinitions, theIndex);
}

Standard_Integer IGESDraw_SegmentedViewsVisible::LineWeightItem(const Standard_Integer theIndex) const
{
  return IGESDraw_AssocHelpers::Item(myLineWeights, theIndex);
}

// Segmented views visible associativity (type 402, form 19): a list of
// view/segment blocks.  Block k names a view and a breakpoint parameter and
// gives, for that view and segment, a display flag, a colour (a value, or a
// definition with the value -1), a line font (likewise) and a line weight.
// The eight lists are parallel, indexed from 1; an entity without blocks
// (read from a record whose count was refused) has no lists.
#ifndef IGESDraw_SegmentedViewsVisible_HeaderFile
#define IGESDraw_SegmentedViewsVisible_HeaderFile

#include <IGESBasic_HArray1OfLineFontEntity.hxx>
#include <IGESData_ViewKindEntity.hxx>
#include <IGESDraw_HArray1OfViewKindEntity.hxx>
#include <IGESGraph_HArray1OfColor.hxx>
#include <TColStd_HArray1OfInteger.hxx>
#include <TColStd_HArray1OfReal.hxx>

DEFINE_STANDARD_HANDLE(IGESDraw_SegmentedViewsVisible, IGESData_ViewKindEntity)

class IGESDraw_SegmentedViewsVisible : public IGESData_ViewKindEntity
{
public:
  Standard_EXPORT IGESDraw_SegmentedViewsVisible();

  // Stores the eight lists (shared) and sets type 402, form 19.  Every list
  // is required, indexed from 1 with the length of the views; otherwise
  // Standard_DimensionMismatch, the entity unchanged.
  Standard_EXPORT void Init(const Handle(IGESDraw_HArray1OfViewKindEntity)&  theViews,
                            const Handle(TColStd_HArray1OfReal)&             theBreakpoints,
                            const Handle(TColStd_HArray1OfInteger)&          theDisplayFlags,
                            const Handle(TColStd_HArray1OfInteger)&          theColorValues,
                            const Handle(IGESGraph_HArray1OfColor)&          theColorDefinitions,
                            const Handle(TColStd_HArray1OfInteger)&          theLineFontValues,
                            const Handle(IGESBasic_HArray1OfLineFontEntity)& theLineFontDefinitions,
                            const Handle(TColStd_HArray1OfInteger)&          theLineWeights);

  Standard_EXPORT Standard_Boolean                IsSingle() const override;
  // The number of blocks, 0 without lists.
  Standard_EXPORT Standard_Integer                NbViews() const override;
  Standard_EXPORT Handle(IGESData_ViewKindEntity) ViewItem(const Standard_Integer theIndex) const override;

  Standard_EXPORT Standard_Integer NbSegmentBlocks() const;
  // Block theIndex, 1..NbSegmentBlocks() (else Standard_OutOfRange).
  Standard_EXPORT Standard_Real                   BreakpointParameter(const Standard_Integer theIndex) const;
  Standard_EXPORT Standard_Integer                DisplayFlag(const Standard_Integer theIndex) const;
  Standard_EXPORT Standard_Boolean                IsColorDefinition(const Standard_Integer theIndex) const;
  Standard_EXPORT Standard_Integer                ColorValue(const Standard_Integer theIndex) const;
  Standard_EXPORT Handle(IGESGraph_Color)         ColorDefinition(const Standard_Integer theIndex) const;
  Standard_EXPORT Standard_Boolean                IsFontDefinition(const Standard_Integer theIndex) const;
  Standard_EXPORT Standard_Integer                LineFontValue(const Standard_Integer theIndex) const;
  Standard_EXPORT Handle(IGESData_LineFontEntity) LineFontDefinition(const Standard_Integer theIndex) const;
  Standard_EXPORT Standard_Integer                LineWeightItem(const Standard_Integer theIndex) const;

  DEFINE_STANDARD_RTTI(IGESDraw_SegmentedViewsVisible)

private:
  friend class IGESDraw_ToolSegmentedViewsVisible;

  Handle(IGESDraw_HArray1OfViewKindEntity)  myViews;
  Handle(TColStd_HArray1OfReal)             myBreakpoints;
  Handle(TColStd_HArray1OfInteger)          myDisplayFlags;
  Handle(TColStd_HArray1OfInteger)          myColorValues;
  Handle(IGESGraph_HArray1OfColor)          myColorDefinitions;
  Handle(TColStd_HArray1OfInteger)          myLineFontValues;
  Handle(IGESBasic_HArray1OfLineFontEntity) myLineFontDefinitions;
  Handle(TColStd_HArray1OfInteger)          myLineWeights;
};

#endif

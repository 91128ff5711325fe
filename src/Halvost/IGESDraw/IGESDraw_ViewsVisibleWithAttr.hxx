// Views visible associativity with attributes (type 402, form 4): the views
// in which a set of entities is displayed and, for each view, the line
// font (a value, or a definition for the value 0), the colour (a value, or
// a definition with the value -1) and the line weight they are drawn with
// there.  The displayed entities are implied references, as for form 3.
// The per-view lists have one element per view; without views all lists
// are absent.
#ifndef IGESDraw_ViewsVisibleWithAttr_HeaderFile
#define IGESDraw_ViewsVisibleWithAttr_HeaderFile

#include <IGESBasic_HArray1OfLineFontEntity.hxx>
#include <IGESData_HArray1OfIGESEntity.hxx>
#include <IGESData_ViewKindEntity.hxx>
#include <IGESDraw_HArray1OfViewKindEntity.hxx>
#include <IGESGraph_HArray1OfColor.hxx>
#include <TColStd_HArray1OfInteger.hxx>

DEFINE_STANDARD_HANDLE(IGESDraw_ViewsVisibleWithAttr, IGESData_ViewKindEntity)

class IGESDraw_ViewsVisibleWithAttr : public IGESData_ViewKindEntity
{
public:
  Standard_EXPORT IGESDraw_ViewsVisibleWithAttr();

  // Stores the lists (shared) and sets type 402, form 4.  With views, each
  // per-view list must be indexed from 1 with one element per view; the
  // views and the displayed entities (null for none) must be indexed from
  // 1.  Otherwise Standard_DimensionMismatch, the entity unchanged.
  Standard_EXPORT void Init(const Handle(IGESDraw_HArray1OfViewKindEntity)&  theViews,
                            const Handle(TColStd_HArray1OfInteger)&          theLineFonts,
                            const Handle(IGESBasic_HArray1OfLineFontEntity)& theLineDefinitions,
                            const Handle(TColStd_HArray1OfInteger)&          theColorValues,
                            const Handle(IGESGraph_HArray1OfColor)&          theColorDefinitions,
                            const Handle(TColStd_HArray1OfInteger)&          theLineWeights,
                            const Handle(IGESData_HArray1OfIGESEntity)&      theDisplayed);

  // Replaces the displayed entities only (null empties them).
  Standard_EXPORT void InitImplied(const Handle(IGESData_HArray1OfIGESEntity)& theDisplayed);

  Standard_EXPORT Standard_Boolean                IsSingle() const override;
  Standard_EXPORT Standard_Integer                NbViews() const override;
  Standard_EXPORT Handle(IGESData_ViewKindEntity) ViewItem(const Standard_Integer theIndex) const override;

  Standard_EXPORT Standard_Integer               LineFontValue(const Standard_Integer theIndex) const;
  Standard_EXPORT Standard_Boolean               IsFontDefinition(const Standard_Integer theIndex) const;
  Standard_EXPORT Handle(IGESData_LineFontEntity) FontDefinition(const Standard_Integer theIndex) const;
  Standard_EXPORT Standard_Integer               ColorValue(const Standard_Integer theIndex) const;
  Standard_EXPORT Standard_Boolean               IsColorDefinition(const Standard_Integer theIndex) const;
  Standard_EXPORT Handle(IGESGraph_Color)        ColorDefinition(const Standard_Integer theIndex) const;
  Standard_EXPORT Standard_Integer               LineWeightItem(const Standard_Integer theIndex) const;

  Standard_EXPORT Standard_Integer            NbDisplayedEntities() const;
  Standard_EXPORT Handle(IGESData_IGESEntity) DisplayedEntity(const Standard_Integer theIndex) const;

  DEFINE_STANDARD_RTTI(IGESDraw_ViewsVisibleWithAttr)

private:
  friend class IGESDraw_ToolViewsVisibleWithAttr;

  Handle(IGESDraw_HArray1OfViewKindEntity)  myViews;
  Handle(TColStd_HArray1OfInteger)          myLineFonts;
  Handle(IGESBasic_HArray1OfLineFontEntity) myLineDefinitions;
  Handle(TColStd_HArray1OfInteger)          myColorValues;
  Handle(IGESGraph_HArray1OfColor)          myColorDefinitions;
  Handle(TColStd_HArray1OfInteger)          myLineWeights;
  Handle(IGESData_HArray1OfIGESEntity)      myDisplayed;
};

#endif

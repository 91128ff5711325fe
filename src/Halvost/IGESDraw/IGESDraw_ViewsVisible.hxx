// Views visible associativity (type 402, form 3): the views in which a set
// of entities is displayed.  Each displayed entity names this associativity
// as the view of its directory entry; the list of displayed entities is a
// back-pointer list held as implied references (not shared, re-attached
// after a copy, released on deletion).  Both lists are indexed from 1 and
// absent when empty.
#ifndef IGESDraw_ViewsVisible_HeaderFile
#define IGESDraw_ViewsVisible_HeaderFile

#include <IGESData_HArray1OfIGESEntity.hxx>
#include <IGESData_ViewKindEntity.hxx>
#include <IGESDraw_HArray1OfViewKindEntity.hxx>

DEFINE_STANDARD_HANDLE(IGESDraw_ViewsVisible, IGESData_ViewKindEntity)

class IGESDraw_ViewsVisible : public IGESData_ViewKindEntity
{
public:
  Standard_EXPORT IGESDraw_ViewsVisible();

  // Stores both lists (shared; null for none) and sets type 402, form 3.
  // Standard_DimensionMismatch for a list not indexed from 1, the entity
  // unchanged.
  Standard_EXPORT void Init(const Handle(IGESDraw_HArray1OfViewKindEntity)& theViews,
                            const Handle(IGESData_HArray1OfIGESEntity)&     theDisplayed);

  // Replaces the displayed entities only (null empties them).
  Standard_EXPORT void InitImplied(const Handle(IGESData_HArray1OfIGESEntity)& theDisplayed);

  Standard_EXPORT Standard_Boolean                IsSingle() const override;
  Standard_EXPORT Standard_Integer                NbViews() const override;
  Standard_EXPORT Handle(IGESData_ViewKindEntity) ViewItem(const Standard_Integer theIndex) const override;

  Standard_EXPORT Standard_Integer            NbDisplayedEntities() const;
  Standard_EXPORT Handle(IGESData_IGESEntity) DisplayedEntity(const Standard_Integer theIndex) const;

  DEFINE_STANDARD_RTTI(IGESDraw_ViewsVisible)

private:
  friend class IGESDraw_ToolViewsVisible;

  Handle(IGESDraw_HArray1OfViewKindEntity) myViews;
  Handle(IGESData_HArray1OfIGESEntity)     myDisplayed;
};

#endif

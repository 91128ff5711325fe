// Label display associativity (type 402, form 5): view by view, where the
// label of an entity is shown: the view, the text location (model
// coordinates), the leader arrow, the label level and the entity whose
// label it is.  Other entities name it in the label-display field of their
// directory entry.  The five lists are parallel, indexed from 1; an entity
// without labels (read from a record whose count was refused) has no lists.
#ifndef IGESDraw_LabelDisplay_HeaderFile
#define IGESDraw_LabelDisplay_HeaderFile

#include <IGESData_HArray1OfIGESEntity.hxx>
#include <IGESData_LabelDisplayEntity.hxx>
#include <IGESDimen_HArray1OfLeaderArrow.hxx>
#include <IGESDraw_HArray1OfViewKindEntity.hxx>
#include <TColStd_HArray1OfInteger.hxx>
#include <TColgp_HArray1OfXYZ.hxx>
#include <gp_Pnt.hxx>

DEFINE_STANDARD_HANDLE(IGESDraw_LabelDisplay, IGESData_LabelDisplayEntity)

class IGESDraw_LabelDisplay : public IGESData_LabelDisplayEntity
{
public:
  Standard_EXPORT IGESDraw_LabelDisplay();

  // Stores the five lists (shared) and sets type 402, form 5.  Every list
  // is required, indexed from 1 with the length of the views; otherwise
  // Standard_DimensionMismatch, the entity unchanged.
  Standard_EXPORT void Init(const Handle(IGESDraw_HArray1OfViewKindEntity)& theViews,
                            const Handle(TColgp_HArray1OfXYZ)&              theTextLocations,
                            const Handle(IGESDimen_HArray1OfLeaderArrow)&   theLeaders,
                            const Handle(TColStd_HArray1OfInteger)&         theLevels,
                            const Handle(IGESData_HArray1OfIGESEntity)&     theDisplayed);

  // 0 without lists.
  Standard_EXPORT Standard_Integer NbLabels() const;
  // Label theIndex, 1..NbLabels() (else Standard_OutOfRange).
  Standard_EXPORT Handle(IGESData_ViewKindEntity) ViewItem(const Standard_Integer theIndex) const;
  Standard_EXPORT gp_Pnt                          TextLocation(const Standard_Integer theIndex) const;
  Standard_EXPORT Handle(IGESDimen_LeaderArrow)   LeaderEntity(const Standard_Integer theIndex) const;
  Standard_EXPORT Standard_Integer                LabelLevel(const Standard_Integer theIndex) const;
  Standard_EXPORT Handle(IGESData_IGESEntity)     DisplayedEntity(const Standard_Integer theIndex) const;

  // The text location of label theIndex in the coordinates of its view (a
  // view or a perspective view); the origin for any other view kind.  The
  // entity's own transformation plays no part.
  Standard_EXPORT gp_Pnt TransformedTextLocation(const Standard_Integer theIndex) const;

  DEFINE_STANDARD_RTTI(IGESDraw_LabelDisplay)

private:
  friend class IGESDraw_ToolLabelDisplay;

  Handle(IGESDraw_HArray1OfViewKindEntity) myViews;
  Handle(TColgp_HArray1OfXYZ)              myTextLocations;
  Handle(IGESDimen_HArray1OfLeaderArrow)   myLeaders;
  Handle(TColStd_HArray1OfInteger)         myLevels;
  Handle(IGESData_HArray1OfIGESEntity)     myDisplayed;
};

#endif

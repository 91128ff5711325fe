// Drawing (type 404, form 0): the views of a drawing, each placed at its
// origin in drawing space, and the annotations drawn on the sheet itself.
// A view is any entity of the view kind (a view, a perspective view, a
// views-visible associativity); the view list may hold null views.  The
// lists are indexed from 1 and shared with the caller; a drawing without
// views or annotations has no such list.
#ifndef IGESDraw_Drawing_HeaderFile
#define IGESDraw_Drawing_HeaderFile

#include <IGESData_HArray1OfIGESEntity.hxx>
#include <IGESData_IGESEntity.hxx>
#include <IGESDraw_HArray1OfViewKindEntity.hxx>
#include <TColStd_HArray1OfReal.hxx>
#include <TColgp_HArray1OfXY.hxx>
#include <gp_Pnt2d.hxx>
#include <gp_XY.hxx>
#include <gp_XYZ.hxx>

DEFINE_STANDARD_HANDLE(IGESDraw_Drawing, IGESData_IGESEntity)

class IGESDraw_Drawing : public IGESData_IGESEntity
{
public:
  Standard_EXPORT IGESDraw_Drawing();

  // Stores the lists (null views: no view, the other per-view lists not
  // looked at; null annotations: none); sets type 404, form 0.  With
  // views, views and origins indexed from 1 and of one length; annotations indexed from 1.  Else
  // Standard_DimensionMismatch, the entity unchanged.
  Standard_EXPORT void Init(const Handle(IGESDraw_HArray1OfViewKindEntity)& theViews,
                            const Handle(TColgp_HArray1OfXY)&               theOrigins,
                            const Handle(IGESData_HArray1OfIGESEntity)&     theAnnotations);

  // 0 without a view list.
  Standard_EXPORT Standard_Integer                NbViews() const;
  // View theIndex, 1 to NbViews() (may be null).
  Standard_EXPORT Handle(IGESData_ViewKindEntity) ViewItem(const Standard_Integer theIndex) const;
  Standard_EXPORT gp_Pnt2d                        ViewOrigin(const Standard_Integer theIndex) const;
  // 0 without an annotation list.
  Standard_EXPORT Standard_Integer            NbAnnotations() const;
  Standard_EXPORT Handle(IGESData_IGESEntity) Annotation(const Standard_Integer theIndex) const;

  // The point (X, Y) of theViewPoint, in the coordinates of view theIndex,
  // in drawing space: scaled by the view's scale factor
  // and moved to its origin.  A view that is not a view or a perspective
  // view, or a null view, has scale 0: the result is the origin.
  Standard_EXPORT gp_XY ViewToDrawing(const Standard_Integer theIndex, const gp_XYZ& theViewPoint) const;

  // The unit of the single drawing units property (metres); false and 0
  // without one or with several.
  Standard_EXPORT Standard_Boolean DrawingUnit(Standard_Real& theValue) const;
  // The size of the single drawing size property; false and 0, 0 without
  // one or with several.
  Standard_EXPORT Standard_Boolean DrawingSize(Standard_Real& theX, Standard_Real& theY) const;

  DEFINE_STANDARD_RTTI(IGESDraw_Drawing)

private:
  friend class IGESDraw_ToolDrawing;

  Handle(IGESDraw_HArray1OfViewKindEntity) myViews;
  Handle(TColgp_HArray1OfXY)               myOrigins;
  Handle(IGESData_HArray1OfIGESEntity)     myAnnotations;
};

#endif

// Drawing with rotation (type 404, form 1): a drawing whose views are also
// turned in drawing space, each by its orientation angle (radians).  The
// lists are indexed from 1 and shared with the caller; a drawing without
// views or annotations has no such list.
#ifndef IGESDraw_DrawingWithRotation_HeaderFile
#define IGESDraw_DrawingWithRotation_HeaderFile

#include <IGESData_HArray1OfIGESEntity.hxx>
#include <IGESData_IGESEntity.hxx>
#include <IGESDraw_HArray1OfViewKindEntity.hxx>
#include <TColStd_HArray1OfReal.hxx>
#include <TColgp_HArray1OfXY.hxx>
#include <gp_Pnt2d.hxx>
#include <gp_XY.hxx>
#include <gp_XYZ.hxx>

DEFINE_STANDARD_HANDLE(IGESDraw_DrawingWithRotation, IGESData_IGESEntity)

class IGESDraw_DrawingWithRotation : public IGESData_IGESEntity
{
public:
  Standard_EXPORT IGESDraw_DrawingWithRotation();

  // Stores the lists (null views: no view, the other per-view lists not
  // looked at; null annotations: none); sets type 404, form 1.  With
  // views, views, origins and angles indexed from 1 and of one
  // length; annotations indexed from 1.  Else
  // Standard_DimensionMismatch, the entity unchanged.
  Standard_EXPORT void Init(const Handle(IGESDraw_HArray1OfViewKindEntity)& theViews,
                            const Handle(TColgp_HArray1OfXY)&               theOrigins,
                            const Handle(TColStd_HArray1OfReal)&            theAngles,
                            const Handle(IGESData_HArray1OfIGESEntity)&     theAnnotations);

  // 0 without a view list.
  Standard_EXPORT Standard_Integer                NbViews() const;
  // View theIndex, 1 to NbViews() (may be null).
  Standard_EXPORT Handle(IGESData_ViewKindEntity) ViewItem(const Standard_Integer theIndex) const;
  Standard_EXPORT gp_Pnt2d                        ViewOrigin(const Standard_Integer theIndex) const;
  // Angle theIndex, 1 to NbViews().
  Standard_EXPORT Standard_Real OrientationAngle(const Standard_Integer theIndex) const;

  // 0 without an annotation list.
  Standard_EXPORT Standard_Integer            NbAnnotations() const;
  Standard_EXPORT Handle(IGESData_IGESEntity) Annotation(const Standard_Integer theIndex) const;

  // The point (X, Y) of theViewPoint, in the coordinates of view theIndex,
  // in drawing space: scaled by the view's scale factor, turned by its angle
  // and moved to its origin.  A view that is not a view or a perspective
  // view, or a null view, has scale 0: the result is the origin.
  Standard_EXPORT gp_XY ViewToDrawing(const Standard_Integer theIndex, const gp_XYZ& theViewPoint) const;

  // The unit of the single drawing units property (metres); false and 0
  // without one or with several.
  Standard_EXPORT Standard_Boolean DrawingUnit(Standard_Real& theValue) const;
  // The size of the single drawing size property; false and 0, 0 without
  // one or with several.
  Standard_EXPORT Standard_Boolean DrawingSize(Standard_Real& theX, Standard_Real& theY) const;

  DEFINE_STANDARD_RTTI(IGESDraw_DrawingWithRotation)

private:
  friend class IGESDraw_ToolDrawingWithRotation;

  Handle(IGESDraw_HArray1OfViewKindEntity) myViews;
  Handle(TColgp_HArray1OfXY)               myOrigins;
  Handle(TColStd_HArray1OfReal)            myAngles;
  Handle(IGESData_HArray1OfIGESEntity)     myAnnotations;
};

#endif

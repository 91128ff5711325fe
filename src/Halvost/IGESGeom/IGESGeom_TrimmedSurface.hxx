// Trimmed surface (type 144, form 0): a surface cut down by an outer contour
// and inner contours (holes), each a curve on that surface.  An outer
// boundary type of 0 takes the boundary of the surface's parameter domain
// as the outer boundary, 1 the outer contour.  Inner contours are indexed
// from 1; a null list means none.
#ifndef IGESGeom_TrimmedSurface_HeaderFile
#define IGESGeom_TrimmedSurface_HeaderFile

#include <IGESData_IGESEntity.hxx>
#include <IGESGeom_CurveOnSurface.hxx>
#include <IGESGeom_HArray1OfCurveOnSurface.hxx>

DEFINE_STANDARD_HANDLE(IGESGeom_TrimmedSurface, IGESData_IGESEntity)

class IGESGeom_TrimmedSurface : public IGESData_IGESEntity
{
public:
  Standard_EXPORT IGESGeom_TrimmedSurface();

  // Raises Standard_DimensionMismatch "IGESGeom_TrimmedSurface : Init" when
  // the inner list does not start at 1 (nothing stored); the outer contour
  // and the list may be null.  Sets type 144, form 0.
  Standard_EXPORT void Init(const Handle(IGESData_IGESEntity)&              theSurface,
                            const Standard_Integer                          theOuterType,
                            const Handle(IGESGeom_CurveOnSurface)&          theOuter,
                            const Handle(IGESGeom_HArray1OfCurveOnSurface)& theInner);

  const Handle(IGESData_IGESEntity)&     Surface() const noexcept { return mySurface; }
  Standard_Integer                       OuterBoundaryType() const noexcept { return myOuterType; }
  Standard_Boolean                       HasOuterContour() const noexcept { return !myOuter.IsNull(); }
  const Handle(IGESGeom_CurveOnSurface)& OuterContour() const noexcept { return myOuter; }
  Standard_Integer NbInnerContours() const noexcept { return myInner.IsNull() ? 0 : myInner->Length(); }
  // Standard_OutOfRange outside 1..NbInnerContours().
  Standard_EXPORT Handle(IGESGeom_CurveOnSurface) InnerContour(const Standard_Integer theIndex) const;

  DEFINE_STANDARD_RTTI(IGESGeom_TrimmedSurface)

private:
  Handle(IGESData_IGESEntity)              mySurface;
  Standard_Integer                         myOuterType;
  Handle(IGESGeom_CurveOnSurface)          myOuter;
  Handle(IGESGeom_HArray1OfCurveOnSurface) myInner;
};

#endif

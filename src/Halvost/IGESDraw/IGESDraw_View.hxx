// Orthographic view (type 410, form 0): a view number, a scale factor and
// up to six planes bounding the view volume (each may be absent).  The
// view's own transformation matrix carries model space into view space.
#ifndef IGESDraw_View_HeaderFile
#define IGESDraw_View_HeaderFile

#include <IGESData_TransfEntity.hxx>
#include <IGESData_ViewKindEntity.hxx>
#include <IGESGeom_Plane.hxx>
#include <gp_XYZ.hxx>

DEFINE_STANDARD_HANDLE(IGESDraw_View, IGESData_ViewKindEntity)

class IGESDraw_View : public IGESData_ViewKindEntity
{
public:
  Standard_EXPORT IGESDraw_View();

  // Stores the values (null planes allowed); sets type 410, form 0.
  Standard_EXPORT void Init(const Standard_Integer        theViewNum,
                            const Standard_Real           theScale,
                            const Handle(IGESGeom_Plane)& theLeft,
                            const Handle(IGESGeom_Plane)& theTop,
                            const Handle(IGESGeom_Plane)& theRight,
                            const Handle(IGESGeom_Plane)& theBottom,
                            const Handle(IGESGeom_Plane)& theBack,
                            const Handle(IGESGeom_Plane)& theFront);

  Standard_EXPORT Standard_Boolean                IsSingle() const override;
  Standard_EXPORT Standard_Integer                NbViews() const override;
  // The view itself, whatever theNum.
  Standard_EXPORT Handle(IGESData_ViewKindEntity) ViewItem(const Standard_Integer theNum) const override;

  Standard_Integer       ViewNumber() const noexcept { return myViewNumber; }
  Standard_Real          ScaleFactor() const noexcept { return myScaleFactor; }
  Standard_Boolean       HasLeftPlane() const noexcept { return !myLeft.IsNull(); }
  Standard_Boolean       HasTopPlane() const noexcept { return !myTop.IsNull(); }
  Standard_Boolean       HasRightPlane() const noexcept { return !myRight.IsNull(); }
  Standard_Boolean       HasBottomPlane() const noexcept { return !myBottom.IsNull(); }
  Standard_Boolean       HasBackPlane() const noexcept { return !myBack.IsNull(); }
  Standard_Boolean       HasFrontPlane() const noexcept { return !myFront.IsNull(); }
  Handle(IGESGeom_Plane) LeftPlane() const { return myLeft; }
  Handle(IGESGeom_Plane) TopPlane() const { return myTop; }
  Handle(IGESGeom_Plane) RightPlane() const { return myRight; }
  Handle(IGESGeom_Plane) BottomPlane() const { return myBottom; }
  Handle(IGESGeom_Plane) BackPlane() const { return myBack; }
  Handle(IGESGeom_Plane) FrontPlane() const { return myFront; }

  // The transformation matrix of the directory entry, null when none.
  Standard_EXPORT Handle(IGESData_TransfEntity) ViewMatrix() const;
  // theCoords moved as a point by the view's location (unchanged without
  // a transformation matrix).
  Standard_EXPORT gp_XYZ ModelToView(const gp_XYZ& theCoords) const;

  DEFINE_STANDARD_RTTI(IGESDraw_View)

private:
  Standard_Integer       myViewNumber;
  Standard_Real          myScaleFactor;
  Handle(IGESGeom_Plane) myLeft;
  Handle(IGESGeom_Plane) myTop;
  Handle(IGESGeom_Plane) myRight;
  Handle(IGESGeom_Plane) myBottom;
  Handle(IGESGeom_Plane) myBack;
  Handle(IGESGeom_Plane) myFront;
};

#endif

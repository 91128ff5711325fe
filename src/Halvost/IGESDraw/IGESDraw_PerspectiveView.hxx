// Perspective view (type 410, form 1): a view number, a scale factor, the
// projection (view plane normal, reference point, centre of projection, up
// vector, view plane distance), the clipping window given by its top-left
// and bottom-right corners, and depth clipping (0 none, 1 back plane, 2
// front plane, 3 both) with the distances of the two clipping planes.
// The values are stored as given; the Tool checks their ranges.
#ifndef IGESDraw_PerspectiveView_HeaderFile
#define IGESDraw_PerspectiveView_HeaderFile

#include <IGESData_TransfEntity.hxx>
#include <IGESData_ViewKindEntity.hxx>
#include <gp_Pnt.hxx>
#include <gp_Pnt2d.hxx>
#include <gp_Vec.hxx>
#include <gp_XY.hxx>
#include <gp_XYZ.hxx>

DEFINE_STANDARD_HANDLE(IGESDraw_PerspectiveView, IGESData_ViewKindEntity)

class IGESDraw_PerspectiveView : public IGESData_ViewKindEntity
{
public:
  Standard_EXPORT IGESDraw_PerspectiveView();

  // Stores the values; sets type 410, form 1.
  Standard_EXPORT void Init(const Standard_Integer theViewNum,
                            const Standard_Real    theScale,
                            const gp_XYZ&          theViewNormal,
                            const gp_XYZ&          theViewRefPoint,
                            const gp_XYZ&          theCenterOfProjection,
                            const gp_XYZ&          theViewUp,
                            const Standard_Real    theViewPlaneDistance,
                            const gp_XY&           theTopLeft,
                            const gp_XY&           theBottomRight,
                            const Standard_Integer theDepthClip,
                            const Standard_Real    theBackPlaneDistance,
                            const Standard_Real    theFrontPlaneDistance);

  Standard_EXPORT Standard_Boolean                IsSingle() const override;
  Standard_EXPORT Standard_Integer                NbViews() const override;
  // The view itself, whatever theNum.
  Standard_EXPORT Handle(IGESData_ViewKindEntity) ViewItem(const Standard_Integer theNum) const override;

  Standard_Integer ViewNumber() const noexcept { return myViewNumber; }
  Standard_Real    ScaleFactor() const noexcept { return myScaleFactor; }
  gp_Vec           ViewNormalVector() const { return gp_Vec(myViewNormal); }
  gp_Pnt           ViewReferencePoint() const { return gp_Pnt(myViewRefPoint); }
  gp_Pnt           CenterOfProjection() const { return gp_Pnt(myCenterOfProjection); }
  gp_Vec           ViewUpVector() const { return gp_Vec(myViewUp); }
  Standard_Real    ViewPlaneDistance() const noexcept { return myViewPlaneDistance; }
  gp_Pnt2d         TopLeft() const { return gp_Pnt2d(myTopLeft); }
  gp_Pnt2d         BottomRight() const { return gp_Pnt2d(myBottomRight); }
  Standard_Integer DepthClip() const noexcept { return myDepthClip; }
  Standard_Real    BackPlaneDistance() const noexcept { return myBackPlaneDistance; }
  Standard_Real    FrontPlaneDistance() const noexcept { return myFrontPlaneDistance; }

  // The transformation matrix of the directory entry, null when none.
  Standard_EXPORT Handle(IGESData_TransfEntity) ViewMatrix() const;
  // theCoords moved as a point by the view's location (unchanged without
  // a transformation matrix).
  Standard_EXPORT gp_XYZ ModelToView(const gp_XYZ& theCoords) const;

  DEFINE_STANDARD_RTTI(IGESDraw_PerspectiveView)

private:
  Standard_Integer myViewNumber;
  Standard_Real    myScaleFactor;
  gp_XYZ           myViewNormal;
  gp_XYZ           myViewRefPoint;
  gp_XYZ           myCenterOfProjection;
  gp_XYZ           myViewUp;
  Standard_Real    myViewPlaneDistance;
  gp_XY            myTopLeft;
  gp_XY            myBottomRight;
  Standard_Integer myDepthClip;
  Standard_Real    myBackPlaneDistance;
  Standard_Real    myFrontPlaneDistance;
};

#endif

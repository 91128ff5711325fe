#include <IGESDraw_PerspectiveView.hxx>

#include <IGESGeom_ToolHelpers.hxx>

IMPLEMENT_STANDARD_RTTI(IGESDraw_PerspectiveView, IGESData_ViewKindEntity)

IGESDraw_PerspectiveView::IGESDraw_PerspectiveView()
    : myViewNumber(0),
      myScaleFactor(0.0),
      myViewNormal(0.0, 0.0, 0.0),
      myViewRefPoint(0.0, 0.0, 0.0),
      myCenterOfProjection(0.0, 0.0, 0.0),
      myViewUp(0.0, 0.0, 0.0),
      myViewPlaneDistance(0.0),
      myTopLeft(0.0, 0.0),
      myBottomRight(0.0, 0.0),
      myDepthClip(0),
      myBackPlaneDistance(0.0),
      myFrontPlaneDistance(0.0)
{
}

void IGESDraw_PerspectiveView::Init(const Standard_Integer theViewNum,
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
                                    const Standard_Real    theFrontPlaneDistance)
{
  myViewNumber         = theViewNum;
  myScaleFactor        = theScale;
  myViewNormal         = theViewNormal;
  myViewRefPoint       = theViewRefPoint;
  myCenterOfProjection = theCenterOfProjection;
  myViewUp             = theViewUp;
  myViewPlaneDistance  = theViewPlaneDistance;
  myTopLeft            = theTopLeft;
  myBottomRight        = theBottomRight;
  myDepthClip          = theDepthClip;
  myBackPlaneDistance  = theBackPlaneDistance;
  myFrontPlaneDistance = theFrontPlaneDistance;
  InitTypeAndForm(410, 1);
}

Standard_Boolean IGESDraw_PerspectiveView::IsSingle() const { return Standard_True; }

Standard_Integer IGESDraw_PerspectiveView::NbViews() const { return 1; }

Handle(IGESData_ViewKindEntity) IGESDraw_PerspectiveView::ViewItem(const Standard_Integer) const
{
  return Handle(IGESData_ViewKindEntity)(const_cast<IGESDraw_PerspectiveView*>(this));
}

Handle(IGESData_TransfEntity) IGESDraw_PerspectiveView::ViewMatrix() const { return Transf(); }

gp_XYZ IGESDraw_PerspectiveView::ModelToView(const gp_XYZ& theCoords) const
{
  return IGESGeom_ToolHelpers::TransformedPoint(*this, theCoords);
}

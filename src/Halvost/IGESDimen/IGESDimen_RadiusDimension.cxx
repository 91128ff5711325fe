/*
 * Holds a radius dimension whose parts arrive together through Init, and works out the arc centre
 * in space on demand from the stored 2D centre.
 */
#include <IGESDimen_RadiusDimension.hxx>

#include <IGESDimen_ToolSupport.hxx>

IMPLEMENT_STANDARD_RTTI(IGESDimen_RadiusDimension, IGESData_IGESEntity)

IGESDimen_RadiusDimension::IGESDimen_RadiusDimension() : myCenter(0.0, 0.0) {}

void IGESDimen_RadiusDimension::Init(const Handle(IGESDimen_GeneralNote)& theNote,
                                     const Handle(IGESDimen_LeaderArrow)& theLeader,
                                     const gp_XY&                         theCenter,
                                     const Handle(IGESDimen_LeaderArrow)& theLeader2)
{
  myNote    = theNote;
  myLeader  = theLeader;
  myCenter  = theCenter;
  myLeader2 = theLeader2;
  InitTypeAndForm(222, theLeader2.IsNull() ? FormNumber() : 1);
}

void IGESDimen_RadiusDimension::InitForm(const Standard_Integer theForm) { InitTypeAndForm(222, theForm); }

gp_Pnt IGESDimen_RadiusDimension::TransformedCenter() const
{
  // The stored centre has no Z, so the first leader lends its depth: centre (3, 4) with a leader
  // at depth 5 gives (3, 4, 5) before the transformation.
  const Standard_Real aZ = myLeader.IsNull() ? 0.0 : myLeader->ZDepth();
  return gp_Pnt(IGESDimen_ToolSupport::Transformed(*this, gp_XYZ(myCenter.X(), myCenter.Y(), aZ)));
}

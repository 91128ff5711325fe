/*
 * Fills the diameter dimension and works out where its centre lies once the entity's location is
 * applied.
 */
#include <IGESDimen_DiameterDimension.hxx>

#include <IGESDimen_ToolSupport.hxx>

IMPLEMENT_STANDARD_RTTI(IGESDimen_DiameterDimension, IGESData_IGESEntity)

IGESDimen_DiameterDimension::IGESDimen_DiameterDimension() : myCenter(0.0, 0.0) {}

void IGESDimen_DiameterDimension::Init(const Handle(IGESDimen_GeneralNote)& theNote,
                                       const Handle(IGESDimen_LeaderArrow)& theFirstLeader,
                                       const Handle(IGESDimen_LeaderArrow)& theSecondLeader,
                                       const gp_XY&                         theCenter)
{
  myNote         = theNote;
  myFirstLeader  = theFirstLeader;
  mySecondLeader = theSecondLeader;
  myCenter       = theCenter;
  InitTypeAndForm(206, 0);
}

gp_Pnt2d IGESDimen_DiameterDimension::TransformedCenter() const
{
  // The stored centre has no depth, so it enters the 3D transformation at Z 0.
  const gp_XYZ aP = IGESDimen_ToolSupport::Transformed(*this, gp_XYZ(myCenter.X(), myCenter.Y(), 0.0));
  // Only the depth is lost: a moved centre of (5, 7, 2) gives (5, 7).
  return gp_Pnt2d(aP.X(), aP.Y());
}

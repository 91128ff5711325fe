/*
 * Copies a face's surface, location, tolerance and orientable flag into a new TShape that shares
 * the surface handle.
 */
#include <BRep_TFace.hxx>

IMPLEMENT_STANDARD_RTTI(BRep_TFace, TopoDS_TFace)

Handle(TopoDS_TShape) BRep_TFace::EmptyCopy() const
{
  Handle(BRep_TFace) aF        = new BRep_TFace();
  aF->mySurface                = mySurface;
  aF->myLocation               = myLocation;
  aF->myTolerance              = myTolerance;
  aF->Orientable(Orientable());
  return aF;
}

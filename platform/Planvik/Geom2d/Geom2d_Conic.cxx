/*
 * Holds the behaviour conics share: reversal by flipping the Y direction of myPos, with centre and
 * X direction kept, and unlimited continuity.
 */
#include <Geom2d_Conic.hxx>

IMPLEMENT_STANDARD_RTTI(Geom2d_Conic, Geom2d_Curve)

void Geom2d_Conic::Reverse()
{
  myPos = gp_Ax22d(myPos.Location(), myPos.XDirection(), myPos.YDirection().Reversed());
}

GeomAbs_Shape Geom2d_Conic::Continuity() const
{
  return GeomAbs_CN;
}

Standard_Boolean Geom2d_Conic::IsCN(const Standard_Integer) const
{
  return Standard_True;
}

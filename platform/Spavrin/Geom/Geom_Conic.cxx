/*
 * Gives conics their shared reversal and continuity answers, using only the frame myPos.
 */
#include <Geom_Conic.hxx>

IMPLEMENT_STANDARD_RTTI(Geom_Conic, Geom_Curve)

void Geom_Conic::Reverse()
{
  // A copy, so myPos stays intact until its location and X direction are reused.
  gp_Dir aN = myPos.Direction();
  aN.Reverse();
  myPos = gp_Ax2(myPos.Location(), aN, myPos.XDirection());
}

GeomAbs_Shape Geom_Conic::Continuity() const
{
  return GeomAbs_CN;
}

Standard_Boolean Geom_Conic::IsCN(const Standard_Integer) const
{
  return Standard_True;
}

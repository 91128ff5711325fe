/*
 * Measures between points of any concrete kind through their Pnt(), so theOther must not be null.
 */
#include <Geom_Point.hxx>

IMPLEMENT_STANDARD_RTTI(Geom_Point, Geom_Geometry)

Standard_Real Geom_Point::Distance(const Handle(Geom_Point)& theOther) const
{
  return Pnt().Distance(theOther->Pnt());
}

Standard_Real Geom_Point::SquareDistance(const Handle(Geom_Point)& theOther) const
{
  return Pnt().SquareDistance(theOther->Pnt());
}

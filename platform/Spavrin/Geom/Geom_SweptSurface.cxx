/*
 * Forwards the continuity query to the basis curve, which must already be set.
 */
#include <Geom_SweptSurface.hxx>

IMPLEMENT_STANDARD_RTTI(Geom_SweptSurface, Geom_Surface)

GeomAbs_Shape Geom_SweptSurface::Continuity() const
{
  return myBasis->Continuity();
}

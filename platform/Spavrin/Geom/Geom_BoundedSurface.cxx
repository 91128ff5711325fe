/*
 * Supplies the run-time type definitions that register Geom_BoundedSurface under Geom_Surface.
 */
#include <Geom_BoundedSurface.hxx>

IMPLEMENT_STANDARD_RTTI(Geom_BoundedSurface, Geom_Surface)

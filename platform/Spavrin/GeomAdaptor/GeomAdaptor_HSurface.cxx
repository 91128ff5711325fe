/*
 * Defines the run-time type information of GeomAdaptor_HSurface under Adaptor3d_HSurface.
 */
#include <GeomAdaptor_HSurface.hxx>

IMPLEMENT_STANDARD_RTTI(GeomAdaptor_HSurface, Adaptor3d_HSurface)

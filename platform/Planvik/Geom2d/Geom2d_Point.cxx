/*
 * Supplies the run-time type information declared by Geom2d_Point.
 */
#include <Geom2d_Point.hxx>

IMPLEMENT_STANDARD_RTTI(Geom2d_Point, Geom2d_Geometry)

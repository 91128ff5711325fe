/*
 * Registers the bounded curve under Geom2d_Curve for run-time type queries.
 */
#include <Geom2d_BoundedCurve.hxx>

IMPLEMENT_STANDARD_RTTI(Geom2d_BoundedCurve, Geom2d_Curve)

/*
 * Supplies the run-time type definitions that register Geom_BoundedCurve under Geom_Curve.
 */
#include <Geom_BoundedCurve.hxx>

IMPLEMENT_STANDARD_RTTI(Geom_BoundedCurve, Geom_Curve)

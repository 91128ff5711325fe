/*
 * Defines the run-time type information of GeomAdaptor_HCurve under Adaptor3d_HCurve.
 */
#include <GeomAdaptor_HCurve.hxx>

IMPLEMENT_STANDARD_RTTI(GeomAdaptor_HCurve, Adaptor3d_HCurve)

/*
 * Supplies the run-time type information of the handle-managed curve adaptor.
 */
#include <Geom2dAdaptor_HCurve.hxx>

IMPLEMENT_STANDARD_RTTI(Geom2dAdaptor_HCurve, Adaptor2d_HCurve2d)

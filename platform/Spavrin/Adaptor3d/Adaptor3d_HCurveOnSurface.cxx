#include <Adaptor3d_HCurveOnSurface.hxx>

IMPLEMENT_STANDARD_RTTI(Adaptor3d_HCurveOnSurface, Adaptor3d_HCurve)

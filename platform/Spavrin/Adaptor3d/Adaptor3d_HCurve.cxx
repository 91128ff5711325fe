#include <Adaptor3d_HCurve.hxx>

#include <Geom_BSplineCurve.hxx>
#include <Geom_BezierCurve.hxx>

IMPLEMENT_STANDARD_RTTI(Adaptor3d_HCurve, MMgt_TShared)

Handle(Geom_BezierCurve) Adaptor3d_HCurve::Bezier() const
{
  return Curve().Bezier();
}

Handle(Geom_BSplineCurve) Adaptor3d_HCurve::BSpline() const
{
  return Curve().BSpline();
}

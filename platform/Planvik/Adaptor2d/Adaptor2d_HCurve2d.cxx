/*
 * Forwards the two spline accessors to the held adaptor, outside the header because that only
 * forward-declares their curve classes.
 */
#include <Adaptor2d_HCurve2d.hxx>

#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_BezierCurve.hxx>

IMPLEMENT_STANDARD_RTTI(Adaptor2d_HCurve2d, MMgt_TShared)

Handle(Geom2d_BSplineCurve) Adaptor2d_HCurve2d::BSpline() const
{
  return Curve2d().BSpline();
}

Handle(Geom2d_BezierCurve) Adaptor2d_HCurve2d::Bezier() const
{
  return Curve2d().Bezier();
}

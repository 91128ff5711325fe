/*
 * Passes the requests for Bezier, B-spline and basis geometry on to the adaptor that the derived
 * class gives through Surface, and keeps no result between calls.
 */
#include <Adaptor3d_HSurface.hxx>

#include <Adaptor3d_HCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_BezierSurface.hxx>

IMPLEMENT_STANDARD_RTTI(Adaptor3d_HSurface, MMgt_TShared)

Handle(Geom_BezierSurface) Adaptor3d_HSurface::Bezier() const
{
  return Surface().Bezier();
}

Handle(Geom_BSplineSurface) Adaptor3d_HSurface::BSpline() const
{
  return Surface().BSpline();
}

Handle(Adaptor3d_HCurve) Adaptor3d_HSurface::BasisCurve() const
{
  return Surface().BasisCurve();
}

Handle(Adaptor3d_HSurface) Adaptor3d_HSurface::BasisSurface() const
{
  return Surface().BasisSurface();
}

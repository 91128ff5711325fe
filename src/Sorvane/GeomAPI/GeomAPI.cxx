/*
 * Converts curves to and from a plane's parameters by wrapping curve and plane in adaptors,
 * combining the two, and having MakeCurve rebuild a Geom curve from the combination.
 */
#include <GeomAPI.hxx>

#include <Adaptor3d_CurveOnSurface.hxx>
#include <Geom2dAdaptor.hxx>
#include <Geom2dAdaptor_HCurve.hxx>
#include <GeomAdaptor.hxx>
#include <GeomAdaptor_HCurve.hxx>
#include <GeomAdaptor_HSurface.hxx>
#include <Geom_Plane.hxx>
#include <ProjLib_ProjectedCurve.hxx>

Handle(Geom2d_Curve) GeomAPI::To2d(const Handle(Geom_Curve)& C, const gp_Pln& P)
{
  const Handle(Adaptor3d_HCurve)   aHC = new GeomAdaptor_HCurve(C);
  const Handle(Adaptor3d_HSurface) aHS = new GeomAdaptor_HSurface(Handle(Geom_Surface)(new Geom_Plane(P)));
  const ProjLib_ProjectedCurve     aProj(aHS, aHC);
  // This type names no curve kind that MakeCurve could rebuild, so the test comes before the
  // conversion and callers must check for a null handle.
  if (aProj.GetType() == GeomAbs_OtherCurve)
    return Handle(Geom2d_Curve)();
  return Geom2dAdaptor::MakeCurve(aProj);
}

Handle(Geom_Curve) GeomAPI::To3d(const Handle(Geom2d_Curve)& C, const gp_Pln& P)
{
  const Handle(Adaptor2d_HCurve2d) aHC = new Geom2dAdaptor_HCurve(C);
  const Handle(Adaptor3d_HSurface) aHS = new GeomAdaptor_HSurface(Handle(Geom_Surface)(new Geom_Plane(P)));
  const Adaptor3d_CurveOnSurface   aCOnS(aHC, aHS);
  return GeomAdaptor::MakeCurve(aCOnS);
}

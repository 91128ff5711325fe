// Static access to a surface adaptor held by handle, for generic
// algorithms: the forwarding functions of Adaptor3d_HSurface and the sample
// counts of the surface kinds.
//
// NbSamplesU(S, U1, U2) and NbSamplesV(S, V1, V2) give a count of samples
// for [U1, U2] (or [V1, V2]) by kind: a plane 2 in each direction;
// cylinders and cones 15 in U and 2 in V; spheres 15 and 15; tori 20 and
// 20; a Bezier surface 3 + its number of poles in the direction; a B-spline
// surface its number of knots times its degree in the direction (at least
// 4); surfaces of revolution 15 in U and their meridian's count in V, of
// extrusion their profile's count in U and 2 in V; 10 otherwise.  A count
// is scaled down by the part of the adaptor's range that the interval
// covers, to no fewer than 2 (3 for curved directions).
#ifndef Adaptor3d_HSurfaceTool_HeaderFile
#define Adaptor3d_HSurfaceTool_HeaderFile

#include <Adaptor3d_HCurve.hxx>
#include <Adaptor3d_HSurface.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_BezierSurface.hxx>

class Adaptor3d_HSurfaceTool
{
public:
  DEFINE_STANDARD_ALLOC

  typedef Handle(Adaptor3d_HSurface) HS;

  static Standard_Real    FirstUParameter(const HS& S) { return S->FirstUParameter(); }
  static Standard_Real    FirstVParameter(const HS& S) { return S->FirstVParameter(); }
  static Standard_Real    LastUParameter(const HS& S) { return S->LastUParameter(); }
  static Standard_Real    LastVParameter(const HS& S) { return S->LastVParameter(); }
  static Standard_Integer NbUIntervals(const HS& S, const GeomAbs_Shape Sh) { return S->NbUIntervals(Sh); }
  static Standard_Integer NbVIntervals(const HS& S, const GeomAbs_Shape Sh) { return S->NbVIntervals(Sh); }
  static void UIntervals(const HS& S, TColStd_Array1OfReal& T, const GeomAbs_Shape Sh) { S->UIntervals(T, Sh); }
  static void VIntervals(const HS& S, TColStd_Array1OfReal& T, const GeomAbs_Shape Sh) { S->VIntervals(T, Sh); }
  static HS   UTrim(const HS& S, const Standard_Real F, const Standard_Real L, const Standard_Real Tol)
  {
    return S->UTrim(F, L, Tol);
  }
  static HS VTrim(const HS& S, const Standard_Real F, const Standard_Real L, const Standard_Real Tol)
  {
    return S->VTrim(F, L, Tol);
  }
  static Standard_Boolean IsUClosed(const HS& S) { return S->IsUClosed(); }
  static Standard_Boolean IsVClosed(const HS& S) { return S->IsVClosed(); }
  static Standard_Boolean IsUPeriodic(const HS& S) { return S->IsUPeriodic(); }
  static Standard_Real    UPeriod(const HS& S) { return S->UPeriod(); }
  static Standard_Boolean IsVPeriodic(const HS& S) { return S->IsVPeriodic(); }
  static Standard_Real    VPeriod(const HS& S) { return S->VPeriod(); }
  static gp_Pnt           Value(const HS& S, const Standard_Real u, const Standard_Real v) { return S->Value(u, v); }
  static void D0(const HS& S, const Standard_Real u, const Standard_Real v, gp_Pnt& P) { S->D0(u, v, P); }
  static void D1(const HS& S, const Standard_Real u, const Standard_Real v, gp_Pnt& P, gp_Vec& D1u, gp_Vec& D1v)
  {
    S->D1(u, v, P, D1u, D1v);
  }
  static void D2(const HS& S, const Standard_Real u, const Standard_Real v, gp_Pnt& P, gp_Vec& D1U, gp_Vec& D1V,
                 gp_Vec& D2U, gp_Vec& D2V, gp_Vec& D2UV)
  {
    S->D2(u, v, P, D1U, D1V, D2U, D2V, D2UV);
  }
  static void D3(const HS& S, const Standard_Real u, const Standard_Real v, gp_Pnt& P, gp_Vec& D1U, gp_Vec& D1V,
                 gp_Vec& D2U, gp_Vec& D2V, gp_Vec& D2UV, gp_Vec& D3U, gp_Vec& D3V, gp_Vec& D3UUV, gp_Vec& D3UVV)
  {
    S->D3(u, v, P, D1U, D1V, D2U, D2V, D2UV, D3U, D3V, D3UUV, D3UVV);
  }
  static gp_Vec DN(const HS& S, const Standard_Real u, const Standard_Real v, const Standard_Integer Nu,
                   const Standard_Integer Nv)
  {
    return S->DN(u, v, Nu, Nv);
  }
  static Standard_Real       UResolution(const HS& S, const Standard_Real R3d) { return S->UResolution(R3d); }
  static Standard_Real       VResolution(const HS& S, const Standard_Real R3d) { return S->VResolution(R3d); }
  static GeomAbs_SurfaceType GetType(const HS& S) { return S->GetType(); }
  static gp_Pln              Plane(const HS& S) { return S->Plane(); }
  static gp_Cylinder         Cylinder(const HS& S) { return S->Cylinder(); }
  static gp_Cone             Cone(const HS& S) { return S->Cone(); }
  static gp_Torus            Torus(const HS& S) { return S->Torus(); }
  static gp_Sphere           Sphere(const HS& S) { return S->Sphere(); }
  static Handle(Geom_BezierSurface)  Bezier(const HS& S) { return S->Bezier(); }
  static Handle(Geom_BSplineSurface) BSpline(const HS& S) { return S->BSpline(); }
  static gp_Ax1                      AxeOfRevolution(const HS& S) { return S->AxeOfRevolution(); }
  static gp_Dir                      Direction(const HS& S) { return S->Direction(); }
  static Handle(Adaptor3d_HCurve)    BasisCurve(const HS& S) { return S->BasisCurve(); }
  static Handle(Adaptor3d_HSurface)  BasisSurface(const HS& S) { return S->BasisSurface(); }
  static Standard_Real               OffsetValue(const HS& S) { return S->OffsetValue(); }

  Standard_EXPORT static Standard_Integer NbSamplesU(const HS& S);
  Standard_EXPORT static Standard_Integer NbSamplesV(const HS& S);
  Standard_EXPORT static Standard_Integer NbSamplesU(const HS& S, const Standard_Real U1, const Standard_Real U2);
  Standard_EXPORT static Standard_Integer NbSamplesV(const HS& S, const Standard_Real V1, const Standard_Real V2);
};

#endif

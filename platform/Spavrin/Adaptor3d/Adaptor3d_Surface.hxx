// A parameterised surface of space seen through a common interface: the
// root of the surface adaptors.
//
// Virtual operations, in this order: FirstUParameter, LastUParameter,
// FirstVParameter, LastVParameter, UContinuity, VContinuity, NbUIntervals,
// NbVIntervals, UIntervals, VIntervals, UTrim, VTrim, IsUClosed, IsVClosed,
// IsUPeriodic, UPeriod, IsVPeriodic, VPeriod, Value, D0, D1, D2, D3, DN,
// UResolution, VResolution, GetType, Plane, Cylinder, Cone, Sphere, Torus,
// UDegree, NbUPoles, VDegree, NbVPoles, NbUKnots, NbVKnots, IsURational,
// IsVRational, Bezier, BSpline, AxeOfRevolution, Direction, BasisCurve,
// BasisSurface, OffsetValue, then the destructor.  Every one has a body
// here: GetType answers GeomAbs_OtherSurface, Value evaluates through D0,
// and the others raise Standard_NotImplemented unless a derived class
// answers them.
//
// NbUIntervals(S) is at least 1; UIntervals(T, S) writes NbUIntervals(S) + 1
// increasing bounds from T.Lower() on, both ends of the U range included
// (the same in V).  UTrim and VTrim give a new handle adaptor on the same
// surface bounded to [First, Last] in that direction, the other direction
// keeping its bounds, with the same parameterisation; the adaptor trimmed
// is not changed.  D2 gives, after the point, D1U, D1V, D2U, D2V, D2UV; D3
// then D3U, D3V, D3UUV, D3UVV.
#ifndef Adaptor3d_Surface_HeaderFile
#define Adaptor3d_Surface_HeaderFile

#include <GeomAbs_Shape.hxx>
#include <GeomAbs_SurfaceType.hxx>
#include <Standard_DefineAlloc.hxx>
#include <Standard_Handle.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <gp_Ax1.hxx>
#include <gp_Cone.hxx>
#include <gp_Cylinder.hxx>
#include <gp_Dir.hxx>
#include <gp_Pln.hxx>
#include <gp_Pnt.hxx>
#include <gp_Sphere.hxx>
#include <gp_Torus.hxx>
#include <gp_Vec.hxx>

class Adaptor3d_HCurve;
class Adaptor3d_HSurface;
class Geom_BezierSurface;
class Geom_BSplineSurface;
typedef Standard_Handle<Adaptor3d_HCurve>    Handle_Adaptor3d_HCurve;
typedef Standard_Handle<Adaptor3d_HSurface>  Handle_Adaptor3d_HSurface;
typedef Standard_Handle<Geom_BezierSurface>  Handle_Geom_BezierSurface;
typedef Standard_Handle<Geom_BSplineSurface> Handle_Geom_BSplineSurface;

class Adaptor3d_Surface
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT virtual Standard_Real    FirstUParameter() const;
  Standard_EXPORT virtual Standard_Real    LastUParameter() const;
  Standard_EXPORT virtual Standard_Real    FirstVParameter() const;
  Standard_EXPORT virtual Standard_Real    LastVParameter() const;
  Standard_EXPORT virtual GeomAbs_Shape    UContinuity() const;
  Standard_EXPORT virtual GeomAbs_Shape    VContinuity() const;
  Standard_EXPORT virtual Standard_Integer NbUIntervals(const GeomAbs_Shape S) const;
  Standard_EXPORT virtual Standard_Integer NbVIntervals(const GeomAbs_Shape S) const;
  Standard_EXPORT virtual void             UIntervals(TColStd_Array1OfReal& T, const GeomAbs_Shape S) const;
  Standard_EXPORT virtual void             VIntervals(TColStd_Array1OfReal& T, const GeomAbs_Shape S) const;
  Standard_EXPORT virtual Handle(Adaptor3d_HSurface) UTrim(const Standard_Real First, const Standard_Real Last,
                                                            const Standard_Real Tol) const;
  Standard_EXPORT virtual Handle(Adaptor3d_HSurface) VTrim(const Standard_Real First, const Standard_Real Last,
                                                            const Standard_Real Tol) const;
  Standard_EXPORT virtual Standard_Boolean IsUClosed() const;
  Standard_EXPORT virtual Standard_Boolean IsVClosed() const;
  Standard_EXPORT virtual Standard_Boolean IsUPeriodic() const;
  Standard_EXPORT virtual Standard_Real    UPeriod() const;
  Standard_EXPORT virtual Standard_Boolean IsVPeriodic() const;
  Standard_EXPORT virtual Standard_Real    VPeriod() const;
  Standard_EXPORT virtual gp_Pnt           Value(const Standard_Real U, const Standard_Real V) const;
  Standard_EXPORT virtual void             D0(const Standard_Real U, const Standard_Real V, gp_Pnt& P) const;
  Standard_EXPORT virtual void D1(const Standard_Real U, const Standard_Real V, gp_Pnt& P, gp_Vec& D1U,
                                  gp_Vec& D1V) const;
  Standard_EXPORT virtual void D2(const Standard_Real U, const Standard_Real V, gp_Pnt& P, gp_Vec& D1U,
                                  gp_Vec& D1V, gp_Vec& D2U, gp_Vec& D2V, gp_Vec& D2UV) const;
  Standard_EXPORT virtual void D3(const Standard_Real U, const Standard_Real V, gp_Pnt& P, gp_Vec& D1U,
                                  gp_Vec& D1V, gp_Vec& D2U, gp_Vec& D2V, gp_Vec& D2UV, gp_Vec& D3U,
                                  gp_Vec& D3V, gp_Vec& D3UUV, gp_Vec& D3UVV) const;
  // The derivative of orders (Nu, Nv), Nu + Nv >= 1.
  Standard_EXPORT virtual gp_Vec DN(const Standard_Real U, const Standard_Real V, const Standard_Integer Nu,
                                    const Standard_Integer Nv) const;
  // Parameter steps that move the point by at most R3d.
  Standard_EXPORT virtual Standard_Real       UResolution(const Standard_Real R3d) const;
  Standard_EXPORT virtual Standard_Real       VResolution(const Standard_Real R3d) const;
  Standard_EXPORT virtual GeomAbs_SurfaceType GetType() const;
  Standard_EXPORT virtual gp_Pln              Plane() const;
  Standard_EXPORT virtual gp_Cylinder         Cylinder() const;
  Standard_EXPORT virtual gp_Cone             Cone() const;
  Standard_EXPORT virtual gp_Sphere           Sphere() const;
  Standard_EXPORT virtual gp_Torus            Torus() const;
  Standard_EXPORT virtual Standard_Integer    UDegree() const;
  Standard_EXPORT virtual Standard_Integer    NbUPoles() const;
  Standard_EXPORT virtual Standard_Integer    VDegree() const;
  Standard_EXPORT virtual Standard_Integer    NbVPoles() const;
  Standard_EXPORT virtual Standard_Integer    NbUKnots() const;
  Standard_EXPORT virtual Standard_Integer    NbVKnots() const;
  Standard_EXPORT virtual Standard_Boolean    IsURational() const;
  Standard_EXPORT virtual Standard_Boolean    IsVRational() const;
  Standard_EXPORT virtual Handle(Geom_BezierSurface)  Bezier() const;
  Standard_EXPORT virtual Handle(Geom_BSplineSurface) BSpline() const;
  // Surfaces of revolution (GeomAbs_SurfaceOfRevolution).
  Standard_EXPORT virtual gp_Ax1 AxeOfRevolution() const;
  // Surfaces of linear extrusion (GeomAbs_SurfaceOfExtrusion).
  Standard_EXPORT virtual gp_Dir Direction() const;
  // The swept curve of both kinds of swept surfaces.
  Standard_EXPORT virtual Handle(Adaptor3d_HCurve) BasisCurve() const;
  // Offset surfaces (GeomAbs_OffsetSurface).
  Standard_EXPORT virtual Handle(Adaptor3d_HSurface) BasisSurface() const;
  Standard_EXPORT virtual Standard_Real              OffsetValue() const;
  Standard_EXPORT virtual ~Adaptor3d_Surface();
};

#endif

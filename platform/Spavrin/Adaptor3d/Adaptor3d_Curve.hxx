// A parameterised curve of space seen through a common interface: the root
// of the 3D curve adaptors.
//
// The virtual operations come in this order, which derived classes of the
// system rely on: FirstParameter, LastParameter, Continuity, NbIntervals,
// Intervals, Trim, IsClosed, IsPeriodic, Period, Value, D0, D1, D2, D3, DN,
// Resolution, GetType, Line, Circle, Ellipse, Hyperbola, Parabola, Degree,
// IsRational, NbPoles, NbKnots, Bezier, BSpline, then the destructor.  Every
// one has a body here: GetType answers GeomAbs_OtherCurve, Value evaluates
// through D0, and the others raise Standard_NotImplemented unless a derived
// class answers them.
//
// NbIntervals(S) is at least 1; Intervals(T, S) writes NbIntervals(S) + 1
// increasing bounds from T.Lower() on, both ends of the range included.
// Trim gives a new handle adaptor on the same curve over [First, Last] with
// the same parameterisation; the adaptor trimmed is not changed.
#ifndef Adaptor3d_Curve_HeaderFile
#define Adaptor3d_Curve_HeaderFile

#include <GeomAbs_CurveType.hxx>
#include <GeomAbs_Shape.hxx>
#include <Standard_DefineAlloc.hxx>
#include <Standard_Handle.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <gp_Circ.hxx>
#include <gp_Elips.hxx>
#include <gp_Hypr.hxx>
#include <gp_Lin.hxx>
#include <gp_Parab.hxx>
#include <gp_Pnt.hxx>
#include <gp_Vec.hxx>

class Adaptor3d_HCurve;
class Geom_BezierCurve;
class Geom_BSplineCurve;
typedef Standard_Handle<Adaptor3d_HCurve>  Handle_Adaptor3d_HCurve;
typedef Standard_Handle<Geom_BezierCurve>  Handle_Geom_BezierCurve;
typedef Standard_Handle<Geom_BSplineCurve> Handle_Geom_BSplineCurve;

class Adaptor3d_Curve
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT virtual Standard_Real    FirstParameter() const;
  Standard_EXPORT virtual Standard_Real    LastParameter() const;
  Standard_EXPORT virtual GeomAbs_Shape    Continuity() const;
  Standard_EXPORT virtual Standard_Integer NbIntervals(const GeomAbs_Shape S) const;
  Standard_EXPORT virtual void             Intervals(TColStd_Array1OfReal& T, const GeomAbs_Shape S) const;
  Standard_EXPORT virtual Handle(Adaptor3d_HCurve) Trim(const Standard_Real First, const Standard_Real Last,
                                                         const Standard_Real Tol) const;
  Standard_EXPORT virtual Standard_Boolean IsClosed() const;
  Standard_EXPORT virtual Standard_Boolean IsPeriodic() const;
  Standard_EXPORT virtual Standard_Real    Period() const;
  Standard_EXPORT virtual gp_Pnt           Value(const Standard_Real U) const;
  Standard_EXPORT virtual void             D0(const Standard_Real U, gp_Pnt& P) const;
  Standard_EXPORT virtual void             D1(const Standard_Real U, gp_Pnt& P, gp_Vec& V) const;
  Standard_EXPORT virtual void D2(const Standard_Real U, gp_Pnt& P, gp_Vec& V1, gp_Vec& V2) const;
  Standard_EXPORT virtual void D3(const Standard_Real U, gp_Pnt& P, gp_Vec& V1, gp_Vec& V2, gp_Vec& V3) const;
  // The derivative of order N (N >= 1).
  Standard_EXPORT virtual gp_Vec DN(const Standard_Real U, const Standard_Integer N) const;
  // A parameter step that moves the point by at most R3d.
  Standard_EXPORT virtual Standard_Real     Resolution(const Standard_Real R3d) const;
  Standard_EXPORT virtual GeomAbs_CurveType GetType() const;
  Standard_EXPORT virtual gp_Lin            Line() const;
  Standard_EXPORT virtual gp_Circ           Circle() const;
  Standard_EXPORT virtual gp_Elips          Ellipse() const;
  Standard_EXPORT virtual gp_Hypr           Hyperbola() const;
  Standard_EXPORT virtual gp_Parab          Parabola() const;
  Standard_EXPORT virtual Standard_Integer  Degree() const;
  Standard_EXPORT virtual Standard_Boolean  IsRational() const;
  Standard_EXPORT virtual Standard_Integer  NbPoles() const;
  Standard_EXPORT virtual Standard_Integer  NbKnots() const;
  Standard_EXPORT virtual Handle(Geom_BezierCurve)  Bezier() const;
  Standard_EXPORT virtual Handle(Geom_BSplineCurve) BSpline() const;
  Standard_EXPORT virtual ~Adaptor3d_Curve();
};

#endif

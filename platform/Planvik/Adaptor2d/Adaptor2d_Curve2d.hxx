// A parameterised curve of the plane seen through a common interface: the
// root of the 2D curve adaptors.
//
// The virtual operations come in this order, which derived classes of the
// system rely on: FirstParameter, LastParameter, Continuity, NbIntervals,
// Intervals, Trim, IsClosed, IsPeriodic, Period, Value, D0, D1, D2, D3, DN,
// Resolution, GetType, Line, Circle, Ellipse, Hyperbola, Parabola, Degree,
// IsRational, NbPoles, NbKnots, NbSamples, Bezier, BSpline, then the
// destructor.  Every one has a body here: the evaluation and the kind
// queries raise Standard_NotImplemented, GetType answers GeomAbs_OtherCurve
// and NbSamples 20; Continuity, IsClosed, IsPeriodic, Period, Resolution,
// Degree, IsRational, NbPoles, NbKnots and the elementary accessors raise
// Standard_NotImplemented unless a derived class answers them.
//
// NbIntervals(S) is at least 1; Intervals(T, S) writes NbIntervals(S) + 1
// increasing bounds from T.Lower() on, both ends of the range included.
#ifndef Adaptor2d_Curve2d_HeaderFile
#define Adaptor2d_Curve2d_HeaderFile

#include <GeomAbs_CurveType.hxx>
#include <GeomAbs_Shape.hxx>
#include <Standard_DefineAlloc.hxx>
#include <Standard_Handle.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <gp_Circ2d.hxx>
#include <gp_Elips2d.hxx>
#include <gp_Hypr2d.hxx>
#include <gp_Lin2d.hxx>
#include <gp_Parab2d.hxx>
#include <gp_Pnt2d.hxx>
#include <gp_Vec2d.hxx>

class Adaptor2d_HCurve2d;
class Geom2d_BezierCurve;
class Geom2d_BSplineCurve;
typedef Standard_Handle<Adaptor2d_HCurve2d>  Handle_Adaptor2d_HCurve2d;
typedef Standard_Handle<Geom2d_BezierCurve>  Handle_Geom2d_BezierCurve;
typedef Standard_Handle<Geom2d_BSplineCurve> Handle_Geom2d_BSplineCurve;

class Adaptor2d_Curve2d
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT virtual Standard_Real FirstParameter() const;
  Standard_EXPORT virtual Standard_Real LastParameter() const;
  Standard_EXPORT virtual GeomAbs_Shape Continuity() const;
  Standard_EXPORT virtual Standard_Integer NbIntervals(const GeomAbs_Shape S) const;
  Standard_EXPORT virtual void Intervals(TColStd_Array1OfReal& T, const GeomAbs_Shape S) const;
  // A new handle adaptor on the same curve restricted to [First, Last],
  // with the same parameterisation.
  Standard_EXPORT virtual Handle(Adaptor2d_HCurve2d) Trim(const Standard_Real First, const Standard_Real Last,
                                                           const Standard_Real Tol) const;
  Standard_EXPORT virtual Standard_Boolean IsClosed() const;
  Standard_EXPORT virtual Standard_Boolean IsPeriodic() const;
  Standard_EXPORT virtual Standard_Real    Period() const;
  Standard_EXPORT virtual gp_Pnt2d         Value(const Standard_Real U) const;
  Standard_EXPORT virtual void             D0(const Standard_Real U, gp_Pnt2d& P) const;
  Standard_EXPORT virtual void             D1(const Standard_Real U, gp_Pnt2d& P, gp_Vec2d& V) const;
  Standard_EXPORT virtual void D2(const Standard_Real U, gp_Pnt2d& P, gp_Vec2d& V1, gp_Vec2d& V2) const;
  Standard_EXPORT virtual void D3(const Standard_Real U, gp_Pnt2d& P, gp_Vec2d& V1, gp_Vec2d& V2,
                                  gp_Vec2d& V3) const;
  Standard_EXPORT virtual gp_Vec2d DN(const Standard_Real U, const Standard_Integer N) const;
  // A parameter step that moves the point by at most R2d.
  Standard_EXPORT virtual Standard_Real     Resolution(const Standard_Real R2d) const;
  Standard_EXPORT virtual GeomAbs_CurveType GetType() const;
  Standard_EXPORT virtual gp_Lin2d          Line() const;
  Standard_EXPORT virtual gp_Circ2d         Circle() const;
  Standard_EXPORT virtual gp_Elips2d        Ellipse() const;
  Standard_EXPORT virtual gp_Hypr2d         Hyperbola() const;
  Standard_EXPORT virtual gp_Parab2d        Parabola() const;
  Standard_EXPORT virtual Standard_Integer  Degree() const;
  Standard_EXPORT virtual Standard_Boolean  IsRational() const;
  Standard_EXPORT virtual Standard_Integer  NbPoles() const;
  Standard_EXPORT virtual Standard_Integer  NbKnots() const;
  // The adaptor's own count of samples for sampling the curve.
  Standard_EXPORT virtual Standard_Integer            NbSamples() const;
  Standard_EXPORT virtual Handle(Geom2d_BezierCurve)  Bezier() const;
  Standard_EXPORT virtual Handle(Geom2d_BSplineCurve) BSpline() const;
  Standard_EXPORT virtual ~Adaptor2d_Curve2d();
};

#endif

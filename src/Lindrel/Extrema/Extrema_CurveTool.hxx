// How the curve extremum solvers read a space curve: static functions over
// Adaptor3d_Curve.  Everything forwards to the adaptor except IsPeriodic,
// which treats every circle and ellipse as periodic whatever the adaptor
// says.
#ifndef Extrema_CurveTool_HeaderFile
#define Extrema_CurveTool_HeaderFile

#include <Adaptor3d_Curve.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BezierCurve.hxx>
#include <Standard_DefineAlloc.hxx>

#include <typeinfo>

class Extrema_CurveTool
{
public:
  DEFINE_STANDARD_ALLOC

  typedef Adaptor3d_Curve          Curve;
  typedef gp_Pnt                   Pnt;
  typedef gp_Vec                   Vec;
  typedef gp_Lin                   Lin;
  typedef gp_Circ                  Circ;
  typedef gp_Elips                 Elips;
  typedef gp_Hypr                  Hypr;
  typedef gp_Parab                 Parab;
  typedef Handle(Geom_BezierCurve)  BezierHandle;
  typedef Handle(Geom_BSplineCurve) BSplineHandle;

  static Standard_Real FirstParameter(const Adaptor3d_Curve& C) { return C.FirstParameter(); }
  static Standard_Real LastParameter(const Adaptor3d_Curve& C) { return C.LastParameter(); }
  static Standard_Integer NbIntervals(const Adaptor3d_Curve& C, const GeomAbs_Shape S)
  {
    return C.NbIntervals(S);
  }
  static void Intervals(const Adaptor3d_Curve& C, TColStd_Array1OfReal& T, const GeomAbs_Shape S)
  {
    C.Intervals(T, S);
  }

  // True for every circle and ellipse, otherwise the adaptor's answer.
  Standard_EXPORT static Standard_Boolean IsPeriodic(const Adaptor3d_Curve& C);

  static Standard_Real     Period(const Adaptor3d_Curve& C) { return C.Period(); }
  static Standard_Real     Resolution(const Adaptor3d_Curve& C, const Standard_Real R3d)
  {
    return C.Resolution(R3d);
  }
  static GeomAbs_CurveType GetType(const Adaptor3d_Curve& C) { return C.GetType(); }

  static gp_Pnt Value(const Adaptor3d_Curve& C, const Standard_Real U) { return C.Value(U); }
  static void   D0(const Adaptor3d_Curve& C, const Standard_Real U, gp_Pnt& P) { C.D0(U, P); }
  static void   D1(const Adaptor3d_Curve& C, const Standard_Real U, gp_Pnt& P, gp_Vec& V)
  {
    C.D1(U, P, V);
  }
  static void D2(const Adaptor3d_Curve& C, const Standard_Real U, gp_Pnt& P, gp_Vec& V1, gp_Vec& V2)
  {
    C.D2(U, P, V1, V2);
  }

  // True when C is exactly a GeomAdaptor_Curve (no class derived from it), whose
  // second derivatives DirectD2 then evaluates by the same code without the
  // virtual call, inline.
  static Standard_Boolean IsDirect(const Adaptor3d_Curve& C) { return typeid(C) == typeid(GeomAdaptor_Curve); }
  static void DirectD2(const Adaptor3d_Curve& C, const Standard_Real U, gp_Pnt& P, gp_Vec& V1, gp_Vec& V2)
  {
    static_cast<const GeomAdaptor_Curve&>(C).GeomAdaptor_Curve::D2(U, P, V1, V2);
  }
  static gp_Vec DN(const Adaptor3d_Curve& C, const Standard_Real U, const Standard_Integer N)
  {
    return C.DN(U, N);
  }

  static gp_Lin   Line(const Adaptor3d_Curve& C) { return C.Line(); }
  static gp_Circ  Circle(const Adaptor3d_Curve& C) { return C.Circle(); }
  static gp_Elips Ellipse(const Adaptor3d_Curve& C) { return C.Ellipse(); }
  static gp_Hypr  Hyperbola(const Adaptor3d_Curve& C) { return C.Hyperbola(); }
  static gp_Parab Parabola(const Adaptor3d_Curve& C) { return C.Parabola(); }
  static Handle(Geom_BezierCurve)  Bezier(const Adaptor3d_Curve& C) { return C.Bezier(); }
  static Handle(Geom_BSplineCurve) BSpline(const Adaptor3d_Curve& C) { return C.BSpline(); }
};

#endif

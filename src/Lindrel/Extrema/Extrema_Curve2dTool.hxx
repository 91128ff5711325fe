// How the curve extremum solvers read a plane curve: static functions over
// Adaptor2d_Curve2d, every one forwarding to the adaptor.  Unlike the tool
// of space curves, IsPeriodic is the adaptor's own answer for every curve
// type, circles and ellipses included.
#ifndef Extrema_Curve2dTool_HeaderFile
#define Extrema_Curve2dTool_HeaderFile

#include <Adaptor2d_Curve2d.hxx>
#include <Geom2dAdaptor_Curve.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_BezierCurve.hxx>
#include <Standard_DefineAlloc.hxx>

#include <typeinfo>

class Extrema_Curve2dTool
{
public:
  DEFINE_STANDARD_ALLOC

  typedef Adaptor2d_Curve2d          Curve;
  typedef gp_Pnt2d                   Pnt;
  typedef gp_Vec2d                   Vec;
  typedef gp_Lin2d                   Lin;
  typedef gp_Circ2d                  Circ;
  typedef gp_Elips2d                 Elips;
  typedef gp_Hypr2d                  Hypr;
  typedef gp_Parab2d                 Parab;
  typedef Handle(Geom2d_BezierCurve)  BezierHandle;
  typedef Handle(Geom2d_BSplineCurve) BSplineHandle;

  static Standard_Real FirstParameter(const Adaptor2d_Curve2d& C) { return C.FirstParameter(); }
  static Standard_Real LastParameter(const Adaptor2d_Curve2d& C) { return C.LastParameter(); }
  static Standard_Integer NbIntervals(const Adaptor2d_Curve2d& C, const GeomAbs_Shape S)
  {
    return C.NbIntervals(S);
  }
  static void Intervals(const Adaptor2d_Curve2d& C, TColStd_Array1OfReal& T, const GeomAbs_Shape S)
  {
    C.Intervals(T, S);
  }

  static Standard_Boolean IsPeriodic(const Adaptor2d_Curve2d& C) { return C.IsPeriodic(); }

  static Standard_Real     Period(const Adaptor2d_Curve2d& C) { return C.Period(); }
  static Standard_Real     Resolution(const Adaptor2d_Curve2d& C, const Standard_Real R2d)
  {
    return C.Resolution(R2d);
  }
  static GeomAbs_CurveType GetType(const Adaptor2d_Curve2d& C) { return C.GetType(); }

  static gp_Pnt2d Value(const Adaptor2d_Curve2d& C, const Standard_Real U) { return C.Value(U); }
  static void   D0(const Adaptor2d_Curve2d& C, const Standard_Real U, gp_Pnt2d& P) { C.D0(U, P); }
  static void   D1(const Adaptor2d_Curve2d& C, const Standard_Real U, gp_Pnt2d& P, gp_Vec2d& V)
  {
    C.D1(U, P, V);
  }
  static void D2(const Adaptor2d_Curve2d& C, const Standard_Real U, gp_Pnt2d& P, gp_Vec2d& V1, gp_Vec2d& V2)
  {
    C.D2(U, P, V1, V2);
  }

  // True when C is exactly a Geom2dAdaptor_Curve (no class derived from it), whose
  // second derivatives DirectD2 then evaluates by the same code without the
  // virtual call, inline.
  static Standard_Boolean IsDirect(const Adaptor2d_Curve2d& C) { return typeid(C) == typeid(Geom2dAdaptor_Curve); }
  static void DirectD2(const Adaptor2d_Curve2d& C, const Standard_Real U, gp_Pnt2d& P, gp_Vec2d& V1, gp_Vec2d& V2)
  {
    static_cast<const Geom2dAdaptor_Curve&>(C).Geom2dAdaptor_Curve::D2(U, P, V1, V2);
  }
  static gp_Vec2d DN(const Adaptor2d_Curve2d& C, const Standard_Real U, const Standard_Integer N)
  {
    return C.DN(U, N);
  }

  static gp_Lin2d   Line(const Adaptor2d_Curve2d& C) { return C.Line(); }
  static gp_Circ2d  Circle(const Adaptor2d_Curve2d& C) { return C.Circle(); }
  static gp_Elips2d Ellipse(const Adaptor2d_Curve2d& C) { return C.Ellipse(); }
  static gp_Hypr2d  Hyperbola(const Adaptor2d_Curve2d& C) { return C.Hyperbola(); }
  static gp_Parab2d Parabola(const Adaptor2d_Curve2d& C) { return C.Parabola(); }
  static Handle(Geom2d_BezierCurve)  Bezier(const Adaptor2d_Curve2d& C) { return C.Bezier(); }
  static Handle(Geom2d_BSplineCurve) BSpline(const Adaptor2d_Curve2d& C) { return C.BSpline(); }
};

#endif

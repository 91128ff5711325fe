// How the 2D intersectors read a curve given as an adaptor: evaluation and
// conic data forwarded to it, intervals of C1 continuity, the sample counts
// and the abscissa tolerance.
#ifndef Geom2dInt_Geom2dCurveTool_HeaderFile
#define Geom2dInt_Geom2dCurveTool_HeaderFile

#include <Adaptor2d_Curve2d.hxx>
#include <TColStd_Array1OfReal.hxx>

class Geom2dInt_Geom2dCurveTool
{
public:
  DEFINE_STANDARD_ALLOC

  // The types the generic curve algorithms read through this tool.
  typedef Adaptor2d_Curve2d Curve;
  typedef gp_Pnt2d          Pnt;
  typedef gp_Vec2d          Vec;

  static GeomAbs_CurveType GetType(const Adaptor2d_Curve2d& C) { return C.GetType(); }
  static gp_Lin2d          Line(const Adaptor2d_Curve2d& C) { return C.Line(); }
  static gp_Circ2d         Circle(const Adaptor2d_Curve2d& C) { return C.Circle(); }
  static gp_Elips2d        Ellipse(const Adaptor2d_Curve2d& C) { return C.Ellipse(); }
  static gp_Hypr2d         Hyperbola(const Adaptor2d_Curve2d& C) { return C.Hyperbola(); }
  static gp_Parab2d        Parabola(const Adaptor2d_Curve2d& C) { return C.Parabola(); }
  static Standard_Real     FirstParameter(const Adaptor2d_Curve2d& C) { return C.FirstParameter(); }
  static Standard_Real     LastParameter(const Adaptor2d_Curve2d& C) { return C.LastParameter(); }

  static gp_Pnt2d Value(const Adaptor2d_Curve2d& C, const Standard_Real X) { return C.Value(X); }
  static void     D0(const Adaptor2d_Curve2d& C, const Standard_Real U, gp_Pnt2d& P) { C.D0(U, P); }
  static void     D1(const Adaptor2d_Curve2d& C, const Standard_Real U, gp_Pnt2d& P, gp_Vec2d& T)
  {
    C.D1(U, P, T);
  }
  static void D2(const Adaptor2d_Curve2d& C, const Standard_Real U, gp_Pnt2d& P, gp_Vec2d& T, gp_Vec2d& N)
  {
    C.D2(U, P, T, N);
  }
  static gp_Vec2d DN(const Adaptor2d_Curve2d& C, const Standard_Real U, const Standard_Integer N)
  {
    return C.DN(U, N);
  }

  // Intervals of C1 continuity; the array runs from 1 to NbIntervals + 1.
  static Standard_Integer NbIntervals(const Adaptor2d_Curve2d& C) { return C.NbIntervals(GeomAbs_C1); }
  static void Intervals(const Adaptor2d_Curve2d& C, TColStd_Array1OfReal& Tab) { C.Intervals(Tab, GeomAbs_C1); }
  static void GetInterval(const Adaptor2d_Curve2d&, const Standard_Integer Index, const TColStd_Array1OfReal& Tab,
                          Standard_Real& U1, Standard_Real& U2)
  {
    U1 = Tab.Value(Index);
    U2 = Tab.Value(Index + 1);
  }

  static Standard_Real EpsX(const Adaptor2d_Curve2d&) noexcept { return 1.0e-10; }

  // Samples on the whole curve (circles of radius above 1 get at least one
  // sample every 0.283079 rad).
  Standard_EXPORT static Standard_Integer NbSamples(const Adaptor2d_Curve2d& C);
  // Samples on [U0, U1]: B-splines by their share of knots times degree (at
  // least 4); never more than 300.
  Standard_EXPORT static Standard_Integer NbSamples(const Adaptor2d_Curve2d& C, const Standard_Real U0,
                                                    const Standard_Real U1);
};

#endif

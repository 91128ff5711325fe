// The queries the geometric solvers make of an offset curve (a centre
// locus).  An offset curve is always reported as a general curve: its conic
// and interval queries are not provided, print "Not implemented" and return
// a default value.
#ifndef Geom2dGcc_CurveToolGeo_HeaderFile
#define Geom2dGcc_CurveToolGeo_HeaderFile

#include <Adaptor3d_OffsetCurve.hxx>
#include <GeomAbs_CurveType.hxx>

class Geom2dGcc_CurveToolGeo
{
public:
  DEFINE_STANDARD_ALLOC

  static GeomAbs_CurveType TheType(const Adaptor3d_OffsetCurve&) noexcept { return GeomAbs_OtherCurve; }
  Standard_EXPORT static gp_Lin2d   Line(const Adaptor3d_OffsetCurve& C);
  Standard_EXPORT static gp_Circ2d  Circle(const Adaptor3d_OffsetCurve& C);
  Standard_EXPORT static gp_Elips2d Ellipse(const Adaptor3d_OffsetCurve& C);
  Standard_EXPORT static gp_Parab2d Parabola(const Adaptor3d_OffsetCurve& C);
  Standard_EXPORT static gp_Hypr2d  Hyperbola(const Adaptor3d_OffsetCurve& C);

  static Standard_Real FirstParameter(const Adaptor3d_OffsetCurve& C) { return C.FirstParameter(); }
  static Standard_Real LastParameter(const Adaptor3d_OffsetCurve& C) { return C.LastParameter(); }
  // The offset curve's parameter is taken as a length.
  static Standard_Real EpsX(const Adaptor3d_OffsetCurve&, const Standard_Real Tol) noexcept { return Tol; }
  // 2 for a line, poles + 3 for a Bezier curve, knots times degree (at
  // least 2) for a B-spline curve, 20 otherwise.
  Standard_EXPORT static Standard_Integer NbSamples(const Adaptor3d_OffsetCurve& C);

  static gp_Pnt2d Value(const Adaptor3d_OffsetCurve& C, const Standard_Real U) { return C.Value(U); }
  static void     D1(const Adaptor3d_OffsetCurve& C, const Standard_Real U, gp_Pnt2d& P, gp_Vec2d& T)
  {
    C.D1(U, P, T);
  }
  static void D2(const Adaptor3d_OffsetCurve& C, const Standard_Real U, gp_Pnt2d& P, gp_Vec2d& T, gp_Vec2d& N)
  {
    C.D2(U, P, T, N);
  }

  static Standard_Boolean IsComposite(const Adaptor3d_OffsetCurve&) noexcept { return Standard_False; }
  Standard_EXPORT static Standard_Integer GetIntervals(const Adaptor3d_OffsetCurve& C);
  // U1 and U2 are left unchanged.
  Standard_EXPORT static void GetInterval(const Adaptor3d_OffsetCurve& C, const Standard_Integer Index,
                                          Standard_Real& U1, Standard_Real& U2);
  Standard_EXPORT static void SetCurrentInterval(Adaptor3d_OffsetCurve& C, const Standard_Integer Index);
};

#endif

// The queries the solvers and tangency functions make of a curve argument.
#ifndef Geom2dGcc_CurveTool_HeaderFile
#define Geom2dGcc_CurveTool_HeaderFile

#include <Geom2dAdaptor_Curve.hxx>

class Geom2dGcc_CurveTool
{
public:
  DEFINE_STANDARD_ALLOC

  static Standard_Real FirstParameter(const Geom2dAdaptor_Curve& C) { return C.FirstParameter(); }
  static Standard_Real LastParameter(const Geom2dAdaptor_Curve& C) { return C.LastParameter(); }
  // The parametric tolerance that corresponds to the distance Tol.
  static Standard_Real EpsX(const Geom2dAdaptor_Curve& C, const Standard_Real Tol) { return C.Resolution(Tol); }
  // The number of samples of a search on the curve, whatever the curve.
  static Standard_Integer NbSamples(const Geom2dAdaptor_Curve&) noexcept { return 20; }
  static gp_Pnt2d         Value(const Geom2dAdaptor_Curve& C, const Standard_Real U) { return C.Value(U); }
  static void D1(const Geom2dAdaptor_Curve& C, const Standard_Real U, gp_Pnt2d& P, gp_Vec2d& T) { C.D1(U, P, T); }
  static void D2(const Geom2dAdaptor_Curve& C, const Standard_Real U, gp_Pnt2d& P, gp_Vec2d& T, gp_Vec2d& N)
  {
    C.D2(U, P, T, N);
  }
  static void D3(const Geom2dAdaptor_Curve& C, const Standard_Real U, gp_Pnt2d& P, gp_Vec2d& T, gp_Vec2d& N,
                 gp_Vec2d& B)
  {
    C.D3(U, P, T, N, B);
  }
};

#endif

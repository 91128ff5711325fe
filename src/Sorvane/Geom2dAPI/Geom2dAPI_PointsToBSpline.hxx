// Approximation of a row of points of the plane by a B-spline curve within
// a 2D tolerance, between a minimum and a maximum degree and with a
// requested continuity: by the B-spline approximation driver (points
// parameterised by chord length, centripetally, uniformly or at given
// parameters, or ordinates y = f(x) sampled at regular abscissae), or by
// variational smoothing under three criterion weights.
//
// Given parameters are brought to [0, 1], which is then the curve's range;
// the curve of ordinates is parameterised by its abscissa.  Given
// parameters whose first and last are equal, and ordinates that span no
// abscissa (a single value, or DX = 0), raise Standard_ConstructionError.
// Non-finite points, parameters, ordinates, abscissae, weights or
// tolerance leave it not done, and so does a fit that fails on its way.
// Arrays are read by position, whatever their bounds.
#ifndef Geom2dAPI_PointsToBSpline_HeaderFile
#define Geom2dAPI_PointsToBSpline_HeaderFile

#include <Approx_ParametrizationType.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <GeomAbs_Shape.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt2d.hxx>

class AppParCurves_MultiBSpCurve;

class Geom2dAPI_PointsToBSpline
{
public:
  DEFINE_STANDARD_ALLOC

  Geom2dAPI_PointsToBSpline() noexcept : myIsDone(Standard_False) {}

  Standard_EXPORT Geom2dAPI_PointsToBSpline(const TColgp_Array1OfPnt2d& Points, const Standard_Integer DegMin = 3,
                                            const Standard_Integer DegMax     = 8,
                                            const GeomAbs_Shape    Continuity = GeomAbs_C2,
                                            const Standard_Real    Tol2D      = 1.0e-3);

  Standard_EXPORT Geom2dAPI_PointsToBSpline(const TColgp_Array1OfPnt2d&      Points,
                                            const Approx_ParametrizationType ParType,
                                            const Standard_Integer DegMin = 3, const Standard_Integer DegMax = 8,
                                            const GeomAbs_Shape Continuity = GeomAbs_C2,
                                            const Standard_Real Tol2D      = 1.0e-3);

  Standard_EXPORT Geom2dAPI_PointsToBSpline(const TColgp_Array1OfPnt2d& Points, const TColStd_Array1OfReal& Parameters,
                                            const Standard_Integer DegMin = 3, const Standard_Integer DegMax = 8,
                                            const GeomAbs_Shape Continuity = GeomAbs_C2,
                                            const Standard_Real Tol2D      = 1.0e-3);

  Standard_EXPORT Geom2dAPI_PointsToBSpline(const TColStd_Array1OfReal& YValues, const Standard_Real X0,
                                            const Standard_Real DX, const Standard_Integer DegMin = 3,
                                            const Standard_Integer DegMax     = 8,
                                            const GeomAbs_Shape    Continuity = GeomAbs_C2,
                                            const Standard_Real    Tol2D      = 1.0e-3);

  Standard_EXPORT Geom2dAPI_PointsToBSpline(const TColgp_Array1OfPnt2d& Points, const Standard_Real W1,
                                            const Standard_Real W2, const Standard_Real W3,
                                            const Standard_Integer DegMax     = 8,
                                            const GeomAbs_Shape    Continuity = GeomAbs_C2,
                                            const Standard_Real    Tol2D      = 1.0e-3);

  // Chord-length parameters.
  Standard_EXPORT void Init(const TColgp_Array1OfPnt2d& Points, const Standard_Integer DegMin = 3,
                            const Standard_Integer DegMax = 8, const GeomAbs_Shape Continuity = GeomAbs_C2,
                            const Standard_Real Tol2D = 1.0e-3);

  Standard_EXPORT void Init(const TColgp_Array1OfPnt2d& Points, const Approx_ParametrizationType ParType,
                            const Standard_Integer DegMin = 3, const Standard_Integer DegMax = 8,
                            const GeomAbs_Shape Continuity = GeomAbs_C2, const Standard_Real Tol2D = 1.0e-3);

  // Standard_OutOfRange ("") when the counts differ.
  Standard_EXPORT void Init(const TColgp_Array1OfPnt2d& Points, const TColStd_Array1OfReal& Parameters,
                            const Standard_Integer DegMin = 3, const Standard_Integer DegMax = 8,
                            const GeomAbs_Shape Continuity = GeomAbs_C2, const Standard_Real Tol2D = 1.0e-3);

  // Value i at abscissa X0 + (i - 1) DX (i counted from 1).
  Standard_EXPORT void Init(const TColStd_Array1OfReal& YValues, const Standard_Real X0, const Standard_Real DX,
                            const Standard_Integer DegMin = 3, const Standard_Integer DegMax = 8,
                            const GeomAbs_Shape Continuity = GeomAbs_C2, const Standard_Real Tol2D = 1.0e-3);

  // Variational smoothing; a failure of the smoothing ends not done, but a
  // refused weight or continuity raises (Standard_DomainError for a
  // negative weight, Standard_ConstructionError for a continuity other than
  // C0, C1 or C2).
  Standard_EXPORT void Init(const TColgp_Array1OfPnt2d& Points, const Standard_Real W1, const Standard_Real W2,
                            const Standard_Real W3, const Standard_Integer DegMax = 8,
                            const GeomAbs_Shape Continuity = GeomAbs_C2, const Standard_Real Tol2D = 1.0e-3);

  Standard_Boolean IsDone() const noexcept { return myIsDone; }

  // StdFail_NotDone (" ") when not done.
  Standard_EXPORT const Handle(Geom2d_BSplineCurve)& Curve() const;

  // The curve handle, null when not done.
  operator Handle(Geom2d_BSplineCurve)() const { return myCurve; }

private:
  // Starts not done without a curve.
  void reset() noexcept;
  // The first 2D curve of theM becomes the result (not done when its knots
  // cannot make a curve).
  void setResult(const AppParCurves_MultiBSpCurve& theM);

  Standard_Boolean            myIsDone;
  Handle(Geom2d_BSplineCurve) myCurve;
};

#endif

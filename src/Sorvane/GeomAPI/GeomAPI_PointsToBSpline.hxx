// Approximation of 3D points by one B-spline curve within a 3D tolerance,
// by the least-squares driver (a degree range, a continuity and a
// parametrisation type or the points' own parameters) or by variational
// smoothing (three criterion weights).
//
// The driver leaves a curve: its Init variants end done whether the
// tolerance was met or not, which is not reported, unless the fit fails on
// its way (the driver ends with no curve, or an exception inside it, as on
// coincident points that its final interpolation cannot pass through): that
// Init then leaves the object not done, with no curve, and raises nothing.  When the points are too
// few for the unknowns of the asked degrees, the driver interpolates them
// by a cubic; below the smallest asked degree that curve is raised to it
// (the same curve), so that the result keeps the asked degree range.
// The driver searches the number of knots the tolerance needs, so that a
// fit that needs knots in proportion to the points costs a number of
// least-squares fits that does not grow with them, each linear in the
// points: the whole fit is linear in the points.
// A non-finite coordinate, parameter, weight or tolerance is refused: every
// Init then leaves the object not done, with no curve.  The variational Init
// gives no curve, and no exception, when the smoothing cannot be set up or
// fails; it then leaves the object as it was (an earlier curve stays
// readable).  With given parameters the curve is parameterised like them;
// Standard_OutOfRange (empty message) when their count is not the points'
// count, Standard_ConstructionError (empty message) when the first and the
// last of three or more parameters are equal.  The result is never
// periodic.  Curve raises StdFail_NotDone "GeomAPI_PointsToBSpline::Curve "
// before a success; the conversion to a handle gives a null handle then.
#ifndef GeomAPI_PointsToBSpline_HeaderFile
#define GeomAPI_PointsToBSpline_HeaderFile

#include <Approx_ParametrizationType.hxx>
#include <GeomAbs_Shape.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Standard_DefineAlloc.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>

class AppDef_BSplineCompute;

class GeomAPI_PointsToBSpline
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT GeomAPI_PointsToBSpline();

  Standard_EXPORT GeomAPI_PointsToBSpline(const TColgp_Array1OfPnt& Points, const Standard_Integer DegMin = 3,
                                          const Standard_Integer DegMax = 8,
                                          const GeomAbs_Shape Continuity = GeomAbs_C2,
                                          const Standard_Real Tol3D = 1.0e-3);
  Standard_EXPORT GeomAPI_PointsToBSpline(const TColgp_Array1OfPnt& Points,
                                          const Approx_ParametrizationType ParType,
                                          const Standard_Integer DegMin = 3, const Standard_Integer DegMax = 8,
                                          const GeomAbs_Shape Continuity = GeomAbs_C2,
                                          const Standard_Real Tol3D = 1.0e-3);
  Standard_EXPORT GeomAPI_PointsToBSpline(const TColgp_Array1OfPnt& Points, const TColStd_Array1OfReal& Parameters,
                                          const Standard_Integer DegMin = 3, const Standard_Integer DegMax = 8,
                                          const GeomAbs_Shape Continuity = GeomAbs_C2,
                                          const Standard_Real Tol3D = 1.0e-3);
  Standard_EXPORT GeomAPI_PointsToBSpline(const TColgp_Array1OfPnt& Points, const Standard_Real Weight1,
                                          const Standard_Real Weight2, const Standard_Real Weight3,
                                          const Standard_Integer DegMax = 8,
                                          const GeomAbs_Shape Continuity = GeomAbs_C2,
                                          const Standard_Real Tol3D = 1.0e-3);

  // Chord-length parameters; clears the done flag first.
  Standard_EXPORT void Init(const TColgp_Array1OfPnt& Points, const Standard_Integer DegMin = 3,
                            const Standard_Integer DegMax = 8, const GeomAbs_Shape Continuity = GeomAbs_C2,
                            const Standard_Real Tol3D = 1.0e-3);
  Standard_EXPORT void Init(const TColgp_Array1OfPnt& Points, const Approx_ParametrizationType ParType,
                            const Standard_Integer DegMin = 3, const Standard_Integer DegMax = 8,
                            const GeomAbs_Shape Continuity = GeomAbs_C2, const Standard_Real Tol3D = 1.0e-3);
  Standard_EXPORT void Init(const TColgp_Array1OfPnt& Points, const TColStd_Array1OfReal& Parameters,
                            const Standard_Integer DegMin = 3, const Standard_Integer DegMax = 8,
                            const GeomAbs_Shape Continuity = GeomAbs_C2, const Standard_Real Tol3D = 1.0e-3);
  // Variational smoothing with the three criterion weights (none
  // negative) and a continuity of C0, C1 or C2.
  Standard_EXPORT void Init(const TColgp_Array1OfPnt& Points, const Standard_Real Weight1,
                            const Standard_Real Weight2, const Standard_Real Weight3,
                            const Standard_Integer DegMax = 8, const GeomAbs_Shape Continuity = GeomAbs_C2,
                            const Standard_Real Tol3D = 1.0e-3);

  Standard_EXPORT const Handle(Geom_BSplineCurve)& Curve() const;
  operator Handle(Geom_BSplineCurve)() const { return myCurve; }

  Standard_Boolean IsDone() const noexcept { return myIsDone; }

private:
  // Runs the set driver on thePoints and keeps its curve, its knots brought
  // to theRange (first, last) when given; not done, without a curve, when
  // the fit fails on its way (no curve, or an exception inside it).
  void fit(AppDef_BSplineCompute& theDriver, const TColgp_Array1OfPnt& thePoints, const Standard_Integer theDegMin,
           const Standard_Real* theRange);

  Standard_Boolean          myIsDone;
  Handle(Geom_BSplineCurve) myCurve;
};

#endif

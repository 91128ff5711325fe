// Tools on curves and surfaces that other algorithms build on.
//
// Lifting and transformation of 2D curves (dispatch on the exact type of the
// curve: a class derived from a listed one is not recognised):
// - To3d: the 3D curve that traces, in the plane of Position, the points of
//   the 2D curve at the same parameters.  Trimmed, offset, Bezier, B-spline
//   curves, lines and conics; any other type (or a null curve) raises
//   Standard_NotImplemented.
// - GTransform: the 2D curve transformed by a general transformation.  A
//   transformation that is a similarity keeps the type (the curve's own
//   Transformed).  An affinity transforms pole-based curves exactly, rebuilds
//   lines (parameterised by arc length from the image of the old location),
//   and converts circles, ellipses and trimmed conics to B-splines first; a
//   parabola, hyperbola or offset curve that is not trimmed, a trimmed
//   offset curve, any other type and a null curve give a null handle.  The
//   input curve is never modified.
//
// Parameter curves and curves on surfaces:
// - SameRange: NewCurve traces between RequestedFirst and RequestedLast the
//   piece that Curve traces between First and Last.  Curve itself when both
//   ends agree within Tol; a shifted line, a rotated circle or a re-trimmed
//   trimmed curve when only the range is moved; otherwise the piece
//   converted to a B-spline whose knots are mapped linearly.  When the used
//   range is degenerate (|Last - First| <= Precision::PConfusion()) and the
//   curve cannot be shifted, NewCurve is Curve itself.  A null curve raises
//   Standard_Failure.  Curve and NewCurve may be the same handle.
// - BuildCurve3d: the 3D curve of a curve on a surface; exact (the whole 2D
//   curve lifted) on a plane held by GeomAdaptor/Geom2dAdaptor handles, else
//   a B-spline approximation on [FirstParameter, LastParameter] within
//   Tolerance.  NewCurve is written only on success; the deviations are the
//   approximation's maximal and average errors (0 for the exact case or a
//   failure).
//
// Measures:
// - Inertia: barycentre, principal directions of largest (XDir) and middle
//   (YDir) spread, and the standard deviations along the three axes.
// - AxeOfInertia: the frame at the barycentre whose main direction is normal
//   to the best plane and whose X direction is the largest spread;
//   IsSingular when the points are nearly on one line (Tol >= Ygap * n).
//   Both need at least one point.
// - RemovePointsFromArray: at most NumPoints values of an increasing array,
//   picked near equal steps, always keeping the first and the last (at least
//   two values).  DensifyArray1OfReal: at least MinNumPoints values,
//   inserting equally spaced ones; a copy when there are enough or the array
//   is not increasing.  Both results are numbered from 1.
// - FuseIntervals: merges two increasing arrays (numbered from 1) into Seq
//   (appended to, not cleared); a value of one array within Epspar of a
//   value of the other gives their mean.
// - EvalMaxParametricDistance: the largest distance between the two curves
//   at the same parameters.  EvalMaxDistanceAlongParameter: the same, where
//   a point farther than Tolerance is projected onto the reference curve
//   near the previous projection; the result is at least Tolerance.  A
//   projection that finds nothing keeps the same-parameter distance, an
//   upper bound of the true one.  The tolerance counts by its absolute value.
// - NormEstim: the unit normal of a surface at (u, v).  0: regular point;
//   1: singular point whose normal was found from the second derivatives,
//   oriented like the normals nearby; 2: infinitely many normals (an apex);
//   3: no normal.  N is written only for 0 and 1.
//
// Ends and extensions, rational rework: the operations that change a curve
// or surface take its handle by reference and assign a new object to it as
// their last step; the object given is never changed, and when an
// operation leaves by an exception the handle still designates it.  A null
// handle is left as it is.
#ifndef GeomLib_HeaderFile
#define GeomLib_HeaderFile

#include <Geom2d_Curve.hxx>
#include <GeomAbs_Shape.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_BoundedCurve.hxx>
#include <Geom_BoundedSurface.hxx>
#include <Geom_Curve.hxx>
#include <Geom_Surface.hxx>
#include <Standard_DefineAlloc.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColStd_HArray1OfReal.hxx>
#include <TColStd_SequenceOfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <gp_Ax2.hxx>
#include <gp_Dir.hxx>
#include <gp_GTrsf2d.hxx>
#include <gp_Pnt.hxx>
#include <gp_Pnt2d.hxx>
#include <gp_Vec.hxx>

class Adaptor3d_Curve;
class Adaptor3d_CurveOnSurface;

class GeomLib
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT static Handle(Geom_Curve) To3d(const gp_Ax2& Position, const Handle(Geom2d_Curve)& Curve2d);

  Standard_EXPORT static Handle(Geom2d_Curve) GTransform(const Handle(Geom2d_Curve)& Curve, const gp_GTrsf2d& GTrsf);

  Standard_EXPORT static void SameRange(const Standard_Real Tolerance, const Handle(Geom2d_Curve)& Curve,
                                        const Standard_Real First, const Standard_Real Last,
                                        const Standard_Real RequestedFirst, const Standard_Real RequestedLast,
                                        Handle(Geom2d_Curve)& NewCurve);

  Standard_EXPORT static void BuildCurve3d(const Standard_Real Tolerance, Adaptor3d_CurveOnSurface& CurveOnSurface,
                                           const Standard_Real FirstParameter, const Standard_Real LastParameter,
                                           Handle(Geom_Curve)& NewCurve, Standard_Real& MaxDeviation,
                                           Standard_Real& AverageDeviation,
                                           const GeomAbs_Shape    Continuity = GeomAbs_C1,
                                           const Standard_Integer MaxDegree  = 14,
                                           const Standard_Integer MaxSegment = 30);

  Standard_EXPORT static void Inertia(const TColgp_Array1OfPnt& Points, gp_Pnt& Bary, gp_Dir& XDir, gp_Dir& YDir,
                                      Standard_Real& Xgap, Standard_Real& Ygap, Standard_Real& Zgap);

  Standard_EXPORT static void AxeOfInertia(const TColgp_Array1OfPnt& Points, gp_Ax2& Axe,
                                           Standard_Boolean& IsSingular, const Standard_Real Tol = 1.0e-7);

  Standard_EXPORT static void RemovePointsFromArray(const Standard_Integer         NumPoints,
                                                    const TColStd_Array1OfReal&    InParameters,
                                                    Handle(TColStd_HArray1OfReal)& OutParameters);

  Standard_EXPORT static void DensifyArray1OfReal(const Standard_Integer         MinNumPoints,
                                                  const TColStd_Array1OfReal&    InParameters,
                                                  Handle(TColStd_HArray1OfReal)& OutParameters);

  Standard_EXPORT static void FuseIntervals(const TColStd_Array1OfReal& Interval1,
                                            const TColStd_Array1OfReal& Interval2, TColStd_SequenceOfReal& Fusion,
                                            const Standard_Real Confusion = 1.0e-9);

  Standard_EXPORT static void EvalMaxParametricDistance(const Adaptor3d_Curve& Curve,
                                                        const Adaptor3d_Curve& ReferenceCurve,
                                                        const Standard_Real Tolerance,
                                                        const TColStd_Array1OfReal& Parameters,
                                                        Standard_Real&              MaxDistance);

  Standard_EXPORT static void EvalMaxDistanceAlongParameter(const Adaptor3d_Curve& Curve,
                                                            const Adaptor3d_Curve& ReferenceCurve,
                                                            const Standard_Real Tolerance,
                                                            const TColStd_Array1OfReal& Parameters,
                                                            Standard_Real&              MaxDistance);

  Standard_EXPORT static Standard_Integer NormEstim(const Handle(Geom_Surface)& S, const gp_Pnt2d& UV,
                                                    const Standard_Real Tol, gp_Dir& N);

  // ---- ends and extensions, rational rework -----------------------------

  // Deforms Curve by a cubic added to its B-spline form so that it starts
  // at P1 and ends at P2, its end derivatives projected on the lines of T1
  // and T2 (only their directions count).  Standard_ConstructionError for a
  // null tangent, "Inconsistent poles's number" when the deformation cannot
  // be matched to the curve's poles.
  Standard_EXPORT static void AdjustExtremity(Handle(Geom_BoundedCurve)& Curve, const gp_Pnt& P1, const gp_Pnt& P2,
                                              const gp_Vec& T1, const gp_Vec& T2);

  // Prolongs Curve after its end (After) or before its start up to Point by
  // a polynomial arc joined with continuity of order Continuity (1 to 3;
  // otherwise nothing is done), the arc's end derivative chosen so that its
  // speed varies as little as possible.  Nothing is done for a point within
  // 1e-6 of the curve's end.  Standard_ConstructionError
  // "ExtendCurveToPoint" when the arc cannot be joined.
  Standard_EXPORT static void ExtendCurveToPoint(Handle(Geom_BoundedCurve)& Curve, const gp_Pnt& Point,
                                                 const Standard_Integer Continuity, const Standard_Boolean After);

  // Prolongs Surface across one of its sides (InU: the U or the V
  // direction; After: after the last or before the first parameter) by a
  // strip about Length wide, with continuity of order Continuity (0 to 3;
  // otherwise nothing is done) across the old boundary.  Rectangular
  // trimmed planes (in U and V), cylinders and linear extrusions (in V) are
  // re-trimmed; every other surface becomes a B-spline surface.  When no
  // extension with positive weights is found the handle is left unchanged.
  Standard_EXPORT static void ExtendSurfByLength(Handle(Geom_BoundedSurface)& Surface, const Standard_Real Length,
                                                 const Standard_Integer Continuity, const Standard_Boolean InU,
                                                 const Standard_Boolean After);

  // Rebuilds a rational surface so that the derivative of its denominator
  // across the boundary rows of the directions asked vanishes, the surface
  // keeping its points and parameter range: the degree in a treated
  // direction rises by 3, the other degree doubles.  A direction that is
  // not rational, periodic, has boundary weights that are not proportional
  // or is already treated is left as it is.  Standard_ConstructionError
  // "GeomLib Multiplication Error" when the product cannot be formed.
  Standard_EXPORT static void CancelDenominatorDerivative(Handle(Geom_BSplineSurface)& Surface,
                                                          const Standard_Boolean     UDirection,
                                                          const Standard_Boolean     VDirection);
};

#endif

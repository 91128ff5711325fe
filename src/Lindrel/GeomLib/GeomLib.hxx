// Geometry utilities of the package: changing the ends of curves, extending
// curves and surfaces, reworking rational surfaces.
//
// The operations that change a curve or surface take its handle by
// reference and assign a new object to it as their last step; the object
// given is never changed, and when an operation leaves by an exception the
// handle still designates it.  A null handle is left as it is.
#ifndef GeomLib_HeaderFile
#define GeomLib_HeaderFile

#include <Geom_BSplineSurface.hxx>
#include <Geom_BoundedCurve.hxx>
#include <Geom_BoundedSurface.hxx>
#include <gp_Pnt.hxx>
#include <gp_Vec.hxx>

class GeomLib
{
public:
  DEFINE_STANDARD_ALLOC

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

// Projection of a point on a 3D curve: every local extremum (minima and
// maxima) of the distance from the point to the curve over a parameter
// range, in the order the point/curve solver finds them, and the nearest
// one.
//
// Init(C, U1, U2) loads the curve and prepares the solver once; Perform(P)
// may then be called for any number of points.  NbPoints is 0 when nothing
// was found (or nothing computed yet); the indexed queries then raise
// Standard_OutOfRange and the nearest-point queries StdFail_NotDone, with
// the name of the operation as message.  Perform on a projector without a
// curve leaves it with no result; so do a point with a non-finite
// coordinate and a curve whose poles, weights, knots or frame hold a NaN
// or an infinity (the solver refuses them).
//
// A copy holds its own curve adaptor and a solver bound to it, with the
// same results as the original.
#ifndef GeomAPI_ProjectPointOnCurve_HeaderFile
#define GeomAPI_ProjectPointOnCurve_HeaderFile

#include <Extrema_ExtPC.hxx>
#include <GeomAPI_ExtremaResult.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <Standard_DefineAlloc.hxx>
#include <gp_Pnt.hxx>

class GeomAPI_ProjectPointOnCurve : private GeomAPI_ExtremaResult<Extrema_ExtPC>
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT GeomAPI_ProjectPointOnCurve();
  Standard_EXPORT GeomAPI_ProjectPointOnCurve(const gp_Pnt& P, const Handle(Geom_Curve)& Curve);
  Standard_EXPORT GeomAPI_ProjectPointOnCurve(const gp_Pnt& P, const Handle(Geom_Curve)& Curve,
                                              const Standard_Real Umin, const Standard_Real Usup);

  Standard_EXPORT GeomAPI_ProjectPointOnCurve(const GeomAPI_ProjectPointOnCurve& theOther);
  Standard_EXPORT GeomAPI_ProjectPointOnCurve& operator=(const GeomAPI_ProjectPointOnCurve& theOther);

  // The whole curve; computes for P.  A null curve raises
  // Standard_NullObject before anything changes.
  Standard_EXPORT void Init(const gp_Pnt& P, const Handle(Geom_Curve)& Curve);

  // The curve on [Umin, Usup]; computes for P.  Umin > Usup raises
  // Standard_ConstructionError before anything changes.
  Standard_EXPORT void Init(const gp_Pnt& P, const Handle(Geom_Curve)& Curve, const Standard_Real Umin,
                            const Standard_Real Usup);

  // The curve on [Umin, Usup], no computation.
  Standard_EXPORT void Init(const Handle(Geom_Curve)& Curve, const Standard_Real Umin, const Standard_Real Usup);

  Standard_EXPORT void Perform(const gp_Pnt& P);

  Standard_EXPORT Standard_Integer NbPoints() const;
  operator Standard_Integer() const { return NbPoints(); }

  Standard_EXPORT gp_Pnt        Point(const Standard_Integer Index) const;
  Standard_EXPORT Standard_Real Parameter(const Standard_Integer Index) const;
  Standard_EXPORT void          Parameter(const Standard_Integer Index, Standard_Real& U) const;
  Standard_EXPORT Standard_Real Distance(const Standard_Integer Index) const;

  Standard_EXPORT gp_Pnt        NearestPoint() const;
  operator gp_Pnt() const { return NearestPoint(); }
  Standard_EXPORT Standard_Real LowerDistanceParameter() const;
  Standard_EXPORT Standard_Real LowerDistance() const;
  operator Standard_Real() const { return LowerDistance(); }

private:
  void bindSolver();
  void compute(const gp_Pnt& P);

  GeomAdaptor_Curve myC;
  // The point of the last computation, to rebuild the results of a copy.
  Standard_Boolean  myHasPoint;
  gp_Pnt            myPoint;
};

#endif

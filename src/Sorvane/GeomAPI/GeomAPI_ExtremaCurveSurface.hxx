// Extrema of the distance between a 3D curve on a parameter range and a
// surface on a box of its parameters.
//
// Init computes every extremum with the curve/surface solver and marks the
// nearest one.  The object keeps the solver's results, not the geometry.
// A curve parallel to the surface (a line parallel to a plane) gives a
// distance but no point pair: NbExtrema is then 0.  When nothing is found
// the indexed queries raise Standard_OutOfRange and the nearest queries
// StdFail_NotDone, with the name of the operation as message.  A curve or
// a surface whose poles, weights, knots or frame hold a NaN or an infinity
// gives nothing (the solver refuses them).
#ifndef GeomAPI_ExtremaCurveSurface_HeaderFile
#define GeomAPI_ExtremaCurveSurface_HeaderFile

#include <Extrema_ExtCS.hxx>
#include <GeomAPI_ExtremaResult.hxx>
#include <Geom_Curve.hxx>
#include <Geom_Surface.hxx>
#include <Standard_DefineAlloc.hxx>
#include <gp_Pnt.hxx>

class GeomAPI_ExtremaCurveSurface : private GeomAPI_ExtremaResult<Extrema_ExtCS>
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT GeomAPI_ExtremaCurveSurface();
  Standard_EXPORT GeomAPI_ExtremaCurveSurface(const Handle(Geom_Curve)& Curve, const Handle(Geom_Surface)& Surface);
  Standard_EXPORT GeomAPI_ExtremaCurveSurface(const Handle(Geom_Curve)& Curve, const Handle(Geom_Surface)& Surface,
                                              const Standard_Real Wmin, const Standard_Real Wmax,
                                              const Standard_Real Umin, const Standard_Real Umax,
                                              const Standard_Real Vmin, const Standard_Real Vmax);

  // A null curve raises Standard_NullObject, a null surface
  // Standard_NullObject "GeomAdaptor_Surface::Load"; reversed ranges
  // Standard_ConstructionError.
  Standard_EXPORT void Init(const Handle(Geom_Curve)& Curve, const Handle(Geom_Surface)& Surface);
  Standard_EXPORT void Init(const Handle(Geom_Curve)& Curve, const Handle(Geom_Surface)& Surface,
                            const Standard_Real Wmin, const Standard_Real Wmax, const Standard_Real Umin,
                            const Standard_Real Umax, const Standard_Real Vmin, const Standard_Real Vmax);

  Standard_EXPORT Standard_Integer NbExtrema() const;
  operator Standard_Integer() const { return NbExtrema(); }

  // P1 on the curve, P2 on the surface.
  Standard_EXPORT void          Points(const Standard_Integer N, gp_Pnt& P1, gp_Pnt& P2) const;
  Standard_EXPORT void          Parameters(const Standard_Integer N, Standard_Real& W, Standard_Real& U,
                                           Standard_Real& V) const;
  Standard_EXPORT Standard_Real Distance(const Standard_Integer N) const;

  Standard_EXPORT void          NearestPoints(gp_Pnt& PC, gp_Pnt& PS) const;
  Standard_EXPORT void          LowerDistanceParameters(Standard_Real& W, Standard_Real& U, Standard_Real& V) const;
  Standard_EXPORT Standard_Real LowerDistance() const;
  operator Standard_Real() const { return LowerDistance(); }

private:
  void points(const Standard_Integer N, Extrema_POnCurv& PC, Extrema_POnSurf& PS, const char* theWhat) const;
};

#endif

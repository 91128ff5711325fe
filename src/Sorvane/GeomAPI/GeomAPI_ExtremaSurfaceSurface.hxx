// Extrema of the distance between two surfaces, each on a box of its
// parameters.
//
// Init computes every extremum with the surface/surface solver and marks
// the nearest one.  The object keeps the solver's results, not the
// geometry.  Two parallel planes give one distance and no point pair:
// NbExtrema is 1 and Distance(1) and LowerDistance answer it, while the
// point and parameter queries raise Standard_OutOfRange from the solver.
// When nothing is found the indexed queries raise Standard_OutOfRange and
// the nearest queries StdFail_NotDone, with the name of the operation as
// message; a surface whose poles, weights, knots or frame hold a NaN or an
// infinity gives nothing (the solver refuses it).  A plane and a sphere
// touching it or apart are solved in closed form (see Extrema_ExtSS).
#ifndef GeomAPI_ExtremaSurfaceSurface_HeaderFile
#define GeomAPI_ExtremaSurfaceSurface_HeaderFile

#include <Extrema_ExtSS.hxx>
#include <GeomAPI_ExtremaResult.hxx>
#include <Geom_Surface.hxx>
#include <Standard_DefineAlloc.hxx>
#include <gp_Pnt.hxx>

class GeomAPI_ExtremaSurfaceSurface : private GeomAPI_ExtremaResult<Extrema_ExtSS>
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT GeomAPI_ExtremaSurfaceSurface();
  Standard_EXPORT GeomAPI_ExtremaSurfaceSurface(const Handle(Geom_Surface)& S1, const Handle(Geom_Surface)& S2);
  Standard_EXPORT GeomAPI_ExtremaSurfaceSurface(const Handle(Geom_Surface)& S1, const Handle(Geom_Surface)& S2,
                                                const Standard_Real U1min, const Standard_Real U1max,
                                                const Standard_Real V1min, const Standard_Real V1max,
                                                const Standard_Real U2min, const Standard_Real U2max,
                                                const Standard_Real V2min, const Standard_Real V2max);

  // A null surface raises Standard_NullObject "GeomAdaptor_Surface::Load",
  // a reversed range Standard_ConstructionError "GeomAdaptor_Surface::Load".
  Standard_EXPORT void Init(const Handle(Geom_Surface)& S1, const Handle(Geom_Surface)& S2);
  Standard_EXPORT void Init(const Handle(Geom_Surface)& S1, const Handle(Geom_Surface)& S2,
                            const Standard_Real U1min, const Standard_Real U1max, const Standard_Real V1min,
                            const Standard_Real V1max, const Standard_Real U2min, const Standard_Real U2max,
                            const Standard_Real V2min, const Standard_Real V2max);

  Standard_EXPORT Standard_Integer NbExtrema() const;
  operator Standard_Integer() const { return NbExtrema(); }

  // P1 on the first surface, P2 on the second.
  Standard_EXPORT void          Points(const Standard_Integer N, gp_Pnt& P1, gp_Pnt& P2) const;
  Standard_EXPORT void          Parameters(const Standard_Integer N, Standard_Real& U1, Standard_Real& V1,
                                           Standard_Real& U2, Standard_Real& V2) const;
  Standard_EXPORT Standard_Real Distance(const Standard_Integer N) const;

  Standard_EXPORT void          NearestPoints(gp_Pnt& P1, gp_Pnt& P2) const;
  Standard_EXPORT void          LowerDistanceParameters(Standard_Real& U1, Standard_Real& V1, Standard_Real& U2,
                                                        Standard_Real& V2) const;
  Standard_EXPORT Standard_Real LowerDistance() const;
  operator Standard_Real() const { return LowerDistance(); }

private:
  void points(const Standard_Integer N, Extrema_POnSurf& P1, Extrema_POnSurf& P2, const char* theWhat) const;
};

#endif

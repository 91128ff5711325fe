// Projection of a point on a surface: every extremum of the distance from
// the point to the surface over a box of its parameters, in the order the
// point/surface solver finds them, and the nearest one.
//
// The forms without a box take the bounds the surface reports, infinite
// ones included (the solver clamps them to 1e10).  The tolerance is used
// in both parameter directions; the algorithm (regular grid or tree of
// bounding spheres) is handed to the solver.  Init without a point loads
// the surface and prepares the solver once; Perform(P) may then be called
// for any number of points.
//
// When nothing was found (or nothing computed yet) IsDone is false,
// NbPoints 0, the indexed queries raise Standard_OutOfRange and the
// nearest-point queries StdFail_NotDone, with the name of the operation as
// message.  Perform on a projector without a surface leaves it not done;
// so do a point with a non-finite coordinate and a surface whose poles,
// weights, knots or frame hold a NaN or an infinity (the solver refuses
// them).  A tolerance of 0 means the finest one the doubles resolve (see
// Extrema_ExtPS).
//
// A copy holds its own surface adaptor and a solver bound to it, with the
// same results as the original.
#ifndef GeomAPI_ProjectPointOnSurf_HeaderFile
#define GeomAPI_ProjectPointOnSurf_HeaderFile

#include <Extrema_ExtAlgo.hxx>
#include <Extrema_ExtPS.hxx>
#include <GeomAPI_ExtremaResult.hxx>
#include <GeomAdaptor_Surface.hxx>
#include <Standard_DefineAlloc.hxx>
#include <gp_Pnt.hxx>

class GeomAPI_ProjectPointOnSurf : private GeomAPI_ExtremaResult<Extrema_ExtPS>
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT GeomAPI_ProjectPointOnSurf();
  Standard_EXPORT GeomAPI_ProjectPointOnSurf(const gp_Pnt& P, const Handle(Geom_Surface)& Surface,
                                             const Extrema_ExtAlgo Algo = Extrema_SampleGrid);
  Standard_EXPORT GeomAPI_ProjectPointOnSurf(const gp_Pnt& P, const Handle(Geom_Surface)& Surface,
                                             const Standard_Real Tolerance,
                                             const Extrema_ExtAlgo Algo = Extrema_SampleGrid);
  Standard_EXPORT GeomAPI_ProjectPointOnSurf(const gp_Pnt& P, const Handle(Geom_Surface)& Surface,
                                             const Standard_Real Umin, const Standard_Real Usup,
                                             const Standard_Real Vmin, const Standard_Real Vsup,
                                             const Standard_Real Tolerance,
                                             const Extrema_ExtAlgo Algo = Extrema_SampleGrid);
  Standard_EXPORT GeomAPI_ProjectPointOnSurf(const gp_Pnt& P, const Handle(Geom_Surface)& Surface,
                                             const Standard_Real Umin, const Standard_Real Usup,
                                             const Standard_Real Vmin, const Standard_Real Vsup,
                                             const Extrema_ExtAlgo Algo = Extrema_SampleGrid);

  Standard_EXPORT GeomAPI_ProjectPointOnSurf(const GeomAPI_ProjectPointOnSurf& theOther);
  Standard_EXPORT GeomAPI_ProjectPointOnSurf& operator=(const GeomAPI_ProjectPointOnSurf& theOther);

  // The surface on its own bounds with tolerance Precision::Confusion();
  // computes for P.  A null surface raises Standard_NullObject
  // "GeomAdaptor_Surface::Load" before anything changes.
  Standard_EXPORT void Init(const gp_Pnt& P, const Handle(Geom_Surface)& Surface,
                            const Extrema_ExtAlgo Algo = Extrema_SampleGrid);
  Standard_EXPORT void Init(const gp_Pnt& P, const Handle(Geom_Surface)& Surface, const Standard_Real Tolerance,
                            const Extrema_ExtAlgo Algo = Extrema_SampleGrid);

  // The surface on [Umin, Usup] x [Vmin, Vsup]; computes for P.  The forms
  // without a tolerance take Precision::PConfusion().  A reversed range
  // raises Standard_ConstructionError "GeomAdaptor_Surface::Load" before
  // anything changes.
  Standard_EXPORT void Init(const gp_Pnt& P, const Handle(Geom_Surface)& Surface, const Standard_Real Umin,
                            const Standard_Real Usup, const Standard_Real Vmin, const Standard_Real Vsup,
                            const Standard_Real Tolerance, const Extrema_ExtAlgo Algo = Extrema_SampleGrid);
  Standard_EXPORT void Init(const gp_Pnt& P, const Handle(Geom_Surface)& Surface, const Standard_Real Umin,
                            const Standard_Real Usup, const Standard_Real Vmin, const Standard_Real Vsup,
                            const Extrema_ExtAlgo Algo = Extrema_SampleGrid);

  // The same without a point: no computation, not done.
  Standard_EXPORT void Init(const Handle(Geom_Surface)& Surface, const Standard_Real Umin, const Standard_Real Usup,
                            const Standard_Real Vmin, const Standard_Real Vsup, const Standard_Real Tolerance,
                            const Extrema_ExtAlgo Algo = Extrema_SampleGrid);
  Standard_EXPORT void Init(const Handle(Geom_Surface)& Surface, const Standard_Real Umin, const Standard_Real Usup,
                            const Standard_Real Vmin, const Standard_Real Vsup,
                            const Extrema_ExtAlgo Algo = Extrema_SampleGrid);

  Standard_EXPORT void Perform(const gp_Pnt& P);

  Standard_Boolean IsDone() const noexcept { return myIsDone; }

  Standard_EXPORT Standard_Integer NbPoints() const;
  operator Standard_Integer() const { return NbPoints(); }

  Standard_EXPORT gp_Pnt        Point(const Standard_Integer Index) const;
  Standard_EXPORT void          Parameters(const Standard_Integer Index, Standard_Real& U, Standard_Real& V) const;
  Standard_EXPORT Standard_Real Distance(const Standard_Integer Index) const;

  Standard_EXPORT gp_Pnt        NearestPoint() const;
  operator gp_Pnt() const { return NearestPoint(); }
  Standard_EXPORT void          LowerDistanceParameters(Standard_Real& U, Standard_Real& V) const;
  Standard_EXPORT Standard_Real LowerDistance() const;
  operator Standard_Real() const { return LowerDistance(); }

private:
  void load(const Handle(Geom_Surface)& Surface, const Standard_Real Umin, const Standard_Real Usup,
            const Standard_Real Vmin, const Standard_Real Vsup, const Standard_Real Tolerance,
            const Extrema_ExtAlgo Algo);
  void bindSolver();
  void compute(const gp_Pnt& P);

  GeomAdaptor_Surface mySurf;
  // What the solver was set up with, and the point of the last
  // computation, to rebuild the results of a copy.
  Standard_Real       myTolerance;
  Extrema_ExtAlgo     myAlgo;
  Standard_Boolean    myHasPoint;
  gp_Pnt              myPoint;
};

#endif

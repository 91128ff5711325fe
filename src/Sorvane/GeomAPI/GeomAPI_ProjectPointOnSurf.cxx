/*
 * Projects a point on a surface by running one Extrema solver over a box of surface parameters
 * held by an adaptor. The Init overloads fill in what the caller left out, a tolerance or the box,
 * and forward until they reach load, which sets up adaptor, settings and solver in that order. The
 * forms with a point then go on to compute, as Perform does later for further points. The stored
 * settings and last point let an assignment rebuild its own solver, and the queries check the
 * state kept by the base class before they read that solver.
 */
#include <GeomAPI_ProjectPointOnSurf.hxx>

#include <Precision.hxx>
#include <StdFail_NotDone.hxx>
#include <Standard_NullObject.hxx>
#include <Standard_OutOfRange.hxx>

#include <cmath>

// These settings only stand until load stores the caller's; without a surface the solver is never
// bound to them.
GeomAPI_ProjectPointOnSurf::GeomAPI_ProjectPointOnSurf()
    : myTolerance(Precision::PConfusion()),
      myAlgo(Extrema_SampleGrid),
      myHasPoint(Standard_False)
{
}

GeomAPI_ProjectPointOnSurf::GeomAPI_ProjectPointOnSurf(const gp_Pnt& P, const Handle(Geom_Surface)& Surface,
                                                       const Extrema_ExtAlgo Algo)
    : GeomAPI_ProjectPointOnSurf()
{
  Init(P, Surface, Algo);
}

GeomAPI_ProjectPointOnSurf::GeomAPI_ProjectPointOnSurf(const gp_Pnt& P, const Handle(Geom_Surface)& Surface,
                                                       const Standard_Real Tolerance, const Extrema_ExtAlgo Algo)
    : GeomAPI_ProjectPointOnSurf()
{
  Init(P, Surface, Tolerance, Algo);
}

GeomAPI_ProjectPointOnSurf::GeomAPI_ProjectPointOnSurf(const gp_Pnt& P, const Handle(Geom_Surface)& Surface,
                                                       const Standard_Real Umin, const Standard_Real Usup,
                                                       const Standard_Real Vmin, const Standard_Real Vsup,
                                                       const Standard_Real Tolerance, const Extrema_ExtAlgo Algo)
    : GeomAPI_ProjectPointOnSurf()
{
  Init(P, Surface, Umin, Usup, Vmin, Vsup, Tolerance, Algo);
}

GeomAPI_ProjectPointOnSurf::GeomAPI_ProjectPointOnSurf(const gp_Pnt& P, const Handle(Geom_Surface)& Surface,
                                                       const Standard_Real Umin, const Standard_Real Usup,
                                                       const Standard_Real Vmin, const Standard_Real Vsup,
                                                       const Extrema_ExtAlgo Algo)
    : GeomAPI_ProjectPointOnSurf()
{
  Init(P, Surface, Umin, Usup, Vmin, Vsup, Algo);
}

GeomAPI_ProjectPointOnSurf::GeomAPI_ProjectPointOnSurf(const GeomAPI_ProjectPointOnSurf& theOther)
    : GeomAPI_ProjectPointOnSurf()
{
  *this = theOther;
}

// The solver refers to the adaptor it was initialised on: the copy binds
// its own solver to its own adaptor and recomputes the same point, which
// gives the same results.
GeomAPI_ProjectPointOnSurf& GeomAPI_ProjectPointOnSurf::operator=(const GeomAPI_ProjectPointOnSurf& theOther)
{
  // Without this test a self-assignment would throw away the current solver and compute the same
  // results again.
  if (this == &theOther)
    return *this;
  mySurf      = theOther.mySurf;
  mySolver     = Extrema_ExtPS();
  // Stays false when the source has no surface or no recorded point; otherwise compute refreshes
  // it below.
  myIsDone    = Standard_False;
  myIndex     = theOther.myIndex;
  // Tolerance and algorithm must be in place before bindSolver, which reads both members.
  myTolerance = theOther.myTolerance;
  myAlgo      = theOther.myAlgo;
  myHasPoint  = theOther.myHasPoint;
  myPoint     = theOther.myPoint;
  if (!mySurf.Surface().IsNull())
  {
    bindSolver();
    if (myHasPoint)
      compute(myPoint);
  }
  return *this;
}

void GeomAPI_ProjectPointOnSurf::Init(const gp_Pnt& P, const Handle(Geom_Surface)& Surface,
                                      const Extrema_ExtAlgo Algo)
{
  // The explicit tolerance selects the overload that reads the surface's bounds. The box forms
  // without a tolerance pass PConfusion instead.
  Init(P, Surface, Precision::Confusion(), Algo);
}

void GeomAPI_ProjectPointOnSurf::Init(const gp_Pnt& P, const Handle(Geom_Surface)& Surface,
                                      const Standard_Real Tolerance, const Extrema_ExtAlgo Algo)
{
  // The bounds are read from the surface: a null one is refused first.
  if (Surface.IsNull())
    Standard_NullObject::Raise("GeomAdaptor_Surface::Load");
  // Filled by Bounds, so the surface's own domain takes the same path as a box given by the
  // caller.
  Standard_Real U1, U2, V1, V2;
  Surface->Bounds(U1, U2, V1, V2);
  Init(P, Surface, U1, U2, V1, V2, Tolerance, Algo);
}

void GeomAPI_ProjectPointOnSurf::Init(const gp_Pnt& P, const Handle(Geom_Surface)& Surface,
                                      const Standard_Real Umin, const Standard_Real Usup, const Standard_Real Vmin,
                                      const Standard_Real Vsup, const Standard_Real Tolerance,
                                      const Extrema_ExtAlgo Algo)
{
  // If load raises, compute is not reached and the point recorded earlier stays.
  load(Surface, Umin, Usup, Vmin, Vsup, Tolerance, Algo);
  compute(P);
}

void GeomAPI_ProjectPointOnSurf::Init(const gp_Pnt& P, const Handle(Geom_Surface)& Surface,
                                      const Standard_Real Umin, const Standard_Real Usup, const Standard_Real Vmin,
                                      const Standard_Real Vsup, const Extrema_ExtAlgo Algo)
{
  Init(P, Surface, Umin, Usup, Vmin, Vsup, Precision::PConfusion(), Algo);
}

void GeomAPI_ProjectPointOnSurf::Init(const Handle(Geom_Surface)& Surface, const Standard_Real Umin,
                                      const Standard_Real Usup, const Standard_Real Vmin, const Standard_Real Vsup,
                                      const Standard_Real Tolerance, const Extrema_ExtAlgo Algo)
{
  load(Surface, Umin, Usup, Vmin, Vsup, Tolerance, Algo);
  // Cleared only after load succeeded. With myHasPoint false, a copy made before the next Perform
  // binds its solver without projecting a point that belonged to the former surface.
  myIsDone   = Standard_False;
  myHasPoint = Standard_False;
}

void GeomAPI_ProjectPointOnSurf::Init(const Handle(Geom_Surface)& Surface, const Standard_Real Umin,
                                      const Standard_Real Usup, const Standard_Real Vmin, const Standard_Real Vsup,
                                      const Extrema_ExtAlgo Algo)
{
  Init(Surface, Umin, Usup, Vmin, Vsup, Precision::PConfusion(), Algo);
}

void GeomAPI_ProjectPointOnSurf::Perform(const gp_Pnt& P)
{
  // Without a surface the solver was never bound, so it must not be run.
  if (mySurf.Surface().IsNull())
  {
    myIsDone = Standard_False;
    return;
  }
  compute(P);
}

void GeomAPI_ProjectPointOnSurf::load(const Handle(Geom_Surface)& Surface, const Standard_Real Umin,
                                      const Standard_Real Usup, const Standard_Real Vmin, const Standard_Real Vsup,
                                      const Standard_Real Tolerance, const Extrema_ExtAlgo Algo)
{
  // Load can refuse the surface or the box by raising. Storing the settings after it keeps them in
  // step with the surface the solver is bound to.
  mySurf.Load(Surface, Umin, Usup, Vmin, Vsup);
  myTolerance = Tolerance;
  myAlgo      = Algo;
  bindSolver();
}

void GeomAPI_ProjectPointOnSurf::bindSolver()
{
  // The algorithm is chosen before Initialize, so that the solver is prepared for the new surface
  // with that choice.
  mySolver.SetAlgo(myAlgo);
  // The box is read back from the adaptor and not passed in, because an assignment has only the
  // copied adaptor to bind from. The single tolerance serves for U and for V.
  mySolver.Initialize(mySurf, mySurf.FirstUParameter(), mySurf.LastUParameter(), mySurf.FirstVParameter(),
                     mySurf.LastVParameter(), myTolerance, myTolerance);
}

void GeomAPI_ProjectPointOnSurf::compute(const gp_Pnt& P)
{
  // The point is kept whatever the solver finds, so a copy of a projector without a result repeats
  // the attempt and ends in the same state.
  myHasPoint = Standard_True;
  myPoint    = P;
  mySolver.Perform(P);
  readResults();
}

Standard_Integer GeomAPI_ProjectPointOnSurf::NbPoints() const
{
  return nbExtrema();
}

gp_Pnt GeomAPI_ProjectPointOnSurf::Point(const Standard_Integer Index) const
{
  checkIndex(Index, "GeomAPI_ProjectPointOnSurf::Point");
  return mySolver.Point(Index).Value();
}

void GeomAPI_ProjectPointOnSurf::Parameters(const Standard_Integer Index, Standard_Real& U, Standard_Real& V) const
{
  // A wrong index raises here, before U and V are written, so the caller's variables keep their
  // values.
  checkIndex(Index, "GeomAPI_ProjectPointOnSurf::Parameter");
  mySolver.Point(Index).Parameter(U, V);
}

Standard_Real GeomAPI_ProjectPointOnSurf::Distance(const Standard_Integer Index) const
{
  return distance(Index, "GeomAPI_ProjectPointOnSurf::Distance");
}

gp_Pnt GeomAPI_ProjectPointOnSurf::NearestPoint() const
{
  checkDone("GeomAPI_ProjectPointOnSurf::NearestPoint");
  return mySolver.Point(myIndex).Value();
}

void GeomAPI_ProjectPointOnSurf::LowerDistanceParameters(Standard_Real& U, Standard_Real& V) const
{
  // As with an index out of range, U and V stay untouched when there is no nearest point.
  checkDone("GeomAPI_ProjectPointOnSurf::LowerDistanceParameters");
  mySolver.Point(myIndex).Parameter(U, V);
}

Standard_Real GeomAPI_ProjectPointOnSurf::LowerDistance() const
{
  // The name is passed along for the message of the exception raised when there is no result.
  return lowerDistance("GeomAPI_ProjectPointOnSurf::LowerDistance");
}

/*
 * Projects a point on a curve by running one Extrema solver over the parameter range of a curve
 * adaptor, both held in the object. Each Init loads the adaptor first and then binds the solver to
 * it; the forms given a point compute at once, and Perform reuses that setup for another point.
 * The private compute records the point, runs the solver and lets readResults refresh the state
 * shared with the base class. The queries check that state before they read the solver, the
 * nearest extremum through myIndex.
 */
#include <GeomAPI_ProjectPointOnCurve.hxx>

#include <StdFail_NotDone.hxx>
#include <Standard_OutOfRange.hxx>

#include <cmath>

namespace
{
constexpr Standard_Real THE_TOLF = 1.0e-10;
}

GeomAPI_ProjectPointOnCurve::GeomAPI_ProjectPointOnCurve()
    : myHasPoint(Standard_False)
{
}

GeomAPI_ProjectPointOnCurve::GeomAPI_ProjectPointOnCurve(const gp_Pnt& P, const Handle(Geom_Curve)& Curve)
    : GeomAPI_ProjectPointOnCurve()
{
  Init(P, Curve);
}

GeomAPI_ProjectPointOnCurve::GeomAPI_ProjectPointOnCurve(const gp_Pnt& P, const Handle(Geom_Curve)& Curve,
                                                         const Standard_Real Umin, const Standard_Real Usup)
    : GeomAPI_ProjectPointOnCurve()
{
  Init(P, Curve, Umin, Usup);
}

GeomAPI_ProjectPointOnCurve::GeomAPI_ProjectPointOnCurve(const GeomAPI_ProjectPointOnCurve& theOther)
    : GeomAPI_ProjectPointOnCurve()
{
  *this = theOther;
}

// The solver refers to the adaptor it was initialised on: the copy binds
// its own solver to its own adaptor and recomputes the same point, which
// gives the same results.
GeomAPI_ProjectPointOnCurve& GeomAPI_ProjectPointOnCurve::operator=(const GeomAPI_ProjectPointOnCurve& theOther)
{
  if (this == &theOther)
    return *this;
  myC        = theOther.myC;
  // The fresh solver and the cleared flag drop what this object held before, so a source without a
  // curve or a point leaves it not done.
  mySolver    = Extrema_ExtPC();
  myIsDone   = Standard_False;
  myIndex    = theOther.myIndex;
  myHasPoint = theOther.myHasPoint;
  myPoint    = theOther.myPoint;
  if (!myC.Curve().IsNull())
  {
    bindSolver();
    if (myHasPoint)
      compute(myPoint);
  }
  return *this;
}

void GeomAPI_ProjectPointOnCurve::Init(const gp_Pnt& P, const Handle(Geom_Curve)& Curve)
{
  // Load goes first because it can raise and because bindSolver reads the range back from the
  // adaptor.
  myC.Load(Curve);
  bindSolver();
  compute(P);
}

void GeomAPI_ProjectPointOnCurve::Init(const gp_Pnt& P, const Handle(Geom_Curve)& Curve, const Standard_Real Umin,
                                       const Standard_Real Usup)
{
  myC.Load(Curve, Umin, Usup);
  bindSolver();
  compute(P);
}

void GeomAPI_ProjectPointOnCurve::Init(const Handle(Geom_Curve)& Curve, const Standard_Real Umin,
                                       const Standard_Real Usup)
{
  myC.Load(Curve, Umin, Usup);
  bindSolver();
  // The results of the former curve are dropped along with its point, so a copy taken now binds
  // its solver but recomputes nothing.
  myIsDone   = Standard_False;
  myHasPoint = Standard_False;
}

void GeomAPI_ProjectPointOnCurve::Perform(const gp_Pnt& P)
{
  if (myC.Curve().IsNull())
  {
    myIsDone = Standard_False;
    return;
  }
  compute(P);
}

void GeomAPI_ProjectPointOnCurve::bindSolver()
{
  mySolver.Initialize(myC, myC.FirstParameter(), myC.LastParameter(), THE_TOLF);
}

void GeomAPI_ProjectPointOnCurve::compute(const gp_Pnt& P)
{
  // Recorded before the solver runs, so a copy repeats the computation even when it found no
  // extremum.
  myHasPoint = Standard_True;
  myPoint    = P;
  mySolver.Perform(P);
  readResults();
}

Standard_Integer GeomAPI_ProjectPointOnCurve::NbPoints() const
{
  return nbExtrema();
}

gp_Pnt GeomAPI_ProjectPointOnCurve::Point(const Standard_Integer Index) const
{
  checkIndex(Index, "GeomAPI_ProjectPointOnCurve::Point");
  return mySolver.Point(Index).Value();
}

Standard_Real GeomAPI_ProjectPointOnCurve::Parameter(const Standard_Integer Index) const
{
  checkIndex(Index, "GeomAPI_ProjectPointOnCurve::Parameter");
  return mySolver.Point(Index).Parameter();
}

void GeomAPI_ProjectPointOnCurve::Parameter(const Standard_Integer Index, Standard_Real& U) const
{
  U = Parameter(Index);
}

Standard_Real GeomAPI_ProjectPointOnCurve::Distance(const Standard_Integer Index) const
{
  return distance(Index, "GeomAPI_ProjectPointOnCurve::Distance");
}

gp_Pnt GeomAPI_ProjectPointOnCurve::NearestPoint() const
{
  // myIndex designates an extremum only after a computation that found one, hence the check before
  // the solver is read.
  checkDone("GeomAPI_ProjectPointOnCurve::NearestPoint");
  return mySolver.Point(myIndex).Value();
}

Standard_Real GeomAPI_ProjectPointOnCurve::LowerDistanceParameter() const
{
  checkDone("GeomAPI_ProjectPointOnCurve::LowerDistanceParameter");
  return mySolver.Point(myIndex).Parameter();
}

Standard_Real GeomAPI_ProjectPointOnCurve::LowerDistance() const
{
  return lowerDistance("GeomAPI_ProjectPointOnCurve::LowerDistance");
}

/*
 * Loads a curve, or a stretch of it, into an adaptor, runs the extrema search for the point and
 * remembers the index of the nearest solution. Both constructors here end in the four-argument
 * Init, which sets the done flag and that index. The queries read them together with the stored
 * extrema, so they answer for the last Init that ran. Indexed queries test their index against the
 * count, the nearest ones test the flag.
 */
#include <Geom2dAPI_ProjectPointOnCurve.hxx>

#include <Standard_NullObject.hxx>
#include <Geom2dAPI_Nearest.hxx>
#include <Standard_OutOfRange.hxx>
#include <StdFail_NotDone.hxx>

#include <cmath>

Geom2dAPI_ProjectPointOnCurve::Geom2dAPI_ProjectPointOnCurve(const gp_Pnt2d& P, const Handle(Geom2d_Curve)& Curve)
    : myIsDone(Standard_False),
      myIndex(0)
{
  Init(P, Curve);
}

Geom2dAPI_ProjectPointOnCurve::Geom2dAPI_ProjectPointOnCurve(const gp_Pnt2d& P, const Handle(Geom2d_Curve)& Curve,
                                                             const Standard_Real Umin, const Standard_Real Usup)
    : myIsDone(Standard_False),
      myIndex(0)
{
  Init(P, Curve, Umin, Usup);
}

void Geom2dAPI_ProjectPointOnCurve::Init(const gp_Pnt2d& P, const Handle(Geom2d_Curve)& Curve)
{
  // Tested first because the next statement dereferences the handle to read its parameter range.
  if (Curve.IsNull())
    Standard_NullObject::Raise("");
  Init(P, Curve, Curve->FirstParameter(), Curve->LastParameter());
}

void Geom2dAPI_ProjectPointOnCurve::Init(const gp_Pnt2d& P, const Handle(Geom2d_Curve)& Curve,
                                         const Standard_Real Umin, const Standard_Real Usup)
{
  // The adaptor has to be loaded before the extrema is bound to it, since the bounds passed on are
  // read back from it.
  myC.Load(Curve, Umin, Usup);
  // Bound again and run in place: the same as a new extrema object, without
  // copying one.
  myExtrema.Initialize(myC, myC.FirstParameter(), myC.LastParameter(), 1.0e-10);
  myExtrema.Perform(P);
  // A search that ran but found no extremum counts as not done, so a done object holds at least
  // one solution.
  myIsDone  = myExtrema.IsDone() && myExtrema.NbExt() > 0;
  // Cleared so that an object used again does not keep the index of an earlier point when this
  // search finds nothing.
  myIndex   = 0;
  if (!myIsDone)
    return;
  myIndex = Geom2dAPI_Nearest::Index(myExtrema);
}

Standard_Integer Geom2dAPI_ProjectPointOnCurve::NbPoints() const
{
  // A count of 0 makes every index fail the range tests of Point, Parameter and Distance.
  return myIsDone ? myExtrema.NbExt() : 0;
}

gp_Pnt2d Geom2dAPI_ProjectPointOnCurve::Point(const Standard_Integer Index) const
{
  if (Index < 1 || Index > NbPoints())
    Standard_OutOfRange::Raise("Geom2dAPI_ProjectPointOnCurve::Point");
  return myExtrema.Point(Index).Value();
}

Standard_Real Geom2dAPI_ProjectPointOnCurve::Parameter(const Standard_Integer Index) const
{
  if (Index < 1 || Index > NbPoints())
    Standard_OutOfRange::Raise("Geom2dAPI_ProjectPointOnCurve::Parameter");
  return myExtrema.Point(Index).Parameter();
}

void Geom2dAPI_ProjectPointOnCurve::Parameter(const Standard_Integer Index, Standard_Real& U) const
{
  U = Parameter(Index);
}

Standard_Real Geom2dAPI_ProjectPointOnCurve::Distance(const Standard_Integer Index) const
{
  if (Index < 1 || Index > NbPoints())
    Standard_OutOfRange::Raise("Geom2dAPI_ProjectPointOnCurve::Distance");
  // The extrema holds squared distances: a stored 25 is returned as 5.
  return std::sqrt(myExtrema.SquareDistance(Index));
}

gp_Pnt2d Geom2dAPI_ProjectPointOnCurve::NearestPoint() const
{
  if (!myIsDone)
    StdFail_NotDone::Raise("Geom2dAPI_ProjectPointOnCurve:NearestPoint");
  return myExtrema.Point(myIndex).Value();
}

Standard_Real Geom2dAPI_ProjectPointOnCurve::LowerDistanceParameter() const
{
  if (!myIsDone)
    StdFail_NotDone::Raise("Geom2dAPI_ProjectPointOnCurve:LowerDistanceParameter");
  return myExtrema.Point(myIndex).Parameter();
}

Standard_Real Geom2dAPI_ProjectPointOnCurve::LowerDistance() const
{
  if (!myIsDone)
    StdFail_NotDone::Raise("Geom2dAPI_ProjectPointOnCurve:LowerDistance");
  return std::sqrt(myExtrema.SquareDistance(myIndex));
}

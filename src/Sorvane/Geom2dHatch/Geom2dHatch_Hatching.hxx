// A hatch curve with its intersection points (sorted along the curve and
// merged within a tolerance), its domains, its trimming flags and status.
#ifndef Geom2dHatch_Hatching_HeaderFile
#define Geom2dHatch_Hatching_HeaderFile

#include <Geom2dAdaptor_Curve.hxx>
#include <HatchGen_Domains.hxx>
#include <HatchGen_ErrorStatus.hxx>
#include <HatchGen_PointsOnHatching.hxx>

class Geom2dHatch_Hatching
{
public:
  DEFINE_STANDARD_ALLOC

  Geom2dHatch_Hatching() = default;
  explicit Geom2dHatch_Hatching(const Geom2dAdaptor_Curve& Curve) : myCurve(Curve) {}

  const Geom2dAdaptor_Curve& Curve() const noexcept { return myCurve; }
  Geom2dAdaptor_Curve&       ChangeCurve() noexcept { return myCurve; }

  void             TrimDone(const Standard_Boolean Flag) noexcept { myTrimDone = Flag; }
  Standard_Boolean TrimDone() const noexcept { return myTrimDone; }

  // Setting the flag also sets the status to trim failure.
  void TrimFailed(const Standard_Boolean Flag) noexcept
  {
    myTrimFailed = Flag;
    if (Flag)
      myStatus = HatchGen_TrimFailure;
  }
  Standard_Boolean TrimFailed() const noexcept { return myTrimFailed; }

  void             IsDone(const Standard_Boolean Flag) noexcept { myIsDone = Flag; }
  Standard_Boolean IsDone() const noexcept { return myIsDone; }

  void                 Status(const HatchGen_ErrorStatus Status) noexcept { myStatus = Status; }
  HatchGen_ErrorStatus Status() const noexcept { return myStatus; }

  // Sorts Point in, or merges its element records into the held point whose
  // parameter lies within Confusion of its own.
  Standard_EXPORT void AddPoint(const HatchGen_PointOnHatching& Point, const Standard_Real Confusion);

  Standard_Integer                NbPoints() const noexcept { return myPoints.Length(); }
  const HatchGen_PointOnHatching& Point(const Standard_Integer Index) const { return myPoints.Value(Index); }
  HatchGen_PointOnHatching&       ChangePoint(const Standard_Integer Index) { return myPoints.ChangeValue(Index); }

  Standard_EXPORT void RemPoint(const Standard_Integer Index);

  // Removes every point and resets the trim flags; the status is kept.
  Standard_EXPORT void ClrPoints();

  void                   AddDomain(const HatchGen_Domain& Domain) { myDomains.Append(Domain); }
  Standard_Integer       NbDomains() const noexcept { return myDomains.Length(); }
  const HatchGen_Domain& Domain(const Standard_Integer Index) const { return myDomains.Value(Index); }
  void                   RemDomain(const Standard_Integer Index) { myDomains.Remove(Index); }

  void ClrDomains()
  {
    myDomains.Clear();
    myIsDone = Standard_False;
  }

  // The point the hatching is classified from when it crosses nothing: its
  // end, else its start, else the point at parameter 0.
  Standard_EXPORT gp_Pnt2d ClassificationPoint() const;

private:
  Geom2dAdaptor_Curve       myCurve;
  Standard_Boolean          myTrimDone   = Standard_False;
  Standard_Boolean          myTrimFailed = Standard_False;
  HatchGen_PointsOnHatching myPoints;
  Standard_Boolean          myIsDone = Standard_False;
  HatchGen_ErrorStatus      myStatus = HatchGen_NoProblem;
  HatchGen_Domains          myDomains;
};

#endif

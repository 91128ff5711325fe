/*
 * Keeps a hatching's crossings sorted and merged, and drops its computed domains whenever those
 * crossings change.
 */
#include <Geom2dHatch_Hatching.hxx>

#include <Precision.hxx>

void Geom2dHatch_Hatching::AddPoint(const HatchGen_PointOnHatching& Point, const Standard_Real Confusion)
{
  Standard_Integer       anIndex = 1;
  const Standard_Integer aNb     = myPoints.Length();
  for (; anIndex <= aNb; ++anIndex)
    if (!myPoints.Value(anIndex).IsLower(Point, Confusion))
      break;
  if (anIndex > aNb)
    myPoints.Append(Point);
  else
  {
    // The first held point that is not lower decides. With 1.0 and 3.0 held, 2.0 goes before 3.0,
    // while a point within tolerance of 3.0 gives its records to it and the held parameter stays.
    HatchGen_PointOnHatching& aHeld = myPoints.ChangeValue(anIndex);
    if (aHeld.IsGreater(Point, Confusion))
      myPoints.InsertBefore(anIndex, Point);
    else
      for (Standard_Integer i = 1; i <= Point.NbPoints(); ++i)
        aHeld.AddPoint(Point.Point(i), Confusion);
  }
  if (myIsDone)
    ClrDomains();
}

void Geom2dHatch_Hatching::RemPoint(const Standard_Integer Index)
{
  // Domains were built from the points, so they go first.
  if (myIsDone)
    ClrDomains();
  myPoints.Remove(Index);
}

void Geom2dHatch_Hatching::ClrPoints()
{
  if (myIsDone)
    ClrDomains();
  for (HatchGen_PointOnHatching& aPoint : myPoints)
    aPoint.ClrPoints();
  myPoints.Clear();
  myTrimDone   = Standard_False;
  myTrimFailed = Standard_False;
}

gp_Pnt2d Geom2dHatch_Hatching::ClassificationPoint() const
{
  const Standard_Real aFirst = myCurve.FirstParameter();
  const Standard_Real aLast  = myCurve.LastParameter();
  Standard_Real       aPar   = 0.0;
  // A ray bounded just at its start uses that start; a full line uses parameter 0.
  if (aLast < Precision::Infinite())
    aPar = aLast;
  else if (aFirst > -Precision::Infinite())
    aPar = aFirst;
  return myCurve.Value(aPar);
}

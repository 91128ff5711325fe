/*
 * Starts a point of the hatching from the first curve's side of a crossing, then gathers the
 * element records met there without near duplicates. The dump prints the point's own data first
 * and its element records after.
 */
#include <HatchGen_PointOnHatching.hxx>

#include <IntRes2d_IntersectionPoint.hxx>

#include <iostream>

// The index stays 0 and no element record is added; the caller supplies both.
HatchGen_PointOnHatching::HatchGen_PointOnHatching(const IntRes2d_IntersectionPoint& Point)
{
  myParam = Point.ParamOnFirst();
  myPosit = PositionOf(Point.TransitionOfFirst().PositionOnCurve());
}

void HatchGen_PointOnHatching::AddPoint(const HatchGen_PointOnElement& Point, const Standard_Real Tolerance)
{
  // The first record held wins and is not updated. With Tolerance 0.1 and 1.0 held, an otherwise
  // equal record at 1.08 is dropped, while one at 1.15 is appended.
  for (const HatchGen_PointOnElement& aHeld : myPoints)
    if (!aHeld.IsDifferent(Point, Tolerance))
      return;
  myPoints.Append(Point);
}

void HatchGen_PointOnHatching::Dump(const Standard_Integer Index) const
{
  std::ostream& aS = std::cout;
  dumpHeader(aS, "--- Point on hatching ", Index, "------------------");
  aS << "    Index of the hatching = " << myIndex << "\n";
  aS << "    Parameter on hatching = " << myParam << "\n";
  aS << "    Position  on hatching = " << positionLabel(myPosit) << "\n";
  aS << "    State Before          = " << stateLabel(myBefore) << "\n";
  aS << "    State After           = " << stateLabel(myAfter) << "\n";
  aS << "    Beginning of segment  = " << boolLabel(mySegBeg) << "\n";
  aS << "    End       of segment  = " << boolLabel(mySegEnd) << "\n";
  const Standard_Integer aNb = myPoints.Length();
  if (aNb == 0)
    aS << "    No points on element" << "\n";
  else
  {
    aS << "    Contains " << aNb << " points on element" << "\n";
    Standard_Integer i = 0;
    for (const HatchGen_PointOnElement& aPoint : myPoints)
      aPoint.Dump(++i);
  }
  aS << "----------------------------------------------" << "\n";
}

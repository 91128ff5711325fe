/*
 * Builds a domain bounded on one side and prints domains to the standard output, leaving the text
 * of each point to that point's own Dump.
 */
#include <HatchGen_Domain.hxx>

#include <iomanip>
#include <iostream>

HatchGen_Domain::HatchGen_Domain(const HatchGen_PointOnHatching& P, const Standard_Boolean First)
{
  if (First)
    SetFirstPoint(P);
  else
    SetSecondPoint(P);
}

void HatchGen_Domain::Dump(const Standard_Integer Index) const
{
  std::ostream& aS = std::cout;
  aS << "=== Domain ";
  if (Index > 0)
    aS << "# " << std::setw(3) << Index << " ";
  else
    aS << "======";
  aS << "=============================" << "\n";
  // The ranks 1 and 2 tell the two ends apart in the printed headers.
  if (myHasFirst)
    myFirst.Dump(1);
  else
    aS << "    Has not a first point" << "\n";
  if (myHasSecond)
    mySecond.Dump(2);
  else
    aS << "    Has not a second point" << "\n";
  aS << "==============================================" << "\n";
}

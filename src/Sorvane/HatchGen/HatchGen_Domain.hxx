// A kept piece of a hatching, bounded by at most two points of it: without
// a first point it is open at its start, without a second point at its end.
#ifndef HatchGen_Domain_HeaderFile
#define HatchGen_Domain_HeaderFile

#include <HatchGen_PointOnHatching.hxx>

class HatchGen_Domain
{
public:
  DEFINE_STANDARD_ALLOC

  HatchGen_Domain() = default;

  HatchGen_Domain(const HatchGen_PointOnHatching& P1, const HatchGen_PointOnHatching& P2)
      : myHasFirst(Standard_True), myFirst(P1), myHasSecond(Standard_True), mySecond(P2)
  {
  }

  // P as the first point when First, otherwise as the second point.
  Standard_EXPORT HatchGen_Domain(const HatchGen_PointOnHatching& P, const Standard_Boolean First);

  void SetPoints(const HatchGen_PointOnHatching& P1, const HatchGen_PointOnHatching& P2)
  {
    SetFirstPoint(P1);
    SetSecondPoint(P2);
  }

  // Clears both flags; the points themselves are kept.
  void SetPoints() noexcept { myHasFirst = myHasSecond = Standard_False; }

  void SetFirstPoint(const HatchGen_PointOnHatching& P)
  {
    myFirst    = P;
    myHasFirst = Standard_True;
  }

  void SetSecondPoint(const HatchGen_PointOnHatching& P)
  {
    mySecond    = P;
    myHasSecond = Standard_True;
  }

  Standard_Boolean                HasFirstPoint() const noexcept { return myHasFirst; }
  const HatchGen_PointOnHatching& FirstPoint() const noexcept { return myFirst; }
  Standard_Boolean                HasSecondPoint() const noexcept { return myHasSecond; }
  const HatchGen_PointOnHatching& SecondPoint() const noexcept { return mySecond; }

  Standard_EXPORT void Dump(const Standard_Integer Index = 0) const;

private:
  Standard_Boolean         myHasFirst = Standard_False;
  HatchGen_PointOnHatching myFirst;
  Standard_Boolean         myHasSecond = Standard_False;
  HatchGen_PointOnHatching mySecond;
};

#endif

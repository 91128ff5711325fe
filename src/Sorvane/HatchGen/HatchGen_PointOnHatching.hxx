// A distinct point of a hatching, seen from the hatching: its number, the
// parameter and position on it, the states of the hatching on either side,
// and the crossings with the elements met there.
#ifndef HatchGen_PointOnHatching_HeaderFile
#define HatchGen_PointOnHatching_HeaderFile

#include <HatchGen_IntersectionPoint.hxx>
#include <HatchGen_PointsOnElement.hxx>

class IntRes2d_IntersectionPoint;

class HatchGen_PointOnHatching : public HatchGen_IntersectionPoint
{
public:
  DEFINE_STANDARD_ALLOC

  HatchGen_PointOnHatching() = default;
  HatchGen_PointOnHatching(const HatchGen_PointOnHatching&)            = default;
  HatchGen_PointOnHatching& operator=(const HatchGen_PointOnHatching&) = default;
  ~HatchGen_PointOnHatching() override { myPoints.Clear(); }

  // From a crossing of the hatching (first curve) with an element: the
  // parameter and the position on the hatching, states unknown.
  Standard_EXPORT explicit HatchGen_PointOnHatching(const IntRes2d_IntersectionPoint& Point);

  // Appends Point unless a held record is not different from it.
  Standard_EXPORT void AddPoint(const HatchGen_PointOnElement& Point, const Standard_Real Tolerance);

  Standard_Integer NbPoints() const noexcept { return myPoints.Length(); }
  const HatchGen_PointOnElement& Point(const Standard_Integer Index) const { return myPoints.Value(Index); }
  void RemPoint(const Standard_Integer Index) { myPoints.Remove(Index); }
  void ClrPoints() { myPoints.Clear(); }

  // Comparisons of the parameters only; for Tolerance >= 0 exactly one holds.
  Standard_Boolean IsLower(const HatchGen_PointOnHatching& Point, const Standard_Real Tolerance) const noexcept
  {
    return Point.myParam - myParam > Tolerance;
  }
  Standard_Boolean IsEqual(const HatchGen_PointOnHatching& Point, const Standard_Real Tolerance) const noexcept
  {
    return !IsLower(Point, Tolerance) && !IsGreater(Point, Tolerance);
  }
  Standard_Boolean IsGreater(const HatchGen_PointOnHatching& Point, const Standard_Real Tolerance) const noexcept
  {
    return myParam - Point.myParam > Tolerance;
  }

  Standard_EXPORT void Dump(const Standard_Integer Index = 0) const override;

private:
  HatchGen_PointsOnElement myPoints;
};

#endif

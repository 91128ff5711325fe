// A crossing of a hatching with an element, seen from the element: its
// number, the parameter and position on it, the states of the hatching on
// either side and the kind of the crossing.
#ifndef HatchGen_PointOnElement_HeaderFile
#define HatchGen_PointOnElement_HeaderFile

#include <HatchGen_IntersectionPoint.hxx>
#include <HatchGen_IntersectionType.hxx>

class IntRes2d_IntersectionPoint;

class HatchGen_PointOnElement : public HatchGen_IntersectionPoint
{
public:
  DEFINE_STANDARD_ALLOC

  HatchGen_PointOnElement() noexcept = default;
  HatchGen_PointOnElement(const HatchGen_PointOnElement&) noexcept            = default;
  HatchGen_PointOnElement& operator=(const HatchGen_PointOnElement&) noexcept = default;

  // From a crossing of a hatching (first curve) with an element (second
  // curve). A touch of the hatching whose element transition is not a touch
  // raises Standard_DomainError.
  Standard_EXPORT explicit HatchGen_PointOnElement(const IntRes2d_IntersectionPoint& Point);

  void SetIntersectionType(const HatchGen_IntersectionType Type) noexcept { myType = Type; }
  HatchGen_IntersectionType IntersectionType() const noexcept { return myType; }

  // Same number, position, kind, states and segment flags, and parameters
  // at most Tolerance apart.
  Standard_EXPORT Standard_Boolean IsIdentical(const HatchGen_PointOnElement& Point,
                                               const Standard_Real Tolerance) const noexcept;

  Standard_Boolean IsDifferent(const HatchGen_PointOnElement& Point, const Standard_Real Tolerance) const noexcept
  {
    return !IsIdentical(Point, Tolerance);
  }

  Standard_EXPORT void Dump(const Standard_Integer Index = 0) const override;

private:
  HatchGen_IntersectionType myType = HatchGen_UNDETERMINED;
};

#endif

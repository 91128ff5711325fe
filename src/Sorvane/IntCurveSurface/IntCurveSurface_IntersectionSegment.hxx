// A part common to a curve and a surface, bounded by two intersection points.
#ifndef IntCurveSurface_IntersectionSegment_HeaderFile
#define IntCurveSurface_IntersectionSegment_HeaderFile

#include <IntCurveSurface_IntersectionPoint.hxx>

// Holds both ends by value, so later changes to the points passed in don't reach the segment. The
// ends are kept in the order given, with no check on their curve parameters.
class IntCurveSurface_IntersectionSegment
{
public:
  DEFINE_STANDARD_ALLOC

  IntCurveSurface_IntersectionSegment() noexcept {}

  IntCurveSurface_IntersectionSegment(const IntCurveSurface_IntersectionPoint& P1,
                                      const IntCurveSurface_IntersectionPoint& P2) noexcept
      : myP1(P1),
        myP2(P2)
  {
  }

  void SetValues(const IntCurveSurface_IntersectionPoint& P1, const IntCurveSurface_IntersectionPoint& P2) noexcept
  {
    myP1 = P1;
    myP2 = P2;
  }

  void Values(IntCurveSurface_IntersectionPoint& P1, IntCurveSurface_IntersectionPoint& P2) const noexcept
  {
    P1 = myP1;
    P2 = myP2;
  }

  void FirstPoint(IntCurveSurface_IntersectionPoint& P1) const noexcept { P1 = myP1; }
  void SecondPoint(IntCurveSurface_IntersectionPoint& P2) const noexcept { P2 = myP2; }
  // Unlike the overloads above, which copy an end out, these return references into the segment:
  // they show later SetValues calls and last only as long as the segment.
  const IntCurveSurface_IntersectionPoint& FirstPoint() const noexcept { return myP1; }
  const IntCurveSurface_IntersectionPoint& SecondPoint() const noexcept { return myP2; }

  Standard_EXPORT void Dump() const;

private:
  // A default-built segment has both ends at the origin, with zero parameters and a tangent
  // transition.
  IntCurveSurface_IntersectionPoint myP1;
  IntCurveSurface_IntersectionPoint myP2;
};

#endif

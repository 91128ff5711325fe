// The result of a curve/surface intersection: a done flag, the intersection
// points and the intersection segments, numbered from 1 in the order they
// were appended.  The intersectors derive from it and fill it.
//
// Appending a point drops it when a stored point has U, V and W each within
// 1e-8 (strictly) of its own and the same transition; the 3D point takes no
// part in the comparison.
#ifndef IntCurveSurface_Intersection_HeaderFile
#define IntCurveSurface_Intersection_HeaderFile

#include <IntCurveSurface_SequenceOfPnt.hxx>
#include <IntCurveSurface_SequenceOfSeg.hxx>

#include <vector>

class IntCurveSurface_Intersection
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_Boolean IsDone() const noexcept { return done; }

  // Each raises StdFail_NotDone when not done, and an index outside
  // 1..count raises Standard_OutOfRange.
  Standard_EXPORT Standard_Integer                         NbPoints() const;
  Standard_EXPORT const IntCurveSurface_IntersectionPoint& Point(const Standard_Integer Index) const;
  Standard_EXPORT Standard_Integer                         NbSegments() const;
  Standard_EXPORT const IntCurveSurface_IntersectionSegment& Segment(const Standard_Integer Index) const;

  // Every point then every segment on the standard output, or
  // " Intersection NotDone".
  Standard_EXPORT void Dump() const;

protected:
  IntCurveSurface_Intersection() noexcept
      : done(Standard_False)
  {
  }

  // Clears the result and makes it not done (nothing when not done).
  Standard_EXPORT void ResetFields();

  // A copy of another result's points and segments (unfiltered) when it is
  // done; when it is not, only the done flag is cleared.
  Standard_EXPORT void SetValues(const IntCurveSurface_Intersection& Other);

  // The points of a done result through the duplicate filter, then its
  // segments; the two reals are not used.
  Standard_EXPORT void Append(const IntCurveSurface_Intersection& Other, const Standard_Real par1,
                              const Standard_Real par2);

  Standard_EXPORT void Append(const IntCurveSurface_IntersectionPoint& Pt);
  Standard_EXPORT void Append(const IntCurveSurface_IntersectionSegment& Seg);

  Standard_Boolean               done;
  IntCurveSurface_SequenceOfPnt  lpnt;
  IntCurveSurface_SequenceOfSeg  lseg;

private:
  // The points' parameters and transitions in increasing W (those of finite
  // W: a point of another W matches none), so that the duplicate filter
  // reads only the points within its reach of W.
  struct Key
  {
    Standard_Real    W, U, V;
    Standard_Integer Transition;
  };

  std::vector<Key> myByW;
};

#endif

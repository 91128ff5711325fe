// A stretch along which two 2D curves coincide, bounded at none, one or both
// ends by intersection points.
#ifndef IntRes2d_IntersectionSegment_HeaderFile
#define IntRes2d_IntersectionSegment_HeaderFile

#include <IntRes2d_IntersectionPoint.hxx>

DEFINE_STANDARD_STORABLE_TYPE(IntRes2d_IntersectionSegment)

class IntRes2d_IntersectionSegment
{
public:
  DEFINE_STANDARD_ALLOC

  IntRes2d_IntersectionSegment() noexcept : oppos(Standard_False), first(Standard_False), last(Standard_False) {}

  // Unbounded at both ends.
  explicit IntRes2d_IntersectionSegment(const Standard_Boolean Oppos) noexcept
      : oppos(Oppos), first(Standard_False), last(Standard_False)
  {
  }

  // Bounded at both ends; with both ReverseFlag and Oppos the ends are exchanged.
  IntRes2d_IntersectionSegment(const IntRes2d_IntersectionPoint& P1, const IntRes2d_IntersectionPoint& P2,
                               const Standard_Boolean Oppos, const Standard_Boolean ReverseFlag) noexcept
      : oppos(Oppos), first(Standard_True), last(Standard_True)
  {
    if (ReverseFlag && Oppos)
    {
      ptfirst = P2;
      ptlast  = P1;
    }
    else
    {
      ptfirst = P1;
      ptlast  = P2;
    }
  }

  // Half-bounded: P is the first end when First, else the last end; with
  // both ReverseFlag and Oppos it goes to the other end.
  IntRes2d_IntersectionSegment(const IntRes2d_IntersectionPoint& P, const Standard_Boolean First,
                               const Standard_Boolean Oppos, const Standard_Boolean ReverseFlag) noexcept
      : oppos(Oppos)
  {
    const Standard_Boolean atFirst = (ReverseFlag && Oppos) ? !First : First;
    first                          = atFirst;
    last                           = !atFirst;
    if (atFirst)
      ptfirst = P;
    else
      ptlast = P;
  }

  Standard_Boolean IsOpposite() const noexcept { return oppos; }
  Standard_Boolean HasFirstPoint() const noexcept { return first; }
  Standard_Boolean HasLastPoint() const noexcept { return last; }

  Standard_EXPORT const IntRes2d_IntersectionPoint& FirstPoint() const;
  Standard_EXPORT const IntRes2d_IntersectionPoint& LastPoint() const;

private:
  Standard_Boolean           oppos;
  Standard_Boolean           first;
  Standard_Boolean           last;
  IntRes2d_IntersectionPoint ptfirst;
  IntRes2d_IntersectionPoint ptlast;
};

#endif

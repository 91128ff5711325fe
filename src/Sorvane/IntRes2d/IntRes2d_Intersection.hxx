// Base of every 2D curve intersector: the ordered list of intersection points
// and the list of coincidence segments, read by index once the computation is
// done.  Derived intersectors fill it, and merge the results computed on the
// pieces of composite curves.
#ifndef IntRes2d_Intersection_HeaderFile
#define IntRes2d_Intersection_HeaderFile

#include <IntRes2d_SequenceOfIntersectionPoint.hxx>
#include <IntRes2d_SequenceOfIntersectionSegment.hxx>

class IntRes2d_Intersection
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_Boolean IsDone() const noexcept { return done; }
  Standard_EXPORT Standard_Boolean                    IsEmpty() const;
  Standard_EXPORT Standard_Integer                    NbPoints() const;
  Standard_EXPORT const IntRes2d_IntersectionPoint&   Point(const Standard_Integer N) const;
  Standard_EXPORT Standard_Integer                    NbSegments() const;
  Standard_EXPORT const IntRes2d_IntersectionSegment& Segment(const Standard_Integer N) const;

  void             SetReversedParameters(const Standard_Boolean Reverseflag) noexcept { reversed = Reverseflag; }
  Standard_Boolean ReversedParameters() const noexcept { return reversed; }

protected:
  IntRes2d_Intersection() noexcept : done(Standard_False), reversed(Standard_False) {}

  // The copy holds the same lists but is neither done nor reversed.
  IntRes2d_Intersection(const IntRes2d_Intersection& Other)
      : done(Standard_False), reversed(Standard_False), lpnt(Other.lpnt), lseg(Other.lseg)
  {
  }

  IntRes2d_Intersection& operator=(const IntRes2d_Intersection& Other)
  {
    if (this != &Other)
    {
      done     = Other.done;
      reversed = Other.reversed;
      lpnt     = Other.lpnt;
      lseg     = Other.lseg;
    }
    return *this;
  }

  ~IntRes2d_Intersection()
  {
    lseg.Clear();
    lpnt.Clear();
  }

  Standard_EXPORT void ResetFields();

  void Append(const IntRes2d_IntersectionPoint& Pnt) { lpnt.Append(Pnt); }
  void Append(const IntRes2d_IntersectionSegment& Seg) { lseg.Append(Seg); }

  // Ordered insertion by the parameter on the first curve, duplicates dropped.
  Standard_EXPORT void Insert(const IntRes2d_IntersectionPoint& Pnt);

  // Copies a done result; a result that is not done only clears the done flag.
  Standard_EXPORT void SetValues(const IntRes2d_Intersection& Other);

  // Merges the result computed on a piece of each curve.  The four bounds are
  // those of the whole first and second curve: a point at a piece end that is
  // inside the whole curve becomes a middle point, and segments that meet end
  // to end are joined.
  Standard_EXPORT void Append(const IntRes2d_Intersection& Other, const Standard_Real FirstParam1,
                              const Standard_Real LastParam1, const Standard_Real FirstParam2,
                              const Standard_Real LastParam2);

  Standard_Boolean                       done;
  Standard_Boolean                       reversed;
  IntRes2d_SequenceOfIntersectionPoint   lpnt;
  IntRes2d_SequenceOfIntersectionSegment lseg;
};

#endif

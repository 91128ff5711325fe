/*
 * Gives checked access to the two ends of a segment: asking for an end that was never set raises
 * Standard_DomainError instead of handing back a default-built point.
 */
#include <IntRes2d_IntersectionSegment.hxx>

#include <Standard_DomainError.hxx>
#include <Standard_Storable.hxx>

IMPLEMENT_STANDARD_STORABLE_TYPE(IntRes2d_IntersectionSegment)

const IntRes2d_IntersectionPoint& IntRes2d_IntersectionSegment::FirstPoint() const
{
  if (!first)
    Standard_DomainError::Raise("");
  return ptfirst;
}

const IntRes2d_IntersectionPoint& IntRes2d_IntersectionSegment::LastPoint() const
{
  if (!last)
    Standard_DomainError::Raise("");
  return ptlast;
}

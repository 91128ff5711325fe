/*
 * Records which ends of a curve's parameter range are bounded as bits in status: 1 for the first
 * end, 2 for the last, 4 for a closed domain. The SetValues overloads rewrite that mask, and the
 * end accessors test it before handing out a value, raising Standard_DomainError for an unbounded
 * end. SetEquivalentParameters has to follow the two-ended SetValues, because each SetValues drops
 * the closure and zeroes both equivalent parameters.
 */
#include <IntRes2d_Domain.hxx>

#include <Precision.hxx>
#include <Standard_DomainError.hxx>

namespace
{
const Standard_Real THE_INFINITE = Precision::Infinite();

// A NaN fails both comparisons and comes back unchanged.
inline Standard_Real clamp(const Standard_Real x) noexcept
{
  if (x > THE_INFINITE)
    return THE_INFINITE;
  if (x < -THE_INFINITE)
    return -THE_INFINITE;
  return x;
}

inline gp_Pnt2d clamp(const gp_Pnt2d& P) noexcept
{
  return gp_Pnt2d(clamp(P.X()), clamp(P.Y()));
}
} // namespace

IntRes2d_Domain::IntRes2d_Domain()
    : status(0), first_param(0.0), last_param(0.0), first_tol(0.0), last_tol(0.0), first_point(0.0, 0.0),
      last_point(0.0, 0.0), periodfirst(0.0), periodlast(0.0)
{
}

IntRes2d_Domain::IntRes2d_Domain(const gp_Pnt2d& Pnt1, const Standard_Real Par1, const Standard_Real Tol1,
                                 const gp_Pnt2d& Pnt2, const Standard_Real Par2, const Standard_Real Tol2)
    : IntRes2d_Domain()
{
  SetValues(Pnt1, Par1, Tol1, Pnt2, Par2, Tol2);
}

// Delegating first zeroes the fields of the end that SetValues leaves alone.
IntRes2d_Domain::IntRes2d_Domain(const gp_Pnt2d& Pnt, const Standard_Real Par, const Standard_Real Tol,
                                 const Standard_Boolean First)
    : IntRes2d_Domain()
{
  SetValues(Pnt, Par, Tol, First);
}

void IntRes2d_Domain::SetValues(const gp_Pnt2d& Pnt1, const Standard_Real Par1, const Standard_Real Tol1,
                                const gp_Pnt2d& Pnt2, const Standard_Real Par2, const Standard_Real Tol2)
{
  // Both end bits, 1 + 2. Plain assignment also clears the closed bit left by an earlier use.
  status      = 3;
  periodfirst = periodlast = 0.0;
  first_param = clamp(Par1);
  first_point = clamp(Pnt1);
  first_tol   = Tol1;
  last_param  = clamp(Par2);
  last_point  = clamp(Pnt2);
  last_tol    = Tol2;
}

// The other end keeps its old values, but its bit is now clear, so its accessors raise.
void IntRes2d_Domain::SetValues(const gp_Pnt2d& Pnt, const Standard_Real Par, const Standard_Real Tol,
                                const Standard_Boolean First)
{
  periodfirst = periodlast = 0.0;
  if (First)
  {
    status      = 1;
    first_param = clamp(Par);
    first_point = clamp(Pnt);
    first_tol   = Tol;
  }
  else
  {
    status     = 2;
    last_param = clamp(Par);
    last_point = clamp(Pnt);
    last_tol   = Tol;
  }
}

void IntRes2d_Domain::SetValues()
{
  status      = 0;
  periodfirst = periodlast = 0.0;
}

void IntRes2d_Domain::SetEquivalentParameters(const Standard_Real p_first, const Standard_Real p_last)
{
  // A closed domain needs both ends, and a positive period: the parameter
  // normalisation shifts by it until the value comes into range.
  if ((status & 3) != 3 || !(p_last - p_first > 0.0))
    Standard_DomainError::Raise("");
  // Adds to the end bits: 3 becomes 7. With 0 and 6 the period is 6; the two values are stored
  // without clamping.
  status |= 4;
  periodfirst = p_first;
  periodlast  = p_last;
}

Standard_Real IntRes2d_Domain::FirstParameter() const
{
  if (!HasFirstPoint())
    Standard_DomainError::Raise("");
  return first_param;
}

// The reference is to the member itself, so a later SetValues can change what the caller sees.
const gp_Pnt2d& IntRes2d_Domain::FirstPoint() const
{
  if (!HasFirstPoint())
    Standard_DomainError::Raise("");
  return first_point;
}

Standard_Real IntRes2d_Domain::FirstTolerance() const
{
  if (!HasFirstPoint())
    Standard_DomainError::Raise("");
  return first_tol;
}

Standard_Real IntRes2d_Domain::LastParameter() const
{
  if (!HasLastPoint())
    Standard_DomainError::Raise("");
  return last_param;
}

const gp_Pnt2d& IntRes2d_Domain::LastPoint() const
{
  if (!HasLastPoint())
    Standard_DomainError::Raise("");
  return last_point;
}

Standard_Real IntRes2d_Domain::LastTolerance() const
{
  if (!HasLastPoint())
    Standard_DomainError::Raise("");
  return last_tol;
}

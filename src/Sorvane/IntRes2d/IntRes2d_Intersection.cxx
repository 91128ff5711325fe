/*
 * Accumulates the points and segments where two 2D curves meet, often found piece by piece, into
 * one result. Append takes the result of one pair of pieces, turns piece ends that are interior to
 * the whole curves into middle points, passes points through Insert and joins segments that share
 * an end. Insert places points by their parameter on the first curve. The done flag guards the
 * queries, which raise StdFail_NotDone until SetValues or Append has taken in a finished result.
 */
#include <IntRes2d_Intersection.hxx>

#include <StdFail_NotDone.hxx>

#include <cmath>

namespace
{
// Absolute gap in parameter, not a distance in the plane, below which two parameters count as
// equal.
const Standard_Real THE_PARAM_CONFUSION = 1e-8;

// Situation and opposition are compared for touches alone. Two other transitions with equal
// position and type match even when their tangency differs.
Standard_Boolean sameTransition(const IntRes2d_Transition& T1, const IntRes2d_Transition& T2)
{
  if (T1.PositionOnCurve() != T2.PositionOnCurve() || T1.TransitionType() != T2.TransitionType())
    return Standard_False;
  if (T1.TransitionType() != IntRes2d_Touch)
    return Standard_True;
  return T1.IsTangent() == T2.IsTangent() && T1.Situation() == T2.Situation()
         && T1.IsOpposite() == T2.IsOpposite();
}

// An end of a piece that lies strictly inside the whole curve is a middle point.
void correctPosition(IntRes2d_Transition& theTrans, const Standard_Real theU, const Standard_Real theFirst,
                     const Standard_Real theLast)
{
  if (theTrans.PositionOnCurve() == IntRes2d_Middle)
    return;
  // For a whole curve over 0 to 5 cut at 2, an end at 2 becomes a middle point, while one at 5
  // stays an end. If theFirst exceeds theLast, nothing changes.
  if (std::abs(theU - theFirst) > THE_PARAM_CONFUSION && std::abs(theU - theLast) > THE_PARAM_CONFUSION
      && theFirst < theU && theU < theLast)
    theTrans.SetPosition(IntRes2d_Middle);
}

// Both parameters must agree, since one point of the first curve can meet the second curve at
// several parameters.
inline Standard_Boolean sameEnd(const IntRes2d_IntersectionPoint& A, const IntRes2d_IntersectionPoint& B)
{
  return std::abs(A.ParamOnFirst() - B.ParamOnFirst()) < THE_PARAM_CONFUSION
         && std::abs(A.ParamOnSecond() - B.ParamOnSecond()) < THE_PARAM_CONFUSION;
}

// The bounds may come in either order, as parameters on the second curve can decrease along a
// segment. No tolerance is applied.
inline Standard_Boolean inClosed(const Standard_Real x, const Standard_Real a, const Standard_Real b)
{
  return a <= b ? (a <= x && x <= b) : (b <= x && x <= a);
}
} // namespace

Standard_Boolean IntRes2d_Intersection::IsEmpty() const
{
  if (!done)
    StdFail_NotDone::Raise("");
  return lpnt.Length() == 0 && lseg.Length() == 0;
}

Standard_Integer IntRes2d_Intersection::NbPoints() const
{
  if (!done)
    StdFail_NotDone::Raise("");
  return lpnt.Length();
}

// N counts from 1, in the order kept by Insert.
const IntRes2d_IntersectionPoint& IntRes2d_Intersection::Point(const Standard_Integer N) const
{
  if (!done)
    StdFail_NotDone::Raise("");
  return lpnt.Value(N);
}

Standard_Integer IntRes2d_Intersection::NbSegments() const
{
  if (!done)
    StdFail_NotDone::Raise("");
  return lseg.Length();
}

const IntRes2d_IntersectionSegment& IntRes2d_Intersection::Segment(const Standard_Integer N) const
{
  if (!done)
    StdFail_NotDone::Raise("");
  return lseg.Value(N);
}

// A result that is not done is left untouched.
void IntRes2d_Intersection::ResetFields()
{
  if (done)
  {
    lseg.Clear();
    lpnt.Clear();
    done = Standard_False;
  }
}

// Finds the first stored point whose first parameter is not below the new one and inserts before
// it. A point met on the way with the same parameters and transitions makes the call do nothing.
void IntRes2d_Intersection::Insert(const IntRes2d_IntersectionPoint& Pnt)
{
  const Standard_Integer n = lpnt.Length();
  if (n == 0)
  {
    lpnt.Append(Pnt);
    return;
  }
  const Standard_Real u     = Pnt.ParamOnFirst();
  const Standard_Real v     = Pnt.ParamOnSecond();
  Standard_Integer    index = n + 1;
  for (Standard_Integer i = 1; i <= n; i++)
  {
    const IntRes2d_IntersectionPoint& Pi = lpnt.Value(i);
    const Standard_Real               ui = Pi.ParamOnFirst();
    const Standard_Boolean            ge = ui >= u;
    if (ge)
      index = i;
    // Tested before the break, so the point at the insertion place is compared too, as are those
    // just below u within the tolerance.
    if (std::abs(ui - u) < THE_PARAM_CONFUSION && std::abs(Pi.ParamOnSecond() - v) < THE_PARAM_CONFUSION
        && sameTransition(Pi.TransitionOfFirst(), Pnt.TransitionOfFirst())
        && sameTransition(Pi.TransitionOfSecond(), Pnt.TransitionOfSecond()))
      return;
    if (ge)
      break;
  }
  // With stored parameters 1, 3, 5 and a new 4, index is 3 and the point goes after item 2. An
  // index of 1 inserts after 0, which is the front; n + 1 means no stored parameter reached u.
  if (index > n)
    lpnt.Append(Pnt);
  else
    lpnt.InsertAfter(index - 1, Pnt);
}

// Replaces the content by a copy in the same order, with no merging or position correction.
void IntRes2d_Intersection::SetValues(const IntRes2d_Intersection& Other)
{
  if (!Other.done)
  {
    done = Standard_False;
    return;
  }
  lseg.Clear();
  lpnt.Clear();
  const Standard_Integer aNbP = Other.lpnt.Length();
  for (Standard_Integer i = 1; i <= aNbP; i++)
    lpnt.Append(Other.lpnt.Value(i));
  const Standard_Integer aNbS = Other.lseg.Length();
  for (Standard_Integer i = 1; i <= aNbS; i++)
    lseg.Append(Other.lseg.Value(i));
  done = Standard_True;
}

// The four parameters are the bounds of the whole curves, not of the pieces that produced Other.
void IntRes2d_Intersection::Append(const IntRes2d_Intersection& Other, const Standard_Real FirstParam1,
                                   const Standard_Real LastParam1, const Standard_Real FirstParam2,
                                   const Standard_Real LastParam2)
{
  // One unfinished piece makes the whole result unreadable, and nothing is taken from it.
  if (!Other.done)
  {
    done = Standard_False;
    return;
  }

  // Corrected copy of a point of Other.
  const auto corrected = [&](const IntRes2d_IntersectionPoint& P) {
    IntRes2d_Transition T1 = P.TransitionOfFirst();
    IntRes2d_Transition T2 = P.TransitionOfSecond();
    correctPosition(T1, P.ParamOnFirst(), FirstParam1, LastParam1);
    correctPosition(T2, P.ParamOnSecond(), FirstParam2, LastParam2);
    return IntRes2d_IntersectionPoint(P.Value(), P.ParamOnFirst(), P.ParamOnSecond(), T1, T2, Standard_False);
  };

  const Standard_Integer aNbP = Other.lpnt.Length();
  for (Standard_Integer i = 1; i <= aNbP; i++)
    Insert(corrected(Other.lpnt.Value(i)));

  const Standard_Integer aNbS = Other.lseg.Length();
  for (Standard_Integer s = 1; s <= aNbS; s++)
  {
    const IntRes2d_IntersectionSegment& aSeg = Other.lseg.Value(s);
    const IntRes2d_IntersectionPoint&   aNF  = aSeg.FirstPoint();
    const IntRes2d_IntersectionPoint&   aNL  = aSeg.LastPoint();
    const Standard_Boolean              O    = aSeg.IsOpposite();

    Standard_Boolean             absorbed = Standard_False;
    IntRes2d_IntersectionSegment aJoined;
    const Standard_Integer       m = lseg.Length();
    for (Standard_Integer j = 1; j <= m && !absorbed; j++)
    {
      IntRes2d_IntersectionSegment& aStored = lseg.ChangeValue(j);
      // Segments are joined only when both run the same way or both run opposite on the two
      // curves.
      if (aStored.IsOpposite() != O)
        continue;
      // The tests read the stored ends as they were before any replacement.
      const IntRes2d_IntersectionPoint aSF = aStored.FirstPoint();
      const IntRes2d_IntersectionPoint aSL = aStored.LastPoint();
      // Head to tail: stored 0 to 2 and new 2 to 4 give 0 to 4. The next branch handles the new
      // segment lying before the stored one.
      if (sameEnd(aNF, aSL))
      {
        aStored  = IntRes2d_IntersectionSegment(aStored.FirstPoint(), aNL, O, Standard_False);
        absorbed = Standard_True;
      }
      else if (sameEnd(aNL, aSF))
      {
        aStored  = IntRes2d_IntersectionSegment(aNF, aStored.LastPoint(), O, Standard_False);
        absorbed = Standard_True;
      }
      // Segments sharing their first ends leave that point in opposite directions: stored 2 to 4
      // and new 2 to 0 give 4 to 0. The next branch does the same for shared last ends.
      if (sameEnd(aNF, aSF))
      {
        aStored  = IntRes2d_IntersectionSegment(aStored.LastPoint(), aNL, O, Standard_False);
        absorbed = Standard_True;
      }
      else if (sameEnd(aNL, aSL))
      {
        aStored  = IntRes2d_IntersectionSegment(aNF, aStored.FirstPoint(), O, Standard_False);
        absorbed = Standard_True;
      }
      if (absorbed)
        aJoined = aStored;
    }

    if (absorbed)
    {
      // Points lying on the joined segment are no longer isolated.
      const Standard_Real u1 = aJoined.FirstPoint().ParamOnFirst();
      const Standard_Real u2 = aJoined.LastPoint().ParamOnFirst();
      const Standard_Real v1 = aJoined.FirstPoint().ParamOnSecond();
      const Standard_Real v2 = aJoined.LastPoint().ParamOnSecond();
      // Runs backwards because a removal shifts the indices of the items after it.
      for (Standard_Integer i = lpnt.Length(); i >= 1; i--)
      {
        const IntRes2d_IntersectionPoint& P = lpnt.Value(i);
        if (inClosed(P.ParamOnFirst(), u1, u2) && inClosed(P.ParamOnSecond(), v1, v2))
          lpnt.Remove(i);
      }
    }
    else
    {
      // No stored segment shares an end, so this one is kept separately.
      lseg.Append(IntRes2d_IntersectionSegment(corrected(aNF), corrected(aNL), O, Standard_False));
    }
  }
  // The flag is not tested on entry, so accumulation can start from an empty result.
  done = Standard_True;
}

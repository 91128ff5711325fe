/*
 * Merges pieces of walking lines in place: the line at the current index absorbs later lines,
 * which then leave the sequence. End points are compared in space, and the joint and the points
 * next to it are checked against domain bounds and period multiples before anything is changed. An
 * accepted pair is spliced into the first line's own point list, and that line is then examined
 * again with its new ends.
 */
#include <IntPatch_Intersection_JoinLines.hxx>

#include <IntPatch_WLine.hxx>
#include <Precision.hxx>

#include <cfloat>
#include <cmath>

namespace
{
// DBL_MIN is about 2.2e-308, so this is equality rather than a tolerance: 1.0 and the next double,
// about 2.2e-16 apart, count as different.
Standard_Boolean isExactly(const Standard_Real theA, const Standard_Real theB)
{
  return std::abs(theA - theB) < DBL_MIN;
}

// The joint blocked by one parameter: A1 and A2 its values at the
// neighbours of the joint, J at the joint.
Standard_Boolean isBlockedIn(const Standard_Real theA1, const Standard_Real theA2, const Standard_Real theJ,
                             const Standard_Real theFirst, const Standard_Real theLast, const Standard_Real thePeriod)
{
  const Standard_Real aLo = std::min(theA1, theA2), aHi = std::max(theA1, theA2);
  // A product is negative when the neighbours lie on opposite sides of a bound: with a bound at 0,
  // -0.1 and 0.2 give -0.02 and block the joint. A neighbour exactly on the bound gives 0 and
  // passes here.
  if ((aLo - theFirst) * (aHi - theFirst) < 0.0 || (aLo - theLast) * (aHi - theLast) < 0.0)
    return Standard_True;
  if (IntPatch_Intersection_JoinLines::PeriodCrossingCode(aLo, aHi, thePeriod) != 0)
    return Standard_True;
  if (isExactly(theJ, theFirst) || isExactly(theJ, theLast))
    return Standard_True;
  // With one value passed twice, the code is nonzero just when the joint sits on a multiple of the
  // period, counted from 0 and not from the first bound.
  return IntPatch_Intersection_JoinLines::PeriodCrossingCode(theJ, theJ, thePeriod) != 0;
}

// The periods and the bounds of the two surfaces, as JoinWalkingLines gets
// them.
struct JoinFrame
{
  Standard_Real Periods[4]; // U1, U2, V1, V2
  Standard_Real Bounds[8];  // U1 first, U1 last, V1 first, V1 last, then S2

  Standard_Boolean IsBlocked(const IntSurf_PntOn2S& theP1, const IntSurf_PntOn2S& theP2,
                             const IntSurf_PntOn2S& theJoint) const
  {
    return IntPatch_Intersection_JoinLines::IsJoinBlocked(
        theP1, theP2, theJoint, Periods[0], Periods[1], Periods[2], Periods[3], Bounds[0], Bounds[1], Bounds[2],
        Bounds[3], Bounds[4], Bounds[5], Bounds[6], Bounds[7]);
  }
};

// The ways two lines meet, in the order they are tried: which end of L1
// meets which end of L2.
enum JoinKind
{
  FirstToFirst,
  FirstToLast,
  LastToFirst,
  LastToLast,
  NoJoin
};

// Both lines need at least two points, which joinableLine ensures. A coincidence that is blocked
// does not end the search: the remaining pairs of ends are still tried.
JoinKind joinKindOf(const IntPatch_WLine& theL1, const IntPatch_WLine& theL2, const JoinFrame& theFrame)
{
  const Standard_Integer aN1 = theL1.PointCount(), aM = theL2.PointCount();
  const IntSurf_PntOn2S& aF1 = theL1.PointAt(1);
  const IntSurf_PntOn2S& aE1 = theL1.PointAt(aN1);
  const IntSurf_PntOn2S& aF2 = theL2.PointAt(1);
  const IntSurf_PntOn2S& aE2 = theL2.PointAt(aM);
  const Standard_Real    aTol = Precision::Confusion();
  if (aF1.IsSame(aF2, aTol, 0.0) && !theFrame.IsBlocked(theL1.PointAt(2), theL2.PointAt(2), aF1))
    return FirstToFirst;
  if (aF1.IsSame(aE2, aTol, 0.0) && !theFrame.IsBlocked(theL1.PointAt(2), theL2.PointAt(aM - 1), aF1))
    return FirstToLast;
  if (aE1.IsSame(aF2, aTol, 0.0) && !theFrame.IsBlocked(theL1.PointAt(aN1 - 1), theL2.PointAt(2), aE1))
    return LastToFirst;
  if (aE1.IsSame(aE2, aTol, 0.0) && !theFrame.IsBlocked(theL1.PointAt(aN1 - 1), theL2.PointAt(aM - 1), aE1))
    return LastToLast;
  return NoJoin;
}

// L2's points put before (at a first end) or after (at a last end) L1's, so
// that the shared end points meet; L1's vertices are made again.
void joinInto(IntPatch_WLine& theL1, const IntPatch_WLine& theL2, const JoinKind theKind, const Standard_Real theTol)
{
  theL1.ClearVertexes();
  const Handle(IntSurf_LineOn2S)& aPts = theL1.Curve();
  const Standard_Integer          aM   = theL2.PointCount();
  switch (theKind)
  {
    case FirstToFirst:
      // Inserting at index 1 each time reverses L2: a b c put before a d gives c b a a d.
      for (Standard_Integer k = 1; k <= aM; ++k)
        aPts->InsertBefore(1, theL2.PointAt(k));
      break;
    case FirstToLast:
      // Going backwards while inserting at the front keeps L2's order: x y a put before a d gives
      // x y a a d.
      for (Standard_Integer k = aM; k >= 1; --k)
        aPts->InsertBefore(1, theL2.PointAt(k));
      break;
    case LastToFirst:
      for (Standard_Integer k = 1; k <= aM; ++k)
        aPts->Add(theL2.PointAt(k));
      break;
    default:
      for (Standard_Integer k = aM; k >= 1; --k)
        aPts->Add(theL2.PointAt(k));
      break;
  }
  theL1.ComputeVertexParameters(theTol, Standard_False);
}

// The joint tests read the second point and the last but one of a line.
Handle(IntPatch_WLine) joinableLine(const Handle(IntPatch_Line)& theL)
{
  Handle(IntPatch_WLine) aWL = Handle(IntPatch_WLine)::DownCast(theL);
  if (!aWL.IsNull() && aWL->PointCount() < 2)
    aWL.Nullify();
  return aWL;
}

} // namespace

void IntPatch_Intersection_JoinLines::JoinWalkingLines(
    IntPatch_SequenceOfLine& Lines, IntPatch_SequenceOfPoint& Points, const Standard_Real Tol3D,
    const Standard_Real U1Period, const Standard_Real U2Period, const Standard_Real V1Period,
    const Standard_Real V2Period, const Standard_Real U1First, const Standard_Real U1Last,
    const Standard_Real V1First, const Standard_Real V1Last, const Standard_Real U2First,
    const Standard_Real U2Last, const Standard_Real V2First, const Standard_Real V2Last)
{
  const JoinFrame aFrame = {{U1Period, U2Period, V1Period, V2Period},
                            {U1First, U1Last, V1First, V1Last, U2First, U2Last, V2First, V2Last}};
  const Standard_Real aTol = Precision::Confusion();
  Standard_Integer    i    = 1;
  while (i <= Lines.Length())
  {
    // Tested apart from joinableLine, which also gives null for short walking lines: those are
    // stepped over, while another kind of line at i ends the whole pass. In the loop on j both are
    // merely skipped.
    if (Handle(IntPatch_WLine)::DownCast(Lines.Value(i)).IsNull())
      return;
    const Handle(IntPatch_WLine) aL1 = joinableLine(Lines.Value(i));
    if (aL1.IsNull())
    {
      ++i;
      continue;
    }

    const IntSurf_PntOn2S aF1 = aL1->PointAt(1);
    const IntSurf_PntOn2S aE1 = aL1->PointAt(aL1->PointCount());
    // k stays after a removal, since the next point moves down to it.
    for (Standard_Integer k = 1; k <= Points.Length();)
    {
      const IntSurf_PntOn2S& aP = Points.Value(k).PointOn2S();
      if (aP.IsSame(aF1, aTol, 0.0) || aP.IsSame(aE1, aTol, 0.0))
        Points.Remove(k);
      else
        ++k;
    }

    Standard_Boolean isJoined = Standard_False;
    for (Standard_Integer j = i + 1; j <= Lines.Length();)
    {
      const Handle(IntPatch_WLine) aL2 = joinableLine(Lines.Value(j));
      const JoinKind               aKind = aL2.IsNull() ? NoJoin : joinKindOf(*aL1, *aL2, aFrame);
      if (aKind == NoJoin)
      {
        ++j;
        continue;
      }
      joinInto(*aL1, *aL2, aKind, Tol3D);
      // The next line now sits at j, so j stays; it is compared with the new ends of aL1.
      Lines.Remove(j);
      isJoined = Standard_True;
    }
    // After a join i stays, so lines passed over earlier can meet the new ends and Points is
    // filtered against them. This terminates because each repeat has removed a line.
    if (!isJoined)
      ++i;
  }
}

Standard_Boolean IntPatch_Intersection_JoinLines::IsJoinBlocked(
    const IntSurf_PntOn2S& P1, const IntSurf_PntOn2S& P2, const IntSurf_PntOn2S& Joint,
    const Standard_Real U1Period, const Standard_Real U2Period, const Standard_Real V1Period,
    const Standard_Real V2Period, const Standard_Real U1First, const Standard_Real U1Last,
    const Standard_Real V1First, const Standard_Real V1Last, const Standard_Real U2First,
    const Standard_Real U2Last, const Standard_Real V2First, const Standard_Real V2Last)
{
  Standard_Real a1[4], a2[4], aJ[4]; // U1, V1, U2, V2
  P1.Parameters(a1[0], a1[1], a1[2], a1[3]);
  P2.Parameters(a2[0], a2[1], a2[2], a2[3]);
  Joint.Parameters(aJ[0], aJ[1], aJ[2], aJ[3]);
  // The arrays go surface by surface but the periods come as U1, U2, V1, V2, so index 1 pairs with
  // V1Period, the third period argument.
  return isBlockedIn(a1[0], a2[0], aJ[0], U1First, U1Last, U1Period)
      || isBlockedIn(a1[1], a2[1], aJ[1], V1First, V1Last, V1Period)
      || isBlockedIn(a1[2], a2[2], aJ[2], U2First, U2Last, U2Period)
      || isBlockedIn(a1[3], a2[3], aJ[3], V2First, V2Last, V2Period);
}

Standard_Integer IntPatch_Intersection_JoinLines::PeriodCrossingCode(const Standard_Real a, const Standard_Real b,
                                                                     const Standard_Real T)
{
  if (isExactly(T, 0.0))
    return 0;
  // Kept as reals: a / T may exceed every integer type.
  const Standard_Real aQa = a / T, aQb = b / T;
  // Truncation would put -0.1 and 0.1 in one period and miss a crossing of 0. With T = 10, (3, 12)
  // gives 1 and (3, 10) gives 2.
  const Standard_Real aKa = std::floor(aQa), aKb = std::floor(aQb);
  if (aKa != aKb)
    return isExactly(aQb, aKb) ? 2 : 1;
  // With T = 10, (10, 13) gives 2 and (3, 7) gives 0.
  return isExactly(aQa, aKa) ? 2 : 0;
}

/*
 * Finds the U1 intervals on which the intersection of two cylinders exists, samples both branches
 * of the curve over them and stores the result as walking lines and isolated points. IntCyCyTrim
 * does the checks and the set-up, then hands the intervals to one Walker. A pass of the Walker
 * fills both entries of myL side by side and ends for both as soon as one of them is finished;
 * collect then stores what was gathered, and the next pass starts from the U1 that was reached.
 * finishPoints has to come last, because it compares the isolated points with the stored lines.
 */
#include <IntPatch_ImpImpIntersection_CylCylTrim.hxx>

#include <IntAna_QuadQuadGeo.hxx>
#include <IntPatch_ImpImpIntersection_CylCylLines.hxx>
#include <IntPatch_ImpImpIntersection_CylCylSteps.hxx>
#include <IntPatch_WLine.hxx>
#include <Precision.hxx>
#include <Standard_Failure.hxx>

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>

namespace
{
typedef IntPatch_ImpImpIntersection_CylCylCurve Curve;
typedef IntPatch_ImpImpIntersection_CylCylLines Builder;
typedef IntPatch_ImpImpIntersection_CylCylSteps Steps;

const Standard_Real THE_PERIOD = 6.283185307179586;
// DBL_MIN is the smallest normal double, so isEqual amounts to exact equality for ordinary angles.
// The walk can rely on it because it assigns the end of the range to U1 instead of approaching it
// by sums.
const Standard_Real THE_EQ     = DBL_MIN;
// Slots of the critical U1 values.
const Standard_Integer THE_NB_CRITICAL = 10;

Standard_Boolean isEqual(const Standard_Real theA, const Standard_Real theB)
{
  return std::fabs(theA - theB) < THE_EQ;
}

// Ascending insertion sort of a few values.
void sortValues(Standard_Real* theA, const Standard_Integer theNb)
{
  for (Standard_Integer i = 1; i < theNb; ++i)
  {
    const Standard_Real aV = theA[i];
    Standard_Integer    j  = i;
    for (; j > 0 && theA[j - 1] > aV; --j)
      theA[j] = theA[j - 1];
    theA[j] = aV;
  }
}

Standard_Real acos1(const Standard_Real theX)
{
  // The clamp absorbs rounding: a quotient such as 1.0000000000000002 gives 0 here, where
  // std::acos alone would return NaN and spoil the range ends.
  return std::acos(std::max(-1.0, std::min(1.0, theX)));
}

// A U1 range of existence; unset while both ends are infinite.
struct Range
{
  Standard_Real first = -Precision::Infinite();
  Standard_Real last  = Precision::Infinite();

  Standard_Boolean isSet() const
  {
    // One finite end is enough to count as set. A default Range has two infinite ends, which is
    // how a second range that does not exist is recognised and skipped.
    return !(Precision::IsInfinite(first) && Precision::IsInfinite(last));
  }
  void set(const Standard_Real theFirst, const Standard_Real theLast)
  {
    first = theFirst;
    last  = theLast;
  }
};

// One of the two lines built in a pass.
struct LineState
{
  // line is built on this same curve object, so points added to curve are the points of line, and
  // storing line in the result stores them.
  Handle(IntSurf_LineOn2S) curve;
  Handle(IntPatch_WLine)   line;
  int                      status        = 0; // 0 nothing yet, 1 being filled, 2 finished
  // Survives start(), unlike the other members: it tells the next pass that this branch has just
  // been stored, so that a single leftover point is not reported as an isolated one.
  Standard_Boolean         addedToResult = Standard_False;
  Standard_Boolean         addingEnabled = Standard_True;
  Standard_Real            expectedU1    = 0.0;
  Standard_Real            u2 = 0.0, v1 = 0.0, v2 = 0.0, v1prev = 0.0, v2prev = 0.0;

  void start(const Standard_Real theU1)
  {
    // Fresh objects are needed for each pass, since collect may have handed the previous line to
    // the result, and refilling it would change what was stored.
    curve         = new IntSurf_LineOn2S(Handle_NCollection_BaseAllocator());
    line          = new IntPatch_WLine(curve, Standard_False);
    status        = 0;
    addingEnabled = Standard_True;
    u2 = v1 = v2 = v1prev = v2prev = 0.0;
    expectedU1                      = theU1;
  }
};

// The ranges of existence of the curve, |B cos(U1 - FI1) + C| <= 1, shifted
// by FI1; false when no point exists.
Standard_Boolean computeRanges(const Curve& theC, Range& theR0, Range& theR1)
{
  // With x = U1 - FI1 the condition reads -1 <= B cos x + C <= 1, so the cases differ in which of
  // the two limits cuts into the full turn. When one limit does so around x = 0 or when both do,
  // two intervals result.
  const Standard_Real B = theC.B, C = theC.C, F = theC.FI1, P = THE_PERIOD;
  if (B > 0.0)
  {
    // The smallest value of |B cos x + C| is |C| - B here. For B = 1 and C = 3 it is 2, above 1,
    // so there is no point at any U1.
    if (std::fabs(C) - B > 1.0)
      return Standard_False;
    if (B + std::fabs(C) <= 1.0)
      theR0.set(F, F + P);
    else if (1.0 + C <= B && B <= 1.0 - C)
    {
      // Only the lower limit cuts. For B = 1 and C = -0.5 the condition is cos x >= -0.5, so a = 2
      // pi / 3 and the gap lies in the middle, between a and P - a.
      const Standard_Real a = acos1(-(C + 1.0) / B);
      theR0.set(F, F + a);
      theR1.set(F + P - a, F + P);
    }
    else if (1.0 - C <= B && B <= 1.0 + C)
    {
      // Only the upper limit cuts. For B = 1 and C = 0.5 the condition is cos x <= 0.5, so a = pi
      // / 3 and one interval runs from pi / 3 to 5 pi / 3.
      const Standard_Real a = acos1((1.0 - C) / B);
      theR0.set(F + a, F + P - a);
    }
    else if (B - std::fabs(C) >= 1.0)
    {
      // Both limits cut. For B = 2 and C = 0, cos x lies within [-0.5, 0.5], which gives [pi / 3,
      // 2 pi / 3] and its mirror image [4 pi / 3, 5 pi / 3].
      const Standard_Real a1 = acos1((1.0 - C) / B), a2 = acos1(-(C + 1.0) / B);
      theR0.set(F + a1, F + a2);
      theR1.set(F + P - a2, F + P - a1);
    }
    else
      Standard_Failure::Raise("Error. Exception. Unhandled case (Range computation)!");
  }
  else if (B < 0.0)
  {
    // The same cases for a negative B. Dividing by B turns the inequalities round, so the
    // quotients (1 - C) / B and -(C + 1) / B change places compared with the branch above.
    if (B + std::fabs(C) > 1.0)
      return Standard_False;
    if (-B + std::fabs(C) <= 1.0)
      theR0.set(F, F + P);
    else if (-C - 1.0 <= B && B <= C - 1.0)
    {
      const Standard_Real a = acos1((1.0 - C) / B);
      theR0.set(F, F + a);
      theR1.set(F + P - a, F + P);
    }
    else if (C - 1.0 <= B && B <= -C - 1.0)
    {
      const Standard_Real a = acos1(-(C + 1.0) / B);
      theR0.set(F + a, F + P - a);
    }
    else if (-B - std::fabs(C) >= 1.0)
    {
      const Standard_Real a1 = acos1(-(C + 1.0) / B), a2 = acos1((1.0 - C) / B);
      theR0.set(F + a1, F + a2);
      theR1.set(F + P - a2, F + P - a1);
    }
    else
      Standard_Failure::Raise("Error. Exception. Unhandled case (Range computation)!");
  }
  else
    Standard_Failure::Raise("Error. Exception. Unhandled case (B-parameter computation)!");
  return Standard_True;
}

// The walk of one call.
class Walker
{
public:
  Walker(const Builder::Context& theCtx, const Standard_Integer theNbPoints, const Standard_Real theStepMin,
         const Standard_Real theStepMax, Standard_Boolean& theEmpty, IntPatch_SequenceOfLine& theLines,
         IntPatch_SequenceOfPoint& thePoints)
      : myCtx(theCtx), myBox(theCtx.Box), myNbPoints(theNbPoints), myStepMin(theStepMin), myStepMax(theStepMax),
        myEmpty(theEmpty), myLines(theLines), myPoints(thePoints)
  {
  }

  // Walks one range with the critical values (shifted into it and sorted).
  void walkRange(const Range& theRange, Standard_Real* theCrit, Standard_Integer theNbCrit)
  {
    theNbCrit = std::max(0, std::min(theNbCrit, THE_NB_CRITICAL));
    myL[0].addedToResult = myL[1].addedToResult = Standard_False;
    Standard_Real       aU1first = theRange.first;
    const Standard_Real aU1last  = theRange.last;
    myFullPeriod                 = isEqual(aU1last - aU1first, THE_PERIOD);
    // The array is changed in place, so a second range fits again the values that the first one
    // left behind. The sort has to follow, as shifting by periods can change the order.
    for (Standard_Integer i = 0; i < theNbCrit; ++i)
      Curve::FitParameterIntoRange(aU1first, aU1last, theCrit[i], myCtx.Tol2D, THE_PERIOD);
    sortValues(theCrit, theNbCrit);
    while (aU1last > aU1first)
    {
      // pass moves aU1first through its reference, so the start is kept here to tell whether the
      // pass made any progress.
      const Standard_Real aStart = aU1first;
      pass(aU1first, aU1last, theCrit, theNbCrit);
      collect();
      // Every pass moves on; a pass that could not is the end of the range.
      if (!(aU1first > aStart))
        break;
    }
  }

  // Isolated points on line ends go; the others are grown into short lines
  // where they can be.
  void finishPoints()
  {
    // Runs backwards so that removing an entry does not shift the ones still to be checked.
    for (Standard_Integer i = myPoints.Length(); i >= 1; --i)
    {
      const IntSurf_PntOn2S& aP = myPoints.Value(i).PointOn2S();
      for (Standard_Integer j = 1; j <= myLines.Length(); ++j)
      {
        Handle(IntPatch_WLine) aL = Handle(IntPatch_WLine)::DownCast(myLines.Value(j));
        if (aL.IsNull() || aL->PointCount() == 0)
          continue;
        if (aP.IsSame(aL->PointAt(1), Precision::Confusion(), 0.0)
            || aP.IsSame(aL->PointAt(aL->PointCount()), Precision::Confusion(), 0.0))
        {
          myPoints.Remove(i);
          break;
        }
      }
    }
    // The index stays put after a removal, because the next point has moved into the freed place.
    // Points on line ends are already gone, so they are not grown into extra lines.
    for (Standard_Integer i = 1; i <= myPoints.Length();)
    {
      if (growLine(myPoints.Value(i)))
        myPoints.Remove(i);
      else
        ++i;
    }
  }

private:
  Standard_Real lastSecondU(const LineState& theL) const
  {
    // The curve must hold at least one point; followLastU2 checks this before calling.
    return Builder::SecondU(theL.curve->Value(theL.curve->NbPoints()), myCtx.Reversed);
  }

  // U2 moved by a period towards the U2 of the line's last point when they
  // lie more than half a period apart.
  void followLastU2(LineState& theL) const
  {
    if (theL.curve->NbPoints() == 0)
      return;
    // With a last U2 of 6.2 and a new one of 0.1 the gap is 6.1, more than half a period, so 0.1
    // becomes about 6.383 and the line runs on across the seam without a jump.
    const Standard_Real aLast = lastSecondU(theL);
    if (std::fabs(theL.u2 - aLast) > 0.5 * THE_PERIOD)
      theL.u2 += aLast > theL.u2 ? THE_PERIOD : -THE_PERIOD;
  }

  Standard_Boolean append(LineState& theL, const Standard_Real theU1, const Standard_Boolean theForce)
  {
    // The branch index is found from the address of theL, which therefore has to be an element of
    // myL and not a copy.
    return Builder::AppendPointToLine(myCtx, Standard_True, gp_Pnt2d(theU1, theL.v1), gp_Pnt2d(theL.u2, theL.v2),
                                      theL.curve, &theL == &myL[0] ? 0 : 1, theForce, Standard_False);
  }

  void pointAt(LineState& theL, const Standard_Integer k, const Standard_Real theU1, const Standard_Boolean theFirst)
  {
    const Standard_Real aTol = myCtx.Tol2D;
    if (theL.status == 1)
    {
      // A line being filled keeps the U2 that was computed. Snapping is left to the other branch,
      // where a line is about to start or has just been cut and should sit exactly on a seam or
      // box end.
      myCtx.Curve->ComputeParameters(theU1, k, theL.u2);
      Curve::FitParameterIntoRange(myBox.U2min, myBox.U2max, theL.u2, aTol, THE_PERIOD);
    }
    else
    {
      Standard_Real aDelta = aTol;
      myCtx.Curve->ComputeParameters(theU1, k, theL.u2, &aDelta);
      Curve::FitParameterIntoRange(myBox.U2min, myBox.U2max, theL.u2, aTol, THE_PERIOD);
      // The snapping distance is the error bound returned for U2, but at least the tolerance. The
      // tests run in order, so 0 and the full period win over a box end lying just as near.
      aDelta = std::max(aDelta, aTol);
      Standard_Real& u2 = theL.u2;
      if (std::fabs(u2) <= aDelta)
        u2 = 0.0;
      else if (std::fabs(u2 - THE_PERIOD) <= aDelta)
        u2 = THE_PERIOD;
      else if (std::fabs(u2 - myBox.U2min) <= aDelta)
        u2 = myBox.U2min;
      else if (std::fabs(u2 - myBox.U2max) <= aDelta)
        u2 = myBox.U2max;
    }

    // On the seam of a closed U2 box, the side the line is on.
    const Standard_Boolean onU2End =
        std::fabs(theL.u2 - myBox.U2min) < aTol || std::fabs(theL.u2 - myBox.U2max) < aTol;
    // A line that has points stays on the side of its last point. A line without points takes the
    // side from which U2 moves into the box: U2min if it grows with U1, U2max if it falls.
    if (theL.curve->NbPoints() > 0)
    {
      if (myBox.U2max - myBox.U2min >= THE_PERIOD && onU2End)
        followLastU2(theL);
    }
    else if (2.0 * aTol >= myBox.U2min + THE_PERIOD - myBox.U2max && onU2End)
    {
      Standard_Boolean anIncreases = Standard_True;
      myCtx.Curve->U2Increases(theU1, k, THE_PERIOD, anIncreases);
      theL.u2 = anIncreases ? myBox.U2min : myBox.U2max;
    }
    // V1 and V2 are computed from the final U2, so this has to follow the snapping and the choice
    // of the seam side.
    myCtx.Curve->ComputeVParameters(theU1, theL.u2, theL.v1, theL.v2);
    if (theFirst)
    {
      // At the start of a pass there is no earlier point. Equal previous and current heights keep
      // the sign tests from seeing a crossing.
      theL.v1prev = theL.v1;
      theL.v2prev = theL.v2;
    }
  }

  Standard_Boolean reachedVBound(const LineState& theL) const
  {
    const Standard_Real t = myCtx.Tol2D;
    auto reached = [t](const Standard_Real V, const Standard_Real Vprev, const Standard_Real Vb) {
      // True on the bound or when the step went over it: with Vb = 1, Vprev = 0.9 and V = 1.2 the
      // product is 0.2 times -0.1, which is negative.
      return std::fabs(V - Vb) <= t || (V - Vb) * (Vprev - Vb) < 0.0;
    };
    return reached(theL.v1, theL.v1prev, myBox.V1min) || reached(theL.v1, theL.v1prev, myBox.V1max)
           || reached(theL.v2, theL.v2prev, myBox.V2min) || reached(theL.v2, theL.v2prev, myBox.V2max);
  }

  // Takes the point of line k at U1; true when the line is finished.
  Standard_Boolean takePoint(LineState& theL, const Standard_Integer k, const Standard_Real theU1)
  {
    const Builder::Boxes& b = myBox;
    const Standard_Real t = myCtx.Tol2D;
    // A line whose own next U1 is still ahead waits, unless it has met a V bound meanwhile. On the
    // early return the previous heights are left alone, so the next test spans the whole stretch
    // since the last point taken.
    if (!theL.addingEnabled)
    {
      const Standard_Boolean aFinished = theL.status == 2;
      if (!reachedVBound(theL))
        return aFinished;
      theL.expectedU1 = theU1;
    }
    const Standard_Boolean anInside = b.U2min - theL.u2 <= t && theL.u2 - b.U2max <= t && b.V1min - theL.v1 <= t
                                      && theL.v1 - b.V1max <= t && b.V2min - theL.v2 <= t && theL.v2 - b.V2max <= t;
    // One step went over an entire V range. For the range [0, 1] with heights -0.5 and then 1.5
    // both products are -0.75. Such a step does not count as having started on a bound.
    const Standard_Boolean aJumped =
        ((b.V1min - theL.v1) * (b.V1min - theL.v1prev) < THE_EQ && (b.V1max - theL.v1) * (b.V1max - theL.v1prev) < THE_EQ)
        || ((b.V2min - theL.v2) * (b.V2min - theL.v2prev) < THE_EQ
            && (b.V2max - theL.v2) * (b.V2max - theL.v2prev) < THE_EQ);
    const Standard_Boolean aForce = theL.status == 0 && b.U2max - b.U2min >= THE_PERIOD
                                    && std::fabs(theU1 - b.U1max) < t;
    Standard_Boolean anOn1 = Standard_False, anOn2 = Standard_False;
    // Needs the previous heights to locate the crossing, so it has to run before they are
    // overwritten below. The same holds for aWasOnBound.
    Builder::AppendVBoundaryPoints(myCtx, theL.line, theU1, theL.u2, theL.v1, theL.v1prev, theL.v2, theL.v2prev, k,
                                   aForce, anOn1, anOn2);
    const Standard_Boolean aWasOnBound =
        !aJumped
        && (std::fabs(theL.v1prev - b.V1min) <= t || std::fabs(theL.v1prev - b.V1max) <= t
            || std::fabs(theL.v2prev - b.V2min) <= t || std::fabs(theL.v2prev - b.V2max) <= t);
    theL.v1prev                    = theL.v1;
    theL.v2prev                    = theL.v2;
    const Standard_Boolean aBound  = anOn1 || anOn2;
    const int              aStatus = theL.status;
    // Meeting a bound ends a line that was inside, but not one whose previous point was already on
    // a bound; otherwise a line starting on a boundary would be finished by its second point.
    if (aStatus == 1 && aBound && !aWasOnBound)
      theL.status = 2;
    else if (anInside)
    {
      if (aStatus == 0 && aBound)
        theL.status = 1;
      // A line cut at a critical U1 before it had any point stays empty. At the end of the range a
      // point is still tried, since it may be the only one there.
      if (theL.status == 2 && theL.curve->NbPoints() == 0 && !isEqual(theU1, myU1last))
      {
        // Nothing to end.
      }
      else
      {
        followLastU2(theL);
        const Standard_Boolean anAppended = Builder::AppendPointToLine(
            myCtx, Standard_True, gp_Pnt2d(theU1, theL.v1), gp_Pnt2d(theL.u2, theL.v2), theL.curve, k, aForce,
            Standard_False);
        // A first accepted point opens the line. A refused point closes it, unless a V bound was
        // met here at the same time.
        if (anAppended && theL.status == 0)
          theL.status = 1;
        else if (!anAppended && !aBound && theL.status == 1)
          theL.status = 2;
      }
    }
    else if (theL.status == 1)
      theL.status = 2;
    return theL.status == 2;
  }

  void pass(Standard_Real& theU1first, const Standard_Real theU1last, const Standard_Real* theCrit,
            const Standard_Integer theNbCrit)
  {
    myU1last = theU1last;
    for (LineState& aL : myL)
      aL.start(theU1first);
    Standard_Real aRef[THE_NB_CRITICAL];
    // Remembers on which side of each critical value the pass starts. A pass starting exactly on
    // one gets 0, so the product below is never negative for it and the pass can leave that value.
    for (Standard_Integer i = 0; i < theNbCrit; ++i)
      aRef[i] = theU1first - theCrit[i];
    Standard_Real    U1     = theU1first;
    Standard_Boolean aFirst = Standard_True;
    for (;;)
    {
      if (U1 > theU1last)
        return;
      // A critical value passed over since the pass start cuts both lines.
      for (Standard_Integer i = 0; i < theNbCrit; ++i)
      {
        // For a start at 0.5, a critical value 1.0 and U1 = 1.2 the product is 0.2 times -0.5, so
        // U1 goes back to 1.0. The values are sorted, so the first one found is the nearest to the
        // start.
        if ((U1 - theCrit[i]) * aRef[i] < 0.0)
        {
          U1 = theCrit[i];
          for (LineState& aL : myL)
          {
            aL.status     = 2;
            aL.expectedU1 = U1;
          }
          break;
        }
      }
      if (isEqual(U1, theU1last))
      {
        for (LineState& aL : myL)
        {
          aL.status        = 2;
          aL.expectedU1    = U1;
          // Over a full period the end repeats the starting angle, so a line still marked as
          // stored does not take it as a matter of course; finishPass deals with it.
          aL.addingEnabled = myFullPeriod ? !aL.addedToResult : Standard_True;
        }
      }
      else
      {
        for (LineState& aL : myL)
          aL.addingEnabled = aL.expectedU1 - U1 <= myCtx.Tol2D || aL.status == 0;
      }
      for (Standard_Integer k = 0; k < 2; ++k)
        pointAt(myL[k], k, U1, aFirst);
      aFirst                   = Standard_False;
      Standard_Boolean aFinish = Standard_False;
      // takePoint stands to the left of || so that the second line is handled even when the first
      // has already finished.
      for (Standard_Integer k = 0; k < 2; ++k)
        aFinish = takePoint(myL[k], k, U1) || aFinish;
      if (aFinish)
      {
        finishPass(U1);
        // The next pass begins at the very U1 where this one ended, so neighbouring lines join
        // there.
        theU1first = U1;
        return;
      }

      // The next U1: the least that a line asks for.
      const Standard_Real dV1 = (myBox.V1max - myBox.V1min) / myNbPoints;
      const Standard_Real dV2 = (myBox.V2max - myBox.V2min) / myNbPoints;
      Standard_Real       aMinExpected = DBL_MAX;
      for (LineState& aL : myL)
      {
        // A line whose expected U1 is still ahead keeps it and has no say in the next step.
        if (aL.expectedU1 - U1 > myCtx.Tol2D)
          continue;
        Standard_Real aStep = 0.0;
        // An open line gets the step that changes V1 or V2 by about one part in myNbPoints of its
        // range, held between the two step limits. The lower limit keeps a zero step from stalling
        // the walk.
        if (aL.status != 0
            && Steps::ComputeStepToVBounds(Steps::Linearised(*myCtx.Curve, U1, aL.u2), aL.v1, aL.v2, dV1, dV2, aStep))
          aL.expectedU1 = U1 + std::min(std::max(aStep, myStepMin), myStepMax);
        else
          aL.expectedU1 += myStepMax;
        aMinExpected = std::min(aMinExpected, aL.expectedU1);
      }
      U1 = aMinExpected;
      // Covers a tiny remainder as well as an overshoot. U1 becomes exactly theU1last, which the
      // exact comparison in isEqual depends on.
      if (theU1last - U1 <= Precision::PConfusion())
        U1 = theU1last;
      // Keeps the caller's value up to date with the walk, which is what walkRange uses to see
      // progress.
      theU1first = U1;
      for (LineState& aL : myL)
      {
        if (aL.curve->NbPoints() != 1)
          aL.addedToResult = Standard_False;
        if (isEqual(U1, theU1last))
          aL.expectedU1 = theU1last;
      }
    }
  }

  // The lines that did not take the last U1 end there if they can, else at
  // the furthest point the others reached.
  void finishPass(const Standard_Real U1)
  {
    // Remains true when both lines were enabled, and the method then has nothing to add.
    Standard_Boolean anAnyAdded = Standard_True;
    for (Standard_Integer k = 0; k < 2; ++k)
    {
      LineState& aL = myL[k];
      if (aL.addingEnabled)
        continue;
      anAnyAdded             = Standard_False;
      Standard_Boolean anOn1 = Standard_False, anOn2 = Standard_False;
      Builder::AppendVBoundaryPoints(myCtx, aL.line, U1, aL.u2, aL.v1, aL.v1prev, aL.v2, aL.v2prev, k,
                                     Standard_False, anOn1, anOn2);
      if (anOn1 || anOn2)
        anAnyAdded = Standard_True;
      followLastU2(aL);
      if (append(aL, U1, Standard_False))
        anAnyAdded = Standard_True;
    }
    if (anAnyAdded)
      return;
    Standard_Boolean aFound = Standard_False;
    Standard_Real    aUMax  = -DBL_MAX;
    for (const LineState& aL : myL)
    {
      if (aL.status == 0 || aL.curve->NbPoints() == 0)
        continue;
      aFound = Standard_True;
      aUMax  = std::max(aUMax, Builder::FirstU(aL.curve->Value(aL.curve->NbPoints()), myCtx.Reversed));
    }
    if (!aFound)
      return;
    for (Standard_Integer k = 0; k < 2; ++k)
    {
      LineState& aL = myL[k];
      if (aL.addingEnabled)
        continue;
      // U2, V1 and V2 still belong to the last U1 tried, so they are computed afresh at aUMax
      // before the point is appended.
      myCtx.Curve->ComputeLinePoint(aUMax, k, aL.u2, aL.v1, aL.v2);
      append(aL, aUMax, Standard_False);
    }
  }

  void collect()
  {
    for (LineState& aL : myL)
    {
      const Standard_Integer n = aL.curve->NbPoints();
      // A single point is an isolated one unless the branch was stored just before; in that case
      // it is dropped by the next test. Two coinciding points give neither a line nor a point.
      if (n == 1 && !aL.addedToResult)
      {
        const IntSurf_PntOn2S& aP = aL.curve->Value(1);
        Standard_Real          u1, v1, u2, v2;
        aP.Parameters(u1, v1, u2, v2);
        IntPatch_Point aPt;
        aPt.SetValue(aP.Value(), myCtx.Tol3D, Standard_False);
        aPt.SetSurfaceParameters(u1, v1, u2, v2);
        aPt.SetLineParameter(u1);
        myPoints.Append(aPt);
        myEmpty = Standard_False;
      }
      else if (n < 2)
        aL.addedToResult = Standard_False;
      else if (!(n == 2 && aL.curve->Value(1).IsSame(aL.curve->Value(2), Precision::Confusion(), 0.0)))
      {
        myEmpty          = Standard_False;
        aL.addedToResult = Standard_True;
        // Inserting points changes the positions along the line, so the vertex parameters are
        // computed only afterwards.
        Builder::DensifyLineSegment(myCtx, aL.curve, &aL == &myL[0] ? 0 : 1, myNbPoints, 1, n);
        aL.line->ComputeVertexParameters(myCtx.Tol3D, Standard_False);
        myLines.Append(aL.line);
      }
    }
  }

  // A short line from isolated point theP; true when one was made.
  Standard_Boolean growLine(const IntPatch_Point& theP)
  {
    const IntSurf_PntOn2S&   aP  = theP.PointOn2S();
    const Standard_Real      aU1 = Builder::FirstU(aP, myCtx.Reversed);
    const Standard_Real      aU2 = Builder::SecondU(aP, myCtx.Reversed);
    Handle(IntSurf_LineOn2S) aCurve = new IntSurf_LineOn2S(Handle_NCollection_BaseAllocator());
    aCurve->Add(aP);

    // The line whose U2 at U1 is nearest to the point's.
    Standard_Integer k     = 0;
    Standard_Real    aBest = DBL_MAX;
    for (Standard_Integer i = 0; i < 2; ++i)
    {
      Standard_Real u2 = 0.0;
      // If neither branch gives a U2 here, index 0 is kept.
      if (myCtx.Curve->ComputeParameters(aU1, i, u2) && std::fabs(u2 - aU2) < aBest)
      {
        aBest = std::fabs(u2 - aU2);
        k     = i;
      }
    }
    // Works out to the next double above myStepMin, which keeps the step positive.
    const Standard_Real aStep = myStepMin + (std::nextafter(myStepMin, DBL_MAX) - myStepMin);
    // Starts one largest step before the point, or at U1min, and stops at the first U1 whose point
    // is accepted, so the new line is as long as this search allows. A point at U1min leaves
    // nothing to try and returns false.
    for (Standard_Real U = std::max(aU1 - myStepMax, myBox.U1min); aU1 - U > THE_EQ; U += aStep)
    {
      Standard_Real u2 = 0.0, v1 = 0.0, v2 = 0.0;
      if (myCtx.Curve->ComputeLinePoint(U, k, u2, v1, v2)
          && Builder::AppendPointToLine(myCtx, Standard_True, gp_Pnt2d(U, v1), gp_Pnt2d(u2, v2), aCurve, k,
                                        Standard_False, Standard_True))
        break;
    }
    if (aCurve->NbPoints() <= 1)
      return Standard_False;
    Builder::DensifyLineSegment(myCtx, aCurve, k, 200, 1, aCurve->NbPoints());
    Handle(IntPatch_WLine) aLine = new IntPatch_WLine(aCurve, Standard_False);
    aLine->ComputeVertexParameters(myCtx.Tol3D, Standard_False);
    myLines.Append(aLine);
    return Standard_True;
  }

  // The context, the flag and both result sequences are held by reference, so they have to outlive
  // the Walker.
  const Builder::Context&   myCtx;
  const Builder::Boxes&     myBox;
  const Standard_Integer    myNbPoints;
  const Standard_Real       myStepMin;
  const Standard_Real       myStepMax;
  Standard_Boolean&         myEmpty;
  IntPatch_SequenceOfLine&  myLines;
  IntPatch_SequenceOfPoint& myPoints;
  LineState                 myL[2];
  Standard_Boolean          myFullPeriod = Standard_False;
  Standard_Real             myU1last     = 0.0;
};
} // namespace

Standard_Integer IntPatch_ImpImpIntersection_CylCylTrim::NbPointsOfLine(const Standard_Real R)
{
  // A radius of 5 gives 100 and is raised to 200, 30 gives 600, and 500 gives 10000 and is cut to
  // 2000.
  return std::min(std::max(200, Builder::ToInt(20.0 * R)), 2000);
}

Standard_Boolean IntPatch_ImpImpIntersection_CylCylTrim::IntCyCyTrim(
    const IntSurf_Quadric& Quad1, const IntSurf_Quadric& Quad2, const Standard_Real Tol3D, const Standard_Real Tol2D,
    const Bnd_Box2d& Box1, const Bnd_Box2d& Box2, const Standard_Boolean Reversed, Standard_Boolean& Empty,
    IntPatch_SequenceOfLine& Lines, IntPatch_SequenceOfPoint& Points)
{
  const gp_Cylinder  aCyl1 = Quad1.Cylinder(), aCyl2 = Quad2.Cylinder();
  IntAna_QuadQuadGeo anInt(aCyl1, aCyl2, Tol3D);
  if (!anInt.IsDone() || anInt.ResultType() != IntAna_GeoNotElementary)
    return Standard_False;
  // Axes too close to parallel for the equations: the general solver's case.
  if (std::fabs(Curve::LargestMinor(aCyl1, aCyl2)) < Curve::THE_MIN_DET)
    return Standard_False;

  Builder::Context aCtx;
  aCtx.Quad1    = &Quad1;
  aCtx.Quad2    = &Quad2;
  aCtx.Box      = Builder::Boxes(Box1, Box2);
  aCtx.Tol3D    = Tol3D;
  // A null step would never move the walk.
  aCtx.Tol2D    = std::max(Tol2D, Precision::PConfusion());
  aCtx.Period   = THE_PERIOD;
  aCtx.Reversed = Reversed;

  // Cleared only after both early returns, so a false result leaves the caller's sequences as they
  // were.
  Lines.Clear();
  Points.Clear();
  const Standard_Integer aNbPoints = NbPointsOfLine(aCyl1.Radius());
  const Standard_Real    aWidth    = aCtx.Box.U1max - aCtx.Box.U1min;
  const Standard_Real    aStepMin  = aCtx.Tol2D;
  // A U1 box of 2 pi with 200 points gives a largest step of about 0.0314. A box no wider than pi
  // / 100 may be crossed in a single step.
  const Standard_Real    aStepMax  = aWidth > M_PI / 100.0 ? aWidth / aNbPoints : aWidth;
  const Curve            aCurve(aCyl1, aCyl2);
  aCtx.Curve = &aCurve;

  Range aRange[2];
  // No interval means no intersection: the answer is true with both sequences empty, and Empty
  // keeps the value it came in with.
  if (!computeRanges(aCurve, aRange[0], aRange[1]))
    return Standard_True;
  for (Range& aR : aRange)
    if (aR.isSet())
      Curve::FitRangeIntoRange(aCtx.Box.U1min, aCtx.Box.U1max, aR.first, aR.last, aCtx.Tol2D, THE_PERIOD);
  // Ranges that overlap or touch become one, so no stretch is walked twice: [0, 2] and [1.5, 3]
  // give [0, 3], while [0, 1] and [2, 3] stay apart. The second is then reset to unset and
  // skipped.
  if (aRange[0].isSet() && aRange[1].isSet()
      && (aRange[0].last >= aRange[1].first || aRange[0].last >= aRange[1].last)
      && (aRange[1].last >= aRange[0].first || aRange[1].last >= aRange[0].last))
  {
    aRange[0].set(std::min(aRange[0].first, aRange[1].first), std::max(aRange[0].last, aRange[1].last));
    aRange[1] = Range();
  }

  Standard_Real aCrit[THE_NB_CRITICAL];
  std::fill(aCrit, aCrit + THE_NB_CRITICAL, Precision::Infinite());
  Standard_Integer aNbCrit = 0;
  aCurve.ComputeCriticalU1(aCtx.Box.U1min, aCtx.Box.U1max, aCtx.Box.U2min, aCtx.Box.U2max, THE_PERIOD, aCtx.Tol2D,
                           aNbCrit, aCrit);

  Walker aWalker(aCtx, aNbPoints, aStepMin, aStepMax, Empty, Lines, Points);
  for (const Range& aR : aRange)
    if (aR.isSet())
      aWalker.walkRange(aR, aCrit, aNbCrit);
  // Waits for both ranges, since a point found in one may lie on the end of a line found in the
  // other.
  aWalker.finishPoints();
  return Standard_True;
}

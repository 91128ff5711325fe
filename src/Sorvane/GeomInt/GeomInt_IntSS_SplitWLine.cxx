/*
 * Cuts a walking line where it meets the periodic bounds of its two surfaces. The points are first
 * grouped into alternating runs on and off a bound; every longer run off the bounds then gets end
 * points on the bounds it touches, stored in one shared line and referred to by index. The parts
 * of the line constructor are finally laid over these runs, and the overlaps become new lines. The
 * stages depend on this order, since assembly reads the end indices written before it.
 */
#include <GeomInt_IntSS_SplitWLine.hxx>

#include <GeomInt_IntSS_ProjectPointOnSurf.hxx>
#include <Precision.hxx>
#include <gp_Vec2d.hxx>

#include <cmath>
#include <vector>

namespace
{
// One run of consecutive points: on a periodic bound or not, with the
// indices of its end points in the end-point line.
struct Run
{
  // Consecutive point numbers of the walking line, counted from 1, so front and back alone
  // describe the extent of the run.
  std::vector<Standard_Integer> pnts;
  Standard_Boolean              onBound = Standard_False;
  // Up to two numbers in the end-point line, the front side's before the back side's. A single
  // entry does not tell its side; stage 3 derives that from the run's position.
  std::vector<Standard_Integer> ends;
};

gp_Pnt2d uvOn(const IntSurf_PntOn2S& theP, const int theS)
{
  Standard_Real aU = 0.0, aV = 0.0;
  if (theS == 0)
    theP.ParametersOnS1(aU, aV);
  else
    theP.ParametersOnS2(aU, aV);
  return gp_Pnt2d(aU, aV);
}

// What stage 1 needs of one direction of one surface.
struct Direction
{
  Standard_Boolean periodic;
  // The period is 0 for a direction that is not periodic, so test the flag before folding. The
  // resolution is the 3D tolerance expressed as a parameter step.
  Standard_Real    period, res, lower, upper;
};

Direction direction(const GeomAdaptor_HSurface& theHS, const Standard_Boolean theIsU, const Standard_Real theLower,
                    const Standard_Real theUpper, const Standard_Real theTol)
{
  Direction aD;
  aD.periodic = theIsU ? theHS.IsUPeriodic() : theHS.IsVPeriodic();
  aD.period   = aD.periodic ? (theIsU ? theHS.UPeriod() : theHS.VPeriod()) : 0.0;
  aD.res      = theIsU ? theHS.UResolution(theTol) : theHS.VResolution(theTol);
  aD.lower    = theLower;
  aD.upper    = theUpper;
  return aD;
}
} // namespace

// Returns theX plus theOffset, so subtracting the offset restores the input: 7 in 0..6 with period
// 6 gives 1 and offset -6. Both bounds count as inside, so 6 stays 6. theP must be positive, or a
// value outside the range never gets in; the range should span at least one period for the result
// to be inside it.
Standard_Real GeomInt_IntSS_SplitWLine::FoldIntoPeriod(Standard_Real theX, const Standard_Real theLower,
                                                       const Standard_Real theUpper, const Standard_Real theP,
                                                       Standard_Real& theOffset)
{
  theOffset = 0.0;
  while (theX < theLower)
  {
    theX += theP;
    theOffset += theP;
  }
  while (theX > theUpper)
  {
    theX -= theP;
    theOffset -= theP;
  }
  return theX;
}

// Values on either side of a bound count, at a distance strictly below theRes. The lower bound
// wins when both are near. theIsFirst is also true when the answer is false, so read it only after
// a true answer.
Standard_Boolean GeomInt_IntSS_SplitWLine::IsNearBound(const Standard_Real theX, const Standard_Real theLower,
                                                       const Standard_Real theUpper, const Standard_Real theRes,
                                                       Standard_Boolean& theIsFirst)
{
  theIsFirst = Standard_True;
  if (std::abs(theX - theLower) < theRes)
    return Standard_True;
  if (std::abs(theX - theUpper) < theRes)
  {
    theIsFirst = Standard_False;
    return Standard_True;
  }
  return Standard_False;
}

// Extends the ray from theA through theB beyond theB to an edge of the rectangle. For (2,1), (4,2)
// and the square 0..10 by 0..10, the lower edges lie behind the ray or off it, and the upper U
// edge gives (10,5). The two points must differ, as a null vector cannot be normalized. theN is
// unchanged on failure.
Standard_Boolean GeomInt_IntSS_SplitWLine::ProlongToBound(const gp_Pnt2d& theA, const gp_Pnt2d& theB,
                                                          const Standard_Real theUmin, const Standard_Real theUmax,
                                                          const Standard_Real theVmin, const Standard_Real theVmax,
                                                          gp_Pnt2d& theN)
{
  const gp_Vec2d aDir(theA, theB);
  const gp_Vec2d aNDir = aDir.Normalized();
  const Standard_Real aEdge[4] = {theUmin, theVmin, theUmax, theVmax};
  for (int e = 0; e < 4; ++e)
  {
    const Standard_Boolean isU = (e % 2) == 0;
    const gp_Vec2d         aT  = isU ? gp_Vec2d(0.0, 1.0) : gp_Vec2d(1.0, 0.0);
    const gp_Vec2d         aNr = isU ? gp_Vec2d(1.0, 0.0) : gp_Vec2d(0.0, 1.0);
    const Standard_Real    aC  = aNDir.Dot(aNr);
    // The ray is parallel to this edge, and the division by aC below would have no usable result.
    if (std::abs(aC) < Precision::Angular())
      continue;
    const gp_Pnt2d      aQ    = isU ? gp_Pnt2d(aEdge[e], theB.Y()) : gp_Pnt2d(theB.X(), aEdge[e]);
    const Standard_Real aDist = isU ? std::abs(theB.X() - aEdge[e]) : std::abs(theB.Y() - aEdge[e]);
    const Standard_Real anOff = aDist * aT.Dot(aNDir) / aC;
    // The offset is built from an unsigned distance, so its sign is not known; both are tried and
    // the direction test rejects the wrong one.
    for (const Standard_Real anO : {anOff, -anOff})
    {
      const gp_Pnt2d aCand = aQ.Translated(anO * aT);
      const gp_Vec2d aW(theB, aCand);
      // The dot product comes first: it rejects points behind theB and also theB itself, whose
      // null vector must not reach Angle.
      if (!(aDir.Dot(aW) > 0.0) || !(std::abs(aDir.Angle(aW)) < Precision::PConfusion()))
        continue;
      const Standard_Boolean isOnEdge = isU ? (theVmin <= aCand.Y() && aCand.Y() <= theVmax)
                                            : (theUmin <= aCand.X() && aCand.X() <= theUmax);
      if (isOnEdge)
      {
        theN = aCand;
        return Standard_True;
      }
    }
  }
  return Standard_False;
}

Standard_Boolean GeomInt_IntSS_SplitWLine::Perform(const Handle(IntPatch_WLine)& theWLine,
                                                   const Handle(GeomAdaptor_HSurface)& theSurface1,
                                                   const Handle(GeomAdaptor_HSurface)& theSurface2,
                                                   const Standard_Real theCrit,
                                                   const GeomInt_LineConstructor& theLConstructor,
                                                   IntPatch_SequenceOfLine& theNewLines)
{
  const Standard_Integer aNbPnts  = theWLine->PointCount();
  const Standard_Integer aNbParts = theLConstructor.NbParts();
  if (aNbPnts == 0 || aNbParts == 0)
    return Standard_False;

  const Standard_Real                aTol  = Precision::Confusion();
  const GeomAdaptor_HSurface*        aHS[2] = {theSurface1.get(), theSurface2.get()};
  const Handle(Geom_Surface)         aS[2]  = {theSurface1->ChangeSurface().Surface(),
                                               theSurface2->ChangeSurface().Surface()};
  GeomInt_IntSS_ProjectPointOnSurf   aProj[2];
  Direction                          aNatural[2][2];
  for (int s = 0; s < 2; ++s)
  {
    Standard_Real aU1 = 0.0, aU2 = 0.0, aV1 = 0.0, aV2 = 0.0;
    aS[s]->Bounds(aU1, aU2, aV1, aV2);
    // The projection covers the natural bounds of the surface, while stage 2 measures against the
    // range of the adaptor.
    aProj[s].Init(aS[s], aU1, aU2, aV1, aV2);
    aNatural[s][0] = direction(*aHS[s], Standard_True, aU1, aU2, aTol);
    aNatural[s][1] = direction(*aHS[s], Standard_False, aV1, aV2, aTol);
  }

  // Stage 1: runs of points on a periodic bound and off it.
  std::vector<Run> aRuns;
  Run              aCurrent;
  for (Standard_Integer p = 1; p <= aNbPnts; ++p)
  {
    Standard_Boolean       isOnBound = Standard_False;
    const IntSurf_PntOn2S& aP        = theWLine->PointAt(p);
    for (int s = 0; s < 2 && !isOnBound; ++s)
    {
      const gp_Pnt2d aUV = uvOn(aP, s);
      for (int d = 0; d < 2 && !isOnBound; ++d)
      {
        const Direction& aD = aNatural[s][d];
        if (!aD.periodic)
          continue;
        Standard_Real    anOffset = 0.0;
        Standard_Boolean isFirst  = Standard_True;
        const Standard_Real aX    = FoldIntoPeriod(d == 0 ? aUV.X() : aUV.Y(), aD.lower, aD.upper, aD.period, anOffset);
        isOnBound                 = IsNearBound(aX, aD.lower, aD.upper, aD.res, isFirst);
      }
    }
    // A run closes whenever the state flips, so neighbouring runs always differ in onBound. Points
    // off, off, on, off give the runs 1..2, 3 and 4. The empty starting run is dropped if the
    // first point is on a bound.
    if (isOnBound != aCurrent.onBound)
    {
      if (!aCurrent.pnts.empty())
        aRuns.push_back(aCurrent);
      aCurrent         = Run();
      aCurrent.onBound = isOnBound;
    }
    aCurrent.pnts.push_back(p);
  }
  if (!aCurrent.pnts.empty())
    aRuns.push_back(aCurrent);
  const Standard_Integer aNbRuns = Standard_Integer(aRuns.size());
  // With a single run there is no transition to cut at; theNewLines is left untouched.
  if (aNbRuns <= 1)
    return Standard_False;

  // Stage 2: an end point on the bound for each side of a run off the
  // bounds that touches a run on a bound.
  Handle(IntSurf_LineOn2S) anEnds = new IntSurf_LineOn2S();
  for (Standard_Integer i = 0; i < aNbRuns; ++i)
  {
    Run& aRun = aRuns[i];
    // A run needs two points to give a direction towards the bound; lone points are left to stage
    // 4.
    if (aRun.onBound || aRun.pnts.size() < 2)
      continue;
    const Standard_Integer aF = aRun.pnts.front(), aL = aRun.pnts.back();
    for (int aSide = 0; aSide < 2; ++aSide)
    {
      const Standard_Boolean isPrev = aSide == 0;
      const Standard_Integer aNb    = isPrev ? i - 1 : i + 1;
      // As runs alternate, a neighbour of this run is on a bound whenever it exists. A side
      // therefore lacks an end point only at the start or the end of the whole line.
      if (aNb < 0 || aNb >= aNbRuns || !aRuns[aNb].onBound)
        continue;
      const Standard_Integer aNbr  = isPrev ? aRuns[aNb].pnts.back() : aRuns[aNb].pnts.front();
      const Standard_Integer aStep = isPrev ? 1 : -1;
      // The next point of theWLine walking from theFrom into the run, or 0.
      auto next = [&](const Standard_Integer theIdx) -> Standard_Integer {
        // The walk can reach one point past the far end of the run before it stops: the run 3..6
        // walked forward from 3 visits 4, 5, 6 and, if present, 7.
        if (theIdx < aF || theIdx > aL)
          return 0;
        const Standard_Integer aN = theIdx + aStep;
        return (aN < 1 || aN > aNbPnts) ? 0 : aN;
      };
      // The nearest bound point is the starting value and remains the end point if no correction
      // succeeds. The second surface's pass sees what the first one changed.
      IntSurf_PntOn2S aNP = theWLine->PointAt(aNbr);
      for (int s = 0; s < 2; ++s)
      {
        const GeomAdaptor_HSurface& aH = *aHS[s];
        const Standard_Real aUmin = aH.FirstUParameter(), aUmax = aH.LastUParameter();
        const Standard_Real aVmin = aH.FirstVParameter(), aVmax = aH.LastVParameter();
        const gp_Pnt2d      aUV   = uvOn(aNP, s);
        const Direction     aDir[2] = {direction(aH, Standard_True, aUmin, aUmax, aTol),
                                       direction(aH, Standard_False, aVmin, aVmax, aTol)};
        // No hit leaves the end as it is for this surface, one hit on a periodic direction tries
        // the seam first, and two hits, a corner, go straight to prolongation.
        Standard_Integer aCount = 0;
        Standard_Boolean isU = Standard_True, isFirstHit = Standard_True;
        for (int d = 0; d < 2; ++d)
        {
          Standard_Real aX = d == 0 ? aUV.X() : aUV.Y(), anOffset = 0.0;
          if (aDir[d].periodic)
            aX = FoldIntoPeriod(aX, aDir[d].lower, aDir[d].upper, aDir[d].period, anOffset);
          Standard_Boolean isFirst = Standard_True;
          if (IsNearBound(aX, aDir[d].lower, aDir[d].upper, aDir[d].res, isFirst))
          {
            ++aCount;
            isU        = d == 0;
            isFirstHit = isFirst;
          }
        }

        Standard_Boolean isComputeEnd = aCount == 2;
        const Direction& aHit         = aDir[isU ? 0 : 1];
        if (aCount == 1 && aHit.periodic)
        {
          // The parameter of the neighbour point across the seam.
          const Standard_Real aX = isU ? aUV.X() : aUV.Y();
          Standard_Real       anOffset = 0.0;
          const Standard_Real aFolded  = FoldIntoPeriod(aX, aHit.lower, aHit.upper, aHit.period, anOffset);
          const Standard_Real aDist = isFirstHit ? std::abs(aFolded - aHit.lower) : std::abs(aFolded - aHit.upper);
          // For a range 0..6.28, a neighbour at 0 has its other reading at 6.28, and one at 6.28
          // has it at 0.
          const Standard_Real anOther = (isFirstHit ? aHit.upper - aDist : aHit.lower + aDist) + anOffset;

          const Standard_Integer aK    = isPrev ? aF : aL;
          const gp_Pnt2d         aN1   = uvOn(theWLine->PointAt(aK), s);
          const Standard_Real    aD1   = isU ? std::abs(aN1.X() - aUV.X()) : std::abs(aN1.Y() - aUV.Y());
          const Standard_Real    aD2   = isU ? std::abs(aN1.X() - anOther) : std::abs(aN1.Y() - anOther);
          const gp_Pnt2d         aNew  = isU ? gp_Pnt2d(anOther, aUV.Y()) : gp_Pnt2d(aUV.X(), anOther);
          isComputeEnd                 = Standard_True;
          Standard_Boolean isCheck1 = Standard_False, isCheck2 = Standard_False;
          gp_Vec2d         aNewVec;
          // Chooses the reading closer to the run, if less than a quarter period away. With period
          // 6.28 and the neighbour at 0, a run ending at 6.1 is 6.1 from it but 0.18 from 6.28, so
          // the other side is taken; a run ending at 0.2 keeps 0. If neither fits, the end is
          // prolonged.
          if (aD1 - aD2 > Precision::PConfusion() && aD2 < 0.25 * aHit.period)
          {
            isCheck1 = Standard_True;
            aNewVec  = gp_Vec2d(aN1, aNew);
          }
          else if (aD1 < 0.25 * aHit.period)
          {
            isCheck2 = Standard_True;
            aNewVec  = gp_Vec2d(aN1, aUV);
          }
          if ((isCheck1 || isCheck2) && aNewVec.SquareMagnitude() > 0.0)
          {
            for (Standard_Integer anIdx = next(aK); anIdx != 0; anIdx = next(anIdx))
            {
              const gp_Vec2d anOldVec(uvOn(theWLine->PointAt(anIdx), s), aN1);
              // Repeated parameters give no direction, and Angle must not receive a null vector.
              // The first distinct point decides, because the loop breaks after it.
              if (anOldVec.SquareMagnitude() == 0.0)
                continue;
              // Both vectors point towards the bound, so the step onto it must continue the run
              // within 45 degrees; otherwise prolongation takes over.
              if (std::abs(aNewVec.Angle(anOldVec)) < 0.25 * M_PI && aNewVec.Dot(anOldVec) > 0.0)
              {
                if (isCheck1)
                {
                  // Tried on a copy: the moved parameters are adopted only if both surfaces still
                  // give the original 3D point within the tolerance.
                  IntSurf_PntOn2S aMoved = aNP;
                  aMoved.SetValue(s == 0, aNew.X(), aNew.Y());
                  Standard_Real aU1 = 0.0, aV1 = 0.0, aU2 = 0.0, aV2 = 0.0;
                  aMoved.Parameters(aU1, aV1, aU2, aV2);
                  const gp_Pnt aP1 = theSurface1->Value(aU1, aV1), aP2 = theSurface2->Value(aU2, aV2);
                  const gp_Pnt aP0 = theWLine->PointAt(aNbr).Value();
                  if (aP0.Distance(aP1) < aTol && aP0.Distance(aP2) < aTol && aP1.Distance(aP2) < aTol)
                  {
                    isComputeEnd = Standard_False;
                    aNP.SetValue(s == 0, aNew.X(), aNew.Y());
                  }
                }
                else
                  isComputeEnd = Standard_False;
              }
              break;
            }
          }
        }

        if (!isComputeEnd)
          continue;
        // Prolong the run's end to the bound and project it on the other
        // surface.
        const Standard_Integer aK1 = isPrev ? aF : aL;
        const gp_Pnt2d         aA1 = uvOn(theWLine->PointAt(aK1), s);
        gp_Pnt2d               aA2 = aA1;
        // Looks for a second point with different parameters, which ProlongToBound needs for its
        // direction.
        for (Standard_Integer anIdx = next(aK1); anIdx != 0 && aA2.IsEqual(aA1, 0.0); anIdx = next(anIdx))
          aA2 = uvOn(theWLine->PointAt(anIdx), s);
        gp_Pnt2d aN;
        if (aA2.IsEqual(aA1, 0.0) || !ProlongToBound(aA2, aA1, aUmin, aUmax, aVmin, aVmax, aN))
          continue;
        const gp_Pnt aPt = aH.Value(aN.X(), aN.Y());
        // The new point lies on surface s by construction; its parameters on the other surface
        // come from the projection, and the end changes only if that surface is closer than
        // theCrit.
        GeomInt_IntSS_ProjectPointOnSurf& anOtherProj = aProj[1 - s];
        anOtherProj.Perform(aPt);
        if (anOtherProj.IsDone() && anOtherProj.LowerDistance() < theCrit)
        {
          const gp_Pnt2d anOtherUV = uvOn(aNP, 1 - s);
          Standard_Real  aFU = anOtherUV.X(), aFV = anOtherUV.Y();
          anOtherProj.LowerDistanceParameters(aFU, aFV);
          if (s == 0)
            aNP.SetValue(aPt, aN.X(), aN.Y(), aFU, aFV);
          else
            aNP.SetValue(aPt, aFU, aFV, aN.X(), aN.Y());
        }
      }
      // Added even when nothing was corrected, so every side that touches a bound run owns exactly
      // one end point.
      anEnds->Add(aNP);
      aRun.ends.push_back(anEnds->NbPoints());
    }
  }

  // Stage 3: pieces by part of the line constructor.
  Handle(IntSurf_LineOn2S) anAcc = new IntSurf_LineOn2S();
  auto closeAcc = [&]() {
    // An accumulation of one point makes no line and is discarded. A new object is started each
    // time, since the appended piece was built from the current one.
    if (anAcc->NbPoints() > 1)
      theNewLines.Append(new IntPatch_WLine(anAcc, Standard_False));
    anAcc = new IntSurf_LineOn2S();
  };
  for (Standard_Integer j = 1; j <= aNbParts; ++j)
  {
    Standard_Real aFirst = 0.0, aLast = 0.0;
    theLConstructor.Part(j, aFirst, aLast);
    // The fractional part is dropped, so a part 2.7..8.3 uses points 2 to 8.
    const Standard_Integer aI1 = Standard_Integer(aFirst), aI2 = Standard_Integer(aLast);
    for (Standard_Integer i = 0; i < aNbRuns; ++i)
    {
      const Run& aRun = aRuns[i];
      if (aRun.onBound || aRun.pnts.size() < 2)
        continue;
      Standard_Boolean hasFirst = aRun.ends.size() == 2, hasLast = hasFirst;
      // A single end belongs to the first or the last run: the first has only its back end, the
      // last only its front end.
      if (aRun.ends.size() == 1)
      {
        hasFirst = i != 0;
        hasLast  = i != aNbRuns - 1;
      }
      const Standard_Integer aF = aRun.pnts.front(), aL = aRun.pnts.back();
      const Standard_Boolean isFirstIn = aF <= aI1 && aI1 <= aL;
      const Standard_Boolean isLastIn  = aF <= aI2 && aI2 <= aL;
      auto addEnd = [&](const Standard_Boolean theFirstEnd) {
        anAcc->Add(anEnds->Value(theFirstEnd ? aRun.ends.front() : aRun.ends.back()));
      };
      auto addPoints = [&](const Standard_Integer theFrom, const Standard_Integer theTo) {
        for (const Standard_Integer p : aRun.pnts)
          if (theFrom <= p && p <= theTo)
            anAcc->Add(theWLine->PointAt(p));
      };
      // With runs 1..4 and 6..9 around bound point 5, the part 2..8 gives two pieces: points 2 to
      // 4 with the first run's back end, and the second run's front end with points 6 to 8.
      if (!isFirstIn && !isLastIn)
      {
        // The part covers the whole run; if this fails, the two do not overlap and the run adds
        // nothing.
        if (aI1 < aF && aI2 > aL)
        {
          if (hasFirst)
            addEnd(Standard_True);
          addPoints(aF, aL);
          if (hasLast)
            addEnd(Standard_False);
          closeAcc();
        }
      }
      else if (isFirstIn && isLastIn)
        addPoints(aI1, aI2);
      else if (isFirstIn)
      {
        addPoints(aI1, aL);
        if (hasLast)
          addEnd(Standard_False);
        closeAcc();
      }
      else
      {
        if (hasFirst)
          addEnd(Standard_True);
        addPoints(aF, aI2);
      }
    }
    // Closes the piece whose part ended inside a run, so points never carry over into the next
    // part.
    closeAcc();
  }

  // Stage 4: two-point parts next to a lone point off the bounds.
  for (Standard_Integer j = 1; j <= aNbParts; ++j)
  {
    Standard_Real aFirst = 0.0, aLast = 0.0;
    theLConstructor.Part(j, aFirst, aLast);
    const Standard_Integer aI1 = Standard_Integer(aFirst), aI2 = Standard_Integer(aLast);
    if (aI2 - aI1 != 1)
      continue;
    for (const Run& aRun : aRuns)
    {
      if (aRun.onBound || aRun.pnts.size() != 1 || (aRun.pnts[0] != aI1 && aRun.pnts[0] != aI2))
        continue;
      Handle(IntSurf_LineOn2S) aTwo = new IntSurf_LineOn2S();
      aTwo->Add(theWLine->PointAt(aI1));
      aTwo->Add(theWLine->PointAt(aI2));
      theNewLines.Append(new IntPatch_WLine(aTwo, Standard_False));
    }
  }
  // Reports that the line had several runs, even if no piece was long enough to be appended.
  return Standard_True;
}

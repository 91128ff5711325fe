/*
 * Keeps the sequence of walking lines free of repeats and puts their parameters on a consistent
 * side of periodic seams. The point-on-line test is the base of the covering check: a stored line
 * is dropped once its middle point and vertices pass that test against the line being added. Point
 * counts and polyline lengths decide between a march and the stored line it repeats. The periodic
 * adjustments change surface parameters only, never the point in space.
 */
#include <IntPatch_PrmPrmIntersection_LineTools.hxx>

#include <IntPatch_WLine.hxx>
#include <IntWalk_PWalking.hxx>
#include <Precision.hxx>
#include <gp_Pnt2d.hxx>

#include <cmath>

namespace
{
// The length of the polyline through points 1..theNb of theLine.
template <class Line> Standard_Real PolylineLength(const Line& theLine, const Standard_Integer theNb)
{
  Standard_Real aLength = 0.;
  for (Standard_Integer i = 2; i <= theNb; ++i)
    aLength += theLine.Value(i - 1).Value().Distance(theLine.Value(i).Value());
  return aLength;
}

// The U and V periods of S, 0 where it is not periodic, and its first
// parameters.
void PeriodsOf(const Handle(Adaptor3d_HSurface)& S, Standard_Real& theUPeriod, Standard_Real& theVPeriod,
               Standard_Real& theUFirst, Standard_Real& theVFirst)
{
  // The period is asked for only in a periodic direction, since an adaptor may raise otherwise;
  // the 0 stored instead tells the caller to skip that parameter.
  theUPeriod = S->IsUPeriodic() ? S->UPeriod() : 0.;
  theVPeriod = S->IsVPeriodic() ? S->VPeriod() : 0.;
  theUFirst  = S->FirstUParameter();
  theVFirst  = S->FirstVParameter();
}
} // namespace

Standard_Boolean IntPatch_PrmPrmIntersection_LineTools::IsOnWalkingLine(const IntSurf_PntOn2S&       P,
                                                                        const Handle(IntPatch_Line)& theLine,
                                                                        const Standard_Real          theTol)
{
  Handle(IntPatch_WLine) aLine = Handle(IntPatch_WLine)::DownCast(theLine);
  Standard_Real          u1, v1, u2, v2;
  P.Parameters(u1, v1, u2, v2);
  // The boxes of both parameter planes count as well as the one in space, so a point close to the
  // line in 3D is still refused when its parameters lie outside them, for example a period away.
  if (aLine->IsOutSurf1Box(gp_Pnt2d(u1, v1)) || aLine->IsOutSurf2Box(gp_Pnt2d(u2, v2))
      || aLine->IsOutBox(P.Value()))
    return Standard_False;

  const Standard_Real    aTol2 = theTol * theTol;
  const gp_XYZ&          aP    = P.Value().XYZ();
  const Standard_Integer n     = aLine->PointCount();
  // Each point is read once: the end of a segment begins the next one.
  const gp_XYZ* aStart = n >= 2 ? &aLine->PointAt(1).Value().XYZ() : nullptr;
  for (Standard_Integer i = 1; i < n; ++i)
  {
    const gp_XYZ& A  = *aStart;
    const gp_XYZ& B  = aLine->PointAt(i + 1).Value().XYZ();
    aStart           = &B;
    const gp_XYZ  V1 = aP - A, V2 = B - aP;
    // The product is positive only strictly inside the ball with diameter AB. This also rules out
    // A equal to B, where it would be -|V1|^2, so the division by the modulus below never meets a
    // zero length.
    if (V1.Dot(V2) > 0.)
    {
      // Within the ball on AB: the distance across the segment.
      const gp_XYZ AB = B - A;
      const gp_XYZ D  = AB / AB.Modulus();
      // Removing the part of V1 along AB leaves the offset from the segment's line. With A =
      // (0,0,0), B = (10,0,0) and P = (4,0.5,0), W is (0,0.5,0), and P is on the line for a
      // tolerance of 1.
      const gp_XYZ W  = V1 - V1.Dot(D) * D;
      if (W.SquareModulus() < aTol2)
        return Standard_True;
    }
    // Beyond the ball only an end within the tolerance holds P.
    else if (V1.SquareModulus() < aTol2 || V2.SquareModulus() < aTol2)
      return Standard_True;
  }
  return Standard_False;
}

void IntPatch_PrmPrmIntersection_LineTools::AppendWalkingLine(IntPatch_SequenceOfLine&     theLines,
                                                              const Handle(IntPatch_Line)& theLine,
                                                              const Standard_Real          theTol)
{
  for (Standard_Integer i = 1; i <= theLines.Length();)
  {
    Handle(IntPatch_WLine) anOld = Handle(IntPatch_WLine)::DownCast(theLines(i));
    Standard_Boolean       isCovered = Standard_False;
    if (!anOld.IsNull())
    {
      // The middle index is 3 for 5 points and 2 for 4; a line without points gives 0 and is kept.
      // A line without vertices is judged by its middle point alone.
      const Standard_Integer m = (anOld->PointCount() + 1) / 2;
      isCovered                = m > 0 && IsOnWalkingLine(anOld->PointAt(m), theLine, theTol);
      for (Standard_Integer k = 1; isCovered && k <= anOld->VertexCount(); ++k)
        isCovered = IsOnWalkingLine(anOld->VertexAt(k).PointOn2S(), theLine, theTol);
    }
    // After a removal the next line takes index i, so i advances only when the line stays.
    if (isCovered)
      theLines.Remove(i);
    else
      ++i;
  }
  theLines.Append(theLine);
}

void IntPatch_PrmPrmIntersection_LineTools::KeepLongerLine(const IntWalk_PWalking& theMarch,
                                                           const Standard_Integer  theIndex,
                                                           IntPatch_SequenceOfLine& theLines,
                                                           Standard_Boolean&        theIsDuplicate)
{
  Handle(IntPatch_WLine) anOld = Handle(IntPatch_WLine)::DownCast(theLines(theIndex));
  const Standard_Integer nOld = anOld->PointCount(), nNew = theMarch.NbPoints();
  Standard_Boolean       isLonger = nOld < nNew;
  // Lengths are computed only to break a tie in point counts; on equal lengths the stored line
  // stays and theIsDuplicate keeps its value.
  if (nOld == nNew)
    isLonger = PolylineLength(theMarch, nNew) > PolylineLength(*anOld->Curve(), nOld);
  if (isLonger)
  {
    // Later lines move down one index here, and the march itself is not added.
    theLines.Remove(theIndex);
    theIsDuplicate = Standard_False;
  }
}

IntSurf_PntOn2S IntPatch_PrmPrmIntersection_LineTools::ShiftByPeriods(const IntSurf_PntOn2S& P,
                                                                      const IntSurf_PntOn2S& theRef,
                                                                      const Standard_Real    thePeriods[4])
{
  Standard_Real p[4], r[4];
  P.Parameters(p[0], p[1], p[2], p[3]);
  theRef.Parameters(r[0], r[1], r[2], r[3]);
  for (Standard_Integer k = 0; k < 4; ++k)
    if (thePeriods[k] != 0. && std::abs(p[k] - r[k]) >= 0.5 * thePeriods[k])
      p[k] += r[k] > p[k] ? thePeriods[k] : -thePeriods[k];
  IntSurf_PntOn2S aResult;
  aResult.SetValue(P.Value(), p[0], p[1], p[2], p[3]);
  return aResult;
}

void IntPatch_PrmPrmIntersection_LineTools::MoveEndsAcrossSeams(const Handle(Adaptor3d_HSurface)& S1,
                                                                const Handle(Adaptor3d_HSurface)& S2,
                                                                IntPatch_SequenceOfLine&          theLines)
{
  Standard_Real aPeriod[4], aFirst[4];
  PeriodsOf(S1, aPeriod[0], aPeriod[1], aFirst[0], aFirst[1]);
  PeriodsOf(S2, aPeriod[2], aPeriod[3], aFirst[2], aFirst[3]);
  const Standard_Real aTol = Precision::Confusion();

  for (Standard_Integer l = 1; l <= theLines.Length(); ++l)
  {
    Handle(IntPatch_WLine) aLine = Handle(IntPatch_WLine)::DownCast(theLines(l));
    if (aLine.IsNull() || aLine->PointCount() < 10)
      continue;
    const Standard_Integer n = aLine->PointCount();
    for (const Standard_Integer anEnd : {1, n})
    {
      const IntSurf_PntOn2S& E = aLine->PointAt(anEnd);
      const IntSurf_PntOn2S& B = aLine->PointAt(anEnd == 1 ? 2 : n - 1);
      Standard_Real          a[4], b[4];
      E.Parameters(a[0], a[1], a[2], a[3]);
      B.Parameters(b[0], b[1], b[2], b[3]);
      Standard_Boolean isMoved = Standard_False;
      for (Standard_Integer k = 0; k < 4; ++k)
      {
        if (aPeriod[k] == 0.)
          continue;
        // The seam lies at the first parameter and one period after it.
        const Standard_Real f = aFirst[k], aQuarter = 0.25 * aPeriod[k];
        // An end on the seam is moved only if its neighbour is over a quarter period away, which
        // shows that the line arrives from the other side. With f = 0 and period 6.28, an end at 0
        // whose neighbour is at 6.2 moves to 6.28.
        if (std::abs(a[k] - f) < aTol && std::abs(a[k] - b[k]) > aQuarter)
        {
          a[k]    = f + aPeriod[k];
          isMoved = Standard_True;
        }
        else if (std::abs(a[k] - f - aPeriod[k]) < aTol && std::abs(a[k] - b[k]) > aQuarter)
        {
          a[k]    = f;
          isMoved = Standard_True;
        }
      }
      if (isMoved)
      {
        IntSurf_PntOn2S aMoved;
        // E still refers to the line's end point, so its position is copied before that point is
        // replaced.
        aMoved.SetValue(E.Value(), a[0], a[1], a[2], a[3]);
        aLine->Curve()->Value(anEnd, aMoved);
      }
    }
  }
}

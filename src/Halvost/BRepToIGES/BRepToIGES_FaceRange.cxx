#include <BRepToIGES_FaceRange.hxx>

#include <BRepTools.hxx>
#include <BRep_Tool.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_Curve.hxx>
#include <Geom2d_Line.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <Geom_Surface.hxx>
#include <Precision.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopoDS_Vertex.hxx>
#include <gp_Pnt2d.hxx>

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
// The points a parameter curve is followed by: a line needs its ends only
// (cut so that no piece runs a quarter period or more in a periodic
// direction), a B-spline four points a span, between 16 and 64; any other
// curve 16.
Standard_Integer nbPieces(const Handle(Geom2d_Curve)& theCurve, const gp_Pnt2d& theStart, const gp_Pnt2d& theEnd,
                          const Standard_Real thePeriods[2])
{
  Handle(Geom2d_Curve) aBasis = theCurve;
  while (const Handle(Geom2d_TrimmedCurve) aTrimmed = Handle(Geom2d_TrimmedCurve)::DownCast(aBasis))
    aBasis = aTrimmed->BasisCurve();
  if (aBasis->IsKind(STANDARD_TYPE(Geom2d_Line)))
  {
    Standard_Integer aNb = 1;
    const Standard_Real aSteps[2] = {std::abs(theEnd.X() - theStart.X()), std::abs(theEnd.Y() - theStart.Y())};
    for (int i = 0; i < 2; ++i)
      if (thePeriods[i] > 0.0)
        aNb = std::max(aNb, static_cast<Standard_Integer>(std::ceil(4.0 * aSteps[i] / thePeriods[i])));
    return std::min(aNb, 64);
  }
  if (const Handle(Geom2d_BSplineCurve) aBSpline = Handle(Geom2d_BSplineCurve)::DownCast(aBasis))
    return std::clamp(4 * (aBSpline->NbKnots() - 1), 16, 64);
  return 16;
}

// The crossings of the loops' polylines with the line where coordinate
// theAxis (0 for u, 1 for v) is theAt (modulo thePeriod when not 0): the
// least and the greatest value of the other coordinate at a crossing, with
// the sign of the step of coordinate theAxis there (the way the loop
// crosses); found is false when no piece crosses.  A pair of crossings
// missed between two points changes neither end's way: the ways along the
// line alternate.
struct Crossings
{
  Standard_Real    least = 0.0, greatest = 0.0;
  Standard_Integer leastWay = 0, greatestWay = 0;
  Standard_Boolean found = Standard_False;
};

Crossings crossings(const std::vector<gp_Pnt2d>& thePoints, const std::vector<std::size_t>& theEnds,
                    const int theAxis, const Standard_Real theAt, const Standard_Real thePeriod)
{
  Crossings   aResult;
  std::size_t aStart = 0;
  for (const std::size_t anEnd : theEnds)
  {
    for (std::size_t i = aStart; i + 1 < anEnd; ++i)
    {
      const gp_Pnt2d& aP = thePoints[i];
      const gp_Pnt2d& aQ = thePoints[i + 1];
      const Standard_Real aX0 = aP.Coord(theAxis + 1), aX1 = aQ.Coord(theAxis + 1);
      // The piece's offset from the line, the first end brought within
      // half a period of it and the piece followed on from there.
      Standard_Real aD0 = aX0 - theAt;
      if (thePeriod > 0.0)
        aD0 -= thePeriod * std::round(aD0 / thePeriod);
      const Standard_Real aD1 = aD0 + (aX1 - aX0);
      if (aD1 == aD0)
        continue;
      Standard_Integer aK0 = 0, aK1 = 0;
      if (thePeriod > 0.0)
      {
        aK0 = static_cast<Standard_Integer>(std::floor(std::min(aD0, aD1) / thePeriod)) - 1;
        aK1 = static_cast<Standard_Integer>(std::ceil(std::max(aD0, aD1) / thePeriod)) + 1;
      }
      for (Standard_Integer k = aK0; k <= aK1; ++k)
      {
        const Standard_Real aLine = k * thePeriod;
        if ((aD0 < aLine) == (aD1 < aLine))
          continue;
        const Standard_Real t      = (aLine - aD0) / (aD1 - aD0);
        const Standard_Real anAt   = aP.Coord(2 - theAxis) + t * (aQ.Coord(2 - theAxis) - aP.Coord(2 - theAxis));
        const Standard_Integer aWay = aD1 > aD0 ? 1 : -1;
        if (!aResult.found || anAt < aResult.least)
        {
          aResult.least    = anAt;
          aResult.leastWay = aWay;
        }
        if (!aResult.found || anAt > aResult.greatest)
        {
          aResult.greatest    = anAt;
          aResult.greatestWay = aWay;
        }
        aResult.found = Standard_True;
      }
    }
    aStart = anEnd;
  }
  return aResult;
}

// The box of the face's parameter curves (U0, U1, V0, V1), each curve's
// least and greatest coordinates found to the parameter's rounding:
// samples (a B-spline's knots and four points a span, other curves 32)
// locate them, and a golden-section search between the neighbours of the
// extreme sample settles each.  A curve of high degree can turn sharply
// between two close knots (a meridian through a pole, its u stepping by
// half a period there), far beyond what evenly spread samples see: a box
// that stops short there writes the surface short of the face's edges.
void curvesBox(const TopoDS_Face& theFace, Standard_Real theBox[4])
{
  Standard_Boolean           isVoid = Standard_True;
  std::vector<Standard_Real> aT;
  std::vector<gp_Pnt2d>      aPoints;
  for (TopExp_Explorer anExp(theFace, TopAbs_EDGE); anExp.More(); anExp.Next())
  {
    Standard_Real              aFirst = 0.0, aLast = 0.0;
    const Handle(Geom2d_Curve) aCurve =
      BRep_Tool::CurveOnSurface(TopoDS::Edge(anExp.Current()), theFace, aFirst, aLast);
    if (aCurve.IsNull() || Precision::IsInfinite(aFirst) || Precision::IsInfinite(aLast) || !(aLast >= aFirst))
      continue;
    Handle(Geom2d_Curve) aBasis = aCurve;
    while (const Handle(Geom2d_TrimmedCurve) aTrimmed = Handle(Geom2d_TrimmedCurve)::DownCast(aBasis))
      aBasis = aTrimmed->BasisCurve();
    aT.assign(1, aFirst);
    if (const Handle(Geom2d_BSplineCurve) aBSpline = Handle(Geom2d_BSplineCurve)::DownCast(aBasis))
    {
      constexpr int THE_SPAN_SAMPLES = 4;
      for (Standard_Integer k = 1; k < aBSpline->NbKnots(); ++k)
      {
        const Standard_Real a = std::max(aFirst, aBSpline->Knot(k)), b = std::min(aLast, aBSpline->Knot(k + 1));
        for (int i = 1; b > a && i <= THE_SPAN_SAMPLES; ++i)
          aT.push_back(a + (b - a) * i / THE_SPAN_SAMPLES);
      }
    }
    else if (!aBasis->IsKind(STANDARD_TYPE(Geom2d_Line)))
    {
      constexpr int THE_SAMPLES = 32;
      for (int i = 1; i < THE_SAMPLES; ++i)
        aT.push_back(aFirst + (aLast - aFirst) * i / THE_SAMPLES);
    }
    aT.push_back(aLast);
    std::sort(aT.begin(), aT.end());
    aPoints.clear();
    for (const Standard_Real t : aT)
      aPoints.push_back(aCurve->Value(t));
    for (int d = 0; d < 2; ++d)
      for (int aSign = -1; aSign <= 1; aSign += 2)
      {
        // The greatest of aSign times the coordinate, at a sample, then
        // between that sample's neighbours.
        const auto  aValue = [&](const Standard_Real t) { return aSign * aCurve->Value(t).Coord(d + 1); };
        std::size_t aBest  = 0;
        for (std::size_t i = 1; i < aPoints.size(); ++i)
          if (aSign * aPoints[i].Coord(d + 1) > aSign * aPoints[aBest].Coord(d + 1))
            aBest = i;
        Standard_Real x = aSign * aPoints[aBest].Coord(d + 1);
        if (aT.size() > 2)
        {
          const Standard_Real aRatio = 0.5 * (std::sqrt(5.0) - 1.0);
          Standard_Real       a = aT[aBest == 0 ? 0 : aBest - 1], b = aT[std::min(aBest + 1, aT.size() - 1)];
          Standard_Real       t1 = b - aRatio * (b - a), t2 = a + aRatio * (b - a);
          Standard_Real       x1 = aValue(t1), x2 = aValue(t2);
          for (int k = 0; k < 80 && b - a > Precision::PConfusion() * (1.0 + std::abs(a)); ++k)
          {
            if (x1 > x2)
            {
              b  = t2;
              t2 = t1;
              x2 = x1;
              t1 = b - aRatio * (b - a);
              x1 = aValue(t1);
            }
            else
            {
              a  = t1;
              t1 = t2;
              x1 = x2;
              t2 = a + aRatio * (b - a);
              x2 = aValue(t2);
            }
          }
          x = std::max(x, std::max(x1, x2));
        }
        Standard_Real& aBound = theBox[2 * d + (aSign < 0 ? 0 : 1)];
        aBound                = isVoid ? aSign * x : (aSign < 0 ? std::min(aBound, -x) : std::max(aBound, x));
      }
    isVoid = Standard_False;
  }
  if (isVoid)
    BRepTools::UVBounds(theFace, theBox[0], theBox[1], theBox[2], theBox[3]);
}

// Whether theSurface collapses to a point (within theTol) along the iso
// where coordinate theAxis is theAt, over [theFrom, theTo] of the other.
Standard_Boolean isCollapsed(const Handle(Geom_Surface)& theSurface, const int theAxis, const Standard_Real theAt,
                             const Standard_Real theFrom, const Standard_Real theTo, const Standard_Real theTol)
{
  const int aNb = 8;
  gp_Pnt    aFirst;
  for (int i = 0; i <= aNb; ++i)
  {
    const Standard_Real t  = theFrom + (theTo - theFrom) * i / aNb;
    const gp_Pnt        aP = theAxis == 0 ? theSurface->Value(theAt, t) : theSurface->Value(t, theAt);
    if (i == 0)
      aFirst = aP;
    else if (aP.Distance(aFirst) > theTol)
      return Standard_False;
  }
  return Standard_True;
}
} // namespace

BRepToIGES_FaceRange::BRepToIGES_FaceRange(const TopoDS_Face& theFace)
    : myFace(theFace)
{
  if (theFace.IsNull())
    return;
  Standard_Real* b = myBounds;
  curvesBox(theFace, b);
  std::copy(b, b + 4, myBox);
  const Handle(Geom_Surface)& aSurface = BRep_Tool::Surface(theFace);
  if (aSurface.IsNull() || !(b[1] >= b[0]) || !(b[3] >= b[2]))
    return;
  ClampToSurface(aSurface, b);
  Standard_Real aBounds[4];
  aSurface->Bounds(aBounds[0], aBounds[1], aBounds[2], aBounds[3]);
  const Standard_Real aPeriods[2] = {aSurface->IsUPeriodic() ? aSurface->UPeriod() : 0.0,
                                     aSurface->IsVPeriodic() ? aSurface->VPeriod() : 0.0};

  // The sides of the box short of the surface's extent.
  Standard_Boolean isShort[4] = {Standard_False, Standard_False, Standard_False, Standard_False};
  Standard_Boolean isAnyShort = Standard_False;
  for (int d = 0; d < 2; ++d)
  {
    if (aPeriods[d] > 0.0)
      isShort[2 * d] = isShort[2 * d + 1] = b[2 * d + 1] - b[2 * d] < aPeriods[d] * (1.0 - 1.0e-9);
    else
    {
      const Standard_Real anEps = Precision::PConfusion();
      isShort[2 * d] = !Precision::IsInfinite(aBounds[2 * d]) && b[2 * d] > aBounds[2 * d] + anEps;
      isShort[2 * d + 1] = !Precision::IsInfinite(aBounds[2 * d + 1]) && b[2 * d + 1] < aBounds[2 * d + 1] - anEps;
    }
    isAnyShort = isAnyShort || isShort[2 * d] || isShort[2 * d + 1];
  }
  if (!isAnyShort)
    return;

  // The loops as polylines, each edge in the way the face runs it, and
  // whether each loop closes in the parameter plane.
  const TopoDS_Face        aFace = TopoDS::Face(theFace.Oriented(TopAbs_FORWARD));
  std::vector<gp_Pnt2d>    aPoints;
  std::vector<std::size_t> anEnds;
  Standard_Boolean         isEveryLoopClosed = Standard_True;
  // A joint left open but for whole periods (a loop of meridians without
  // its pole edges) leaves its loop open: no hole.
  const Standard_Real aJointTol = 1.0e-3 * std::max(b[1] - b[0], b[3] - b[2]);
  const auto          isJointOpen = [&](const gp_Pnt2d& theEnd, const gp_Pnt2d& theStart) {
    gp_XY aGap = theStart.XY() - theEnd.XY();
    for (int d = 0; d < 2; ++d)
      if (aPeriods[d] > 0.0)
        aGap.SetCoord(d + 1, aGap.Coord(d + 1) - aPeriods[d] * std::round(aGap.Coord(d + 1) / aPeriods[d]));
    return aGap.Modulus() > aJointTol;
  };
  for (TopoDS_Iterator aWires(aFace); aWires.More(); aWires.Next())
  {
    if (aWires.Value().ShapeType() != TopAbs_WIRE)
      continue;
    gp_XY aStep(0.0, 0.0);
    // The uses' ends and vertices as the wire runs them (a reversed wire
    // from its last edge).
    struct Use
    {
      gp_Pnt2d      start, end;
      TopoDS_Vertex first, last;
    };
    std::vector<Use> aUses;
    for (TopoDS_Iterator anEdges(aWires.Value()); anEdges.More(); anEdges.Next())
    {
      if (anEdges.Value().ShapeType() != TopAbs_EDGE)
        continue;
      const TopoDS_Edge&         anEdge = TopoDS::Edge(anEdges.Value());
      Standard_Real              aFirst = 0.0, aLast = 0.0;
      const Handle(Geom2d_Curve) aCurve = BRep_Tool::CurveOnSurface(anEdge, aFace, aFirst, aLast);
      if (aCurve.IsNull() || Precision::IsInfinite(aFirst) || Precision::IsInfinite(aLast))
        return;
      if (anEdge.Orientation() == TopAbs_REVERSED)
        std::swap(aFirst, aLast);
      const gp_Pnt2d         aStart = aCurve->Value(aFirst), anEnd = aCurve->Value(aLast);
      const Standard_Integer aNb    = nbPieces(aCurve, aStart, anEnd, aPeriods);
      aUses.push_back(Use{aStart, anEnd, TopExp::FirstVertex(anEdge, Standard_True),
                          TopExp::LastVertex(anEdge, Standard_True)});
      aPoints.push_back(aStart);
      for (Standard_Integer i = 1; i < aNb; ++i)
        aPoints.push_back(aCurve->Value(aFirst + (aLast - aFirst) * i / aNb));
      aPoints.push_back(anEnd);
      anEnds.push_back(aPoints.size());
      aStep += anEnd.XY() - aStart.XY();
    }
    if (aWires.Value().Orientation() == TopAbs_REVERSED)
      std::reverse(aUses.begin(), aUses.end());
    for (std::size_t i = 0; i < aUses.size(); ++i)
    {
      const Use& aPrev = aUses[(i + aUses.size() - 1) % aUses.size()];
      if (!aPrev.last.IsNull() && aPrev.last.IsSame(aUses[i].first) && isJointOpen(aPrev.end, aUses[i].start))
        isEveryLoopClosed = Standard_False;
    }
    for (int d = 0; d < 2; ++d)
      if (aPeriods[d] > 0.0 && std::abs(aStep.Coord(d + 1)) > 0.5 * aPeriods[d])
        isEveryLoopClosed = Standard_False;
  }

  // A line of each direction through the piece that runs furthest across
  // it, and the crossings there.
  Standard_Real aLines[2]    = {0.0, 0.0};
  Standard_Real aLongest[2]  = {0.0, 0.0};
  std::size_t   aStart       = 0;
  for (const std::size_t anEnd : anEnds)
  {
    for (std::size_t i = aStart; i + 1 < anEnd; ++i)
      for (int d = 0; d < 2; ++d)
      {
        const Standard_Real aStep = std::abs(aPoints[i + 1].Coord(d + 1) - aPoints[i].Coord(d + 1));
        if (aStep > aLongest[d])
        {
          aLongest[d] = aStep;
          aLines[d]   = 0.5 * (aPoints[i + 1].Coord(d + 1) + aPoints[i].Coord(d + 1));
        }
      }
    aStart = anEnd;
  }

  // Whether the face goes on past each side: past the low side of v where
  // the lowest crossing of a line of constant u runs towards -u (the face
  // on its left lies below it), past the high side where the highest runs
  // towards +u; likewise for u along a line of constant v, the ways turned.
  Standard_Boolean isPast[4] = {Standard_False, Standard_False, Standard_False, Standard_False};
  Standard_Boolean isEveryShortPast = Standard_True;
  for (int d = 0; d < 2; ++d)
  {
    if (!isShort[2 * d] && !isShort[2 * d + 1])
      continue;
    const int       anAcross = 1 - d;
    const Crossings aCross =
      aLongest[anAcross] > 0.0 ? crossings(aPoints, anEnds, anAcross, aLines[anAcross], aPeriods[anAcross])
                               : Crossings();
    if (!aCross.found)
    {
      isEveryShortPast = Standard_False;
      continue;
    }
    // Along v (d = 1) the loop's u-way is the sign; along u the v-way turned.
    const Standard_Integer aSign = d == 1 ? 1 : -1;
    isPast[2 * d]                = isShort[2 * d] && aSign * aCross.leastWay < 0;
    isPast[2 * d + 1]            = isShort[2 * d + 1] && aSign * aCross.greatestWay > 0;
    for (int s = 0; s < 2; ++s)
      if (isShort[2 * d + s] && !isPast[2 * d + s])
        isEveryShortPast = Standard_False;
  }

  Standard_Real aTol = Precision::Confusion();
  for (TopExp_Explorer anExp(aFace, TopAbs_VERTEX); anExp.More(); anExp.Next())
    aTol = std::max(aTol, BRep_Tool::Tolerance(TopoDS::Vertex(anExp.Current())));
  Standard_Boolean isWhole = isEveryLoopClosed && isEveryShortPast;
  for (int d = 0; d < 2; ++d)
  {
    if (aPeriods[d] > 0.0)
    {
      if (isPast[2 * d] || isPast[2 * d + 1])
        b[2 * d + 1] = b[2 * d] + aPeriods[d];
      continue;
    }
    for (int s = 0; s < 2; ++s)
      if (isPast[2 * d + s])
        b[2 * d + s] = aBounds[2 * d + s];
  }
  // Without a boundary of its own: closed, or collapsed at each bound.
  for (int d = 0; d < 2 && isWhole; ++d)
  {
    if (aPeriods[d] > 0.0)
    {
      isWhole = b[2 * d + 1] - b[2 * d] >= aPeriods[d] * (1.0 - 1.0e-9);
      continue;
    }
    const Standard_Boolean isClosed = d == 0 ? aSurface->IsUClosed() : aSurface->IsVClosed();
    for (int s = 0; s < 2 && isWhole; ++s)
      isWhole = !Precision::IsInfinite(aBounds[2 * d + s])
             && std::abs(b[2 * d + s] - aBounds[2 * d + s]) <= Precision::PConfusion()
             && (isClosed || isCollapsed(aSurface, d, aBounds[2 * d + s], b[2 - 2 * d], b[3 - 2 * d], 2.0 * aTol));
  }
  myIsHolesOnly = isWhole;
  myIsBoxWithin = Standard_True;
  for (int d = 0; d < 2; ++d)
  {
    const Standard_Real anEps = Precision::PConfusion();
    if (myBox[2 * d] < b[2 * d] - anEps || myBox[2 * d + 1] > b[2 * d + 1] + anEps
        || (aPeriods[d] > 0.0 && b[2 * d + 1] - b[2 * d] > aPeriods[d] * (1.0 + 1.0e-9)))
      myIsBoxWithin = Standard_False;
  }
}

void BRepToIGES_FaceRange::ClampToSurface(const Handle(Geom_Surface)& theSurface, Standard_Real theRange[4])
{
  if (theSurface.IsNull())
    return;
  Standard_Real aBounds[4];
  theSurface->Bounds(aBounds[0], aBounds[1], aBounds[2], aBounds[3]);
  const Standard_Boolean isPeriodic[2] = {theSurface->IsUPeriodic(), theSurface->IsVPeriodic()};
  for (int d = 0; d < 2; ++d)
  {
    if (isPeriodic[d])
      continue;
    // Only a range across a bound: one wholly past it lies in another
    // turn of a trimmed periodic curve (a revolution of an arc), which the
    // translators take there.
    Standard_Real&      aLow  = theRange[2 * d];
    Standard_Real&      aHigh = theRange[2 * d + 1];
    const Standard_Real aFirst = aBounds[2 * d], aLast = aBounds[2 * d + 1];
    if (!Precision::IsInfinite(aFirst) && aLow < aFirst && aHigh > aFirst)
      aLow = aFirst;
    if (!Precision::IsInfinite(aLast) && aHigh > aLast && aLow < aLast)
      aHigh = aLast;
  }
}

/*
 * Sorts a face's loops into one of five kinds by the turns and signed areas handed in, and works
 * out which sides of the surface must close the face along with them. The constructor does all the
 * reading once: it sums turns and areas, then branches on whether a loop goes round and what the
 * turns add up to. Period tells it whether a direction closes on itself, SideSize whether a side
 * collapses to a point, and Encloses whether loops nest. The accessors only return what it stored.
 */
#include <BRepGProp_Domain.hxx>

#include <BRep_Tool.hxx>
#include <Precision.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include <algorithm>
#include <cstdlib>

namespace
{
// The box of a polygon.
struct Box2d
{
  explicit Box2d(const std::vector<gp_Pnt2d>& thePolygon)
  {
    for (const gp_Pnt2d& aP : thePolygon)
    {
      X0 = std::min(X0, aP.X());
      X1 = std::max(X1, aP.X());
      Y0 = std::min(Y0, aP.Y());
      Y1 = std::max(Y1, aP.Y());
    }
  }
  // Starts inside out, so the first point sets all four bounds and a box of no points contains
  // nothing.
  double X0 = Precision::Infinite(), X1 = -Precision::Infinite();
  double Y0 = Precision::Infinite(), Y1 = -Precision::Infinite();
};

// Crossings of a ray from theP towards +x with thePolygon: odd inside.
bool isInside(const std::vector<gp_Pnt2d>& thePolygon, const gp_Pnt2d& theP)
{
  bool              isIn = false;
  const std::size_t aNb  = thePolygon.size();
  for (std::size_t i = 0; i < aNb; ++i)
  {
    const gp_Pnt2d& a = thePolygon[i];
    const gp_Pnt2d& b = thePolygon[i == 0 ? aNb - 1 : i - 1];
    // One end counts as above only when strictly higher, so a vertex level with the ray is not
    // counted twice, and a level edge is skipped before the division by its height.
    if ((a.Y() > theP.Y()) != (b.Y() > theP.Y())
        && theP.X() < (b.X() - a.X()) * (theP.Y() - a.Y()) / (b.Y() - a.Y()) + a.X())
      isIn = !isIn;
  }
  return isIn;
}
} // namespace

double BRepGProp_Domain::Period(const Geom_Surface& theS, const bool theIsU)
{
  if (theIsU ? theS.IsUPeriodic() : theS.IsVPeriodic())
    return theIsU ? theS.UPeriod() : theS.VPeriod();
  if (!(theIsU ? theS.IsUClosed() : theS.IsVClosed()))
    return 0.0;
  Standard_Real aU0, aU1, aV0, aV1;
  theS.Bounds(aU0, aU1, aV0, aV1);
  const double aSpan = theIsU ? aU1 - aU0 : aV1 - aV0;
  // Zero means not closed to the callers, which test for > 0; a closed surface with bounds 0 to 3
  // and no period gives 3.
  return Precision::IsInfinite(aSpan) ? 0.0 : aSpan;
}

double BRepGProp_Domain::SideSize(const Geom_Surface& theS, const int theSide)
{
  Standard_Real aU0, aU1, aV0, aV1;
  theS.Bounds(aU0, aU1, aV0, aV1);
  const bool   isU = theSide < 2;
  const double anAt = theSide == 0 ? aU0 : theSide == 1 ? aU1 : theSide == 2 ? aV0 : aV1;
  const double a0 = isU ? aV0 : aU0, a1 = isU ? aV1 : aU1;
  // Tested before a point is evaluated, since the samples need finite parameters.
  if (Precision::IsInfinite(anAt) || Precision::IsInfinite(a0) || Precision::IsInfinite(a1))
    return Precision::Infinite();
  const auto   aPoint = [&](const double t) { return isU ? theS.Value(anAt, t) : theS.Value(t, anAt); };
  const gp_Pnt aFirst = aPoint(a0);
  double       aMax   = 0.0;
  // The points between matter: on a closed side the last one falls back on the first, at distance
  // 0.
  for (int k = 1; k <= 16; ++k)
    aMax = std::max(aMax, aFirst.Distance(aPoint(a0 + (a1 - a0) * k / 16.0)));
  return aMax;
}

bool BRepGProp_Domain::Encloses(const std::vector<gp_Pnt2d>& thePolygon, const std::vector<gp_Pnt2d>& theOther)
{
  if (thePolygon.size() < 3 || theOther.empty())
    return false;
  const Box2d aBox(thePolygon);
  std::size_t aNbIn = 0;
  for (const gp_Pnt2d& aP : theOther)
    if (aP.X() >= aBox.X0 && aP.X() <= aBox.X1 && aP.Y() >= aBox.Y0 && aP.Y() <= aBox.Y1 && isInside(thePolygon, aP))
      ++aNbIn;
  // A strict majority: 2 points of 4 inside are not enough, 3 are.
  return 2 * aNbIn > theOther.size();
}

BRepGProp_Domain::BRepGProp_Domain(const TopoDS_Face& theFace, const Handle(Geom_Surface)& theS,
                                   const std::vector<Loop>& theLoops)
{
  if (theS.IsNull() || theLoops.empty())
    return;
  // Negative until first asked for, so the vertices are explored at most once, and not at all when
  // no side is measured.
  double     aTol      = -1.0;
  const auto aVertexTol = [&]() {
    if (aTol < 0.0)
    {
      aTol = 0.0;
      for (TopExp_Explorer aV(theFace, TopAbs_VERTEX); aV.More(); aV.Next())
        aTol = std::max(aTol, BRep_Tool::Tolerance(TopoDS::Vertex(aV.Current())));
      aTol = std::max(2.0 * aTol, Precision::Confusion());
    }
    return aTol;
  };
  const auto isPoint = [&](const int theSide) {
    const double aSize = SideSize(*theS, theSide);
    if (aSize <= aVertexTol())
      return true;
    // Keeps the largest side that failed to be a point, which SideSize() reports if the face ends
    // up Unbounded.
    mySideSize = std::max(mySideSize, aSize);
    return false;
  };

  bool   isRound = false, isRoundU = false, isRoundV = false, isAllClockwise = true;
  double anArea  = 0.0;
  for (const Loop& aLoop : theLoops)
  {
    myTurnU += aLoop.TurnU;
    myTurnV += aLoop.TurnV;
    isRoundU       = isRoundU || aLoop.TurnU != 0;
    isRoundV       = isRoundV || aLoop.TurnV != 0;
    isAllClockwise = isAllClockwise && aLoop.Area < 0.0;
    anArea += aLoop.Area;
  }
  isRound = isRoundU || isRoundV;

  if (!isRound)
  {
    myKind = Plain;
    if (!isAllClockwise || !(Period(*theS, true) > 0.0 || Period(*theS, false) > 0.0))
      return;
    // Along u, closed or ending on the sides u = U0 and U1 collapsed;
    // likewise along v.
    const bool isUFree = Period(*theS, true) > 0.0 || (isPoint(0) && isPoint(1));
    const bool isVFree = isUFree && (Period(*theS, false) > 0.0 || (isPoint(2) && isPoint(3)));
    // Clears what isPoint may have recorded, as neither Plain nor LessHoles reports a size.
    mySideSize         = 0.0;
    if (!isUFree || !isVFree)
      return;
    for (std::size_t i = 0; i < theLoops.size(); ++i)
      for (std::size_t j = 0; j < theLoops.size(); ++j)
        if (j != i && theLoops[i].Polygon != nullptr && theLoops[j].Polygon != nullptr
            && Encloses(*theLoops[i].Polygon, *theLoops[j].Polygon))
          return;
    myKind  = LessHoles;
    mySides = 15u;
    return;
  }

  if (myTurnU == 0 && myTurnV == 0)
  {
    myKind = Band;
    // Round one direction, enclosing less than nothing: the face lies
    // beyond the loops, up to both sides across.
    if (isRoundU == isRoundV || !(anArea < 0.0))
      return;
    const bool   isAcrossU = isRoundV; // the sides across are u = U0 and u = U1
    const int    aSide0    = isAcrossU ? 0 : 2;
    const unsigned aBoth   = (1u << aSide0) | (1u << (aSide0 + 1));
    // A closed direction joins its two sides at the seam, so they need not be points there.
    const bool   isFirstPoint = Period(*theS, isAcrossU) > 0.0 || isPoint(aSide0);
    const bool   isLastPoint  = Period(*theS, isAcrossU) > 0.0 || isPoint(aSide0 + 1);
    if (isFirstPoint && isLastPoint)
      mySides = aBoth;
    else
      myKind = Unbounded;
    return;
  }
  if (std::abs(myTurnU) + std::abs(myTurnV) == 1)
  {
    // The left of a loop running +u is towards larger v, hence side 3 and the bit 8.
    const int aSide = myTurnU > 0 ? 3 : myTurnU < 0 ? 2 : myTurnV > 0 ? 0 : 1;
    if (isPoint(aSide))
    {
      myKind  = Cap;
      mySides = 1u << aSide;
    }
    else
      myKind = Unbounded;
    return;
  }
  myKind     = Unbounded;
  // Replaces a measured size, as no single side could close such turns, for example 2 round u or 1
  // round each.
  mySideSize = Precision::Infinite();
}

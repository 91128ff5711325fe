/*
 * Lays the edges of a face end to end in the parameter plane and answers questions about the loops
 * they form. Read fills the pieces and the end index of each loop, moving pieces by whole periods;
 * Turns then builds one Loop per entry of myEnds and judges its joints, the closing one included.
 * MakePolygons needs Turns first, since it writes into myLoops, while KeepWalks, Box and
 * IsRectangle work from the pieces alone. isOpen is raised here but never lowered, so the caller
 * sets it before Read.
 */
#include <BRepGProp_Loops.hxx>

#include <BRep_Tool.hxx>
#include <Precision.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>

#include <algorithm>
#include <cmath>

namespace
{
// The whole periods a loop may turn round the surface by and be counted.
constexpr double THE_MAX_TURNS = 1.0e9;
} // namespace

void BRepGProp_Loops::Read(const TopoDS_Face& theF, const TopLoc_Location& theLoc, const Geom_Plane* thePlane,
                           const double thePer[2], bool& isOpen)
{
  std::vector<BRepGProp_EdgeUse>& aPieces = myPieces;
  std::vector<std::size_t>&     anEnds  = myEnds;
  const double* aPer = thePer;
  aPieces.clear();
  anEnds.clear();
  for (TopoDS_Iterator aW(theF); aW.More(); aW.Next())
  {
    if (aW.Value().ShapeType() != TopAbs_WIRE)
      continue;
    const std::size_t aFirst = aPieces.size();
    for (TopoDS_Iterator anE(aW.Value()); anE.More(); anE.Next())
    {
      if (anE.Value().ShapeType() != TopAbs_EDGE)
        continue;
      const TopoDS_Edge& anEdge = TopoDS::Edge(anE.Value());
      BRepGProp_EdgeUse    aPiece;
      Standard_Real      aF = 0.0, aL = 0.0;
      aPiece.Curve = BRep_Tool::CurveOnSurface(anEdge, theF, aF, aL);
      if (aPiece.Curve.IsNull() && thePlane != nullptr)
      {
        // No parameter curve on the plane: its 3D curve seen in the plane.
        TopLoc_Location anEdgeLoc;
        aPiece.Curve3d = BRep_Tool::Curve(anEdge, anEdgeLoc, aF, aL);
        // Takes the surface's own placement off the edge's, so that the curve comes out in the
        // frame thePlane is given in.
        aPiece.Place   = anEdgeLoc.Predivided(theLoc).Transformation();
        aPiece.Plane   = thePlane->Position();
      }
      if (aPiece.Curve.IsNull() && aPiece.Curve3d.IsNull())
      {
        if (!BRep_Tool::Degenerated(anEdge))
          isOpen = true;
        continue;
      }
      // TopoDS_Iterator composes orientations by default, so this one already counts the wire's. A
      // reversed edge over [0, 1] runs From 1 To 0, which keeps its End next to the Start of the
      // following piece.
      const bool isReversed = anEdge.Orientation() == TopAbs_REVERSED;
      aPiece.From           = isReversed ? aL : aF;
      aPiece.To             = isReversed ? aF : aL;
      aPiece.Start          = aPiece.Value(aPiece.From);
      aPiece.End            = aPiece.Value(aPiece.To);
      aPiece.Tol            = BRep_Tool::Tolerance(anEdge);
      aPieces.push_back(aPiece);
    }
    // A wire that gave no piece adds no entry to myEnds, so each loop holds at least one piece;
    // Turns relies on this when it reads the last one.
    if (aPieces.size() == aFirst)
      continue;
    // A joint closes straight when its step, less whole periods, is within
    // a thousandth of the diagonal of the loop's box (or maps onto a point,
    // a pole); whole periods move the rest of the loop.
    const double aGap = jointGap(aFirst, aPieces.size());
    gp_Vec2d     aShift(0.0, 0.0);
    for (std::size_t i = aFirst; i < aPieces.size(); ++i)
    {
      BRepGProp_EdgeUse& aThis = aPieces[i];
      aThis.Shift  = aShift;
      aThis.Start.Translate(aShift);
      aThis.End.Translate(aShift);
      // The joint back to the first piece moves nothing: its whole periods are the turns that
      // Turns counts.
      if (i + 1 == aPieces.size())
        break;
      // Both points carry the shift gathered so far. With a period of 6.283, an End at u = 6.283
      // and a next Start at 0 give a step of -6.283, so aKU = -1 and the shift grows by 6.283,
      // which puts that Start at 6.283.
      const gp_Vec2d aStep(aThis.End, aPieces[i + 1].Start.Translated(aShift));
      const double   aKU = aPer[0] > 0.0 ? std::round(aStep.X() / aPer[0]) : 0.0;
      const double   aKV = aPer[1] > 0.0 ? std::round(aStep.Y() / aPer[1]) : 0.0;
      if ((aKU != 0.0 || aKV != 0.0)
          && std::hypot(aStep.X() - aKU * aPer[0], aStep.Y() - aKV * aPer[1]) <= aGap)
        aShift -= gp_Vec2d(aKU * aPer[0], aKV * aPer[1]);
    }
    anEnds.push_back(aPieces.size());
  }
}

void BRepGProp_Loops::Turns(const Geom_Surface& theS, const double thePer[2], bool& isOpen, bool isRound[2])
{
  const std::vector<BRepGProp_EdgeUse>& aPieces = myPieces;
  const std::vector<std::size_t>&     anEnds  = myEnds;
  std::vector<BRepGProp_Domain::Loop>& aLoops = myLoops;
  const double*                       aPer    = thePer;
  aLoops.assign(anEnds.size(), BRepGProp_Domain::Loop());
  isRound[0] = isRound[1] = false;
  for (std::size_t l = 0, aFirst = 0; l < anEnds.size(); aFirst = anEnds[l++])
  {
    const BRepGProp_EdgeUse&   aLast = aPieces[anEnds[l] - 1];
    const gp_Vec2d aStep(aLast.End, aPieces[aFirst].Start);
    const double   aKU = aPer[0] > 0.0 ? std::round(aStep.X() / aPer[0]) : 0.0;
    const double   aKV = aPer[1] > 0.0 ? std::round(aStep.Y() / aPer[1]) : 0.0;
    const double aGap = jointGap(aFirst, anEnds[l]);
    // Written as a negation so that a NaN is refused too; the bound also keeps the casts to int
    // below in range.
    if (!(std::abs(aKU) <= THE_MAX_TURNS && std::abs(aKV) <= THE_MAX_TURNS))
    {
      // Round beyond counting: no part of the surface to measure.
      isOpen = true;
      continue;
    }
    if ((aKU != 0.0 || aKV != 0.0) && std::hypot(aStep.X() - aKU * aPer[0], aStep.Y() - aKV * aPer[1]) <= aGap)
    {
      // The closing step runs from the last End back to the first Start, against the travel of the
      // loop: one going from u = 0 to 6.283 has a step of -6.283, aKU = -1 and TurnU = 1.
      aLoops[l].TurnU = -static_cast<int>(aKU);
      aLoops[l].TurnV = -static_cast<int>(aKV);
      isRound[0]      = isRound[0] || aKU != 0.0;
      isRound[1]      = isRound[1] || aKV != 0.0;
    }
    // Every joint that no straight chord may close: open in the parameter
    // plane, unless the chord maps onto one point (a pole).
    for (std::size_t i = aFirst; i < anEnds[l] && !isOpen; ++i)
    {
      const BRepGProp_EdgeUse&   aThis = aPieces[i];
      const BRepGProp_EdgeUse&   aNext = aPieces[i + 1 == anEnds[l] ? aFirst : i + 1];
      gp_Vec2d       aJump(aThis.End, aNext.Start);
      // The periods come off the closing jump only where they were counted as turns; otherwise the
      // factor 0 leaves the jump whole for the pole test.
      if (i + 1 == anEnds[l])
        aJump -= gp_Vec2d(aKU * aPer[0], aKV * aPer[1]) * (aLoops[l].TurnU != 0 || aLoops[l].TurnV != 0 ? 1.0 : 0.0);
      if (aJump.Magnitude() <= aGap)
        continue;
      const gp_Pnt2d aMid = aThis.End.Translated(0.5 * aJump);
      const gp_Pnt   aP0  = theS.Value(aThis.End.X(), aThis.End.Y());
      // The middle of the chord is compared, not its far end: ends a whole period apart are one
      // point in space and would hide a chord that crosses the surface.
      isOpen = aP0.Distance(theS.Value(aMid.X(), aMid.Y())) > 2.0 * (aThis.Tol + aNext.Tol) + Precision::Confusion();
    }
  }
}

bool BRepGProp_Loops::IsRectangle(double& theU0, double& theU1, double& theV0, double& theV1) const
{
  theU0 = theV0 = Precision::Infinite();
  theU1 = theV1 = -Precision::Infinite();
  for (const BRepGProp_EdgeUse& aP : myPieces)
  {
    for (const gp_Pnt2d& aQ : {aP.Start, aP.End})
    {
      theU0 = std::min(theU0, aQ.X());
      theU1 = std::max(theU1, aQ.X());
      theV0 = std::min(theV0, aQ.Y());
      theV1 = std::max(theV1, aQ.Y());
    }
  }
  const double aBox = (theU1 - theU0) * (theV1 - theV0);
  // The negated tests refuse NaN as well as flat boxes. With no pieces the bounds stay inverted
  // and the product of two negative widths is positive, about 1.6e201; the second test turns that
  // away.
  if (!(aBox > 0.0) || !(aBox < Precision::Infinite()))
    return false;
  const double anEps = 1.0e-9 * std::hypot(theU1 - theU0, theV1 - theV0);
  const auto   onU   = [&](const double x) { return std::abs(x - theU0) <= anEps || std::abs(x - theU1) <= anEps; };
  const auto   onV   = [&](const double y) { return std::abs(y - theV0) <= anEps || std::abs(y - theV1) <= anEps; };
  for (const BRepGProp_EdgeUse& aP : myPieces)
    if (!aP.IsOnLine(anEps))
      return false;
  // Each side (an edge, then the joint to the next one) along a side of
  // the rectangle, and twice the area the loop encloses.
  double aTwice = 0.0;
  for (std::size_t i = 0; i < myPieces.size(); ++i)
  {
    const gp_Pnt2d aSeg[3] = {myPieces[i].Start, myPieces[i].End, myPieces[(i + 1) % myPieces.size()].Start};
    for (int k = 0; k < 2; ++k)
    {
      const gp_Pnt2d& a = aSeg[k];
      const gp_Pnt2d& b = aSeg[k + 1];
      const bool isUFixed = std::abs(a.X() - b.X()) <= anEps, isVFixed = std::abs(a.Y() - b.Y()) <= anEps;
      if (!((isUFixed && onU(a.X())) || (isVFixed && onV(a.Y()))))
        return false;
      aTwice += a.X() * b.Y() - b.X() * a.Y();
    }
  }
  // The area is signed: counterclockwise round [0, 2] x [0, 1] aTwice is 4 and its half matches
  // aBox = 2, while clockwise gives -2 and two rounds give 4, both refused.
  return std::abs(0.5 * aTwice - aBox) <= 1.0e-9 * aBox;
}

void BRepGProp_Loops::Box(double& theU0, double& theU1, double& theV0, double& theV1) const
{
  theU0 = theV0 = Precision::Infinite();
  theU1 = theV1 = -Precision::Infinite();
  for (const BRepGProp_EdgeUse& aP : myPieces)
    for (int k = 0; k <= 4; ++k)
    {
      gp_Pnt2d aQ = k == 0 ? aP.Start : aP.End;
      if (k != 0 && k != 4)
      {
        gp_Vec2d aD;
        aP.D1(aP.From + (aP.To - aP.From) * 0.25 * k, aQ, aD);
      }
      theU0 = std::min(theU0, aQ.X());
      theU1 = std::max(theU1, aQ.X());
      theV0 = std::min(theV0, aQ.Y());
      theV1 = std::max(theV1, aQ.Y());
    }
}

void BRepGProp_Loops::KeepWalks(const bool isConstant)
{
  myWalks.clear();
  myWalks.reserve(myPieces.size()); // the pieces point into it
  for (BRepGProp_EdgeUse& aP : myPieces)
    if (dynamic_cast<const Geom2d_BSplineCurve*>(aP.BasisCurve()) != nullptr
        && !(isConstant && aP.PolynomialDegree() > 0))
    {
      // At most one walk is added per piece, so the vector never outgrows its reserve and the
      // addresses taken here hold.
      myWalks.emplace_back();
      myWalks.back().Load(aP.Curve);
      aP.Walk = &myWalks.back();
    }
}

void BRepGProp_Loops::MakePolygons()
{
  myPolygons.resize(myLoops.size());
  for (std::size_t l = 0, aFirst = 0; l < myEnds.size(); aFirst = myEnds[l++])
  {
    std::vector<gp_Pnt2d>& aPolygon = myPolygons[l];
    aPolygon.clear();
    for (std::size_t i = aFirst; i < myEnds[l]; ++i)
      for (int k = 0; k < 32; ++k)
      {
        gp_Pnt2d aP;
        gp_Vec2d aD;
        // k stops at 31 because the next piece's first point stands for this End: From 0 To 8
        // gives 0, 0.25, .. 7.75.
        myPieces[i].D1(myPieces[i].From + (myPieces[i].To - myPieces[i].From) * k / 32.0, aP, aD);
        aPolygon.push_back(aP);
      }
    myLoops[l].Polygon = &aPolygon;
  }
}

// Ends that span 3 in u and 4 in v have a diagonal of 5 and give 0.005.
double BRepGProp_Loops::jointGap(const std::size_t theFrom, const std::size_t theTo) const
{
  double aU0 = Precision::Infinite(), aU1 = -aU0, aV0 = aU0, aV1 = -aU0;
  for (std::size_t i = theFrom; i < theTo; ++i)
    for (const gp_Pnt2d& aP : {myPieces[i].Start, myPieces[i].End})
    {
      aU0 = std::min(aU0, aP.X());
      aU1 = std::max(aU1, aP.X());
      aV0 = std::min(aV0, aP.Y());
      aV1 = std::max(aV1, aP.Y());
    }
  return 1.0e-3 * std::hypot(aU1 - aU0, aV1 - aV0);
}

#include <ShapeFix_Wire.hxx>

#include <BRep_Builder.hxx>
#include <BRep_TEdge.hxx>
#include <BRepTools_PoleChord.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box2d.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_Curve.hxx>
#include <Geom2d_Line.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt2d.hxx>
#include <GeomAdaptor_Surface.hxx>
#include <Geom_Curve.hxx>
#include <Geom_Surface.hxx>
#include <Precision.hxx>
#include <ShapeAnalysis.hxx>
#include <ShapeConstruct_Curve.hxx>
#include <ShapeConstruct_ProjectCurveOnSurface.hxx>
#include <ShapeFix_CurveBend.hxx>
#include <ShapeFix_Edge.hxx>
#include <TopExp.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <vector>

IMPLEMENT_STANDARD_RTTI(ShapeFix_Wire, MMgt_TShared)

namespace
{
// The vertex where the edge starts (or ends) in the direction of the wire.
TopoDS_Vertex startOf(const TopoDS_Edge& theEdge)
{
  return TopExp::FirstVertex(theEdge, Standard_True);
}
TopoDS_Vertex endOf(const TopoDS_Edge& theEdge)
{
  return TopExp::LastVertex(theEdge, Standard_True);
}
Standard_Real gap(const TopoDS_Vertex& theV1, const TopoDS_Vertex& theV2)
{
  if (theV1.IsNull() || theV2.IsNull())
    return Precision::Infinite();
  return BRep_Tool::Pnt(theV1).Distance(BRep_Tool::Pnt(theV2));
}
// theEdge (taken forward) given the chord from theFrom to theTo as its
// parameter curve on theFace, of tolerance theTol.
void putChord(const TopoDS_Edge& theEdge, const TopoDS_Face& theFace, const gp_Pnt2d& theFrom, const gp_Pnt2d& theTo,
              const Standard_Real theTol)
{
  const BRep_Builder aB;
  const TopoDS_Edge  aForward = TopoDS::Edge(theEdge.Oriented(TopAbs_FORWARD));
  aB.UpdateEdge(aForward, new Geom2d_Line(theFrom, gp_Dir2d(gp_Vec2d(theFrom, theTo))), theFace, theTol);
  aB.Range(aForward, 0.0, theFrom.Distance(theTo));
}
// A degenerated edge at theV on theFace, its parameter curve the chord
// from theFrom to theTo, of tolerance theTol.
TopoDS_Edge degeneratedChord(const TopoDS_Face& theFace, const gp_Pnt2d& theFrom, const gp_Pnt2d& theTo,
                             const TopoDS_Vertex& theV, const Standard_Real theTol)
{
  const BRep_Builder aB;
  TopoDS_Edge        anEdge;
  aB.MakeEdge(anEdge);
  putChord(anEdge, theFace, theFrom, theTo, theTol);
  aB.Degenerated(anEdge, Standard_True);
  aB.Add(anEdge, theV.Oriented(TopAbs_FORWARD));
  aB.Add(anEdge, theV.Oriented(TopAbs_REVERSED));
  return anEdge;
}

// The largest distance between theC3 over [theF, theL] and theS along
// thePC over [thePF, thePL], the two ranges mapped linearly, at 33 points.
double deviation(const Geom_Curve& theC3, const Standard_Real theF, const Standard_Real theL,
                 const Geom_Surface& theS, const Geom2d_Curve& thePC, const Standard_Real thePF,
                 const Standard_Real thePL)
{
  constexpr int THE_SAMPLES = 32;
  double        aMax        = 0.0;
  for (int k = 0; k <= THE_SAMPLES; ++k)
  {
    const double   s   = double(k) / THE_SAMPLES;
    const gp_Pnt2d aUV = thePC.Value(thePF + s * (thePL - thePF));
    aMax = std::max(aMax, theC3.Value(theF + s * (theL - theF)).Distance(theS.Value(aUV.X(), aUV.Y())));
  }
  return aMax;
}
// theEdge, an edge of no length that keeps its 3D curve, given on theFace
// the chord from theFrom to theTo (as the edge runs) over the range of that
// curve, the edge's other curves and ranges as they are.  Its tolerance,
// and its vertices' below it, rise to the chord's distance from the 3D
// curve; none is lowered (the edge's other faces, a plane keeping no
// parameter curve among them, may need what it has).
void putChordOfNoLength(const TopoDS_Edge& theEdge, const TopoDS_Face& theFace, const gp_Pnt2d& theFrom,
                        const gp_Pnt2d& theTo)
{
  const BRep_Builder       aB;
  const TopoDS_Edge        aForward = TopoDS::Edge(theEdge.Oriented(TopAbs_FORWARD));
  Standard_Real            aF = 0.0, aL = 0.0;
  const Handle(Geom_Curve) aC = BRep_Tool::Curve(aForward, aF, aL);
  const Handle(Geom2d_Curve) aPC = ShapeConstruct_Curve::Segment2d(theFrom, theTo, aF, aL);
  const double aTol = std::max(BRep_Tool::Tolerance(aForward),
                               deviation(*aC, aF, aL, *BRep_Tool::Surface(theFace), *aPC, aF, aL));
  aB.UpdateEdge(aForward, aPC, theFace, aTol);
  aB.Range(aForward, theFace, aF, aL);
  for (TopoDS_Iterator aV(aForward); aV.More(); aV.Next())
    aB.UpdateVertex(TopoDS::Vertex(aV.Value()), aTol);
}

// Whether the chord of theS's parameter plane from theFrom to theTo runs
// along a side of its bounds collapsed to a point within thePrec only
// (ShapeAnalysis::NearlyClosedSpans: a ring round a pole, a row of poles
// spread by less than the tolerance).
bool isAlongCollapsedSide(const Geom_Surface& theS, const gp_Pnt2d& theFrom, const gp_Pnt2d& theTo,
                          const Standard_Real thePrec)
{
  Standard_Real aU1 = 0.0, aU2 = 0.0, aV1 = 0.0, aV2 = 0.0;
  theS.Bounds(aU1, aU2, aV1, aV2);
  const auto isAt = [](const Standard_Real theA, const Standard_Real theB, const Standard_Real theSide,
                       const Standard_Real theSpan) {
    const Standard_Real aTol = 1.0e-9 * theSpan;
    return std::abs(theA - theSide) <= aTol && std::abs(theB - theSide) <= aTol;
  };
  const int aSide = isAt(theFrom.X(), theTo.X(), aU1, aU2 - aU1)   ? 1
                    : isAt(theFrom.X(), theTo.X(), aU2, aU2 - aU1) ? 2
                    : isAt(theFrom.Y(), theTo.Y(), aV1, aV2 - aV1) ? 4
                    : isAt(theFrom.Y(), theTo.Y(), aV2, aV2 - aV1) ? 8
                                                                    : 0;
  if (aSide == 0 || Precision::IsInfinite(aU1) || Precision::IsInfinite(aU2) || Precision::IsInfinite(aV1)
      || Precision::IsInfinite(aV2))
    return false;
  Standard_Real    aUSpan = 0.0, aVSpan = 0.0;
  Standard_Integer aCollapsed = 0;
  ShapeAnalysis::NearlyClosedSpans(theS, thePrec, aUSpan, aVSpan, &aCollapsed);
  return (aCollapsed & aSide) != 0;
}
// Whether the chord of theS's parameter plane from theFrom to theTo maps
// onto the vertex theV: its start within the vertex's tolerance (thePrec
// at least) of it, and the chord within thePrec of one point, whatever the
// vertex's tolerance (which may have been widened over a gap).  Along a
// side collapsed within the tolerance only, its points lie as far apart as
// the side is wide: there every one of them within the vertex's tolerance
// of it does.
bool isChordOnVertex(const Geom_Surface& theS, const TopoDS_Vertex& theV, const gp_Pnt2d& theFrom,
                     const gp_Pnt2d& theTo, const Standard_Real thePrec)
{
  if (theV.IsNull())
    return false;
  const gp_Pnt        aP    = theS.Value(theFrom.X(), theFrom.Y());
  const gp_Pnt        aPV   = BRep_Tool::Pnt(theV);
  const Standard_Real aTolV = std::max(BRep_Tool::Tolerance(theV), thePrec);
  if (!(aP.Distance(aPV) <= aTolV))
    return false;
  constexpr int THE_SAMPLES = 8;
  bool          isOn = true, isNearVertex = true;
  for (int k = 1; k <= THE_SAMPLES && isNearVertex; ++k)
  {
    const gp_Pnt2d aUV = theFrom.Translated(gp_Vec2d(theFrom, theTo) * (double(k) / THE_SAMPLES));
    const gp_Pnt   aQ  = theS.Value(aUV.X(), aUV.Y());
    isOn               = isOn && aP.Distance(aQ) <= thePrec;
    isNearVertex       = aQ.Distance(aPV) <= aTolV;
  }
  return isOn || (isNearVertex && isAlongCollapsedSide(theS, theFrom, theTo, thePrec));
}
// Where theUse starts (theAtEnd false) or ends on theFace, as the wire runs
// it (a reversed use from its curve's last point); false without a curve.
bool useEnd(const TopoDS_Edge& theUse, const TopoDS_Face& theFace, const bool theAtEnd, gp_Pnt2d& thePoint)
{
  Standard_Real              aF = 0.0, aL = 0.0;
  const Handle(Geom2d_Curve) aPC = BRep_Tool::CurveOnSurface(theUse, theFace, aF, aL);
  if (aPC.IsNull())
    return false;
  thePoint = aPC->Value((theUse.Orientation() == TopAbs_REVERSED) == theAtEnd ? aF : aL);
  return true;
}

// A pole chord from theFrom towards theTo on theFace (closed by theUPer,
// theVPer, periods of 0 where open) run the way the loop runs round the
// pole: the face lies on the loop's left, and near the pole on the side
// its two neighbours thePrev and theNext come from (their middles on one
// side of the pole's line, along which the chord runs in a closed
// direction, further off it than theFlat: BRepTools_PoleChord).  Its run
// along that direction is the one of that way, within a period, the whole
// period where its ends coincide but for periods; false where the
// neighbours do not tell the side.  A chord of no length runs a whole
// period along the surface's one closed direction.
bool sensedPoleChord(const TopoDS_Face& theFace, const Standard_Real theUPer, const Standard_Real theVPer,
                     const Standard_Real theFlat, const TopoDS_Edge& thePrev, const TopoDS_Edge& theNext,
                     const gp_Pnt2d& theFrom, const gp_Pnt2d& theTo, gp_Pnt2d& theSensed)
{
  const gp_Vec2d aChord(theFrom, theTo);
  const bool isPoint = std::abs(aChord.X()) <= theFlat && std::abs(aChord.Y()) <= theFlat;
  const bool isU     = theUPer > 0.0
                   && (isPoint ? theVPer == 0.0 : std::abs(aChord.Y()) <= theFlat && std::abs(aChord.X()) > theFlat);
  const bool isV = theVPer > 0.0
                   && (isPoint ? theUPer == 0.0 : std::abs(aChord.X()) <= theFlat && std::abs(aChord.Y()) > theFlat);
  if (isU == isV)
    return false;
  const auto aMiddle = [&](const TopoDS_Edge& theUse, gp_Pnt2d& theMid) {
    Standard_Real              aF = 0.0, aL = 0.0;
    const Handle(Geom2d_Curve) aPC = BRep_Tool::CurveOnSurface(theUse, theFace, aF, aL);
    if (aPC.IsNull())
      return false;
    theMid = aPC->Value(0.5 * (aF + aL));
    return true;
  };
  gp_Pnt2d aBefore, anAfter;
  double   aRun = 0.0;
  if (!aMiddle(thePrev, aBefore) || !aMiddle(theNext, anAfter)
      || !BRepTools_PoleChord::Run(isU, isU ? theUPer : theVPer, theFlat, theFrom, theTo, aBefore, anAfter, aRun))
    return false;
  theSensed = isU ? gp_Pnt2d(theFrom.X() + aRun, theTo.Y()) : gp_Pnt2d(theTo.X(), theFrom.Y() + aRun);
  return true;
}
// Whether theEdge lies at a pole of theFace's surface theS: it is
// degenerated, or the surface maps its parameter curve onto one point
// (within twice its tolerance), as an edge of no length a file gives there.
bool isAtPole(const TopoDS_Edge& theEdge, const TopoDS_Face& theFace, const Geom_Surface& theS)
{
  if (BRep_Tool::Degenerated(theEdge))
    return true;
  Standard_Real              aF = 0.0, aL = 0.0;
  const Handle(Geom2d_Curve) aPC = BRep_Tool::CurveOnSurface(theEdge, theFace, aF, aL);
  if (aPC.IsNull())
    return false;
  const double   aTol   = std::max(2.0 * BRep_Tool::Tolerance(theEdge), Precision::Confusion());
  const gp_Pnt2d aUV0   = aPC->Value(aF);
  const gp_Pnt   aFirst = theS.Value(aUV0.X(), aUV0.Y());
  for (int k = 1; k <= 4; ++k)
  {
    const gp_Pnt2d aUV = aPC->Value(aF + (aL - aF) * k / 4.0);
    if (aFirst.Distance(theS.Value(aUV.X(), aUV.Y())) > aTol)
      return false;
  }
  return true;
}
// Whether theC over [theF, theL] lies within theTol of theP at 9 points
// spread over its range.
bool isCurveAtPoint(const Geom_Curve& theC, const Standard_Real theF, const Standard_Real theL, const gp_Pnt& theP,
                    const Standard_Real theTol)
{
  constexpr int THE_SAMPLES = 8;
  for (int k = 0; k <= THE_SAMPLES; ++k)
    if (theC.Value(theF + (theL - theF) * k / THE_SAMPLES).Distance(theP) > theTol)
      return false;
  return true;
}
// Whether the 3D curve of theEdge is one point, within the confusion
// precision at 9 points of its range.
bool isPointCurve(const TopoDS_Edge& theEdge)
{
  Standard_Real            aF = 0.0, aL = 0.0;
  const Handle(Geom_Curve) aC = BRep_Tool::Curve(theEdge, aF, aL);
  return !aC.IsNull() && isCurveAtPoint(*aC, aF, aL, aC->Value(aF), Precision::Confusion());
}
// Whether theEdge, not marked degenerated, is a curve of no length: its 3D
// curve within its vertices' tolerance of one point, both vertices there,
// and no parameter curve but on theFace's surface (a point's projection
// there, which tells nothing of the edge's run in the parameter plane).
bool isCollapsedEdge(const TopoDS_Edge& theEdge, const TopoDS_Face& theFace, const Standard_Real thePrec)
{
  if (BRep_Tool::Degenerated(theEdge))
    return false;
  TopoDS_Vertex aV1, aV2;
  TopExp::Vertices(theEdge, aV1, aV2);
  Standard_Real            aF = 0.0, aL = 0.0;
  const Handle(Geom_Curve) aC = BRep_Tool::Curve(theEdge, aF, aL);
  if (aC.IsNull() || aV1.IsNull() || aV2.IsNull())
    return false;
  const double aTol = std::max({BRep_Tool::Tolerance(aV1), BRep_Tool::Tolerance(aV2), thePrec});
  const gp_Pnt aP   = BRep_Tool::Pnt(aV1);
  if (aP.Distance(BRep_Tool::Pnt(aV2)) > aTol)
    return false;
  if (!isCurveAtPoint(*aC, aF, aL, aP, aTol))
    return false;
  TopLoc_Location             aLoc;
  const Handle(Geom_Surface)& aS = BRep_Tool::Surface(theFace, aLoc);
  const auto* aTE = dynamic_cast<const BRep_TEdge*>(theEdge.TShape().get());
  if (aTE == nullptr)
    return false;
  for (const BRep_TEdge::CurveOnSurface& aCS : aTE->CurvesOnSurface())
    if (aCS.Surface != aS)
      return false;
  return true;
}
} // namespace

ShapeFix_Wire::ShapeFix_Wire() : myData(new ShapeExtend_WireData()), myPrecision(Precision::Confusion()) {}

ShapeFix_Wire::ShapeFix_Wire(const TopoDS_Wire& theWire, const TopoDS_Face& theFace, const Standard_Real thePrec)
    : myData(new ShapeExtend_WireData(theWire)), myFace(theFace), myPrecision(thePrec)
{
}

void ShapeFix_Wire::Load(const TopoDS_Wire& theWire)
{
  myData = new ShapeExtend_WireData(theWire);
}

void ShapeFix_Wire::Load(const Handle(ShapeExtend_WireData)& theData)
{
  myData = theData.IsNull() ? Handle(ShapeExtend_WireData)(new ShapeExtend_WireData()) : theData;
}

Standard_Boolean ShapeFix_Wire::FixReorder()
{
  myNbReordered = 0;
  const Standard_Integer aNb = myData->NbEdges();
  if (aNb < 2)
    return Standard_False;
  // Edges that chain already, in their order or (a closed wire) against it
  // (the edges of a reversed wire, each turned, in the order stored), keep
  // their chain: a vertex met by several edges (a seam and a degenerated
  // edge at an apex) leaves the search below a choice it may make wrong.
  const auto isChained = [&](const Standard_Boolean theBackward) {
    for (Standard_Integer i = myClosedMode ? 1 : 2; i <= aNb; ++i)
    {
      const TopoDS_Edge& aPrev = myData->Edge(i == 1 ? aNb : i - 1);
      const TopoDS_Edge& aNext = myData->Edge(i);
      const TopoDS_Vertex aFrom = theBackward ? startOf(aPrev) : endOf(aPrev);
      if (aFrom.IsNull() || !aFrom.IsSame(theBackward ? endOf(aNext) : startOf(aNext)))
        return false;
    }
    return true;
  };
  if (isChained(Standard_False))
    return Standard_False;
  if (myClosedMode && isChained(Standard_True))
  {
    // From the first edge on, as the search would run them.
    std::vector<TopoDS_Edge> aChain{myData->Edge(1)};
    for (Standard_Integer i = aNb; i >= 2; --i)
      aChain.push_back(myData->Edge(i));
    for (Standard_Integer i = 2; i <= aNb; ++i)
      if (!aChain[static_cast<std::size_t>(i - 1)].IsEqual(myData->Edge(i)))
      {
        ++myNbReordered;
        myData->Set(aChain[static_cast<std::size_t>(i - 1)], i);
      }
    return myNbReordered > 0;
  }
  std::vector<TopoDS_Edge> aLeft;
  for (Standard_Integer i = 2; i <= aNb; ++i)
    aLeft.push_back(myData->Edge(i));
  std::vector<TopoDS_Edge> aChain{myData->Edge(1)};
  while (!aLeft.empty())
  {
    const TopoDS_Vertex anEnd = endOf(aChain.back());
    std::size_t         aBest = aLeft.size();
    Standard_Boolean    aBestReversed = Standard_False;
    Standard_Real       aBestGap = myPrecision;
    for (std::size_t k = 0; k < aLeft.size(); ++k)
    {
      const TopoDS_Vertex aStart = startOf(aLeft[k]);
      const Standard_Real aForward = aStart.IsSame(anEnd) ? 0.0 : gap(aStart, anEnd);
      if (aForward <= aBestGap && (aBest == aLeft.size() || aForward < aBestGap))
      {
        aBest = k;
        aBestGap = aForward;
        aBestReversed = Standard_False;
      }
      const TopoDS_Vertex aLast = endOf(aLeft[k]);
      const Standard_Real aBackward = aLast.IsSame(anEnd) ? 0.0 : gap(aLast, anEnd);
      if (aBackward <= aBestGap && (aBest == aLeft.size() || aBackward < aBestGap))
      {
        aBest = k;
        aBestGap = aBackward;
        aBestReversed = Standard_True;
      }
    }
    if (aBest == aLeft.size())
      break;
    aChain.push_back(aBestReversed ? TopoDS::Edge(aLeft[aBest].Reversed()) : aLeft[aBest]);
    aLeft.erase(aLeft.begin() + static_cast<std::ptrdiff_t>(aBest));
  }
  aChain.insert(aChain.end(), aLeft.begin(), aLeft.end());
  for (Standard_Integer i = 1; i <= aNb; ++i)
  {
    const TopoDS_Edge& aNew = aChain[static_cast<std::size_t>(i - 1)];
    if (!aNew.IsEqual(myData->Edge(i)))
    {
      ++myNbReordered;
      myData->Set(aNew, i);
    }
  }
  return myNbReordered > 0;
}

Standard_Boolean ShapeFix_Wire::FixConnected(const Standard_Integer theNum, const Standard_Real thePrec)
{
  const Standard_Integer aNb = myData->NbEdges();
  if (theNum < 1 || theNum > aNb || aNb < 1 || (theNum == 1 && !myClosedMode))
    return Standard_False;
  const Standard_Real aPrec  = thePrec < 0.0 ? myPrecision : thePrec;
  const TopoDS_Edge   aPrev  = myData->Edge(theNum == 1 ? aNb : theNum - 1);
  const TopoDS_Edge   anEdge = myData->Edge(theNum);
  const TopoDS_Vertex aKept  = endOf(aPrev);
  const TopoDS_Vertex anOld  = startOf(anEdge);
  if (aKept.IsNull() || anOld.IsNull() || aKept.IsSame(anOld))
    return Standard_False;
  const Standard_Real aGap = gap(aKept, anOld);
  if (aGap > aPrec)
    return Standard_False;

  // The vertex of the edge (in the edge's own orientation) that is the
  // wire-direction start: FORWARD for a forward edge, REVERSED otherwise.
  // It is taken placed as the edge is (a located edge, e.g. of an instance
  // moved into place), the form in which the builder finds and replaces it.
  const TopAbs_Orientation aRole = anEdge.Orientation() == TopAbs_REVERSED ? TopAbs_REVERSED : TopAbs_FORWARD;
  TopoDS_Shape  anOwn = anEdge.Oriented(TopAbs_FORWARD);
  TopoDS_Shape  aStored;
  for (TopoDS_Iterator anIt(anOwn); anIt.More(); anIt.Next())
    if (anIt.Value().Orientation() == aRole && anIt.Value().IsPartner(anOld))
    {
      aStored = anIt.Value();
      break;
    }
  if (aStored.IsNull())
    return Standard_False;
  const Standard_Real aParam = BRep_Tool::Parameter(TopoDS::Vertex(anOld), anEdge);

  BRep_Builder aBuilder;
  const Standard_Real aTol = std::max(BRep_Tool::Tolerance(aKept), aGap + BRep_Tool::Tolerance(anOld));
  aBuilder.UpdateVertex(aKept, aTol);
  aBuilder.Remove(anOwn, aStored);
  aBuilder.Add(anOwn, aKept.Oriented(aRole));
  aBuilder.UpdateVertex(aKept, aParam, TopoDS::Edge(anOwn), aTol);
  ++myNbConnected;
  return Standard_True;
}

Standard_Boolean ShapeFix_Wire::FixConnected(const Standard_Real thePrec)
{
  myNbConnected = 0;
  for (Standard_Integer i = 2; i <= myData->NbEdges(); ++i)
    FixConnected(i, thePrec);
  if (myClosedMode && myData->NbEdges() > 1)
    FixConnected(1, thePrec);
  return myNbConnected > 0;
}

namespace
{
// One use of an edge in the wire, by the ends of its parameter curve in the
// wire's direction; a seam to be made moves the ends of one of its uses,
// the reversed one or the forward one.
struct SeamUse
{
  gp_Pnt2d         myStart;
  gp_Pnt2d         myEnd;
  Standard_Integer mySeam       = -1; // the seam of the use, or -1
  Standard_Boolean myIsReversed = Standard_False;
  // The collapsed sides of the surface (bits of collapsedSides) on which
  // the use starts and ends; whole periods do not move a point off them.
  unsigned         myStartSides = 0;
  unsigned         myEndSides   = 0;
  gp_Pnt2d         myMiddle;
  Standard_Boolean myIsFixed = Standard_False; // degenerated, or a seam with its two curves
  TopoDS_Edge      myEdge;
};

// The walk round a wire on a surface periodic in one direction (across a
// pole, or with seams given one curve): from a use whose curve lies within
// the bounds (the nearest to them when none does), each next use
// moved by the whole periods that join it to the end of the one before,
// save where the two meet on a collapsed side (the pole's side: any period
// joins there, a degenerated edge closing the gap), and save the second use
// of a seam, which lies one period from the first (the way that joins it to
// the use before; at a pole, the way that keeps it within the bounds).  A
// fixed use is never moved.  theMoves receives each use's move; false when
// no use can start the walk.
Standard_Boolean walkRound(const std::vector<SeamUse>& theUses, const gp_Vec2d& thePeriod,
                           const Standard_Real theU1, const Standard_Real theU2, const Standard_Real theV1,
                           const Standard_Real theV2, std::vector<gp_Vec2d>& theMoves)
{
  const Standard_Real aTol = Precision::PConfusion();
  // How far a point lies out of the bounds.
  const auto outside = [&](const gp_Pnt2d& theP) {
    const Standard_Real du = std::max({theU1 - theP.X(), theP.X() - theU2, 0.0});
    const Standard_Real dv = std::max({theV1 - theP.Y(), theP.Y() - theV2, 0.0});
    return std::hypot(du, dv);
  };
  // The anchor: the first free use within the bounds, else the one that
  // lies the least out of them (a wire given whole periods off).
  const std::size_t aNb      = theUses.size();
  std::size_t       anAnchor = aNb;
  Standard_Real     anOut    = Precision::Infinite();
  for (std::size_t i = 0; i < aNb && !(anOut <= aTol); ++i)
    if (theUses[i].mySeam < 0 && !theUses[i].myIsFixed && outside(theUses[i].myMiddle) < anOut)
    {
      anAnchor = i;
      anOut    = outside(theUses[i].myMiddle);
    }
  if (anAnchor == aNb)
    return Standard_False;
  const auto aWhole = [&](const gp_Pnt2d& thePoint, const gp_Pnt2d& theTarget) {
    const gp_Vec2d aD(thePoint, theTarget);
    const Standard_Real aP2 = thePeriod.SquareMagnitude();
    return thePeriod * std::round(aD.Dot(thePeriod) / aP2);
  };
  theMoves.assign(aNb, gp_Vec2d(0.0, 0.0));
  std::vector<Standard_Integer> aPlaced; // the seams one use of which is placed, by use
  std::vector<std::size_t>      aFirstUse(aNb, aNb);
  gp_Pnt2d                      aCursor = theUses[anAnchor].myEnd;
  for (std::size_t k = 1; k < aNb; ++k)
  {
    const std::size_t i    = (anAnchor + k) % aNb;
    const std::size_t aPrev = (i + aNb - 1) % aNb;
    const SeamUse&    aUse = theUses[i];
    gp_Vec2d          aMove(0.0, 0.0);
    const bool        isAtPole = (theUses[aPrev].myEndSides & aUse.myStartSides) != 0;
    if (aUse.myIsFixed)
      aMove = gp_Vec2d(0.0, 0.0);
    else if (aUse.mySeam >= 0 && aFirstUse[static_cast<std::size_t>(aUse.mySeam)] < aNb)
    {
      // One period from the seam's first use: the way that joins it to the
      // use before, or at a pole (where any period joins) the way that
      // keeps it within the bounds.
      const gp_Vec2d aFirst = theMoves[aFirstUse[static_cast<std::size_t>(aUse.mySeam)]];
      const gp_Vec2d aUp = aFirst + thePeriod, aDown = aFirst - thePeriod;
      const Standard_Real aUpOut = outside(aUse.myMiddle.Translated(aUp));
      const Standard_Real aDownOut = outside(aUse.myMiddle.Translated(aDown));
      const Standard_Real aUpStep = aUse.myStart.Translated(aUp).Distance(aCursor);
      const Standard_Real aDownStep = aUse.myStart.Translated(aDown).Distance(aCursor);
      const bool isUp = isAtPole || std::abs(aUpStep - aDownStep) <= aTol ? aUpOut <= aDownOut : aUpStep < aDownStep;
      aMove = isUp ? aUp : aDown;
    }
    else if (isAtPole)
    {
      // Any period joins at the pole: the one that brings the curve within
      // the bounds, nearest the join otherwise.
      aMove = aWhole(aUse.myStart, aCursor);
      for (const Standard_Real aSign : {1.0, -1.0})
        if (outside(aUse.myMiddle.Translated(aMove)) > aTol
            && outside(aUse.myMiddle.Translated(aMove + aSign * thePeriod)) <= aTol)
          aMove += aSign * thePeriod;
    }
    else
      aMove = aWhole(aUse.myStart, aCursor);
    if (aUse.mySeam >= 0 && aFirstUse[static_cast<std::size_t>(aUse.mySeam)] == aNb)
      aFirstUse[static_cast<std::size_t>(aUse.mySeam)] = i;
    theMoves[i] = aMove;
    aCursor     = aUse.myEnd.Translated(aMove);
  }
  return Standard_True;
}

// The sides of theS's bounds, in a direction that is neither periodic nor
// closed, along which the surface collapses to one point within thePrec (a
// pole, an apex): bit 0 the low U side, 1 the high U side, 2 and 3 the V
// sides.  thePoles receives the point of each.
unsigned collapsedSides(const Geom_Surface& theS, const Standard_Real thePrec, gp_Pnt thePoles[4])
{
  Standard_Real aU1 = 0.0, aU2 = 0.0, aV1 = 0.0, aV2 = 0.0;
  theS.Bounds(aU1, aU2, aV1, aV2);
  const bool isU = !theS.IsUPeriodic() && !theS.IsUClosed() && !Precision::IsInfinite(aV1)
                   && !Precision::IsInfinite(aV2);
  const bool isV = !theS.IsVPeriodic() && !theS.IsVClosed() && !Precision::IsInfinite(aU1)
                   && !Precision::IsInfinite(aU2);
  unsigned aSides = 0;
  for (int k = 0; k < 4; ++k)
  {
    const bool    isOnU = k < 2;
    const double  aAt   = isOnU ? (k == 0 ? aU1 : aU2) : (k == 2 ? aV1 : aV2);
    if (!(isOnU ? isU : isV) || Precision::IsInfinite(aAt))
      continue;
    const double aLow = isOnU ? aV1 : aU1, aHigh = isOnU ? aV2 : aU2;
    const auto   aAlong = [&](const double s) {
      const double t = aLow + s * (aHigh - aLow);
      return isOnU ? theS.Value(aAt, t) : theS.Value(t, aAt);
    };
    thePoles[k]       = aAlong(0.5);
    bool isCollapsed  = true;
    constexpr int THE_SAMPLES = 8;
    for (int i = 0; i <= THE_SAMPLES && isCollapsed; ++i)
      isCollapsed = aAlong(double(i) / THE_SAMPLES).Distance(thePoles[k]) <= thePrec;
    if (isCollapsed)
      aSides |= 1u << k;
  }
  return aSides;
}

// The bit of SeamUse's sides for a pole within the surface's bounds.
constexpr unsigned THE_INNER_POLE = 1u << 4;

// Whether the line of theS through theUV along its one closed direction
// (theUPer or theVPer, the other zero) collapses onto theP, the point
// there: within thePrec at 8 points over the period.
bool isOnCollapsedLine(const Geom_Surface& theS, const gp_Pnt2d& theUV, const Standard_Real theUPer,
                       const Standard_Real theVPer, const gp_Pnt& theP, const Standard_Real thePrec)
{
  constexpr int THE_SAMPLES = 8;
  for (int k = 1; k < THE_SAMPLES; ++k)
  {
    const double s = double(k) / THE_SAMPLES;
    if (theP.Distance(theS.Value(theUV.X() + s * theUPer, theUV.Y() + s * theVPer)) > thePrec)
      return false;
  }
  return true;
}

// The sum of the distances between the end of each use and the start of the
// next (the last and the first included when theClosed), the uses of seam
// k moved by theMoves[theChoice[k]]: a choice below the number of moves
// moves the reversed use, the others (less that number) the forward one.
Standard_Real jointGaps(const std::vector<SeamUse>& theUses, const std::vector<gp_Vec2d>& theMoves,
                        const std::vector<std::size_t>& theChoice, const Standard_Boolean theClosed)
{
  const std::size_t aNbMoves = theMoves.size();
  const auto        aMoved   = [&](const std::size_t i, const Standard_Boolean theEnd) {
    const SeamUse& aU = theUses[i];
    gp_XY          aP = theEnd ? aU.myEnd.XY() : aU.myStart.XY();
    if (aU.mySeam >= 0)
    {
      const std::size_t aChoice = theChoice[static_cast<std::size_t>(aU.mySeam)];
      if ((aChoice < aNbMoves) == aU.myIsReversed)
        aP += theMoves[aChoice % aNbMoves].XY();
    }
    return aP;
  };
  Standard_Real aSum = 0.0;
  for (std::size_t i = theClosed ? 0 : 1; i < theUses.size(); ++i)
  {
    const std::size_t aPrev = i == 0 ? theUses.size() - 1 : i - 1;
    // A gap along a collapsed side is closed by a degenerated edge there.
    if ((theUses[aPrev].myEndSides & theUses[i].myStartSides) != 0)
      continue;
    aSum += (aMoved(aPrev, Standard_True) - aMoved(i, Standard_False)).Modulus();
  }
  return aSum;
}
// Whether theEdge carries two distinct parameter curves on theFace (two
// curves on top of each other count as one).
Standard_Boolean hasTwoCurves(const TopoDS_Edge& theEdge, const TopoDS_Face& theFace)
{
  if (!BRep_Tool::IsClosed(theEdge, theFace))
    return Standard_False;
  Standard_Real              aF = 0.0, aL = 0.0;
  const Handle(Geom2d_Curve) aC1 =
    BRep_Tool::CurveOnSurface(TopoDS::Edge(theEdge.Oriented(TopAbs_FORWARD)), theFace, aF, aL);
  const Handle(Geom2d_Curve) aC2 =
    BRep_Tool::CurveOnSurface(TopoDS::Edge(theEdge.Oriented(TopAbs_REVERSED)), theFace, aF, aL);
  if (aC1 == aC2)
    return Standard_False;
  for (const Standard_Real t : {aF, 0.5 * (aF + aL), aL})
    if (aC1->Value(t).Distance(aC2->Value(t)) > Precision::PConfusion())
      return Standard_True;
  return Standard_False;
}
} // namespace

namespace
{
// The seams of a wire made by walkRound, the other uses
// moved with them, when that leaves the joints (those along the pole's
// side aside) nearer than theBase.  The number of seams made.
Standard_Integer seamsByWalk(const std::vector<SeamUse>& theUses, const std::vector<TopoDS_Edge>& theSeams,
                             const TopoDS_Face& theFace, const Geom_Surface& theS, const Standard_Real theUPer,
                             const Standard_Real theVPer, const Standard_Boolean theClosed,
                             const Standard_Real theBase)
{
  if ((theUPer > 0.0) == (theVPer > 0.0))
    return 0;
  Standard_Real aU1 = 0.0, aU2 = 0.0, aV1 = 0.0, aV2 = 0.0;
  theS.Bounds(aU1, aU2, aV1, aV2);
  std::vector<gp_Vec2d> aMoves;
  if (!walkRound(theUses, gp_Vec2d(theUPer, theVPer), aU1, aU2, aV1, aV2, aMoves))
    return 0;
  Standard_Real aGaps = 0.0;
  for (std::size_t i = theClosed ? 0 : 1; i < theUses.size(); ++i)
  {
    const std::size_t aPrev = i == 0 ? theUses.size() - 1 : i - 1;
    if ((theUses[aPrev].myEndSides & theUses[i].myStartSides) == 0)
      aGaps += theUses[aPrev].myEnd.Translated(aMoves[aPrev]).Distance(theUses[i].myStart.Translated(aMoves[i]));
  }
  if (!(aGaps < theBase - Precision::PConfusion()))
    return 0;
  // Each seam's two uses in two periods.
  std::vector<gp_Vec2d> aForward(theSeams.size()), aReversed(theSeams.size());
  for (std::size_t i = 0; i < theUses.size(); ++i)
    if (theUses[i].mySeam >= 0)
      (theUses[i].myIsReversed ? aReversed : aForward)[static_cast<std::size_t>(theUses[i].mySeam)] = aMoves[i];
  for (std::size_t k = 0; k < theSeams.size(); ++k)
    if ((aForward[k] - aReversed[k]).Magnitude() <= Precision::PConfusion())
      return 0;
  const BRep_Builder aBuilder;
  for (std::size_t i = 0; i < theUses.size(); ++i)
  {
    if (theUses[i].mySeam >= 0 || theUses[i].myIsFixed || aMoves[i].Magnitude() <= Precision::PConfusion())
      continue;
    Standard_Real              aF = 0.0, aL = 0.0;
    const Handle(Geom2d_Curve) aPC = BRep_Tool::CurveOnSurface(theUses[i].myEdge, theFace, aF, aL);
    aBuilder.UpdateEdge(theUses[i].myEdge, Handle(Geom2d_Curve)::DownCast(aPC->Translated(aMoves[i])), theFace,
                        BRep_Tool::Tolerance(theUses[i].myEdge));
  }
  for (std::size_t k = 0; k < theSeams.size(); ++k)
  {
    Standard_Real              aF = 0.0, aL = 0.0;
    const Handle(Geom2d_Curve) aPC = BRep_Tool::CurveOnSurface(theSeams[k], theFace, aF, aL);
    aBuilder.UpdateEdge(theSeams[k], Handle(Geom2d_Curve)::DownCast(aPC->Translated(aForward[k])),
                        Handle(Geom2d_Curve)::DownCast(aPC->Translated(aReversed[k])), theFace,
                        BRep_Tool::Tolerance(theSeams[k]));
  }
  return static_cast<Standard_Integer>(theSeams.size());
}

// Twice the signed area of the loop of theUses' curves in the parameter
// plane, each sampled from its start in the wire's direction, the use of
// seam theSeam whose sense is theIsReversed moved by theMove; the gaps
// between the uses close by straight lines (along a pole's side, the
// degenerated edge there).
Standard_Real loopArea(const std::vector<SeamUse>& theUses, const TopoDS_Face& theFace,
                       const Standard_Integer theSeam, const Standard_Boolean theIsReversed,
                       const gp_Vec2d& theMove)
{
  constexpr int THE_SAMPLES = 8;
  Standard_Real aTwice = 0.0;
  gp_XY         aFirst, aPrev;
  bool          isFirst = true;
  for (const SeamUse& aUse : theUses)
  {
    Standard_Real              aF = 0.0, aL = 0.0;
    const Handle(Geom2d_Curve) aPC = BRep_Tool::CurveOnSurface(aUse.myEdge, theFace, aF, aL);
    if (aPC.IsNull())
      continue;
    if (aUse.myEdge.Orientation() == TopAbs_REVERSED)
      std::swap(aF, aL);
    const gp_XY aShift =
      aUse.mySeam == theSeam && aUse.myIsReversed == theIsReversed ? theMove.XY() : gp_XY(0.0, 0.0);
    for (int k = 0; k <= THE_SAMPLES; ++k)
    {
      const gp_XY aP = aPC->Value(aF + (aL - aF) * k / THE_SAMPLES).XY() + aShift;
      if (isFirst)
        aFirst = aP;
      else
        aTwice += aPrev ^ aP;
      aPrev   = aP;
      isFirst = false;
    }
  }
  return isFirst ? 0.0 : aTwice + (aPrev ^ aFirst);
}

// The seams of a wire whose uses both start and end at poles (a seam from
// pole to pole: a whole sphere's), where no joint tells their periods: the
// two curves a period apart the way that leaves the face on the left of
// the loop (its area positive), the moved curve within the bounds when
// either can be.  The number of seams made.
Standard_Integer seamsBetweenPoles(const std::vector<SeamUse>& theUses, const std::vector<TopoDS_Edge>& theSeams,
                                   const TopoDS_Face& theFace, const Geom_Surface& theS, const Standard_Real theUPer,
                                   const Standard_Real theVPer)
{
  if ((theUPer > 0.0) == (theVPer > 0.0))
    return 0;
  const gp_Vec2d aPeriod(theUPer, theVPer);
  Standard_Real  aU1 = 0.0, aU2 = 0.0, aV1 = 0.0, aV2 = 0.0;
  theS.Bounds(aU1, aU2, aV1, aV2);
  const auto outside = [&](const gp_Pnt2d& theP) {
    return std::hypot(std::max({aU1 - theP.X(), theP.X() - aU2, 0.0}),
                      std::max({aV1 - theP.Y(), theP.Y() - aV2, 0.0}));
  };
  const BRep_Builder aBuilder;
  Standard_Integer   aNbMade = 0;
  for (std::size_t k = 0; k < theSeams.size(); ++k)
  {
    const auto aSeam = static_cast<Standard_Integer>(k);
    gp_Pnt2d   aMiddle;
    bool       isBetweenPoles = true;
    for (const SeamUse& aUse : theUses)
      if (aUse.mySeam == aSeam)
      {
        isBetweenPoles = isBetweenPoles && aUse.myStartSides != 0 && aUse.myEndSides != 0;
        aMiddle        = aUse.myMiddle;
      }
    if (!isBetweenPoles)
      continue;
    // The reversed use moved one period up or down; the same sense is the
    // forward use moved the other way.
    const Standard_Real aUp   = loopArea(theUses, theFace, aSeam, Standard_True, aPeriod);
    const Standard_Real aDown = loopArea(theUses, theFace, aSeam, Standard_True, -aPeriod);
    if (!((aUp > 0.0) != (aDown > 0.0)))
      continue;
    const gp_Vec2d         aReversedMove = aUp > 0.0 ? aPeriod : -aPeriod;
    const Standard_Boolean isReversedMoved =
      outside(aMiddle.Translated(aReversedMove)) <= outside(aMiddle.Translated(-aReversedMove));
    Standard_Real              aF = 0.0, aL = 0.0;
    const Handle(Geom2d_Curve) aPC = BRep_Tool::CurveOnSurface(theSeams[k], theFace, aF, aL);
    const Handle(Geom2d_Curve) aMoved =
      Handle(Geom2d_Curve)::DownCast(aPC->Translated(isReversedMoved ? aReversedMove : -aReversedMove));
    aBuilder.UpdateEdge(theSeams[k], isReversedMoved ? aPC : aMoved, isReversedMoved ? aMoved : aPC, theFace,
                        BRep_Tool::Tolerance(theSeams[k]));
    ++aNbMade;
  }
  return aNbMade;
}
} // namespace

Standard_Boolean ShapeFix_Wire::FixSeams()
{
  myNbSeams = 0;
  const Standard_Integer aNb = myData->NbEdges();
  if (myFace.IsNull() || aNb < 2)
    return Standard_False;
  const TopoDS_Face           aFace = TopoDS::Face(myFace.Oriented(TopAbs_FORWARD));
  TopLoc_Location             aLoc;
  const Handle(Geom_Surface)& aSurf = BRep_Tool::Surface(aFace, aLoc);
  if (aSurf.IsNull())
    return Standard_False;
  Standard_Real aUPer = 0.0, aVPer = 0.0;
  ShapeAnalysis::ClosedPeriods(*aSurf, aUPer, aVPer);
  if (!(aUPer > 0.0) && !(aVPer > 0.0))
    return Standard_False;
  std::vector<gp_Vec2d> aMoves;
  for (int i = -1; i <= 1; ++i)
    for (int j = -1; j <= 1; ++j)
      if ((i != 0 || j != 0) && (i == 0 || aUPer > 0.0) && (j == 0 || aVPer > 0.0))
        aMoves.emplace_back(i * aUPer, j * aVPer);

  // The uses, and the edges used twice that carry one curve.
  // A degenerated edge without its curve yet (FixDegeneratedCurves gives it
  // one from the curves about it) is left out: the joint across it lies at
  // the pole.
  std::vector<SeamUse>     aUses(static_cast<std::size_t>(aNb));
  std::vector<char>        isLeftOut(static_cast<std::size_t>(aNb), 0);
  std::vector<TopoDS_Edge> aSeams;
  for (Standard_Integer i = 1; i <= aNb; ++i)
  {
    const TopoDS_Edge&         anEdge = myData->Edge(i);
    Standard_Real              aF = 0.0, aL = 0.0;
    const Handle(Geom2d_Curve) aPC = BRep_Tool::CurveOnSurface(anEdge, aFace, aF, aL);
    if (aPC.IsNull() && BRep_Tool::Degenerated(anEdge))
    {
      isLeftOut[static_cast<std::size_t>(i - 1)] = 1;
      continue;
    }
    if (aPC.IsNull())
      return Standard_False; // nothing to measure the joints by
    SeamUse& aUse = aUses[static_cast<std::size_t>(i - 1)];
    aUse.myStart  = aPC->Value(anEdge.Orientation() == TopAbs_REVERSED ? aL : aF);
    aUse.myEnd    = aPC->Value(anEdge.Orientation() == TopAbs_REVERSED ? aF : aL);
    aUse.myMiddle     = aPC->Value(0.5 * (aF + aL));
    aUse.myEdge       = anEdge;
    if (BRep_Tool::Degenerated(anEdge) || hasTwoCurves(anEdge, aFace))
    {
      aUse.myIsFixed = Standard_True;
      continue;
    }
    for (Standard_Integer j = 1; j < i; ++j)
    {
      const TopoDS_Edge& anOther = myData->Edge(j);
      if (!anOther.IsSame(anEdge) || anOther.Orientation() == anEdge.Orientation())
        continue;
      // The move applies to one use: its curve is then the moved one.
      for (const Standard_Integer k : {i, j})
      {
        SeamUse& aSeamUse     = aUses[static_cast<std::size_t>(k - 1)];
        aSeamUse.mySeam       = static_cast<Standard_Integer>(aSeams.size());
        aSeamUse.myIsReversed = myData->Edge(k).Orientation() == TopAbs_REVERSED;
      }
      aSeams.push_back(TopoDS::Edge(anEdge.Oriented(TopAbs_FORWARD)));
      break;
    }
  }
  if (aSeams.empty())
    return Standard_False;
  for (std::size_t i = isLeftOut.size(); i-- > 0;)
    if (isLeftOut[i])
      aUses.erase(aUses.begin() + static_cast<std::ptrdiff_t>(i));

  // A use that meets a pole of the surface may leave a gap along the pole:
  // a degenerated edge closes it later, and it counts for nothing here.
  // The pole is a collapsed side of the bounds, or a point within them
  // where the closed direction's line collapses (the apex of a cone).
  gp_Pnt         aPoles[4];
  const unsigned aSides    = collapsedSides(*aSurf, myPrecision, aPoles);
  const bool     isOneWay  = (aUPer > 0.0) != (aVPer > 0.0);
  const auto     sidesAt   = [&](const gp_Pnt2d& theUV) {
    unsigned     aMask = 0;
    const gp_Pnt aP    = aSurf->Value(theUV.X(), theUV.Y());
    for (int k = 0; k < 4; ++k)
      if ((aSides & (1u << k)) != 0 && aP.Distance(aPoles[k]) <= myPrecision)
        aMask |= 1u << k;
    if (aMask == 0 && isOneWay && isOnCollapsedLine(*aSurf, theUV, aUPer, aVPer, aP, myPrecision))
      aMask |= THE_INNER_POLE;
    return aMask;
  };
  if (aSides != 0 || isOneWay)
    for (SeamUse& aUse : aUses)
    {
      aUse.myStartSides = sidesAt(aUse.myStart);
      aUse.myEndSides   = sidesAt(aUse.myEnd);
    }

  // The base: no move (the one curve for both uses).  The moves of the
  // reversed use, then those of the forward one.
  std::vector<gp_Vec2d> aWithNone = aMoves;
  aWithNone.emplace_back(0.0, 0.0);
  const std::size_t aNone = aWithNone.size() - 1;

  // The choices that move something: each move of the reversed use, then
  // each of the forward one.
  std::vector<std::size_t> aCandidates;
  for (std::size_t m = 0; m < aMoves.size(); ++m)
    aCandidates.push_back(m);
  for (std::size_t m = 0; m < aMoves.size(); ++m)
    aCandidates.push_back(aWithNone.size() + m);
  std::vector<std::size_t> aChoice(aSeams.size(), aNone);
  const Standard_Real      aBase = jointGaps(aUses, aWithNone, aChoice, myClosedMode);

  // Every combination of moves when they are few, else one seam at a time.
  std::vector<std::size_t> aBest(aSeams.size(), aCandidates.front());
  Standard_Real            aBestGaps = Precision::Infinite();
  Standard_Real            aNbCombos = 1.0;
  for (std::size_t k = 0; k < aSeams.size(); ++k)
    aNbCombos *= static_cast<Standard_Real>(aCandidates.size());
  if (aNbCombos <= 4096.0)
  {
    std::vector<std::size_t> anAt(aSeams.size(), 0), aCur(aSeams.size(), aCandidates.front());
    for (;;)
    {
      const Standard_Real aGaps = jointGaps(aUses, aWithNone, aCur, myClosedMode);
      if (aGaps < aBestGaps)
      {
        aBestGaps = aGaps;
        aBest     = aCur;
      }
      std::size_t k = 0;
      for (; k < anAt.size(); ++k)
      {
        if (++anAt[k] < aCandidates.size())
        {
          aCur[k] = aCandidates[anAt[k]];
          break;
        }
        anAt[k] = 0;
        aCur[k] = aCandidates.front();
      }
      if (k == anAt.size())
        break;
    }
  }
  else
  {
    aBestGaps = jointGaps(aUses, aWithNone, aBest, myClosedMode);
    for (int aRound = 0; aRound < 3; ++aRound)
      for (std::size_t k = 0; k < aBest.size(); ++k)
      {
        std::vector<std::size_t> aCur = aBest;
        for (const std::size_t aCandidate : aCandidates)
        {
          aCur[k]                   = aCandidate;
          const Standard_Real aGaps = jointGaps(aUses, aWithNone, aCur, myClosedMode);
          if (aGaps < aBestGaps)
          {
            aBestGaps = aGaps;
            aBest     = aCur;
          }
        }
      }
  }
  const BRep_Builder aBuilder;
  if (!(aBestGaps < aBase - Precision::PConfusion()))
  {
    // The curves beside the seam may lie in other periods too (across a
    // pole, or made each on its own for a seam the file gave no curve):
    // walked round the wire, they move with it.
    myNbSeams = seamsByWalk(aUses, aSeams, aFace, *aSurf, aUPer, aVPer, myClosedMode, aBase);
    if (myNbSeams == 0)
      myNbSeams = seamsBetweenPoles(aUses, aSeams, aFace, *aSurf, aUPer, aVPer);
    return myNbSeams > 0;
  }

  // The first curve is the forward use's, the second the reversed one's.
  for (std::size_t k = 0; k < aSeams.size(); ++k)
  {
    Standard_Real              aF = 0.0, aL = 0.0;
    const Handle(Geom2d_Curve) aPC = BRep_Tool::CurveOnSurface(aSeams[k], aFace, aF, aL);
    const Standard_Boolean     isReversedMoved = aBest[k] < aWithNone.size();
    const Handle(Geom2d_Curve) aMoved =
      Handle(Geom2d_Curve)::DownCast(aPC->Translated(aWithNone[aBest[k] % aWithNone.size()]));
    aBuilder.UpdateEdge(aSeams[k], isReversedMoved ? aPC : aMoved, isReversedMoved ? aMoved : aPC, aFace,
                        BRep_Tool::Tolerance(aSeams[k]));
    ++myNbSeams;
  }
  return Standard_True;
}

namespace
{
// The segment a pole edge of the wire is to take on the face, as the wire
// runs the use: from the end of the use before it to the start of the use
// after it, or round the pole from there.
struct PoleChord
{
  Standard_Integer edge;
  gp_Pnt2d         from, to;
  bool             collapsed = false; // an edge of no length not marked degenerated
  bool             straight  = false; // such an edge along a side collapsed of a surface not closed there
  bool             point     = false; // its 3D curve one point (within the confusion precision)
};

// The wire's uses on the face, as the pole chords read them: the face's
// surface and its periods (0 where open), the fixer's precision and mode,
// and the part of the diagonal of the box of the curves' ends below which
// a segment runs along a line.
struct PoleLoop
{
  const ShapeExtend_WireData& data;
  TopoDS_Face                 face;
  Handle(Geom_Surface)        surface;
  Standard_Real               uPer, vPer, precision;
  bool                        isClosedMode;
  Standard_Real               flat = 0.0;

  Standard_Integer NbEdges() const { return data.NbEdges(); }
  const TopoDS_Edge& Edge(const Standard_Integer i) const { return data.Edge(i); }
  Standard_Integer Next(const Standard_Integer i) const { return i == NbEdges() ? 1 : i + 1; }
  Standard_Integer Prev(const Standard_Integer i) const { return i == 1 ? NbEdges() : i - 1; }
  // Where use i starts (theAtEnd false) or ends, as the wire runs it; false
  // without a curve.
  bool End(const Standard_Integer i, const bool theAtEnd, gp_Pnt2d& theP) const
  {
    return useEnd(data.Edge(i), face, theAtEnd, theP);
  }
  // A step between two points but for periods.
  gp_Vec2d Step(const gp_Pnt2d& theP, const gp_Pnt2d& theQ) const
  {
    const gp_Vec2d aStep(theP, theQ);
    return aStep - ShapeAnalysis::WholePeriods(aStep, uPer, vPer);
  }
};

// The pole edges of theLoop wanting a segment: degenerated edges without a
// parameter curve on the face (theChords) and edges of no length not
// marked degenerated (theCollapsed), each whose segment between its
// neighbours maps onto its vertex; in the open-wire mode neither the first
// edge nor the last.  Sets theLoop's flat part of the diagonal; false
// where there is none of them, or no curve end.
bool findPoleEdges(PoleLoop& theLoop, std::vector<PoleChord>& theChords, std::vector<PoleChord>& theCollapsed)
{
  const Standard_Integer aNb = theLoop.NbEdges();
  Bnd_Box2d              aBox;
  for (Standard_Integer i = 1; i <= aNb; ++i)
  {
    gp_Pnt2d aP;
    for (const bool isAtEnd : {false, true})
      if (theLoop.End(i, isAtEnd, aP))
        aBox.Add(aP);
    const TopoDS_Edge& anEdge = theLoop.Edge(i);
    Standard_Real      aF = 0.0, aL = 0.0;
    const bool         isCollapsed = isCollapsedEdge(anEdge, theLoop.face, theLoop.precision);
    if (!isCollapsed
        && (!BRep_Tool::Degenerated(anEdge) || !BRep_Tool::CurveOnSurface(anEdge, theLoop.face, aF, aL).IsNull()))
      continue;
    if (!theLoop.isClosedMode && (i == 1 || i == aNb))
      continue;
    PoleChord aChord{i, gp_Pnt2d(), gp_Pnt2d(), isCollapsed};
    if (!theLoop.End(theLoop.Prev(i), true, aChord.from) || !theLoop.End(theLoop.Next(i), false, aChord.to)
        || !isChordOnVertex(*theLoop.surface, startOf(anEdge), aChord.from, aChord.to, theLoop.precision))
      continue;
    aChord.point = isCollapsed && isPointCurve(anEdge);
    (isCollapsed ? theCollapsed : theChords).push_back(aChord);
  }
  if ((theChords.empty() && theCollapsed.empty()) || aBox.IsVoid())
    return false;
  Standard_Real aBU0, aBV0, aBU1, aBV1;
  aBox.Get(aBU0, aBV0, aBU1, aBV1);
  theLoop.flat = std::max(1.0e-4 * std::hypot(aBU1 - aBU0, aBV1 - aBV0), Precision::PConfusion());
  return true;
}

// theC run round its pole the way the loop runs (the face on its left),
// where its neighbours tell the side and the segment still maps onto the
// edge's vertex; false, theC as it was, elsewhere.
bool senseChord(const PoleLoop& theLoop, PoleChord& theC)
{
  const Standard_Integer i = theC.edge;
  gp_Pnt2d               aSensed;
  if (!sensedPoleChord(theLoop.face, theLoop.uPer, theLoop.vPer, theLoop.flat, theLoop.Edge(theLoop.Prev(i)),
                       theLoop.Edge(theLoop.Next(i)), theC.from, theC.to, aSensed)
      || !isChordOnVertex(*theLoop.surface, startOf(theLoop.Edge(i)), theC.from, aSensed, theLoop.precision))
    return false;
  theC.to = aSensed;
  return true;
}

// An edge of no length is one only at a pole it runs round.  Its parameter
// curve is kept where it runs along the pole from the end of the use
// before it to the start of the one after it, but for periods (as a file
// may give it); a projection of its point tells nothing.
bool isCurveKept(const PoleLoop& theLoop, const PoleChord& theC)
{
  gp_Pnt2d aStart, aStop;
  return theLoop.End(theC.edge, false, aStart) && theLoop.End(theC.edge, true, aStop)
         && aStart.Distance(aStop) > theLoop.flat && theLoop.Step(theC.from, aStart).Magnitude() <= theLoop.flat
         && theLoop.Step(aStop, theC.to).Magnitude() <= theLoop.flat;
}

// Whether the loop as given goes round the surface: its curves and the
// chords of its joints, each by the whole periods that make it shortest.
bool isRoundAsGiven(const PoleLoop& theLoop)
{
  gp_Vec2d aRun(0.0, 0.0);
  gp_Pnt2d aFirst, aLast;
  bool     hasLast = false;
  for (Standard_Integer i = 1; i <= theLoop.NbEdges(); ++i)
  {
    gp_Pnt2d aStart, aStop;
    if (!theLoop.End(i, false, aStart) || !theLoop.End(i, true, aStop))
      continue;
    if (hasLast)
      aRun += theLoop.Step(aLast, aStart);
    else
      aFirst = aStart;
    aRun += gp_Vec2d(aStart, aStop);
    aLast   = aStop;
    hasLast = true;
  }
  aRun += theLoop.Step(aLast, aFirst);
  return hasLast && ShapeAnalysis::WholePeriods(aRun, theLoop.uPer, theLoop.vPer).SquareMagnitude() > 0.0;
}

// Whether the kept curve of theC runs round the pole the way theSensed
// does; at a pole on a bound of the surface's range it may run either way
// (the loop's turn about the pole tells the face fixer which pole edge to
// run the other way round).
bool isKeptTheWay(const PoleLoop& theLoop, const PoleChord& theC, const PoleChord& theSensed)
{
  Standard_Real aSU0 = 0.0, aSU1 = 0.0, aSV0 = 0.0, aSV1 = 0.0;
  theLoop.surface->Bounds(aSU0, aSU1, aSV0, aSV1);
  const bool isAlongU =
    std::abs(theSensed.to.X() - theSensed.from.X()) >= std::abs(theSensed.to.Y() - theSensed.from.Y());
  const Standard_Real anAt = isAlongU ? theSensed.from.Y() : theSensed.from.X();
  const Standard_Real aLow = isAlongU ? aSV0 : aSU0, aHigh = isAlongU ? aSV1 : aSU1;
  if (!(anAt - aLow > Precision::PConfusion() && aHigh - anAt > Precision::PConfusion()))
    return true;
  gp_Pnt2d aStart, aStop;
  return theLoop.End(theC.edge, false, aStart) && theLoop.End(theC.edge, true, aStop)
         && gp_Vec2d(aStart, aStop).Dot(gp_Vec2d(theSensed.from, theSensed.to)) > 0.0;
}

// Whether theC runs along a direction in which the surface is not closed
// (a collapsed side of a patch), where its run is the straight one
// between its neighbours.
bool isAlongOpen(const PoleLoop& theLoop, const PoleChord& theC)
{
  const gp_Vec2d aRun(theC.from, theC.to);
  return std::abs(aRun.Y()) <= theLoop.flat ? theLoop.uPer == 0.0
                                            : (std::abs(aRun.X()) <= theLoop.flat && theLoop.vPer == 0.0);
}

// The edges of no length of theCollapsed that take a segment, added to
// theChords, all then in the wire's order.  In the closed-wire mode one
// whose side its neighbours tell takes the chord round the pole the loop's
// way, unless its curve is kept: a kept curve runs round the pole either
// way, as the file gives it, but at a pole inside the surface's range
// where the loop as given goes round the surface, one run the other way
// than its neighbours tell (as a projection may give it) takes the chord
// of the loop's way.  One whose 3D curve is a point, along a collapsed
// side of a surface not closed there, takes the straight segment.
void addCollapsedChords(const PoleLoop& theLoop, const std::vector<PoleChord>& theCollapsed,
                        std::vector<PoleChord>& theChords)
{
  const bool isRound = theLoop.isClosedMode && !theCollapsed.empty() && isRoundAsGiven(theLoop);
  for (const PoleChord& aC : theCollapsed)
  {
    PoleChord  aSensed = aC;
    const bool isKept  = isCurveKept(theLoop, aC);
    if (theLoop.isClosedMode && senseChord(theLoop, aSensed)
        && (!isKept || (isRound && !isKeptTheWay(theLoop, aC, aSensed))))
      theChords.push_back(aSensed);
    else if (!isKept && aC.point && isAlongOpen(theLoop, aC) && aC.from.Distance(aC.to) > Precision::PConfusion())
    {
      theChords.push_back(aC);
      theChords.back().straight = true;
    }
  }
  std::sort(theChords.begin(), theChords.end(),
            [](const PoleChord& theA, const PoleChord& theB) { return theA.edge < theB.edge; });
}

// Whether the segments of theChords (in the wire's order) run round their
// poles: on a closed surface, in the closed-wire mode, where every
// degenerated edge's side is told by its neighbours (its segment then
// runs round the pole the loop's way) and the loop with those segments
// comes back to its start, each joint by the whole periods that make it
// shortest.
bool senseChords(const PoleLoop& theLoop, std::vector<PoleChord>& theChords)
{
  bool isSensed = theLoop.isClosedMode && (theLoop.uPer > 0.0 || theLoop.vPer > 0.0);
  for (std::size_t k = 0; k < theChords.size() && isSensed; ++k)
    if (!theChords[k].collapsed)
      isSensed = senseChord(theLoop, theChords[k]);
  if (!isSensed)
    return false;
  const Standard_Integer aNb = theLoop.NbEdges();
  std::vector<char>      isChord(static_cast<std::size_t>(aNb) + 1, 0);
  for (const PoleChord& aC : theChords)
    isChord[static_cast<std::size_t>(aC.edge)] = 1;
  gp_Vec2d    aRound(0.0, 0.0);
  std::size_t k = 0;
  for (Standard_Integer i = 1; i <= aNb; ++i)
  {
    gp_Pnt2d aStart, aStop, aNextStart;
    if (isChord[static_cast<std::size_t>(i)])
    {
      aStart = theChords[k].from;
      aStop  = theChords[k].to;
      ++k;
    }
    else if (!theLoop.End(i, false, aStart) || !theLoop.End(i, true, aStop))
      return false;
    const Standard_Integer j = theLoop.Next(i);
    if (isChord[static_cast<std::size_t>(j)])
      aNextStart = aStop; // the segment starts where this use ends
    else if (!theLoop.End(j, false, aNextStart))
      return false;
    aRound += gp_Vec2d(aStart, aStop) + theLoop.Step(aStop, aNextStart);
  }
  return ShapeAnalysis::WholePeriods(aRound, theLoop.uPer, theLoop.vPer).SquareMagnitude() == 0.0;
}

// theC's edge given its segment on the face, round the pole where
// theIsSensed, else straight between its neighbours; false where it takes
// none (an edge of no length not run round its pole but along a collapsed
// side, or whose segment has no length).  A degenerated edge whose
// neighbours meet gets a segment of no length there, along the direction
// in which the surface collapses.  An edge of no length stays the one
// edge its faces share, with its 3D curve: it is given the chord on this
// face over its own range.
bool putPoleChord(const PoleLoop& theLoop, PoleChord& theC, const bool theIsSensed)
{
  const TopoDS_Edge& anEdge = theLoop.Edge(theC.edge);
  if (theC.collapsed && !theIsSensed && !theC.straight)
    return false;
  if (!theIsSensed)
    theLoop.End(theLoop.Next(theC.edge), false, theC.to);
  const bool isPoint = !(theC.from.Distance(theC.to) > Precision::PConfusion());
  if (isPoint && theC.collapsed)
    return false;
  if (theC.collapsed)
  {
    const bool isBack = anEdge.Orientation() == TopAbs_REVERSED;
    putChordOfNoLength(anEdge, theLoop.face, isBack ? theC.to : theC.from, isBack ? theC.from : theC.to);
    return true;
  }
  if (isPoint)
  {
    gp_Pnt aP;
    gp_Vec aDU, aDV;
    theLoop.surface->D1(theC.from.X(), theC.from.Y(), aP, aDU, aDV);
    const bool isAlongU = aDU.SquareMagnitude() <= aDV.SquareMagnitude();
    theC.to             = theC.from.Translated(isAlongU ? gp_Vec2d(1.0, 0.0) : gp_Vec2d(0.0, 1.0));
  }
  const TopoDS_Vertex aV         = startOf(anEdge);
  const bool          isReversed = anEdge.Orientation() == TopAbs_REVERSED && !isPoint;
  putChord(anEdge, theLoop.face, isReversed ? theC.to : theC.from, isReversed ? theC.from : theC.to,
           std::max({BRep_Tool::Tolerance(anEdge), BRep_Tool::Tolerance(aV), theLoop.precision}));
  if (isPoint)
    BRep_Builder().Range(TopoDS::Edge(anEdge.Oriented(TopAbs_FORWARD)), 0.0, 0.0);
  return true;
}
} // namespace

Standard_Boolean ShapeFix_Wire::FixDegeneratedCurves()
{
  myNbDegenerated = 0;
  if (myFace.IsNull() || myData->NbEdges() < 2)
    return Standard_False;
  TopoDS_Face          aFace;
  Handle(Geom_Surface) aS;
  Standard_Real        aUPer = 0.0, aVPer = 0.0;
  if (!faceSurface(aFace, aS, aUPer, aVPer))
    return Standard_False;
  PoleLoop               aLoop{*myData, aFace, aS, aUPer, aVPer, myPrecision, myClosedMode != Standard_False};
  std::vector<PoleChord> aChords, aCollapsed;
  if (!findPoleEdges(aLoop, aChords, aCollapsed))
    return Standard_False;
  addCollapsedChords(aLoop, aCollapsed, aChords);
  if (aChords.empty())
    return Standard_False;
  const bool isSensed = senseChords(aLoop, aChords);
  for (PoleChord& aC : aChords)
    if (putPoleChord(aLoop, aC, isSensed))
      ++myNbDegenerated;
  return myNbDegenerated > 0;
}

Standard_Boolean ShapeFix_Wire::Perform()
{
  const Standard_Boolean aReordered = FixReorder();
  const Standard_Boolean aConnected = FixConnected(-1.0);
  return aReordered || aConnected;
}

namespace
{
// The point of theS nearest theP about theUV: Gauss-Newton steps on
// |S(u, v) - P|^2, each halved until the distance drops, within the bounds
// of a direction that is not periodic.
gp_Pnt2d footOn(const Geom_Surface& theS, const gp_Pnt& theP, const gp_Pnt2d& theUV)
{
  Standard_Real aU0, aU1, aV0, aV1;
  theS.Bounds(aU0, aU1, aV0, aV1);
  const bool isUP = theS.IsUPeriodic(), isVP = theS.IsVPeriodic();
  const auto clampU = [&](const double u) { return isUP ? u : std::min(std::max(u, aU0), aU1); };
  const auto clampV = [&](const double v) { return isVP ? v : std::min(std::max(v, aV0), aV1); };
  double u = theUV.X(), v = theUV.Y();
  double aDist = theP.SquareDistance(theS.Value(u, v));
  for (int anIter = 0; anIter < 20 && aDist > 0.0; ++anIter)
  {
    gp_Pnt aS;
    gp_Vec aDU, aDV;
    theS.D1(u, v, aS, aDU, aDV);
    const gp_Vec aR(aS, theP);
    const double a = aDU.Dot(aDU), b = aDU.Dot(aDV), c = aDV.Dot(aDV);
    const double r1 = aDU.Dot(aR), r2 = aDV.Dot(aR);
    const double aDet = a * c - b * b;
    double       du = 0.0, dv = 0.0;
    if (aDet > 1.0e-12 * (a * c) && aDet > 0.0)
    {
      du = (c * r1 - b * r2) / aDet;
      dv = (a * r2 - b * r1) / aDet;
    }
    else if (a >= c && a > 0.0)
      du = r1 / a; // along the one direction that moves the point
    else if (c > 0.0)
      dv = r2 / c;
    else
      break;
    bool isBetter = false;
    for (int aHalf = 0; aHalf < 12 && !isBetter; ++aHalf, du *= 0.5, dv *= 0.5)
    {
      const double un = clampU(u + du), vn = clampV(v + dv);
      const double aNew = theP.SquareDistance(theS.Value(un, vn));
      if (aNew < aDist)
      {
        isBetter = true;
        const bool isStill = std::abs(un - u) + std::abs(vn - v) <= 1.0e-15 * (1.0 + std::abs(u) + std::abs(v));
        u = un, v = vn, aDist = aNew;
        if (isStill)
          return gp_Pnt2d(u, v);
      }
    }
    if (!isBetter)
      break;
  }
  return gp_Pnt2d(u, v);
}

} // namespace

Standard_Boolean ShapeFix_Wire::FixGaps2d()
{
  myNbGaps2d      = 0;
  myNbDegenerated = 0;
  myNbOpen2d      = 0;
  myBent.clear();
  const Standard_Integer aNb = myData->NbEdges();
  if (myFace.IsNull() || aNb < 1)
    return Standard_False;
  TopoDS_Face          aFace;
  Handle(Geom_Surface) aS;
  Standard_Real        aUPer = 0.0, aVPer = 0.0;
  if (!faceSurface(aFace, aS, aUPer, aVPer))
    return Standard_False;
  TopLoc_Location aFaceLoc;
  const BRep_Builder aB;

  // Where each use starts and ends as the wire runs it.
  const auto anEndOf = [&](const TopoDS_Edge& theUse, const bool theAtEnd, gp_Pnt2d& thePoint) {
    return useEnd(theUse, aFace, theAtEnd, thePoint);
  };
  // What a joint may leave open: as the shape check allows it.
  Bnd_Box2d aBox;
  for (Standard_Integer i = 1; i <= aNb; ++i)
  {
    gp_Pnt2d aP;
    if (anEndOf(myData->Edge(i), false, aP))
      aBox.Add(aP);
    if (anEndOf(myData->Edge(i), true, aP))
      aBox.Add(aP);
  }
  if (aBox.IsVoid())
    return Standard_False;
  Standard_Real aBU0, aBV0, aBU1, aBV1;
  aBox.Get(aBU0, aBV0, aBU1, aBV1);
  // The resolution is asked only of a chord past the diagonal's part (the
  // surface's speeds are sampled for it).
  const double anOpenDiag = 1.0e-4 * std::hypot(aBU1 - aBU0, aBV1 - aBV0);
  double       anOpenRes  = -1.0;
  const auto   isOpen     = [&](const double theGap) {
    if (!(theGap > anOpenDiag))
      return false;
    if (anOpenRes < 0.0)
    {
      const GeomAdaptor_Surface anAdaptor(aS);
      const double aRes = std::max(anAdaptor.UResolution(myPrecision), anAdaptor.VResolution(myPrecision));
      anOpenRes         = std::isfinite(aRes) ? aRes : 0.0;
    }
    return theGap > anOpenRes;
  };

  // A curve bent at one end, as the wire runs the use: the edge's own
  // parameter curve, or its 3D curve projected again with both ends then
  // bent onto the ends wanted, whichever keeps nearer the 3D curve.
  const auto bend = [&](const TopoDS_Edge& theUse, const bool theAtEnd, const gp_Pnt2d& theTo) {
    if (BRep_Tool::IsClosed(theUse, aFace))
      return false;
    Standard_Real              aF = 0.0, aL = 0.0;
    const Handle(Geom2d_Curve) aPC = BRep_Tool::CurveOnSurface(theUse, aFace, aF, aL);
    if (aPC.IsNull())
      return false;
    const bool     isAtL = (theUse.Orientation() == TopAbs_REVERSED) != theAtEnd;
    const gp_Pnt2d aToF  = isAtL ? aPC->Value(aF) : theTo;
    const gp_Pnt2d aToL  = isAtL ? theTo : aPC->Value(aL);
    Handle(Geom2d_Curve) aNew = ShapeFix_CurveBend::Bent(aPC, aF, aL, gp_Vec2d(aPC->Value(aF), aToF), gp_Vec2d(aPC->Value(aL), aToL));
    Standard_Real        aNewF = aF, aNewL = aL;
    Standard_Real        aC3F = 0.0, aC3L = 0.0;
    const Handle(Geom_Curve) aC3 = BRep_Tool::Curve(theUse, aC3F, aC3L);
    double aDev = aNew.IsNull() || aC3.IsNull() ? Precision::Infinite()
                                               : deviation(*aC3, aC3F, aC3L, *aS, *aNew, aF, aL);
    if (!aC3.IsNull() && aDev > std::max(BRep_Tool::Tolerance(theUse), myPrecision))
    {
      Standard_Real              aProjDev = 0.0;
      const Handle(Geom2d_Curve) aProj =
        ShapeConstruct_ProjectCurveOnSurface::Perform(aC3, aC3F, aC3L, aS, myPrecision, aProjDev);
      if (!aProj.IsNull())
      {
        // In the period of the ends wanted.
        const gp_Pnt2d aP0 = aProj->Value(aC3F);
        const gp_Vec2d aPer = ShapeAnalysis::WholePeriods(gp_Vec2d(aP0, aToF), aUPer, aVPer);
        const Handle(Geom2d_Curve) aMoved =
          ShapeFix_CurveBend::Bent(aProj, aC3F, aC3L, gp_Vec2d(aP0.Translated(aPer), aToF),
               gp_Vec2d(aProj->Value(aC3L).Translated(aPer), aToL));
        const double aMovedDev =
          aMoved.IsNull() ? Precision::Infinite() : deviation(*aC3, aC3F, aC3L, *aS, *aMoved, aC3F, aC3L);
        if (aMovedDev < aDev)
        {
          aDev  = aMovedDev;
          aNew  = aMoved;
          aNewF = aC3F;
          aNewL = aC3L;
        }
      }
    }
    // Never further from the 3D curve than the maximal tolerance.
    if (aNew.IsNull() || (!aC3.IsNull() && !(aDev <= myMaxTolerance)))
      return false;
    const TopoDS_Edge anEdge = TopoDS::Edge(theUse.Oriented(TopAbs_FORWARD));
    aB.UpdateEdge(anEdge, aNew, aFace, BRep_Tool::Tolerance(anEdge));
    aB.Range(anEdge, aFace, aNewF, aNewL);
    myBent.push_back(anEdge);
    return true;
  };

  // The 3D curve of an edge ended at its vertex theAt; its parameter
  // curves on the other surfaces follow it there, each bent onto the
  // vertex's foot on its surface (else they would keep to where the curve
  // ended before, and the edge's tolerance would grow by the move).
  ShapeFix_Edge aFixEdge;
  const Handle(Geom_Surface)& aFaceSurface = BRep_Tool::Surface(aFace, aFaceLoc);
  const auto    bend3d = [&](const TopoDS_Edge& theUse, const TopoDS_Vertex& theAt) {
    if (!aFixEdge.FixCurve3dEnds(theUse, myPrecision, myMaxTolerance, theAt))
      return;
    const TopoDS_Edge anEdge = TopoDS::Edge(theUse.Oriented(TopAbs_FORWARD));
    myBent.push_back(anEdge);
    TopoDS_Vertex aV1, aV2;
    TopExp::Vertices(anEdge, aV1, aV2);
    const bool isAtFirst = theAt.IsSame(aV1), isAtLast = theAt.IsSame(aV2);
    const gp_Pnt aP = BRep_Tool::Pnt(theAt);
    BRep_TEdge* aTE = BRep_Tool::TShapeOf<BRep_TEdge>(anEdge, TopAbs_EDGE, "ShapeFix_Wire");
    for (BRep_TEdge::CurveOnSurface& aCS : aTE->ChangeCurvesOnSurface())
    {
      if (aCS.Surface.IsNull() || aCS.Surface == aFaceSurface)
        continue;
      const gp_Pnt aLocal = aP.Transformed((anEdge.Location() * aCS.Location).Transformation().Inverted());
      for (Handle(Geom2d_Curve)* aPC : {&aCS.PCurve, &aCS.PCurve2})
      {
        if (aPC->IsNull())
          continue;
        gp_Vec2d aMoves[2];
        bool     isMoved = false;
        for (int k = 0; k < 2; ++k)
        {
          if (!(k == 0 ? isAtFirst : isAtLast))
            continue;
          const gp_Pnt2d aUV   = (*aPC)->Value(k == 0 ? aCS.First : aCS.Last);
          const gp_Pnt2d aFoot = footOn(*aCS.Surface, aLocal, aUV);
          if (aLocal.Distance(aCS.Surface->Value(aFoot.X(), aFoot.Y())) > myMaxTolerance)
            continue;
          aMoves[k] = gp_Vec2d(aUV, aFoot);
          isMoved   = isMoved || aMoves[k].Magnitude() > 0.0;
        }
        if (!isMoved)
          continue;
        const Handle(Geom2d_Curve) aNew = ShapeFix_CurveBend::Bent(*aPC, aCS.First, aCS.Last, aMoves[0], aMoves[1]);
        if (!aNew.IsNull())
          *aPC = aNew;
      }
    }
  };

  std::vector<TopoDS_Edge> anEdges;
  for (Standard_Integer i = 1; i <= aNb; ++i)
    anEdges.push_back(myData->Edge(i));
  // How far the closed wire runs in the closed directions: the moves of its
  // curves and of the chords of its joints (each by the whole periods that
  // make it shortest), measured once, when a pole's chord needs it.
  bool     isTravelled = false;
  gp_Vec2d aTravel(0.0, 0.0);
  const auto travel = [&]() {
    if (isTravelled)
      return aTravel;
    isTravelled = true;
    for (std::size_t k = 0; k < anEdges.size(); ++k)
    {
      gp_Pnt2d aFrom, aTo, aNextFrom;
      if (!anEndOf(anEdges[k], false, aFrom) || !anEndOf(anEdges[k], true, aTo)
          || !anEndOf(anEdges[(k + 1) % anEdges.size()], false, aNextFrom))
        return aTravel = gp_Vec2d(0.0, 0.0);
      const gp_Vec2d aChord(aTo, aNextFrom);
      aTravel += gp_Vec2d(aFrom, aTo) + (aChord - ShapeAnalysis::WholePeriods(aChord, aUPer, aVPer));
    }
    return aTravel;
  };
  const auto isOnVertex = [&](const TopoDS_Vertex& theV, const gp_Pnt2d& theFrom, const gp_Pnt2d& theTo) {
    return isChordOnVertex(*aS, theV, theFrom, theTo, myPrecision);
  };
  // A chord along a pole as the curves give it, of a period at most.
  const auto isPoleChordAsIs = [&](const TopoDS_Vertex& theV, const gp_Pnt2d& theFrom, const gp_Pnt2d& theTo) {
    const auto isWithin = [&](const double theStep, const double thePeriod) {
      return std::abs(theStep) <= thePeriod * (1.0 + 1.0e-9) + anOpenDiag;
    };
    return (aUPer > 0.0 || aVPer > 0.0) && isWithin(theTo.X() - theFrom.X(), aUPer)
           && isWithin(theTo.Y() - theFrom.Y(), aVPer) && isOnVertex(theV, theFrom, theTo);
  };
  const auto sensedChord = [&](const TopoDS_Edge& thePrev, const TopoDS_Edge& theNext, const gp_Pnt2d& theFrom,
                               const gp_Pnt2d& theTo, gp_Pnt2d& theSensed) {
    return sensedPoleChord(aFace, aUPer, aVPer, std::max(anOpenDiag, Precision::PConfusion()), thePrev, theNext,
                           theFrom, theTo, theSensed);
  };
  // Whether the wire holds together as its curves are given: every joint
  // closed as it is, but for chords along a pole.  The file then tells
  // which way round a pole each chord runs: as it is, even half a period
  // or a whole one (a face round the whole pole).
  bool isWholeAsIs = myClosedMode;
  for (std::size_t i = 0; i < anEdges.size() && isWholeAsIs; ++i)
  {
    const TopoDS_Edge&  aPrev = anEdges[(i + anEdges.size() - 1) % anEdges.size()];
    const TopoDS_Vertex aV    = endOf(aPrev);
    gp_Pnt2d            anEnd, aStart;
    if (aV.IsNull() || !aV.IsSame(startOf(anEdges[i])) || !anEndOf(aPrev, true, anEnd)
        || !anEndOf(anEdges[i], false, aStart))
      isWholeAsIs = false;
    else if (isOpen(anEnd.Distance(aStart)))
      isWholeAsIs = isPoleChordAsIs(aV, anEnd, aStart);
  }
  // Whether the loop's sense chooses its pole chords: a closed wire whose
  // joints open along poles each have a side told by their neighbours, and
  // whose curves with those chords come back to their start (a loop of
  // meridians, whose curves alone tell no way round the pole).  A wire
  // that would go round the surface so keeps the chords that close it
  // (a loop given clockwise is turned afterwards).
  bool isSensed = myClosedMode;
  {
    gp_Vec2d aRound(0.0, 0.0);
    int      aNbPoles = 0;
    for (std::size_t i = 0; i < anEdges.size() && isSensed; ++i)
    {
      const TopoDS_Edge&  aPrev = anEdges[(i + anEdges.size() - 1) % anEdges.size()];
      const TopoDS_Vertex aV    = endOf(aPrev);
      gp_Pnt2d            aFrom, anEnd, aStart0;
      if (aV.IsNull() || !aV.IsSame(startOf(anEdges[i])) || !anEndOf(aPrev, false, aFrom)
          || !anEndOf(aPrev, true, anEnd) || !anEndOf(anEdges[i], false, aStart0))
      {
        isSensed = false;
        break;
      }
      aRound += gp_Vec2d(aFrom, anEnd);
      const gp_Vec2d aStep(anEnd, aStart0);
      const gp_Pnt2d aStart = aStart0.Translated(-ShapeAnalysis::WholePeriods(aStep, aUPer, aVPer));
      gp_Pnt2d       aSensed;
      if (isOpen(anEnd.Distance(aStart)) && isOnVertex(aV, anEnd, aStart))
      {
        isSensed = sensedChord(aPrev, anEdges[i], anEnd, aStart, aSensed) && isOnVertex(aV, anEnd, aSensed);
        aRound += gp_Vec2d(anEnd, aSensed);
        ++aNbPoles;
      }
      else
        aRound += aStep - ShapeAnalysis::WholePeriods(aStep, aUPer, aVPer);
    }
    isSensed = isSensed && aNbPoles > 0 && ShapeAnalysis::WholePeriods(aRound, aUPer, aVPer).SquareMagnitude() == 0.0;
  }
  bool isAdded = false;
  for (std::size_t i = myClosedMode ? 0 : 1; i < anEdges.size(); ++i)
  {
    const TopoDS_Edge   aPrev = anEdges[(i + anEdges.size() - 1) % anEdges.size()];
    const TopoDS_Edge   aNext = anEdges[i];
    const TopoDS_Vertex aV    = endOf(aPrev);
    if (aV.IsNull() || !aV.IsSame(startOf(aNext)))
      continue;
    gp_Pnt2d anEnd, aStart0;
    if (!anEndOf(aPrev, true, anEnd) || !anEndOf(aNext, false, aStart0))
      continue;
    const bool     isAsIs = isWholeAsIs && isOpen(anEnd.Distance(aStart0));
    const gp_Vec2d aShift =
      isAsIs ? gp_Vec2d(0.0, 0.0) : ShapeAnalysis::WholePeriods(gp_Vec2d(aStart0, anEnd), aUPer, aVPer);
    const gp_Pnt2d aStart = aStart0.Translated(aShift);
    const double   aGap   = anEnd.Distance(aStart);
    if (!isOpen(aGap))
      continue;
    gp_Pnt       aPV  = BRep_Tool::Pnt(aV);
    const double aTolV = std::max(BRep_Tool::Tolerance(aV), myPrecision);

    // A chord onto the vertex: a degenerated edge along it, run round the
    // pole the way the loop runs where its neighbours tell it.
    const auto addChord = [&](gp_Pnt2d theTo) {
      gp_Pnt2d aSensed;
      if (isSensed && sensedChord(aPrev, aNext, anEnd, theTo, aSensed) && isOnVertex(aV, anEnd, aSensed))
      {
        if (isTravelled)
          aTravel += gp_Vec2d(theTo, aSensed);
        theTo = aSensed;
      }
      anEdges.insert(anEdges.begin() + static_cast<std::ptrdiff_t>(i), degeneratedChord(aFace, anEnd, theTo, aV, aTolV));
      ++i;
      isAdded = true;
      ++myNbDegenerated;
      ++myNbGaps2d;
    };
    if (isAsIs)
    {
      addChord(aStart);
      continue;
    }
    if (isOnVertex(aV, anEnd, aStart))
    {
      // The chord moved by whole periods may map onto the vertex too: of
      // those, the one that brings the closed wire back to its start (the
      // shortest may take it round the surface, past half a period: a face
      // wider than that at its pole).
      gp_Pnt2d aTo = aStart;
      // A chord of half a period either way is the file's to tell: the
      // shortest as measured stays.
      const auto isHalf = [](const double theD, const double thePeriod) {
        return thePeriod > 0.0 && std::abs(theD) >= 0.5 * thePeriod * (1.0 - 1.0e-9);
      };
      if (myClosedMode && (aUPer > 0.0 || aVPer > 0.0) && !isHalf(aStart.X() - anEnd.X(), aUPer)
          && !isHalf(aStart.Y() - anEnd.Y(), aVPer))
      {
        const gp_Vec2d aRound = ShapeAnalysis::WholePeriods(travel(), aUPer, aVPer);
        if (aRound.SquareMagnitude() > 0.0 && isOnVertex(aV, anEnd, aStart.Translated(-aRound)))
        {
          aTo.Translate(-aRound);
          aTravel -= aRound;
        }
      }
      addChord(aTo);
      continue;
    }

    // Elsewhere both curves meet at the vertex's foot; a seam keeps its
    // curve and the other goes to its end.
    const bool isPrevSeam = BRep_Tool::IsClosed(aPrev, aFace), isNextSeam = BRep_Tool::IsClosed(aNext, aFace);
    if (isPrevSeam && isNextSeam)
      continue;
    gp_Pnt2d aFoot;
    if (isPrevSeam)
      aFoot = anEnd;
    else if (isNextSeam)
      aFoot = aStart;
    else
    {
      const gp_Pnt2d aFromEnd   = footOn(*aS, aPV, anEnd);
      const gp_Pnt2d aFromStart = footOn(*aS, aPV, aStart);
      aFoot = aPV.SquareDistance(aS->Value(aFromEnd.X(), aFromEnd.Y()))
                  <= aPV.SquareDistance(aS->Value(aFromStart.X(), aFromStart.Y()))
                ? aFromEnd
                : aFromStart;
      // A curve that ends at the foot but for the rounding of its search
      // is kept (a line stays a line), the other one bent onto its end.
      if (aFoot.Distance(aStart) <= Precision::PConfusion())
        aFoot = aStart;
      else if (aFoot.Distance(anEnd) <= Precision::PConfusion())
        aFoot = anEnd;
    }
    if (aPV.Distance(aS->Value(aFoot.X(), aFoot.Y())) > myMaxTolerance)
      continue;
    // The 3D curves first end at the vertex, so that the parameter curves
    // bent onto its foot keep near them.
    bend3d(aPrev, aV);
    bend3d(aNext, aV);
    // A curve that cannot be bent (a circle) and still ends off the vertex,
    // beside one that can: the vertex goes to that curve's end (its
    // tolerance growing by the move, so that it still covers what it
    // covered) and the other curve there.
    {
      const auto endAt = [&](const TopoDS_Edge& theUse, const bool theAtEnd, gp_Pnt& theP) {
        Standard_Real            aF = 0.0, aL = 0.0;
        const Handle(Geom_Curve) aC = BRep_Tool::Curve(theUse, aF, aL);
        if (aC.IsNull())
          return -1; // no curve: nothing to follow
        theP = aC->Value((theUse.Orientation() == TopAbs_REVERSED) == theAtEnd ? aF : aL);
        return ShapeFix_CurveBend::IsBendable(aC) ? 1 : 0;
      };
      gp_Pnt    aPrevEnd, aNextStart;
      const int aPrevKind = endAt(aPrev, true, aPrevEnd), aNextKind = endAt(aNext, false, aNextStart);
      const bool isPrevStiff = aPrevKind == 0 && aPrevEnd.Distance(aPV) > myPrecision;
      const bool isNextStiff = aNextKind == 0 && aNextStart.Distance(aPV) > myPrecision;
      if (isPrevStiff != isNextStiff && !isPrevSeam && !isNextSeam)
      {
        const gp_Pnt aTo   = isPrevStiff ? aPrevEnd : aNextStart;
        const double aMove = aTo.Distance(aPV);
        if (aMove <= myMaxTolerance)
        {
          aB.UpdateVertex(aV, aTo, BRep_Tool::Tolerance(aV) + aMove);
          aPV = aTo;
          bend3d(isPrevStiff ? aNext : aPrev, aV);
          const gp_Pnt2d aFrom = isPrevStiff ? anEnd : aStart;
          aFoot = footOn(*aS, aPV, aFrom);
        }
      }
    }
    bool isDone = true;
    if (!isPrevSeam && aFoot.Distance(anEnd) > 0.0)
      isDone = bend(aPrev, true, aFoot) && isDone;
    if (isDone && !isNextSeam && aFoot.Distance(aStart) > 0.0)
      isDone = bend(aNext, false, aFoot.Translated(-aShift));
    if (!isDone)
      continue;
    const double aDist = aPV.Distance(aS->Value(aFoot.X(), aFoot.Y()));
    if (aDist > BRep_Tool::Tolerance(aV))
      aB.UpdateVertex(aV, aDist * (1.0 + 1.0e-9));
    ++myNbGaps2d;
  }
  if (isAdded)
  {
    myData->Clear();
    for (const TopoDS_Edge& anEdge : anEdges)
      myData->Add(anEdge);
  }
  // The joints left open.
  for (std::size_t i = myClosedMode ? 0 : 1; i < anEdges.size(); ++i)
  {
    const TopoDS_Edge& aPrev = anEdges[(i + anEdges.size() - 1) % anEdges.size()];
    gp_Pnt2d           anEnd, aStart;
    if (!anEndOf(aPrev, true, anEnd) || !anEndOf(anEdges[i], false, aStart))
      continue;
    const gp_Vec2d aStep(anEnd, aStart);
    const gp_Vec2d aLeft = aStep - ShapeAnalysis::WholePeriods(aStep, aUPer, aVPer);
    if (isOpen(std::hypot(aLeft.X(), aLeft.Y())))
      ++myNbOpen2d;
  }
  return myNbGaps2d > 0;
}

namespace
{
// A use of a wire in the parameter space: its edge as the wire runs it,
// where its curve starts and ends, the edge's two curves (a seam).
struct PeriodUse
{
  TopoDS_Edge edge;
  gp_Pnt2d    start, end, middle;
  bool        isSeam = false;
};

// The uses of theData on theFace, false when a curve is missing or two
// consecutive uses share no vertex (the order of the uses tells nothing
// of their joints then).
bool periodUses(const ShapeExtend_WireData& theData, const TopoDS_Face& theFace, std::vector<PeriodUse>& theUses)
{
  theUses.clear();
  for (Standard_Integer i = 1; i <= theData.NbEdges(); ++i)
  {
    const TopoDS_Vertex aStart = startOf(theData.Edge(i));
    if (aStart.IsNull() || !aStart.IsSame(endOf(theData.Edge(i == 1 ? theData.NbEdges() : i - 1))))
      return false;
    PeriodUse                  aUse;
    Standard_Real              aF = 0.0, aL = 0.0;
    aUse.edge                     = theData.Edge(i);
    const Handle(Geom2d_Curve) aPC = BRep_Tool::CurveOnSurface(aUse.edge, theFace, aF, aL);
    if (aPC.IsNull())
      return false;
    const bool isReversed = aUse.edge.Orientation() == TopAbs_REVERSED;
    aUse.start            = aPC->Value(isReversed ? aL : aF);
    aUse.end              = aPC->Value(isReversed ? aF : aL);
    aUse.middle           = aPC->Value(0.5 * (aF + aL));
    aUse.isSeam           = BRep_Tool::IsClosed(aUse.edge, theFace);
    theUses.push_back(aUse);
  }
  return !theUses.empty();
}

// The whole periods (in numbers of periods) each joint of theUses steps by
// (joint i from the end of use i - 1 to the start of use i, the closing
// one first): a step longer than a thousandth of theSize that is whole
// periods but for a hundredth of theSize; 0 elsewhere.
std::vector<std::pair<int, int>> periodSteps(const std::vector<PeriodUse>& theUses, const double theUPer,
                                             const double theVPer, const double theSize)
{
  std::vector<std::pair<int, int>> aSteps(theUses.size(), std::pair<int, int>(0, 0));
  for (std::size_t i = 0; i < theUses.size(); ++i)
  {
    const gp_Vec2d aStep(theUses[(i + theUses.size() - 1) % theUses.size()].end, theUses[i].start);
    const double   aKU = theUPer > 0.0 ? std::round(aStep.X() / theUPer) : 0.0;
    const double   aKV = theVPer > 0.0 ? std::round(aStep.Y() / theVPer) : 0.0;
    if ((aKU == 0.0 && aKV == 0.0) || !(aStep.Magnitude() > 1.0e-3 * theSize)
        || !(std::hypot(aStep.X() - aKU * theUPer, aStep.Y() - aKV * theVPer) <= 1.0e-2 * theSize)
        || std::abs(aKU) > 1.0e6 || std::abs(aKV) > 1.0e6)
      continue;
    aSteps[i] = std::pair<int, int>(static_cast<int>(aKU), static_cast<int>(aKV));
  }
  return aSteps;
}

// The larger side of the box of the uses' ends.
double endsSize(const std::vector<PeriodUse>& theUses)
{
  Bnd_Box2d aBox;
  for (const PeriodUse& aUse : theUses)
  {
    aBox.Add(aUse.start);
    aBox.Add(aUse.end);
  }
  if (aBox.IsVoid())
    return 0.0;
  Standard_Real aU0, aV0, aU1, aV1;
  aBox.Get(aU0, aV0, aU1, aV1);
  return std::max(aU1 - aU0, aV1 - aV0);
}

// A wire of a face in the parameter space: the face taken forward, its
// surface's closed periods (0 for a direction not closed), the uses and the
// whole periods each joint steps by.
struct PeriodWire
{
  TopoDS_Face                      face;
  Standard_Real                    uPer = 0.0, vPer = 0.0;
  std::vector<PeriodUse>           uses;
  std::vector<std::pair<int, int>> steps;

  bool IsClosed() const { return uPer > 0.0 || vPer > 0.0; }
};

// theData on theFace as a PeriodWire; false without surface or uses.
bool periodWire(const ShapeExtend_WireData& theData, const TopoDS_Shape& theFace, PeriodWire& theWire)
{
  theWire.face                   = TopoDS::Face(theFace.Oriented(TopAbs_FORWARD));
  const Handle(Geom_Surface) aS = BRep_Tool::Surface(theWire.face);
  if (aS.IsNull() || !periodUses(theData, theWire.face, theWire.uses))
    return false;
  ShapeAnalysis::ClosedPeriods(*aS, theWire.uPer, theWire.vPer);
  theWire.steps = periodSteps(theWire.uses, theWire.uPer, theWire.vPer, endsSize(theWire.uses));
  return true;
}
} // namespace

namespace
{
// The area the development of theData's wire on theFace (forward) encloses,
// its curves followed at 16 points each and joined across whole periods;
// the use theTurned (from 1; 0 for none) taken as theCurve over
// [theFirst, theLast], run backwards when theIsReversed.
double developedArea(const ShapeExtend_WireData& theData, const TopoDS_Face& theFace, const Standard_Real theUPer,
                     const Standard_Real theVPer, const Standard_Integer theTurned,
                     const Handle(Geom2d_Curve)& theCurve, const Standard_Real theFirst, const Standard_Real theLast,
                     const Standard_Boolean theIsReversed)
{
  double   aSum = 0.0;
  gp_Pnt2d aFirst, aLast;
  gp_Vec2d aShift(0.0, 0.0);
  bool     hasLast = false;
  for (Standard_Integer i = 1; i <= theData.NbEdges(); ++i)
  {
    const TopoDS_Edge&   anEdge = theData.Edge(i);
    Standard_Real        aF = theFirst, aL = theLast;
    Handle(Geom2d_Curve) aPC        = theCurve;
    bool                 isReversed = theIsReversed;
    if (i != theTurned)
    {
      aPC        = BRep_Tool::CurveOnSurface(anEdge, theFace, aF, aL);
      isReversed = anEdge.Orientation() == TopAbs_REVERSED;
    }
    constexpr int THE_NB = 16;
    for (int k = 0; k <= THE_NB; ++k)
    {
      const double t  = isReversed ? aL + (aF - aL) * k / THE_NB : aF + (aL - aF) * k / THE_NB;
      gp_Pnt2d     aP = aPC->Value(t);
      if (k == 0 && hasLast)
        aShift += ShapeAnalysis::WholePeriods(gp_Vec2d(aP.Translated(aShift), aLast), theUPer, theVPer);
      aP.Translate(aShift);
      if (!hasLast)
        aFirst = aP;
      else
        aSum += 0.5 * (aLast.X() * aP.Y() - aP.X() * aLast.Y());
      aLast   = aP;
      hasLast = true;
    }
  }
  return aSum + 0.5 * (aLast.X() * aFirst.Y() - aFirst.X() * aLast.Y());
}

// Whether the line of theS where coordinate theAcross (1: u, 2: v) is
// theAt collapses onto one point within theTol, over a period thePer of
// the other.
bool isPoleLine(const Geom_Surface& theS, const int theAcross, const Standard_Real theAt, const Standard_Real thePer,
                const Standard_Real theTol)
{
  const auto    aPoint = [&](const Standard_Real w) { return theAcross == 2 ? theS.Value(w, theAt) : theS.Value(theAt, w); };
  const gp_Pnt  aFirst = aPoint(0.0);
  constexpr int THE_NB = 8;
  for (int k = 1; k < THE_NB; ++k)
    if (aFirst.Distance(aPoint(thePer * k / THE_NB)) > theTol)
      return false;
  return true;
}

// The run the other way round of theCurve's passage over the pole, from
// theCurve(theA) to theCurve(theB) moved by theMove, that keeps by the
// pole: down the line of theCurve(theA)'s coordinate along the pole
// (theAcross the other one: 1 for u, 2 for v) to the pole's line, along
// it (a period thePer) over a fiftieth of [theA, theB] and up to the end,
// a B-spline of degree 1 over [theA, theB].  The pole's line is the
// narrowest of the lines through 17 points of the passage, where the curve
// passes the pole; null where it is no pole within theTol.
Handle(Geom2d_BSplineCurve) runByPole(const Geom_Surface& theS, const Geom2d_Curve& theCurve, const int theAcross,
                                      const Standard_Real thePer, const Standard_Real theTol, const Standard_Real theA,
                                      const Standard_Real theB, const gp_Vec2d& theMove)
{
  constexpr int THE_NB = 16;
  Standard_Real aMiddle = theA, aPole = 0.0, aNarrowest = Precision::Infinite();
  for (int k = 1; k < THE_NB; ++k)
  {
    const Standard_Real t = theA + (theB - theA) * k / THE_NB;
    const gp_Pnt2d      aP = theCurve.Value(t);
    gp_Pnt2d            aHalfRound = aP;
    aHalfRound.SetCoord(3 - theAcross, aP.Coord(3 - theAcross) + 0.5 * thePer);
    const Standard_Real aWidth =
      theS.Value(aP.X(), aP.Y()).Distance(theS.Value(aHalfRound.X(), aHalfRound.Y()));
    if (aWidth < aNarrowest)
    {
      aNarrowest = aWidth;
      aMiddle    = t;
      aPole      = aP.Coord(theAcross);
    }
  }
  const Standard_Real aHalf = 0.01 * (theB - theA);
  if (!(aNarrowest <= theTol) || !isPoleLine(theS, theAcross, aPole, thePer, theTol))
    return Handle(Geom2d_BSplineCurve)();
  const gp_Pnt2d aFrom = theCurve.Value(theA), aTo = theCurve.Value(theB).Translated(theMove);
  gp_Pnt2d       aDown = aFrom, anUp = aTo;
  aDown.SetCoord(theAcross, aPole);
  anUp.SetCoord(theAcross, aPole);
  TColgp_Array1OfPnt2d    aPoles(1, 4);
  TColStd_Array1OfReal    aKnots(1, 4);
  TColStd_Array1OfInteger aMults(1, 4);
  aPoles(1) = aFrom, aPoles(2) = aDown, aPoles(3) = anUp, aPoles(4) = aTo;
  aKnots(1) = theA, aKnots(2) = aMiddle - aHalf, aKnots(3) = aMiddle + aHalf, aKnots(4) = theB;
  aMults(1) = aMults(4) = 2;
  aMults(2) = aMults(3) = 1;
  return new Geom2d_BSplineCurve(aPoles, aKnots, aMults, 1);
}

// theCurve over [theFirst, theLast] with its first passage through a pole
// that runs against the face turned the other way round; null when it has
// none.  A passage: where the coordinate along the pole (theAlong: 1 for u,
// 2 for v) steps by a quarter of thePer or more between two of 64 samples
// that lie off the pole, neither an end (samples on the pole between them
// passed over), the part of that step between the parameters where the
// curve has gone a hundredth of it and where it has a hundredth left, both
// on the pole.  The face lies on the left of the wire, and beside the pole
// on the side of its line where the curve lies before the passage and
// after it: the passage
// runs the way that leaves that side on its left (BRepTools_PoleChord),
// whether the pole is a bound of the surface or lies inside its range; one
// whose curve comes from one side and goes on to the other is left.
// theIsReversed tells that the wire runs the curve backwards.  The turned
// passage becomes a segment along the pole (or, where the passage keeps
// off the pole, a run down to it, along it and back up: runByPole), the
// rest of the curve after it moved by a period.
Handle(Geom2d_Curve) turnedPassage(const TopoDS_Edge& theEdge, const Handle(Geom2d_Curve)& theCurve,
                                   const Standard_Real theFirst, const Standard_Real theLast, const Geom_Surface& theS,
                                   const int theAlong, const Standard_Real thePer,
                                   const Standard_Boolean theIsReversed, const Standard_Real theTol)
{
  const Handle(Geom2d_BSplineCurve) aBSpline = Handle(Geom2d_BSplineCurve)::DownCast(theCurve);
  if (aBSpline.IsNull() || aBSpline->IsRational() || aBSpline->IsPeriodic() || !(theLast > theFirst))
    return Handle(Geom2d_Curve)();
  const int  anAcross = 3 - theAlong;
  const auto along    = [&](const Standard_Real t) { return theCurve->Value(t).Coord(theAlong); };
  constexpr int THE_NB = 64;
  const auto isPoleSample = [&](const Standard_Real t) {
    return isPoleLine(theS, anAcross, theCurve->Value(t).Coord(anAcross), thePer, theTol);
  };
  // The last sample and the one before it.
  Standard_Real aT0 = theFirst, aX0 = along(theFirst), aTm = aT0, aXm = aX0;
  for (int k = 1; k <= THE_NB; ++k)
  {
    const Standard_Real aT1 = theFirst + (theLast - theFirst) * k / THE_NB, aX1 = along(aT1);
    Standard_Real       aStep = aX1 - aX0;
    // A sample on the pole itself, in the middle of a passage, splits its
    // step: the step runs from the sample off the pole before it to the
    // one after it.  Only a step of a sixteenth of the period or more is
    // looked at.
    if (std::abs(aStep) >= thePer / 16.0 && k < THE_NB && isPoleSample(aT1))
      continue;
    if (std::abs(aStep) >= thePer / 16.0 && aT0 > theFirst && aTm < aT0 && isPoleSample(aT0) && !isPoleSample(aTm))
    {
      aT0   = aTm;
      aX0   = aXm;
      aStep = aX1 - aX0;
    }
    // Through the pole, not from it or to it: the samples on either side
    // lie off the pole, and neither is an end of the curve (a curve that
    // starts or ends beside the pole may leave it at any angle).
    if (std::abs(aStep) >= 0.25 * thePer && aT0 > theFirst && k < THE_NB && !isPoleSample(aT0) && !isPoleSample(aT1))
    {
      // The parameter in [a, b] where the coordinate has gone theShare of
      // the step from aX0 (bisection: the step taken as monotone).
      const auto at = [&](const Standard_Real theShare) {
        Standard_Real a = aT0, b = aT1;
        for (int i = 0; i < 100 && b - a > Epsilon(std::abs(a) + std::abs(b)); ++i)
        {
          const Standard_Real m = 0.5 * (a + b);
          ((along(m) - aX0) / aStep < theShare ? a : b) = m;
        }
        return 0.5 * (a + b);
      };
      const Standard_Real aTa = at(0.01), aTb = at(0.99);
      const gp_Pnt2d      aPa = theCurve->Value(aTa), aPb = theCurve->Value(aTb);
      // The way the face asks for, as the wire runs the passage, from the
      // side the curve lies on about it.
      const gp_Pnt2d      aBefore = theCurve->Value(aT0), anAfter = theCurve->Value(aT1);
      const Standard_Real aFlat   = std::max(std::abs(aPb.Coord(anAcross) - aPa.Coord(anAcross)), Precision::PConfusion());
      Standard_Real       aRun    = 0.0;
      const bool          isTold  = BRepTools_PoleChord::Run(theAlong == 1, thePer, aFlat, theIsReversed ? aPb : aPa,
                                                             theIsReversed ? aPa : aPb, aBefore, anAfter, aRun);
      const int           aWay    = (aStep > 0.0) != theIsReversed ? 1 : -1;
      gp_Vec2d            aMove(0.0, 0.0);
      aMove.SetCoord(theAlong, aStep > 0.0 ? -thePer : thePer);
      bool isOnPole = isTold && (aRun > 0.0 ? 1 : -1) != aWay && aTb > aTa;
      // On the pole: the run the other way round lies on the edge's curve
      // as well as the passage it replaces (the parameter along the pole
      // moves no point), or, without a curve, both ends' lines collapse
      // within theTol.  The run is the straight segment, or, where that
      // lies further off the curve (a passage that keeps off the pole by
      // more than the tolerance, as the fit of a projection across it may:
      // the segment the other way round then passes the other side of the
      // pole), the run down to the pole the passage's middle lies on,
      // along it and back up.
      Standard_Real            aF3 = 0.0, aL3 = 0.0;
      const Handle(Geom_Curve) aC3 = isOnPole ? BRep_Tool::Curve(theEdge, aF3, aL3) : Handle(Geom_Curve)();
      Handle(Geom2d_BSplineCurve) aTurnedRun = ShapeConstruct_Curve::Segment2d(aPa, aPb.Translated(aMove), aTa, aTb);
      if (isOnPole && !aC3.IsNull())
      {
        const double aWas   = deviation(*aC3, aTa, aTb, theS, *theCurve, aTa, aTb);
        const auto   isNear = [&](const Handle(Geom2d_BSplineCurve)& theRun) {
          return !theRun.IsNull() && deviation(*aC3, aTa, aTb, theS, *theRun, aTa, aTb) <= std::max(theTol, 1.5 * aWas);
        };
        isOnPole = isNear(aTurnedRun);
        if (!isOnPole)
        {
          aTurnedRun = runByPole(theS, *theCurve, anAcross, thePer, theTol, aTa, aTb, aMove);
          isOnPole   = isNear(aTurnedRun);
        }
      }
      else if (isOnPole)
        isOnPole = isPoleLine(theS, anAcross, aPa.Coord(anAcross), thePer, theTol)
                && isPoleLine(theS, anAcross, aPb.Coord(anAcross), thePer, theTol);
      if (isOnPole)
      {
        const Standard_Integer aDegree = aBSpline->Degree();
        Handle(Geom2d_BSplineCurve) aHead = Handle(Geom2d_BSplineCurve)::DownCast(aBSpline->Copy());
        Handle(Geom2d_BSplineCurve) aTail = Handle(Geom2d_BSplineCurve)::DownCast(aBSpline->Copy());
        aHead->Segment(theFirst, aTa);
        aTail->Segment(aTb, theLast);
        aTail->Translate(aMove);
        const Handle(Geom2d_BSplineCurve)& aRun = aTurnedRun;
        aRun->IncreaseDegree(aDegree);
        // The three joined end to end, at knots of multiplicity the degree.
        const Geom2d_BSplineCurve* aPieces[3] = {aHead.get(), aRun.get(), aTail.get()};
        std::vector<gp_Pnt2d>      aPoles;
        std::vector<Standard_Real> aKnots;
        std::vector<Standard_Integer> aMults;
        for (int j = 0; j < 3; ++j)
        {
          const Geom2d_BSplineCurve& aPiece = *aPieces[j];
          for (Standard_Integer i = j == 0 ? 1 : 2; i <= aPiece.NbPoles(); ++i)
            aPoles.push_back(aPiece.Pole(i));
          for (Standard_Integer i = j == 0 ? 1 : 2; i <= aPiece.NbKnots(); ++i)
          {
            aKnots.push_back(aPiece.Knot(i));
            aMults.push_back(i == aPiece.NbKnots() && j < 2 ? aDegree : aPiece.Multiplicity(i));
          }
        }
        TColgp_Array1OfPnt2d    aP(1, static_cast<Standard_Integer>(aPoles.size()));
        TColStd_Array1OfReal    aK(1, static_cast<Standard_Integer>(aKnots.size()));
        TColStd_Array1OfInteger aM(1, static_cast<Standard_Integer>(aMults.size()));
        for (std::size_t i = 0; i < aPoles.size(); ++i)
          aP(static_cast<Standard_Integer>(i) + 1) = aPoles[i];
        for (std::size_t i = 0; i < aKnots.size(); ++i)
        {
          aK(static_cast<Standard_Integer>(i) + 1) = aKnots[i];
          aM(static_cast<Standard_Integer>(i) + 1) = aMults[i];
        }
        return new Geom2d_BSplineCurve(aP, aK, aM, aDegree);
      }
    }
    aTm = aT0;
    aXm = aX0;
    aT0 = aT1;
    aX0 = aX1;
  }
  return Handle(Geom2d_Curve)();
}
} // namespace

Standard_Boolean ShapeFix_Wire::Turn(Standard_Integer& theU, Standard_Integer& theV) const
{
  theU = theV = 0;
  if (myFace.IsNull())
    return Standard_False;
  PeriodWire aWire;
  if (!periodWire(*myData, myFace, aWire))
    return Standard_False;
  for (const std::pair<int, int>& aStep : aWire.steps)
  {
    theU -= aStep.first;
    theV -= aStep.second;
  }
  return Standard_True;
}

Standard_Boolean ShapeFix_Wire::FixPeriods()
{
  myNbShifted = 0;
  if (myFace.IsNull() || myData->NbEdges() < 1 || !myClosedMode)
    return Standard_False;
  PeriodWire aWire;
  if (!periodWire(*myData, myFace, aWire) || !aWire.IsClosed())
    return Standard_False;
  const TopoDS_Face&                      aFace  = aWire.face;
  const Handle(Geom_Surface)              aS     = BRep_Tool::Surface(aFace);
  const Standard_Real                     aUPer  = aWire.uPer, aVPer = aWire.vPer;
  const std::vector<PeriodUse>&           aUses  = aWire.uses;
  const std::vector<std::pair<int, int>>& aSteps = aWire.steps;
  const std::size_t                       aNb    = aUses.size();
  std::pair<int, int>                    aTurn(0, 0);
  int                                    aNbSteps = 0;
  for (const std::pair<int, int>& aStep : aSteps)
  {
    aTurn.first += aStep.first;
    aTurn.second += aStep.second;
    aNbSteps += aStep != std::pair<int, int>(0, 0) ? 1 : 0;
  }
  const bool isRound = aTurn != std::pair<int, int>(0, 0);
  // Nothing steps, or one joint by the one period the wire goes round by;
  // a wire round more than once is no simple loop to close, nor one whose
  // joints step by periods everywhere.
  constexpr int THE_MAX_STEPS = 64;
  if (aNbSteps == 0 || (isRound && aNbSteps == 1) || std::abs(aTurn.first) + std::abs(aTurn.second) > 1
      || aNbSteps > THE_MAX_STEPS)
    return Standard_False;
  // The other use of each edge used twice (aNb for none).
  std::vector<std::size_t> aPartner(aNb, aNb);
  {
    std::unordered_map<const TopoDS_TShape*, std::size_t> aFirstUse;
    for (std::size_t i = 0; i < aNb; ++i)
    {
      const auto anIt = aFirstUse.emplace(aUses[i].edge.TShape().get(), i);
      if (!anIt.second)
      {
        aPartner[i]                 = anIt.first->second;
        aPartner[anIt.first->second] = i;
      }
    }
  }
  Standard_Real aU0, aU1, aV0, aV1;
  aS->Bounds(aU0, aU1, aV0, aV1);
  const auto outside = [&](const gp_Pnt2d& theP) {
    return std::max({0.0, aU0 - theP.X(), theP.X() - aU1}) + std::max({0.0, aV0 - theP.Y(), theP.Y() - aV1});
  };

  // From the joint theKept that keeps the turn, each use moved by the
  // periods that join it to the one before; the moves offset by theBase.
  const auto movesFrom = [&](const std::size_t theKept, std::vector<std::pair<int, int>>& theMoves) {
    theMoves.assign(aNb, std::pair<int, int>(0, 0));
    std::pair<int, int> aMove(0, 0);
    for (std::size_t k = 1; k < aNb; ++k)
    {
      const std::size_t i = (theKept + k) % aNb;
      aMove.first -= aSteps[i].first;
      aMove.second -= aSteps[i].second;
      theMoves[i] = aMove;
    }
  };
  // The two uses of an edge move alike, and a seam used once not at all
  // (its other curve would part from it).
  const auto isKeptTogether = [&](const std::vector<std::pair<int, int>>& theMoves) {
    for (std::size_t i = 0; i < aNb; ++i)
    {
      if (aPartner[i] < aNb && theMoves[aPartner[i]] != theMoves[i])
        return false;
      if (aUses[i].isSeam && aPartner[i] == aNb && theMoves[i] != std::pair<int, int>(0, 0))
        return false;
    }
    return true;
  };
  std::vector<std::pair<int, int>> aBest, aMoves, aShifted(aNb);
  std::size_t                      aBestStill = 0;
  double                           aBestOut   = 0.0;
  for (std::size_t j = 0; j < aNb; ++j)
  {
    // A wire that goes round keeps its turn on a joint that stepped.
    if ((isRound && aSteps[j] == std::pair<int, int>(0, 0)) || (!isRound && j > 0))
      continue;
    movesFrom(j, aMoves);
    // Every offset of the moves that keeps a use where it is.
    for (std::size_t b = 0; b < aNb; ++b)
    {
      std::size_t aStill = 0;
      double      anOut  = 0.0;
      for (std::size_t i = 0; i < aNb; ++i)
      {
        aShifted[i] = std::pair<int, int>(aMoves[i].first - aMoves[b].first, aMoves[i].second - aMoves[b].second);
        if (aShifted[i] == std::pair<int, int>(0, 0))
          ++aStill;
        else
          anOut += outside(aUses[i].middle.Translated(gp_Vec2d(aShifted[i].first * aUPer, aShifted[i].second * aVPer)));
      }
      if (aStill < aBestStill || (aStill == aBestStill && !aBest.empty() && !(anOut < aBestOut))
          || !isKeptTogether(aShifted))
        continue;
      aBest      = aShifted;
      aBestStill = aStill;
      aBestOut   = anOut;
    }
  }
  if (aBest.empty())
    return Standard_False;
  const BRep_Builder aB;
  for (std::size_t i = 0; i < aNb; ++i)
  {
    if (aBest[i] == std::pair<int, int>(0, 0))
      continue;
    const bool isDone = aPartner[i] < i; // the edge's other use moved it already
    ++myNbShifted;
    if (isDone)
      continue;
    const gp_Vec2d    aMove(aBest[i].first * aUPer, aBest[i].second * aVPer);
    const TopoDS_Edge anEdge = TopoDS::Edge(aUses[i].edge.Oriented(TopAbs_FORWARD));
    const double      aTol   = BRep_Tool::Tolerance(anEdge);
    Standard_Real     aF = 0.0, aL = 0.0;
    const Handle(Geom2d_Curve) aPC = BRep_Tool::CurveOnSurface(anEdge, aFace, aF, aL);
    const Handle(Geom2d_Curve) aMoved = Handle(Geom2d_Curve)::DownCast(aPC->Translated(aMove));
    if (aUses[i].isSeam)
    {
      const Handle(Geom2d_Curve) aPC2 =
        BRep_Tool::CurveOnSurface(TopoDS::Edge(anEdge.Reversed()), aFace, aF, aL);
      aB.UpdateEdge(anEdge, aMoved, Handle(Geom2d_Curve)::DownCast(aPC2->Translated(aMove)), aFace, aTol);
    }
    else
      aB.UpdateEdge(anEdge, aMoved, aFace, aTol);
  }
  return myNbShifted > 0;
}

Standard_Boolean ShapeFix_Wire::FixPoleRound()
{
  Standard_Integer aTurnU = 0, aTurnV = 0;
  if (!Turn(aTurnU, aTurnV) || std::abs(aTurnU) + std::abs(aTurnV) != 1)
    return Standard_False;
  TopoDS_Face          aFace;
  Handle(Geom_Surface) aS;
  Standard_Real        aUPer = 0.0, aVPer = 0.0;
  if (!faceSurface(aFace, aS, aUPer, aVPer))
    return Standard_False;
  const gp_Vec2d aRound(aTurnU * aUPer, aTurnV * aVPer);
  const bool     isAlongU = aTurnU != 0;

  // The degenerated edges that run along the direction gone round, and the
  // area the wire's development would enclose with each run the other way:
  // the one leaving it positive is turned (else the first).
  // An edge lies at a pole when it is degenerated, or when the surface
  // maps its parameter curve onto one point (within twice its tolerance).
  std::vector<std::pair<Standard_Integer, double>> aCandidates;
  for (Standard_Integer i = 1; i <= myData->NbEdges(); ++i)
  {
    const TopoDS_Edge&         anEdge = myData->Edge(i);
    Standard_Real              aF = 0.0, aL = 0.0;
    const Handle(Geom2d_Curve) aPC = BRep_Tool::CurveOnSurface(anEdge, aFace, aF, aL);
    if (aPC.IsNull())
      continue;
    const gp_Vec2d aRun(aPC->Value(aF), aPC->Value(aL));
    const double   aAlong = isAlongU ? aRun.X() : aRun.Y(), anAcross = isAlongU ? aRun.Y() : aRun.X();
    if (!(std::abs(aAlong) > 0.0 && std::abs(anAcross) <= 1.0e-9 * std::abs(aAlong)))
      continue;
    if (isAtPole(anEdge, aFace, *aS))
      aCandidates.emplace_back(i, 0.0);
  }
  if (aCandidates.empty())
    return Standard_False;
  // The developed polygon's area, theTurned's curve run by theRun.
  const auto anArea = [&](const Standard_Integer theTurned, const gp_Vec2d& theRun) {
    const TopoDS_Edge&         anEdge = myData->Edge(theTurned);
    Standard_Real              aF = 0.0, aL = 0.0;
    const Handle(Geom2d_Curve) aPC        = BRep_Tool::CurveOnSurface(anEdge, aFace, aF, aL);
    const bool                 isReversed = anEdge.Orientation() == TopAbs_REVERSED;
    const gp_Pnt2d             aStart     = aPC->Value(isReversed ? aL : aF);
    const Handle(Geom2d_Curve) aRun = ShapeConstruct_Curve::Segment2d(aStart, aStart.Translated(theRun), 0.0, 1.0);
    return developedArea(*myData, aFace, aUPer, aVPer, theTurned, aRun, 0.0, 1.0, Standard_False);
  };
  Standard_Integer aChosen = aCandidates.front().first;
  for (const auto& aCandidate : aCandidates)
  {
    const TopoDS_Edge&         anEdge = myData->Edge(aCandidate.first);
    Standard_Real              aF = 0.0, aL = 0.0;
    const Handle(Geom2d_Curve) aPC = BRep_Tool::CurveOnSurface(anEdge, aFace, aF, aL);
    const bool                 isReversed = anEdge.Orientation() == TopAbs_REVERSED;
    const gp_Vec2d aRun = gp_Vec2d(aPC->Value(isReversed ? aL : aF), aPC->Value(isReversed ? aF : aL)) - aRound;
    if (anArea(aCandidate.first, aRun) > 0.0)
    {
      aChosen = aCandidate.first;
      break;
    }
  }
  // Its curve a segment from the same start, the way round that closes the
  // wire, over the same range.
  const TopoDS_Edge          anEdge = myData->Edge(aChosen);
  Standard_Real              aF = 0.0, aL = 0.0;
  const Handle(Geom2d_Curve) aPC        = BRep_Tool::CurveOnSurface(anEdge, aFace, aF, aL);
  const bool                 isReversed = anEdge.Orientation() == TopAbs_REVERSED;
  const gp_Pnt2d             aStart     = aPC->Value(isReversed ? aL : aF);
  const gp_Pnt2d             anEnd      = aPC->Value(isReversed ? aF : aL).Translated(-aRound);
  if (!(aStart.Distance(anEnd) > 0.0) || !(aL > aF))
    return Standard_False;
  // From the curve's first point (the wire's end for a reversed use) to its last.
  TColgp_Array1OfPnt2d    aPoles(1, 2);
  TColStd_Array1OfReal    aKnots(1, 2);
  TColStd_Array1OfInteger aMults(1, 2);
  aPoles(1) = isReversed ? anEnd : aStart;
  aPoles(2) = isReversed ? aStart : anEnd;
  aKnots(1) = aF;
  aKnots(2) = aL;
  aMults(1) = aMults(2) = 2;
  const BRep_Builder aB;
  const TopoDS_Edge  aForward = TopoDS::Edge(anEdge.Oriented(TopAbs_FORWARD));
  aB.UpdateEdge(aForward, new Geom2d_BSplineCurve(aPoles, aKnots, aMults, 1), aFace, BRep_Tool::Tolerance(aForward));
  return Standard_True;
}

Standard_Boolean ShapeFix_Wire::FixPolePassage()
{
  TopoDS_Face          aFace;
  Handle(Geom_Surface) aS;
  Standard_Real        aUPer = 0.0, aVPer = 0.0;
  if (!faceSurface(aFace, aS, aUPer, aVPer))
    return Standard_False;
  // Poles lie across one closed direction only, here within finite bounds
  // of the other (not the unbounded range of a cone, whose curves are not
  // sampled for passages over its apex).
  if ((aUPer > 0.0) == (aVPer > 0.0))
    return Standard_False;
  const int     anAlong = aUPer > 0.0 ? 1 : 2;
  Standard_Real aU1 = 0.0, aU2 = 0.0, aV1 = 0.0, aV2 = 0.0;
  aS->Bounds(aU1, aU2, aV1, aV2);
  const Standard_Real aLow = anAlong == 1 ? aV1 : aU1, aHigh = anAlong == 1 ? aV2 : aU2;
  if (!(aHigh > aLow) || Precision::IsInfinite(aLow) || Precision::IsInfinite(aHigh))
    return Standard_False;
  Standard_Boolean isDone = Standard_False;
  for (Standard_Integer i = 1; i <= myData->NbEdges(); ++i)
  {
    const TopoDS_Edge& anEdge = myData->Edge(i);
    if (BRep_Tool::Degenerated(anEdge) || hasTwoCurves(anEdge, aFace))
      continue;
    const bool          isReversed = anEdge.Orientation() == TopAbs_REVERSED;
    const Standard_Real aTol       = std::max(2.0 * BRep_Tool::Tolerance(anEdge), Precision::Confusion());
    // Each passage in turn (a curve may pass both poles).
    for (int k = 0; k < 2; ++k)
    {
      Standard_Real              aF = 0.0, aL = 0.0;
      const Handle(Geom2d_Curve) aPC = BRep_Tool::CurveOnSurface(anEdge, aFace, aF, aL);
      if (aPC.IsNull())
        break;
      const Handle(Geom2d_Curve) aTurned =
        turnedPassage(anEdge, aPC, aF, aL, *aS, anAlong, anAlong == 1 ? aUPer : aVPer, isReversed, aTol);
      if (aTurned.IsNull())
        break;
      const TopoDS_Edge aForward = TopoDS::Edge(anEdge.Oriented(TopAbs_FORWARD));
      BRep_Builder().UpdateEdge(aForward, aTurned, aFace, BRep_Tool::Tolerance(aForward));
      isDone = Standard_True;
    }
  }
  return isDone;
}

Standard_Boolean ShapeFix_Wire::FixPoleStep()
{
  myNbDegenerated = 0;
  if (myFace.IsNull() || !myClosedMode || myData->NbEdges() < 2)
    return Standard_False;
  PeriodWire aWire;
  if (!periodWire(*myData, myFace, aWire) || !aWire.IsClosed())
    return Standard_False;
  const TopoDS_Face&                      aFace  = aWire.face;
  const Handle(Geom_Surface)              aS     = BRep_Tool::Surface(aFace);
  const std::vector<PeriodUse>&           aUses  = aWire.uses;
  const std::vector<std::pair<int, int>>& aSteps = aWire.steps;
  std::pair<int, int>                    aTurn(0, 0);
  for (const std::pair<int, int>& aStep : aSteps)
  {
    aTurn.first += aStep.first;
    aTurn.second += aStep.second;
  }
  const std::size_t aNb = aUses.size();
  // Whether the chord of the joint before use i, as it is, maps onto its
  // vertex.
  const auto isOnVertex = [&](const std::size_t i) {
    return isChordOnVertex(*aS, startOf(aUses[i].edge), aUses[(i + aNb - 1) % aNb].end, aUses[i].start, myPrecision);
  };
  const auto aChord = [&](const std::size_t i) {
    const TopoDS_Vertex aV = startOf(aUses[i].edge);
    return degeneratedChord(aFace, aUses[(i + aNb - 1) % aNb].end, aUses[i].start, aV,
                            std::max(BRep_Tool::Tolerance(aV), myPrecision));
  };
  const auto aSetWith = [&](const std::vector<char>& theAt) {
    std::vector<TopoDS_Edge> anEdges;
    for (std::size_t k = 0; k < aNb; ++k)
    {
      if (theAt[k])
        anEdges.push_back(aChord(k));
      anEdges.push_back(aUses[k].edge);
    }
    myData->Clear();
    for (const TopoDS_Edge& anE : anEdges)
      myData->Add(anE);
  };
  // A step beside an edge at a pole is a curve left a period from the
  // pole's chord run round the pole already: the period fixer joins it.
  const auto isBesidePole = [&](const std::size_t i) {
    return isAtPole(aUses[i].edge, aFace, *aS) || isAtPole(aUses[(i + aNb - 1) % aNb].edge, aFace, *aS);
  };
  // Steps by periods that add up to none, each along a pole (a face round
  // the whole pole, given without its degenerated edges: a sphere between
  // two meridians a period apart): each gets its degenerated edge, as it
  // is, so that no joint steps.
  if (aTurn == std::pair<int, int>(0, 0))
  {
    std::vector<char> anAt(aNb, 0);
    int               aNbAt = 0;
    for (std::size_t i = 0; i < aNb; ++i)
      if (aSteps[i] != aTurn)
      {
        if (!isOnVertex(i) || isBesidePole(i))
          return Standard_False;
        anAt[i] = 1;
        ++aNbAt;
      }
    if (aNbAt == 0)
      return Standard_False;
    aSetWith(anAt);
    myNbDegenerated = aNbAt;
    return Standard_True;
  }
  if (std::abs(aTurn.first) + std::abs(aTurn.second) != 1)
    return Standard_False;
  for (std::size_t i = 0; i < aNb; ++i)
  {
    if (aSteps[i] != aTurn || !isOnVertex(i))
      continue;
    const gp_Pnt2d& anEnd = aUses[(i + aNb - 1) % aNb].end;
    // A cap whose pole is the side of the surface's bounds its run leaves
    // on its left (the face's side: above a run towards +u, before one
    // towards +v) is closed by that bound already: left as it is.
    const bool    isAlongU = aTurn.first != 0;
    const int     aRun     = -(isAlongU ? aTurn.first : aTurn.second);
    Standard_Real aU1 = 0.0, aU2 = 0.0, aV1 = 0.0, aV2 = 0.0;
    aS->Bounds(aU1, aU2, aV1, aV2);
    const double aSide = isAlongU ? (aRun > 0 ? aV2 : aV1) : (aRun > 0 ? aU1 : aU2);
    const double anAt  = isAlongU ? anEnd.Y() : anEnd.X();
    if (!Precision::IsInfinite(aSide)
        && std::abs(anAt - aSide) <= Precision::PConfusion() * std::max(1.0, std::abs(aSide)))
      continue;
    std::vector<char> anAtJoint(aNb, 0);
    anAtJoint[i] = 1;
    aSetWith(anAtJoint);
    myNbDegenerated = 1;
    return Standard_True;
  }
  return Standard_False;
}

Standard_Boolean ShapeFix_Wire::faceSurface(TopoDS_Face& theFace, Handle(Geom_Surface)& theS, Standard_Real& theUPer,
                                            Standard_Real& theVPer) const
{
  if (myFace.IsNull())
    return Standard_False;
  theFace = TopoDS::Face(myFace.Oriented(TopAbs_FORWARD));
  theS    = BRep_Tool::Surface(theFace);
  if (theS.IsNull())
    return Standard_False;
  theUPer = theVPer = 0.0;
  ShapeAnalysis::ClosedPeriods(*theS, theUPer, theVPer);
  return Standard_True;
}

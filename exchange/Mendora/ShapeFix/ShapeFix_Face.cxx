#include <ShapeFix_Face.hxx>

#include <ShapeAnalysis.hxx>

#include <BRep_Builder.hxx>
#include <Bnd_Box.hxx>
#include <BRep_Tool.hxx>
#include <Geom2d_Curve.hxx>
#include <Geom2d_Line.hxx>
#include <Geom_Surface.hxx>
#include <Precision.hxx>
#include <ShapeExtend_WireData.hxx>
#include <ShapeFix_Wire.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopoDS_Vertex.hxx>

#include <algorithm>
#include <cmath>

IMPLEMENT_STANDARD_RTTI(ShapeFix_Face, MMgt_TShared)

namespace
{
// The edges of theWire in the direction it runs: a reversed wire is walked
// from its last edge, each edge reversed (the iterator composes that).
void edgesInOrder(const TopoDS_Wire& theWire, std::vector<TopoDS_Edge>& theEdges)
{
  theEdges.clear();
  for (TopoDS_Iterator anIt(theWire); anIt.More(); anIt.Next())
    if (anIt.Value().ShapeType() == TopAbs_EDGE)
      theEdges.push_back(TopoDS::Edge(anIt.Value()));
  if (theWire.Orientation() == TopAbs_REVERSED)
    std::reverse(theEdges.begin(), theEdges.end());
}

// theWire's edges in the direction it runs, as wire data.
Handle(ShapeExtend_WireData) wireDataInOrder(const TopoDS_Wire& theWire, std::vector<TopoDS_Edge>& theEdges)
{
  edgesInOrder(theWire, theEdges);
  Handle(ShapeExtend_WireData) aData = new ShapeExtend_WireData();
  for (const TopoDS_Edge& anEdge : theEdges)
    aData->Add(anEdge);
  return aData;
}

// theFix of a wire fixer at thePrec run on each wire of theFace (taken
// forward) in its running order, in place; true when it did something on
// one of them.
Standard_Boolean fixEachWire(const TopoDS_Shape& theFace, const Standard_Real thePrec,
                             Standard_Boolean (ShapeFix_Wire::*theFix)())
{
  if (theFace.IsNull())
    return Standard_False;
  const TopoDS_Face aFace  = TopoDS::Face(theFace.Oriented(TopAbs_FORWARD));
  Standard_Boolean  isDone = Standard_False;
  ShapeFix_Wire     aFix;
  aFix.SetFace(aFace);
  aFix.SetPrecision(thePrec);
  std::vector<TopoDS_Edge> anEdges;
  for (TopoDS_Iterator aW(aFace); aW.More(); aW.Next())
    if (aW.Value().ShapeType() == TopAbs_WIRE)
    {
      aFix.Load(wireDataInOrder(TopoDS::Wire(aW.Value()), anEdges));
      if ((aFix.*theFix)())
        isDone = Standard_True;
    }
  return isDone;
}

gp_XY closedPeriods(const TopoDS_Face& theFace);

// Appends the polygon of the loop: for each edge its parameter curve from
// its start, theNbSamples points (two for a line), the end left to the next
// edge; with toDevelop, on a closed surface, each curve moved by the whole
// periods that bring its start nearest the end before (the loop developed
// across a seam it crosses without a seam edge).  theGap receives the gaps
// of the joints, the closing one included; theClosing, when given, the
// move from the loop's last point to its first (whole periods for a loop
// round a closed direction).
Standard_Boolean appendLoop(const std::vector<TopoDS_Edge>& theEdges, const TopoDS_Face& theFace,
                            const Standard_Integer theNbSamples, std::vector<gp_XY>& thePoints,
                            Standard_Real& theGap, gp_XY* theClosing = nullptr, const bool toDevelop = false)
{
  theGap = 0.0;
  const gp_XY aPeriods = toDevelop ? closedPeriods(theFace) : gp_XY(0.0, 0.0);
  if (theClosing != nullptr)
    theClosing->SetCoord(0.0, 0.0);
  const std::size_t aFirstPoint = thePoints.size();
  gp_XY             aLastEnd;
  for (std::size_t i = 0; i < theEdges.size(); ++i)
  {
    const TopoDS_Edge&         anEdge = theEdges[i];
    Standard_Real              aF = 0.0, aL = 0.0;
    const Handle(Geom2d_Curve) aPC = BRep_Tool::CurveOnSurface(anEdge, theFace, aF, aL);
    if (aPC.IsNull())
      return Standard_False;
    if (anEdge.Orientation() == TopAbs_REVERSED)
      std::swap(aF, aL);
    const Standard_Integer aNb = aPC->DynamicType() == STANDARD_TYPE(Geom2d_Line) ? 1 : std::max(theNbSamples, 2);
    gp_XY                  aStart = aPC->Value(aF).XY();
    gp_XY                  aMove(0.0, 0.0);
    if (i > 0)
    {
      aMove = ShapeAnalysis::WholePeriods(gp_Vec2d(aLastEnd - aStart), aPeriods.X(), aPeriods.Y()).XY();
      aStart += aMove;
      theGap += (aStart - aLastEnd).Modulus();
    }
    thePoints.push_back(aStart);
    for (Standard_Integer k = 1; k < aNb; ++k)
      thePoints.push_back(aPC->Value(aF + (aL - aF) * k / aNb).XY() + aMove);
    aLastEnd = aPC->Value(aL).XY() + aMove;
  }
  if (thePoints.size() > aFirstPoint)
  {
    theGap += (thePoints[aFirstPoint] - aLastEnd).Modulus();
    if (theClosing != nullptr)
      *theClosing = thePoints[aFirstPoint] - aLastEnd;
  }
  return Standard_True;
}

// The periods of the closed directions of theFace's surface, 0 for the
// others.
gp_XY closedPeriods(const TopoDS_Face& theFace)
{
  const Handle(Geom_Surface) aS = BRep_Tool::Surface(theFace);
  Standard_Real              aU = 0.0, aV = 0.0;
  if (!aS.IsNull())
    ShapeAnalysis::ClosedPeriods(*aS, aU, aV);
  return gp_XY(aU, aV);
}

// The number of whole periods theClosing moves by in one direction (1 for
// u, 2 for v) when it is such a move within theTol: +-1 for a loop round
// the closed direction once; 0 for any other move.
Standard_Integer turnsRound(const gp_XY& theClosing, const gp_XY& thePeriods, const Standard_Integer theDirection,
                            const Standard_Real theTol)
{
  const Standard_Real aPeriod = thePeriods.Coord(theDirection);
  if (!(aPeriod > 0.0))
    return 0;
  const Standard_Real aTurns = std::round(theClosing.Coord(theDirection) / aPeriod);
  const Standard_Real aResidue =
    gp_XY(theClosing.Coord(theDirection) - aTurns * aPeriod, theClosing.Coord(3 - theDirection)).Modulus();
  if (std::abs(aTurns) != 1.0 || !(aResidue <= theTol))
    return 0;
  return static_cast<Standard_Integer>(aTurns);
}

// The signed area of the closed polygon theP[theBegin, theEnd).
Standard_Real polygonArea(const std::vector<gp_XY>& theP, const std::size_t theBegin, const std::size_t theEnd)
{
  if (theEnd - theBegin < 3)
    return 0.0;
  const gp_XY&  anOrigin = theP[theBegin];
  Standard_Real aTwice   = 0.0;
  for (std::size_t i = theBegin + 1; i + 1 < theEnd; ++i)
    aTwice += (theP[i] - anOrigin) ^ (theP[i + 1] - anOrigin);
  return 0.5 * aTwice;
}

// The diagonal of the box of the polygon.
Standard_Real polygonSize(const std::vector<gp_XY>& theP, const std::size_t theBegin, const std::size_t theEnd)
{
  if (theEnd == theBegin)
    return 0.0;
  gp_XY aMin = theP[theBegin], aMax = theP[theBegin];
  for (std::size_t i = theBegin; i < theEnd; ++i)
  {
    aMin.SetCoord(std::min(aMin.X(), theP[i].X()), std::min(aMin.Y(), theP[i].Y()));
    aMax.SetCoord(std::max(aMax.X(), theP[i].X()), std::max(aMax.Y(), theP[i].Y()));
  }
  return (aMax - aMin).Modulus();
}

// Whether thePoint lies inside the closed polygon theP[theBegin, theEnd)
// (crossings of the ray towards +X).
Standard_Boolean isInside(const gp_XY& thePoint, const std::vector<gp_XY>& theP, const std::size_t theBegin,
                          const std::size_t theEnd)
{
  Standard_Boolean isIn = Standard_False;
  for (std::size_t i = theBegin; i < theEnd; ++i)
  {
    const gp_XY& aA = theP[i];
    const gp_XY& aB = theP[i + 1 < theEnd ? i + 1 : theBegin];
    if ((aA.Y() > thePoint.Y()) != (aB.Y() > thePoint.Y()))
    {
      const Standard_Real aX = aA.X() + (thePoint.Y() - aA.Y()) * (aB.X() - aA.X()) / (aB.Y() - aA.Y());
      if (aX > thePoint.X())
        isIn = !isIn;
    }
  }
  return isIn;
}
} // namespace

ShapeFix_Face::ShapeFix_Face() : myPrecision(Precision::Confusion()) {}

ShapeFix_Face::ShapeFix_Face(const TopoDS_Face& theFace) : myPrecision(Precision::Confusion())
{
  Init(theFace);
}

void ShapeFix_Face::Init(const TopoDS_Face& theFace)
{
  myFace       = theFace;
  myStatus     = 0;
  myNbReversed = 0;
  myReason.clear();
}

void ShapeFix_Face::fail(const char* theReason)
{
  myStatus |= ShapeExtend::EncodeStatus(ShapeExtend_FAIL1);
  myReason = theReason;
}

Standard_Boolean ShapeFix_Face::LoopArea(const TopoDS_Wire& theWire, const TopoDS_Face& theFace,
                                         Standard_Real& theArea, Standard_Real& theGap,
                                         const Standard_Integer theNbSamples)
{
  std::vector<TopoDS_Edge> anEdges;
  std::vector<gp_XY>       aPoints;
  edgesInOrder(theWire, anEdges);
  theArea = 0.0;
  if (!appendLoop(anEdges, TopoDS::Face(theFace.Oriented(TopAbs_FORWARD)), theNbSamples, aPoints, theGap))
    return Standard_False;
  theArea = polygonArea(aPoints, 0, aPoints.size());
  return Standard_True;
}

Standard_Boolean ShapeFix_Face::FixSeams()
{
  const Standard_Boolean isDone = fixEachWire(myFace, myPrecision, &ShapeFix_Wire::FixSeams);
  if (isDone)
    myStatus |= ShapeExtend::EncodeStatus(ShapeExtend_DONE3);
  return isDone;
}

Standard_Boolean ShapeFix_Face::FixDegeneratedCurves()
{
  if (myFace.IsNull())
    return Standard_False;
  // A wire whose edge of no length took a degenerated copy is made again.
  TopoDS_Face   aFace = TopoDS::Face(myFace.Oriented(TopAbs_FORWARD));
  ShapeFix_Wire aFix;
  aFix.SetFace(aFace);
  aFix.SetPrecision(myPrecision);
  std::vector<TopoDS_Edge>                         anEdges;
  std::vector<std::pair<TopoDS_Wire, TopoDS_Wire>> aReplaced; // a wire and the one made again
  Standard_Boolean                                 isDone = Standard_False;
  for (TopoDS_Iterator aW(aFace); aW.More(); aW.Next())
  {
    if (aW.Value().ShapeType() != TopAbs_WIRE)
      continue;
    const TopoDS_Wire&                 aWire = TopoDS::Wire(aW.Value());
    const Handle(ShapeExtend_WireData) aData = wireDataInOrder(aWire, anEdges);
    aFix.Load(aData);
    if (!aFix.FixDegeneratedCurves())
      continue;
    isDone = Standard_True;
    for (Standard_Integer i = 1; i <= aData->NbEdges(); ++i)
      if (!aData->Edge(i).IsEqual(anEdges[static_cast<std::size_t>(i - 1)]))
      {
        aReplaced.emplace_back(aWire, aData->Wire());
        break;
      }
  }
  if (aReplaced.empty())
    return isDone;
  // The wires again, in their order.
  std::vector<TopoDS_Wire> aWires;
  for (TopoDS_Iterator aW(aFace); aW.More(); aW.Next())
    if (aW.Value().ShapeType() == TopAbs_WIRE)
      aWires.push_back(TopoDS::Wire(aW.Value()));
  const BRep_Builder aBuilder;
  for (const TopoDS_Wire& aWire : aWires)
    aBuilder.Remove(aFace, aWire);
  for (const TopoDS_Wire& aWire : aWires)
  {
    const auto anIt = std::find_if(aReplaced.begin(), aReplaced.end(), [&](const auto& theP) {
      return theP.first.IsEqual(aWire);
    });
    aBuilder.Add(aFace, anIt == aReplaced.end() ? aWire : anIt->second);
  }
  return Standard_True;
}

Standard_Boolean ShapeFix_Face::FixPoleSteps()
{
  if (myFace.IsNull())
    return Standard_False;
  TopoDS_Face aFace = TopoDS::Face(myFace.Oriented(TopAbs_FORWARD));
  const gp_XY aPeriods = closedPeriods(aFace);
  if (!(aPeriods.X() > 0.0) && !(aPeriods.Y() > 0.0))
    return Standard_False;
  std::vector<TopoDS_Wire> aWires;
  for (TopoDS_Iterator aW(aFace); aW.More(); aW.Next())
    if (aW.Value().ShapeType() == TopAbs_WIRE)
      aWires.push_back(TopoDS::Wire(aW.Value()));
  ShapeFix_Wire aFix;
  aFix.SetFace(aFace);
  aFix.SetPrecision(myPrecision);
  std::vector<TopoDS_Edge> anEdges;
  std::vector<TopoDS_Wire> aNewWires;
  Standard_Boolean         isDone = Standard_False;
  for (const TopoDS_Wire& aWire : aWires)
  {
    const Handle(ShapeExtend_WireData) aData = wireDataInOrder(aWire, anEdges);
    aFix.Load(aData);
    const Standard_Boolean isClosed = aFix.FixPoleStep();
    aNewWires.push_back(isClosed ? aData->Wire() : aWire);
    isDone = isDone || isClosed;
  }
  if (!isDone)
    return Standard_False;
  // The wires again, in their order.
  const BRep_Builder aBuilder;
  for (const TopoDS_Wire& aWire : aWires)
    aBuilder.Remove(aFace, aWire);
  for (const TopoDS_Wire& aWire : aNewWires)
    aBuilder.Add(aFace, aWire);
  myStatus |= ShapeExtend::EncodeStatus(ShapeExtend_DONE5);
  return Standard_True;
}

Standard_Boolean ShapeFix_Face::FixOrientation()
{
  myNbReversed = 0;
  if (myFace.IsNull())
    return Standard_False;
  TopoDS_Face aFace = TopoDS::Face(myFace.Oriented(TopAbs_FORWARD));

  std::vector<TopoDS_Wire> aWires;
  for (TopoDS_Iterator aW(aFace); aW.More(); aW.Next())
    if (aW.Value().ShapeType() == TopAbs_WIRE)
      aWires.push_back(TopoDS::Wire(aW.Value()));
  if (aWires.empty())
    return Standard_False;

  // The polygon of each loop, its area, size and closing gap.
  myPoints.clear();
  myStarts.clear();
  myGaps.clear();
  std::vector<TopoDS_Edge> anEdges;
  std::vector<gp_XY>       aClosings;
  for (const TopoDS_Wire& aWire : aWires)
  {
    myStarts.push_back(myPoints.size());
    Standard_Real aGap = 0.0;
    gp_XY         aClosing;
    edgesInOrder(aWire, anEdges);
    if (!appendLoop(anEdges, aFace, 24, myPoints, aGap, &aClosing, true))
    {
      myStatus |= ShapeExtend::EncodeStatus(ShapeExtend_FAIL2);
      return Standard_False;
    }
    myGaps.push_back(aGap);
    aClosings.push_back(aClosing);
  }
  myStarts.push_back(myPoints.size());
  const std::size_t             aNb = aWires.size();
  std::vector<Standard_Real>    anAreas(aNb, 0.0);
  std::vector<Standard_Integer> aTurns(aNb, 0); // of the loops round a closed direction
  std::vector<std::size_t>      aRound;         // those loops
  const gp_XY                   aPeriods   = closedPeriods(aFace);
  Standard_Integer              aDirection = 0; // the closed direction they go round
  for (std::size_t i = 0; i < aNb; ++i)
  {
    const Standard_Real aSize = polygonSize(myPoints, myStarts[i], myStarts[i + 1]);
    if (!(myGaps[i] <= 1.0e-2 * aSize + Precision::PConfusion()))
    {
      // A loop that ends whole periods away from its start goes round a
      // closed direction of the surface: it has no area of its own.
      for (Standard_Integer d = 1; d <= 2 && aTurns[i] == 0; ++d)
        if ((aTurns[i] = turnsRound(aClosings[i], aPeriods, d, 1.0e-2 * aSize + Precision::PConfusion())) != 0)
        {
          if (aDirection != 0 && aDirection != d)
            aTurns[i] = 0;
          else
            aDirection = d;
        }
      if (aTurns[i] == 0 || myGaps[i] > aClosings[i].Modulus() + 1.0e-2 * aSize + Precision::PConfusion())
      {
        fail("a loop is not closed in the parameter space");
        return Standard_False;
      }
      aRound.push_back(i);
      continue;
    }
    anAreas[i] = polygonArea(myPoints, myStarts[i], myStarts[i + 1]);
    if (!(std::abs(anAreas[i]) > 1.0e-9 * aSize * aSize))
    {
      fail("a loop has no area in the parameter space");
      return Standard_False;
    }
  }

  std::size_t                   anOuter = 0;
  std::vector<Standard_Boolean> isWrong(aNb);
  if (!aRound.empty())
  {
    // A band round the closed direction: two loops go round it, neither
    // inside the other, and the face lies between them.  The sense comes
    // from the direction: the face lies on the left of each loop, so
    // round a closed u the loop of lower v runs towards +u and the other
    // towards -u; round a closed v the loop of higher u runs towards +v.
    // The loop runs against its closing move.  Other loops are holes.
    if (aRound.size() != 2)
    {
      fail("a loop round a closed direction of the surface bounds no band with another");
      return Standard_False;
    }
    const auto aLevel = [&](const std::size_t theLoop) {
      Standard_Real aSum = 0.0;
      for (std::size_t k = myStarts[theLoop]; k < myStarts[theLoop + 1]; ++k)
        aSum += myPoints[k].Coord(3 - aDirection);
      return aSum / Standard_Real(myStarts[theLoop + 1] - myStarts[theLoop]);
    };
    const Standard_Real aLevels[2] = {aLevel(aRound[0]), aLevel(aRound[1])};
    if (!(std::abs(aLevels[0] - aLevels[1]) > Precision::PConfusion()))
    {
      fail("two loops round a closed direction of the surface lie at one level");
      return Standard_False;
    }
    const std::size_t aLow = aLevels[0] < aLevels[1] ? aRound[0] : aRound[1];
    const std::size_t aHigh = aLow == aRound[0] ? aRound[1] : aRound[0];
    // Runs towards +: closing move towards -.
    const Standard_Integer aLowSense = aDirection == 1 ? 1 : -1;
    for (std::size_t i = 0; i < aNb; ++i)
      isWrong[i] = anAreas[i] > 0.0;
    isWrong[aLow]  = -aTurns[aLow] != aLowSense;
    isWrong[aHigh] = -aTurns[aHigh] != -aLowSense;
    anOuter        = aLow;
  }
  else
  {
    // The outer loop holds a point of each other loop (one halfway along it).
    if (aNb > 1)
    {
      std::size_t aNbOuter = 0;
      for (std::size_t i = 0; i < aNb; ++i)
      {
        Standard_Boolean isHolding = Standard_True;
        for (std::size_t j = 0; j < aNb && isHolding; ++j)
          if (j != i)
          {
            const gp_XY& aP = myPoints[myStarts[j] + (myStarts[j + 1] - myStarts[j]) / 2];
            isHolding       = isInside(aP, myPoints, myStarts[i], myStarts[i + 1]);
          }
        if (isHolding)
        {
          anOuter = i;
          ++aNbOuter;
        }
      }
      // On a surface closed in both directions (a torus), loops that all
      // run clockwise, none holding another, bound the surface less those
      // holes: nothing to turn.
      if (aNbOuter == 0 && aPeriods.X() > 0.0 && aPeriods.Y() > 0.0
          && std::all_of(anAreas.begin(), anAreas.end(), [](const Standard_Real theA) { return theA < 0.0; }))
        return Standard_False;
      if (aNbOuter != 1)
      {
        fail("no loop holds all the others");
        return Standard_False;
      }
      // A loop holding the others encloses more than any of them: equal
      // areas (two loops on top of each other) leave nothing to go by.
      for (std::size_t j = 0; j < aNb; ++j)
        if (j != anOuter && !(std::abs(anAreas[j]) < (1.0 - 1.0e-6) * std::abs(anAreas[anOuter])))
        {
          fail("two loops enclose equal areas");
          return Standard_False;
        }
    }
    // Which wires run the wrong way: the outer loop is to have a positive
    // area.
    for (std::size_t i = 0; i < aNb; ++i)
      isWrong[i] = (i == anOuter) ? anAreas[i] < 0.0 : anAreas[i] > 0.0;
  }
  Standard_Boolean toTurn = Standard_False;
  if (myShellMode)
  {
    // The face and all its wires turn together, or nothing changes.
    for (std::size_t i = 0; i < aNb; ++i)
      if (isWrong[i] != isWrong[anOuter])
      {
        fail(aRound.empty() ? "a hole runs the outer loop's way in a face of a shell"
                            : "the loops of a band run one way round it in a face of a shell");
        return Standard_False;
      }
    toTurn = isWrong[anOuter];
  }
  if (std::find(isWrong.begin(), isWrong.end(), Standard_True) == isWrong.end())
    return Standard_False;

  // The wires again, in their order, the wrong ones reversed.
  const BRep_Builder aBuilder;
  for (const TopoDS_Wire& aWire : aWires)
    aBuilder.Remove(aFace, aWire);
  for (std::size_t i = 0; i < aNb; ++i)
  {
    if (!isWrong[i])
    {
      aBuilder.Add(aFace, aWires[i]);
      continue;
    }
    const Handle(ShapeExtend_WireData) aData = wireDataInOrder(aWires[i], anEdges);
    aData->Reverse(aFace);
    aBuilder.Add(aFace, aData->Wire());
    ++myNbReversed;
  }
  myStatus |= ShapeExtend::EncodeStatus(ShapeExtend_DONE1);
  if (toTurn)
  {
    myFace.Reverse();
    myStatus |= ShapeExtend::EncodeStatus(ShapeExtend_DONE2);
  }
  return Standard_True;
}

namespace
{
// The largest distance from its first point of 17 points along the side of
// theS at theAt (in u with theIsU, else in v) over [theA0, theA1];
// infinite where a bound is not finite.
double sideSize(const Geom_Surface& theS, const bool theIsU, const double theAt, const double theA0,
                const double theA1)
{
  if (Precision::IsInfinite(theAt) || Precision::IsInfinite(theA0) || Precision::IsInfinite(theA1))
    return Precision::Infinite();
  const auto   aPoint = [&](const double t) { return theIsU ? theS.Value(theAt, t) : theS.Value(t, theAt); };
  const gp_Pnt aFirst = aPoint(theA0);
  double       aMax   = 0.0;
  for (int k = 1; k <= 16; ++k)
    aMax = std::max(aMax, aFirst.Distance(aPoint(theA0 + (theA1 - theA0) * k / 16.0)));
  return aMax;
}
} // namespace

namespace
{
// Loops of theFace (forward) lying a whole period from the loop that
// would hold them (their curves made each in its own period, a hole
// projected apart from the outer loop): each closed loop whose point
// halfway along lies outside the loop of largest area, and inside it moved
// by one period of a closed direction (either way), has its curves moved
// by that period.  Loops with a seam, and loops round a closed direction,
// stay.  True when a loop moved.
Standard_Boolean moveLoopsIn(const TopoDS_Face& theFace, const gp_XY& thePeriods)
{
  std::vector<TopoDS_Wire> aWires;
  for (TopoDS_Iterator aW(theFace); aW.More(); aW.Next())
    if (aW.Value().ShapeType() == TopAbs_WIRE)
      aWires.push_back(TopoDS::Wire(aW.Value()));
  if (aWires.size() < 2)
    return Standard_False;
  std::vector<gp_XY>       aPoints;
  std::vector<std::size_t> aStarts;
  std::vector<TopoDS_Edge> anEdges;
  std::vector<char>        isClosed;
  for (const TopoDS_Wire& aWire : aWires)
  {
    aStarts.push_back(aPoints.size());
    Standard_Real aGap = 0.0;
    edgesInOrder(aWire, anEdges);
    if (!appendLoop(anEdges, theFace, 24, aPoints, aGap, nullptr, true))
      return Standard_False;
    isClosed.push_back(aGap <= 1.0e-2 * polygonSize(aPoints, aStarts.back(), aPoints.size()) + Precision::PConfusion());
  }
  aStarts.push_back(aPoints.size());
  std::size_t   anOuter = aWires.size();
  Standard_Real aLargest = 0.0;
  for (std::size_t i = 0; i < aWires.size(); ++i)
  {
    const Standard_Real anArea = std::abs(polygonArea(aPoints, aStarts[i], aStarts[i + 1]));
    if (isClosed[i] && anArea > aLargest)
    {
      aLargest = anArea;
      anOuter  = i;
    }
  }
  if (anOuter == aWires.size())
    return Standard_False;
  const BRep_Builder aB;
  Standard_Boolean   isMoved = Standard_False;
  for (std::size_t j = 0; j < aWires.size(); ++j)
  {
    const gp_XY& aP = aPoints[aStarts[j] + (aStarts[j + 1] - aStarts[j]) / 2];
    if (j == anOuter || !isClosed[j] || isInside(aP, aPoints, aStarts[anOuter], aStarts[anOuter + 1]))
      continue;
    gp_XY aMove(0.0, 0.0);
    for (int d = 1; d <= 2 && aMove.Modulus() == 0.0; ++d)
      for (const double aSign : {-1.0, 1.0})
      {
        if (!(thePeriods.Coord(d) > 0.0) || aMove.Modulus() > 0.0)
          continue;
        gp_XY aStep(0.0, 0.0);
        aStep.SetCoord(d, aSign * thePeriods.Coord(d));
        if (isInside(aP + aStep, aPoints, aStarts[anOuter], aStarts[anOuter + 1]))
          aMove = aStep;
      }
    if (aMove.Modulus() == 0.0)
      continue;
    edgesInOrder(aWires[j], anEdges);
    if (std::any_of(anEdges.begin(), anEdges.end(),
                    [&](const TopoDS_Edge& theE) { return BRep_Tool::IsClosed(theE, theFace); }))
      continue;
    for (const TopoDS_Edge& anEdge : anEdges)
    {
      Standard_Real              aF = 0.0, aL = 0.0;
      const Handle(Geom2d_Curve) aPC = BRep_Tool::CurveOnSurface(anEdge, theFace, aF, aL);
      aB.UpdateEdge(anEdge, Handle(Geom2d_Curve)::DownCast(aPC->Translated(gp_Vec2d(aMove))), theFace,
                    BRep_Tool::Tolerance(anEdge));
    }
    isMoved = Standard_True;
  }
  return isMoved;
}
} // namespace

Standard_Boolean ShapeFix_Face::FixPeriods()
{
  if (myFace.IsNull())
    return Standard_False;
  const TopoDS_Face          aFace = TopoDS::Face(myFace.Oriented(TopAbs_FORWARD));
  const Handle(Geom_Surface) aS    = BRep_Tool::Surface(aFace);
  if (aS.IsNull())
    return Standard_False;
  const gp_XY aPeriods = closedPeriods(aFace);
  if (!(aPeriods.X() > 0.0) && !(aPeriods.Y() > 0.0))
    return Standard_False;
  std::vector<Handle(ShapeExtend_WireData)> aWires;
  std::vector<TopoDS_Edge>                  anEdges;
  for (TopoDS_Iterator aW(aFace); aW.More(); aW.Next())
    if (aW.Value().ShapeType() == TopAbs_WIRE)
    {
      const Handle(ShapeExtend_WireData) aData = wireDataInOrder(TopoDS::Wire(aW.Value()), anEdges);
      aWires.push_back(aData);
    }
  ShapeFix_Wire aFix;
  aFix.SetFace(aFace);
  aFix.SetPrecision(myPrecision);
  Standard_Boolean isDone = Standard_False;

  // Curves through a pole, each passage run the way the face on the loop's
  // left asks, before the loops' turns are read.
  for (const Handle(ShapeExtend_WireData)& aData : aWires)
  {
    aFix.Load(aData);
    if (aFix.FixPolePassage())
      isDone = Standard_True;
  }

  // Loops round the surface whose turns add up to one, the side they leave
  // open no pole (larger than twice the largest vertex tolerance, and than
  // a tenth of the diagonal of the box of the face's vertices: a side
  // nearly closed may be a pole the surface was cut short of, which no
  // turning of a pole edge mends): a pole edge of one runs the other way
  // round.
  std::vector<std::pair<Standard_Integer, Standard_Integer>> aTurns(aWires.size());
  Standard_Integer                                           aSumU = 0, aSumV = 0;
  for (std::size_t i = 0; i < aWires.size(); ++i)
  {
    aFix.Load(aWires[i]);
    if (!aFix.Turn(aTurns[i].first, aTurns[i].second))
      return Standard_False;
    aSumU += aTurns[i].first;
    aSumV += aTurns[i].second;
  }
  if (std::abs(aSumU) + std::abs(aSumV) == 1)
  {
    Standard_Real aU0, aU1, aV0, aV1;
    aS->Bounds(aU0, aU1, aV0, aV1);
    // The face on the left of its loops: round +u, above them.
    const double aSide = aSumU != 0 ? sideSize(*aS, false, aSumU > 0 ? aV1 : aV0, aU0, aU1)
                                    : sideSize(*aS, true, aSumV > 0 ? aU0 : aU1, aV0, aV1);
    double  aVertexTol = 0.0;
    Bnd_Box aBox;
    for (TopExp_Explorer aV(aFace, TopAbs_VERTEX); aV.More(); aV.Next())
    {
      aVertexTol = std::max(aVertexTol, BRep_Tool::Tolerance(TopoDS::Vertex(aV.Current())));
      aBox.Add(BRep_Tool::Pnt(TopoDS::Vertex(aV.Current())));
    }
    const double aSize = aBox.IsVoid() ? 0.0 : std::sqrt(aBox.SquareExtent());
    const bool   isOpen = aSide > 2.0 * aVertexTol && aSide > 0.1 * aSize;
    for (std::size_t i = 0; i < aWires.size() && isOpen; ++i)
      if (aTurns[i].first == aSumU && aTurns[i].second == aSumV)
      {
        aFix.Load(aWires[i]);
        if (aFix.FixPoleRound())
        {
          isDone = Standard_True;
          break;
        }
      }
  }
  for (const Handle(ShapeExtend_WireData)& aData : aWires)
  {
    aFix.Load(aData);
    if (aFix.FixPeriods())
      isDone = Standard_True;
  }
  if (moveLoopsIn(aFace, aPeriods))
    isDone = Standard_True;
  if (isDone)
    myStatus |= ShapeExtend::EncodeStatus(ShapeExtend_DONE4);
  return isDone;
}

Standard_Boolean ShapeFix_Face::Perform()
{
  const Standard_Boolean isSeams   = FixSeams();
  const Standard_Boolean isCurves  = FixDegeneratedCurves();
  const Standard_Boolean isPoles   = FixPoleSteps();
  const Standard_Boolean isPeriods = FixPeriods();
  const Standard_Boolean isTurned  = FixOrientation();
  return isSeams || isCurves || isPoles || isPeriods || isTurned;
}

#include <BRepGProp.hxx>

#include <BRepGProp_Cells.hxx>
#include <BRepGProp_Domain.hxx>
#include <BRepGProp_Element.hxx>
#include <BRepGProp_LineIntegral.hxx>
#include <BRepGProp_Loops.hxx>
#include <BRepGProp_SpanRule.hxx>
#include <BRep_Tool.hxx>
#include <Geom_Plane.hxx>
#include <Precision.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include <cmath>

namespace
{
// What a face needs from one evaluation to the next, kept from face to
// face.
struct Scratch
{
  BRepGProp_Loops        Loops;
  BRepGProp_SpanRule     Spans;
  BRepGProp_Cells        Cells;
  BRepGProp_LineIntegral Line;
};

struct FaceProps : public GProp_GProps
{
  FaceProps(const double theMass, const bool isOpen, const bool isShort)
  {
    myMass    = theMass;
    myNbOpen  = isOpen ? 1 : 0;
    myNbShort = isShort ? 1 : 0;
  }
};

// The area the sides of the surface that close the face with its loops
// add (a pole, both sides of a band's complement, the whole surface for
// holes only): the rectangles between them and c, by theLine, over a
// period of the other parameter from the loops' lowest theA0.
double closingSides(const BRepGProp_Domain& theDomain, const BRepGProp_LineIntegral& theLine,
                    const double theBounds[4], const double thePer[2], const double theA0)
{
  // A loop round one direction that bounds nothing reaches on to the side
  // on its left all the same.
  unsigned aSides = theDomain.Sides();
  if (theDomain.What() == BRepGProp_Domain::Unbounded
      && std::abs(theDomain.TurnU()) + std::abs(theDomain.TurnV()) == 1)
    aSides = theDomain.TurnU() > 0 ? 8u : theDomain.TurnU() < 0 ? 4u : theDomain.TurnV() > 0 ? 1u : 2u;
  const bool isU = theLine.IsAlongU();
  if (theDomain.What() == BRepGProp_Domain::LessHoles)
    return theLine.Rectangle(isU, theBounds[0], theBounds[1], theBounds[2], theBounds[3]);
  if (aSides == 0)
    return 0.0;
  // Along u, the sides u = U0 and U1; along v likewise.
  const double   aLow = theBounds[isU ? 0 : 2], aHigh = theBounds[isU ? 1 : 3], aC = theLine.C();
  const double   aPeriod = thePer[isU ? 0 : 1];
  const unsigned aMine   = isU ? aSides & 3u : (aSides >> 2) & 3u;
  const double   aA1     = theA0 + thePer[isU ? 1 : 0];
  const auto     aRect   = [&](const double theFrom, const double theTo) {
    return isU ? theLine.Rectangle(true, theFrom, theTo, theA0, aA1)
               : theLine.Rectangle(false, theA0, aA1, theFrom, theTo);
  };
  if (aPeriod > 0.0 && aMine == 3u)
    return aRect(aC, aC + aPeriod);
  return ((aMine & 1u) != 0 ? aRect(aLow, aC) : 0.0) + ((aMine & 2u) != 0 ? aRect(aC, aHigh) : 0.0);
}

// The area of the face used forward; whether a loop is open in the
// parameter plane or the loops bound no part of the surface (isOpen), and
// whether a rule stopped short of its tolerance or the area is beyond the
// doubles (isShort).
//
// The loops read and developed; a face of one loop round a rectangle of
// the parameters, where the element has no closed form, cell by cell;
// otherwise Green's formula over the loops (see BRepGProp_LineIntegral),
// with the primitive whose seams the loops that go round do not cross: F
// along v, periodic in u, which the seam (du = 0 on its sides) adds
// nothing to, for loops round u; G for loops round v.  What the loops
// bound then adds the sides of the surface that close the face.
double forwardArea(const TopoDS_Face& theF, Scratch& theScratch, bool& isOpen, bool& isShort)
{
  isOpen  = false;
  isShort = false;
  TopLoc_Location            aLoc;
  const Handle(Geom_Surface) aS = BRep_Tool::Surface(theF, aLoc);
  if (aS.IsNull())
    return 0.0;
  // The parameter curves belong to the surface as stored: a scale of the
  // placement scales the area by its square.
  const double      aScale  = aLoc.IsIdentity() ? 1.0 : aLoc.Transformation().ScaleFactor();
  const double      aFactor = aScale * aScale;
  BRepGProp_Element anElement(aS, &theScratch.Spans);
  double            aBounds[4] = {0.0, 0.0, 0.0, 0.0};
  aS->Bounds(aBounds[0], aBounds[1], aBounds[2], aBounds[3]);
  const double aPer[2] = {BRepGProp_Domain::Period(*aS, true), BRepGProp_Domain::Period(*aS, false)};
  BRepGProp_LineIntegral& aLine = theScratch.Line;

  BRepGProp_Loops& aLoops = theScratch.Loops;
  aLoops.Read(theF, aLoc, dynamic_cast<const Geom_Plane*>(aS.get()), aPer, isOpen);
  if (aLoops.IsEmpty())
  {
    // No edges: the surface's bounds.
    if (isOpen)
      return 0.0;
    for (const double aBound : aBounds)
      if (Precision::IsInfinite(aBound))
        return Precision::Infinite();
    aLine.Prepare(*aS, anElement, aBounds, aPer, aBounds[0], aBounds[1], aBounds[2], aBounds[3]);
    const double anArea = aFactor * aLine.Rectangle(true, aBounds[0], aBounds[1], aBounds[2], aBounds[3]);
    isShort             = anElement.IsShort() || !std::isfinite(anArea);
    return anArea;
  }
  bool isRound[2] = {false, false};
  aLoops.Turns(*aS, aPer, isOpen, isRound);

  double aU0 = 0.0, aU1 = 0.0, aV0 = 0.0, aV1 = 0.0;
  if (aLoops.NbLoops() == 1 && !isOpen && !isRound[0] && !isRound[1] && anElement.IsGeneral()
      && aLoops.IsRectangle(aU0, aU1, aV0, aV1))
  {
    double anArea = 0.0;
    if (theScratch.Cells.Rectangle(aS, anElement, aU0, aU1, aV0, aV1, anArea, isShort))
      return aFactor * anArea;
  }

  aLoops.Box(aU0, aU1, aV0, aV1);
  aLine.Prepare(*aS, anElement, aBounds, aPer, aU0, aU1, aV0, aV1);
  aLine.Choose(isRound, aU0, aU1, aV0, aV1);
  aLoops.KeepWalks(anElement.IsConstant());
  double anArea = aLine.Loops(aLoops, aPer, isShort);

  // What the loops bound: the polygons of the loops for the nesting test
  // only where every loop may be a hole.
  bool isAllClockwise = !isRound[0] && !isRound[1];
  for (const BRepGProp_Domain::Loop& aLoop : aLoops.Loops())
    isAllClockwise = isAllClockwise && aLoop.Area < 0.0;
  if (isAllClockwise && (aPer[0] > 0.0 || aPer[1] > 0.0))
    aLoops.MakePolygons();
  const BRepGProp_Domain aDomain(theF, aS, aLoops.Loops());
  if (aDomain.What() == BRepGProp_Domain::Unbounded)
    isOpen = true;
  anArea += closingSides(aDomain, aLine, aBounds, aPer, aLine.IsAlongU() ? aV0 : aU0);
  isShort = isShort || anElement.IsShort() || !std::isfinite(anArea);
  return aFactor * anArea;
}
} // namespace

void BRepGProp::SurfaceProperties(const TopoDS_Shape& theS, GProp_GProps& theProps)
{
  Scratch aScratch;
  for (TopExp_Explorer anEx(theS, TopAbs_FACE); anEx.More(); anEx.Next())
  {
    const TopoDS_Face& aFace    = TopoDS::Face(anEx.Current());
    TopoDS_Face        aForward = aFace;
    aForward.Orientation(TopAbs_FORWARD);
    bool         isOpen = false, isShort = false;
    const double anArea = forwardArea(aForward, aScratch, isOpen, isShort);
    theProps.Add(FaceProps(aFace.Orientation() == TopAbs_REVERSED ? -anArea : anArea, isOpen, isShort));
  }
}

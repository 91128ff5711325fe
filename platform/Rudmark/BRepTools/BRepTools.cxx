/*
 * Computes parameter ranges of faces, wires and edges, tells whether a seam has two distinct
 * curves, and writes a text dump of a shape. The UVBounds forms gather sampled parameter curves
 * into a 2D box and fall back to the surface's own bounds when the box stays empty. FaceBounds
 * starts from the same result and only widens it, first by the chords that wires make along poles,
 * then by the far side of a cap. The dump walks the tree first, numbering shapes and locations as
 * it meets them, and then prints the details under those numbers.
 */
#include <BRepTools.hxx>

#include <BRepTools_PoleChord.hxx>
#include <BRepTools_WireExplorer.hxx>
#include <BRep_TEdge.hxx>
#include <BRep_TFace.hxx>
#include <BRep_TVertex.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box2d.hxx>
#include <Geom2d_Line.hxx>
#include <Geom_Surface.hxx>
#include <Precision.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
// Points taken along a parameter curve for its box; lines need only ends.
const Standard_Integer THE_NB_SAMPLES = 32;

// An edge without a parameter curve on the face adds nothing; if that holds for all the edges, the
// box stays void and boxToBounds takes over.
void addEdge(const TopoDS_Face& theF, const TopoDS_Edge& theE, Bnd_Box2d& theBox)
{
  Standard_Real              aFirst = 0.0, aLast = 0.0;
  const Handle(Geom2d_Curve) aPC    = BRep_Tool::CurveOnSurface(theE, theF, aFirst, aLast);
  if (aPC.IsNull())
    return;
  const Standard_Boolean isLine = !Handle(Geom2d_Line)::DownCast(aPC).IsNull();
  // A line's extremes are its two ends, so i runs over 0 and 1 only; other curves get 33 points,
  // both ends included. A line wrapped in a trimmed curve fails the downcast and is sampled like
  // the rest.
  const Standard_Integer aNb    = isLine ? 1 : THE_NB_SAMPLES;
  for (Standard_Integer i = 0; i <= aNb; ++i)
  {
    const Standard_Real aT = aFirst + (aLast - aFirst) * i / aNb;
    theBox.Add(aPC->Value(aT));
  }
}

void boxToBounds(const TopoDS_Face& theF, const Bnd_Box2d& theBox, Standard_Real& theUMin, Standard_Real& theUMax,
                 Standard_Real& theVMin, Standard_Real& theVMax)
{
  // A void box has no corners to read, so the surface's bounds stand in, or an infinite range when
  // there is no surface either. The location is fetched but not needed, since it does not change
  // parameters.
  if (theBox.IsVoid())
  {
    TopLoc_Location             aL;
    const Handle(Geom_Surface)& aS = BRep_Tool::Surface(theF, aL);
    if (aS.IsNull())
    {
      theUMin = theVMin = -Precision::Infinite();
      theUMax = theVMax = Precision::Infinite();
      return;
    }
    aS->Bounds(theUMin, theUMax, theVMin, theVMax);
    return;
  }
  // The box hands back both minima and then both maxima, whereas Bounds above goes u first and
  // then v; the argument order differs for that reason.
  theBox.Get(theUMin, theVMin, theUMax, theVMax);
}

// The bounds of the parameter curves on theF of the edges of theS (a face,
// a wire or an edge).
void boundsOfEdges(const TopoDS_Face& theF, const TopoDS_Shape& theS, Standard_Real& theUMin, Standard_Real& theUMax,
                   Standard_Real& theVMin, Standard_Real& theVMax)
{
  Bnd_Box2d aBox;
  // The explorer visits a seam edge once per use, forward and reversed, and each use yields its
  // own curve of the pair. Both sides of the seam thus reach the box, for example u = 0 and u = 2π
  // on a full cylinder.
  for (TopExp_Explorer anEx(theS, TopAbs_EDGE); anEx.More(); anEx.Next())
    addEdge(theF, TopoDS::Edge(anEx.Current()), aBox);
  boxToBounds(theF, aBox, theUMin, theUMax, theVMin, theVMax);
}

// Whether the line of theS at the parameter theAt of one direction, along
// the other (over [theA, theB]), collapses onto one point within theTol.
bool isCollapsed(const Geom_Surface& theS, const bool theAlongU, const Standard_Real theAt, const Standard_Real theA,
                 const Standard_Real theB, const Standard_Real theTol)
{
  const auto aPoint = [&](const Standard_Real t) { return theAlongU ? theS.Value(t, theAt) : theS.Value(theAt, t); };
  const gp_Pnt  aFirst = aPoint(theA);
  constexpr int THE_SAMPLES = 8;
  // On a closed line the last sample (k = 8) falls back on the first point, so the inner samples
  // decide: a full circle is rejected by them, while a pole keeps all its samples within the
  // tolerance.
  for (int k = 1; k <= THE_SAMPLES; ++k)
    if (aFirst.Distance(aPoint(theA + (theB - theA) * k / THE_SAMPLES)) > theTol)
      return false;
  return true;
}

// x reduced into [0, thePeriod).
Standard_Real reduced(const Standard_Real theX, const Standard_Real thePeriod)
{
  // fmod keeps the sign of its first argument, so a negative remainder is lifted by one period: -1
  // with period 6 gives 5.
  const Standard_Real r = std::fmod(theX, thePeriod);
  return r < 0.0 ? r + thePeriod : r;
}

// The chords theW's joints make along the poles of theS (closed along u
// with a period theUPer, or along v with theVPer; at most one of them) added
// to theBox, and theTurn advanced by the periods the wire's development runs
// in the closed direction; false when a curve is missing.
bool addPoleChords(const TopoDS_Face& theF, const TopoDS_Wire& theW, const Geom_Surface& theS,
                   const Standard_Real theUPer, const Standard_Real theVPer, const Standard_Real theTol,
                   Bnd_Box2d& theBox, Standard_Integer& theTurn)
{
  // Where each use starts and ends as the wire runs it, and its middle.
  struct Use
  {
    gp_Pnt2d start, end, middle;
  };
  std::vector<Use> aUses;
  // The wire explorer is used because the uses must come in connection order: the loop below reads
  // the joint between each use and the next one.
  for (BRepTools_WireExplorer anEx(theW, theF); anEx.More(); anEx.Next())
  {
    Standard_Real              aF = 0.0, aL = 0.0;
    const Handle(Geom2d_Curve) aPC = BRep_Tool::CurveOnSurface(anEx.Current(), theF, aF, aL);
    if (aPC.IsNull())
      return false;
    // A reversed use is run from the last parameter to the first: over [0, 2] it starts at the
    // curve's point for 2 and ends at that for 0.
    const bool isReversed = anEx.Current().Orientation() == TopAbs_REVERSED;
    aUses.push_back(Use{aPC->Value(isReversed ? aL : aF), aPC->Value(isReversed ? aF : aL), aPC->Value(0.5 * (aF + aL))});
  }
  // Exactly one of the two periods must be positive here, as aPer is used as a divisor; FaceBounds
  // checks this before calling.
  const bool          isAlongU = theUPer > 0.0;
  const Standard_Real aPer     = isAlongU ? theUPer : theVPer;
  Standard_Real       aU0, aU1, aV0, aV1;
  theS.Bounds(aU0, aU1, aV0, aV1);
  // The closed direction's coordinate, and the other one.
  const auto along  = [&](const gp_Pnt2d& theP) { return isAlongU ? theP.X() : theP.Y(); };
  const auto across = [&](const gp_Pnt2d& theP) { return isAlongU ? theP.Y() : theP.X(); };
  const Standard_Real aLow = isAlongU ? aV0 : aU0, aHigh = isAlongU ? aV1 : aU1;
  const Standard_Real aFrom = isAlongU ? aU0 : aV0;
  Standard_Real       aRun  = 0.0;
  const std::size_t   aNb   = aUses.size();
  for (std::size_t i = 0; i < aNb; ++i)
  {
    aRun += along(aUses[i].end) - along(aUses[i].start);
    const gp_Pnt2d&     anEnd  = aUses[i].end;
    // The modulo joins the last use back to the first, so the loop's closing joint is examined
    // too; a wire of one use is joined to itself.
    const gp_Pnt2d&     aNext  = aUses[(i + 1) % aNb].start;
    const Standard_Real aStep  = along(aNext) - along(anEnd);
    // The step is brought to its nearest equivalent by removing whole periods: a step of 5 with
    // period 6 becomes -1, and a jump of exactly one period across the seam becomes 0 and is not
    // taken for a chord.
    Standard_Real       aChord = aStep - aPer * std::round(aStep / aPer);
    const Standard_Real anAt   = across(anEnd);
    // A chord counts only if the joint leaves a gap along the closed direction, stays at one value
    // of the other, has both ends at one 3D point, and lies on a line that collapses over a full
    // period. The sampling test comes last because it costs the most.
    if (std::abs(aChord) > Precision::PConfusion() && std::abs(across(aNext) - anAt) <= Precision::PConfusion()
        && theS.Value(anEnd.X(), anEnd.Y()).Distance(theS.Value(aNext.X(), aNext.Y())) <= theTol
        && isCollapsed(theS, isAlongU, anAt, aFrom, aFrom + aPer, theTol))
    {
      // The face on the loop's left, beside the pole on the side its two
      // uses there come from; at a bound of the surface, inside it where
      // they do not tell.  Where nothing tells (the face passes through a
      // pole inside the range), the box holds the chords both ways.
      const auto aTo = [&](const Standard_Real theRun) {
        // The point reached from the end of this use by running theRun along the pole, the other
        // coordinate held fixed.
        return isAlongU ? gp_Pnt2d(anEnd.X() + theRun, anAt) : gp_Pnt2d(anAt, anEnd.Y() + theRun);
      };
      const gp_Pnt2d&     aBefore = aUses[i].middle;
      const gp_Pnt2d&     anAfter = aUses[(i + 1) % aNb].middle;
      const Standard_Real aMid    = 0.5 * (aLow + aHigh);
      // Stands in for both neighbours in the second attempt below: it has the joint's own
      // coordinate along the closed direction and the middle of the surface's range across it.
      const gp_Pnt2d      anInside = isAlongU ? gp_Pnt2d(along(anEnd), aMid) : gp_Pnt2d(aMid, along(anEnd));
      const bool          isAtBound =
        std::abs(anAt - aLow) <= Precision::PConfusion() || std::abs(anAt - aHigh) <= Precision::PConfusion();
      theBox.Add(anEnd);
      if (BRepTools_PoleChord::Run(isAlongU, aPer, Precision::PConfusion(), anEnd, aNext, aBefore, anAfter, aChord)
          || (isAtBound
              && BRepTools_PoleChord::Run(isAlongU, aPer, Precision::PConfusion(), anEnd, aNext, anInside, anInside,
                                          aChord)))
        theBox.Add(aTo(aChord));
      else
      {
        // The two candidates are the forward and the backward way round, one period apart: a step
        // of 2 with period 6 adds the points at +2 and -4.
        theBox.Add(aTo(reduced(aStep, aPer)));
        theBox.Add(aTo(-reduced(-aStep, aPer)));
      }
    }
    // The joint's chord is added for ordinary joints as well; without it the sum over the loop
    // would not come out as whole periods.
    aRun += aChord;
  }
  // Rounding removes only numerical noise. A circle run from u = 0 to 2π adds 2π, its closing step
  // of -2π reduces to 0, and the wire counts +1. The count is added to theTurn, so opposite loops
  // of one face cancel.
  theTurn += static_cast<Standard_Integer>(std::round(aRun / aPer));
  return true;
}

// ---- the text dump

struct Dumper
{
  Standard_OStream&           OS;
  std::vector<TopoDS_Shape>   Shapes; // one per TShape, in order of first visit
  std::vector<TopLoc_Location> Locations;

  // The sign carries the answer: a negative number marks a shape met for the first time, a
  // positive one a repeat. Numbers start at 1 because 0 could not carry a sign. Partners share a
  // TShape, so orientation and location play no part.
  int numberOf(const TopoDS_Shape& theS)
  {
    for (std::size_t i = 0; i < Shapes.size(); ++i)
      if (Shapes[i].IsPartner(theS))
        return static_cast<int>(i) + 1;
    Shapes.push_back(theS);
    return -static_cast<int>(Shapes.size()); // new
  }

  // Returns 0 for the identity, which callers use to print nothing, and otherwise a number from 1,
  // adding the location to the list if it is new.
  int locationOf(const TopLoc_Location& theL)
  {
    if (theL.IsIdentity())
      return 0;
    for (std::size_t i = 0; i < Locations.size(); ++i)
      if (Locations[i].IsEqual(theL))
        return static_cast<int>(i) + 1;
    Locations.push_back(theL);
    return static_cast<int>(Locations.size());
  }

  static const char* kind(const TopAbs_ShapeEnum theK)
  {
    // Indexed directly by the enumeration value, so the names must stay in the order of
    // TopAbs_ShapeEnum; the same goes for the orientation names below.
    static const char* const THE_NAMES[] = {"COMPOUND", "COMPSOLID", "SOLID", "SHELL", "FACE",
                                            "WIRE",     "EDGE",      "VERTEX", "SHAPE"};
    return THE_NAMES[theK];
  }

  static const char* orientation(const TopAbs_Orientation theO)
  {
    static const char* const THE_NAMES[] = {"FORWARD", "REVERSED", "INTERNAL", "EXTERNAL"};
    return THE_NAMES[theO];
  }

  void tree(const TopoDS_Shape& theS, const int theDepth)
  {
    const int aNum   = numberOf(theS);
    const int aLoc   = locationOf(theS.Location());
    for (int i = 0; i < theDepth; ++i)
      OS << "  ";
    OS << kind(theS.ShapeType()) << " #" << (aNum < 0 ? -aNum : aNum) << ' ' << orientation(theS.Orientation());
    if (aLoc != 0)
      OS << " at location " << aLoc;
    // Stopping at a repeat means the children of a shared TShape are listed once, under its first
    // visit.
    if (aNum > 0)
    {
      OS << " (shared, see above)\n";
      return;
    }
    OS << '\n';
    // Both flags are off so that children appear with the orientation and location stored in their
    // parent, not with those accumulated from the root.
    for (TopoDS_Iterator anIt(theS, Standard_False, Standard_False); anIt.More(); anIt.Next())
      tree(anIt.Value(), theDepth + 1);
  }

  static const char* typeName(const Handle(Standard_Transient)& theG)
  {
    return theG.IsNull() ? "none" : theG->DynamicType()->Name();
  }

  void flags(const TopoDS_Shape& theS)
  {
    if (theS.Closed())
      OS << " closed";
    if (!theS.Orientable())
      OS << " not-orientable";
    if (theS.Infinite())
      OS << " infinite";
  }

  void details(const int theNum, const TopoDS_Shape& theS)
  {
    OS << '#' << theNum << ' ' << kind(theS.ShapeType());
    // Everything below is read from the TShape, so it is the stored geometry without the shape's
    // location. The casts require vertices, edges and faces to be built on the BRep classes.
    const Handle(TopoDS_TShape)& aT = theS.TShape();
    switch (theS.ShapeType())
    {
      case TopAbs_VERTEX: {
        const BRep_TVertex* aV = static_cast<const BRep_TVertex*>(aT.get());
        OS << " tolerance " << aV->Tolerance() << " point (" << aV->Pnt().X() << ", " << aV->Pnt().Y() << ", "
           << aV->Pnt().Z() << ")";
        break;
      }
      case TopAbs_EDGE: {
        const BRep_TEdge* anE = static_cast<const BRep_TEdge*>(aT.get());
        OS << " tolerance " << anE->Tolerance();
        if (anE->Degenerated())
          OS << " degenerated";
        if (!anE->SameParameter())
          OS << " not-same-parameter";
        if (!anE->SameRange())
          OS << " not-same-range";
        OS << "\n    curve " << typeName(anE->Curve());
        if (!anE->Curve().IsNull())
        {
          OS << " range [" << anE->First() << ", " << anE->Last() << "]";
          // Curve and surface locations may be new here, in which case they join the list after
          // those found by the tree walk.
          if (const int aL = locationOf(anE->CurveLocation()))
            OS << " at location " << aL;
        }
        for (const BRep_TEdge::CurveOnSurface& aCS : anE->CurvesOnSurface())
        {
          OS << "\n    " << (aCS.PCurve2.IsNull() ? "parameter curve " : "seam curves ") << typeName(aCS.PCurve);
          if (!aCS.PCurve2.IsNull())
            OS << " and " << typeName(aCS.PCurve2);
          OS << " on " << typeName(aCS.Surface) << " range [" << aCS.First << ", " << aCS.Last << "]";
          if (const int aL = locationOf(aCS.Location))
            OS << " at location " << aL;
        }
        if (!anE->Regularities().empty())
          OS << "\n    regular between " << anE->Regularities().size() << " pair(s) of faces";
        break;
      }
      case TopAbs_FACE: {
        const BRep_TFace* aF = static_cast<const BRep_TFace*>(aT.get());
        OS << " tolerance " << aF->Tolerance() << " surface " << typeName(aF->Surface());
        if (const int aL = locationOf(aF->Location()))
          OS << " at location " << aL;
        if (aF->NaturalRestriction())
          OS << " natural-restriction";
        break;
      }
      default: OS << ' ' << theS.NbChildren() << " sub-shape(s)"; break;
    }
    flags(theS);
    OS << '\n';
  }

  void run(const TopoDS_Shape& theS)
  {
    if (theS.IsNull())
    {
      OS << "null shape\n";
      return;
    }
    OS << "Shape tree\n";
    // The tree must be walked before the details, since it fills Shapes; details adds no shape, so
    // the count in the heading stays right.
    tree(theS, 1);
    OS << "Shapes (" << Shapes.size() << ")\n";
    for (std::size_t i = 0; i < Shapes.size(); ++i)
      details(static_cast<int>(i) + 1, Shapes[i]);
    // Locations come last because details can still add some.
    if (!Locations.empty())
    {
      OS << "Locations (" << Locations.size() << ")\n";
      for (std::size_t i = 0; i < Locations.size(); ++i)
      {
        OS << "location " << i + 1 << ' ';
        Locations[i].Dump(OS);
        OS << '\n';
      }
    }
  }
};
} // namespace

void BRepTools::UVBounds(const TopoDS_Face& theF, Standard_Real& theUMin, Standard_Real& theUMax,
                         Standard_Real& theVMin, Standard_Real& theVMax)
{
  boundsOfEdges(theF, theF, theUMin, theUMax, theVMin, theVMax);
}

void BRepTools::FaceBounds(const TopoDS_Face& theF, Standard_Real& theUMin, Standard_Real& theUMax,
                           Standard_Real& theVMin, Standard_Real& theVMax)
{
  boundsOfEdges(theF, theF, theUMin, theUMax, theVMin, theVMax);
  TopLoc_Location             aLoc;
  const Handle(Geom_Surface)& aS = BRep_Tool::Surface(theF, aLoc);
  // A face without edges already has the surface's full bounds, so there is nothing to widen.
  if (aS.IsNull() || !TopExp_Explorer(theF, TopAbs_EDGE).More())
    return;
  Standard_Real aU0, aU1, aV0, aV1;
  aS->Bounds(aU0, aU1, aV0, aV1);
  // Gives 0 for a direction that is not closed. A closed but not periodic direction takes its
  // width as period, so bounds [0, 6] give 6; infinite bounds have no usable width.
  const auto aPeriod = [](const bool theIsPeriodic, const Standard_Real thePer, const bool theIsClosed,
                          const Standard_Real theA, const Standard_Real theB) {
    if (theIsPeriodic)
      return thePer;
    return theIsClosed && !Precision::IsInfinite(theA) && !Precision::IsInfinite(theB) ? theB - theA : 0.0;
  };
  const Standard_Real aUPer = aPeriod(aS->IsUPeriodic(), aS->IsUPeriodic() ? aS->UPeriod() : 0.0, aS->IsUClosed(), aU0, aU1);
  const Standard_Real aVPer = aPeriod(aS->IsVPeriodic(), aS->IsVPeriodic() ? aS->VPeriod() : 0.0, aS->IsVClosed(), aV0, aV1);
  // Poles lie across one closed direction only.
  if ((aUPer > 0.0) == (aVPer > 0.0))
    return;
  // The largest vertex tolerance of the face decides how close points must be to count as one
  // pole, with Precision::Confusion as the floor.
  Standard_Real aTol = Precision::Confusion();
  for (TopExp_Explorer aV(theF, TopAbs_VERTEX); aV.More(); aV.Next())
    aTol = std::max(aTol, BRep_Tool::Tolerance(TopoDS::Vertex(aV.Current())));
  Bnd_Box2d        aBox;
  Standard_Integer aTurn = 0;
  // The face is taken forward so that its wires run as they do relative to the surface's own
  // normal; a reversed face would flip the sign of aTurn and pick the opposite side for the cap.
  const TopoDS_Face aFace = TopoDS::Face(theF.Oriented(TopAbs_FORWARD));
  for (TopoDS_Iterator aW(aFace); aW.More(); aW.Next())
    if (aW.Value().ShapeType() == TopAbs_WIRE
        && !addPoleChords(aFace, TopoDS::Wire(aW.Value()), *aS, aUPer, aVPer, aTol, aBox, aTurn))
      return;
  if (!aBox.IsVoid())
  {
    Standard_Real a0, b0, a1, b1;
    aBox.Get(a0, b0, a1, b1);
    theUMin = std::min(theUMin, a0);
    theVMin = std::min(theVMin, b0);
    theUMax = std::max(theUMax, a1);
    theVMax = std::max(theVMax, b1);
  }
  // A cap: the side its loops leave on their left (above a run towards +u,
  // before one towards +v).
  if (std::abs(aTurn) != 1)
    return;
  const bool          isAlongU = aUPer > 0.0;
  // On a sphere, a loop at v = 1 run towards +u has turn 1 and its left is the upper side, so the
  // v range [1, 1] grows to [1, π/2].
  const Standard_Real aSide    = isAlongU ? (aTurn > 0 ? aV1 : aV0) : (aTurn > 0 ? aU0 : aU1);
  if (Precision::IsInfinite(aSide))
    return;
  if (isAlongU)
  {
    theVMin = std::min(theVMin, aSide);
    theVMax = std::max(theVMax, aSide);
  }
  else
  {
    theUMin = std::min(theUMin, aSide);
    theUMax = std::max(theUMax, aSide);
  }
}

void BRepTools::UVBounds(const TopoDS_Face& theF, const TopoDS_Wire& theW, Standard_Real& theUMin,
                         Standard_Real& theUMax, Standard_Real& theVMin, Standard_Real& theVMax)
{
  boundsOfEdges(theF, theW, theUMin, theUMax, theVMin, theVMax);
}

void BRepTools::UVBounds(const TopoDS_Face& theF, const TopoDS_Edge& theE, Standard_Real& theUMin,
                         Standard_Real& theUMax, Standard_Real& theVMin, Standard_Real& theVMax)
{
  boundsOfEdges(theF, theE, theUMin, theUMax, theVMin, theVMax);
}

void BRepTools::Update(const TopoDS_Shape&) {}

Standard_Boolean BRepTools::IsReallyClosed(const TopoDS_Edge& theE, const TopoDS_Face& theF)
{
  if (!BRep_Tool::IsClosed(theE, theF))
    return Standard_False;
  Standard_Real              aF1 = 0.0, aL1 = 0.0, aF2 = 0.0, aL2 = 0.0;
  TopoDS_Edge aForward = theE, aReversed = theE;
  aForward.Orientation(TopAbs_FORWARD);
  aReversed.Orientation(TopAbs_REVERSED);
  const Handle(Geom2d_Curve) aC1 = BRep_Tool::CurveOnSurface(aForward, theF, aF1, aL1);
  const Handle(Geom2d_Curve) aC2 = BRep_Tool::CurveOnSurface(aReversed, theF, aF2, aL2);
  // Handles are compared, not geometry: two separate curve objects count as different even if they
  // coincide, and one object stored for both sides does not make a real seam.
  return aC1 != aC2;
}

void BRepTools::Write(const TopoDS_Shape& theS, Standard_OStream& theOS)
{
  // A new Dumper for each call starts the shape and location numbers again from 1.
  Dumper aDumper{theOS, {}, {}};
  aDumper.run(theS);
}

void BRepTools::Dump(const TopoDS_Shape& theS, Standard_OStream& theOS)
{
  Write(theS, theOS);
}

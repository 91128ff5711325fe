// Heals the edges of one wire, held as wire data shared with the caller.
//
// FixReorder puts the edges in connection order: starting from the first
// edge, the next edge is the one whose start (or, reversed, whose end) lies
// nearest the current end, within the precision; an edge is reversed when it
// is met by its end.  Edges that connect to nothing are kept after the
// chain, in their order.  Edges that already share their vertices in their
// order are left so, and those of a closed wire that share them against it
// (a reversed wire's edges in the order stored) are put in that chain's
// order from the first edge on, without a search: where a vertex ends
// several edges (a seam and a degenerated edge at an apex) the nearest may
// not be the next.  True when the order or an orientation changed.
//
// FixConnected(num, prec) closes the joint between edge num-1 and edge num
// (num 1: the last and the first edge, in the closed-wire mode only).  When
// the two vertices are distinct but their points lie within prec (a negative
// prec: the fixer's precision), edge num is given the vertex of edge num-1,
// whose tolerance grows to cover the gap.  A joint that already shares its
// vertex, or whose gap is larger than prec, is left alone.  True when a
// vertex was replaced.  FixConnected(prec) does every joint.
//
// FixSeams works on the face (nothing without one): an edge used twice in
// the wire, once each way, on a surface closed in U or V is a seam, with one
// parameter curve for each use.  Where it carries one curve only (or two
// lying on top of each other), the second is the first moved by a period
// (in U, in V or in both), the curve of either use being the moved one; the
// moves of all such edges of the wire are chosen together, as those that
// bring the ends of consecutive uses nearest each other in the parameter
// space, and kept only when they bring them nearer than the single curve
// did.  Where no such moves do, on a surface closed in one direction, the
// wire is walked round instead: each use moved by the whole periods that
// join it to the use before, the second use of each seam one period from
// its first, from a use within the surface's bounds (the nearest to them
// when none is); the moves are kept when they leave the joints nearer than
// the single curves did (the curves of the other edges beside a seam may
// lie in other periods too, each made on its own).  A joint where both
// uses meet at a pole (a collapsed side of the
// surface's bounds, or a point within them where the line along the closed
// direction collapses: the apex of a cone) counts for nothing: a
// degenerated edge closes it.  A seam whose two uses both start and end at
// poles (a whole sphere's, from pole to pole), that nothing of the above
// places, gets its two curves a period apart the way that leaves the face
// on the left of the loop (the loop's area in the parameter space
// positive), the moved curve within the bounds when either can be.  True
// when a seam was made; NbSeams counts them.
//
// FixGaps2d works on the face (nothing without one) and closes the wire in
// the surface's parameter space: at each joint whose two edges share their
// vertex, the end of one parameter curve and the start of the next (the
// start moved by the whole periods of a closed surface that bring it
// nearest) lie apart by more than the resolution of the fixer's precision
// or a ten-thousandth of the diagonal of the box of the curves' ends,
// whichever is larger.  Where the chord between them maps onto the vertex
// (a pole, an apex, a collapsed side of a patch: within the precision of
// one point, or, along a side collapsed within the tolerance only, each
// point within the vertex's tolerance of it), a degenerated edge on
// that chord is put between the two (moved by the whole periods that bring
// a closed wire back to its start, where that chord maps onto the vertex
// too: a face wider than half a period at its pole; in a closed wire whose
// every joint closes as its curves are given but for chords along poles of
// a period at most, each such chord as it is: the curves tell which way
// round each pole the face goes).  In a closed wire whose curves alone go
// no way round the pole (a loop of meridians), each pole chord runs the
// way the loop runs round its pole instead: the face on the loop's left,
// on the side of the pole's line its two neighbours come from, the chord
// within a period that way (the whole period where its ends coincide but
// for periods), where every such chord's side is told so and the wire
// with those chords comes back to its start; elsewhere each of the
// two curves whose end lies off the vertex's foot on the surface (the
// point nearest the vertex, sought from both ends; a curve ending there
// within the parameter confusion is kept, the foot its end) is bent onto
// it, by a correction
// linear in the parameter over the edge (a line stays a line, a B-spline
// is moved by its poles; the other end stays where it is), and the
// vertex's tolerance grows to cover its distance from that foot (a joint
// whose foot lies further from the vertex than the maximal tolerance is
// left open).  The
// 3D curves of the two edges are first bent alike onto the vertex where
// they end further from it than the precision, within the maximal
// tolerance (a line or a B-spline; an
// edge on a plane that stores no curve there reads that curve from its 3D
// curve: the caller stores it first).  Seams
// are not bent: the other curve of the joint goes to the seam's end.  True
// when a joint was closed; NbGaps2d counts them, NbDegenerated the edges
// added, NbOpen2d the joints still open after it, and Bent() gives the
// edges whose curves were bent (their tolerances are the caller's to fit).
//
// FixPeriods works on the face (nothing without one), on a surface closed
// in u or v: the joints whose steps in the parameter space are whole
// periods (longer than a thousandth of the larger side of the box of the
// curves' ends, whole periods but for a hundredth of it) are closed by
// moving the curves between them by whole periods, so that no joint steps
// by a period but, in a wire that goes round the surface once, one of
// those that stepped (it keeps the wire's turn, the periods of all the
// steps added up).  Of the moves that do it, those that leave the most
// uses where they are (then the least of the moved curves outside the
// surface's bounds) are made; an edge used twice moves both uses alike (a
// seam its two curves, one period apart still), a seam used once stays,
// and a wire round more than once is left alone.  True when a curve moved;
// NbShifted counts the uses moved.
//
// Turn gives the whole periods the wire's development runs in u and v:
// the periods its joints step by, added up, negated (false without face or
// curves).
//
// FixPoleRound: a wire whose development goes round the surface once, with
// a degenerated edge running along the direction gone round (a pole), has
// that edge's parameter curve run the other way round, its run less the
// turn's period, so that the wire goes round no more (FixPeriods then
// joins the curves after it).  Of several such edges, the first that
// leaves the developed wire's area positive, else the first.  True when
// done.  Whether the face needs it (no other loop going round the other
// way, no pole on the side the wire leaves open) is the caller's to tell.
//
// FixPolePassage works on the face (nothing without one, nor on a surface
// closed both ways or neither, or unbounded across the closed direction,
// as a cone): a curve of the wire that passes through a
// pole (its coordinate along the pole stepping there, by a quarter period
// or more between two of 64 samples, while its point stays on the pole)
// takes either way round it alike as far as the 3D curve tells; the face
// lies on the wire's left, and beside the pole on the side its curve comes
// from and goes on to, so that the wire runs along a pole the face lies
// above (in v) towards +u and along one it lies below towards -u (along a
// pole it lies before, in u, towards +v, after towards -v): at a bound of
// the surface, or at a pole inside its range (a profile crossing the
// axis), whichever bound lies nearer.  A passage whose curve comes from one
// side and goes on to the other is left.  A passage run the other way is
// turned: the rest of the curve after it
// moved by the period and joined to the part before by a segment along the
// pole (FixPeriods then joins the curves after it).  B-spline curves only
// (not rational), seams left.  True when a passage was turned.
//
// FixPoleStep works on the face (nothing without one), in the closed-wire
// mode: a wire whose development goes round the surface once, the period it
// goes round by stepped at a joint whose chord maps onto the joint's vertex
// (a pole, the apex of a cone: the end of the chord within the vertex's
// tolerance of it, the chord within the precision of one point), gets a
// degenerated edge along that chord, as it is, at the joint: the wire then
// closes in the parameter space joint by joint and goes round no more (the
// two uses of a seam to an apex, one period apart, joined along the apex).
// A cap whose pole is the side of the surface's bounds that the wire's run
// leaves on its left (above a run towards +u, before one towards +v) is
// closed by that bound and left as it is.  A wire whose joints step by
// periods adding up to none, each step along a pole (its chord, as it is,
// maps onto the joint's vertex: a face round the whole pole given without
// its degenerated edges), gets a degenerated edge along each of those
// chords; not where such a step lies beside a degenerated edge (a curve
// left a period from a pole chord run round the pole already, which
// FixPeriods joins).  True when done; NbDegenerated counts the edges added.
//
// FixDegeneratedCurves works on the face (nothing without one): a
// degenerated edge of the wire without a parameter curve on the face (a
// pole the file gave as a vertex) gets the segment from the end of the use
// before it to the start of the use after it, as the wire runs them (from
// its curve's last point to its first for a reversed use), where that
// segment maps onto the edge's vertex as FixPoleStep asks.  On a closed
// surface, in a closed wire, each such segment runs round its pole the way
// the loop runs, as FixGaps2d's pole chords of a loop of meridians do (the
// face on the loop's left, within a period that way), where every one's
// side is told by its neighbours and the loop with them comes back to its
// start; elsewhere straight between the two ends.  An edge whose
// neighbours have no curve, or whose segment is of no length or leaves the
// vertex, is left; in the open-wire mode so are the first and the last
// edge.  FixSeams leaves such edges out (the joint across them lies at the
// pole), so that the seams beside a pole are made first.  In a closed wire
// on a closed surface, an edge of no length not marked degenerated (its 3D
// curve within its vertices' tolerance of one point, no parameter curve
// but on the face's surface) at a pole whose side its neighbours tell is
// taken as such an edge, unless its curve runs along the pole from the use
// before it to the one after it, but for periods: that curve is kept, but
// at a pole inside the surface's range where the loop as given goes round
// the surface and the curve runs the other way than its neighbours tell
// (the chords of that way then close the loop, or nothing is done).
// It stays the one edge the faces using it share (a plane, keeping no
// parameter curve, may use it where it is no pole), not degenerated, with
// its 3D curve: it is given the segment on the face over the range of
// that curve, its other curves and ranges as they are, its tolerance (and
// its vertices' below it) raised to the segment's distance from its 3D
// curve and never lowered.  True when done; NbDegenerated counts the edges
// given their curve.
//
// Perform does FixReorder, then FixConnected at the fixer's precision.  A
// valid wire (connected, in order) is left unchanged: no edge and no vertex
// is replaced.  Wire() is a new wire of the wire data's edges in order.
// NbReordered and NbConnected count what the last Perform (or the last call
// of each fix) changed.
#ifndef ShapeFix_Wire_HeaderFile
#define ShapeFix_Wire_HeaderFile

#include <Geom_Surface.hxx>
#include <Precision.hxx>
#include <ShapeExtend_WireData.hxx>
#include <TopoDS_Vertex.hxx>

#include <vector>

DEFINE_STANDARD_HANDLE(ShapeFix_Wire, MMgt_TShared)

class ShapeFix_Wire : public MMgt_TShared
{
public:
  Standard_EXPORT ShapeFix_Wire();
  Standard_EXPORT ShapeFix_Wire(const TopoDS_Wire& theWire, const TopoDS_Face& theFace, const Standard_Real thePrec);

  Standard_EXPORT void Load(const TopoDS_Wire& theWire);
  Standard_EXPORT void Load(const Handle(ShapeExtend_WireData)& theData);
  void SetFace(const TopoDS_Face& theFace) { myFace = theFace; }
  const TopoDS_Face& Face() const noexcept { return myFace; }
  void SetPrecision(const Standard_Real thePrec) noexcept { myPrecision = thePrec; }
  Standard_Real Precision() const noexcept { return myPrecision; }
  // The largest move FixGaps2d may make of a 3D curve's end, and the
  // largest tolerance it may give a vertex (infinite by default).
  void          SetMaxTolerance(const Standard_Real theTol) noexcept { myMaxTolerance = theTol; }
  Standard_Real MaxTolerance() const noexcept { return myMaxTolerance; }
  // Whether the wire is to be closed (joint between the last and the first
  // edge); on by default, off for open chains.
  Standard_Boolean& ClosedWireMode() noexcept { return myClosedMode; }

  const Handle(ShapeExtend_WireData)& WireData() const noexcept { return myData; }
  TopoDS_Wire Wire() const { return myData->Wire(); }

  Standard_EXPORT Standard_Boolean FixReorder();
  Standard_EXPORT Standard_Boolean FixConnected(const Standard_Integer theNum, const Standard_Real thePrec);
  Standard_EXPORT Standard_Boolean FixConnected(const Standard_Real thePrec = -1.0);
  Standard_EXPORT Standard_Boolean FixSeams();
  Standard_EXPORT Standard_Boolean FixGaps2d();
  Standard_EXPORT Standard_Boolean FixPeriods();
  Standard_EXPORT Standard_Boolean FixPoleRound();
  Standard_EXPORT Standard_Boolean FixPolePassage();
  Standard_EXPORT Standard_Boolean FixPoleStep();
  Standard_EXPORT Standard_Boolean FixDegeneratedCurves();
  Standard_EXPORT Standard_Boolean Turn(Standard_Integer& theU, Standard_Integer& theV) const;
  Standard_EXPORT Standard_Boolean Perform();

  Standard_Integer NbReordered() const noexcept { return myNbReordered; }
  Standard_Integer NbConnected() const noexcept { return myNbConnected; }
  Standard_Integer NbSeams() const noexcept { return myNbSeams; }
  Standard_Integer NbGaps2d() const noexcept { return myNbGaps2d; }
  Standard_Integer NbDegenerated() const noexcept { return myNbDegenerated; }
  Standard_Integer NbOpen2d() const noexcept { return myNbOpen2d; }
  Standard_Integer NbShifted() const noexcept { return myNbShifted; }
  const std::vector<TopoDS_Edge>& Bent() const noexcept { return myBent; }

  DEFINE_STANDARD_RTTI(ShapeFix_Wire)

private:
  // The face used forward, its surface and the periods of its closed
  // directions (0: open); false without a face or a surface.
  Standard_Boolean faceSurface(TopoDS_Face& theFace, Handle(Geom_Surface)& theS, Standard_Real& theUPer,
                               Standard_Real& theVPer) const;

  Handle(ShapeExtend_WireData) myData;
  TopoDS_Face                  myFace;
  Standard_Real                myPrecision;
  Standard_Real                myMaxTolerance = Precision::Infinite();
  Standard_Boolean             myClosedMode = Standard_True;
  Standard_Integer             myNbReordered = 0;
  Standard_Integer             myNbConnected = 0;
  Standard_Integer             myNbSeams     = 0;
  Standard_Integer             myNbGaps2d      = 0;
  Standard_Integer             myNbDegenerated = 0;
  Standard_Integer             myNbOpen2d      = 0;
  Standard_Integer             myNbShifted     = 0;
  std::vector<TopoDS_Edge>     myBent;
};

#endif

// What a shape must be for meshing, measuring and the Boolean operations,
// measured from its geometry alone (the curves and surfaces of its edges
// and faces, the point/surface extrema; none of the fixing tools), with
// each failure reported on the face, edge, vertex or shell that shows it
// and its figure, so that a caller can mend exactly that:
//
// - loops: the signed area of each wire of a face taken forward, in the
//   surface's parameter space, by Green's formula along the parameter
//   curves (each edge as its orientation runs it, a straight chord over the
//   gap between one edge's end and the next one's start).  The outer loop
//   (the one of largest area) runs counter-clockwise (positive area) and
//   encloses the others; holes run clockwise.  Where the chain jumps by
//   whole periods of a closed surface (a seam crossed without a seam edge,
//   a seam use carrying the other use's curve) the loop is developed: the
//   pieces after the jump moved back by those periods.  A loop whose
//   development goes round the surface once (a circle round a cylinder
//   without a seam) or that jumps onto a missing pole has no meaningful
//   area: its face counts among the faces with loops open in parameter
//   space and is not judged; one that goes round more than once (two
//   circles of a band run the same way) is a wrong loop;
// - bounds: the loops of a face that go round a closed surface once (each
//   by its turn, the whole periods its development ends from its start)
//   bound it when their turns add up to none (a band, whose area is the
//   sum of the line integrals along them, the closing jumps left out), or
//   to one with the side of the surface they leave open collapsed to a
//   point within twice the face's largest vertex tolerance (a cap, the
//   pole's line closing the area); on a surface closed or collapsed on
//   every side (a torus, a sphere) loops that all run clockwise, none
//   within another, bound the surface less those holes.  Any other face
//   whose loops go round is left open round the surface;
// - same parameter: on each face, the 3D curve and the parameter curve of
//   an edge at NbSamples() parameters spread over the range, no further
//   apart than the edge's tolerance;
// - true distance: the 3D curve at the same parameters, each point's
//   distance to the surfaces of the edge's faces; an edge's tolerance is at
//   most twice the largest such distance plus the absolute term (1e-5 by
//   default, SetAbsoluteTerm).  The distance is first taken from the point
//   the parameter curve gives, refined by Gauss-Newton steps on the
//   surface; the orthogonal projection on the surface (over the face's
//   parameter box widened by a tenth) is computed only for the points
//   whose refined distance could still change the verdict and that were not
//   refined onto the nearest point about the parameter curve's point (an
//   orthogonal foot, or a point on a bound of the surface the descent would
//   cross); only the samples that can raise the largest distance or settle
//   the verdict are refined at all.  An edge whose tolerance the distances
//   at the samples do not explain is measured halfway between them too (its
//   tolerance may have been found there), its deviation there judged as at a
//   sample;
// - joints: consecutive edges of a wire (the last and the first included)
//   share one vertex; every edge but the degenerated ones has a 3D curve,
//   every use of an edge on a face a parameter curve, and an edge used
//   twice in one wire (a seam) two distinct parameter curves, each use its
//   own: a use whose curve meets neither neighbour while the other use's
//   curve meets both (by whole periods) has the curves swapped;
// - parameter gaps: at each joint of a wire, the end of one parameter curve
//   and the start of the next (moved by whole periods of a closed surface
//   to lie nearest it) joined by a straight chord in parameter space; every
//   point of the surface along that chord lies within the tolerance of the
//   vertex of the joint (the larger of the two vertices' where the joint is
//   not shared).  The joint must also close in the parameter space: the
//   chord no longer than the resolution of the absolute term there, or a
//   ten-thousandth of the diagonal of the box of the wire's curve ends,
//   whichever is larger, whatever the vertex's tolerance (a tolerance
//   widened over a gap, or a chord along a pole or a collapsed side of the
//   surface, which maps onto the vertex, leaves the loop open there: a
//   degenerated edge belongs at a pole).  The whole periods a joint steps
//   by are not closed by the move: a wire whose joints step by periods
//   closes in the parameter space only when one joint steps by one period
//   and the others by none (it goes round the surface); otherwise each such
//   joint is open there, by its whole step (the loop has an edge whole
//   periods away from its neighbours when the steps add up to nothing);
// - tolerances: none below 1e-7; each vertex's covers its edges', each
//   edge's its faces';
// - shells: in a shell marked closed (TopoDS_Shape::Closed) and in a shell
//   a solid holds forward or reversed, marked closed or not (a solid's
//   boundary must close; an internal or external one bounds no volume),
//   every edge but the degenerated ones used exactly twice by the shell's
//   faces (closure: no free and no non-manifold edge) and once each way,
//   as the shell sees it (orientation); an open shell outside solids is not
//   judged;
// - natural bounds: a face marked as bounded by its surface's natural
//   bounds (BRep_Tool::NaturalRestriction) that has wires has one, whose
//   box in parameter space is the surface's parameter box (its width, in a
//   periodic direction).
//
// Perform(shape[, log]) measures each distinct sub-shape once and gives the
// totals (Result) and the list of defects (Defects), in the order of the
// faces, then of the edges, then of the shells.  With a log, a line for
// each face whose loops are judged wrong or not judged, each parameter gap
// and each face that raised while being measured (Unmeasured: a face whose
// geometry raised, or one of whose loops has an area beyond the doubles or
// goes round the surface beyond counting; its other measures are
// skipped).
#ifndef ShapeAnalysis_ShapeValidity_HeaderFile
#define ShapeAnalysis_ShapeValidity_HeaderFile

#include <BRep_TEdge.hxx>
#include <Geom_Curve.hxx>
#include <Geom_Surface.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Shape.hxx>
#include <TopoDS_Wire.hxx>
#include <gp_Pnt2d.hxx>

#include <iosfwd>
#include <string>
#include <unordered_map>
#include <vector>

class ShapeAnalysis_ShapeValidity
{
public:
  DEFINE_STANDARD_ALLOC

  // The criteria a shape may fail, one bit each.
  enum Criterion : unsigned
  {
    LoopOrientation  = 1u << 0,  // an outer loop not positive, a hole the outer loop's way or outside it
    SameParameter    = 1u << 1,  // 3D and parameter curve further apart than the tolerance
    TrueDistance     = 1u << 2,  // a tolerance above 2 x the true distance + the absolute term
    Joints           = 1u << 3,  // consecutive edges not sharing their vertex
    Curves3d         = 1u << 4,  // an edge without 3D curve
    ParameterCurves  = 1u << 5,  // an edge use on a face without parameter curve
    Seams            = 1u << 6,  // an edge used twice in a wire without two parameter curves, or swapped
    ToleranceFloor   = 1u << 7,  // a tolerance below 1e-7
    ToleranceOrder   = 1u << 8,  // a vertex below one of its edges, an edge below one of its faces
    Unmeasured       = 1u << 9,  // a face whose geometry raised while being measured, or beyond the doubles
    ParameterGaps    = 1u << 10, // consecutive parameter curves apart by more than the joint's tolerance
    ShellClosure     = 1u << 11, // a closed shell or a solid's shell with a free or non-manifold edge
    ShellOrientation = 1u << 12, // a closed shell or a solid's shell with an edge used twice the same way
    NaturalBounds    = 1u << 13, // a face marked natural whose wires are not its surface's bounds
    Bounds           = 1u << 14  // a face whose loops go round a closed surface without bounding it
  };
  static constexpr unsigned THE_NB_CRITERIA = 15;

  // The names of the criteria of a set, separated by ", "; "none" for none.
  Standard_EXPORT static std::string Names(const unsigned theCriteria);

  static constexpr Standard_Real THE_FLOOR         = 1.0e-7;
  static constexpr Standard_Real THE_ABSOLUTE_TERM = 1.0e-5;
  // The samples of the same-parameter deviation along each edge.
  static constexpr int NbSamples() { return 100; }

  struct Figures
  {
    int    faces                  = 0;
    int    wires                  = 0;
    int    facesOpenLoops         = 0; // a loop open in parameter space: areas not judged
    int    facesNoArea            = 0; // an edge without parameter curve: areas not judged
    int    facesNegative          = 0; // outer loop of area <= 0, or a loop round the surface more than once
    int    holesOuterWay          = 0; // holes of the outer loop's sign
    int    holesOutside           = 0; // holes the outer loop does not enclose
    int    joints                 = 0;
    int    sharedJoints           = 0;
    int    edges                  = 0; // distinct, degenerated ones aside
    int    edgesWithCurve3d       = 0;
    int    degenerated            = 0;
    int    uses                   = 0; // (edge, face) with both curves
    int    usesBeyond             = 0; // deviation above the edge's tolerance
    int    usesWithoutPCurve      = 0;
    int    seamUses               = 0; // edges used twice in a wire
    int    seamsOnePCurve         = 0; // of those, without two distinct parameter curves
    int    seamsSwapped           = 0; // of those, each use carrying the other use's curve
    int    edgesOverTolerant      = 0; // tolerance > 2 x true distance + the absolute term
    int    projectionsFailed      = 0; // samples neither projected nor bounded by the parameter curve
    int    projections            = 0; // samples whose distance above the threshold was confirmed by projection
    int    gridProjections        = 0; // of those, projected by a search over the face
    int    belowFloor             = 0; // vertices, edges and faces below 1e-7
    int    verticesBelowEdge      = 0;
    int    edgesBelowFace         = 0;
    int    unmeasuredFaces        = 0;
    int    jointsInParameterSpace = 0; // joints whose two parameter curves exist
    int    parameterGaps          = 0; // of those, apart on the surface by more than the vertex's tolerance, or open
    int    openJointsUV           = 0; // of the gaps, those open in the parameter space
    int    periodJoints           = 0; // of those, stepping by whole periods
    int    loopsPeriodAway        = 0; // loops whose joints step by periods adding up to none
    int    facesUnbounded         = 0; // loops round a closed surface bounding no band or cap
    int    closedShells           = 0; // shells judged: marked closed, or of a solid
    int    freeEdges              = 0; // edges of those shells used once
    int    nonManifoldEdges       = 0; // edges of those shells used more than twice
    int    edgesSameWay           = 0; // edges of those shells used twice the same way
    int    naturalNotBounds       = 0; // faces marked natural whose wires are not the surface's bounds
    double worstGap               = 0.0; // the widest parameter gap ...
    double worstGapTolerance      = 0.0; // ... and the tolerance it exceeds
    double worstGapUV             = 0.0; // the widest joint open in the parameter space, there
    double maxDeviation           = 0.0; // same-parameter, over all uses
    double maxTolerance           = 0.0; // of the edges
    double minTolerance           = 0.0; // of vertices, edges and faces
    double maxTrueDistance        = 0.0; // of the edges
    double worstTolerance         = 0.0; // the over-tolerant edge of largest tolerance ...
    double worstDistance          = 0.0; // ... and its true distance

    Standard_EXPORT unsigned    Failing() const;
    Standard_EXPORT std::string Line() const;
  };

  // One failure: the criterion, the sub-shape that shows it (a face for
  // loops, natural bounds and unmeasured faces; an edge, as its face uses
  // it, for same parameter, parameter curves, seams and joints (the edge
  // after the joint); an edge for 3D curves, true distance, the order and
  // floor of its tolerance; a vertex for parameter gaps and the order and
  // floor of its tolerance; a shell for closure and orientation), the face
  // concerned (null for shells and for edges or vertices outside faces) and
  // the figures:
  //   LoopOrientation   Figure the area of the wrong loop (the outer one
  //                     when it is not positive), Index its wire (from 1);
  //   SameParameter     Figure the deviation, Tolerance the edge's, Distance
  //                     the true distance of the 3D curve to that face;
  //   TrueDistance      Tolerance the edge's, Distance its true distance;
  //   Joints            Figure the distance of the two vertices, Index the
  //                     wire;
  //   ParameterGaps     Figure the gap, Tolerance the vertex's, Index the wire,
//                     Distance the chord's length in the parameter space
//                     where the joint is open there (negative otherwise);
  //   ToleranceFloor    Tolerance;
  //   ToleranceOrder    Tolerance the sub-shape's, Figure the largest of its
  //                     edges' (a vertex) or faces' (an edge);
  //   ShellClosure      Index the free edges, Figure the non-manifold ones;
  //   ShellOrientation  Index the edges used twice the same way;
  //   NaturalBounds     Index the wires, Figure the largest distance of the
  //                     wires' box to the surface's in parameter space;
  //   Bounds            Index the turns the loops add up to (in the
  //                     direction they go round), Figure the size of the
  //                     side of the surface they leave open (its largest
  //                     chord from its first point; infinite when the
  //                     turns are more than one).
  // A joint of a wire stepping by whole periods is a ParameterGaps defect
  // whose Distance is its whole step in the parameter space.
  struct Defect
  {
    Criterion        What = LoopOrientation;
    TopoDS_Shape     Shape;
    TopoDS_Face      Face;
    Standard_Integer Index     = 0;
    Standard_Real    Figure    = 0.0;
    Standard_Real    Tolerance = 0.0;
    Standard_Real    Distance  = -1.0;
  };

  // One wire of a face in parameter space: its signed area, the polygon of
  // its samples (for the enclosure test) and whether it closes there.
  struct Loop
  {
    double                area     = 0.0;
    bool                  complete = true; // every edge has a parameter curve
    bool                  closed   = true; // not round a closed surface once (no area of its own)
    bool                  simple   = true; // not round a closed surface more than once
    // Round a closed surface once: the whole periods the development runs
    // in u and v (its turn), and the line integral along it, the closing
    // jump left out, of -v du when it goes round in u, of u dv in v.
    int                   turnU     = 0;
    int                   turnV     = 0;
    double                roundArea = 0.0;
    std::vector<gp_Pnt2d> polygon;
  };

  ShapeAnalysis_ShapeValidity() = default;

  // The absolute term of the true-distance criterion (the file's
  // resolution, say); 1e-5 by default.
  void          SetAbsoluteTerm(const Standard_Real theTerm) noexcept { myAbsoluteTerm = theTerm; }
  Standard_Real AbsoluteTerm() const noexcept { return myAbsoluteTerm; }

  Standard_EXPORT void Perform(const TopoDS_Shape& theShape, std::ostream* theLog = nullptr);

  // Perform again, after changes made since the last Perform or Recheck
  // with the same absolute term: an edge that was measured then without a
  // defect of its curves or distances (same parameter, true distance,
  // parameter curves) keeps that verdict without being sampled again while
  // all its measure reads is as it was (its tolerance, 3D curve, range and
  // parameter curves, its faces and their surfaces).  The defects are those
  // of a Perform; the figures of the samples (uses, deviations, distances,
  // projections) count the edges sampled again only.
  Standard_EXPORT void Recheck(const TopoDS_Shape& theShape, std::ostream* theLog = nullptr);

  const Figures&             Result() const noexcept { return myFigures; }
  const std::vector<Defect>& Defects() const noexcept { return myDefects; }

  // theWire of theFace (taken forward by the caller) in parameter space.  A
  // joint jumps when its two ends lie apart by more than 1e-2 of theExtent
  // there while the surface points coincide within the tolerances of the
  // two edges; without theExtent, a step of whole periods (but for 1e-2 of
  // the larger side of the loop's box) jumps too when longer than 1e-3 of
  // that side (a period in u beside a loop long in v).  Where the ends differ by whole periods of a closed surface,
  // the pieces after the joint are moved by those periods (the loop is
  // developed), and the area is the developed loop's; a development that
  // ends whole periods from its start goes round the surface: once, the
  // loop is open, more than once, it is not simple.  A jump onto a point
  // where the surface shrinks leaves the loop open.  A negative theExtent
  // stands for the larger side of theFace's parameter box, measured only
  // for a joint that needs it.  Raises Standard_NumericError where a
  // parameter curve gives a point that is not finite.
  Standard_EXPORT static Loop MeasureLoop(const TopoDS_Face& theFace, const TopoDS_Wire& theWire,
                                          const Standard_Real theExtent);
  // The loops of theFace taken forward, in the order of its wires.
  Standard_EXPORT static std::vector<Loop> MeasureLoops(const TopoDS_Face& theFace);

  // The largest distance between the 3D curve of theEdge and the surface of
  // theFace at the same parameter (the parameter curve's range mapped
  // linearly on the 3D one) at theNbSamples parameters; negative when a
  // curve is missing.
  Standard_EXPORT static Standard_Real Deviation(const TopoDS_Edge& theEdge, const TopoDS_Face& theFace,
                                                 const int theNbSamples = NbSamples());

  // The largest distance from NbSamples() points of theEdge's 3D curve to the
  // surface of theFace, each the point the parameter curve gives refined
  // and, unless that one lies on the surface (within 1e-9) or is the
  // nearest point about it (an orthogonal foot, or a point on a bound the
  // descent would cross), the nearer of it and the projection over the
  // face; negative without 3D curve or when no point could be projected.
  // Without theToProject, the points are projected only where the edge has
  // no parameter curve on the face (the distance then bounds the true one
  // from above).
  Standard_EXPORT static Standard_Real CurveToSurfaceDistance(const TopoDS_Edge& theEdge, const TopoDS_Face& theFace,
                                                              const Standard_Boolean theToProject = Standard_True);

  // What the measures of an edge's curves and distances read.
  struct EdgeRecord
  {
    TopoDS_Edge                             Edge; // held: its place is taken by no other edge
    Standard_Real                           Tolerance = 0.0;
    Handle(Geom_Curve)                      Curve;
    TopLoc_Location                         CurveLocation;
    Standard_Real                           First = 0.0, Last = 0.0;
    std::vector<BRep_TEdge::CurveOnSurface> PCurves;
    std::vector<TopoDS_Face>                Faces;
    std::vector<Handle(Geom_Surface)>       Surfaces;
  };

private:
  void perform(const TopoDS_Shape& theShape, std::ostream* theLog, const bool toReuse);

  Standard_Real       myAbsoluteTerm = THE_ABSOLUTE_TERM;
  Figures             myFigures;
  std::vector<Defect> myDefects;
  // The edges measured without a defect of their geometry by the last
  // Perform or Recheck, with what their measures read then, and the
  // absolute term then.
  std::unordered_map<const TopoDS_TShape*, EdgeRecord> myRecords;
  Standard_Real                                        myRecordedTerm = -1.0;
};

#endif

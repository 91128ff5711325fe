// Fixes of one edge against its faces.  Each fix changes the edge in place
// (every shape that shares it sees the change), leaves a valid edge as it
// is, and records what it did in a status word (Status(ShapeExtend_...)).
//
// FixAddPCurve(edge, face[, maxDeviation[, toKeepBeyond]]): an edge without
// a parameter curve on a planar face gets one, the 3D curve seen in the
// plane's frame: exact for lines, conics and B-spline or Bezier curves
// lying in the plane; a line, a conic parallel to the plane or a B-spline
// or Bezier curve lying off the plane (imported data slightly out of plane)
// gets its orthogonal projection, and the edge's tolerance grows to the
// distance between the two, measured on dense samples.  On a face that is
// not planar, given a maxDeviation above 0, the edge gets the projection of
// its 3D curve on the surface (ShapeConstruct_ProjectCurveOnSurface, within
// the edge's tolerance: the parameter curve follows the feet of the 3D
// curve's points, at the curve's distance from it) when the two lie within
// maxDeviation of each other, the tolerance growing to their distance.  With
// toKeepBeyond, a projection lying further away is kept all the same (the
// face would have no area without it), its tolerance covering the distance
// too.  DONE1: a curve was added.  DONE2 (with DONE1): the curve added lies
// further than maxDeviation (given above 0) from the 3D curve; Deviation()
// tells how far.  FAIL1: the face is not planar (and no maxDeviation, or a
// projection that fails or, without toKeepBeyond, lies further away), or
// the curve cannot be projected (no 3D curve, a conic tilted to the plane,
// another kind of curve).  An edge that has a curve on the face is left
// alone (OK).
//
// FixSameParameter(edge, tol): makes the edge same-parameter.  For each
// parameter curve of the edge, the distance between the 3D curve at t and
// the surface at the parameter curve's point at t is measured on dense
// samples over the range (a parameter curve whose range differs from the
// 3D range is first given the 3D range when it is a B-spline, by a linear
// change of its knots, or a line, by a shift along itself over a span of
// the same length and as the degree-1 B-spline of its used segment over
// another: DONE2).  A curve whose distance, a few percent over it to cover
// the points between the samples, exceeds the largest of tol, the edge's
// tolerance (counted up to 1e-5 only: a tolerance raised before is no
// reason to keep a curve that can be brought nearer) and
// Precision::Confusion() is fitted to the 3D curve (Approx_SameParameter:
// a parameter law found between the two, the parameter curve
// re-approximated along it over the 3D range), unless the 3D curve lies so
// far from the surface that the fitting's own bound could not be the
// smaller, and the fitted curve replaces it when the tolerance it needs is
// the smaller (DONE3); each
// curve of a seam is fitted on its own.  A curve that still needs more
// than 1e-5 and more than twice the distance of the 3D curve to the
// surface (probed from the curve's points), or that could not be fitted,
// is replaced by the projection of the 3D curve on the surface
// (ShapeConstruct_ProjectCurveOnSurface, in as many pieces as the 3D
// curve's spans call for), moved by whole periods to where it lay, when
// that needs less (DONE4).  A curve that can be neither re-parameterised,
// fitted nor projected is left as it was: FAIL2, and the edge stays
// marked not same-parameter.  The edge's tolerance becomes the largest of
// tol and what its curves need: it grows to that (DONE1), and when every
// curve was measured it is lowered to that (DONE5); its vertices are
// brought up to the edge's tolerance (FixVertexTolerance).  An edge
// without a 3D curve or without parameter curves is marked same-parameter
// and left alone.  Nothing thrown by the fitting or the projection leaves
// the fix.
//
// FixVertexTolerance(edge): each vertex gets a tolerance at least that of
// the edge and at least its distance to the matching end of the 3D curve
// and of every parameter curve on its surface.  DONE1 when one grew.
//
// FixCurve3dEnds(edge, prec, maxMove[, vertex]): the 3D curve ends at the
// edge's vertices (with a vertex, at its ends on that vertex only): an end
// further than prec from its vertex, and no further than
// maxMove, is bent onto it (a line or a B-spline, ShapeFix_CurveBend: the
// points between follow linearly in the parameter); on another curve (a
// circle, a conic) the end is moved along the curve to the point nearest
// the vertex when that lies ten times nearer it than the end did, within
// a quarter of the range, and the parameter curves that ran over the 3D
// curve's range follow.  The parameter curves are not bent: their fit is
// the caller's.  DONE1 when the curve was bent, DONE2 when a range moved.
//
// FixReversed2d(edge, face): a parameter curve on the face that runs
// against the edge (its start lies at the edge's last vertex and its end at
// the first) is replaced by the reversed curve, over the range it had when
// it is a line or a B-spline (as for FixSameParameter), else over the
// reversed parameters.  A closed edge (its two ends within their vertices'
// tolerance of each other) is judged at the quarters of its range against
// its 3D curve instead, and left alone without one or where that curve
// shrinks to a point there too.  DONE1 when done; seams
// are not looked at.
#ifndef ShapeFix_Edge_HeaderFile
#define ShapeFix_Edge_HeaderFile

#include <MMgt_TShared.hxx>
#include <ShapeExtend.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Vertex.hxx>
#include <Geom2d_Curve.hxx>
#include <Geom_Curve.hxx>
#include <Geom_Surface.hxx>

DEFINE_STANDARD_HANDLE(ShapeFix_Edge, MMgt_TShared)

class ShapeFix_Edge : public MMgt_TShared
{
public:
  ShapeFix_Edge() = default;

  Standard_EXPORT Standard_Boolean FixAddPCurve(const TopoDS_Edge& theEdge, const TopoDS_Face& theFace,
                                                const Standard_Real    theMaxDeviation = 0.0,
                                                const Standard_Boolean theToKeepBeyond = Standard_False);
  Standard_EXPORT Standard_Boolean FixSameParameter(const TopoDS_Edge& theEdge, const Standard_Real theTolerance = 0.0);
  Standard_EXPORT Standard_Boolean FixVertexTolerance(const TopoDS_Edge& theEdge);
  Standard_EXPORT Standard_Boolean FixReversed2d(const TopoDS_Edge& theEdge, const TopoDS_Face& theFace);
  Standard_EXPORT Standard_Boolean FixCurve3dEnds(const TopoDS_Edge& theEdge, const Standard_Real thePrec,
                                                  const Standard_Real  theMaxMove,
                                                  const TopoDS_Vertex& theVertex = TopoDS_Vertex());

  // The largest distance, on dense samples, between the 3D curve and the
  // surface along the parameter curve the last FixAddPCurve added; 0 when
  // it added none.
  Standard_Real Deviation() const { return myDeviation; }

  // Whether the status word of the last fix holds theStatus.
  Standard_Boolean Status(const ShapeExtend_Status theStatus) const
  {
    return ShapeExtend::DecodeStatus(myStatus, theStatus);
  }

  // An upper bound of the distance of theC over [theF, theL] to theS, close
  // to it where thePC (over [thePF, thePL]) runs near: the largest distance
  // of 9 points of theC spread alike over both ranges to theS, each reached
  // from the point of thePC by Gauss-Newton steps within the surface's
  // bounds; Precision::Infinite() when the surface cannot be evaluated.
  Standard_EXPORT static Standard_Real ProbedDistance(const Handle(Geom_Curve)& theC, const Standard_Real theF,
                                                      const Standard_Real theL, const Handle(Geom2d_Curve)& thePC,
                                                      const Standard_Real thePF, const Standard_Real thePL,
                                                      const Handle(Geom_Surface)& theS);

  // The number of samples on which the distances are measured.
  static constexpr Standard_Integer NbSamples() { return 200; }

  DEFINE_STANDARD_RTTI(ShapeFix_Edge)

private:
  Standard_Boolean addProjection(const TopoDS_Edge& theEdge, const TopoDS_Face& theFace,
                                 const Standard_Real theMaxDeviation, const Standard_Boolean theToKeepBeyond);

  Standard_Integer myStatus    = 0;
  Standard_Real    myDeviation = 0.0;
};

#endif

// Making and editing edges for the healing library and its callers.
//
// MakeEdge(edge, pcurve, face[, first, last]) makes an edge that lies on
// the face's surface, given by its parameter curve over [first, last] (the
// curve's whole range when not given), with no 3D curve.
// MakeEdge(edge, curve, location, first, last) makes an edge on the 3D
// curve placed by the location.  In both the vertices lie at the ends (one
// vertex when the ends coincide within Precision::Confusion()), tolerances
// are Precision::Confusion(), and the edge is null on failure: a null
// curve or face, an infinite bound, first not below last.
//
// TransformPCurve(pcurve, trsf, uFactor, first, last) gives a new curve:
// the given one transformed by trsf, then with its u coordinate multiplied
// by uFactor; first and last are moved so that they stay on the same
// points.  Lines, B-splines, Bezier curves and trimmed forms of them take
// any factor as they are; a factor other than 1 on another kind of curve
// (a circle, whose image is no circle) first makes its arc over
// [first, last] a B-spline (exact and rational for conics, an
// approximation for offset curves), and first and last become that
// B-spline's range.
//
// BuildCurve3d(edge, tol) gives an edge without a 3D curve one: the image
// of its first parameter curve on that curve's surface, over the same range,
// so that the two agree at every parameter.  On a plane, lines, circles and
// B-spline or Bezier curves (trimmed or not) give their exact images.  On
// any surface, a parameter curve running along an iso line at a constant
// speed (a line, or a polynomial B-spline or Bezier curve whose poles lie
// evenly on one) gives the surface's iso curve in the parameter curve's
// parameter, where the surface gives one of a kind that takes it (lines,
// circles, B-spline and Bezier curves: B-spline and Bezier surfaces,
// elementary surfaces, revolutions, extrusions, offsets that have an
// equivalent surface), cut to the range for a B-spline, within the
// surface's bounds, and checked at a few points.  Any
// other pair gives a B-spline approximation of degree up to 8 within tol (at
// least Precision::Confusion(), and at least 2e-12 of the largest coordinate
// of the curve, the finest bound the rounding lets the approximation
// certify), cut first at the knots of a B-spline parameter curve.  The
// edge's tolerance grows to the approximation's error bound, or to the
// distance between the two measured on dense samples (with a margin of 5 %)
// where that is the smaller (a bound swollen by the rounding of coordinates
// far from the origin); a bound within the edge's tolerance leaves it as it
// is, unmeasured.  False, and
// nothing changed, for a degenerated edge, an edge that has a 3D curve or
// has no parameter curve, or an approximation that fails.
//
// RemovePCurve(edge, face) drops the parameter curves of the edge on the
// face's surface; RemoveCurve3d(edge) drops its 3D curve.  Both change the
// edge in place.
#ifndef ShapeBuild_Edge_HeaderFile
#define ShapeBuild_Edge_HeaderFile

#include <Geom2d_Curve.hxx>
#include <Geom_Curve.hxx>
#include <TopLoc_Location.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <gp_Trsf2d.hxx>

class ShapeBuild_Edge
{
public:
  DEFINE_STANDARD_ALLOC

  ShapeBuild_Edge() = default;

  Standard_EXPORT void MakeEdge(TopoDS_Edge& theEdge, const Handle(Geom2d_Curve)& thePCurve,
                                const TopoDS_Face& theFace) const;
  Standard_EXPORT void MakeEdge(TopoDS_Edge& theEdge, const Handle(Geom2d_Curve)& thePCurve, const TopoDS_Face& theFace,
                                const Standard_Real theFirst, const Standard_Real theLast) const;
  Standard_EXPORT void MakeEdge(TopoDS_Edge& theEdge, const Handle(Geom_Curve)& theCurve,
                                const TopLoc_Location& theLocation, const Standard_Real theFirst,
                                const Standard_Real theLast) const;

  Standard_EXPORT Handle(Geom2d_Curve) TransformPCurve(const Handle(Geom2d_Curve)& thePCurve, const gp_Trsf2d& theTrsf,
                                                       const Standard_Real theUFactor, Standard_Real& theFirst,
                                                       Standard_Real& theLast) const;

  // theError, when given, gets the distance between the new curve and the
  // surface along the parameter curve: the approximation's bound or the
  // distance measured on samples with its margin, 0 for an exact image.
  Standard_EXPORT Standard_Boolean BuildCurve3d(const TopoDS_Edge& theEdge, const Standard_Real theTol,
                                                Standard_Real* theError = nullptr) const;

  Standard_EXPORT void RemovePCurve(const TopoDS_Edge& theEdge, const TopoDS_Face& theFace) const;
  Standard_EXPORT void RemoveCurve3d(const TopoDS_Edge& theEdge) const;
};

#endif

// The geometric services that the translators take from the healing
// library.  Each is virtual so that a caller may install a container of
// its own; this one does the following.
//
// SplitC0BSpline(curve, pieces): the B-spline (3D or 2D) cut at its
// interior knots of multiplicity at least its degree, where it may be only
// C0, into pieces that are each C1 or better and cover the curve in order;
// a curve without such knots gives one piece, a copy.  False (and no
// piece) for a null curve.
//
// ApproxBSplineCurve(curve, sequence): a degree-1 B-spline is a polyline;
// its straight pieces, one degree-1 B-spline per knot span, are appended to
// the sequence in order (the representation is exact).  A curve of higher
// degree is appended unchanged.
//
// ConnectNextWire(analyser, next, maxTol, gap, chainReversed,
// nextReversed): appends the edges of the wire data next to the wire data
// of the analyser (the very object, which the callers share).  Of the four
// ways of joining (the chain's end to the start or to the end of next, or,
// with the chain reversed, its start to either end of next) the one with
// the smallest gap between the vertex points is taken, a way without
// reversal winning a tie.  False, and nothing changed, when that gap
// exceeds maxTol or next holds no edge.  An empty chain takes next as it
// is (gap 0).  At the joint the piece's first edge is given the chain's end
// vertex, whose tolerance grows to cover the gap (ShapeFix_Wire::
// FixConnected); the joints inside the piece are left as they are.
//
// ConvertToPeriodic(surface): a B-spline surface closed but not periodic in
// U (or V), clamped at both ends of that direction, gives the same surface
// in periodic form in each such direction (seam multiplicity the degree,
// the repeated row of poles dropped); any other surface gives null.
//
// ConvertSurfaceToBSpline(surface, u1, u2, v1, v2): the surface over those
// bounds as a B-spline surface with the same parameterisation, for
// B-spline, Bezier and plane surfaces and rectangular trims of them; null
// for other surfaces or empty bounds.
//
// C0FaceToC1(face, tol): a face on a B-spline surface that is only C0 gets
// a surface of continuity C1 or better when every interior knot of
// multiplicity at least the degree can be lowered to degree - 1 while the
// surface moves by at most tol; the result is a new face on that surface
// with the face's wires (the edges gain parameter curves on the new
// surface, which keeps the parameterisation).  Otherwise the face is given
// back as it is.
//
// HomoWires(wire1, wire2, out1, out2, byParameter): two wires with the same
// number of edges are given back as they are.  Otherwise each edge is cut
// so that both wires break at the same fractions of their walk: fractions
// of the parameter spans when byParameter is true, of the lengths
// otherwise (measured on samples; within one edge a fraction is placed in
// proportion to the parameter).  False for null wires, empty wires or
// edges without a 3D curve.
//
// OuterWire(face): the face's only wire, or of several the one whose
// points (3D curves, or the surface along the parameter curves) span the
// largest box, which encloses the others; a null wire for a face without
// wires.
#ifndef ShapeAlgo_AlgoContainer_HeaderFile
#define ShapeAlgo_AlgoContainer_HeaderFile

#include <Geom2d_BSplineCurve.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <MMgt_TShared.hxx>
#include <ShapeAnalysis_Wire.hxx>
#include <TColGeom2d_HSequenceOfBoundedCurve.hxx>
#include <TColGeom2d_SequenceOfCurve.hxx>
#include <TColGeom_HSequenceOfBoundedCurve.hxx>
#include <TColGeom_SequenceOfCurve.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Wire.hxx>

DEFINE_STANDARD_HANDLE(ShapeAlgo_AlgoContainer, MMgt_TShared)

class ShapeAlgo_AlgoContainer : public MMgt_TShared
{
public:
  ShapeAlgo_AlgoContainer() = default;

  Standard_EXPORT virtual Standard_Boolean SplitC0BSpline(const Handle(Geom_BSplineCurve)&         theCurve,
                                                          Handle(TColGeom_HSequenceOfBoundedCurve)& thePieces) const;
  Standard_EXPORT virtual Standard_Boolean SplitC0BSpline(const Handle(Geom2d_BSplineCurve)&         theCurve,
                                                          Handle(TColGeom2d_HSequenceOfBoundedCurve)& thePieces) const;

  Standard_EXPORT virtual void ApproxBSplineCurve(const Handle(Geom_BSplineCurve)& theCurve,
                                                  TColGeom_SequenceOfCurve&        theSeq) const;
  Standard_EXPORT virtual void ApproxBSplineCurve(const Handle(Geom2d_BSplineCurve)& theCurve,
                                                  TColGeom2d_SequenceOfCurve&        theSeq) const;

  Standard_EXPORT virtual Standard_Boolean ConnectNextWire(const Handle(ShapeAnalysis_Wire)&   theAnalyser,
                                                           const Handle(ShapeExtend_WireData)& theNext,
                                                           const Standard_Real theMaxTol, Standard_Real& theGap,
                                                           Standard_Boolean& theChainReversed,
                                                           Standard_Boolean& theNextReversed) const;

  Standard_EXPORT virtual Handle(Geom_BSplineSurface) ConvertToPeriodic(const Handle(Geom_Surface)& theSurface) const;

  Standard_EXPORT virtual Handle(Geom_BSplineSurface)
    ConvertSurfaceToBSpline(const Handle(Geom_Surface)& theSurface, const Standard_Real theU1,
                            const Standard_Real theU2, const Standard_Real theV1, const Standard_Real theV2) const;

  Standard_EXPORT virtual TopoDS_Shape C0FaceToC1(const TopoDS_Face& theFace, const Standard_Real theTol) const;

  Standard_EXPORT virtual Standard_Boolean HomoWires(const TopoDS_Wire& theWire1, const TopoDS_Wire& theWire2,
                                                     TopoDS_Wire& theOut1, TopoDS_Wire& theOut2,
                                                     const Standard_Boolean theByParameter) const;

  Standard_EXPORT virtual TopoDS_Wire OuterWire(const TopoDS_Face& theFace) const;

  DEFINE_STANDARD_RTTI(ShapeAlgo_AlgoContainer)
};

#endif

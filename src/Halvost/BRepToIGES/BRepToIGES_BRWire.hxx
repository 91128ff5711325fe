// Faces-mode translation of vertices, edges and wires: a vertex becomes a
// point (116); an edge its 3D curve entity and, on a face, its parameter
// curve entity; a wire one curve entity or a composite curve (102) of
// them, in model space and on a face also in parameter space.
//
// Parameter curves are written in the parameter space of the IGES surface
// that the surface translator makes for the face (a line generatrix
// normalised by the length value that translator reports, u turned into
// 2 pi - u and exchanged with v for surfaces written as revolutions, v
// first moved by the whole turns a reader's parameter along a circular arc
// generatrix stands from it (see SetFaceRange), an extrusion normalised to
// the unit square, a periodic B-spline shifted into its first period), over
// the face's range (BRepToIGES_FaceRange).  A planar face, an edge without
// a parameter curve on it, and the parameter-curve mode off give none.
// With the BRep flag (the solid entities' form) edges keep their own
// direction, degenerated edges are not skipped, and the analytic surfaces
// take their parameters in degrees.
//
// An edge written in model space only whose 3D curve is a rational
// B-spline of degree 2 running along one circle goes as a circular arc
// (100): the same geometry in one span, where the reader would split the
// B-spline at its double knots.
//
// On a face, a wire is written in model space only when its parameter
// curves outweigh its 3D curves on a B-spline surface, or when it has a run
// of straight edges on a surface of revolution of a B-spline and the
// reader's projection gives each of its curved parameter curves again; the
// straight runs of such a wire go as polylines (copious data, form 12).
//
// Model-space results are bound to the edge and the wire, a parameter-space
// result to the edge (so after both, the edge holds the latter).  Vertices
// bind nothing.  The edge's own curves are never modified.
#ifndef BRepToIGES_BRWire_HeaderFile
#define BRepToIGES_BRWire_HeaderFile

#include <BRepToIGES_BREntity.hxx>
#include <BRepToIGES_FaceRange.hxx>
#include <Geom_Curve.hxx>
#include <Geom_Surface.hxx>
#include <TopLoc_Location.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Vertex.hxx>
#include <TopoDS_Wire.hxx>
#include <gp_Pnt.hxx>
#include <gp_Pnt2d.hxx>

#include <climits>
#include <unordered_map>
#include <vector>

class BRepToIGES_BRWire : public BRepToIGES_BREntity
{
public:
  DEFINE_STANDARD_ALLOC

  BRepToIGES_BRWire() = default;
  explicit BRepToIGES_BRWire(const BRepToIGES_BREntity& theBR) : BRepToIGES_BREntity(theBR) {}

  // Vertex, edge or wire; null for any other kind.
  Standard_EXPORT Handle(IGESData_IGESEntity) TransferWire(const TopoDS_Shape& theShape);

  Standard_EXPORT Handle(IGESData_IGESEntity) TransferVertex(const TopoDS_Vertex& theVertex);
  // The same, with the vertex's parameter on the edge (on the face, on the
  // located surface) or its parameters on the face.
  Standard_EXPORT Handle(IGESData_IGESEntity) TransferVertex(const TopoDS_Vertex& theVertex,
                                                             const TopoDS_Edge& theEdge, Standard_Real& theParameter);
  Standard_EXPORT Handle(IGESData_IGESEntity) TransferVertex(const TopoDS_Vertex& theVertex,
                                                             const TopoDS_Edge& theEdge, const TopoDS_Face& theFace,
                                                             Standard_Real& theParameter);
  Standard_EXPORT Handle(IGESData_IGESEntity) TransferVertex(const TopoDS_Vertex& theVertex,
                                                             const TopoDS_Edge& theEdge,
                                                             const Handle(Geom_Surface)& theSurface,
                                                             const TopLoc_Location& theLocation,
                                                             Standard_Real& theParameter);
  Standard_EXPORT Handle(IGESData_IGESEntity) TransferVertex(const TopoDS_Vertex& theVertex,
                                                             const TopoDS_Face& theFace, gp_Pnt2d& thePoint);

  // The 3D curve entity; in faces mode a reversed edge is written reversed.
  Standard_EXPORT Handle(IGESData_IGESEntity) TransferEdge(const TopoDS_Edge& theEdge, const Standard_Boolean theIsBRepMode);
  // The parameter curve entity on theFace; theLength is the length value of
  // the surface translation of the face.
  Standard_EXPORT Handle(IGESData_IGESEntity) TransferEdge(const TopoDS_Edge& theEdge, const TopoDS_Face& theFace,
                                                           const Standard_Real    theLength,
                                                           const Standard_Boolean theIsBRepMode);

  // The edges in connection order; " no Vertex associated to the Wire" for
  // a wire without vertex, "an Edge is a null entity" for a null edge.
  Standard_EXPORT Handle(IGESData_IGESEntity) TransferWire(const TopoDS_Wire& theWire);
  // On a face: the model-space result, and in theCurve2d the
  // parameter-space one (null when there is none).
  Standard_EXPORT Handle(IGESData_IGESEntity) TransferWire(const TopoDS_Wire& theWire, const TopoDS_Face& theFace,
                                                           Handle(IGESData_IGESEntity)& theCurve2d,
                                                           const Standard_Real          theLength);

  // Gives each seam of theFace that has one parameter curve for its two
  // uses (an edge run both ways in a wire of a closed surface) its second
  // one: the curve moved by the whole periods that bring each use's ends
  // nearest its neighbours' in the wire.  Seams whose uses find the same
  // place are left alone.
  Standard_EXPORT static void CompleteSeams(const TopoDS_Face& theFace);

  // The poles a curve is written with (2 for a line or a conic), its
  // parameter curve's on theFace and its 3D curve's, added in theCurve2d
  // and theCurve3d; false for an edge whose parameter curve is needed: a
  // degenerated edge, a seam of theFace, one on a face of another surface
  // than a B-spline one, one without 3D curve or without
  // parameter curve, and with theIsSmooth one whose 3D curve has a corner
  // (a knot of full multiplicity) within the edge.
  Standard_EXPORT static Standard_Boolean Weights(const TopoDS_Edge& theEdge, const TopoDS_Face& theFace,
                                                  Standard_Integer& theCurve2d, Standard_Integer& theCurve3d,
                                                  const Standard_Boolean theIsSmooth = Standard_False);

  // Whether theEdge runs on theFace, a face of a B-spline surface, along a
  // side of the surface's parameter rectangle: its parameter curve a line
  // of constant u or v at a bound, on which the 3D curve lies, and which
  // the reader's projection of the 3D curve as the file gives it back (see
  // IsProjectedAgain) finds again exactly.
  Standard_EXPORT static Standard_Boolean IsNaturalSide(const TopoDS_Edge& theEdge, const TopoDS_Face& theFace);

  // Whether parameter curves of theCurve2d poles are left out for 3D
  // curves of theCurve3d: the reader projects the 3D curves again, which
  // gives curves as heavy as those read when the first reading projected
  // them; written, a parameter curve much heavier than the geometry's 3D
  // curve would only weigh on the file.
  static Standard_Boolean IsOutweighed(const Standard_Integer theCurve2d, const Standard_Integer theCurve3d)
  {
    return theCurve2d > 4 * theCurve3d + 16;
  }

  // Whether the reader's projection of theEdge's 3D curve on theFace gives
  // its parameter curve again: the projection, made on a bare copy of the
  // edge as a reader makes it (its 3D curve as the file gives it back, a
  // B-spline cut to the edge's range with its knots clamped there, whose
  // projection may differ from the edge's own in the last digits, and its
  // ends on the edge's vertices), runs
  // within the edge's tolerance of the parameter curve in space and in the
  // same branch of the parameter space (whole periods apart at most).  A
  // degenerated edge, a seam, an edge without either curve, one placed by
  // a location and one on a plane (whose parameter curves are never
  // written) say no.
  Standard_EXPORT static Standard_Boolean IsProjectedAgain(const TopoDS_Edge& theEdge, const TopoDS_Face& theFace);

  // The ends of theEdge's 3D curve over its range, placed by the edge's
  // location, in the curve's direction; the curve it is or trims in
  // theBasis, its range in theFirst, theLast.  False for an edge without 3D
  // curve or with an infinite range.
  Standard_EXPORT static Standard_Boolean CurveEnds(const TopoDS_Edge& theEdge, Handle(Geom_Curve)& theBasis,
                                                    Standard_Real& theFirst, Standard_Real& theLast, gp_Pnt& theStart,
                                                    gp_Pnt& theEnd);

  // Whether theEdge's 3D curve is a straight segment as written: a line, or
  // a B-spline of degree 1 and two poles; theStart and theEnd its ends as
  // the edge runs.
  Standard_EXPORT static Standard_Boolean IsStraight(const TopoDS_Edge& theEdge, gp_Pnt& theStart, gp_Pnt& theEnd);

  // Whether the reader splits theEdge's 3D curve, written alone in model
  // space, into several edges: a B-spline with a knot of full multiplicity
  // (a corner) inside the edge's range, unless it is a circular arc (which
  // is written as one).
  Standard_EXPORT static Standard_Boolean HasCorner(const TopoDS_Edge& theEdge);

  // The range the surface of theRange's face is written over, which its
  // parameter curves are written for; without it (or for another face) the
  // range is worked out for each parameter curve.  theGeneratrixShift is
  // the surface translator's GeneratrixShift() for that surface: the whole
  // turns a reader's parameter along the generatrix of a surface written as
  // a revolution stands from the face's v, which its curves are moved by
  // (none without it, or for another face).
  void SetFaceRange(const BRepToIGES_FaceRange& theRange, const Standard_Real theGeneratrixShift = 0.0)
  {
    myRange           = theRange;
    myGeneratrixShift = theGeneratrixShift;
  }

  // Makes theEntity the one of theShape alone (a wire, an edge or an edge of
  // a wire alone, taken the way theShape is), for an entity written already.
  void ShareAlone(const TopoDS_Shape& theShape, const Handle(IGESData_IGESEntity)& theEntity)
  {
    myAlone.emplace(theShape, theEntity);
  }

private:
  // The 3D curve entity of theEdge written in model space only, without
  // parameter curve: a rational B-spline of degree 2 that runs along one
  // circle (a conic's spans split by double knots) as a circular arc over
  // the angles of the edge's ends, which the reader keeps as one edge;
  // other curves as TransferEdge writes them.
  Handle(IGESData_IGESEntity) transferAlone(const TopoDS_Edge& theEdge);

  // The model-space curves of theEdges, a wire's edges in connection order
  // written in model space only: runs of two or more straight edges whose
  // joints are corners the reader keeps become one polyline (copious data,
  // form 12) each, which the reader splits back into the same edges, other
  // edges their own curve entities.
  void transferModelSpace(const std::vector<TopoDS_Edge>&           theEdges,
                          std::vector<Handle(IGESData_IGESEntity)>& theCurves);

  // The entity of a wire or an edge alone, or of an edge of a wire alone:
  // made by theMake once for all the times this tool meets that shape the
  // same way (a wire in two groups, composite curves sharing members), so
  // that the file shares it again.
  template <class TheMake>
  Handle(IGESData_IGESEntity) once(const TopoDS_Shape& theShape, const TheMake& theMake);

  struct OrientedHasher
  {
    std::size_t operator()(const TopoDS_Shape& theShape) const
    {
      return static_cast<std::size_t>(theShape.HashCode(INT_MAX));
    }
  };
  struct OrientedEqual
  {
    bool operator()(const TopoDS_Shape& theS1, const TopoDS_Shape& theS2) const { return theS1.IsEqual(theS2); }
  };
  std::unordered_map<TopoDS_Shape, Handle(IGESData_IGESEntity), OrientedHasher, OrientedEqual> myAlone;
  BRepToIGES_FaceRange                                                                        myRange;
  Standard_Real                                                                               myGeneratrixShift = 0.0;
};

#endif

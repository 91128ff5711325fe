// Makes vertices, edges and faces of the boundary representation and gives
// them their geometry; the containers and Add come from TopoDS_Builder.
//
// Geometry is given in the frame of the shape argument as it stands (its
// location applied), and stored in the TShape's own frame, so it is shared
// by every shape on the same TShape.  The Update operations change the
// TShape in place: every shape that shares it sees the change.
//
// Tolerances: MakeVertex and MakeFace set the tolerance; the Update
// operations raise it to the given one when it is smaller (never lower it).
//
// Parameter curves are kept per (surface, location): giving a curve on a
// surface that already has one replaces it; a pair (C1, C2) makes the edge
// a seam of the surface, C1 serving the forward use of the edge.  A null
// curve removes the representation.  The same goes for the 3D curve.
//
// A new parameter curve takes the range of the edge (that of the edge's
// first parameter curve, or its own, for an edge without any range yet).
// Range(E, f, l, only3d): the 3D range, and unless only3d the ranges of all
// parameter curves too.  Range(E, F, f, l): the range on that face only.
// Continuity(E, F1, F2, C) records a regularity of E between F1 and F2
// (BRep_Tool::HasContinuity then answers true).  A shape of the wrong kind
// raises Standard_TypeMismatch; a null shape raises Standard_NullObject.
#ifndef BRep_Builder_HeaderFile
#define BRep_Builder_HeaderFile

#include <Geom2d_Curve.hxx>
#include <GeomAbs_Shape.hxx>
#include <Geom_Curve.hxx>
#include <Geom_Surface.hxx>
#include <TopoDS_Builder.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Vertex.hxx>
#include <gp_Pnt.hxx>

class BRep_Builder : public TopoDS_Builder
{
public:
  DEFINE_STANDARD_ALLOC

  // ---- vertices
  Standard_EXPORT void MakeVertex(TopoDS_Vertex& theV) const;
  Standard_EXPORT void MakeVertex(TopoDS_Vertex& theV, const gp_Pnt& theP, const Standard_Real theTol) const;
  Standard_EXPORT void UpdateVertex(const TopoDS_Vertex& theV, const gp_Pnt& theP,
                                    const Standard_Real theTol) const;
  Standard_EXPORT void UpdateVertex(const TopoDS_Vertex& theV, const Standard_Real theTol) const;
  // theV is at parameter thePar of theE.
  Standard_EXPORT void UpdateVertex(const TopoDS_Vertex& theV, const Standard_Real thePar, const TopoDS_Edge& theE,
                                    const Standard_Real theTol) const;

  // ---- edges
  Standard_EXPORT void MakeEdge(TopoDS_Edge& theE) const;
  Standard_EXPORT void MakeEdge(TopoDS_Edge& theE, const Handle(Geom_Curve)& theC, const Standard_Real theTol) const;
  Standard_EXPORT void UpdateEdge(const TopoDS_Edge& theE, const Handle(Geom_Curve)& theC,
                                  const Standard_Real theTol) const;
  Standard_EXPORT void UpdateEdge(const TopoDS_Edge& theE, const Handle(Geom_Curve)& theC,
                                  const TopLoc_Location& theL, const Standard_Real theTol) const;
  Standard_EXPORT void UpdateEdge(const TopoDS_Edge& theE, const Handle(Geom2d_Curve)& theC, const TopoDS_Face& theF,
                                  const Standard_Real theTol) const;
  Standard_EXPORT void UpdateEdge(const TopoDS_Edge& theE, const Handle(Geom2d_Curve)& theC1,
                                  const Handle(Geom2d_Curve)& theC2, const TopoDS_Face& theF,
                                  const Standard_Real theTol) const;
  Standard_EXPORT void UpdateEdge(const TopoDS_Edge& theE, const Handle(Geom2d_Curve)& theC,
                                  const Handle(Geom_Surface)& theS, const TopLoc_Location& theL,
                                  const Standard_Real theTol) const;
  Standard_EXPORT void UpdateEdge(const TopoDS_Edge& theE, const Handle(Geom2d_Curve)& theC1,
                                  const Handle(Geom2d_Curve)& theC2, const Handle(Geom_Surface)& theS,
                                  const TopLoc_Location& theL, const Standard_Real theTol) const;
  Standard_EXPORT void UpdateEdge(const TopoDS_Edge& theE, const Standard_Real theTol) const;

  Standard_EXPORT void Range(const TopoDS_Edge& theE, const Standard_Real theFirst, const Standard_Real theLast,
                             const Standard_Boolean theOnly3d = Standard_False) const;
  Standard_EXPORT void Range(const TopoDS_Edge& theE, const Handle(Geom_Surface)& theS, const TopLoc_Location& theL,
                             const Standard_Real theFirst, const Standard_Real theLast) const;
  Standard_EXPORT void Range(const TopoDS_Edge& theE, const TopoDS_Face& theF, const Standard_Real theFirst,
                             const Standard_Real theLast) const;

  Standard_EXPORT void SameParameter(const TopoDS_Edge& theE, const Standard_Boolean theOn) const;
  Standard_EXPORT void SameRange(const TopoDS_Edge& theE, const Standard_Boolean theOn) const;
  Standard_EXPORT void Degenerated(const TopoDS_Edge& theE, const Standard_Boolean theOn) const;

  Standard_EXPORT void Continuity(const TopoDS_Edge& theE, const TopoDS_Face& theF1, const TopoDS_Face& theF2,
                                  const GeomAbs_Shape theC) const;
  Standard_EXPORT void Continuity(const TopoDS_Edge& theE, const Handle(Geom_Surface)& theS1,
                                  const Handle(Geom_Surface)& theS2, const TopLoc_Location& theL1,
                                  const TopLoc_Location& theL2, const GeomAbs_Shape theC) const;

  // ---- faces
  Standard_EXPORT void MakeFace(TopoDS_Face& theF) const;
  Standard_EXPORT void MakeFace(TopoDS_Face& theF, const Handle(Geom_Surface)& theS,
                                const Standard_Real theTol) const;
  Standard_EXPORT void MakeFace(TopoDS_Face& theF, const Handle(Geom_Surface)& theS, const TopLoc_Location& theL,
                                const Standard_Real theTol) const;
  Standard_EXPORT void UpdateFace(const TopoDS_Face& theF, const Handle(Geom_Surface)& theS,
                                  const TopLoc_Location& theL, const Standard_Real theTol) const;
  Standard_EXPORT void UpdateFace(const TopoDS_Face& theF, const Standard_Real theTol) const;
  Standard_EXPORT void NaturalRestriction(const TopoDS_Face& theF, const Standard_Boolean theOn) const;
};

#endif

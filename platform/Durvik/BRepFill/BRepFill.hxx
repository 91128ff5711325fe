// Ruled faces and shells.
//
// Face(E1, E2): the face of the ruled surface between two edges, each taken
// in its own sense and reparameterised on [0, 1]: S(u, v) = (1 - v) C1(u) +
// v C2(u) in B-spline form (degree of the curves in U, 1 in V).  The face is
// bounded by E1 (v = 0) and E2 (v = 1), which gain their parameter curves on
// it, and by the two rulings at u = 0 and u = 1 (a ruling between two
// coincident points is degenerated; two closed edges share one ruling, a
// seam).  Edges whose curves are not lines, Bezier or B-spline curves (or
// trimmings of them) give a null face.
//
// Shell(W1, W2): the ruled faces between the edges of two wires taken in
// connection order, pair by pair, two consecutive faces sharing their
// ruling.  Wires with different numbers of edges, or an edge pair without a
// ruled face, give a null shell.
#ifndef BRepFill_HeaderFile
#define BRepFill_HeaderFile

#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Wire.hxx>

class BRepFill
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT static TopoDS_Face  Face(const TopoDS_Edge& theE1, const TopoDS_Edge& theE2);
  Standard_EXPORT static TopoDS_Shell Shell(const TopoDS_Wire& theW1, const TopoDS_Wire& theW2);
};

#endif

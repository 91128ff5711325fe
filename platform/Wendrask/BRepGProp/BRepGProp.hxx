// Global properties of shapes.
//
// SurfaceProperties(S, props) adds to props the area of the faces of S.
// The area of a face is the integral of |dS/du ^ dS/dv| over its domain in
// the parameter plane, computed from its boundary (Green's formula over the
// parameter curves of its edges, taken in the senses the face uses them).
// It is therefore signed: a face whose outer wire runs clockwise in the
// parameters (a wrongly oriented wire, or a hole alone) has a negative
// area, a reversed face the opposite of its forward area; but on a surface
// without a boundary of its own (closed, or collapsed to a point, on every
// side: a sphere, a torus) a face of holes only is the surface less the
// holes.  Loops that go
// round a closed surface count whole: a band between two of them is the
// part of the surface between, and a cap bounded by loops whose turns add
// up to one reaches on to the bound they leave on their left (a pole),
// which the face need not store as an edge.  The integrals are taken knot
// span by knot span of the surface, along the edges too (between the knot
// lines they cross), each rule checked against a finer one where it is
// used (BRepGProp_SpanRule, BRepGProp_LineIntegral, BRepGProp_Cells); a
// face whose area stopped short of its tolerance (an adaptive rule out of
// halvings, cells cut as far as they may be, with the estimates of the
// error still above what is allowed, or an area beyond the doubles) is
// counted by NbUnconvergedFaces.  On a plane an
// edge without a parameter curve is read from its 3D curve seen in the
// plane.  A face without edges has the area of its surface's bounds
// (infinite for an unbounded surface).
#ifndef BRepGProp_HeaderFile
#define BRepGProp_HeaderFile

#include <GProp_GProps.hxx>
#include <TopoDS_Shape.hxx>

class BRepGProp
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT static void SurfaceProperties(const TopoDS_Shape& theS, GProp_GProps& theProps);
};

#endif

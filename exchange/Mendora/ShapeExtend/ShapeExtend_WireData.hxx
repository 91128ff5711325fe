// The edges of a wire as an ordered list, numbered 1..NbEdges, shared by
// handle between the analysers and fixers that work on one wire.
//
// Add appends at the end (a wire edge by edge, in its stored order; other
// shapes: their edges); a null edge adds nothing.  Reverse reverses the order
// of the edges and the orientation of each; Reverse(face) does the same on
// the face and also exchanges the two parameter curves of each seam of the
// face used twice in the list, so that each use stays on its side of the
// period.  Edge(i) and Set(edge, i) raise
// Standard_OutOfRange outside 1..NbEdges; Index gives the position of an
// edge (the same edge, orientation ignored) or 0.  Wire() makes a new wire of
// the edges in order.
#ifndef ShapeExtend_WireData_HeaderFile
#define ShapeExtend_WireData_HeaderFile

#include <MMgt_TShared.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Wire.hxx>

#include <vector>

DEFINE_STANDARD_HANDLE(ShapeExtend_WireData, MMgt_TShared)

class ShapeExtend_WireData : public MMgt_TShared
{
public:
  ShapeExtend_WireData() = default;
  Standard_EXPORT explicit ShapeExtend_WireData(const TopoDS_Wire& theWire);

  // Reloads from theWire (the two flags are accepted for the callers' form:
  // the edges are always taken in the wire's order, seams included).
  Standard_EXPORT void Init(const TopoDS_Wire&     theWire,
                            const Standard_Boolean theChained = Standard_True,
                            const Standard_Boolean theManifold = Standard_True);

  Standard_EXPORT void Add(const TopoDS_Edge& theEdge);
  Standard_EXPORT void Add(const TopoDS_Wire& theWire);
  Standard_EXPORT void Add(const TopoDS_Shape& theShape);
  Standard_EXPORT void Add(const Handle(ShapeExtend_WireData)& theOther);

  Standard_Integer NbEdges() const noexcept { return static_cast<Standard_Integer>(myEdges.size()); }
  Standard_EXPORT const TopoDS_Edge& Edge(const Standard_Integer theNum) const;
  Standard_EXPORT void Set(const TopoDS_Edge& theEdge, const Standard_Integer theNum);
  Standard_EXPORT void Remove(const Standard_Integer theNum);
  Standard_EXPORT Standard_Integer Index(const TopoDS_Edge& theEdge) const;

  void Clear() { myEdges.clear(); }

  Standard_EXPORT void Reverse();
  Standard_EXPORT void Reverse(const TopoDS_Face& theFace);

  Standard_EXPORT TopoDS_Wire Wire() const;

  DEFINE_STANDARD_RTTI(ShapeExtend_WireData)

private:
  std::vector<TopoDS_Edge> myEdges;
};

#endif

// The edges of a wire in connection order, each with the orientation it has
// in the wire (a seam used twice is visited twice, once in each sense).
//
// The walk starts on an edge whose first vertex ends no other edge (the
// start of an open wire), else on the first edge of the wire; it then goes
// on with an unvisited edge that starts where the current one ends.  When
// several do, the one whose parameter curve on the face (when a face is
// given) starts nearest to the end of the current one is taken, else one
// that is not the current edge used in the other sense.  A wire in several
// pieces is walked piece after piece, so every edge is visited exactly
// once.  Current past the end raises Standard_NoSuchObject
// "BRepTools_WireExplorer::Current".
#ifndef BRepTools_WireExplorer_HeaderFile
#define BRepTools_WireExplorer_HeaderFile

#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Vertex.hxx>
#include <TopoDS_Wire.hxx>

#include <vector>

class BRepTools_WireExplorer
{
public:
  DEFINE_STANDARD_ALLOC

  BRepTools_WireExplorer() noexcept : myIndex(0) {}
  explicit BRepTools_WireExplorer(const TopoDS_Wire& theW) { Init(theW); }
  BRepTools_WireExplorer(const TopoDS_Wire& theW, const TopoDS_Face& theF) { Init(theW, theF); }

  Standard_EXPORT void Init(const TopoDS_Wire& theW);
  Standard_EXPORT void Init(const TopoDS_Wire& theW, const TopoDS_Face& theF);
  Standard_Boolean     More() const noexcept { return myIndex < myOrder.size(); }
  void                 Next() noexcept { ++myIndex; }
  Standard_EXPORT const TopoDS_Edge& Current() const;
  TopAbs_Orientation                 Orientation() const { return Current().Orientation(); }
  // The vertex at which the current edge starts (in the wire's sense).
  Standard_EXPORT TopoDS_Vertex CurrentVertex() const;
  void                          Clear() noexcept
  {
    myOrder.clear();
    myIndex = 0;
  }

private:
  std::vector<TopoDS_Edge> myOrder;
  std::size_t              myIndex;
};

#endif

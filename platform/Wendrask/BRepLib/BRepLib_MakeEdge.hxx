// Makes an edge on a 3D curve between two parameters (the whole range of
// the curve when none is given), with a vertex at each finite end.  When
// both ends are at the same point (a closed curve over its period) the
// edge has one vertex, forward at its start and reversed at its end.  The
// vertices may be given; they are then placed at the ends as they are.
//
// Not done when the curve is null, when first >= last, or when a parameter
// lies outside the range of a curve that is not periodic (by more than the
// parametric confusion).  Edge() of a maker that is not done raises
// StdFail_NotDone "BRepLib_MakeEdge::Edge".  Edges, vertices and their
// tolerances are Precision::Confusion().
#ifndef BRepLib_MakeEdge_HeaderFile
#define BRepLib_MakeEdge_HeaderFile

#include <Geom_Curve.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Vertex.hxx>

class BRepLib_MakeEdge
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT explicit BRepLib_MakeEdge(const Handle(Geom_Curve)& theC);
  Standard_EXPORT BRepLib_MakeEdge(const Handle(Geom_Curve)& theC, const Standard_Real theFirst,
                                   const Standard_Real theLast);
  Standard_EXPORT BRepLib_MakeEdge(const Handle(Geom_Curve)& theC, const TopoDS_Vertex& theV1,
                                   const TopoDS_Vertex& theV2, const Standard_Real theFirst,
                                   const Standard_Real theLast);

  Standard_Boolean IsDone() const noexcept { return myIsDone; }
  Standard_EXPORT const TopoDS_Edge& Edge() const;
  operator TopoDS_Edge() const { return Edge(); }
  const TopoDS_Vertex& Vertex1() const noexcept { return myV1; }
  const TopoDS_Vertex& Vertex2() const noexcept { return myV2; }

private:
  void init(const Handle(Geom_Curve)& theC, const TopoDS_Vertex& theV1, const TopoDS_Vertex& theV2,
            const Standard_Real theFirst, const Standard_Real theLast);

  TopoDS_Edge      myEdge;
  TopoDS_Vertex    myV1, myV2;
  Standard_Boolean myIsDone;
};

#endif

// The front of BRepLib_MakeEdge: an edge on a curve (over its whole range
// or between two parameters) with vertices at its finite ends.  Edge() of
// a maker that is not done raises StdFail_NotDone "BRepLib_MakeEdge::Edge".
#ifndef BRepBuilderAPI_MakeEdge_HeaderFile
#define BRepBuilderAPI_MakeEdge_HeaderFile

#include <BRepLib_MakeEdge.hxx>

class BRepBuilderAPI_MakeEdge
{
public:
  DEFINE_STANDARD_ALLOC

  explicit BRepBuilderAPI_MakeEdge(const Handle(Geom_Curve)& theC) : myMaker(theC) {}
  BRepBuilderAPI_MakeEdge(const Handle(Geom_Curve)& theC, const Standard_Real theFirst, const Standard_Real theLast)
      : myMaker(theC, theFirst, theLast)
  {
  }
  BRepBuilderAPI_MakeEdge(const Handle(Geom_Curve)& theC, const TopoDS_Vertex& theV1, const TopoDS_Vertex& theV2,
                          const Standard_Real theFirst, const Standard_Real theLast)
      : myMaker(theC, theV1, theV2, theFirst, theLast)
  {
  }

  Standard_Boolean     IsDone() const noexcept { return myMaker.IsDone(); }
  const TopoDS_Edge&   Edge() const { return myMaker.Edge(); }
  operator TopoDS_Edge() const { return Edge(); }
  const TopoDS_Vertex& Vertex1() const noexcept { return myMaker.Vertex1(); }
  const TopoDS_Vertex& Vertex2() const noexcept { return myMaker.Vertex2(); }

private:
  BRepLib_MakeEdge myMaker;
};

#endif

// The shared part of an edge: its sub-shapes are its vertices (the first one forward, the last one reversed); the curves are given by the boundary-representation edge (BRep_TEdge).
#ifndef TopoDS_TEdge_HeaderFile
#define TopoDS_TEdge_HeaderFile

#include <TopoDS_Shape.hxx>

DEFINE_STANDARD_HANDLE(TopoDS_TEdge, TopoDS_TShape)

class TopoDS_TEdge : public TopoDS_TShape
{
public:
  Standard_EXPORT TopAbs_ShapeEnum ShapeType() const override;

  DEFINE_STANDARD_RTTI(TopoDS_TEdge)

protected:
  TopoDS_TEdge() {}
};

#endif

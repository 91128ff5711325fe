// The shared part of a vertex; its point is given by the boundary-representation vertex (BRep_TVertex).
#ifndef TopoDS_TVertex_HeaderFile
#define TopoDS_TVertex_HeaderFile

#include <TopoDS_Shape.hxx>

DEFINE_STANDARD_HANDLE(TopoDS_TVertex, TopoDS_TShape)

class TopoDS_TVertex : public TopoDS_TShape
{
public:
  Standard_EXPORT TopAbs_ShapeEnum ShapeType() const override;

  DEFINE_STANDARD_RTTI(TopoDS_TVertex)

protected:
  TopoDS_TVertex() {}
};

#endif

/*
 * Reports the EDGE kind; EmptyCopy is left to derived classes.
 */
#include <TopoDS_TEdge.hxx>

IMPLEMENT_STANDARD_RTTI(TopoDS_TEdge, TopoDS_TShape)

TopAbs_ShapeEnum TopoDS_TEdge::ShapeType() const
{
  return TopAbs_EDGE;
}

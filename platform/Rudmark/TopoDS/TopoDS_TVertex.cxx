/*
 * Reports the VERTEX kind; EmptyCopy is left to derived classes.
 */
#include <TopoDS_TVertex.hxx>

IMPLEMENT_STANDARD_RTTI(TopoDS_TVertex, TopoDS_TShape)

TopAbs_ShapeEnum TopoDS_TVertex::ShapeType() const
{
  return TopAbs_VERTEX;
}

/*
 * Reports the FACE kind; EmptyCopy is left to derived classes.
 */
#include <TopoDS_TFace.hxx>

IMPLEMENT_STANDARD_RTTI(TopoDS_TFace, TopoDS_TShape)

TopAbs_ShapeEnum TopoDS_TFace::ShapeType() const
{
  return TopAbs_FACE;
}

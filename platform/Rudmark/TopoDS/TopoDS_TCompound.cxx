/*
 * Reports the COMPOUND kind and makes empty copies, which start with default flags.
 */
#include <TopoDS_TCompound.hxx>

IMPLEMENT_STANDARD_RTTI(TopoDS_TCompound, TopoDS_TShape)

TopAbs_ShapeEnum TopoDS_TCompound::ShapeType() const
{
  return TopAbs_COMPOUND;
}

Handle(TopoDS_TShape) TopoDS_TCompound::EmptyCopy() const
{
  return new TopoDS_TCompound();
}

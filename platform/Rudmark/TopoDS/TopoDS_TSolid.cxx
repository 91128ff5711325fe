/*
 * Reports the SOLID kind and makes empty copies, which start with default flags.
 */
#include <TopoDS_TSolid.hxx>

IMPLEMENT_STANDARD_RTTI(TopoDS_TSolid, TopoDS_TShape)

TopAbs_ShapeEnum TopoDS_TSolid::ShapeType() const
{
  return TopAbs_SOLID;
}

Handle(TopoDS_TShape) TopoDS_TSolid::EmptyCopy() const
{
  return new TopoDS_TSolid();
}

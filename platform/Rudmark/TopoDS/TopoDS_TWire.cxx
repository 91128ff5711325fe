/*
 * Reports the WIRE kind and makes empty copies, which start with default flags.
 */
#include <TopoDS_TWire.hxx>

IMPLEMENT_STANDARD_RTTI(TopoDS_TWire, TopoDS_TShape)

TopAbs_ShapeEnum TopoDS_TWire::ShapeType() const
{
  return TopAbs_WIRE;
}

Handle(TopoDS_TShape) TopoDS_TWire::EmptyCopy() const
{
  return new TopoDS_TWire();
}

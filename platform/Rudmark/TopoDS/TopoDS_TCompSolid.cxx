/*
 * Reports the COMPSOLID kind and makes empty copies, which start with default flags.
 */
#include <TopoDS_TCompSolid.hxx>

IMPLEMENT_STANDARD_RTTI(TopoDS_TCompSolid, TopoDS_TShape)

TopAbs_ShapeEnum TopoDS_TCompSolid::ShapeType() const
{
  return TopAbs_COMPSOLID;
}

Handle(TopoDS_TShape) TopoDS_TCompSolid::EmptyCopy() const
{
  return new TopoDS_TCompSolid();
}

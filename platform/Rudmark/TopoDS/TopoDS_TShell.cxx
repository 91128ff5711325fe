/*
 * Reports the SHELL kind and makes empty copies, which start with default flags.
 */
#include <TopoDS_TShell.hxx>

IMPLEMENT_STANDARD_RTTI(TopoDS_TShell, TopoDS_TShape)

TopAbs_ShapeEnum TopoDS_TShell::ShapeType() const
{
  return TopAbs_SHELL;
}

Handle(TopoDS_TShape) TopoDS_TShell::EmptyCopy() const
{
  return new TopoDS_TShell();
}

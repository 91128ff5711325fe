/*
 * Keeps one vector as given and transforms it on each request, so the stored value stays in the
 * definition space.
 */
#include <IGESGeom_Direction.hxx>

#include <IGESGeom_ToolHelpers.hxx>

IMPLEMENT_STANDARD_RTTI(IGESGeom_Direction, IGESData_IGESEntity)

IGESGeom_Direction::IGESGeom_Direction()
    : myDirection(0.0, 0.0, 0.0)
{}

void IGESGeom_Direction::Init(const gp_XYZ& theDirection)
{
  myDirection = theDirection;
  InitTypeAndForm(123, 0);
}

gp_Vec IGESGeom_Direction::TransformedValue() const
{
  return gp_Vec(IGESGeom_ToolHelpers::TransformedVector(*this, myDirection));
}

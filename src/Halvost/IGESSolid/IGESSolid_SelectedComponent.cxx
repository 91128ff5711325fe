/*
 * Pairs a Boolean tree with the point that picks one piece of its result; Init does not test
 * whether the point lies in the solid, and the transformed point is worked out on request.
 */
#include <IGESSolid_SelectedComponent.hxx>

#include <IGESSolid_Directions.hxx>

IMPLEMENT_STANDARD_RTTI(IGESSolid_SelectedComponent, IGESData_IGESEntity)

IGESSolid_SelectedComponent::IGESSolid_SelectedComponent()
    : mySelectPoint(0.0, 0.0, 0.0)
{}

void IGESSolid_SelectedComponent::Init(const Handle(IGESSolid_BooleanTree)& theTree, const gp_XYZ& theSelectPoint)
{
  myTree        = theTree;
  mySelectPoint = theSelectPoint;
  InitTypeAndForm(182, 0);
}

gp_Pnt IGESSolid_SelectedComponent::TransformedSelectPoint() const
{
  return IGESSolid_Directions::TransformedPoint(*this, mySelectPoint);
}

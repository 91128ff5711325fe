/*
 * Puts the sewing boundary tool in use by overriding the base container's factory method.
 */
#include <IGESControl_ToolContainer.hxx>

#include <IGESControl_IGESBoundary.hxx>

IMPLEMENT_STANDARD_RTTI(IGESControl_ToolContainer, IGESToBRep_ToolContainer)

Handle(IGESToBRep_IGESBoundary) IGESControl_ToolContainer::IGESBoundary() const
{
  return new IGESControl_IGESBoundary;
}

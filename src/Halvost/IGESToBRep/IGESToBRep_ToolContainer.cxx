/*
 * Each call allocates its own boundary tool; the container keeps none.
 */
#include <IGESToBRep_ToolContainer.hxx>

IMPLEMENT_STANDARD_RTTI(IGESToBRep_ToolContainer, MMgt_TShared)

Handle(IGESToBRep_IGESBoundary) IGESToBRep_ToolContainer::IGESBoundary() const
{
  return new IGESToBRep_IGESBoundary;
}

/*
 * Gives the IGES read its own tool container, set once at construction.
 */
#include <IGESControl_AlgoContainer.hxx>

#include <IGESControl_ToolContainer.hxx>

IMPLEMENT_STANDARD_RTTI(IGESControl_AlgoContainer, IGESToBRep_AlgoContainer)

IGESControl_AlgoContainer::IGESControl_AlgoContainer()
{
  SetToolContainer(new IGESControl_ToolContainer);
}

/*
 * Starts every instance with its own default tool container, so ToolContainer() is usable before
 * any SetToolContainer call.
 */
#include <IGESToBRep_AlgoContainer.hxx>

IMPLEMENT_STANDARD_RTTI(IGESToBRep_AlgoContainer, MMgt_TShared)

IGESToBRep_AlgoContainer::IGESToBRep_AlgoContainer()
    : myTC(new IGESToBRep_ToolContainer)
{}

/*
 * Defines the node's type descriptor, naming MMgt_TShared as parent because the template base
 * between them has no descriptor.
 */
#include <Interface_NodeOfGeneralLib.hxx>

IMPLEMENT_STANDARD_RTTI(Interface_NodeOfGeneralLib, MMgt_TShared)

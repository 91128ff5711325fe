/*
 * Defines the node's run-time type with MMgt_TShared as parent, passing over the list template
 * between them.
 */
#include <IGESData_NodeOfWriterLib.hxx>

IMPLEMENT_STANDARD_RTTI(IGESData_NodeOfWriterLib, MMgt_TShared)

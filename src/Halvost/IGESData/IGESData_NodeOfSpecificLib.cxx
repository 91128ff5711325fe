/*
 * Defines the node's run-time type with MMgt_TShared as parent; the list template between them is
 * left out.
 */
#include <IGESData_NodeOfSpecificLib.hxx>

IMPLEMENT_STANDARD_RTTI(IGESData_NodeOfSpecificLib, MMgt_TShared)

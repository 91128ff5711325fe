/*
 * Defines the reader list node's type descriptor, whose parent skips the template base, which
 * declares none.
 */
#include <Interface_NodeOfReaderLib.hxx>

IMPLEMENT_STANDARD_RTTI(Interface_NodeOfReaderLib, MMgt_TShared)

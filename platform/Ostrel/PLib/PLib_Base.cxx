/*
 * Supplies the run-time type information for PLib_Base, registered under its parent MMgt_TShared.
 */
#include <PLib_Base.hxx>

IMPLEMENT_STANDARD_RTTI(PLib_Base, MMgt_TShared)

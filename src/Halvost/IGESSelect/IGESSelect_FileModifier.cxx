/*
 * Defines the runtime type information that handle casts on file modifiers use.
 */
#include <IGESSelect_FileModifier.hxx>

IMPLEMENT_STANDARD_RTTI(IGESSelect_FileModifier, IFSelect_GeneralModifier)

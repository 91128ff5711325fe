#include <IFSelect_GeneralModifier.hxx>

IMPLEMENT_STANDARD_RTTI(IFSelect_GeneralModifier, MMgt_TShared)

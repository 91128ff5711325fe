#include <IFSelect_IntParam.hxx>

IMPLEMENT_STANDARD_RTTI(IFSelect_IntParam, MMgt_TShared)

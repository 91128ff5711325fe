#include <TCollection_MapNode.hxx>

IMPLEMENT_STANDARD_RTTI(TCollection_MapNode, MMgt_TShared)

#include <TCollection_SeqNode.hxx>

IMPLEMENT_STANDARD_RTTI(TCollection_SeqNode, MMgt_TShared)

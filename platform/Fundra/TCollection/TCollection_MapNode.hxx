// A node of the kernel's singly linked chains: lists and the buckets of the
// hashed maps.  It holds the link to the next node; the typed nodes add their
// key and item after it.
#ifndef TCollection_MapNode_HeaderFile
#define TCollection_MapNode_HeaderFile

#include <MMgt_TShared.hxx>

DEFINE_STANDARD_HANDLE(TCollection_MapNode, MMgt_TShared)

class TCollection_MapNode;
typedef TCollection_MapNode* TCollection_MapNodePtr;

class TCollection_MapNode : public MMgt_TShared
{
public:
  explicit TCollection_MapNode(TCollection_MapNode* theNext) noexcept : myNext(theNext) {}

  TCollection_MapNode*& Next() noexcept { return myNext; }
  TCollection_MapNode*  Next() const noexcept { return myNext; }

  DEFINE_STANDARD_RTTI(TCollection_MapNode)

protected:
  TCollection_MapNode* myNext;
};

#endif

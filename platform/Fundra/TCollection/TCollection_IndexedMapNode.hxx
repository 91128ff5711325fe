// The typed node of an indexed map: the next link of TCollection_MapNode
// (the chain of its key's bucket), then the key, its index and the link to
// the next node of its index's bucket.  Each named indexed map has its own
// named node class derived from this one (DEFINE_INDEXEDMAP in
// TCollection_IndexedMap.hxx).
#ifndef TCollection_IndexedMapNode_HeaderFile
#define TCollection_IndexedMapNode_HeaderFile

#include <TCollection_MapNode.hxx>

template <class TheKey>
class TCollection_IndexedMapNode : public TCollection_MapNode
{
public:
  TCollection_IndexedMapNode(const TheKey&          theKey,
                             const Standard_Integer theIndex,
                             TCollection_MapNode*   theNext1,
                             TCollection_MapNode*   theNext2)
      : TCollection_MapNode(theNext1), myKey(theKey), myIndex(theIndex), myNext2(theNext2)
  {
  }

  const TheKey&         Key() const noexcept { return myKey; }
  Standard_Integer      Index() const noexcept { return myIndex; }
  TCollection_MapNode*& Next2() noexcept { return myNext2; }
  TCollection_MapNode*  Next2() const noexcept { return myNext2; }

private:
  TheKey               myKey;
  Standard_Integer     myIndex;
  TCollection_MapNode* myNext2;
};

#endif

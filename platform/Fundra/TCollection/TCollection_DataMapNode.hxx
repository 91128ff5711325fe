// The typed node of a data map: the next link of TCollection_MapNode (the
// chain of its bucket), then the key and the item.  Each named data map has
// its own named node class derived from this one (DEFINE_DATAMAP in
// TCollection_DataMap.hxx).
#ifndef TCollection_DataMapNode_HeaderFile
#define TCollection_DataMapNode_HeaderFile

#include <TCollection_MapNode.hxx>

template <class TheKey, class TheItem>
class TCollection_DataMapNode : public TCollection_MapNode
{
public:
  TCollection_DataMapNode(const TheKey& theKey, const TheItem& theItem, TCollection_MapNode* theNext)
      : TCollection_MapNode(theNext), myKey(theKey), myValue(theItem)
  {
  }

  const TheKey& Key() const noexcept { return myKey; }
  TheItem&      Value() const noexcept { return const_cast<TheItem&>(myValue); }

private:
  TheKey  myKey;
  TheItem myValue;
};

#endif

// The untyped part of the iterators of the hashed maps: walks every node of
// every bucket (the chains of the first table), bucket after bucket.  Each
// node is visited once per walk, in an order that stays the same while the
// map is unchanged.  After the map changes, the iterator is initialised
// again before use.
#ifndef TCollection_BasicMapIterator_HeaderFile
#define TCollection_BasicMapIterator_HeaderFile

#include <TCollection_BasicMap.hxx>

class TCollection_BasicMapIterator
{
public:
  DEFINE_STANDARD_ALLOC

  // Back to the first node of the map.
  Standard_EXPORT void Reset();

  Standard_Boolean More() const noexcept { return myNode != nullptr; }

  // To the next node; nothing when the walk is over.
  Standard_EXPORT void Next();

protected:
  Standard_EXPORT TCollection_BasicMapIterator();
  Standard_EXPORT TCollection_BasicMapIterator(const TCollection_BasicMap& theMap);

  Standard_EXPORT void Initialize(const TCollection_BasicMap& theMap);

  Standard_Integer      myNbBuckets;
  TCollection_MapNode** myBuckets;
  Standard_Integer      myBucket;
  TCollection_MapNode*  myNode;
};

#endif

// Hashed map from keys to items, both held by value, with its iterator
// (TCollection_DataMapIterator).
//
// Hasher gives static HashCode(key, upper) -> bucket in 1 .. upper and
// IsEqual(key, key) -> bool (TColStd_MapIntegerHasher for integer keys).
// Each bucket holds a chain of nodes; a new node goes to the head of its
// chain.  The map grows before a key is added when TCollection_BasicMap says
// it should.
//
// Errors: Find and ChangeFind of an absent key raise Standard_NoSuchObject
// with "TCollection_DataMap::Find" and "TCollection_DataMap::ChangeFind";
// copy-constructing a map that is not empty raises Standard_DomainError with
// "TCollection:Copy of DataMap" (Assign copies).
//
// A named data map is declared in one line of its header and one of its
// source:
//   DEFINE_DATAMAP(Geom2dHatch_Hatchings, Geom2dHatch_DataMapNodeOfHatchings,
//                  Geom2dHatch_DataMapIteratorOfHatchings,
//                  Standard_Integer, Geom2dHatch_Hatching, TColStd_MapIntegerHasher)
//   IMPLEMENT_DATAMAP(Geom2dHatch_Hatchings, Geom2dHatch_DataMapNodeOfHatchings)
// The node class is transient, with its handle class and the descriptor named
// like it (ancestors TCollection_MapNode, MMgt_TShared, Standard_Transient).
#ifndef TCollection_DataMap_HeaderFile
#define TCollection_DataMap_HeaderFile

#include <TCollection_BasicMap.hxx>
#include <TCollection_DataMapIterator.hxx>
#include <TCollection_DataMapNode.hxx>

#include <Standard_DomainError.hxx>
#include <Standard_NoSuchObject.hxx>

template <class TheKey, class TheItem, class Hasher, class Node>
class TCollection_DataMap : public TCollection_BasicMap
{
public:
  typedef TheKey                                                     key_type;
  typedef TheItem                                                    value_type;
  typedef Node                                                       node_type;
  typedef TCollection_DataMapIterator<TheKey, TheItem, Hasher, Node> map_iterator;

  explicit TCollection_DataMap(const Standard_Integer theNbBuckets = 1)
      : TCollection_BasicMap(theNbBuckets, Standard_True)
  {
  }

  // Only an empty map may be copied this way: the copy is an empty map with
  // the same number of buckets.
  TCollection_DataMap(const TCollection_DataMap& theOther)
      : TCollection_BasicMap(theOther.NbBuckets(), Standard_True)
  {
    if (theOther.Extent() != 0)
      Standard_DomainError::Raise("TCollection:Copy of DataMap");
  }

  ~TCollection_DataMap() { Clear(); }

  // This map becomes a copy of theOther.
  const TCollection_DataMap& Assign(const TCollection_DataMap& theOther)
  {
    if (&theOther == this)
      return *this;
    Clear();
    if (!theOther.IsEmpty())
    {
      ReSize(theOther.Extent());
      for (map_iterator anIt(theOther); anIt.More(); anIt.Next())
        Bind(anIt.Key(), anIt.Value());
    }
    return *this;
  }

  const TCollection_DataMap& operator=(const TCollection_DataMap& theOther)
  {
    return Assign(theOther);
  }

  void ReSize(const Standard_Integer theN)
  {
    Standard_Integer      aNewBuckets = 0;
    TCollection_MapNode** aNewData1   = nullptr;
    TCollection_MapNode** aNewData2   = nullptr;
    if (!BeginResize(theN, aNewBuckets, aNewData1, aNewData2))
      return;
    if (myData1 != nullptr)
    {
      const Standard_Integer anOld = NbBuckets();
      for (Standard_Integer i = 1; i <= anOld; ++i)
      {
        TCollection_MapNode* aNode = myData1[i];
        while (aNode != nullptr)
        {
          TCollection_MapNode*   aNext   = aNode->Next();
          const Standard_Integer aBucket = Hasher::HashCode(keyOf(aNode), aNewBuckets);
          aNode->Next()                  = aNewData1[aBucket];
          aNewData1[aBucket]             = aNode;
          aNode                          = aNext;
        }
      }
    }
    EndResize(theN, aNewBuckets, aNewData1, aNewData2);
  }

  // Deletes every key and item and releases the bucket storage.
  void Clear()
  {
    if (myData1 != nullptr)
    {
      const Standard_Integer aNb = NbBuckets();
      for (Standard_Integer i = 1; i <= aNb; ++i)
      {
        TCollection_MapNode* aNode = myData1[i];
        myData1[i]                 = nullptr;
        while (aNode != nullptr)
        {
          TCollection_MapNode* aNext = aNode->Next();
          delete static_cast<Node*>(aNode);
          aNode = aNext;
        }
      }
    }
    Destroy();
  }

  // Binds theKey to a copy of theItem; true when theKey was new, false when
  // its item was replaced.
  Standard_Boolean Bind(const TheKey& theKey, const TheItem& theItem)
  {
    if (Resizable())
      ReSize(Extent());
    TCollection_MapNode*& aHead = myData1[Hasher::HashCode(theKey, NbBuckets())];
    for (TCollection_MapNode* aNode = aHead; aNode != nullptr; aNode = aNode->Next())
    {
      if (Hasher::IsEqual(keyOf(aNode), theKey))
      {
        static_cast<Node*>(aNode)->Value() = theItem;
        return Standard_False;
      }
    }
    aHead = new Node(theKey, theItem, aHead);
    Increment();
    return Standard_True;
  }

  Standard_Boolean IsBound(const TheKey& theKey) const { return lookup(theKey) != nullptr; }

  // Removes theKey and its item; false when theKey was not bound.
  Standard_Boolean UnBind(const TheKey& theKey)
  {
    if (IsEmpty())
      return Standard_False;
    TCollection_MapNode** aLink = &myData1[Hasher::HashCode(theKey, NbBuckets())];
    for (TCollection_MapNode* aNode = *aLink; aNode != nullptr; aNode = *aLink)
    {
      if (Hasher::IsEqual(keyOf(aNode), theKey))
      {
        *aLink = aNode->Next();
        Decrement();
        delete static_cast<Node*>(aNode);
        return Standard_True;
      }
      aLink = &aNode->Next();
    }
    return Standard_False;
  }

  const TheItem& Find(const TheKey& theKey) const
  {
    Node* aNode = lookup(theKey);
    if (aNode == nullptr)
      Standard_NoSuchObject::Raise("TCollection_DataMap::Find");
    return aNode->Value();
  }

  TheItem& ChangeFind(const TheKey& theKey)
  {
    Node* aNode = lookup(theKey);
    if (aNode == nullptr)
      Standard_NoSuchObject::Raise("TCollection_DataMap::ChangeFind");
    return aNode->Value();
  }

  const TheItem& operator()(const TheKey& theKey) const { return Find(theKey); }
  TheItem&       operator()(const TheKey& theKey) { return ChangeFind(theKey); }

  // The address of theKey's item, or null when theKey is not bound.
  const TheItem* Find1(const TheKey& theKey) const
  {
    Node* aNode = lookup(theKey);
    return aNode != nullptr ? &aNode->Value() : nullptr;
  }

  TheItem* ChangeFind1(const TheKey& theKey)
  {
    Node* aNode = lookup(theKey);
    return aNode != nullptr ? &aNode->Value() : nullptr;
  }

private:
  static const TheKey& keyOf(const TCollection_MapNode* theNode) noexcept
  {
    return static_cast<const Node*>(theNode)->Key();
  }

  Node* lookup(const TheKey& theKey) const
  {
    if (IsEmpty())
      return nullptr;
    for (TCollection_MapNode* aNode = myData1[Hasher::HashCode(theKey, NbBuckets())];
         aNode != nullptr; aNode = aNode->Next())
      if (Hasher::IsEqual(keyOf(aNode), theKey))
        return static_cast<Node*>(aNode);
    return nullptr;
  }
};

// The named data map Map from Key to Item, with its named node and iterator
// classes.
#define DEFINE_DATAMAP(Map, Node, Iterator, Key, Item, Hasher)                        \
  DEFINE_STANDARD_HANDLE(Node, TCollection_MapNode)                                  \
  class Node : public TCollection_DataMapNode<Key, Item>                              \
  {                                                                                  \
  public:                                                                            \
    Node(const Key& theKey, const Item& theItem, TCollection_MapNode* theNext)       \
        : TCollection_DataMapNode<Key, Item>(theKey, theItem, theNext)               \
    {                                                                                \
    }                                                                                \
    DEFINE_STANDARD_RTTI(Node)                                                       \
  };                                                                                 \
  class Map : public TCollection_DataMap<Key, Item, Hasher, Node>                    \
  {                                                                                  \
  public:                                                                            \
    typedef TCollection_DataMap<Key, Item, Hasher, Node> base_type;                  \
    explicit Map(const Standard_Integer theNbBuckets = 1) : base_type(theNbBuckets) {} \
    Map(const Map& theOther) : base_type(theOther) {}                                \
    const Map& Assign(const Map& theOther)                                           \
    {                                                                                \
      base_type::Assign(theOther);                                                   \
      return *this;                                                                  \
    }                                                                                \
    const Map& operator=(const Map& theOther) { return Assign(theOther); }           \
  };                                                                                 \
  class Iterator : public TCollection_DataMapIterator<Key, Item, Hasher, Node>       \
  {                                                                                  \
  public:                                                                            \
    Iterator() noexcept {}                                                           \
    Iterator(const TCollection_DataMap<Key, Item, Hasher, Node>& theMap)             \
        : TCollection_DataMapIterator<Key, Item, Hasher, Node>(theMap)               \
    {                                                                                \
    }                                                                                \
  };

#define IMPLEMENT_DATAMAP(Map, Node) IMPLEMENT_STANDARD_RTTI(Node, TCollection_MapNode)

#endif

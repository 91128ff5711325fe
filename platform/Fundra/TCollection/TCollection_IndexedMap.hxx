// Insertion-ordered set of keys: each key is held once and numbered from 1
// to Extent() in the order of its first addition.  Keys are not removed one
// by one.
//
// Hasher gives static HashCode(key, upper) -> bucket in 1 .. upper and
// IsEqual(key, key) -> bool.  Two tables of chains are kept: by key and by
// index.
//
// Errors: FindKey of an index outside 1 .. Extent() raises
// Standard_OutOfRange with "TCollection_IndexedMap::FindKey".
//
// A named indexed map is declared in one line of its header and one of its
// source:
//   DEFINE_INDEXEDMAP(TColStd_IndexedMapOfTransient,
//                     TColStd_IndexedMapNodeOfIndexedMapOfTransient,
//                     Handle(Standard_Transient), TColStd_MapTransientHasher)
//   IMPLEMENT_INDEXEDMAP(TColStd_IndexedMapOfTransient,
//                        TColStd_IndexedMapNodeOfIndexedMapOfTransient)
#ifndef TCollection_IndexedMap_HeaderFile
#define TCollection_IndexedMap_HeaderFile

#include <TCollection_BasicMap.hxx>
#include <TCollection_IndexedMapNode.hxx>

#include <Standard_Integer.hxx>
#include <Standard_OutOfRange.hxx>

template <class TheKey, class Hasher, class Node>
class TCollection_IndexedMap : public TCollection_BasicMap
{
public:
  typedef TheKey key_type;
  typedef Node   node_type;

  explicit TCollection_IndexedMap(const Standard_Integer theNbBuckets = 1)
      : TCollection_BasicMap(theNbBuckets, Standard_False)
  {
  }

  // A copy of theOther's keys with their indices.
  TCollection_IndexedMap(const TCollection_IndexedMap& theOther)
      : TCollection_BasicMap(theOther.NbBuckets(), Standard_False)
  {
    copyFrom(theOther);
  }

  ~TCollection_IndexedMap() { Clear(); }

  const TCollection_IndexedMap& Assign(const TCollection_IndexedMap& theOther)
  {
    if (&theOther == this)
      return *this;
    Clear();
    copyFrom(theOther);
    return *this;
  }

  const TCollection_IndexedMap& operator=(const TCollection_IndexedMap& theOther)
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
          Node*                  aTyped  = static_cast<Node*>(aNode);
          TCollection_MapNode*   aNext   = aNode->Next();
          const Standard_Integer aByKey  = Hasher::HashCode(aTyped->Key(), aNewBuckets);
          const Standard_Integer aByRank = ::HashCode(aTyped->Index(), aNewBuckets);
          aNode->Next()                  = aNewData1[aByKey];
          aNewData1[aByKey]              = aNode;
          aTyped->Next2()                = aNewData2[aByRank];
          aNewData2[aByRank]             = aNode;
          aNode                          = aNext;
        }
      }
    }
    EndResize(theN, aNewBuckets, aNewData1, aNewData2);
  }

  // Deletes every key and releases the bucket storage.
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

  // Adds theKey when it is not held yet; its index either way.
  Standard_Integer Add(const TheKey& theKey)
  {
    if (Resizable())
      ReSize(Extent());
    TCollection_MapNode*& aHead = myData1[Hasher::HashCode(theKey, NbBuckets())];
    for (TCollection_MapNode* aNode = aHead; aNode != nullptr; aNode = aNode->Next())
      if (Hasher::IsEqual(static_cast<Node*>(aNode)->Key(), theKey))
        return static_cast<Node*>(aNode)->Index();
    const Standard_Integer anIndex  = Extent() + 1;
    TCollection_MapNode*&  aHead2   = myData2[::HashCode(anIndex, NbBuckets())];
    Node*                  aNewNode = new Node(theKey, anIndex, aHead, aHead2);
    aHead                           = aNewNode;
    aHead2                          = aNewNode;
    Increment();
    return anIndex;
  }

  Standard_Boolean Contains(const TheKey& theKey) const { return FindIndex(theKey) != 0; }

  // The index of theKey, 0 when it is not held.
  Standard_Integer FindIndex(const TheKey& theKey) const
  {
    if (IsEmpty())
      return 0;
    for (TCollection_MapNode* aNode = myData1[Hasher::HashCode(theKey, NbBuckets())];
         aNode != nullptr; aNode = aNode->Next())
      if (Hasher::IsEqual(static_cast<Node*>(aNode)->Key(), theKey))
        return static_cast<Node*>(aNode)->Index();
    return 0;
  }

  // The key of index theIndex (1 .. Extent()).
  const TheKey& FindKey(const Standard_Integer theIndex) const
  {
    if (theIndex < 1 || theIndex > Extent())
      Standard_OutOfRange::Raise("TCollection_IndexedMap::FindKey");
    for (TCollection_MapNode* aNode = myData2[::HashCode(theIndex, NbBuckets())];
         aNode != nullptr; aNode = static_cast<Node*>(aNode)->Next2())
      if (static_cast<Node*>(aNode)->Index() == theIndex)
        return static_cast<Node*>(aNode)->Key();
    // Not reached: every index of 1 .. Extent() is chained.
    Standard_OutOfRange::Raise("TCollection_IndexedMap::FindKey");
  }

  const TheKey& operator()(const Standard_Integer theIndex) const { return FindKey(theIndex); }

private:
  void copyFrom(const TCollection_IndexedMap& theOther)
  {
    const Standard_Integer aNb = theOther.Extent();
    if (aNb == 0)
      return;
    ReSize(aNb);
    for (Standard_Integer i = 1; i <= aNb; ++i)
      Add(theOther.FindKey(i));
  }
};

// The named indexed map Map of Key, with its named node class.
#define DEFINE_INDEXEDMAP(Map, Node, Key, Hasher)                                     \
  DEFINE_STANDARD_HANDLE(Node, TCollection_MapNode)                                  \
  class Node : public TCollection_IndexedMapNode<Key>                                 \
  {                                                                                  \
  public:                                                                            \
    Node(const Key& theKey, const Standard_Integer theIndex, TCollection_MapNode* theNext1, \
         TCollection_MapNode* theNext2)                                              \
        : TCollection_IndexedMapNode<Key>(theKey, theIndex, theNext1, theNext2)      \
    {                                                                                \
    }                                                                                \
    DEFINE_STANDARD_RTTI(Node)                                                       \
  };                                                                                 \
  class Map : public TCollection_IndexedMap<Key, Hasher, Node>                       \
  {                                                                                  \
  public:                                                                            \
    typedef TCollection_IndexedMap<Key, Hasher, Node> base_type;                     \
    explicit Map(const Standard_Integer theNbBuckets = 1) : base_type(theNbBuckets) {} \
    Map(const Map& theOther) : base_type(theOther) {}                                \
    const Map& Assign(const Map& theOther)                                           \
    {                                                                                \
      base_type::Assign(theOther);                                                   \
      return *this;                                                                  \
    }                                                                                \
    const Map& operator=(const Map& theOther) { return Assign(theOther); }           \
  };

#define IMPLEMENT_INDEXEDMAP(Map, Node) IMPLEMENT_STANDARD_RTTI(Node, TCollection_MapNode)

#endif

// Hashed map from keys to items.
//
// Keys are hashed and compared by the hasher (NCollection_DefaultHasher
// when none is given: std::hash and operator==).  Nodes come from the map's
// allocator.  The iteration order is the bucket order of NCollection_BaseMap:
// fixed while the map is unchanged, and the same for two maps built by the
// same sequence of operations.
//
// Failures: Find / ChangeFind of an unbound key: Standard_NoSuchObject
// "NCollection_DataMap::Find" / "NCollection_DataMap::ChangeFind";
// Iterator::Key / Value / ChangeValue when exhausted: Standard_NoSuchObject
// "NCollection_DataMap::Iterator::Key" / "...::Value" / "...::ChangeValue";
// Iterator::Next when exhausted: Standard_NoMoreObject
// "NCollection_DataMap::Iterator::Next".
#ifndef NCollection_DataMap_HeaderFile
#define NCollection_DataMap_HeaderFile

#include <NCollection_BaseMap.hxx>
#include <NCollection_DefaultHasher.hxx>
#include <Standard_NoMoreObject.hxx>
#include <Standard_NoSuchObject.hxx>

template <class TheKeyType, class TheItemType, class Hasher = NCollection_DefaultHasher<TheKeyType>>
class NCollection_DataMap : public NCollection_BaseMap
{
  struct Node : MapNode
  {
    TheKeyType  Key;
    TheItemType Item;

    Node(const TheKeyType& theKey, const TheItemType& theItem, MapNode* theNext) : Key(theKey), Item(theItem)
    {
      Next = theNext;
    }
  };

public:
  typedef TheKeyType  key_type;
  typedef TheItemType value_type;

  // Walks every (key, item) pair: More / Next / Key / Value.
  class Iterator : public BaseIterator
  {
  public:
    Iterator() noexcept {}
    explicit Iterator(const NCollection_DataMap& theMap) noexcept { init(theMap); }

    void Initialize(const NCollection_DataMap& theMap) noexcept { init(theMap); }
    void Init(const NCollection_DataMap& theMap) noexcept { init(theMap); }

    Standard_Boolean More() const noexcept { return myNode != nullptr; }

    void Next()
    {
      if (myNode == nullptr)
        Standard_NoMoreObject::Raise("NCollection_DataMap::Iterator::Next");
      advance();
    }

    const TheKeyType& Key() const
    {
      if (myNode == nullptr)
        Standard_NoSuchObject::Raise("NCollection_DataMap::Iterator::Key");
      return static_cast<Node*>(myNode)->Key;
    }

    const TheItemType& Value() const
    {
      if (myNode == nullptr)
        Standard_NoSuchObject::Raise("NCollection_DataMap::Iterator::Value");
      return static_cast<Node*>(myNode)->Item;
    }

    TheItemType& ChangeValue() const
    {
      if (myNode == nullptr)
        Standard_NoSuchObject::Raise("NCollection_DataMap::Iterator::ChangeValue");
      return static_cast<Node*>(myNode)->Item;
    }
  };

  // An empty map of theNbBuckets buckets (1 at least; the table is made on
  // the first Bind) whose nodes come from theAllocator (common when null).
  explicit NCollection_DataMap(const Standard_Integer                  theNbBuckets = 1,
                               const Handle_NCollection_BaseAllocator& theAllocator =
                                 Handle_NCollection_BaseAllocator())
      : NCollection_BaseMap(theNbBuckets, theAllocator)
  {
  }

  // A copy of the pairs, on the other's allocator.
  NCollection_DataMap(const NCollection_DataMap& theOther)
      : NCollection_BaseMap(theOther.myNbBuckets, theOther.myAllocator)
  {
    copyFrom(theOther);
  }

  NCollection_DataMap(NCollection_DataMap&& theOther) noexcept
      : NCollection_BaseMap(theOther.myNbBuckets, theOther.myAllocator)
  {
    takeTable(theOther);
  }

  ~NCollection_DataMap() { Clear(); }

  // Replaces the pairs by copies of the other's (this allocator is kept).
  NCollection_DataMap& Assign(const NCollection_DataMap& theOther)
  {
    if (&theOther != this)
    {
      Clear();
      copyFrom(theOther);
    }
    return *this;
  }

  NCollection_DataMap& operator=(const NCollection_DataMap& theOther) { return Assign(theOther); }

  NCollection_DataMap& operator=(NCollection_DataMap&& theOther) noexcept
  {
    if (&theOther != this)
    {
      Clear();
      myAllocator = theOther.myAllocator;
      takeTable(theOther);
    }
    return *this;
  }

  // Removes every pair (the bucket count is kept).
  void Clear() noexcept { clearNodes<Node>(); }

  // Rebuilds the table with about theNbBuckets buckets (a prime number).
  void ReSize(const Standard_Integer theNbBuckets) { resizeTo<Node, Hasher>(theNbBuckets); }

  // Binds theKey to theItem: true when the key was new; otherwise the item
  // bound to it is replaced and the answer is false.
  Standard_Boolean Bind(const TheKeyType& theKey, const TheItemType& theItem)
  {
    Node* aNode = seekNode<Node, Hasher>(theKey);
    if (aNode != nullptr)
    {
      aNode->Item = theItem;
      return Standard_False;
    }
    addNode(theKey, theItem);
    return Standard_True;
  }

  Standard_Boolean IsBound(const TheKeyType& theKey) const { return seekNode<Node, Hasher>(theKey) != nullptr; }

  // Removes the pair of theKey: false when the key was not bound.
  Standard_Boolean UnBind(const TheKeyType& theKey)
  {
    Node* aNode = unlinkNode<Node, Hasher>(theKey);
    if (aNode == nullptr)
      return Standard_False;
    deleteNode(aNode);
    return Standard_True;
  }

  const TheItemType& Find(const TheKeyType& theKey) const
  {
    const Node* aNode = seekNode<Node, Hasher>(theKey);
    if (aNode == nullptr)
      Standard_NoSuchObject::Raise("NCollection_DataMap::Find");
    return aNode->Item;
  }

  // Copies the item of theKey into theItem: false (theItem untouched) when
  // the key is not bound.
  Standard_Boolean Find(const TheKeyType& theKey, TheItemType& theItem) const
  {
    const Node* aNode = seekNode<Node, Hasher>(theKey);
    if (aNode == nullptr)
      return Standard_False;
    theItem = aNode->Item;
    return Standard_True;
  }

  TheItemType& ChangeFind(const TheKeyType& theKey)
  {
    Node* aNode = seekNode<Node, Hasher>(theKey);
    if (aNode == nullptr)
      Standard_NoSuchObject::Raise("NCollection_DataMap::ChangeFind");
    return aNode->Item;
  }

  // The address of the item of theKey, null when the key is not bound.
  const TheItemType* Seek(const TheKeyType& theKey) const
  {
    const Node* aNode = seekNode<Node, Hasher>(theKey);
    return aNode != nullptr ? &aNode->Item : nullptr;
  }

  TheItemType* ChangeSeek(const TheKeyType& theKey)
  {
    Node* aNode = seekNode<Node, Hasher>(theKey);
    return aNode != nullptr ? &aNode->Item : nullptr;
  }

  const TheItemType& operator()(const TheKeyType& theKey) const { return Find(theKey); }
  TheItemType&       operator()(const TheKeyType& theKey) { return ChangeFind(theKey); }

private:
  Node* addNode(const TheKeyType& theKey, const TheItemType& theItem)
  {
    const Standard_Integer aBucket = prepareAdd<Node, Hasher>(theKey);
    Node*                  aNode   = newNode<Node>(theKey, theItem, myData[aBucket]);
    myData[aBucket]                = aNode;
    ++mySize;
    return aNode;
  }

  void copyFrom(const NCollection_DataMap& theOther)
  {
    for (Iterator anIter(theOther); anIter.More(); anIter.Next())
      addNode(anIter.Key(), anIter.Value());
  }
};

#endif

// Hashed set of keys numbered 1..Extent() in the order of their first
// addition.
//
// Keys are hashed and compared by the hasher (NCollection_DefaultHasher
// when none is given); nodes come from the map's allocator.  Finding the
// key of an index is constant time.
//
// Failures: FindKey (and the call operator) with an index outside
// 1..Extent(): Standard_OutOfRange "NCollection_IndexedMap::FindKey".
#ifndef NCollection_IndexedMap_HeaderFile
#define NCollection_IndexedMap_HeaderFile

#include <NCollection_BaseMap.hxx>
#include <NCollection_DefaultHasher.hxx>
#include <NCollection_Vector.hxx>
#include <Standard_OutOfRange.hxx>

template <class TheKeyType, class Hasher = NCollection_DefaultHasher<TheKeyType>>
class NCollection_IndexedMap : public NCollection_BaseMap
{
  struct Node : MapNode
  {
    TheKeyType       Key;
    Standard_Integer Index;

    Node(const TheKeyType& theKey, const Standard_Integer theIndex, MapNode* theNext)
        : Key(theKey), Index(theIndex)
    {
      Next = theNext;
    }
  };

public:
  typedef TheKeyType key_type;

  // An empty map of theNbBuckets buckets whose nodes come from theAllocator
  // (common when null).
  explicit NCollection_IndexedMap(const Standard_Integer                  theNbBuckets = 1,
                                  const Handle_NCollection_BaseAllocator& theAllocator =
                                    Handle_NCollection_BaseAllocator())
      : NCollection_BaseMap(theNbBuckets, theAllocator), myNodes(256, myAllocator)
  {
  }

  // A copy with the same keys at the same indices, on the other's allocator.
  NCollection_IndexedMap(const NCollection_IndexedMap& theOther)
      : NCollection_BaseMap(theOther.myNbBuckets, theOther.myAllocator), myNodes(256, myAllocator)
  {
    copyFrom(theOther);
  }

  ~NCollection_IndexedMap() { Clear(); }

  NCollection_IndexedMap& Assign(const NCollection_IndexedMap& theOther)
  {
    if (&theOther != this)
    {
      Clear();
      copyFrom(theOther);
    }
    return *this;
  }

  NCollection_IndexedMap& operator=(const NCollection_IndexedMap& theOther) { return Assign(theOther); }

  void Clear() noexcept
  {
    clearNodes<Node>();
    myNodes.Clear();
  }

  void ReSize(const Standard_Integer theNbBuckets) { resizeTo<Node, Hasher>(theNbBuckets); }

  // Adds theKey when it is new; the index of theKey.
  Standard_Integer Add(const TheKeyType& theKey)
  {
    if (const Node* aFound = seekNode<Node, Hasher>(theKey))
      return aFound->Index;
    const Standard_Integer aBucket = prepareAdd<Node, Hasher>(theKey);
    Node* aNode = newNode<Node>(theKey, mySize + 1, myData[aBucket]);
    try
    {
      myNodes.Append(aNode);
    }
    catch (...)
    {
      deleteNode(aNode);
      throw;
    }
    myData[aBucket] = aNode;
    ++mySize;
    return aNode->Index;
  }

  Standard_Boolean Contains(const TheKeyType& theKey) const { return seekNode<Node, Hasher>(theKey) != nullptr; }

  // The index of theKey, 0 when it is not in the map.
  Standard_Integer FindIndex(const TheKeyType& theKey) const
  {
    const Node* aNode = seekNode<Node, Hasher>(theKey);
    return aNode != nullptr ? aNode->Index : 0;
  }

  const TheKeyType& FindKey(const Standard_Integer theIndex) const
  {
    if (theIndex < 1 || theIndex > mySize)
      Standard_OutOfRange::Raise("NCollection_IndexedMap::FindKey");
    return myNodes.Value(theIndex - 1)->Key;
  }

  const TheKeyType& operator()(const Standard_Integer theIndex) const { return FindKey(theIndex); }

private:
  void copyFrom(const NCollection_IndexedMap& theOther)
  {
    for (Standard_Integer i = 1; i <= theOther.mySize; ++i)
      Add(theOther.FindKey(i));
  }

  NCollection_Vector<Node*> myNodes; // node of index i at position i - 1
};

#endif

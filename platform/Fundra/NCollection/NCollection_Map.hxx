// Hashed set of keys.
//
// Keys are hashed and compared by the hasher (NCollection_DefaultHasher
// when none is given); nodes come from the map's allocator; the iteration
// order is that of NCollection_BaseMap.
//
// Failures: Iterator::Key when exhausted: Standard_NoSuchObject
// "NCollection_Map::Iterator::Key"; Iterator::Next when exhausted:
// Standard_NoMoreObject "NCollection_Map::Iterator::Next".
#ifndef NCollection_Map_HeaderFile
#define NCollection_Map_HeaderFile

#include <NCollection_BaseMap.hxx>
#include <NCollection_DefaultHasher.hxx>
#include <Standard_NoMoreObject.hxx>
#include <Standard_NoSuchObject.hxx>

template <class TheKeyType, class Hasher = NCollection_DefaultHasher<TheKeyType>>
class NCollection_Map : public NCollection_BaseMap
{
  struct Node : MapNode
  {
    TheKeyType Key;

    Node(const TheKeyType& theKey, MapNode* theNext) : Key(theKey) { Next = theNext; }
  };

public:
  typedef TheKeyType key_type;

  class Iterator : public BaseIterator
  {
  public:
    Iterator() noexcept {}
    explicit Iterator(const NCollection_Map& theMap) noexcept { init(theMap); }

    void Initialize(const NCollection_Map& theMap) noexcept { init(theMap); }
    void Init(const NCollection_Map& theMap) noexcept { init(theMap); }

    Standard_Boolean More() const noexcept { return myNode != nullptr; }

    void Next()
    {
      if (myNode == nullptr)
        Standard_NoMoreObject::Raise("NCollection_Map::Iterator::Next");
      advance();
    }

    const TheKeyType& Key() const
    {
      if (myNode == nullptr)
        Standard_NoSuchObject::Raise("NCollection_Map::Iterator::Key");
      return static_cast<Node*>(myNode)->Key;
    }
  };

  // An empty map of theNbBuckets buckets whose nodes come from theAllocator
  // (common when null).
  explicit NCollection_Map(const Standard_Integer                  theNbBuckets = 1,
                           const Handle_NCollection_BaseAllocator& theAllocator = Handle_NCollection_BaseAllocator())
      : NCollection_BaseMap(theNbBuckets, theAllocator)
  {
  }

  // A copy of the keys, on the other's allocator.
  NCollection_Map(const NCollection_Map& theOther) : NCollection_BaseMap(theOther.myNbBuckets, theOther.myAllocator)
  {
    copyFrom(theOther);
  }

  NCollection_Map(NCollection_Map&& theOther) noexcept
      : NCollection_BaseMap(theOther.myNbBuckets, theOther.myAllocator)
  {
    takeTable(theOther);
  }

  ~NCollection_Map() { Clear(); }

  NCollection_Map& Assign(const NCollection_Map& theOther)
  {
    if (&theOther != this)
    {
      Clear();
      copyFrom(theOther);
    }
    return *this;
  }

  NCollection_Map& operator=(const NCollection_Map& theOther) { return Assign(theOther); }

  NCollection_Map& operator=(NCollection_Map&& theOther) noexcept
  {
    if (&theOther != this)
    {
      Clear();
      myAllocator = theOther.myAllocator;
      takeTable(theOther);
    }
    return *this;
  }

  void Clear() noexcept { clearNodes<Node>(); }

  void ReSize(const Standard_Integer theNbBuckets) { resizeTo<Node, Hasher>(theNbBuckets); }

  // Adds theKey: true when it was not in the map.
  Standard_Boolean Add(const TheKeyType& theKey)
  {
    if (seekNode<Node, Hasher>(theKey) != nullptr)
      return Standard_False;
    const Standard_Integer aBucket = prepareAdd<Node, Hasher>(theKey);
    myData[aBucket]                = newNode<Node>(theKey, myData[aBucket]);
    ++mySize;
    return Standard_True;
  }

  Standard_Boolean Contains(const TheKeyType& theKey) const { return seekNode<Node, Hasher>(theKey) != nullptr; }

  // Removes theKey: false when it was not in the map.
  Standard_Boolean Remove(const TheKeyType& theKey)
  {
    Node* aNode = unlinkNode<Node, Hasher>(theKey);
    if (aNode == nullptr)
      return Standard_False;
    deleteNode(aNode);
    return Standard_True;
  }

private:
  void copyFrom(const NCollection_Map& theOther)
  {
    for (Iterator anIter(theOther); anIter.More(); anIter.Next())
      Add(anIter.Key());
  }
};

#endif

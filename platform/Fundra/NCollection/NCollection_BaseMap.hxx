// Common part of the hashed maps: the bucket table, the number of keys and
// the allocator of the nodes, and the walk over all nodes.
//
// Buckets are chains of nodes.  A map keeps at most one key per bucket on
// average: before a key is added to a map holding as many keys as buckets,
// the table is rebuilt with about twice as many buckets (a prime number).
// The walk visits the buckets in order and each chain from its head; new
// keys enter at the head of their chain.  While the map is unchanged, every
// walk visits the keys in the same order.
#ifndef NCollection_BaseMap_HeaderFile
#define NCollection_BaseMap_HeaderFile

#include <NCollection_BaseAllocator.hxx>

#include <cstring>
#include <new>
#include <utility>

class NCollection_BaseMap
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_Integer NbBuckets() const noexcept { return myNbBuckets; }
  Standard_Integer Extent() const noexcept { return mySize; }
  Standard_Integer Size() const noexcept { return mySize; }
  Standard_Boolean IsEmpty() const noexcept { return mySize == 0; }

  const Handle_NCollection_BaseAllocator& Allocator() const noexcept { return myAllocator; }

protected:
  struct MapNode
  {
    MapNode* Next;
  };

  // Walk over every node of a map.
  class BaseIterator
  {
  public:
    DEFINE_STANDARD_ALLOC

  protected:
    BaseIterator() noexcept : myData(nullptr), myNbBuckets(0), myBucket(0), myNode(nullptr) {}

    void init(const NCollection_BaseMap& theMap) noexcept
    {
      myData      = theMap.myData;
      myNbBuckets = theMap.myData != nullptr ? theMap.myNbBuckets : 0;
      myBucket    = -1;
      myNode      = nullptr;
      advance();
    }

    void advance() noexcept
    {
      if (myNode != nullptr)
        myNode = myNode->Next;
      while (myNode == nullptr && ++myBucket < myNbBuckets)
        myNode = myData[myBucket];
    }

    MapNode** myData;
    Standard_Integer myNbBuckets;
    Standard_Integer myBucket;
    MapNode*         myNode;
  };

  NCollection_BaseMap(const Standard_Integer theNbBuckets, const Handle_NCollection_BaseAllocator& theAllocator)
      : myData(nullptr), myNbBuckets(theNbBuckets > 0 ? theNbBuckets : 1), mySize(0),
        myAllocator(NCollection_BaseAllocator::OrCommon(theAllocator))
  {
  }

  NCollection_BaseMap(const NCollection_BaseMap&)            = delete;
  NCollection_BaseMap& operator=(const NCollection_BaseMap&) = delete;

  // True when the table has to be (re)built before a key is added.
  Standard_Boolean needsGrowth() const noexcept { return myData == nullptr || mySize >= myNbBuckets; }

  // The number of buckets of the table to build before adding a key.
  Standard_Integer grownSize() const noexcept
  {
    if (myData == nullptr)
      return myNbBuckets;
    return nextPrime(myNbBuckets > (1 << 29) ? myNbBuckets + 1 : 2 * myNbBuckets + 1);
  }

  // A table of theNbBuckets empty buckets.
  MapNode** newTable(const Standard_Integer theNbBuckets) const
  {
    const Standard_Size aBytes = static_cast<Standard_Size>(theNbBuckets) * sizeof(MapNode*);
    MapNode**           aTable = static_cast<MapNode**>(myAllocator->Allocate(aBytes));
    std::memset(static_cast<void*>(aTable), 0, aBytes);
    return aTable;
  }

  // Installs theTable (every node already moved into it), releasing the old one.
  void installTable(MapNode** theTable, const Standard_Integer theNbBuckets) noexcept
  {
    myAllocator->Free(myData);
    myData      = theTable;
    myNbBuckets = theNbBuckets;
  }

  void releaseTable() noexcept
  {
    myAllocator->Free(myData);
    myData = nullptr;
    mySize = 0;
  }

  // The smallest prime not below theN (1 for theN <= 1).
  static Standard_Integer nextPrime(const Standard_Integer theN) noexcept
  {
    if (theN <= 2)
      return theN <= 1 ? 1 : 2;
    for (Standard_Integer aCandidate = theN | 1;; aCandidate += 2)
    {
      Standard_Boolean isPrime = Standard_True;
      for (Standard_Integer aDivisor = 3; aDivisor <= aCandidate / aDivisor; aDivisor += 2)
        if (aCandidate % aDivisor == 0)
        {
          isPrime = Standard_False;
          break;
        }
      if (isPrime)
        return aCandidate;
    }
  }

  // Bucket of a hash code for a table of theNbBuckets buckets.
  static Standard_Integer bucketOf(const Standard_Integer theHash, const Standard_Integer theNbBuckets) noexcept
  {
    return static_cast<Standard_Integer>(static_cast<unsigned int>(theHash)
                                         % static_cast<unsigned int>(theNbBuckets));
  }

  // The node of theKey in the chain of its bucket, null when absent.
  // TheNode derives from MapNode and has a member Key.
  template <class TheNode, class TheHasher, class TheKey>
  TheNode* seekNode(const TheKey& theKey) const
  {
    if (myData == nullptr)
      return nullptr;
    for (MapNode* aNode = myData[bucketOf(TheHasher::HashCode(theKey, myNbBuckets), myNbBuckets)];
         aNode != nullptr; aNode = aNode->Next)
      if (TheHasher::IsEqual(static_cast<TheNode*>(aNode)->Key, theKey))
        return static_cast<TheNode*>(aNode);
    return nullptr;
  }

  // Unlinks the node of theKey from its chain and returns it (null when
  // absent); the caller destroys it.
  template <class TheNode, class TheHasher, class TheKey>
  TheNode* unlinkNode(const TheKey& theKey)
  {
    if (myData == nullptr)
      return nullptr;
    MapNode** aLink = &myData[bucketOf(TheHasher::HashCode(theKey, myNbBuckets), myNbBuckets)];
    for (MapNode* aNode = *aLink; aNode != nullptr; aLink = &aNode->Next, aNode = aNode->Next)
      if (TheHasher::IsEqual(static_cast<TheNode*>(aNode)->Key, theKey))
      {
        *aLink = aNode->Next;
        --mySize;
        return static_cast<TheNode*>(aNode);
      }
    return nullptr;
  }

  // Makes room for one more key: builds the table, or rebuilds it larger
  // when the map holds as many keys as buckets.  Returns the bucket of
  // theKey in the table to use.
  template <class TheNode, class TheHasher, class TheKey>
  Standard_Integer prepareAdd(const TheKey& theKey)
  {
    if (needsGrowth())
      rehashNodes<TheNode, TheHasher>(grownSize());
    return bucketOf(TheHasher::HashCode(theKey, myNbBuckets), myNbBuckets);
  }

  // Moves every node, in walk order, to the head of its chain in a new
  // table of theNbBuckets buckets.
  template <class TheNode, class TheHasher>
  void rehashNodes(const Standard_Integer theNbBuckets)
  {
    MapNode** aTable = newTable(theNbBuckets);
    if (myData != nullptr)
    {
      for (Standard_Integer b = 0; b < myNbBuckets; ++b)
      {
        MapNode* aNode = myData[b];
        while (aNode != nullptr)
        {
          MapNode*               aNext = aNode->Next;
          const Standard_Integer aBucket =
            bucketOf(TheHasher::HashCode(static_cast<TheNode*>(aNode)->Key, theNbBuckets), theNbBuckets);
          aNode->Next     = aTable[aBucket];
          aTable[aBucket] = aNode;
          aNode           = aNext;
        }
      }
    }
    installTable(aTable, theNbBuckets);
  }

  // Rebuilds the table with nextPrime(theNbBuckets) buckets (only records
  // the count while there is no table).
  template <class TheNode, class TheHasher>
  void resizeTo(const Standard_Integer theNbBuckets)
  {
    const Standard_Integer aNb = nextPrime(theNbBuckets > 0 ? theNbBuckets : 1);
    if (myData == nullptr)
      myNbBuckets = aNb;
    else if (aNb != myNbBuckets)
      rehashNodes<TheNode, TheHasher>(aNb);
  }

  // Destroys every node and releases the table (the bucket count stays).
  template <class TheNode>
  void clearNodes() noexcept
  {
    if (myData != nullptr)
      for (Standard_Integer b = 0; b < myNbBuckets; ++b)
      {
        MapNode* aNode = myData[b];
        while (aNode != nullptr)
        {
          MapNode* aNext = aNode->Next;
          deleteNode(static_cast<TheNode*>(aNode));
          aNode = aNext;
        }
      }
    releaseTable();
  }

  // A node built from theArgs in memory of the allocator.
  template <class TheNode, class... Args>
  TheNode* newNode(Args&&... theArgs)
  {
    void* aMemory = myAllocator->Allocate(sizeof(TheNode));
    try
    {
      return ::new (aMemory) TheNode(std::forward<Args>(theArgs)...);
    }
    catch (...)
    {
      myAllocator->Free(aMemory);
      throw;
    }
  }

  template <class TheNode>
  void deleteNode(TheNode* theNode) noexcept
  {
    theNode->~TheNode();
    myAllocator->Free(theNode);
  }

  // Takes over the table and keys of theOther, which is left empty.
  void takeTable(NCollection_BaseMap& theOther) noexcept
  {
    myData          = theOther.myData;
    myNbBuckets     = theOther.myNbBuckets;
    mySize          = theOther.mySize;
    theOther.myData = nullptr;
    theOther.mySize = 0;
  }

  MapNode**                        myData;
  Standard_Integer                 myNbBuckets;
  Standard_Integer                 mySize;
  Handle_NCollection_BaseAllocator myAllocator;
};

#endif

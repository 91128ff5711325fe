/*
 * Allocates, swaps and frees the bucket tables of a hashed map, while the typed map relinks and
 * deletes the nodes. BeginResize leaves the map's own members untouched, so the caller can still
 * walk the old tables until EndResize replaces them. Destroy frees tables only: nodes still
 * chained there would be lost.
 */
#include <TCollection_BasicMap.hxx>

#include <TCollection.hxx>

#include <Standard_OutOfMemory.hxx>

#include <cstring>

namespace
{
TCollection_MapNode** newTable(const Standard_Integer theNbBuckets)
{
  // The extra slot lets bucket numbers 1 .. theNbBuckets index the table directly: 7 buckets take
  // 8 pointers, and slot 0 is spare.
  const Standard_Size aBytes =
    (static_cast<Standard_Size>(theNbBuckets) + 1) * sizeof(TCollection_MapNode*);
  void* aBlock = Standard::Allocate(aBytes);
  if (aBlock == nullptr)
    Standard_OutOfMemory::Raise("TCollection_BasicMap::BeginResize");
  std::memset(aBlock, 0, aBytes);
  return static_cast<TCollection_MapNode**>(aBlock);
}
} // namespace

TCollection_BasicMap::TCollection_BasicMap(const Standard_Integer theNbBuckets,
                                           const Standard_Boolean theSingle)
    : myData1(nullptr),
      myData2(nullptr),
      myNbBuckets(theNbBuckets > 0 ? theNbBuckets : 1),
      mySize(0),
      isDouble(!theSingle),
      mySaturated(Standard_False)
{
}

TCollection_BasicMap::~TCollection_BasicMap()
{
  Destroy();
}

Standard_Boolean TCollection_BasicMap::BeginResize(const Standard_Integer theN,
                                                   Standard_Integer&      theNewBuckets,
                                                   TCollection_MapNode**& theNewData1,
                                                   TCollection_MapNode**& theNewData2) const
{
  if (myData1 != nullptr && mySaturated)
    return Standard_False;
  theNewBuckets = TCollection::NextPrimeForMap(theN);
  if (theNewBuckets <= myNbBuckets)
  {
    // A map without storage needs tables even when the prime is no larger, and then keeps its
    // present bucket count.
    if (myData1 != nullptr)
      return Standard_False;
    theNewBuckets = myNbBuckets;
  }
  theNewData1 = newTable(theNewBuckets);
  theNewData2 = nullptr;
  if (isDouble)
  {
    try
    {
      theNewData2 = newTable(theNewBuckets);
    }
    catch (...)
    {
      // If the second table fails, the first has no owner yet and would leak.
      Standard::Free(theNewData1);
      theNewData1 = nullptr;
      throw;
    }
  }
  return Standard_True;
}

void TCollection_BasicMap::EndResize(const Standard_Integer,
                                     const Standard_Integer theNewBuckets,
                                     TCollection_MapNode**  theNewData1,
                                     TCollection_MapNode**  theNewData2)
{
  Standard::Free(myData1);
  Standard::Free(myData2);
  myData1     = theNewData1;
  myData2     = theNewData2;
  myNbBuckets = theNewBuckets;
  mySaturated = myNbBuckets >= TCollection::LargestPrimeForMap();
}

void TCollection_BasicMap::Destroy()
{
  Standard::Free(myData1);
  Standard::Free(myData2);
  // The typed map's Clear already calls Destroy, so these nulls keep the base destructor from
  // freeing the tables twice.
  myData1 = nullptr;
  myData2 = nullptr;
  mySize  = 0;
}

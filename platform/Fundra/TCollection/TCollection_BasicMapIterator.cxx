/*
 * Walks a map's first table through a borrowed pointer: Initialize copies the table address and
 * bucket count, Reset finds the first occupied bucket, and Next follows its chain, then later
 * buckets. A resize frees that table and leaves the pointer dangling.
 */
#include <TCollection_BasicMapIterator.hxx>

TCollection_BasicMapIterator::TCollection_BasicMapIterator()
    : myNbBuckets(0), myBuckets(nullptr), myBucket(0), myNode(nullptr)
{
}

TCollection_BasicMapIterator::TCollection_BasicMapIterator(const TCollection_BasicMap& theMap)
    : myNbBuckets(0), myBuckets(nullptr), myBucket(0), myNode(nullptr)
{
  Initialize(theMap);
}

void TCollection_BasicMapIterator::Initialize(const TCollection_BasicMap& theMap)
{
  myNbBuckets = theMap.myData1 != nullptr ? theMap.NbBuckets() : 0;
  myBuckets   = theMap.myData1;
  Reset();
}

void TCollection_BasicMapIterator::Reset()
{
  myBucket = 0;
  myNode   = nullptr;
  if (myBuckets == nullptr)
    return;
  // Buckets are numbered from 1.
  for (myBucket = 1; myBucket <= myNbBuckets; ++myBucket)
  {
    myNode = myBuckets[myBucket];
    if (myNode != nullptr)
      return;
  }
}

void TCollection_BasicMapIterator::Next()
{
  if (myNode == nullptr)
    return;
  myNode = myNode->Next();
  // Empty buckets are skipped; after the last one myNode stays null, which ends the walk.
  while (myNode == nullptr && myBucket < myNbBuckets)
    myNode = myBuckets[++myBucket];
}

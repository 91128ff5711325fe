/*
 * Maintains a doubly linked list of nodes addressed by index from 1, with a cached node and its
 * index to shorten walks. The methods that change the list keep three things in step: the chain
 * with its two ends, Size, and the CurrentItem/CurrentIndex pair, which is null and 0 when the
 * list is empty. Find reads the cache to choose its starting point but does not move it. Nodes
 * come from the caller and are handed to a caller-supplied function on removal, so this code never
 * creates or deletes one itself.
 */
#include <TCollection_BaseSequence.hxx>

#include <Standard_OutOfRange.hxx>

#include <utility>

// Makes two nodes neighbours, where null stands for the outside of the list: a null theBefore
// makes theAfter the first item, and a null theAfter makes theBefore the last. With both null the
// list becomes empty. Size and the cache are left to the caller.
void TCollection_BaseSequence::link(TCollection_SeqNode* theBefore,
                                    TCollection_SeqNode* theAfter) noexcept
{
  if (theBefore != nullptr)
    theBefore->Next() = theAfter;
  else
    FirstItem = theAfter;
  if (theAfter != nullptr)
    theAfter->Previous() = theBefore;
  else
    LastItem = theBefore;
}

void TCollection_BaseSequence::Clear(const TCollection_DelNode theDelNode)
{
  // The chain is kept in a local and the fields are reset first, so the sequence is already empty
  // while theDelNode runs.
  TCollection_SeqNode* aNode = FirstItem;
  FirstItem    = nullptr;
  LastItem     = nullptr;
  CurrentItem  = nullptr;
  CurrentIndex = 0;
  Size         = 0;
  while (aNode != nullptr)
  {
    // Read before the call, since theDelNode may free the node.
    TCollection_SeqNode* aNext = aNode->Next();
    theDelNode(aNode);
    aNode = aNext;
  }
}

void TCollection_BaseSequence::PAppend(TCollection_SeqNode* theNode)
{
  theNode->Next()     = nullptr;
  theNode->Previous() = LastItem;
  if (LastItem != nullptr)
    LastItem->Next() = theNode;
  else
    FirstItem = theNode;
  LastItem = theNode;
  ++Size;
  // The first node added to an empty list becomes the cached one; otherwise appending changes no
  // existing index, and the cache stays valid.
  if (CurrentItem == nullptr)
  {
    CurrentItem  = theNode;
    CurrentIndex = Size;
  }
}

void TCollection_BaseSequence::PPrepend(TCollection_SeqNode* theNode)
{
  theNode->Previous() = nullptr;
  theNode->Next()     = FirstItem;
  if (FirstItem != nullptr)
    FirstItem->Previous() = theNode;
  else
    LastItem = theNode;
  FirstItem = theNode;
  ++Size;
  // Every existing node moves up by one place, so a cached index must follow its node.
  if (CurrentItem == nullptr)
  {
    CurrentItem  = theNode;
    CurrentIndex = 1;
  }
  else
    ++CurrentIndex;
}

void TCollection_BaseSequence::PInsertAfter(const Standard_Integer theIndex,
                                            TCollection_SeqNode*   theNode)
{
  if (theIndex < 0 || theIndex > Size)
    Standard_OutOfRange::Raise("");
  // The two ends are delegated, so past this point both neighbours exist and need no null test.
  // Index 0 also covers insertion into an empty list.
  if (theIndex == 0)
  {
    PPrepend(theNode);
    return;
  }
  if (theIndex == Size)
  {
    PAppend(theNode);
    return;
  }
  TCollection_SeqNode* aBefore = Find(theIndex);
  TCollection_SeqNode* anAfter = aBefore->Next();
  theNode->Previous()          = aBefore;
  theNode->Next()              = anAfter;
  aBefore->Next()              = theNode;
  anAfter->Previous()          = theNode;
  ++Size;
  // The node found is a good starting point for the next access.
  CurrentItem  = aBefore;
  CurrentIndex = theIndex;
}

void TCollection_BaseSequence::PSplit(const Standard_Integer    theIndex,
                                      TCollection_BaseSequence& theSub)
{
  // Splitting into itself is refused because the tail would be detached and linked within the same
  // fields. Size + 1 is allowed and moves nothing.
  if (&theSub == this || theIndex < 1 || theIndex > Size + 1)
    Standard_OutOfRange::Raise("");
  if (theIndex == Size + 1)
    return;

  // Taken before any field changes, as Find depends on Size, LastItem and the cache. With Size 5
  // and theIndex 4, two nodes move (5 - 4 + 1).
  TCollection_SeqNode*   aFirstMoved = Find(theIndex);
  TCollection_SeqNode*   aLastMoved  = LastItem;
  const Standard_Integer aNbMoved    = Size - theIndex + 1;

  // Detach the tail from this sequence.
  LastItem = aFirstMoved->Previous();
  if (LastItem != nullptr)
    LastItem->Next() = nullptr;
  else
    FirstItem = nullptr;
  Size = theIndex - 1;
  // The cached node has left with the tail, so the cache restarts at the first item, or is emptied
  // when nothing remains.
  if (CurrentIndex >= theIndex)
  {
    CurrentItem  = FirstItem;
    CurrentIndex = FirstItem != nullptr ? 1 : 0;
  }

  // Link it at the end of theSub.
  aFirstMoved->Previous() = theSub.LastItem;
  if (theSub.LastItem != nullptr)
    theSub.LastItem->Next() = aFirstMoved;
  else
    theSub.FirstItem = aFirstMoved;
  theSub.LastItem = aLastMoved;
  theSub.Size += aNbMoved;
  // Needed only when theSub was empty; otherwise its cached index still holds, since the nodes
  // were added after it.
  if (theSub.CurrentItem == nullptr)
  {
    theSub.CurrentItem  = theSub.FirstItem;
    theSub.CurrentIndex = 1;
  }
}

void TCollection_BaseSequence::Remove(const Standard_Integer    theIndex,
                                      const TCollection_DelNode theDelNode)
{
  Remove(theIndex, theIndex, theDelNode);
}

void TCollection_BaseSequence::Remove(const Standard_Integer    theFrom,
                                      const Standard_Integer    theTo,
                                      const TCollection_DelNode theDelNode)
{
  if (theFrom < 1 || theTo > Size || theFrom > theTo)
    Standard_OutOfRange::Raise("");

  // A single search, then a walk to the other end. The bounds check guarantees that both nodes
  // exist.
  TCollection_SeqNode* aFirst  = Find(theFrom);
  TCollection_SeqNode* aLast   = aFirst;
  for (Standard_Integer i = theFrom; i < theTo; ++i)
    aLast = aLast->Next();
  TCollection_SeqNode*   aBefore   = aFirst->Previous();
  TCollection_SeqNode*   anAfter   = aLast->Next();
  const Standard_Integer aNbRemove = theTo - theFrom + 1;

  link(aBefore, anAfter);
  // Cuts the removed range loose, so the deletion loop at the end stops after its last node
  // instead of running on into the kept ones.
  aLast->Next() = nullptr;
  Size -= aNbRemove;

  if (Size == 0)
  {
    CurrentItem  = nullptr;
    CurrentIndex = 0;
  }
  else if (CurrentIndex > theTo)
    CurrentIndex -= aNbRemove;
  else if (CurrentIndex >= theFrom)
  {
    // The cached node goes: keep the place of the removed range.
    if (anAfter != nullptr)
    {
      CurrentItem  = anAfter;
      CurrentIndex = theFrom;
    }
    else
    {
      // The range reached the end, so the node before it is used. It exists because Size is not 0
      // here.
      CurrentItem  = aBefore;
      CurrentIndex = theFrom - 1;
    }
  }

  // Deletion comes last, once neither the list nor the cache refers to these nodes.
  while (aFirst != nullptr)
  {
    TCollection_SeqNode* aNext = aFirst->Next();
    theDelNode(aFirst);
    aFirst = aNext;
  }
}

TCollection_SeqNode* TCollection_BaseSequence::Find(const Standard_Integer theIndex) const
{
  // Returns null rather than raising, so callers here check the index beforehand.
  if (theIndex < 1 || theIndex > Size)
    return nullptr;

  // Start from the nearest known position.
  TCollection_SeqNode* aNode  = FirstItem;
  Standard_Integer     aPlace = 1;
  Standard_Integer     aDist  = theIndex - 1;
  if (Size - theIndex < aDist)
  {
    aNode  = LastItem;
    aPlace = Size;
    aDist  = Size - theIndex;
  }
  if (CurrentItem != nullptr)
  {
    // With Size 10 and index 7, the front is 6 steps away and the back 3; a cache at 6 is 1 step
    // away and wins.
    const Standard_Integer aCurDist =
      CurrentIndex > theIndex ? CurrentIndex - theIndex : theIndex - CurrentIndex;
    if (aCurDist < aDist)
    {
      aNode  = CurrentItem;
      aPlace = CurrentIndex;
    }
  }
  // At most one of these two loops runs, depending on the side the start lies on.
  for (; aPlace < theIndex; ++aPlace)
    aNode = aNode->Next();
  for (; aPlace > theIndex; --aPlace)
    aNode = aNode->Previous();
  return aNode;
}

void TCollection_BaseSequence::Reverse()
{
  TCollection_SeqNode* aNode = FirstItem;
  while (aNode != nullptr)
  {
    // Saved before the swap, after which Next() leads backwards.
    TCollection_SeqNode* aNext = aNode->Next();
    std::swap(aNode->Next(), aNode->Previous());
    aNode = aNext;
  }
  std::swap(FirstItem, LastItem);
  // The cached node stays the same, but its place is mirrored: 2 of 5 becomes 4.
  if (CurrentItem != nullptr)
    CurrentIndex = Size - CurrentIndex + 1;
}

void TCollection_BaseSequence::Exchange(const Standard_Integer I, const Standard_Integer J)
{
  if (I < 1 || I > Size || J < 1 || J > Size)
    Standard_OutOfRange::Raise("");
  if (I == J)
    return;

  const Standard_Integer aLow   = I < J ? I : J;
  const Standard_Integer aHigh  = I < J ? J : I;
  TCollection_SeqNode*   aFirst = Find(aLow);
  TCollection_SeqNode*   aSecond;
  // Walks on from the first node when that is shorter than coming back from the end, otherwise
  // lets Find choose. For 2 and 4 of 10, 2 < 7 holds, so it walks two steps.
  if (aHigh - aLow < Size - aHigh + 1)
  {
    aSecond = aFirst;
    for (Standard_Integer i = aLow; i < aHigh; ++i)
      aSecond = aSecond->Next();
  }
  else
    aSecond = Find(aHigh);

  TCollection_SeqNode* aBeforeFirst  = aFirst->Previous();
  TCollection_SeqNode* anAfterSecond = aSecond->Next();
  // Neighbours need their own case: the general one would use each node as the other's outer
  // neighbour and link it to itself.
  if (aFirst->Next() == aSecond)
  {
    link(aBeforeFirst, aSecond);
    link(aSecond, aFirst);
    link(aFirst, anAfterSecond);
  }
  else
  {
    // Both inner neighbours are read before relinking, because link overwrites the pointers they
    // come from.
    TCollection_SeqNode* anAfterFirst   = aFirst->Next();
    TCollection_SeqNode* aBeforeSecond  = aSecond->Previous();
    link(aBeforeFirst, aSecond);
    link(aSecond, anAfterFirst);
    link(aBeforeSecond, aFirst);
    link(aFirst, anAfterSecond);
  }

  // The cached node keeps its identity; its index follows it.
  if (CurrentItem == aFirst)
    CurrentIndex = aHigh;
  else if (CurrentItem == aSecond)
    CurrentIndex = aLow;
}

/*
 * Keeps a list of entities in a single allocated block, a small header followed directly by the
 * handles, with a null block for a list that has had nothing stored. Handles are built and
 * destroyed by hand in that raw memory, so mySize must count exactly the constructed ones. Append
 * grows the block, while truncate is the shared end of every removal. Null entities are never
 * stored, which lets the typed searches call IsKind directly. Numbers given by callers start at 1,
 * positions in the block at 0.
 */
#include <Interface_EntityList.hxx>

#include <Standard_OutOfRange.hxx>

#include <algorithm>
#include <climits>
#include <new>

namespace
{
// The explicit destructor call in truncate needs a plain type name, which the Handle macro does
// not give.
typedef Handle(Standard_Transient) EntityHandle;
} // namespace

Interface_EntityList::Interface_EntityList(const Interface_EntityList& theOther)
{
  *this = theOther;
}

Interface_EntityList& Interface_EntityList::operator=(const Interface_EntityList& theOther)
{
  if (this == &theOther)
    return *this;
  // The copy is built aside and swapped in at the end, so an exception on the way leaves this list
  // unchanged. The new block has room for exactly the items copied.
  Interface_EntityList aCopy;
  const Standard_Integer aNb = theOther.NbEntities();
  if (aNb > 0)
  {
    void* aPlace = Standard::Allocate(sizeof(Block) + static_cast<std::size_t>(aNb) * sizeof(Handle(Standard_Transient)));
    if (aPlace == nullptr)
      throw std::bad_alloc();
    aCopy.myBlock             = static_cast<Block*>(aPlace);
    aCopy.myBlock->mySize     = 0;
    aCopy.myBlock->myCapacity = aNb;
    Handle(Standard_Transient)* anItems = aCopy.begin();
    for (const Handle(Standard_Transient)* anItem = theOther.begin(); anItem != theOther.end(); ++anItem)
    {
      // The size goes up only after each handle is constructed, so at any moment it covers no raw
      // memory.
      new (anItems + aCopy.myBlock->mySize) Handle(Standard_Transient)(*anItem);
      ++aCopy.myBlock->mySize;
    }
  }
  std::swap(myBlock, aCopy.myBlock);
  return *this;
}

Interface_EntityList& Interface_EntityList::operator=(Interface_EntityList&& theOther) noexcept
{
  if (this != &theOther)
  {
    // The old items are released before the other block is taken, and the other list is left empty
    // so that the block has one owner.
    Clear();
    myBlock          = theOther.myBlock;
    theOther.myBlock = nullptr;
  }
  return *this;
}

// Destroys the handles from the end down to position theFirst and keeps the block with its
// capacity. The block must exist, and theFirst must lie between 0 and mySize.
void Interface_EntityList::truncate(const Standard_Integer theFirst) noexcept
{
  Handle(Standard_Transient)* anItems = begin();
  for (Standard_Integer i = myBlock->mySize; i > theFirst; --i)
    anItems[i - 1].~EntityHandle();
  myBlock->mySize = theFirst;
}

void Interface_EntityList::Clear() noexcept
{
  if (myBlock == nullptr)
    return;
  // The block goes first: an entity released here may reach this list again.
  Interface_EntityList aGone;
  std::swap(myBlock, aGone.myBlock);
  aGone.truncate(0);
  Standard::Free(aGone.myBlock);
  // The block is already freed, so the local list must not keep it when it goes out of scope.
  aGone.myBlock = nullptr;
}

void Interface_EntityList::Append(const Handle(Standard_Transient)& theEntity)
{
  if (theEntity.IsNull())
    return;
  const Standard_Integer aNb = NbEntities();
  if (myBlock == nullptr || aNb == myBlock->myCapacity)
  {
    if (aNb == INT_MAX)
      throw std::bad_alloc();
    // Capacity goes 1, 2, 4, 8 and so on. Above half of INT_MAX doubling would overflow, so it
    // goes straight to INT_MAX; a list already that long throws above.
    const Standard_Integer aCapacity = aNb == 0 ? 1 : (aNb > INT_MAX / 2 ? INT_MAX : 2 * aNb);
    void* aPlace = Standard::Allocate(sizeof(Block) + static_cast<std::size_t>(aCapacity) * sizeof(Handle(Standard_Transient)));
    if (aPlace == nullptr)
      throw std::bad_alloc();
    Block* aBlock      = static_cast<Block*>(aPlace);
    aBlock->mySize     = aNb;
    aBlock->myCapacity = aCapacity;
    // The new entity first: theEntity may be one of the old block's.
    Handle(Standard_Transient)* anItems = reinterpret_cast<Handle(Standard_Transient)*>(aBlock + 1);
    new (anItems + aNb) Handle(Standard_Transient)(theEntity);
    // begin() still gives the old block here, as myBlock changes only once the old handles are
    // moved out, destroyed and their memory freed.
    for (Standard_Integer i = 0; i < aNb; ++i)
      new (anItems + i) Handle(Standard_Transient)(std::move(begin()[i]));
    if (myBlock != nullptr)
    {
      truncate(0);
      Standard::Free(myBlock);
    }
    myBlock = aBlock;
  }
  else
    new (begin() + aNb) Handle(Standard_Transient)(theEntity);
  // Both branches have built the new handle at position aNb but not counted it; this line does so.
  ++myBlock->mySize;
}

// Removes every occurrence of the entity and keeps the others in order. An entity not in the list,
// or a null one, changes nothing.
void Interface_EntityList::Remove(const Handle(Standard_Transient)& theEntity)
{
  if (myBlock == nullptr)
    return;
  const Standard_Transient* const   anEntity = theEntity.get(); // theEntity may be one of the list's
  Handle(Standard_Transient)* const aKeptEnd =
    std::remove_if(begin(), end(), [anEntity](const Handle(Standard_Transient)& anItem) { return anItem.get() == anEntity; });
  truncate(static_cast<Standard_Integer>(aKeptEnd - begin()));
}

void Interface_EntityList::Remove(const Standard_Integer theNum)
{
  if (theNum < 1 || theNum > NbEntities())
    Standard_OutOfRange::Raise("Interface_EntityList : Remove, number out of range");
  Handle(Standard_Transient)* anItems = begin();
  // Shifts the later items down by one, then drops the last place. Removing number 2 of A, B, C
  // moves C to position 1 and cuts the size to 2.
  std::move(anItems + theNum, end(), anItems + (theNum - 1));
  truncate(myBlock->mySize - 1);
}

const Handle(Standard_Transient)& Interface_EntityList::Value(const Standard_Integer theNum) const
{
  if (theNum < 1 || theNum > NbEntities())
    Standard_OutOfRange::Raise("Interface_EntityList : Value, number out of range");
  return begin()[theNum - 1];
}

void Interface_EntityList::SetValue(const Standard_Integer theNum, const Handle(Standard_Transient)& theEntity)
{
  if (theNum < 1 || theNum > NbEntities())
    Standard_OutOfRange::Raise("Interface_EntityList : SetValue, number out of range");
  // A null entity removes the item instead of storing a null, so the following items move down one
  // number.
  if (theEntity.IsNull())
    Remove(theNum);
  else
    begin()[theNum - 1] = theEntity;
}

void Interface_EntityList::FillIterator(Interface_EntityIterator& theIter) const
{
  for (const Handle(Standard_Transient)* anItem = begin(); anItem != end(); ++anItem)
    theIter.AddItem(*anItem);
}

Interface_EntityIterator Interface_EntityList::Entities() const
{
  Interface_EntityIterator anIter;
  FillIterator(anIter);
  return anIter;
}

Standard_Integer Interface_EntityList::NbTypedEntities(const Handle(Standard_Type)& theType) const
{
  Standard_Integer aCount = 0;
  for (const Handle(Standard_Transient)* anItem = begin(); anItem != end(); ++anItem)
    if ((*anItem)->IsKind(theType))
      ++aCount;
  return aCount;
}

// A positive theNum asks for that occurrence among the items of the type, and 0 asks for the only
// one. If items 1 and 3 of a list are of the type, theNum 2 gives item 3, while 0 gives null
// because there are two. A negative number, or one beyond the last match, also gives null.
Handle(Standard_Transient) Interface_EntityList::TypedEntity(const Handle(Standard_Type)& theType,
                                                             const Standard_Integer       theNum) const
{
  if (theNum < 0)
    return Handle(Standard_Transient)();
  Handle(Standard_Transient) aFound;
  Standard_Integer           aCount = 0;
  for (const Handle(Standard_Transient)* anItem = begin(); anItem != end(); ++anItem)
  {
    if (!(*anItem)->IsKind(theType))
      continue;
    ++aCount;
    if (theNum > 0 && aCount == theNum)
      return *anItem;
    if (theNum == 0)
    {
      // A second match settles it: the item is not the only one, so the walk stops here.
      if (aCount > 1)
        return Handle(Standard_Transient)();
      aFound = *anItem;
    }
  }
  return theNum == 0 ? aFound : Handle(Standard_Transient)();
}

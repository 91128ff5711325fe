/*
 * Keeps entities in a vector and numbers them from 1, so number n sits at index n - 1. A number
 * outside 1 to NbEntities() raises Standard_OutOfRange when reading, replacing or removing, while
 * a search by type answers a null handle when nothing fits.
 */
#include <Interface_EntityList.hxx>

#include <Standard_OutOfRange.hxx>

#include <algorithm>

void Interface_EntityList::Remove(const Handle(Standard_Transient)& theEntity)
{
  // Handles compare by identity; every occurrence goes, and an absent entity changes nothing.
  myItems.erase(std::remove(myItems.begin(), myItems.end(), theEntity), myItems.end());
}

void Interface_EntityList::Remove(const Standard_Integer theNum)
{
  if (theNum < 1 || theNum > NbEntities())
    Standard_OutOfRange::Raise("Interface_EntityList : Remove, number out of range");
  myItems.erase(myItems.begin() + (theNum - 1));
}

const Handle(Standard_Transient)& Interface_EntityList::Value(const Standard_Integer theNum) const
{
  if (theNum < 1 || theNum > NbEntities())
    Standard_OutOfRange::Raise("Interface_EntityList : Value, number out of range");
  return myItems[static_cast<std::size_t>(theNum - 1)];
}

void Interface_EntityList::SetValue(const Standard_Integer theNum, const Handle(Standard_Transient)& theEntity)
{
  if (theNum < 1 || theNum > NbEntities())
    Standard_OutOfRange::Raise("Interface_EntityList : SetValue, number out of range");
  // A null entity is not stored: its slot is deleted, so the list shortens and later numbers move
  // down by one.
  if (theEntity.IsNull())
    Remove(theNum);
  else
    myItems[static_cast<std::size_t>(theNum - 1)] = theEntity;
}

void Interface_EntityList::FillIterator(Interface_EntityIterator& theIter) const
{
  for (const Handle(Standard_Transient)& anItem : myItems)
    theIter.AddItem(anItem);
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
  for (const Handle(Standard_Transient)& anItem : myItems)
    if (anItem->IsKind(theType))
      ++aCount;
  return aCount;
}

Handle(Standard_Transient) Interface_EntityList::TypedEntity(const Handle(Standard_Type)& theType,
                                                             const Standard_Integer       theNum) const
{
  if (theNum < 0)
    return Handle(Standard_Transient)();
  Handle(Standard_Transient) aFound;
  Standard_Integer           aCount = 0;
  for (const Handle(Standard_Transient)& anItem : myItems)
  {
    if (!anItem->IsKind(theType))
      continue;
    ++aCount;
    // With matches at positions 2 and 5, number 2 returns the entity at position 5, and number 3
    // ends the loop with null.
    if (theNum > 0 && aCount == theNum)
      return anItem;
    if (theNum == 0)
    {
      // Number 0 asks for the sole entity of the type, so a second match makes the answer null.
      if (aCount > 1)
        return Handle(Standard_Transient)();
      aFound = anItem;
    }
  }
  return theNum == 0 ? aFound : Handle(Standard_Transient)();
}

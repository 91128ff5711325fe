/*
 * Fills, filters and reads a list of entities kept in a vector. Items enter through AddItem, or in
 * Typed from a list already filled that way, so none is null and the type tests call IsKind
 * without checking.
 */
#include <Interface_EntityIterator.hxx>

#include <Standard_NoSuchObject.hxx>

Interface_EntityIterator::Interface_EntityIterator(const Handle(TColStd_HSequenceOfTransient)& theList)
{
  AddList(theList);
}

void Interface_EntityIterator::AddList(const Handle(TColStd_HSequenceOfTransient)& theList)
{
  if (theList.IsNull())
    return;
  // Sequences are numbered from 1 to Length.
  const Standard_Integer aLength = theList->Length();
  for (Standard_Integer i = 1; i <= aLength; ++i)
    AddItem(theList->Value(i));
}

Standard_Integer Interface_EntityIterator::NbTyped(const Handle(Standard_Type)& theType) const
{
  Standard_Integer aCount = 0;
  // IsKind also accepts types derived from theType.
  for (const Handle(Standard_Transient)& anItem : myItems)
    if (anItem->IsKind(theType))
      ++aCount;
  return aCount;
}

Interface_EntityIterator Interface_EntityIterator::Typed(const Handle(Standard_Type)& theType) const
{
  Interface_EntityIterator aResult;
  for (const Handle(Standard_Transient)& anItem : myItems)
    if (anItem->IsKind(theType))
      aResult.myItems.push_back(anItem);
  return aResult;
}

const Handle(Standard_Transient)& Interface_EntityIterator::Value() const
{
  // The reference returned points into the vector, so adding items or emptying the list can
  // invalidate it.
  if (myCurrent >= myItems.size())
    Standard_NoSuchObject::Raise("Interface_EntityIterator : no current entity");
  return myItems[myCurrent];
}

Handle(TColStd_HSequenceOfTransient) Interface_EntityIterator::Content() const
{
  // The sequence is new but shares the entities: changing the sequence leaves this list alone.
  Handle(TColStd_HSequenceOfTransient) aList = new TColStd_HSequenceOfTransient();
  for (const Handle(Standard_Transient)& anItem : myItems)
    aList->Append(anItem);
  return aList;
}

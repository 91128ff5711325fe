/*
 * Gathers the inputs of a selection by having it call back AddItem; the constructor asks theSel
 * alone, not its inputs in turn.
 */
#include <IFSelect_SelectionIterator.hxx>

#include <Standard_NoSuchObject.hxx>

#include <algorithm>

IFSelect_SelectionIterator::IFSelect_SelectionIterator(const Handle(IFSelect_Selection)& theSel)
{
  if (!theSel.IsNull())
    theSel->FillIterator(*this);
}

void IFSelect_SelectionIterator::AddItem(const Handle(IFSelect_Selection)& theSel)
{
  // Handles compare by identity, so two distinct selections with equal settings are both listed.
  if (theSel.IsNull() || std::find(myItems.begin(), myItems.end(), theSel) != myItems.end())
    return;
  myItems.push_back(theSel);
}

const Handle(IFSelect_Selection)& IFSelect_SelectionIterator::Value() const
{
  if (!More())
    throw Standard_NoSuchObject("IFSelect_SelectionIterator::Value");
  return myItems[myCurrent];
}

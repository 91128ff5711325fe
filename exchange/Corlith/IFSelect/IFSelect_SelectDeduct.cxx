/*
 * Hands the input's duplicate-free result to derived selections and lists that input as their
 * dependency.
 */
#include <IFSelect_SelectDeduct.hxx>

#include <IFSelect_SelectionIterator.hxx>

IMPLEMENT_STANDARD_RTTI(IFSelect_SelectDeduct, IFSelect_Selection)

Interface_EntityIterator IFSelect_SelectDeduct::InputResult(const Interface_Graph& theGraph) const
{
  if (myInput.IsNull())
    return Interface_EntityIterator();
  return myInput->UniqueResult(theGraph);
}

void IFSelect_SelectDeduct::FillIterator(IFSelect_SelectionIterator& theIter) const
{
  // With no input the list stays unchanged, because AddItem skips a null handle.
  theIter.AddItem(myInput);
}

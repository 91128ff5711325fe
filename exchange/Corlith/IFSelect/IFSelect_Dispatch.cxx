/*
 * Gives the default answers of a dispatch, with the entities to split taken from its final
 * selection.
 */
#include <IFSelect_Dispatch.hxx>

IMPLEMENT_STANDARD_RTTI(IFSelect_Dispatch, MMgt_TShared)

Interface_EntityIterator IFSelect_Dispatch::GetEntities(const Interface_Graph& theGraph) const
{
  return mySelection.IsNull() ? Interface_EntityIterator() : mySelection->UniqueResult(theGraph);
}

Standard_Boolean IFSelect_Dispatch::CanHaveRemainder() const
{
  return Standard_False;
}

Standard_Boolean IFSelect_Dispatch::LimitedMax(const Standard_Integer, Standard_Integer& theMax) const
{
  theMax = 0;
  return Standard_False;
}

Standard_Integer IFSelect_Dispatch::PacketsCount(const Interface_Graph& theGraph) const
{
  Standard_Integer aMax = 0;
  // LimitedMax() is virtual, so a derived class that bounds its packets changes this count too: if
  // it answers 3 for 25 entities, the result is 3.
  return LimitedMax(GetEntities(theGraph).NbEntities(), aMax) ? aMax : 0;
}

Interface_EntityIterator IFSelect_Dispatch::Remainder(const Interface_Graph&) const
{
  return Interface_EntityIterator();
}

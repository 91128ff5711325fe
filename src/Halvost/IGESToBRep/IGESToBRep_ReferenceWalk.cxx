/*
 * Keeps the entities under translation as a stack of raw pointers: Enter pushes only when it
 * answers Entered, so only that answer may be paired with a Leave, which would otherwise pop an
 * outer entity.
 */
#include <IGESToBRep_ReferenceWalk.hxx>

#include <algorithm>

IMPLEMENT_STANDARD_RTTI(IGESToBRep_ReferenceWalk, MMgt_TShared)

IGESToBRep_ReferenceWalk::IGESToBRep_ReferenceWalk()
{
  myEntities.reserve(16);
}

IGESToBRep_ReferenceWalk::Status IGESToBRep_ReferenceWalk::Enter(const Standard_Transient* theEnt)
{
  // The walk is short in real files: a linear search is the quickest.
  if (std::find(myEntities.begin(), myEntities.end(), theEnt) != myEntities.end())
    return Cycle;
  // Tested after the cycle search, so an entity already on a full walk still gives Cycle.
  if (Depth() >= THE_MAX_DEPTH)
    return TooDeep;
  myEntities.push_back(theEnt);
  return Entered;
}

TCollection_AsciiString IGESToBRep_ReferenceWalk::Path(const Standard_Transient*        theEnt,
                                                       const Handle(IGESData_IGESModel)& theModel) const
{
  const auto aLabel = [&theModel](const Standard_Transient* theItem) {
    if (theModel.IsNull())
      return TCollection_AsciiString("D0...");
    // The temporary handle counts a reference: the item must be held by another handle, or
    // releasing this one would delete it.
    return TCollection_AsciiString(
      theModel->StringLabel(Handle(Standard_Transient)(const_cast<Standard_Transient*>(theItem)))->ToCString());
  };
  TCollection_AsciiString aPath;
  auto anIt = std::find(myEntities.begin(), myEntities.end(), theEnt);
  for (; anIt != myEntities.end(); ++anIt)
  {
    aPath += aLabel(*anIt);
    aPath += " > ";
  }
  aPath += aLabel(theEnt);
  return aPath;
}

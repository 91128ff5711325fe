/*
 * Groups IGES entities by the view or drawing they belong to. Adding fills an indexed map of
 * entities and gives each the number of its item: itself for a view or drawing, else its view. A
 * sort then maps each item to a head, and the entities with the same head form a final set. Two
 * integer sequences run parallel to the entity map, one holding item numbers and the other final
 * set numbers, with 0 for none. The usual order is SetModel, Clear, the additions, one sort, then
 * the queries.
 */
#include <IGESSelect_ViewSorter.hxx>

#include <IGESData_ViewKindEntity.hxx>

#include <algorithm>
#include <vector>

IMPLEMENT_STANDARD_RTTI(IGESSelect_ViewSorter, MMgt_TShared)

namespace
{
const Standard_Integer THE_DRAWING = 404;

Standard_Boolean isDrawing(const Handle(Standard_Transient)& theEnt)
{
  const Handle(IGESData_IGESEntity) anIGES = Handle(IGESData_IGESEntity)::DownCast(theEnt);
  // The type number is tested, not the class, so an entity that merely carries this number counts
  // as a drawing too.
  return !anIGES.IsNull() && anIGES->TypeNumber() == THE_DRAWING;
}
} // namespace

IGESSelect_ViewSorter::IGESSelect_ViewSorter() : myMap(1), myItems(1), myFinals(1) {}

void IGESSelect_ViewSorter::Clear()
{
  // The size comes from the model, so the model should be set before Clear; without one, or with a
  // small one, 100 is used.
  const Standard_Integer aSize = std::max(myModel.IsNull() ? 0 : myModel->NbEntities(), 100);
  myMap.Clear();
  myItems.Clear();
  myFinals.Clear();
  myMap.ReSize(aSize);
  myItems.ReSize(aSize);
  myFinals.ReSize(aSize);
  myInds.Clear();
  myRemain.Clear();
}

// For an entity the answer tells whether it was new, but for a list or a model it is true even
// when nothing was added. List members come back through here, so a list may itself hold lists or
// models.
Standard_Boolean IGESSelect_ViewSorter::Add(const Handle(Standard_Transient)& theEnt)
{
  const Handle(IGESData_IGESEntity) anIGES = Handle(IGESData_IGESEntity)::DownCast(theEnt);
  if (!anIGES.IsNull())
    return AddEntity(anIGES);
  const Handle(TColStd_HSequenceOfTransient) aList = Handle(TColStd_HSequenceOfTransient)::DownCast(theEnt);
  if (!aList.IsNull())
  {
    AddList(aList);
    return Standard_True;
  }
  const Handle(Interface_InterfaceModel) aModel = Handle(Interface_InterfaceModel)::DownCast(theEnt);
  if (!aModel.IsNull())
  {
    AddModel(aModel);
    return Standard_True;
  }
  return Standard_False;
}

Standard_Boolean IGESSelect_ViewSorter::AddEntity(const Handle(IGESData_IGESEntity)& theEnt)
{
  // Refusing duplicates here, before anything is appended, keeps entity number i at rank i in both
  // sequences.
  if (theEnt.IsNull() || myMap.Contains(theEnt))
    return Standard_False;
  myMap.Add(theEnt);
  Handle(IGESData_IGESEntity) anItem;
  if (theEnt->TypeNumber() == THE_DRAWING || theEnt->IsKind(STANDARD_TYPE(IGESData_ViewKindEntity)))
    anItem = theEnt;
  else
    anItem = theEnt->View();
  // Add on the map returns the existing number for a known item, so all entities of one view share
  // it. With an entity in view V, then V itself, then an entity without view, the numbers are 1,
  // 1, 0.
  myInds.Append(anItem.IsNull() ? 0 : myItems.Add(anItem));
  // An entity added after a sort stays outside the final sets until the next sort.
  myRemain.Append(0);
  return Standard_True;
}

void IGESSelect_ViewSorter::AddList(const Handle(TColStd_HSequenceOfTransient)& theList)
{
  if (theList.IsNull())
    return;
  for (Standard_Integer i = 1; i <= theList->Length(); ++i)
    Add(theList->Value(i));
}

void IGESSelect_ViewSorter::AddModel(const Handle(Interface_InterfaceModel)& theModel)
{
  const Handle(IGESData_IGESModel) aModel = Handle(IGESData_IGESModel)::DownCast(theModel);
  if (aModel.IsNull())
    return;
  const Standard_Integer aNb = aModel->NbEntities();
  for (Standard_Integer i = 1; i <= aNb; ++i)
    AddEntity(aModel->Entity(i));
}

Standard_Integer IGESSelect_ViewSorter::NbEntities() const
{
  return myMap.Extent();
}

void IGESSelect_ViewSorter::SortSingleViews(const Standard_Boolean theAlsoFrames)
{
  sortBy([theAlsoFrames](const Handle(Standard_Transient)& theItem) {
    const Handle(IGESData_ViewKindEntity) aView = Handle(IGESData_ViewKindEntity)::DownCast(theItem);
    // An item that is neither a single view nor an accepted drawing gets a null head, which leaves
    // its entities in no final set.
    const Standard_Boolean isHead = (theAlsoFrames && isDrawing(theItem)) || (!aView.IsNull() && aView->IsSingle());
    return isHead ? theItem : Handle(Standard_Transient)();
  });
}

void IGESSelect_ViewSorter::SortDrawings(const Interface_Graph& theGraph)
{
  sortBy([&theGraph](const Handle(Standard_Transient)& theItem) {
    if (isDrawing(theItem))
      return theItem;
    // The last drawing among the entities that reference the item.
    Handle(Standard_Transient)     aDrawing;
    // The loop does not stop at the first drawing, so a view referenced by drawings D1 and then D2
    // goes to D2. A view in no drawing gets a null head.
    const Interface_EntityIterator aSharings = theGraph.Sharings(theItem);
    for (const Handle(Standard_Transient)& aSharing : aSharings.Items())
      if (isDrawing(aSharing))
        aDrawing = aSharing;
    return aDrawing;
  });
}

template <class HeadOf>
void IGESSelect_ViewSorter::sortBy(const HeadOf& theHeadOf)
{
  // Final sets are rebuilt from nothing and every final number is overwritten below, so the
  // entities can be sorted again by another rule without being added again.
  myFinals.Clear();
  const Standard_Integer aNb = myMap.Extent();
  for (Standard_Integer i = 1; i <= aNb; ++i)
  {
    const Standard_Integer           anItem = myInds.Value(i);
    const Handle(Standard_Transient) aHead  = anItem > 0 ? theHeadOf(myItems.FindKey(anItem)) : nullptr;
    // Heads are numbered in the order they are first met: items 1, 2, 3 with heads A, none, A give
    // final numbers 1, 0, 1.
    myRemain.SetValue(i, aHead.IsNull() ? 0 : myFinals.Add(aHead));
  }
}

Standard_Integer IGESSelect_ViewSorter::NbSets(const Standard_Boolean theFinal) const
{
  // The final count is 0 between Clear and the first sort.
  return theFinal ? myFinals.Extent() : myItems.Extent();
}

Handle(IGESData_IGESEntity) IGESSelect_ViewSorter::SetItem(const Standard_Integer theNum,
                                                           const Standard_Boolean theFinal) const
{
  // theNum must lie between 1 and NbSets for the same theFinal.
  return Handle(IGESData_IGESEntity)::DownCast(theFinal ? myFinals.FindKey(theNum) : myItems.FindKey(theNum));
}

Handle(IFSelect_PacketList) IGESSelect_ViewSorter::Sets(const Standard_Boolean theFinal) const
{
  // The entities of each set, in their order of addition.
  const TColStd_SequenceOfInteger&           aNums = theFinal ? myRemain : myInds;
  // Entities of one set may lie far apart in the order of addition, while the packets below are
  // filled one after the other, so the numbers are gathered by set first.
  std::vector<std::vector<Standard_Integer>> aSets(static_cast<std::size_t>(NbSets(theFinal)));
  for (Standard_Integer i = 1; i <= myMap.Extent(); ++i)
  {
    const Standard_Integer aSet = aNums.Value(i);
    // Entities numbered 0 belong to no set and enter no packet.
    if (aSet > 0)
      aSets[static_cast<std::size_t>(aSet - 1)].push_back(i);
  }
  const Handle(IFSelect_PacketList) aList = new IFSelect_PacketList(myModel);
  for (const std::vector<Standard_Integer>& aSet : aSets)
  {
    // One packet is opened per set, in order, so packet n holds the entities of the set whose head
    // is SetItem(n).
    aList->AddPacket();
    for (const Standard_Integer anIndex : aSet)
      aList->Add(myMap.FindKey(anIndex));
  }
  return aList;
}

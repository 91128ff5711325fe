// The bookkeeping shared by the two transfer processes: start objects mapped
// to binders and checks, numbered 1..NbMapped in the order of their first
// mapping, and the list of roots.
//
// Bind of a start that already has a binder replaces the binder: Find gives
// the binder last bound, the start keeps its number and its check, and
// NbMapped does not grow.  A fail or warning sent on a start that has no
// binder maps the start (with a null binder) so that its check is kept.
// Roots are kept once each, in the order of SetRoot.
#ifndef Transfer_ProcessCore_HeaderFile
#define Transfer_ProcessCore_HeaderFile

#include <Interface_Check.hxx>
#include <Interface_CheckIterator.hxx>
#include <Interface_InterfaceModel.hxx>
#include <Standard_OutOfRange.hxx>
#include <Transfer_Binder.hxx>

#include <unordered_map>
#include <vector>

// TheKeyTraits gives static Hash(start) -> std::size_t, Equal(a, b),
// Entity(start) -> Handle(Standard_Transient) (the object a check is about).
template <class TheStart, class TheKeyTraits>
class Transfer_ProcessCore
{
public:
  // Index 1..NbMapped of theStart, 0 when it is not mapped.
  Standard_Integer MapIndex(const TheStart& theStart) const
  {
    if (theStart.IsNull())
      return 0;
    auto aRange = myIndex.equal_range(TheKeyTraits::Hash(theStart));
    for (auto anIt = aRange.first; anIt != aRange.second; ++anIt)
      if (TheKeyTraits::Equal(myItems[anIt->second].myStart, theStart))
        return static_cast<Standard_Integer>(anIt->second) + 1;
    return 0;
  }

  Standard_Integer NbMapped() const noexcept { return static_cast<Standard_Integer>(myItems.size()); }

  const TheStart& Mapped(const Standard_Integer theNum) const { return item(theNum).myStart; }
  const Handle(Transfer_Binder)& MapItem(const Standard_Integer theNum) const { return item(theNum).myBinder; }
  const Handle(Interface_Check)& MapCheck(const Standard_Integer theNum) const { return item(theNum).myCheck; }

  // Maps theStart when it is not (null start: index 0).  Running out of
  // memory leaves the map as it was.
  Standard_Integer Map(const TheStart& theStart)
  {
    if (theStart.IsNull())
      return 0;
    Standard_Integer aNum = MapIndex(theStart);
    if (aNum == 0)
    {
      const Handle(Interface_Check) aCheck = new Interface_Check(TheKeyTraits::Entity(theStart));
      const auto anEntry = myIndex.emplace(TheKeyTraits::Hash(theStart), myItems.size());
      try
      {
        myItems.push_back(Item{theStart, Handle(Transfer_Binder)(), aCheck});
      }
      catch (...)
      {
        myIndex.erase(anEntry);
        throw;
      }
      aNum = NbMapped();
    }
    return aNum;
  }

  void Bind(const TheStart& theStart, const Handle(Transfer_Binder)& theBinder)
  {
    const Standard_Integer aNum = Map(theStart);
    if (aNum > 0)
      myItems[aNum - 1].myBinder = theBinder;
  }

  Handle(Transfer_Binder) Find(const TheStart& theStart) const
  {
    const Standard_Integer aNum = MapIndex(theStart);
    return aNum == 0 ? Handle(Transfer_Binder)() : myItems[aNum - 1].myBinder;
  }

  Standard_Boolean IsBound(const TheStart& theStart) const { return !Find(theStart).IsNull(); }

  // The check of theStart, created (and the start mapped) when needed; null
  // for a null start.
  Handle(Interface_Check) CCheck(const TheStart& theStart)
  {
    const Standard_Integer aNum = Map(theStart);
    return aNum == 0 ? Handle(Interface_Check)() : myItems[aNum - 1].myCheck;
  }

  // The check of theStart, or null when it is not mapped.
  Handle(Interface_Check) Check(const TheStart& theStart) const
  {
    const Standard_Integer aNum = MapIndex(theStart);
    return aNum == 0 ? Handle(Interface_Check)() : myItems[aNum - 1].myCheck;
  }

  void SetRoot(const TheStart& theStart)
  {
    const Standard_Integer aNum = Map(theStart);
    if (aNum == 0)
      return;
    for (const Standard_Integer aRoot : myRoots)
      if (aRoot == aNum)
        return;
    myRoots.push_back(aNum);
  }

  Standard_Integer NbRoots() const noexcept { return static_cast<Standard_Integer>(myRoots.size()); }
  const TheStart&  Root(const Standard_Integer theNum) const { return Mapped(rootIndex(theNum)); }
  Handle(Transfer_Binder) RootItem(const Standard_Integer theNum) const { return MapItem(rootIndex(theNum)); }
  Standard_Integer RootIndex(const Standard_Integer theNum) const { return rootIndex(theNum); }
  Standard_Boolean IsRoot(const TheStart& theStart) const
  {
    const Standard_Integer aNum = MapIndex(theStart);
    for (const Standard_Integer aRoot : myRoots)
      if (aNum != 0 && aRoot == aNum)
        return Standard_True;
    return Standard_False;
  }

  // The non-empty checks (only those holding fails when theErrorsOnly), in
  // the order of mapping.  Each is numbered by its entity's number in
  // theModel when there is one, else by its mapping index.
  Interface_CheckIterator CheckList(const Standard_Boolean               theErrorsOnly,
                                    const Handle(Interface_InterfaceModel)& theModel) const
  {
    Interface_CheckIterator aList;
    aList.SetModel(theModel);
    for (std::size_t i = 0; i < myItems.size(); ++i)
    {
      const Handle(Interface_Check)& aCheck = myItems[i].myCheck;
      if (theErrorsOnly ? !aCheck->HasFailed() : aCheck->IsEmpty())
        continue;
      Standard_Integer aNum = 0;
      if (!theModel.IsNull() && aCheck->HasEntity())
        aNum = theModel->Number(aCheck->Entity());
      aList.Add(aCheck, aNum != 0 ? aNum : static_cast<Standard_Integer>(i) + 1);
    }
    return aList;
  }

  void Clear()
  {
    myItems.clear();
    myIndex.clear();
    myRoots.clear();
  }

private:
  struct Item
  {
    TheStart                myStart;
    Handle(Transfer_Binder) myBinder;
    Handle(Interface_Check) myCheck;
  };

  const Item& item(const Standard_Integer theNum) const
  {
    if (theNum < 1 || theNum > NbMapped())
      throw Standard_OutOfRange("Transfer process: mapping index out of range");
    return myItems[static_cast<std::size_t>(theNum - 1)];
  }
  Standard_Integer rootIndex(const Standard_Integer theNum) const
  {
    if (theNum < 1 || theNum > NbRoots())
      throw Standard_OutOfRange("Transfer process: root number out of range");
    return myRoots[static_cast<std::size_t>(theNum - 1)];
  }

  std::vector<Item>                                    myItems;
  std::unordered_multimap<std::size_t, std::size_t>    myIndex;
  std::vector<Standard_Integer>                        myRoots;
};

#endif

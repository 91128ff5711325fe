/*
 * Turns the reference lists of the modules into two tables of entity numbers, one for each
 * direction, filled in a single pass when the graph is built. Queries translate a handle to its
 * number through the model, read a table and translate the numbers found back to entities. The
 * tables are sized once and do not follow later changes of the model, so its entities and their
 * numbers must stay the same while the graph is used. Statuses and presence marks lie in parallel
 * arrays under the same numbers.
 */
#include <Interface_Graph.hxx>

#include <Standard_OutOfRange.hxx>

#include <algorithm>

Interface_Graph::Interface_Graph(const Handle(Interface_InterfaceModel)& theModel,
                                 const Interface_GeneralLib&             theLib,
                                 const Standard_Boolean)
    : myModel(theModel)
{
  evaluate(theLib);
}

Interface_Graph::Interface_Graph(const Handle(Interface_InterfaceModel)& theModel,
                                 const Handle(Interface_Protocol)&       theProtocol,
                                 const Standard_Boolean)
    : myModel(theModel)
{
  evaluate(Interface_GeneralLib(theProtocol));
}

Interface_Graph::Interface_Graph(const Handle(Interface_InterfaceModel)& theModel, const Standard_Boolean)
    : myModel(theModel)
{
  // The test protects the call to Protocol; with a null model the library is built on a null
  // protocol and no entity is looked up in it.
  evaluate(Interface_GeneralLib(theModel.IsNull() ? Handle(Interface_Protocol)() : theModel->Protocol()));
}

void Interface_Graph::evaluate(const Interface_GeneralLib& theLib)
{
  const Standard_Integer aNb   = myModel.IsNull() ? 0 : myModel->NbEntities();
  // Slot 0 is unused, so that entity numbers index the tables directly: 5 entities give 6 slots
  // and Size() 5. A null model gives 1 slot and Size() 0, and checkNum then refuses every number.
  const std::size_t      aSize = static_cast<std::size_t>(aNb) + 1;
  myShareds.assign(aSize, std::vector<Standard_Integer>());
  mySharings.assign(aSize, std::vector<Standard_Integer>());
  myStatus.assign(aSize, 0);
  myPresent.assign(aSize, 0);
  std::vector<Standard_Integer> aSeen(aSize, 0); // entity i seen while listing the shareds of aSeen[i]
  for (Standard_Integer aNum = 1; aNum <= aNb; ++aNum)
  {
    // A skipped entity keeps its number and an empty shared list, but others may still refer to it
    // and appear in its sharings.
    if (myModel->IsErrorEntity(aNum) && !myModel->IsRedefinedContent(aNum))
      continue;
    // The references may come from the redefined content, but they are recorded under aNum, the
    // number of the entity in the model.
    const Handle(Standard_Transient) anEnt = myModel->EffectiveEntity(aNum);
    Handle(Interface_GeneralModule)  aModule;
    Standard_Integer                 aCase = 0;
    if (!theLib.Select(anEnt, aModule, aCase))
      continue;
    Interface_EntityIterator aList;
    aModule->FillShared(myModel, aCase, anEnt, aList);
    for (const Handle(Standard_Transient)& aShared : aList.Items())
    {
      const Standard_Integer aSharedNum = myModel->Number(aShared);
      // If entity 3 lists 5, 5 and 3, the first 5 is recorded and sets aSeen[5] to 3, the second
      // is dropped as seen, and 3 is dropped as itself. When entity 4 then lists 5, aSeen[5] is 3,
      // not 4, so the reference counts; the marks need no clearing between entities.
      if (aSharedNum == 0 || aSharedNum == aNum || aSeen[aSharedNum] == aNum)
        continue;
      aSeen[aSharedNum] = aNum;
      myShareds[aNum].push_back(aSharedNum);
      // The outer loop goes up through the numbers, which keeps each sharings list in increasing
      // order without a sort.
      mySharings[aSharedNum].push_back(aNum);
    }
  }
}

void Interface_Graph::checkNum(const Standard_Integer theNum) const
{
  // Number 0 must be refused here, since slot 0 exists in the arrays and would be read without any
  // sign of error.
  if (theNum < 1 || theNum > Size())
    Standard_OutOfRange::Raise("Interface_Graph : entity number out of range");
}

const Handle(Standard_Transient)& Interface_Graph::Entity(const Standard_Integer theNum) const
{
  checkNum(theNum);
  return myModel->Value(theNum);
}

Standard_Integer Interface_Graph::EntityNumber(const Handle(Standard_Transient)& theEnt) const
{
  return myModel.IsNull() ? 0 : myModel->Number(theEnt);
}

Interface_EntityIterator Interface_Graph::Shareds(const Handle(Standard_Transient)& theEnt) const
{
  Interface_EntityIterator anIter;
  const Standard_Integer   aNum = EntityNumber(theEnt);
  if (aNum > 0)
    for (const Standard_Integer aShared : myShareds[aNum])
      anIter.AddItem(myModel->Value(aShared));
  return anIter;
}

Interface_EntityIterator Interface_Graph::Sharings(const Handle(Standard_Transient)& theEnt) const
{
  Interface_EntityIterator anIter;
  const Standard_Integer   aNum = EntityNumber(theEnt);
  if (aNum > 0)
    for (const Standard_Integer aSharing : mySharings[aNum])
      anIter.AddItem(myModel->Value(aSharing));
  return anIter;
}

Interface_EntityIterator Interface_Graph::TypedSharings(const Handle(Standard_Transient)& theEnt,
                                                        const Handle(Standard_Type)&      theType) const
{
  return Sharings(theEnt).Typed(theType);
}

Interface_EntityIterator Interface_Graph::RootEntities() const
{
  Interface_EntityIterator anIter;
  // A cycle that nothing else refers to gives no root: if 1 shares 2 and 2 shares 1, neither is
  // listed. An entity that refers just to itself is a root, as that reference was never recorded.
  for (Standard_Integer aNum = 1; aNum <= Size(); ++aNum)
    if (mySharings[aNum].empty())
      anIter.AddItem(myModel->Value(aNum));
  return anIter;
}

Standard_Boolean Interface_Graph::IsPresent(const Standard_Integer theNum) const
{
  checkNum(theNum);
  return myPresent[theNum] != 0;
}

Standard_Integer Interface_Graph::Status(const Standard_Integer theNum) const
{
  checkNum(theNum);
  return myStatus[theNum];
}

void Interface_Graph::SetStatus(const Standard_Integer theNum, const Standard_Integer theStatus)
{
  checkNum(theNum);
  // The presence mark does not change, so an entity can have a status without being present.
  myStatus[theNum] = theStatus;
}

void Interface_Graph::RemoveStatus(const Standard_Integer theStatus)
{
  for (Standard_Integer aNum = 1; aNum <= Size(); ++aNum)
  {
    // Status 0 is accepted too: it clears the marks of entities made present with the default
    // status.
    if (myStatus[aNum] == theStatus)
    {
      myStatus[aNum]  = 0;
      myPresent[aNum] = 0;
    }
  }
}

// Presence marks stay. If theNew is already in use, the two groups merge and cannot be separated
// afterwards.
void Interface_Graph::ChangeStatus(const Standard_Integer theOld, const Standard_Integer theNew)
{
  for (Standard_Integer aNum = 1; aNum <= Size(); ++aNum)
    if (myStatus[aNum] == theOld)
      myStatus[aNum] = theNew;
}

void Interface_Graph::ResetStatus()
{
  std::fill(myStatus.begin(), myStatus.end(), 0);
  std::fill(myPresent.begin(), myPresent.end(), 0);
}

void Interface_Graph::GetFromEntity(const Handle(Standard_Transient)& theEnt,
                                    const Standard_Boolean            theShared,
                                    const Standard_Integer            theStatus)
{
  const Standard_Integer aFirst = EntityNumber(theEnt);
  // An entity outside the model is ignored without an error, which also lets GetFromIter pass
  // mixed lists.
  if (aFirst == 0)
    return;
  if (!theShared)
  {
    myPresent[aFirst] = 1;
    myStatus[aFirst]  = theStatus;
    return;
  }
  // The entity and everything it shares, each once (the graph may hold cycles).
  std::vector<char>             aVisited(myStatus.size(), 0);
  std::vector<Standard_Integer> aStack(1, aFirst);
  // Marked when pushed, not when popped, so an entity reached by two paths enters the stack once.
  // myPresent could not serve for this: an entity marked by an earlier call must still be walked
  // through to reach what it shares.
  aVisited[aFirst] = 1;
  while (!aStack.empty())
  {
    const Standard_Integer aNum = aStack.back();
    aStack.pop_back();
    myPresent[aNum] = 1;
    // Replaces any status set earlier, so the last call wins where two walks overlap.
    myStatus[aNum]  = theStatus;
    for (const Standard_Integer aShared : myShareds[aNum])
    {
      if (aVisited[aShared] == 0)
      {
        aVisited[aShared] = 1;
        aStack.push_back(aShared);
      }
    }
  }
}

void Interface_Graph::GetFromIter(const Interface_EntityIterator& theIter, const Standard_Integer theStatus)
{
  for (const Handle(Standard_Transient)& anEnt : theIter.Items())
    GetFromEntity(anEnt, Standard_False, theStatus);
}

/*
 * Keeps a list of checks, each paired with an entity number, where 0 is printed as the global
 * check. Add and CCheck fill the list, with find locating an existing pair by a linear search and
 * numberOf asking the model for an entity's number. Checks are held by handle, so lists and
 * callers can share one check and see each other's additions. Value and Number read the pair at
 * the cursor myCurrent, while the other queries scan the list without moving it.
 */
#include <Interface_CheckIterator.hxx>

#include <Standard_NoSuchObject.hxx>

// Also takes the cursor back to the start; the model and the name stay as they are.
void Interface_CheckIterator::Clear()
{
  myChecks.clear();
  myCurrent = 0;
}

void Interface_CheckIterator::Merge(const Interface_CheckIterator& theOther)
{
  // The copy allows a list to be merged with itself, as Add may append to the vector and
  // invalidate a running iteration.
  const std::vector<std::pair<Standard_Integer, Handle(Interface_Check)>> aChecks = theOther.myChecks;
  for (const auto& aCheck : aChecks)
    Add(aCheck.second, aCheck.first);
}

// Gives an index into myChecks, not an entity number, and -1 when absent. With several pairs of
// the same number the first one wins.
Standard_Integer Interface_CheckIterator::find(const Standard_Integer theNum) const
{
  for (std::size_t i = 0; i < myChecks.size(); ++i)
    if (myChecks[i].first == theNum)
      return static_cast<Standard_Integer>(i);
  return -1;
}

// Gives 0 without a model; callers accept only a positive result as a known entity.
Standard_Integer Interface_CheckIterator::numberOf(const Handle(Standard_Transient)& theEnt) const
{
  return myModel.IsNull() ? 0 : myModel->Number(theEnt);
}

// Files a check under its number, or adds its messages to the check already there. With number 0
// and an entity that the model numbers 7, it goes under 7. The first check under a number is
// stored by handle, so messages merged later also appear in the caller's object.
void Interface_CheckIterator::Add(const Handle(Interface_Check)& theCheck, const Standard_Integer theNum)
{
  // Information messages count here, unlike in Interface_Check::IsEmpty, so a check holding
  // nothing else is still recorded.
  if (theCheck.IsNull() || theCheck->NbFails() + theCheck->NbWarnings() + theCheck->NbInfoMsgs() == 0)
    return;
  Standard_Integer aNum = theNum;
  if (aNum == 0 && theCheck->HasEntity())
    aNum = numberOf(theCheck->Entity());
  const Standard_Integer anIndex = find(aNum);
  if (anIndex < 0)
    myChecks.emplace_back(aNum, theCheck);
  else if (myChecks[anIndex].second != theCheck)
    myChecks[anIndex].second->GetMessages(theCheck);
}

// When nothing is recorded, the result is a new check that is not put in the list, so messages
// added to it do not reach the list. Use CCheck to record.
Handle(Interface_Check) Interface_CheckIterator::Check(const Standard_Integer theNum) const
{
  const Standard_Integer anIndex = find(theNum);
  if (anIndex >= 0)
    return myChecks[anIndex].second;
  Handle(Standard_Transient) anEnt;
  if (!myModel.IsNull() && theNum >= 1 && theNum <= myModel->NbEntities())
    anEnt = myModel->Value(theNum);
  return new Interface_Check(anEnt);
}

Handle(Interface_Check) Interface_CheckIterator::Check(const Handle(Standard_Transient)& theEnt) const
{
  const Standard_Integer aNum = numberOf(theEnt);
  if (aNum > 0)
    return Check(aNum);
  // Without a number, the check is sought by comparing entity handles.
  for (const auto& aCheck : myChecks)
    if (aCheck.second->Entity() == theEnt)
      return aCheck.second;
  return new Interface_Check(theEnt);
}

// Like Check, but a newly made check is stored before it is returned, so the caller can fill it.
// It may therefore stay in the list without messages, which the queries and Print allow for.
Handle(Interface_Check) Interface_CheckIterator::CCheck(const Standard_Integer theNum)
{
  const Standard_Integer anIndex = find(theNum);
  if (anIndex >= 0)
    return myChecks[anIndex].second;
  Handle(Standard_Transient) anEnt;
  if (!myModel.IsNull() && theNum >= 1 && theNum <= myModel->NbEntities())
    anEnt = myModel->Value(theNum);
  myChecks.emplace_back(theNum, new Interface_Check(anEnt));
  return myChecks.back().second;
}

Handle(Interface_Check) Interface_CheckIterator::CCheck(const Handle(Standard_Transient)& theEnt)
{
  const Standard_Integer aNum = numberOf(theEnt);
  if (aNum > 0)
    return CCheck(aNum);
  // Entities without a number all go under 0, so only their handles tell these checks apart.
  for (auto& aCheck : myChecks)
    if (aCheck.first == 0 && aCheck.second->Entity() == theEnt)
      return aCheck.second;
  myChecks.emplace_back(0, new Interface_Check(theEnt));
  return myChecks.back().second;
}

Standard_Boolean Interface_CheckIterator::IsEmpty(const Standard_Boolean theFailsOnly) const
{
  for (const auto& aCheck : myChecks)
  {
    if (aCheck.second->HasFailed())
      return Standard_False;
    if (!theFailsOnly && aCheck.second->HasWarnings())
      return Standard_False;
  }
  return Standard_True;
}

Interface_CheckStatus Interface_CheckIterator::Status() const
{
  Interface_CheckStatus aStatus = Interface_CheckOK;
  for (const auto& aCheck : myChecks)
  {
    const Interface_CheckStatus anOne = aCheck.second->Status();
    if (anOne == Interface_CheckFail)
      return Interface_CheckFail;
    // A warning does not end the loop, because a fail further on would outrank it.
    if (anOne == Interface_CheckWarning)
      aStatus = Interface_CheckWarning;
  }
  return aStatus;
}

// Judges the list as a whole by its worst status. One check with a warning and another with a fail
// comply with Fail, not with Warning.
Standard_Boolean Interface_CheckIterator::Complies(const Interface_CheckStatus theStatus) const
{
  const Interface_CheckStatus aStatus = Status();
  switch (theStatus)
  {
    case Interface_CheckOK:      return aStatus == Interface_CheckOK;
    case Interface_CheckWarning: return aStatus == Interface_CheckWarning;
    case Interface_CheckFail:    return aStatus == Interface_CheckFail;
    case Interface_CheckAny:     return Standard_True;
    case Interface_CheckMessage: return aStatus != Interface_CheckOK;
    case Interface_CheckNoFail:  return aStatus != Interface_CheckFail;
  }
  return Standard_False;
}

// Judges each check on its own, so in a list with one warning check and one failed check,
// extracting Warning still gives the former. The result shares the checks and keeps their numbers
// and order.
Interface_CheckIterator Interface_CheckIterator::Extract(const Interface_CheckStatus theStatus) const
{
  Interface_CheckIterator aResult(myName.ToCString());
  aResult.SetModel(myModel);
  for (const auto& aCheck : myChecks)
    if (aCheck.second->Complies(theStatus))
      aResult.myChecks.push_back(aCheck);
  return aResult;
}

Interface_EntityIterator Interface_CheckIterator::Checkeds(const Standard_Boolean theFailsOnly,
                                                           const Standard_Boolean theGlobal) const
{
  Interface_EntityIterator anIter;
  for (const auto& aCheck : myChecks)
  {
    if (aCheck.first == 0 && !theGlobal)
      continue;
    if (theFailsOnly ? !aCheck.second->HasFailed() : aCheck.second->IsEmpty())
      continue;
    Handle(Standard_Transient) anEnt = aCheck.second->Entity();
    // A check may have been recorded without its entity; the model then supplies it from the
    // number, which must be within range.
    if (anEnt.IsNull() && !myModel.IsNull() && aCheck.first >= 1 && aCheck.first <= myModel->NbEntities())
      anEnt = myModel->Value(aCheck.first);
    anIter.AddItem(anEnt);
  }
  return anIter;
}

const Handle(Interface_Check)& Interface_CheckIterator::Value() const
{
  if (myCurrent >= myChecks.size())
    Standard_NoSuchObject::Raise("Interface_CheckIterator : no current check");
  return myChecks[myCurrent].second;
}

Standard_Integer Interface_CheckIterator::Number() const
{
  if (myCurrent >= myChecks.size())
    Standard_NoSuchObject::Raise("Interface_CheckIterator : no current check");
  return myChecks[myCurrent].first;
}

void Interface_CheckIterator::Print(const Handle(Message_Messenger)& theMessenger,
                                    const Standard_Boolean           theFailsOnly,
                                    const Standard_Integer           theFinal) const
{
  Print(theMessenger, myModel, theFailsOnly, theFinal);
}

void Interface_CheckIterator::Print(const Handle(Message_Messenger)&        theMessenger,
                                    const Handle(Interface_InterfaceModel)& theModel,
                                    const Standard_Boolean                  theFailsOnly,
                                    const Standard_Integer                  theFinal) const
{
  if (theMessenger.IsNull())
    return;
  for (const auto& aCheck : myChecks)
  {
    const Handle(Interface_Check)& aOne = aCheck.second;
    // Tested before the heading is written, so that no heading stands without messages under it.
    if (theFailsOnly ? !aOne->HasFailed() : aOne->IsEmpty())
      continue;
    if (aCheck.first == 0)
      theMessenger << " --  Global Check  --" << Message_EndLine;
    else
    {
      theMessenger << " --  Entity " << aCheck.first;
      if (!theModel.IsNull() && aCheck.first <= theModel->NbEntities())
        theMessenger << " : " << theModel->StringLabel(theModel->Value(aCheck.first));
      theMessenger << "  --" << Message_EndLine;
    }
    // Only levels 1 and 0 are used, so information messages are not printed from here.
    aOne->Print(theMessenger, theFailsOnly ? 1 : 0, theFinal);
  }
}

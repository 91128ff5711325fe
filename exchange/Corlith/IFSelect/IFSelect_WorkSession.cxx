/*
 * Keeps one model together with the graph built on it and a numbered, partly named register of
 * items, and uses both to evaluate selections, copy, edit and write the model, or transform it.
 * The graph is a cache: changing the model or the protocol drops it, and the next caller that
 * needs it rebuilds it through ComputeGraph. Items live in a vector indexed by identifier minus
 * one, with two maps leading back from name and from address, so each change to an item must keep
 * the three in step. Both ways of sending pass through modifiedCopy, which edits a copy, before
 * the work library writes the result. A library and a model must be set before sending; reading
 * needs a library and a protocol.
 */
#include <IFSelect_WorkSession.hxx>

#include <IFGraph_AllShared.hxx>
#include <IFGraph_SubPartsIterator.hxx>
#include <IFSelect_ContextModif.hxx>
#include <IFSelect_Editor.hxx>
#include <Message.hxx>
#include <Standard_DomainError.hxx>
#include <TCollection_HAsciiString.hxx>

#include <algorithm>
#include <cctype>
#include <cstdlib>

IMPLEMENT_STANDARD_RTTI(IFSelect_WorkSession, MMgt_TShared)

IFSelect_WorkSession::IFSelect_WorkSession() : myMessenger(Message::DefaultMessenger()) {}

// The graph depends on the protocol as well as on the model, so it is dropped here too. The model
// and the items stay.
void IFSelect_WorkSession::SetProtocol(const Handle(Interface_Protocol)& theProtocol)
{
  myProtocol = theProtocol;
  myGraph.reset();
}

// Registered items survive a change of model; only the graph is dropped. A protocol already set is
// kept even if the new model has another one, and a null model leaves the protocol as it is.
void IFSelect_WorkSession::SetModel(const Handle(Interface_InterfaceModel)& theModel)
{
  myModel = theModel;
  myGraph.reset();
  if (myProtocol.IsNull() && !theModel.IsNull())
    myProtocol = theModel->Protocol();
}

IFSelect_ReturnStatus IFSelect_WorkSession::ReadFile(const Standard_CString theName)
{
  if (myLibrary.IsNull() || myProtocol.IsNull())
    return IFSelect_RetError;
  // The library fills a local handle, so a failed reading leaves the session's model and graph
  // untouched.
  Handle(Interface_InterfaceModel) aModel;
  const Standard_Integer           aStatus = myLibrary->ReadFile(theName, aModel, myProtocol);
  if (aStatus < 0)
    return IFSelect_RetVoid;
  // A status of 0 with no model counts as an error too, so SetModel below never gets a null model
  // from here.
  if (aStatus > 0 || aModel.IsNull())
    return IFSelect_RetError;
  SetModel(aModel);
  return IFSelect_RetDone;
}

Standard_Integer IFSelect_WorkSession::NbStartingEntities() const
{
  return myModel.IsNull() ? 0 : myModel->NbEntities();
}

Handle(Standard_Transient) IFSelect_WorkSession::StartingEntity(const Standard_Integer theNum) const
{
  // With no model the count is 0, so this range test also keeps the line below from using a null
  // model.
  if (theNum < 1 || theNum > NbStartingEntities())
    return nullptr;
  return myModel->Value(theNum);
}

Standard_Integer IFSelect_WorkSession::StartingNumber(const Handle(Standard_Transient)& theEnt) const
{
  return myModel.IsNull() ? 0 : myModel->Number(theEnt);
}

// True means that a graph is available, not that it was computed again: without theEnforce an
// existing graph is kept. Enforcing is needed after the model's content changed in place, since
// nothing here detects that.
Standard_Boolean IFSelect_WorkSession::ComputeGraph(const Standard_Boolean theEnforce)
{
  if (myModel.IsNull())
    return Standard_False;
  if (!myGraph || theEnforce)
    myGraph.reset(myProtocol.IsNull() ? new Interface_Graph(myModel) : new Interface_Graph(myModel, myProtocol));
  return Standard_True;
}

// The reference points into myGraph, so it is valid only until SetModel, SetProtocol or an
// enforced ComputeGraph replaces the graph. Do not hold it across those calls.
const Interface_Graph& IFSelect_WorkSession::Graph()
{
  if (!ComputeGraph())
    throw Standard_DomainError("IFSelect_WorkSession : no model, no graph");
  return *myGraph;
}

// Testing ComputeGraph first gives an empty result without a model, where Graph() would raise.
Interface_EntityIterator IFSelect_WorkSession::EvalSelection(const Handle(IFSelect_Selection)& theSel)
{
  if (theSel.IsNull() || !ComputeGraph())
    return Interface_EntityIterator();
  return theSel->UniqueResult(*myGraph);
}

Handle(TColStd_HSequenceOfTransient) IFSelect_WorkSession::SelectionResult(const Handle(IFSelect_Selection)& theSel)
{
  return EvalSelection(theSel).Content();
}

Handle(TColStd_HSequenceOfTransient) IFSelect_WorkSession::GiveList(const Standard_CString theFirst,
                                                                    const Standard_CString theSecond)
{
  Handle(TColStd_HSequenceOfTransient) aList = new TColStd_HSequenceOfTransient();
  if (theFirst == nullptr || theFirst[0] == '\0' || myModel.IsNull())
    return aList;
  // Names are tried first, so a selection recorded as "12" wins over entity number 12. A name held
  // by an item of another kind gives a null cast, and the text is then read as numbers or a label.
  const Handle(IFSelect_Selection) aSel = Handle(IFSelect_Selection)::DownCast(NamedItem(theFirst));
  if (!aSel.IsNull())
    return SelectionResult(aSel);

  // Numbers separated by commas, or a label.
  Interface_EntityIterator anIter;
  Standard_Boolean         aNumbers = Standard_True;
  // A single character other than a digit or a comma makes the whole text a label. "1,3" is read
  // as numbers, while "#3" or "1, 3" with its space goes to the label search.
  for (const char* aChar = theFirst; *aChar != '\0'; ++aChar)
    aNumbers = aNumbers && (std::isdigit(static_cast<unsigned char>(*aChar)) || *aChar == ',');
  if (aNumbers)
  {
    for (const char* aChar = theFirst; *aChar != '\0';)
    {
      char*      anEnd = nullptr;
      const long aNum  = std::strtol(aChar, &anEnd, 10);
      // strtol stops at a comma without consuming it, so the next pass converts nothing and steps
      // over that one character. For "1,,3" it reads 1, skips two commas, then reads 3. Without
      // this step the loop would never end.
      if (anEnd == aChar)
      {
        ++aChar;
        continue;
      }
      anIter.AddItem(StartingEntity(static_cast<Standard_Integer>(aNum)));
      aChar = anEnd;
    }
  }
  else
    anIter.AddItem(StartingEntity(myModel->NextNumberForLabel(theFirst, 0, Standard_True)));

  if (theSecond != nullptr && theSecond[0] != '\0' && ComputeGraph())
  {
    // The entities shared by those of the first list.
    Interface_EntityIterator aShared;
    for (const Handle(Standard_Transient)& anEnt : anIter.Items())
    {
      const Interface_EntityIterator aShareds = myGraph->Shareds(anEnt);
      for (const Handle(Standard_Transient)& aSub : aShareds.Items())
        aShared.AddItem(aSub);
    }
    return aShared.Content();
  }
  return anIter.Content();
}

void IFSelect_WorkSession::ListEntities(const Interface_EntityIterator& theIter, const Standard_Integer)
{
  for (const Handle(Standard_Transient)& anEnt : theIter.Items())
  {
    const Standard_Integer aNum = StartingNumber(anEnt);
    myMessenger << "  " << aNum << "  ";
    if (!myModel.IsNull())
    {
      const Handle(TCollection_HAsciiString) aLabel = myModel->StringLabel(anEnt);
      if (!aLabel.IsNull())
        myMessenger << aLabel;
      myMessenger << "  " << myModel->TypeName(anEnt);
    }
    myMessenger << Message_EndLine;
  }
}

// --- Items

Standard_Integer IFSelect_WorkSession::find(const Handle(Standard_Transient)& theItem) const
{
  // The maps hold bare addresses, which stay valid because the entry in myItems keeps a handle on
  // the item for as long as its address is registered. 0 can mean "not held" because identifiers
  // start at 1.
  const auto anIt = theItem.IsNull() ? myIdents.end() : myIdents.find(theItem.get());
  return anIt == myIdents.end() ? 0 : anIt->second;
}

// A session whose messenger was set to null drops the message; the caller still gets its 0.
void IFSelect_WorkSession::refuse(const TCollection_AsciiString& theMessage) const
{
  if (!myMessenger.IsNull())
    myMessenger->Send(theMessage, Message_Warning, Standard_True);
}

Standard_Integer IFSelect_WorkSession::AddItem(const Handle(Standard_Transient)& theItem,
                                               const Standard_Boolean            theActive)
{
  if (theItem.IsNull())
    return 0;
  // Adding an item again changes nothing, and theActive is then ignored: use SetActive to change
  // the flag of an item already held.
  const Standard_Integer aKnown = find(theItem);
  if (aKnown > 0)
    return aKnown;
  myItems.push_back(Entry{theItem, std::string(), theActive});
  // Taken after the push, so the size is the new identifier. Removed entries still count: after
  // adding three items and removing the second, the next one gets 4.
  const Standard_Integer anIdent = static_cast<Standard_Integer>(myItems.size());
  myIdents.emplace(theItem.get(), anIdent);
  return anIdent;
}

Standard_Integer IFSelect_WorkSession::AddNamedItem(const Standard_CString            theName,
                                                    const Handle(Standard_Transient)& theItem,
                                                    const Standard_Boolean            theActive)
{
  if (theItem.IsNull())
    return 0;
  if (theName == nullptr || theName[0] == '\0')
    return AddItem(theItem, theActive);
  const std::string aName(theName);
  const auto        aUsed  = myNames.find(aName);
  const Standard_Integer aKnown = find(theItem);
  if (aUsed != myNames.end())
  {
    // Identifiers in myNames are at least 1, so an item not yet held (aKnown 0) never matches here
    // and is refused. If "a" belongs to item 3, only item 3 can be given "a" again, and the answer
    // is 3.
    if (aUsed->second == aKnown)
      return aKnown;
    refuse(TCollection_AsciiString("Name already used : ") + theName);
    return 0;
  }
  if (aKnown > 0)
  {
    // The item is held and the name is free. Only an unnamed item can take it, so an item has at
    // most one name and RemoveItem has a single name to erase.
    Entry& anItem = myItems[aKnown - 1];
    if (!anItem.myName.empty())
    {
      refuse(TCollection_AsciiString("Item already named ") + anItem.myName.c_str() + " : " + theName);
      return 0;
    }
    anItem.myName = aName;
    myNames.emplace(aName, aKnown);
    return aKnown;
  }
  // The item is known to be new at this point, so AddItem appends an entry and the name can be set
  // on it directly. The name goes both in the entry and in myNames.
  const Standard_Integer anIdent = AddItem(theItem, theActive);
  myItems[anIdent - 1].myName    = aName;
  myNames.emplace(aName, anIdent);
  return anIdent;
}

Standard_Integer IFSelect_WorkSession::ReplaceNamedItem(const Standard_CString            theName,
                                                        const Handle(Standard_Transient)& theItem,
                                                        const Standard_Boolean            theActive)
{
  const Standard_Integer anIdent = NameIdent(theName);
  // Handing over to AddNamedItem also covers refusals: if the name belongs to item 5 and theItem
  // is already held as item 2, the call is refused with a message and answers 0, and both stay as
  // they were.
  if (anIdent == 0 || theItem.IsNull() || find(theItem) > 0)
    return AddNamedItem(theName, theItem, theActive);
  Entry& anEntry = myItems[anIdent - 1];
  // The former address must be erased before the handle is overwritten: afterwards the key is
  // lost, and the item may be destroyed if this was its last handle. myNames needs no change,
  // since the name still leads to the same identifier.
  myIdents.erase(anEntry.myItem.get());
  anEntry.myItem   = theItem;
  anEntry.myActive = theActive;
  myIdents.emplace(theItem.get(), anIdent);
  return anIdent;
}

Handle(Standard_Transient) IFSelect_WorkSession::NamedItem(const Standard_CString theName) const
{
  return Item(NameIdent(theName));
}

Handle(Standard_Transient) IFSelect_WorkSession::Item(const Standard_Integer theIdent) const
{
  // Identifier 0, which NameIdent gives for an unknown name, ends here as null, so NamedItem needs
  // no test of its own. The identifier of a removed item is in range but its entry is null, so the
  // answer is null too.
  if (theIdent < 1 || theIdent > static_cast<Standard_Integer>(myItems.size()))
    return nullptr;
  return myItems[theIdent - 1].myItem;
}

Standard_Integer IFSelect_WorkSession::ItemIdent(const Handle(Standard_Transient)& theItem) const
{
  return find(theItem);
}

Standard_Integer IFSelect_WorkSession::NameIdent(const Standard_CString theName) const
{
  if (theName == nullptr)
    return 0;
  const auto anIt = myNames.find(theName);
  return anIt == myNames.end() ? 0 : anIt->second;
}

Standard_Boolean IFSelect_WorkSession::HasName(const Handle(Standard_Transient)& theItem) const
{
  const Standard_Integer anIdent = find(theItem);
  return anIdent > 0 && !myItems[anIdent - 1].myName.empty();
}

// The caller gets a new string, so editing it does not rename the item.
Handle(TCollection_HAsciiString) IFSelect_WorkSession::Name(const Handle(Standard_Transient)& theItem) const
{
  if (!HasName(theItem))
    return nullptr;
  return new TCollection_HAsciiString(myItems[find(theItem) - 1].myName.c_str());
}

Standard_Integer IFSelect_WorkSession::NbItems() const
{
  // Counts the items still held, not the entries of myItems. After adding three items and removing
  // the second this is 2, yet identifier 3 remains valid: do not use it as the upper bound of a
  // loop over identifiers.
  return static_cast<Standard_Integer>(myIdents.size());
}

Standard_Boolean IFSelect_WorkSession::RemoveNamedItem(const Standard_CString theName)
{
  return RemoveItem(NamedItem(theName));
}

Standard_Boolean IFSelect_WorkSession::RemoveItem(const Handle(Standard_Transient)& theItem)
{
  const Standard_Integer anIdent = find(theItem);
  if (anIdent == 0)
    return Standard_False;
  // The entry is emptied rather than erased from the vector, because erasing it would shift the
  // following items and break the identifiers stored in both maps. The name is removed first,
  // while the entry still holds it, and can then be used again.
  Entry& anItem = myItems[anIdent - 1];
  if (!anItem.myName.empty())
    myNames.erase(anItem.myName);
  myIdents.erase(theItem.get());
  anItem = Entry{nullptr, std::string(), Standard_False};
  return Standard_True;
}

Standard_Boolean IFSelect_WorkSession::IsActive(const Handle(Standard_Transient)& theItem) const
{
  const Standard_Integer anIdent = find(theItem);
  // An item that is not held answers false, the same as an inactive one; use ItemIdent to tell
  // them apart.
  return anIdent > 0 && myItems[anIdent - 1].myActive;
}

Standard_Boolean IFSelect_WorkSession::SetActive(const Handle(Standard_Transient)& theItem,
                                                 const Standard_Boolean            theMode)
{
  const Standard_Integer anIdent = find(theItem);
  if (anIdent == 0)
    return Standard_False;
  myItems[anIdent - 1].myActive = theMode;
  return Standard_True;
}

Handle(TColStd_HSequenceOfInteger) IFSelect_WorkSession::ItemIdents(const Handle(Standard_Type)& theType) const
{
  Handle(TColStd_HSequenceOfInteger) aList = new TColStd_HSequenceOfInteger();
  for (std::size_t i = 0; i < myItems.size(); ++i)
  {
    const Handle(Standard_Transient)& anItem = myItems[i].myItem;
    // Null entries left by removals are skipped but still counted by i, so the identifiers given
    // may have gaps, such as 1, 3, 4.
    if (!anItem.IsNull() && (theType.IsNull() || anItem->IsKind(theType)))
      aList->Append(static_cast<Standard_Integer>(i) + 1);
  }
  return aList;
}

Handle(TColStd_HSequenceOfHAsciiString) IFSelect_WorkSession::ItemNames(const Handle(Standard_Type)& theType) const
{
  Handle(TColStd_HSequenceOfHAsciiString) aList = new TColStd_HSequenceOfHAsciiString();
  for (const Entry& anItem : myItems)
    if (!anItem.myItem.IsNull() && !anItem.myName.empty()
        && (theType.IsNull() || anItem.myItem->IsKind(theType)))
      aList->Append(new TCollection_HAsciiString(anItem.myName.c_str()));
  return aList;
}

namespace
{
// Tries each known kind in turn and answers with the first that matches. An item of another kind
// gives an empty text, so ListItems still prints its line. A new kind of item with a label needs
// its own case here.
TCollection_AsciiString itemLabel(const Handle(Standard_Transient)& theItem)
{
  if (const Handle(IFSelect_Selection) aSel = Handle(IFSelect_Selection)::DownCast(theItem))
    return aSel->Label();
  if (const Handle(IFSelect_GeneralModifier) aModif = Handle(IFSelect_GeneralModifier)::DownCast(theItem))
    return aModif->Label();
  if (const Handle(IFSelect_Dispatch) aDisp = Handle(IFSelect_Dispatch)::DownCast(theItem))
    return aDisp->Label();
  if (const Handle(IFSelect_Editor) anEditor = Handle(IFSelect_Editor)::DownCast(theItem))
    return anEditor->Label();
  if (const Handle(IFSelect_Signature) aSign = Handle(IFSelect_Signature)::DownCast(theItem))
    return TCollection_AsciiString(aSign->Name());
  if (const Handle(TCollection_HAsciiString) aText = Handle(TCollection_HAsciiString)::DownCast(theItem))
    return aText->String();
  return TCollection_AsciiString();
}
} // namespace

void IFSelect_WorkSession::ListItems(const Handle(Standard_Type)& theType)
{
  for (std::size_t i = 0; i < myItems.size(); ++i)
  {
    const Entry& anItem = myItems[i];
    if (anItem.myItem.IsNull() || (!theType.IsNull() && !anItem.myItem->IsKind(theType)))
      continue;
    myMessenger << "#" << static_cast<Standard_Integer>(i + 1) << "  " << anItem.myName.c_str() << "  : "
                << anItem.myItem->DynamicType()->Name() << "  " << itemLabel(anItem.myItem) << Message_EndLine;
  }
}

// --- Modifiers

std::vector<Handle(IFSelect_GeneralModifier)> IFSelect_WorkSession::Modifiers(const Standard_Boolean theModel,
                                                                               const Standard_Boolean theActiveOnly) const
{
  std::vector<Handle(IFSelect_GeneralModifier)> aList;
  for (const Entry& anItem : myItems)
  {
    const Handle(IFSelect_GeneralModifier) aModif = Handle(IFSelect_GeneralModifier)::DownCast(anItem.myItem);
    if (aModif.IsNull() || (theActiveOnly && !anItem.myActive))
      continue;
    // Each general modifier falls on one side: those of kind IFSelect_Modifier edit the model, all
    // the others count as file modifiers. Entries that are not modifiers, and removed ones, were
    // dropped by the null test above.
    if (aModif->IsKind(STANDARD_TYPE(IFSelect_Modifier)) == theModel)
      aList.push_back(aModif);
  }
  return aList;
}

// Common step of ModifiedCopy, SendAll and SendSplit. Null means that there is no model, no
// library or that CopyModel failed; a null theDisp means that no modifier is filtered out. theTC
// is replaced in each call that gets past the first test, even if the copy then fails.
Handle(Interface_InterfaceModel) IFSelect_WorkSession::modifiedCopy(const Interface_EntityIterator&      theList,
                                                                    const Handle(IFSelect_Dispatch)&     theDisp,
                                                                    std::unique_ptr<Interface_CopyTool>& theTC,
                                                                    Interface_CheckIterator&             theChecks,
                                                                    const Standard_CString               theFileName)
{
  if (myModel.IsNull() || myLibrary.IsNull())
    return nullptr;
  const Interface_Graph& aGraph = Graph();
  theTC.reset(myProtocol.IsNull() ? new Interface_CopyTool(myModel) : new Interface_CopyTool(myModel, myProtocol));
  Handle(Interface_InterfaceModel) aCopy;
  if (!myLibrary->CopyModel(myModel, aCopy, theList, *theTC) || aCopy.IsNull())
    return nullptr;
  // Each modifier works on the same copy, so a later one sees the changes of those before it and
  // the order of addition matters.
  for (const Handle(IFSelect_GeneralModifier)& aGeneral : Modifiers(Standard_True, Standard_True))
  {
    if (!theDisp.IsNull() && !aGeneral->Applies(theDisp))
      continue;
    // Cannot be null: Modifiers was asked for model modifiers only, and it selects them by this
    // same kind.
    const Handle(IFSelect_Modifier) aModif = Handle(IFSelect_Modifier)::DownCast(aGeneral);
    // Each modifier gets a fresh context, so neither the selection nor the checks of one carry
    // over to the next. Selections are evaluated on the original graph, not on the edited copy.
    IFSelect_ContextModif           aCtx(aGraph, *theTC, theFileName);
    if (aModif->HasSelection())
      aCtx.Select(aModif->Selection()->UniqueResult(aGraph));
    aModif->Perform(aCtx, aCopy, myProtocol, *theTC);
    theChecks.Merge(aCtx.CheckList());
  }
  return aCopy;
}

Handle(Interface_InterfaceModel) IFSelect_WorkSession::ModifiedCopy(std::unique_ptr<Interface_CopyTool>& theTC,
                                                                    Interface_CheckIterator&             theChecks)
{
  if (myModel.IsNull())
    return nullptr;
  // With no dispatch given, Applies is not asked, so modifiers tied to a dispatch take part as
  // well.
  return modifiedCopy(myModel->Entities(), Handle(IFSelect_Dispatch)(), theTC, theChecks);
}

IFSelect_ReturnStatus IFSelect_WorkSession::SendAll(const Standard_CString theFileName)
{
  // Cleared before anything can fail, so LastSendChecks never shows the checks of an earlier
  // sending. The list of SentFiles is left alone, as it belongs to SendSplit.
  mySendChecks = Interface_CheckIterator();
  std::unique_ptr<Interface_CopyTool> aTC;
  Interface_CheckIterator             aModifChecks;
  const Handle(Interface_InterfaceModel) aCopy =
    myModel.IsNull() ? Handle(Interface_InterfaceModel)()
                     : modifiedCopy(myModel->Entities(), Handle(IFSelect_Dispatch)(), aTC, aModifChecks, theFileName);
  // A copy that is not null also proves that a library is set, since modifiedCopy tests it;
  // WriteFile below relies on that.
  if (aCopy.IsNull())
    return IFSelect_RetError;
  IFSelect_ContextWrite  aCtx(aCopy, myProtocol, Modifiers(Standard_False, Standard_True), theFileName);
  const Standard_Boolean aDone = myLibrary->WriteFile(aCtx);
  mySendChecks.SetModel(myModel);
  mySendChecks.Merge(aModifChecks);
  mySendChecks.Merge(aCtx.CheckList());
  return aDone ? IFSelect_RetDone : IFSelect_RetFail;
}

// Expects a model, a library and a dispatch that is not null, as SendSplit ensures. Checks are
// added to mySendChecks, not put in place of the earlier ones, so they build up over all the files
// of one share-out.
Standard_Boolean IFSelect_WorkSession::sendList(const Interface_EntityIterator&  theList,
                                                const Handle(IFSelect_Dispatch)& theDisp,
                                                const Standard_CString           theFileName)
{
  // The packet with everything it shares, in the order of the model.
  IFGraph_AllShared aShared(Graph());
  aShared.GetFromIter(theList);
  // Sorting the numbers restores the model's order, which CopyModel then follows. A packet holding
  // entity 5, which shares 2 and 9, is copied as 2, 5, 9.
  std::vector<Standard_Integer> aNums = aShared.Numbers();
  std::sort(aNums.begin(), aNums.end());
  Interface_EntityIterator aClosure;
  for (const Standard_Integer aNum : aNums)
    aClosure.AddItem(Graph().Entity(aNum));

  std::unique_ptr<Interface_CopyTool>    aTC;
  Interface_CheckIterator                aModifChecks;
  const Handle(Interface_InterfaceModel) aCopy = modifiedCopy(aClosure, theDisp, aTC, aModifChecks, theFileName);
  // Merged before the test for a failed copy, so whatever was gathered is kept in both cases.
  mySendChecks.Merge(aModifChecks);
  if (aCopy.IsNull())
    return Standard_False;
  std::vector<Handle(IFSelect_GeneralModifier)> aFileModifs;
  for (const Handle(IFSelect_GeneralModifier)& aModif : Modifiers(Standard_False, Standard_True))
    if (aModif->Applies(theDisp))
      aFileModifs.push_back(aModif);
  IFSelect_ContextWrite  aCtx(aCopy, myProtocol, aFileModifs, theFileName);
  const Standard_Boolean aDone = myLibrary->WriteFile(aCtx);
  mySendChecks.Merge(aCtx.CheckList());
  return aDone;
}

IFSelect_ReturnStatus IFSelect_WorkSession::SendSplit(const Standard_CString thePrefix,
                                                      const Standard_CString theExtension)
{
  mySendChecks = Interface_CheckIterator();
  mySentFiles.clear();
  if (myModel.IsNull() || myLibrary.IsNull())
    return IFSelect_RetError;
  mySendChecks.SetModel(myModel);
  // The dispatches are gathered first, which allows the void answer before the graph is computed.
  // The handles in this list also keep them alive during the loop.
  std::vector<Handle(IFSelect_Dispatch)> aDispatches;
  for (const Entry& anEntry : myItems)
    if (anEntry.myActive)
      if (const Handle(IFSelect_Dispatch) aDisp = Handle(IFSelect_Dispatch)::DownCast(anEntry.myItem))
        aDispatches.push_back(aDisp);
  if (aDispatches.empty())
    return IFSelect_RetVoid;

  const Interface_Graph& aGraph   = Graph();
  Standard_Integer       aNumFile = 0;
  Standard_Boolean       anAll    = Standard_True;
  for (const Handle(IFSelect_Dispatch)& aDisp : aDispatches)
  {
    IFGraph_SubPartsIterator aParts(aGraph);
    aDisp->Packets(aGraph, aParts);
    std::vector<Interface_EntityIterator> aPackets;
    for (Standard_Integer i = 1; i <= aParts.NbParts(); ++i)
      aPackets.push_back(aParts.Entities(i));
    if (aDisp->CanHaveRemainder())
      aPackets.push_back(aDisp->Remainder(aGraph));
    for (const Interface_EntityIterator& aPacket : aPackets)
    {
      // Empty packets, an empty remainder among them, are skipped before the counter moves, so
      // they leave no gap in the file numbers.
      if (aPacket.NbEntities() == 0)
        continue;
      // The number is used up even if the writing fails. With prefix "part", extension ".stp" and
      // a second packet out of three that fails, SentFiles lists part1.stp and part3.stp and the
      // status is fail.
      const TCollection_AsciiString aName = TCollection_AsciiString(thePrefix == nullptr ? "" : thePrefix)
                                          + TCollection_AsciiString(++aNumFile) + (theExtension == nullptr ? "" : theExtension);
      if (sendList(aPacket, aDisp, aName.ToCString()))
        mySentFiles.push_back(aName);
      else
        anAll = Standard_False;
    }
  }
  return anAll ? IFSelect_RetDone : IFSelect_RetFail;
}

Handle(TColStd_HSequenceOfHAsciiString) IFSelect_WorkSession::SentFiles() const
{
  Handle(TColStd_HSequenceOfHAsciiString) aList = new TColStd_HSequenceOfHAsciiString();
  for (const TCollection_AsciiString& aName : mySentFiles)
    aList->Append(new TCollection_HAsciiString(aName));
  return aList;
}

IFSelect_ReturnStatus IFSelect_WorkSession::RunTransformer(const Handle(IFSelect_Transformer)& theTransformer)
{
  myRunChecks  = Interface_CheckIterator();
  myRunUpdated = 0;
  if (myModel.IsNull() || theTransformer.IsNull())
    return IFSelect_RetVoid;
  // SetModel below replaces myModel, so this handle keeps the former model available for the
  // checks and for the questions to Updated.
  const Handle(Interface_InterfaceModel) aFormer = myModel;
  Handle(Interface_InterfaceModel)       aNew;
  const Standard_Boolean aDone = theTransformer->Perform(Graph(), myProtocol, myRunChecks, aNew);
  myRunChecks.SetModel(aFormer);
  if (!aDone)
    return IFSelect_RetFail;
  for (Standard_Integer i = 1; i <= aFormer->NbEntities(); ++i)
  {
    Handle(Standard_Transient) aResult;
    // Counted whether or not a new model was given; an answer of true with a null result is not
    // counted.
    if (theTransformer->Updated(aFormer->Value(i), aResult) && !aResult.IsNull())
      ++myRunUpdated;
  }
  if (aNew.IsNull())
  {
    // Perform changed the model without going through SetModel, so the cached graph would still
    // describe the former state. A plain ComputeGraph() would keep it, hence the enforced call.
    ComputeGraph(Standard_True);
    return IFSelect_RetDone;
  }
  Handle(Interface_Protocol) aProtocol;
  // Set before SetModel, which takes the protocol of the new model only when the session has none,
  // and which then drops the graph. The next graph is therefore built on both the new model and
  // this protocol.
  if (theTransformer->ChangeProtocol(aProtocol) && !aProtocol.IsNull())
    myProtocol = aProtocol;
  SetModel(aNew);
  return IFSelect_RetDone;
}

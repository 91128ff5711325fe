/*
 * Copies entities from one model and remembers each original with its result. Transferred is the
 * entry for references: it searches the record, then calls Copy, whose module call can come back
 * to Transferred for the next reference. myPairs keeps the results in order and myIndex finds a
 * pair by the original's address; the two must change together. FillModel drives the whole
 * sequence: copy, renew the implied references, then fill the target.
 */
#include <Interface_CopyTool.hxx>

#include <Interface_GeneralModule.hxx>
#include <Interface_InterfaceError.hxx>
#include <Interface_ReportEntity.hxx>

#include <utility>

#include <unordered_set>

Interface_CopyTool::Interface_CopyTool(const Handle(Interface_InterfaceModel)& theModel,
                                       const Interface_GeneralLib&             theLib)
    : myModel(theModel),
      myLib(theLib)
{
}

Interface_CopyTool::Interface_CopyTool(const Handle(Interface_InterfaceModel)& theModel,
                                       const Handle(Interface_Protocol)&       theProtocol)
    : myModel(theModel),
      myLib(theProtocol)
{
}

Interface_CopyTool::Interface_CopyTool(const Handle(Interface_InterfaceModel)& theModel)
    : myModel(theModel),
      myLib(theModel.IsNull() ? Handle(Interface_Protocol)() : theModel->Protocol())
{
}

Interface_CopyTool::~Interface_CopyTool() {}

void Interface_CopyTool::Clear()
{
  // Both go together, since myIndex holds positions in myPairs.
  myPairs.clear();
  myIndex.clear();
}

Standard_Boolean Interface_CopyTool::Copy(const Handle(Standard_Transient)& theEntFrom,
                                          Handle(Standard_Transient)&       theEntTo,
                                          const Standard_Boolean            theMapped)
{
  theEntTo.Nullify();
  if (theEntFrom.IsNull())
    return Standard_False;
  Handle(Interface_GeneralModule) aModule;
  Standard_Integer                aCase = 0;
  if (!myLib.Select(theEntFrom, aModule, aCase) || !aModule->CanCopy(aCase, theEntFrom))
    return Standard_False;
  if (aModule->NewCopiedCase(aCase, theEntFrom, theEntTo, *this) && !theEntTo.IsNull())
  {
    // Copying the references may already have recorded this entity. The first pair then stays: a
    // second one would sit in myPairs with no index leading to it.
    if (theMapped && myIndex.count(theEntFrom.get()) == 0)
    {
      myIndex.emplace(theEntFrom.get(), myPairs.size());
      myPairs.push_back({theEntFrom, theEntTo, Standard_True});
    }
    return Standard_True;
  }
  // NewCopiedCase may have left something in theEntTo before declining, so the second way starts
  // from a null handle.
  theEntTo.Nullify();
  if (!aModule->NewVoid(aCase, theEntTo) || theEntTo.IsNull())
  {
    theEntTo.Nullify();
    return Standard_False;
  }
  if (theMapped && myIndex.count(theEntFrom.get()) == 0)
  {
    // The size before push_back is the position the new pair will take. The pair holds a handle to
    // the original, so the address used as key stays valid as long as the record does.
    myIndex.emplace(theEntFrom.get(), myPairs.size());
    myPairs.push_back({theEntFrom, theEntTo, Standard_True});
  }
  aModule->CopyCase(aCase, theEntFrom, theEntTo, *this);
  return Standard_True;
}

Handle(Standard_Transient) Interface_CopyTool::Transferred(const Handle(Standard_Transient)& theEnt)
{
  Handle(Standard_Transient) aResult;
  if (theEnt.IsNull() || Search(theEnt, aResult))
    return aResult;
  // Counts the nesting since references were last copied first. From a count of 0, calls entering
  // at depths 0 to 255 copy directly, and the one entering at 256 first has its references copied.
  if (myDepth - myDeepFrom >= THE_DEEP_CHAIN)
  {
    copyReferencesFirst(theEnt);
    // Through a cycle the entity may be among its own references.
    if (Search(theEnt, aResult))
      return aResult;
  }
  // The destructor lowers the depth on every way out, including the raise below and exceptions
  // thrown by a module; otherwise later calls would seem deeper than they are.
  struct Nesting
  {
    Standard_Integer& myDepth;
    ~Nesting() { --myDepth; }
  };
  ++myDepth;
  const Nesting aNesting{myDepth};
  // Copy is virtual, so an override also serves the references.
  if (!Copy(theEnt, aResult, Standard_True))
    Interface_InterfaceError::Raise("Interface_CopyTool : Transferred, entity cannot be copied");
  return aResult;
}

// Walks the references depth first with a stack on the heap and copies an entity once its own
// references are done. If E refers to A and B, and A to C, the copies are made in the order C, A,
// B; E itself is left to Transferred.
void Interface_CopyTool::copyReferencesFirst(const Handle(Standard_Transient)& theEnt)
{
  // The copies made below start a new count of nesting.
  struct DeepFrom
  {
    Standard_Integer& myFrom;
    Standard_Integer  mySaved;
    ~DeepFrom() { myFrom = mySaved; }
  };
  // Saves the former value, then restores it on return or exception, so the caller's count goes on
  // as before. With myDeepFrom equal to myDepth the difference is 0, and the copies below have the
  // full THE_DEEP_CHAIN available again.
  const DeepFrom aDeepFrom{myDeepFrom, myDeepFrom};
  myDeepFrom = myDepth;

  const auto aModuleOf = [this](const Handle(Standard_Transient)& theItem, Handle(Interface_GeneralModule)& theModule,
                                Standard_Integer& theCase) {
    return myLib.Select(theItem, theModule, theCase);
  };
  struct Frame
  {
    Handle(Standard_Transient)              myEnt;
    std::vector<Handle(Standard_Transient)> myRefs;
    std::size_t                             myNext;
  };
  std::vector<Frame>                            aStack;
  // Entities pushed once are not pushed again, which ends the walk on cycles and on references
  // shared by several entities.
  std::unordered_set<const Standard_Transient*> aMet;
  const auto aPush = [&](const Handle(Standard_Transient)& theItem) {
    Interface_EntityIterator        aRefs;
    Handle(Interface_GeneralModule) aModule;
    Standard_Integer                aCase = 0;
    if (aModuleOf(theItem, aModule, aCase))
      aModule->FillShared(myModel, aCase, theItem, aRefs);
    aMet.insert(theItem.get());
    aStack.push_back({theItem, aRefs.Items(), 0});
  };
  aPush(theEnt);
  while (!aStack.empty())
  {
    Frame& aTop = aStack.back();
    if (aTop.myNext < aTop.myRefs.size())
    {
      // The handle is copied out of the frame because aPush may move the stack's storage, after
      // which aTop is no longer valid; the loop takes a new aTop on each turn.
      const Handle(Standard_Transient) aRef = aTop.myRefs[aTop.myNext++];
      Handle(Standard_Transient)       aCopy;
      if (!aRef.IsNull() && aMet.count(aRef.get()) == 0 && !Search(aRef, aCopy))
        aPush(aRef);
      continue;
    }
    const Handle(Standard_Transient) anEnt = aTop.myEnt;
    aStack.pop_back();
    // Its references have their copies (but those met again through a
    // cycle): its own copy goes no deeper.  What no module can copy is left
    // to the copy that needs it.
    Handle(Interface_GeneralModule) aModule;
    Standard_Integer                aCase = 0;
    // theEnt is skipped here since its caller copies it. CanCopy is asked first because
    // Transferred would raise for an entity that cannot be copied, even where nothing goes on to
    // need that copy.
    if (anEnt != theEnt && aModuleOf(anEnt, aModule, aCase) && aModule->CanCopy(aCase, anEnt))
      Transferred(anEnt);
  }
}

void Interface_CopyTool::Bind(const Handle(Standard_Transient)& theEnt, const Handle(Standard_Transient)& theRes)
{
  if (theEnt.IsNull())
    return;
  // Binding the same result again is accepted and changes nothing. A copy made by this tool counts
  // as bound too, so giving it another result raises.
  const auto aFound = myIndex.find(theEnt.get());
  if (aFound != myIndex.end())
  {
    if (myPairs[aFound->second].myTo != theRes)
      Interface_InterfaceError::Raise("Interface_CopyTool : Bind, entity already bound");
    return;
  }
  myIndex.emplace(theEnt.get(), myPairs.size());
  myPairs.push_back({theEnt, theRes, Standard_False});
}

// theRes is left as it was when nothing is found. True can come with a null result, if Bind
// recorded one.
Standard_Boolean Interface_CopyTool::Search(const Handle(Standard_Transient)& theEnt,
                                            Handle(Standard_Transient)&       theRes) const
{
  if (theEnt.IsNull())
    return Standard_False;
  const auto aFound = myIndex.find(theEnt.get());
  if (aFound == myIndex.end())
    return Standard_False;
  theRes = myPairs[aFound->second].myTo;
  return Standard_True;
}

void Interface_CopyTool::RenewImpliedRefs()
{
  // Renewal may copy more entities: the list is read by index as it grows.
  for (std::size_t i = 0; i < myPairs.size(); ++i)
  {
    // Results given to Bind are not touched, as this tool did not fill them.
    if (!myPairs[i].myCopied)
      continue;
    // The handles are copied because the renewal may add pairs and move the storage of myPairs.
    const Handle(Standard_Transient) aFrom   = myPairs[i].myFrom;
    const Handle(Standard_Transient) aTo     = myPairs[i].myTo;
    Handle(Interface_GeneralModule)  aModule;
    Standard_Integer                 aCase = 0;
    if (myLib.Select(aFrom, aModule, aCase))
      aModule->RenewImpliedCase(aCase, aFrom, aTo, *this);
  }
}

void Interface_CopyTool::FillModel(const Handle(Interface_InterfaceModel)& theTarget)
{
  if (theTarget.IsNull() || myModel.IsNull())
    return;
  theTarget->GetFromAnother(myModel);
  // A protocol the target already has is kept.
  if (theTarget->Protocol().IsNull())
    theTarget->SetProtocol(myModel->Protocol());
  const Standard_Integer aNb = myModel->NbEntities();
  std::vector<Handle(Standard_Transient)> aCopies;
  aCopies.reserve(static_cast<std::size_t>(aNb));
  // All copies are made before any is added: an entity that cannot be copied raises here, with
  // none of the copies in the target yet. Entity numbers start at 1, so entity i has its copy at
  // index i - 1.
  for (Standard_Integer i = 1; i <= aNb; ++i)
    aCopies.push_back(Transferred(myModel->Value(i)));
  // The content that stands for an entity read with errors goes with the
  // entity's copy, as a copy of its own, with the check of the reading.
  std::vector<std::pair<std::size_t, Handle(Interface_ReportEntity)>> aReports;
  for (Standard_Integer i = 1; i <= aNb; ++i)
  {
    if (!myModel->IsRedefinedContent(i))
      continue;
    const Handle(Interface_ReportEntity) aReport = myModel->ReportEntity(i);
    Handle(Standard_Transient)           aContent;
    // Content that cannot be copied is passed over: the entity's copy is still added, without a
    // new report.
    if (!Copy(aReport->Content(), aContent, Standard_False))
      continue;
    const Handle(Standard_Transient)& aCopy  = aCopies[static_cast<std::size_t>(i - 1)];
    Handle(Interface_Check)           aCheck = new Interface_Check(aCopy);
    aCheck->GetMessages(aReport->Check());
    Handle(Interface_ReportEntity) aNew = new Interface_ReportEntity(aCheck, aCopy);
    aNew->SetContent(aContent);
    aReports.emplace_back(static_cast<std::size_t>(i - 1), aNew);
  }
  // Runs after the contents are copied, so that entities recorded while copying them are renewed
  // too.
  RenewImpliedRefs();
  theTarget->Reservate(aNb);
  for (const Handle(Standard_Transient)& aCopy : aCopies)
    theTarget->AddEntity(aCopy);
  // SetReportEntity needs the number of the copy in the target, which exists only once the copies
  // have been added.
  for (const auto& aReport : aReports)
    theTarget->SetReportEntity(theTarget->Number(aCopies[aReport.first]), aReport.second);
}

Interface_EntityIterator Interface_CopyTool::CompleteResult() const
{
  Interface_EntityIterator anIter;
  // AddItem drops null results, so the list can be shorter than NbCopied.
  for (const Pair& aPair : myPairs)
    anIter.AddItem(aPair.myTo);
  return anIter;
}

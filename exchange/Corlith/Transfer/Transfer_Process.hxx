// The common body of the two transfer processes (read side keyed by
// transients, write side keyed by finders): the map of starts to binders and
// checks (Transfer_ProcessCore), the actor, the messenger and progress, the
// trace level and the error-handle and root-management flags.
//
// Transfer(start) asks the actor: when it recognises the start, its result
// is bound to the start and returned; with root management on, a start
// transferred from outside (not from inside another transfer) becomes a root.  With the error handle on, a Standard_Failure raised by
// the actor is caught and recorded as a fail on the start; with it off, the
// failure goes on to the caller.  Running out of memory (std::bad_alloc,
// Standard_OutOfMemory) is, with the error handle on, the fail "Out of
// memory: N bytes asked" on the start being transferred (N the size the
// kernel's allocator refused, left out when not known); the transfer of
// the other starts goes on.  When not even that fail can be had, a start
// given room ahead (ReserveFail, while memory was at hand) gets the fail
// "Out of memory" in it.  A start already bound is not transferred again:
// its binder is given back.
#ifndef Transfer_Process_HeaderFile
#define Transfer_Process_HeaderFile

#include <MMgt_TShared.hxx>
#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <Message_Msg.hxx>
#include <Message_ProgressIndicator.hxx>
#include <Standard_AllocationFailure.hxx>
#include <Standard_OutOfMemory.hxx>
#include <Transfer_GenResultIterator.hxx>
#include <Transfer_ProcessCore.hxx>

template <class TheStart, class TheKeyTraits, class TheActor>
class Transfer_Process : public MMgt_TShared
{
public:
  explicit Transfer_Process(const Standard_Integer /*theNb*/ = 10000)
      : myMessenger(Message::DefaultMessenger())
  {
  }

  void Bind(const TheStart& theStart, const Handle(Transfer_Binder)& theBinder) { myCore.Bind(theStart, theBinder); }
  Handle(Transfer_Binder) Find(const TheStart& theStart) const { return myCore.Find(theStart); }
  Standard_Boolean        IsBound(const TheStart& theStart) const { return myCore.IsBound(theStart); }
  Standard_Integer        NbMapped() const noexcept { return myCore.NbMapped(); }
  const TheStart&         Mapped(const Standard_Integer theNum) const { return myCore.Mapped(theNum); }
  const Handle(Transfer_Binder)& MapItem(const Standard_Integer theNum) const { return myCore.MapItem(theNum); }
  Standard_Integer        MapIndex(const TheStart& theStart) const { return myCore.MapIndex(theStart); }

  // The check of theStart (null when the start was never mapped).
  Handle(Interface_Check) Check(const TheStart& theStart) const { return myCore.Check(theStart); }

  void SendFail(const TheStart& theStart, const Message_Msg& theMsg) { addTo(theStart)->SendFail(theMsg); }
  void SendWarning(const TheStart& theStart, const Message_Msg& theMsg) { addTo(theStart)->SendWarning(theMsg); }
  void SendMsg(const TheStart& theStart, const Message_Msg& theMsg) { addTo(theStart)->SendMsg(theMsg); }
  void AddFail(const TheStart& theStart, const Standard_CString theText, const Standard_CString theOrig = "")
  {
    addTo(theStart)->AddFail(theText, theOrig);
  }
  // Maps theStart with its check and room in that check for one fail, with
  // the text "Out of memory" made once for the process (see the head of
  // this file).  Running out of memory here raises.
  void ReserveFail(const TheStart& theStart)
  {
    if (myOutOfMemory.IsNull())
      myOutOfMemory = new TCollection_HAsciiString("Out of memory");
    const Handle(Interface_Check) aCheck = myCore.CCheck(theStart);
    if (!aCheck.IsNull())
      aCheck->ReserveFail();
  }
  // The fail of theStart for want of memory: "Out of memory: N bytes asked"
  // when there is memory for it, else "Out of memory" in the room
  // ReserveFail left; nothing when neither can be had.
  void AddOutOfMemoryFail(const TheStart& theStart) noexcept { addFailOf(theStart, nullptr); }
  void AddWarning(const TheStart& theStart, const Standard_CString theText, const Standard_CString theOrig = "")
  {
    addTo(theStart)->AddWarning(theText, theOrig);
  }

  void             SetRoot(const TheStart& theStart) { myCore.SetRoot(theStart); }
  Standard_Integer NbRoots() const noexcept { return myCore.NbRoots(); }
  const TheStart&  Root(const Standard_Integer theNum) const { return myCore.Root(theNum); }
  Handle(Transfer_Binder) RootItem(const Standard_Integer theNum) const { return myCore.RootItem(theNum); }
  Standard_Boolean IsRoot(const TheStart& theStart) const { return myCore.IsRoot(theStart); }

  // The results of the roots, in the order of the roots (roots without a
  // binder left out), with their starts when theWithStarts.
  Transfer_GenResultIterator<TheStart> RootResult(const Standard_Boolean theWithStarts = Standard_False) const
  {
    Transfer_GenResultIterator<TheStart> anIter(theWithStarts);
    for (Standard_Integer i = 1; i <= NbRoots(); ++i)
    {
      const Handle(Transfer_Binder) aBinder = RootItem(i);
      if (!aBinder.IsNull())
        anIter.Add(aBinder, Root(i));
    }
    return anIter;
  }

  void SetRootManagement(const Standard_Boolean theOn) noexcept { myRootManagement = theOn; }
  Standard_Boolean RootManagement() const noexcept { return myRootManagement; }
  void SetErrorHandle(const Standard_Boolean theOn) noexcept { myErrorHandle = theOn; }
  Standard_Boolean ErrorHandle() const noexcept { return myErrorHandle; }

  void SetActor(const Standard_Handle<TheActor>& theActor) { myActor = theActor; }
  const Standard_Handle<TheActor>& Actor() const noexcept { return myActor; }

  void SetMessenger(const Handle(Message_Messenger)& theMessenger) { myMessenger = theMessenger; }
  const Handle(Message_Messenger)& Messenger() const noexcept { return myMessenger; }
  void SetTraceLevel(const Standard_Integer theLevel) noexcept { myTraceLevel = theLevel; }
  Standard_Integer TraceLevel() const noexcept { return myTraceLevel; }
  void SetProgress(const Handle(Message_ProgressIndicator)& theProgress) { myProgress = theProgress; }
  const Handle(Message_ProgressIndicator)& GetProgress() const noexcept { return myProgress; }

  // Forgets every mapping, check and root; the actor and flags stay.
  void Clear() { myCore.Clear(); }

protected:
  // Runs theActor on theStart through theSelf (the derived process handle).
  template <class TheProcessHandle>
  Handle(Transfer_Binder) transferWith(const TheStart& theStart, const TheProcessHandle& theSelf)
  {
    Handle(Transfer_Binder) aBinder = Find(theStart);
    if (!aBinder.IsNull() || theStart.IsNull() || myActor.IsNull() || !myActor->Recognize(theStart))
      return aBinder;
    const Standard_Boolean isTop = (myLevel == 0);
    ++myLevel;
    if (myErrorHandle)
    {
      Standard_AllocationFailure::Clear();
      try
      {
        aBinder = myActor->Transfer(theStart, theSelf);
      }
      catch (const Standard_OutOfMemory&)
      {
        aBinder.Nullify();
        addFailOf(theStart, nullptr);
      }
      catch (const Standard_Failure& aFailure)
      {
        aBinder.Nullify();
        const Standard_CString aText = aFailure.GetMessageString();
        addFailOf(theStart, (aText != nullptr && aText[0] != '\0') ? aText : "Transfer: exception raised");
      }
      catch (const std::bad_alloc&)
      {
        aBinder.Nullify();
        addFailOf(theStart, nullptr);
      }
    }
    else
    {
      try
      {
        aBinder = myActor->Transfer(theStart, theSelf);
      }
      catch (...)
      {
        --myLevel;
        throw;
      }
    }
    --myLevel;
    if (!aBinder.IsNull())
      Bind(theStart, aBinder);
    if (myRootManagement && isTop)
      SetRoot(theStart);
    return aBinder;
  }

  Transfer_ProcessCore<TheStart, TheKeyTraits>& core() noexcept { return myCore; }
  const Transfer_ProcessCore<TheStart, TheKeyTraits>& core() const noexcept { return myCore; }

private:
  // Records the fail theText on theStart (a null text: the memory ran out),
  // when there is memory for it; else a fail for want of memory in the
  // room that ReserveFail left.
  void addFailOf(const TheStart& theStart, const Standard_CString theText) noexcept
  {
    char aText[96];
    if (theText == nullptr)
      Standard_AllocationFailure::Text(aText, sizeof(aText));
    try
    {
      AddFail(theStart, theText != nullptr ? theText : aText, theText != nullptr ? "" : "Out of memory");
      return;
    }
    catch (...)
    {
    }
    // The check of a mapped start is found without allocating.
    try
    {
      const Handle(Interface_Check) aCheck = myCore.Check(theStart);
      if (!aCheck.IsNull())
        aCheck->AddFailInRoom(myOutOfMemory);
    }
    catch (...)
    {
    }
  }

  Handle(Interface_Check) addTo(const TheStart& theStart)
  {
    Handle(Interface_Check) aCheck = myCore.CCheck(theStart);
    return aCheck.IsNull() ? Handle(Interface_Check)(new Interface_Check()) : aCheck;
  }

  Transfer_ProcessCore<TheStart, TheKeyTraits> myCore;
  // The text of the fails recorded in the room ReserveFail left.
  Handle(TCollection_HAsciiString) myOutOfMemory;
  Standard_Handle<TheActor>                             myActor;
  Handle(Message_Messenger)                    myMessenger;
  Handle(Message_ProgressIndicator)            myProgress;
  Standard_Integer                             myTraceLevel = 0;
  Standard_Integer                             myLevel = 0;
  Standard_Boolean                             myErrorHandle = Standard_False;
  Standard_Boolean                             myRootManagement = Standard_False;
};

#endif

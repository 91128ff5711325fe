/*
 * Filters entities by asking a read actor whether it recognises them. Sort looks the actor up
 * through Actor() at each test, so a change of actor, reader or norm takes effect without
 * rebuilding the selection.
 */
#include <XSControl_SelectForTransfer.hxx>

#include <IFSelect_SelectModelRoots.hxx>

IMPLEMENT_STANDARD_RTTI(XSControl_SelectForTransfer, IFSelect_SelectExtract)

XSControl_SelectForTransfer::XSControl_SelectForTransfer()
{
  // Set here because the other constructor delegates to this one: both start from the model's
  // roots.
  SetInput(new IFSelect_SelectModelRoots());
}

XSControl_SelectForTransfer::XSControl_SelectForTransfer(const Handle(XSControl_TransferReader)& theReader)
    : XSControl_SelectForTransfer()
{
  myReader = theReader;
}

Handle(Transfer_ActorOfTransientProcess) XSControl_SelectForTransfer::Actor() const
{
  // With neither actor nor reader this returns a null handle, which Sort takes as a refusal.
  if (!myActor.IsNull() || myReader.IsNull())
    return myActor;
  return myReader->Actor();
}

Standard_Boolean XSControl_SelectForTransfer::Sort(const Standard_Integer, const Handle(Standard_Transient)& theEnt,
                                                   const Handle(Interface_InterfaceModel)&) const
{
  const Handle(Transfer_ActorOfTransientProcess) anActor = Actor();
  return !anActor.IsNull() && anActor->Recognize(theEnt);
}

TCollection_AsciiString XSControl_SelectForTransfer::ExtractLabel() const
{
  return TCollection_AsciiString(myActor.IsNull() ? "Recognized for Transfer (current actor)"
                                                  : "Recognized for Transfer (specific actor)");
}

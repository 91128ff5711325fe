/*
 * Runs read transfers of single entities or lists against one model and one transient process.
 * TransferOne checks the entity, lets BeginTransfer set up the process, then transfers and looks
 * for a binding; ShapeResult later reads that same process. The process is never null: the
 * constructor, SetModel and SetTransientProcess each put one in place.
 */
#include <XSControl_TransferReader.hxx>

#include <TransferBRep.hxx>

IMPLEMENT_STANDARD_RTTI(XSControl_TransferReader, MMgt_TShared)

XSControl_TransferReader::XSControl_TransferReader() : myProcess(new Transfer_TransientProcess()) {}

Handle(Transfer_ActorOfTransientProcess) XSControl_TransferReader::Actor() const
{
  if (!myActor.IsNull() || myController.IsNull())
    return myActor;
  return myController->ActorRead(myModel);
}

void XSControl_TransferReader::SetModel(const Handle(Interface_InterfaceModel)& theModel)
{
  myModel   = theModel;
  // The entity count sizes the new process. Results recorded for the former model stay in the old
  // process, so ShapeResult no longer finds them.
  myProcess = new Transfer_TransientProcess(theModel.IsNull() ? 10000 : theModel->NbEntities());
  myProcess->SetModel(theModel);
}

void XSControl_TransferReader::SetTransientProcess(const Handle(Transfer_TransientProcess)& theProcess)
{
  myProcess = theProcess.IsNull() ? new Transfer_TransientProcess() : theProcess;
}

Standard_Boolean XSControl_TransferReader::Recognize(const Handle(Standard_Transient)& theEnt) const
{
  const Handle(Transfer_ActorOfTransientProcess) anActor = Actor();
  return !anActor.IsNull() && !theEnt.IsNull() && anActor->Recognize(theEnt);
}

Standard_Boolean XSControl_TransferReader::BeginTransfer()
{
  const Handle(Transfer_ActorOfTransientProcess) anActor = Actor();
  if (myModel.IsNull() || anActor.IsNull())
    return Standard_False;
  // Set again at each transfer, because the process, the model or the actor may have been replaced
  // since the last one.
  myProcess->SetModel(myModel);
  myProcess->SetActor(anActor);
  myProcess->SetErrorHandle(Standard_True);
  myProcess->SetRootManagement(Standard_True);
  return Standard_True;
}

Standard_Integer XSControl_TransferReader::TransferOne(const Handle(Standard_Transient)& theEnt)
{
  // Number gives 0 for an entity outside the model; the null test must come before it.
  if (myModel.IsNull() || myModel->Number(theEnt) == 0 || !BeginTransfer())
    return 0;
  myProcess->Transfer(theEnt);
  return myProcess->IsBound(theEnt) ? 1 : 0;
}

Standard_Integer XSControl_TransferReader::TransferList(const Handle(TColStd_HSequenceOfTransient)& theList)
{
  Standard_Integer aNb = 0;
  if (!theList.IsNull())
    for (Standard_Integer i = 1; i <= theList->Length(); ++i)
      aNb += TransferOne(theList->Value(i));
  return aNb;
}

TopoDS_Shape XSControl_TransferReader::ShapeResult(const Handle(Standard_Transient)& theEnt) const
{
  return TransferBRep::ShapeResult(myProcess, theEnt);
}

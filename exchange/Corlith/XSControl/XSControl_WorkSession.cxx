/*
 * Keeps the controller, the model, the transfer reader and the write process of a session in step.
 * A change of controller or model is passed on to the transfer reader, and a new transfer reader
 * receives both. Writing takes its model from the session, or asks the controller for one.
 */
#include <XSControl_WorkSession.hxx>

IMPLEMENT_STANDARD_RTTI(XSControl_WorkSession, IFSelect_WorkSession)

XSControl_WorkSession::XSControl_WorkSession()
    : myTransferReader(new XSControl_TransferReader()), myMapWriter(new Transfer_FinderProcess())
{
}

Standard_Boolean XSControl_WorkSession::SelectNorm(const Standard_CString theName)
{
  // An unknown name leaves the present controller in place.
  const Handle(XSControl_Controller) aController = XSControl_Controller::Recorded(theName);
  if (aController.IsNull())
    return Standard_False;
  SetController(aController);
  return Standard_True;
}

void XSControl_WorkSession::SetController(const Handle(XSControl_Controller)& theController)
{
  myController = theController;
  myTransferReader->SetController(theController);
  if (theController.IsNull())
    return;
  SetLibrary(theController->WorkLibrary());
  SetProtocol(theController->Protocol());
  // Customise takes a handle, and handles count references inside the object: the session must
  // already be held by one, or it would be destroyed when aThis goes out of scope.
  Handle(XSControl_WorkSession) aThis(this);
  theController->Customise(aThis);
  // The norm may set its type signature while customising.
  SetSignType(theController->SignType());
}

void XSControl_WorkSession::SetModel(const Handle(Interface_InterfaceModel)& theModel)
{
  IFSelect_WorkSession::SetModel(theModel);
  myTransferReader->SetModel(theModel);
}

void XSControl_WorkSession::SetTransferReader(const Handle(XSControl_TransferReader)& theReader)
{
  if (theReader.IsNull())
    return;
  myTransferReader = theReader;
  myTransferReader->SetController(myController);
  // SetModel would start a new process, so a reader already on this model keeps its results.
  if (myTransferReader->Model() != Model())
    myTransferReader->SetModel(Model());
}

Handle(Transfer_TransientProcess) XSControl_WorkSession::MapReader() const
{
  return myTransferReader->TransientProcess();
}

IFSelect_ReturnStatus XSControl_WorkSession::TransferWriteShape(const TopoDS_Shape& theShape,
                                                                const Standard_Integer theMode)
{
  if (myController.IsNull())
    return IFSelect_RetError;
  if (!HasModel())
    SetModel(myController->NewModel());
  // Tested again because the controller may give no model.
  if (!HasModel())
    return IFSelect_RetError;
  myMapWriter->SetModel(Model());
  return myController->TransferWriteShape(theShape, myMapWriter, Model(), theMode);
}

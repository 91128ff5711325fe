// Drives the read transfers of a work session: its model, the read actor
// (given, or else the controller's ActorRead for the model) and the
// transient process that records the results (the session's MapReader).
//
// BeginTransfer prepares the process: the model, the actor, error handling
// and root management on (each entity transferred from here is a root of
// the process).  TransferOne(e) transfers one entity of the model and
// answers 1 when a result was bound to it, 0 otherwise (an entity outside
// the model, not recognised, or whose transfer failed: the failure is in
// the process's check of the entity).  ShapeResult gives the shape bound
// to an entity (a null shape when none).  SetModel starts a new process.
#ifndef XSControl_TransferReader_HeaderFile
#define XSControl_TransferReader_HeaderFile

#include <TColStd_HSequenceOfTransient.hxx>
#include <TopoDS_Shape.hxx>
#include <Transfer_ActorOfTransientProcess.hxx>
#include <Transfer_TransientProcess.hxx>
#include <XSControl_Controller.hxx>

DEFINE_STANDARD_HANDLE(XSControl_TransferReader, MMgt_TShared)

class XSControl_TransferReader : public MMgt_TShared
{
public:
  Standard_EXPORT XSControl_TransferReader();

  void SetController(const Handle(XSControl_Controller)& theController) { myController = theController; }
  const Handle(XSControl_Controller)& Controller() const noexcept { return myController; }
  void SetActor(const Handle(Transfer_ActorOfTransientProcess)& theActor) { myActor = theActor; }
  // The given actor, else the controller's for the model (null without).
  Standard_EXPORT Handle(Transfer_ActorOfTransientProcess) Actor() const;

  Standard_EXPORT void SetModel(const Handle(Interface_InterfaceModel)& theModel);
  const Handle(Interface_InterfaceModel)& Model() const noexcept { return myModel; }

  Standard_EXPORT void SetTransientProcess(const Handle(Transfer_TransientProcess)& theProcess);
  const Handle(Transfer_TransientProcess)& TransientProcess() const noexcept { return myProcess; }

  // Whether the actor recognises theEnt.
  Standard_EXPORT Standard_Boolean Recognize(const Handle(Standard_Transient)& theEnt) const;
  // False without model or actor.
  Standard_EXPORT Standard_Boolean BeginTransfer();
  Standard_EXPORT Standard_Integer TransferOne(const Handle(Standard_Transient)& theEnt);
  // The count of entities given a result.
  Standard_EXPORT Standard_Integer TransferList(const Handle(TColStd_HSequenceOfTransient)& theList);
  Standard_EXPORT TopoDS_Shape     ShapeResult(const Handle(Standard_Transient)& theEnt) const;

  DEFINE_STANDARD_RTTI(XSControl_TransferReader)

private:
  Handle(XSControl_Controller)             myController;
  Handle(Transfer_ActorOfTransientProcess) myActor;
  Handle(Interface_InterfaceModel)         myModel;
  Handle(Transfer_TransientProcess)        myProcess;
};

#endif

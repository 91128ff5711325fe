// Drives the actor of a transient process over entities of a model:
// Transfer(e) runs the process's actor on e and binds its result to e (see
// Transfer_Process); an entity that is not in the model is refused with
// Standard_NoSuchObject.  TransferRoots transfers every entity of the model
// that no other entity refers to, in the model's order.
#ifndef Transfer_TransferOutput_HeaderFile
#define Transfer_TransferOutput_HeaderFile

#include <Transfer_TransientProcess.hxx>

class Transfer_TransferOutput
{
public:
  Standard_EXPORT Transfer_TransferOutput(const Handle(Transfer_TransientProcess)& theProcess,
                                          const Handle(Interface_InterfaceModel)&  theModel);

  Standard_EXPORT void Transfer(const Handle(Standard_Transient)& theEntity);
  Standard_EXPORT void TransferRoots();

  const Handle(Transfer_TransientProcess)& TransientProcess() const noexcept { return myProcess; }
  const Handle(Interface_InterfaceModel)&  Model() const noexcept { return myModel; }

private:
  Handle(Transfer_TransientProcess) myProcess;
  Handle(Interface_InterfaceModel)  myModel;
};

#endif

/*
 * Feeds entities of a model to a transient process, either one at a time or as the set of roots
 * computed from the share flags.
 */
#include <Transfer_TransferOutput.hxx>

#include <Interface_ShareFlags.hxx>
#include <Standard_NoSuchObject.hxx>

Transfer_TransferOutput::Transfer_TransferOutput(const Handle(Transfer_TransientProcess)& theProcess,
                                                 const Handle(Interface_InterfaceModel)&  theModel)
    : myProcess(theProcess), myModel(theModel)
{
  // A model already set on the process is kept; theModel then serves here only for the membership
  // test and the search for roots.
  if (!myProcess.IsNull() && !myProcess->HasModel())
    myProcess->SetModel(theModel);
}

void Transfer_TransferOutput::Transfer(const Handle(Standard_Transient)& theEntity)
{
  // Number gives 0 for an entity outside the model. Without a model the test is skipped and the
  // entity goes straight to the process.
  if (!myModel.IsNull() && myModel->Number(theEntity) == 0)
    throw Standard_NoSuchObject("Transfer_TransferOutput: entity not in the model");
  myProcess->Transfer(theEntity);
}

void Transfer_TransferOutput::TransferRoots()
{
  const Interface_ShareFlags aFlags(myModel);
  const Interface_EntityIterator aRoots = aFlags.RootEntities();
  for (aRoots.Start(); aRoots.More(); aRoots.Next())
    myProcess->Transfer(aRoots.Value());
}

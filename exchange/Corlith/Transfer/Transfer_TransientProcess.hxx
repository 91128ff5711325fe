// The transfer process of the read side: entities of a model; it knows its model.
// CheckList numbers each check by its entity's number in the model.
#ifndef Transfer_TransientProcess_HeaderFile
#define Transfer_TransientProcess_HeaderFile

#include <Interface_InterfaceModel.hxx>
#include <Transfer_ProcessForTransient.hxx>

DEFINE_STANDARD_HANDLE(Transfer_TransientProcess, Transfer_ProcessForTransient)

class Transfer_TransientProcess : public Transfer_ProcessForTransient
{
public:
  explicit Transfer_TransientProcess(const Standard_Integer theNb = 10000) : Transfer_ProcessForTransient(theNb) {}

  void SetModel(const Handle(Interface_InterfaceModel)& theModel) { myModel = theModel; }
  const Handle(Interface_InterfaceModel)& Model() const noexcept { return myModel; }
  Standard_Boolean HasModel() const noexcept { return !myModel.IsNull(); }

  // The checks that are not empty (holding fails when theErrorsOnly).
  Interface_CheckIterator CheckList(const Standard_Boolean theErrorsOnly) const
  {
    return core().CheckList(theErrorsOnly, myModel);
  }

  DEFINE_STANDARD_RTTI(Transfer_TransientProcess)

private:
  Handle(Interface_InterfaceModel) myModel;
};

#endif

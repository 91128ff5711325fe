// The transfer process of the write side: finders, feeding a model; it knows its model.
// CheckList numbers each check by its entity's number in the model.
#ifndef Transfer_FinderProcess_HeaderFile
#define Transfer_FinderProcess_HeaderFile

#include <Interface_InterfaceModel.hxx>
#include <Transfer_ProcessForFinder.hxx>

DEFINE_STANDARD_HANDLE(Transfer_FinderProcess, Transfer_ProcessForFinder)

class Transfer_FinderProcess : public Transfer_ProcessForFinder
{
public:
  explicit Transfer_FinderProcess(const Standard_Integer theNb = 10000) : Transfer_ProcessForFinder(theNb) {}

  void SetModel(const Handle(Interface_InterfaceModel)& theModel) { myModel = theModel; }
  const Handle(Interface_InterfaceModel)& Model() const noexcept { return myModel; }
  Standard_Boolean HasModel() const noexcept { return !myModel.IsNull(); }

  // The checks that are not empty (holding fails when theErrorsOnly).
  Interface_CheckIterator CheckList(const Standard_Boolean theErrorsOnly) const
  {
    return core().CheckList(theErrorsOnly, myModel);
  }

  DEFINE_STANDARD_RTTI(Transfer_FinderProcess)

private:
  Handle(Interface_InterfaceModel) myModel;
};

#endif

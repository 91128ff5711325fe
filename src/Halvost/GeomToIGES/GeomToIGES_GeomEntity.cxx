#include <GeomToIGES_GeomEntity.hxx>

#include <Standard_NullObject.hxx>

void GeomToIGES_GeomEntity::SetModel(const Handle(IGESData_IGESModel)& theModel)
{
  if (theModel.IsNull())
    throw Standard_NullObject("GeomToIGES_GeomEntity::SetModel");
  myModel = theModel;
  myUnit  = theModel->GlobalSection().UnitValue();
}

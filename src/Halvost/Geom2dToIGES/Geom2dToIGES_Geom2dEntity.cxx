#include <Geom2dToIGES_Geom2dEntity.hxx>

#include <Standard_NullObject.hxx>

void Geom2dToIGES_Geom2dEntity::SetModel(const Handle(IGESData_IGESModel)& theModel)
{
  if (theModel.IsNull())
    throw Standard_NullObject("Geom2dToIGES_Geom2dEntity::SetModel");
  myModel = theModel;
  myUnit  = theModel->GlobalSection().UnitValue();
}

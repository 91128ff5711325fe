/*
 * Keeps the model and takes the unit from its section.
 */
#include <GeomToIGES_GeomEntity.hxx>

void GeomToIGES_GeomEntity::SetModel(const Handle(IGESData_IGESModel)& theModel)
{
  myModel = theModel;
  if (!theModel.IsNull())
    myUnit = theModel->GlobalSection().UnitValue();
}

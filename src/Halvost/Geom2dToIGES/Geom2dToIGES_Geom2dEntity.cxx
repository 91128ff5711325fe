/*
 * Stores the model first, null included, then reads its unit.
 */
#include <Geom2dToIGES_Geom2dEntity.hxx>

void Geom2dToIGES_Geom2dEntity::SetModel(const Handle(IGESData_IGESModel)& theModel)
{
  myModel = theModel;
  if (!theModel.IsNull())
    myUnit = theModel->GlobalSection().UnitValue();
}

// The settings shared by the translators of geometry into IGES entities,
// in space and in the plane: the model the entities are made for and the
// unit, the length of one file unit in the system's length unit.  A
// default object has a null model and the unit TheDefaultUnit; SetModel
// takes the unit from the model's global section (a null model leaves the
// unit as it is).  Copies share the model.
#ifndef GeomToIGES_ModelUnit_HeaderFile
#define GeomToIGES_ModelUnit_HeaderFile

#include <IGESData_IGESModel.hxx>

template <int TheDefaultUnit>
class GeomToIGES_ModelUnit
{
public:
  DEFINE_STANDARD_ALLOC

  void SetModel(const Handle(IGESData_IGESModel)& theModel)
  {
    myModel = theModel;
    if (!theModel.IsNull())
      myUnit = theModel->GlobalSection().UnitValue();
  }
  const Handle(IGESData_IGESModel)& GetModel() const { return myModel; }

  void          SetUnit(const Standard_Real theUnit) { myUnit = theUnit; }
  Standard_Real GetUnit() const { return myUnit; }

private:
  Handle(IGESData_IGESModel) myModel;
  Standard_Real              myUnit = TheDefaultUnit;
};

#endif
